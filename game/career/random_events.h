// SPDX-License-Identifier: GPL-3.0-or-later
/** @file random_events.h The four random events a month-end may bring. */
#pragma once

// Raises one of messages 15..18 and applies its effect: a windfall, a blow to a boxer's
// morale, a car accident that leaves him unfit, or a lucky break that lifts his potentials.
void RaiseRandomEvent();

// The picture a message draws beside its lines, nullptr for none.
const char* EventPictureOf(int message);
