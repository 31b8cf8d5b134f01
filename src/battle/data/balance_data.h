// Gives a new combatant its statistics. Whoever creates one calls SetData right after the factory.
#pragma once

class CXObj;

class CXBalanceData {
public:
    CXBalanceData() = delete;

    // Only fighting models have rows: one without a row gets the values staged for the combatant before it, and so
    // does anything else given statistics, such as the boss's hopping carriers, which take hit points and view but
    // have no speed of a unit's.
    static void SetData(CXObj* object);
    static void SetDataModel(CXObj* object);

    static inline float m_fHP = 0;
    static inline float m_fSpeed = 0;
    static inline float m_fAttackViewAngle = 0;
};
