// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_heading.cpp The tables behind the fighters' headings, worked out once, and the
 *  ring's arcsine formula itself for the offsets they cannot settle. */
#include "game/fight/fight_heading.h"

#include <cmath>

namespace fight_detail {

namespace {

constexpr double DEGREES_PER_RADIAN = 57.32484; // the ring's own, a little over 180/π
constexpr double TURN = 6.28;                   // the ring's own full turn in radians

// along / (across + |along|): rises with the angle from -1 to 1 and is cheap to find.
double Pseudo(double across, double along) {
    return along / (across + std::fabs(along));
}

void FillEdges(DegreeEdges& e, const double* angles) {
    for (int i = 0; i < HEADING_PADDED_COUNT; ++i) {
        int edge = i - 1;
        e.cosine[i] = edge < 0 || edge >= HEADING_EDGE_COUNT ? 0 : std::cos(angles[edge]);
        e.sine[i] = edge < 0 ? -1 : (edge >= HEADING_EDGE_COUNT ? 1 : std::sin(angles[edge]));
    }
    int i = 0;
    for (int b = 0; b < HEADING_BUCKET_COUNT; ++b) {
        double start = -1 + 2.0 * b / HEADING_BUCKET_COUNT;
        while (i < HEADING_EDGE_COUNT && Pseudo(e.cosine[i + 1], e.sine[i + 1]) < start) ++i;
        e.below[b] = static_cast<uint8_t>(i);
    }
}

} // namespace

HeadingTables::HeadingTables() {
    double angles[HEADING_EDGE_COUNT];
    // Facing +x, degree k begins where the angle reaches (k - 180) / c.
    for (int i = 0; i < HEADING_EDGE_COUNT; ++i)
        angles[i] = (HEADING_RISING_FIRST + i + 1 - 180) / DEGREES_PER_RADIAN;
    FillEdges(rising, angles);
    // Facing -x, degree k begins where the angle falls to 6.28 - (k - 180) / c; negated, those
    // edges rise too.
    for (int i = 0; i < HEADING_EDGE_COUNT; ++i)
        angles[i] = -(TURN - (HEADING_FALLING_FIRST + i + 1 - 180) / DEGREES_PER_RADIAN);
    FillEdges(falling, angles);
}

const HeadingTables headingTables;

int HeadingByArcsine(double dx, double dz) {
    double d = std::sqrt(dx * dx + dz * dz);
    if (d == 0) d = 1;
    double angle = dx > 0 ? std::asin(dz / d) : TURN - std::asin(dz / d);
    return static_cast<int>(angle * DEGREES_PER_RADIAN + 180);
}

} // namespace fight_detail
