// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shown_round.cpp A round on the screen, paced on the fight's own clock: each frame
 *  the rules' pacing holds runs at its own due time, never at the time a picture happens to
 *  be drawn, so the display's speed cannot change a blow and a replay gives the same fight. */
#include "game/fight/commentary.h"
#include "game/fight/fight_state.h"

namespace {

constexpr uint32_t DAMAGE_NUMBER_MS = 51; // MoveDamageNumbers' own pace

// The time of the next frame that has something to do, after the last one.
uint32_t NextShownFrame(const FightState& s) {
    uint32_t next = NextFightEvent(s, s.lastFrame);
    if (s.view != VIEW_COMMENTARY) {
        const uint32_t passed = s.lastFrame - s.lastDamageNumbers;
        const uint32_t numbers =
            s.lastFrame + (passed >= DAMAGE_NUMBER_MS ? 1 : DAMAGE_NUMBER_MS - passed);
        if (static_cast<int32_t>(numbers - next) < 0) next = numbers;
    }
    return next;
}

} // namespace

FightStepResult PaceShownRound(FightState& s, uint32_t elapsed) {
    s.pacedTo += elapsed;
    for (;;) {
        const uint32_t next = NextShownFrame(s);
        if (static_cast<int32_t>(s.pacedTo - next) < 0) return FIGHT_GOES_ON;
        s.lastFrame = next;
        const FightStepResult step = StepFight(s, next);
        if (step != FIGHT_GOES_ON) return step;
        // The play-by-play draws on every frame, whether or not it finds words to write.
        if (s.view == VIEW_COMMENTARY)
            WriteCommentaryLine(s);
        else
            MoveDamageNumbers(s, next);
    }
}
