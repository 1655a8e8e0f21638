/** @file random.h The one process-wide random generator, with the C standard's portable
 *  definition so that one seed gives the same world on every machine. */
#pragma once
#include <cstdint>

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
