// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_tabs.cpp The overview's tab panel: the statistics with their potentials,
 *  the personal details, and the contract with its talk, release and renew buttons. The
 *  training tab has a file of its own. */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/font.h"
#include "game/career/boxer_overview.h"
#include "game/career/contract_talks.h"
#include "game/screens/overview_parts.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/screen_request.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

namespace regions = overview_regions;

// PANEL_X and PANEL_Y place the tab panel's picture; PANEL_LEFT to PANEL_RIGHT is the span the
// tab's title is centred on.
constexpr int PANEL_X = 44, PANEL_Y = 372;
constexpr int PANEL_LEFT = 44, PANEL_RIGHT = 416, TITLE_Y = 378;

// Statistics: seven rows, each the potential's dark bar under the skill's bright one.
struct SkillRow {
    Skill skill;
    int x, y;
};
// Two columns of skills at x 50 and x 234, rows 23 pixels apart. Charisma sits alone on the fourth
// row of the left column, with the handedness word beside it at (234, 472).
constexpr SkillRow skillRows[SKILL_COUNT] = {
    {STRENGTH, 50, 403}, {AGILITY, 50, 426},    {ENDURANCE, 50, 449}, {QUICKNESS, 234, 403},
    {STAMINA, 234, 426}, {TECHNIQUE, 234, 449}, {CHARISMA, 50, 472},
};
constexpr float BAR_SCALE = 1.5f;
// The left column's bars end by 50 + 176 = 226, short of the right column at 234. The right
// column's bars end by 234 + 176 = 410, inside the panel's right edge at 416.
constexpr float BAR_ROOM = 176; // a column's width: a bar never runs into the next
// Each bar covers the rows from y - 2 to y + 12, behind the number printed at the row's y.
constexpr int BAR_ABOVE = 2, BAR_BELOW = 12;
constexpr int HANDEDNESS_X = 234, HANDEDNESS_Y = 472;
constexpr int TEXT_RIGHT_HANDED = 426, TEXT_LEFT_HANDED = 425;

// Details: label and value pairs.
constexpr int DETAIL_X = 55, DETAIL_VALUE_X = 140, DETAIL_RIGHT_X = 234, DETAIL_RIGHT_VALUE_X = 300;
// The detail rows are 18 pixels apart; label and value share a row.
constexpr int detailRowY[5] = {403, 421, 439, 457, 475};

// Contract: a row of icons for fitness and for morale, his terms, three buttons.
constexpr int ICON_X = 192, ICON_STEP = 18, FITNESS_Y = 399, MORALE_Y = 417;
// Ten icons at 18-pixel steps from x 192 end at 192 + 9 * 18 + 16 = 370.
constexpr int MOST_ICONS = 10;
constexpr int CONTRACT_LABEL_X = 55, TERMS_X = 130, TALK_HINT_Y = 439, TERMS_Y = 456;
constexpr int TALK_X = 326, TALK_Y = 434, RELEASE_X = 142, RELEASE_Y = 470;
constexpr int RENEW_X = 326, RENEW_Y = 470;
constexpr int BUTTON_WORD_X1 = 348, BUTTON_WORD_X2 = 404, BUTTON_WORD_DY = 6;

// A bar of `value` * 1.5 * scale pixels, cut to its column; a damaged value draws none.
float BarLength(float value, float scale) {
    // For example, value 40 at scale 1 gives 60 pixels, while value 150 gives 225, cut to 176. A
    // NaN, infinite, zero or negative length gives 0, so nothing is filled.
    const float length = value * BAR_SCALE * scale;
    if (!std::isfinite(length) || length <= 0) return 0;
    return std::min(length, BAR_ROOM);
}

void DrawStatistics(const BoxerRecord& b, KBitmapFont* font) {
    // The potential bar is stretched by a factor taken from the manager's scouting attribute. It
    // is filled first in dark red, and the skill's brighter bar goes over it from the same x, so
    // only the potential's surplus stays dark.
    const float seen = PotentialScale(world.manager.attributes[ATTRIBUTE_SCOUTING]);
    for (const SkillRow& row : skillRows) {
        const float top = float(row.y - BAR_ABOVE), bottom = float(row.y + BAR_BELOW);
        FillOverviewRect(row.x, top, row.x + BarLength(b.potential[row.skill], seen), bottom, 0.4f,
                         0, 0, 1);
        FillOverviewRect(row.x, top, row.x + BarLength(b.skill[row.skill], 1), bottom, 0.7f, 0, 0,
                         1);
    }
    if (font == nullptr) return;
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    for (const SkillRow& row : skillRows) {
        const float skill = b.skill[row.skill];
        // The clamp to ±999 comes before the cast, because casting an out-of-range float to int is
        // undefined. NaN and infinities print as 0.
        const int whole =
            std::isfinite(skill) ? static_cast<int>(std::clamp(skill, -999.f, 999.f)) : 0;
        // Right-aligned 4 pixels inside the column's end: x 222 on the left, x 406 on the right.
        font->DrawNumberRight(whole, row.x + static_cast<int>(BAR_ROOM) - 4, row.y);
    }
    font->DrawTextLeft(Text(b.rightHanded ? TEXT_RIGHT_HANDED : TEXT_LEFT_HANDED), HANDEDNESS_X,
                       HANDEDNESS_Y);
}

// Only text is drawn here, so nothing is drawn without a font. The boxer index was already checked
// by DrawTabPanel.
void DrawDetails(int boxer, KBitmapFont* font) {
    if (font == nullptr) return;
    const BoxerRecord& b = world.boxers[boxer];
    // A nation or trait out of range prints as an empty string instead of indexing past the
    // tables.
    const char* nation = IsNation(b.nation) ? world.nations[b.nation].longName : "";
    const char* trait =
        b.trait >= 0 && b.trait < TRAIT_COUNT ? interfaceTexts.traitWords[b.trait] : "";
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    // The labels are drawn in grey first, then the values in white. Row 0 is one formatted
    // sentence with the nation, and row 3 is the weight category with no label.
    font->DrawTextLeft(Text(438), DETAIL_X, detailRowY[1]);
    font->DrawTextLeft(Text(439), DETAIL_RIGHT_X, detailRowY[1]);
    font->DrawTextLeft(Text(440), DETAIL_X, detailRowY[2]);
    font->DrawTextLeft(Text(441), DETAIL_X, detailRowY[4]);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextLeft(FormatInterfaceText(437, nation).c_str(), DETAIL_X, detailRowY[0]);
    font->DrawNumberLeft(b.age, DETAIL_VALUE_X, detailRowY[1]);
    font->DrawTextLeft(FormatText("%d cm", int(b.heightCm)).c_str(), DETAIL_RIGHT_VALUE_X,
                       detailRowY[1]);
    font->DrawTextLeft(FormatText("%.1f kgs", PoundsToKilograms(b.weightLbs)).c_str(),
                       DETAIL_VALUE_X, detailRowY[2]);
    font->DrawTextLeft(CategoryLabel(b.category).c_str(), DETAIL_X, detailRowY[3]);
    font->DrawTextLeft(trait, DETAIL_VALUE_X, detailRowY[4]);
}

void DrawIcons(const Region& icon, int count, int y) {
    // A negative count draws no icons, and anything above ten draws ten.
    count = std::clamp(count, 0, MOST_ICONS);
    for (int i = 0; i < count; ++i) DrawOverviewRegion(icon, ICON_X + ICON_STEP * i, y);
}

void DrawContract(const BoxerRecord& b, KBitmapFont* font) {
    DrawIcons(regions::fitness, b.fitness, FITNESS_Y);
    DrawIcons(regions::morale, b.morale, MORALE_Y);
    const int slot = ShownSlot();
    // The talked flag is kept per stable slot, so with no shown slot the button looks unused.
    const bool used = slot >= 0 && world.talked[slot];
    DrawOverviewRegion(used ? regions::talkUsed : regions::talk, TALK_X, TALK_Y);
    DrawOverviewRegion(regions::release, RELEASE_X, RELEASE_Y);
    DrawOverviewRegion(regions::renew, RENEW_X, RENEW_Y);
    if (font == nullptr) return;
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    // The hint and the terms come from the game's texts; the two icon labels are fixed English
    // words.
    font->DrawTextLeft("Fitness", CONTRACT_LABEL_X, FITNESS_Y + 1);
    font->DrawTextLeft("Morale", CONTRACT_LABEL_X, MORALE_Y + 1);
    font->DrawTextLeft(Text(446), CONTRACT_LABEL_X, TERMS_Y);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextLeft(Text(445), CONTRACT_LABEL_X, TALK_HINT_Y);
    font->DrawTextLeft(
        FormatInterfaceText(447, int(b.contractMonths), int(b.contractPercent)).c_str(), TERMS_X,
        TERMS_Y);
}

} // namespace

void DrawTabPanel(int tab, KBitmapFont* font) {
    const int boxer = ShownBoxer();
    // The check keeps tab - 1 a valid index into tabTitleTexts. With no shown boxer nothing is
    // drawn, not even the panel.
    if (boxer < 0 || tab < TAB_STATISTICS || tab > TAB_CONTRACT) return;
    DrawOverviewRegion(regions::tabPanel, PANEL_X, PANEL_Y);
    if (font != nullptr) {
        font->SetColor(0.94f, 0.81f, 0.42f, 1);
        font->DrawTextCentered(Text(tabTitleTexts[tab - 1]), PANEL_LEFT, PANEL_RIGHT, TITLE_Y);
    }
    const BoxerRecord& b = world.boxers[boxer];
    switch (tab) {
        case TAB_STATISTICS: DrawStatistics(b, font); break;
        case TAB_TRAINING: DrawTrainingTab(font); break;
        case TAB_DETAILS: DrawDetails(boxer, font); break;
        case TAB_CONTRACT: DrawContract(b, font); break;
        default: break;
    }
    // The font goes back to white, the colour the screen's later drawing expects.
    if (font != nullptr) font->SetColor(1, 1, 1, 1);
}

void DefineContractButtons() {
    const int slot = ShownSlot();
    const bool used = slot >= 0 && world.talked[slot];
    // While the talk is used, the hover face is the used face as well, so hovering does not light
    // the button.
    DefineOverviewButton(HOTSPOT_TALK, used ? regions::talkUsed : regions::talkLit, TALK_X, TALK_Y);
    DefineOverviewButton(HOTSPOT_RELEASE, regions::releaseLit, RELEASE_X, RELEASE_Y);
    DefineOverviewButton(HOTSPOT_RENEW, regions::renewLit, RENEW_X, RENEW_Y);
}

// The font is not checked here. DrawOverviewScreen returns before calling this when it has no
// font.
void DrawContractButtonWords(KBitmapFont* font) {
    const int slot = ShownSlot();
    const bool used = slot >= 0 && world.talked[slot];
    if (used)
        font->SetColor(0.55f, 0.58f, 0.63f, 1);
    else
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
    // Talk and renew both stand at x 326 and are 80 wide, so their words centre on 348..404. The
    // talk word is greyed once used; renew's word is always white.
    font->DrawTextCentered(Text(448), BUTTON_WORD_X1, BUTTON_WORD_X2, TALK_Y + BUTTON_WORD_DY);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextCentered(Text(449), BUTTON_WORD_X1, BUTTON_WORD_X2, RENEW_Y + BUTTON_WORD_DY);
}

void ContractButtonInput(int button) {
    // With nobody shown, none of the three buttons acts.
    const int slot = ShownSlot();
    if (slot < 0) return;
    switch (button) {
        case HOTSPOT_TALK:
            // Once a month: a second talk is refused.
            if (!TalkToBoxer(slot)) PlaySound(SOUND_EFFECT_CANCEL);
            // The talk hotspot is defined again so its hover face follows the talked flag the talk
            // may just have set.
            DefineContractButtons();
            break;
        case HOTSPOT_RELEASE:
            // The stable moved up: the screen starts afresh with slot 0's boxer.
            if (ReleaseBoxer(slot)) RequestScreen(SCREEN_OVERVIEW);
            break;
        case HOTSPOT_RENEW: RenewContract(slot); break;
        default: break;
    }
}
