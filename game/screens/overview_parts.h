// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_parts.h What the files of the boxer overview share among themselves: its
 *  hotspots, its picture and the regions it draws from, and the routines of its left views
 *  and tabs. Nothing outside game/screens/overview_*.cpp includes it. */
#pragma once
#include <cstdint>

class KBitmapFont;
class KGraphicBase;

// The screen's hotspots: 1..6 the navigation, then these. Hotspots 19..31 belong to the tab
// shown: the training buttons on tab 2, talk, release and renew on tab 4.
enum OverviewHotspot : int {
    HOTSPOT_VIEW_BOXER = 7,
    HOTSPOT_VIEW_HISTORY = 8,
    HOTSPOT_TAB_FIRST = 9, // 9..12: tabs 1..4
    HOTSPOT_TAB_LAST = 12,
    HOTSPOT_STABLE_FIRST = 13, // 13 + j: the j-th filled stable slot
    HOTSPOT_STABLE_LAST = 18,
    HOTSPOT_TALK = 19,
    HOTSPOT_RELEASE = 20,
    HOTSPOT_RENEW = 21,
    HOTSPOT_LOWER_FIRST = 19, // 19..21 lower types 0..2, 25..27 types 3..5
    HOTSPOT_RAISE_FIRST = 22, // 22..24 raise types 0..2, 28..30 types 3..5
    HOTSPOT_TRAINING_LAST = 30,
    HOTSPOT_RESET = 31,
    HOTSPOT_VIEW_GRAPH = 32,
    OVERVIEW_HOTSPOT_COUNT = 33,
};

enum OverviewTab : int { TAB_STATISTICS = 1, TAB_TRAINING = 2, TAB_DETAILS = 3, TAB_CONTRACT = 4 };
// Each tab's word: its button's and its panel's title.
constexpr int tabTitleTexts[4] = {424, 428, 436, 444};
enum LeftView : int { VIEW_BOXER = 0, VIEW_HISTORY = 1, VIEW_GRAPH = 2 };

// The overview's own picture (tools/art/overview_art.py), loaded into a slot of its own on
// entering the screen.
constexpr int OVERVIEW_PICTURE_SLOT = 30;
constexpr const char* OVERVIEW_PICTURE = "data/gfx/OVERVIEW.png";

// A rectangle of the overview picture (regions.tsv, picture OVERVIEW.png).
struct Region {
    int16_t x, y, w, h;
};
namespace overview_regions {
constexpr Region inset = {0, 0, 258, 258};
constexpr Region tabPanel = {0, 264, 372, 124};
constexpr Region stableLit = {0, 390, 318, 60};
constexpr Region stableSelected = {0, 452, 318, 60};
constexpr Region views[3] = {{262, 0, 100, 22}, {262, 24, 100, 22}, {262, 48, 100, 22}};
constexpr Region viewsLit[3] = {{364, 0, 100, 22}, {364, 24, 100, 22}, {364, 48, 100, 22}};
constexpr Region tabs[4] = {
    {262, 72, 104, 26}, {262, 100, 104, 26}, {262, 128, 104, 26}, {262, 156, 104, 26}};
constexpr Region tabsLit[4] = {
    {368, 72, 104, 26}, {368, 100, 104, 26}, {368, 128, 104, 26}, {368, 156, 104, 26}};
constexpr Region talk = {262, 186, 80, 24};
constexpr Region talkLit = {344, 186, 80, 24};
constexpr Region talkUsed = {426, 186, 80, 24};
constexpr Region renew = {262, 212, 80, 24};
constexpr Region renewLit = {344, 212, 80, 24};
constexpr Region release = {262, 238, 100, 24};
constexpr Region releaseLit = {364, 238, 100, 24};
constexpr Region minus = {376, 264, 16, 18};
constexpr Region minusLit = {394, 264, 16, 18};
constexpr Region plus = {412, 264, 16, 18};
constexpr Region plusLit = {430, 264, 16, 18};
constexpr Region fitness = {450, 264, 16, 16};
constexpr Region morale = {468, 264, 16, 16};
constexpr Region reset = {376, 286, 80, 22};
constexpr Region resetLit = {376, 310, 80, 22};
} // namespace overview_regions

// Draws a region of the overview picture at (x, y), blended.
void DrawOverviewRegion(const Region& region, float x, float y);
// Fills (x1, y1)-(x2, y2), the far edges excluded, through a picture of the renderer.
void FillOverviewRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
// Defines hotspot `number` at (x, y) the size of `lit`, lit by it on hover.
void DefineOverviewButton(int number, const Region& lit, int x, int y);

// The boxer the screen shows: the selected boxer while he is in the stable, else -1.
int ShownBoxer();
// His stable slot, -1 with nobody shown.
int ShownSlot();
// The build (1..5) a stable button loaded, for the scripted runs to read.
void NoteModelNumber(int number);

// The left views (overview_left_views.cpp).
// Loads the shown boxer's portrait (flat for the software renderer, as the 3D boxer's
// texture with OpenGL) and hands it to the model; a missing picture leaves the view empty.
void LoadShownPortrait();
// A stable button's click: a model of the five builds, by chance.
void LoadRandomModel();
// The model starts at 0 degrees on entering and turns half a degree every 15 ms.
void StartModelTurning(uint32_t now);
void TurnModel(uint32_t now);
void DrawLeftView(int view, KBitmapFont* font);
// The history line under (x, y) of a fight the archive keeps: its record, else -1.
int ArchivedHistoryFightAt(int boxer, float x, float y);

// The tabs (overview_tabs.cpp): the panel of the tab shown, and tab 4's buttons.
void DrawTabPanel(int tab, KBitmapFont* font);
// Hotspots 19..21 of tab 4, talk lit or used by this month's talked flag.
void DefineContractButtons();
// The words the game prints on talk and renew, over their faces and the hover's.
void DrawContractButtonWords(KBitmapFont* font);
// Tab 4's press on hotspot 19, 20 or 21.
void ContractButtonInput(int button);

// The training tab (overview_training_tab.cpp).
void DefineTrainingButtons();
void ResetTrainingRepeat(uint32_t now);
void DrawTrainingTab(KBitmapFont* font);
void ResetTrainingOfShownBoxer();
// The held + and - buttons; true when the press was theirs.
bool TrainingButtonsInput();
