/** @file fight_night.cpp The eye icon's move into the corner, and the move to the result. */
#include "game/screens/fight_night.h"

#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/ui/fight_sound_sink.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/screen_request.h"
#include "game/ui/sound_effects.h"
#include "game/world/world.h"

namespace {

// The fight whose result was booked last, so a second request for it books nothing more.
int bookedFight = -1;

} // namespace

void WatchFight(int fightIndex) {
    const bool playable = fightIndex >= 0 && fightIndex < FIGHT_COUNT &&
                          world.fights[fightIndex].winner == WINNER_NOT_FOUGHT;
    if (!playable || !PrepareFight(fight, fightIndex, GameFightSound())) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return;
    }
    bookedFight = -1;
    EnterCorner(fight);
    RequestScreen(SCREEN_CORNER);
}

void ShowFightResult(int fightIndex) {
    if (fightIndex != bookedFight) {
        BookFightResult(fightIndex);
        bookedFight = fightIndex;
    }
    RequestScreen(SCREEN_RESULT);
}

int CurrentFight() {
    return fight.fightIndex;
}
