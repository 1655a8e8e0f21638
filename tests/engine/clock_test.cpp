// SPDX-License-Identifier: GPL-3.0-or-later
/** @file clock_test.cpp Game time follows the raw source, pauses across a resync and
 *  wraps at 32 bits; waits end on time. */
#include "engine/clock.h"

#include <gtest/gtest.h>

namespace {

uint64_t fakeNow = 0;
uint64_t fakeStep = 0; // added on every read, so waits on the fake clock make progress
int pumpCalls = 0;

// Each read first advances fakeNow by fakeStep, so loops that poll the clock move forward on their
// own.
uint64_t FakeClock() {
    fakeNow += fakeStep;
    return fakeNow;
}

void CountingPump() {
    ++pumpCalls;
}
// With fakeStep 0, time moves only through this pump: a 30 ms wait takes exactly 10 calls.
void AdvancingPump() {
    ++pumpCalls;
    fakeNow += 3;
}

class ClockTest : public ::testing::Test {
protected:
    // The fake source is installed before InitClock, so game time starts from the fake reading.
    void SetUp() override {
        fakeNow = 1000;
        fakeStep = 0;
        pumpCalls = 0;
        SetRawClockSource(FakeClock);
        InitClock();
    }
    // Restores the real source and no pump, which the RealClock test relies on.
    void TearDown() override {
        SetRawClockSource(nullptr);
        SetMessagePump(nullptr);
    }
};

TEST_F(ClockTest, FollowsTheRawSource) {
    const uint32_t start = Milliseconds();
    fakeNow += 250;
    EXPECT_EQ(Milliseconds() - start, 250u);
    fakeNow += 1;
    EXPECT_EQ(Milliseconds() - start, 251u);
    EXPECT_EQ(Milliseconds() - start, 251u);
}

TEST_F(ClockTest, ResyncSkipsTheTimeSpentAway) {
    fakeNow += 40;
    const uint32_t before = Milliseconds();
    fakeNow += 3600000; // an hour minimised
    ResyncClock();
    // The hour spent away is dropped: game time resumes from where it stood, and later raw steps
    // count normally.
    EXPECT_EQ(Milliseconds(), before);
    fakeNow += 16;
    EXPECT_EQ(Milliseconds(), before + 16);
}

TEST_F(ClockTest, SwitchingSourcesDoesNotJump) {
    fakeNow += 10;
    const uint32_t before = Milliseconds();
    fakeNow = 999999999; // a different source with its own epoch
    // Installing a source with a different epoch must keep game time continuous.
    SetRawClockSource(FakeClock);
    EXPECT_EQ(Milliseconds(), before);
}

TEST_F(ClockTest, WrapsAt32Bits) {
    // Raw time is moved so game time reads 0xFFFFFFF0. Adding 0x20 then wraps it to 0x10.
    fakeNow += 0xFFFFFFF0u - Milliseconds();
    EXPECT_EQ(Milliseconds(), 0xFFFFFFF0u);
    fakeNow += 0x20;
    EXPECT_EQ(Milliseconds(), 0x10u);
}

TEST_F(ClockTest, WaitEndsAfterTheRequestedTime) {
    fakeStep = 1;
    const uint64_t rawBefore = fakeNow;
    const uint32_t before = Milliseconds();
    WaitMilliseconds(50, false);
    const uint32_t waited = Milliseconds() - before;
    EXPECT_GE(waited, 50u);
    // Each read adds 1 ms, so a small overshoot past 50 is allowed.
    EXPECT_LE(waited, 53u);
    EXPECT_LE(fakeNow - rawBefore, 60u);
    EXPECT_EQ(pumpCalls, 0);
}

TEST_F(ClockTest, WaitAcrossTheWrapStillEnds) {
    fakeStep = 1;
    fakeNow += 0xFFFFFFF8u - Milliseconds();
    const uint32_t before = Milliseconds();
    WaitMilliseconds(20, false);
    // Unsigned subtraction gives the true elapsed time across the wrap from 0xFFFFFFF8.
    EXPECT_GE(static_cast<uint32_t>(Milliseconds() - before), 20u);
    EXPECT_LT(Milliseconds(), 0x100u) << "the count went through zero";
}

TEST_F(ClockTest, WaitRunsTheMessagePumpOnlyWhenAsked) {
    SetMessagePump(AdvancingPump);
    WaitMilliseconds(30, true);
    EXPECT_EQ(pumpCalls, 10) << "each pump call moves the fake clock 3 ms";

    pumpCalls = 0;
    fakeStep = 1;
    SetMessagePump(CountingPump);
    WaitMilliseconds(5, false);
    EXPECT_EQ(pumpCalls, 0);
    WaitMilliseconds(0, true);
    EXPECT_EQ(pumpCalls, 0) << "a zero wait returns at once";
}

TEST(RealClock, WaitSleepsOnTheMonotonicClock) {
    SetRawClockSource(nullptr);
    const uint32_t before = Milliseconds();
    WaitMilliseconds(20, true);
    const uint32_t waited = Milliseconds() - before;
    EXPECT_GE(waited, 20u);
    EXPECT_LT(waited, 2000u);
}

} // namespace
