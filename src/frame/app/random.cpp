/*
 * Wraps the C library's 48-bit generator, so an equal seed repeats the same draws.
 */
#include "frame/app/random.h"

#include <cstdlib>

void SeedRandom(long seed) {
    srand48(seed);
}

int Random(int range) {
    const long draw = lrand48();
    return range == 0 ? 0 : static_cast<int>(draw % range);
}
