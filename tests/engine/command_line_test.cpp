// SPDX-License-Identifier: GPL-3.0-or-later
/** @file command_line_test.cpp GNU command lines: both forms of a value, abbreviations, help,
 *  and one status for every refusal. */
#include "engine/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The ids start at 1000, well away from 0, which ends the Next() loop.
enum : int { SEED = 1000, JSON };
// The all-null entry ends the getopt_long-style option table.
const option options[] = {
    {"seed", required_argument, nullptr, SEED},
    {"json", no_argument, nullptr, JSON},
    {nullptr, 0, nullptr, 0},
};

// One walk over "prog ARGS...": what was read, what was printed and how it ended.
struct Walk {
    long long seed = -1;
    bool json = false;
    std::vector<std::string> operands;
    bool ended = false;
    int status = -1;
    std::string out, err;
};

// args is taken by value, so the data() pointers stay valid for the whole walk. argv[0] is always
// "prog".
Walk Walked(std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>("prog")};
    for (std::string& a : args) argv.push_back(a.data());
    Walk walk;
    char* outText = nullptr;
    char* errText = nullptr;
    size_t outSize = 0, errSize = 0;
    // open_memstream buffers become readable only after fclose, so they are copied out, then
    // freed.
    FILE* out = open_memstream(&outText, &outSize);
    FILE* err = open_memstream(&errText, &errSize);
    {
        // line is destroyed at the end of the scope, before the streams are closed.
        KCommandLine line("prog", "Usage: prog\n", static_cast<int>(argv.size()), argv.data(),
                          options, false, out, err);
        while (int id = line.Next()) {
            // Number is given bounds 0 to 99; the refusal test shows 100 and -3 falling outside
            // them.
            if (id == SEED) line.Number(0, 99, &walk.seed);
            if (id == JSON) walk.json = true;
        }
        for (const char* operand : line.Operands()) walk.operands.push_back(operand);
        walk.ended = line.Ended();
        walk.status = line.Status();
    }
    std::fclose(out);
    std::fclose(err);
    walk.out = outText;
    walk.err = errText;
    std::free(outText);
    std::free(errText);
    return walk;
}

TEST(CommandLine, AValueFollowsAfterAnEqualsSignOrAsTheNextArgument) {
    EXPECT_EQ(Walked({"--seed=7"}).seed, 7);
    EXPECT_EQ(Walked({"--seed", "7"}).seed, 7);
    EXPECT_EQ(Walked({"--se=8"}).seed, 8) << "an unambiguous abbreviation";
    Walk mixed = Walked({"file", "--json", "--seed", "9", "more"});
    EXPECT_TRUE(mixed.json);
    EXPECT_EQ(mixed.seed, 9);
    EXPECT_FALSE(mixed.ended);
    // Operands mixed in among options are collected in order, and the walk does not end.
    EXPECT_EQ(mixed.operands, (std::vector<std::string>{"file", "more"}));
}

TEST(CommandLine, EveryRefusalEndsWithStatusTwoAndAHint) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--frobnicate"},
                                                 {"--seed"},
                                                 {"--seed=abc"},
                                                 {"--seed=100"},
                                                 {"--seed", "-3"},
                                                 {"--json=yes"},
                                                 {"-x"}}) {
        Walk walk = Walked(args);
        EXPECT_TRUE(walk.ended) << args[0];
        EXPECT_EQ(walk.status, USAGE_ERROR_STATUS) << args[0];
        EXPECT_NE(walk.err.find("Try 'prog --help' for more information."), std::string::npos)
            << walk.err;
        EXPECT_EQ(walk.out, "");
    }
    EXPECT_NE(Walked({"--seed=abc"})
                  .err.find("prog: --seed needs a whole number from 0 to 99, not 'abc'"),
              std::string::npos);
}

TEST(CommandLine, HelpPrintsTheUsageAndEndsWell) {
    for (const char* help : {"--help", "-h", "--he"}) {
        // --help ends the walk with status 0, so the unknown option after it never produces an
        // error.
        Walk walk = Walked({"--seed=1", help, "--frobnicate"});
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.status, 0);
        EXPECT_EQ(walk.out, "Usage: prog\n");
        EXPECT_EQ(walk.err, "") << "nothing after --help is read";
    }
}

TEST(CommandLine, WholeNumbersAreTheWholeTextWithinTheirBounds) {
    long long value = 0;
    // The upper bound is inclusive: 4294967295 is accepted and 4294967296 is refused.
    EXPECT_TRUE(ParseWholeNumber("4294967295", 0, 4294967295LL, &value));
    EXPECT_EQ(value, 4294967295LL);
    // Only the whole text as plain digits counts: an empty string, trailing letters, a leading
    // space, a decimal point or a sign is refused.
    for (const char* bad : {"", "4294967296", "12abc", " 1", "1.0", "+1", "-1"})
        EXPECT_FALSE(ParseWholeNumber(bad, 0, 4294967295LL, &value)) << bad;
    EXPECT_FALSE(ParseWholeNumber(nullptr, 0, 1, &value));
}

} // namespace
