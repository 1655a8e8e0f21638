// SPDX-License-Identifier: GPL-3.0-or-later
// "korvanta-sim fight --instant --book": instant fights booked one after another on one world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_sim.h"

using sim_test::Result;

namespace {

// Runs the sim's fight command with the given arguments.
Result Fight(const std::string& arguments) {
    return sim_test::Sim("fight " + arguments, true);
}

// The whole number after `key` in text from `from` on, -1 when it is not there.
int NumberAfter(const std::string& text, const std::string& key, size_t from = 0) {
    // When the key is missing, or from is npos, this gives -1; atoi gives 0 when no digits follow.
    size_t at = text.find(key, from);
    if (at == std::string::npos) return -1;
    return std::atoi(text.c_str() + at + key.size());
}

// One boxer's record and rank after a fight.
struct Side {
    int wins, draws, losses, rank;
};

// managerBouts is the manager's wins, draws and losses added together.
struct Booked {
    std::string outcome;
    int purse, cut;
    Side a, b;
    int managerBouts, money, earnings;
};

Side SideAt(const std::string& fight, const std::string& key) {
    // The numbers are taken from the first match after the side's key, so they must come before
    // the other side's fields.
    const size_t at = fight.find(key);
    return {NumberAfter(fight, "\"wins\":", at), NumberAfter(fight, "\"draws\":", at),
            NumberAfter(fight, "\"losses\":", at), NumberAfter(fight, "\"rank\":", at)};
}

// Each fight of the JSON report, in order.
std::vector<Booked> Fights(const std::string& json) {
    std::vector<Booked> fights;
    const std::string start = "{\"fight\":";
    for (size_t at = json.find(start); at != std::string::npos;) {
        const size_t next = json.find(start, at + 1);
        const std::string f = json.substr(at, next == std::string::npos ? next : next - at);
        // 11 is the length of "\"outcome\":\"", which puts outcome at the first letter of the
        // value.
        const size_t outcome = f.find("\"outcome\":\"") + 11;
        const size_t manager = f.find("\"manager\":");
        fights.push_back(
            {f.substr(outcome, f.find('"', outcome) - outcome), NumberAfter(f, "\"purse\":"),
             NumberAfter(f, "\"cut\":"), SideAt(f, "\"a\":{"), SideAt(f, "\"b\":{"),
             NumberAfter(f, "\"wins\":", manager) + NumberAfter(f, "\"draws\":", manager) +
                 NumberAfter(f, "\"losses\":", manager),
             NumberAfter(f, "\"money\":", manager), NumberAfter(f, "\"earnings\":", manager)});
        at = next;
    }
    return fights;
}

} // namespace

TEST(BookedFights, EachFightIsBookedOnceOnTheSameWorldAsTheResultScreenBooksIt) {
    // Twelve instant fights are booked one after another on one world with seed 3, so each one's
    // record builds on the last.
    Result r = Fight("--seed 3 --a 10 --b 11 --instant --book --count 12 --json");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<Booked> fights = Fights(r.out);
    ASSERT_EQ(fights.size(), 12u);
    int earned = 0;
    for (size_t n = 0; n < fights.size(); ++n) {
        const Booked& f = fights[n];
        SCOPED_TRACE("fight " + std::to_string(n + 1));
        EXPECT_EQ(f.managerBouts, static_cast<int>(n) + 1);
        // Earnings are the running sum of purse minus cut.
        earned += f.purse - f.cut;
        EXPECT_EQ(f.earnings, earned);
        if (n == 0) continue;
        // One more bout on each record, and the one the outcome names.
        const Booked& before = fights[n - 1];
        EXPECT_EQ(f.a.wins - before.a.wins, f.outcome == "a" ? 1 : 0);
        EXPECT_EQ(f.a.losses - before.a.losses, f.outcome == "b" ? 1 : 0);
        EXPECT_EQ(f.a.draws - before.a.draws, f.outcome == "draw" ? 1 : 0);
        EXPECT_EQ(f.b.wins - before.b.wins, f.outcome == "b" ? 1 : 0);
        EXPECT_EQ(f.b.draws - before.b.draws, f.outcome == "draw" ? 1 : 0);
        EXPECT_EQ(f.money - before.money, f.purse - f.cut);
        if (f.outcome == "draw") {
            EXPECT_EQ(f.a.rank, before.a.rank); // a draw moves no rank
            EXPECT_EQ(f.b.rank, before.b.rank);
        }
    }
    // The same seed and arguments give identical output.
    EXPECT_EQ(Fight("--seed 3 --a 10 --b 11 --instant --book --count 12 --json").out, r.out);
}

TEST(BookedFights, TheTextReportGivesEveryFightBothBoxersAndTheManager) {
    // The text report gives each of the five fights one A line, one B line and one manager line.
    Result r = Fight("--seed 4 --a 20 --b 21 --instant --book --count 5 --rounds 8");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("5 fights decided instantly and booked"), std::string::npos);
    EXPECT_EQ(sim_test::Count(r.out, "\n  A: "), 5);
    EXPECT_EQ(sim_test::Count(r.out, "\n  B: "), 5);
    EXPECT_EQ(sim_test::Count(r.out, "\n  manager: "), 5);
    // The fifth fight is reported as record 4.
    EXPECT_NE(r.out.find("fight 5 (record 4): "), std::string::npos);
    EXPECT_NE(r.out.find(", potentials "), std::string::npos);
}

TEST(BookedFights, BookingIsRefusedPlainlyWhereItCannotBeDone) {
    // Booking a watched fight is refused with status 2 and a message, and 10001 fights are refused
    // with status 2.
    Result watched = Fight("--seed 1 --a 3 --b 4 --book");
    EXPECT_EQ(watched.status, 2);
    EXPECT_NE(watched.out.find("--book needs --instant"), std::string::npos);
    EXPECT_EQ(Fight("--seed 1 --a 3 --b 4 --instant --book --count 10001").status, 2);
}
