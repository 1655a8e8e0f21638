// SPDX-License-Identifier: GPL-3.0-or-later
/** @file result_screen.cpp Screen 10: the result of the fight just ended, over the scene of a
 *  victory, a defeat or a draw; the box of a serious injury or a thrown towel; the click that
 *  pays the purse and goes back to the next month. The result was booked on the way here
 *  (fight_night), so entering the screen again changes nothing of the world. */
#include <string>
#include <string_view>

#include "engine/font.h"
#include "engine/input.h"
#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/screens/next_month_screen.h"
#include "game/screens/result_screen.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

constexpr int PICTURE = RESULT_PICTURE_SLOT;

// The lines' heights and their interface texts.
constexpr int WHO_Y = 510, HOW_Y = 530, PURSE_Y = 550, CONTINUE_Y = 580;
constexpr int TEXT_DRAW = 122, TEXT_CARDS = 123, TEXT_PURSE = 124;
constexpr int TEXT_WON = 125, TEXT_CHAMPION = 126, TEXT_KNOCKOUT = 127, TEXT_STOPPAGE = 128;
constexpr int TEXT_UNANIMOUS = 129, TEXT_SPLIT = 130, TEXT_LOST = 131, TEXT_SHORT_OF_TITLE = 132;
constexpr int TEXT_CONTINUE = 133;

// The injury box, in the popup's frame.
constexpr int BOX_TITLE_TEXT = 282, BOX_TITLE_Y = 257;
constexpr int BOX_X1 = 220, BOX_X2 = 580, BOX_TEXT_Y = 290;
constexpr const char* SERIOUS_INJURY_NOTICE =
    "Your boxer got serious injuries in this match, thus his skills have been greatly lowered. "
    "In future to avoid this happening, use the button Throw the Towel in the fight screen when "
    "you see the injury bar blinking!";
constexpr const char* TOWEL_NOTICE =
    "You have chosen to Throw the Towel so your boxer lost the fight by TKO. However you avoided "
    "him serious injuries that could have lead to a premature end of his career!";

// The outcome whose picture the slot holds, so entering again does not read the file again.
struct ResultScreen {
    FightOutcome shown = OUTCOME_NONE;
};
ResultScreen screen;

// A boxer without a surname is named by his given name alone: the "%.1s. " before it and the
// blank of an empty surname go.
std::string Tidy(std::string line, std::string_view given) {
    const std::string initialled = ". " + std::string(given);
    if (size_t at = line.find(initialled); at != std::string::npos) line.erase(at, 2);
    const std::string doubled = std::string(given) + "  ";
    if (size_t at = line.find(doubled); at != std::string::npos) line.erase(at + given.size(), 1);
    return line;
}

// Text n with the boxer's initial and surname ("%.1s. %s").
std::string InitialLine(int text, const BoxerRecord& b) {
    const std::string_view given = FirstNameOf(b), surname = SurnameOf(b);
    if (!surname.empty()) return FormatInterfaceText(text, given, surname);
    return Tidy(FormatInterfaceText(text, std::string_view(), given), given);
}

// Text n with the boxer's given name, surname and category name ("%s %s ... %s").
std::string TitleLine(int text, const BoxerRecord& b) {
    const std::string_view given = FirstNameOf(b), surname = SurnameOf(b);
    const char* category = IsCategory(b.category) ? world.categories[b.category].name : "";
    return Tidy(FormatInterfaceText(text, given, surname, category), given);
}

// How the fight ended: the round of a knockout or a stoppage, or the cards (B's score, then
// A's, each the sum of three judges). A loss shows its cards only when they went B's way.
std::string HowItEnded(const FightRecord& f, FightOutcome outcome) {
    if (f.koRound > 0) return FormatInterfaceText(TEXT_KNOCKOUT, int(f.koRound));
    if (f.tkoRound > 0) return FormatInterfaceText(TEXT_STOPPAGE, int(f.tkoRound));
    if (outcome == OUTCOME_B_WON && f.scoreB <= f.scoreA) return {};
    return FormatInterfaceText(f.unanimous ? TEXT_UNANIMOUS : TEXT_SPLIT, f.scoreB / 3,
                               f.scoreA / 3);
}

} // namespace

std::vector<ResultLine> ResultLines() {
    const int fightIndex = CurrentFight();
    const FightOutcome outcome = OutcomeOf(fightIndex);
    if (outcome == OUTCOME_NONE) return {};
    const FightRecord& f = world.fights[fightIndex];
    const BoxerRecord& a = world.boxers[f.boxerA];
    const BoxerRecord& b = world.boxers[f.boxerB];
    std::vector<ResultLine> lines;
    switch (outcome) {
        case OUTCOME_DRAW:
            lines.push_back({InitialLine(TEXT_DRAW, a), WHO_Y});
            lines.push_back({FormatInterfaceText(TEXT_CARDS, f.scoreB / 3, f.scoreA / 3), HOW_Y});
            break;
        case OUTCOME_A_WON:
            lines.push_back(
                {a.rank == 1 ? TitleLine(TEXT_CHAMPION, a) : InitialLine(TEXT_WON, a), WHO_Y});
            lines.push_back({HowItEnded(f, outcome), HOW_Y});
            break;
        case OUTCOME_B_WON:
            lines.push_back(
                {b.rank == 1 ? TitleLine(TEXT_SHORT_OF_TITLE, a) : InitialLine(TEXT_LOST, a),
                 WHO_Y});
            lines.push_back({HowItEnded(f, outcome), HOW_Y});
            break;
        case OUTCOME_NONE: break;
    }
    if (lines.back().text.empty()) lines.pop_back();
    lines.push_back({FormatInterfaceText(TEXT_PURSE, int(f.purse), PurseCut(fightIndex)), PURSE_Y});
    lines.push_back({Text(TEXT_CONTINUE), CONTINUE_Y});
    return lines;
}

const char* InjuryNotice() {
    if (fight.seriousInjury == MARKER_SERIOUS_INJURY) return SERIOUS_INJURY_NOTICE;
    if (fight.seriousInjury == MARKER_TOWEL) return TOWEL_NOTICE;
    return "";
}

void EnterResultScreen() {
    hotspots.count = 0; // the whole screen is one click
    const FightOutcome outcome = OutcomeOf(CurrentFight());
    if (outcome != screen.shown || !PictureLoaded(PICTURE)) {
        FreePicture(PICTURE);
        if (const char* file = ResultPicture(outcome)) LoadPicture(PICTURE, file, 0);
        screen.shown = outcome;
    }
}

void DrawResultScreen() {
    DrawPicture(PICTURE, 0, 0, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    for (const ResultLine& line : ResultLines())
        font->DrawTextCentered(line.text.c_str(), 0, 800, line.y);
    const char* notice = InjuryNotice();
    if (*notice != '\0') {
        DimScreenBehindOverlay(pictureSlots[PICTURE].picture);
        DrawPopupFrame();
        font->SetColor(0.83f, 0.65f, 0.23f, 1); // gold, as every title
        font->DrawTextCentered(Text(BOX_TITLE_TEXT), 300, 500, BOX_TITLE_Y);
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextWrapped(notice, BOX_X1, BOX_X2, BOX_TEXT_Y, WRAP_CENTERED);
    }
    font->SetColor(1, 1, 1, 1);
}

void ResultScreenInput() {
    if (!LeftButtonDown()) return;
    // The first click closes the injury box; the purse waits for the next.
    if (*InjuryNotice() != '\0') {
        fight.seriousInjury = MARKER_NONE;
        WaitButtonRelease();
        return;
    }
    PlaySound(SOUND_EFFECT_CLICK);
    WaitButtonRelease();
    LeaveFightResult();
}
