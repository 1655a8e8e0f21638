// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market_screen.cpp Screen 7, the boxer market: the filters by statistics or by skills,
 *  the sortable result list, the chosen boxer's scouted skills and the contract offer. The
 *  rules (search, sort, interest, offer and signing) are in game/career/market.cpp. */
#include "game/screens/market_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/career/market.h"
#include "game/career/scouting.h"
#include "game/saves/prefs.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/picture_slots.h"
#include "game/ui/repeat_button.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/text_format.h"
#include "game/world/world.h"

namespace {

// The screen's sheet (tools/art/regions.tsv, MARKET.jpg), loaded when the screen is entered.
constexpr int MARKET_PICTURE = 30;

// Input reads these numbers in ranges: 7..20 are held filter steps, 21..27 are single presses,
// 28..31 are held offer steps, and 32..33 switch the view.
enum MarketHotspot : int {
    // 7..20: the filters' minus and plus buttons, by the pairs below.
    MARKET_FIRST_FILTER_BUTTON = 7,
    MARKET_LAST_FILTER_BUTTON = 20,
    MARKET_CLEAR = 21,
    MARKET_SEARCH = 22,
    MARKET_PAGE_UP = 23,
    MARKET_PAGE_DOWN = 24,
    MARKET_UNRANKED_ONLY = 25,
    MARKET_INTERESTED_ONLY = 26,
    MARKET_OFFER = 27,
    MARKET_YEARS_MINUS = 28,
    MARKET_SHARE_MINUS = 29,
    MARKET_YEARS_PLUS = 30,
    MARKET_SHARE_PLUS = 31,
    MARKET_VIEW_BACK = 32,
    MARKET_VIEW_FORWARD = 33,
    MARKET_HOTSPOT_COUNT = 34,
};

// A rectangle of the sheet.
struct Sprite {
    int16_t x, y, w, h;
};
// The unlit step faces are painted by DrawFilters. The lit ones serve as hotspot faces.
constexpr Sprite MINUS = {0, 602, 20, 20};
constexpr Sprite PLUS = {22, 602, 20, 20};
constexpr Sprite MINUS_LIT = {44, 602, 20, 20};
constexpr Sprite PLUS_LIT = {66, 602, 20, 20};
constexpr Sprite BOX_TICKED = {476, 600, 16, 16};
constexpr Sprite BOX_TICKED_LIT = {496, 600, 16, 16};
constexpr Sprite WELL_WIDE = {520, 600, 209, 20};

// A button of the screen's own with its lit face.
struct OwnButton {
    int16_t hotspot;
    Sprite lit;
    int16_t x, y;
};
// DefineOwnButtons defines all of these in group 1, with their lit faces. The unlit faces belong
// to the sheet itself, apart from the ticked check boxes.
constexpr OwnButton ownButtons[] = {
    {MARKET_CLEAR, {292, 600, 88, 24}, 326, 468},
    {MARKET_SEARCH, {200, 600, 88, 24}, 233, 468},
    {MARKET_PAGE_UP, {140, 600, 24, 24}, 470, 469},
    {MARKET_PAGE_DOWN, {166, 600, 24, 24}, 700, 469},
    {MARKET_UNRANKED_ONLY, {0, 632, 166, 22}, 45, 340},
    {MARKET_INTERESTED_ONLY, {170, 632, 176, 22}, 240, 340},
    {MARKET_OFFER, {384, 600, 88, 28}, 325, 300},
    {MARKET_YEARS_MINUS, MINUS_LIT, 65, 297},
    {MARKET_SHARE_MINUS, MINUS_LIT, 180, 297},
    {MARKET_YEARS_PLUS, PLUS_LIT, 120, 297},
    {MARKET_SHARE_PLUS, PLUS_LIT, 260, 297},
    {MARKET_VIEW_BACK, {90, 600, 22, 22}, 44, 370},
    {MARKET_VIEW_FORWARD, {114, 600, 22, 22}, 394, 370},
};
// Check box k shows world.searchSwitchOne (k = 0) or world.searchSwitchTwo (k = 1). These are the
// boxes of hotspots 25 and 26.
constexpr int BOX_X[2] = {47, 242}, BOX_Y = 343;

// The seven minus/plus pairs of the filters. The skills view gives every pair a minimum; the
// statistics view has six values: the category takes the first pair, its plus moved to the
// right end of the row so its name has room, and the fourth pair stands hidden.
struct FilterPair {
    int16_t minus, plus;
    int16_t minusX, plusX, y;
    int16_t skillsFilter, statisticsFilter; // -1: hidden in that view
    const char* statisticsLabel;
    int16_t labelX;
};
constexpr int FILTER_PAIRS = 7;
// The hotspot pairs are 7/10, 8/11, 9/12, 13/16, 14/17, 15/18 and 19/20. The fourth pair has no
// statistics filter, so it is disabled and undrawn in that view.
constexpr FilterPair filterPairs[FILTER_PAIRS] = {
    {7, 10, 163, 212, 399, FILTER_MIN_STRENGTH, FILTER_CATEGORY, "Category", 55},
    {8, 11, 163, 212, 422, FILTER_MIN_AGILITY, FILTER_AGE_MIN, "Age Min", 55},
    {9, 12, 163, 212, 445, FILTER_MIN_ENDURANCE, FILTER_AGE_MAX, "Age Max", 55},
    {13, 16, 347, 396, 399, FILTER_MIN_QUICKNESS, -1, nullptr, 240},
    {14, 17, 347, 396, 422, FILTER_MIN_STAMINA, FILTER_WINS, "Fights Won", 240},
    {15, 18, 347, 396, 445, FILTER_MIN_TECHNIQUE, FILTER_LOSSES, "Fights Lost", 240},
    {19, 20, 163, 212, 468, FILTER_MIN_CHARISMA, FILTER_KNOCKOUTS, "KOs", 55},
};
constexpr int CATEGORY_PLUS_X = 396;
constexpr int STEP_SIZE = 20;
constexpr int LABEL_DROP = 4; // a row's words and values sit this far below its buttons

// Held buttons repeat: the first step at once, the next after 200 ms, each 10 ms sooner; past
// 100 ms the filters jump to 75 ms (statistics) or 50 ms (skills), the offer stays at 100.
constexpr RepeatDelays STATISTICS_REPEAT = {200, 10, 100, 750, 75};
constexpr RepeatDelays SKILLS_REPEAT = {200, 10, 100, 750, 50};
constexpr RepeatDelays OFFER_REPEAT = {200, 10, 100, 750};
// An offer runs 0..5 years with a share of 0..50 percent, in steps of one.
constexpr int MOST_YEARS = 5, LARGEST_SHARE = 50;

// The result list.
constexpr int ROWS = 20;
// Row i of the list has its top at 124 + 17i.
constexpr int LIST_X1 = 433, LIST_X2 = 755, LIST_TOP = 124, LIST_BOTTOM = 459, ROW_HEIGHT = 17;
constexpr int HEADING_X1 = 430, HEADING_Y1 = 100, HEADING_Y2 = 118;
// List columns 2 and up are each 28 px wide, starting at x 560.
constexpr int NAME_COLUMN_X2 = 556, COLUMNS_X1 = 560, COLUMNS_X2 = 755, COLUMN_WIDTH = 28;
constexpr int NAME_X = 435;
constexpr int PAGE_LINE_X1 = 490, PAGE_LINE_X2 = 700, PAGE_LINE_Y = 474;
constexpr int NATION_WITHOUT_SURNAMES = 9; // its boxers go by their given name alone

// The chosen boxer's report.
constexpr int REPORT_X1 = 130, REPORT_X2 = 330, REPORT_NAME_Y = 135, REPORT_WIDEST = 370;
constexpr int BARS_BASE = 235, BAR_LABEL_Y = 240, BAR_PAIR_X = 76, BAR_PAIR_STEP = 51;
// Turns a 0..99 skill into pixels: 99 gives about 56 px before the scouting factor is applied.
constexpr float BAR_SCALE = 1.75f;
// The bar pairs' skills, left to right, and their labels (texts 79..84, then charisma's).
constexpr Skill barSkills[SCOUTED_BARS] = {STRENGTH,  QUICKNESS, AGILITY, STAMINA,
                                           ENDURANCE, TECHNIQUE, CHARISMA};

// The list's columns 2..8 in the skills view: the skill shown, and its place in the order the
// scouting draws for the list (listedSkills).
struct SkillColumn {
    Skill skill;
    int16_t draw;
};
constexpr SkillColumn skillColumns[7] = {{STRENGTH, 0},  {QUICKNESS, 3}, {AGILITY, 1}, {STAMINA, 4},
                                         {ENDURANCE, 2}, {TECHNIQUE, 5}, {CHARISMA, 6}};

// Checks at compile time that each column's draw index points at its own skill in listedSkills.
// The static_assert stops the build if the two orders ever part.
constexpr bool EachColumnDrawsForItsOwnSkill() {
    for (const SkillColumn& column : skillColumns)
        if (listedSkills[column.draw] != column.skill) return false;
    return true;
}
static_assert(EachColumnDrawsForItsOwnSkill());

struct MarketScreen {
    // The index into world.searchResults of the top row. Paging moves it by ROWS, and every search
    // resets it to 0.
    int16_t listStart = 0;
    // 0 means the results are left in search order, and no heading is lit.
    int16_t sortColumn = 1; // a new career's list comes sorted by name
    // An index into world.boxers, or -1 for nobody. The report is drawn for this boxer and the
    // offer is made to it.
    int16_t chosenBoxer = -1;
    // The offer terms are reset to 0 on entering the screen and change only through StepOffer.
    int16_t offerYears = 0;
    int16_t offerShare = 0;
    // world.message as it stood after the last offer, for MarketLastAnswer.
    int16_t lastAnswer = 0;
    int16_t clickedStep = -1; // the held step button that has clicked already
    // One stepper per use, so each view's filters and the offer keep their own repeat timing.
    RepeatButton statisticsStepper{STATISTICS_REPEAT};
    RepeatButton skillsStepper{SKILLS_REPEAT};
    RepeatButton offerStepper{OFFER_REPEAT};
};
MarketScreen market;

// Any stored value other than statistics counts as the skills view.
int View() {
    return prefs.searchView == SEARCH_BY_STATISTICS ? SEARCH_BY_STATISTICS : SEARCH_BY_SKILLS;
}

// Returns -1 when the pair is hidden in the current view.
int FilterOf(const FilterPair& pair) {
    return View() == SEARCH_BY_STATISTICS ? pair.statisticsFilter : pair.skillsFilter;
}

int PlusX(const FilterPair& pair) {
    return View() == SEARCH_BY_STATISTICS && pair.statisticsFilter == FILTER_CATEGORY
               ? CATEGORY_PLUS_X
               : pair.plusX;
}

// Held to 0..BOXER_COUNT, so the list never reads past world.searchResults.
int ResultCount() {
    return std::clamp<int>(world.searchResultCount, 0, BOXER_COUNT);
}

// The manager's scouting decides how far the report's bars are blurred and which list skills show
// as "?".
int Scouting() {
    return world.manager.attributes[ATTRIBUTE_SCOUTING];
}

void DrawFrom(const Sprite& s, int x, int y) {
    DrawSprite(MARKET_PICTURE, s.x, s.y, s.w, s.h, x, y, PICTURE_OPAQUE);
}

void Fill(int x1, int y1, int x2, int y2, float r, float g, float b, float a) {
    if (KGraphicBase* p = pictureSlots[MARKET_PICTURE].picture)
        p->FillRectangle(x1, y1, x2, y2, r, g, b, a);
}

// ---- defining the buttons --------------------------------------------------------------

void DefineFilterButtons() {
    // A hidden pair gets HOTSPOT_DISABLED, so it can be neither lit nor pressed. The layout
    // depends on the view, so ToggleView reruns this.
    for (const FilterPair& pair : filterPairs) {
        const bool shown = FilterOf(pair) >= 0;
        const int group = shown ? 1 : HOTSPOT_DISABLED;
        DefineHotspot(pair.minus, MINUS_LIT.x, MINUS_LIT.y, STEP_SIZE, STEP_SIZE, pair.minusX,
                      pair.y, group, HOTSPOT_DRAW_OPAQUE, MARKET_PICTURE);
        DefineHotspot(pair.plus, PLUS_LIT.x, PLUS_LIT.y, STEP_SIZE, STEP_SIZE, PlusX(pair), pair.y,
                      group, HOTSPOT_DRAW_OPAQUE, MARKET_PICTURE);
    }
}

void DefineOwnButtons() {
    for (const OwnButton& b : ownButtons)
        DefineHotspot(b.hotspot, b.lit.x, b.lit.y, b.lit.w, b.lit.h, b.x, b.y, 1,
                      HOTSPOT_DRAW_OPAQUE, MARKET_PICTURE);
}

// All steppers share one timestamp, and clickedStep is cleared. The first press after entering or
// switching the view then clicks and starts its delays afresh.
void ResetSteppers() {
    const uint32_t now = Milliseconds();
    market.statisticsStepper.Reset(now);
    market.skillsStepper.Reset(now);
    market.offerStepper.Reset(now);
    market.clickedStep = -1;
}

// ---- text helpers ----------------------------------------------------------------------

bool GoesByGivenName(const BoxerRecord& b) {
    return b.nation == NATION_WITHOUT_SURNAMES || SurnameOf(b).empty();
}

// `make(surname)` for the longest start of the surname whose text fits `width`.
template <typename Make>
std::string Fitted(KBitmapFont* font, std::string_view surname, float width, Make make) {
    // Rebuilds the text with one byte fewer of the surname until it fits or the surname runs out.
    // A text that fits from the start is returned whole. One still too wide with an empty surname
    // is returned as it is.
    std::string text = make(surname);
    while (!surname.empty() && font->TextWidth(text.c_str()) > width) {
        surname.remove_suffix(1);
        text = make(surname);
    }
    return text;
}

// The width limit is 121 px (556 - 435). A boxer who goes by the given name has that name trimmed.
// The others show as the surname plus the given initial, and only the surname is trimmed.
std::string ListName(KBitmapFont* font, const BoxerRecord& b) {
    const std::string given(FirstNameOf(b));
    if (GoesByGivenName(b))
        return Fitted(font, given, NAME_COLUMN_X2 - NAME_X,
                      [](std::string_view s) { return std::string(s); });
    return Fitted(font, SurnameOf(b), NAME_COLUMN_X2 - NAME_X, [&](std::string_view s) {
        return FormatText("%s %.1s.", std::string(s), given);
    });
}

// A given-name-only line is not fitted. The others trim only the surname, to 370 px. An invalid
// category leaves an empty tail after the age.
std::string ReportLine(KBitmapFont* font, const BoxerRecord& b) {
    const char* category = IsCategory(b.category) ? world.categories[b.category].name : "";
    const std::string given(FirstNameOf(b));
    if (GoesByGivenName(b)) return FormatText("%s, age %d, %s", given, int(b.age), category);
    return Fitted(font, SurnameOf(b), REPORT_WIDEST, [&](std::string_view s) {
        return FormatText("%s %s, age %d, %s", std::string(s), given, int(b.age), category);
    });
}

int ReputationLevel() {
    const float reputation = world.manager.reputation;
    // A reputation below 1, or NaN, gives 0. Otherwise the value is truncated and capped: 4.7
    // gives 4, and 12 gives 9. DrawReputation then reads one of ten texts from 536.
    if (!(reputation >= 1)) return 0; // a value that is no number counts as none
    return reputation < 9 ? static_cast<int>(reputation) : 9;
}

// ---- drawing ---------------------------------------------------------------------------

void DrawReputation(KBitmapFont* font) {
    // The label is drawn muted, and the level in gold 6 px after the label's measured width.
    constexpr int x = 52, y = 109;
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    font->DrawTextLeft(Text(77), x, y);
    font->SetColor(0.94f, 0.81f, 0.42f, 1.0f);
    font->DrawTextLeft(Text(536 + ReputationLevel()),
                       x + static_cast<int>(font->TextWidth(Text(77))) + 6, y);
}

// Draws nothing until a boxer is chosen. ScoutedBarFactors fills one blur factor per bar from the
// scouting attribute.
void DrawReport(KBitmapFont* font) {
    const int boxer = market.chosenBoxer;
    if (!IsBoxerIndex(boxer)) return;
    const BoxerRecord& b = world.boxers[boxer];
    font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
    font->DrawTextCentered(ReportLine(font, b).c_str(), REPORT_X1, REPORT_X2, REPORT_NAME_Y);
    float factors[SCOUTED_BARS];
    ScoutedBarFactors(boxer, Scouting(), factors);
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    for (int k = 0; k < SCOUTED_BARS; ++k) {
        const int cx = BAR_PAIR_X + BAR_PAIR_STEP * k;
        const Skill s = barSkills[k];
        // A blurred bar may read up to 1.4 times the truth; the stage holds 99 of it.
        const float skill = std::clamp(b.skill[s], 0.0f, 99.0f) / BAR_SCALE * factors[k];
        const float potential = std::clamp<float>(b.potential[s], 0, 99) / BAR_SCALE * factors[k];
        // The skill bar is the red one just left of the pair's centre, and the potential bar the
        // blue one to the right, each 8 px wide. For example, skill 70 with factor 1 gives 40 px,
        // so that bar tops out at y 195. The bar centres run from 76 to 382 in steps of 51.
        Fill(cx - 9, BARS_BASE - static_cast<int>(skill), cx - 1, BARS_BASE, 0.78f, 0.2f, 0.18f, 1);
        Fill(cx + 1, BARS_BASE - static_cast<int>(potential), cx + 9, BARS_BASE, 0.18f, 0.42f,
             0.78f, 1);
        // The first six labels are texts 79 to 84; the seventh is written out.
        const char* label = k < 6 ? Text(79 + k) : "CHA";
        font->DrawTextCentered(label, cx - 20, cx + 20, BAR_LABEL_Y);
    }
}

void DrawOffer(KBitmapFont* font) {
    font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
    font->DrawTextCentered("Use the buttons below to offer a new contract", 45, 415, 264);
    font->SetColor(0.94f, 0.81f, 0.42f, 1.0f);
    font->DrawTextCentered(Text(87), 55, 150, 280);
    font->DrawTextCentered(Text(88), 180, 280, 280);
    font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
    font->DrawNumberCentered(market.offerYears, 85, 118, 302);
    // "%%" prints a literal percent sign after the share, as in "25 %".
    font->DrawTextCentered(FormatText("%d %%", int(market.offerShare)).c_str(), 200, 256, 302);
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    font->DrawTextCentered(Text(85), 85, 118, 320);
    font->DrawTextCentered(Text(86), 200, 256, 320);
}

void DrawFilters(KBitmapFont* font) {
    const bool statistics = View() == SEARCH_BY_STATISTICS;
    font->SetColor(0.94f, 0.81f, 0.42f, 1.0f);
    // The statistics view has a written heading; the skills view uses text 78.
    font->DrawTextCentered(statistics ? "Search Boxer by Statistics" : Text(78), 68, 392, 374);
    for (const FilterPair& pair : filterPairs) {
        const int filter = FilterOf(pair);
        if (filter < 0) continue;
        DrawFrom(MINUS, pair.minusX, pair.y);
        DrawFrom(PLUS, PlusX(pair), pair.y);
        const int textY = pair.y + LABEL_DROP;
        const int value = world.searchFilters[filter];
        font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
        // The category filter shows its name in a wide well stretching to the moved plus button. A
        // value that is not a category reads "All Categories".
        if (filter == FILTER_CATEGORY) {
            DrawFrom(WELL_WIDE, pair.minusX + 22, pair.y);
            const char* name = IsCategory(value) ? world.categories[value].name : "All Categories";
            font->DrawTextCentered(name, pair.minusX + 22, CATEGORY_PLUS_X - 2, textY);
        } else {
            // Other filters show their number between the pair's own buttons. The labels are drawn
            // only in the statistics view.
            font->DrawNumberCentered(value, pair.minusX + 22, pair.plusX - 2, textY);
        }
        if (statistics) {
            font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
            font->DrawTextLeft(pair.statisticsLabel, pair.labelX, textY);
        }
    }
}

// The x range of list column 1..8; in the statistics view the category fills 7 and 8.
void ColumnSpan(int column, int* x1, int* x2) {
    if (column <= 1) {
        *x1 = HEADING_X1;
        *x2 = NAME_COLUMN_X2;
        return;
    }
    // For example, column 3 spans 588..615. In the statistics view, columns 7 and 8 merge into one
    // span, 728..755, for the category.
    if (View() == SEARCH_BY_STATISTICS && column >= 7) column = 7;
    *x1 = COLUMNS_X1 + COLUMN_WIDTH * (column - 2);
    *x2 = View() == SEARCH_BY_STATISTICS && column == 7 ? COLUMNS_X2 : *x1 + COLUMN_WIDTH - 1;
}

void DrawHeadings(KBitmapFont* font) {
    const bool statistics = View() == SEARCH_BY_STATISTICS;
    int x1, x2;
    // sortColumn 0, left by a plain search, lights no heading.
    if (market.sortColumn >= 1) {
        ColumnSpan(market.sortColumn, &x1, &x2);
        Fill(x1, HEADING_Y1, x2 + 1, HEADING_Y2 + 1, 0.83f, 0.65f, 0.23f, 0.45f);
    }
    // A wash on the heading under the pointer, drawn over the sort highlight.
    if (const int hovered = MarketSortColumnAt(MouseX(), MouseY())) {
        ColumnSpan(hovered, &x1, &x2);
        Fill(x1, HEADING_Y1, x2 + 1, HEADING_Y2 + 1, 1, 1, 1, 0.12f);
    }
    font->SetColor(0.94f, 0.81f, 0.42f, 1.0f);
    font->DrawTextLeft("Name", NAME_X, 103);
    static constexpr const char* statisticsHeadings[6] = {"W", "D", "L", "KO", "Age", "Class"};
    // The statistics view has six headings (columns 2..7); the skills view has seven (columns
    // 2..8).
    const int columns = statistics ? 6 : 7;
    for (int k = 0; k < columns; ++k) {
        ColumnSpan(k + 2, &x1, &x2);
        const char* heading = statistics ? statisticsHeadings[k] : (k < 6 ? Text(79 + k) : "CHA");
        font->DrawTextCentered(heading, x1, x2 + 1, 103);
    }
}

void DrawRowFigures(KBitmapFont* font, int boxer, int y) {
    const BoxerRecord& b = world.boxers[boxer];
    int x1, x2;
    if (View() == SEARCH_BY_STATISTICS) {
        // Columns 2..6 show wins, draws, losses, KOs and age. The merged column 7 shows the
        // category's short name, or stays blank for an invalid category.
        const int figures[5] = {b.wins, b.draws, b.losses, b.koWins, b.age};
        for (int k = 0; k < 5; ++k) {
            ColumnSpan(k + 2, &x1, &x2);
            font->DrawNumberCentered(figures[k], x1, x2 + 1, y);
        }
        ColumnSpan(7, &x1, &x2);
        if (IsCategory(b.category))
            font->DrawTextCentered(world.categories[b.category].shortName, x1, x2 + 1, y);
        return;
    }
    bool hidden[LISTED_SKILLS];
    HiddenSkills(boxer, Scouting(), hidden);
    for (int k = 0; k < 7; ++k) {
        ColumnSpan(k + 2, &x1, &x2);
        const SkillColumn& column = skillColumns[k];
        // hidden is indexed in the scouting's draw order, which is why column.draw is used rather
        // than the column position.
        if (hidden[column.draw]) {
            font->DrawTextCentered("?", x1, x2 + 1, y);
        } else {
            font->DrawNumberCentered(static_cast<int>(b.skill[column.skill]), x1, x2 + 1, y);
        }
    }
}

void DrawRows(KBitmapFont* font) {
    const int count = ResultCount();
    const int hoveredRow = MarketRowAt(MouseX(), MouseY());
    for (int i = 0; i < ROWS; ++i) {
        const int index = market.listStart + i;
        // The list stops at the end of the results. An entry that is not a boxer index leaves its
        // row empty but keeps the rows below in place.
        if (index < 0 || index >= count) break;
        const int boxer = world.searchResults[index];
        if (!IsBoxerIndex(boxer)) continue;
        const int top = LIST_TOP + ROW_HEIGHT * i;
        // The chosen boxer's row gets a gold band. The hovered row gets a white wash drawn on top
        // of it.
        if (boxer == market.chosenBoxer)
            Fill(LIST_X1, top, LIST_X2 + 1, top + ROW_HEIGHT - 1, 0.83f, 0.65f, 0.23f, 0.4f);
        if (i == hoveredRow) Fill(LIST_X1, top, LIST_X2 + 1, top + ROW_HEIGHT - 1, 1, 1, 1, 0.12f);
        font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
        font->DrawTextLeft(ListName(font, world.boxers[boxer]).c_str(), NAME_X, top + 2);
        font->SetColor(0.85f, 0.87f, 0.9f, 1.0f);
        DrawRowFigures(font, boxer, top + 2);
    }
}

void DrawPageLine(KBitmapFont* font) {
    const int count = ResultCount();
    std::string line = "Showing page 1";
    if (count > ROWS) {
        // Rounds up: 45 results make 3 pages, and a listStart of 20 shows "Showing page 2/3".
        const int pages = count / ROWS + (count % ROWS != 0 ? 1 : 0);
        line = FormatText("Showing page %d/%d", market.listStart / ROWS + 1, pages);
    }
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    font->DrawTextCentered(line.c_str(), PAGE_LINE_X1, PAGE_LINE_X2, PAGE_LINE_Y);
}

// The ticks go on last, so a lit check box keeps its tick.
void DrawTicks() {
    const uint8_t ticked[2] = {world.searchSwitchOne, world.searchSwitchTwo};
    for (int k = 0; k < 2; ++k) {
        if (!ticked[k]) continue;
        const bool lit = shell.hovered == MARKET_UNRANKED_ONLY + k;
        DrawFrom(lit ? BOX_TICKED_LIT : BOX_TICKED, BOX_X[k], BOX_Y);
    }
}

// ---- input -----------------------------------------------------------------------------

void Search() {
    // Results are left in search order, so sortColumn 0 lights no heading.
    SearchBoxers(View());
    market.listStart = 0;
    market.sortColumn = 0;
}

void SearchAndSortByName() {
    SearchBoxers(View());
    SortResults(View(), 1);
    market.listStart = 0;
    market.sortColumn = 1;
}

// The filter a minus or plus hotspot steps in the view, and its direction; -1 none.
int FilterOfButton(int hotspot, int* step) {
    for (const FilterPair& pair : filterPairs) {
        if (hotspot != pair.minus && hotspot != pair.plus) continue;
        *step = hotspot == pair.minus ? -1 : 1;
        return FilterOf(pair);
    }
    return -1;
}

// One step of the offer's years or share within its range; false when refused.
bool StepOffer(int hotspot) {
    int16_t* term = nullptr;
    int step = 0, highest = 0;
    switch (hotspot) {
        case MARKET_YEARS_MINUS: term = &market.offerYears, step = -1, highest = MOST_YEARS; break;
        case MARKET_SHARE_MINUS:
            term = &market.offerShare, step = -1, highest = LARGEST_SHARE;
            break;
        case MARKET_YEARS_PLUS: term = &market.offerYears, step = 1, highest = MOST_YEARS; break;
        case MARKET_SHARE_PLUS: term = &market.offerShare, step = 1, highest = LARGEST_SHARE; break;
        default: return false;
    }
    const int stepped = *term + step;
    // Refuses a step past either end. For example, years at 5 plus one gives 6, which is over
    // MOST_YEARS, so nothing changes.
    if (stepped < 0 || stepped > highest) return false;
    *term = static_cast<int16_t>(stepped);
    return true;
}

// A held step button of hotspots first..last: true while one is held, whether or not it was
// due to step this frame.
template <typename Step>
bool HeldStepInput(RepeatButton& stepper, int first, int last, Step step) {
    const int hovered = shell.hovered;
    const bool held = LeftButtonDown() && hovered >= first && hovered <= last;
    // Releasing clears clickedStep only when it belongs to this range, so the other stepper's
    // record is untouched.
    if (!held && market.clickedStep >= first && market.clickedStep <= last) market.clickedStep = -1;
    const uint32_t now = Milliseconds();
    // Passes -1 when nothing in range is held. Returning held means a button that is held but not
    // yet due still takes the frame's input.
    if (!stepper.Due(held ? hovered : -1, now)) return held;
    // A refused step is reported to the stepper without a sound, and it still takes the frame.
    if (!step(hovered)) {
        stepper.Refused(now);
        return true;
    }
    // One click a press; the repeats that follow step silently.
    if (market.clickedStep != hovered) PlaySound(SOUND_EFFECT_CLICK);
    market.clickedStep = static_cast<int16_t>(hovered);
    stepper.Acted(now);
    return true;
}

bool FilterStepInput() {
    RepeatButton& stepper =
        View() == SEARCH_BY_STATISTICS ? market.statisticsStepper : market.skillsStepper;
    return HeldStepInput(stepper, MARKET_FIRST_FILTER_BUTTON, MARKET_LAST_FILTER_BUTTON,
                         [](int hotspot) {
                             int step = 0;
                             const int filter = FilterOfButton(hotspot, &step);
                             return filter >= 0 && StepSearchFilter(filter, step);
                         });
}

bool OfferStepInput() {
    // Hotspots 28..31 cover both minus buttons and both plus buttons of the offer.
    return HeldStepInput(market.offerStepper, MARKET_YEARS_MINUS, MARKET_SHARE_PLUS, StepOffer);
}

void MakeOffer() {
    const bool signedUp =
        MakeContractOffer(market.chosenBoxer, market.offerYears, market.offerShare);
    // The answer is copied whether or not the boxer signed.
    market.lastAnswer = world.message;
    if (!signedUp) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return;
    }
    // After a signing, the list is searched again and sorted by name, and the choice is cleared.
    // The terms are kept.
    SearchAndSortByName();
    market.chosenBoxer = -1;
}

void ToggleView() {
    const int other = View() == SEARCH_BY_STATISTICS ? SEARCH_BY_SKILLS : SEARCH_BY_STATISTICS;
    // Stores the other view as the preference. The filter buttons must then be redefined, because
    // hidden pairs and the category's plus move.
    StoreSearchView(static_cast<uint8_t>(other));
    DefineFilterButtons();
    ResetSteppers();
}

void Press(int hotspot) {
    switch (hotspot) {
        case MARKET_CLEAR:
            // The filters and the result count are zeroed before the search, so it runs over
            // cleared filters.
            for (int16_t& f : world.searchFilters) f = 0;
            world.searchResultCount = 0;
            Search();
            break;
        case MARKET_SEARCH: SearchAndSortByName(); break;
        case MARKET_PAGE_UP:
            if (market.listStart >= ROWS) {
                market.listStart = static_cast<int16_t>(market.listStart - ROWS);
            } else {
                PlaySound(SOUND_EFFECT_CANCEL);
            }
            break;
        case MARKET_PAGE_DOWN:
            // For example, with 40 results and listStart at 20, 40 < 40 fails, so the sound is
            // played and the page does not move.
            if (market.listStart + ROWS < ResultCount()) {
                market.listStart = static_cast<int16_t>(market.listStart + ROWS);
            } else {
                PlaySound(SOUND_EFFECT_CANCEL);
            }
            break;
        case MARKET_UNRANKED_ONLY:
            world.searchSwitchOne = world.searchSwitchOne ? 0 : 1;
            Search();
            break;
        case MARKET_INTERESTED_ONLY:
            world.searchSwitchTwo = world.searchSwitchTwo ? 0 : 1;
            Search();
            break;
        case MARKET_OFFER: MakeOffer(); break;
        case MARKET_VIEW_BACK:
        case MARKET_VIEW_FORWARD: ToggleView(); break;
        default: break;
    }
}

void ListInput() {
    const int x = MouseX(), y = MouseY();
    // A click on a heading sorts the current results by that column and lights it. Waiting for the
    // release keeps one press from sorting again and again.
    if (const int column = MarketSortColumnAt(x, y)) {
        SortResults(View(), column);
        market.sortColumn = static_cast<int16_t>(column);
        PlaySound(SOUND_EFFECT_CLICK);
        WaitButtonRelease();
        return;
    }
    const int row = MarketRowAt(x, y);
    if (row < 0) return;
    // A row below the results holds nobody, whatever an earlier search left there.
    const int index = market.listStart + row;
    // The row must be inside the result count and hold a valid boxer index; otherwise the click is
    // refused with the cancel sound.
    if (index < ResultCount() && IsBoxerIndex(world.searchResults[index])) {
        market.chosenBoxer = world.searchResults[index];
        PlaySound(SOUND_EFFECT_CLICK);
    } else {
        PlaySound(SOUND_EFFECT_CANCEL);
    }
    WaitButtonRelease();
}

} // namespace

int MarketView() {
    return View();
}
int MarketListStart() {
    return market.listStart;
}
int MarketSortColumn() {
    return market.sortColumn;
}
int MarketChosenBoxer() {
    return market.chosenBoxer;
}
int MarketOfferYears() {
    return market.offerYears;
}
int MarketOfferShare() {
    return market.offerShare;
}
int MarketLastAnswer() {
    return market.lastAnswer;
}

int MarketSortColumnAt(int x, int y) {
    // Only y 100..118 counts. x 430..556 gives column 1, and x 560..755 gives (x - 560) / 28 + 2,
    // so x 755 gives 8. The gap at 557..559 gives 0.
    if (y < HEADING_Y1 || y > HEADING_Y2) return 0;
    if (x >= HEADING_X1 && x <= NAME_COLUMN_X2) return 1;
    if (x >= COLUMNS_X1 && x <= COLUMNS_X2) return (x - COLUMNS_X1) / COLUMN_WIDTH + 2;
    return 0;
}

int MarketRowAt(int x, int y) {
    if (!InRect(x, y, LIST_X1, LIST_TOP, LIST_X2, LIST_BOTTOM)) return -1;
    // The row is (y - 124) / 17. For example, y 459 gives row 19, the last of ROWS.
    return (y - LIST_TOP) / ROW_HEIGHT;
}

void EnterMarketScreen() {
    LoadPicture(MARKET_PICTURE, MARKET_SHEET_FILE, 0);
    DefineNavigationBar();
    DefineOwnButtons();
    DefineFilterButtons();
    // 34 covers the navigation bar's numbers and this screen's 7..33.
    hotspots.count = MARKET_HOTSPOT_COUNT;
    ResetSteppers();
    // The list from its first page, nobody chosen, no terms: entered afresh, the screen shows
    // only what the world holds (its results, filters and check boxes) and the view.
    market.listStart = 0;
    market.chosenBoxer = -1;
    market.offerYears = 0;
    market.offerShare = 0;
}

void DrawMarketScreen() {
    // The whole sheet: what lies below the screen stays off it.
    DrawPicture(MARKET_PICTURE, 0, 0, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    if (font != nullptr) {
        DrawReputation(font);
        DrawReport(font);
        DrawOffer(font);
        DrawFilters(font);
        DrawHeadings(font);
        DrawRows(font);
        DrawPageLine(font);
        // Leaves the shared font white for whatever draws with it next.
        font->SetColor(1, 1, 1, 1);
    }
    DrawStatusBar();
    DrawHoveredHotspot();
    DrawTicks();
}

void MarketScreenInput() {
    // A held step button takes the whole frame. Single presses in 21..27 come next, then the view
    // switch, and the list only when nothing else took the click.
    if (FilterStepInput() || OfferStepInput()) return;
    if (const int button = PressedHotspot(MARKET_CLEAR, MARKET_OFFER)) {
        Press(button);
        return;
    }
    if (const int button = PressedHotspot(MARKET_VIEW_BACK, MARKET_VIEW_FORWARD)) {
        Press(button);
        return;
    }
    if (LeftButtonDown()) ListInput();
}
