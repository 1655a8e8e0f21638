// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_archive.cpp The archive of the player's fights and the recording the fight
 *  night takes of the one in play. */
#include "game/fight/fight_archive.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "game/world/random.h"

// The global archive of finished fights, plus one recording at a time kept in file-level state.
// BeginFightRecording resets the recorder and snapshots the record, both boxers and the generator.
// The Note functions then add each round's starting state, each input, and each round's cards and
// digest; each does nothing unless the recorder is open for the state's fight index.
// FinishFightRecording copies the outcome and moves the entry into fightArchive. Since all calls
// share one recorder, a new BeginFightRecording discards any unfinished recording.
FightArchive fightArchive;

namespace {

// inRound is set by NoteRoundStart and cleared by NoteRoundEnd. It decides whether an input's
// moment is measured from the bell or marked BETWEEN_ROUNDS, and it makes a second NoteRoundEnd do
// nothing.
struct Recorder {
    bool open = false;
    bool inRound = false;
    ArchivedFight entry;
};
Recorder recorder;

// Matches on the fight index, so a state belonging to another fight leaves the open recording
// untouched.
bool Recording(const FightState& state) {
    return recorder.open && state.fightIndex == recorder.entry.fightIndex;
}

// Compares the boxers, the month and year, and the full outcome, so that a record slot reused by a
// later fight does not match an older entry.
bool SameFight(const FightRecord& a, const FightRecord& b) {
    return a.boxerA == b.boxerA && a.boxerB == b.boxerB && a.month == b.month && a.year == b.year &&
           a.winner == b.winner && a.koRound == b.koRound && a.tkoRound == b.tkoRound &&
           a.scoreA == b.scoreA && a.scoreB == b.scoreB;
}

// FNV-1a over the bytes of each value fed in, little-end first.
class Digest {
public:
    // Feeds the lowest `bytes` bytes of the value, low byte first, each XORed in and then
    // multiplied by the 64-bit FNV prime. Ints go in as 8 bytes of the sign-extended value; floats
    // go in as their 4 raw bytes, so 0.0 and -0.0 hash differently.
    void Add(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash ^= (value >> (8 * i)) & 0xff;
            hash *= 0x100000001b3ull;
        }
    }
    void Int(int64_t value) { Add(static_cast<uint64_t>(value), 8); }
    void Float(float value) { Add(std::bit_cast<uint32_t>(value), 4); }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325ull;
};

} // namespace

// Pushing onto the back and trimming from the front keeps the vector oldest first. With 41 entries
// the erase removes begin up to end-40, which is the single oldest entry.
void KeepArchivedFight(FightArchive& archive, ArchivedFight entry) {
    archive.fights.push_back(std::move(entry));
    if (archive.fights.size() > static_cast<size_t>(ARCHIVE_FIGHTS_KEPT))
        archive.fights.erase(archive.fights.begin(), archive.fights.end() - ARCHIVE_FIGHTS_KEPT);
}

// Walking from the back returns the newest match. An entry matches only if its after-record equals
// the record now at that index, so a record that has since changed or been reused finds nothing.
const ArchivedFight* FindArchivedFight(const FightArchive& archive, int fightIndex) {
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return nullptr;
    const FightRecord& now = world.fights[fightIndex];
    for (auto it = archive.fights.rbegin(); it != archive.fights.rend(); ++it)
        if (it->fightIndex == fightIndex && SameFight(it->after, now)) return &*it;
    return nullptr;
}

// The order in which values are fed is part of the result, so reordering or extending this list
// changes every digest already stored in archived rounds.
uint64_t RoundDigest(const FightState& s, const FightRecord& record) {
    Digest d;
    for (int v : {int(s.round), int(s.clock), int(s.count), int(s.speed), int(s.savedSpeed),
                  int(s.seriousInjury), int(s.roundClosed)})
        d.Int(v);
    for (const Fighter& f : s.fighters) {
        for (int v :
             {int(f.heading), int(f.frame), int(f.action), int(f.bobDirection), int(f.punchesLeft)})
            d.Int(v);
        for (float v :
             {f.x, f.z, f.power, f.vitality, f.speed, f.powerMax, f.vitalityMax, f.speedMax})
            d.Float(v);
        for (int16_t injury : f.injuries) d.Int(injury);
    }
    for (int side = 0; side < FIGHTER_COUNT; ++side)
        for (const RoundStatistics& r : s.rounds[side]) {
            d.Int(r.misses);
            d.Int(r.hits);
            d.Int(r.knockdowns);
            d.Float(r.damage);
        }
    for (const auto& judge : s.cards)
        for (const auto& round : judge)
            for (int16_t score : round) d.Int(score);
    for (int v : {int(record.winner), int(record.koRound), int(record.tkoRound), int(record.scoreA),
                  int(record.scoreB), int(record.unanimous)})
        d.Int(v);
    return d.Value();
}

// Sums in double and rounds half away from zero; for example, skills 10.4 and 20.3 give 30.7,
// which becomes 31.
int ArchivedSkillSum(const BoxerRecord& boxer) {
    double sum = 0;
    for (float skill : boxer.skill) sum += skill;
    return static_cast<int>(std::lround(sum));
}

// Resetting first means an invalid index, or a record without two valid boxers, leaves the
// recorder closed, so every later note is ignored.
void BeginFightRecording(int fightIndex) {
    recorder = Recorder{};
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return;
    const FightRecord& record = world.fights[fightIndex];
    if (!IsBoxerIndex(record.boxerA) || !IsBoxerIndex(record.boxerB)) return;
    ArchivedFight& e = recorder.entry;
    e.fightIndex = static_cast<int16_t>(fightIndex);
    e.before = record;
    e.boxerA = world.boxers[record.boxerA];
    e.boxerB = world.boxers[record.boxerB];
    e.startRandom = RandomState();
    recorder.open = true;
}

bool RecordingFight(int fightIndex) {
    return recorder.open && recorder.entry.fightIndex == fightIndex;
}

// Stores the generator and the settings in the slot of the round to come; a round index outside
// the table is ignored.
void NoteCornerRules(const FightState& state) {
    if (!Recording(state) || state.round < 0 || state.round >= MAX_ROUNDS) return;
    ArchivedRound& r = recorder.entry.rounds[state.round];
    r.cornerRandom = RandomState();
    std::memcpy(r.cornerSettings, state.settings, sizeof r.cornerSettings);
}

// roundCount becomes round + 1, so it counts rounds begun even when a round never ends. startTime
// is the base that NoteFightInput subtracts from.
void NoteRoundStart(const FightState& state, uint32_t now) {
    if (!Recording(state) || state.round < 0 || state.round >= MAX_ROUNDS) return;
    ArchivedRound& r = recorder.entry.rounds[state.round];
    r.startRandom = RandomState();
    r.startTime = now;
    std::memcpy(r.settings, state.settings, sizeof r.settings);
    r.view = state.view;
    recorder.entry.roundCount = static_cast<int16_t>(state.round + 1);
    recorder.inRound = true;
}

void NoteFightInput(const FightState& state, ArchivedInputKind kind, int value) {
    if (!Recording(state) || state.round < 0 || state.round >= MAX_ROUNDS) return;
    ArchivedFight& e = recorder.entry;
    // Once the cap is reached, further inputs are dropped and complete is cleared, so the fight is
    // still archived but marked as not replayable.
    if (e.inputs.size() >= static_cast<size_t>(ARCHIVE_INPUTS_MOST)) {
        e.complete = 0;
        return;
    }
    ArchivedInput input;
    input.round = static_cast<uint8_t>(state.round);
    input.kind = kind;
    input.value = static_cast<int16_t>(value);
    // Inside a round, pacedTo 15000 with a bell at 12000 gives at = 3000.
    input.at = recorder.inRound ? state.pacedTo - e.rounds[state.round].startTime : BETWEEN_ROUNDS;
    e.inputs.push_back(input);
}

void NoteRoundEnd(const FightState& state) {
    if (!Recording(state) || !recorder.inRound) return;
    recorder.inRound = false;
    // Takes the round from roundCount rather than state.round, because the index may already have
    // moved on when the end is noted.
    const int played = recorder.entry.roundCount - 1;
    if (played < 0 || played >= MAX_ROUNDS) return;
    ArchivedRound& r = recorder.entry.rounds[played];
    for (int judge = 0; judge < JUDGE_COUNT; ++judge)
        for (int side = 0; side < FIGHTER_COUNT; ++side)
            r.cards[judge][side] = state.cards[judge][played][side];
    for (int side = 0; side < FIGHTER_COUNT; ++side) r.stats[side] = state.rounds[side][played];
    // Hashes the fight's current record, so the outcome written when the fight ends is part of the
    // last round's digest.
    r.digest = RoundDigest(state, world.fights[state.fightIndex]);
}

void FinishFightRecording(int fightIndex) {
    if (!RecordingFight(fightIndex)) return;
    ArchivedFight& e = recorder.entry;
    e.after = world.fights[fightIndex];
    // A fight still marked not fought is not archived, and the recorder stays open. A decided
    // fight with no round begun is stored as instant.
    if (e.after.winner == WINNER_NOT_FOUGHT) return;
    e.kind = e.roundCount > 0 ? ARCHIVED_WATCHED : ARCHIVED_INSTANT;
    KeepArchivedFight(fightArchive, std::move(e));
    recorder = Recorder{};
}
