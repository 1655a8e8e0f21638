// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screenshot_notice.h The short notice that names the file a screenshot went to. */
#pragma once
#include <string>

class KDisplayWindow;

// How long the notice stays, in game milliseconds.
constexpr unsigned SCREENSHOT_NOTICE_MS = 3000;

// Draws the notice over the frame while it is due: the window took a screenshot (left
// Shift with F12 or Print Screen) less than SCREENSHOT_NOTICE_MS ago. Call once a frame,
// after the screen and its overlays, before the pointer.
void DrawScreenshotNotice(KDisplayWindow* window);

// The notice's first line as now shown ("Screenshot saved: screenshot3.tga"); empty when
// no notice is up.
const std::string& ScreenshotNoticeText();
