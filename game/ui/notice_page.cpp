/** @file notice_page.cpp The calendar notice that any month advance leaves on the screen
 *  until the next click. */
#include "game/ui/notice_page.h"

#include "engine/font.h"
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

} // namespace

NoticePageLines LinesOfNoticePage(int page) {
    if (page < 1 || page > NOTICE_PAGE_COUNT) return {0, 0};
    return noticePages[page - 1];
}

void DrawNoticePage() {
    NoticePageLines page = LinesOfNoticePage(shell.noticePage);
    if (page.lineCount == 0) return;
    DrawPicture(CALENDAR_SLOT, CALENDAR_X, CALENDAR_Y, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->DrawTextCentered(DateLabel(world.month, world.year).c_str(), 0, GAME_WIDTH, DATE_Y);
    font->DrawTextCentered(Text(HEADING_TEXT), 0, GAME_WIDTH, HEADING_Y);
    for (int line = 0; line < page.lineCount; ++line)
        font->DrawTextCentered(Text(page.firstText + line), 0, GAME_WIDTH,
                               FIRST_LINE_Y + LINE_STEP * line);
}
