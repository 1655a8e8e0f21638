// SPDX-License-Identifier: GPL-3.0-or-later
/** @file rankings_screen.cpp Screen 6: the ranking of any category twenty boxers a page, the
 *  player's boxer and a chosen opponent side by side, and booking or cancelling a fight. The
 *  rules are in game/career/booking and ranking_view. */
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/career/booking.h"
#include "game/career/ranking_view.h"
#include "game/career/scouting.h"
#include "game/screens/rankings_screen.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"
#include "game/ui/tutorial_progress.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/messages.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

constexpr int SHEET = PICTURE_SLOT_RANKS;

enum RankingsHotspot : int {
    CATEGORY_BACK = 7,
    CATEGORY_ON = 8,
    BOXER_BACK = 9,
    BOXER_ON = 10,
    DATE_BACK = 11,
    DATE_ON = 12,
    OK_BUTTON = 13,
    PAGE_UP = 14,
    PAGE_DOWN = 15,
    CANCEL_BUTTON = 16,
    RANKINGS_HOTSPOT_COUNT = 17,
};

// Each button with its lit face in the sheet (tools/art/regions.tsv) and its place.
struct ButtonPlace {
    int hotspot;
    int litX, litY, width, height;
    int x, y;
    int faceX, faceY; // the face drawn every frame (13..16); the arrows are painted on the ground
};
// clang-format off
constexpr ButtonPlace buttonPlaces[] = {
    {CATEGORY_BACK,  30, 600, 24, 18,  74, 112,   0,   0}, // previous category
    {CATEGORY_ON,    56, 600, 24, 18, 366, 112,   0,   0}, // next category
    {BOXER_BACK,     82, 600, 24, 18,  99, 182,   0,   0}, // previous own boxer
    {BOXER_ON,      108, 600, 24, 18, 341, 182,   0,   0}, // next own boxer
    {DATE_BACK,     134, 600, 24, 18,  99, 412,   0,   0}, // fight date back
    {DATE_ON,       160, 600, 24, 18, 341, 412,   0,   0}, // fight date on
    {OK_BUTTON,     274, 600, 80, 26, 190, 460, 190, 600}, // OK
    {PAGE_UP,       590, 600, 56, 22, 470, 469, 530, 600}, // previous page
    {PAGE_DOWN,     710, 600, 56, 22, 700, 469, 650, 600}, // next page
    {CANCEL_BUTTON, 442, 600, 80, 26, 190, 460, 358, 600}, // cancel the booked fight
};
// clang-format on
constexpr int BUTTON_COUNT = sizeof buttonPlaces / sizeof buttonPlaces[0];
static_assert(BUTTON_COUNT == RANKINGS_HOTSPOT_COUNT - CATEGORY_BACK);

constexpr int CLIMB_X = 0, FALL_X = 14, MARKER_Y = 600, MARKER_SIZE = 12;
constexpr int BOOKED_X = 0, BOOKED_Y = 632, BOOKED_WIDTH = 354, BOOKED_HEIGHT = 34;

// The list: twenty rows of 17 pixels from y 124, the bar from x 433 to 756.
constexpr int LIST_X1 = 433, LIST_X2 = 756, LIST_TOP = 124, ROW_STEP = 17, ROW_HEIGHT = 16;
constexpr int PICK_X2 = 755, PICK_Y2 = 459;
constexpr float OPPONENT_FRAME = 0.96f; // the grey of the chosen opponent's frame
constexpr int NAME_X = 485, NAME_WIDTH = 140;
// The own boxer's name stays within x 130..330, the opponent's line inside the panel.
constexpr float OWN_NAME_WIDTH = 200, OPPONENT_LINE_WIDTH = 360;

constexpr int NATION_WITHOUT_SURNAMES = 9; // its boxers go by their given name alone
constexpr uint32_t PULSE_MS = 2000;
constexpr int STAT_ROW_STEP = 14;
constexpr int STATUS_TEXT_UNFIT = 350, STATUS_TEXT_READY = 74;
constexpr int FIRST_STAT_LABEL = 67;

struct RankingsScreen {
    int pageStart = 0;
    int fightMonth = 0, fightYear = 0;
    uint32_t pulseStart = 0;
};
RankingsScreen screen;

int SelectedBoxer() {
    const int slot = world.selectedSlot;
    if (slot < 0 || slot >= STABLE_SLOTS) return -1;
    return IsBoxerIndex(world.manager.stable[slot]) ? world.manager.stable[slot] : -1;
}

void ShowHotspot(int number, bool shown) {
    hotspots.records[number].group = shown ? 1 : HOTSPOT_DISABLED;
}

// What the booking panel shows: while the selected boxer has a fight to come, its date, its
// purse and its opponent, with the cancel button in place of OK and the date arrows.
void ShowBookingOfSelection() {
    const int fight = ShownBooking(world.selectedSlot);
    world.shownBooking = static_cast<int16_t>(fight);
    for (int hotspot : {DATE_BACK, DATE_ON, OK_BUTTON}) ShowHotspot(hotspot, fight < 0);
    ShowHotspot(CANCEL_BUTTON, fight >= 0);
    if (fight >= 0) world.opponent = world.fights[fight].boxerB;
}

// The view of the slot's boxer: his category, the page he stands on, no opponent yet.
void SelectSlot(int slot) {
    world.selectedSlot = static_cast<int16_t>(slot);
    world.opponent = -1;
    const int boxer = SelectedBoxer();
    if (boxer >= 0) {
        world.viewCategory = world.boxers[boxer].category;
        BuildRankingRows(world.viewCategory);
        screen.pageStart = CentredPageStart(world.boxers[boxer].rank, screen.pageStart);
    } else {
        if (!IsCategory(world.viewCategory)) world.viewCategory = 1;
        BuildRankingRows(world.viewCategory);
    }
    world.selectedBoxer = static_cast<int16_t>(boxer);
    ShowBookingOfSelection();
}

// Rises over a second from 0.4 and falls back over the next, for the flashing bars.
float Pulse() {
    const uint32_t elapsed = (Milliseconds() - screen.pulseStart) % PULSE_MS;
    const float half = PULSE_MS / 2.0f;
    const float p = elapsed < half ? elapsed / half : 2.0f - elapsed / half;
    return std::max(p, 0.4f);
}

std::string_view Surname(const BoxerRecord& b) {
    return b.nation == NATION_WITHOUT_SURNAMES ? std::string_view{} : SurnameOf(b);
}

// "Surname G." in the list, cut to the column so it never runs into the wins.
std::string ListName(KBitmapFont* font, const BoxerRecord& b) {
    std::string_view surname = Surname(b);
    if (surname.empty()) return std::string(FirstNameOf(b));
    std::string name = FormatText("%s %.1s.", surname, FirstNameOf(b));
    while (name.size() > 4 && font->TextWidth(name.c_str()) > NAME_WIDTH)
        name.erase(name.size() - 4, 1); // a letter of the surname before " G."
    return name;
}

// The first form that fits the width; failing all, the last cut short letter by letter.
std::string Fitted(KBitmapFont* font, std::initializer_list<std::string> forms, float width) {
    std::string text;
    for (const std::string& form : forms) {
        text = form;
        if (font->TextWidth(text.c_str()) <= width) return text;
    }
    while (!text.empty() && font->TextWidth(text.c_str()) > width) text.pop_back();
    return text;
}

// "Surname Given", or "Surname G." when the two are too long for the panel.
std::string OwnName(KBitmapFont* font, const BoxerRecord& b) {
    std::string_view surname = Surname(b);
    if (surname.empty()) return Fitted(font, {std::string(FirstNameOf(b))}, OWN_NAME_WIDTH);
    return Fitted(font,
                  {FormatText("%s %s", surname, FirstNameOf(b)),
                   FormatText("%s %.1s.", surname, FirstNameOf(b))},
                  OWN_NAME_WIDTH);
}

std::string OpponentLine(KBitmapFont* font, const BoxerRecord& b) {
    const char* nation = IsNation(b.nation) ? world.nations[b.nation].longName : "";
    const int age = b.age;
    std::string_view surname = Surname(b);
    if (surname.empty())
        return Fitted(font, {FormatText("%s, age %d, from %s", FirstNameOf(b), age, nation)},
                      OPPONENT_LINE_WIDTH);
    return Fitted(font,
                  {FormatText("%s %s, age %d, from %s", surname, FirstNameOf(b), age, nation),
                   FormatText("%s %.1s., age %d, from %s", surname, FirstNameOf(b), age, nation),
                   FormatText("%s, age %d, from %s", surname, age, nation)},
                  OPPONENT_LINE_WIDTH);
}

int HoveredRow() {
    const int x = MouseX(), y = MouseY();
    if (!InRect(x, y, LIST_X1, LIST_TOP, LIST_X2, LIST_TOP + ROW_STEP * RANKING_PAGE_ROWS - 1))
        return -1;
    const int i = (y - LIST_TOP) / ROW_STEP;
    return y - LIST_TOP - ROW_STEP * i < ROW_HEIGHT ? i : -1;
}

void DrawRow(KBitmapFont* font, KGraphicBase* painter, int i, float pulse, int hovered) {
    const int row = screen.pageStart + i;
    if (row >= RANKING_ROWS) return;
    const int boxer = world.rankingRows[row];
    if (!IsBoxerIndex(boxer)) return; // nobody holds the rank: the row stays blank
    const BoxerRecord& b = world.boxers[boxer];
    const float top = LIST_TOP + ROW_STEP * i, bottom = top + ROW_HEIGHT;
    if (painter != nullptr) {
        // Later bars cover earlier ones: own boxer, the pointer, the chosen opponent.
        if (b.owner == OWNER_PLAYER) {
            if (boxer == SelectedBoxer())
                painter->FillRectangle(LIST_X1, top, LIST_X2 + 1, bottom, 0.78f * pulse,
                                       0.2f * pulse, 0.18f * pulse, 1);
            else
                painter->FillRectangle(LIST_X1, top, LIST_X2 + 1, bottom, 0.3f, 0.3f, 0.3f, 1);
        }
        if (i == hovered) painter->FillRectangle(LIST_X1, top, LIST_X2 + 1, bottom, 0, 0, 0, 1);
        if (boxer == world.opponent) {
            painter->FillRectangle(LIST_X1, top, LIST_X2 + 1, bottom, 0.24f * pulse, 0.7f * pulse,
                                   0.44f * pulse, 1);
            // A light frame too: to an eye that mixes red and green, the opponent's bar and
            // the own boxer's are one olive shade.
            const float c = OPPONENT_FRAME;
            painter->FillRectangle(LIST_X1, top, LIST_X2 + 1, top + 1, c, c, c, 1);
            painter->FillRectangle(LIST_X1, bottom - 1, LIST_X2 + 1, bottom, c, c, c, 1);
            painter->FillRectangle(LIST_X1, top, LIST_X1 + 1, bottom, c, c, c, 1);
            painter->FillRectangle(LIST_X2, top, LIST_X2 + 1, bottom, c, c, c, 1);
        }
    }
    // Those the selected boxer may challenge stand out in blue, and a bar at the row's left
    // edge marks them for an eye that does not tell the blue apart.
    const int own = SelectedBoxer();
    const bool inReach = own >= 0 && b.owner != OWNER_PLAYER &&
                         world.boxers[own].category == world.viewCategory &&
                         WithinChallengeReach(world.boxers[own].rank, b.rank);
    if (inReach && painter != nullptr)
        painter->FillRectangle(LIST_X1, top + 2, LIST_X1 + 3, bottom - 2, 0.55f, 0.75f, 1.0f, 1);
    if (font == nullptr) return;
    const int y = 126 + ROW_STEP * i;
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawNumberCentered(b.rank, 435, 470, y);
    if (inReach && boxer != world.opponent) font->SetColor(0.55f, 0.75f, 1.0f, 1);
    font->DrawTextLeft(ListName(font, b).c_str(), NAME_X, y);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawNumberCentered(b.wins, 630, 638, y);
    font->DrawNumberCentered(b.draws, 665, 675, y);
    font->DrawNumberCentered(b.losses, 700, 717, y);
    font->DrawNumberCentered(b.koWins, 732, 747, y);

    const int now = b.rankHistory[0], before = b.rankHistory[1];
    // A month without a rank yet (a new world, a newcomer) shows no move.
    if (now > 0 && before > 0 && now != before)
        DrawSprite(SHEET, now < before ? CLIMB_X : FALL_X, MARKER_Y, MARKER_SIZE, MARKER_SIZE, 465,
                   121 + ROW_STEP * i, PICTURE_TRANSFORMED, 0, 1, 1.2f - pulse / 2);
}

void DrawStats(KBitmapFont* font, const BoxerRecord& b, int top, const bool* hidden) {
    for (int k = 0; k < SHOWN_STATS; ++k) {
        const int column = k / 3, y = top + STAT_ROW_STEP * (k % 3);
        font->SetColor(0.66f, 0.69f, 0.74f, 1);
        font->DrawTextLeft(Text(FIRST_STAT_LABEL + k), column == 0 ? 60 : 240, y);
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        const int x1 = column == 0 ? 180 : 365, x2 = column == 0 ? 219 : 395;
        if (hidden != nullptr && hidden[k])
            font->DrawTextCentered("?", x1, x2, y);
        else
            font->DrawNumberCentered(static_cast<int>(b.skill[shownStats[k]]), x1, x2, y);
    }
}

void DrawOwnPanel(KBitmapFont* font) {
    const int boxer = SelectedBoxer();
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    if (world.shownBooking < 0)
        font->DrawTextCentered(DateLabel(screen.fightMonth, screen.fightYear).c_str(), 130, 334,
                               419);
    if (boxer < 0) return;
    const BoxerRecord& b = world.boxers[boxer];
    font->DrawTextCentered(OwnName(font, b).c_str(), 130, 330, 189);
    std::string status;
    if (b.fitness <= 2) {
        font->SetColor(0.88f, 0.28f, 0.24f, 1);
        status = Text(STATUS_TEXT_UNFIT);
    } else if (RestingAfterTopTenFight(world.selectedSlot)) {
        font->SetColor(0.88f, 0.28f, 0.24f, 1);
        status = "Your boxer can't fight now";
    } else {
        font->SetColor(0.24f, 0.7f, 0.44f, 1);
        status = Text(STATUS_TEXT_READY);
    }
    font->DrawTextCentered(status.c_str(), 45, 416, 215);
    DrawStats(font, b, 232, nullptr);
}

void DrawOpponentPanel(KBitmapFont* font) {
    const int opponent = world.opponent;
    if (!IsBoxerIndex(opponent)) return;
    const BoxerRecord& b = world.boxers[opponent];
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextCentered(OpponentLine(font, b).c_str(), 130, 330, 316);
    bool hidden[SHOWN_STATS];
    HiddenStats(opponent, world.manager.attributes[ATTRIBUTE_SCOUTING], hidden);
    DrawStats(font, b, 331, hidden);
}

void DrawBookingPanel(KBitmapFont* font) {
    const int fight = world.shownBooking;
    if (fight < 0 || fight >= FIGHT_COUNT) return;
    DrawSprite(SHEET, BOOKED_X, BOOKED_Y, BOOKED_WIDTH, BOOKED_HEIGHT, 59, 404, PICTURE_OPAQUE);
    if (font == nullptr) return;
    const FightRecord& f = world.fights[fight];
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextCentered(DateLabel(f.month, f.year).c_str(), 65, 218, 418);
    font->DrawTextLeft(FormatText("%d $", int(f.purse)).c_str(), 360, 418);
}

// A step of an arrow or a page button that would go nowhere.
bool StepRefused(int hotspot) {
    int page = screen.pageStart, month = screen.fightMonth, year = screen.fightYear;
    switch (hotspot) {
        case BOXER_BACK: return StepStableSlot(world.selectedSlot, -1) < 0;
        case BOXER_ON: return StepStableSlot(world.selectedSlot, +1) < 0;
        case DATE_BACK: return !StepFightDate(month, year, -1);
        case DATE_ON: return !StepFightDate(month, year, +1);
        case PAGE_UP: return !StepPage(page, -1);
        case PAGE_DOWN: return !StepPage(page, +1);
        default: return false;
    }
}

void PressButton(int hotspot) {
    switch (hotspot) {
        case CATEGORY_BACK:
        case CATEGORY_ON:
            world.viewCategory = static_cast<int16_t>(
                StepCategory(world.viewCategory, hotspot == CATEGORY_BACK ? -1 : 1));
            BuildRankingRows(world.viewCategory);
            break;
        case BOXER_BACK:
        case BOXER_ON:
            if (int slot = StepStableSlot(world.selectedSlot, hotspot == BOXER_BACK ? -1 : 1);
                slot >= 0)
                SelectSlot(slot);
            break;
        case DATE_BACK: StepFightDate(screen.fightMonth, screen.fightYear, -1); break;
        case DATE_ON: StepFightDate(screen.fightMonth, screen.fightYear, +1); break;
        case PAGE_UP: StepPage(screen.pageStart, -1); break;
        case PAGE_DOWN: StepPage(screen.pageStart, +1); break;
        case OK_BUTTON:
            MoveTutorialOn(BookFight(world.selectedSlot, world.opponent, screen.fightMonth,
                                     screen.fightYear) >= 0
                               ? TUTORIAL_FIGHT_BOOKED
                               : TUTORIAL_BOOKING_REFUSED);
            ShowBookingOfSelection();
            break;
        case CANCEL_BUTTON:
            // The choice went with the fight: a new booking starts with a new pick.
            if (CancelFight(world.selectedSlot, world.shownBooking)) world.opponent = -1;
            ShowBookingOfSelection();
            break;
        default: break;
    }
}

// The list's refusals that come from the selected boxer himself, not from the row clicked.
bool RefusedForTheBoxer(int message) {
    return message == MESSAGE_ALREADY_BOOKED || message == MESSAGE_UNFIT ||
           message == MESSAGE_FOUGHT_THIS_MONTH || message == MESSAGE_TOP_TEN_REST;
}

// A press in the list: the boxer of the row becomes the opponent when the rules allow.
void PickFromList(int y) {
    const int row = screen.pageStart + (y - LIST_TOP) / ROW_STEP;
    if (ChooseOpponent(world.selectedSlot, row) >= 0) {
        PlaySound(SOUND_EFFECT_CLICK);
        MoveTutorialOn(TUTORIAL_OPPONENT_CHOSEN);
    } else if (RefusedForTheBoxer(world.message)) {
        // Every row would be refused: the tour goes on rather than wait for a click that
        // cannot come.
        MoveTutorialOn(TUTORIAL_BOXER_CANNOT_BOOK);
    } else if (!MessageShowing()) {
        PlaySound(SOUND_EFFECT_CANCEL); // a blank row, or no boxer to pick for
    }
    WaitButtonRelease();
}

} // namespace

int RankingsPageStart() {
    return screen.pageStart;
}

int RankingsFightMonth() {
    return screen.fightMonth;
}

int RankingsFightYear() {
    return screen.fightYear;
}

void EnterRankingsScreen() {
    DefineNavigationBar();
    for (const ButtonPlace& b : buttonPlaces) {
        DefineHotspot(b.hotspot, b.litX, b.litY, b.width, b.height, b.x, b.y, 1,
                      HOTSPOT_DRAW_OPAQUE, SHEET);
    }
    hotspots.count = RANKINGS_HOTSPOT_COUNT;
    world.stableCount = static_cast<int16_t>(OccupiedStableSlots());
    NextMonth(screen.fightMonth, screen.fightYear);
    screen.pulseStart = Milliseconds();
    SelectSlot(0);
}

void DrawRankingsScreen() {
    DrawSprite(SHEET, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
    for (const ButtonPlace& b : buttonPlaces) {
        if (b.hotspot >= OK_BUTTON && hotspots.records[b.hotspot].group > 0)
            DrawSprite(SHEET, b.faceX, b.faceY, b.width, b.height, b.x, b.y, PICTURE_OPAQUE);
    }
    DrawBookingPanel(shellObjects.smallFont);

    KBitmapFont* font = shellObjects.smallFont;
    KGraphicBase* painter = pictureSlots[SHEET].picture;
    const float pulse = Pulse();
    const int hovered = HoveredRow();
    for (int i = 0; i < RANKING_PAGE_ROWS; ++i) DrawRow(font, painter, i, pulse, hovered);
    if (font != nullptr) {
        font->SetColor(0.94f, 0.81f, 0.42f, 1);
        if (IsCategory(world.viewCategory))
            font->DrawTextCentered(world.categories[world.viewCategory].name, 101, 361, 118);
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextCentered(FormatText("Showing page %d/%d",
                                          screen.pageStart / RANKING_PAGE_ROWS + 1,
                                          RANKING_ROWS / RANKING_PAGE_ROWS)
                                   .c_str(),
                               490, 700, 474);
        DrawOwnPanel(font);
        DrawOpponentPanel(font);
        font->SetColor(1, 1, 1, 1);
    }
    DrawStatusBar();
    DrawHoveredHotspot();
}

void RankingsScreenInput() {
    if (!LeftButtonDown()) return;
    const int hovered = shell.hovered;
    if (hovered >= CATEGORY_BACK && hovered <= CANCEL_BUTTON && StepRefused(hovered)) {
        PlaySound(SOUND_EFFECT_CANCEL);
        // The tour asks for either arrow; a stable of one boxer must get past it too.
        if (hovered == BOXER_BACK || hovered == BOXER_ON) MoveTutorialOn(TUTORIAL_OWN_BOXER_ARROW);
        WaitButtonRelease();
        return;
    }
    if (const int button = PressedHotspot(CATEGORY_BACK, CANCEL_BUTTON)) {
        PressButton(button);
        if (button == BOXER_BACK || button == BOXER_ON) MoveTutorialOn(TUTORIAL_OWN_BOXER_ARROW);
        return;
    }
    const int x = MouseX(), y = MouseY();
    if (hovered == 0 && InRect(x, y, LIST_X1, LIST_TOP, PICK_X2, PICK_Y2)) PickFromList(y);
}
