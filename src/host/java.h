// The app's Java part and advertisement banner as the desktop has them: a store that takes no payment, the desktop's
// link opener, and a banner that shows nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

struct JNIEnv;
using jclass = const void*;
using jint = int;

// The game defines this; the store calls it from a thread of its own when a purchase is through.
extern "C" void Java_com_brivelmont_zelkorin2_brivel_Purchases(JNIEnv* env, jclass javaClass, jint pack);

namespace host {

using JavaArgument = std::variant<int, std::string>;
using JavaMethod = std::function<void(const JavaArgument&)>;

// Empty when the class has no static method of that name and signature.
JavaMethod FindStaticMethod(std::string_view className, std::string_view method, std::string_view signature);

// Returns once every confirmed purchase has been reported to the game.
void WaitForPurchases();

struct AdBanner {
    int sizeCode = 0;
    std::string publisher;
    int horizontalAlignment = 0, verticalAlignment = 0;
    bool visible = false;
};

}  // namespace host
