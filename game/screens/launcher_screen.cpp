// SPDX-License-Identifier: GPL-3.0-or-later
/** @file launcher_screen.cpp Screen 4, the small launcher window: the renderer and
 *  fullscreen options, kept in the preferences, and the start button. */
#include "engine/font.h"
#include "game/saves/prefs.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"

namespace {

// Hotspots 2 and 4 are defined disabled, at the same boxes as 1 and 3. Keeping the numbers lets
// the hint table be indexed directly by hotspot number.
enum LauncherHotspot : int {
    LAUNCHER_RENDERER = 1,
    LAUNCHER_UNUSED_2 = 2,
    LAUNCHER_WINDOWED = 3,
    LAUNCHER_UNUSED_4 = 4,
    LAUNCHER_START = 5,
    LAUNCHER_HOTSPOT_COUNT = 6,
};

constexpr int LAUNCHER_SLOT = PICTURE_SLOT_TITLE; // free until the title is loaded
// Regions of launcher.png.
constexpr int BOX_SOURCE_X = 40, BOX_SOURCE_Y = 310, BOX_SIDE = 15;
constexpr int START_SOURCE_X = 69, START_SOURCE_Y = 304, START_WIDTH = 100, START_HEIGHT = 30;
// The tick is cut as a 21 by 23 px rectangle (26 - 5 by 328 - 305). TICK_LEFT and TICK_ABOVE place
// it 2 px left of and 8 px above its box.
constexpr int TICK_X1 = 5, TICK_Y1 = 305, TICK_X2 = 26, TICK_Y2 = 328;
// Where the tick sits against its box.
constexpr int TICK_LEFT = 2, TICK_ABOVE = 8;

constexpr int RENDERER_BOX_X = 30, WINDOWED_BOX_X = 205, BOX_Y = 194;
constexpr int START_X = 149, START_Y = 267;
// The start button is drawn at 70% alpha at rest. Its lit face on hover comes from
// DrawHoveredHotspot.
constexpr float START_ALPHA = 0.7f;

constexpr int HINT_Y = 166;
constexpr int NOTE_LEFT = 30, NOTE_RIGHT = 370, NOTE_Y = 220;
constexpr int WINDOW_WIDTH = 400;

// One hint for "none" at index 0, plus one per hotspot number 1..5. The static_assert keeps the
// table in step with the count.
constexpr int HINT_COUNT = LAUNCHER_HOTSPOT_COUNT;
// The hint by hovered hotspot; none hovered (and the two unused boxes) show the heading.
constexpr const char* launcherHints[HINT_COUNT] = {
    "Startup Game Options",                    // none
    "3D boxers view is disabled with DirectX", // 1
    "Startup Game Options",                    // 2
    "Start the game in fullscreen",            // 3
    "Startup Game Options",                    // 4
    "Save options and start the game",         // 5
};
static_assert(sizeof launcherHints / sizeof launcherHints[0] == HINT_COUNT);

// Every box uses the same face on the sheet; only the x position and the group differ.
void DefineBox(int number, int x, int group) {
    DefineHotspot(number, BOX_SOURCE_X, BOX_SOURCE_Y, BOX_SIDE, BOX_SIDE, x, BOX_Y, group,
                  HOTSPOT_DRAW_BLENDED, LAUNCHER_SLOT);
}

void DrawTick(int boxX) {
    DrawSprite(LAUNCHER_SLOT, TICK_X1, TICK_Y1, TICK_X2 - TICK_X1, TICK_Y2 - TICK_Y1,
               boxX - TICK_LEFT, BOX_Y - TICK_ABOVE, PICTURE_BLENDED);
}

// Redraws a hotspot's own source rectangle at its screen place. An alpha below 1 takes the
// transformed mode, which carries an alpha; a full alpha uses plain blending.
void DrawHotspotImage(int number, float alpha) {
    const Hotspot& h = hotspots.records[number];
    DrawSprite(h.pictureSlot, h.sourceX, h.sourceY, h.width, h.height, h.x, h.y,
               alpha < 1 ? PICTURE_TRANSFORMED : PICTURE_BLENDED, 0, 1, alpha);
}

} // namespace

void EnterLauncherScreen() {
    LoadPicture(LAUNCHER_SLOT, "data/gfx/launcher.png", 0);
    DefineBox(LAUNCHER_RENDERER, RENDERER_BOX_X, 1);
    DefineBox(LAUNCHER_UNUSED_2, RENDERER_BOX_X, HOTSPOT_DISABLED);
    DefineBox(LAUNCHER_WINDOWED, WINDOWED_BOX_X, 1);
    DefineBox(LAUNCHER_UNUSED_4, WINDOWED_BOX_X, HOTSPOT_DISABLED);
    DefineHotspot(LAUNCHER_START, START_SOURCE_X, START_SOURCE_Y, START_WIDTH, START_HEIGHT,
                  START_X, START_Y, 1, HOTSPOT_DRAW_BLENDED, LAUNCHER_SLOT);
    // A count of 6 covers hotspot numbers 1..5.
    hotspots.count = LAUNCHER_HOTSPOT_COUNT;
}

void DrawLauncherScreen() {
    DrawPicture(LAUNCHER_SLOT, 0, 0, PICTURE_OPAQUE);
    DrawHotspotImage(LAUNCHER_RENDERER, 1);
    DrawHotspotImage(LAUNCHER_WINDOWED, 1);
    DrawHotspotImage(LAUNCHER_START, START_ALPHA);
    if (KBitmapFont* font = shellObjects.smallFont) {
        font->DrawTextLeft("use DirectX", 60, 197);
        font->DrawTextLeft("Fullscreen mode", 240, 197);
        font->DrawTextWrapped(
            "You can change more game options within the game, in the OPTIONS screen.", NOTE_LEFT,
            NOTE_RIGHT, NOTE_Y, WRAP_CENTERED);
        // A hovered value outside 0..5, including no hover at all, falls back to the heading.
        int hint = shell.hovered >= 0 && shell.hovered < HINT_COUNT ? shell.hovered : 0;
        font->DrawTextCentered(launcherHints[hint], 0, WINDOW_WIDTH, HINT_Y);
    }
    // The lit box goes under the ticks: a box is opaque, and a tick drawn before it would
    // vanish while the pointer is on it.
    DrawHoveredHotspot();
    // Each tick follows the preference as it stands every frame, so a toggle shows on the next
    // frame.
    if (prefs.useSoftwareRenderer == 1) DrawTick(RENDERER_BOX_X);
    if (prefs.windowed == 0) DrawTick(WINDOWED_BOX_X);
}

void LauncherScreenInput() {
    // Each toggle flips between 0 and 1, and any nonzero value counts as set.
    switch (PressedHotspot(LAUNCHER_RENDERER, LAUNCHER_START)) {
        case LAUNCHER_RENDERER:
            prefs.useSoftwareRenderer = prefs.useSoftwareRenderer ? 0 : 1;
            break;
        case LAUNCHER_WINDOWED: prefs.windowed = prefs.windowed ? 0 : 1; break;
        case LAUNCHER_START:
            // Start marks the launcher as done and clears quit. The toggles above change only the
            // preferences held in memory.
            shell.launcherDone = 1;
            shell.quit = 0;
            break;
        default: break;
    }
}
