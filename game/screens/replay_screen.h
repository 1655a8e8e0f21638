// SPDX-License-Identifier: GPL-3.0-or-later
/** @file replay_screen.h Screen 13: an archived fight shown again, blow for blow, with the
 *  judges' cards; or, for a fight decided at once, the skill sums that decided it. */
#pragma once
#include <cstdint>

#include "game/fight/archive_cards.h"
#include "game/fight/fight_replay.h"

class KBitmapFont;

// The click on a fight of the overview's history: the archived fight of that record is set up
// (the replay begun at the bell of round 1) and the replay screen asked for. False, with the
// refusal sound, when the archive holds no such fight.
bool ShowFightReplay(int fightIndex);

// For the scripted mode: the replay's round (from 1, 0 with none), 1 once the fight's last
// round has ended, 1 while every round ended as played, the playback factor (0 paused).
int ReplayRoundShown();
int ReplayOverShown();
int ReplayFaithfulShown();
int ReplaySpeedShown();
int ReplayCardsShown();
// The view the replay shows the fight in (VIEW_RING or VIEW_COMMENTARY).
int ReplayViewShown();

// The cards panel over the left of the screen (replay_cards_panel.cpp): the rows so far with
// each judge's scores and what the round held, the totals, and the ending.
void DrawReplayCards(KBitmapFont* font, const CardRow* rows, int count, bool over);
// The panel of a fight decided at once.
void DrawInstantCard(KBitmapFont* font, const ArchivedFight& entry);
