// SPDX-License-Identifier: GPL-3.0-or-later
/** @file testcard_scene.h The test card: one frame that uses every 2D operation and
 *  every text mode, from pictures made in code, so the two renderers can be compared. */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/font_glyphs.h"

class KDisplayWindow;
class KGraphicBase;

// A font picture for a glyph table: every glyph's rectangle filled with a pattern of
// its own (so a wrong glyph or position shows), the rest transparent. 0xAARRGGBB.
std::vector<uint32_t> MakeFontPixels(const KGlyph* table, int* width, int* height);
// A 128 x 128 picture with colour ramps, an alpha ramp and a marked top-left corner.
std::vector<uint32_t> MakeCardPixels();

// Draws the card into the window's frame (the window is open, at 800 x 600).
void DrawTestCard(KDisplayWindow* window);
