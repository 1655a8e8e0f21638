// SPDX-License-Identifier: GPL-3.0-or-later
/** @file generate.cpp New world generation. The order of the draws is part of every rule
 *  here: one seed must give the same world on every machine. */
#include "game/world/generate.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/data_folder.h"
#include "engine/tools.h"
#include "game/world/random.h"
#include "game/world/ranking.h"
#include "game/world/world.h"
#include "game/world/world_data.h"

namespace {

// A draw that keeps being refused is abandoned after this many tries. Data that passed
// CheckWorldData never gets near it; it only keeps damaged tables from hanging the game.
constexpr int MAX_DRAW_TRIES = 1 << 20;

// The age span for a fresh world: CreateBoxer makes ages 16 + R(24).
constexpr int NEW_WORLD_AGE_SPAN = 23;
// Categories 1 through this one draw their nation by the data2 weight column; all lighter
// categories use data1.
constexpr int HEAVY_GROUP_LAST_CATEGORY = 4;
// These are the starting cash and stable size. The stable count also multiplies every price that
// SetRunningCostPrices sets.
constexpr int STARTING_MONEY = 225;
constexpr int STARTING_STABLE_COUNT = 2;
constexpr int TRAINING_POINTS = 25;

// This saturates instead of wrapping: a value above hi becomes hi before the narrowing cast.
int16_t Clamp16(int value, int lo, int hi) {
    return static_cast<int16_t>(std::clamp(value, lo, hi));
}

// Its first random draw is the manager's nation, so it has to stay the first step of BuildWorld if
// one seed is to keep giving one world.
void ResetManagerAndBooks() {
    std::snprintf(world.managerName, sizeof world.managerName, "New Manager");
    world.manager.age = 25;
    world.manager.nation = static_cast<int16_t>(R(60) + 1);
    for (int16_t& a : world.manager.attributes) a = 1;
    for (int16_t& c : world.manager.counters) c = 0;

    world.money = STARTING_MONEY;
    world.stableCount = STARTING_STABLE_COUNT;
    world.careerEarnings = 0;
    // Nothing of the last career's running costs, deals or red month-ends follows the manager
    // into a new one: its bills would fall on a stable that never chose them.
    world.redMonths = 0;
    world.equipmentLevel = world.browsedEquipmentLevel = 0;
    world.staffLevel = world.browsedStaffLevel = 0;
    world.managerAgeNoticeShown = 0;
    world.contractWarningShown = 0;
    for (int16_t& r : world.recentResults) r = 0;
    world.selectedBoxer = -1;
    world.year = CurrentYear();

    // The months of this year already gone get a plausible past; the others keep theirs.
    for (int m = 0; m < world.month && m < BOOK_MONTHS; ++m) {
        int16_t* in = world.income[m];
        in[INCOME_PURSES] = static_cast<int16_t>(R(10) + 5);
        in[INCOME_SPONSORS] = static_cast<int16_t>(R(7) + 3);
        in[INCOME_CHARISMA] = 0;
        in[INCOME_OTHER] = static_cast<int16_t>(R(5) + 1);
        int16_t* out = world.expense[m];
        out[EXPENSE_OTHER] = static_cast<int16_t>(R(10) + 3);
        out[EXPENSE_EQUIPMENT] = static_cast<int16_t>(R(5) + 2);
        out[EXPENSE_STAFF] = 0;
        out[EXPENSE_SUNDRY] = static_cast<int16_t>(R(5) + 1);
    }

    // Every slot is emptied (boxer -1) and its deals and training cleared, not only the first
    // stableCount slots.
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        world.manager.stable[slot] = -1;
        world.booked[slot] = 0;
        world.talked[slot] = 0;
        world.sponsorAmount[slot] = world.sponsorKind[slot] = world.sponsorMonths[slot] = 0;
        world.sponsorAccepted[slot] = 0;
        world.trainingPool[slot] = TRAINING_POINTS;
        for (int16_t& points : world.trainingAllocation[slot]) points = 0;
    }
    for (int16_t& f : world.searchFilters) f = 0;

    // The whole schedule is cleared: every entry gets boxer -1, no winner and no knockout rounds.
    for (FightRecord& f : world.fights) {
        f.boxerA = -1;
        f.winner = WINNER_NOT_FOUGHT;
        f.koRound = -1;
        f.tkoRound = -1;
    }
}

} // namespace

// The copies use the world arrays' sizes. The category counters are zeroed here because
// CreateBoxer fills the categories in order by reading them.
void TakeWorldData(const WorldData& data) {
    std::memcpy(world.nations, data.nations, sizeof world.nations);
    std::memcpy(world.categories, data.categories, sizeof world.categories);
    for (int16_t& c : world.categoryCounters) c = 0;
    std::memcpy(world.firstNames, data.firstNames, sizeof world.firstNames);
    std::memcpy(world.surnames, data.surnames, sizeof world.surnames);
    world.firstNameCount = data.firstNameCount;
    world.surnameCount = data.surnameCount;
}

namespace {

// Records and standing for every boxer, so the rankings look lived-in from the start.
void InventPastCareers() {
    // A loss depends on the highest value among the boxers already walked, so the records depend
    // on index order as well as on the draws.
    int highestValue = 0;
    for (BoxerRecord& b : world.boxers) {
        // For age 25 and rank 40 this gives R(25) + 31 fights.
        int fights = R(b.age) + 51 - b.rank / 2;
        // A teenager ranked below 15th gets a short record instead: at age 17, R(2) + 10 fights.
        if (b.age < 19 && b.rank > 15) fights = R(b.age - 15) + 10;

        for (int f = 0; f < fights; ++f) {
            // Boxers ranked above 50th win when R(10) is above 2, and a high value makes a KO win
            // likelier.
            if (b.rank < 50 && R(10) > 2) {
                ++b.wins;
                if (R(250) < b.value || R(10) < 2) ++b.koWins;
            } else {
                // An r of 5 or 6 adds nothing. An r above 44 adds a loss only when the value is
                // below the highest so far divided by 1.25.
                int r = R(100);
                if (r < 5) {
                    ++b.draws;
                } else if (r > 6 && r < 45) {
                    ++b.wins;
                } else if (r > 44) {
                    if (b.value < highestValue / 1.25) ++b.losses;
                }
            }
        }
        // A winning record with almost no KOs gets a fresh KO count drawn below its wins.
        if (b.koWins < 2 && b.wins > 5) b.koWins = static_cast<int16_t>(R(b.wins));
        // A long winning record multiplies the standing; it is stored as a 16-bit value.
        if (b.wins > 10) b.value = static_cast<int16_t>(b.value * (b.wins / 10));
        highestValue = std::max(highestValue, static_cast<int>(b.value));
    }
}

// This runs after the reset set stableCount to 2. Equipment level 2 then costs (11 + R(11)) * 2,
// and staff level 2 costs (2*5 + 2 + 10) * 2 = 44.
void SetRunningCostPrices() {
    for (int k = 0; k < EQUIPMENT_LEVELS; ++k) {
        world.equipmentPrices[k] =
            static_cast<int16_t>((2 * k * k + 3 + R(5 * k + 1)) * world.stableCount);
    }
    world.equipmentPrices[3] = static_cast<int16_t>(world.equipmentPrices[3] + 5);
    for (int k = 0; k < STAFF_LEVELS; ++k) {
        world.staffPrices[k] = static_cast<int16_t>((k * (k + 3) + 2 + 5 * k) * world.stableCount);
    }
}

// This is DrawNation's fallback: the lowest-numbered nation with a positive weight in the needed
// column, or nation 1 when none has one.
int FirstNationWithWeight(bool heavy) {
    for (int n = 1; n <= NATION_COUNT; ++n) {
        if ((heavy ? world.nations[n].data2 : world.nations[n].data1) > 0) return n;
    }
    return 1;
}

// Each try draws a nation, then a test draw against its weight, so a larger weight passes more
// often. Both draws are used up on every try.
int DrawNation(int category) {
    bool heavy = category <= HEAVY_GROUP_LAST_CATEGORY;
    for (int tries = 0; tries < MAX_DRAW_TRIES; ++tries) {
        int n = R(60) + 1;
        int weight = heavy ? world.nations[n].data2 : world.nations[n].data1;
        if (R(10) < weight) return n;
    }
    return FirstNationWithWeight(heavy);
}

// Entries of the culture with a name; empty ones (a damaged file) are never drawn.
bool Acceptable(const NameEntry& entry, int culture) {
    return entry.culture == culture && entry.name[0] != '\0';
}

// Pools are indexed from 1, and entry 0 is never drawn. When the random tries fail, a scan takes
// the first acceptable entry. The result is 0, which labels show as empty, when count is below 1
// or no named entry has the culture.
int16_t DrawName(const NameEntry* pool, int count, int culture) {
    if (count < 1) return 0;
    for (int tries = 0; tries < MAX_DRAW_TRIES; ++tries) {
        int index = 1 + R(count);
        if (Acceptable(pool[index], culture)) return static_cast<int16_t>(index);
    }
    for (int index = 1; index <= count; ++index) {
        if (Acceptable(pool[index], culture)) return static_cast<int16_t>(index);
    }
    return 0;
}

void DrawPotentialsAndSkills(BoxerRecord& b) {
    // A boxer under 21 draws a higher ceiling. With top 100 and r 10, base is 90. Strength,
    // endurance, stamina and charisma then get 90 + R(10), and agility, quickness and technique
    // get 90 + R(100), all capped at 99.
    int top = b.age < 21 ? R(99) + 30 : R(99) + 10;
    int r = R(75);
    int base;
    if (r < 5) {
        base = static_cast<int>(top * 1.25);
    } else if (r < 25) {
        base = static_cast<int>(top * 0.9);
    } else {
        base = static_cast<int>(top * 0.7);
    }
    if (base < 1) base = 15;

    int16_t* p = b.potential;
    for (int s : {STRENGTH, ENDURANCE, STAMINA, CHARISMA})
        p[s] = static_cast<int16_t>(base + R(top - base));
    for (int s : {AGILITY, QUICKNESS, TECHNIQUE}) p[s] = static_cast<int16_t>(base + R(top));
    for (int s = 0; s < SKILL_COUNT; ++s) p[s] = std::min<int16_t>(p[s], 99);

    // Heavy boxers lose more quickness and agility, light ones more strength, endurance and
    // stamina.
    int k = b.category;
    // For category k, quickness and agility lose 3 + R((20 - k) * 3), and strength, endurance and
    // stamina lose 3 + R(k * 3). A result below 30 or 15 is redrawn just above that floor.
    for (int s : {QUICKNESS, AGILITY}) {
        p[s] = static_cast<int16_t>(p[s] - (R((20 - k) * 3) + 3));
        if (p[s] < 30) p[s] = static_cast<int16_t>(R(15) + 30);
    }
    for (int s : {STRENGTH, ENDURANCE, STAMINA}) {
        p[s] = static_cast<int16_t>(p[s] - (R(k * 3) + 3));
        if (p[s] < 15) p[s] = static_cast<int16_t>(R(10) + 15);
    }

    // Each skill starts between a third of its potential (integer division) and the potential
    // itself.
    for (int s = 0; s < SKILL_COUNT; ++s) b.skill[s] = RandomFloat(p[s] / 3, p[s]);
}

// Example: skill sum 150, category 5, age 20. ageBand is 4, so 150 * 15 / 4 gives 562, halved to
// 281 for a boxer under 21. Under 19 it would then be divided by 3.
int16_t StandingValue(const BoxerRecord& b) {
    float sum = 0;
    for (float s : b.skill) sum += s;
    int ageBand = std::max(1, b.age / 5); // at least 3 for every boxer the world makes
    int value =
        static_cast<int>(sum * static_cast<float>(20 - b.category) / static_cast<float>(ageBand));
    if (b.age < 21) value /= 2;
    if (b.age < 19) value /= 3;
    return static_cast<int16_t>(value);
}

} // namespace

bool NationUsesDarkPortraits(int nation) {
    return nation == 8 || nation == 15 || nation == 23 || nation == 30 || nation == 36 ||
           nation == 60;
}

// A Chinese-culture boxer keeps surname index 0, so his label shows the first name alone.
void PickBoxerName(int index) {
    if (!IsBoxerIndex(index)) return;
    BoxerRecord& b = world.boxers[index];
    int culture = CultureOfNation(b.nation);
    b.firstName = DrawName(world.firstNames, world.firstNameCount, culture);
    b.lastName =
        culture == CULTURE_CHINESE ? 0 : DrawName(world.surnames, world.surnameCount, culture);
}

// TakeWorldData must come first: this reads the category counters, the weight limits, the nation
// weights and the name pools.
void CreateBoxer(int index, int ageSpan) {
    if (!IsBoxerIndex(index)) return;
    BoxerRecord& b = world.boxers[index];

    b.retiring = 0;
    b.fitness = static_cast<int16_t>(R(4) + 5);
    b.morale = static_cast<int16_t>(R(8) + 1);
    b.wins = b.draws = b.losses = b.koWins = 0;
    b.rightHanded = 1;
    if (R(100) > 80) b.rightHanded = 0;
    // A new boxer owes nothing to the record he replaces: no contract, no old ranks.
    b.contractMonths = 0;
    b.contractPercent = 0;
    for (int16_t& r : b.rankHistory) r = 0;

    b.age = static_cast<int16_t>(R(ageSpan + 1) + 16);
    b.owner = OWNER_FREE;

    // Categories fill in order: the first one still short of BOXERS_PER_CATEGORY_AT_START takes
    // the boxer. Once every category is full, the category is R(17) + 1.
    int category = 0;
    for (int k = 1; k <= CATEGORY_COUNT && category == 0; ++k) {
        if (world.categoryCounters[k] < BOXERS_PER_CATEGORY_AT_START) {
            category = k;
            ++world.categoryCounters[k];
        }
    }
    if (category == 0) category = R(17) + 1;
    b.category = static_cast<int16_t>(category);

    b.trait = static_cast<int16_t>(R(5));

    const WeightCategory* limits = world.categories;
    // Higher category numbers are lighter. A boxer weighs between the next category's limit and
    // his own; limits 160 and 147 give 147 + R(13). The last category has no lighter neighbour, so
    // its boxers weigh its limit less R(10).
    if (category == CATEGORY_COUNT) {
        b.weightLbs = static_cast<int16_t>(limits[CATEGORY_COUNT].limitLbs - R(10));
    } else {
        int lighter = limits[category + 1].limitLbs;
        b.weightLbs = static_cast<int16_t>(lighter + R(limits[category].limitLbs - lighter));
    }

    // A weight of 180 lbs gives R(60) + 150, then held within 160..205.
    b.heightCm = Clamp16(R(b.weightLbs / 3) + 150, 160, 205);

    DrawPotentialsAndSkills(b);

    b.nation = static_cast<int16_t>(DrawNation(category));
    PickBoxerName(index);

    // The first portrait draw is made even when it is replaced, so every nation uses the same
    // number of draws.
    b.portrait = static_cast<int16_t>(R(30) + 1);
    if (NationUsesDarkPortraits(b.nation)) b.portrait = static_cast<int16_t>(R(10) + 29);

    // This comes last because it reads the skills, age and category drawn above.
    b.value = StandingValue(b);
}

// The order matters. The reset sets the stable count the prices use, the data sets the counters
// CreateBoxer reads, and the rankings must exist before InventPastCareers reads b.rank.
void BuildWorld(const WorldData& data) {
    ResetManagerAndBooks();
    TakeWorldData(data);
    for (int i = 0; i < BOXER_COUNT; ++i) CreateBoxer(i, NEW_WORLD_AGE_SPAN);
    RecomputeAllRankings();
    InventPastCareers();
    SetRunningCostPrices();
}

bool GenerateWorldFromFolder(const std::string& dataFolder) {
    // Read and check everything before touching the world, so bad data loses nothing.
    auto data = std::make_unique<WorldData>();
    ReadWorldData(dataFolder, *data);
    std::string problem;
    if (!CheckWorldData(*data, problem)) {
        ShowMessage("Korvanta cannot make a new world", problem.c_str());
        return false;
    }
    BuildWorld(*data);
    return true;
}

bool GenerateWorld() {
    // The folder is the path DataFilePath returns for an empty name.
    return GenerateWorldFromFolder(DataFilePath(""));
}
