// SPDX-License-Identifier: GPL-3.0-or-later
/** @file hover_help.h The help lines at the bottom of a screen for whatever the pointer is
 *  over: one table of rows for every screen, and the placement of their lines. */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where a row's lines go.
enum HelpPlacement : uint8_t {
    HELP_BOTTOM,    // centred across the screen: one line at 550, two at 540 and 560, three
                    // at 535, 550 and 565
    HELP_CORNER,    // the corner's: one line at 565, two at 555 and 570
    HELP_FIGHT,     // centred in the fight screen's panel (x 500..800): two lines at 510 and
                    // 530; six at 480, 500 .. 580
    HELP_PARAGRAPH, // `paragraph` wrapped into x 505..795 from y 480
};

constexpr int HELP_TEXTS = 6;

// One row of the hover help: shown while its hotspot (a range of numbers) is hovered or, for
// hotspot 0, while the pointer is inside its rectangle (inclusive), and while `shows` (when
// given) holds. Its lines are interface texts, one a line, 0 ending them (text 0 is never a
// hint), or the literal `paragraph`: wrapped with HELP_PARAGRAPH, one bottom line with
// HELP_BOTTOM.
struct HoverHelpRow {
    int16_t screen; // the screen it belongs to, or HELP_ON_MANAGER_PANEL
    int16_t firstHotspot, lastHotspot;
    int16_t x1, y1, x2, y2;
    int16_t texts[HELP_TEXTS];
    bool (*shows)() = nullptr;
    // The last text moves on by this many (a setting's current option picks its own line).
    int (*choice)() = nullptr;
    // The last text is a format that takes this number (a fee, a cost).
    int (*number)() = nullptr;
    HelpPlacement placement = HELP_BOTTOM;
    const char* paragraph = nullptr;
};
// Rows that belong to the manager panel, over whichever screen carries it.
constexpr int16_t HELP_ON_MANAGER_PANEL = -1;

// Every hover-help row of the game. A new screen's rows join the table in
// hover_help_table.cpp; nothing here counts them.
extern const std::span<const HoverHelpRow> hoverHelpRows;
extern const int HOVER_HELP_ROW_COUNT;

// A line of help: centred in x1..x2 at y, or wrapped into x1..x2 from y.
struct HelpLine {
    std::string text;
    int y;
    int x1 = 0, x2 = 800;
    bool wrapped = false;
};

// The help for the pointer at (mouseX, mouseY) with hotspot `hovered` on `screen`: on a
// career screen a navigation button's hint or the manager field's first, then the first row
// of the table that applies. The open manager panel (world.managerPanelOpen) hides the
// screens' own rows but for the new manager's attribute rows, which explain the same.
std::vector<HelpLine> HoverHelpLines(int screen, int hovered, int mouseX, int mouseY);

// The lines one row shows, placed.
std::vector<HelpLine> HelpLinesOfRow(const HoverHelpRow& row);

// The y of line `line` of a bottom hint of `count` lines.
int HelpLineY(int line, int count);

// The help for the pointer now, on the current screen, in the hint grey.
void DrawHoverHelp();
