// The sound device. While none is open, the sound calls only keep the record.
#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace host {

class Mixer {
public:
    // Null when there is no sound device.
    static std::unique_ptr<Mixer> Open();
    static Mixer* Find() { return ms_pCurrent; }
    ~Mixer();

    // Null when the asset is missing or does not decode.
    _Mix_Music* LoadMusic(const std::string& name);
    Mix_Chunk* LoadEffect(const std::string& name);
    void FreeMusic();
    void FreeEffect(const std::string& name) { m_effects.erase(name); }

private:
    struct Free {
        void operator()(_Mix_Music* music) const;
        void operator()(Mix_Chunk* effect) const;
    };

    static inline Mixer* ms_pCurrent = nullptr;

    std::string m_strMusic;
    std::unique_ptr<_Mix_Music, Free> m_pMusic;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_effects;
};

}  // namespace host
