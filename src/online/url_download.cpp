/*
 * Gets advertisement pictures over HTTP and keeps the last good one in the save folder. Load and
 * create both lead to Fetch, which tries Download and falls back on the stored file. Without a
 * server address Load gives null at once, and does not look for a stored picture.
 */
#include "online/url_download.h"

#include <filesystem>

#include "frame/sprite/texture_loader.h"
#include "host/host.h"
#include "host/http.h"
#include "online/network_layer.h"

namespace {

constexpr int c_iMaxPicturePixels = 2048;

// The reply replaces the stored picture only once it has proved to be a picture itself.
std::unique_ptr<_MyBitmap> Download(const std::string& url, const std::string& localName) {
    const host::HttpResponse response = host::HttpGet(url);
    if (!response.succeeded) return nullptr;

    const std::string trialName = localName + ".download";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size());
    // The reply is written under a trial name, because LoadPNG reads from a file. The stored
    // picture stays untouched until the trial has decoded.
    if (!host::ReplaceFile(trialName + ".png", bytes)) return nullptr;

    std::unique_ptr<_MyBitmap> picture = CXTextureLoader::LoadPNG(trialName, c_iMaxPicturePixels);
    std::error_code ignored;
    if (picture) std::filesystem::rename(trialName + ".png", localName + ".png", ignored);
    // After a successful rename there is nothing left to remove; otherwise this clears away the
    // trial file. The decoded picture is returned in either case.
    std::filesystem::remove(trialName + ".png", ignored);
    return picture;
}

// The fresh picture, or else the one stored under that name before.
std::unique_ptr<_MyBitmap> Fetch(const std::string& url, const std::string& name) {
    const std::string localName = std::filesystem::absolute(host::WritableDirectory() + name);
    if (std::unique_ptr<_MyBitmap> picture = Download(url, localName)) return picture;
    return host::FileExists(localName + ".png") ? CXTextureLoader::LoadPNG(localName, c_iMaxPicturePixels) : nullptr;
}

}  // namespace

std::unique_ptr<_MyBitmap> CXLayerUrlDownload::Load(const std::string& name) {
    const std::string url = GetAdvertisementUrl(name + ".png");
    return url.empty() ? nullptr : Fetch(url, name);
}

std::unique_ptr<_MyBitmap> CXLayerUrlDownload::create(const char* url) {
    return url && *url ? Fetch(url, "adv_1522") : nullptr;
}
