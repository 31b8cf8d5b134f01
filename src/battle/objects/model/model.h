// CXModel is the fighting object: every unit, mechanic, hero, zombie, boss and building is one.
// Its rules are spread over the model_*.cpp files, one concern each, in the order of the sections below.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/names/groups.h"
#include "battle/names/motions.h"
#include "battle/objects/count_up_timer.h"
#include "battle/objects/model/model_records.h"
#include "battle/objects/object.h"

class CXShoot;

class CXModel : public CXObj {
public:
    CXModel() { m_pAsModel = this; }

    // The tick (model.cpp, model_checks.cpp, model_display.cpp)
    void OnTransform() override;
    void OnRendering() override;
    void CheckProc() override;
    // Runs at the start of every tick, and does the set-up on the first.
    virtual void Initialize();
    // The attack events of the current frame.
    virtual void OnAttack() {}
    // The pieces of broken armour.
    virtual void OnFxes() {}
    // The death fade, which ends in the destroy message.
    void OnReleaseTick();
    void StartFade();
    void OnCheckTickProc();
    void OnCheckTickAttack();
    void DrawHP();
    void MoveDamagedTick();
    void MoveSkillsUI();
    void StartStatusTint(TintColour colour);
    void ResetKeyController() { m_iKeyController = {}; }
    // Plays an effect at this model's sound volume.
    void PlaySound(const char* name) const;

    // Motions (model_motion.cpp, model_attack_moves.cpp)
    void OnAnimation() override;
    void OnAttackMove(JumpParameters& jump);
    bool IsBasic() const { return IsMotionIn(Motion::Idle, Motion::Run); }
    bool IsMoving() const { return IsMotionIn(Motion::Walk, Motion::Run); }
    bool IsAttackBasic() const { return IsMotionIn(Motion::Attack1, Motion::Attack3); }
    bool IsAttack() const {
        return IsMotionIn(Motion::Attack1, Motion::AirAttack6) && !IsJumping() && GetMotion() != Motion::AirLeap &&
               GetMotion() != Motion::AirDash;
    }
    bool IsJumping() const { return IsMotionIn(Motion::Jump, Motion::Fall); }
    bool IsHitting() const { return IsMotionIn(Motion::Hurt, Motion::DownHeavy); }
    bool IsDown() const { return IsMotionIn(Motion::Down, Motion::DownHeavy); }
    bool IsUp() const { return GetMotion() == Motion::Rise; }
    bool IsMotionIn(int first, int last) const { return GetMotion() >= first && GetMotion() <= last; }
    bool IsAirborne() const { return m_fJumpArc != 0; }

    // A hero, a heavy unit or infantry: no building, obstacle or ghost.
    bool IsUnit() const { return m_iUnitClass <= UnitClass::Infantry; }
    bool IsDefenseUnit() const;
    // 0 to 2 within the unit's line; 0 outside the two sides' lists.
    int GetTier() const;
    // The list that its shots and blasts go into.
    int GetShotGroup() const { return m_iGroup == Group::Enemy ? Group::EnemyShot : Group::PlayerShot; }

    // Targets (model_targeting.cpp)
    virtual void SetAttackTarget();
    // Counts the opponents in skill range, and collects them while m_bCollectOpponents is set.
    virtual void SetCurTargetObj();
    // The base-rush roll, made once by whoever creates a combatant.
    void SetRateTargetType();
    void OnAggroCurTarget();
    void ResetAggroCurTarget();
    void OnAggroMove();
    CXObj* GetOpponentBase() const;

    // Damage and death (model_damage.cpp, model_reactions.cpp, model_special_hits.cpp, model_armour.cpp,
    // model_death.cpp)
    void OnSendMessage(Message message, CXObj* sender) override;
    void OnOpponentAttackTypeDamaged(CXObj* attacker, float& damage);
    void OnHitDamaged(CXObj* attacker);
    void OnShootDamaged(CXObj* shot);
    void OnAttackDamaged(CXObj* attacker);
    bool IsShield(CXObj* shot);
    bool OnShieldShootReflect(CXObj* shot);
    SpecialHit AttackedSpecial(CXObj* attacker);
    void OnHitSelfBomb();
    void OnAttackSelfBomb();
    void OnShieldBroken();
    // Rewards and clean-up; does its work once.
    void DestructException();
    void SetSoundFxDown();

    // Deciding (model_ai.cpp, model_script.cpp)
    void CreateAIScript(bool hold);
    // The factory passes {} for no table. A held model stands still until tick 2400.
    void SetTable(AITableBands table, bool hold);
    void OnScript();
    void RunActionScript();
    void SetActionScript(const ScriptRecord& record);
    void AITable();
    bool IsAttackSuperSkill();

    // Moving (model_walk.cpp, model_flight.cpp, model_collision.cpp)
    virtual void AttackMove();
    void OnMoveScene(float& speed);
    void OnMoveBossDestroyed(float& speed);
    CXObj* GetLeaderMove(CXObj* target) const;
    // The jump-arc step.
    void OnInterfaceController();
    void OnDownDamagedFx();
    void OnTranslateRiseAfterDown();
    void OnAttackCollide() override;
    void SetAttackCollide();
    void OnCollideWallLimited();
    void OnCollidePolygon();

    // Company, buffs and bosses (model_company.cpp, model_buffs.cpp, model_boss.cpp)
    bool EjectMecha();
    // A machine that throws out a crew when it falls.
    bool HasCrew() const;
    // The hero entrance; true while it runs.
    bool IsSceneScript();
    void CreateLeaderFollower();
    void CreateUpgradeAura();
    void OnAnimationFrameFx();
    void MoveSkills();
    void OnMoveScriptOnly();
    void OnDestroyBoss();

    // What it is
    int m_iUnitClass = UnitClass::Infantry;
    int m_iAttackType = AttackType::None;  // the line's type, as weapon and as armour
    bool m_bShown = true;                  // a hidden model is not drawn, targeted or hit
    bool m_bBodyRestore = true;            // false while a finisher or super enlarges the body radius
    RangedStyle m_eRangedStyle = RangedStyle::Melee;
    MovementLayer m_eMovementLayer = MovementLayer::Ground;
    bool m_bSpecialUnit = false;     // enemy heroes and bosses: no base rush, more gold
    bool m_bBaseRush = false;        // goes for the opposing base in place of any other building
    bool m_bHeroUpgrade = false;     // an upgraded hero: an aura and the next row of statistics
    bool m_bTransformed = false;     // the transforming hero mecha has taken its second form
    bool m_bSpawnBlink = true;       // drawn additively for its first five ticks
    bool m_bSpawnFollowers = false;  // brings its escort on the first tick
    bool m_bSceneObject = false;     // an actor that leaves when its scene ends
    PVRTVec3 m_vShadowScale{1, 1, 1};
    PVRTVec3 m_vShadowOffset;
    float m_fSoundVolume = 1;

    // Where it goes
    PVRTVec3 m_vHome;      // home point: where it started; flyers return to its height
    PVRTVec3 m_vPrevPos;   // position at the start of the tick
    BodySize m_savedBody;  // body size of the first tick
    WalkBounds m_walkBounds;
    float m_fSpeed = 2;
    float m_fBaseSpeed = 0;  // speed of the first tick
    float m_fJumpArc = 0;    // degrees; 0 on the ground, and 1 starts a flight
    bool m_bCanRun = false;
    bool m_bHeavyRun = false;
    int m_iMovingTicks = 0;  // walked in a row
    CountUpTimer m_turnCooldown;
    CountUpTimer m_arcHoldTimer;  // holds the jump arc at its top
    std::array<int, 3> m_iKeyController{};
    std::array<bool, 4> m_bActionKeys{};  // the touch buttons of a controlled unit
    bool m_bModeToggle = false;
    FlyerState m_flyer;

    // Whom it fights
    Ref<CXModel> m_pLeader;
    Ref<CXObj> m_pAttached;  // a status object stuck to it, or the model it grabs or is held by
    CountUpTimer m_grabTimer;
    CountUpTimer m_aggroTimer;  // circling round the target
    float m_fAggroAngle = 0;
    CountUpTimer m_aggroMoveTimer;  // pulled by a taunt toward the point below
    PVRTVec3 m_vAggroMovePoint;
    std::vector<Ref<CXModel>> m_listOpponentsInRange;
    int m_iOpponentsInRange = 0;
    bool m_bCollectOpponents = false;  // the collect flag of the next SetCurTargetObj

    // How it attacks
    std::vector<XModelAttack> m_listAttacks;  // the attack table
    XModelAttack m_chosenAttack;
    std::vector<XModelHpBand> m_listHpBands;
    std::optional<XModelActionScript> m_actionScript;
    int m_iAttackCounter = 0;             // ticks not spent hurt or down
    bool m_bAIOff = false;                // the attack table is not consulted
    bool m_bFirstEntryBlock = false;      // the first attack of the table is not chosen
    int m_iSpecialAmmo = 0;               // shots or summons left
    std::array<int, 5> m_iAttackSlots{};  // armed and fired by OnAttack
    PVRTVec3 m_vSavedPoint;               // where an attack that hops back began
    std::array<CountUpTimer, 5> m_airAttackTimers;
    bool m_bAirAttackLatch = false;
    int m_iSuperCharge = 300;
    int m_iSuperThreshold = 300;
    int m_iLowHPSupers = 1;  // free supers left, for when hit points run low
    float m_fSkillRangeForward = 350;
    float m_fSkillRangeBackward = 200;
    CountUpTimer m_frameFxTimer;  // a shout has just been placed above the hero
    FinalBossState m_finalBoss;

    // How it suffers
    int m_iHurtMotion = Motion::Hurt;
    bool m_bNoDamage = false;
    CountUpTimer m_hitTimer;     // runs after every hit taken
    CountUpTimer m_oneHitLatch;  // a piercing shot has hit recently
    CountUpTimer m_shortTimer;   // collected by an opponent's skill a moment ago
    CountUpTimer m_downWaitTimer;
    bool m_bKnockDown = false;                  // knock-down flag 1: thrown back
    bool m_bKnockDownHigh = false;              // knock-down flag 2: thrown up
    std::array<CountUpTimer, 3> m_armourBreak;  // armour-break stages; each counts from the tick it broke
    CountUpTimer m_damageTintTimer;
    TintColour m_eDamageTint = TintColour::Red;
    int m_iBombCountdown = 0;
    CountUpTimer m_deactivationTimer;
    int m_iReleaseTick = 0;  // when the death fade started; 0 for not yet
    bool m_bDeathHandled = false;

    // Skills and entrances
    CountUpTimer m_hasteTimer;
    CountUpTimer m_cloakingTimer;
    CountUpTimer m_combinedBuffTimer;
    int m_iHasteLevel = 0;  // 0 to 2
    int m_iCloakingLevel = 0;
    bool m_bEntranceRunning = false;  // hidden and frozen until the entrance effect clears it
    bool m_bEntranceOff = false;      // no entrance is started or waited for

private:
    void OnSpawnBlink();
    void DropLostLinks();
    void DropAttached();
    void OnFirstTick();
    void CreateShadow();
    void OnTransformMecha();
    void CarryGrabber();
    void FallBackOnBase();
    void CheckArmour();
    void CheckLanding();
    void KeepInWalkBounds();

    bool IsCameraFocus() const;
    void OnFacing();
    void OnRunning(float moved);
    void OnIdleMotion(float moved);
    void OnMovingMotion(float moved);
    void OnComboMotion();
    void OnJumpMotion();
    void OnHurtMotion();
    void OnDownMotion();
    void OnSceneBlow(int endedMotion);
    void SwellBody();
    void RestoreBody();
    // Holds the last frame of a motion that has run out, and tells whether it has.
    bool HoldIfEnded();
    int GetDeathMotion() const;
    // A flying mechanic has a second set of motions for the time it spends on the ground.
    bool IsGroundedFlyer() const;
    // The given hurt motion, unless the model is a flying mechanic and has to pick by its stance.
    int FlinchMotion(int usual) const;

    struct Sighting;
    Sighting ScanOpponents() const;
    void OnEngagement(bool found);

    bool IsImmuneToHits() const;
    float GetBaseDamage(const CXObj* sender) const;
    void TakeHit(CXObj* sender);
    bool TakeShot(CXShoot& shot, float& damage);
    void ShowDamageMarker(bool raised);
    bool CanBeMoved() const;
    // Heroes and infantry, whom a throw takes off their feet.
    bool IsLight() const;
    void Launch(int motion, bool high);
    void TurnToward(const CXObj& other);
    bool CanBat(const CXObj& shot) const;
    void BatBack(CXObj& ball);
    void OnKnocked(const CXObj& attacker);
    void StickStatusShot(int createID, float depth, float power);
    void Infect(CXModel& attacker);
    void RecoverShields();
    void ShedArmour(int stage);
    void OnDyingSmoke();
    void Explode();
    void PayForDeath();
    void MakeOthersForget();

    bool ChooseAttack();
    void PrepareAttack(int entry);
    void PlayChosenAttack();
    void FireSuperSkill();
    void SelectHpBand();

    // False while a grab or a swallow keeps the model from walking.
    bool OnAttachedObject();
    void HoldVictim();
    void WalkToward(const CXObj& goal, float speed);
    void OnGait();
    void StopBefore(const CXObj& goal, float slowdown);
    JumpParameters GetJumpParameters();
    void OnLastAttacker();
    void OnThrownFlight(JumpParameters& jump);
    void FlyAlongArc(JumpParameters jump);
    void OnFlyerCycle();
    bool ClimbHome(float rate);
    void HitOpponents();
    CXModel* FindTouching(int group) const;
    void PushApart();

    void MountGuns();
};
