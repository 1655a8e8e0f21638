// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_command.cpp The fight command: the distribution of outcomes of K fights, and
 *  for a single fight its cards and its play-by-play. */
#include "game/sim/fight_command.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "game/fight/fight_result.h"
#include "game/fight/headless_fight.h"
#include "game/sim/booked_fights.h"
#include "game/sim/sim_options.h"
#include "game/sim/sim_text.h"
#include "game/world/generate.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// ResetRecord clears this record before every bout, so its earlier contents never matter.
constexpr int SIM_FIGHT = 0; // the fight record the command plays again and again

const char usage[] =
    "Usage: korvanta-sim fight --a=ID --b=ID [OPTION]...\n"
    "Play K fights between boxers A (the player's corner) and B of a new world; one fight\n"
    "prints its cards and its play-by-play, more print the distribution of outcomes.\n"
    "\n"
    "  --seed=N     the world of seed N; default the clock\n"
    "  --a=ID       boxer A, 0..2499\n"
    "  --b=ID       boxer B, 0..2499, another than A\n"
    "  --count=K    how many fights (1..1000000); default 1\n"
    "  --rounds=R   rounds of each fight (1..12); default 12\n"
    "  --instant    decide each fight at once from the skill sums\n"
    "  --book       with --instant: book each result and pay its purse, one after another\n"
    "  --json       the outcome as JSON\n"
    "  -h, --help   this text\n";

// The command's own ids start at SIM_OPTION_OWN, after the shared seed and json ids.
enum : int { OPTION_A = SIM_OPTION_OWN, OPTION_B, OPTION_COUNT, OPTION_ROUNDS, OPTION_INSTANT,
             OPTION_BOOK };

const option options[] = {
    {"seed", required_argument, nullptr, SIM_OPTION_SEED},
    {"a", required_argument, nullptr, OPTION_A},
    {"b", required_argument, nullptr, OPTION_B},
    {"count", required_argument, nullptr, OPTION_COUNT},
    {"rounds", required_argument, nullptr, OPTION_ROUNDS},
    {"instant", no_argument, nullptr, OPTION_INSTANT},
    {"book", no_argument, nullptr, OPTION_BOOK},
    {"json", no_argument, nullptr, SIM_OPTION_JSON},
    {nullptr, 0, nullptr, 0},
};

// Totals over all bouts; endRounds sums the round each bout ended in, while roundsFought and the
// hit counts come only from played bouts and stay 0 with --instant.
struct Tally {
    int count = 0;
    int ko = 0, tko = 0, unanimous = 0, split = 0, draw = 0;
    int winsA = 0, winsB = 0;
    long endRounds = 0;
    long roundsFought = 0;
    long hits = 0, misses = 0, knockdowns = 0;
};

// One round's cards, copied per judge and per side from the fight state when the round closes.
struct RoundCards {
    int round;
    int cards[JUDGE_COUNT][FIGHTER_COUNT];
};

// Built like a booked record but dated to the current month, with a fixed purse instead of one
// priced from the ranks.
void ResetRecord(int a, int b, int rounds) {
    FightRecord& f = world.fights[SIM_FIGHT];
    f = FightRecord{};
    f.boxerA = static_cast<int16_t>(a);
    f.boxerB = static_cast<int16_t>(b);
    f.month = static_cast<int16_t>(world.month);
    f.year = static_cast<int16_t>(world.year);
    f.winner = WINNER_NOT_FOUGHT;
    f.koRound = f.tkoRound = -1;
    f.rounds = static_cast<int16_t>(rounds);
    f.purse = 1000;
}

void Count(Tally& t, const FightRecord& f, int rounds) {
    ++t.count;
    // KO and TKO bouts add their ending round, distance fights the rounds asked for; a KO in 4, a
    // full 12 and a TKO in 7 sum to 23, an average of 7.67.
    if (f.koRound > 0)
        ++t.ko, t.endRounds += f.koRound;
    else if (f.tkoRound > 0)
        ++t.tko, t.endRounds += f.tkoRound;
    else {
        t.endRounds += rounds;
        // Draw, unanimous and split are told apart only for fights that went the distance.
        if (f.winner == WINNER_DRAW)
            ++t.draw;
        else if (f.unanimous)
            ++t.unanimous;
        else
            ++t.split;
    }
    // winner holds a boxer index, so a draw counts for neither side.
    if (f.winner == f.boxerA) ++t.winsA;
    if (f.winner == f.boxerB) ++t.winsB;
}

double PerRound(long value, long rounds) {
    // Zero rounds gives 0 rather than a division by zero, as for instant fights.
    return rounds > 0 ? static_cast<double>(value) / rounds : 0;
}

std::string Report(const Tally& t, int a, int b, bool instant, const std::vector<RoundCards>& cards,
                   const std::vector<PlayedLine>& lines) {
    std::string out;
    Append(out, "A: %s (#%d), B: %s (#%d)\n", Cp1252ToUtf8(BoxerNameWithNation(a)).c_str(), a,
           Cp1252ToUtf8(BoxerNameWithNation(b)).c_str(), b);
    Append(out, "%d fight%s%s\n", t.count, t.count == 1 ? "" : "s",
           instant ? ", decided instantly" : "");
    Append(out, "  wins A %d, wins B %d\n", t.winsA, t.winsB);
    Append(out, "  KO %d, TKO %d, unanimous %d, split %d, draw %d\n", t.ko, t.tko, t.unanimous,
           t.split, t.draw);
    Append(out, "  average round of the ending %.2f\n", PerRound(t.endRounds, t.count));
    // Hits, misses and knockdowns are printed only for played fights, since instant ones never
    // fill them.
    if (!instant)
        Append(out, "  per round: hits %.2f, misses %.2f, knockdowns %.3f\n",
               PerRound(t.hits, t.roundsFought), PerRound(t.misses, t.roundsFought),
               PerRound(t.knockdowns, t.roundsFought));
    // cards and lines stay empty unless exactly one bout was played, so these loops print nothing
    // for larger counts.
    for (const RoundCards& c : cards)
        Append(out, "round %2d  judges B-A: %d-%d  %d-%d  %d-%d\n", c.round, c.cards[0][0],
               c.cards[0][1], c.cards[1][0], c.cards[1][1], c.cards[2][0], c.cards[2][1]);
    for (const PlayedLine& line : lines)
        Append(out, "%2d %02d:%02d %s %s\n", line.round, line.time / 60, line.time % 60,
               line.kind == 2 ? "R" : (line.kind == 0 ? "0" : "1"),
               Cp1252ToUtf8(line.text).c_str());
    // With one bout, record 0 still holds its result, so its raw fields are printed.
    if (t.count == 1) {
        const FightRecord& f = world.fights[SIM_FIGHT];
        Append(out, "result: winner %d, koRound %d, tkoRound %d, scores A %d B %d\n", f.winner,
               f.koRound, f.tkoRound, f.scoreA, f.scoreB);
    }
    return out;
}

std::string Json(const Tally& t, uint32_t seed, int a, int b, bool instant,
                 const std::vector<RoundCards>& cards, const std::vector<PlayedLine>& lines) {
    std::string out = "{";
    // seed prints 0 when no --seed was given, since it keeps its initial value.
    Append(out, "\"seed\":%u,\"a\":%d,\"b\":%d,\"count\":%d,\"instant\":%s,", seed, a, b, t.count,
           instant ? "true" : "false");
    out += "\"nameA\":" + JsonString(BoxerDisplayName(a)) + ",";
    out += "\"nameB\":" + JsonString(BoxerDisplayName(b)) + ",";
    Append(out, "\"winsA\":%d,\"winsB\":%d,", t.winsA, t.winsB);
    Append(out, "\"outcomes\":{\"ko\":%d,\"tko\":%d,\"unanimous\":%d,\"split\":%d,\"draw\":%d},",
           t.ko, t.tko, t.unanimous, t.split, t.draw);
    Append(out, "\"averageEndRound\":%.4f", PerRound(t.endRounds, t.count));
    if (!instant)
        Append(out, ",\"perRound\":{\"hits\":%.4f,\"misses\":%.4f,\"knockdowns\":%.4f}",
               PerRound(t.hits, t.roundsFought), PerRound(t.misses, t.roundsFought),
               PerRound(t.knockdowns, t.roundsFought));
    // Only a single bout adds its record, round cards and play-by-play; larger counts give the
    // distribution alone.
    if (t.count == 1) {
        const FightRecord& f = world.fights[SIM_FIGHT];
        Append(out,
               ",\"record\":{\"winner\":%d,\"koRound\":%d,\"tkoRound\":%d,\"unanimous\":%d,"
               "\"scoreA\":%d,\"scoreB\":%d}",
               f.winner, f.koRound, f.tkoRound, f.unanimous, f.scoreA, f.scoreB);
        out += ",\"rounds\":[";
        for (size_t i = 0; i < cards.size(); ++i) {
            const RoundCards& c = cards[i];
            Append(out, "%s{\"round\":%d,\"cards\":[[%d,%d],[%d,%d],[%d,%d]]}", i ? "," : "",
                   c.round, c.cards[0][0], c.cards[0][1], c.cards[1][0], c.cards[1][1],
                   c.cards[2][0], c.cards[2][1]);
        }
        out += "],\"lines\":[";
        for (size_t i = 0; i < lines.size(); ++i) {
            Append(out, "%s{\"round\":%d,\"time\":%d,\"kind\":%d,\"text\":", i ? "," : "",
                   lines[i].round, lines[i].time, lines[i].kind);
            out += JsonString(lines[i].text) + "}";
        }
        out += "]";
    }
    return out + "}\n";
}

} // namespace

int RunFightCommand(int argc, char** argv, int first) {
    KCommandLine line("korvanta-sim fight", usage, CommandArgc(argc, first),
                      CommandArgv(argv, first), options);
    bool seeded = false, json = false, instant = false, book = false, aGiven = false,
         bGiven = false;
    // a and b start at -1, never a valid index; aGiven and bGiven record whether each parsed.
    long long seed = 0, a = -1, b = -1, count = 1, rounds = 12;
    while (int id = line.Next()) {
        switch (id) {
            case SIM_OPTION_SEED: seeded = line.Number(0, 4294967295LL, &seed); break;
            case OPTION_A: aGiven = line.Number(0, BOXER_COUNT - 1, &a); break;
            case OPTION_B: bGiven = line.Number(0, BOXER_COUNT - 1, &b); break;
            case OPTION_COUNT: line.Number(1, 1000000, &count); break;
            case OPTION_ROUNDS: line.Number(1, MAX_ROUNDS, &rounds); break;
            case OPTION_INSTANT: instant = true; break;
            case OPTION_BOOK: book = true; break;
            case SIM_OPTION_JSON: json = true; break;
            default: break;
        }
    }
    // Each check runs only while the command has not yet ended, so only the first refusal is
    // reported.
    if (!line.Finish() && (!aGiven || !bGiven)) line.Refuse("fight needs --a=ID and --b=ID");
    if (!line.Ended() && a == b) line.Refuse("--a and --b must be two different boxers");
    if (!line.Ended() && book && !instant)
        line.Refuse("--book needs --instant: only the monitor icon's fights are booked here");
    // Capped at MOST_BOOKED_FIGHTS because each booked fight takes its own fight-table record.
    if (!line.Ended() && book && count > MOST_BOOKED_FIGHTS)
        line.Refuse("--book plays at most " + std::to_string(MOST_BOOKED_FIGHTS) +
                    " fights, one record of the fight table each");
    if (line.Ended()) return line.Status();

    if (!FindSimData()) return 1;
    SeedGenerator(seeded, static_cast<uint32_t>(seed));
    if (!GenerateWorld()) return 1;
    int boxerA = static_cast<int>(a), boxerB = static_cast<int>(b);
    // Boxer A fights from the player's corner, as the game's fights always do.
    world.boxers[boxerA].owner = OWNER_PLAYER;
    world.manager.stable[0] = static_cast<int16_t>(boxerA);
    // Booked runs return before the copies below are taken, so each fight's changes to both boxers
    // carry into the next.
    if (book) {
        // One world: every fight starts from where the last one left the two boxers.
        const std::string report =
            RunBookedFights({static_cast<uint32_t>(seed), boxerA, boxerB, static_cast<int>(count),
                             static_cast<int>(rounds), json});
        std::fwrite(report.data(), 1, report.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Copies taken once, after A became the player's, and restored before every bout.
    const BoxerRecord savedA = world.boxers[boxerA];
    const BoxerRecord savedB = world.boxers[boxerB];

    Tally tally;
    std::vector<RoundCards> cards;
    std::vector<PlayedLine> lines;
    // One silent sound sink serves every played bout.
    SilentFightSound silence;
    for (long i = 0; i < count; ++i) {
        // Every bout starts from the same two boxers: fitness, morale and injuries reset.
        world.boxers[boxerA] = savedA;
        world.boxers[boxerB] = savedB;
        ResetRecord(boxerA, boxerB, static_cast<int>(rounds));
        if (instant) {
            DecideFightInstantly(SIM_FIGHT);
        } else {
            HeadlessFightOptions play;
            play.corner = StandardCornerPolicy;
            play.sound = &silence;
            // A single fight is followed in the commentary view, so its lines can be read.
            play.view = count == 1 ? VIEW_COMMENTARY : VIEW_RING;
            if (count == 1)
                play.roundEnded = [&cards](const FightState& state) {
                    if (!state.roundClosed || state.round < 1 || state.round > MAX_ROUNDS) return;
                    RoundCards c{state.round, {}};
                    for (int j = 0; j < JUDGE_COUNT; ++j)
                        for (int side = 0; side < FIGHTER_COUNT; ++side)
                            c.cards[j][side] = state.cards[j][state.round - 1][side];
                    cards.push_back(c);
                };
            HeadlessFightResult r = PlayHeadlessFight(fight, SIM_FIGHT, play);
            // roundsFought and the hits, misses and knockdowns of both sides add into the tally.
            tally.roundsFought += r.roundsFought;
            for (int side = 0; side < FIGHTER_COUNT; ++side) {
                tally.hits += r.hits[side];
                tally.misses += r.misses[side];
                tally.knockdowns += r.knockdowns[side];
            }
            // Only a single bout keeps its play-by-play, moved out of the result to avoid a copy.
            if (count == 1) lines = std::move(r.lines);
        }
        // Counted from record 0 as the bout left it, with the rounds asked for as the distance.
        Count(tally, world.fights[SIM_FIGHT], static_cast<int>(rounds));
    }

    std::string text =
        json ? Json(tally, static_cast<uint32_t>(seed), boxerA, boxerB, instant, cards, lines)
             : Report(tally, boxerA, boxerB, instant, cards, lines);
    // The report is written in one call; a failed flush gives exit status 1.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
