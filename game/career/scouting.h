/** @file scouting.h What the manager's scouting lets him see of a boxer he does not own: which
 *  figures hide behind "?", and how far the market's skill bars are off the truth. */
#pragma once

constexpr int SCOUTED_BARS = 7;

// The first `count` figures of the boxer in the order a screen lists them, each hidden when
// its draw R(scouting + 1) + 3 is 5 or less: the rankings' six stats, the market list's
// seven skills. The draws come from a generator of their own seeded with the boxer's id, so
// the same boxer hides the same figures for the same scouting, and the world's generator
// draws on as if nothing had been looked at.
void ScoutedHidden(int boxer, int scouting, bool* hidden, int count);

// The market's seven skill and potential bar pairs of the chosen boxer (strength, quickness,
// agility, stamina, endurance, technique, charisma): each pair's height factor, 1 when it is
// seen clearly (R(scouting + 1) + 3 above 5), else R(10) / 10 + 0.5. Drawn the same way.
void ScoutedBarFactors(int boxer, int scouting, float factors[SCOUTED_BARS]);
