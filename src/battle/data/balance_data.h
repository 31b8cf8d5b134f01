// Gives a new combatant its statistics. Whoever creates one calls SetData right after the factory.
#pragma once

class CXObj;

class CXBalanceData {
public:
    CXBalanceData() = delete;

    // Only fighting models take statistics. One without a row gets those of the combatant before it.
    static void SetData(CXObj* object);
    static void SetDataModel(CXObj* object);

    static inline float m_fHP = 0;
    static inline float m_fSpeed = 0;
    static inline float m_fAttackViewAngle = 0;
};
