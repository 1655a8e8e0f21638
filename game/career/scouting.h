/** @file scouting.h What the manager's scouts find out about another boxer: which of the six
 *  stats the screens show stay hidden behind a question mark. */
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
