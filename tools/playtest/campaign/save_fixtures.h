// Save folders in the states that a player's phone may hold, for the monkey to start from.
#pragma once

#include <cstdint>
#include <string>

enum class SaveFixture { Fresh, Rich, Finished, Damaged };

inline constexpr SaveFixture c_allSaveFixtures[] = {SaveFixture::Fresh, SaveFixture::Rich, SaveFixture::Finished,
                                                    SaveFixture::Damaged};

const char* GetName(SaveFixture fixture);

// Writes the save files of the fixture into the folder; a fresh one writes none. The damaged one is chosen by seed.
void WriteSaveFixture(SaveFixture fixture, const std::string& folder, std::uint32_t seed);
