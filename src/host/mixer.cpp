/*
 * Plays one piece of music and overlapping effects through SDL_mixer, and keeps a record of what
 * was asked for and how loud. The play, stop and volume functions write the record first and then
 * turn to the open Mixer, if there is one. Without it, a sound that is played is still looked up
 * once by name. The Mixer keeps what it has loaded, so a preload makes the later play call find
 * its sound in memory.
 */
#include "host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "host/headless.h"

namespace host {

namespace {

constexpr int c_iSampleRate = 44100;
constexpr int c_iBufferSamples = 1024;
constexpr int c_iEffectChannels = 32;

// Callers pass more than 1, even infinity; what is not a number is silence.
float HoldVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

// Truncates to SDL_mixer's range of 0 to 128: 0.5 gives 64. The volume must have passed through
// HoldVolume, because an infinite one has no int value.
int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// Nothing is loaded without a device, but a sound that is asked for and missing must still be noted.
void NoteWithoutDevice(const std::string& name) {
    if (GetRecord().soundsLookedUp.insert(name).second) FindFile(name);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(c_iSampleRate, AUDIO_S16SYS, 2, c_iBufferSamples) != 0) return nullptr;
    Mix_AllocateChannels(c_iEffectChannels);

    auto mixer = std::make_unique<Mixer>();
    ms_pCurrent = mixer.get();
    return mixer;
}

Mixer::~Mixer() {
    ms_pCurrent = nullptr;
    // The members would otherwise be destroyed after this body, and free their sounds when the
    // mixer had already closed.
    m_effects.clear();
    FreeMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Free::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

void Mixer::Free::operator()(Mix_Chunk* effect) const {
    Mix_FreeChunk(effect);
}

Mix_Music* Mixer::LoadMusic(const std::string& name) {
    // The new piece is loaded before reset frees the old one. A failed load is remembered as null
    // under its name, so it is not tried again until FreeMusic or another name comes.
    if (name != m_strMusic) m_pMusic.reset(Mix_LoadMUS(FindFile(name).c_str()));
    m_strMusic = name;
    return m_pMusic.get();
}

void Mixer::FreeMusic() {
    m_pMusic.reset();
    m_strMusic.clear();
}

Mix_Chunk* Mixer::LoadEffect(const std::string& name) {
    const auto [entry, isNew] = m_effects.try_emplace(name);
    // A sound that failed keeps its null entry, so LoadEffect does not go to the disk for it again
    // until FreeEffect drops it.
    if (isNew) entry->second.reset(Mix_LoadWAV(FindFile(name).c_str()));
    return entry->second.get();
}

void PreloadMusic(const std::string& name) {
    // FindFile comes first, so that a missing file is noted even without a device.
    if (!FindFile(name).empty() && Mixer::Find()) Mixer::Find()->LoadMusic(name);
}

void PlayMusic(const std::string& name) {
    GetRecord().music = name;
    if (!Mixer::Find()) return NoteWithoutDevice(name);
    if (Mix_Music* music = Mixer::Find()->LoadMusic(name)) Mix_PlayMusic(music, -1);
}

void StopMusic() {
    GetRecord().music.clear();
    // Freeing the piece also stops it if it is playing.
    if (Mixer::Find()) Mixer::Find()->FreeMusic();
}

void PauseMusic() {
    if (Mixer::Find()) Mix_PauseMusic();
}

void ResumeMusic() {
    if (Mixer::Find()) Mix_ResumeMusic();
}

void SetMusicVolume(float volume) {
    GetRecord().musicVolume = HoldVolume(volume);
    if (Mixer::Find()) Mix_VolumeMusic(MixerVolume(GetRecord().musicVolume));
}

void PreloadEffect(const std::string& name) {
    if (!FindFile(name).empty() && Mixer::Find()) Mixer::Find()->LoadEffect(name);
}

void UnloadEffect(const std::string& name) {
    if (Mixer::Find()) Mixer::Find()->FreeEffect(name);
}

void PlayEffect(const std::string& name) {
    Record& record = GetRecord();
    record.lastEffect = name;
    if (record.effectVolume > 0) ++record.effectsHeard;

    if (!Mixer::Find()) return NoteWithoutDevice(name);
    // Channel -1 takes a free one; while all 32 are busy, the new effect is not heard.
    if (Mix_Chunk* effect = Mixer::Find()->LoadEffect(name)) Mix_PlayChannel(-1, effect, 0);
}

void SetEffectVolume(float volume) {
    GetRecord().effectVolume = HoldVolume(volume);
    if (Mixer::Find()) Mix_Volume(-1, MixerVolume(GetRecord().effectVolume));
}

}  // namespace host
