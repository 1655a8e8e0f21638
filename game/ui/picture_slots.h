/** @file picture_slots.h The 100 numbered pictures every screen draws from, with their
 *  animation frames. */
#pragma once
#include <cstdint>

class KGraphicBase;

constexpr int PICTURE_SLOT_COUNT = 100;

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
