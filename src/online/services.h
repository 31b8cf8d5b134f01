// Store links, and the game centre, which this platform does not have.
#pragma once

#include <string>

#include "frame/app/singleton.h"

std::string GetStoreLink(const std::string& package);

class CSNewsinGame {
public:
    // Opens the game's own store page.
    static void MoveReviews();
};

class CXGameCenter : public CSingleton<CXGameCenter> {
public:
    void Initialize() {}
    void ShowLeaderBoards() {}
    void ShowAchieveMents() {}
};
