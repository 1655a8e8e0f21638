// SPDX-License-Identifier: GPL-3.0-or-later
/** @file layout_file_fuzz.cpp libFuzzer target: any bytes as a layout file, read for every
 *  count a screen could ask. The reader fills only the records the bytes reach; a file the
 *  check accepts gives buttons that are all switched on, inside the frame and drawn from a
 *  picture slot that exists, and the pointer finds only those. */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/shell/data_check.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int count = 0; count <= HOTSPOT_COUNT + 1; count += count < 6 ? 1 : 15) {
        Hotspot records[HOTSPOT_COUNT];
        for (Hotspot& h : records) h = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        int read = ParseLayoutBytes(data, size, count, records);
        if (read < 0 || read > count || read > HOTSPOT_COUNT) std::abort();
        for (int n = read; n < HOTSPOT_COUNT; ++n)
            if (records[n].group != 7 || records[n].pictureSlot != 9) std::abort(); // untouched

        std::string problem;
        if (!CheckLayoutBytes(data, size, count, "GUI", problem)) {
            if (problem.empty()) std::abort();
            continue;
        }
        if (read != count && count <= HOTSPOT_COUNT) std::abort();
        DisableAllHotspots();
        ReadLayoutBytes(data, size, count);
        hotspots.count = static_cast<int16_t>(count);
        for (int n = 1; n < count; ++n) {
            const Hotspot& h = hotspots.records[n];
            if (h.group < 0 || h.x < 0 || h.y < 0 || h.x + h.width > GAME_WIDTH ||
                h.y + h.height > GAME_HEIGHT || h.pictureSlot < 0 ||
                h.pictureSlot >= PICTURE_SLOT_COUNT)
                std::abort();
            // The middle of a button finds that button or a lower-numbered one over it.
            int found = FindHoveredHotspot(h.x + h.width / 2.0f, h.y + h.height / 2.0f);
            if (found < 1 || found > n) std::abort();
        }
    }
    return 0;
}
