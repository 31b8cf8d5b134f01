/*
 * Stages a combatant's hit points, speed and view angle in shared statics, from its table row if
 * it has one, then copies them onto the object.
 */
#include "battle/data/balance_data.h"

#include "battle/data/data_txt.h"
#include "battle/objects/model/model.h"

void CXBalanceData::SetData(CXObj* object) {
    if (const CXDataTxt* tables = CXDataTxt::Find()) tables->SetData(object, &m_fHP, &m_fSpeed, &m_fAttackViewAngle);
    SetDataModel(object);
}

void CXBalanceData::SetDataModel(CXObj* object) {
    if (!object) return;
    object->m_fHP = object->m_fMaxHP = m_fHP;
    if (CXModel* model = object->AsModel()) model->m_fSpeed = m_fSpeed;
    object->m_fViewAngle = m_fAttackViewAngle;
}
