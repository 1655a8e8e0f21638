// SPDX-License-Identifier: GPL-3.0-or-later
/** @file next_month_screen.cpp Screen 11: the fights of the stable due in the coming month,
 *  each to watch round by round or to decide at once; the month ahead, the latest results and
 *  the title record on the left; and the next-month button that moves the world on. The rules
 *  are in game/career/next_month; the moves to the fight screens in fight_night. */
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/font.h"
#include "engine/input.h"
#include "game/career/booking.h"
#include "game/career/next_month.h"
#include "game/fight/fight_archive.h"
#include "game/saves/autosave.h"
#include "game/screens/fight_night.h"
#include "game/screens/next_month_screen.h"
#include "game/screens/screens.h"
#include "game/screens/undo_month.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"
#include "game/ui/tutorial_progress.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// The screen's own sheet (tools/art/next_month_art.py), loaded on entering it.
constexpr int SHEET = NEXT_MONTH_PICTURE_SLOT;

enum NextMonthHotspot : int {
    EYE_FIRST = 7, // 7 + j: watch the fight of row j
    EYE_LAST = 12,
    MONITOR_FIRST = 13, // 13 + j: decide it at once
    MONITOR_LAST = 18,
    NEXT_BUTTON = 19,
    UNDO_BUTTON = 20, // and the undo question's two buttons after it
};

// The regions of the sheet (tools/art/regions.tsv, picture NEXTMONTH.png).
struct SheetRegion {
    const char* name;
    int16_t x, y, w, h;
};
// clang-format off
constexpr SheetRegion listPanel   = {"list", 0, 0, 338, 406};
constexpr SheetRegion leftPanel   = {"left", 0, 410, 386, 396};
constexpr SheetRegion card        = {"card", 0, 808, 334, 54};
constexpr SheetRegion eye         = {"eye", 392, 0, 32, 32};
constexpr SheetRegion eyeLit      = {"eye_lit", 428, 0, 32, 32};
constexpr SheetRegion monitor     = {"monitor", 392, 36, 32, 32};
constexpr SheetRegion monitorLit  = {"monitor_lit", 428, 36, 32, 32};
constexpr SheetRegion watchWord   = {"watch_word", 392, 72, 40, 12};
constexpr SheetRegion instantWord = {"instant_word", 436, 72, 40, 12};
constexpr SheetRegion nextButton  = {"next", 392, 88, 84, 32};
constexpr SheetRegion nextLit     = {"next_lit", 392, 124, 84, 32};
constexpr SheetRegion marks[3]    = {{"mark_win", 392, 160, 28, 28},
                                     {"mark_loss", 424, 160, 28, 28},
                                     {"mark_draw", 456, 160, 28, 28}};
// clang-format on

// Where they stand on the screen.
constexpr int LIST_X = 429, LIST_Y = 93;
constexpr int LEFT_X = 40, LEFT_Y = 100;
constexpr int ROW_Y = 124, ROW_STEP = 64; // the icons of row j at y 124 + 64j
constexpr int CARD_X = 431, CARD_DY = -3; // its card
constexpr int EYE_X = 434, MONITOR_X = 724;
constexpr int WATCH_X = 430, INSTANT_X = 720, WORD_DY = 34;
constexpr int NEXT_X = 339, NEXT_Y = 462;
constexpr int MARK_X = 66, MARK_STEP = 34, MARK_Y = 254;

// The row's text: the two boxers, the category, the rounds, in x 472..718.
constexpr int ROW_TEXT_X = 472, ROW_TEXT_WIDTH = 246;
constexpr int NAMES_DY = 3, CATEGORY_DY = 19, ROUNDS_DY = 35;
constexpr int VALUE_X = 224, VALUE_Y = 327, VALUE_STEP = 18;
constexpr int NATION_WITHOUT_SURNAMES = 9; // its boxers go by their given name alone

// The tour's last two steps wait for any click on this screen.

struct NextMonthScreen {
    int rows[FIGHT_ROWS] = {-1, -1, -1, -1, -1, -1};
    int rowCount = 0;
};
NextMonthScreen screen;

void DrawRegion(const SheetRegion& r, float x, float y) {
    DrawSprite(SHEET, r.x, r.y, r.w, r.h, x, y, PICTURE_BLENDED);
}

// The rows of the fights due and their icons; run on entering and after a month advance.
void ShowDueFights() {
    screen.rowCount = BuildFightRows(screen.rows);
    for (int j = 0; j < FIGHT_ROWS; ++j) {
        const bool listed = j < screen.rowCount;
        if (listed) {
            DefineHotspot(EYE_FIRST + j, eyeLit.x, eyeLit.y, eyeLit.w, eyeLit.h, EYE_X,
                          ROW_Y + ROW_STEP * j, 1, HOTSPOT_DRAW_BLENDED, SHEET);
            DefineHotspot(MONITOR_FIRST + j, monitorLit.x, monitorLit.y, monitorLit.w, monitorLit.h,
                          MONITOR_X, ROW_Y + ROW_STEP * j, 1, HOTSPOT_DRAW_BLENDED, SHEET);
        } else {
            hotspots.records[EYE_FIRST + j].group = HOTSPOT_DISABLED;
            hotspots.records[MONITOR_FIRST + j].group = HOTSPOT_DISABLED;
        }
    }
}

bool WithoutSurname(const BoxerRecord& b) {
    return b.nation == NATION_WITHOUT_SURNAMES || SurnameOf(b).empty();
}

// A boxer of the row as "G. Surname", his surname cut short by `cut` letters; a boxer without
// a surname by his given name alone, after a blank when he stands first.
std::string RowName(const BoxerRecord& b, bool first, size_t cut) {
    if (WithoutSurname(b)) return FormatText(first ? " %s" : "%s", FirstNameOf(b));
    std::string_view surname = SurnameOf(b);
    surname = surname.substr(0, surname.size() - std::min(cut, surname.size() - 1));
    return FormatText("%.1s. %s", FirstNameOf(b), surname);
}

// "%.1s. %s - %.1s. %s", each half in its corner's colour, the longer surname cut letter by
// letter until the line fits its card.
void DrawRowNames(KBitmapFont* font, const FightRecord& f, int y) {
    const BoxerRecord& a = world.boxers[f.boxerA];
    const BoxerRecord& b = world.boxers[f.boxerB];
    size_t cutA = 0, cutB = 0;
    std::string left = RowName(a, true, 0), right = RowName(b, false, 0);
    const char* dash = " - ";
    auto width = [&] {
        return font->TextWidth(left.c_str()) + font->TextWidth(dash) +
               font->TextWidth(right.c_str());
    };
    while (width() > ROW_TEXT_WIDTH) {
        const size_t before = left.size() + right.size();
        if (left.size() >= right.size() && !WithoutSurname(a))
            left = RowName(a, true, ++cutA);
        else if (!WithoutSurname(b))
            right = RowName(b, false, ++cutB);
        if (left.size() + right.size() == before) break; // nothing left to cut
    }
    int x = ROW_TEXT_X;
    font->SetColor(0.55f, 0.75f, 1.0f, 1); // the player's corner
    font->DrawTextLeft(left.c_str(), x, y);
    x += static_cast<int>(font->TextWidth(left.c_str()));
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextLeft(dash, x, y);
    x += static_cast<int>(font->TextWidth(dash));
    font->SetColor(1.0f, 0.55f, 0.5f, 1); // the opponent's corner
    font->DrawTextLeft(right.c_str(), x, y);
}

void DrawRow(KBitmapFont* font, int j) {
    const int top = ROW_Y + ROW_STEP * j;
    DrawRegion(card, CARD_X, top + CARD_DY);
    DrawRegion(eye, EYE_X, top);
    DrawRegion(monitor, MONITOR_X, top);
    DrawRegion(watchWord, WATCH_X, top + WORD_DY);
    DrawRegion(instantWord, INSTANT_X, top + WORD_DY);
    if (font == nullptr) return;
    const FightRecord& f = world.fights[screen.rows[j]];
    DrawRowNames(font, f, top + NAMES_DY);
    const int category = world.boxers[f.boxerA].category;
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    if (IsCategory(category))
        font->DrawTextLeft(world.categories[category].name, ROW_TEXT_X, top + CATEGORY_DY);
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    font->DrawTextLeft(FormatText("Rounds: %d", int(f.rounds)).c_str(), ROW_TEXT_X,
                       top + ROUNDS_DY);
}

void DrawFightList(KBitmapFont* font) {
    for (int j = 0; j < screen.rowCount; ++j) DrawRow(font, j);
    if (font == nullptr) return;
    int month, year;
    NextMonth(month, year);
    const std::string coming = DateLabel(month, year);
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextCentered(FormatText("Fights due in %s", coming).c_str(), 440, 756, 100);
    if (screen.rowCount == 0) {
        font->SetColor(0.66f, 0.69f, 0.74f, 1);
        font->DrawTextCentered(FormatText("No fight of yours is due in %s", coming).c_str(), 440,
                               756, 284);
    }
}

// The month ahead, the last ten results as marks (the oldest first), titles and record.
void DrawLeftPanel(KBitmapFont* font) {
    for (int k = 0; k < RECENT_RESULTS; ++k) {
        const int result = world.recentResults[k]; // 1 win, 2 loss, 3 draw
        if (result >= 1 && result <= 3)
            DrawRegion(marks[result - 1], MARK_X + MARK_STEP * k, MARK_Y);
    }
    if (font == nullptr) return;
    int month, year;
    NextMonth(month, year);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextCentered(FormatText("This month: %s", DateLabel(world.month, world.year)).c_str(),
                           84, 406, 139);
    font->DrawTextCentered(FormatText("Coming month: %s", DateLabel(month, year)).c_str(), 60, 406,
                           161);
    const std::string due = screen.rowCount == 0 ? std::string("No fight due next month")
                            : screen.rowCount == 1
                                ? std::string("1 fight due next month")
                                : FormatText("%d fights due next month", screen.rowCount);
    font->DrawTextCentered(due.c_str(), 60, 406, 183);

    const int16_t* counters = world.manager.counters;
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextLeft(FormatText("%d", int(counters[COUNTER_TITLES_WON])).c_str(), VALUE_X,
                       VALUE_Y);
    font->DrawTextLeft(FormatText("%d", int(counters[COUNTER_TITLES_LOST])).c_str(), VALUE_X,
                       VALUE_Y + VALUE_STEP);
    font->DrawTextLeft(FormatText("%d W  %d D  %d L", int(counters[COUNTER_WINS]),
                                  int(counters[COUNTER_DRAWS]), int(counters[COUNTER_LOSSES]))
                           .c_str(),
                       VALUE_X, VALUE_Y + 2 * VALUE_STEP);
    font->DrawTextLeft(FormatText("%d $", int(world.careerEarnings)).c_str(), VALUE_X,
                       VALUE_Y + 3 * VALUE_STEP);

    if (screen.rowCount > 0) {
        font->SetColor(0.88f, 0.28f, 0.24f, 1);
        font->DrawTextCentered("Play the coming month's fights first", 56, 334, 471);
    } else {
        font->SetColor(0.24f, 0.7f, 0.44f, 1);
        font->DrawTextCentered(FormatText("Ready for %s", DateLabel(month, year)).c_str(), 56, 334,
                               471);
    }
}

// The button: fights left raise message 29, an expiring contract its warning once a month;
// otherwise the world moves on a month and the new month's notice shows.
void PressNextMonth() {
    const int month = world.month, year = world.year;
    int notice = 0;
    if (NextMonthCommand(notice) != NextMonthStep::ADVANCED) return;
    // A career that ended with its last contract leaves the month where it was: no new month
    // begins, and its message alone shows.
    if (world.month != month || world.year != year) {
        shell.noticePage = static_cast<int16_t>(notice);
        AutosaveCareer();
        hotspots.count = static_cast<int16_t>(EnterUndoMonth(UNDO_BUTTON)); // the month just left
    }
    ShowDueFights();
}

// The tour's last steps: any click here moves it on, the second switches it off.
void MoveTourOn() {
    MoveTutorialOn(TUTORIAL_NEXT_MONTH_CLICK);
}

} // namespace

int NextMonthRowCount() {
    return screen.rowCount;
}

int NextMonthRow(int j) {
    return j >= 0 && j < FIGHT_ROWS ? screen.rows[j] : -1;
}

void EnterNextMonthScreen() {
    DefineNavigationBar();
    DefineHotspot(NEXT_BUTTON, nextLit.x, nextLit.y, nextLit.w, nextLit.h, NEXT_X, NEXT_Y, 1,
                  HOTSPOT_DRAW_BLENDED, SHEET);
    hotspots.count = static_cast<int16_t>(EnterUndoMonth(UNDO_BUTTON));
    LoadPicture(SHEET, NEXT_MONTH_SHEET_FILE, 0);
    ShowDueFights();
}

void DrawNextMonthScreen() {
    DrawPicture(PICTURE_SLOT_MENU, 0, 0, PICTURE_OPAQUE);
    DrawRegion(listPanel, LIST_X, LIST_Y);
    DrawRegion(leftPanel, LEFT_X, LEFT_Y);
    DrawRegion(nextButton, NEXT_X, NEXT_Y);
    KBitmapFont* font = shellObjects.smallFont;
    DrawFightList(font);
    DrawLeftPanel(font);
    if (font != nullptr) font->SetColor(1, 1, 1, 1);
    DrawStatusBar();
    DrawUndoMonth();
    DrawHoveredHotspot();
}

void NextMonthScreenInput() {
    if (!LeftButtonDown()) return;
    if (UndoQuestionInput()) return;
    MoveTourOn();
    const int button = PressedHotspot(EYE_FIRST, UNDO_BUTTON);
    if (UndoButtonInput(button)) return;
    if (button == 0) {
        WaitButtonRelease(); // a press beside the buttons moves the tour on once, no more
        return;
    }
    if (button <= EYE_LAST) {
        WatchFight(screen.rows[button - EYE_FIRST]);
    } else if (button <= MONITOR_LAST) {
        const int fight = screen.rows[button - MONITOR_FIRST];
        BeginFightRecording(fight);
        if (DecideDueFight(fight))
            ShowFightResult(fight);
        else
            PlaySound(SOUND_EFFECT_CANCEL);
    } else {
        PressNextMonth();
    }
}
