// A picture fetched from a whole address lands in the save folder under its fixed name, and only if it is one.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "host/headless.h"
#include "host/host.h"
#include "online/url_download.h"
#include "playtest/temp_dir.h"

namespace {

// Fetches pictures by full address from a loopback server and checks what create() returns and
// what lands in the save folder. The fixture points the save folder at a temporary one, so every
// test starts with nothing stored. One route gives a real picture and the other gives HTML under
// the same content type. PngBytes makes the real one by writing a file and reading it back.
std::string PngBytes(int width, int height) {
    const TempDir folder;
    host::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 90)};
    host::WritePng(image, folder / "p.png");
    const auto bytes = host::ReadFile(folder / "p.png").value_or(std::vector<std::uint8_t>{});
    return {bytes.begin(), bytes.end()};
}

class PictureDownloadTest : public testing::Test {
protected:
    // The old settings are copied before saveDir is changed, and m_saves is declared first so that
    // its folder exists by the time Path() is asked.
    PictureDownloadTest() : m_oldSettings(host::GetSettings()) {
        host::GetSettings().saveDir = m_saves.Path();
        m_server.Get("/banner.png", [](const auto&, auto& reply) { reply.set_content(PngBytes(48, 16), "image/png"); });
        m_server.Get("/sorry.png", [](const auto&, auto& reply) { reply.set_content("<html/>", "image/png"); });
        m_iPort = m_server.bind_to_any_port("127.0.0.1");
        // Listening blocks, so it gets its own thread. The wait below keeps a test from sending
        // its request too early.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PictureDownloadTest() override {
        // stop() makes the listening call return. Without it join() would wait forever.
        m_server.stop();
        m_thread.join();
        host::GetSettings() = m_oldSettings;
    }

    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(m_iPort) + path; }

    TempDir m_saves;
    host::Settings m_oldSettings;
    httplib::Server m_server;
    int m_iPort = 0;
    std::thread m_thread;
};

TEST_F(PictureDownloadTest, WholeAddressIsKeptUnderItsOwnName) {
    // This has to come first, for once a picture is stored the same bad reply returns that one, as
    // seen below.
    EXPECT_EQ(CXLayerUrlDownload::create(Url("/sorry.png").c_str()), nullptr) << "nothing was stored before";
    EXPECT_FALSE(host::FileExists(m_saves / "adv_1522.png"));

    const auto picture = CXLayerUrlDownload::create(Url("/banner.png").c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 48);
    // The name is fixed and owes nothing to banner.png in the address.
    EXPECT_TRUE(host::FileExists(m_saves / "adv_1522.png"));

    // A later failure falls back on the stored picture.
    const auto kept = CXLayerUrlDownload::create(Url("/sorry.png").c_str());
    ASSERT_NE(kept, nullptr);
    // A width of 48 shows that this is the banner from before, as the HTML reply has no picture to
    // give.
    EXPECT_EQ(kept->width, 48);
    EXPECT_EQ(CXLayerUrlDownload::create(""), nullptr);
}

}  // namespace
