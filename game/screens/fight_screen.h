// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_screen.h What the fight screen keeps to itself, for the scripted mode's probes. */
#pragma once

// The crowd flash's frame now: 0 none, 1..3 a frame of the ring sheet's flashes.
int FightFlashFrame();
