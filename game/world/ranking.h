// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ranking.h The ranking of one weight category by the boxers' standing. */
#pragma once

// Ranks 1..n over the n boxers of the category (retired ones included): a higher value
// first, more wins first between equal values. Also rewrites every record's id.
void RecomputeRanking(int category);
void RecomputeAllRankings();
