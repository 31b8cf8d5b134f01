// The advertisement server as the game meets it: good replies, missing files, redirects, stalls, endless and
// garbled bodies. Whatever the server does, the title opens and the game goes on.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/http.h"
#include "online/network_layer.h"
#include "online/url_download.h"
#include "playtest/driver.h"
#include "playtest/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the game's downloads against two servers on loopback and checks that bad replies cost
// neither time nor stored data. AdServer gives each path prefix its own behaviour, and
// GarbageServer answers below the level of HTTP. The tests go from the bare HttpGet through the
// title screen, driven by Driver, to the stored picture. A server runs on its own thread and picks
// a free port, so addresses can be built only once it is up.
constexpr const char* c_strAdText =
    "https://example.invalid/other\r\ncom.example.game\r\nFirst line\r\n\r\n"
    "Second line\t\tThird line\n#\n";

// The picture goes through a file because WritePng writes only to a path. If that fails, the
// result is an empty string.
std::string Picture(int width, int height) {
    const TempDir folder;
    host::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
    host::WritePng(image, folder / "p.png");
    const auto bytes = host::ReadFile(folder / "p.png").value_or(std::vector<std::uint8_t>{});
    return {bytes.begin(), bytes.end()};
}

// One advertisement folder on loopback, each path behaving as its name says.
class AdServer {
public:
    AdServer() {
        const std::string folder = "/xe/ad/zelkorin_2/";
        m_server.Get("/good" + folder + "adv_96.txt",
                     [](const auto&, auto& reply) { reply.set_content(c_strAdText, "text/plain"); });
        m_server.Get("/good" + folder + "adv_96.png",
                     [](const auto&, auto& reply) { reply.set_content(Picture(64, 32), "image/png"); });
        // The target address is built inside the handler because the port is not yet known while
        // the routes are being set up.
        m_server.Get("/moved" + folder + "adv_96.txt", [this](const auto&, auto& reply) {
            reply.set_redirect(Url("/good/xe/ad/zelkorin_2/adv_96.txt"));
        });
        // The client must refuse to follow a redirect that leaves HTTP for a local file.
        m_server.Get("/to-file" + folder + "adv_96.txt",
                     [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        m_server.Get("/stall" + folder + "(.*)", [this](const auto&, auto& reply) {
            // Holds the reply for up to 5 seconds, longer than the client may take, but looks at
            // the flag every 50 ms so that the destructor is not kept waiting.
            for (int i = 0; i < 100 && !m_bStopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            reply.set_content("late", "text/plain");
        });
        m_server.Get("/endless" + folder + "(.*)", [this](const auto&, auto& reply) {
            reply.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                static const std::string block(16384, 'x');
                // The provider is called again and again until it returns false, which happens
                // when the server is stopping or when the client has hung up and the write fails.
                return !m_bStopping && sink.write(block.data(), block.size());
            });
        });
        // Status and content type both claim a picture, so only a look at the bytes can tell that
        // it is none.
        m_server.Get("/error-page" + folder + "adv_96.png",
                     [](const auto&, auto& reply) { reply.set_content("<html>Sorry</html>", "image/png"); });
        // A real PNG, but 4096 pixels wide. The picture test expects it to be turned down all the
        // same.
        m_server.Get("/huge" + folder + "adv_96.png",
                     [](const auto&, auto& reply) { reply.set_content(Picture(4096, 8), "image/png"); });
        // Binding apart from listening makes the port known before the thread starts.
        m_iPort = m_server.bind_to_any_port("127.0.0.1");
        // The constructor goes on only when the server is running, so the first request finds it
        // listening and stop() cannot come before the listening has begun.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AdServer() {
        // The flag has to be set before stop(), since the listening thread ends only after its
        // handlers do, and the stalled and endless ones watch this flag.
        m_bStopping = true;
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_iPort) + path; }

private:
    httplib::Server m_server;
    // Written by the test's thread and read by the server's handler threads, hence atomic.
    std::atomic<bool> m_bStopping = false;
    int m_iPort = 0;
    std::thread m_thread;
};

// Answers every connection with bytes that are no HTTP at all.
class GarbageServer {
public:
    GarbageServer() {
        m_iSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(m_iSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // From here on the system queues connections by itself, so a request made before the
        // thread reaches accept() is not lost and no wait for the start is needed.
        listen(m_iSocket, 8);
        socklen_t length = sizeof address;
        getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&address), &length);
        m_iPort = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            // The loop ends when accept() fails, which the destructor brings about.
            for (int client; (client = accept(m_iSocket, nullptr, nullptr)) >= 0;) {
                const char junk[] = "\x16\x03\x01 NOT HTTP \xff\xfe\r\n\r\n\x01\x02";
                [[maybe_unused]] const auto sent = write(client, junk, sizeof junk);
                close(client);
            }
        });
    }
    ~GarbageServer() {
        // Shutting the socket down wakes a thread that is blocked in accept(). On Linux close()
        // alone can leave it blocked, and join() would then never return.
        shutdown(m_iSocket, SHUT_RDWR);
        close(m_iSocket);
        m_thread.join();
    }

    // The game is given only this base and adds the folder and file name itself, whereas HttpGet
    // needs the full address from Url().
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_iPort); }
    std::string Url() const { return Base() + "/xe/ad/zelkorin_2/adv_96.txt"; }

private:
    int m_iSocket = -1, m_iPort = 0;
    std::thread m_thread;
};

TEST(AdServerTest, RepliesAreTakenOnlyWhenWholeAndGood) {
    const AdServer server;
    const GarbageServer garbage;
    struct Case {
        const char* name;
        std::string url;
        bool succeeded;
        double mostSeconds;
    };
    // The stalled server holds out for 5 seconds and the endless one has no end of its own, so a
    // bound of 3.6 seconds can be met only if the client gives up by itself. The other replies
    // come from loopback or need no connection at all, and get 1 second.
    const Case cases[] = {
        {"good", server.Url("/good/xe/ad/zelkorin_2/adv_96.txt"), true, 1},
        {"missing", server.Url("/good/xe/ad/zelkorin_2/nothing.txt"), false, 1},
        {"redirected", server.Url("/moved/xe/ad/zelkorin_2/adv_96.txt"), true, 1},
        {"redirected to a file", server.Url("/to-file/xe/ad/zelkorin_2/adv_96.txt"), false, 1},
        {"stalled", server.Url("/stall/xe/ad/zelkorin_2/adv_96.txt"), false, 3.6},
        {"endless", server.Url("/endless/xe/ad/zelkorin_2/adv_96.txt"), false, 3.6},
        {"garbage", garbage.Url(), false, 1},
        {"not http", "file:///etc/passwd", false, 1},
    };
    for (const Case& test : cases) {
        const auto start = Clock::now();
        const host::HttpResponse reply = host::HttpGet(test.url);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_EQ(reply.succeeded, test.succeeded) << test.name << ": " << reply.error;
        EXPECT_LT(seconds, test.mostSeconds) << test.name;
        // The limit holds for failed transfers as well, so the endless body cannot grow without
        // bound before it is cut off.
        EXPECT_LE(reply.body.size(), host::c_iHttpSizeLimit) << test.name;
        if (test.succeeded) {
            EXPECT_EQ(reply.body, c_strAdText) << test.name;
        }
    }
}

TEST(AdServerTest, TitleOpensWhateverTheServerDoes) {
    const AdServer server;
    const GarbageServer garbage;
    struct Case {
        const char* name;
        std::string server;
        bool alert;
        std::string text;
    };
    // The good text shows only its last three fields, each ended by a newline, because the first
    // two are the links. The error-page prefix serves a picture but no text, so the text request
    // there ends in a 404.
    const Case cases[] = {
        {"good", server.Url("/good"), false, "First line\nSecond line\nThird line\n"},
        {"stalled", server.Url("/stall"), true, ""},
        {"endless", server.Url("/endless"), true, ""},
        {"error page", server.Url("/error-page"), true, ""},
        {"garbage", garbage.Base(), true, ""},
    };
    for (const Case& test : cases) {
        Driver driver({.adServer = test.server});
        ASSERT_TRUE(driver.UntilView(ViewID::Title)) << test.name;
        // Transfers run on the clock, not by frames: wait out the longest that one may take.
        for (const auto start = Clock::now(); Clock::now() - start < std::chrono::milliseconds(3500);) {
            driver.Step();
            // The pause keeps the loop from spinning through frames while the transfer needs real
            // time.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(driver.GetView(), ViewID::Title) << test.name;
        EXPECT_EQ(m_strText, test.text) << test.name;
        const auto& boxes = host::GetRecord().boxes;
        // A failure shows exactly one alert, however many frames pass after it.
        EXPECT_EQ(boxes.size(), test.alert ? 1u : 0u) << test.name;
    }
}

TEST(AdServerTest, QuittingDoesNotWaitForASlowServer) {
    const AdServer server;
    // Held by pointer so that the game can be shut down at a chosen moment and the time taken,
    // while the server is still up.
    auto driver = std::make_unique<Driver>(DriverOptions{.adServer = server.Url("/stall")});
    driver->Step(5);
    const auto start = Clock::now();
    driver.reset();
    // Half a second is far less than the 5 seconds of the stall, so shutting down has to abandon a
    // running transfer and not wait for its reply.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 0.5);
}

TEST(AdServerTest, OfflineGameMakesNoRequestAndShowsNoAlert) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    driver.Step(100);
    // A request that failed would leave an alert here, as in the title test above, so an empty
    // record speaks for no request.
    EXPECT_TRUE(host::GetRecord().boxes.empty());
    EXPECT_EQ(m_strText, "");
}

TEST(AdServerTest, PictureReplacesTheStoredOneOnlyWhenItIsAPicture) {
    const AdServer server;
    const TempDir saves;
    host::Settings& settings = host::GetSettings();
    // The settings are shared by the whole process, so they are copied here and put back at the
    // end for the tests that follow.
    const host::Settings old = settings;
    settings.saveDir = saves.Path();

    settings.adServer = server.Url("/good");
    // The first load must succeed, since it stores the picture that the bad replies below fall
    // back on.
    const auto good = CXLayerUrlDownload::Load("adv_96");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->width, 64);
    const auto stored = host::ReadFile(saves / "adv_96.png");
    ASSERT_TRUE(stored);

    for (const char* path : {"/error-page", "/huge", "/stall"}) {
        settings.adServer = server.Url(path);
        const auto kept = CXLayerUrlDownload::Load("adv_96");
        ASSERT_TRUE(kept) << path;
        EXPECT_EQ(kept->width, 64) << path;
        // Comparing bytes shows that the file itself was left alone, which the width of the
        // returned picture could not prove.
        EXPECT_EQ(host::ReadFile(saves / "adv_96.png"), stored) << path;
    }
    settings = old;
}

}  // namespace
