/*
 * Passes calls down to static Java methods and brings purchases back up. The store's thread only
 * queues a pack number under the mutex; the frame thread later takes the whole queue and credits
 * it.
 */
#include "frame/app/purchases.h"

#include <mutex>
#include <utility>
#include <vector>

#include "host/host.h"
#include "online/store.h"

namespace {

constexpr const char* c_strJavaClass = "com/brivelmont/zelkorin2/brivel";

std::mutex g_reportedMutex;
std::vector<int> g_reportedPacks;

// A method that cannot be found is skipped, and the caller is not told.
void CallJava(const char* name, const char* signature, const host::JavaArgument& argument) {
    if (const host::JavaMethod method = host::FindStaticMethod(c_strJavaClass, name, signature)) method(argument);
}

// Empties the queue in one swap, so no pack is taken twice and the lock is free again before packs
// are credited and message boxes shown.
std::vector<int> TakeReportedPacks() {
    const std::lock_guard lock(g_reportedMutex);
    return std::exchange(g_reportedPacks, {});
}

}  // namespace

void InterfaceJNI::func1(int pack) {
    CallJava("func1", "(I)V", pack);
}

void InterfaceJNI::OpenUrl(const char* link) {
    CallJava("OpenUrl", "(Ljava/lang/String;)V", std::string(link));
}

void InterfaceJNI::AdMob(int value) {
    CallJava("AdMob", "(I)V", value);
}

void CXPurchases::CreditReportedPacks() {
    for (const int pack : TakeReportedPacks()) {
        CXPurchasesComplete::Set(pack);
        host::ShowMessageBox("Success purchases", "In App Billing");
    }
}

// Entered on the store's thread, so it leaves the save record to the frame thread.
extern "C" void Java_com_brivelmont_zelkorin2_brivel_Purchases(JNIEnv*, jclass, jint pack) {
    if (!IsGoldPack(pack)) return;
    const std::lock_guard lock(g_reportedMutex);
    g_reportedPacks.push_back(pack);
}
