// SPDX-License-Identifier: GPL-3.0-or-later
/** @file status_bar.cpp The status bar and the hover help at the bottom of the career
 *  screens: money, age and record, the navigation strip, the manager and the date. */
#include "game/ui/status_bar.h"

#include <cstring>

#include "engine/font.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/skill_labels.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

std::string ManagerLine() {
    // The zero-filled buffer is one byte longer than the copied name, so the string is terminated
    // even when the name fills all MANAGER_NAME_SIZE bytes.
    char name[MANAGER_NAME_SIZE + 1] = {};
    std::memcpy(name, world.managerName, MANAGER_NAME_SIZE);
    const int nation = world.manager.nation;
    // A nation that fails IsNation shows empty parentheses after the name.
    return FormatText("%s (%s)", name, IsNation(nation) ? world.nations[nation].shortName : "");
}

void DrawBottomFigures(KBitmapFont* font) {
    const int16_t* counters = world.manager.counters;
    // Money is right-aligned to x 765. The age and the wins, draws and losses record are
    // left-aligned on the same row, y 512.
    font->DrawTextRight(FormatInterfaceText(41, int(world.money)).c_str(), 765, 512);
    font->DrawTextLeft(FormatInterfaceText(42, int(world.manager.age)).c_str(), 38, 512);
    font->DrawTextLeft(FormatInterfaceText(43, int(counters[COUNTER_WINS]),
                                           int(counters[COUNTER_DRAWS]),
                                           int(counters[COUNTER_LOSSES]))
                           .c_str(),
                       165, 512);
}

} // namespace

void DrawStatusBar() {
    KBitmapFont* font = shellObjects.smallFont;
    // Off career screens the strip, figures, manager and date are skipped, but the hover help is
    // still drawn.
    if (IsCareerScreen(shell.screen)) {
        DrawNavigationStrip(shell.hovered);
        // A missing font skips only the text; the navigation strip is still drawn.
        if (font != nullptr) {
            font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
            DrawBottomFigures(font);
            font->SetColor(0.83f, 0.65f, 0.23f, 1.0f);
            font->DrawTextLeft(ManagerLine().c_str(), 500, 71);
            font->DrawTextRight(DateLabel(world.month, world.year).c_str(), 754, 71);
        }
    }
    if (SkillLabelsShown(shell.screen)) DrawSkillLabels();
    // The hover help is drawn last, on top of everything else in the bar.
    DrawHoverHelp();
}
