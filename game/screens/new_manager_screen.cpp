// SPDX-License-Identifier: GPL-3.0-or-later
/** @file new_manager_screen.cpp Screen 2, the new manager: his name, nation and age, and
 *  the five attributes bought from the pool. The rules are in new_manager.cpp. */
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/career/new_manager.h"
#include "game/saves/autosave.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/keyboard_focus.h"
#include "game/ui/picture_slots.h"
#include "game/ui/repeat_button.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"
#include "game/ui/text_field.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {
enum NewManagerButton : int {
    NEW_MANAGER_RESET = 1,
    NEW_MANAGER_CONFIRM = 2,
    NEW_MANAGER_NATIONS = 3,
};
constexpr int NEW_MANAGER_HOTSPOT_COUNT = 4;

constexpr int CREATION_PICTURE = PICTURE_SLOT_CREATION;
constexpr int POINT_PICTURE = PICTURE_SLOT_SKILL_POINT;
constexpr int STAR_PICTURE = PICTURE_SLOT_STAR;

constexpr int NAME_MAX_LENGTH = 31;
constexpr int NAME_MAX_WIDTH = 210;
constexpr int NAME_X = 458, NAME_Y = 140;
constexpr uint32_t NAME_BLINK_MS = 1000;

// The +/- buttons repeat while held: the first step at once, the next after 200 ms, each
// repeat 25 ms sooner down to 100; a refusal is heard at most every 750 ms.
constexpr RepeatDelays STEP_REPEAT = {200, 25, 100, 750};

// The nation list: eleven rows of 21 pixels, the scroll the first nation shown.
constexpr int NATION_ROWS = 11;
constexpr int NATION_ROW_HEIGHT = 21;
constexpr int LIST_TOP = 207;
constexpr int LOWEST_SCROLL = 1;
constexpr int HIGHEST_SCROLL = NATION_COUNT - NATION_ROWS + 1;
static_assert(HIGHEST_SCROLL == 50);
constexpr int TRACK_PRESS_BOTTOM = 432;
constexpr int TRACK_BOTTOM = 439;
constexpr int THUMB_SIZE = 10;

// The +/- buttons, inclusive rectangles: age first, then - and + of each attribute row.
struct StepButton {
    int x1, y1, x2, y2;
    int attribute; // -1 the age
    int step;
};
constexpr int STEP_BUTTON_COUNT = 2 + 2 * ATTRIBUTE_COUNT;
constexpr StepButton stepButtons[STEP_BUTTON_COUNT] = {
    {491, 159, 514, 181, -1, -1},                    // age -
    {516, 159, 538, 181, -1, +1},                    // age +
    {679, 276, 701, 299, ATTRIBUTE_TRAINING, -1},    // training -
    {708, 276, 730, 299, ATTRIBUTE_TRAINING, +1},    // training +
    {679, 308, 701, 331, ATTRIBUTE_SCOUTING, -1},    // scouting -
    {708, 308, 730, 331, ATTRIBUTE_SCOUTING, +1},    // scouting +
    {679, 340, 701, 363, ATTRIBUTE_PSYCHOLOGY, -1},  // psychology -
    {708, 340, 730, 363, ATTRIBUTE_PSYCHOLOGY, +1},  // psychology +
    {679, 372, 701, 395, ATTRIBUTE_NEGOTIATION, -1}, // negotiation -
    {708, 372, 730, 395, ATTRIBUTE_NEGOTIATION, +1}, // negotiation +
    {679, 404, 701, 427, ATTRIBUTE_FIFTH, -1},       // fifth attribute -
    {708, 404, 730, 427, ATTRIBUTE_FIFTH, +1},       // fifth attribute +
};
static_assert(sizeof stepButtons / sizeof stepButtons[0] == STEP_BUTTON_COUNT);

// The attribute rows and their stars.
constexpr int ATTRIBUTE_ROW_Y = 270;
constexpr int ATTRIBUTE_ROW_SPACING = 32;

struct NewManagerScreen {
    uint8_t nationListOpen = 0;
    int16_t nationScroll = LOWEST_SCROLL;
    RepeatButton stepper{STEP_REPEAT};
    uint8_t blinkOn = 0;
    uint32_t lastBlink = 0;
};
NewManagerScreen screen;

float PointerX() {
    return MouseX();
}
float PointerY() {
    return MouseY();
}

int ClampScroll(int scroll) {
    return std::clamp(scroll, LOWEST_SCROLL, HIGHEST_SCROLL);
}

int StepButtonAt(float x, float y) {
    for (int b = 0; b < STEP_BUTTON_COUNT; ++b) {
        const StepButton& s = stepButtons[b];
        if (InRect(x, y, s.x1, s.y1, s.x2, s.y2)) return b;
    }
    return -1;
}

float NameWidth(KBitmapFont* font) {
    float w = font != nullptr ? font->TextWidth(world.managerName) : 0;
    return w > 0 ? w : 0;
}

const char* NationName(int nation) {
    return IsNation(nation) ? world.nations[nation].longName : "";
}

void DrawFigures(KBitmapFont* font) {
    font->DrawTextCentered(NationName(world.manager.nation), 525, 720, 189);
    font->DrawNumberCentered(world.manager.age, 445, 485, 165);
    font->DrawNumberCentered(world.stableCount, 700, 720, 165);
    font->DrawTextCentered("Starting Cash", 600, 675, 465);
    int month = std::clamp(world.month, 0, BOOK_MONTHS - 1);
    int cash =
        world.money - world.expense[month][EXPENSE_EQUIPMENT] - world.expense[month][EXPENSE_STAFF];
    font->DrawNumberCentered(cash, 690, 745, 465);
    font->DrawTextCentered("$", 740, 750, 465);
}

void DrawPoolAndStars() {
    for (int i = 0; i < newManager.pool; ++i)
        DrawPicture(POINT_PICTURE, float(160 + 20 * i), 463, PICTURE_BLENDED);
    for (int r = 0; r < ATTRIBUTE_COUNT; ++r) {
        int a = std::max<int>(0, world.manager.attributes[r]);
        float y = float(ATTRIBUTE_ROW_Y + ATTRIBUTE_ROW_SPACING * r);
        int k = 0;
        for (; k < a / 3; ++k) DrawPicture(STAR_PICTURE, float(473 + 28 * k), y, PICTURE_BLENDED);
        // A point is a third of a star.
        if (a % 3 != 0)
            DrawSprite(STAR_PICTURE, 0, 0, float((a % 3) * 10), 30, float(473 + 28 * k), y,
                       PICTURE_BLENDED);
    }
}

void DrawNationList(KBitmapFont* font, KGraphicBase* painter) {
    float x = PointerX(), y = PointerY();
    if (painter != nullptr) {
        // Opaque, so the stars and buttons under the open list do not show through it.
        painter->FillRectangle(525, 206, 742, 442, 0.23f, 0.25f, 0.32f, 1.0f);
        painter->FillRectangle(526, 207, 741, 441, 0.07f, 0.08f, 0.11f, 1.0f);
        painter->FillRectangle(720, 207, 741, 440, 0.55f, 0.35f, 0.15f, 0.25f);
        if (InRect(x, y, 526, 207, 714, 436)) {
            int row = (int(y) - LIST_TOP) / NATION_ROW_HEIGHT;
            float top = float(LIST_TOP + NATION_ROW_HEIGHT * row);
            painter->FillRectangle(526, top, 715, top + NATION_ROW_HEIGHT, 0.83f, 0.65f, 0.23f,
                                   0.45f);
        }
    }
    if (InRect(x, y, 720, 207, 740, TRACK_BOTTOM) && font != nullptr)
        font->DrawTextCentered(Text(423), 0, GAME_WIDTH, 535);
    int travel = TRACK_BOTTOM - LIST_TOP - THUMB_SIZE;
    int thumbY = LIST_TOP +
                 (screen.nationScroll - LOWEST_SCROLL) * travel / (HIGHEST_SCROLL - LOWEST_SCROLL);
    DrawSprite(CREATION_PICTURE, 619, 600, THUMB_SIZE, THUMB_SIZE, 725, float(thumbY),
               PICTURE_BLENDED);
    if (font == nullptr) return;
    for (int row = 0; row < NATION_ROWS; ++row)
        font->DrawTextCentered(NationName(screen.nationScroll + row), 525, 720,
                               318 + NATION_ROW_HEIGHT * (row - 5));
}

bool Step(const StepButton& b) {
    if (b.attribute < 0) return StepManagerAge(b.step);
    return b.step > 0 ? RaiseManagerAttribute(b.attribute) : LowerManagerAttribute(b.attribute);
}

void StepButtonsInput() {
    int button = LeftButtonDown() ? StepButtonAt(PointerX(), PointerY()) : -1;
    uint32_t now = Milliseconds();
    if (!screen.stepper.Due(button, now)) return;
    const StepButton& b = stepButtons[button];
    if (!Step(b)) {
        screen.stepper.Refused(now);
        return;
    }
    if (b.attribute >= 0) PlaySound(SOUND_EFFECT_CLICK);
    screen.stepper.Acted(now);
}

void NationListInput() {
    if (!LeftButtonDown()) return;
    float x = PointerX(), y = PointerY();
    if (InRect(x, y, 526, LIST_TOP, 715, TRACK_PRESS_BOTTOM)) {
        int nation = screen.nationScroll + (int(y) - LIST_TOP) / NATION_ROW_HEIGHT;
        if (IsNation(nation)) world.manager.nation = static_cast<int16_t>(nation);
        screen.nationListOpen = 0;
        PlaySound(SOUND_EFFECT_CLICK);
        WaitButtonRelease();
    } else if (InRect(x, y, 716, LIST_TOP, 738, TRACK_PRESS_BOTTOM)) {
        // Dragging along the track scrolls the list under the pointer.
        int span = TRACK_PRESS_BOTTOM - LIST_TOP;
        int scroll = LOWEST_SCROLL + (int(y) - LIST_TOP) * (HIGHEST_SCROLL - LOWEST_SCROLL) / span;
        screen.nationScroll = static_cast<int16_t>(ClampScroll(scroll));
    }
}

// With the keyboard's focus on the nation, the arrows step the choice: up and left to the
// nation before, down and right to the one after; the open list follows it.
void NationKeys() {
    if (!KeyboardFocusOn(NEW_MANAGER_NATIONS)) return;
    int step = 0;
    for (int code : {KEY_UP, KEY_LEFT, KEY_DOWN, KEY_RIGHT}) {
        if (!IsKeyDown(code)) continue;
        WaitKeyRelease(code);
        step += code == KEY_UP || code == KEY_LEFT ? -1 : 1;
    }
    if (step == 0) return;
    const int nation = std::clamp(world.manager.nation + step, 1, NATION_COUNT);
    if (nation == world.manager.nation) return;
    world.manager.nation = static_cast<int16_t>(nation);
    screen.nationScroll = static_cast<int16_t>(ClampScroll(nation - 5));
    PlaySound(SOUND_EFFECT_CLICK);
}

bool HotspotInput() {
    int button = PressedHotspot(NEW_MANAGER_RESET, NEW_MANAGER_NATIONS);
    if (button == 0) return false;
    switch (button) {
        case NEW_MANAGER_RESET:
            ResetNewManager();
            PlaceTextCursorAtEnd(world.managerName);
            break;
        case NEW_MANAGER_CONFIRM:
            if (ConfirmNewManager()) {
                AutosaveCareer(); // the career's first month can be undone too
                RequestScreen(SCREEN_OVERVIEW);
            }
            break;
        case NEW_MANAGER_NATIONS:
            screen.nationListOpen = !screen.nationListOpen;
            if (screen.nationListOpen)
                screen.nationScroll = static_cast<int16_t>(ClampScroll(world.manager.nation - 5));
            break;
        default: break;
    }
    return true;
}
} // namespace

void EnterNewManagerScreen() {
    LoadLayout(SCREEN_NEW_MANAGER, NEW_MANAGER_HOTSPOT_COUNT);
    PlaceTextCursorAtEnd(world.managerName);
    // The pool is what the attributes have not taken of the 25 points, so a second career
    // in one run (the world made anew sets every attribute to 1) starts with its 20.
    int spent = 0;
    for (int16_t a : world.manager.attributes) spent += a;
    newManager.pool = std::max(0, ATTRIBUTE_POOL_AT_RESET + ATTRIBUTE_COUNT - spent);
    uint32_t now = Milliseconds();
    screen = NewManagerScreen{};
    screen.stepper.Reset(now);
    screen.lastBlink = now;
}

void DrawNewManagerScreen() {
    DrawPicture(CREATION_PICTURE, 0, 0, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    KGraphicBase* painter = pictureSlots[CREATION_PICTURE].picture;

    uint32_t now = Milliseconds();
    if (now - screen.lastBlink >= NAME_BLINK_MS) {
        screen.blinkOn = !screen.blinkOn;
        screen.lastBlink = now;
    }
    if (font != nullptr) {
        font->DrawTextLeft(world.managerName, NAME_X, NAME_Y);
        if (screen.blinkOn && painter != nullptr) {
            float w = NameWidth(font);
            painter->FillRectangle(461 + w, 140, 471 + w, 152, 1, 1, 1, 0.5f);
        }
    }
    // The help of the buttons, the fields and the attribute rows.
    DrawStatusBar();
    if (font != nullptr) DrawFigures(font);
    DrawPoolAndStars();
    if (!screen.nationListOpen && painter != nullptr) {
        int b = StepButtonAt(PointerX(), PointerY());
        if (b >= 0) {
            const StepButton& s = stepButtons[b];
            painter->FillRectangle(float(s.x1), float(s.y1), float(s.x2 + 1), float(s.y2 + 1), 1, 1,
                                   1, 0.1f);
        }
    }
    DrawHoveredHotspot();
    if (screen.nationListOpen) DrawNationList(font, painter);
}

void NewManagerScreenInput() {
    TextField(world.managerName, shellObjects.smallFont, NAME_MAX_WIDTH, NAME_MAX_LENGTH, NAME_X,
              NAME_Y, TEXT_CURSOR_LEFT, false);
    NationKeys();
    if (HotspotInput()) return;
    if (screen.nationListOpen) {
        NationListInput();
    } else {
        StepButtonsInput();
    }
}
