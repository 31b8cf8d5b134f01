/*
 * Opens one battle, asks the factory for each ID in a fixed range and prints a JSON line for every
 * object it builds. IDs that yield null are skipped, so gaps in the output are normal.
 */
#include <cstdlib>
#include <iostream>

#include "battle/factory/catalogue.h"
#include "battle/factory/create_obj.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

// Both ends are asked: 601 IDs.
constexpr int c_iFirstAsked = 1000;
constexpr int c_iLastAsked = 1600;

DriverOptions g_options;

void Declare(Flags& flags) {
    flags.Add(g_options);
}

// The object does not remember which sheet and motion it asked for, so those two come from its row.
void Print(const CXObj& object) {
    // Print needs an object whose ID has a row, as the result is dereferenced unchecked.
    const KindLook look = *FindKindLook(object.m_iCreateID);
    std::cout << R"({"id": )" << object.m_iCreateID << R"(, "group": )" << object.m_iGroup;
    std::cout << R"(, "sprite": )" << (look.sprite ? std::to_string(*look.sprite) : "null");
    std::cout << R"(, "motion": )" << look.motion.value_or(0);
    std::cout << R"(, "scale": [)" << object.m_vScale.x << ", " << object.m_vScale.y << ']';
    std::cout << R"(, "body": [)" << object.m_body.width << ", " << object.m_body.height << ", "
              << object.m_body.radius;
    std::cout << R"(], "hp": )" << object.m_fHP << R"(, "attack": )" << object.m_fAttackPower << "}\n";
}

int Run() {
    Driver driver(g_options);
    driver.OpenBattle(0, 0);
    // No frame is stepped in between, so the figures are those the factory set, before any tick
    // changes them.
    for (int id = c_iFirstAsked; id <= c_iLastAsked; ++id)
        if (const CXObj* object = CXCreateObj::Set(id)) Print(*object);
    return EXIT_SUCCESS;
}

const Command c_kinds("kinds", "Print what the factory builds for every create ID, a JSON line each", Declare, Run);

}  // namespace
