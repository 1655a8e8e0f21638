// SPDX-License-Identifier: GPL-3.0-or-later
/** @file scouting.h What the manager's scouts find out about another boxer: which of the stats
 *  the screens show stay hidden behind a question mark, and how far the market's skill bars
 *  are off the truth. */
#pragma once

#include "game/world/world.h"

// The six stats the screens show, in their order: the left column strength, agility,
// endurance, the right column quickness, stamina, technique.
constexpr int SHOWN_STATS = 6;
constexpr Skill shownStats[SHOWN_STATS] = {STRENGTH,  AGILITY, ENDURANCE,
                                           QUICKNESS, STAMINA, TECHNIQUE};

// For each shown stat in that order, whether the scouts could not see it: a draw of
// R(scouting + 1) + 3 that comes out 5 or less hides it. The draws come from a generator
// seeded with the boxer's index and kept apart from the world's, so the same boxer always
// hides the same stats for the same scouting, and looking at him changes nothing else.
void HiddenStats(int boxer, int scouting, bool (&hidden)[SHOWN_STATS]);

// The market list's seven skills: the six stats in their order, then charisma, drawn the same
// way (the first six as HiddenStats draws them).
constexpr int LISTED_SKILLS = 7;
constexpr Skill listedSkills[LISTED_SKILLS] = {STRENGTH, AGILITY,   ENDURANCE, QUICKNESS,
                                               STAMINA,  TECHNIQUE, CHARISMA};
void HiddenSkills(int boxer, int scouting, bool (&hidden)[LISTED_SKILLS]);

// The market's seven skill and potential bar pairs of the chosen boxer (strength, quickness,
// agility, stamina, endurance, technique, charisma): each pair's height factor, 1 when it is
// seen clearly (R(scouting + 1) + 3 above 5), else R(10) / 10 + 0.5. Drawn the same way.
constexpr int SCOUTED_BARS = 7;
void ScoutedBarFactors(int boxer, int scouting, float (&factors)[SCOUTED_BARS]);
