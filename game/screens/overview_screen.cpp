// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_screen.cpp Screen 3, the boxer overview: the manager's home screen. The
 *  stable's buttons on the right, the selected boxer three ways on the left, his four tabs
 *  below. The left views and the tabs have files of their own (overview_*.cpp). */
#include "game/screens/overview_screen.h"

#include <algorithm>
#include <string>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/screens/overview_parts.h"
#include "game/screens/replay_screen.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"
#include "game/ui/tutorial_progress.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

namespace regions = overview_regions;

// The left panel and the right one, which reaches down to the status bar so the sixth
// stable button stands on it: its upper part, then its lower edge.
constexpr int LEFT_PANEL_X = 40, LEFT_PANEL_Y = 100;
constexpr int RIGHT_PANEL_X = 425, RIGHT_PANEL_Y = 95;
constexpr int RIGHT_PANEL_WIDTH = 330, RIGHT_PANEL_UPPER = 300;
constexpr int RIGHT_PANEL_EDGE_Y = 265, RIGHT_PANEL_EDGE_HEIGHT = 105, RIGHT_PANEL_EDGE_AT = 395;

constexpr int VIEW_BUTTON_X = 313;
constexpr int viewButtonY[3] = {140, 165, 190};
constexpr int viewHotspots[3] = {HOTSPOT_VIEW_BOXER, HOTSPOT_VIEW_HISTORY, HOTSPOT_VIEW_GRAPH};
constexpr int TAB_X = 310, TAB_Y = 239, TAB_STEP = 30;
constexpr int TAB_WORD_X1 = 336, TAB_WORD_X2 = 412, TAB_WORD_DY = 7;

// The stable buttons: one row of 65 pixels a boxer, the sprite by his weight.
constexpr int STABLE_X = 434, STABLE_Y = 110, STABLE_STEP = 65;
constexpr int STABLE_SPRITE_X = 5, STABLE_SPRITE_Y = 372, STABLE_SPRITE_STEP = 61;
constexpr int STABLE_SPRITE_WIDTH = 318, STABLE_SPRITE_HEIGHT = 60;
constexpr int NAME_X = 450, NAME_Y = 122, FIGURES_Y = 144;
constexpr int RANK_X1 = 703, RANK_X2 = 742;
constexpr int figureX[5] = {450, 500, 550, 600, 660}; // W, D, L, KO, $

struct OverviewScreen {
    int16_t leftView = VIEW_BOXER; // kept between visits
    int16_t modelNumber = 0;
};
OverviewScreen overview;

// The slot of the j-th filled stable slot, -1 past the last.
int NthFilledSlot(int j) {
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if (!IsBoxerIndex(world.manager.stable[slot])) continue;
        if (j-- == 0) return slot;
    }
    return -1;
}

// Heavy boxers (categories 1..3), middle (4..8), light (9..17 and anything damaged).
int StableSprite(int category) {
    if (category >= 1 && category <= 3) return 0;
    if (category >= 4 && category <= 8) return 1;
    return 2;
}

void DefineStableButtons() {
    for (int j = 0; j < STABLE_SLOTS && NthFilledSlot(j) >= 0; ++j)
        DefineOverviewButton(HOTSPOT_STABLE_FIRST + j, regions::stableLit, STABLE_X,
                             STABLE_Y + STABLE_STEP * j);
}

void HideTabButtons() {
    for (int n = HOTSPOT_TALK; n <= HOTSPOT_RESET; ++n)
        hotspots.records[n].group = HOTSPOT_DISABLED;
}

void ShowTab(int tab) {
    world.overviewTab = static_cast<int16_t>(tab);
    HideTabButtons();
    if (tab == TAB_TRAINING) DefineTrainingButtons();
    if (tab == TAB_CONTRACT) DefineContractButtons();
}

void DrawPanels() {
    DrawPicture(PICTURE_SLOT_MENU, 0, 0, PICTURE_OPAQUE);
    DrawPicture(PICTURE_SLOT_PANEL_LEFT, LEFT_PANEL_X, LEFT_PANEL_Y, PICTURE_OPAQUE);
    DrawSprite(PICTURE_SLOT_PANEL_RIGHT_1, 0, 0, RIGHT_PANEL_WIDTH, RIGHT_PANEL_UPPER,
               RIGHT_PANEL_X, RIGHT_PANEL_Y, PICTURE_OPAQUE);
    DrawSprite(PICTURE_SLOT_PANEL_RIGHT_1, 0, RIGHT_PANEL_EDGE_Y, RIGHT_PANEL_WIDTH,
               RIGHT_PANEL_EDGE_HEIGHT, RIGHT_PANEL_X, RIGHT_PANEL_EDGE_AT, PICTURE_OPAQUE);
}

void DrawViewAndTabButtons() {
    for (int k = 0; k < 3; ++k) {
        const Region& face = overview.leftView == k ? regions::viewsLit[k] : regions::views[k];
        DrawOverviewRegion(face, VIEW_BUTTON_X, viewButtonY[k]);
    }
    for (int k = 0; k < 4; ++k) {
        const Region& face = world.overviewTab == k + 1 ? regions::tabsLit[k] : regions::tabs[k];
        DrawOverviewRegion(face, TAB_X, TAB_Y + TAB_STEP * k);
    }
}

// The tabs' words, printed over their faces (after the hover's lit face).
void DrawTabWords(KBitmapFont* font) {
    for (int k = 0; k < 4; ++k) {
        const bool lit = world.overviewTab == k + 1 || shell.hovered == HOTSPOT_TAB_FIRST + k;
        if (lit)
            font->SetColor(0.94f, 0.81f, 0.42f, 1);
        else
            font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextCentered(Text(tabTitleTexts[k]), TAB_WORD_X1, TAB_WORD_X2,
                               TAB_Y + TAB_STEP * k + TAB_WORD_DY);
    }
}

void DrawStableButtons() {
    for (int j = 0; j < STABLE_SLOTS; ++j) {
        const int slot = NthFilledSlot(j);
        if (slot < 0) break;
        const BoxerRecord& b = world.boxers[world.manager.stable[slot]];
        DrawSprite(PICTURE_SLOT_PANEL_RIGHT_1, STABLE_SPRITE_X,
                   STABLE_SPRITE_Y + STABLE_SPRITE_STEP * StableSprite(b.category),
                   STABLE_SPRITE_WIDTH, STABLE_SPRITE_HEIGHT, STABLE_X, STABLE_Y + STABLE_STEP * j,
                   PICTURE_OPAQUE);
        if (slot == world.selectedSlot)
            DrawOverviewRegion(regions::stableSelected, STABLE_X, STABLE_Y + STABLE_STEP * j);
    }
}

void DrawStableFigures(KBitmapFont* font) {
    for (int j = 0; j < STABLE_SLOTS; ++j) {
        const int slot = NthFilledSlot(j);
        if (slot < 0) break;
        const int boxer = world.manager.stable[slot];
        const BoxerRecord& b = world.boxers[boxer];
        const int row = STABLE_STEP * j;
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextLeft(BoxerNameWithNation(boxer).c_str(), NAME_X, NAME_Y + row);
        font->SetColor(0.94f, 0.81f, 0.42f, 1);
        font->DrawNumberCentered(b.rank, RANK_X1, RANK_X2, NAME_Y + row);
        font->SetColor(0.66f, 0.69f, 0.74f, 1);
        const std::string figures[5] = {
            FormatText("W %d", int(b.wins)), FormatText("D %d", int(b.draws)),
            FormatText("L %d", int(b.losses)), FormatText("KO %d", int(b.koWins)),
            FormatText("$ %d", int(b.value))};
        for (int k = 0; k < 5; ++k)
            font->DrawTextLeft(figures[k].c_str(), figureX[k], FIGURES_Y + row);
    }
    font->SetColor(1, 1, 1, 1);
}

void ChooseStableButton(int j) {
    const int slot = NthFilledSlot(j);
    if (slot < 0) return;
    SelectStableSlot(slot);
    LoadRandomModel();
    LoadShownPortrait();
    // The talk button shows whether this boxer was talked to this month.
    if (world.overviewTab == TAB_CONTRACT) DefineContractButtons();
}

void ChooseTab(int tab) {
    ShowTab(tab);
    if (tab == TAB_TRAINING) MoveTutorialOn(TUTORIAL_TRAINING_TAB);
}

} // namespace

void DrawOverviewRegion(const Region& region, float x, float y) {
    DrawSprite(OVERVIEW_PICTURE_SLOT, region.x, region.y, region.w, region.h, x, y,
               PICTURE_BLENDED);
}

void FillOverviewRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    // The overview's own picture, else the career sheet: any picture of the renderer fills.
    KGraphicBase* painter = pictureSlots[OVERVIEW_PICTURE_SLOT].picture;
    if (painter == nullptr) painter = pictureSlots[PICTURE_SLOT_MENU].picture;
    if (painter != nullptr) painter->FillRectangle(x1, y1, x2, y2, r, g, b, a);
}

void DefineOverviewButton(int number, const Region& lit, int x, int y) {
    DefineHotspot(number, lit.x, lit.y, lit.w, lit.h, x, y, 1, HOTSPOT_DRAW_BLENDED,
                  OVERVIEW_PICTURE_SLOT);
}

int ShownBoxer() {
    const int boxer = world.selectedBoxer;
    return IsBoxerIndex(boxer) && StableSlotOf(boxer) >= 0 ? boxer : -1;
}

int ShownSlot() {
    return StableSlotOf(ShownBoxer());
}

int OverviewLeftView() {
    return overview.leftView;
}

int OverviewModelNumber() {
    return overview.modelNumber;
}

void NoteModelNumber(int number) {
    overview.modelNumber = static_cast<int16_t>(number);
}

void EnterOverviewScreen() {
    // From here on the career can be saved.
    shell.gameInProgress = 1;
    // A boxer who left the stable while the screen was away gives way to slot 0's.
    KeepSelectionInStable();
    DefineNavigationBar();
    for (int k = 0; k < 3; ++k)
        DefineOverviewButton(viewHotspots[k], regions::viewsLit[k], VIEW_BUTTON_X, viewButtonY[k]);
    for (int k = 0; k < 4; ++k)
        DefineOverviewButton(HOTSPOT_TAB_FIRST + k, regions::tabsLit[k], TAB_X,
                             TAB_Y + TAB_STEP * k);
    DefineStableButtons();
    hotspots.count = OVERVIEW_HOTSPOT_COUNT;
    // Every visit starts on the statistics; the left view stays as it was.
    ShowTab(TAB_STATISTICS);
    LoadPicture(OVERVIEW_PICTURE_SLOT, OVERVIEW_PICTURE, 0);
    LoadShownPortrait();
    const uint32_t now = Milliseconds();
    StartModelTurning(now);
    ResetTrainingRepeat(now);
}

void DrawOverviewScreen() {
    KBitmapFont* font = shellObjects.smallFont;
    TurnModel(Milliseconds());
    DrawPanels();
    DrawLeftView(overview.leftView, font);
    DrawViewAndTabButtons();
    if (ShownBoxer() >= 0) DrawTabPanel(world.overviewTab, font);
    DrawStableButtons();
    if (font != nullptr) DrawStableFigures(font);
    DrawStatusBar();
    DrawHoveredHotspot();
    if (font == nullptr) return;
    DrawTabWords(font);
    if (ShownBoxer() >= 0 && world.overviewTab == TAB_CONTRACT) DrawContractButtonWords(font);
    font->SetColor(1, 1, 1, 1);
}

void OverviewScreenInput() {
    if (world.overviewTab == TAB_TRAINING && TrainingButtonsInput()) return;
    // A fight of the history that the archive keeps is shown again.
    if (overview.leftView == VIEW_HISTORY && ShownBoxer() >= 0 && LeftButtonDown()) {
        const int kept = ArchivedHistoryFightAt(ShownBoxer(), MouseX(), MouseY());
        if (kept >= 0) {
            PlaySound(SOUND_EFFECT_CLICK);
            WaitButtonRelease();
            ShowFightReplay(kept);
            return;
        }
    }
    const int button = PressedHotspot(HOTSPOT_VIEW_BOXER, HOTSPOT_VIEW_GRAPH);
    switch (button) {
        case 0: return;
        case HOTSPOT_VIEW_BOXER: overview.leftView = VIEW_BOXER; return;
        case HOTSPOT_VIEW_HISTORY: overview.leftView = VIEW_HISTORY; return;
        case HOTSPOT_VIEW_GRAPH: overview.leftView = VIEW_GRAPH; return;
        case HOTSPOT_RESET:
            if (world.overviewTab == TAB_TRAINING) {
                // The hold-to-repeat of + and - has its own press; reset is a plain click.
                ResetTrainingRepeat(Milliseconds());
                ResetTrainingOfShownBoxer();
            }
            return;
        default: break;
    }
    if (button >= HOTSPOT_TAB_FIRST && button <= HOTSPOT_TAB_LAST) {
        ChooseTab(button - HOTSPOT_TAB_FIRST + 1);
    } else if (button >= HOTSPOT_STABLE_FIRST && button <= HOTSPOT_STABLE_LAST) {
        ChooseStableButton(button - HOTSPOT_STABLE_FIRST);
    } else if (world.overviewTab == TAB_CONTRACT && button >= HOTSPOT_TALK &&
               button <= HOTSPOT_RENEW) {
        ContractButtonInput(button);
    }
}
