// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_screen_parts.h The pieces the fight screen draws, each in a file of its own:
 *  the head-up display on the right, the ring view and the commentary view on the left. */
#pragma once
#include <cstdint>

class KBitmapFont;
class KGraphicBase;

// Pictures the fight night loads beside the shared art, into slots of its own: the ring
// sprites with the darker skin, and the two boxers' portraits for the head-up display.
constexpr int FIGHT_SLOT_BOXERS_DARK = 40;
constexpr int FIGHT_SLOT_DOWN_DARK = 41;
constexpr int FIGHT_SLOT_PORTRAIT_B = 42;
constexpr int FIGHT_SLOT_PORTRAIT_A = 43;

// The fight sheet's pieces (tools/art/regions.tsv, FIGHT.jpg).
constexpr int SPEED_BUTTONS = 3;
constexpr int SPEED_FACE_X = 8, SPEED_FACE_STEP = 100, SPEED_FACE_Y = 645;
constexpr int SPEED_LIT_Y = 745;
constexpr int SPEED_WIDTH = 78, SPEED_HEIGHT = 40;
constexpr int SPEED_X = 512, SPEED_STEP = 100, SPEED_Y = 428;

// The towel button in the player's column.
constexpr int TOWEL_X1 = 654, TOWEL_Y1 = 390, TOWEL_X2 = 800, TOWEL_Y2 = 420;

// Loads the pictures above that are not loaded yet (the portraits of this fight's boxers).
void LoadFightNightPictures();

// The head-up display: names, the round's hits, misses and knockdowns, skills, statistics,
// injuries, the towel and the round clock. `blinkOn` is the injury bar's phase.
void DrawFightHud(KBitmapFont* font, bool blinkOn);
bool PointerOnTowel(int x, int y);

// A panel: nine slices of a window picture, tinted; corners half the panel's smaller side,
// between 12 and 100 pixels.
void DrawFramePanel(int windowSlot, float x, float y, float width, float height, float r, float g,
                    float b, float alpha = 1);

// The ring view: both boxers, the caption under the ring and the floating damage numbers.
void DrawRingBoxers();
void DrawCaption(KBitmapFont* font);
void DrawDamageNumbers(KBitmapFont* font);

// The commentary view: the header under the list, the "continue" picture once the round or
// the fight is over (where a click goes on: `offerContinue`), and the framed list.
void DrawCommentaryHeader(KBitmapFont* font, bool offerContinue);
void DrawCommentaryList(KBitmapFont* font);

// The knockout and stoppage banners and the referee's count over the fight in `view`.
void DrawBannersAndCount(int view);
