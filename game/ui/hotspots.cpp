// SPDX-License-Identifier: GPL-3.0-or-later
/** @file hotspots.cpp The hotspot table, its hit test and highlight, and the layout files. */
#include "game/ui/hotspots.h"

#include "engine/data_path.h"
#include "engine/input.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_state.h"

#include <cstdio>
#include <vector>

// The one table every function in this file reads or writes. Its count limits only
// FindHoveredHotspot and the loaders. DefineHotspot, HitTest and DrawHoveredHotspot go by number
// up to HOTSPOT_COUNT, whatever count holds.
HotspotTable hotspots;

void DefineHotspot(int number, int sourceX, int sourceY, int width, int height, int x, int y,
                   int group, int drawMode, int pictureSlot) {
    // A number outside 0..49 changes nothing. Count is left alone, so a record defined at or past
    // count can be hit-tested by number but is never found by FindHoveredHotspot.
    if (number < 0 || number >= HOTSPOT_COUNT) return;
    // Each argument is cut to int16_t, so a value outside -32768..32767 wraps.
    hotspots.records[number] = {int16_t(sourceX), int16_t(sourceY),  int16_t(width),
                                int16_t(height),  int16_t(x),        int16_t(y),
                                int16_t(group),   int16_t(drawMode), int16_t(pictureSlot)};
}

void DisableAllHotspots() {
    // Only the group changes and count is untouched, so putting a group back brings a record back
    // with its old rectangle and image.
    for (Hotspot& h : hotspots.records) h.group = HOTSPOT_DISABLED;
}

bool HitTest(int number, float mouseX, float mouseY) {
    if (number < 0 || number >= HOTSPOT_COUNT) return false;
    const Hotspot& h = hotspots.records[number];
    // Both edges are inclusive, and group 0 counts as active. A hotspot at x 100 with width 20
    // takes mouseX 100 through 120. Two hotspots that share an edge both match on it.
    return h.group >= 0 && mouseX >= h.x && mouseX <= h.x + h.width && mouseY >= h.y &&
           mouseY <= h.y + h.height;
}

int FindHoveredHotspot(float mouseX, float mouseY) {
    // Clamped so a count above 50 cannot run the loop past the records; a count of 0 or less finds
    // nothing.
    int count = hotspots.count < HOTSPOT_COUNT ? hotspots.count : HOTSPOT_COUNT;
    // Record 0 is never hovered, because 0 is the "none" answer. Where rectangles overlap, the
    // lowest number wins.
    for (int n = 1; n < count; ++n) {
        if (HitTest(n, mouseX, mouseY)) return n;
    }
    return 0;
}

void DrawHoveredHotspot() {
    // Sampled before any check, so the flag is updated even when nothing is drawn.
    shell.buttonDown = LeftButtonDown() ? 1 : 0;
    int n = shell.hovered;
    if (n <= 0 || n >= HOTSPOT_COUNT) return;
    const Hotspot& h = hotspots.records[n];
    // Group 0 is clickable but has no highlight, and disabled (-1) is excluded here as well.
    if (h.group < 1) return;
    switch (h.drawMode) {
        case HOTSPOT_DRAW_OPAQUE:
            DrawSprite(h.pictureSlot, h.sourceX, h.sourceY, h.width, h.height, h.x, h.y,
                       PICTURE_OPAQUE);
            break;
        case HOTSPOT_DRAW_BLENDED:
            DrawSprite(h.pictureSlot, h.sourceX, h.sourceY, h.width, h.height, h.x, h.y,
                       PICTURE_BLENDED);
            break;
        case HOTSPOT_DRAW_MIRRORED:
            DrawSprite(h.pictureSlot, h.sourceX, h.sourceY, h.width, h.height, h.x, h.y,
                       PICTURE_TRANSFORMED, 0, 1.0f, 1.0f, true, false);
            break;
        // The draw modes are single values, not flags, so a mode such as 3 or 0 draws nothing.
        default: break;
    }
}

int ReadLayoutBytes(const uint8_t* data, size_t size, int count) {
    return ParseLayoutBytes(data, size, count, hotspots.records);
}

int ParseLayoutBytes(const uint8_t* data, size_t size, int count, Hotspot* records) {
    // Callers must give room for count records; the clamp keeps a table-sized buffer from being
    // overrun.
    if (count > HOTSPOT_COUNT) count = HOTSPOT_COUNT;
    if (count <= 0 || data == nullptr) return 0;
    // The file was written in text mode: each 10 went out as 13 10, and 26 marks its end.
    std::vector<uint8_t> bytes;
    bytes.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        // Byte 26 ends the data even in the middle of a record.
        if (data[i] == 26) break;
        // Only a 13 followed by 10 is dropped. A lone 13, or a 13 as the last byte, is kept: 13 13
        // 10 becomes 13 10.
        if (data[i] == 13 && i + 1 < size && data[i + 1] == 10) continue;
        bytes.push_back(data[i]);
    }
    // A partial last record is dropped: 60 bytes give 2 records, and the last 12 bytes are
    // ignored.
    int whole = int(bytes.size() / HOTSPOT_RECORD_BYTES);
    if (whole > count) whole = count;
    for (int n = 0; n < whole; ++n) {
        const uint8_t* r = bytes.data() + n * HOTSPOT_RECORD_BYTES;
        // Fields are little-endian: bytes 0x34 0x12 give 0x1234. The nine fields use 18 of each
        // record's 24 bytes, and the remaining 6 are never read.
        auto field = [r](int k) { return int16_t(r[2 * k] | (r[2 * k + 1] << 8)); };
        records[n] = {field(0), field(1), field(2), field(3), field(4),
                      field(5), field(6), field(7), field(8)};
    }
    return whole;
}

void LoadLayout(int screen, int count) {
    // Set before the file is opened, so count changes even when the file is missing.
    hotspots.count = int16_t(count < 0 ? 0 : (count > HOTSPOT_COUNT ? HOTSPOT_COUNT : count));
    char name[32];
    // Screen 3 gives "data/GUI3".
    std::snprintf(name, sizeof name, "data/GUI%d", screen);
    FILE* file = OpenDataFile(name, "rb");
    if (file == nullptr) return;
    // Twice the records' size covers a file where every byte was a line end.
    uint8_t buffer[HOTSPOT_COUNT * HOTSPOT_RECORD_BYTES * 2];
    // A longer file is read only up to the buffer's 2400 bytes.
    size_t size = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    // The count of records read is not kept. Table entries below count that the data did not reach
    // hold whatever they held before.
    ReadLayoutBytes(buffer, size, hotspots.count);
}
