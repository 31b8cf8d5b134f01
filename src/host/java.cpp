/*
 * Stands in for the app's Java methods: FindStaticMethod looks up a name and signature in a table
 * and returns the function to call. A confirmed purchase is reported to the game on a thread of
 * its own, which WaitForPurchases joins. Message boxes from any thread gather in the record until
 * ShowPendingBoxes takes them.
 */
#include "host/java.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#include <utility>

#include "host/desktop.h"
#include "host/headless.h"

namespace host {

namespace {

constexpr std::string_view c_strJavaClass = "com/brivelmont/zelkorin2/brivel";
constexpr const char* c_strStoreTitle = "Gold pack";
constexpr const char* c_strStoreQuestion =
    "No payment is taken: on the desktop the gold packs are free.\nTake this one?";

// Guards the record's boxes, which ShowMessageBox may extend from any thread.
std::mutex g_boxMutex;
std::vector<std::jthread> g_listPurchases;

bool ConfirmPurchase() {
    if (!IsDesktop()) {
        ShowMessageBox(c_strStoreQuestion, c_strStoreTitle);
        return GetRecord().confirmAnswer;
    }

    constexpr int take = 1;
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, take, "Take it"},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), c_strStoreTitle,
                                 c_strStoreQuestion,         std::size(buttons),        buttons};
    int answer = 0;
    // Only the first button's id, 1, counts as consent; a box that fails to show or is dismissed
    // buys nothing.
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == take;
}

void BuyPack(const JavaArgument& pack) {
    if (!ConfirmPurchase()) return;
    g_listPurchases.emplace_back(Java_com_brivelmont_zelkorin2_brivel_Purchases, nullptr, nullptr, std::get<int>(pack));
}

void OpenUrl(const JavaArgument& argument) {
    std::string link = std::get<std::string>(argument);
    if (!IsDesktop()) {
        GetRecord().links.push_back(link);
        return;
    }

    // The opener may run for as long as the browser does, so nothing waits for this thread.
    std::thread([link]() mutable {
        // The argument list takes pointers to writable text, hence the array here and the lambda's
        // own mutable copy of the link.
        char opener[] = "xdg-open";
        char* const arguments[] = {opener, link.data(), nullptr};
        pid_t process = 0;
        int status = 0;
        if (posix_spawnp(&process, opener, nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(process, &status, 0) < 0 || status != 0) {
            Warn("Nothing here opens " + link);
        }
    }).detach();
}

void ChangeBanner(const JavaArgument&) {}

struct StaticMethod {
    std::string_view name, signature;
    void (*call)(const JavaArgument&);
};

// The signature tells which alternative the argument must hold: "(I)V" needs an int and the String
// form a std::string. With the other one, std::get in the function throws.
constexpr StaticMethod c_methods[] = {
    {"func1", "(I)V", BuyPack},
    {"OpenUrl", "(Ljava/lang/String;)V", OpenUrl},
    {"AdMob", "(I)V", ChangeBanner},
};

}  // namespace

JavaMethod FindStaticMethod(std::string_view className, std::string_view method, std::string_view signature) {
    if (className != c_strJavaClass) return {};
    for (const StaticMethod& candidate : c_methods) {
        if (candidate.name == method && candidate.signature == signature) return candidate.call;
    }
    return {};
}

void WaitForPurchases() {
    // Destroying a jthread joins it, so clearing the list returns only after each report has run
    // to its end.
    g_listPurchases.clear();
}

void ShowMessageBox(const std::string& text, const std::string& title) {
    const std::lock_guard lock(g_boxMutex);
    GetRecord().boxes.push_back({text, title});
}

void ShowPendingBoxes() {
    std::unique_lock lock(g_boxMutex);
    // The boxes are taken out under the lock but shown without it, as each blocks until it is
    // closed. Other threads can go on adding boxes meanwhile, and those wait for the next call.
    const auto boxes = std::exchange(GetRecord().boxes, {});
    lock.unlock();

    for (const Record::Box& box : boxes) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, box.title.c_str(), box.text.c_str(),
                                 SDL_GL_GetCurrentWindow());
    }
}

}  // namespace host
