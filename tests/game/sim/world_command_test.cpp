// SPDX-License-Identifier: GPL-3.0-or-later
// "korvanta-sim world" as a player runs it: the report, the JSON and its arguments.
#include <gtest/gtest.h>

#include "run_sim.h"

using sim_test::Count;
using sim_test::Result;
using sim_test::Sim;

TEST(WorldCommand, ReportsEveryCategoryWithItsTopTen) {
    Result r = Sim("world --seed 4 --year 2030");
    ASSERT_EQ(r.status, 0);
    // Each of the 17 categories prints one " - Limit " heading.
    EXPECT_EQ(Count(r.out, " - Limit "), 17);
    EXPECT_NE(r.out.find("May 2030"), std::string::npos);
    // Each category lists ranks 1 to 10.
    EXPECT_EQ(Count(r.out, "\n     1  "), 17);
    // Rank 10 is indented one space less than rank 1, so the rank numbers are right-aligned in a
    // column of equal width.
    EXPECT_EQ(Count(r.out, "\n    10  "), 17);
    // The same seed must reproduce the report exactly, and another seed must change it.
    EXPECT_EQ(Sim("world --seed 4 --year 2030").out, r.out);
    EXPECT_NE(Sim("world --seed 5 --year 2030").out, r.out);
}

TEST(WorldCommand, JsonHoldsTheWholeWorld) {
    // Month 0 is accepted here, while month 12 is refused below.
    Result r = Sim("world --json --seed 4 --year 2030 --month 0");
    ASSERT_EQ(r.status, 0);
    // Each of the 2500 fighters has one first name and one rank history in the JSON.
    EXPECT_EQ(Count(r.out, "\"firstName\":"), 2500);
    EXPECT_EQ(Count(r.out, "\"rankHistory\":["), 2500);
    EXPECT_EQ(Count(r.out, "\"limitLbs\":"), 17);
    EXPECT_EQ(Count(r.out, "\"data1\":"), 60);
    EXPECT_NE(r.out.find("\"year\":2030"), std::string::npos);
    EXPECT_NE(r.out.find("\"month\":0"), std::string::npos);
    // The name counts are checked exactly, so any change to them fails this test.
    EXPECT_NE(r.out.find("\"firstNameCount\":387"), std::string::npos);
    EXPECT_NE(r.out.find("\"surnameCount\":5621"), std::string::npos);
}

TEST(WorldCommand, BadArgumentsAreRefusedPlainly) {
    // Standard error is dropped here, so only the exit status is checked.
    EXPECT_EQ(Sim("").status, 2);
    EXPECT_EQ(Sim("planet").status, 2);
    EXPECT_EQ(Sim("world --seed").status, 2);
    EXPECT_EQ(Sim("world --seed -3").status, 2);
    EXPECT_EQ(Sim("world --seed 12abc").status, 2);
    EXPECT_EQ(Sim("world --month 12").status, 2);
    EXPECT_EQ(Sim("world --frobnicate").status, 2);
    Result help = Sim("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: korvanta-sim"), std::string::npos);
}

TEST(SimCommandLine, ValuesTakeEitherGnuFormAndEveryCommandHasItsHelp) {
    Result spaced = Sim("world --seed 7 --month 3");
    ASSERT_EQ(spaced.status, 0);
    // The "--key=value" form and unique abbreviations of option names must give the same output as
    // the spaced form.
    EXPECT_EQ(Sim("world --seed=7 --month=3").out, spaced.out);
    EXPECT_EQ(Sim("world --se=7 --mon 3").out, spaced.out) << "abbreviated options";
    for (const char* command : {"world", "career", "fight"}) {
        Result help = Sim(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        // Calling rfind with position 0 and expecting 0 checks that the help text starts with the
        // usage line for that command.
        EXPECT_EQ(help.out.rfind(std::string("Usage: korvanta-sim ") + command, 0), 0u) << help.out;
    }
    // Standard error is joined here so the refusal text and the help hint can be checked.
    Result refused = Sim("world --seed=7 leftover", true);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("korvanta-sim world: unexpected argument 'leftover'"),
              std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find("Try 'korvanta-sim world --help'"), std::string::npos);
    // The version line must match the build's KORVANTA_VERSION exactly, followed by a single
    // newline.
    EXPECT_EQ(Sim("--version").out, std::string("korvanta-sim ") + KORVANTA_VERSION + "\n");
}
