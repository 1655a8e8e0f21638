/** @file career_wiring.h Joining the career rules into the month advance. */
#pragma once

// Installs the training, bookkeeping, sponsor and random-event rules as the month advance's
// hooks. The game and the simulator call it once at start-up.
void ConnectCareerToMonthAdvance();
