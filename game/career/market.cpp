/** @file market.cpp Searching, sorting, offering and signing. */
#include "game/career/market.h"

#include <algorithm>
#include <cstring>

#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

constexpr int filterSkill[7] = {STRENGTH, AGILITY,   ENDURANCE, QUICKNESS,
                                STAMINA,  TECHNIQUE, CHARISMA};
constexpr int UNRANKED_FROM = 101;
constexpr int AGE_LOWEST = 16;
constexpr int AGE_HIGHEST = 40;
constexpr int PORTRAITS_TO_DRAW = 37;
// A starting stable that cannot be filled (a world without enough light, lowly ranked free
// agents) stops short instead of drawing for ever.
constexpr int MAX_STABLE_DRAWS = 1 << 20;

int FightPotentialAverage(const BoxerRecord& b) {
    int sum = 0;
    for (Skill s : {STRENGTH, ENDURANCE, AGILITY, QUICKNESS, STAMINA, TECHNIQUE})
        sum += b.potential[s];
    return sum / 6;
}

const char* SurnameOf(const BoxerRecord& b) {
    if (b.lastName < 1 || b.lastName > world.surnameCount) return "";
    return world.surnames[b.lastName].name;
}

bool Kept(const BoxerRecord& b, int mode) {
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

// Whether entry a comes before entry b in the column's order.
bool Before(int mode, int column, const BoxerRecord& a, const BoxerRecord& b) {
    if (column == 1) return std::strncmp(SurnameOf(a), SurnameOf(b), NAME_LENGTH + 1) < 0;
    if (mode == SEARCH_BY_STATISTICS) {
        switch (column) {
            case 2: return a.wins > b.wins;
            case 3: return a.draws > b.draws;
            case 4: return a.losses < b.losses;
            case 5: return a.koWins > b.koWins;
            case 6: return a.age < b.age;
            default: return a.category > b.category;
        }
    }
    static constexpr Skill skillOfColumn[9] = {STRENGTH, STRENGTH,  STRENGTH,  QUICKNESS, AGILITY,
                                               STAMINA,  ENDURANCE, TECHNIQUE, CHARISMA};
    Skill s = skillOfColumn[std::clamp(column, 2, 8)];
    return a.skill[s] > b.skill[s];
}

// Another portrait than every other boxer of the stable has.
void GiveOwnPortrait(BoxerRecord& b, int boxer) {
    for (int tries = 0; tries < MAX_STABLE_DRAWS; ++tries) {
        b.portrait = static_cast<int16_t>(R(PORTRAITS_TO_DRAW) + 1);
        bool taken = false;
        for (int16_t other : world.manager.stable) {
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

void Sign(int boxer, int years, int percent) {
    BoxerRecord& b = world.boxers[boxer];
    b.owner = OWNER_PLAYER;
    b.contractMonths = static_cast<int16_t>(12 * years);
    b.contractPercent = static_cast<int16_t>(percent);
    int slot = FirstEmptySlot();
    world.manager.stable[slot] = static_cast<int16_t>(boxer);
    world.trainingPool[slot] = 25;
    ++world.stableCount;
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
    return FightPotentialAverage(world.boxers[boxer]) <= 10 * world.manager.reputation + 15;
}

void SearchBoxers(int mode) {
    int16_t* f = world.searchFilters;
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
        world.searchResults[count++] = static_cast<int16_t>(i);
    }
    world.searchResultCount = static_cast<int16_t>(count);
}

void SortResults(int mode, int column) {
    int16_t* results = world.searchResults;
    const int count = std::clamp<int>(world.searchResultCount, 0, BOXER_COUNT);
    // The exchange sort of every pair keeps the order stable from run to run.
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (Before(mode, column, world.boxers[results[i]], world.boxers[results[j]]))
                std::swap(results[i], results[j]);
        }
    }
}

bool MakeContractOffer(int boxer, int years, int percent) {
    if (!IsBoxerIndex(boxer) || years <= 0 || percent <= 0) {
        RaiseMessage(MESSAGE_OFFER_INCOMPLETE);
        return false;
    }
    if (FirstEmptySlot() < 0 || world.stableCount >= STABLE_SLOTS) {
        RaiseMessage(MESSAGE_STABLE_FULL);
        return false;
    }
    BoxerRecord& b = world.boxers[boxer];
    if (b.owner != OWNER_FREE) {
        RaiseMessage(MESSAGE_OFFER_REFUSED); // a retired or signed boxer takes no offer
        return false;
    }
    const float reputation = world.manager.reputation;
    if (FightPotentialAverage(b) > R(10) + 5 + 10 * reputation) {
        RaiseMessage(MESSAGE_OFFER_REFUSED);
        return false;
    }
    int offer =
        static_cast<int>(years * (R(5) + 2) + percent +
                         3 * world.manager.attributes[ATTRIBUTE_NEGOTIATION] + 25 * reputation);
    int demand = b.value / (R(15) + 5);
    demand += (200 - b.rank) / (R(3) + 1);
    if (offer <= demand) {
        RaiseMessage(MESSAGE_OFFER_REFUSED);
        return false;
    }
    RaiseMessage(MESSAGE_CONTRACT_SIGNED);
    Sign(boxer, years, percent);
    return true;
}

void DrawStartingStable(int stableSize) {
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
        for (int16_t& r : b.rankHistory) r = b.rank;
    }

    stableSize = std::clamp(stableSize, 0, STABLE_SLOTS);
    for (int draws = 0; world.stableCount < stableSize && draws < MAX_STABLE_DRAWS; ++draws) {
        int id = R(2450);
        BoxerRecord& b = world.boxers[id];
        float skills = 0;
        for (float s : b.skill) skills += s;
        if (b.category < 15 || b.owner != OWNER_FREE || b.rank < 91 || b.rank > 100 ||
            skills / SKILL_COUNT >= 50)
            continue;
        b.owner = OWNER_PLAYER;
        b.contractMonths = static_cast<int16_t>(R(12) + 12);
        b.contractPercent = static_cast<int16_t>(R(8) + 2);
        int slot = world.stableCount;
        world.manager.stable[slot] = static_cast<int16_t>(id);
        world.trainingPool[slot] = 25;
        ++world.stableCount;
        GiveOwnPortrait(b, id);
    }

    for (int16_t& f : world.searchFilters) f = 0;
    world.searchResultCount = 0;
    SearchBoxers(SEARCH_BY_SKILLS);
    SortResults(SEARCH_BY_SKILLS, 1);
    world.manager.reputation = static_cast<float>(world.manager.age / 30 + R(2));
}
