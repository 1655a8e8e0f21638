// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances_screen.cpp Screen 5, finances: the year's income, expenses and balance
 *  as charts and a table on the right; equipment, sponsors and support staff on the left.
 *  The books and the choices are the career's rules (finances.cpp, book_charts.cpp). */
#include "game/screens/finances_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/career/book_charts.h"
#include "game/career/finances.h"
#include "game/screens/screens.h"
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

// The screen's own picture, loaded when it is entered: the background and, below it, the
// faces of its buttons (tools/art/regions.tsv, FINANCES.jpg).
constexpr int FINANCES_PICTURE_SLOT = 30;

// The screen's own hotspot numbers start at 7. EnterFinancesScreen sets hotspots.count to
// FINANCES_HOTSPOT_COUNT, one past the marker. FinancesScreenInput asks PressedHotspot only about
// 7..14, so the marker at 15 lies outside the pressable range.
enum FinancesHotspot : int {
    HOTSPOT_PAGE_INCOME = 7,
    HOTSPOT_PAGE_EXPENSES = 8,
    HOTSPOT_PAGE_BALANCE = 9,
    HOTSPOT_PANEL_BACK = 10,
    HOTSPOT_PANEL_FORWARD = 11,
    HOTSPOT_OPTION_BACK = 12,
    HOTSPOT_OPTION_FORWARD = 13,
    HOTSPOT_CHOOSE = 14, // choose a level, or accept an offer
    HOTSPOT_CHOSEN = 15, // the marker in its place: nothing to press
    FINANCES_HOTSPOT_COUNT = 16,
};

// The panel arrows cycle through this order with wrap-around: forward from staff goes to
// equipment, and back from equipment goes to staff. The number also indexes panelTitles and the
// icon's column on the sheet.
enum FinancesPanelNumber : int {
    PANEL_EQUIPMENT = 0,
    PANEL_ADVERTISING = 1,
    PANEL_STAFF = 2,
    PANEL_COUNT = 3,
};
// There is one page hotspot per page. PressButton maps hotspots 7..9 onto BOOK_PAGE values 1..3,
// and the tables below are indexed by page minus one.
constexpr int PAGE_COUNT = 3;

// The page buttons, painted on the background; their lit and current faces lie below it.
constexpr int PAGE_WIDTH = 126, PAGE_HEIGHT = 34, PAGE_Y = 444;
// Entry 0 is the income page. The lit face used on hover comes from pageLitSourceX. The face
// marking the page now shown comes from pageCurrentSourceX. Both are read at PAGE_SOURCE_Y.
constexpr int pageX[PAGE_COUNT] = {290, 437, 585};
constexpr int pageLitSourceX[PAGE_COUNT] = {0, 134, 268};
constexpr int pageCurrentSourceX[PAGE_COUNT] = {402, 536, 670};
constexpr int PAGE_SOURCE_Y = 604;

// The four arrows, painted on the background; each lit face is cut from its own ground.
constexpr int ARROW_SIZE = 22, ARROW_SOURCE_Y = 644, ARROW_SOURCE_STEP = 28;
// The arrows sit at the left and right of two rows. The row at y 110 switches the panel. The row
// at y 320 browses the panel's levels, or the stable slots on the advertising panel.
constexpr int ARROW_LEFT_X = 40, ARROW_RIGHT_X = 225, PANEL_ARROW_Y = 110, OPTION_ARROW_Y = 320;

// Choose / accept and the marker share one place; the faces lie below the background.
constexpr int CHOOSE_X = 100, CHOOSE_Y = 440, CHOOSE_WIDTH = 104, CHOOSE_HEIGHT = 30;
// The faces lie left to right on the sheet in this order. Face n starts at CHOOSE_SOURCE_X + n *
// CHOOSE_SOURCE_STEP, so FACE_ACCEPT_LIT (3) starts at 120 + 330 = 450.
enum ChooseFace : int {
    FACE_CHOOSE,
    FACE_CHOOSE_LIT,
    FACE_ACCEPT,
    FACE_ACCEPT_LIT,
    FACE_CHOSEN,
    FACE_ACCEPTED,
    CHOOSE_FACE_COUNT
};
constexpr int CHOOSE_SOURCE_X = 120, CHOOSE_SOURCE_STEP = 110, CHOOSE_SOURCE_Y = 644;

// The panel's icon: equipment, advertising, support staff.
constexpr int ICON_SIZE = 48, ICON_SOURCE_Y = 680, ICON_SOURCE_STEP = 52;
// The icon's source x is ICON_SOURCE_STEP times the panel number: 0 for equipment, 52 for
// advertising, 104 for staff.
constexpr int ICON_X = 120, ICON_Y = 146;

// The left panel's text.
constexpr int PANEL_TEXT_X1 = 45, PANEL_TEXT_X2 = 243;
constexpr int TITLE_X1 = 64, TITLE_X2 = 222, TITLE_Y = 114;
constexpr int LINES_Y = 208, LINE_STEP = 19;
// Pip k has its left edge at PIP_X + PIP_STEP * k, so the third pip (k = 2) starts at x 170.
constexpr int OPTION_Y = 324, LEVEL_LABEL_X = 72, PIP_X = 134, PIP_Y = 325, PIP_SIZE = 12;
constexpr int PIP_STEP = 18;
constexpr int PRICE_Y = 372, PRICE_LABEL_X = 54, PRICE_RIGHT = 234;

// The text number of each panel's title, indexed by FinancesPanelNumber.
constexpr int panelTitles[PANEL_COUNT] = {450, 466, 480};
constexpr int LEVEL_LABEL = 451, PRICE_LABEL = 452, PRICE_FORMAT = 453;
// Equipment level n reads texts EQUIPMENT_LINES + 3n through + 3n + 2. For example, level 2 shows
// texts 460, 461 and 462.
constexpr int EQUIPMENT_LINES = 454, EQUIPMENT_LINE_COUNT = 3; // three a level
// Staff levels lie five texts apart, but only four lines of each are shown. For example, level 1
// shows texts 487 to 490.
constexpr int STAFF_LINES = 482, STAFF_LINE_STEP = 5, STAFF_LINE_COUNT = 4;
constexpr int DEAL_RUNNING = 467, DEAL_MONTHS_LEFT = 468;
// OFFER_KINDS is the base for kinds 1..6, so kind k reads text 470 + k. It shares its value with
// NO_OFFER_HINT, but kind 0 is never added to it.
constexpr int NO_OFFER = 469, NO_OFFER_HINT = 470, OFFER_KINDS = 470, OFFER_KIND_COUNT = 6;
constexpr int OFFER_AMOUNT = 478, OFFER_MONTHS = 479;
constexpr int EMPTY_STABLE = 496, EMPTY_STABLE_HINT = 497;

// The chart and the table on the right.
constexpr int BAR_X = 273, BAR_STEP = 39, BAR_WIDTH = 31;
constexpr int TOTAL_BASE_Y = 270;                  // income and expense bars rise from here
constexpr int GAIN_BASE_Y = 250, LOSS_TOP_Y = 299; // a balance rises or hangs from these
constexpr int FIGURE_GAP = 15;                     // a bar's figure sits this far above it
// This is the right edge of the last month's bar. The base lines run from 4 px before the first
// bar to 4 px past this edge.
constexpr int CHART_X2 = BAR_X + BAR_STEP * (BOOK_MONTHS - 1) + BAR_WIDTH;
// The chart's well, painted down to the month names; on the balance page the code carries
// it on down to the deepest loss.
constexpr int WELL_X1 = 270, WELL_X2 = 736, PAINTED_WELL_Y2 = 292, BALANCE_WELL_Y2 = 386;
// Item rows step 22 px down from y 325. TOTAL_Y = 325 + 88 = 413, one step below the fourth row.
// BALANCE_HEADING_Y = 391, one step above the total, is where the balance page puts its headings.
constexpr int ROW_Y = 325, ROW_STEP = 22, HEADING_Y = 303, TOTAL_Y = ROW_Y + ROW_STEP * 4;
constexpr int BALANCE_HEADING_Y = TOTAL_Y - ROW_STEP;
constexpr int NAME_X = 280, THIS_MONTH_X = 580, LAST_MONTH_X = 705;
constexpr int THIS_MONTH_HEADING = 501, LAST_MONTH_HEADING = 502;
constexpr int TOTAL_INCOME = 500, TOTAL_EXPENSES = 503, BALANCE_LABEL = 504;

// Colours carry no alpha; Fill and SetColour supply it separately.
struct Colour {
    float r, g, b;
};
constexpr Colour TEXT_COLOUR = {0.95f, 0.95f, 0.95f};
constexpr Colour MUTED_COLOUR = {0.66f, 0.69f, 0.74f};
constexpr Colour GOLD_COLOUR = {0.94f, 0.81f, 0.42f};
constexpr Colour GOOD_COLOUR = {0.24f, 0.70f, 0.44f};
constexpr Colour BAD_COLOUR = {0.88f, 0.28f, 0.24f};

// Page and panel are per visit; the browsed levels live in the world.
struct FinancesScreen {
    // Holds a BOOK_PAGE value from 1 to 3. DrawFinancesScreen subtracts one from it to index the
    // page faces.
    int page = BOOK_PAGE_INCOME;
    int panel = PANEL_EQUIPMENT;
    // The stable slot last browsed on the advertising panel. It can outlast a shrinking stable, so
    // every reader goes through ShownSponsorSlot.
    int sponsorSlot = 0;
};
FinancesScreen finances;

// The world's count is held to 0..STABLE_SLOTS, so the slot arithmetic below never reaches past
// the stable array.
int StableCount() {
    return std::clamp<int>(world.stableCount, 0, STABLE_SLOTS);
}

// The browsed level is stored in the world and clamped here, so it can index texts, pips and
// equipmentPrices whatever value was stored.
int BrowsedEquipment() {
    return std::clamp<int>(world.browsedEquipmentLevel, 0, EQUIPMENT_LEVELS - 1);
}

int BrowsedStaff() {
    return std::clamp<int>(world.browsedStaffLevel, 0, STAFF_LEVELS - 1);
}

// A release elsewhere can shrink the stable under a remembered slot: it never points past
// the stable.
int ShownSponsorSlot() {
    return finances.sponsorSlot >= 0 && finances.sponsorSlot < StableCount() ? finances.sponsorSlot
                                                                             : 0;
}

// Wraps value + step into 0..count-1 in both directions. C++ % keeps the dividend's sign, so the
// extra + count and % count fold negatives back. For example, value 0, step -1, count 3 gives -1,
// then (-1 + 3) % 3 = 2. count must be positive.
int Cycled(int value, int step, int count) {
    return ((value + step) % count + count) % count;
}

int ChooseFaceX(int face) {
    return CHOOSE_SOURCE_X + CHOOSE_SOURCE_STEP * face;
}

// The button shows where there is something to choose or accept, the marker where the
// browsed level is the chosen one or a deal runs; an offer that is neither shows neither.
void SetChooseButton() {
    // button and marker stay false for an unknown panel, which disables both hotspots.
    bool button = false, marker = false;
    switch (finances.panel) {
        case PANEL_EQUIPMENT:
            marker = BrowsedEquipment() == world.equipmentLevel;
            button = !marker;
            break;
        case PANEL_STAFF:
            marker = BrowsedStaff() == world.staffLevel;
            button = !marker;
            break;
        case PANEL_ADVERTISING: {
            const SponsorOfferState state = SponsorOfferStateOf(ShownSponsorSlot());
            marker = state == SponsorOfferState::RUNNING;
            button = state == SponsorOfferState::PENDING;
            break;
        }
        default: break;
    }
    // Only the lit face is given to the hotspot; hovering shows it. The unlit faces are painted by
    // DrawChooseButton.
    const int lit = finances.panel == PANEL_ADVERTISING ? FACE_ACCEPT_LIT : FACE_CHOOSE_LIT;
    // Group 1 makes the button pressable. HOTSPOT_DISABLED takes it away when there is nothing to
    // choose. DrawChooseButton also reads this group to decide which face to paint.
    DefineHotspot(HOTSPOT_CHOOSE, ChooseFaceX(lit), CHOOSE_SOURCE_Y, CHOOSE_WIDTH, CHOOSE_HEIGHT,
                  CHOOSE_X, CHOOSE_Y, button ? 1 : HOTSPOT_DISABLED, HOTSPOT_DRAW_OPAQUE,
                  FINANCES_PICTURE_SLOT);
    // The marker has no lit face, so its source is 0,0. Group 0 only flags it as shown for
    // DrawChooseButton; input never asks PressedHotspot about hotspot 15.
    DefineHotspot(HOTSPOT_CHOSEN, 0, 0, CHOOSE_WIDTH, CHOOSE_HEIGHT, CHOOSE_X, CHOOSE_Y,
                  marker ? 0 : HOTSPOT_DISABLED, HOTSPOT_DRAW_OPAQUE, FINANCES_PICTURE_SLOT);
}

// Each arrow's lit face lies ARROW_SOURCE_STEP further right per place after HOTSPOT_PANEL_BACK.
// Hotspots 10..13 read source x 0, 28, 56 and 84.
void DefineArrow(int hotspot, int x, int y) {
    const int sourceX = ARROW_SOURCE_STEP * (hotspot - HOTSPOT_PANEL_BACK);
    DefineHotspot(hotspot, sourceX, ARROW_SOURCE_Y, ARROW_SIZE, ARROW_SIZE, x, y, 1,
                  HOTSPOT_DRAW_OPAQUE, FINANCES_PICTURE_SLOT);
}

// Runs only for HOTSPOT_CHOOSE, which SetChooseButton enables only when something can be chosen or
// accepted. A sponsor acceptance that the career rules refuse plays the cancel sound. The
// equipment and staff choices make no sound here.
void Choose() {
    switch (finances.panel) {
        case PANEL_EQUIPMENT: ChooseEquipmentLevel(BrowsedEquipment()); break;
        case PANEL_STAFF: ChooseStaffLevel(BrowsedStaff()); break;
        case PANEL_ADVERTISING:
            if (!AcceptSponsorOffer(ShownSponsorSlot())) PlaySound(SOUND_EFFECT_CANCEL);
            break;
        default: break;
    }
}

// Levels wrap and are written back to the world as int16, so the browsed level survives leaving
// the screen. The sponsor slot wraps over the stable only when the stable holds someone, because
// Cycled with a count of 0 would take a remainder by zero.
void BrowseOption(int step) {
    switch (finances.panel) {
        case PANEL_EQUIPMENT:
            world.browsedEquipmentLevel =
                static_cast<int16_t>(Cycled(BrowsedEquipment(), step, EQUIPMENT_LEVELS));
            break;
        case PANEL_STAFF:
            world.browsedStaffLevel =
                static_cast<int16_t>(Cycled(BrowsedStaff(), step, STAFF_LEVELS));
            break;
        case PANEL_ADVERTISING:
            if (StableCount() > 0)
                finances.sponsorSlot = Cycled(ShownSponsorSlot(), step, StableCount());
            break;
        default: break;
    }
}

// Page hotspots 7..9 become pages 1..3. Only moving the panel forward advances the tutorial;
// moving back does not.
void PressButton(int button) {
    switch (button) {
        case HOTSPOT_PAGE_INCOME:
        case HOTSPOT_PAGE_EXPENSES:
        case HOTSPOT_PAGE_BALANCE: finances.page = button - HOTSPOT_PAGE_INCOME + 1; break;
        case HOTSPOT_PANEL_BACK: finances.panel = Cycled(finances.panel, -1, PANEL_COUNT); break;
        case HOTSPOT_PANEL_FORWARD:
            finances.panel = Cycled(finances.panel, +1, PANEL_COUNT);
            MoveTutorialOn(TUTORIAL_PANEL_FORWARD);
            break;
        case HOTSPOT_OPTION_BACK: BrowseOption(-1); break;
        case HOTSPOT_OPTION_FORWARD: BrowseOption(+1); break;
        case HOTSPOT_CHOOSE: Choose(); break;
        default: break;
    }
}

// --- drawing ------------------------------------------------------------------------------

void SetColour(KBitmapFont* font, Colour c) {
    font->SetColor(c.r, c.g, c.b, 1.0f);
}

// The screen's loaded picture is also the surface that rectangles are filled on.
KGraphicBase* Canvas() {
    return pictureSlots[FINANCES_PICTURE_SLOT].picture;
}

// Draws nothing while the slot has no picture, so drawing before the load is harmless.
void Fill(int x1, int y1, int x2, int y2, Colour c, float alpha = 1.0f) {
    if (KGraphicBase* canvas = Canvas())
        canvas->FillRectangle(x1, y1, x2, y2, c.r, c.g, c.b, alpha);
}

// "%s %.1s.": the surname and the first name's initial; a boxer without a surname by his
// first name alone.
std::string SponsoredBoxerName(int boxer) {
    // The caller must pass a valid boxer index; DrawPanel checks IsBoxerIndex before calling. The
    // "%.1s" takes only the first character of the first name.
    const BoxerRecord& b = world.boxers[boxer];
    const std::string first(FirstNameOf(b)), surname(SurnameOf(b));
    if (surname.empty()) return first;
    return FormatText("%s %.1s.", surname, first);
}

// Returns -1 when the stable is empty: ShownSponsorSlot then gives 0, and 0 < 0 fails.
int SponsoredBoxer() {
    const int slot = ShownSponsorSlot();
    return slot < StableCount() ? world.manager.stable[slot] : -1;
}

// The panel's body: a level's description, or the sponsor offer and what became of it.
struct PanelLines {
    // Room for four lines, the staff panel's count. Add drops a fifth line silently instead of
    // writing past the array.
    std::string text[STAFF_LINE_COUNT];
    int count = 0;
    void Add(std::string line) {
        if (count < STAFF_LINE_COUNT) text[count++] = std::move(line);
    }
};

// An empty stable takes precedence over any offer state. Otherwise, the state of the shown slot
// picks the lines: a running deal and its months left, a pending offer's kind, amount and months,
// or the no-offer text and its hint.
PanelLines AdvertisingLines() {
    PanelLines lines;
    const int slot = ShownSponsorSlot();
    if (!IsBoxerIndex(SponsoredBoxer())) {
        lines.Add(Text(EMPTY_STABLE));
        lines.Add(Text(EMPTY_STABLE_HINT));
        return lines;
    }
    switch (SponsorOfferStateOf(slot)) {
        case SponsorOfferState::RUNNING:
            lines.Add(Text(DEAL_RUNNING));
            lines.Add(FormatInterfaceText(DEAL_MONTHS_LEFT, int(world.sponsorMonths[slot])));
            break;
        case SponsorOfferState::PENDING: {
            const int kind = world.sponsorKind[slot];
            // A kind outside 1..6 still adds an empty line, so the amount and months keep the
            // second and third rows.
            lines.Add(kind >= 1 && kind <= OFFER_KIND_COUNT ? Text(OFFER_KINDS + kind) : "");
            lines.Add(FormatInterfaceText(OFFER_AMOUNT, int(world.sponsorAmount[slot])));
            lines.Add(FormatInterfaceText(OFFER_MONTHS, int(world.sponsorMonths[slot])));
            break;
        }
        case SponsorOfferState::NONE:
            lines.Add(Text(NO_OFFER));
            lines.Add(Text(NO_OFFER_HINT));
            break;
    }
    return lines;
}

// DrawPanel and FinancesPanelLine both build the body here, so what the tests read is exactly what
// is drawn.
PanelLines LinesOfPanel() {
    PanelLines lines;
    switch (finances.panel) {
        case PANEL_EQUIPMENT:
            for (int k = 0; k < EQUIPMENT_LINE_COUNT; ++k)
                lines.Add(Text(EQUIPMENT_LINES + EQUIPMENT_LINE_COUNT * BrowsedEquipment() + k));
            break;
        case PANEL_STAFF:
            for (int k = 0; k < STAFF_LINE_COUNT; ++k)
                lines.Add(Text(STAFF_LINES + STAFF_LINE_STEP * BrowsedStaff() + k));
            break;
        case PANEL_ADVERTISING: lines = AdvertisingLines(); break;
        default: break;
    }
    return lines;
}

// "Level" and a pip for each level, the browsed ones lit.
void DrawLevelChooser(KBitmapFont* font, int browsed, int levels) {
    // Every pip from 0 up to the browsed level is lit gold; the rest are muted at 0.25 alpha. Each
    // pip sits on a black square one pixel wider at 0.6 alpha. With 4 levels and browsed 2, the
    // first three pips are lit.
    SetColour(font, MUTED_COLOUR);
    font->DrawTextLeft(Text(LEVEL_LABEL), LEVEL_LABEL_X, OPTION_Y);
    for (int level = 0; level < levels; ++level) {
        const int x = PIP_X + PIP_STEP * level;
        Fill(x - 1, PIP_Y - 1, x + PIP_SIZE + 1, PIP_Y + PIP_SIZE + 1, {0, 0, 0}, 0.6f);
        Fill(x, PIP_Y, x + PIP_SIZE, PIP_Y + PIP_SIZE,
             level <= browsed ? GOLD_COLOUR : MUTED_COLOUR, level <= browsed ? 1.0f : 0.25f);
    }
}

// The label is left-aligned at x 54. The formatted price is right-aligned to x 234 on the same
// row.
void DrawPrice(KBitmapFont* font, int price) {
    SetColour(font, MUTED_COLOUR);
    font->DrawTextLeft(Text(PRICE_LABEL), PRICE_LABEL_X, PRICE_Y);
    SetColour(font, TEXT_COLOUR);
    font->DrawTextRight(FormatInterfaceText(PRICE_FORMAT, price).c_str(), PRICE_RIGHT, PRICE_Y);
}

// Draws the title, the icon, the body lines, then the option row. The option row is level pips and
// a price for equipment and staff, or the sponsored boxer's name for advertising. The price shown
// belongs to the browsed level, not the one in use.
void DrawPanel(KBitmapFont* font) {
    SetColour(font, GOLD_COLOUR);
    font->DrawTextCentered(Text(panelTitles[finances.panel]), TITLE_X1, TITLE_X2, TITLE_Y);
    DrawSprite(FINANCES_PICTURE_SLOT, ICON_SOURCE_STEP * finances.panel, ICON_SOURCE_Y, ICON_SIZE,
               ICON_SIZE, ICON_X, ICON_Y, PICTURE_OPAQUE);
    // The first line names the level or the sponsor, in gold.
    const PanelLines lines = LinesOfPanel();
    for (int k = 0; k < lines.count; ++k) {
        SetColour(font, k == 0 ? GOLD_COLOUR : TEXT_COLOUR);
        font->DrawTextCentered(lines.text[k].c_str(), PANEL_TEXT_X1, PANEL_TEXT_X2,
                               LINES_Y + LINE_STEP * k);
    }
    switch (finances.panel) {
        case PANEL_EQUIPMENT:
            DrawLevelChooser(font, BrowsedEquipment(), EQUIPMENT_LEVELS);
            DrawPrice(font, world.equipmentPrices[BrowsedEquipment()]);
            break;
        case PANEL_STAFF:
            DrawLevelChooser(font, BrowsedStaff(), STAFF_LEVELS);
            DrawPrice(font, world.staffPrices[BrowsedStaff()]);
            break;
        case PANEL_ADVERTISING:
            if (IsBoxerIndex(SponsoredBoxer())) {
                SetColour(font, TEXT_COLOUR);
                font->DrawTextCentered(SponsoredBoxerName(SponsoredBoxer()).c_str(), TITLE_X1,
                                       TITLE_X2, OPTION_Y);
            }
            break;
        default: break;
    }
}

// Reads the groups SetChooseButton left. The choose or accept face shows while the button is
// enabled, and the chosen or accepted face while the marker is. The marker is tested second, so it
// would win if both were set. With neither set, the painted background shows through.
void DrawChooseButton() {
    const bool accept = finances.panel == PANEL_ADVERTISING;
    int face = -1;
    if (hotspots.records[HOTSPOT_CHOOSE].group >= 0) face = accept ? FACE_ACCEPT : FACE_CHOOSE;
    if (hotspots.records[HOTSPOT_CHOSEN].group >= 0) face = accept ? FACE_ACCEPTED : FACE_CHOSEN;
    if (face < 0) return;
    DrawSprite(FINANCES_PICTURE_SLOT, ChooseFaceX(face), CHOOSE_SOURCE_Y, CHOOSE_WIDTH,
               CHOOSE_HEIGHT, CHOOSE_X, CHOOSE_Y, PICTURE_OPAQUE);
}

// Formats a figure for the table; for example, -150 becomes "-150 $".
std::string Dollars(int amount) {
    return FormatText("%d $", amount);
}

// A figure with the current and the previous month beside it.
void DrawTableRow(KBitmapFont* font, const char* name, int current, int previous, int y) {
    font->DrawTextLeft(name, NAME_X, y);
    font->DrawTextRight(Dollars(current).c_str(), THIS_MONTH_X, y);
    font->DrawTextRight(Dollars(previous).c_str(), LAST_MONTH_X, y);
}

void DrawHeadings(KBitmapFont* font, int y) {
    SetColour(font, MUTED_COLOUR);
    font->DrawTextRight(Text(THIS_MONTH_HEADING), THIS_MONTH_X, y);
    font->DrawTextRight(Text(LAST_MONTH_HEADING), LAST_MONTH_X, y);
}

// A bar's figure centred on it, but never past the chart's well however wide it is.
void DrawBarFigure(KBitmapFont* font, int figure, int x, int y) {
    const std::string text = std::to_string(figure);
    const int width = static_cast<int>(font->TextWidth(text.c_str()));
    // left = x + (31 - width) / 2, clamped to 272..734 - width. For example, a 20 px figure over
    // the bar at x 273 starts at 278.
    const int left = std::clamp(x + (BAR_WIDTH - width) / 2, WELL_X1 + 2, WELL_X2 - 2 - width);
    font->DrawTextLeft(text.c_str(), left, y);
}

void DrawMonthLabel(KBitmapFont* font, int month, int x, int y) {
    // The current month's name is drawn in gold and the others muted. The month indexes
    // world.monthAbbreviations directly.
    SetColour(font, month == world.month ? GOLD_COLOUR : MUTED_COLOUR);
    font->DrawTextCentered(world.monthAbbreviations[month], x, x + BAR_WIDTH, y);
}

// Pages 1 and 2: the year's totals in bars, then the month's four items and their total.
void DrawTotalsPage(KBitmapFont* font) {
    const bool income = finances.page == BOOK_PAGE_INCOME;
    const Colour colour = income ? GOOD_COLOUR : BAD_COLOUR;
    const BookChart chart = ChartOfPage(finances.page);
    // A half-transparent base line one pixel high at y 270, running 4 px past the first and last
    // bars.
    Fill(BAR_X - 4, TOTAL_BASE_Y, CHART_X2 + 4, TOTAL_BASE_Y + 1, MUTED_COLOUR, 0.5f);
    for (int month = 0; month < BOOK_MONTHS; ++month) {
        const ChartBar& bar = chart.bars[month];
        // Bars rise from y 270. For example, a 60 px bar tops out at 210, and its figure goes 15
        // px higher at 195. A zero-length bar still gets its figure and month name.
        const int x = BAR_X + BAR_STEP * month, top = TOTAL_BASE_Y - bar.length;
        if (bar.length > 0) {
            const float i = bar.intensity;
            // The page colour is scaled by the bar's intensity, so a lower intensity gives a
            // darker bar.
            Fill(x, top, x + BAR_WIDTH, TOTAL_BASE_Y, {colour.r * i, colour.g * i, colour.b * i});
        }
        SetColour(font, TEXT_COLOUR);
        DrawBarFigure(font, bar.total, x, top - FIGURE_GAP);
        DrawMonthLabel(font, month, x, TOTAL_BASE_Y + 4);
    }

    // world.month is clamped before it indexes the rows and the totals. PreviousMonth supplies the
    // comparison column.
    const int month = std::clamp(world.month, 0, BOOK_MONTHS - 1), previous = PreviousMonth(month);
    // Points at the world's month-by-item table for this page: rows[m][i] is item i of month m.
    const int16_t(*rows)[BOOK_ITEMS] = income ? world.income : world.expense;
    const int names = income ? INCOME_TEXTS : EXPENSE_TEXTS;
    DrawHeadings(font, HEADING_Y);
    for (int item = 0; item < BOOK_ITEMS; ++item) {
        const int y = ROW_Y + ROW_STEP * item;
        // Even rows get a faint band so the eye can follow a row across to its figures.
        if (item % 2 == 0)
            Fill(NAME_X - 6, y - 4, LAST_MONTH_X + 6, y + ROW_STEP - 4, TEXT_COLOUR, 0.04f);
        SetColour(font, TEXT_COLOUR);
        DrawTableRow(font, Text(names + item), rows[month][item], rows[previous][item], y);
    }
    // A one-pixel gold rule separates the items from their total.
    Fill(NAME_X - 6, TOTAL_Y - 5, LAST_MONTH_X + 6, TOTAL_Y - 4, GOLD_COLOUR, 0.6f);
    SetColour(font, GOLD_COLOUR);
    DrawTableRow(font, Text(income ? TOTAL_INCOME : TOTAL_EXPENSES),
                 MonthTotal(finances.page, month), MonthTotal(finances.page, previous), TOTAL_Y);
}

// Page 3: each month's balance above or below its line, then the month's balance.
void DrawBalancePage(KBitmapFont* font) {
    const BookChart chart = ChartOfPage(BOOK_PAGE_BALANCE);
    // Darkens the well from the painted edge at y 292 down to 386. Loss bars hanging below the
    // painted well then still stand on a dark ground.
    Fill(WELL_X1, PAINTED_WELL_Y2, WELL_X2, BALANCE_WELL_Y2, {0, 0, 0}, 0.25f);
    Fill(BAR_X - 4, GAIN_BASE_Y, CHART_X2 + 4, GAIN_BASE_Y + 1, GOOD_COLOUR, 0.5f);
    Fill(BAR_X - 4, LOSS_TOP_Y - 1, CHART_X2 + 4, LOSS_TOP_Y, BAD_COLOUR, 0.5f);
    for (int month = 0; month < BOOK_MONTHS; ++month) {
        const ChartBar& bar = chart.bars[month];
        const int x = BAR_X + BAR_STEP * month;
        // Gains rise from y 250 and losses hang from y 299; the month names sit between them at
        // (250 + 299) / 2 - 6 = 268. A 30 px loss fills 299..329, and its figure goes at 331,
        // below the bar.
        int figureY = GAIN_BASE_Y - bar.length - FIGURE_GAP;
        if (bar.below) {
            if (bar.length > 0)
                Fill(x, LOSS_TOP_Y, x + BAR_WIDTH, LOSS_TOP_Y + bar.length, BAD_COLOUR);
            figureY = LOSS_TOP_Y + bar.length + 2;
        } else if (bar.length > 0) {
            Fill(x, GAIN_BASE_Y - bar.length, x + BAR_WIDTH, GAIN_BASE_Y, GOOD_COLOUR);
        }
        // A negative total is written in red, whichever side its bar is drawn on.
        SetColour(font, bar.total < 0 ? BAD_COLOUR : TEXT_COLOUR);
        DrawBarFigure(font, bar.total, x, figureY);
        DrawMonthLabel(font, month, x, (GAIN_BASE_Y + LOSS_TOP_Y) / 2 - 6);
    }
    const int month = std::clamp(world.month, 0, BOOK_MONTHS - 1);
    // The balance page has no item rows. Its headings sit at 391, one step above the single
    // balance row at TOTAL_Y.
    DrawHeadings(font, BALANCE_HEADING_Y);
    SetColour(font, GOLD_COLOUR);
    DrawTableRow(font, Text(BALANCE_LABEL), MonthTotal(BOOK_PAGE_BALANCE, month),
                 MonthTotal(BOOK_PAGE_BALANCE, PreviousMonth(month)), TOTAL_Y);
}

} // namespace

// Returns 1..3, as set since the last time the screen was entered.
int FinancesPage() {
    return finances.page;
}

int FinancesPanel() {
    return finances.panel;
}

// Clamped on each read, so the value is always within the stable, or 0.
int FinancesSponsorSlot() {
    return ShownSponsorSlot();
}

// Rebuilds the lines on every call. A line outside 0..count-1 gives an empty string.
std::string FinancesPanelLine(int line) {
    const PanelLines lines = LinesOfPanel();
    return line >= 0 && line < lines.count ? lines.text[line] : std::string();
}

void EnterFinancesScreen() {
    // The picture is loaded first, because every hotspot face and every Fill uses this slot.
    LoadPicture(FINANCES_PICTURE_SLOT, FINANCES_PICTURE, 0);
    DefineNavigationBar();
    // Page hotspots 7, 8 and 9 sit at x 290, 437 and 585, with their lit faces.
    for (int k = 0; k < PAGE_COUNT; ++k) {
        DefineHotspot(HOTSPOT_PAGE_INCOME + k, pageLitSourceX[k], PAGE_SOURCE_Y, PAGE_WIDTH,
                      PAGE_HEIGHT, pageX[k], PAGE_Y, 1, HOTSPOT_DRAW_OPAQUE, FINANCES_PICTURE_SLOT);
    }
    DefineArrow(HOTSPOT_PANEL_BACK, ARROW_LEFT_X, PANEL_ARROW_Y);
    DefineArrow(HOTSPOT_PANEL_FORWARD, ARROW_RIGHT_X, PANEL_ARROW_Y);
    DefineArrow(HOTSPOT_OPTION_BACK, ARROW_LEFT_X, OPTION_ARROW_Y);
    DefineArrow(HOTSPOT_OPTION_FORWARD, ARROW_RIGHT_X, OPTION_ARROW_Y);
    // The count covers the navigation bar's numbers and this screen's 7..15.
    hotspots.count = FINANCES_HOTSPOT_COUNT;
    // Each visit starts on the income page, the equipment panel and slot 0. The browsed levels are
    // kept in the world.
    finances = FinancesScreen{};
    // Called last, because it reads the panel that was just reset.
    SetChooseButton();
}

void DrawFinancesScreen() {
    // Copies only the screen-sized top of the picture. The button faces below it are used only as
    // sources.
    DrawSprite(FINANCES_PICTURE_SLOT, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
    // Page 1..3 becomes index 0..2. This paints the current page's face over its painted button.
    const int current = finances.page - 1;
    DrawSprite(FINANCES_PICTURE_SLOT, pageCurrentSourceX[current], PAGE_SOURCE_Y, PAGE_WIDTH,
               PAGE_HEIGHT, pageX[current], PAGE_Y, PICTURE_OPAQUE);
    DrawChooseButton();
    // Without the small font, the background, the faces, the status bar and the hover face are
    // still drawn, but no text.
    if (KBitmapFont* font = shellObjects.smallFont) {
        DrawPanel(font);
        if (finances.page == BOOK_PAGE_BALANCE)
            DrawBalancePage(font);
        else
            DrawTotalsPage(font);
        // Leaves the shared font white for whatever draws with it next.
        font->SetColor(1, 1, 1, 1);
    }
    DrawStatusBar();
    // The hover face is drawn last, so a lit button sits over the text and the status bar.
    DrawHoveredHotspot();
}

void FinancesScreenInput() {
    // Whatever changed since the last frame (a month gone by, a boxer gone) shows at once.
    finances.sponsorSlot = ShownSponsorSlot();
    // Refreshed before any press is judged, so the choose button matches the state carried over
    // from the world.
    SetChooseButton();
    const int hovered = shell.hovered;
    // With the advertising panel showing an empty stable, a click on an option arrow only plays
    // the cancel sound. Waiting for the release keeps a held button from repeating it every frame.
    if (LeftButtonDown() && finances.panel == PANEL_ADVERTISING && StableCount() == 0 &&
        (hovered == HOTSPOT_OPTION_BACK || hovered == HOTSPOT_OPTION_FORWARD)) {
        // No boxer to browse to.
        PlaySound(SOUND_EFFECT_CANCEL);
        WaitButtonRelease();
        return;
    }
    // Covers 7..14; the marker at 15 is left out.
    if (const int button = PressedHotspot(HOTSPOT_PAGE_INCOME, HOTSPOT_CHOOSE)) {
        PressButton(button);
        // Refreshed after the press, so the next frame shows the new state; for example, the
        // marker replaces the button right after a choice.
        SetChooseButton();
    }
}
