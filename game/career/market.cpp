// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market.cpp Searching, sorting, offering and signing. */
#include "game/career/market.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "game/career/exchange_order.h"
#include "game/career/stable_opponent.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

// Filter k, for k in 0..6, is a minimum on skill filterSkill[k]; Kept and SkillOfFilter both read
// this order.
constexpr int filterSkill[7] = {STRENGTH, AGILITY,   ENDURANCE, QUICKNESS,
                                STAMINA,  TECHNIQUE, CHARISMA};
// Ranks from 101 up count as unranked. The first search switch keeps only those boxers.
constexpr int UNRANKED_FROM = 101;
constexpr int AGE_LOWEST = 16;
constexpr int AGE_HIGHEST = 40;
constexpr int SKILL_MINIMUM_LOWEST = 1;
constexpr int SKILL_MINIMUM_HIGHEST = 100;
constexpr int COUNT_HIGHEST = 99;
constexpr int PORTRAITS_TO_DRAW = 37;
// A starting stable that cannot be filled (a world without enough light, lowly ranked free
// agents) stops short instead of drawing for ever.
constexpr int MAX_STABLE_DRAWS = 1 << 20;

// The average covers the six fighting potentials, leaves charisma out and truncates to an integer.
int FightPotentialAverage(const BoxerRecord& b) {
    int sum = 0;
    for (Skill s : {STRENGTH, ENDURANCE, AGILITY, QUICKNESS, STAMINA, TECHNIQUE})
        sum += b.potential[s];
    return sum / 6;
}

const char* SurnameOf(const BoxerRecord& b) {
    // Surname index 0, or one past the loaded count, yields an empty name that sorts first.
    if (b.lastName < 1 || b.lastName > world.surnameCount) return "";
    return world.surnames[b.lastName].name;
}

bool Kept(const BoxerRecord& b, int mode) {
    // The player's own boxers and retired ones are never listed. In statistics mode a category
    // filter of 0 matches every category. In skills mode a cleared minimum of 0 passes every
    // boxer.
    if (b.owner == OWNER_PLAYER || b.owner == OWNER_RETIRED) return false;
    const int16_t* f = world.searchFilters;
    if (mode == SEARCH_BY_STATISTICS) {
        if (b.age < f[FILTER_AGE_MIN] || b.age > f[FILTER_AGE_MAX] || b.wins < f[FILTER_WINS] ||
            b.losses < f[FILTER_LOSSES] || b.koWins < f[FILTER_KNOCKOUTS] ||
            (f[FILTER_CATEGORY] != 0 && f[FILTER_CATEGORY] != b.category))
            return false;
    } else {
        for (int k = 0; k < 7; ++k) {
            if (b.skill[filterSkill[k]] < f[k]) return false;
        }
    }
    return true;
}

// The skill of a column 2..8 of the skills view.
Skill SkillOfColumn(int column) {
    // Columns 0 and 1 map to STRENGTH only to fill the table. Any column outside 2..8 is clamped,
    // so 9 reads as CHARISMA.
    static constexpr Skill skillOfColumn[9] = {STRENGTH, STRENGTH,  STRENGTH,  QUICKNESS, AGILITY,
                                               STAMINA,  ENDURANCE, TECHNIQUE, CHARISMA};
    return skillOfColumn[std::clamp(column, 2, 8)];
}

// Whether entry a comes before entry b in the column's order.
bool Before(int mode, int column, const BoxerRecord& a, const BoxerRecord& b) {
    // The surname comparison stops at NAME_LENGTH + 1 bytes.
    if (column == 1) return std::strncmp(SurnameOf(a), SurnameOf(b), NAME_LENGTH + 1) < 0;
    if (mode == SEARCH_BY_STATISTICS) {
        switch (column) {
            // Wins, draws, knockouts and category put the highest first; losses and age put the
            // lowest first.
            case 2: return a.wins > b.wins;
            case 3: return a.draws > b.draws;
            case 4: return a.losses < b.losses;
            case 5: return a.koWins > b.koWins;
            case 6: return a.age < b.age;
            default: return a.category > b.category;
        }
    }
    Skill s = SkillOfColumn(column);
    return a.skill[s] > b.skill[s];
}

// The column's order as a key a boxer, so the fast sort compares plain numbers in exactly
// Before's order: the figure itself, negated where the most come first; for the surname its
// first eight bytes as one number, the rest compared only between equal beginnings.
constexpr int PREFIX_BYTES = 8;
// There is one key per boxer index, so the fast sort's comparator looks up a key by the entry
// value it is handed.
struct ColumnKeys {
    float number[BOXER_COUNT];
    uint64_t prefix[BOXER_COUNT];
};
ColumnKeys columnKeys;

// Each key is negated where Before uses a greater-than comparison, so ascending keys give Before's
// order. For example, wins of 12 and 9 become -12 < -9, putting 12 first.
float NumberKey(int mode, int column, const BoxerRecord& b) {
    if (mode == SEARCH_BY_STATISTICS) {
        switch (column) {
            case 2: return -b.wins;
            case 3: return -b.draws;
            case 4: return b.losses;
            case 5: return -b.koWins;
            case 6: return b.age;
            default: return -b.category;
        }
    }
    return -b.skill[SkillOfColumn(column)];
}

// Bytes are packed first byte highest and as unsigned values, with zeros after the terminator.
// Comparing prefixes as integers therefore matches strncmp on the first eight bytes: "Ab" has 0
// where "Abc" has 'c', so "Ab" comes first.
uint64_t NamePrefix(const char* name) {
    uint64_t prefix = 0;
    bool ended = false;
    for (int k = 0; k < PREFIX_BYTES; ++k) {
        ended = ended || name[k] == '\0';
        prefix = prefix << 8 | (ended ? 0u : static_cast<unsigned char>(name[k]));
    }
    return prefix;
}

// Another portrait than every other boxer of the stable has.
void GiveOwnPortrait(BoxerRecord& b, int boxer) {
    for (int tries = 0; tries < MAX_STABLE_DRAWS; ++tries) {
        b.portrait = static_cast<int16_t>(R(PORTRAITS_TO_DRAW) + 1);
        bool taken = false;
        for (int16_t other : world.manager.stable) {
            // Empty slots (negative) and the boxer himself are skipped; Sign places him in the
            // stable before this runs.
            taken = taken ||
                    (other >= 0 && other != boxer && world.boxers[other].portrait == b.portrait);
        }
        if (!taken) return;
    }
}

int FirstEmptySlot() {
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if (world.manager.stable[slot] < 0) return slot;
    }
    return -1;
}

// This expects a free slot. MakeContractOffer checks for one before calling, and
// DrawStartingStable fills slots in order.
void Sign(int boxer, int years, int percent) {
    BoxerRecord& b = world.boxers[boxer];
    b.owner = OWNER_PLAYER;
    b.contractMonths = static_cast<int16_t>(12 * years);
    b.contractPercent = static_cast<int16_t>(percent);
    int slot = FirstEmptySlot();
    world.manager.stable[slot] = static_cast<int16_t>(boxer);
    world.trainingPool[slot] = 25;
    ++world.stableCount;
    // A lone boxer keeps the portrait he already has.
    if (world.stableCount > 1) GiveOwnPortrait(b, boxer);
    // An unranked boxer signed by a manager goes straight into the rankings.
    if (b.rank > 100) {
        for (int i = 0; i < BOXER_COUNT; ++i) {
            BoxerRecord& other = world.boxers[i];
            if (other.category == b.category && other.rank >= 95 && other.rank <= 100 &&
                other.owner != OWNER_PLAYER) {
                std::swap(b.rank, other.rank);
                break;
            }
        }
    }
}

} // namespace

int SkillOfFilter(int filter) {
    return filter >= 0 && filter < 7 ? filterSkill[filter] : -1;
}

bool Interested(int boxer) {
    if (!IsBoxerIndex(boxer)) return false;
    // At reputation 2 the limit is 35: a fighting-potential average above it is not interested.
    return FightPotentialAverage(world.boxers[boxer]) <= 10 * world.manager.reputation + 15;
}

void SearchBoxers(int mode) {
    int16_t* f = world.searchFilters;
    // The clamped ages are written back into the filters, so a cleared age minimum of 0 becomes 16
    // before filtering.
    f[FILTER_AGE_MIN] =
        static_cast<int16_t>(std::clamp<int>(f[FILTER_AGE_MIN], AGE_LOWEST, AGE_HIGHEST));
    f[FILTER_AGE_MAX] =
        static_cast<int16_t>(std::clamp<int>(f[FILTER_AGE_MAX], AGE_LOWEST, AGE_HIGHEST));
    int count = 0;
    for (int i = 0; i < BOXER_COUNT; ++i) {
        const BoxerRecord& b = world.boxers[i];
        if (!Kept(b, mode)) continue;
        if (world.searchSwitchOne && b.rank < UNRANKED_FROM) continue;
        if (world.searchSwitchTwo && !Interested(i)) continue;
        // The results come out in ascending boxer index, the input order both sorts start from.
        world.searchResults[count++] = static_cast<int16_t>(i);
    }
    world.searchResultCount = static_cast<int16_t>(count);
}

void SortResults(int mode, int column) {
    const int count = std::clamp<int>(world.searchResultCount, 0, BOXER_COUNT);
    int16_t* results = world.searchResults;
    // A single invalid entry leaves the whole list as it is.
    for (int i = 0; i < count; ++i)
        if (!IsBoxerIndex(results[i])) return; // a list that names nobody has no order
    ColumnKeys& keys = columnKeys;
    if (column == 1) {
        for (int i = 0; i < count; ++i)
            keys.prefix[results[i]] = NamePrefix(SurnameOf(world.boxers[results[i]]));
        FastExchangeSort(results, count, [&](int16_t a, int16_t b) {
            if (keys.prefix[a] != keys.prefix[b]) return keys.prefix[a] < keys.prefix[b];
            // The same first eight bytes: equal names when they ended there, else the rest.
            if ((keys.prefix[a] & 0xFF) == 0) return false;
            return std::strncmp(SurnameOf(world.boxers[a]) + PREFIX_BYTES,
                                SurnameOf(world.boxers[b]) + PREFIX_BYTES,
                                NAME_LENGTH + 1 - PREFIX_BYTES) < 0;
        });
        return;
    }
    bool numbers = true;
    for (int i = 0; i < count; ++i) {
        const float key = NumberKey(mode, column, world.boxers[results[i]]);
        keys.number[results[i]] = key;
        // A key that is not equal to itself is NaN.
        numbers = numbers && key == key;
    }
    // A skill that is no number ties with everything, which no order but the exchange sort's
    // own can follow.
    if (!numbers) {
        // The quadratic sort uses Before directly, where a NaN skill compares false both ways.
        ExchangeSortResults(mode, column);
        return;
    }
    FastExchangeSort(results, count,
                     [&](int16_t a, int16_t b) { return keys.number[a] < keys.number[b]; });
}

void ExchangeSortResults(int mode, int column) {
    const int count = std::clamp<int>(world.searchResultCount, 0, BOXER_COUNT);
    ExchangeSort(world.searchResults, count, [mode, column](int16_t a, int16_t b) {
        return Before(mode, column, world.boxers[a], world.boxers[b]);
    });
}

bool BoxerComesBefore(int mode, int column, int a, int b) {
    if (!IsBoxerIndex(a) || !IsBoxerIndex(b)) return false;
    return Before(mode, column, world.boxers[a], world.boxers[b]);
}

FilterRange RangeOfFilter(int filter) {
    // Skill minimums run 1..100. The category runs 0..CATEGORY_COUNT and wraps, with 0 meaning any
    // category in Kept. Age runs 16..40, and the remaining counts run 0..99.
    if (filter >= FILTER_MIN_STRENGTH && filter <= FILTER_MIN_CHARISMA)
        return {SKILL_MINIMUM_LOWEST, SKILL_MINIMUM_HIGHEST, false};
    switch (filter) {
        case FILTER_CATEGORY: return {0, CATEGORY_COUNT, true};
        case FILTER_AGE_MIN:
        case FILTER_AGE_MAX: return {AGE_LOWEST, AGE_HIGHEST, false};
        default: return {0, COUNT_HIGHEST, false};
    }
}

bool StepSearchFilter(int filter, int step) {
    if (filter < 0 || filter >= SEARCH_FILTER_COUNT || step == 0) return false;
    const FilterRange range = RangeOfFilter(filter);
    int16_t& value = world.searchFilters[filter];
    const int direction = step < 0 ? -1 : 1;
    if (range.wraps) {
        // Stepping up from CATEGORY_COUNT wraps to 0, and stepping down from 0 wraps to
        // CATEGORY_COUNT. A value held outside the range is first clamped into it.
        const int span = range.highest - range.lowest + 1;
        const int held = std::clamp<int>(value, range.lowest, range.highest);
        value =
            static_cast<int16_t>((held - range.lowest + direction + span) % span + range.lowest);
        return true;
    }
    int stepped = value + direction;
    // A value left outside the range (a cleared filter is 0) comes back in at its nearer end.
    if (stepped < range.lowest) {
        // A skill minimum of 0 stepped up becomes 1, while stepped down it returns false and is
        // unchanged. At 100, a step up likewise returns false.
        if (direction < 0) return false;
        stepped = range.lowest;
    } else if (stepped > range.highest) {
        if (direction > 0) return false;
        stepped = range.highest;
    }
    value = static_cast<int16_t>(stepped);
    return true;
}

bool MakeContractOffer(int boxer, int years, int percent) {
    if (!IsBoxerIndex(boxer) || years <= 0 || percent <= 0) {
        RaiseMessage(MESSAGE_OFFER_INCOMPLETE);
        return false;
    }
    // The signing's message tells this boxer's terms.
    world.negotiatingBoxer = static_cast<int16_t>(boxer);
    // The slot search and the stable count are both checked.
    if (FirstEmptySlot() < 0 || world.stableCount >= STABLE_SLOTS) {
        RaiseMessage(MESSAGE_STABLE_FULL);
        return false;
    }
    BoxerRecord& b = world.boxers[boxer];
    if (b.owner != OWNER_FREE) {
        RaiseMessage(MESSAGE_OFFER_REFUSED); // a retired or signed boxer takes no offer
        return false;
    }
    // Signed, he would meet one of his new stablemates in a fight already booked.
    if (BookedAgainstStable(boxer)) {
        RaiseMessage(MESSAGE_OPPONENT_OF_OWN_BOXER);
        return false;
    }
    const float reputation = world.manager.reputation;
    // A boxer refuses when his fighting-potential average exceeds R(10) + 5 + 10 * reputation.
    if (FightPotentialAverage(b) > R(10) + 5 + 10 * reputation) {
        RaiseMessage(MESSAGE_OFFER_REFUSED);
        return false;
    }
    // The offer grows with years, percent, negotiation and reputation. The demand grows with the
    // boxer's value and with a better rank: rank 20 adds 180 / (R(3) + 1).
    int offer =
        static_cast<int>(years * (R(5) + 2) + percent +
                         3 * world.manager.attributes[ATTRIBUTE_NEGOTIATION] + 25 * reputation);
    int demand = b.value / (R(15) + 5);
    demand += (200 - b.rank) / (R(3) + 1);
    if (offer <= demand) {
        RaiseMessage(MESSAGE_OFFER_REFUSED);
        return false;
    }
    // The message is raised before Sign.
    RaiseMessage(MESSAGE_CONTRACT_SIGNED);
    Sign(boxer, years, percent);
    return true;
}

void DrawStartingStable(int stableSize) {
    // Every slot and every fight record is cleared, so the history starts empty and no booked
    // fight remains.
    for (int16_t& slot : world.manager.stable) slot = -1;
    world.stableCount = 0;
    for (FightRecord& f : world.fights) {
        f.boxerA = -1;
        f.winner = WINNER_NOT_FOUGHT;
        f.year = 0;
        f.koRound = -1;
        f.tkoRound = -1;
    }
    for (BoxerRecord& b : world.boxers) {
        // Filling the history with the present rank gives a flat graph whose bars all show
        // GRAPH_SAME.
        for (int16_t& r : b.rankHistory) r = b.rank;
    }

    stableSize = std::clamp(stableSize, 0, STABLE_SLOTS);
    // The draw limit ends the loop even when too few boxers qualify, leaving a smaller stable.
    for (int draws = 0; world.stableCount < stableSize && draws < MAX_STABLE_DRAWS; ++draws) {
        int id = R(2450);
        BoxerRecord& b = world.boxers[id];
        float skills = 0;
        for (float s : b.skill) skills += s;
        // A boxer qualifies when he is free, in category 15 or above, ranked 91..100, and has an
        // average skill below 50.
        if (b.category < 15 || b.owner != OWNER_FREE || b.rank < 91 || b.rank > 100 ||
            skills / SKILL_COUNT >= 50)
            continue;
        b.owner = OWNER_PLAYER;
        b.contractMonths = static_cast<int16_t>(R(12) + 12);
        b.contractPercent = static_cast<int16_t>(R(8) + 2);
        // The stable was just cleared, so its count is also the next free slot.
        int slot = world.stableCount;
        world.manager.stable[slot] = static_cast<int16_t>(id);
        world.trainingPool[slot] = 25;
        ++world.stableCount;
        GiveOwnPortrait(b, id);
    }

    // With every filter cleared, the search lists all free boxers by surname, which forms the new
    // career's starting market.
    for (int16_t& f : world.searchFilters) f = 0;
    world.searchResultCount = 0;
    SearchBoxers(SEARCH_BY_SKILLS);
    SortResults(SEARCH_BY_SKILLS, 1);
    // age / 30 is integer division before the conversion: age 45 gives 1 + R(2).
    world.manager.reputation = static_cast<float>(world.manager.age / 30 + R(2));
}
