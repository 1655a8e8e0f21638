// SPDX-License-Identifier: GPL-3.0-or-later
// "korvanta-sim fight" as a player runs it: outcomes, one fight's cards and lines, refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "run_sim.h"

using sim_test::Result;

namespace {

// Passing true joins standard error to the output, so refusal messages such as the
// unrecognized-option line below can be found in out.
Result Fight(const std::string& arguments) {
    return sim_test::Sim("fight " + arguments, true);
}

// The whole number after `key` in the output, -1 when it is not there.
int NumberAfter(const std::string& text, const std::string& key) {
    // Only the first occurrence of key counts, and a missing key gives -1, which pulls any sum of
    // counts below what a test expects.
    size_t at = text.find(key);
    if (at == std::string::npos) return -1;
    // atoi reads the digits just after the key and stops at the first non-digit, so "\"ko\":7,"
    // with key "\"ko\":" gives 7.
    return std::atoi(text.c_str() + at + key.size());
}

} // namespace

TEST(FightCommand, ManyFightsAddUpToTheirCount) {
    Result r = Fight("--seed 2 --a 10 --b 11 --count 40 --json");
    ASSERT_EQ(r.status, 0) << r.out;
    // Each fight ends in exactly one of these five ways, so together they must add up to --count.
    int total = NumberAfter(r.out, "\"ko\":") + NumberAfter(r.out, "\"tko\":") +
                NumberAfter(r.out, "\"unanimous\":") + NumberAfter(r.out, "\"split\":") +
                NumberAfter(r.out, "\"draw\":");
    EXPECT_EQ(total, 40);
    int draws = NumberAfter(r.out, "\"draw\":");
    // Wins for either side plus draws must also cover every fight once.
    EXPECT_EQ(NumberAfter(r.out, "\"winsA\":") + NumberAfter(r.out, "\"winsB\":") + draws, 40);
    EXPECT_NE(r.out.find("\"perRound\":{\"hits\":"), std::string::npos);
    // The same seed and arguments must give byte-identical output.
    EXPECT_EQ(Fight("--seed 2 --a 10 --b 11 --count 40 --json").out, r.out);
}

TEST(FightCommand, OneFightShowsItsCardsAndItsPlayByPlay) {
    Result r = Fight("--seed 5 --a 20 --b 21 --rounds 4");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 fight\n"), std::string::npos);
    EXPECT_NE(r.out.find("Round 1 of 4 starts!"), std::string::npos);
    EXPECT_NE(r.out.find("result: winner "), std::string::npos);
    Result json = Fight("--seed 5 --a 20 --b 21 --rounds 4 --json");
    ASSERT_EQ(json.status, 0);
    EXPECT_NE(
        json.out.find("\"lines\":[{\"round\":1,\"time\":180,\"kind\":2,\"text\":\"Round 1 of 4"),
        std::string::npos);
    EXPECT_NE(json.out.find("\"rounds\":["), std::string::npos);
}

TEST(FightCommand, InstantFightsAreDecidedWithoutTheRing) {
    Result r = Fight("--seed 5 --a 20 --b 21 --count 300 --instant --json");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"instant\":true"), std::string::npos);
    // Instant fights skip the ring, so no per-round statistics may appear.
    EXPECT_EQ(r.out.find("perRound"), std::string::npos);
    int total = NumberAfter(r.out, "\"ko\":") + NumberAfter(r.out, "\"tko\":") +
                NumberAfter(r.out, "\"unanimous\":") + NumberAfter(r.out, "\"split\":") +
                NumberAfter(r.out, "\"draw\":");
    EXPECT_EQ(total, 300);
}

TEST(FightCommand, BadArgumentsAreRefusedPlainly) {
    // Each refusal exits with status 2: a missing --b, the same fighter on both sides, --b 2500, a
    // zero count, too many rounds, and an unknown option.
    EXPECT_EQ(Fight("--seed 1 --a 3").status, 2);
    EXPECT_EQ(Fight("--seed 1 --a 3 --b 3").status, 2);
    EXPECT_EQ(Fight("--seed 1 --a 3 --b 2500").status, 2);
    EXPECT_EQ(Fight("--seed 1 --a 3 --b 4 --count 0").status, 2);
    EXPECT_EQ(Fight("--seed 1 --a 3 --b 4 --rounds 13").status, 2);
    Result r = Fight("--seed 1 --a 3 --b 4 --punch");
    EXPECT_EQ(r.status, 2);
    // The message names the command and the option as given.
    EXPECT_NE(r.out.find("korvanta-sim fight: unrecognized option '--punch'"), std::string::npos);
}
