/*
 * Drives an application frame by frame: touches and HTTP replies go in first, then the frame is
 * built, and purchases are waited for last. BeginFrame and EndFrame bracket the drawing, and only
 * pixel frames start GL. Their picture stays on the shared device, where ReadPixels fetches it
 * after EndFrame.
 */
#include "host/headless.h"

#include <cstdlib>

#include "host/desktop.h"
#include "host/gl_device.h"
#include "host/http.h"
#include "host/java.h"

namespace host {

namespace {

// Starting GL is slow, so one device serves every run of the process.
GlDevice* OffscreenDevice() {
    static const std::unique_ptr<GlDevice> device = [] {
        // The driver must be chosen before Open starts SDL's video. A hidden window of one pixel
        // is enough, since DrawOffscreen gives frames a texture of their own size. A failed start
        // is kept as null and not tried again.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return GlDevice::Open(1, 1, SDL_WINDOW_HIDDEN);
    }();
    return device.get();
}

}  // namespace

Headless::Headless(const Settings& settings) {
    GetSettings() = settings;
    if (settings.assetDir.empty()) GetSettings().assetDir = DefaultAssetDir();
    GetRecord() = {};
    SetBlend(Blend::Over);
}

Headless::~Headless() {
    CancelHttpRequests();
    WaitForPurchases();
    SetDrawing(Drawing::Off);
}

void Headless::RunFrame(Application& application, Drawing drawing) {
    for (const Touch& touch : m_touches.TakeFrame()) application.OnTouch(touch);
    DeliverHttpReplies();

    BeginFrame(drawing);
    application.OnFrame();
    EndFrame();
    // A purchase then always arrives on the next frame, and the run repeats.
    WaitForPurchases();
}

bool Headless::BeginFrame(Drawing drawing, int width, int height) {
    if (drawing == Drawing::Pixels) {
        GlDevice* device = OffscreenDevice();
        if (!device) return false;
        device->DrawOffscreen(width, height);
        device->BeginFrame(width, height);
    }
    SetDrawing(drawing);
    return true;
}

void Headless::EndFrame() {
    if (IsDrawing() && GlDevice::Find()) GlDevice::Find()->Finish();
    SetDrawing(Drawing::Off);
}

Image Headless::ReadPixels() const {
    return GlDevice::Find() ? GlDevice::Find()->ReadPixels() : Image{};
}

}  // namespace host
