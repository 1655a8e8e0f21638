// SPDX-License-Identifier: GPL-3.0-or-later
/** @file focus_order.h The order in which Tab walks each screen's buttons and lists, as data,
 *  and where a keyboard press of each lands. */
#pragma once
#include <cstdint>
#include <span>

// One stop of the keyboard focus: a hotspot, or a row of buttons or a list the screen tests by
// position (hotspot 0), whose `count` places lie `stepX`, `stepY` apart from the first.
struct FocusStop {
    int16_t hotspot;
    int16_t x, y, width, height;
    int16_t count, stepX, stepY;
    // 1: a choice the arrows step through in place (the screen reads them while the stop has
    // the focus) rather than a move to the stop beside it.
    int16_t arrowsChoose = 0;
};

// The stops of a screen in Tab order; empty for a screen with none.
std::span<const FocusStop> FocusOrder(int screen);

// A stop counts while its hotspot is in use and enabled; a positional stop always counts.
bool FocusStopEnabled(const FocusStop& stop);
// How many places the stop has (1 for a hotspot).
int FocusStopPlaces(const FocusStop& stop);
// The rectangle of place `place` of the stop.
void FocusStopRect(const FocusStop& stop, int place, int* x, int* y, int* width, int* height);
// A point of place `place` that a click would take for that place: for a hotspot the first
// point, from the middle outwards, where no lower-numbered hotspot lies over it. False when
// the hotspot is covered everywhere.
bool FocusPressPoint(const FocusStop& stop, int place, int* x, int* y);

// The next enabled stop after `current` (-1 none) going forward or back, wrapping; -1 when the
// screen has no enabled stop.
int NextFocusStop(int screen, int current, bool forward);
