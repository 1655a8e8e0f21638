// SPDX-License-Identifier: GPL-3.0-or-later
/** @file headless_fight.cpp The headless fight driver: corner, round, pacing, as the screens
 *  will run them, as fast as the rules allow. */
#include "game/fight/headless_fight.h"

#include "game/world/world.h"

namespace {

// A round takes about 180 clock steps of at most 720 ms; far more frames than any round can
// need means the rules have stopped making progress, and the driver gives up on the fight.
constexpr long MAX_FRAMES_PER_ROUND = 2000000;
constexpr uint32_t CORNER_MS = 30000; // time spent on the corner screen

int InjurySum(const Fighter& f) {
    int sum = 0;
    for (int16_t injury : f.injuries) sum += injury;
    return sum;
}

void KeepLines(const FightState& state, std::vector<PlayedLine>& lines) {
    const CommentaryList& list = state.commentary;
    // A closed round has moved the round index past the round these lines belong to.
    int round = state.round + (state.roundClosed ? 0 : 1);
    for (int i = 0; i < list.lineCount && i < COMMENTARY_LINE_COUNT; ++i)
        lines.push_back({round, list.lines[i].time, list.lines[i].kind, list.lines[i].text});
}

} // namespace

void StandardCornerPolicy(const FightState& state, int16_t* settings) {
    const Fighter& player = state.fighters[PLAYER_SIDE];
    const Fighter& opponent = state.fighters[OPPONENT_SIDE];
    settings[SETTING_FIRST] = 0;
    double vitality = PercentOf(player.vitality, player.vitalityMax);
    bool weaker = player.power + player.vitality + player.speed <
                  0.8 * (opponent.power + opponent.vitality + opponent.speed);
    settings[SETTING_TACTIC] = weaker ? 2 : 0;
    if (InjurySum(player) > 120 || vitality < 50)
        settings[SETTING_CARE] = 1;
    else if (state.fightIndex >= 0 && state.fightIndex < FIGHT_COUNT &&
             IsBoxerIndex(world.fights[state.fightIndex].boxerA) &&
             world.boxers[world.fights[state.fightIndex].boxerA].morale < 5)
        settings[SETTING_CARE] = 2;
    else
        settings[SETTING_CARE] = 0;
}

HeadlessFightResult PlayHeadlessFight(FightState& state, int fightIndex,
                                      const HeadlessFightOptions& options) {
    HeadlessFightResult result;
    if (!PrepareFight(state, fightIndex, options.sound)) return result;
    state.view =
        static_cast<int16_t>(options.view == VIEW_COMMENTARY ? VIEW_COMMENTARY : VIEW_RING);
    uint32_t now = options.startTime;
    FightStepResult step = FIGHT_GOES_ON;
    while (step != FIGHT_OVER) {
        EnterCorner(state);
        if (options.corner) options.corner(state, state.settings);
        StartRound(state, now);
        ++result.roundsFought;
        step = PlayRoundFrames(state, now, MAX_FRAMES_PER_ROUND);
        if (state.view == VIEW_COMMENTARY) KeepLines(state, result.lines);
        if (options.roundEnded) options.roundEnded(state);
        now += CORNER_MS;
    }
    for (int side = 0; side < FIGHTER_COUNT; ++side)
        for (const RoundStatistics& r : state.rounds[side]) {
            result.hits[side] += r.hits;
            result.misses[side] += r.misses;
            result.knockdowns[side] += r.knockdowns;
        }
    result.endTime = now;
    result.played = true;
    return result;
}
