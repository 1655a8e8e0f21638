// SPDX-License-Identifier: GPL-3.0-or-later
/** @file picture_slots.cpp The numbered picture slots and their drawing. */
#include "game/ui/picture_slots.h"

#include "engine/graphic.h"

#include <cmath>

// Keeps a fixed table of numbered picture slots, each owning at most one graphic along with its
// size, frame size, current frame and load flag. LoadPicture empties the slot, reads the file and
// hands the new graphic to PlacePicture, which takes ownership and deletes any graphic it cannot
// place. DrawPicture turns the slot's current frame into a source origin in a grid of frames and
// passes that region to DrawSprite. A slot number out of range, or a slot with no graphic, is
// skipped without drawing.
PictureSlot pictureSlots[PICTURE_SLOT_COUNT];

// Every entry point goes through this bounds check; it gives null for any slot outside
// 0..PICTURE_SLOT_COUNT-1.
static PictureSlot* SlotAt(int slot) {
    if (slot < 0 || slot >= PICTURE_SLOT_COUNT) return nullptr;
    return &pictureSlots[slot];
}

void FreePicture(int slot) {
    PictureSlot* s = SlotAt(slot);
    if (s == nullptr) return;
    // Resetting the whole slot afterwards zeroes its sizes, frame and flag too, so PictureLoaded
    // reports false.
    delete s->picture;
    *s = PictureSlot{};
}

void FreePictures() {
    for (int slot = 0; slot < PICTURE_SLOT_COUNT; ++slot) FreePicture(slot);
}

bool PictureLoaded(int slot) {
    PictureSlot* s = SlotAt(slot);
    return s != nullptr && s->picture != nullptr;
}

bool LoadPicture(int slot, const char* file, int flag) {
    PictureSlot* s = SlotAt(slot);
    if (s == nullptr || file == nullptr) return false;
    // The old picture is freed before the file is read, so a failed load leaves the slot empty
    // rather than holding the previous picture.
    FreePicture(slot);
    KGraphicBase* picture = CreateGraphic();
    if (picture == nullptr) return false;
    if (!picture->LoadImageFile(file, true, true)) {
        delete picture;
        return false;
    }
    PlacePicture(slot, picture, flag);
    return true;
}

void PlacePicture(int slot, KGraphicBase* picture, int flag) {
    PictureSlot* s = SlotAt(slot);
    if (s == nullptr || picture == nullptr) {
        delete picture;
        return;
    }
    // Placing the graphic the slot already holds must not delete it.
    if (s->picture != picture) delete s->picture;
    picture->SetSmoothFiltering(true);
    s->picture = picture;
    s->frame = 0;
    s->width = int16_t(picture->ImageWidth());
    s->height = int16_t(picture->ImageHeight());
    // A freshly placed picture is one frame covering the whole image.
    s->frameWidth = s->width;
    s->frameHeight = s->height;
    s->loadFlag = int16_t(flag);
}

void FrameOrigin(const PictureSlot& slot, int frame, int* sourceX, int* sourceY) {
    // With width 300 and frameWidth 100 there are 3 frames per row, so frame 4 starts at x 100 on
    // the second row, y = frameHeight.
    int perRow = slot.frameWidth > 0 ? slot.width / slot.frameWidth : 0;
    if (perRow <= 0 || frame < 0) {
        // A strip narrower than one frame still shows its top-left.
        *sourceX = 0;
        *sourceY = 0;
        return;
    }
    *sourceX = (frame % perRow) * slot.frameWidth;
    *sourceY = (frame / perRow) * slot.frameHeight;
}

void DrawPicture(int slot, float x, float y, int mode, float angle, float zoom, float alpha) {
    PictureSlot* s = SlotAt(slot);
    if (s == nullptr || s->picture == nullptr) return;
    int sx = 0, sy = 0;
    FrameOrigin(*s, s->frame, &sx, &sy);
    DrawSprite(slot, float(sx), float(sy), s->frameWidth, s->frameHeight, x, y, mode, angle, zoom,
               alpha);
}

void DrawSprite(int slot, float sourceX, float sourceY, float width, float height, float x, float y,
                int mode, float angle, float zoom, float alpha, bool flipX, bool flipY) {
    PictureSlot* s = SlotAt(slot);
    if (s == nullptr || s->picture == nullptr) return;
    KGraphicBase* p = s->picture;
    float x2 = sourceX + width, y2 = sourceY + height;
    // A mode that matches no case draws nothing.
    switch (mode) {
        case PICTURE_OPAQUE: p->DrawRegion(sourceX, sourceY, x2, y2, x, y, false, false); break;
        case PICTURE_BLENDED:
            p->DrawRegionBlended(sourceX, sourceY, x2, y2, x, y, false, false);
            break;
        case PICTURE_TRANSFORMED: {
            if (!(zoom > 0)) zoom = 0; // a negative or NaN zoom draws nothing
            // Written as !(alpha > 0) so a NaN alpha becomes 0 as well, keeping alpha within 0..1
            // together with the next check.
            if (!(alpha > 0)) alpha = 0;
            if (alpha > 1) alpha = 1;
            p->DrawRegionBlendedTransformed(sourceX, sourceY, x2, y2, x, y, angle, zoom, alpha,
                                            flipX, flipY, 0, 0);
            break;
        }
        default: break;
    }
}
