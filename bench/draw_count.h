// SPDX-License-Identifier: GPL-3.0-or-later
/** @file draw_count.h How many draws of the world's generator a piece of work took, found
 *  from the generator's state before and after it: the floor benches draw that many alone. */
#pragma once
#include <cstdint>

#include "game/world/random.h"

// The draws that take the generator from state `from` to state `to`, at most `limit`.
inline long DrawsBetween(uint32_t from, uint32_t to, long limit) {
    PortableRandom g{from};
    long n = 0;
    while (g.state != to && n < limit) {
        g.Next();
        ++n;
    }
    return n;
}
