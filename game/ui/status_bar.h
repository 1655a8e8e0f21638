/** @file status_bar.h The status bar of the career screens and its hover help: which
 *  help lines show for the pointer, worked out apart from drawing them. */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One entry of the hover help: shown while its hotspot (a range of numbers) is hovered or,
// for hotspot 0, while the pointer is inside its rectangle (inclusive); up to three
// interface texts, one a line (0 ends the lines: text 0 is never a hint).
struct HoverHelpRow {
    int16_t screen; // the screen it belongs to, or HELP_ON_MANAGER_PANEL
    int16_t firstHotspot, lastHotspot;
    int16_t x1, y1, x2, y2;
    int16_t texts[3];
    bool (*shows)(); // a further condition; null for none
};
// Rows that belong to the manager panel, over whichever screen carries it.
constexpr int16_t HELP_ON_MANAGER_PANEL = -1;

// Every hover-help row. The rows of a screen join the table with that screen.
constexpr int HOVER_HELP_ROW_COUNT = 10;
extern const HoverHelpRow (&hoverHelpRows)[HOVER_HELP_ROW_COUNT];

// A line of help, centred across the screen at y.
struct HelpLine {
    std::string text;
    int y;
};

// The help the status bar shows for the pointer at (mouseX, mouseY) with hotspot `hovered`
// on `screen`: a navigation button's hint, the name field's, a manager attribute's or the
// screen's own entry, the first that applies. The manager panel (world.managerPanelOpen)
// hides the screens' own entries.
std::vector<HelpLine> HoverHelpLines(int screen, int hovered, int mouseX, int mouseY);

// The y of line `line` of a hint of `count` lines (one line at 550; two at 540 and 560;
// three at 535, 550 and 565).
int HelpLineY(int line, int count);
