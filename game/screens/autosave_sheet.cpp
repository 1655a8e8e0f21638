// SPDX-License-Identifier: GPL-3.0-or-later
/** @file autosave_sheet.cpp Drawing a face of the autosave's buttons. */
#include "game/screens/autosave_sheet.h"

#include "game/ui/picture_slots.h"

void DrawAutosaveFace(const AutosaveSheetRegion& face, int x, int y) {
    DrawSprite(AUTOSAVE_PICTURE_SLOT, face.x, face.y, face.w, face.h, x, y, PICTURE_BLENDED);
}
