// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overlays.h What the frame draws over the current screen, and the panels every
 *  career screen shares. */
#pragma once

class KGraphicBase;

// The calendar notice of shell.noticePage (1..9).
void DrawNoticePage();
// The framed popup of the pending message (world.message above 0).
void DrawMessagePopup();
// The popup's frame with its solid ground, (190, 240)-(610, 402), for a box a screen draws
// over itself in the popup's look (the result screen's injury notice).
void DrawPopupFrame();
// The manager's five attributes, while world.managerPanelOpen.
void DrawManagerPanel();
// Darkens the whole frame under a notice or a popup, so it stands apart from the screen
// it covers; `painter` is any loaded picture (the fill needs one), none leaves it undimmed.
void DimScreenBehindOverlay(KGraphicBase* painter);
// The manager's name field of the career screens' top bar, (490, 64)-(760, 85).
bool InManagerField(float x, float y);
// A press on the manager's name field of a career screen (not the options, which give the
// field no hint) opens the panel; the next click closes it. True when this press opened it.
bool OpenManagerPanelByClick(int screen);
