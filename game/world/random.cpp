/** @file random.cpp The portable 15-bit generator. */
#include "game/world/random.h"

namespace {
// Only the low 32 bits of the state ever reach the output bits 16..30, so a 32-bit state
// gives exactly the sequence of a wider one.
uint32_t next = 1;
} // namespace

void Srand(uint32_t seed) {
    next = seed;
}

int Rand() {
    next = next * 1103515245u + 12345u;
    return static_cast<int>((next / 65536u) % 32768u);
}

int R(int n) {
    int value = Rand();
    return n == 0 ? 0 : value % n;
}

double U(double a, double b) {
    return a + (R(32767) / 32767.0) * (b - a);
}

float RandomFloat(double lo, double hi) {
    return static_cast<float>(lo + (R(32767) / 32767.0) * (hi - lo));
}

uint32_t RandomState() {
    return next;
}
