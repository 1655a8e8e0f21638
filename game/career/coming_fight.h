/** @file coming_fight.h Whether the stable has a fight waiting in the coming month, which
 *  the next-month button's hint warns about. */
#pragma once

// A fight of a boxer of the stable is booked for the month after the current one and not
// fought yet. December's next month is January of the next year.
bool StableFightDueNextMonth();
