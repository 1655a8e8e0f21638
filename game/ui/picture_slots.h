// SPDX-License-Identifier: GPL-3.0-or-later
/** @file picture_slots.h The 100 numbered pictures every screen draws from, with their
 *  animation frames. */
#pragma once
#include <cstdint>

class KGraphicBase;

constexpr int PICTURE_SLOT_COUNT = 100;

// The slots of the shared art, loaded at start-up (tools/art/picture_slots.tsv lists the same
// slots with their files, for the art tools). Screens load pictures of their own into other
// slots when entered.
enum PictureSlotName : int {
    PICTURE_SLOT_TITLE = 0,       // the maker's logo while loading, then the title screen
    PICTURE_SLOT_ENGINE_LOGO = 1, // the game library's emblem on the title
    PICTURE_SLOT_SKILL_POINT = 3, // one attribute point
    PICTURE_SLOT_STAR = 4,        // three attribute points
    PICTURE_SLOT_CREATION = 5,    // the new-manager screen
    PICTURE_SLOT_MENU = 6,        // the career screens' background, buttons and panels
    PICTURE_SLOT_RING_BACK = 7,   // the ring seen from above
    PICTURE_SLOT_PANEL_LEFT = 8,  // the left panel of the career screens
    PICTURE_SLOT_PANEL_RIGHT_2 = 9,
    PICTURE_SLOT_PANEL_RIGHT_1 = 11,
    PICTURE_SLOT_RANKS = 12, // the ranking list
    PICTURE_SLOT_EVENT = 13, // a random event's picture in the popup
    PICTURE_SLOT_STARLET = 14,
    PICTURE_SLOT_FIGHT = 15,         // the fight screen's panels
    PICTURE_SLOT_LOAD_SAVE = 16,     // the options screen's slot board and buttons
    PICTURE_SLOT_BOXER_SPRITES = 17, // the ring view's boxers, frames of 125 x 125
    PICTURE_SLOT_KNOCKDOWN = 18,     // the fallen boxer, frames of 160 x 260
    PICTURE_SLOT_CALENDAR = 21,      // the notice page's card
    PICTURE_SLOT_TEXT_ONLY = 23,
    PICTURE_SLOT_TUTORIAL = 24, // the tutorial's panel
    PICTURE_SLOT_WINDOW_1 = 25, // the three nine-slice window frames
    PICTURE_SLOT_WINDOW_2 = 26,
    PICTURE_SLOT_WINDOW_3 = 27,
};

struct PictureSlot {
    KGraphicBase* picture = nullptr; // empty when not loaded
    int16_t frame = 0;
    int16_t width = 0, height = 0;
    int16_t frameWidth = 0, frameHeight = 0; // smaller than the picture for strips
    int16_t loadFlag = 0;
};
extern PictureSlot pictureSlots[PICTURE_SLOT_COUNT];

enum PictureDrawMode : int {
    PICTURE_OPAQUE = 1,
    PICTURE_BLENDED = 2,
    PICTURE_TRANSFORMED = 3, // blended with angle, zoom and alpha
};

// Loads the file with smoothing and alpha into the slot (frame 0, frame size = size).
// A file that fails leaves the slot empty and returns false.
bool LoadPicture(int slot, const char* file, int flag);
// Puts a picture made elsewhere into the slot (owned from here on): smoothing on, frame 0,
// frame size = size.
void PlacePicture(int slot, KGraphicBase* picture, int flag);
// Empties one slot.
void FreePicture(int slot);
void FreePictures();
bool PictureLoaded(int slot);
// The slot's current frame at (x, y). Frames run left to right, then top to bottom.
void DrawPicture(int slot, float x, float y, int mode, float angle = 0, float zoom = 1,
                 float alpha = 1);
// A region of the slot's picture; nothing when the slot is empty. In mode 3 a negative
// zoom counts as 0 and the alpha is kept within 0..1.
void DrawSprite(int slot, float sourceX, float sourceY, float width, float height, float x, float y,
                int mode, float angle = 0, float zoom = 1, float alpha = 1, bool flipX = false,
                bool flipY = false);
// Where frame `frame` of the slot starts in its picture.
void FrameOrigin(const PictureSlot& slot, int frame, int* sourceX, int* sourceY);
