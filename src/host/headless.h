// Runs an application without a display or a sound device, a frame at a time and as fast as it can. One at a time.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/touch_queue.h"

namespace host {

// What a player would have seen or heard besides the picture.
struct Record {
    struct Box {
        std::string text, title;
    };
    std::vector<Box> boxes;
    std::vector<std::string> links;
    std::set<std::string> missingFiles;
    std::set<std::string> soundsLookedUp;  // Without a sound device each is looked up once, for missingFiles alone.
    std::string music;                     // Empty while none plays.
    std::string lastEffect;
    int effectsHeard = 0;  // Those that started at a volume above 0.
    float musicVolume = 1, effectVolume = 1;
    bool confirmAnswer = true;  // How the player answers the store's question.
};

Record& GetRecord();

// Rows from the top, four bytes a pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

bool WritePng(const Image& image, const std::string& path);

enum class Drawing {
    Off,    // No quads are built.
    Quads,  // Quads are built and dropped.
    Pixels  // Quads are drawn by GL.
};

class Headless {
public:
    // Clears the record. The caller launches the application, and destroys it before this host.
    explicit Headless(const Settings& settings);
    ~Headless();

    TouchQueue& Touches() { return m_touches; }

    // Delivers the frame's touches and HTTP replies, then runs it.
    void RunFrame(Application& application, Drawing drawing = Drawing::Off);

    // For drawing outside an application. Pixels starts GL on first use; false when there is none.
    bool BeginFrame(Drawing drawing, int width = 960, int height = 640);
    void EndFrame();

    // The last frame drawn in pixels.
    Image ReadPixels() const;

private:
    TouchQueue m_touches;
};

}  // namespace host
