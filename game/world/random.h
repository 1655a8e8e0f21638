// SPDX-License-Identifier: GPL-3.0-or-later
/** @file random.h The one process-wide random generator, with the C standard's portable
 *  definition so that one seed gives the same world on every machine. */
#pragma once
#include <cstdint>

// The generator as a value. The process-wide generator below is one; a rule that keeps draws
// of its own apart from the world's (the fight's inline cursor, the simulator's policy dice)
// keeps another, and every one of them draws the same sequence from the same state.
struct PortableRandom {
    static constexpr uint32_t MULTIPLIER = 1103515245u;
    static constexpr uint32_t INCREMENT = 12345u;
    // Only the low 32 bits of the state ever reach the output bits 16..30, so a 32-bit state
    // gives exactly the sequence of a wider one.
    uint32_t state = 1;

    // 0..32767, the next value.
    constexpr int Next() {
        state = state * MULTIPLIER + INCREMENT;
        return static_cast<int>((state / 65536u) % 32768u);
    }
    // One draw, Next() % n with C's remainder; 0 for n == 0 (still a draw).
    constexpr int Below(int n) {
        int value = Next();
        return n == 0 ? 0 : value % n;
    }
};

void Srand(uint32_t seed);

// 0..32767, the next value of the generator.
int Rand();

// One draw, Rand() % n with C's remainder: for a negative n the result keeps the sign of
// the (non-negative) dividend, so it lies in 0 .. -n - 1. For n == 0 it still draws and
// returns 0, so no rule can divide by zero.
int R(int n);

// a + (R(32767) / 32767) * (b - a): a real number in [a, b).
double U(double a, double b);

// lo + (R(32767) / 32767) * (hi - lo), the draw of every fractional world value.
float RandomFloat(double lo, double hi);

// The generator's state, for tests and for rules that seed it for a draw and put it back.
uint32_t RandomState();
