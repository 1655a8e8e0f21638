/** @file status_bar.cpp The status bar and the hover help at the bottom of the career
 *  screens: money, age and record, the navigation hints, the manager and the date. */
#include "game/ui/status_bar.h"

#include <cstring>
#include <iterator>

#include "engine/font.h"
#include "engine/input.h"
#include "game/career/coming_fight.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

constexpr int MENU_PICTURE_SLOT = 6;
constexpr int NAVIGATION_BUTTONS = 6;
constexpr int NAVIGATION_HINT_STRIP_X = 800, NAVIGATION_HINT_STRIP_HEIGHT = 33;
constexpr int NAVIGATION_HINT_STRIP_WIDTH = 199;
constexpr int NAVIGATION_HINT_STRIP_AT_X = 522, NAVIGATION_HINT_STRIP_AT_Y = 25;
constexpr int MANAGER_FIELD_X1 = 490, MANAGER_FIELD_Y1 = 64;
constexpr int MANAGER_FIELD_X2 = 760, MANAGER_FIELD_Y2 = 85;
constexpr int MANAGER_FIELD_HINT = 53;

// The interface texts of each navigation button's hint; 0 ends the lines.
constexpr int16_t navigationHints[][2] = {
    {44, 0},  // next month (and the booked-fight warning below it)
    {47, 48}, // overview
    {49, 0},  // finances
    {50, 0},  // rankings
    {51, 0},  // boxer search
    {52, 0},  // options
};
static_assert(std::size(navigationHints) == NAVIGATION_BUTTONS);
constexpr int BOOKED_FIGHT_WARNING[2] = {45, 46};

// clang-format off
constexpr HoverHelpRow rows[] = {
    // New manager: the five attribute rows, training first.
    {SCREEN_NEW_MANAGER, 0, 0, 382, 266, 762, 295, {54, 55, 56}, nullptr}, // training
    {SCREEN_NEW_MANAGER, 0, 0, 382, 298, 762, 327, {57, 58, 59}, nullptr}, // scouting
    {SCREEN_NEW_MANAGER, 0, 0, 382, 330, 762, 359, {60, 61, 62}, nullptr}, // psychology
    {SCREEN_NEW_MANAGER, 0, 0, 382, 362, 762, 391, {63, 64, 0}, nullptr},  // negotiation
    {SCREEN_NEW_MANAGER, 0, 0, 382, 394, 762, 423, {65, 66, 0}, nullptr},  // fifth attribute
    // The manager panel's rows, over any screen.
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 229, 610, 245, {54, 55, 56}, nullptr}, // training
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 247, 610, 264, {57, 58, 59}, nullptr}, // scouting
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 266, 610, 282, {60, 61, 62}, nullptr}, // psychology
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 284, 610, 300, {63, 64, 0}, nullptr},  // negotiation
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 302, 610, 318, {65, 66, 0}, nullptr},  // fifth attribute
};
// clang-format on
static_assert(std::size(rows) == HOVER_HELP_ROW_COUNT);

} // namespace

const HoverHelpRow (&hoverHelpRows)[HOVER_HELP_ROW_COUNT] = rows;

namespace {

// The screens that carry the whole status bar.
bool CareerScreen(int screen) {
    return (screen >= SCREEN_OVERVIEW && screen <= SCREEN_SEARCH) || screen == SCREEN_NEXT_MONTH ||
           screen == SCREEN_OPTIONS;
}

bool RowEligible(const HoverHelpRow& row, int screen, bool panel) {
    if (row.screen == HELP_ON_MANAGER_PANEL) return panel;
    if (row.screen != screen) return false;
    // A screen's own hints give way to the open panel; the new manager's attribute rows
    // explain the same attributes the panel shows, so they stay.
    return !panel || screen == SCREEN_NEW_MANAGER;
}

bool RowApplies(const HoverHelpRow& row, int hovered, int mouseX, int mouseY) {
    if (row.shows != nullptr && !row.shows()) return false;
    if (row.firstHotspot > 0) return hovered >= row.firstHotspot && hovered <= row.lastHotspot;
    return InRect(mouseX, mouseY, row.x1, row.y1, row.x2, row.y2);
}

std::vector<HelpLine> LinesOfTexts(const int16_t* texts, int count) {
    int shown = 0;
    while (shown < count && texts[shown] != 0) ++shown;
    std::vector<HelpLine> lines;
    for (int k = 0; k < shown; ++k) lines.push_back({Text(texts[k]), HelpLineY(k, shown)});
    return lines;
}

std::vector<HelpLine> NavigationHint(int button) {
    int16_t texts[3] = {navigationHints[button - 1][0], navigationHints[button - 1][1], 0};
    if (button == 1 && StableFightDueNextMonth()) {
        texts[1] = BOOKED_FIGHT_WARNING[0];
        texts[2] = BOOKED_FIGHT_WARNING[1];
    }
    return LinesOfTexts(texts, 3);
}

std::string ManagerLine() {
    char name[MANAGER_NAME_SIZE + 1] = {};
    std::memcpy(name, world.managerName, MANAGER_NAME_SIZE);
    const int nation = world.manager.nation;
    return FormatText("%s (%s)", name, IsNation(nation) ? world.nations[nation].shortName : "");
}

void DrawBottomFigures(KBitmapFont* font) {
    const int16_t* counters = world.manager.counters;
    font->DrawTextRight(FormatInterfaceText(41, int(world.money)).c_str(), 765, 512);
    font->DrawTextLeft(FormatInterfaceText(42, int(world.manager.age)).c_str(), 38, 512);
    font->DrawTextLeft(FormatInterfaceText(43, int(counters[COUNTER_WINS]),
                                           int(counters[COUNTER_DRAWS]),
                                           int(counters[COUNTER_LOSSES]))
                           .c_str(),
                       165, 512);
}

} // namespace

int HelpLineY(int line, int count) {
    switch (count) {
        case 1: return 550;
        case 2: return 540 + 20 * line;
        default: return 535 + 15 * line;
    }
}

std::vector<HelpLine> HoverHelpLines(int screen, int hovered, int mouseX, int mouseY) {
    if (CareerScreen(screen)) {
        if (hovered >= 1 && hovered <= NAVIGATION_BUTTONS) return NavigationHint(hovered);
        if (screen != SCREEN_OPTIONS && InRect(mouseX, mouseY, MANAGER_FIELD_X1, MANAGER_FIELD_Y1,
                                               MANAGER_FIELD_X2, MANAGER_FIELD_Y2)) {
            const int16_t texts[1] = {MANAGER_FIELD_HINT};
            return LinesOfTexts(texts, 1);
        }
    }
    const bool panel = world.managerPanelOpen != 0;
    for (const HoverHelpRow& row : hoverHelpRows) {
        if (!RowEligible(row, screen, panel)) continue;
        if (RowApplies(row, hovered, mouseX, mouseY)) return LinesOfTexts(row.texts, 3);
    }
    return {};
}

void DrawStatusBar() {
    KBitmapFont* font = shellObjects.smallFont;
    const int screen = shell.screen;
    if (CareerScreen(screen)) {
        if (shell.hovered >= 1 && shell.hovered <= NAVIGATION_BUTTONS) {
            DrawSprite(MENU_PICTURE_SLOT, NAVIGATION_HINT_STRIP_X,
                       NAVIGATION_HINT_STRIP_HEIGHT * (shell.hovered - 1),
                       NAVIGATION_HINT_STRIP_WIDTH, NAVIGATION_HINT_STRIP_HEIGHT,
                       NAVIGATION_HINT_STRIP_AT_X, NAVIGATION_HINT_STRIP_AT_Y, PICTURE_OPAQUE);
        }
        if (font != nullptr) {
            font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
            DrawBottomFigures(font);
            font->SetColor(0.83f, 0.65f, 0.23f, 1.0f);
            font->DrawTextLeft(ManagerLine().c_str(), 500, 71);
            font->DrawTextRight(DateLabel(world.month, world.year).c_str(), 754, 71);
        }
    }
    if (font == nullptr) return;
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    for (const HelpLine& line : HoverHelpLines(screen, shell.hovered, MouseX(), MouseY()))
        font->DrawTextCentered(line.text.c_str(), 0, GAME_WIDTH, line.y);
    font->SetColor(1, 1, 1, 1);
}
