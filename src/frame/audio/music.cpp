/*
 * Turns bare names into .mp3 and .wav files and passes them to the host. An instance remembers one
 * music file, which LoadMp3 must set before PlayMusic has anything to play. Effects and volumes
 * are static and work without an instance. The destructor unloads the effects and stops the music,
 * so sound ends with the screen that started it.
 */
#include "frame/audio/music.h"

#include <fmt/core.h>

#include "frame/save/save_files.h"
#include "host/host.h"

namespace {

struct EffectGroup {
    const char* stem;
    int first, last;
};

constexpr EffectGroup c_effectGroups[] = {
    {"cursor", 1, 14}, {"warning", 3, 3}, {"boom", 1, 5},  {"fire", 1, 1},  {"gun", 1, 12}, {"hit", 1, 3},
    {"laser", 1, 10},  {"punch", 1, 11},  {"sword", 1, 5}, {"voice", 1, 9}, {"zom", 1, 12},
};

// Numbers get two digits and both ends of a group count: cursor gives cursor01 to cursor14, and
// warning gives warning03 alone.
std::vector<std::string> ListEffects() {
    std::vector<std::string> names;
    for (const EffectGroup& group : c_effectGroups) {
        for (int n = group.first; n <= group.last; ++n) names.push_back(fmt::format("{}{:02}", group.stem, n));
    }
    return names;
}

std::string GetEffectFile(const char* name) {
    return std::string(name) + ".wav";
}

// Without the options file the effects count as switched on.
bool AreEffectsOn() {
    return !CXFileOptionSystems::Find() || CXFileOptionSystems::Record().effects;
}

}  // namespace

void CXMusic::SetUpScreen(const char* music) {
    PrepareScreen(music);
    // The switches come first, or music that is switched off would sound for a moment.
    CXFileOptionSystems::SetDatas();
    PlayMusic();
}

void CXMusic::PrepareScreen(const char* music) {
    LoadMp3(music);
    LoadWaveFile();
    SetVolumeMusic(c_fMusicVolume);
    SetVolumeFx(c_fEffectVolume);
}

void CXMusic::LoadMp3(const char* name) {
    // A missing or empty name keeps the music file that was set before.
    if (!name || !*name) return;
    m_strMusicFile = std::string(name) + ".mp3";
    host::PreloadMusic(m_strMusicFile);
}

void CXMusic::PlayMusic() {
    if (!m_strMusicFile.empty()) host::PlayMusic(m_strMusicFile);
}

void CXMusic::LoadWaveFile() {
    for (const std::string& name : GetEffectNames()) LoadResourceWaveBits(name.c_str(), false);
}

void CXMusic::LoadResourceWaveBits(const char* name, bool unload) {
    if (!name) return;
    unload ? host::UnloadEffect(GetEffectFile(name)) : host::PreloadEffect(GetEffectFile(name));
}

// Goes through the same list as LoadWaveFile, so each effect loaded there is unloaded here.
void CXMusic::Release() {
    for (const std::string& name : GetEffectNames()) LoadResourceWaveBits(name.c_str(), true);
    host::StopMusic();
}

void CXMusic::SetWave(const char* name) {
    if (name && AreEffectsOn()) host::PlayEffect(GetEffectFile(name));
}

// The volume is not tied to this one effect: it stays in force for later ones until it is set
// again.
void CXMusic::SetWave(const char* name, float volume) {
    SetWave(name);
    SetVolumeFx(volume);
}

void CXMusic::SetVolumeMusic(float volume) {
    host::SetMusicVolume(volume);
}

void CXMusic::SetVolumeFx(float volume) {
    host::SetEffectVolume(AreEffectsOn() ? volume : 0);
}

// The list is built on the first call and then shared, so the reference stays valid from screen to
// screen.
const std::vector<std::string>& CXMusic::GetEffectNames() {
    static const std::vector<std::string> names = ListEffects();
    return names;
}
