// All that the game asks of the machine it runs on. The desktop host and the headless host both stand behind it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

constexpr float c_fDesignWidth = 480;
constexpr float c_fDesignHeight = 320;
constexpr int c_iFramesPerSecond = 50;

// Positions that cross this interface are in design units with y up.
struct Point {
    float x = 0, y = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Point position, previous;
};

// What the host drives. Every call comes on the frame thread.
class Application {
public:
    virtual ~Application() = default;
    virtual bool OnLaunch() = 0;
    virtual void OnTouch(const Touch& touch) = 0;
    virtual void OnFrame() = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
};

struct Settings {
    std::string assetDir;
    std::string saveDir;
    std::string adServer;  // Empty: the game stays offline.
    std::string adPublisher;
    bool verbose = false;
    std::optional<long> calendarTime;  // Stands in for the clock, so that a run repeats.
};

Settings& GetSettings();
long CalendarTime();

// A debug line, shown only with --verbose, and a line that is always shown.
void Log(std::string_view line);
void Warn(std::string_view line);

// Ends with a separator. The folder is made when it is missing.
std::string WritableDirectory();
// The full path of an asset (an absolute name stands as it is), or an empty text when there is no such file.
std::string FindFile(const std::string& name);
bool FileExists(const std::string& path);
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path);
// Whatever interrupts it, the path holds the old file or the new one. A failure is logged.
bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// A loaded picture; dropping it frees it. Its size is in texels, however many pixels the file spends on one.
struct Texture {
    virtual ~Texture() = default;
    int width = 0, height = 0;
    mutable unsigned name = 0;  // Its GL name; 0 until there is a GL device to give one.
};

// Null for a file that is no PNG or is longer than maxPixels on a side.
std::unique_ptr<Texture> LoadTexture(const std::string& path, int maxPixels = 8192);
// Decodes these files side by side, so that LoadTexture finds them ready.
void PrefetchTextures(std::span<const std::string> paths);

// Over is (destination alpha, one minus source alpha), Glow (source alpha, one) and Add (one, one).
enum class Blend { Over, Glow, Add };

// Multiplies the premultiplied texture, so a fade scales all four components.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
};

// In strip order: bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

// False while nobody looks at the frame: callers may then skip building their quads.
bool IsDrawing();
void SetBlend(Blend blend);
void DrawQuad(const Texture& texture, const Quad& quad, Colour colour);
// Blended by the function in force. The colour is used as it is given.
void DrawSolidRect(Point from, Point to, Colour colour);

// Sounds go by asset name. Volumes are held to 0..1.
void PreloadMusic(const std::string& name);
void PlayMusic(const std::string& name);
void StopMusic();
void PauseMusic();
void ResumeMusic();
void SetMusicVolume(float volume);
void PreloadEffect(const std::string& name);
void UnloadEffect(const std::string& name);
void PlayEffect(const std::string& name);
void SetEffectVolume(float volume);

// May be called from any thread.
void ShowMessageBox(const std::string& text, const std::string& title);

}  // namespace host
