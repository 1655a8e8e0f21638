// SPDX-License-Identifier: GPL-3.0-or-later
// What the corner and the fight screen show: the injury pictures' thresholds, the first
// judge's card of the round just ended, the sprites' scale, pose and turn, the blinking
// injury bar, the skill bars, and SPACE's injuries held within their range.
#include <gtest/gtest.h>

#include <cmath>

#include "game/fight/fight_display.h"
#include "game/fight/fight_heading.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

// The overlay expectations put the picture changes between 40 and 41 and between 75 and 76, and
// 32000 is still severe. The meter lengths fit 150 less the value, held between 0 and 150: 1 gives
// 149 and 100 gives 50. 400 would give -250 and is 0, and -20 would give 170 and is 150.
TEST(CornerDisplay, InjuryPicturesChangeAt41And76AndTheMeterHoldsForAnyValue) {
    EXPECT_EQ(InjuryOverlayOf(40), OVERLAY_NONE);
    EXPECT_EQ(InjuryOverlayOf(41), OVERLAY_MODERATE);
    EXPECT_EQ(InjuryOverlayOf(75), OVERLAY_MODERATE);
    EXPECT_EQ(InjuryOverlayOf(76), OVERLAY_SEVERE);
    EXPECT_EQ(InjuryOverlayOf(32000), OVERLAY_SEVERE);
    EXPECT_EQ(InjuryMeterLength(1), 149);
    EXPECT_EQ(InjuryMeterLength(100), 50);
    EXPECT_EQ(InjuryMeterLength(400), 0) << "never a negative length";
    EXPECT_EQ(InjuryMeterLength(-20), 150);
}

// The cards are indexed as judge, round, side. The summary reads judge 0 only, takes round - 1 as
// the slot of the round just ended, and sums that judge's slots from 0 up to it.
TEST(CornerDisplay, TheJudgesCardShowsTheRoundJustEndedAndTheTotalsSoFar) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    EXPECT_FALSE(FirstJudgeSummary(state).shown) << "nothing before round 1";

    // Round 1 scored 10-9 for the player by the first judge, round 2 8-10, round 3 not yet.
    state.cards[0][0][PLAYER_SIDE] = 10;
    state.cards[0][0][OPPONENT_SIDE] = 9;
    state.cards[1][0][PLAYER_SIDE] = 7; // another judge's card is not shown
    state.cards[0][1][PLAYER_SIDE] = 8;
    state.cards[0][1][OPPONENT_SIDE] = 10;
    // A score already sitting in round 3's slot must not reach the totals: with round at 2 the
    // player's total is 10 + 8 = 18, not 21.
    state.cards[0][2][PLAYER_SIDE] = 3;
    // A round of 1 means the first round has ended, so the card shows slot 0's 10 and 9, and the
    // total is that round alone.
    state.round = 1;
    JudgeSummary card = FirstJudgeSummary(state);
    ASSERT_TRUE(card.shown);
    EXPECT_EQ(card.round, 1);
    EXPECT_EQ(card.roundScore[PLAYER_SIDE], 10);
    EXPECT_EQ(card.roundScore[OPPONENT_SIDE], 9);
    EXPECT_EQ(card.total[PLAYER_SIDE], 10);

    // Moving to round 2 shows slot 1's 8-10 and sums both rounds: 10 + 8 = 18 for the player and 9
    // + 10 = 19 for the opponent.
    state.round = 2;
    card = FirstJudgeSummary(state);
    EXPECT_EQ(card.roundScore[PLAYER_SIDE], 8);
    EXPECT_EQ(card.roundScore[OPPONENT_SIDE], 10);
    EXPECT_EQ(card.total[PLAYER_SIDE], 18);
    EXPECT_EQ(card.total[OPPONENT_SIDE], 19);
}

TEST(CornerDisplay, AfterTheFirstRealRoundTheCardIsThatRoundsScore) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    // Here the scores come from EndRound's own judging rather than from hand-written cards. 300
    // damage in the player's round-0 statistics must earn him 10 from judge 0, and after
    // EnterCorner the card must read that same cards[0][0] slot.
    state.rounds[PLAYER_SIDE][0].damage = 300; // a clear round for the player
    EndRound(state);
    EnterCorner(state);
    const JudgeSummary card = FirstJudgeSummary(state);
    EXPECT_EQ(card.roundScore[PLAYER_SIDE], state.cards[0][0][PLAYER_SIDE]);
    EXPECT_EQ(card.roundScore[PLAYER_SIDE], 10);
    EXPECT_LT(card.roundScore[OPPONENT_SIDE], 10);
}

// Lower category numbers are drawn larger: 17 gives 0.9 and 1 about 1.088. A category of 0,
// outside that range, is drawn as category 1.
TEST(RingDisplay, HeavierBoxersAreDrawnLarger) {
    EXPECT_FLOAT_EQ(SpriteScale(17), 0.9f);
    EXPECT_NEAR(SpriteScale(1), 1.088f, 0.001f);
    EXPECT_GT(SpriteScale(8), SpriteScale(9));
    EXPECT_FLOAT_EQ(SpriteScale(0), SpriteScale(1)) << "a damaged category stays in range";
}

// In the neutral-corner action the player's frame 0 is shown as frame 9 while the opponent's stays
// 0, and a non-zero frame such as 50 passes through unchanged.
TEST(RingDisplay, AFallenBoxerUsesTheFallenSheetAndThePlayerWalksOnHisOwnFrames) {
    Fighter f{};
    f.action = ACTION_NEUTRAL_CORNER;
    f.frame = 0;
    SpritePose pose = SpritePoseOf(f, PLAYER_SIDE, 17);
    EXPECT_FALSE(pose.down);
    EXPECT_EQ(pose.frame, 9);
    EXPECT_EQ(SpritePoseOf(f, OPPONENT_SIDE, 17).frame, 0);
    f.frame = 50;
    EXPECT_EQ(SpritePoseOf(f, PLAYER_SIDE, 17).frame, 50);

    // Going down and getting up both switch to the fallen sheet and keep the frame. Both use a
    // fixed 0.8 scale instead of category 17's 0.9.
    for (int action : {ACTION_DOWN, ACTION_GET_UP}) {
        f.action = static_cast<int16_t>(action);
        f.frame = 3;
        pose = SpritePoseOf(f, PLAYER_SIDE, 17);
        EXPECT_TRUE(pose.down);
        EXPECT_EQ(pose.frame, 3);
        EXPECT_NEAR(pose.scale, 0.8f, 1e-6f);
    }
}

TEST(RingDisplay, TheSpriteTurnedByTheHeadingFacesTheOpponent) {
    const float spots[][2] = {{40, 40}, {350, 350}, {200, 60}, {60, 300}, {300, 120}, {190, 190}};
    for (const auto& me : spots)
        for (const auto& other : spots) {
            const double dx = me[0] - other[0], dz = me[1] - other[1];
            // Equal spots give a zero offset, which has no direction and would make the hypot
            // below zero.
            if (dx == 0 && dz == 0) continue;
            const int heading = fight_detail::HeadingByArcsine(dx, dz);
            const double a = SpriteAngle(heading) * 3.14159265358979 / 180;
            // A sprite turned by a faces (sin a, cos a); the opponent lies along -(dx, dz).
            const double along = -(std::sin(a) * dx + std::cos(a) * dz) / std::hypot(dx, dz);
            EXPECT_GT(along, 0.999) << me[0] << "," << me[1] << " against " << other[0] << ","
                                    << other[1] << ": heading " << heading;
        }
    EXPECT_FLOAT_EQ(SpriteAngle(45), 45) << "the opponent's corner at the bell";
}

// Both ends are inclusive: 29 and 38 are dark and 28 is not, while 1 checks a portrait far below
// the range.
TEST(RingDisplay, PortraitsFrom29To38WearTheDarkerSkin) {
    EXPECT_FALSE(DarkSkinned(28));
    EXPECT_TRUE(DarkSkinned(29));
    EXPECT_TRUE(DarkSkinned(38));
    EXPECT_FALSE(DarkSkinned(1));
}

TEST(FightDisplay, TheInjuryBarAbove70ShowsOnlyInTheBlinksOnPhase) {
    // The expectations fit a blink that is on for the first 500 ms of every 1000 after the first
    // argument: 1000 to 1499 on, 1500 to 1999 off, and 2000 on again.
    EXPECT_TRUE(BlinkOn(1000, 1000));
    EXPECT_TRUE(BlinkOn(1000, 1499));
    EXPECT_FALSE(BlinkOn(1000, 1500));
    EXPECT_FALSE(BlinkOn(1000, 1999));
    EXPECT_TRUE(BlinkOn(1000, 2000));
    EXPECT_TRUE(BlinkOn(0xFFFFFF00u, 0xF0u)) << "496 ms, across the clock's wrap";
    // Across the wrap the difference to 0x100 is 256 + 256 = 512 ms, past the 500 ms on phase.
    EXPECT_FALSE(BlinkOn(0xFFFFFF00u, 0x100u));

    Fighter f{};
    for (int16_t& injury : f.injuries) injury = 80; // 320 of 450: level 71
    EXPECT_EQ(InjuryLevel(f), 71);
    // Above 70 the bar follows the blink phase, so 71 is hidden in the off phase while 70 is shown
    // even then.
    EXPECT_TRUE(InjuryBarShown(71, true));
    EXPECT_FALSE(InjuryBarShown(71, false));
    EXPECT_TRUE(InjuryBarShown(70, false));
    // Four injuries of 300 make 1200, far over 450, and the level stops at 100.
    for (int16_t& injury : f.injuries) injury = 300;
    EXPECT_EQ(InjuryLevel(f), 100);
}

TEST(FightDisplay, SkillBarsAreColouredByTheirWidth) {
    // The widths fit 125 times value over maximum: 50 of 100 gives 62.5 and 300 of 100 stops at
    // 125. A zero maximum gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(SkillBarWidth(50, 100), 62.5f);
    EXPECT_FLOAT_EQ(SkillBarWidth(300, 100), 125) << "a value over its maximum";
    EXPECT_FLOAT_EQ(SkillBarWidth(5, 0), 0);
    // The colour steps at 40 and 75, and each bound belongs to the higher colour.
    EXPECT_EQ(SkillBarColour(39), BAR_RED);
    EXPECT_EQ(SkillBarColour(40), BAR_ORANGE);
    EXPECT_EQ(SkillBarColour(74), BAR_ORANGE);
    EXPECT_EQ(SkillBarColour(75), BAR_GREEN);
    // The arguments 3 and 1 give 75, which fits 3 of 4 as a percentage, and 0 and 0 give 0 rather
    // than a division by zero.
    EXPECT_EQ(Accuracy(0, 0), 0);
    EXPECT_EQ(Accuracy(3, 1), 75);
}

// The texts show round damage over total damage as whole numbers. 6.6 shows as 7 on the opponent's
// side but as 6 on the player's, while 2.5 shows as 2 and 12.4 as 12 on both sides.
TEST(FightDisplay, ARoundNeverShowsMoreDamageThanTheFightSoFar) {
    SideStatistics first{};
    first.damage = first.totalDamage = 6.6f; // the first round
    EXPECT_EQ(DamageText(OPPONENT_SIDE, first), "7/7");
    EXPECT_EQ(DamageText(PLAYER_SIDE, first), "6/6");
    SideStatistics later{};
    later.damage = 2.5f;
    later.totalDamage = 12.4f;
    EXPECT_EQ(DamageText(OPPONENT_SIDE, later), "2/12"); // to the nearest, halves to even
    EXPECT_EQ(DamageText(PLAYER_SIDE, later), "2/12");
}

TEST(FightDisplay, ClosedRoundsStatisticsStayShownUntilTheScreenLeaves) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.rounds[PLAYER_SIDE][0].hits = 7;
    state.rounds[PLAYER_SIDE][1].hits = 2;
    state.round = 1;
    // With round at 1 the round figure reads slot 1's 2 hits, and the total adds every slot: 7 + 2
    // = 9.
    EXPECT_EQ(StatisticsOf(state, PLAYER_SIDE).hits, 2);
    EXPECT_EQ(StatisticsOf(state, PLAYER_SIDE).totalHits, 9);
    state.roundClosed = 1; // round 2 just ended: the index has moved on to round 3
    state.round = 2;
    // With roundClosed set, the round figure still comes from slot 1 even though round now points
    // at slot 2.
    EXPECT_EQ(StatisticsOf(state, PLAYER_SIDE).hits, 2);
}

TEST(FightKeys, SpaceHurtsThePlayersBoxerOnlyUpToTheEndOfTheInjuriesRange) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    // Thirty presses of 10 ask for 300 on each injury. Every injury must stop exactly at
    // INJURY_MOST, and the opponent's injuries must stay under 20.
    for (int press = 0; press < 30; ++press) HurtPlayerFighter(state, 10);
    for (int16_t injury : state.fighters[PLAYER_SIDE].injuries) EXPECT_EQ(injury, INJURY_MOST);
    for (int16_t injury : state.fighters[OPPONENT_SIDE].injuries) EXPECT_LT(injury, 20);
}
