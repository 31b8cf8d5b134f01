/*
 * Opens a window, starts the application and drives it at a fixed pace until the window is closed.
 * FrameLoop turns SDL's mouse and finger events into touches in design coordinates, hands them
 * over once a frame, and then lets the application draw. While the window is minimised the loop
 * blocks on events and no frames run. RunDesktop sets everything up in order, since drawing needs
 * the device and the application needs both, and it ends with an exit code on each way out.
 */
#include "host/desktop.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "host/gl_device.h"
#include "host/http.h"
#include "host/java.h"
#include "host/mixer.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int c_iWindowWidth = 960;
constexpr int c_iWindowHeight = 640;
// Finger ids are masked to be zero or more, so this never clashes with one.
constexpr int c_iMousePointer = -1;
constexpr auto c_frameTime = std::chrono::milliseconds(1000 / c_iFramesPerSecond);
// A frame or two of lateness is made up. Anything longer was a stall, and racing after it would only hurt the player.
constexpr auto c_maxLateness = 3 * c_frameTime;

bool g_bDesktop = false;

Point FromWindowFraction(float x, float y) {
    // Window fractions count down from the top and design coordinates up from the bottom, so the
    // top left corner becomes (0, c_fDesignHeight).
    return {x * c_fDesignWidth, (1 - y) * c_fDesignHeight};
}

class FrameLoop {
public:
    FrameLoop(GlDevice& device, Application& application) : m_device(device), m_application(application) {}

    void Run() {
        Clock::time_point due = Clock::now();
        while (PumpEvents()) {
            RunFrame();
            // The due time moves by whole steps instead of restarting from now, so small delays do
            // not add up.
            due += c_frameTime;
            if (Clock::now() - due > c_maxLateness) due = Clock::now();
            std::this_thread::sleep_until(due);
        }
    }

private:
    // Sleeps while the window is minimised. False once it is closed.
    bool PumpEvents() {
        SDL_Event event;
        // In the background this waits for each event. Once a restore clears the flag, the rest of
        // the queue is polled and the frame goes on.
        while (m_bBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: OnWindow(event.window); break;
            case SDL_MOUSEMOTION: m_touches.Move(c_iMousePointer, FromMouse(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            }
        }
        return true;
    }

    void OnWindow(const SDL_WindowEvent& event) {
        // The releases may go to another window after this, which would leave touches held down.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) m_touches.CancelAll();

        const bool restored = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        // The flag pairs the calls: repeated minimise events give one OnBackground, and
        // OnForeground comes only after it.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !m_bBackground) {
            m_bBackground = true;
            m_application.OnBackground();
        } else if (restored && m_bBackground) {
            m_bBackground = false;
            m_application.OnForeground();
        }
    }

    // SDL captures the mouse while a button is down, so a release outside the window arrives here too.
    void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_PRESSED) {
            m_touches.Press(c_iMousePointer, FromMouse(event.x, event.y));
        } else {
            m_touches.Release(c_iMousePointer, FromMouse(event.x, event.y));
        }
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        // Other touch devices, such as trackpads, report places on the pad and not in the window.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the result fits an int and
        // is not negative.
        const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
        const Point position = FromWindowFraction(event.x, event.y);
        switch (event.type) {
        case SDL_FINGERDOWN: m_touches.Press(id, position); break;
        case SDL_FINGERMOTION: m_touches.Move(id, position); break;
        case SDL_FINGERUP: m_touches.Release(id, position); break;
        }
    }

    Point FromMouse(int x, int y) const {
        // Starting from 1 avoids a division by zero if SDL leaves the sizes unset. Mouse events
        // use window units, so the drawable size, which differs on high-density displays, would be
        // wrong here.
        int width = 1, height = 1;
        SDL_GetWindowSize(m_device.Window(), &width, &height);
        return FromWindowFraction(static_cast<float>(x) / width, static_cast<float>(y) / height);
    }

    void RunFrame() {
        // Touches and replies come first, so this frame's OnFrame already sees their effects.
        for (const Touch& touch : m_touches.TakeFrame()) m_application.OnTouch(touch);
        DeliverHttpReplies();

        int width = 0, height = 0;
        // Asked every frame, so that a resized window takes effect at once.
        SDL_GL_GetDrawableSize(m_device.Window(), &width, &height);
        m_device.BeginFrame(width, height);
        m_application.OnFrame();
        m_device.Flush();
        SDL_GL_SwapWindow(m_device.Window());
        // The boxes come after the swap, when the finished frame has already been presented.
        ShowPendingBoxes();
    }

    GlDevice& m_device;
    Application& m_application;
    TouchQueue m_touches;
    bool m_bBackground = false;
};

int Fail(std::string_view reason) {
    Warn(fmt::format("Zelkorin 2 cannot start: {}", reason));
    return EXIT_FAILURE;
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsUnseen() {
    // The driver's name is null until video has started, so this may run only after
    // SDL_InitSubSystem has succeeded. Choosing a driver through the environment allows an unseen
    // run.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

std::string DefaultAssetDir() {
    // SDL's path ends with a separator and must be freed with SDL_free. Without one the folder is
    // sought in the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return std::string(base ? base.get() : "") + "assets";
}

std::string DefaultSaveDir() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/zelkorin2", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/zelkorin2", home ? home : ".");
}

bool IsDesktop() {
    return g_bDesktop;
}

int RunDesktop(const Settings& settings, bool fullscreen, const std::function<std::unique_ptr<Application>()>& make) {
    GetSettings() = settings;
    g_bDesktop = true;
    if (std::error_code error; !std::filesystem::is_directory(settings.assetDir, error)) {
        return Fail("there is no asset folder " + settings.assetDir);
    }

    // Otherwise SDL would report each finger as a mouse too, and one tap would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Registered once here, this covers every return below, and it runs after the local device and
    // mixer are gone.
    std::atexit(SDL_Quit);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsUnseen()) return Fail("there is no display");

    const auto device = GlDevice::Open(
        c_iWindowWidth, c_iWindowHeight,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!device) return Fail(fmt::format("no OpenGL ES 2 window ({})", SDL_GetError()));
    // Waiting for the display would tie the game's pace to its refresh rate.
    SDL_GL_SetSwapInterval(0);
    // This must follow the device, which DrawQuad uses without a check in this mode.
    SetDrawing(Drawing::Pixels);

    const auto mixer = Mixer::Open();
    // The game runs on without sound.
    if (!mixer) Log(fmt::format("No sound device: {}", SDL_GetError()));

    // Declared after the device and the mixer, the application is destroyed before them.
    const auto application = make();
    if (!application->OnLaunch()) return Fail("the game did not launch");
    FrameLoop(*device, *application).Run();

    CancelHttpRequests();
    WaitForPurchases();
    return EXIT_SUCCESS;
}

}  // namespace host
