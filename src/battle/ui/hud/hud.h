// The battle's HUD: production, building placement, skills, the battlefield strip and the banners. It also runs the
// enemy's production and building.
#pragma once

#include "battle/ui/loadout/equip_icon.h"
#include "frame/app/ref.h"
#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"
#include "frame/input/button.h"

class CXBuilding;
class CXObj;

enum class BuildMessage { None, NotEnoughFood, SupplyFull, SupplyAtMaximum, NoFreePlot };

// How many of each kind stand, or may stand.
struct BuildingCounts {
    int barracks = 0;
    int factories = 0;
    int depots = 0;
};

// The food price of a Barracks, Factory or Supply Depot of either side, or of its placement ghost; otherwise 0.
int GetBuildingPrice(int createID);
constexpr int c_iBaseUpgradePrice = 200;

// Where on the screen a building or a ghost answers a tap: x, y, width and height.
PVRTVec4 GetTapBox(const CXObj& building);

class CXRenderUIinGame : public CSingleton<CXRenderUIinGame> {
public:
    CXRenderUIinGame();

    void OnTranslate();
    void OnRender2D();

    bool IsGameStageEnd() const;
    // Marks a hit on the battlefield strip.
    void CreateFightRect(const CXObj* hit) const;
    void SetMapEventPosition(const CXObj* object);
    void CreateBossScene();
    // Each of these is dropped while another of its kind runs.
    void SetBuildMessage(BuildMessage message);
    void StartCutIn(int heroCreateID);
    void StartBossBanner();

    // Queues m_iSelectItem in the selected building.
    void OnCreateEquipUnits();
    // Puts ghosts of m_iBlendKind on the free plots.
    void OnCreateEquipBuildings();
    // Ends the placement and removes its ghosts.
    void OnCloseBlendBuildings();
    // Drops the selected building with its marker, and ends the placement.
    void Deselect();

    // A helicopter strike, a fence or a buff. A fence stands for strength ticks and is harmless with a factor of 0.
    static void CreateSkill(int createID, PVRTVec3 at, int strength, float factor);
    // Disarms the armed skill.
    void OnButtonLaunchSkillCancel();

    // The icons that the production bar shows now; null for none.
    const EquipIcons* GetBarIcons() const;
    // The own heroes on the field with their health, three to a row. The HUD's own drawing leaves it out.
    static void DrawUIHeroes();

    Ref<CXBuilding> m_pSelectBuilding;
    Ref<CXBuilding> m_pTapObject;  // the building or ghost under a finger
    int m_iSelectItem = 0;         // catalogue number of the production icon chosen last
    int m_iBlendKind = 0;          // catalogue number of the building being placed; 0 for none
    bool m_bBuildSpotFull = false;
    int m_iBuildRange = 0;  // the plot columns that this stage cuts off each end of the field

    BuildingCounts m_FinishedBuildings;  // the player's, counted while the base is selected
    bool m_bUpgradeUnlocked = false;
    bool m_bUpgradeReady = false;

    int m_iSkillRange = 0;  // fades in and out with an armed skill
    bool m_bShowRange = false;
    int m_iSkillArmed = 0;  // create ID

    // Frame counters of the banners; 0 while one is not shown.
    int m_iReadyGo = 1;
    int m_iBossAppear = 0;
    int m_iCutIn = 0;
    int m_iCutInHero = 0;
    BuildMessage m_iBuildMessage = BuildMessage::None;

    int m_iBossKind = 0;  // create ID of the last registered boss that died
    bool m_bBossDefeated = false;

private:
    void OnButton();

    // hud_setup.cpp
    void SetEnableBuildRange();
    void Initialize();
    void InitEquipUnits();
    void InitEquipBuildings();
    void SetBuildingIcons(CXEquipIcon& icon);
    void InitEquipSkills();

    // hud_production.cpp
    void MoveHeroCoolingTime();
    void MoveEnableBuildOrder();
    void OnButtonEquipList();
    void OnPressBar(PVRTVec2 touch);
    void ResetButtonPress();
    void OnCreateEquip();
    void OnButtonEquipCancel();
    void OnButtonDestroyBuilding();
    void OnButtonGetSupply();
    void OnButtonEquipInBuildingCancel();
    void OnButtonGotoSelectedBuilding() const;
    void OnButtonBaseUpgrade();
    void OnButtonBaseUpgradeCheck();
    bool IsCancelOffered() const;
    bool IsUpgradeOffered() const;
    bool PayFood(int price);

    // hud_placement.cpp
    static bool IsOnBlendBuilding();
    void MoveProjectionFieldOfView();
    void OnTap(CXBuilding& tapped);
    void Select(CXBuilding& building);
    void PlaceBuilding(const CXBuilding& ghost);

    // hud_skills.cpp
    void MoveIconEquipSkillListCoolingTime();
    void OnButtonEquipSkillList();
    void OnCreateEquipSkills(const CXEquipIcon& icon);
    void OnButtonLaunchSkill();
    void CheckProc();
    void DrawUISkillBKG() const;
    void DrawButtonEquipSkillList() const;
    static void DrawIconEquipSkillList();

    // hud_strip.cpp
    void MoveMapMoveRect();
    void SetMapMoveRect();
    void DrawUIMap();
    void DrawUIEventBKG() const;
    void DrawUIMapEventPosition();

    // hud_enemy.cpp
    static void InitEquipEnemyUnits();
    static void OnCreateEquipEnemyUnits();
    void OnCreateEquipEnemyBuildings() const;
    static bool IsEnableEquipListBuildOrder(const CXEquipIcon& icon, const BuildingCounts& standing);

    // hud_drawing.cpp
    void DrawUI();
    void DrawResources() const;
    void DrawBuildingPicture() const;
    void DrawBarButtons() const;
    void DrawBarIcons() const;
    void DrawBuildingPanel() const;
    void DrawBarPrices() const;
    void DrawBuildingButtons() const;
    void DrawBaseUpgrade() const;

    // hud_banners.cpp
    void DrawUIBuildMessages();
    void DrawUICutScene();
    void DrawReadyGo();
    void DrawBossAppear();

    bool m_bInitialized = false;
    int m_iFrame = 0;
    int m_iBuildMessageFrame = 0;

    int m_iTapFrames = 0;
    PVRTVec2 m_vTapPos;

    float m_fCameraMarkerX = 240;
    float m_fEventMarkerX = 0;
    int m_iEventMarker = 0;

    int m_iPressedBarIcon = -1;
    Button m_CancelButton;
    Button m_DestroyButton;
    Button m_SupplyButton;
    Button m_UpgradeButton;
    Button m_LaunchButton;
    Button m_SkillBar;
};
