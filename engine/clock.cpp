// SPDX-License-Identifier: GPL-3.0-or-later
/** @file clock.cpp Game time: raw clock steps summed into a wrapping 32-bit count. */
#include "engine/clock.h"

#include <ctime>
#include <sched.h>

namespace {

RawClockSource rawSource = nullptr;
MessagePump messagePump = nullptr;
uint64_t lastRaw = 0;
uint32_t accumulated = 0;
bool started = false;

uint64_t MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u +
           static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

uint64_t ReadRaw() {
    return rawSource != nullptr ? rawSource() : MonotonicMilliseconds();
}

void SleepOneMillisecond() {
    const timespec pause{0, 1000000};
    nanosleep(&pause, nullptr);
}

} // namespace

void SetRawClockSource(RawClockSource source) {
    rawSource = source;
    // Measured from the new source from here on, so switching does not jump.
    lastRaw = ReadRaw();
    started = true;
}

void InitClock() {
    lastRaw = ReadRaw();
    started = true;
}

uint32_t Milliseconds() {
    // Game time starts at the first reading when nobody started the clock.
    if (!started) InitClock();
    const uint64_t now = ReadRaw();
    accumulated += static_cast<uint32_t>(now - lastRaw);
    lastRaw = now;
    return accumulated;
}

void ResyncClock() {
    lastRaw = ReadRaw();
    started = true;
}

// A fake source must advance by itself or through the pump, or the wait never ends;
// the wait then yields instead of sleeping so a headless fight runs at full speed.
void WaitMilliseconds(uint32_t ms, bool pumpMessages) {
    const uint32_t start = Milliseconds();
    while (static_cast<uint32_t>(Milliseconds() - start) < ms) {
        if (pumpMessages && messagePump != nullptr) messagePump();
        if (rawSource == nullptr) {
            SleepOneMillisecond();
        } else {
            sched_yield();
        }
    }
}

void SetMessagePump(MessagePump pump) {
    messagePump = pump;
}
