// SPDX-License-Identifier: GPL-3.0-or-later
/** @file random.cpp The portable 15-bit generator. */
#include "game/world/random.h"

namespace {
// The single generator behind Srand, Rand, R, U and RandomFloat; its state is 1 until Srand sets
// it.
PortableRandom generator;
} // namespace

void Srand(uint32_t seed) {
    generator.state = seed;
}

int Rand() {
    return generator.Next();
}

int R(int n) {
    return generator.Below(n);
}

// R(32767) yields 0..32766, so the fraction peaks at 32766/32767 and b is never reached.
double U(double a, double b) {
    return a + (R(32767) / 32767.0) * (b - a);
}

float RandomFloat(double lo, double hi) {
    return static_cast<float>(lo + (R(32767) / 32767.0) * (hi - lo));
}

uint32_t RandomState() {
    return generator.state;
}
