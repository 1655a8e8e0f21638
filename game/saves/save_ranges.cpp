// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_ranges.cpp The ranges the world's rules keep every stored value in. Each bound
 *  says which rule sets it; a bound is never tighter than what real play can write. */
#include "game/saves/save_ranges.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/career/booking.h"
#include "game/saves/range_lanes.h"
#include "game/saves/record_agreement.h"
#include "game/saves/save_slot.h"
#include "game/world/world.h"

namespace {

// The longest career: a manager starts at 18 at the youngest and retires at 61.
constexpr int CAREER_YEARS = 61 - 18;
constexpr int CAREER_MONTHS = CAREER_YEARS * BOOK_MONTHS;

// Boxers are made 16 to 39 years old; only the player's boxers age, a year at a time.
constexpr int YOUNGEST_BOXER = 16;
constexpr int OLDEST_BOXER = 39 + CAREER_YEARS;
constexpr int SHORTEST_BOXER = 160, TALLEST_BOXER = 205;
constexpr int TRAIT_WORDS = 5;
constexpr int PORTRAITS = 38;
// A boxer past 33 loses up to 4 points of a fighting skill and its cap each year; the month
// advance props the stable's skills up again, but a boxer who retires at that turn of the
// year leaves the stable first and keeps what the year took. A serious injury in his last
// fight may have taken the cap (and the skill with it) down to 0 before, and the month's
// training fades a skill by up to 3/40 first.
constexpr int LOWEST_POTENTIAL = 0 - 4;
constexpr float LOWEST_SKILL = 0 - 3.0f / 40 - 4;
constexpr int HIGHEST_SKILL = 99;
// Signed for at most five years; a boxer about to retire stays past his contract's end,
// counting down, until he retires (at the latest when the career ends).
constexpr int LONGEST_CONTRACT = 5 * BOOK_MONTHS;
constexpr int OVERDUE_CONTRACT = -CAREER_MONTHS;
constexpr int HIGHEST_SHARE = 50;
constexpr int TOP_FITNESS = 10, TOP_MORALE = 10;

constexpr int MAX_ROUNDS_OF_A_FIGHT = 12;
// Three judges, ten points a round each.
constexpr int HIGHEST_SCORE = 3 * 10 * MAX_ROUNDS_OF_A_FIGHT;

constexpr int OLDEST_MANAGER = 61, YOUNGEST_MANAGER = 18;
constexpr float TOP_REPUTATION = 9;
// An attribute starts at 1; the quick start deals 21 points, the new-manager screen 20.
constexpr int TOP_ATTRIBUTE = 1 + 21;
// One fight a month for each of six boxers, the whole career long.
constexpr int MOST_PLAYER_FIGHTS = STABLE_SLOTS * CAREER_MONTHS;
constexpr int TRAINING_POINTS = 25, POINTS_PER_TYPE = 9;
constexpr int TOP_SKILL_FILTER = 100;
constexpr int RED_MONTHS_TO_RUIN = 6;
// Running costs are drawn for up to six boxers: equipment (2k² + R(5k + 3) + 3) per boxer
// plus 5 at level 3, staff (k(k + 3) + 5k + 4) per boxer.
constexpr int DEAREST_EQUIPMENT = (2 * 9 + 17 + 3) * STABLE_SLOTS + 5;
constexpr int DEAREST_STAFF = (2 * 5 + 10 + 4) * STABLE_SLOTS;
// A sponsor pays at most (1 + 16·2 + 1)·7 a month for twelve months; kinds run 1..6.
constexpr int LARGEST_SPONSOR_OFFER = (1 + 16 * 2 + 1) * 7 * 12;
constexpr int SPONSOR_KINDS = 6, LONGEST_SPONSOR_DEAL = 12;
// An injury grows to 99 in a round and by at most 14 more when its boxer goes down.
constexpr int WORST_INJURY = 99 + 14;
// The computer's clock gives the first year; a booking may lie a year ahead and its year
// must still fit a fight record.
constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = std::numeric_limits<int16_t>::max() - 1;

const char* const skillNames[SKILL_COUNT] = {"strength", "endurance", "agility",  "quickness",
                                             "stamina",  "charisma",  "technique"};
const char* const potentialNames[SKILL_COUNT] = {
    "strength potential", "endurance potential", "agility potential",  "quickness potential",
    "stamina potential",  "charisma potential",  "technique potential"};

// Hands each value with its range to the visitor. A template, so the checks of a load (a
// quarter of a million values) call their visitor directly.
template <typename Visit>
class RangeList {
public:
    explicit RangeList(Visit& visit) : visit(visit) {}
    const char* record = nullptr;
    int index = 0;

    [[gnu::always_inline]] void U8(const uint8_t& v, double lo, double hi, const char* field) {
        Emit(v, StoredType::U8, lo, hi, field);
    }
    [[gnu::always_inline]] void I16(const int16_t& v, double lo, double hi, const char* field) {
        Emit(v, StoredType::I16, lo, hi, field);
    }
    [[gnu::always_inline]] void AnyI16(const int16_t& v, const char* field) {
        I16(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), field);
    }
    [[gnu::always_inline]] void I32(const int32_t& v, double lo, double hi, const char* field) {
        Emit(v, StoredType::I32, lo, hi, field);
    }
    [[gnu::always_inline]] void AnyI32(const int32_t& v, const char* field) {
        I32(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), field);
    }
    [[gnu::always_inline]] void F32(const float& v, double lo, double hi, const char* field) {
        Emit(v, StoredType::F32, lo, hi, field);
    }
    [[gnu::always_inline]] void Flag(const uint8_t& v, const char* field) { U8(v, 0, 1, field); }
    [[gnu::always_inline]] void BoxerOrNone(const int16_t& v, const char* field) {
        I16(v, -1, BOXER_COUNT - 1, field);
    }
    // A range that depends on the record's other values (a boxer's weight on his category),
    // which a visitor learning one record's ranges for the whole table must not take.
    [[gnu::always_inline]] void OwnI16(const int16_t& v, int lo, int hi, const char* field) {
        if constexpr (requires { visit.TallyOwn(v, lo, hi); })
            visit.TallyOwn(v, lo, hi);
        else
            I16(v, lo, hi, field);
    }

private:
    Visit& visit;
    // A visitor that only tallies is handed the value and its range; any other is handed
    // the whole description, and may stop the list.
    template <typename T>
    [[gnu::always_inline]] void Emit(const T& v, StoredType type, double lo, double hi,
                                     const char* field) {
        if constexpr (requires { visit.Tally(v, lo, hi); }) {
            visit.Tally(v, lo, hi);
        } else {
            if (stopped) return;
            stopped = !visit(StoredRange{&v, type, lo, hi, record, index, field});
        }
    }

public:
    bool stopped = false; // the visitor has seen enough
};

// A boxer's weight lies between his category's limit and the next lighter one's; the
// lightest category reaches nine pounds under its limit. The limits are the running game's.
[[gnu::always_inline]] inline void WeightRange(const World& w, const BoxerRecord& b, int& lo,
                                               int& hi) {
    lo = 1;
    hi = std::numeric_limits<int16_t>::max();
    if (!IsCategory(b.category)) return; // the category's own check speaks first
    hi = w.categories[b.category].limitLbs;
    if (b.category == CATEGORY_COUNT) {
        lo = hi - 9;
    } else {
        lo = w.categories[b.category + 1].limitLbs;
        hi = std::max(lo, hi - 1);
    }
}

template <typename Visit>
void BoxerRanges(const World& w, int i, RangeList<Visit>& r) {
    const BoxerRecord& b = w.boxers[i];
    r.record = "boxer";
    r.index = i;
    r.I32(b.id, 0, BOXER_COUNT - 1, "record number");
    r.I16(b.firstName, 0, w.firstNameCount, "first name");
    r.I16(b.lastName, 0, w.surnameCount, "surname");
    r.I16(b.age, YOUNGEST_BOXER, OLDEST_BOXER, "age");
    r.I16(b.heightCm, SHORTEST_BOXER, TALLEST_BOXER, "height");
    int lightest, heaviest;
    WeightRange(w, b, lightest, heaviest);
    r.OwnI16(b.weightLbs, lightest, heaviest, "weight");
    r.I16(b.owner, OWNER_RETIRED, OWNER_PLAYER, "owner");
    r.I16(b.nation, 1, NATION_COUNT, "nation");
    r.I16(b.trait, 0, TRAIT_WORDS - 1, "trait");
    // Records only ever grow from 0.
    r.I16(b.wins, 0, std::numeric_limits<int16_t>::max(), "wins");
    r.I16(b.draws, 0, std::numeric_limits<int16_t>::max(), "draws");
    r.I16(b.losses, 0, std::numeric_limits<int16_t>::max(), "losses");
    r.I16(b.koWins, 0, std::numeric_limits<int16_t>::max(), "knockout wins");
    r.I16(b.portrait, 1, PORTRAITS, "portrait");
    r.Flag(b.rightHanded, "handedness");
    for (int s = 0; s < SKILL_COUNT; ++s)
        r.F32(b.skill[s], LOWEST_SKILL, HIGHEST_SKILL, skillNames[s]);
    for (int s = 0; s < SKILL_COUNT; ++s)
        r.I16(b.potential[s], LOWEST_POTENTIAL, HIGHEST_SKILL, potentialNames[s]);
    r.I16(b.category, 1, CATEGORY_COUNT, "category");
    // 0 until his category is first ranked; 1..n within it.
    r.I16(b.rank, 0, BOXER_COUNT, "rank");
    // The standing score of a new world is multiplied by the wins and may wrap in 16 bits.
    r.AnyI16(b.value, "standing value");
    r.I16(b.contractMonths, OVERDUE_CONTRACT, LONGEST_CONTRACT, "contract months");
    r.I16(b.contractPercent, 0, HIGHEST_SHARE, "purse share");
    r.I16(b.fitness, 0, TOP_FITNESS, "fitness");
    r.I16(b.morale, 0, TOP_MORALE, "morale");
    r.Flag(b.retiring, "retiring flag");
    for (const int16_t& past : b.rankHistory) r.I16(past, 0, BOXER_COUNT, "past rank");
}

int HighestPurse() {
    static const int highest = FightPurse(1, 1, 1, HIGHEST_SKILL, HIGHEST_SKILL);
    return highest;
}

template <typename Visit>
void FightRanges(const World& w, int i, RangeList<Visit>& r, int highestPurse) {
    const FightRecord& f = w.fights[i];
    r.record = "fight";
    r.index = i;
    r.BoxerOrNone(f.boxerA, "first boxer");
    r.BoxerOrNone(f.boxerB, "second boxer");
    r.I16(f.month, 0, BOOK_MONTHS - 1, "month");
    // A fight of this career lies within it, or a year ahead; a free record holds 0.
    const bool free = f.boxerA == -1;
    r.OwnI16(f.year, free ? 0 : w.year - CAREER_YEARS, free ? LAST_YEAR + 1 : w.year + 1, "year");
    r.I16(f.winner, WINNER_NOT_FOUGHT, WINNER_DRAW, "winner");
    r.I16(f.koRound, -1, MAX_ROUNDS_OF_A_FIGHT, "knockout round");
    r.I16(f.tkoRound, -1, MAX_ROUNDS_OF_A_FIGHT, "stoppage round");
    r.Flag(f.unanimous, "decision flag");
    r.I16(f.scoreA, 0, HIGHEST_SCORE, "first boxer's score");
    r.I16(f.scoreB, 0, HIGHEST_SCORE, "second boxer's score");
    r.I16(f.purse, 0, highestPurse, "purse");
    r.I16(f.rounds, 0, MAX_ROUNDS_OF_A_FIGHT, "rounds");
}

template <typename Visit>
void ManagerRanges(const World& w, RangeList<Visit>& r) {
    const ManagerRecord& m = w.manager;
    r.record = nullptr;
    r.AnyI32(m.reserved, "the manager block's first word");
    r.I16(m.age, YOUNGEST_MANAGER, OLDEST_MANAGER, "the manager's age");
    r.F32(m.reputation, 0, TOP_REPUTATION, "the manager's reputation");
    r.record = "stable slot";
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.BoxerOrNone(m.stable[slot], "boxer");
    }
    r.record = nullptr;
    r.I16(m.nation, 1, NATION_COUNT, "the manager's nation");
    for (const int16_t& a : m.attributes) r.I16(a, 1, TOP_ATTRIBUTE, "a manager's attribute");
    for (const int16_t& c : m.counters) r.I16(c, 0, MOST_PLAYER_FIGHTS, "a manager's counter");
    r.I16(w.redMonths, 0, RED_MONTHS_TO_RUIN, "the months in the red");
    r.Flag(w.managerAgeNoticeShown, "the manager-age notice");
    r.Flag(w.contractWarningShown, "the contract warning");
}

} // namespace

std::string StoredRangeName(const StoredRange& range) {
    if (range.record == nullptr) return range.field;
    return std::string(range.record) + " " + std::to_string(range.index) + "'s " + range.field;
}

namespace {

// The boxers' and the fights' tables are left out when `tables` is false.
template <typename Visit>
void VisitRanges(const World& w, const SavedFightValues* fight, Visit& visit, bool tables = true) {
    RangeList<Visit> r(visit);
    r.I16(w.stableCount, 0, STABLE_SLOTS, "the stable count");
    r.AnyI32(w.money, "the money");
    r.I32(w.month, 0, BOOK_MONTHS - 1, "the month");
    r.I32(w.year, FIRST_YEAR, LAST_YEAR, "the year");
    r.BoxerOrNone(w.selectedBoxer, "the selected boxer");
    // The overview's four tabs; 0 before the overview was first shown.
    r.I16(w.overviewTab, 0, 4, "the overview tab");
    r.record = "stable slot";
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        for (const int16_t& points : w.trainingAllocation[slot])
            r.I16(points, 0, POINTS_PER_TYPE, "training points");
    }
    r.record = nullptr;
    r.I16(w.selectedSlot, -1, STABLE_SLOTS - 1, "the selected slot");
    r.record = "stable slot";
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.I16(w.trainingPool[slot], 0, TRAINING_POINTS, "training pool");
    }
    r.record = nullptr;
    for (int s = 0; s < SKILL_COUNT; ++s)
        r.I16(w.searchFilters[s], 0, TOP_SKILL_FILTER, "a minimum-skill filter");
    // Every entry, past the count too: a search writes boxer numbers only.
    r.record = "search result";
    for (int i = 0; i < BOXER_COUNT; ++i) {
        r.index = i;
        r.I16(w.searchResults[i], 0, BOXER_COUNT - 1, "boxer");
    }
    r.record = nullptr;
    r.I16(w.searchResultCount, 0, BOXER_COUNT, "the search result count");
    r.record = "month";
    for (int m = 0; m < BOOK_MONTHS; ++m) {
        r.index = m;
        for (const int16_t& v : w.income[m])
            r.I16(v, 0, std::numeric_limits<int16_t>::max(), "income");
    }
    for (int m = 0; m < BOOK_MONTHS; ++m) {
        r.index = m;
        for (const int16_t& v : w.expense[m])
            r.I16(v, 0, std::numeric_limits<int16_t>::max(), "expense");
    }
    r.record = nullptr;
    r.I16(w.browsedEquipmentLevel, 0, EQUIPMENT_LEVELS - 1, "the browsed equipment level");
    r.I16(w.browsedStaffLevel, 0, STAFF_LEVELS - 1, "the browsed staff level");
    for (const int16_t& p : w.equipmentPrices) r.I16(p, 0, DEAREST_EQUIPMENT, "an equipment price");
    for (const int16_t& p : w.staffPrices) r.I16(p, 0, DEAREST_STAFF, "a staff price");
    r.record = "stable slot";
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.I16(w.sponsorAmount[slot], 0, LARGEST_SPONSOR_OFFER, "sponsor offer");
    }
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.I16(w.sponsorKind[slot], 0, SPONSOR_KINDS, "sponsor kind");
    }
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.I16(w.sponsorMonths[slot], 0, LONGEST_SPONSOR_DEAL, "sponsor months");
    }
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.Flag(w.sponsorAccepted[slot], "sponsor accepted flag");
    }
    r.record = nullptr;
    if (fight) {
        for (const int16_t& injury : fight->opponentInjuries)
            r.I16(injury, 0, WORST_INJURY, "an opponent's injury");
    }
    r.I16(w.staffLevel, 0, STAFF_LEVELS - 1, "the staff level");
    r.I16(w.equipmentLevel, 0, EQUIPMENT_LEVELS - 1, "the equipment level");
    // The rankings screen's category; 0 before it was first shown.
    r.I16(w.viewCategory, 0, CATEGORY_COUNT, "the rankings category");
    r.record = "ranking row";
    for (int row = 0; row < RANKING_ROWS; ++row) {
        r.index = row;
        r.BoxerOrNone(w.rankingRows[row], "boxer");
    }
    r.record = "stable slot";
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.Flag(w.booked[slot], "booked flag");
    }
    r.record = nullptr;
    r.BoxerOrNone(w.opponent, "the chosen opponent");
    r.Flag(w.searchSwitchOne, "the unranked-only switch");
    r.Flag(w.searchSwitchTwo, "the interested-only switch");
    r.BoxerOrNone(w.negotiatingBoxer, "the boxer under negotiation");
    r.I16(w.shownBooking, -1, FIGHT_COUNT - 1, "the shown booking");
    // 32 bits in play, the low 16 in the file.
    r.AnyI32(w.careerEarnings, "the career earnings");
    r.Flag(w.managerPanelOpen, "the manager panel flag");
    r.record = "stable slot";
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        r.index = slot;
        r.Flag(w.talked[slot], "talked flag");
    }
    ManagerRanges(w, r);
    if (tables) {
        for (int i = 0; i < BOXER_COUNT && !r.stopped; ++i) BoxerRanges(w, i, r);
        const int purse = HighestPurse();
        for (int i = 0; i < FIGHT_COUNT && !r.stopped; ++i) FightRanges(w, i, r, purse);
    }
    r.record = nullptr;
    for (const int16_t& result : w.recentResults) r.I16(result, 0, 3, "a recent result");
}

} // namespace

void ForEachStoredRange(const World& w, const SavedFightValues* fight,
                        const std::function<void(const StoredRange&)>& visit) {
    auto all = [&visit](const StoredRange& range) {
        visit(range);
        return true;
    };
    VisitRanges(w, fight, all);
}

// Stops at the first value out of its range and names it: run only once a tally has found
// that some value is.
struct RangeCheck {
    std::string& problem;

    [[gnu::always_inline]] bool operator()(const StoredRange& range) {
        double value = StoredNumber(range);
        if (value >= range.lo && value <= range.hi) return true; // NaN fails both
        Name(range, value);
        return false;
    }

    [[gnu::noinline]] void Name(const StoredRange& range, double value) {
        char text[96];
        if (range.type == StoredType::F32)
            std::snprintf(text, sizeof text, " is %g, outside %g..%g", value, range.lo, range.hi);
        else
            std::snprintf(text, sizeof text, " is %.0f, outside %.0f..%.0f", value, range.lo,
                          range.hi);
        problem = StoredRangeName(range) + text;
    }
};

namespace {

// Only whether every value lies in its range, with no branch per value: the values outside
// the two big tables, and a table whose records do not fit the lanes.
struct RangeTally {
    bool allHold = true;

    template <typename T>
    [[gnu::always_inline]] void Tally(const T& v, double lo, double hi) {
        const double value = v;
        allHold &= (value >= lo) & (value <= hi); // NaN fails both
    }
};

// Only the ranges that depend on the record's other values.
struct OwnRangeTally {
    bool allHold = true;

    template <typename T>
    [[gnu::always_inline]] void Tally(const T&, double, double) {}
    [[gnu::always_inline]] void TallyOwn(const int16_t& v, int lo, int hi) {
        allHold &= (v >= lo) & (v <= hi);
    }
};

// A table's ranges: in lanes, as learned from its first record, then the ranges of each
// record's own and whatever else `agrees` asks of the record; value by value when a record
// does not fit the lanes.
template <typename T, typename Ranges, typename Agrees>
bool TableHolds(const T* records, int count, Ranges ranges, Agrees agrees) {
    RangeLanes<T> lanes(records[0]);
    RangeList<RangeLanes<T>> learn(lanes);
    ranges(0, learn);
    if (lanes.usable) {
        return lanes.Hold(records, static_cast<size_t>(count), [&ranges, &agrees](size_t i) {
            OwnRangeTally own;
            RangeList<OwnRangeTally> owns(own);
            ranges(static_cast<int>(i), owns);
            return own.allHold & agrees(static_cast<int>(i));
        });
    }
    RangeTally tally;
    RangeList<RangeTally> each(tally);
    bool allAgree = true;
    for (int i = 0; i < count; ++i) {
        ranges(i, each);
        allAgree &= agrees(i);
    }
    return tally.allHold && allAgree;
}

// With `recordsAgree`, every boxer and fight must agree with itself too.
bool AllRangesHold(const World& w, const SavedFightValues* fight, bool recordsAgree = false) {
    RangeTally tally;
    VisitRanges(w, fight, tally, false);
    if (!tally.allHold) return false;
    const auto boxerRanges = [&w](int i, auto& r) { BoxerRanges(w, i, r); };
    const auto fightRanges = [&w, purse = HighestPurse()](int i, auto& r) {
        FightRanges(w, i, r, purse);
    };
    return TableHolds(w.boxers, BOXER_COUNT, boxerRanges,
                      [&w, recordsAgree](int i) {
                          return !recordsAgree || BoxerAgrees(w, w.boxers[i], i);
                      }) &&
           TableHolds(w.fights, FIGHT_COUNT, fightRanges, [&w, recordsAgree](int i) {
               return !recordsAgree || FightAgrees(w.fights[i]);
           });
}

} // namespace

bool CheckStoredRanges(const World& w, const SavedFightValues* fight, std::string& problem) {
    problem.clear();
    if (AllRangesHold(w, fight)) return true;
    // Then again, to name the first value that is out of its range.
    RangeCheck check{problem};
    VisitRanges(w, fight, check);
    return problem.empty();
}

bool StoredValuesHoldAndAgree(const World& w, const SavedFightValues* fight) {
    return AllRangesHold(w, fight, true);
}
