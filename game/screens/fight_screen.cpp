// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_screen.cpp Screen 9: a round in progress, in the ring seen from above or as the
 *  play-by-play, with the head-up display on the right. Each frame paces the fight's rules;
 *  the end of a round leads back to the corner and the end of the fight to its result, both
 *  asked of the shell, which carries them out once the frame's input is done. */
#include <algorithm>
#include <cstdint>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/fight/commentary.h"
#include "game/fight/fight_archive.h"
#include "game/fight/fight_display.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/screens/fight_screen.h"
#include "game/screens/fight_screen_parts.h"
#include "game/screens/screens.h"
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

constexpr int SHEET = PICTURE_SLOT_FIGHT;

enum FightHotspot : int {
    SPEED_BUTTON_FIRST = 1, // 1..3: S = 4 - n
    SCROLL_UP = 4,
    SCROLL_DOWN = 5,
    RING_HOTSPOT_COUNT = 4,
    COMMENTARY_HOTSPOT_COUNT = 6,
};
constexpr int SCROLL_UP_SOURCE_X = 320, SCROLL_DOWN_SOURCE_X = 560, SCROLL_SOURCE_Y = 645;
constexpr int SCROLL_LIT_SOURCE_Y = 700;
constexpr int SCROLL_UP_WIDTH = 224, SCROLL_DOWN_WIDTH = 168, SCROLL_HEIGHT = 44;
constexpr int SCROLL_UP_X = 25, SCROLL_DOWN_X = 305, SCROLL_Y = 430;

// The crowd flash: a frame of the ring sheet's flashes in the crowd at the bottom left.
constexpr int FLASH_SOURCE_X = 250, FLASH_SOURCE_STEP = 125, FLASH_SOURCE_Y = 624;
constexpr int FLASH_WIDTH = 125, FLASH_HEIGHT = 100, FLASH_X = 0, FLASH_Y = 502;

// The close of a round in the commentary view: a click under the list.
constexpr int CLOSE_X1 = 0, CLOSE_Y1 = 500, CLOSE_X2 = 450, CLOSE_Y2 = 600;

// A frame that comes late (the window dragged, the machine busy) moves the fight on by this
// much at most: the fight waits rather than jump.
constexpr uint32_t LONGEST_FRAME_MS = 250;

constexpr float LIT_ADDED = 0.35f;
constexpr float REFUSED_ALPHA = 0.45f; // the speed buttons while a count runs

struct FightScreen {
    uint32_t blinkStart = 0;
    uint32_t lastDrawn = 0; // the engine's clock at the last frame
    // The crowd flash is only a sight: it draws from a generator of its own, so the fight's
    // draws never depend on what is shown or how fast.
    PortableRandom flashDice;
    int flashFrame = 0;
    // Set once the frame has asked for the corner or the result: nothing more is paced or
    // pressed on this screen.
    bool leaving = false;
};
FightScreen screen;

bool CountRuns() {
    return fight.count >= COUNT_STARTING && fight.count < COUNT_CLOSING;
}

// Back to the corner, whose rules run on this move, or on to the result.
void Leave(FightStepResult step) {
    screen.leaving = true;
    NoteRoundEnd(fight);
    if (step == FIGHT_OVER) {
        ShowFightResult(fight.fightIndex);
        return;
    }
    NoteCornerRules(fight);
    EnterCorner(fight);
    RequestScreen(SCREEN_CORNER);
}

void DrawBackground() {
    if (fight.view == VIEW_COMMENTARY)
        DrawSprite(SHEET, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
    else
        DrawSprite(PICTURE_SLOT_RING_BACK, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
}

void DrawCrowdFlash(bool clockStepped) {
    if (clockStepped && screen.flashDice.Below(20) < 3)
        screen.flashFrame = screen.flashDice.Below(4);
    if (screen.flashFrame <= 0) return;
    DrawSprite(PICTURE_SLOT_RING_BACK, FLASH_SOURCE_X + FLASH_SOURCE_STEP * screen.flashFrame,
               FLASH_SOURCE_Y, FLASH_WIDTH, FLASH_HEIGHT, FLASH_X, FLASH_Y, PICTURE_OPAQUE);
}

void DrawHotspotFace(int number, int sourceX, int sourceY, float alpha) {
    const Hotspot& h = hotspots.records[number];
    DrawSprite(SHEET, sourceX, sourceY, h.width, h.height, h.x, h.y, PICTURE_TRANSFORMED, 0, 1,
               alpha);
}

// The speed buttons: the speed in force lit, all of them dimmed while a count refuses them;
// in the commentary view the list's scroll buttons too. The hovered one shines.
void DrawButtons() {
    KGraphicBase* sheet = pictureSlots[SHEET].picture;
    if (sheet == nullptr) return;
    const bool refused = CountRuns();
    const int current = 4 - (refused ? fight.savedSpeed : fight.speed);
    for (int i = 0; i < SPEED_BUTTONS; ++i) {
        const int number = SPEED_BUTTON_FIRST + i;
        const bool lit = number == current || (!refused && shell.hovered == number);
        DrawHotspotFace(number, SPEED_FACE_X + SPEED_FACE_STEP * i,
                        lit ? SPEED_LIT_Y : SPEED_FACE_Y, refused ? REFUSED_ALPHA : 1);
    }
    if (fight.view == VIEW_COMMENTARY) {
        DrawHotspotFace(SCROLL_UP, SCROLL_UP_SOURCE_X,
                        shell.hovered == SCROLL_UP ? SCROLL_LIT_SOURCE_Y : SCROLL_SOURCE_Y, 1);
        DrawHotspotFace(SCROLL_DOWN, SCROLL_DOWN_SOURCE_X,
                        shell.hovered == SCROLL_DOWN ? SCROLL_LIT_SOURCE_Y : SCROLL_SOURCE_Y, 1);
    }
    if (!refused && shell.hovered >= SPEED_BUTTON_FIRST && shell.hovered < RING_HOTSPOT_COUNT) {
        sheet->SetBlendPreset(4); // additive: the hovered face shines
        const int i = shell.hovered - SPEED_BUTTON_FIRST;
        DrawHotspotFace(shell.hovered, SPEED_FACE_X + SPEED_FACE_STEP * i, SPEED_LIT_Y, LIT_ADDED);
        sheet->SetBlendPreset(1);
    }
}

void CloseRoundByClick() {
    if (!InRect(MouseX(), MouseY(), CLOSE_X1, CLOSE_Y1, CLOSE_X2, CLOSE_Y2)) return;
    if (fight.clock >= 1 && !FightStopped(fight)) return;
    PlaySound(SOUND_EFFECT_CLICK);
    WaitButtonRelease();
    NoteFightInput(fight, INPUT_CLOSE_ROUND);
    const FightStepResult step = CloseRound(fight);
    if (step != FIGHT_GOES_ON) Leave(step);
}

} // namespace

int FightFlashFrame() {
    return screen.flashFrame;
}

void EnterFightScreen() {
    for (int i = 0; i < SPEED_BUTTONS; ++i)
        DefineHotspot(SPEED_BUTTON_FIRST + i, SPEED_FACE_X + SPEED_FACE_STEP * i, SPEED_LIT_Y,
                      SPEED_WIDTH, SPEED_HEIGHT, SPEED_X + SPEED_STEP * i, SPEED_Y, 0,
                      HOTSPOT_DRAW_OPAQUE, SHEET);
    hotspots.count = RING_HOTSPOT_COUNT;
    if (fight.view == VIEW_COMMENTARY) {
        DefineHotspot(SCROLL_UP, SCROLL_UP_SOURCE_X, SCROLL_LIT_SOURCE_Y, SCROLL_UP_WIDTH,
                      SCROLL_HEIGHT, SCROLL_UP_X, SCROLL_Y, 0, HOTSPOT_DRAW_OPAQUE, SHEET);
        DefineHotspot(SCROLL_DOWN, SCROLL_DOWN_SOURCE_X, SCROLL_LIT_SOURCE_Y, SCROLL_DOWN_WIDTH,
                      SCROLL_HEIGHT, SCROLL_DOWN_X, SCROLL_Y, 0, HOTSPOT_DRAW_OPAQUE, SHEET);
        hotspots.count = COMMENTARY_HOTSPOT_COUNT;
    }
    LoadFightNightPictures();
    screen.blinkStart = Milliseconds();
    screen.lastDrawn = screen.blinkStart;
    screen.flashDice.state = static_cast<uint32_t>(fight.fightIndex * 131 + fight.round);
    screen.flashFrame = 0;
    screen.leaving = false;
}

void DrawFightScreen() {
    const uint32_t now = Milliseconds();
    const uint32_t elapsed = std::min(now - screen.lastDrawn, LONGEST_FRAME_MS);
    screen.lastDrawn = now;
    DrawBackground();
    const uint32_t lastClockStep = fight.lastClockStep;
    const FightStepResult step = screen.leaving ? FIGHT_GOES_ON : PaceShownRound(fight, elapsed);
    const bool clockStepped = fight.lastClockStep != lastClockStep;
    if (fight.view == VIEW_RING) DrawRingBoxers();
    KBitmapFont* font = shellObjects.smallFont;
    if (font != nullptr) DrawFightHud(font, BlinkOn(screen.blinkStart, now));
    if (step != FIGHT_GOES_ON) Leave(step);
    DrawCrowdFlash(clockStepped);
    DrawBannersAndCount(fight.view);
    if (font != nullptr) {
        if (fight.view == VIEW_COMMENTARY) {
            DrawCommentaryHeader(font, true);
        } else {
            DrawCaption(font);
            DrawDamageNumbers(font);
        }
    }
    DrawStatusBar();
    DrawButtons();
    if (font != nullptr && fight.view == VIEW_COMMENTARY) DrawCommentaryList(font);
}

void FightScreenInput() {
    if (screen.leaving) return;
    const bool decided = FightStopped(fight) || FightDecided(fight);
    if (IsKeyDown(KEY_D)) {
        WaitKeyRelease(KEY_D);
        if (!decided) {
            NoteFightInput(fight, INPUT_KNOCK_DOWN);
            KnockOpponentDown(fight);
        }
    }
    if (IsKeyDown(KEY_P)) {
        WaitKeyRelease(KEY_P);
        if (!decided) {
            NoteFightInput(fight, INPUT_DOUBLE_POWER);
            DoublePlayerPower(fight);
        }
    }
    if (!LeftButtonDown()) return;
    if (!CountRuns()) {
        if (const int button = PressedHotspot(SPEED_BUTTON_FIRST, SPEED_BUTTON_FIRST + 2)) {
            NoteFightInput(fight, INPUT_SPEED, button);
            SetFightSpeed(fight, button);
            return;
        }
    }
    if (fight.view == VIEW_COMMENTARY) {
        if (const int button = PressedHotspot(SCROLL_UP, SCROLL_DOWN)) {
            ScrollCommentary(fight, button == SCROLL_UP ? -1 : 1);
            return;
        }
        CloseRoundByClick();
        if (screen.leaving) return;
    }
    if (PointerOnTowel(MouseX(), MouseY())) {
        PlaySound(SOUND_EFFECT_CLICK);
        WaitButtonRelease();
        NoteFightInput(fight, INPUT_TOWEL);
        ThrowTowel(fight);
    }
}
