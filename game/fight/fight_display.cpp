// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_display.cpp The corner's and the fight screen's figures, from the fight state. */
#include "game/fight/fight_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Works out the figures the corner and fight screens draw from the fight state, without drawing
// anything or changing the state. The functions are independent of one another. Those that index
// the round tables clamp the index into 0..MAX_ROUNDS-1, and the bar functions clamp widths to
// their pixel ranges.
constexpr int MODERATE_FROM = 41, SEVERE_FROM = 76;
constexpr int HEAVIEST = 1, LIGHTEST = 17;
constexpr float RING_SCREEN_X = 65, RING_SCREEN_Y = 75;
constexpr int FIRST_DARK_PORTRAIT = 29, LAST_DARK_PORTRAIT = 38;
constexpr float SKILL_BAR_PIXELS = 125;
constexpr int INJURY_LEVEL_FULL = 450;
constexpr uint32_t BLINK_MS = 500;

int ClampRound(int round) {
    return std::clamp(round, 0, MAX_ROUNDS - 1);
}

} // namespace

InjuryOverlay InjuryOverlayOf(int injury) {
    if (injury >= SEVERE_FROM) return OVERLAY_SEVERE;
    if (injury >= MODERATE_FROM) return OVERLAY_MODERATE;
    return OVERLAY_NONE;
}

// Injury 30 gives 120 pixels; a negative injury stays at 150 and anything above 150 gives 0.
int InjuryMeterLength(int injury) {
    return std::clamp(INJURY_METER_PIXELS - injury, 0, INJURY_METER_PIXELS);
}

// Treats state.round as the count of rounds ended, capped at MAX_ROUNDS. For round 3 it reports
// the first judge's card at index 2 and sums indexes 0..2.
JudgeSummary FirstJudgeSummary(const FightState& state) {
    JudgeSummary summary;
    if (state.round < 1) return summary;
    const int ended = std::min<int>(state.round, MAX_ROUNDS); // from 1
    summary.shown = true;
    summary.round = ended;
    for (int side = 0; side < FIGHTER_COUNT; ++side) {
        summary.roundScore[side] = state.cards[0][ended - 1][side];
        for (int r = 0; r < ended; ++r) summary.total[side] += state.cards[0][r][side];
    }
    return summary;
}

// Category 17 gives 0/85 + 0.9 = 0.9 and category 1 gives 16/85 + 0.9 ≈ 1.088; categories outside
// 1..17 are clamped first.
float SpriteScale(int category) {
    category = std::clamp(category, HEAVIEST, LIGHTEST);
    return static_cast<float>(LIGHTEST - category) / 85.0f + 0.9f;
}

// A fallen sprite skips the walking offset and is 0.1 smaller. The player's standing frame 3
// becomes 12.
SpritePose SpritePoseOf(const Fighter& fighter, int side, int category) {
    SpritePose pose;
    pose.scale = SpriteScale(category);
    pose.frame = fighter.frame;
    if (fighter.action == ACTION_DOWN || fighter.action == ACTION_GET_UP) {
        pose.down = true;
        pose.scale -= 0.1f;
    } else if (side == PLAYER_SIDE && pose.frame < 9) {
        pose.frame += 9; // the player's boxer walks on frames 9..16
    }
    return pose;
}

// Rebuilds the facing vector from the heading and turns it back into degrees with atan2(x, z).
// Heading 180 gives x = -1, z = 0, so -90; heading 540 gives x = 1, z = 0, so +90.
float SpriteAngle(int heading) {
    constexpr double RADIANS = 3.14159265358979323846 / 180;
    double x, z; // the way he faces, in the ring
    if (heading >= 89 && heading <= 271) {
        const double a = (heading - 180) * RADIANS;
        x = -std::cos(a);
        z = -std::sin(a);
    } else if (heading >= 449 && heading <= 631) {
        const double a = (540 - heading) * RADIANS;
        x = std::cos(a);
        z = -std::sin(a);
    } else {
        return static_cast<float>(heading);
    }
    return static_cast<float>(std::atan2(x, z) / RADIANS);
}

ScreenPoint RingToScreen(float x, float z) {
    return {RING_SCREEN_X + x, RING_SCREEN_Y + z};
}

bool DarkSkinned(int portrait) {
    return portrait >= FIRST_DARK_PORTRAIT && portrait <= LAST_DARK_PORTRAIT;
}

// A round closed at index 0 would give -1, which is clamped to 0.
int ShownRound(const FightState& state) {
    return ClampRound(state.roundClosed ? state.round - 1 : state.round);
}

// The negated test also returns 0 for a NaN maximum. Value 60 against maximum 80 gives 75 * 1.25 =
// 93.75 pixels.
float SkillBarWidth(float value, float maximum) {
    if (!(maximum > 0)) return 0;
    return std::clamp(value * 100.0f / maximum * 1.25f, 0.0f, SKILL_BAR_PIXELS);
}

// The thresholds apply to the pixel width, not to the ratio.
BarColour SkillBarColour(float width) {
    if (width < 40) return BAR_RED;
    if (width < 75) return BAR_ORANGE;
    return BAR_GREEN;
}

// Integer division truncates: injuries summing to 100 give 10000 / 450 = 22.
int InjuryLevel(const Fighter& fighter) {
    int sum = 0;
    for (int16_t injury : fighter.injuries) sum += injury;
    return std::clamp(sum * 100 / INJURY_LEVEL_FULL, 0, 100);
}

bool InjuryBarShown(int level, bool blinkOn) {
    return level <= INJURY_BLINK_LEVEL || blinkOn;
}

// Unsigned subtraction keeps the phase right across a wrap of the clock: 0..499 ms after start is
// on, 500..999 is off.
bool BlinkOn(uint32_t start, uint32_t now) {
    return (now - start) / BLINK_MS % 2 == 0;
}

// Totals run from round 0 through the shown round inclusive; knockdowns get no total.
SideStatistics StatisticsOf(const FightState& state, int side) {
    SideStatistics s;
    if (side < 0 || side >= FIGHTER_COUNT) return s;
    const int shown = ShownRound(state);
    const RoundStatistics& now = state.rounds[side][shown];
    s.hits = now.hits;
    s.misses = now.misses;
    s.knockdowns = now.knockdowns;
    s.damage = now.damage;
    for (int r = 0; r <= shown; ++r) {
        s.totalHits += state.rounds[side][r].hits;
        s.totalMisses += state.rounds[side][r].misses;
        s.totalDamage += state.rounds[side][r].damage;
    }
    return s;
}

int Accuracy(int hits, int misses) {
    const int punches = hits + misses;
    return punches > 0 ? hits * 100 / punches : 0;
}

// %.f rounds the opponent's values, while the int casts truncate the player's: 12.6/30.6 prints
// 13/31 for the opponent and 12/30 for the player.
std::string DamageText(int side, const SideStatistics& s) {
    char text[32];
    if (side == OPPONENT_SIDE)
        std::snprintf(text, sizeof text, "%.f/%.f", static_cast<double>(s.damage),
                      static_cast<double>(s.totalDamage));
    else
        std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(s.damage),
                      static_cast<int>(s.totalDamage));
    return text;
}

// Negative seconds give width 0; 60 seconds gives about 71.4 pixels.
float ClockBarWidth(int seconds) {
    return 1.19f * static_cast<float>(std::max(seconds, 0));
}
