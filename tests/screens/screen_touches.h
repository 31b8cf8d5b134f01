// What the front-end tests share: touches that answer the message box and the tutorials, and the save words on disk.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/save/save_records.h"
#include "host/host.h"
#include "playtest/driver.h"

// A slot of the stage file, word by word, as the file holds it.
using SlotWords = std::array<std::int32_t, sizeof(TSaveStage) / 4>;

inline std::vector<SlotWords> ReadStoredSlots(const Driver& driver) {
    const auto bytes = host::ReadFile(driver.GetSaveDir() + "/xfile_stages.xpp").value_or(std::vector<std::uint8_t>{});
    if (bytes.size() != sizeof(CXFileStage)) return {};
    std::vector<SlotWords> slots(c_iSaveSlotCount);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        std::memcpy(slots[slot].data(), bytes.data() + slot * sizeof(TSaveStage), sizeof(TSaveStage));
    }
    return slots;
}

inline SlotWords WordsOf(const TSaveStage& slot) {
    SlotWords words;
    std::memcpy(words.data(), &slot, sizeof slot);
    return words;
}

// The message box as it stands, once it takes touches; null while none is up.
inline const CXRenderPopUp* UntilBoxReady(Driver& driver, int maxFrames = 100) {
    const auto ready = [] {
        const CXRenderPopUp* box = CXRenderPopUp::Find();
        return box && box->IsShown() && box->m_bEnable;
    };
    return driver.Until(ready, maxFrames) ? CXRenderPopUp::Find() : nullptr;
}

// Taps a button of the box that is up, which must be the one named, and waits until the box has gone or another
// has come up in its place.
inline void AnswerBox(Driver& driver, const std::string& title, PopUpAnswer answer) {
    const CXRenderPopUp* box = UntilBoxReady(driver);
    ASSERT_NE(box, nullptr) << "no box for " << title;
    ASSERT_EQ(box->m_strTitle, title);
    driver.Tap(box->GetButtonCentre(answer));
    driver.Until([box] { return box->m_bEnable || !box->IsShown(); }, 10);
}

// Taps the highlight that the running tutorial waits on, once it waits. False when no tutorial runs.
inline bool TapTutorialStep(Driver& driver) {
    if (!CXRenderUIScript::IsActive()) return false;
    driver.Until([] { return !CXRenderUIScript::IsActive() || CXRenderUIScript::Get().GetAwaitedTap(); });
    if (!CXRenderUIScript::IsActive()) return false;
    driver.Tap(*CXRenderUIScript::Get().GetAwaitedTap());
    return true;
}
