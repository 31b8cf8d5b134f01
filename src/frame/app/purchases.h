// The bridge to the app's Java part: buying gold packs, opening links, and the advertisement banner.
#pragma once

#include <optional>
#include <string>

#include "host/java.h"

class InterfaceJNI {
public:
    static void func1(int pack);
    static void OpenUrl(const char* link);
    static void AdMob(int value);
};

class CXPurchases {
public:
    static void Set(int pack) { InterfaceJNI::func1(pack); }
    static void OpenUrl(const std::string& link) { InterfaceJNI::OpenUrl(link.c_str()); }
    static void AdMob(int value) { InterfaceJNI::AdMob(value); }

    // Credits the packs that the store has reported since the last call. For the frame thread, between two frames.
    static void CreditReportedPacks();

    static inline std::optional<host::AdBanner> adView;
};
