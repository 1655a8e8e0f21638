// SPDX-License-Identifier: GPL-3.0-or-later
/** @file rankings_screen.h What the rankings screen keeps to itself, for the scripted mode's
 *  probes. */
#pragma once

// The first ranking row shown: 0, 20, 40, 60 or 80.
int RankingsPageStart();
// The date a new fight would be set for (month 0..11).
int RankingsFightMonth();
int RankingsFightYear();
