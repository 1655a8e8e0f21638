// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_night.cpp The once-only rules of a fight night, run on the moves between its
 *  screens. */
#include "game/screens/fight_night.h"

#include "game/fight/fight_archive.h"
#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/ui/fight_sound_sink.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/screen_request.h"
#include "game/ui/sound_effects.h"
#include "game/world/world.h"

namespace {

struct FightNight {
    // Set when a result is booked, cleared when its purse is paid: the purse is paid once,
    // and a result shown again before that is not booked twice.
    int purseOwed = -1;
};
FightNight night;

} // namespace

int CurrentFight() {
    return fight.fightIndex;
}

void WatchFight(int fightIndex) {
    const bool playable = fightIndex >= 0 && fightIndex < FIGHT_COUNT &&
                          world.fights[fightIndex].winner == WINNER_NOT_FOUGHT;
    if (playable) BeginFightRecording(fightIndex);
    if (!playable || !PrepareFight(fight, fightIndex, GameFightSound())) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return;
    }
    NoteCornerRules(fight);
    EnterCorner(fight);
    RequestScreen(SCREEN_CORNER);
}

void ShowFightResult(int fightIndex) {
    if (fightIndex != night.purseOwed) {
        FinishFightRecording(fightIndex); // the fight as it ended, before anything is booked
        if (BookFightResult(fightIndex).outcome == OUTCOME_NONE) {
            PlaySound(SOUND_EFFECT_CANCEL);
            return;
        }
        night.purseOwed = fightIndex;
    }
    // The serious-injury marker belongs to the fight that set it.
    if (fight.fightIndex != fightIndex) fight.seriousInjury = MARKER_NONE;
    fight.fightIndex = static_cast<int16_t>(fightIndex);
    RequestScreen(SCREEN_RESULT);
}

void LeaveFightResult() {
    if (night.purseOwed >= 0) {
        CreditPurse(night.purseOwed);
        night.purseOwed = -1;
    }
    RequestScreen(SCREEN_NEXT_MONTH);
}

int FightAwaitingPurse() {
    return night.purseOwed;
}
