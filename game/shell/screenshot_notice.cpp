// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screenshot_notice.cpp A screenshot is named on screen for a few seconds, so the
 *  player knows it was taken and where to find it. */
#include "game/shell/screenshot_notice.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/clock.h"
#include "engine/cp1252.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/window.h"
#include "game/ui/shell_objects.h"

namespace {

constexpr int MARGIN = 8, PADDING = 6, LINE_HEIGHT = 14;

struct NoticeState {
    KDisplayWindow* window = nullptr;
    int seenCount = 0;
    uint32_t shownAt = 0;
    bool showing = false;
    std::string line;   // what happened and the file's name
    std::string folder; // where it is, in Windows-1252 for the font
};
NoticeState notice;

// The folder part of a path, with the home folder written "~", cut from the left to fit.
std::string FolderForScreen(const std::string& path, KBitmapFont* font, float room) {
    std::string folder = path.substr(0, path.rfind('/'));
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && folder.rfind(home, 0) == 0)
        folder = "~" + folder.substr(std::string(home).size());
    std::string shown = Utf8ToCp1252("in " + folder);
    while (shown.size() > 4 && font->TextWidth(shown.c_str()) > room)
        shown = "in ..." + shown.substr(7);
    return shown;
}

} // namespace

const std::string& ScreenshotNoticeText() {
    static const std::string none;
    return notice.showing ? notice.line : none;
}

void DrawScreenshotNotice(KDisplayWindow* window) {
    KBitmapFont* font = shellObjects.smallFont;
    if (window == nullptr || font == nullptr) return;
    if (window != notice.window) {
        // A new window starts with no shots of its own; the earlier window's are not news.
        notice.window = window;
        notice.seenCount = window->ScreenshotCount();
        notice.showing = false;
    }
    const uint32_t now = Milliseconds();
    // A window made where the last one was starts its count again: nothing new to tell.
    if (window->ScreenshotCount() < notice.seenCount) notice.seenCount = window->ScreenshotCount();
    if (window->ScreenshotCount() > notice.seenCount && !window->LastScreenshot().empty()) {
        notice.seenCount = window->ScreenshotCount();
        notice.shownAt = now;
        notice.showing = true;
        const std::string& path = window->LastScreenshot();
        const std::string name = path.substr(path.rfind('/') + 1);
        notice.line = window->LastScreenshotWritten() ? "Screenshot saved: " + name
                                                      : "Screenshot could not be saved: " + name;
        notice.folder =
            FolderForScreen(path, font, float(window->Width() - 2 * (MARGIN + PADDING)));
    }
    if (!notice.showing) return;
    if (now - notice.shownAt >= SCREENSHOT_NOTICE_MS) {
        notice.showing = false;
        return;
    }
    const std::string line = Utf8ToCp1252(notice.line);
    const float width =
        std::max(font->TextWidth(line.c_str()), font->TextWidth(notice.folder.c_str()));
    const float x1 = MARGIN, y1 = MARGIN;
    const float x2 = x1 + width + 2 * PADDING, y2 = y1 + 2 * LINE_HEIGHT + 2 * PADDING;
    if (KGraphicBase* picture = font->Picture())
        picture->FillRectangle(x1, y1, x2, y2, 0, 0, 0, 0.75f);
    font->SetColor(1, 1, 1, 1);
    font->DrawTextLeft(line.c_str(), MARGIN + PADDING, MARGIN + PADDING);
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    font->DrawTextLeft(notice.folder.c_str(), MARGIN + PADDING, MARGIN + PADDING + LINE_HEIGHT);
    font->SetColor(1, 1, 1, 1);
}
