// SPDX-License-Identifier: GPL-3.0-or-later
/** @file slot_loader_fuzz.cpp libFuzzer target: a save slot. The base is a real career's save
 *  (a world made from the shipped data, a stable, months of fights), so damage reaches every
 *  check. An input of a whole slot's size is loaded as it stands; any other input is a list of
 *  patches to the base: three bytes of offset, then one byte, or with the offset's top bit set
 *  two bytes little-endian (a 16-bit field's value). A refused slot must leave the game exactly
 *  as it was; an accepted one must pass the checks in play, and saved and loaded again must
 *  come back byte for byte. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "game/saves/save_checks.h"
#include "game/saves/save_slot.h"
#include "game/sim/career_driver.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

const std::vector<uint8_t>& BaseSave() {
    static const std::vector<uint8_t> base = [] {
        Srand(29);
        world.month = 4;
        if (!GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data")) std::abort();
        CareerDriver driver;
        driver.policy = CareerPolicy::RANDOM;
        driver.dice.state = 29;
        StartCareer(driver, 33);
        for (int month = 0; month < 14; ++month) PlayCareerMonth(driver);
        std::vector<uint8_t> image = MakeSlotImage();
        std::string problem;
        if (!LoadSlotImage(image.data(), image.size(), problem)) std::abort();
        // tools/fuzz-slot-loader.sh takes the base save as a seed of whole saves.
        if (const char* path = std::getenv("KORVANTA_FUZZ_SAVE_BASE")) {
            if (FILE* out = std::fopen(path, "wb")) {
                std::fwrite(image.data(), 1, image.size(), out);
                std::fclose(out);
            }
        }
        return image;
    }();
    return base;
}

std::vector<uint8_t> Patched(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image = BaseSave();
    size_t at = 0;
    while (at + 4 <= size) {
        uint32_t offset = data[at] | data[at + 1] << 8 | (data[at + 2] & 0x7f) << 16;
        bool wide = (data[at + 2] & 0x80) != 0;
        offset %= SAVE_SLOT_BYTES;
        image[offset] = data[at + 3];
        at += 4;
        if (wide && at < size && offset + 1 < SAVE_SLOT_BYTES) image[offset + 1] = data[at++];
    }
    return image;
}

// The game as the base save left it, to compare with and to go back to: whole copies, so a
// byte compare sees any change.
static_assert(std::is_trivially_copyable_v<World>);
struct Tables {
    World world;
    SavedFightValues fight;
};

Tables& BaseTables() {
    static Tables* tables = [] {
        BaseSave();
        auto* copy = new Tables;
        std::memcpy(&copy->world, &world, sizeof world);
        std::memcpy(&copy->fight, &savedFightValues, sizeof savedFightValues);
        return copy;
    }();
    return *tables;
}

bool GameIsTheBase() {
    const Tables& base = BaseTables();
    return std::memcmp(&world, &base.world, sizeof world) == 0 &&
           std::memcmp(&savedFightValues, &base.fight, sizeof savedFightValues) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Tables& base = BaseTables();
    std::vector<uint8_t> image =
        size == SAVE_SLOT_BYTES ? std::vector<uint8_t>(data, data + size) : Patched(data, size);
    std::string problem;
    if (!LoadSlotImage(image.data(), image.size(), problem)) {
        if (problem.empty()) std::abort();
        if (!GameIsTheBase()) std::abort(); // a refused save changed the game
        return 0;
    }
    if (!CheckLoadedWorld(world, problem)) std::abort();
    std::vector<uint8_t> saved = MakeSlotImage();
    if (!LoadSlotImage(saved.data(), saved.size(), problem)) std::abort();
    if (MakeSlotImage() != saved) std::abort();
    // Byte for byte back to the base, padding included, for the compare above.
    std::memcpy(&world, &base.world, sizeof world);
    std::memcpy(&savedFightValues, &base.fight, sizeof savedFightValues);
    return 0;
}
