// What the battle tests share: a finger that finds its places in the game's layouts, and a look at the battle's state.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"
#include "playtest/driver.h"

namespace battle_test {

inline CXRenderUIinGame& Hud() {
    return CXRenderUIinGame::Get();
}

inline CXGameManager& Game() {
    return CXGameManager::Get();
}

inline FoodAccount& Food() {
    return CXBuildManagerinGame::Get().m_food[Side::Player];
}

inline SupplyAccount& Supply() {
    return CXBuildManagerinGame::Get().m_supply[Side::Player];
}

inline CXBuilding* OwnBase() {
    return static_cast<CXBuilding*>(Game().GetBase(Side::Player));
}

inline float CameraX() {
    return CXRenderMode::Get().m_pCamera->m_vPos.x;
}

// The standing objects of a kind, in list order.
inline std::vector<CXModel*> Find(int group, int createID) {
    std::vector<CXModel*> found;
    for (CXModel* model : CXObjManager::Models(group)) {
        if (model->m_iCreateID == createID && !model->IsDelete()) found.push_back(model);
    }
    return found;
}

inline std::vector<CXBuilding*> OwnBuildings(int createID) {
    std::vector<CXBuilding*> found;
    for (CXModel* model : Find(Group::Player, createID)) found.push_back(static_cast<CXBuilding*>(model));
    return found;
}

inline int CountObjects(int group, int createID) {
    return static_cast<int>(std::ranges::count_if(CXObjManager::Objects(group), [&](const CXObj* object) {
        return object->m_iCreateID == createID && !object->IsDelete();
    }));
}

// Each save slot starts empty; a test fills the current one before it opens a battle.
inline TSaveStage& Slot() {
    return CXFileStageSystems::CurSlot();
}

inline void WriteSave() {
    Slot().inUse = 1;
    CXFileStageSystems::Write();
}

// Opens a battle on the furthest stage that the current slot has reached.
inline void OpenFurthest(Driver& driver, int area, int mini, GameMode mode = GameMode::Story) {
    Slot().highestArea = area;
    Slot().highestStage[area] = mini;
    WriteSave();
    driver.OpenBattle(area, mini, mode);
}

// A player who has accepted the review prompt is never asked again, so no message box stops a battle that a test
// plays. The tests of the prompt itself set the count back.
inline void SkipReviewPrompt() {
    CXFileItemSystems::Record().reviewPrompts = 100;
    CXFileItemSystems::Write();
}

class BattleHand {
public:
    // Where a finger reaches the field and nothing of the HUD: below the strip, above the bars and the skills.
    static constexpr PVRTVec4 c_vOpenField = {10, 68, 460, 150};

    explicit BattleHand(Driver& driver) : m_driver(driver) {}

    void Tap(PVRTVec2 at) { m_driver.Tap(at); }
    void Tap(const TouchArea& area) { m_driver.Tap(area.Centre()); }
    void Tap(const CXEquipIcon& icon) { m_driver.Tap({icon.m_vPos.x, icon.m_vPos.y}); }
    void Answer(PopUpAnswer answer) { m_driver.Tap(CXRenderPopUp::Get().GetButtonCentre(answer)); }

    // Moves the view with the strip at the top. The strip maps the field evenly, so its two ends tell the rest.
    void LookAt(float worldX) {
        const float y = HudLayout::Strip.Centre().y;
        m_driver.Tap({HudLayout::StripLeft, y});
        const float left = CameraX();
        m_driver.Tap({HudLayout::StripRight, y});
        const float right = CameraX();
        const float share = right > left ? std::clamp((worldX - left) / (right - left), 0.0f, 1.0f) : 0;
        m_driver.Tap({HudLayout::StripLeft + share * (HudLayout::StripRight - HudLayout::StripLeft), y});
    }

    // Taps a building or a ghost where it shows on the open field, looking for it first when it is out of view.
    bool Tap(const CXObj& building) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (const auto point = FindOpenPoint(GetTapBox(building))) {
                Tap(*point);
                return true;
            }
            LookAt(building.m_vPos.x);
        }
        return false;
    }

    // Selects a building of its own unless it is selected already.
    bool Select(const CXBuilding& building) {
        if (Hud().m_pSelectBuilding.Get() == &building) return true;
        Tap(building);
        return Hud().m_pSelectBuilding.Get() == &building;
    }

    // Waits for the result panel, then taps one of its buttons.
    bool TapResultButton(PVRTVec2 corner) {
        if (!m_driver.Until([] { return Game().m_iResultFrames > 50 && !CXRenderPopUp::Get().IsShown(); }))
            return false;
        Tap(corner + ResultLayout::ButtonSize / 2);
        return true;
    }

private:
    static std::optional<PVRTVec2> FindOpenPoint(PVRTVec4 box) {
        const float left = std::max(box.x, c_vOpenField.x);
        const float right = std::min(box.x + box.z, c_vOpenField.x + c_vOpenField.z);
        const float top = std::max(box.y, c_vOpenField.y);
        const float bottom = std::min(box.y + box.w, c_vOpenField.y + c_vOpenField.w);
        if (right - left < 6 || bottom - top < 6) return std::nullopt;
        return PVRTVec2{(left + right) / 2, (top + bottom) / 2};
    }

    Driver& m_driver;
};

}  // namespace battle_test
