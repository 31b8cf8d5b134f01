/*
 * Moves the records between memory and the writable directory, and applies the options and play
 * time held in them. CreateSaveFiles must run before a holder's record is used.
 */
#include "frame/save/save_files.h"

#include <algorithm>

#include "frame/audio/music.h"
#include "host/host.h"

// Bytes beyond the record's size are ignored, and bytes that a short file lacks keep their present
// values.
void ReadSaveFile(const std::string& name, std::span<std::byte> record) {
    const std::string path = host::WritableDirectory() + name;
    if (const auto file = host::ReadFile(path)) {
        const auto bytes = std::as_bytes(std::span(*file));
        std::ranges::copy(bytes.first(std::min(bytes.size(), record.size())), record.begin());
    } else if (host::FileExists(path)) {
        // The record is not written here, since that would replace an existing file with defaults.
        host::Warn("cannot read " + path);
    } else {
        WriteSaveFile(name, record);
    }
}

void WriteSaveFile(const std::string& name, std::span<const std::byte> record) {
    host::ReplaceFile(host::WritableDirectory() + name,
                      {reinterpret_cast<const std::uint8_t*>(record.data()), record.size()});
}

void CXFileOptionSystems::SetDatas() {
    if (!Find()) return;
    CXMusic::SetVolumeMusic(Record().music ? c_fMusicVolume : 0);
    CXMusic::SetVolumeFx(Record().effects ? c_fEffectVolume : 0);
}

void CSPlayTimeSystem::AddTime() {
    // The slot index comes from the stage record, so both holders must exist.
    std::int32_t& time = CXFilePlayTimeSystems::Record().slots[CXFileStageSystems::CurSlotIndex()];
    time = SaturatingAdd(time, 1);
}

void CreateSaveFiles() {
    CXFileStageSystems::Create();
    CXFileItemSystems::Create();
    CXFileOptionSystems::Create();
    CXFilePlayTimeSystems::Create();
    CXFileTutorialSystems::Create();
    CXFileTutPopUpSystems::Create();
}

void DestroySaveFiles() {
    CXFileStageSystems::Destroy();
    CXFileItemSystems::Destroy();
    CXFileOptionSystems::Destroy();
    CXFilePlayTimeSystems::Destroy();
    CXFileTutorialSystems::Destroy();
    CXFileTutPopUpSystems::Destroy();
}
