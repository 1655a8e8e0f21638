// SPDX-License-Identifier: GPL-3.0-or-later
/** @file keyboard_focus.cpp The keyboard focus: moved by Tab and the arrows, pressed by Return
 *  and the number keys through the same click the mouse gives. */
#include "game/ui/keyboard_focus.h"

#include "engine/graphic.h"
#include "engine/input.h"
#include "game/ui/focus_order.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/world.h"

namespace {

// Keys that act once a press, however long they are held; Return and the digits are waited
// for instead, as a click waits for its release.
struct EdgeKey {
    int code;
    bool held;
};
EdgeKey tabKey{KEY_TAB, false};
EdgeKey arrowKeys[4] = {{KEY_LEFT, false}, {KEY_UP, false}, {KEY_DOWN, false}, {KEY_RIGHT, false}};

bool Pressed(EdgeKey& key) {
    const bool down = IsKeyDown(key.code);
    const bool pressed = down && !key.held;
    key.held = down;
    return pressed;
}

bool Focused() {
    return shell.focusStop >= 0 && shell.focusScreen == shell.screen &&
           shell.focusStop < int(FocusOrder(shell.screen).size());
}

const FocusStop& FocusedStop() {
    return FocusOrder(shell.screen)[size_t(shell.focusStop)];
}

// Puts the pointer on the focused place, so everything that follows the pointer follows the
// focus; false when the place cannot be pressed.
bool PointAtFocus() {
    int x = 0, y = 0;
    if (!FocusPressPoint(FocusedStop(), shell.focusPlace, &x, &y)) return false;
    SetMousePosition(x, y);
    shell.focusX = static_cast<int16_t>(x);
    shell.focusY = static_cast<int16_t>(y);
    return true;
}

void FocusStopNumber(int stop, int place) {
    if (stop < 0) {
        ClearKeyboardFocus();
        return;
    }
    shell.focusStop = static_cast<int16_t>(stop);
    shell.focusPlace = static_cast<int16_t>(place);
    shell.focusScreen = shell.screen;
    if (!PointAtFocus()) ClearKeyboardFocus();
}

void MoveFocus(bool forward) {
    const int current = Focused() ? int{shell.focusStop} : -1;
    const int next = NextFocusStop(shell.screen, current, forward);
    const int places = next >= 0 ? FocusStopPlaces(FocusOrder(shell.screen)[size_t(next)]) : 1;
    FocusStopNumber(next, forward ? 0 : places - 1);
}

// Within a list or a row of buttons the arrows walk its places, past its ends to the stops
// beside it.
void StepFocus(bool forward) {
    if (Focused()) {
        const int place = shell.focusPlace + (forward ? 1 : -1);
        if (place >= 0 && place < FocusStopPlaces(FocusedStop())) {
            FocusStopNumber(shell.focusStop, place);
            return;
        }
    }
    MoveFocus(forward);
}

// A click where the pointer stands: pressed and let go before the next frame, which the input
// reads as one press of the left button for this frame.
void Click() {
    ButtonEvent(1, true);
    ButtonEvent(1, false);
}

bool OverlayShown() {
    return shell.noticePage != 0 || world.message > 0 || world.managerPanelOpen != 0;
}

void PressNavigationButton(int button) {
    const std::span<const FocusStop> order = FocusOrder(shell.screen);
    for (size_t stop = 0; stop < order.size(); ++stop) {
        if (order[stop].hotspot != button || !FocusStopEnabled(order[stop])) continue;
        FocusStopNumber(int(stop), 0);
        if (Focused()) Click();
        return;
    }
}

} // namespace

bool KeyboardFocusActive() {
    return Focused() && MouseX() == shell.focusX && MouseY() == shell.focusY;
}

bool KeyboardFocusOn(int hotspot) {
    return KeyboardFocusActive() && FocusedStop().hotspot == hotspot;
}

void ClearKeyboardFocus() {
    shell.focusStop = -1;
    shell.focusPlace = 0;
}

void KeyboardFocusKeys() {
    // The pointer moved away, or the screen changed under the focus: the mouse leads again.
    if (shell.focusStop >= 0 && !KeyboardFocusActive()) ClearKeyboardFocus();
    if (Pressed(tabKey)) MoveFocus(!(IsKeyDown(KEY_LSHIFT) || IsKeyDown(KEY_RSHIFT)));
    // Each arrow's press is noted even where the screen takes the arrows, so none acts twice.
    const bool back = Pressed(arrowKeys[0]) | Pressed(arrowKeys[1]);
    const bool on = Pressed(arrowKeys[2]) | Pressed(arrowKeys[3]);
    const bool screenTakesArrows = KeyboardFocusActive() && FocusedStop().arrowsChoose != 0;
    if (back && !screenTakesArrows) StepFocus(false);
    if (on && !screenTakesArrows) StepFocus(true);
    if (IsKeyDown(KEY_RETURN) && (Focused() || OverlayShown())) {
        // Waited for first, so a text field on the screen never takes this Return as well.
        WaitKeyRelease(KEY_RETURN);
        // A focused place is pressed where it is; an overlay, which any click closes, where the
        // pointer stands.
        if (!Focused() || PointAtFocus()) Click();
    }
    if (!IsCareerScreen(shell.screen)) return;
    for (int button = 1; button <= NAVIGATION_BUTTONS; ++button) {
        if (!IsKeyDown(KEY_0 + button) && !IsKeyDown(KEY_PAD_0 + button)) continue;
        WaitKeyRelease(KEY_0 + button);
        WaitKeyRelease(KEY_PAD_0 + button);
        PressNavigationButton(button);
        return;
    }
}

void DrawKeyboardFocus() {
    // A message or page over the screen takes the next press wherever it lands.
    if (!KeyboardFocusActive() || OverlayShown()) return;
    KGraphicBase* painter = shellObjects.pointer;
    if (painter == nullptr) return;
    int x = 0, y = 0, w = 0, h = 0;
    FocusStopRect(FocusedStop(), shell.focusPlace, &x, &y, &w, &h);
    // A gold frame two pixels wide with a dark line outside it, so it reads on the lit faces
    // and on the dark grounds alike; corner ticks mark it even where the frame runs along an
    // edge of the same colour.
    const float x1 = float(x - 3), y1 = float(y - 3), x2 = float(x + w + 3), y2 = float(y + h + 3);
    auto frame = [&](float inset, float thickness, float r, float g, float b, float a) {
        const float l = x1 + inset, t = y1 + inset, rr = x2 - inset, bb = y2 - inset;
        painter->FillRectangle(l, t, rr, t + thickness, r, g, b, a);
        painter->FillRectangle(l, bb - thickness, rr, bb, r, g, b, a);
        painter->FillRectangle(l, t + thickness, l + thickness, bb - thickness, r, g, b, a);
        painter->FillRectangle(rr - thickness, t + thickness, rr, bb - thickness, r, g, b, a);
    };
    frame(-1, 1, 0.05f, 0.07f, 0.12f, 0.9f); // dark outline
    frame(0, 2, 0.83f, 0.65f, 0.23f, 1.0f);  // gold #D4A73A
    frame(2, 1, 0.94f, 0.81f, 0.42f, 1.0f);  // highlight #F0CF6A
}
