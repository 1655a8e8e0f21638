// SPDX-License-Identifier: GPL-3.0-or-later
/** @file replay_screen.cpp Screen 13: an archived fight played again from the overview's
 *  history. The replay runs on copies of the record and the boxers, lent to the world only
 *  while its rules run and while it is drawn, so the world never changes; the fight screen's
 *  own pieces draw it. Below the head-up display: the playback speed, the view, the cards,
 *  back and again. */
#include "game/screens/replay_screen.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_screen_parts.h"
#include "game/screens/screens.h"
#include "game/ui/fight_sound_sink.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"
#include "game/world/random.h"

namespace {

enum ReplayHotspot : int {
    SPEED_FIRST = 1, // 1..5: paused, 1x, 2x, 4x, 8x
    SPEED_LAST = 5,
    SHOW_RING = 6,
    SHOW_COMMENTARY = 7,
    SHOW_CARDS = 8,
    BACK = 9,
    AGAIN = 10,
    REPLAY_HOTSPOT_COUNT = 11,
};
constexpr int SPEED_FACTORS[5] = {0, 1, 2, 4, 8};
constexpr const char* SPEED_WORDS[5] = {"PAUSE", "1x", "2x", "4x", "8x"};

// The controls' panel covers the towel and the speed buttons of the fight screen.
constexpr int PANEL_X = 504, PANEL_Y = 386, PANEL_W = 296, PANEL_H = 92;
constexpr int ROW_Y[3] = {392, 420, 448};
constexpr int BUTTON_H = 24;
constexpr int RATE_X = 508, RATE_STEP = 58, RATE_W = 54;
constexpr int VIEW_X = 508, VIEW_STEP = 97, VIEW_W = 93;
constexpr int WIDE_X = 508, WIDE_STEP = 146, WIDE_W = 142;
constexpr int LABEL_Y = 582; // under the hover help's paragraph

constexpr uint32_t LONGEST_FRAME_MS = 250;

struct ReplayScreen {
    FightReplay replay;
    bool instant = false;
    int speed = 1; // index into SPEED_FACTORS
    int view = VIEW_RING;
    bool followPlayedView = true; // the view each round was played in, until one is chosen
    bool cards = false;
    uint32_t lastDrawn = 0;
};
ReplayScreen screen;

// The replay's fight as the global one, for the fight screen's drawing pieces.
class ShownReplay {
public:
    ShownReplay() : scope(screen.replay) { std::swap(fight, screen.replay.state); }
    ~ShownReplay() { std::swap(fight, screen.replay.state); }
    ShownReplay(const ShownReplay&) = delete;
    ShownReplay& operator=(const ShownReplay&) = delete;

private:
    ReplayScope scope;
};

void DefineButton(int number, int x, int y, int width) {
    DefineHotspot(number, 0, 0, width, BUTTON_H, x, y, 0, HOTSPOT_DRAW_BLENDED,
                  PICTURE_SLOT_WINDOW_3);
}

bool Selected(int number) {
    if (number >= SPEED_FIRST && number <= SPEED_LAST) return screen.speed == number - SPEED_FIRST;
    if (number == SHOW_RING) return !screen.cards && screen.view == VIEW_RING;
    if (number == SHOW_COMMENTARY) return !screen.cards && screen.view == VIEW_COMMENTARY;
    if (number == SHOW_CARDS) return screen.cards;
    return false;
}

const char* WordOf(int number) {
    switch (number) {
        case SHOW_RING: return "RING";
        case SHOW_COMMENTARY: return "COMMENTARY";
        case SHOW_CARDS: return "CARDS";
        case BACK: return "BACK";
        case AGAIN: return "AGAIN";
        default: return SPEED_WORDS[number - SPEED_FIRST];
    }
}

void DrawButtons(KBitmapFont* font) {
    DrawFramePanel(PICTURE_SLOT_WINDOW_2, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, 0.35f, 0.37f, 0.42f);
    const bool playable = !screen.instant && screen.replay.entry.fightIndex >= 0;
    const int first = playable ? SPEED_FIRST : BACK;
    const int last = playable ? AGAIN : BACK;
    for (int number = first; number <= last; ++number) {
        const Hotspot& h = hotspots.records[number];
        const bool selected = Selected(number);
        const bool hovered = shell.hovered == number;
        const float r = selected ? 0.85f : (hovered ? 0.45f : 0.25f);
        const float g = selected ? 0.65f : (hovered ? 0.6f : 0.3f);
        const float b = selected ? 0.2f : (hovered ? 0.85f : 0.45f);
        DrawFramePanel(PICTURE_SLOT_WINDOW_3, h.x, h.y, h.width, h.height, r, g, b);
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextCentered(WordOf(number), h.x, h.x + h.width, h.y + 7);
    }
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    const char* label = screen.instant       ? "DECIDED AT ONCE"
                        : screen.replay.over ? "REPLAY - THE FIGHT IS OVER"
                                             : "REPLAY";
    // A fight decided at once has nothing to play: its label takes the playback's rows.
    font->DrawTextCentered(label, PANEL_X, PANEL_X + PANEL_W,
                           screen.instant ? ROW_Y[0] + 14 : LABEL_Y);
    font->SetColor(1, 1, 1, 1);
}

// The fight as the replay has it, in the view shown; drawn while the replay is the fight.
void DrawReplayedFight(KBitmapFont* font) {
    const int16_t playedView = fight.view;
    fight.view = static_cast<int16_t>(screen.view);
    if (screen.view == VIEW_COMMENTARY)
        DrawSprite(PICTURE_SLOT_FIGHT, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
    else
        DrawSprite(PICTURE_SLOT_RING_BACK, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
    if (screen.view == VIEW_RING) DrawRingBoxers();
    if (font != nullptr) DrawFightHud(font, true);
    if (!screen.cards) DrawBannersAndCount(screen.view);
    if (font != nullptr && !screen.cards) {
        if (screen.view == VIEW_COMMENTARY) {
            // A replay goes on by itself and back by its own button: no picture asks for a click.
            DrawCommentaryHeader(font, false);
            DrawCommentaryList(font);
            if (playedView == VIEW_RING) {
                font->SetColor(0.94f, 0.81f, 0.42f, 1);
                font->DrawTextCentered("This round was watched in the ring: no play-by-play.", 20,
                                       480, 200);
            }
        } else {
            DrawCaption(font);
            DrawDamageNumbers(font);
        }
    }
    fight.view = playedView;
}

void Restart() {
    const ArchivedFight entry = std::move(screen.replay.entry);
    StartReplay(screen.replay, entry, GameFightSound());
    screen.cards = false;
}

} // namespace

bool ShowFightReplay(int fightIndex) {
    const ArchivedFight* entry = FindArchivedFight(fightArchive, fightIndex);
    if (entry == nullptr || (entry->kind == ARCHIVED_WATCHED && !Replayable(*entry))) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return false;
    }
    screen = ReplayScreen{};
    screen.instant = entry->kind == ARCHIVED_INSTANT;
    if (screen.instant) {
        // Nothing to play: the record and the boxers are lent for the names and the sums.
        FightReplay& r = screen.replay;
        r.entry = *entry;
        r.state.fightIndex = entry->fightIndex;
        r.record = entry->after;
        r.boxerA = entry->boxerA;
        r.boxerB = entry->boxerB;
        std::copy(std::begin(world.booked), std::end(world.booked), r.booked);
        r.random = RandomState();
        r.over = true;
        screen.cards = true;
    } else if (!StartReplay(screen.replay, *entry, GameFightSound())) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return false;
    }
    RequestScreen(SCREEN_REPLAY);
    return true;
}

int ReplayRoundShown() {
    return screen.replay.entry.fightIndex < 0 ? 0 : screen.replay.round + 1;
}
int ReplayOverShown() {
    return screen.replay.over ? 1 : 0;
}
int ReplayFaithfulShown() {
    return screen.replay.faithful ? 1 : 0;
}
int ReplaySpeedShown() {
    return SPEED_FACTORS[screen.speed];
}
int ReplayCardsShown() {
    return screen.cards ? 1 : 0;
}
int ReplayViewShown() {
    return screen.view;
}

void EnterReplayScreen() {
    for (int k = 0; k < 5; ++k)
        DefineButton(SPEED_FIRST + k, RATE_X + RATE_STEP * k, ROW_Y[0], RATE_W);
    for (int k = 0; k < 3; ++k)
        DefineButton(SHOW_RING + k, VIEW_X + VIEW_STEP * k, ROW_Y[1], VIEW_W);
    DefineButton(BACK, WIDE_X, ROW_Y[2], WIDE_W);
    DefineButton(AGAIN, WIDE_X + WIDE_STEP, ROW_Y[2], WIDE_W);
    hotspots.count = REPLAY_HOTSPOT_COUNT;
    if (screen.instant || screen.replay.entry.fightIndex < 0) {
        for (int number = SPEED_FIRST; number < BACK; ++number)
            hotspots.records[number].group = HOTSPOT_DISABLED;
        hotspots.records[AGAIN].group = HOTSPOT_DISABLED;
    }
    screen.lastDrawn = Milliseconds();
    if (screen.replay.entry.fightIndex < 0) return;
    ShownReplay shown;
    LoadFightNightPictures();
}

void DrawReplayScreen() {
    const uint32_t now = Milliseconds();
    const uint32_t elapsed = std::min(now - screen.lastDrawn, LONGEST_FRAME_MS);
    screen.lastDrawn = now;
    KBitmapFont* font = shellObjects.smallFont;
    if (screen.replay.entry.fightIndex < 0) {
        // Entered without a fight (the scripted mode's screen command): only the way back.
        DrawSprite(PICTURE_SLOT_RING_BACK, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
        DrawStatusBar();
        if (font != nullptr) {
            font->DrawTextCentered("No fight to replay.", 0, 500, 250);
            DrawButtons(font);
        }
        return;
    }
    if (!screen.instant && !screen.replay.over) {
        AdvanceReplay(screen.replay, elapsed * SPEED_FACTORS[screen.speed]);
        if (screen.replay.over) screen.cards = true;
    }
    const int round = std::min(screen.replay.round, MAX_ROUNDS - 1);
    if (screen.followPlayedView && !screen.instant)
        screen.view = screen.replay.entry.rounds[round].view;
    {
        ShownReplay shown;
        if (screen.instant) {
            DrawSprite(PICTURE_SLOT_RING_BACK, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
            if (font != nullptr) DrawInstantCard(font, screen.replay.entry);
        } else {
            DrawReplayedFight(font);
            if (screen.cards && font != nullptr) {
                CardRow rows[MAX_ROUNDS];
                const int count = CardRowsOfState(fight, screen.replay.roundsEnded, rows);
                DrawReplayCards(font, rows, count, screen.replay.over);
            }
        }
    }
    DrawStatusBar();
    if (font != nullptr) DrawButtons(font);
}

void ReplayScreenInput() {
    if (IsKeyDown(KEY_ESCAPE)) {
        WaitKeyRelease(KEY_ESCAPE);
        RequestScreen(SCREEN_OVERVIEW);
        return;
    }
    const int button = PressedHotspot(SPEED_FIRST, AGAIN);
    if (button == 0) return;
    if (button <= SPEED_LAST) {
        screen.speed = button - SPEED_FIRST;
    } else if (button == SHOW_RING || button == SHOW_COMMENTARY) {
        screen.view = button == SHOW_RING ? VIEW_RING : VIEW_COMMENTARY;
        screen.followPlayedView = false;
        screen.cards = false;
    } else if (button == SHOW_CARDS) {
        screen.cards = !screen.cards;
    } else if (button == BACK) {
        RequestScreen(SCREEN_OVERVIEW);
    } else if (button == AGAIN && !screen.instant) {
        Restart();
    }
}
