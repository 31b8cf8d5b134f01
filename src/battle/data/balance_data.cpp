#include "battle/data/balance_data.h"

#include "battle/data/data_txt.h"
#include "battle/objects/model/model.h"

void CXBalanceData::SetData(CXObj* object) {
    if (const CXDataTxt* tables = CXDataTxt::Find()) tables->SetData(object, &m_fHP, &m_fSpeed, &m_fAttackViewAngle);
    SetDataModel(object);
}

void CXBalanceData::SetDataModel(CXObj* object) {
    CXModel* model = object ? object->AsModel() : nullptr;
    if (!model) return;
    model->m_fHP = model->m_fMaxHP = m_fHP;
    model->m_fSpeed = m_fSpeed;
    model->m_fViewAngle = m_fAttackViewAngle;
}
