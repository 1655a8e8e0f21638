// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_display.h What the corner and the fight screens show, worked out from the fight
 *  state apart from drawing it: the corner's injury meters and the first judge's card, the
 *  ring view's sprites and where they stand, and the head-up display's bars and figures. */
#pragma once
#include <cstdint>
#include <string>

#include "game/fight/fight_state.h"

// --- the corner ---------------------------------------------------------------------------

enum InjuryOverlay { OVERLAY_NONE, OVERLAY_MODERATE, OVERLAY_SEVERE };

// No overlay up to 40, the moderate one for 41..75, the severe one above 75.
InjuryOverlay InjuryOverlayOf(int injury);

// The injury meter is 150 pixels long when unhurt and shrinks with the injury; whatever the
// value, it stays within 0..150 pixels.
constexpr int INJURY_METER_PIXELS = 150;
int InjuryMeterLength(int injury);

// The first judge's card as the corner shows it after a round: his score of the round just
// ended and his running totals, for each side (indexed by FIGHTER side). Not shown before the
// first round; `round` is the round just ended, from 1.
struct JudgeSummary {
    bool shown = false;
    int round = 0;
    int roundScore[FIGHTER_COUNT] = {};
    int total[FIGHTER_COUNT] = {};
};
JudgeSummary FirstJudgeSummary(const FightState& state);

// --- the ring view ------------------------------------------------------------------------

// The boxers are drawn larger the heavier they are: 0.9 for the lightest category (17),
// about 1.09 for the heaviest (1).
float SpriteScale(int category);

// Which sprite stands for a fighter: the standing sheet (frames of 125 x 125) or, while he is
// down or getting up, the fallen sheet (frames of 160 x 260) drawn a tenth smaller.
struct SpritePose {
    bool down = false;
    int frame = 0;
    float scale = 1;
};
SpritePose SpritePoseOf(const Fighter& fighter, int side, int category);

// The turn of a sprite, in the screen's degrees (a sprite turned by a faces (sin a, cos a) in
// ring x and z), for the fighter's heading. The heading towards the opponent keeps which side
// he stands on in its range rather than in its angle: 89..271 while the opponent lies at
// lower x, 449..631 otherwise, each the arcsine of the offset's z share from 180 or to 540.
// Those are turned to face the opponent; any other heading (the corners' at the bell) is
// taken as the sprite's own angle.
float SpriteAngle(int heading);

// The ring seen from above: ring unit u lies at screen x 65 + u, y 75 + u.
struct ScreenPoint {
    float x, y;
};
ScreenPoint RingToScreen(float x, float z);

// The skin of the ring sprites follows the boxer's portrait: portraits 29..38 are the darker.
bool DarkSkinned(int portrait);

// --- the head-up display --------------------------------------------------------------------

// The round whose statistics the display shows: the one being fought, or, once the round is
// closed and the index has moved on, the one just ended.
int ShownRound(const FightState& state);

// A skill bar: (value * 100 / maximum) * 1.25 pixels, within 0..125.
float SkillBarWidth(float value, float maximum);
enum BarColour { BAR_RED, BAR_ORANGE, BAR_GREEN };
BarColour SkillBarColour(float width);

// (sum of the four injuries) * 100 / 450, within 0..100; the bar is level * 0.7 pixels.
int InjuryLevel(const Fighter& fighter);
// Above 70 the bar blinks: drawn only while the blink phase is on.
constexpr int INJURY_BLINK_LEVEL = 70;
bool InjuryBarShown(int level, bool blinkOn);
// The phase flips every 500 ms of the clock since `start`; on in the first half second.
bool BlinkOn(uint32_t start, uint32_t now);

// A side's figures for the shown round and for the whole fight so far.
struct SideStatistics {
    int hits = 0, misses = 0, knockdowns = 0;
    float damage = 0;
    int totalHits = 0, totalMisses = 0;
    float totalDamage = 0;
};
SideStatistics StatisticsOf(const FightState& state, int side);
// hits * 100 / (hits + misses); 0 with no punches.
int Accuracy(int hits, int misses);
// The damage row, "round/total": the opponent's to the nearest point, the player's boxer's
// cut to whole points. Both halves of a row are made the same way, so a round never shows
// more damage than the fight so far.
std::string DamageText(int side, const SideStatistics& s);

// The round clock's bar: 1.19 pixels a second left.
float ClockBarWidth(int seconds);
