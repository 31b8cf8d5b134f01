// The screen's looped music and the sound effects, by name without extension. Every screen starts in silence.
#pragma once

#include <string>
#include <vector>

#include "frame/app/singleton.h"

constexpr float c_fMusicVolume = 0.9f;
constexpr float c_fEffectVolume = 1;

class CXMusic : public CSingleton<CXMusic> {
public:
    ~CXMusic() { Release(); }

    // A loader's whole sound set-up: loads the music and the effects, starts the music, applies the player's switches.
    void SetUpScreen(const char* music);
    // Loads the same and sets the default volumes, but plays nothing.
    void PrepareScreen(const char* music);

    void LoadMp3(const char* name);
    void PlayMusic();
    void LoadWaveFile();
    void LoadResourceWaveBits(const char* name, bool unload);
    void Release();

    static void SetWave(const char* name);
    // Plays the effect, then sets the effect volume.
    static void SetWave(const char* name, float volume);
    static void SetVolumeMusic(float volume);
    // Stays at 0 while the player has the effects switched off.
    static void SetVolumeFx(float volume);

    static const std::vector<std::string>& GetEffectNames();

private:
    std::string m_strMusicFile;
};
