// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_draws.h The fight's draws taken inline: a tick borrows the one generator's state,
 *  draws from it exactly as R and U would, and hands it back. Not for the screens. */
#pragma once
#include <cstdint>

#include "game/world/random.h"

namespace fight_detail {

// A fighter's tick draws a dozen times or more; drawing through the cursor saves a call and
// a division per draw. The sequence is the process-wide generator's own (the portable
// definition random.cpp gives, which a test holds the two to), in the same order. The state
// goes back to the generator when the cursor ends and around anything outside the rules
// that might draw for itself, such as a sound sink.
class FightDraws {
public:
    FightDraws() : draws{.state = RandomState()} {}
    ~FightDraws() { Srand(draws.state); }
    FightDraws(const FightDraws&) = delete;
    FightDraws& operator=(const FightDraws&) = delete;

    // As R(n): 0 .. n − 1 with C's remainder, 0 for n == 0.
    int R(int n) { return draws.Below(n); }
    // As U(a, b), the same expression so the same rounding.
    double U(double a, double b) { return a + (R(32767) / 32767.0) * (b - a); }

    // Moves past `count` draws whose values cannot change what happens, in one step: the
    // generator ends where those draws would have left it.
    template <int count>
    void Skip() {
        static_assert(count > 0);
        constexpr Jump jump = JumpOf(count);
        draws.state = draws.state * jump.multiplier + jump.increment;
    }

    // As R(n) followed by Skip<count>(), the state after both worked out from the state before
    // them in one step, so that the draws after need not wait for this one.
    template <int count>
    int RThenSkip(int n) {
        static_assert(count > 0);
        constexpr Jump jump = JumpOf(count + 1);
        const uint32_t before = draws.state;
        const int value = draws.Below(n);
        draws.state = before * jump.multiplier + jump.increment;
        return value;
    }

    // Around anything that might draw for itself: Lend puts the cursor's state into the
    // generator, Resume carries on from wherever the generator was left.
    void Lend() const { Srand(draws.state); }
    void Resume() { draws.state = RandomState(); }

private:
    static constexpr uint32_t MULTIPLIER = PortableRandom::MULTIPLIER;
    static constexpr uint32_t INCREMENT = PortableRandom::INCREMENT;

    // `count` steps of the generator as one: next * multiplier + increment.
    struct Jump {
        uint32_t multiplier, increment;
    };
    static constexpr Jump JumpOf(int count) {
        Jump jump{1, 0};
        for (int i = 0; i < count; ++i)
            jump = {jump.multiplier * MULTIPLIER, jump.increment * MULTIPLIER + INCREMENT};
        return jump;
    }

    PortableRandom draws;
};

} // namespace fight_detail
