// SPDX-License-Identifier: GPL-3.0-or-later
// Every field of every block of a real career's save, written out of its range one at a time:
// each damaged save is refused with a message naming that value, and the game in play stays
// exactly as it was. The walk of the file finds the fields, so a field added to the layout
// without a range fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/career/month_advance.h"
#include "game/saves/save_checks.h"
#include "game/saves/save_ranges.h"
#include "game/saves/save_slot.h"
#include "game/saves/slot_layout.h"
#include "game/sim/booked_fights.h"
#include "game/sim/career_driver.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

struct WalkedField {
    size_t position;
    int width; // bytes in the file
    const void* address;
};

// Walks the layout like the reader and notes where each value lies in the file.
class FieldRecorder {
public:
    size_t position = 0;
    bool layoutHolds = true;
    std::vector<WalkedField> fields;
    std::vector<std::pair<size_t, size_t>> texts, reserved;

    void I8(uint8_t& v) { Note(&v, 1); }
    void I16(int16_t& v) { Note(&v, 2); }
    void I32(int32_t& v) { Note(&v, 4); }
    void F32(float& v) { Note(&v, 4); }
    void LowHalf(int32_t& v) { Note(&v, 2); }
    void Bytes(char*, size_t n) {
        texts.push_back({position, n});
        position += n;
    }
    void Reserved(size_t n) {
        reserved.push_back({position, n});
        position += n;
    }
    void At(size_t offset) { layoutHolds = layoutHolds && position == offset; }
    template <size_t N, typename Walk>
    void Record(Walk&& walk) {
        const size_t start = position;
        walk(*this);
        layoutHolds = layoutHolds && position == start + N;
    }

private:
    void Note(const void* address, int width) {
        fields.push_back({position, width, address});
        position += static_cast<size_t>(width);
    }
};

// Just outside lo..hi on either side where the field's width can hold it, else the width's
// own extreme there; NaN and the infinities for a float.
std::vector<double> HostileValues(const StoredRange& r) {
    if (r.type == StoredType::F32) return {r.lo - 1, r.hi + 1, std::nan(""), -INFINITY, INFINITY};
    double lowest = r.type == StoredType::U8    ? 0
                    : r.type == StoredType::I16 ? -32768
                                                : double(std::numeric_limits<int32_t>::min());
    double highest = r.type == StoredType::U8    ? 255
                     : r.type == StoredType::I16 ? 32767
                                                 : double(std::numeric_limits<int32_t>::max());
    std::vector<double> values;
    if (r.lo > lowest) values.push_back(r.lo - 1);
    if (r.hi < highest) values.push_back(r.hi + 1);
    return values;
}

void Put(std::vector<uint8_t>& image, const WalkedField& field, StoredType type, double value) {
    uint32_t bits;
    if (type == StoredType::F32) {
        float f = static_cast<float>(value);
        std::memcpy(&bits, &f, 4);
    } else {
        bits = static_cast<uint32_t>(static_cast<int64_t>(value));
    }
    for (int i = 0; i < field.width; ++i)
        image[field.position + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

class SaveDamageGenerator : public testing::Test {
protected:
    std::vector<uint8_t> good;
    std::vector<uint8_t> inPlay;

    void SetUp() override {
        // A career some months on: a stable, fought and booked fights, books, news.
        CareerDriver driver;
        driver.policy = CareerPolicy::SENSIBLE;
        Srand(17);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        StartCareer(driver, 30);
        for (int month = 0; month < 18; ++month) PlayCareerMonth(driver);
        good = MakeSlotImage();
        // The game in play is another one, so a half-load would show.
        Srand(18);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        inPlay = MakeSlotImage();
    }
};

// The records whose fields are damaged: the first and last of each table, the stable's
// boxers, a retired boxer, a fought, a booked and a free fight.
std::set<std::pair<std::string, int>> SampledRecords(const World& w) {
    std::set<std::pair<std::string, int>> chosen = {
        {"boxer", 0},         {"boxer", BOXER_COUNT - 1},
        {"fight", 0},         {"fight", FIGHT_COUNT - 1},
        {"search result", 0}, {"search result", BOXER_COUNT - 1},
        {"ranking row", 0},   {"ranking row", RANKING_ROWS - 1}};
    for (int16_t boxer : w.manager.stable)
        if (boxer >= 0) chosen.insert({"boxer", boxer});
    bool retired = false, fought = false, booked = false, free = false;
    for (int i = 0; i < BOXER_COUNT && !retired; ++i) {
        retired = w.boxers[i].owner == OWNER_RETIRED;
        if (retired) chosen.insert({"boxer", i});
    }
    for (int i = 0; i < FIGHT_COUNT; ++i) {
        const FightRecord& f = w.fights[i];
        bool* kind = f.boxerA == -1 ? &free : f.winner == WINNER_NOT_FOUGHT ? &booked : &fought;
        if (!*kind) chosen.insert({"fight", i});
        *kind = true;
    }
    return chosen;
}

} // namespace

TEST_F(SaveDamageGenerator, EveryFieldOutOfRangeIsRefusedByName) {
    std::string problem;
    ASSERT_TRUE(LoadSlotImage(good.data(), good.size(), problem)) << problem;
    // The ranges and the walk over the same tables, so each file position finds its range.
    auto tables = std::make_unique<World>(world);
    SavedFightValues tableFight = savedFightValues;
    FieldRecorder recorder;
    recorder.position = SAVE_TITLE_BYTES;
    WalkSlot(recorder, {*tables, tableFight});
    ASSERT_TRUE(recorder.layoutHolds);
    std::map<const void*, StoredRange> ranges;
    ForEachStoredRange(*tables, &tableFight,
                       [&](const StoredRange& r) { ranges.emplace(r.value, r); });
    const auto sampled = SampledRecords(*tables);
    ASSERT_TRUE(LoadSlotImage(inPlay.data(), inPlay.size(), problem)) << problem;

    // The game in play, byte for byte: a refused load must not have touched it.
    std::vector<uint8_t> playing(sizeof world);
    std::memcpy(playing.data(), &world, sizeof world);
    auto unchanged = [&] { return std::memcmp(playing.data(), &world, sizeof world) == 0; };

    std::map<const void*, size_t> lastVisit; // the later copy of a value is the one loaded
    for (size_t i = 0; i < recorder.fields.size(); ++i) lastVisit[recorder.fields[i].address] = i;

    int damaged = 0, refused = 0, wholeWidth = 0;
    for (size_t i = 0; i < recorder.fields.size(); ++i) {
        const WalkedField& field = recorder.fields[i];
        auto found = ranges.find(field.address);
        ASSERT_NE(found, ranges.end()) << "the value at byte " << field.position << " has no range";
        const StoredRange& range = found->second;
        if (lastVisit[field.address] != i) continue;
        if (range.record && !sampled.count({range.record, range.index})) continue;
        std::vector<double> values = HostileValues(range);
        // A 16-bit copy of a 32-bit value, or a value the rules leave anywhere in its width.
        if (field.width == 2 && range.type == StoredType::I32) values.clear();
        wholeWidth += values.empty();
        for (double value : values) {
            SCOPED_TRACE(StoredRangeName(range) + " = " + std::to_string(value) + " at byte " +
                         std::to_string(field.position));
            std::vector<uint8_t> image = good;
            Put(image, field, range.type, value);
            ++damaged;
            std::string why;
            if (LoadSlotImage(image.data(), image.size(), why)) continue;
            ++refused;
            EXPECT_NE(why.find(StoredRangeName(range)), std::string::npos) << why;
            ASSERT_TRUE(unchanged()) << "a refused save changed the game";
        }
    }
    std::printf("[ damages  ] %d of %d damaged saves refused; %d values may take any value of "
                "their width\n",
                refused, damaged, wholeWidth);
    EXPECT_EQ(refused, damaged);
    EXPECT_GT(damaged, 500);
    EXPECT_TRUE(MakeSlotImage() == inPlay);

    // A title or a name without its end is refused; reserved bytes are never read.
    for (auto [at, size] : recorder.texts) {
        std::vector<uint8_t> image = good;
        std::memset(&image[at], 'A', size);
        EXPECT_FALSE(LoadSlotImage(image.data(), image.size(), problem)) << "text at " << at;
    }
    std::vector<uint8_t> image = good;
    std::memset(image.data(), 'A', SAVE_TITLE_BYTES);
    EXPECT_FALSE(LoadSlotImage(image.data(), image.size(), problem));
    EXPECT_NE(problem.find("title"), std::string::npos) << problem;
    image = good;
    for (auto [at, size] : recorder.reserved) std::memset(&image[at], 0x5A, size);
    ASSERT_TRUE(LoadSlotImage(image.data(), image.size(), problem)) << problem;
    EXPECT_TRUE(MakeSlotImage() == good);
}

// The lowest skill real play writes: a worn-out boxer whose last fight's injury took his caps
// to 0 fades with the month's training and loses a year's worth more as he retires at the
// turn of the year. His save must load.
TEST(SaveRanges, AWornOutBoxerRetiringAtTheTurnOfTheYearStillLoads) {
    Srand(23);
    world.month = 11;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    const int worn = 40, other = 41;
    for (int slot : {0, 1}) {
        BoxerRecord& b = world.boxers[slot == 0 ? worn : other];
        world.manager.stable[slot] = static_cast<int16_t>(slot == 0 ? worn : other);
        b.owner = OWNER_PLAYER;
        b.contractMonths = 12;
    }
    world.stableCount = 2;
    BoxerRecord& b = world.boxers[worn];
    b.age = 40;
    b.retiring = 1;
    for (int s = 0; s < SKILL_COUNT; ++s) {
        b.skill[s] = 0;
        b.potential[s] = 0;
    }
    world.expense[11][1] = 0; // no equipment: training fades skills the most
    world.money = 100000;
    world.message = 0;
    AdvanceMonth();
    ASSERT_EQ(b.owner, OWNER_RETIRED);
    float lowestSkill = 0;
    int lowestPotential = 0;
    for (int s = 0; s < SKILL_COUNT; ++s) {
        lowestSkill = std::min(lowestSkill, b.skill[s]);
        lowestPotential = std::min<int>(lowestPotential, b.potential[s]);
    }
    // With this seed the year takes 4 from one skill.
    EXPECT_LT(lowestSkill, -4.0f);
    EXPECT_LT(lowestPotential, -2);
    std::string problem;
    EXPECT_TRUE(CheckLoadedWorld(world, problem)) << problem;
    const std::vector<uint8_t> image = MakeSlotImage();
    EXPECT_TRUE(LoadSlotImage(image.data(), image.size(), problem)) << problem;
}

// Fights decided by the monitor icon, booked by the move to the result and paid by its click,
// one after another on one world: every record, counter and purse they write loads.
TEST(SaveRanges, FightsBookedAsTheResultScreenBooksThemStillLoad) {
    Srand(31);
    world.month = 2;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    const int a = 10, b = 11;
    world.boxers[a].owner = OWNER_PLAYER;
    world.boxers[a].contractMonths = 12;
    world.manager.stable[0] = a;
    world.stableCount = 1;
    const std::string report = RunBookedFights({31, a, b, 60, 12, false});
    ASSERT_NE(report.find("60 fights"), std::string::npos) << report;
    EXPECT_GT(world.careerEarnings, 0);
    std::string problem;
    EXPECT_TRUE(CheckLoadedWorld(world, problem)) << problem;
    const std::vector<uint8_t> image = MakeSlotImage();
    ASSERT_TRUE(LoadSlotImage(image.data(), image.size(), problem)) << problem;
    EXPECT_TRUE(MakeSlotImage() == image);
}
