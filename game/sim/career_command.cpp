// SPDX-License-Identifier: GPL-3.0-or-later
/** @file career_command.cpp The career command. */
#include "game/sim/career_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/cp1252.h"
#include "game/sim/career_driver.h"
#include "game/sim/sim_options.h"
#include "game/world/generate.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// 432 months is 36 years of play.
constexpr int DEFAULT_MONTHS = 432;

const char usage[] =
    "Usage: korvanta-sim career [OPTION]...\n"
    "Play a whole career month by month and print a line a year.\n"
    "\n"
    "  --seed=N                 the world and the career of seed N; default the clock\n"
    "  --months=M               how many months to play at most (1..10000); default 432\n"
    "  --policy=sensible|random how the manager decides; default sensible\n"
    "  --age=A                  the manager's age at the start (18..40); default 25\n"
    "  --json                   the month-by-month figures and every message as JSON\n"
    "  -h, --help               this text\n";

// The command's own option ids start at SIM_OPTION_OWN so they never collide with the shared seed
// and json ids.
enum : int { OPTION_MONTHS = SIM_OPTION_OWN, OPTION_AGE, OPTION_POLICY };

// The all-zero entry ends the table.
const option options[] = {
    {"seed", required_argument, nullptr, SIM_OPTION_SEED},
    {"months", required_argument, nullptr, OPTION_MONTHS},
    {"age", required_argument, nullptr, OPTION_AGE},
    {"policy", required_argument, nullptr, OPTION_POLICY},
    {"json", no_argument, nullptr, SIM_OPTION_JSON},
    {nullptr, 0, nullptr, 0},
};

std::string StableLine() {
    std::string line;
    // Empty stable slots fail IsBoxerIndex and are skipped, so the line names only boxers actually
    // held.
    for (int16_t boxer : world.manager.stable) {
        if (!IsBoxerIndex(boxer)) continue;
        const BoxerRecord& b = world.boxers[boxer];
        char text[160];
        // The "; " separator goes only before the second and later boxers; the record reads
        // wins-draws-losses-KO wins, and snprintf cuts an entry that outgrows the 160-byte buffer.
        std::snprintf(text, sizeof text, "%s%s (cat %d, rank %d, %d-%d-%d-%d)",
                      line.empty() ? "" : "; ", Cp1252ToUtf8(BoxerDisplayName(boxer)).c_str(),
                      b.category, b.rank, b.wins, b.draws, b.losses, b.koWins);
        line += text;
    }
    // A stable with no boxer prints "no boxers" rather than an empty line.
    return line.empty() ? "no boxers" : line;
}

void YearLine() {
    const int16_t* c = world.manager.counters;
    // Two lines: the year with money, reputation and the manager's counters, then the stable line
    // indented beneath it.
    std::printf(
        "%d  money %d $  reputation %.1f  manager %d-%d-%d, titles %d won %d lost\n      %s\n",
        world.year, world.money, world.manager.reputation, c[COUNTER_WINS], c[COUNTER_DRAWS],
        c[COUNTER_LOSSES], c[COUNTER_TITLES_WON], c[COUNTER_TITLES_LOST], StableLine().c_str());
}

void MonthJson(std::string& out, const CareerDriver& driver, bool first) {
    char text[256];
    // first drops the leading comma for the opening month; each month object starts on its own
    // line, with counters 0 to 4 printed as a plain array.
    std::snprintf(text, sizeof text,
                  "%s\n{\"month\":%d,\"year\":%d,\"money\":%d,\"reputation\":%.2f,"
                  "\"managerAge\":%d,\"counters\":[%d,%d,%d,%d,%d],\"stable\":[",
                  first ? "" : ",", world.month, world.year, world.money, world.manager.reputation,
                  world.manager.age, world.manager.counters[0], world.manager.counters[1],
                  world.manager.counters[2], world.manager.counters[3], world.manager.counters[4]);
    out += text;
    bool firstBoxer = true;
    for (int16_t boxer : world.manager.stable) {
        if (!IsBoxerIndex(boxer)) continue;
        const BoxerRecord& b = world.boxers[boxer];
        std::snprintf(text, sizeof text,
                      "%s{\"boxer\":%d,\"category\":%d,\"rank\":%d,\"wins\":%d,\"draws\":%d,"
                      "\"losses\":%d,\"koWins\":%d,\"contractMonths\":%d}",
                      firstBoxer ? "" : ",", boxer, b.category, b.rank, b.wins, b.draws, b.losses,
                      b.koWins, b.contractMonths);
        out += text;
        firstBoxer = false;
    }
    out += "],\"messages\":[";
    // driver.messages holds only this month's messages, since PlayCareerMonth clears it at the
    // start of every month.
    for (size_t i = 0; i < driver.messages.size(); ++i) {
        out += (i ? "," : "") + std::to_string(driver.messages[i]);
    }
    out += "]}";
}

} // namespace

int RunCareerCommand(int argc, char** argv, int first) {
    KCommandLine line("korvanta-sim career", usage, CommandArgc(argc, first),
                      CommandArgv(argv, first), options);
    bool seeded = false, json = false;
    // months and age keep these defaults unless their option parses within its range.
    long long seed = 0, months = DEFAULT_MONTHS, age = 25;
    CareerDriver driver;
    while (int id = line.Next()) {
        switch (id) {
            // seeded turns true only when a --seed value parses.
            case SIM_OPTION_SEED: seeded = line.Number(0, 4294967295LL, &seed); break;
            case OPTION_MONTHS: line.Number(1, 10000, &months); break;
            case OPTION_AGE: line.Number(18, 40, &age); break;
            case OPTION_POLICY:
                if (!std::strcmp(line.Value(), "sensible"))
                    driver.policy = CareerPolicy::SENSIBLE;
                else if (!std::strcmp(line.Value(), "random"))
                    driver.policy = CareerPolicy::RANDOM;
                else
                    line.Refuse(std::string("--policy is sensible or random, not '") +
                                line.Value() + "'");
                break;
            case SIM_OPTION_JSON: json = true; break;
            default: break;
        }
    }
    // A true Finish means parsing has already ended the command, and Status is the exit code to
    // return.
    if (line.Finish()) return line.Status();

    if (!FindSimData()) return 1;
    SeedGenerator(seeded, static_cast<uint32_t>(seed));
    // The policy dice get their own stream from the same seed, XORed with a constant so it differs
    // from the world's; with no --seed, seed is still 0, so the dice start from the same state
    // every run.
    driver.dice.state = static_cast<uint32_t>(seed) ^ 0x5eed;
    world.month = 4;
    if (!GenerateWorld()) return 1;
    // StartCareer needs the generated world, so it runs only after GenerateWorld succeeds.
    StartCareer(driver, static_cast<int>(age));

    std::string out = json ? "{\"months\":[" : "";
    CareerEnd end = CareerEnd::PLAYING;
    long played = 0;
    // The opening line shows the state before any month is played.
    if (!json) YearLine();
    // Stops at the months asked for or at the first month that ends the career.
    while (played < months && end == CareerEnd::PLAYING) {
        end = PlayCareerMonth(driver);
        ++played;
        if (json) {
            MonthJson(out, driver, played == 1);
        } else if (world.month == 0 || end != CareerEnd::PLAYING) {
            YearLine();
        }
    }
    if (json) {
        // A career still going after all its months is reported as "months played" in place of an
        // end name.
        out += "\n],\"monthsPlayed\":" + std::to_string(played) + ",\"end\":\"" +
               (end == CareerEnd::PLAYING ? "months played" : CareerEndName(end)) + "\"}\n";
        // The JSON is built whole in memory and written in one call; a failed flush of stdout
        // gives exit status 1.
        std::fwrite(out.data(), 1, out.size(), stdout);
    } else {
        std::printf("After %ld months: %s\n", played,
                    end == CareerEnd::PLAYING ? "the months asked for are played"
                                              : CareerEndName(end));
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
