// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world.h The world tables: every boxer, fight, nation, weight category and name of
 *  the game, the manager and his stable, the calendar and the books. Fixed-size tables
 *  with fields of the widths a save slot stores; nothing here is ever grown or shrunk. */
#pragma once
#include <cstdint>

constexpr int BOXER_COUNT = 2500;
constexpr int FIGHT_COUNT = 10000;
constexpr int NATION_COUNT = 60;   // nations 1..60; entry 0 stays empty
constexpr int CATEGORY_COUNT = 17; // categories 1..17, 1 the heaviest
constexpr int BOXERS_PER_CATEGORY_AT_START = 100;
constexpr int STABLE_SLOTS = 6;
constexpr int SKILL_COUNT = 7;
constexpr int RANK_HISTORY_MONTHS = 12;
constexpr int TRAINING_TYPES = 6;
constexpr int BOOK_MONTHS = 12;
constexpr int BOOK_ITEMS = 4;
// The four items of a month's income and expense rows.
enum IncomeItem : int {
    INCOME_PURSES = 0,   // the manager's part of his boxers' purses
    INCOME_SPONSORS = 1, // sponsor deals accepted
    INCOME_CHARISMA = 2, // what the stable's charisma brings in
    INCOME_OTHER = 3,    // a world's invented past only
};
enum ExpenseItem : int {
    EXPENSE_OTHER = 0,     // a world's invented past only
    EXPENSE_EQUIPMENT = 1, // the chosen equipment level's price
    EXPENSE_STAFF = 2,     // the chosen support staff level's price
    EXPENSE_SUNDRY = 3,    // a world's invented past only
};
constexpr int EQUIPMENT_LEVELS = 4;
constexpr int STAFF_LEVELS = 3;
constexpr int RECENT_RESULTS = 10;
constexpr int SEARCH_FILTER_COUNT = 15;
constexpr int RANKING_ROWS = 100;
constexpr int NAME_LENGTH = 20;        // characters of a name, nation or category text
constexpr int SHORT_NATION_LENGTH = 3; // "ARG"
constexpr int MANAGER_NAME_SIZE = 32;
constexpr int FIRST_NAME_POOL_SIZE = 408; // entry 0 empty, up to 407 names
constexpr int SURNAME_POOL_SIZE = 5700;   // entry 0 empty
constexpr int CULTURE_COUNT = 9;

constexpr int16_t OWNER_FREE = -1;
constexpr int16_t OWNER_PLAYER = 0;
constexpr int16_t OWNER_RETIRED = -3;
constexpr int16_t WINNER_NOT_FOUGHT = -1;
constexpr int16_t WINNER_DRAW = 9999;

enum Skill {
    STRENGTH,
    ENDURANCE,
    AGILITY,
    QUICKNESS,
    STAMINA,
    CHARISMA,
    TECHNIQUE,
};
static_assert(TECHNIQUE + 1 == SKILL_COUNT);

// Name cultures: which name files a nation's boxers draw from.
enum Culture {
    CULTURE_NONE,
    CULTURE_CHINESE,
    CULTURE_EAST,
    CULTURE_ENGLISH,
    CULTURE_FRENCH,
    CULTURE_GERMAN,
    CULTURE_HOLLAND,
    CULTURE_ITALIAN,
    CULTURE_JAPANESE,
    CULTURE_SPANISH,
};
static_assert(CULTURE_SPANISH == CULTURE_COUNT);

enum ManagerAttribute {
    ATTRIBUTE_TRAINING,
    ATTRIBUTE_SCOUTING,
    ATTRIBUTE_PSYCHOLOGY,
    ATTRIBUTE_NEGOTIATION,
    ATTRIBUTE_FIFTH,
    ATTRIBUTE_COUNT
};

enum ManagerCounter {
    COUNTER_WINS,
    COUNTER_DRAWS,
    COUNTER_LOSSES,
    COUNTER_TITLES_WON,
    COUNTER_TITLES_LOST,
    COUNTER_COUNT
};

struct BoxerRecord {
    int32_t id; // the record's own index, rewritten before every ranking sort
    int16_t firstName;
    int16_t lastName; // 0, the empty entry, for boxers whose nation draws no surname
    int16_t age;
    int16_t heightCm;
    int16_t weightLbs;
    int16_t owner; // OWNER_FREE, OWNER_PLAYER or OWNER_RETIRED
    int16_t nation;
    int16_t trait; // 0..4, a descriptive word only
    int16_t wins;
    int16_t draws;
    int16_t losses;
    int16_t koWins;
    int16_t portrait; // 1..38
    uint8_t rightHanded;
    float skill[SKILL_COUNT];
    int16_t potential[SKILL_COUNT]; // the cap of each skill
    int16_t category;
    int16_t rank;
    int16_t value; // the standing score the rankings sort by
    int16_t contractMonths;
    int16_t contractPercent;
    int16_t fitness;
    int16_t morale;
    uint8_t retiring;
    int16_t rankHistory[RANK_HISTORY_MONTHS]; // [0] the newest month
};

struct FightRecord {
    int16_t boxerA; // the booking side; -1 marks a free record
    int16_t boxerB;
    int16_t month;
    int16_t year;
    int16_t winner; // WINNER_NOT_FOUGHT, WINNER_DRAW or a boxer index
    int16_t koRound;
    int16_t tkoRound;
    uint8_t unanimous;
    int16_t scoreA; // three judges summed
    int16_t scoreB;
    int16_t purse;
    int16_t rounds;
};

struct Nation {
    char longName[30];
    char shortName[4];
    int16_t data1; // weight in the draw of boxers of categories 5..17
    int16_t data2; // weight in the draw of boxers of categories 1..4
};

struct WeightCategory {
    char name[NAME_LENGTH + 1];
    char shortName[NAME_LENGTH + 1]; // the boxer-search column
    int16_t limitLbs;
};

struct NameEntry {
    char name[NAME_LENGTH + 1];
    int16_t culture;
};

struct ManagerRecord {
    int32_t reserved;
    int16_t age;
    float reputation;             // 0..9
    int16_t stable[STABLE_SLOTS]; // boxer index per slot, -1 empty
    int16_t nation;
    int16_t attributes[ATTRIBUTE_COUNT];
    int16_t counters[COUNTER_COUNT];
};

struct World {
    BoxerRecord boxers[BOXER_COUNT];
    FightRecord fights[FIGHT_COUNT];

    // Read from the data files by every new world; a save does not store these.
    Nation nations[NATION_COUNT + 1];
    WeightCategory categories[CATEGORY_COUNT + 1];
    int16_t categoryCounters[CATEGORY_COUNT + 1]; // boxers placed while a world is made
    NameEntry firstNames[FIRST_NAME_POOL_SIZE];
    NameEntry surnames[SURNAME_POOL_SIZE];
    int16_t firstNameCount;
    int16_t surnameCount;

    // The calendar: the program starts in month index 4.
    int32_t month = 4;
    int32_t year;
    // Copied from the interface texts at start-up; a save does not store them.
    char monthAbbreviations[BOOK_MONTHS][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // Money and books.
    int32_t money;
    int16_t income[BOOK_MONTHS][BOOK_ITEMS];
    int16_t expense[BOOK_MONTHS][BOOK_ITEMS];
    int32_t careerEarnings;
    int16_t equipmentPrices[EQUIPMENT_LEVELS];
    int16_t staffPrices[STAFF_LEVELS];
    int16_t equipmentLevel;
    int16_t browsedEquipmentLevel;
    int16_t staffLevel;
    int16_t browsedStaffLevel;

    // The manager and the arrays that run parallel to his stable.
    ManagerRecord manager;
    char managerName[MANAGER_NAME_SIZE];
    int16_t stableCount;
    int16_t trainingPool[STABLE_SLOTS];
    int16_t trainingAllocation[STABLE_SLOTS][TRAINING_TYPES];
    uint8_t booked[STABLE_SLOTS];
    uint8_t talked[STABLE_SLOTS];
    int16_t sponsorAmount[STABLE_SLOTS];
    int16_t sponsorKind[STABLE_SLOTS];
    int16_t sponsorMonths[STABLE_SLOTS];
    uint8_t sponsorAccepted[STABLE_SLOTS];
    uint8_t managerAgeNoticeShown; // saved in the manager block's reserved bytes
    uint8_t contractWarningShown;  // saved in the manager block's reserved bytes

    int16_t recentResults[RECENT_RESULTS]; // 1 win, 2 loss, 3 draw, 0 none; newest last

    // The popup message and what it is about; a save does not store these.
    int16_t message;    // 0 none
    int16_t eventBoxer; // the boxer a message names
    int16_t eventSlot;  // an amount factor or a stable slot, by message
    uint8_t careerOver; // dismissing the message then ends the career
    int16_t redMonths;  // month-ends closed in the red, saved in the manager block

    // The boxer search: the seven minimum skills first, then the statistics filters.
    int16_t searchFilters[SEARCH_FILTER_COUNT];
    uint8_t searchSwitchOne;
    uint8_t searchSwitchTwo;
    int16_t searchResults[BOXER_COUNT];
    int16_t searchResultCount;
    int16_t negotiatingBoxer;

    // Selections the screens keep across a save.
    uint8_t managerPanelOpen; // the manager's attribute panel shows over the screen
    int16_t selectedBoxer = -1;
    int16_t overviewTab = 1;
    int16_t selectedSlot = -1;
    int16_t viewCategory = 1;
    int16_t shownBooking = -1;
    int16_t opponent = -1;
    int16_t rankingRows[RANKING_ROWS];
};

extern World world;

// The six skills a fight uses: all but charisma.
constexpr Skill FIGHT_SKILLS[] = {STRENGTH, ENDURANCE, AGILITY, QUICKNESS, STAMINA, TECHNIQUE};

// The truncated sum of the six fight skills, by which computer boxers' bouts are decided.
inline int FightSkillSum(const BoxerRecord& b) {
    float sum = 0;
    for (Skill s : FIGHT_SKILLS) sum += b.skill[s];
    return static_cast<int>(sum);
}

// Range checks every rule uses before it indexes a table with a stored number.
inline bool IsBoxerIndex(int index) {
    return index >= 0 && index < BOXER_COUNT;
}
inline bool IsCategory(int category) {
    return category >= 1 && category <= CATEGORY_COUNT;
}
inline bool IsNation(int nation) {
    return nation >= 1 && nation <= NATION_COUNT;
}
