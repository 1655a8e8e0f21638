// SPDX-License-Identifier: GPL-3.0-or-later
/** @file coming_fight.h Whether the stable has a fight waiting in the coming month, which
 *  the next-month button's hint warns about. */
#pragma once

// A fight due next month by the next-month screen's own rule (FightDueNextMonth): the hint
// warns of exactly the fights the screen lists and the button waits for.
bool StableFightDueNextMonth();
