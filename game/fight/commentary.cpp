// SPDX-License-Identifier: GPL-3.0-or-later
/** @file commentary.cpp The play-by-play list and the ring view's caption, as text logic:
 *  the screen draws what these return. */
#include "game/fight/commentary.h"

#include <cstdio>
#include <cstring>

#include "game/fight/fight_detail.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/world.h"

using namespace fight_detail;

namespace {

constexpr int PUNCH_WORD_COUNT = 8;
// One word is picked by R(PUNCH_WORD_COUNT) for each commentary line, and the assert below keeps
// the list and its count in step.
const char* const punchWords[PUNCH_WORD_COUNT] = {
    "jab",        "uppercut", "low punch",  "high punch", "straight punch",
    "body punch", "block",    "head punch",
};
static_assert(sizeof punchWords / sizeof punchWords[0] == PUNCH_WORD_COUNT);

// Each line's text is written with LINE_CHARACTERS + 1 as its buffer size, which leaves room for
// the terminator.
constexpr int LINE_CHARACTERS = 63;

std::string PoolText(const NameEntry& entry) {
    // strnlen bounds the read to the field, so a name that fills the field without a terminator is
    // still cut at its end.
    return std::string(entry.name, strnlen(entry.name, sizeof entry.name));
}

int BoxerA(const FightState& s) {
    // A state with no fight record gives -1 for each boxer.
    const FightRecord* record = RecordOf(s);
    return record ? record->boxerA : -1;
}
int BoxerB(const FightState& s) {
    const FightRecord* record = RecordOf(s);
    return record ? record->boxerB : -1;
}
int Winner(const FightState& s) {
    const FightRecord* record = RecordOf(s);
    return record ? record->winner : -1;
}
int Loser(const FightState& s) {
    const FightRecord* record = RecordOf(s);
    if (!record) return -1;
    // Loser is also -1 when the winner is neither boxer.
    if (record->winner == record->boxerA) return record->boxerB;
    if (record->winner == record->boxerB) return record->boxerA;
    return -1;
}

// "left" or "right" for the leading hand of the puncher, the other hand with 6 in 11.
const char* HandWord(int boxer) {
    // An unknown boxer counts as not right-handed. Worked: a right-handed puncher starts at "left"
    // and switches to "right" when R(11) draws above 4.
    bool right = IsBoxerIndex(boxer) && world.boxers[boxer].rightHanded;
    const char* hand = right ? "left" : "right";
    if (R(11) > 4) hand = right ? "right" : "left";
    return hand;
}

std::string Names(const FightState& s) {
    char text[128];
    // %.1s keeps only the first character of each initial, and the opponent (B) is named before
    // the player's boxer (A).
    std::snprintf(text, sizeof text, "%.1s. %s and %.1s. %s", FirstNameInitial(BoxerB(s)).c_str(),
                  CommentarySurname(BoxerB(s)).c_str(), FirstNameInitial(BoxerA(s)).c_str(),
                  CommentarySurname(BoxerA(s)).c_str());
    return text;
}

std::string CategoryName(int boxer) {
    // An unknown boxer or a category outside the table gives an empty string, so the header's
    // argument is blank.
    if (!IsBoxerIndex(boxer)) return {};
    int category = world.boxers[boxer].category;
    if (!IsCategory(category)) return {};
    const WeightCategory& c = world.categories[category];
    return std::string(c.name, strnlen(c.name, sizeof c.name));
}

CaptionArgument Word(const std::string& text) {
    return {false, 0, text};
}
CaptionArgument Number(int number) {
    return {true, number, {}};
}

// Builds a line from interface text number text, with the arguments filled in the order given.
CaptionLine TextLine(int text, int y, std::vector<CaptionArgument> arguments = {}) {
    CaptionLine line;
    line.text = text;
    line.y = y;
    line.arguments = std::move(arguments);
    line.shown = true;
    return line;
}

// No text number is set, and CaptionText shows literal for any line whose text is 0.
CaptionLine LiteralLine(const std::string& literal, int y) {
    CaptionLine line;
    line.literal = literal;
    line.y = y;
    line.shown = true;
    return line;
}

Caption HeaderLines(const FightState& s) {
    Caption caption;
    // The rows sit at y 520, 540 and 560 and hold the 1-based round out of the scheduled count,
    // the two names, and the opponent's category.
    caption.lines[0] = TextLine(100, 520, {Number(s.round + 1), Number(ScheduledRounds(s))});
    caption.lines[1] = LiteralLine(Names(s), 540);
    caption.lines[2] = TextLine(101, 560, {Word(CategoryName(BoxerB(s)))});
    return caption;
}

} // namespace

std::string CommentarySurname(int boxer) {
    if (!IsBoxerIndex(boxer)) return {};
    int index = world.boxers[boxer].lastName;
    // Pool index 0 is never used: only indices 1..surnameCount that are also below the pool's size
    // give a name.
    if (index < 1 || index > world.surnameCount || index >= SURNAME_POOL_SIZE) return {};
    return PoolText(world.surnames[index]);
}

std::string FirstNameInitial(int boxer) {
    if (!IsBoxerIndex(boxer)) return {};
    int index = world.boxers[boxer].firstName;
    if (index < 1 || index > world.firstNameCount || index >= FIRST_NAME_POOL_SIZE) return {};
    // Only the first character is kept, so an empty name gives an empty initial.
    return PoolText(world.firstNames[index]).substr(0, 1);
}

void ResetCommentary(FightState& s) {
    CommentaryList& list = s.commentary;
    for (CommentaryLine& line : list.lines) {
        line.kind = KIND_EMPTY;
        line.text[0] = '\0';
        line.time = 0;
    }
    list.lineCount = 0;
    list.firstVisible = 0;
    list.crowdFlag = 0;
    CommentaryLine& first = list.lines[0];
    std::snprintf(first.text, LINE_CHARACTERS + 1, "Round %d of %d starts!", s.round + 1,
                  ScheduledRounds(s));
    first.kind = KIND_REFEREE;
    first.time = ROUND_SECONDS;
    list.lineCount = 1;
}

void WriteCommentaryLine(FightState& s) {
    CommentaryList& list = s.commentary;
    // A full list keeps the round's first hundred lines; later ones are not stored.
    CommentaryLine spare;
    // A negative count is treated as full too, and the line is then formatted into spare and
    // thrown away.
    bool full = list.lineCount < 0 || list.lineCount >= COMMENTARY_LINE_COUNT;
    CommentaryLine& line = full ? spare : list.lines[list.lineCount];
    line.time = s.clock;

    // This draw is made whatever the event, so each call uses one draw of R first. Events 1..6 use
    // a further draw in HandWord.
    const char* punch = punchWords[R(PUNCH_WORD_COUNT)];
    int event = s.commentaryEvent;
    const char* hand = "";
    if (event >= 1 && event <= 3) hand = HandWord(BoxerB(s));
    if (event >= 4 && event <= 6) hand = HandWord(BoxerA(s));
    std::string a = CommentarySurname(BoxerA(s));
    std::string b = CommentarySurname(BoxerB(s));
    char* text = line.text;
    const int size = LINE_CHARACTERS + 1;

    if (event >= 1 && event <= 3) {
        // q runs 1..6: 1 gives a weak blow, 2 or 3 a plain one, and 4 to 6 a powerful one. %.9s
        // and %.19s cap the widths of the hand and punch words.
        int q = R(6) + 1;
        const char* format = q == 1 ? "weak %.9s %.19s by %s"
                                    : (q <= 3 ? "%.9s %.19s by %s" : "powerful %.9s %.19s by %s");
        std::snprintf(text, size, format, hand, punch, b.c_str());
        line.kind = KIND_OPPONENT_CORNER;
    } else if (event >= 4 && event <= 6) {
        // The player's boxer has six wordings, one picked by R(6), and "powerful" appears twice.
        static const char* const formats[6] = {
            "weak %.9s %.19s by %s", "feeble %.9s %.19s by %s",   "%.9s %.19s by %s",
            "fast %.9s %.19s by %s", "powerful %.9s %.19s by %s", "powerful %.9s %.19s by %s",
        };
        std::snprintf(text, size, formats[R(6)], hand, punch, a.c_str());
        line.kind = KIND_PLAYER_CORNER;
    } else if (event == 7) {
        std::snprintf(text, size, "%s is knocked down!", b.c_str());
        line.kind = KIND_OPPONENT_CORNER;
    } else if (event == 8) {
        std::snprintf(text, size, "%s is knocked down!", a.c_str());
        line.kind = KIND_PLAYER_CORNER;
    } else if (event == 9) {
        std::snprintf(text, size, "%s win the fight by K.O.!",
                      CommentarySurname(Winner(s)).c_str());
        line.kind = KIND_REFEREE;
    } else if (event == 10) {
        std::snprintf(text, size, "%s is bleeding, the referee stops the match!",
                      CommentarySurname(Loser(s)).c_str());
        line.kind = KIND_REFEREE;
    } else if (event == 11) {
        std::snprintf(text, size, "%s win the fight by T.K.O.!",
                      CommentarySurname(Winner(s)).c_str());
        line.kind = KIND_REFEREE;
    } else if (event == 12) {
        // R(5) < 2 picks the first wording 2 times in 5.
        std::snprintf(text, size, R(5) < 2 ? "%s seems to be ok!" : "%s gets back up!", b.c_str());
        line.kind = KIND_OPPONENT_CORNER;
    } else if (event == 13) {
        std::snprintf(text, size, R(5) < 2 ? "%s is ready to fight again!" : "%s gets up in time!",
                      a.c_str());
        line.kind = KIND_PLAYER_CORNER;
    } else if (event == 14) {
        std::snprintf(text, size, R(5) < 2 ? "%s is moving away from %s!" : "%s seems to fear %s!",
                      b.c_str(), a.c_str());
        line.kind = KIND_PLAYER_CORNER;
    } else if (event == 15) {
        std::snprintf(text, size,
                      R(5) < 2 ? "%s keeps the distance from %s" : "%s dances away from %s!",
                      a.c_str(), b.c_str());
        line.kind = KIND_OPPONENT_CORNER;
    }

    // A line counts only when an event was written and no crowd flag is set. Otherwise lineCount
    // stays the same, and the next call writes over that slot.
    if (event > 0 && !list.crowdFlag) {
        if (!full) ++list.lineCount;
        s.commentaryEvent = -1;
        // Once lineCount reaches COMMENTARY_VISIBLE_LINES, each stored line moves firstVisible on
        // by one.
        if (list.lineCount > COMMENTARY_VISIBLE_LINES - 1 && !full) ++list.firstVisible;
    }
}

Caption CommentaryHeader(const FightState& s) {
    // No header is shown during crowd noise, over a knockdown or an ending (events 7 and up), or
    // once the clock has run out.
    if (s.commentary.crowdFlag || s.commentaryEvent >= 7 || s.clock <= 0) return {};
    // A count in 0..11 hides the header as well.
    if (!(s.count < 0 || s.count > 11)) return {};
    return HeaderLines(s);
}

ContinuePicture ContinueShown(const FightState& s) {
    // While the clock runs and the count is below COUNT_OUT there is no continue picture;
    // otherwise FightDecided picks between the two pictures.
    if (s.clock != 0 && s.count < COUNT_OUT) return CONTINUE_NONE;
    return FightDecided(s) ? CONTINUE_FIGHT_OVER : CONTINUE_ROUND_OVER;
}

void ScrollCommentary(FightState& s, int direction) {
    CommentaryList& list = s.commentary;
    if (direction < 0 && list.firstVisible > 0) --list.firstVisible;
    // Scrolling forward stops when the last line is in view, and with no more lines than fit it
    // never moves.
    if (direction > 0 && list.firstVisible < list.lineCount - COMMENTARY_VISIBLE_LINES)
        ++list.firstVisible;
}

Caption WriteCaption(const FightState& s) {
    Caption caption;
    int event = s.commentaryEvent;
    // Negative events, including the -1 left after a commentary line is stored, give an empty
    // caption.
    if (event < 0 || event >= CAPTION_EVENT_COUNT) return caption;
    std::string a = CommentarySurname(BoxerA(s));
    std::string b = CommentarySurname(BoxerB(s));
    std::string winner = CommentarySurname(Winner(s));
    int round = s.round + 1;
    if (event == 0) return HeaderLines(s);
    if (event >= 1 && event <= 6) {
        // A blow of the opponent (1..3) or of the player's boxer (4..6): the puncher first.
        int text = 102 + 3 * ((event - 1) % 3);
        const std::string& puncher = event <= 3 ? b : a;
        const std::string& target = event <= 3 ? a : b;
        caption.lines[0] = TextLine(text, 520, {Word(puncher)});
        caption.lines[1] = TextLine(text + 1, 540, {Word(target)});
        caption.lines[2] = TextLine(text + 2, 560);
    } else if (event == 7 || event == 8) {
        // Knockdowns name the fallen boxer: event 7 the opponent, event 8 the player's boxer. The
        // middle row is left as constructed.
        caption.lines[0] = TextLine(111, 530, {Word(event == 7 ? b : a)});
        caption.lines[2] = TextLine(112, 560);
    } else if (event == 9) {
        caption.lines[0] = TextLine(113, 520);
        caption.lines[1] = TextLine(114, 540, {Word(winner)});
        caption.lines[2] = TextLine(115, 560, {Number(round)});
    } else if (event == 10) {
        caption.lines[0] = TextLine(116, 520);
        caption.lines[1] = TextLine(117, 540, {Word(winner)});
        caption.lines[2] = TextLine(118, 560);
    } else {
        caption.lines[0] = TextLine(119, 520);
        caption.lines[1] = TextLine(120, 540, {Word(winner)});
        caption.lines[2] = TextLine(121, 560, {Number(round)});
    }
    return caption;
}

std::string CaptionText(const CaptionLine& line) {
    if (line.text == 0) return line.literal;
    // The arguments keep their order, and each becomes a number or a text argument according to
    // isNumber.
    std::vector<TextArgument> arguments;
    for (const CaptionArgument& a : line.arguments) {
        if (a.isNumber)
            arguments.emplace_back(a.number);
        else
            arguments.emplace_back(a.text);
    }
    return FormatInterfaceTextArguments(line.text, arguments);
}

std::string CaptionTextOrNumber(const CaptionLine& line) {
    std::string text = CaptionText(line);
    // The fallback applies only to a numbered text that formatted to empty. Worked: text 100 with
    // arguments 3 and 12 gives "text 100 (3, 12)".
    if (!text.empty() || line.text == 0) return text;
    text = "text " + std::to_string(line.text);
    if (line.arguments.empty()) return text;
    text += " (";
    for (size_t i = 0; i < line.arguments.size(); ++i) {
        if (i) text += ", ";
        const CaptionArgument& a = line.arguments[i];
        text += a.isNumber ? std::to_string(a.number) : a.text;
    }
    return text + ")";
}
