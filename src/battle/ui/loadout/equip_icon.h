// The one small object behind every icon: shop items, the battle's production and skill bars, the enemy's choices and
// the items in a building's queue.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/unit_costs.h"
#include "frame/app/ref.h"
#include "frame/geometry/vectors.h"

// The loadout panel's lists. In battle the equipped lists are the production and skill bars.
enum class EquipList {
    OwnedUnits,
    OwnedMechanics,
    OwnedHeroes,
    OwnedSkills,
    Buildings,
    Units,
    Mechanics,
    Heroes,
    Supply,
    Skills,
    EnemyBuildings,
    EnemyUnits,      // what the enemy Barracks produces
    EnemyMechanics,  // what the enemy Factory produces
    None,            // an item of a building's queue
};

constexpr PVRTVec3 c_vReadyTint = {96 / 255.0f, 245 / 255.0f, 15 / 255.0f};

class CXEquipIcon final : public Referable {
public:
    static constexpr int c_iFullCharge = 100;

    void Create2D(int spriteID) { m_iSpriteID = spriteID; }
    void SetMotion(int row, int column) {
        m_iRow = row;
        m_iColumn = column;
    }
    void SetAbilityIconEquipList(const XAbilityIconEquipList* cost) {
        if (cost) m_Cost = *cost;
    }
    // One frame of charging; nothing without a cost record or without supply room.
    void MoveAbilityIconEquipList();
    // Disables the icon of a building that needs a Factory while the side has none.
    void SetEnableBuildOrder(int side);

    bool IsUsable() const { return m_bEnable && !m_bLocked && !m_bBlank; }
    bool IsShown() const { return !m_bLocked && !m_bBlank; }
    bool IsCharged() const { return m_iCharge >= c_iFullCharge; }

    void OnRender2D() const;
    void DrawMask() const;
    void DrawLock() const;
    void DrawFood() const;

    int m_iCreateID = 0;
    int m_iNumber = 0;  // catalogue number
    int m_iSide = 0;    // 0 player, 1 enemy
    EquipList m_eList = EquipList::None;

    int m_iCharge = 0;
    int m_iChargeFrame = 0;
    std::optional<XAbilityIconEquipList> m_Cost;
    bool m_bDone = false;   // a queue item that has been consumed
    bool m_bCrate = false;  // a Supply Depot's item whose crate is out

    bool m_bEnable = false;  // in the shop: owned
    bool m_bBlank = false;   // an empty slot
    bool m_bLocked = false;
    bool m_bScrolls = true;  // moves with its tab's scroll offset
    bool m_bBackground = false;

    int m_iSpriteID = -1;
    int m_iRow = 0;     // sprite motion
    int m_iColumn = 0;  // sprite frame
    PVRTVec3 m_vPos;    // the centre, on the screen
    PVRTVec3 m_vScale = {1, 1, 1};
    PVRTVec3 m_vTint = c_vReadyTint;  // of the price
};

using EquipIcons = std::vector<std::unique_ptr<CXEquipIcon>>;
