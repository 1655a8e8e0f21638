// SPDX-License-Identifier: GPL-3.0-or-later
/** @file hotspots.h The current screen's clickable rectangles with their highlight images,
 *  and the layout files the title and new-manager screens read them from. */
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int HOTSPOT_COUNT = 50;
constexpr int HOTSPOT_RECORD_BYTES = 24;

enum HotspotDrawMode : int16_t {
    HOTSPOT_DRAW_OPAQUE = 1,
    HOTSPOT_DRAW_BLENDED = 2,
    HOTSPOT_DRAW_MIRRORED = 4,
};
constexpr int16_t HOTSPOT_DISABLED = -1; // group: never hovered, never drawn

struct Hotspot {
    int16_t sourceX, sourceY; // the highlight image in its picture
    int16_t width, height;    // of both the image and the clickable rectangle
    int16_t x, y;             // on the screen
    int16_t group;            // -1 disabled, 0 active without highlight, 1+ with highlight
    int16_t drawMode;
    int16_t pictureSlot;
};

struct HotspotTable {
    Hotspot records[HOTSPOT_COUNT];
    int16_t count; // records 0..count-1 are in use; 1..count-1 are hit-tested
};
extern HotspotTable hotspots;

void DefineHotspot(int number, int sourceX, int sourceY, int width, int height, int x, int y,
                   int group, int drawMode, int pictureSlot);
void DisableAllHotspots();
// Active and x <= mouseX <= x + width, y <= mouseY <= y + height.
bool HitTest(int number, float mouseX, float mouseY);
// The lowest-numbered hotspot 1..count-1 under the point; 0 when none.
int FindHoveredHotspot(float mouseX, float mouseY);
// Samples the left button into the shell's button flag, then draws the hovered hotspot's
// highlight when its group is 1 or more.
void DrawHoveredHotspot();

// Sets the count and reads the first `count` records of "data/GUI<screen>"; a missing file
// leaves the table as it was.
void LoadLayout(int screen, int count);
// The same from bytes already read: 13 10 stands for 10, a byte 26 ends the data. Records
// the data does not reach keep what they held. Returns how many whole records were read.
int ReadLayoutBytes(const uint8_t* data, size_t size, int count);
// The same into records (room for count of them) instead of the table.
int ParseLayoutBytes(const uint8_t* data, size_t size, int count, Hotspot* records);
