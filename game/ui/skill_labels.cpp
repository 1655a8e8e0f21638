// SPDX-License-Identifier: GPL-3.0-or-later
/** @file skill_labels.cpp The skill names of the skill rows, in one place for every screen. */
#include "game/ui/skill_labels.h"

#include <cstdint>

#include "engine/font.h"
#include "game/career/market.h"
#include "game/saves/prefs.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/shell_objects.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

struct SkillLabel {
    int16_t text, x, y;
};
// Strength, agility, endurance down the left column; quickness, stamina, technique down the
// right; charisma under the left.
constexpr SkillLabel skillLabels[] = {
    {67, 55, 403},  {68, 55, 426},  {69, 55, 449}, {70, 240, 403},
    {71, 240, 426}, {72, 240, 449}, {73, 55, 472},
};
static_assert(sizeof skillLabels / sizeof skillLabels[0] == 7);

} // namespace

void DrawSkillLabels() {
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
    for (const SkillLabel& label : skillLabels)
        font->DrawTextLeft(Text(label.text), label.x, label.y);
    font->SetColor(1, 1, 1, 1);
}

bool SkillLabelsShown(int screen) {
    switch (screen) {
        case SCREEN_OVERVIEW: return world.overviewTab == 1 && IsBoxerIndex(world.selectedBoxer);
        case SCREEN_SEARCH: return prefs.searchView != SEARCH_BY_STATISTICS;
        default: return false;
    }
}
