// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_hud.cpp The fight screen's head-up display: a column for each boxer (the
 *  opponent's at x 504 tinted red, the player's at x 654 tinted blue), each with his face and
 *  name, the round's misses, hits and knockdowns, his three skills, the round's and the
 *  fight's statistics and his injuries; the towel under the player's column and the round
 *  clock across both. */
#include <cstdio>
#include <string>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/fight/commentary.h"
#include "game/fight/fight_display.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_screen_parts.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// Draws the fight screen's head-up display and loads the pictures it needs. DrawFightHud works
// side by side: the opponent's column (side 0) at x 504 and the player's (side 1) at x 654, each
// split into four framed bands from top to bottom, and then the towel and the round clock. Every
// band is a DrawFramePanel, a nine-piece frame tinted by side. LoadFightNightPictures fills the
// portrait slots; portraitInSlot remembers what they hold between rounds. Numbers come from
// fight.fighters and StatisticsOf; names and portraits come from the fight's boxers in world.
constexpr int COLUMN_WIDTH = 147;
// Indexed by side, so index 0 is the opponent. TINT follows the same order: red for the opponent,
// blue for the player.
constexpr int COLUMN_X[FIGHTER_COUNT] = {504, 654}; // by side: the opponent, the player
constexpr float TINT[FIGHTER_COUNT][3] = {{1, 0.3f, 0.3f}, {0.1f, 0.4f, 1}};
// Green for the towel while the pointer is on it.
constexpr float TOWEL_LIT[3] = {0.3f, 0.8f, 0.3f};

// The bands run down each column: 5..125, 168..240, 242..350 and 350..390; the clock panel fills
// 131..165 between the first two.
constexpr int TOP_Y = 5, TOP_HEIGHT = 120;
constexpr int SKILLS_Y = 168, SKILLS_HEIGHT = 72;
constexpr int STATS_Y = 242, STATS_HEIGHT = 108;
constexpr int INJURY_Y = 350, INJURY_HEIGHT = 40;
constexpr int CLOCK_BAR_X = 550, CLOCK_BAR_Y1 = 139, CLOCK_BAR_Y2 = 158;
constexpr int TEXT_TIME_LEFT = 99;

constexpr int PORTRAIT_SIDE = 256;
// Portraits are 256 pixels a side and drawn at a quarter of that size.
constexpr float PORTRAIT_ZOOM = 0.25f; // 64 pixels a side

constexpr float WHITE[3] = {0.95f, 0.95f, 0.95f};
constexpr float MUTED[3] = {0.66f, 0.69f, 0.74f};
constexpr float GOLD[3] = {0.94f, 0.81f, 0.42f};

// Which portrait each slot holds, so a round's screen reads no file the last one read.
int portraitInSlot[2] = {0, 0};

void Colour(KBitmapFont* font, const float (&c)[3]) {
    font->SetColor(c[0], c[1], c[2], 1);
}

const BoxerRecord* BoxerOfSide(int side) {
    if (fight.fightIndex < 0 || fight.fightIndex >= FIGHT_COUNT) return nullptr;
    const FightRecord& record = world.fights[fight.fightIndex];
    const int boxer = side == PLAYER_SIDE ? record.boxerA : record.boxerB;
    return IsBoxerIndex(boxer) ? &world.boxers[boxer] : nullptr;
}

// Portraits are numbered 1..38. A null boxer or any other number falls back to 1, so, for example,
// 42 loads xboxer01.jpg.
int PortraitOf(const BoxerRecord* b) {
    return b != nullptr && b->portrait >= 1 && b->portrait <= 38 ? b->portrait : 1;
}

void LoadPortrait(int slot, int index, const BoxerRecord* boxer) {
    const int portrait = PortraitOf(boxer);
    // Loads again only when the boxer's portrait differs or the slot was emptied. A failed load
    // stores 0, so the next call tries the file again.
    if (portraitInSlot[index] == portrait && PictureLoaded(slot)) return;
    char file[40];
    std::snprintf(file, sizeof file, "data/gfx/xboxer%02d.jpg", portrait);
    portraitInSlot[index] = LoadPicture(slot, file, 0) ? portrait : 0;
}

void LoadSheet(int slot, const char* file, int frameWidth, int frameHeight) {
    // Frame sizes are set only on a fresh load; a slot that is already filled is left as it is.
    if (PictureLoaded(slot) || !LoadPicture(slot, file, 0)) return;
    pictureSlots[slot].frameWidth = static_cast<int16_t>(frameWidth);
    pictureSlots[slot].frameHeight = static_cast<int16_t>(frameHeight);
}

// "%.1s. %s": the initial and the surname; a boxer without a surname by his first name alone.
std::string ShortName(const BoxerRecord* b) {
    if (b == nullptr) return {};
    const std::string surname(SurnameOf(*b));
    const std::string first(FirstNameOf(*b));
    if (surname.empty()) return first;
    // Example: first name "Joe" and surname "Smith" give "J. Smith".
    return first.substr(0, 1) + ". " + surname;
}

void DrawTop(KBitmapFont* font, int side, const SideStatistics& s) {
    const int x = COLUMN_X[side];
    const float* t = TINT[side];
    DrawFramePanel(PICTURE_SLOT_WINDOW_1, x, TOP_Y, COLUMN_WIDTH, TOP_HEIGHT, t[0], t[1], t[2]);
    const int slot = side == PLAYER_SIDE ? FIGHT_SLOT_PORTRAIT_A : FIGHT_SLOT_PORTRAIT_B;
    const float half = PORTRAIT_SIDE / 2.0f;
    // The portrait is placed by its full 256-pixel side, half a side back from the point (x + 106,
    // 55), and drawn at PORTRAIT_ZOOM.
    DrawSprite(slot, 0, 0, PORTRAIT_SIDE, PORTRAIT_SIDE, x + 106 - half, TOP_Y + 50 - half,
               PICTURE_TRANSFORMED, 0, PORTRAIT_ZOOM, 1);
    // The numbers take a 23-pixel strip. Their labels are centred on a strip 51 wide just under
    // each number, at y 17, 47 and 77 plus 12.
    const int numbersX = x + 23; // 527..550 for the opponent, 677..700 for the player
    const int values[3] = {s.misses, s.hits, s.knockdowns};
    const char* const labels[3] = {"Misses", "Hits", "Down"};
    for (int row = 0; row < 3; ++row) {
        const int y = 17 + 30 * row;
        Colour(font, WHITE);
        font->DrawNumberCentered(values[row], numbersX, numbersX + 23, y);
        Colour(font, MUTED);
        font->DrawTextCentered(labels[row], numbersX - 14, numbersX + 37, y + 12);
    }
    Colour(font, GOLD);
    // The name's strip reaches 4 pixels left and 2 right past the panel, leaving room for long
    // names.
    font->DrawTextCentered(ShortName(BoxerOfSide(side)).c_str(), x - 4, x + COLUMN_WIDTH + 2, 110);
}

void DrawSkills(KBitmapFont* font, KGraphicBase* painter, int side) {
    const int x = COLUMN_X[side];
    const float* t = TINT[side];
    DrawFramePanel(PICTURE_SLOT_WINDOW_1, x, SKILLS_Y, COLUMN_WIDTH, SKILLS_HEIGHT, t[0], t[1],
                   t[2]);
    Colour(font, GOLD);
    font->DrawTextCentered("Skills", x, x + COLUMN_WIDTH, SKILLS_Y + 6);
    const Fighter& f = fight.fighters[side];
    const float values[3] = {f.power, f.vitality, f.speed};
    const float maxima[3] = {f.powerMax, f.vitalityMax, f.speedMax};
    const char* const names[3] = {"Power", "Vitality", "Speed"};
    for (int row = 0; row < 3; ++row) {
        const int y = SKILLS_Y + 24 + 15 * row;
        const float width = SkillBarWidth(values[row], maxima[row]);
        if (painter != nullptr && width > 0) {
            static constexpr float colours[3][3] = {{1, 0.2f, 0}, {1, 0.5f, 0.2f}, {0, 0.7f, 0}};
            // SkillBarColour picks a row of colours by bar width: red, orange or green.
            const float* c = colours[SkillBarColour(width)];
            painter->FillRectangle(x + 6, y - 1, x + 6 + width, y + 11, c[0], c[1], c[2], 1);
        }
        Colour(font, WHITE);
        font->DrawTextLeft(names[row], x + 9, y);
        // The value is cut to a whole number, and the bar is drawn against the fighter's maximum
        // for that skill.
        font->DrawNumberRight(static_cast<int>(values[row]), x + COLUMN_WIDTH - 4, y);
    }
}

void DrawStatistics(KBitmapFont* font, int side, const SideStatistics& s) {
    const int x = COLUMN_X[side];
    const float* t = TINT[side];
    DrawFramePanel(PICTURE_SLOT_WINDOW_1, x, STATS_Y, COLUMN_WIDTH, STATS_HEIGHT, t[0], t[1], t[2]);
    Colour(font, GOLD);
    font->DrawTextCentered("Stats RND/TOT", x, x + COLUMN_WIDTH, STATS_Y + 6);
    char accuracy[32], punches[32], hits[32], misses[32];
    // Punches are hits plus misses, shown as round/fight; for example, 7 hits and 5 misses this
    // round read "12/…".
    std::snprintf(punches, sizeof punches, "%d/%d", s.hits + s.misses, s.totalHits + s.totalMisses);
    std::snprintf(hits, sizeof hits, "%d/%d", s.hits, s.totalHits);
    std::snprintf(misses, sizeof misses, "%d/%d", s.misses, s.totalMisses);
    const std::string damageText = DamageText(side, s);
    const char* damage = damageText.c_str();
    std::snprintf(accuracy, sizeof accuracy, "%d%%/%d%%", Accuracy(s.hits, s.misses),
                  Accuracy(s.totalHits, s.totalMisses));
    const char* const labels[5] = {"Punches", "Hits", "Misses", "Damage", "Accuracy"};
    const char* const values[5] = {punches, hits, misses, damage, accuracy};
    for (int row = 0; row < 5; ++row) {
        // Five rows at y 266, 282, 298, 314 and 330.
        const int y = STATS_Y + 24 + 16 * row;
        Colour(font, MUTED);
        font->DrawTextLeft(labels[row], x + 9, y);
        Colour(font, WHITE);
        font->DrawTextRight(values[row], x + COLUMN_WIDTH - 6, y);
    }
}

void DrawInjury(KBitmapFont* font, KGraphicBase* painter, int side, bool blinkOn) {
    const int x = COLUMN_X[side];
    const float* t = TINT[side];
    DrawFramePanel(PICTURE_SLOT_WINDOW_1, x, INJURY_Y, COLUMN_WIDTH, INJURY_HEIGHT, t[0], t[1],
                   t[2]);
    Colour(font, GOLD);
    font->DrawTextCentered("INJURY", x, x + COLUMN_WIDTH, INJURY_Y + 5);
    Colour(font, MUTED);
    font->DrawTextLeft("Low", x + 8, INJURY_Y + 21);
    font->DrawTextRight("High", x + COLUMN_WIDTH - 7, INJURY_Y + 21);
    const int level = InjuryLevel(fight.fighters[side]);
    // InjuryBarShown, given the blink phase, may hide the bar on some frames; a level of 0 draws
    // no bar.
    if (painter != nullptr && level > 0 && InjuryBarShown(level, blinkOn)) {
        const float left = x + 38;
        const bool serious = level > INJURY_BLINK_LEVEL;
        // The bar is 0.7 pixels per level (a level of 100 is 70 pixels). It turns redder past
        // INJURY_BLINK_LEVEL.
        painter->FillRectangle(left, INJURY_Y + 22, left + level * 0.7f, INJURY_Y + 31, 0.9f,
                               serious ? 0.15f : 0.55f, 0.1f, 1);
    }
}

void DrawTowel(KBitmapFont* font) {
    const bool hovered = PointerOnTowel(MouseX(), MouseY());
    const float* t = hovered ? TOWEL_LIT : TINT[PLAYER_SIDE];
    // The same rectangle that PointerOnTowel tests, drawn 3 pixels narrower.
    DrawFramePanel(PICTURE_SLOT_WINDOW_3, TOWEL_X1, TOWEL_Y1, TOWEL_X2 - TOWEL_X1 - 3,
                   TOWEL_Y2 - TOWEL_Y1, t[0], t[1], t[2]);
    Colour(font, WHITE);
    font->DrawTextCentered("Throw the towel!", TOWEL_X1, TOWEL_X2 - 3, TOWEL_Y1 + 9);
}

void DrawClock(KBitmapFont* font, KGraphicBase* painter) {
    // One panel spans both columns, 147 + 147 + 3 pixels wide, from the opponent's x.
    DrawFramePanel(PICTURE_SLOT_WINDOW_2, COLUMN_X[0], 131, 2 * COLUMN_WIDTH + 3, 34, 0.7f, 0.7f,
                   0.75f);
    // A negative clock counts as 0, so the text reads zero time and no bar is drawn.
    const int seconds = fight.clock > 0 ? fight.clock : 0;
    if (painter != nullptr && seconds > 0)
        painter->FillRectangle(CLOCK_BAR_X, CLOCK_BAR_Y1, CLOCK_BAR_X + ClockBarWidth(seconds),
                               CLOCK_BAR_Y2, 1, 0, 0, 0.7f);
    Colour(font, WHITE);
    // The seconds are split into minutes and seconds; for example, 125 passes 2 and 5.
    font->DrawTextCentered(FormatInterfaceText(TEXT_TIME_LEFT, seconds / 60, seconds % 60).c_str(),
                           525, 790, 143);
}

} // namespace

void LoadFightNightPictures() {
    LoadSheet(FIGHT_SLOT_BOXERS_DARK, "data/gfx/BOXERSDARK.png", 125, 125);
    LoadSheet(FIGHT_SLOT_DOWN_DARK, "data/gfx/DOWNDARK.png", 160, 260);
    // Opponent into slot B, portraitInSlot index 0; player into slot A, index 1.
    LoadPortrait(FIGHT_SLOT_PORTRAIT_B, 0, BoxerOfSide(OPPONENT_SIDE));
    LoadPortrait(FIGHT_SLOT_PORTRAIT_A, 1, BoxerOfSide(PLAYER_SIDE));
}

bool PointerOnTowel(int x, int y) {
    return InRect(x, y, TOWEL_X1, TOWEL_Y1, TOWEL_X2, TOWEL_Y2);
}

// Draws a stretched frame in nine pieces: 40-pixel corners of the window picture stay square at
// size c, and the edges and middle stretch between them.
void DrawFramePanel(int windowSlot, float x, float y, float width, float height, float r, float g,
                    float b, float alpha) {
    const PictureSlot& slot = pictureSlots[windowSlot];
    KGraphicBase* p = slot.picture;
    if (p == nullptr || width <= 0 || height <= 0) return;
    constexpr float SOURCE_CORNER = 40;
    const float w = slot.width, h = slot.height;
    // c is half the shorter side, held between 12 and 100. If 12 is too big, it goes back to half
    // the shorter side: height 20 gives 10, height 40 gives 20, height 120 gives 60.
    float c = (width < height ? width : height) / 2;
    c = c < 12 ? 12 : (c > 100 ? 100 : c);
    if (2 * c > width || 2 * c > height) c = (width < height ? width : height) / 2;
    const float sx[4] = {0, SOURCE_CORNER, w - SOURCE_CORNER, w};
    const float sy[4] = {0, SOURCE_CORNER, h - SOURCE_CORNER, h};
    const float dx[4] = {x, x + c, x + width - c, x + width};
    const float dy[4] = {y, y + c, y + height - c, y + height};
    // The tint is set on the shared window picture, so it is reset to white at the end, or later
    // draws from that picture would keep it.
    p->SetTint(r, g, b, 1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p->DrawRegionStretched(sx[column], sy[row], sx[column + 1], sy[row + 1], dx[column],
                                   dy[row], dx[column + 1], dy[row + 1], alpha, 0, false, false, 0,
                                   0);
    p->SetTint(1, 1, 1, 1);
}

void DrawFightHud(KBitmapFont* font, bool blinkOn) {
    // Bars are filled on the fight picture; when it is missing, the functions below skip their
    // bars but still draw their text.
    KGraphicBase* painter = pictureSlots[PICTURE_SLOT_FIGHT].picture;
    for (int side = 0; side < FIGHTER_COUNT; ++side) {
        // Worked out once per side and shared by the top band and the statistics band.
        const SideStatistics s = StatisticsOf(fight, side);
        DrawTop(font, side, s);
        DrawSkills(font, painter, side);
        DrawStatistics(font, side, s);
        DrawInjury(font, painter, side, blinkOn);
    }
    DrawTowel(font);
    DrawClock(font, painter);
    // Leaves the font white for whoever draws next.
    font->SetColor(1, 1, 1, 1);
}
