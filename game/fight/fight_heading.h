// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_heading.h Which way a fighter faces: the whole-degree heading from his offset to
 *  the opponent, as the ring's arcsine formula gives it, found without the arcsine or a square
 *  root. The angles at which each whole degree of the formula begins are worked out once; a
 *  fine table tells which two of them an offset lies between, and two products confirm it.
 *  Only an offset within a hair of such an edge, where rounding could tip the truncated degree
 *  either way, takes the arcsine. Built into the fighter's tick, which asks every time. */
#pragma once
#include <cmath>
#include <cstdint>

namespace fight_detail {

// The same heading computed directly, through the arcsine.
int HeadingByArcsine(double dx, double dz);

// With A the angle of the offset from the x axis (-90° to 90°, the arcsine of dz over the
// distance): facing +x the degree rises with A from 89 to 270; facing -x it falls with A from
// 630 to 449, so it rises with -A from 449.
constexpr int HEADING_RISING_FIRST = 89;
constexpr int HEADING_FALLING_FIRST = 449;
constexpr int HEADING_EDGE_COUNT = 181; // degrees that begin strictly inside either range
static_assert(HEADING_EDGE_COUNT < 256, "edge counts are kept in bytes");

// Buckets of the pseudo-angle along / (|dx| + |along|), each under a sixtieth of a degree
// wide, so that nearly all of them lie between two edges and the bucket alone names the degree.
constexpr int HEADING_BUCKET_COUNT = 8192;

// The arcsine formula rounds to within 1e-12 of a radian even where it is steepest; an offset
// this far (in radians, very nearly) from a degree's edge is decided by the edge alone.
constexpr double HEADING_EDGE_MARGIN = 1e-9;
// Offsets nearer than this to straight along z go the direct way: there the formula's own
// rounding can carry the sine past 1.
constexpr double HEADING_NEAR_VERTICAL = 1e-6;

// Beside the edges: below the first the angle -90°, which every offset lies above, after the
// last 90° twice, which all lie below, so edges -1 to HEADING_EDGE_COUNT + 1 can be asked too.
constexpr int HEADING_PADDED_COUNT = HEADING_EDGE_COUNT + 3;

struct DegreeEdges {
    // The angles at which the degrees begin, rising, as cosines and sines; edge i of the
    // range is entry i + 1.
    double cosine[HEADING_PADDED_COUNT];
    double sine[HEADING_PADDED_COUNT];
    // How many edges lie below the start of each bucket.
    uint8_t below[HEADING_BUCKET_COUNT];

    // Positive when the offset (across > 0, along) lies above edge i, negative below: the
    // offset's distance times the sine of its angle less the edge's.
    double Above(int i, double across, double along) const {
        return along * cosine[i + 1] - across * sine[i + 1];
    }
};

struct HeadingTables {
    DegreeEdges rising, falling;
    HeadingTables();
};

// Worked out as the program starts (fight_heading.cpp).
extern const HeadingTables headingTables;

// The heading of a fighter whose offset from his opponent is (dx, dz): the arcsine of dz over
// the distance in the ring's degrees (57.32484 to the radian, 6.28 to the turn), plus 180,
// truncated. Exactly what HeadingByArcsine gives for every offset.
inline int HeadingTowards(double dx, double dz) {
    double across = std::fabs(dx);
    // Standing on each other, straight along z (or anything odd): the direct way.
    if (!(across > HEADING_NEAR_VERTICAL * std::fabs(dz))) return HeadingByArcsine(dx, dz);
    bool facingX = dx > 0;
    const DegreeEdges& e = facingX ? headingTables.rising : headingTables.falling;
    double along = facingX ? dz : -dz;
    int first = facingX ? HEADING_RISING_FIRST : HEADING_FALLING_FIRST;

    double scale = across + std::fabs(along);
    double margin = HEADING_EDGE_MARGIN * scale;
    // The bucket names the degree but for an edge inside it, which the offset may have
    // passed; the rounding of the pseudo-angle only matters within a hair of the bucket's
    // ends, where the check below fails and the direct way decides.
    int bucket = static_cast<int>((along / scale + 1) * (HEADING_BUCKET_COUNT / 2));
    // (Never outside the table, as |along| <= scale; held inside it all the same.)
    int i =
        e.below[static_cast<unsigned>(bucket) < HEADING_BUCKET_COUNT ? bucket
                                                                     : HEADING_BUCKET_COUNT - 1];
    double at = e.Above(i, across, along);
    if (at < -margin) {
        // Below the bucket's first edge, as for all but the few offsets in a bucket that holds
        // one: the edge before it must lie clearly below.
        if (e.Above(i - 1, across, along) > margin) return first + i;
    } else if (at > margin) {
        // Past that edge: the next one must lie clearly above.
        if (e.Above(i + 1, across, along) < -margin) return first + i + 1;
    }
    return HeadingByArcsine(dx, dz);
}

} // namespace fight_detail
