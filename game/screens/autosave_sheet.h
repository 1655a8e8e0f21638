// SPDX-License-Identifier: GPL-3.0-or-later
/** @file autosave_sheet.h The autosave's buttons (tools/art/autosave_art.py): the picture
 *  slot the title and the next-month screen load them into, and their regions
 *  (tools/art/regions.tsv, picture AUTOSAVE.png). */
#pragma once
#include <cstdint>

constexpr int AUTOSAVE_PICTURE_SLOT = 45;
constexpr const char* AUTOSAVE_SHEET_FILE = "data/gfx/AUTOSAVE.png";

struct AutosaveSheetRegion {
    int16_t x, y, w, h;
};
// clang-format off
constexpr AutosaveSheetRegion CONTINUE_FACE = {0, 0, 240, 44};
constexpr AutosaveSheetRegion CONTINUE_LIT  = {0, 48, 240, 44};
constexpr AutosaveSheetRegion UNDO_FACE     = {248, 0, 200, 28};
constexpr AutosaveSheetRegion UNDO_LIT      = {248, 32, 200, 28};
constexpr AutosaveSheetRegion CONFIRM_FACE  = {248, 64, 120, 30};
constexpr AutosaveSheetRegion CONFIRM_LIT   = {376, 64, 120, 30};
constexpr AutosaveSheetRegion CANCEL_FACE   = {248, 100, 120, 30};
constexpr AutosaveSheetRegion CANCEL_LIT    = {376, 100, 120, 30};
// clang-format on

// A face of the sheet at (x, y), blended.
void DrawAutosaveFace(const AutosaveSheetRegion& face, int x, int y);
