// Bases, Barracks, Factories and Supply Depots of both sides, their placement ghosts, and the obstacles.
#pragma once

#include <memory>
#include <vector>

#include "battle/objects/model/model.h"
#include "frame/app/ref.h"

class CXEquipIcon;
class CXTerrain;

enum class BuildState { Foundation, Frame, Idle, Producing, Creating };
enum class BaseUpgrade { None, UnderWay, Done };

namespace BuildingMotion {
constexpr int Ghost = 0;
constexpr int Foundation = 1;
constexpr int Frame = 2;
constexpr int Idle = 3;
constexpr int Producing = 4;
constexpr int Creating = 5;
constexpr int Upgraded = 7;
constexpr int BrokenPiece = 7;
}  // namespace BuildingMotion

class CXBuilding : public CXModel {
public:
    CXBuilding();
    ~CXBuilding() override;

    void OnTransform() override;
    void OnRendering() override;
    void OnAnimation() override;
    void OnSendMessage(Message message, CXObj* sender) override;
    void CheckProc() override;
    // No building has a weapon.
    void SetAttackTarget() override {}
    void OnFxes() override;
    void Initialize() override;
    // Sends out the model or models of the finished item.
    virtual void OnCreateUnit();

    bool IsBuilt() const { return m_eBuildState >= BuildState::Idle; }

    // Appends an item to the production queue.
    CXEquipIcon& Enqueue(std::unique_ptr<CXEquipIcon> item);
    // Takes an item out of the queue once the building has been drawn.
    void OBM_SendDelObjMsg(CXEquipIcon* item);
    void OBM_MessageProc();
    void ReleaseEquip();
    void DrawBuilder();
    // Collects the Supply Depot's waiting crate.
    void OnDestroySupply(CXEquipIcon* item);
    void OnUpgradeDoneBase(CXEquipIcon* item);

    std::vector<std::unique_ptr<CXEquipIcon>> m_vQueue;  // the production queue, head first
    Ref<CXObj> m_pSelectionMarker;                       // the ring that the HUD puts on the selected building
    Ref<CXTerrain> m_pPlot;                              // the field plot it stands on
    Ref<CXObj> m_pSupplyCrate;                           // the crate waiting to be collected
    Ref<CXEquipIcon> m_pCurrentItem;                     // charged and about to be created
    BuildState m_eBuildState = BuildState::Foundation;
    int m_iBuildTime = 100;
    int m_iQueuedCreateID = 0;                   // create ID of the finished item
    bool m_bHeroCalled = false;                  // the emergency hero comes only once
    int m_iCompletion = 0;                       // ticks spent built, counted as far as its completion is shown
    BaseUpgrade m_eUpgrade = BaseUpgrade::None;  // the base's upgrade level
    int m_iCrateAmount = 0;                      // food in the waiting crate
    CountUpTimer m_invulnerability;              // no damage for 400 ticks once started
    float m_fBuildRate = 1;                      // hit points gained per tick under construction

protected:
    void SetEnableCreateBuilder();
    void OnBuildingMotion();
    void MoveBuilder();

private:
    bool IsBase() const;
    bool IsDepot() const;
    void CountCompletion();
    void OnGhost();
    void OnBlend();
    void OnConstruction();
    void OnBuilt();
    void OnIdle();
    void SetMotionKeepingDepotFrame(int motion);
    void OnCreateHero();
    PVRTVec3 GetExitPoint(float degrees, const CXObj& leaver) const;

    void OnHit(CXObj* sender);
    void OnOpponentAttackTypeDamaged(CXObj* sender, float& damage);
    bool IsSparedBy(const CXObj& sender);
    void OnTutorialScene();
    void OnDestroyed();
    void ClosePlots();
    void LeaveRuin();
    void DestructException();

    void OnHitDamaged(CXObj* sender);
    void ShowDamageMarker(bool raised);
    void OnFxesBuild();
    void OnFxesDamaged();
    void OnShieldBroken();

    void OnItemCharged(CXEquipIcon& item);
    void OnCreating();
    void Consume(CXEquipIcon* item);
    void Erase(const CXEquipIcon* item);
    void OnCreateSupply();
    void OnCreateSupplyEnemy();
    void DropCrate();
    void OnUpgradeBase();

    std::vector<Ref<CXEquipIcon>> m_vDeletions;  // items to delete after drawing
};

class CXBuildingEnemy : public CXBuilding {
public:
    void OnTransform() override;
};
