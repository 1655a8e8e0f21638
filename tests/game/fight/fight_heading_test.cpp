// SPDX-License-Identifier: GPL-3.0-or-later
// The heading towards the opponent must be exactly the arcsine formula's, for every offset the
// ring can produce: anywhere, at the edge of each degree, along the axes, on top of each other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/fight/fight_heading.h"

using fight_detail::HeadingByArcsine;
using fight_detail::HeadingTowards;

namespace {

// Positions as the ring holds them: floats, the offset taken in double.
double Offset(float a, float b) {
    return static_cast<double>(a) - b;
}

struct Positions {
    uint32_t state;
    float Next() { // 25..345 with every fraction a float can hold
        state = state * 1664525u + 1013904223u;
        return 25 + static_cast<float>(state >> 8) * (320.0f / 16777216.0f);
    }
};

int Mismatches(double dx, double dz) {
    return HeadingTowards(dx, dz) != HeadingByArcsine(dx, dz);
}

} // namespace

TEST(FightHeading, AgreesWithTheArcsineAnywhereInTheRing) {
    Positions p{12345};
    int mismatches = 0;
    for (int i = 0; i < 400000; ++i) {
        float x0 = p.Next(), z0 = p.Next(), x1 = p.Next(), z1 = p.Next();
        mismatches += Mismatches(Offset(x0, x1), Offset(z0, z1));
        mismatches += Mismatches(Offset(x1, x0), Offset(z1, z0));
    }
    EXPECT_EQ(mismatches, 0);
}

// Offsets placed on the angle where each degree begins, and a few representable steps either
// side of it: where a rounding slip would show first.
TEST(FightHeading, AgreesAtTheEdgeOfEveryDegree) {
    constexpr double c = 57.32484;
    int mismatches = 0, checked = 0;
    for (int degree = 90; degree <= 630; ++degree) {
        double angle = degree <= 270 ? (degree - 180) / c : 6.28 - (degree - 180) / c;
        if (degree > 270 && degree < 450) continue; // no heading falls there
        for (double radius : {1.0, 37.5, 123.456, 320.0}) {
            double dx = radius * std::cos(angle), dz = radius * std::sin(angle);
            if (degree >= 450) dx = -dx; // the formula's other half faces -x
            double x = dx, z = dz;
            for (int step = 0; step < 8; ++step) {
                x = std::nextafter(x, 0.0);
                z = std::nextafter(z, 1000.0);
            }
            for (int step = 0; step < 16; ++step) {
                mismatches += Mismatches(x, z);
                mismatches += Mismatches(static_cast<float>(x), static_cast<float>(z));
                x = std::nextafter(x, dx > 0 ? 1000.0 : -1000.0);
                z = std::nextafter(z, -1000.0);
                checked += 2;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(checked, 20000);
}

TEST(FightHeading, AgreesAlongTheAxesAndWhenTheFightersMeet) {
    int mismatches = 0;
    for (double d : {0.0, 1e-9, 1.9e-6, 0.5, 1.0, 25.0, 320.0}) {
        for (double e : {0.0, 1e-12, 1e-7, 3.0, 320.0}) {
            mismatches += Mismatches(d, e) + Mismatches(-d, e) + Mismatches(d, -e) +
                          Mismatches(-d, -e) + Mismatches(e, d) + Mismatches(-e, -d);
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Facing +x straight on is 180, facing -x straight on the ring's 539 (6.28 falls just
    // short of a turn), on top of each other as facing -x.
    EXPECT_EQ(HeadingTowards(10, 0), 180);
    EXPECT_EQ(HeadingTowards(-10, 0), 539);
    EXPECT_EQ(HeadingTowards(0, 0), 539);
}
