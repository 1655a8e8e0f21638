// SPDX-License-Identifier: GPL-3.0-or-later
/** @file game_options_test.cpp The game's command line in both GNU forms, and its one status
 *  for a command line it does not understand. */
#include "game/shell/game_options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Parsed {
    // Starts at -9, so a call that never set it cannot pass for the -1, 0 or 2 the tests expect.
    int status = -9;
    GameOptions options;
    std::string out;
};

// args is taken by value, so the strings whose data() goes into argv live until the parse has
// returned.
Parsed Parse(std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>("korvanta")};
    for (std::string& a : args) argv.push_back(a.data());
    Parsed parsed;
    char* text = nullptr;
    size_t size = 0;
    // POSIX memory stream: what the parser prints collects in a malloc'd buffer that text and size
    // describe once the stream is closed.
    FILE* out = open_memstream(&text, &size);
    // Error messages are thrown away; only the status is checked.
    FILE* err = std::fopen("/dev/null", "w");
    parsed.status =
        ParseGameOptions(static_cast<int>(argv.size()), argv.data(), &parsed.options, out, err);
    std::fclose(out);
    std::fclose(err);
    parsed.out = text;
    std::free(text);
    return parsed;
}

TEST(GameOptions, BothFormsOfEveryValue) {
    for (const auto& args : {std::vector<std::string>{"--seed=7", "--renderer=soft",
                                                      "--script=a.script", "--shots=out"},
                             std::vector<std::string>{"--seed", "7", "--renderer", "soft",
                                                      "--script", "a.script", "--shots", "out"}}) {
        Parsed p = Parse(args);
        // -1 means no early exit: the game goes on to start.
        EXPECT_EQ(p.status, -1) << "the game runs";
        EXPECT_TRUE(p.options.start.seedGiven);
        EXPECT_EQ(p.options.start.seed, 7u);
        EXPECT_EQ(p.options.start.renderer, 1);
        EXPECT_EQ(p.options.script, "a.script");
        EXPECT_EQ(p.options.shots, "out");
    }
    // Of --fullscreen and --windowed, whichever comes later decides.
    EXPECT_EQ(Parse({"--fullscreen", "--windowed"}).options.start.windowed, 1) << "the last wins";
    EXPECT_EQ(Parse({"--windowed", "--fullscreen"}).options.start.windowed, 0);
    EXPECT_EQ(Parse({}).options.start.renderer, -1) << "the preferences decide";
}

TEST(GameOptions, WhatTheGameDoesNotUnderstandEndsWithStatusTwo) {
    // Refused: a negative seed, a seed of 2^32 (one past the largest 32-bit value), an unknown
    // renderer, --shots without --script, an unknown option, a bare word and --seed with no value.
    for (const auto& args : {std::vector<std::string>{"--seed=-1"},
                             {"--seed", "4294967296"},
                             {"--renderer=vulkan"},
                             {"--shots=out"},
                             {"--frobnicate"},
                             {"extra"},
                             {"--seed"}}) {
        EXPECT_EQ(Parse(args).status, 2) << args[0];
    }
}

TEST(GameOptions, HelpAndVersionEndAtOnce) {
    Parsed help = Parse({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, GameUsage());
    EXPECT_NE(help.out.find("4  there is no display"), std::string::npos);
    // --version ends the parse before the unknown option after it is reached, so the status stays
    // 0.
    Parsed version = Parse({"--version", "--frobnicate"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("korvanta ") + KORVANTA_VERSION + "\n");
}

} // namespace
