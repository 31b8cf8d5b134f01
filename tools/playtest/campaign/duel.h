// Two of the player's kinds fight one to one on an open field, one of them turned to the zombies' side, as an infected
// copy would be. It tells which kinds are worth their price.
#pragma once

class Driver;

struct DuelOutcome {
    int winner = 0;  // create ID; 0 when both stood or both fell
    long frames = 0;
    float leftHealth = 0;  // fractions of the maximum that were left
    float rightHealth = 0;
};

// The driver must stand in a battle, which the duel empties of fighters first.
DuelOutcome Duel(Driver& driver, int leftCreateID, int rightCreateID);
