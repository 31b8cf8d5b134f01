/*
 * Fills the battlefield with props along a far and a near row, chosen by area and partly by time
 * of day, then adds fence rows by mini stage. The area functions pick a kind at random and pass it
 * to PlaceFar or PlaceNear, which settle the depth and rest on Place. Positions are drawn anew for
 * each battle, so nothing may rely on where a prop stands.
 */
#include "battle/screen/scenery.h"

#include "battle/names/create_ids.h"
#include "battle/objects/spawn.h"
#include "battle/rules/mini_stage_set.h"
#include "frame/app/random.h"

namespace {

constexpr int c_iPlaceCount = 18;
constexpr float c_fLeftEdge = -172;
constexpr float c_fFarRow = 790;
// Together with the left edge this spans x from -172 to 1988, the places of the two bases at build
// range 0.
constexpr int c_iFieldLength = 2160;

// Each place of a row lies a hair deeper than the last, so that neighbours keep their drawing order.
constexpr float c_fStagger = 0.1f;

struct Fences {
    MiniStageSet far;
    MiniStageSet near;
};

// Indexed by area, each set holding the mini stages that get the row. In area 1, mini 5 has only
// the near fence and mini 9 has both.
constexpr Fences c_areaFences[] = {
    {.far = {9}, .near = {6, 8, 9}},
    {.far = {0, 9}, .near = {0, 1, 5, 8, 9}},
    {.far = {0, 5, 8, 9}, .near = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.far = {0, 1, 5, 8, 9}, .near = {0, 1, 2, 5, 6, 7, 8, 9}},
    {},
    {},
};

bool Chance(int percent) {
    return Random(100) < percent;
}

float Anywhere() {
    return c_fLeftEdge + Random(c_iFieldLength);
}

CXObj& Place(int createID, float x, float z) {
    CXObj* prop = Spawn(createID, {x, c_fGroundY, z});
    prop->SetMirrored(Random(2) == 1);
    return *prop;
}

CXObj& PlaceFar(int createID, float x, int place) {
    // The random part is a whole number, so two props can draw the same one. The stagger then
    // parts them: with a draw of 40, places 3 and 4 lie at 749.7 and 749.6.
    return Place(createID, x, c_fFarRow - Random(100) - c_fStagger * place);
}

void Scale(CXObj& prop, float scale) {
    prop.m_vScale = {scale, scale, 1};
}

void PlaceNear(int createID, float x, float nearest, int place, float scale) {
    Scale(Place(createID, x, nearest + Random(50) + c_fStagger * place), scale);
}

// Trees, rocks and crates of the far row all face the same way.
void PlaceFarGrowth(int createID, float x, int place) {
    CXObj& prop = PlaceFar(createID, x, place);
    Scale(prop, createID == Prop::Rock ? 0.65f : 0.7f);
    // Overrides the random mirroring that Place has just set.
    prop.SetMirrored(true);
}

int WholeOrWrecked(int car) {
    // Relies on each wreck's ID following directly after that of the whole car.
    return car + Random(2);
}

int PickRareCar(bool night) {
    if (Chance(50)) return WholeOrWrecked(night ? Prop::WhiteCarNight : Prop::WhiteCar);
    return WholeOrWrecked(night ? Prop::RedCarNight : Prop::RedCar);
}

int PickCar(bool night) {
    // Gives 60% black cars and 20% each of white and red, as PickRareCar splits the remaining 40%
    // evenly.
    return Chance(60) ? WholeOrWrecked(night ? Prop::BlackCarNight : Prop::BlackCar) : PickRareCar(night);
}

void PlaceLamp(int place, float z, float scale) {
    constexpr int flickering = 1;
    CXObj& lamp = Place(Prop::Lamp, c_fLeftEdge + 120 * place, z);
    Scale(lamp, scale);
    if (Chance(20)) lamp.SetMotion(flickering);
}

void PlaceLampPair(int place) {
    PlaceLamp(place, c_fFarRow - c_fStagger * place, 0.8f);
    PlaceLamp(place, 50 + c_fStagger * place, 0.6f);
}

void MakeTrafficJam(bool night) {
    for (int place = 0; place < c_iPlaceCount; ++place) {
        // Picked in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. Inside the call below, the order of the random draws could differ between
        // compilers.
        const int farCar = PickCar(night);
        // The gap is drawn anew for each place and multiplied by it, so the scatter widens to the
        // right: place 1 varies by 19, place 10 by 190.
        PlaceFar(farCar, c_fLeftEdge + place * (110 + Random(20)), place);
        const int nearCar = PickCar(night);
        PlaceNear(nearCar, c_fLeftEdge + place * (115 + Random(10)), 20, place, 0.8f);
        if (night) PlaceLampPair(place);
    }
}

void MakeWoods() {
    for (int place = 0; place < c_iPlaceCount; ++place) {
        const int farKind = Chance(30) ? Prop::Rock : Prop::Tree;
        // Only half the field length is used, so the far trees and rocks gather on the player's
        // side.
        PlaceFarGrowth(farKind, c_fLeftEdge + Random(c_iFieldLength / 2), place);
        const bool rock = Chance(30);
        PlaceNear(rock ? Prop::Rock : Prop::Bush, c_fLeftEdge + 150 * place, 50, place, rock ? 0.9f : 1.2f);
    }
}

void MakeAmbulancePark() {
    // Takes odd places only, which makes nine props a row instead of eighteen.
    for (int place = 1; place < c_iPlaceCount; place += 2) {
        PlaceFar(Prop::Ambulance, 20 * place + Anywhere(), place);
        PlaceNear(Prop::Ambulance, 20 * place + Anywhere(), 0, place, 0.8f);
    }
}

void MakeNightStreet() {
    for (int place = 1; place < c_iPlaceCount; place += 2) {
        const int farCar = PickCar(true);
        PlaceFar(farCar, Anywhere(), place);
        const int nearCar = PickCar(true);
        PlaceNear(nearCar, Anywhere(), 20, place, 0.8f);
        PlaceLampPair(place);
    }
}

void MakeDepotYard(bool night) {
    for (int place = 1; place < c_iPlaceCount; place += 2) {
        int farKind = Prop::CratesNight;
        int nearKind = Prop::CratesNight;
        if (!night) {
            // By day the far row has 35% trees, 35% crates and 30% rocks.
            farKind = Chance(70) ? (Chance(50) ? Prop::Tree : Prop::Crates) : Prop::Rock;
            nearKind = Chance(70) ? Prop::Crates : Prop::Rock;
        }
        PlaceFarGrowth(farKind, Anywhere(), place);
        PlaceNear(nearKind, Anywhere(), 50, place, nearKind == Prop::Rock ? 0.9f : 1);
    }
}

void MakeAbandonedCars() {
    for (int place = 1; place < c_iPlaceCount; place += 2) {
        // Works out at 30% ambulances, 30% black cars and 20% each of white and red.
        const int car =
            Chance(60) ? (Chance(50) ? Prop::Ambulance : WholeOrWrecked(Prop::BlackCar)) : PickRareCar(false);
        PlaceFar(car, Anywhere(), place);
    }
}

void MakeFenceRow(bool far) {
    for (int place = 0; place < c_iPlaceCount; ++place) {
        // A skipped place leaves a gap, since x follows from the place and not from the number of
        // fences set.
        if (!Chance(80)) continue;
        float z = far ? c_fFarRow - c_fStagger * place : c_fStagger * place;
        if (far && Chance(30)) z -= 80;
        // Calls Spawn directly, so fences are not mirrored at random as the other props are.
        CXObj* fence = Spawn(Prop::Fence, {c_fLeftEdge + 190 * place, c_fGroundY, z});
        fence->m_vScale = {0.8f, far ? 0.6f : 0.7f, 1};
        fence->SetMotion(place % 2);
    }
}

}  // namespace

// The area must be 0 to 5, as it also indexes the fence table. Area 5 gets no props, and neither
// does area 4 at night.
void MakeScenery(int area, int mini, bool night) {
    switch (area) {
    case 0: MakeTrafficJam(night); break;
    case 1: MakeWoods(); break;
    case 2: night ? MakeNightStreet() : MakeAmbulancePark(); break;
    case 3: MakeDepotYard(night); break;
    case 4:
        if (!night) MakeAbandonedCars();
        break;
    }

    if (c_areaFences[area].far.Has(mini)) MakeFenceRow(true);
    if (c_areaFences[area].near.Has(mini)) MakeFenceRow(false);
}
