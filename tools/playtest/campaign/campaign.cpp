#include "playtest/campaign/campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <tuple>

#include "battle/rules/game_manager.h"
#include "battle/ui/panels/map_frame_layout.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pause.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "battle/ui/tutorial/tutorial_progress.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "playtest/campaign/battle_player.h"
#include "playtest/campaign/hand.h"
#include "playtest/campaign/shopper.h"
#include "playtest/driver.h"
#include "screens/mini_map/mini_map_manager.h"
#include "screens/story/story_manager.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"
#include "screens/world_map/world_map_manager.h"

namespace {

// A screen that holds the player this long, in frames, has trapped it. The longest battles last some minutes.
constexpr long c_iPatience = 200'000;
constexpr int c_iResultPanelFrames = 50;
// Longer than any battle that either side still wins; a person gives up before.
constexpr long c_iLongestBattle = 120'000;
// Losing a stage this often in a row sends the player back to an easier one for gold.
constexpr int c_iLossesBeforeReplay = 3;
// After a replay the frontier is tried this often again before the next one: a wall is more often passed by trying
// it again than by the little that one replay buys.
constexpr int c_iTriesBetweenReplays = 2;
// Without a record of his own, the player steps back this far at most.
constexpr int c_iMostStepsBack = 2;
// A stage is replayed for gold from the area of the frontier or the one before it.
constexpr int c_iReplayAreas = 2;
// Where a tap on the mini map reaches a node and not the frame: its strip at the top and its two lower corners.
constexpr float c_fMapTop = 40;
constexpr PVRTVec4 c_vMapCorners[] = {{0, 255, 80, 65}, {345, 255, 135, 65}};
// Within the reach of a node's tap, which is 40, and above the fight button, which lies below the node.
constexpr PVRTVec2 c_vBesideNode[] = {{0, 0}, {0, -30}, {30, 0}, {-30, 0}, {25, -20}, {-25, -20}};

// The map moves this many times as far as the finger.
constexpr float c_fMapDragGain = 2.5f;
// Frames that the player may take before his first touch in a battle.
constexpr int c_iMostHesitation = 50;

// The result panel's buttons, from its own layout.
constexpr PVRTVec2 c_vNextButton = ResultLayout::LoneButton + ResultLayout::ButtonSize / 2;
constexpr PVRTVec2 c_vNextAfterDefeat = ResultLayout::RightButton + ResultLayout::ButtonSize / 2;

bool IsOnOpenMap(PVRTVec2 at) {
    if (at.x < 5 || at.x > c_fScreenWidth - 5 || at.y < c_fMapTop || at.y > c_fScreenHeight - 5) return false;
    return std::ranges::none_of(c_vMapCorners, [at](PVRTVec4 corner) {
        return at.x >= corner.x && at.x <= corner.x + corner.z && at.y >= corner.y && at.y <= corner.y + corner.w;
    });
}

bool IsHeroScene() {
    return CXRenderUIScript::IsPlaying(Tutorial::SceneFerrondo) || CXRenderUIScript::IsPlaying(Tutorial::SceneKorvath);
}

// The equipped catalogue numbers, units first; heroes and skills by their create IDs.
std::string DescribeLoadout(const TSaveStage& slot) {
    std::string text;
    for (const Loadout* loadout :
         {&slot.equippedUnits, &slot.equippedMechanics, &slot.equippedHeroes, &slot.equippedSkills}) {
        for (const int item : *loadout) {
            if (item != 0) text += fmt::format("{}{}", text.empty() ? "" : ", ", item);
        }
    }
    return text;
}

// What the player remembers of a stage: how often he fought there, won, and what it paid.
struct StageRecord {
    int battles = 0;
    int wins = 0;
    long gold = 0;  // as a replay would pay it

    float ExpectedGold() const { return battles == 0 ? 0 : static_cast<float>(gold) / static_cast<float>(battles); }
};

class CampaignPlayer {
public:
    CampaignPlayer(Driver& driver, const CampaignOptions& options, std::ostream& log)
        : m_driver(driver),
          m_options(options),
          m_log(log),
          m_hand(driver),
          m_shopper(m_hand),
          m_random(static_cast<std::uint32_t>(options.seed)) {}

    CampaignResult Play();

private:
    void Step();
    bool AnswerTutorial();
    bool AnswerPopUp();
    void OnTitle();
    void OnStory();
    void OnWorldMap();
    void OnMiniMap();
    void OnBattle();
    void OnBattleEnd();
    void GiveUp();
    void CountBattle(bool won, bool givenUp);
    void ChooseStage();
    bool ChooseReplay();

    const TSaveStage& Slot() const { return CXFileStageSystems::CurSlot(); }

    Driver& m_driver;
    const CampaignOptions& m_options;
    std::ostream& m_log;
    Hand m_hand;
    Shopper m_shopper;
    std::unique_ptr<BattlePlayer> m_pBattle;
    std::mt19937 m_random;
    std::map<std::pair<int, int>, StageRecord> m_records;

    CampaignResult m_result;
    const CXViewEntry* m_pLastView = nullptr;
    ViewID m_eLastView = ViewID::None;
    int m_iLastTick = 0;
    long m_iViewSince = 0;
    bool m_bStuck = false;
    bool m_bEndingSeen = false;
    bool m_bBattleCounted = false;
    bool m_bFurthest = false;
    bool m_bHesitated = false;
    bool m_bShopVisited = false;
    int m_iLossStreak = 0;
    int m_iTargetArea = 0;
    int m_iTargetStage = 0;
    long m_iBattleStart = 0;
    long m_iLastShot = -1;
    long m_iLastBattleEnd = 0;
};

CampaignResult CampaignPlayer::Play() {
    while (!m_result.finished && !m_bStuck) {
        if (m_options.maxFrames > 0 && m_driver.GetFrameCount() >= m_options.maxFrames) break;
        if (m_result.battles >= m_options.maxBattles) break;
        Step();
    }
    m_result.frames = m_driver.GetFrameCount();
    m_result.touches = m_hand.GetTouches();
    return m_result;
}

void CampaignPlayer::Step() {
    const CXViewEntry* view = CXRenderEngine::GetView();
    // A battle given up has no end of its own; it counts as lost while it fades out, its managers still there.
    if (view->IsLeaving() && m_pBattle && !m_bBattleCounted && CXGameManager::Find() && !CXGameManager::Get().IsNext())
        CountBattle(false, true);
    // A screen that fades out already carries the id of the next one.
    if (view->m_eState != ViewState::Running || view->IsLeaving()) return m_driver.Step();
    // A new screen may take the memory of the old one, but its running tick starts again from 0.
    const bool arrived = view != m_pLastView || view->m_eViewID != m_eLastView || view->m_iTick < m_iLastTick;
    m_iLastTick = view->m_iTick;
    if (arrived) {
        if (m_options.trace) m_log << m_driver.GetFrameCount() << " view " << static_cast<int>(view->m_eViewID) << '\n';
        m_pLastView = view;
        m_eLastView = view->m_eViewID;
        m_iViewSince = m_driver.GetFrameCount();
        if (view->m_eViewID == ViewID::Battle) {
            m_pBattle = std::make_unique<BattlePlayer>(m_hand, m_options.idle, m_options.trace ? &m_log : nullptr);
            m_bBattleCounted = false;
            // Whether a victory here opens a new stage, as the slot's furthest progress tells; a replay chosen after
            // losses may still be the furthest stage, when the area offers nothing easier.
            m_bFurthest = std::pair{CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini} >=
                          std::pair{Slot().highestArea, Slot().highestStage[Slot().highestArea]};
            m_iBattleStart = m_driver.GetFrameCount();
            m_bHesitated = false;
        }
    }
    // Going round between screens without a battle is being stuck as well.
    const long sinceBattle = m_driver.GetFrameCount() - m_iLastBattleEnd;
    if (m_driver.GetFrameCount() - m_iViewSince > c_iPatience || sinceBattle > c_iPatience * 2) {
        m_log << fmt::format("stuck on view {} for {} frames\n", static_cast<int>(view->m_eViewID),
                             m_driver.GetFrameCount() - m_iViewSince);
        m_driver.Screenshot("campaign-stuck.png");
        m_bStuck = true;
        return;
    }
    if (!m_hand.IsReady()) return m_driver.Step();

    switch (view->m_eViewID) {
    case ViewID::Title: return OnTitle();
    case ViewID::Scenario: return OnStory();
    case ViewID::Map: return OnWorldMap();
    case ViewID::MapMini: return OnMiniMap();
    case ViewID::Shop:
        if (AnswerTutorial() || AnswerPopUp()) return;
        if (m_shopper.Think(m_options.noShop)) m_bShopVisited = true;
        return;
    case ViewID::Battle: return OnBattle();
    default: return m_driver.Step();
    }
}

bool CampaignPlayer::AnswerTutorial() {
    if (!CXRenderUIScript::IsActive()) return false;
    const CXRenderUIScript& script = CXRenderUIScript::Get();
    if (const auto tap = script.GetAwaitedTap()) {
        m_hand.Tap(*tap);
    } else if (IsHeroScene() && IsTutorialDone(script.m_iTutorial) && script.m_iTick > 21) {
        // A scene seen before may be skipped from the bottom of the screen.
        m_hand.Tap({c_fScreenCentreX, c_fScreenHeight - 20});
    } else {
        m_hand.Wait(1);
    }
    return true;
}

bool CampaignPlayer::AnswerPopUp() {
    const CXRenderPopUp* box = CXRenderPopUp::Find();
    if (!box || !box->IsShown()) return false;
    if (!box->m_bEnable) {
        m_hand.Wait(1);
        return true;
    }
    switch (box->m_iType) {
    case PopUpStyle::Wait: m_hand.Wait(1); return true;
    case PopUpStyle::Ok: m_hand.Tap(box->GetButtonCentre(PopUpAnswer::Ok)); return true;
    case PopUpStyle::YesNo: break;
    }
    // Gold is never bought, the review reward never taken; what the player asked for himself he wants.
    const bool declined = box->m_iID == PopUpID::NotEnoughGold ||
                          (CXRenderEngine::IsView(ViewID::Battle) && box->m_iID == PopUpID::Review);
    m_hand.Tap(box->GetButtonCentre(declined ? PopUpAnswer::No : PopUpAnswer::Yes));
    return true;
}

void CampaignPlayer::OnTitle() {
    if (m_bEndingSeen) {
        m_result.finished = true;
        return;
    }
    if (AnswerPopUp()) return;
    const CXViewTitleManager& title = CXViewTitleManager::Get();
    const CXViewEntry& view = *CXRenderEngine::GetView();
    switch (title.m_eState) {
    case TitleState::DoorClosed:
        if (CSViewTitleManager::m_bDoorOpen || view.m_iTick < 12) return m_hand.Wait(1);
        return m_hand.Tap({c_fScreenCentreX, c_fScreenCentreY});
    case TitleState::DoorOpening:
    case TitleState::DoorClosing: return m_hand.Wait(1);
    case TitleState::Menu: break;
    }
    if (title.m_eDifficultyPopUp != TitleErrand::None) {
        // A first tap chooses the difficulty and a second one on it goes ahead.
        return m_hand.Tap(TitleLayout::DifficultyChoice(static_cast<int>(m_options.difficulty)).Centre());
    }
    if (title.m_eSlotPopUp != TitleErrand::None) {
        return m_hand.Tap(TitleLayout::Slot(CXFileStageSystems::CurSlotIndex()).Centre());
    }
    const bool inUse = Slot().inUse != 0;
    m_hand.Tap((inUse ? TitleLayout::Continue : TitleLayout::NewGame).Centre());
}

void CampaignPlayer::OnStory() {
    const CXViewScenarioManager& story = CXViewScenarioManager::Get();
    if (!CXRenderEngine::GetView()->m_bFadedIn || (!story.m_bWaiting && !story.m_bEnded)) return m_hand.Wait(1);
    if (story.m_bEnded && CXGameScenario::m_iScenario == 7) m_bEndingSeen = true;
    m_hand.Tap(CXViewScenarioManager::c_tapBand.Centre());
}

void CampaignPlayer::OnWorldMap() {
    if (AnswerPopUp()) return;
    if (!CXRenderEngine::GetView()->m_bFadedIn) return m_hand.Wait(1);
    const CXViewMapManager& map = CXViewMapManager::Get();
    ChooseStage();
    // A first tap selects the area and a second flies into it.
    m_hand.Tap(map.GetAreaPosition(m_iTargetArea));
    if (map.m_iSelectedArea == m_iTargetArea) m_hand.Wait(1);
}

void CampaignPlayer::ChooseStage() {
    const TSaveStage& slot = Slot();
    m_iTargetArea = slot.highestArea;
    m_iTargetStage = slot.highestStage[m_iTargetArea];
    if (m_iLossStreak < c_iLossesBeforeReplay || ChooseReplay()) return;
    // After losses, an easier stage of the same area pays for the next purchases; the more losses, the easier.
    const int stepsBack = std::min(m_iLossStreak - c_iLossesBeforeReplay + 1, c_iMostStepsBack);
    m_iTargetStage = std::max(m_iTargetStage - stepsBack, 0);
}

// The stage behind the frontier that has paid best for each battle fought there. A time attack that the base no
// longer outlasts, or a boss that now beats the player, pays little and drops out of the choice by itself.
bool CampaignPlayer::ChooseReplay() {
    const std::pair frontier = {m_iTargetArea, m_iTargetStage};
    const StageRecord* best = nullptr;
    for (const auto& [stage, record] : m_records) {
        if (stage >= frontier || stage.first <= frontier.first - c_iReplayAreas || record.wins == 0) continue;
        if (best && record.ExpectedGold() <= best->ExpectedGold()) continue;
        best = &record;
        std::tie(m_iTargetArea, m_iTargetStage) = stage;
    }
    return best != nullptr;
}

void CampaignPlayer::OnMiniMap() {
    if (AnswerTutorial() || AnswerPopUp()) return;
    const CXViewMapMiniManager& map = CXViewMapMiniManager::Get();
    ChooseStage();
    if (!m_bShopVisited && !m_options.noShop && m_shopper.WantsToShop()) {
        return m_hand.Tap(FrameLayout::Shop.area.Centre());
    }
    if (CSStageSystem::m_iCurStage != m_iTargetArea) {
        return m_hand.Tap(FrameLayout::MiniMapBack.area.Centre());
    }
    // A first tap on a node selects its stage and a second one starts it. A tap counts within reach of the node, so it
    // may land beside it, clear of the frame's corners; a node out of reach is dragged into view.
    const PVRTVec2 node = map.GetNodePosition(m_iTargetStage);
    for (const PVRTVec2 beside : c_vBesideNode) {
        if (IsOnOpenMap(node + beside)) return m_hand.Tap(node + beside);
    }
    const PVRTVec2 middle = {c_fScreenCentreX, c_fScreenCentreY};
    m_hand.Drag(middle, middle + (middle - node) / c_fMapDragGain);
}

void CampaignPlayer::OnBattle() {
    const long played = m_driver.GetFrameCount() - m_iBattleStart;
    if (played > c_iLongestBattle && !CXGameManager::Get().IsNext()) return GiveUp();
    if (!m_options.shotFolder.empty() && played / m_options.shotEvery != m_iLastShot) {
        m_iLastShot = played / m_options.shotEvery;
        m_driver.Screenshot(
            fmt::format("{}/battle-{:03}-{:06}.png", m_options.shotFolder, m_result.battles + 1, played));
    }
    if (CXGameManager::Get().IsNext()) return OnBattleEnd();
    if (AnswerTutorial() || AnswerPopUp()) return;
    // The game draws its chances from a seed that the calendar gives, which stands still here; a person never starts
    // twice at the same moment, so a stage tried again does not end the same way again. He hesitates once the battle
    // is his to play: a scene that opens it would swallow any pause taken before.
    if (!m_bHesitated) {
        m_bHesitated = true;
        return m_hand.Wait(std::uniform_int_distribution<int>(0, c_iMostHesitation)(m_random));
    }
    m_pBattle->Think();
}

// A battle that neither side can win any more is left through the pause menu, as a person would leave it.
void CampaignPlayer::GiveUp() {
    if (AnswerPopUp()) return;
    if (!CXRenderPause::Get().m_bEnable) return m_hand.Tap(MenuLayout::PauseButton.Centre());
    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::GiveUp).Centre());
}

void CampaignPlayer::CountBattle(bool won, bool givenUp) {
    m_bBattleCounted = true;
    ++m_result.battles;
    m_iLastBattleEnd = m_driver.GetFrameCount();
    m_bShopVisited = false;
    const bool frontier = CSStageSystem::m_iCurStage == m_iTargetArea &&
                          CSStageSystem::m_iCurStageMini == m_iTargetStage && m_iLossStreak < c_iLossesBeforeReplay;
    if (won && m_bFurthest) ++m_result.stages;
    const CXGameManager& game = CXGameManager::Get();
    StageRecord& record = m_records[{CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini}];
    ++record.battles;
    record.wins += won;
    // A first clear pays twice what a replay does.
    record.gold += won && m_bFurthest ? game.m_iGold / 2 : game.m_iGold;
    // A won replay sends the player back to the frontier.
    if (won) m_iLossStreak = frontier ? 0 : c_iLossesBeforeReplay - c_iTriesBetweenReplays;
    if (!won) {
        ++m_result.losses;
        ++m_iLossStreak;
    }
    m_log << fmt::format(R"({{"battle": {}, "area": {}, "stage": {}, "won": {}, "given_up": {}, "frames": {}, )"
                         R"("gold": {}, "slot_gold": {}, "kills": {}, "loadout": [{}]}})",
                         m_result.battles, CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini, won, givenUp,
                         m_driver.GetFrameCount() - m_iBattleStart, game.m_iGold, Slot().gold, game.m_iKills,
                         DescribeLoadout(Slot()))
          << std::endl;
}

void CampaignPlayer::OnBattleEnd() {
    const CXGameManager& game = CXGameManager::Get();
    const bool won = game.m_iGameEnd == GameEnd::Won;
    if (!m_bBattleCounted) CountBattle(won, false);
    if (AnswerPopUp()) return;
    if (game.m_iResultFrames < c_iResultPanelFrames) return m_hand.Wait(1);
    m_hand.Tap(won ? c_vNextButton : c_vNextAfterDefeat);
}

}  // namespace

CampaignResult PlayCampaign(Driver& driver, const CampaignOptions& options, std::ostream& log) {
    return CampaignPlayer(driver, options, log).Play();
}
