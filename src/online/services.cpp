/*
 * Builds store links from package names and opens the game's own page.
 */
#include "online/services.h"

#include "frame/app/purchases.h"

std::string GetStoreLink(const std::string& package) {
    return "market://details?id=" + package;
}

void CSNewsinGame::MoveReviews() {
    CXPurchases::OpenUrl(GetStoreLink("com.brivelmont.zelkorin2"));
}
