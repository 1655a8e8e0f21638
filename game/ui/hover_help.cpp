// SPDX-License-Identifier: GPL-3.0-or-later
/** @file hover_help.cpp Which help lines show for the pointer, and where they go. */
#include "game/ui/hover_help.h"

#include "engine/font.h"
#include "engine/input.h"
#include "game/career/coming_fight.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/overlays.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

// The interface text shown over the manager field on career screens other than options.
constexpr int MANAGER_FIELD_HINT = 53;
// The texts NavigationHint puts in the second and third lines when a stable fight is due next
// month.
constexpr int16_t BOOKED_FIGHT_WARNING[2] = {45, 46};

constexpr int FIGHT_PANEL_X1 = 500, FIGHT_PANEL_X2 = 800;
constexpr int PARAGRAPH_X1 = 505, PARAGRAPH_X2 = 795, PARAGRAPH_Y = 480;

// Rows for the manager panel match on any screen, but only while the panel is open.
bool RowEligible(const HoverHelpRow& row, int screen, bool panel) {
    if (row.screen == HELP_ON_MANAGER_PANEL) return panel;
    if (row.screen != screen) return false;
    // A screen's own hints give way to the open panel; the new manager's attribute rows
    // explain the same attributes the panel shows, so they stay.
    return !panel || screen == SCREEN_NEW_MANAGER;
}

bool RowApplies(const HoverHelpRow& row, int hovered, int mouseX, int mouseY) {
    // The shows check comes first, so a hidden row never matches even while its hotspot is
    // hovered.
    if (row.shows != nullptr && !row.shows()) return false;
    // A row with a hotspot range ignores its rectangle entirely; only hotspot-0 rows use the
    // rectangle.
    if (row.firstHotspot > 0) return hovered >= row.firstHotspot && hovered <= row.lastHotspot;
    return InRect(mouseX, mouseY, row.x1, row.y1, row.x2, row.y2);
}

// Line `line` of `count` placed as the row says.
HelpLine Placed(std::string text, HelpPlacement placement, int line, int count) {
    // Starts from the bottom placement across x 0..800, and each case below overrides parts of it.
    HelpLine placed{std::move(text), HelpLineY(line, count)};
    switch (placement) {
        case HELP_BOTTOM: break;
        // Corner: a single line sits at 565; two lines sit at 555 and 570.
        case HELP_CORNER: placed.y = count == 1 ? 565 : 555 + 15 * line; break;
        case HELP_FIGHT:
            placed.x1 = FIGHT_PANEL_X1;
            placed.x2 = FIGHT_PANEL_X2;
            // Fight panel: one or two lines start at 510; three or more start at 480, 20 apart, so
            // six lines end at 580.
            placed.y = count <= 2 ? 510 + 20 * line : 480 + 20 * line;
            break;
        case HELP_PARAGRAPH:
            placed.x1 = PARAGRAPH_X1;
            placed.x2 = PARAGRAPH_X2;
            placed.y = PARAGRAPH_Y;
            placed.wrapped = true;
            break;
    }
    return placed;
}

} // namespace

std::vector<HelpLine> HelpLinesOfRow(const HoverHelpRow& row) {
    std::vector<HelpLine> lines;
    // A paragraph wins over any texts, as one wrapped or centred line.
    if (row.paragraph != nullptr) {
        lines.push_back(Placed(row.paragraph, row.placement, 0, 1));
        return lines;
    }
    int count = 0;
    while (count < HELP_TEXTS && row.texts[count] != 0) ++count;
    for (int k = 0; k < count; ++k) {
        const bool last = k == count - 1;
        int text = row.texts[k];
        // The choice moves only the last text. CornerOption's 0..2 turns text 240 into 240, 241 or
        // 242.
        if (last && row.choice != nullptr) text += row.choice();
        std::string line = last && row.number != nullptr ? FormatInterfaceText(text, row.number())
                                                         : std::string(Text(text));
        lines.push_back(Placed(std::move(line), row.placement, k, count));
    }
    return lines;
}

namespace {

std::vector<HelpLine> BottomLines(const int16_t* texts, int count) {
    HoverHelpRow row{};
    // Slots past count stay 0 from the row's value initialisation, which ends the lines.
    for (int k = 0; k < count && k < HELP_TEXTS; ++k) row.texts[k] = texts[k];
    return HelpLinesOfRow(row);
}

std::vector<HelpLine> NavigationHint(int button) {
    const NavigationButton& b = navigationButtons[button];
    int16_t texts[3] = {b.hint[0], b.hint[1], 0};
    // The next-month button then shows its first hint line followed by the two warning lines
    // instead of its usual two.
    if (b.target == SCREEN_NEXT_MONTH && StableFightDueNextMonth()) {
        texts[1] = BOOKED_FIGHT_WARNING[0];
        texts[2] = BOOKED_FIGHT_WARNING[1];
    }
    // The 0 in the third slot ends the hint at two lines when there is no warning.
    return BottomLines(texts, 3);
}

} // namespace

int HelpLineY(int line, int count) {
    switch (count) {
        case 1: return 550;
        case 2: return 540 + 20 * line;
        // Three lines sit at 535, 550 and 565. A fourth line or more keeps going down by 15.
        default: return 535 + 15 * line;
    }
}

std::vector<HelpLine> HoverHelpLines(int screen, int hovered, int mouseX, int mouseY) {
    // Navigation buttons and the manager field are checked before the table, so a table row under
    // them never shows.
    if (IsCareerScreen(screen)) {
        if (hovered >= 1 && hovered <= NAVIGATION_BUTTONS) return NavigationHint(hovered);
        if (screen != SCREEN_OPTIONS && InManagerField(mouseX, mouseY)) {
            const int16_t texts[1] = {MANAGER_FIELD_HINT};
            return BottomLines(texts, 1);
        }
    }
    const bool panel = world.managerPanelOpen != 0;
    // The first eligible row that applies wins, so the order of rows in the table decides
    // overlaps.
    for (const HoverHelpRow& row : hoverHelpRows) {
        if (!RowEligible(row, screen, panel)) continue;
        if (RowApplies(row, hovered, mouseX, mouseY)) return HelpLinesOfRow(row);
    }
    // An empty list draws nothing.
    return {};
}

void DrawHoverHelp() {
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    // The hint grey, set only while the help is drawn.
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    for (const HelpLine& line : HoverHelpLines(shell.screen, shell.hovered, MouseX(), MouseY())) {
        if (line.wrapped)
            font->DrawTextWrapped(line.text.c_str(), line.x1, line.x2, line.y, WRAP_LEFT);
        else
            font->DrawTextCentered(line.text.c_str(), line.x1, line.x2, line.y);
    }
    // Put back to white so text drawn later with this font is not tinted.
    font->SetColor(1, 1, 1, 1);
}
