// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a save slot. A refused image must leave the game exactly as
// it was; an accepted one must pass the load checks again when saved and read back.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/saves/save_checks.h"
#include "game/saves/save_slot.h"
#include "game/world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> fresh = MakeSlotImage();
    // Most inputs are damaged copies of a real save, so the checks past the size are reached.
    std::vector<uint8_t> image = fresh;
    if (size == SAVE_SLOT_BYTES) {
        image.assign(data, data + size);
    } else {
        for (size_t i = 0; i + 4 <= size; i += 4) {
            uint32_t at = (data[i] | data[i + 1] << 8 | data[i + 2] << 16) % SAVE_SLOT_BYTES;
            image[at] = data[i + 3];
        }
    }
    const std::vector<uint8_t> before = MakeSlotImage();
    std::string problem;
    if (LoadSlotImage(image.data(), image.size(), problem)) {
        if (!CheckLoadedWorld(world, problem)) std::abort();
        std::vector<uint8_t> again = MakeSlotImage();
        if (!LoadSlotImage(again.data(), again.size(), problem)) std::abort();
        LoadSlotImage(fresh.data(), fresh.size(), problem); // back to a known game
    } else if (MakeSlotImage() != before) {
        std::abort(); // a refused save changed the game
    }
    return 0;
}
