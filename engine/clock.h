// SPDX-License-Identifier: GPL-3.0-or-later
/** @file clock.h The engine's pausable millisecond clock. */
#pragma once
#include <cstdint>

// Raw time source in milliseconds. The default reads the monotonic clock; tests and
// headless drivers install their own so a fight runs at full speed.
using RawClockSource = uint64_t (*)();
void SetRawClockSource(RawClockSource source); // nullptr restores the monotonic clock

void InitClock();

// Game time in ms: the sum of raw steps since InitClock, 32 bits wrapping.
uint32_t Milliseconds();

// The next Milliseconds continues from its last value: time spent waiting in the
// background (a minimised window) does not count as game time.
void ResyncClock();

// Waits until Milliseconds has advanced by ms. When pumpMessages, the installed message
// pump runs once per turn. Sleeps briefly each turn instead of spinning; with a fake
// clock source the wait ends as soon as that source has advanced.
void WaitMilliseconds(uint32_t ms, bool pumpMessages);
using MessagePump = void (*)();
void SetMessagePump(MessagePump pump); // installed by the window layer
