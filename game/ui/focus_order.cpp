// SPDX-License-Identifier: GPL-3.0-or-later
/** @file focus_order.cpp Tab order of every screen: the navigation first, then each screen's
 *  own controls roughly as the eye reads them, a list as one stop whose rows the arrows walk. */
#include "game/ui/focus_order.h"

#include "game/ui/hotspots.h"
#include "game/ui/screen_numbers.h"

namespace {

constexpr FocusStop H(int hotspot) {
    return {int16_t(hotspot), 0, 0, 0, 0, 1, 0, 0};
}
// A button whose choice the arrows step through while it has the focus.
constexpr FocusStop Chooser(int hotspot) {
    return {int16_t(hotspot), 0, 0, 0, 0, 1, 0, 0, 1};
}
// A button or list the screen finds by the pointer's position rather than by a hotspot.
constexpr FocusStop Place(int x, int y, int width, int height, int count = 1, int stepX = 0,
                          int stepY = 0) {
    return {0,
            int16_t(x),
            int16_t(y),
            int16_t(width),
            int16_t(height),
            int16_t(count),
            int16_t(stepX),
            int16_t(stepY)};
}

#define NAVIGATION H(1), H(2), H(3), H(4), H(5), H(6)

// clang-format off
constexpr FocusStop titleOrder[] = {
    H(5),                               // continue (while an autosave can be continued)
    H(1), H(2), H(3), H(4),             // new career, load, quick start, quit
};
constexpr FocusStop newManagerOrder[] = {
    Place(491, 159, 24, 23, 2, 25, 0),  // age - and +
    Chooser(3),                         // the nation: Return opens the list, the arrows step it
    Place(679, 276, 23, 24, 2, 29, 0),  // training - and +
    Place(679, 308, 23, 24, 2, 29, 0),  // scouting - and +
    Place(679, 340, 23, 24, 2, 29, 0),  // psychology - and +
    Place(679, 372, 23, 24, 2, 29, 0),  // negotiation - and +
    Place(679, 404, 23, 24, 2, 29, 0),  // fifth attribute - and +
    H(1), H(2),                         // reset, confirm
};
constexpr FocusStop overviewOrder[] = {
    NAVIGATION,
    H(13), H(14), H(15), H(16), H(17), H(18),  // the stable
    H(7), H(8), H(32),                         // left views: boxer, history, graph
    H(9), H(10), H(11), H(12),                 // tabs 1..4
    H(19), H(22), H(20), H(23), H(21), H(24),  // training lower/raise types 0..2 (talk, release, renew on tab 4)
    H(25), H(28), H(26), H(29), H(27), H(30),  // training lower/raise types 3..5
    H(31),                                     // reset the training
};
constexpr FocusStop launcherOrder[] = {
    H(1), H(3),                         // the renderer and windowed ticks
    H(5),                               // start
};
constexpr FocusStop financesOrder[] = {
    NAVIGATION,
    H(7), H(8), H(9),                   // income, expenses, balance
    H(10), H(11),                       // panel back, on
    H(12), H(13),                       // option back, on
    H(14), H(15),                       // choose, chosen
};
constexpr FocusStop rankingsOrder[] = {
    NAVIGATION,
    H(7), H(8),                         // category back, on
    Place(433, 124, 323, 16, 20, 0, 17),  // the ranking list
    H(14), H(15),                       // previous, next page
    H(9), H(10),                        // own boxer back, on
    H(11), H(12),                       // fight date back, on
    H(13), H(16),                       // OK, cancel
};
constexpr FocusStop marketOrder[] = {
    NAVIGATION,
    H(7), H(8), H(9), H(10), H(11), H(12), H(13),         // the filters' buttons
    H(14), H(15), H(16), H(17), H(18), H(19), H(20),
    H(25), H(26),                       // unranked only, interested only
    H(21), H(22),                       // clear, search
    Place(433, 124, 323, 17, 20, 0, 17),  // the result list
    H(23), H(24),                       // previous, next page
    H(32), H(33),                       // the view back, forward
    H(28), H(30), H(29), H(31),         // years -, +, share -, +
    H(27),                              // offer
};
constexpr FocusStop cornerOrder[] = {
    H(1), H(2), H(3),                   // the three settings
    H(4), H(5),                         // in the ring, by commentary
};
constexpr FocusStop fightOrder[] = {
    H(1), H(2), H(3),                   // the speeds
    H(4), H(5),                         // commentary up, down
};
constexpr FocusStop resultOrder[] = {
    Place(0, 0, 800, 600),              // the whole screen is one click
};
constexpr FocusStop nextMonthOrder[] = {
    NAVIGATION,
    H(7), H(13), H(8), H(14), H(9), H(15),     // each row's eye and monitor
    H(10), H(16), H(11), H(17), H(12), H(18),
    H(19),                                     // next month
    H(20), H(21), H(22),                       // undo, and its question's two answers
};
constexpr FocusStop optionsOrder[] = {
    NAVIGATION,
    Place(262, 149, 269, 20, 10, 0, 20),  // the save slots
    H(7), H(8), H(9),                   // load, save, new game
    H(10), H(11), H(12), H(13),         // music -, +, effects -, +
    H(14), H(15),                       // mute, sharp pixels
};
constexpr FocusStop replayOrder[] = {
    H(1), H(2), H(3), H(4), H(5),       // paused and the four speeds
    H(6), H(7), H(8),                   // the ring, the commentary, the cards
    H(10), H(9),                        // once more, back
};
// clang-format on
#undef NAVIGATION

constexpr std::span<const FocusStop> focusOrders[SCREEN_COUNT + 1] = {
    {},              // 0 none
    titleOrder,      // 1 title
    newManagerOrder, // 2 new manager
    overviewOrder,   // 3 boxer overview
    launcherOrder,   // 4 launcher
    financesOrder,   // 5 finances
    rankingsOrder,   // 6 rankings
    marketOrder,     // 7 boxer search
    cornerOrder,     // 8 corner
    fightOrder,      // 9 fight
    resultOrder,     // 10 result
    nextMonthOrder,  // 11 next month
    optionsOrder,    // 12 options
    replayOrder,     // 13 replay
};
static_assert(sizeof focusOrders / sizeof focusOrders[0] == SCREEN_COUNT + 1);

} // namespace

std::span<const FocusStop> FocusOrder(int screen) {
    if (screen < 0 || screen > SCREEN_COUNT) return {};
    return focusOrders[screen];
}

bool FocusStopEnabled(const FocusStop& stop) {
    if (stop.hotspot <= 0) return stop.count > 0;
    if (stop.hotspot >= hotspots.count || stop.hotspot >= HOTSPOT_COUNT) return false;
    int x = 0, y = 0;
    return hotspots.records[stop.hotspot].group >= 0 && FocusPressPoint(stop, 0, &x, &y);
}

int FocusStopPlaces(const FocusStop& stop) {
    return stop.hotspot > 0 ? 1 : (stop.count > 0 ? stop.count : 0);
}

void FocusStopRect(const FocusStop& stop, int place, int* x, int* y, int* width, int* height) {
    if (stop.hotspot > 0 && stop.hotspot < HOTSPOT_COUNT) {
        const Hotspot& h = hotspots.records[stop.hotspot];
        *x = h.x, *y = h.y, *width = h.width, *height = h.height;
        return;
    }
    *x = stop.x + stop.stepX * place;
    *y = stop.y + stop.stepY * place;
    *width = stop.width, *height = stop.height;
}

bool FocusPressPoint(const FocusStop& stop, int place, int* x, int* y) {
    int left = 0, top = 0, width = 0, height = 0;
    FocusStopRect(stop, place, &left, &top, &width, &height);
    const int midX = left + width / 2, midY = top + height / 2;
    if (stop.hotspot <= 0) {
        *x = midX, *y = midY;
        return true;
    }
    // Rings around the middle, so the press lands as near it as the hotspots above allow.
    auto takes = [&](int px, int py) {
        if (px < left || px > left + width || py < top || py > top + height) return false;
        if (FindHoveredHotspot(float(px), float(py)) != stop.hotspot) return false;
        *x = px, *y = py;
        return true;
    };
    const int reach = (width > height ? width : height) / 2 + 1;
    for (int r = 0; r <= reach; ++r) {
        for (int d = -r; d <= r; ++d) {
            if (takes(midX + d, midY - r) || takes(midX + d, midY + r)) return true;
            if (takes(midX - r, midY + d) || takes(midX + r, midY + d)) return true;
        }
    }
    return false;
}

int NextFocusStop(int screen, int current, bool forward) {
    const std::span<const FocusStop> order = FocusOrder(screen);
    const int count = int(order.size());
    if (count == 0) return -1;
    int at = current;
    if (at < 0 || at >= count) at = forward ? count - 1 : 0;
    for (int step = 0; step < count; ++step) {
        at = forward ? (at + 1) % count : (at + count - 1) % count;
        if (FocusStopEnabled(order[size_t(at)])) return at;
    }
    return -1;
}
