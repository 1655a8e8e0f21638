// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_left_views.cpp The overview's left views of the selected boxer: the
 *  turning 3D model wearing his portrait (or, with the software renderer, the portrait
 *  itself), his fight history and his ranking graph. */
#include <cstdio>
#include <string>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/mesh.h"
#include "engine/window.h"
#include "game/career/boxer_overview.h"
#include "game/fight/fight_archive.h"
#include "game/screens/overview_parts.h"
#include "game/screens/overview_screen.h"
#include "game/ui/boxer_model.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/labels.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

constexpr int BOX_X = 45, BOX_Y = 110, BOX_SIDE = 256;
constexpr int MODEL_BUILDS = 5;
constexpr int PORTRAIT_NUMBERS = 99; // two digits in the file name

// The model turns half a degree every 15 ms and starts again at 0 once past 360.
constexpr uint32_t TURN_MS = 15;
constexpr float TURN_STEP = 0.5f, FULL_TURN = 360;
constexpr int TURN_CYCLE = 721; // steps from 0 back to 0

// The name heads the box; the history's lines run 26 pixels apart from y 132.
constexpr int CAPTION_Y = 114, CAPTION_BAND_BOTTOM = 129;
constexpr int HISTORY_Y = 132, HISTORY_STEP = 26, HISTORY_LINE = 13;
constexpr int HISTORY_X = 50, HISTORY_BAR_X1 = 48, HISTORY_BAR_X2 = 299;
constexpr float HISTORY_BAR_ALPHA = 0.6f;
constexpr int NO_STATS_Y = 232;

constexpr int GRAPH_NUMBER_Y = 352;
constexpr int GRAPH_HELP_X1 = 50, GRAPH_HELP_X2 = 296, GRAPH_HELP_Y = 114;
constexpr const char* GRAPH_HELP =
    "The graph shows the boxer's ranking progresses through the last 12 months.\n"
    "red=going down, green=going up, gray=no change";

struct LeftViews {
    bool portraitLoaded = false;
    uint32_t lastTurn = 0;
};
LeftViews views;

void DrawBoxerModel(int boxer) {
    KMesh3D* mesh = shellObjects.boxerModel;
    KDisplayWindow* window = shellObjects.window;
    // A boxer without his picture is not shown at all: no grey stand-in.
    if (mesh == nullptr || window == nullptr || mesh->Faces().empty() || !views.portraitLoaded)
        return;
    const ModelPlacement place = BoxerModelPlacement(world.boxers[boxer].heightCm);
    window->ResetView();
    mesh->Begin3D(true, false);
    mesh->SetRenderMode(1);
    mesh->DrawMesh(place.x, place.y, place.z, MODEL_TILT, 0, shell.modelAngle);
    mesh->End3D();
    window->ResetView();
}

void DrawBoxerView(int boxer, KBitmapFont* font) {
    if (OpenGLRenderer()) {
        DrawBoxerModel(boxer);
    } else if (views.portraitLoaded && shellObjects.portrait != nullptr) {
        shellObjects.portrait->DrawRegion(0, 0, BOX_SIDE, BOX_SIDE, BOX_X, BOX_Y);
    }
    FillOverviewRect(BOX_X, BOX_Y, BOX_X + BOX_SIDE, CAPTION_BAND_BOTTOM, 0, 0, 0, 0.45f);
    if (font == nullptr) return;
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextCentered(BoxerDisplayName(boxer).c_str(), BOX_X, BOX_X + BOX_SIDE, CAPTION_Y);
}

void DrawHistoryView(int boxer, KBitmapFont* font) {
    HistoryEntry entries[HISTORY_LINES];
    const int count = FightHistory(boxer, entries);
    for (int k = 0; k < count; ++k) {
        const float top = float(HISTORY_Y + HISTORY_STEP * k + HISTORY_LINE);
        const HistoryEntry& e = entries[k];
        FillOverviewRect(HISTORY_BAR_X1, top, HISTORY_BAR_X2, top + HISTORY_LINE, e.red, e.green,
                         e.blue, HISTORY_BAR_ALPHA);
    }
    if (font == nullptr) return;
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextCentered(BoxerDisplayName(boxer).c_str(), BOX_X, BOX_X + BOX_SIDE, CAPTION_Y);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    if (count == 0) {
        font->DrawTextCentered("No Stats to Display", BOX_X, BOX_X + BOX_SIDE, NO_STATS_Y);
        return;
    }
    for (int k = 0; k < count; ++k) {
        const int y = HISTORY_Y + HISTORY_STEP * k;
        font->DrawTextLeft(HistoryHeading(entries[k]).c_str(), HISTORY_X, y);
        font->DrawTextLeft(HistoryResult(boxer, entries[k]).c_str(), HISTORY_X + 4,
                           y + HISTORY_LINE);
    }
    // A fight the archive keeps says what a click on it shows.
    for (int k = 0; k < count; ++k) {
        const ArchivedFight* kept = FindArchivedFight(fightArchive, entries[k].fight);
        if (kept == nullptr) continue;
        const int y = HISTORY_Y + HISTORY_STEP * k;
        const bool hovered =
            InRect(MouseX(), MouseY(), HISTORY_BAR_X1, y, HISTORY_BAR_X2, y + HISTORY_STEP - 1);
        if (hovered)
            font->SetColor(0.94f, 0.81f, 0.42f, 1);
        else
            font->SetColor(0.66f, 0.69f, 0.74f, 1);
        font->DrawTextRight(kept->kind == ARCHIVED_INSTANT ? "CARDS" : "REPLAY", HISTORY_BAR_X2 - 3,
                            y);
    }
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
}

} // namespace

int ArchivedHistoryFightAt(int boxer, float x, float y) {
    HistoryEntry entries[HISTORY_LINES];
    const int count = FightHistory(boxer, entries);
    for (int k = 0; k < count; ++k) {
        const int top = HISTORY_Y + HISTORY_STEP * k;
        if (InRect(x, y, HISTORY_BAR_X1, top, HISTORY_BAR_X2, top + HISTORY_STEP - 1))
            return FindArchivedFight(fightArchive, entries[k].fight) ? entries[k].fight : -1;
    }
    return -1;
}

namespace {

// A small white arrowhead over a bar that moved, pointing the way the rank went: the bars'
// colours are not the only sign of it.
void DrawTrendMark(const GraphBar& bar) {
    const float centre = (bar.x1 + bar.x2 + 1) / 2.0f;
    const bool up = bar.trend == GRAPH_UP;
    for (int row = 0; row < 4; ++row) {
        const float half = up ? 0.5f + row : 3.5f - row;
        const float y = bar.top - 7 + row;
        FillOverviewRect(centre - half, y, centre + half, y + 1, 1, 1, 1, 0.95f);
    }
}

void DrawGraphView(int boxer, KBitmapFont* font) {
    GraphBar bars[GRAPH_MONTHS];
    RankGraph(world.boxers[boxer], bars);
    for (const GraphBar& bar : bars) {
        if (!bar.shown) continue;
        switch (bar.trend) {
            case GRAPH_UP:
                FillOverviewRect(bar.x1, bar.top, bar.x2, GRAPH_BOTTOM, 0, 0.8f, 0, 0.9f);
                break;
            case GRAPH_DOWN:
                FillOverviewRect(bar.x1, bar.top, bar.x2, GRAPH_BOTTOM, 0.8f, 0, 0, 0.9f);
                break;
            default:
                FillOverviewRect(bar.x1, bar.top, bar.x2, GRAPH_BOTTOM, 0.7f, 0.7f, 0.7f, 0.9f);
                break;
        }
        if (bar.trend == GRAPH_UP || bar.trend == GRAPH_DOWN) DrawTrendMark(bar);
    }
    if (font == nullptr) return;
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    for (const GraphBar& bar : bars)
        if (bar.shown) font->DrawNumberCentered(bar.rank, bar.x1, bar.x2, GRAPH_NUMBER_Y);
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    font->DrawTextWrapped(GRAPH_HELP, GRAPH_HELP_X1, GRAPH_HELP_X2, GRAPH_HELP_Y, WRAP_LEFT);
}

} // namespace

bool OverviewPortraitLoaded() {
    return views.portraitLoaded;
}

void LoadShownPortrait() {
    views.portraitLoaded = false;
    KGraphicBase* portrait = shellObjects.portrait;
    if (portrait == nullptr) return;
    portrait->ReleaseImage();
    const int boxer = ShownBoxer();
    const int number = boxer >= 0 ? world.boxers[boxer].portrait : 0;
    if (number >= 1 && number <= PORTRAIT_NUMBERS) {
        // The 3D boxer wears the texture; the software renderer shows the flat portrait.
        char file[40];
        std::snprintf(file, sizeof file, "data/gfx/%sboxer%02d.jpg", OpenGLRenderer() ? "" : "x",
                      number);
        views.portraitLoaded = portrait->LoadImageFile(file, true, true);
        if (views.portraitLoaded) portrait->SetSmoothFiltering(true);
    }
    if (KMesh3D* mesh = shellObjects.boxerModel)
        mesh->SetMeshTexture(views.portraitLoaded ? portrait : nullptr);
}

void LoadRandomModel() {
    const int number = R(MODEL_BUILDS) + 1;
    NoteModelNumber(number);
    KMesh3D* mesh = shellObjects.boxerModel;
    if (mesh == nullptr) return;
    char file[32];
    std::snprintf(file, sizeof file, "data/boxer%02d.K3D", number);
    // A build that cannot be read leaves the mesh empty, and the view with it.
    mesh->LoadMesh(file, false);
    mesh->SetMeshTexture(views.portraitLoaded ? shellObjects.portrait : nullptr);
}

void StartModelTurning(uint32_t now) {
    shell.modelAngle = 0;
    views.lastTurn = now;
}

void TurnModel(uint32_t now) {
    uint32_t steps = (now - views.lastTurn) / TURN_MS;
    views.lastTurn += steps * TURN_MS;
    // However long the screen was away, a whole cycle or two is all that can show.
    if (steps > 2 * TURN_CYCLE) steps = steps % TURN_CYCLE + TURN_CYCLE;
    for (uint32_t k = 0; k < steps; ++k) {
        shell.modelAngle += TURN_STEP;
        if (shell.modelAngle > FULL_TURN) shell.modelAngle = 0;
    }
}

void DrawLeftView(int view, KBitmapFont* font) {
    DrawOverviewRegion(overview_regions::inset, MODEL_BOX_X1, MODEL_BOX_Y1);
    const int boxer = ShownBoxer();
    if (boxer < 0) return;
    switch (view) {
        case VIEW_BOXER: DrawBoxerView(boxer, font); break;
        case VIEW_HISTORY: DrawHistoryView(boxer, font); break;
        case VIEW_GRAPH: DrawGraphView(boxer, font); break;
        default: break;
    }
}
