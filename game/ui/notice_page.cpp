// SPDX-License-Identifier: GPL-3.0-or-later
/** @file notice_page.cpp The calendar notice that any month advance leaves on the screen
 *  until the next click. */
#include "game/ui/notice_page.h"

#include <cmath>

#include "engine/font.h"
#include "engine/graphic.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// Page 1 prints texts 1-3, page 4 texts 10-13, and so on: 30 texts over nine pages.
constexpr NoticePageLines noticePages[NOTICE_PAGE_COUNT] = {
    {1, 3},  // 1
    {4, 3},  // 2
    {7, 3},  // 3
    {10, 4}, // 4
    {14, 3}, // 5
    {17, 3}, // 6
    {20, 4}, // 7
    {24, 4}, // 8
    {28, 3}, // 9
};
static_assert(sizeof noticePages / sizeof noticePages[0] == NOTICE_PAGE_COUNT);

constexpr int CALENDAR_SLOT = 21;
constexpr int CALENDAR_X = 272, CALENDAR_Y = 172;
constexpr int DATE_Y = 305;
constexpr int HEADING_TEXT = 0, HEADING_Y = 330;
constexpr int FIRST_LINE_Y = 350, LINE_STEP = 15;

// The card: the panels' fill and rim light (the calendar picture's ground is the same
// fill, so the picture sits in the card without an edge), rounded corners, a shadow.
constexpr float CARD_FILL[3] = {32 / 255.0f, 36 / 255.0f, 47 / 255.0f};
constexpr float CARD_RIM[3] = {58 / 255.0f, 65 / 255.0f, 82 / 255.0f};
constexpr int CARD_RADIUS = 8;
constexpr int SHADOW_X = 4, SHADOW_Y = 6;
constexpr float DIM_ALPHA = 0.55f;

// A rectangle with its corners rounded by `radius`, as rows of fills.
void FillRounded(KGraphicBase* p, int x1, int y1, int x2, int y2, int radius, const float rgb[3],
                 float alpha) {
    for (int row = 0; row < radius; ++row) {
        const float dy = radius - row - 0.5f;
        const int inset =
            static_cast<int>(std::lround(radius - std::sqrt(float(radius * radius) - dy * dy)));
        p->FillRectangle(x1 + inset, y1 + row, x2 - inset, y1 + row + 1, rgb[0], rgb[1], rgb[2],
                         alpha);
        p->FillRectangle(x1 + inset, y2 - row - 1, x2 - inset, y2 - row, rgb[0], rgb[1], rgb[2],
                         alpha);
    }
    p->FillRectangle(x1, y1 + radius, x2, y2 - radius, rgb[0], rgb[1], rgb[2], alpha);
}

void DrawCard(KGraphicBase* p) {
    static constexpr float black[3] = {0, 0, 0};
    FillRounded(p, NOTICE_CARD_LEFT + SHADOW_X, NOTICE_CARD_TOP + SHADOW_Y,
                NOTICE_CARD_RIGHT + SHADOW_X, NOTICE_CARD_BOTTOM + SHADOW_Y, CARD_RADIUS, black,
                0.5f);
    FillRounded(p, NOTICE_CARD_LEFT, NOTICE_CARD_TOP, NOTICE_CARD_RIGHT, NOTICE_CARD_BOTTOM,
                CARD_RADIUS, CARD_RIM, 1.0f);
    FillRounded(p, NOTICE_CARD_LEFT + 1, NOTICE_CARD_TOP + 1, NOTICE_CARD_RIGHT - 1,
                NOTICE_CARD_BOTTOM - 1, CARD_RADIUS - 1, CARD_FILL, 1.0f);
}

} // namespace

void DimScreenBehindOverlay(KGraphicBase* painter) {
    if (painter == nullptr) return;
    painter->FillRectangle(0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, 0, DIM_ALPHA);
}

NoticePageLines LinesOfNoticePage(int page) {
    if (page < 1 || page > NOTICE_PAGE_COUNT) return {0, 0};
    return noticePages[page - 1];
}

void DrawNoticePage() {
    NoticePageLines page = LinesOfNoticePage(shell.noticePage);
    if (page.lineCount == 0) return;
    if (KGraphicBase* painter = pictureSlots[CALENDAR_SLOT].picture) {
        DimScreenBehindOverlay(painter);
        DrawCard(painter);
    }
    DrawPicture(CALENDAR_SLOT, CALENDAR_X, CALENDAR_Y, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->DrawTextCentered(DateLabel(world.month, world.year).c_str(), 0, GAME_WIDTH, DATE_Y);
    font->SetColor(0.83f, 0.65f, 0.23f, 1.0f); // gold, as every title
    font->DrawTextCentered(Text(HEADING_TEXT), 0, GAME_WIDTH, HEADING_Y);
    font->SetColor(1, 1, 1, 1);
    for (int line = 0; line < page.lineCount; ++line)
        font->DrawTextCentered(Text(page.firstText + line), 0, GAME_WIDTH,
                               FIRST_LINE_Y + LINE_STEP * line);
}
