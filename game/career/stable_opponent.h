// SPDX-License-Identifier: GPL-3.0-or-later
/** @file stable_opponent.h Whether a boxer is booked to fight one of the player's boxers. */
#pragma once

// True when a fight not yet fought has `boxer` as the opponent of a boxer of the stable.
bool BookedAgainstStable(int boxer);
