#include "playtest/campaign/monkey.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>

#include "battle/objects/object.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/main_scene.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "host/java.h"
#include "playtest/driver.h"
#include "playtest/temp_dir.h"

namespace {

// A screen that keeps the monkey this long has no way out left. The longest battle an idle player loses is shorter.
constexpr long c_iStuckFrames = 60'000;
// A screen loads in a few frames; the purchase notice goes once the store is idle.
constexpr long c_iStuckLoading = 600;
constexpr long c_iStuckWaiting = 3'000;
// Nothing is checked more often than this, to leave the monkey its speed.
constexpr int c_iCheckEvery = 5;

host::Point ToHost(PVRTVec2 at) {
    return {at.x, c_fScreenHeight - at.y};
}

}  // namespace

std::optional<std::string> Monkey::Play(long untilFrame) {
    while (!m_fault && m_driver.GetFrameCount() < untilFrame) Act();
    return m_fault;
}

PVRTVec2 Monkey::AnyPoint() {
    // Now and then just past the edges, where a finger may also land.
    std::uniform_real_distribution<float> x(-8, c_fScreenWidth + 8), y(-8, c_fScreenHeight + 8);
    return {x(m_random), y(m_random)};
}

void Monkey::Act() {
    host::TouchQueue& touches = m_driver.GetHost().Touches();
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(m_random);
    ++m_iEvents;
    if (roll < 55) {
        const PVRTVec2 at = AnyPoint();
        touches.Press(0, ToHost(at));
        Run(std::uniform_int_distribution<int>(1, 4)(m_random));
        touches.Release(0, ToHost(at));
    } else if (roll < 70) {
        const PVRTVec2 from = AnyPoint(), to = AnyPoint();
        touches.Press(0, ToHost(from));
        const int steps = std::uniform_int_distribution<int>(2, 12)(m_random);
        for (int step = 1; step <= steps && !m_fault; ++step) {
            touches.Move(0, ToHost(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps))));
            Run(1);
        }
        touches.Release(0, ToHost(to));
    } else if (roll < 78) {
        // Two fingers, let go in either order.
        const PVRTVec2 first = AnyPoint(), second = AnyPoint();
        touches.Press(0, ToHost(first));
        touches.Press(1, ToHost(second));
        Run(2);
        touches.Move(1, ToHost(AnyPoint()));
        Run(2);
        if (percent(m_random) < 50) {
            touches.Release(0, ToHost(first));
            touches.Release(1, ToHost(second));
        } else {
            touches.CancelAll();
        }
    } else if (roll < 81) {
        m_driver.GetScene().OnBackground();
        m_driver.GetScene().OnForeground();
    } else if (roll < 84) {
        // The store may report any number, from any thread; here from this one, between frames.
        Java_com_brivelmont_zelkorin2_brivel_Purchases(nullptr, nullptr,
                                                       std::uniform_int_distribution<int>(-2, 7)(m_random));
    } else {
        Run(std::uniform_int_distribution<int>(1, 40)(m_random));
        return;
    }
    Run(1);
}

void Monkey::Run(int frames) {
    for (int frame = 0; frame < frames && !m_fault; ++frame) {
        m_driver.Step();
        if (m_driver.GetFrameCount() % c_iCheckEvery == 0) m_fault = Check();
    }
}

std::optional<std::string> Monkey::Check() {
    const CXViewEntry* view = CXRenderEngine::GetView();
    const long now = m_driver.GetFrameCount();
    // A screen that follows one of its kind may take the same address, as a retried battle does; it is known by
    // starting to load again.
    const bool loadsAfresh = view->m_eState == ViewState::Loading && m_eViewState == ViewState::Running;
    m_eViewState = view->m_eState;
    if (view != m_pView || loadsAfresh) {
        m_pView = view;
        m_iViewSince = now;
        ++m_visits[static_cast<int>(view->m_eViewID)];
    }
    const long staying = now - m_iViewSince;
    if (staying > c_iStuckFrames || (view->m_eState == ViewState::Loading && staying > c_iStuckLoading)) {
        return fmt::format("view {} could not be left in {} frames", static_cast<int>(view->m_eViewID), staying);
    }
    const CXRenderPopUp* box = CXRenderPopUp::Find();
    const bool waiting = box && box->m_bEnable && box->m_iType == PopUpStyle::Wait;
    if (!waiting) m_iWaitingSince = -1;
    if (waiting && m_iWaitingSince < 0) m_iWaitingSince = now;
    if (waiting && now - m_iWaitingSince > c_iStuckWaiting) return "the purchase notice never went";

    if (CXFileStageSystems::Find()) {
        CXFileStage kept = CXFileStageSystems::Record();
        kept.BringIntoRange();
        if (std::memcmp(&kept, &CXFileStageSystems::Record(), sizeof kept) != 0) return "a stage word is out of range";
        for (const TSaveStage& slot : kept.slots) {
            if (slot.gold < 0 || slot.score < 0 || slot.kills < 0) return "gold, score or kills went below 0";
        }
    }
    if (CXObjManager::Find()) {
        for (const ObjectList& list : CXObjManager::Get().m_listObj) {
            for (const CXObj* object : list.As<CXObj>()) {
                const PVRTVec3& at = object->m_vPos;
                if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) ||
                    !std::isfinite(object->m_fHP)) {
                    return fmt::format("create ID {} stands at ({}, {}, {}) with {} hit points", object->m_iCreateID,
                                       at.x, at.y, at.z, object->m_fHP);
                }
            }
        }
    }
    return std::nullopt;
}

MonkeyReport RunMonkey(const DriverOptions& options, long frames, const std::string& picture) {
    MonkeyReport report;
    const long share = frames / std::ssize(c_allSaveFixtures);
    for (const SaveFixture fixture : c_allSaveFixtures) {
        TempDir folder;
        const auto seed = static_cast<std::uint32_t>(options.seed);
        WriteSaveFixture(fixture, folder.Path(), seed);
        DriverOptions own = options;
        own.saveDir = folder.Path();
        Driver driver(own);
        Monkey monkey(driver, seed * 4 + static_cast<std::uint32_t>(fixture));
        report.fault = monkey.Play(share);
        report.frames += driver.GetFrameCount();
        report.events += monkey.GetEvents();
        for (const auto& [view, count] : monkey.GetVisits()) report.visits[view] += count;
        if (report.fault) {
            report.save = fixture;
            report.frame = driver.GetFrameCount();
            if (!picture.empty()) driver.Screenshot(picture);
            break;
        }
    }
    // The store's threads must have reported before the game's records go.
    host::WaitForPurchases();
    return report;
}
