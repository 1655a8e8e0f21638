#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rebuild Korvanta's interface texts, data/languages.ini.

Usage (from the repository root):

    /usr/bin/python3 tools/make_languages.py            # write data/languages.ini
    /usr/bin/python3 tools/make_languages.py --check    # only compare

The 559 texts live in this file, numbered as the screens use them. The file
is written the way the game's ini reader wants it: Windows-1252, CR LF line
ends, one "[n]" section per text 0..558 and one "Eng=" line in each used
one, followed by the "Ger=", "Fre=" and "Spa=" translations of
tools/languages_ger.py, languages_fre.py and languages_spa.py where they
exist. A number no screen uses gets its section and no key at all, since an
empty value would run on into the next line.

Before writing, every text is checked: at most 127 characters, only
characters the small font has a glyph for, no '[' or ']' (a header found
inside a text would hide a section), the directives of a format text
exactly as the game passes its values, and each line narrower than the
place it is drawn in (the small font's advances).
"""

import argparse
import importlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "data" / "languages.ini"
TEXT_COUNT = 559
TEXT_LIMIT = 127

# The small font's advance of every character it has (space first). A character
# outside this table is not drawn at all.
SMALL_FONT_ADVANCES = {" ": 8}
for band in (
    "A10 B8 C8 D8 E7 F6 G8 H8 I3 J7 K9 L7 M10 N8 O9 P8 Q9 R9 S8 T7 U8 W14 V10 X10 Y11 Z7 a7",
    "b7 c7 d7 e7 f6 g7 h7 i3 j4 k8 l3 m11 n7 o7 p7 q7 r5 s7 t5 u7 w10 v10 x9 y8 z6 .3 ,3 !3 ?7 :3 \"6 €14 $12",
    "©11 07 15 27 37 47 57 68 77 87 97 =7 %9 (4 )4 '4 À10 Á10 Â10 Ã10 Ä10 Æ13 Ç10 È10 É10 Ê10 Ë10 Ì5",
    "Í5 Î5 Ï5 Ñ11 Ò10 Ó10 Ô10 Õ11 Ö10 Ø10 Ù10 Ú10 Û10 Ü10 Ý10 ß9 à7 á7 â7 ã7 ä7 æ12 ç7 è7 é7 ê7 ë7",
    "ì5 í5 î5 ï5 ñ8 ò8 ó8 ô8 õ8 ö8 ø8 ù9 ú8 û8 ü8 ý8 Š8 š8 Ž9 ž8 /4 -4 +7 @12 _8",
):
    for cell in band.split():
        SMALL_FONT_ADVANCES[cell[0]] = int(cell[1:])


def text_width(text):
    return sum(SMALL_FONT_ADVANCES.get(c, 0) for c in text)


# Where a text is drawn, and how wide it may be there (pixels of the small font).
HINT = 780          # a hover-help line across the screen
FIGHT_HINT = 296    # a hover-help line of the fight screen, x 500..800
MESSAGE = 330       # a popup message line
EVENT = 270         # a line of a random-event popup, beside its picture
LABEL = 150
CORNER_LABEL = 150  # a corner setting's option, x 600..755
CORNER_NOTE = 370   # the corner's note before the first round, between its side panels
TRAINING = 95       # a training type's name, before its points
BOOK_ITEM = 175     # an income or expense item, x 280..460
CAPTION = 390       # a ring caption line, x 100..500
NOTICE = 500        # a monthly notice line

# The values each format text is given, in order: 'd' a whole number, 's' a text.
# The game's own catalogue (game/world/text_catalogue.cpp) holds the same rows; the
# suite compares the written file with it.
FORMATS = {
    41: "d", 42: "d", 43: "ddd", 99: "dd", 100: "dd", 101: "s", 102: "s", 103: "s",
    105: "s", 106: "s", 108: "s", 109: "s", 111: "s", 114: "s", 115: "d", 117: "s",
    120: "s", 121: "d", 122: "ss", 123: "dd", 124: "dd", 125: "ss", 126: "sss",
    127: "d", 128: "d", 129: "dd", 130: "dd", 131: "ss", 132: "sss", 209: "d",
    285: "d", 287: "d", 316: "d", 326: "d", 329: "ss", 344: "d", 345: "d", 358: "dd",
    369: "d", 404: "d", 429: "d", 437: "s", 447: "dd", 453: "d", 468: "d", 478: "d",
    479: "d", 556: "d", 558: "d",
}

# (number, width class, English wording). Numbers left out are used nowhere.
ENGLISH = [
    # The monthly notice: its heading, then nine pages of three or four lines.
    (0, NOTICE, "A NEW MONTH BEGINS"),
    (1, NOTICE, "The gyms are busy and the phones keep ringing."),
    (2, NOTICE, "Promoters all over the world are looking for new talent."),
    (3, NOTICE, "Keep your boxers fit and the offers will come."),
    (4, NOTICE, "The papers are full of last month's big fights."),
    (5, NOTICE, "Every title belt starts with a good training plan."),
    (6, NOTICE, "Check the rankings: a chance may be waiting for you."),
    (7, NOTICE, "Rain on the city, sweat in the gym."),
    (8, NOTICE, "Your boxers are back on the road before sunrise."),
    (9, NOTICE, "Hard work today, glory tomorrow."),
    (10, NOTICE, "The crowd loves a fighter who never takes a step back."),
    (11, NOTICE, "Sponsors are watching the fighters with charisma."),
    (12, NOTICE, "Keep an eye on your bank account:"),
    (13, NOTICE, "a manager in the red does not last long."),
    (14, NOTICE, "Old champions retire, young hopefuls climb the ladder."),
    (15, NOTICE, "The rankings will not wait for anybody."),
    (16, NOTICE, "Make sure your boxers are ready for their next bout."),
    (17, NOTICE, "Another month, another round."),
    (18, NOTICE, "The best managers plan their fights months ahead."),
    (19, NOTICE, "Good equipment makes training count."),
    (20, NOTICE, "A boxer who is talked to is a boxer who listens."),
    (21, NOTICE, "Keep their morale high and they will fight"),
    (22, NOTICE, "their hearts out for you."),
    (23, NOTICE, "The new month is here."),
    (24, NOTICE, "Contracts do not last forever."),
    (25, NOTICE, "Look at how many months your boxers have left"),
    (26, NOTICE, "and renew the ones you want to keep."),
    (27, NOTICE, "The market is open for new talent."),
    (28, NOTICE, "Word of your stable is spreading."),
    (29, NOTICE, "Win fights and the best boxers will want to sign with you."),
    (30, NOTICE, "Time to get back to work!"),

    # The manager panel.
    (34, LABEL * 2, "MANAGER SKILLS"),
    (35, 95, "Training"),
    (36, 95, "Scouting"),
    (37, 95, "Psychology"),
    (38, 95, "Negotiation"),
    (39, 95, "Promotion"),

    # The status bar and the navigation buttons.
    (41, 200, "Bank: %d $"),
    (42, 120, "Age: %d"),
    (43, 200, "Record: %d-%d-%d"),
    (44, HINT, "Next month: play this month's fights and move on to the next month."),
    (45, HINT, "Warning: one of your boxers has a fight booked for next month."),
    (46, HINT, "Play it on the Next Month screen before time moves on."),
    (47, HINT, "Boxer overview: statistics, training, details and contract"),
    (48, HINT, "of the boxers in your stable."),
    (49, HINT, "Finances: income, expenses, equipment, sponsors and support staff."),
    (50, HINT, "Rankings: browse the 17 weight categories and book new fights."),
    (51, HINT, "Boxer market: search for new boxers and offer them a contract."),
    (52, HINT, "Options: load or save a game, or start a new one."),
    (53, HINT, "Your name, your nation and the current date."),

    # Hints of the manager's five skills.
    (54, HINT, "Training: how much your boxers learn from every training point."),
    (55, HINT, "A good trainer turns hard work into real skill,"),
    (56, HINT, "so your boxers get closer to their potential each month."),
    (57, HINT, "Scouting: how well you can judge the skills of other boxers."),
    (58, HINT, "A poor scout sees only a blurred picture of an opponent"),
    (59, HINT, "and of the boxers on the market."),
    (60, HINT, "Psychology: how well you handle your boxers."),
    (61, HINT, "It decides whether a talk lifts a boxer's morale"),
    (62, HINT, "and how long your veterans keep their gloves on."),
    (63, HINT, "Negotiation: how good you are at the table."),
    (64, HINT, "A strong negotiator signs boxers on better terms."),
    (65, HINT, "Promotion: your name in the boxing world."),
    (66, HINT, "The better known you are, the easier the doors open."),

    # Skill labels.
    (67, 90, "Strength"),
    (68, 90, "Agility"),
    (69, 90, "Endurance"),
    (70, 90, "Quickness"),
    (71, 90, "Stamina"),
    (72, 90, "Technique"),
    (73, 90, "Charisma"),
    (74, 200, "Ready to fight"),
    (77, 150, "Reputation:"),
    (78, 200, "Search Boxer by Skills"),
    (79, 30, "STR"),
    (80, 30, "QUI"),
    (81, 30, "AGI"),
    (82, 30, "STA"),
    (83, 30, "END"),
    (84, 30, "TEC"),
    (85, 90, "Years"),
    (86, 90, "Share"),
    (87, 120, "Contract length"),
    (88, 120, "Purse share"),

    # The corner screen.
    (89, CORNER_LABEL, "Fitness"),
    (90, CORNER_LABEL, "Morale"),
    (91, CORNER_LABEL, "YOUR CORNER"),
    (92, CORNER_LABEL, "Between rounds"),
    (93, CORNER_NOTE, "The fight is about to start: set your plan on the right,"),
    (94, CORNER_NOTE, "then start the round in the ring or by commentary."),
    (95, HINT, "FIRST JUDGE'S CARD"),
    (96, 110, "Boxer"),
    (97, 100, "Round"),
    (98, 100, "Total"),

    # The fight screen: the clock and the ring captions.
    (99, 260, "Time left %d:%02d"),
    (100, CAPTION, "Round %d of %d"),
    (101, CAPTION, "%s division"),
    (102, CAPTION, "%s lands a clean shot!"),
    (103, CAPTION, "%s takes it on the chin."),
    (104, CAPTION, "The crowd roars!"),
    (105, CAPTION, "%s finds the target!"),
    (106, CAPTION, "%s is hurt and covers up."),
    (107, CAPTION, "What a punch!"),
    (108, CAPTION, "%s fires a hard combination!"),
    (109, CAPTION, "%s is in trouble!"),
    (110, CAPTION, "The fans are on their feet!"),
    (111, CAPTION, "%s is down!"),
    (112, CAPTION, "The referee starts the count..."),
    (113, CAPTION, "KNOCKOUT!"),
    (114, CAPTION, "%s wins by knockout"),
    (115, CAPTION, "in round %d!"),
    (116, CAPTION, "THE REFEREE STOPS IT!"),
    (117, CAPTION, "%s is the winner"),
    (118, CAPTION, "The fight is over."),
    (119, CAPTION, "TECHNICAL KNOCKOUT!"),
    (120, CAPTION, "%s wins by T.K.O."),
    (121, CAPTION, "in round %d!"),

    # The result screen.
    (122, HINT, "%.1s. %s fights to a draw!"),
    (123, HINT, "The judges' cards: %d - %d"),
    (124, HINT, "Purse: %d $  -  Boxer's cut: %d $"),
    (125, HINT, "VICTORY! %.1s. %s wins the fight!"),
    (126, HINT, "%s %s is the %s champion of the world!"),
    (127, HINT, "Knockout in round %d"),
    (128, HINT, "Stopped in round %d"),
    (129, HINT, "Unanimous decision: %d - %d"),
    (130, HINT, "Split decision: %d - %d"),
    (131, HINT, "%.1s. %s loses the fight."),
    (132, HINT, "%s %s falls short of the %s title."),
    (133, HINT, "Click to continue"),

    # Hints of the boxer overview.
    (149, HINT, "Show your boxer in 3D. Drag him with the mouse to turn him round."),
    (150, HINT, "Show the results of your boxer's last fights."),
    (151, HINT, "Statistics: your boxer's skills and how far they can grow."),
    (152, HINT, "The dark bar is his potential, the bright bar his current skill."),
    (153, HINT, "Training: share out your boxer's 25 training points."),
    (154, HINT, "Boxers who are not trained slowly lose their skills."),
    (155, HINT, "Details: nation, age, height, weight and character of your boxer."),
    (156, HINT, "Contract: fitness, morale and the terms of his contract."),
    (157, HINT, "Talk to your boxer, renew his contract or release him."),
    (158, HINT, "One of the boxers in your stable."),
    (159, HINT, "Click to see his statistics, training, details and contract."),
    (160, HINT, "You can have up to six boxers at a time."),
    (161, HINT, "Talk to your boxer: a good talk lifts his morale."),
    (162, HINT, "You can talk to each boxer once a month."),
    (163, HINT, "Release your boxer: his contract ends now and he leaves your stable."),
    (164, HINT, "Renew his contract: he may ask for a bigger share of the purses."),
    (165, HINT, "Only boxers with less than 9 months left will talk about a renewal."),

    # Hints of the skill rows.
    (166, HINT, "Strength: the power behind every punch."),
    (167, HINT, "Together with Technique it makes up the boxer's Power."),
    (168, HINT, "Quickness: how fast his hands and feet are."),
    (169, HINT, "Together with Agility it makes up the boxer's Speed."),
    (170, HINT, "Agility: how well he slips and dodges punches."),
    (171, HINT, "Together with Quickness it makes up the boxer's Speed."),
    (172, HINT, "Stamina: how long he keeps going before he tires."),
    (173, HINT, "Together with Endurance it makes up the boxer's Vitality."),
    (174, HINT, "Endurance: how much punishment he can take."),
    (175, HINT, "Together with Stamina it makes up the boxer's Vitality."),
    (176, HINT, "Technique: how clean and accurate his punches are."),
    (177, HINT, "Together with Strength it makes up the boxer's Power."),
    (178, HINT, "Charisma: how much the fans and the sponsors like him."),
    (179, HINT, "A boxer with charisma draws better sponsor offers."),

    # Hints of the boxer market.
    (180, HINT, "Search for the boxers who match your filters."),
    (181, HINT, "Clear every filter and start a new search."),
    (182, HINT, "The boxers found by your search."),
    (183, HINT, "Click on a column heading to sort the list,"),
    (184, HINT, "click on a name to see the boxer's skills and make him an offer."),
    (185, HINT, "Your reputation as a manager."),
    (186, HINT, "The higher it is, the better the boxers who will listen to you."),
    (187, HINT, "Winning fights and titles makes it grow."),
    (188, HINT, "Unranked only: show only the boxers outside the top 100."),
    (189, HINT, "They are cheaper to sign, but need time to grow."),
    (190, HINT, "Interested only: show only the boxers"),
    (191, HINT, "who would consider an offer from you."),
    (192, HINT, "The chosen boxer's skills (red) and potential (blue)."),
    (193, HINT, "How sharp the picture is depends on your scouting skill."),
    (194, HINT, "A poor scout can be fooled by what he sees."),
    (195, HINT, "Make your offer to the chosen boxer."),
    (196, HINT, "More years and a bigger share make a better offer,"),
    (197, HINT, "but every purse share you give away is money you lose."),

    # Hints of the finances screen.
    (198, HINT, "Income: the money your stable earned in the last 12 months."),
    (199, HINT, "Expenses: the money your stable spent in the last 12 months."),
    (200, HINT, "Balance: income less expenses for each of the last 12 months."),
    (201, HINT, "Use the arrows at the top to switch between equipment,"),
    (202, HINT, "sponsors and support staff, and the arrows below to browse the offers."),
    (203, HINT, "Better equipment and staff cost more every month."),

    # Hints of the rankings screen.
    (204, HINT, "Book the fight against the chosen opponent"),
    (205, HINT, "on the date shown on the left."),
    (206, HINT, "Show the previous page of the ranking."),
    (207, HINT, "Show the next page of the ranking."),
    (208, HINT, "Cancel this fight. You pay half of the purse as a fine."),
    (209, HINT, "This will cost you %d $."),
    (210, HINT, "The weight category shown."),
    (211, HINT, "Use the arrows to browse the 17 weight categories,"),
    (212, HINT, "from the heavyweights down to the lightest boxers."),
    (213, HINT, "The boxer of your stable who will fight."),
    (214, HINT, "Use the arrows to switch between your boxers:"),
    (215, HINT, "the ranking then jumps to his category and his place."),
    (216, HINT, "Your boxer's fitness and his main skills."),
    (217, HINT, "A boxer needs a fitness of at least 3 to be booked."),
    (218, HINT, "The chosen opponent and his skills."),
    (219, HINT, "A question mark means your scouts could not find out."),
    (220, HINT, "The date of the fight."),
    (221, HINT, "Use the arrows to book it up to a few months ahead."),
    (222, HINT, "The date of the fight already booked."),
    (223, HINT, "This boxer already has a fight booked."),
    (224, HINT, "Cancel it if you want to book another one."),
    (225, HINT, "The ranking of the category. Your boxers flash in red."),
    (226, HINT, "Click on a name to choose him as the opponent."),
    (227, HINT, "You may challenge up to 5 places above or 9 places below your boxer."),

    # Hints of the corner screen.
    (228, HINT, "Your corner: get your boxer ready for the next round."),
    (229, HINT, "Fitness and morale of your boxer."),
    (230, HINT, "A fit and happy boxer fights better and recovers faster."),
    (231, HINT, "Head: the blows your boxer took to the head."),
    (232, HINT, "The shorter the bar, the worse the damage."),
    (233, HINT, "Face: cuts and swelling around the eyes."),
    (234, HINT, "A bleeding boxer may be stopped by the referee."),
    (235, HINT, "Body: the punishment his ribs and stomach took."),
    (236, HINT, "Body shots drain a boxer's strength round after round."),
    (237, HINT, "Legs: how steady he still is on his feet."),
    (238, HINT, "Weak legs make the next knockdown much more likely."),
    (239, HINT, "Target: where your boxer aims his punches. Click to change it."),
    (240, HINT, "Head hunting: he goes for the knockout."),
    (241, HINT, "Body work: he digs in to the body to wear his man down."),
    (242, HINT, "Mix it up: he keeps his opponent guessing."),
    (243, HINT, "Tactic: how your boxer fights the round. Click to change it."),
    (244, HINT, "Attack: he throws a lot and presses forward."),
    (245, HINT, "Balanced: he picks his moments."),
    (246, HINT, "Defence: he throws less, moves away and stays out of trouble."),
    (247, HINT, "Corner care: what your corner does between rounds. Click to change it."),
    (248, HINT, "Rest: tend his injuries and let him get his breath back."),
    (249, HINT, "Full treatment: the cutman and the trainer do all they can."),
    (250, HINT, "Pep talk: fire him up to lift his morale."),
    (251, HINT, "Start the round and watch it in the ring."),

    # Hints of the fight screen.
    (252, FIGHT_HINT, "Speed of the fight:"),
    (253, FIGHT_HINT, "normal"),
    (254, FIGHT_HINT, "fast"),
    (255, FIGHT_HINT, "very fast"),
    (256, FIGHT_HINT, "The time left in this round."),
    (257, FIGHT_HINT, "A round lasts three minutes."),
    (258, FIGHT_HINT, "The two boxers in the ring."),
    (259, FIGHT_HINT, "Hits: punches that landed."),
    (260, FIGHT_HINT, "Misses: punches that missed."),
    (261, FIGHT_HINT, "Down: knockdowns in this round."),
    (262, FIGHT_HINT, "Three knockdowns in one round"),
    (263, FIGHT_HINT, "and the referee stops the fight."),

    # Hints of the next-month screen.
    (276, HINT, "Your stable's latest results and its title record."),
    (277, HINT, "Win fights and titles and your reputation will grow."),
    (278, HINT, "Play this fight round by round, from your boxer's corner."),
    (279, HINT, "Let the fight be decided at once, without watching it."),
    (280, HINT, "Move on to the next month."),
    (281, HINT, "Your boxers train, the world moves on and the bills get paid."),

    # Messages: the heading, then the lines of each message.
    (282, MESSAGE, "MESSAGE"),
    (283, MESSAGE, "That boxer is one of yours!"),
    (284, MESSAGE, "Choose an opponent from another stable."),
    (285, MESSAGE, "That boxer is ranked %d."),
    (286, MESSAGE, "He is too far above your boxer."),
    (287, MESSAGE, "You can challenge up to rank %d."),
    (288, MESSAGE, "Wrong weight category!"),
    (289, MESSAGE, "Your boxer can only fight"),
    (290, MESSAGE, "boxers of his own category."),
    (291, MESSAGE, "Choose your boxer with the arrows."),
    (292, MESSAGE, "Your boxer already has"),
    (293, MESSAGE, "a fight booked."),
    (294, MESSAGE, "Play that fight first,"),
    (295, MESSAGE, "or cancel it to book another one."),
    (296, MESSAGE, "That boxer is already booked"),
    (297, MESSAGE, "for that month against"),
    (298, MESSAGE, "Choose another month or opponent."),
    (299, MESSAGE, "No opponent chosen!"),
    (300, MESSAGE, "Click on a name in the ranking"),
    (301, MESSAGE, "to choose an opponent,"),
    (302, MESSAGE, "then click OK to book the fight."),
    (303, MESSAGE, "Your stable is full!"),
    (304, MESSAGE, "A manager can look after"),
    (305, MESSAGE, "six boxers at most."),
    (306, MESSAGE, "Release a boxer to make room."),
    (307, MESSAGE, "Your talk went well."),
    (308, MESSAGE, "Your boxer's morale is up!"),
    (309, MESSAGE, "Your boxer did not listen."),
    (310, MESSAGE, "Maybe next month."),
    (311, MESSAGE, "Your boxer is already"),
    (312, MESSAGE, "as happy as he can be!"),
    (313, MESSAGE, "You can't release him:"),
    (314, MESSAGE, "he is the only boxer in your stable."),
    (315, MESSAGE, "Your bank account is in the red!"),
    (316, MESSAGE, "Countdown to bankruptcy: %d"),
    (317, MESSAGE, "Get back in the black, fast!"),
    (318, MESSAGE, "Six months in the red are too many."),
    (319, MESSAGE, "The bank closes your stable. GAME OVER"),
    (320, MESSAGE, "CONTRACT WARNING"),
    (321, MESSAGE, "A contract in your stable"),
    (322, MESSAGE, "runs out very soon."),
    (323, MESSAGE, "Renew it on the contract tab."),
    (324, EVENT, "WINDFALL!"),
    (325, EVENT, "A promoter pays you a bonus:"),
    (326, EVENT, "%d $"),
    (327, EVENT, "added to your bank account."),
    (328, EVENT, "BAD NEWS"),
    (329, EVENT, "%s %s"),
    (330, EVENT, "got into a row at the gym."),
    (331, EVENT, "His morale has hit rock bottom."),
    (332, EVENT, "was hurt when his car crashed."),
    (333, EVENT, "He needs time to get fit again."),
    (334, EVENT, "GOOD NEWS"),
    (335, EVENT, "had a breakthrough in the gym."),
    (336, EVENT, "His potential has grown!"),
    (337, MESSAGE, "Choose a slot from the list,"),
    (338, MESSAGE, "then load a game, save this one,"),
    (339, MESSAGE, "or start a new career."),
    (340, MESSAGE, "Your offer is not complete!"),
    (341, MESSAGE, "Choose a boxer from the list,"),
    (342, MESSAGE, "then set the years and the share."),
    (343, MESSAGE, "Contract signed! Welcome to the stable."),
    (344, MESSAGE, "Length: %d years"),
    (345, MESSAGE, "Purse share: %d%%"),
    (346, MESSAGE, "Offer refused."),
    (347, MESSAGE, "The boxer is not interested."),
    (348, MESSAGE, "Offer more years or a bigger share,"),
    (349, MESSAGE, "or come back with a better name."),
    (350, 200, "Too tired to fight"),
    (351, MESSAGE, "WELCOME, MANAGER"),
    (352, MESSAGE, "Your career starts now."),
    (353, MESSAGE, "Train your boxers, book their fights"),
    (354, MESSAGE, "and lead them to a world title!"),
    (355, MESSAGE, "Contract renewed!"),
    (356, MESSAGE, "Your boxer is happy"),
    (357, MESSAGE, "to stay with you."),
    (358, MESSAGE, "New terms: %d months, %d%% share"),
    (359, MESSAGE, "Not yet!"),
    (360, MESSAGE, "This contract still has"),
    (361, MESSAGE, "9 months or more to run."),
    (362, MESSAGE, "Try again later."),
    (363, MESSAGE, "Your boxer is ready"),
    (364, MESSAGE, "for a new challenge."),
    (365, MESSAGE, "Find him a worthy opponent."),
    (366, MESSAGE, "has announced his retirement."),
    (367, MESSAGE, "He will hang up his gloves soon."),
    (368, MESSAGE, "has retired from boxing"),
    (369, MESSAGE, "at the age of %d."),
    (370, MESSAGE, "Not so fast!"),
    (371, MESSAGE, "Some fights of next month"),
    (372, MESSAGE, "must be played first."),
    (373, MESSAGE, "Your boxer has already fought"),
    (374, MESSAGE, "his fight for next month."),
    (375, MESSAGE, "Give him some rest."),
    (376, MESSAGE, "CONTRACT WARNING"),
    (377, MESSAGE, "The contract of your only boxer"),
    (378, MESSAGE, "runs out very soon. Renew it,"),
    (379, MESSAGE, "or your career ends with it."),
    (380, MESSAGE, "has left your stable:"),
    (381, MESSAGE, "his contract ran out."),
    (382, MESSAGE, "GAME OVER"),
    (383, MESSAGE, "The contract of your last boxer"),
    (384, MESSAGE, "has run out. With no boxers left,"),
    (385, MESSAGE, "your career as a manager is over."),
    (386, MESSAGE, "NOT FIT TO FIGHT"),
    (387, MESSAGE, "Your boxer is too tired"),
    (388, MESSAGE, "to be booked for a fight."),
    (389, MESSAGE, "Let him recover for a while."),
    (390, MESSAGE, "FIGHT BOOKED"),
    (391, MESSAGE, "You can't release a boxer"),
    (392, MESSAGE, "who has a fight booked."),
    (393, MESSAGE, "Cancel the fight first."),
    (398, MESSAGE, "HAPPY BIRTHDAY"),
    (399, MESSAGE, "You are 60 years old today."),
    (400, MESSAGE, "Next year you will retire,"),
    (401, MESSAGE, "so make this last year count!"),
    (402, MESSAGE, "TIME TO RETIRE"),
    (403, MESSAGE, "You are 61 and your career is over."),
    (404, MESSAGE, "You managed boxers for %d years."),
    (405, MESSAGE, "Thank you for playing!"),

    # The title and new-manager screens.
    (406, HINT, "Start a new career as a boxing manager."),
    (408, HINT, "Load a saved game."),
    (409, HINT, "Jump straight in with a ready-made manager."),
    (410, HINT, "Leave the game."),
    (411, 500, "© 2026 Korvanta. Code: GNU GPL 3+. Art, sound, text: CC BY-SA 4.0."),
    (412, HINT, "Start again from the beginning."),
    (413, HINT, "Confirm your manager and start your career."),
    (414, HINT, "You must spend every skill point first."),
    (415, HINT, "Choose your nation from the list."),
    (416, HINT, "Type your manager's name."),
    (417, HINT, "Your age. An older manager starts with more cash"),
    (418, HINT, "and more boxers, but has fewer years before he retires."),
    (419, HINT, "Managers retire at 61."),
    (420, HINT, "Your nation. Click on the arrow to open the list."),
    (421, HINT, "Your skill points left. Use the + and - buttons to spend them."),
    (422, HINT, "The cash you start with, after this month's bills."),
    (423, HINT, "Drag to scroll the list of nations."),

    # The boxer overview's tabs.
    (424, 200, "STATISTICS"),
    (425, 100, "Southpaw"),
    (426, 100, "Orthodox"),
    (427, HINT, "Orthodox boxers lead with the left hand, southpaws with the right."),
    (428, 200, "TRAINING"),
    (429, 200, "Points left: %d"),
    (430, HINT, "Roadwork: long runs that build up Endurance."),
    (431, HINT, "Speed bag: fast hands, more Quickness."),
    (432, HINT, "Skipping: light feet, more Agility."),
    (433, HINT, "Weights: builds up Strength."),
    (434, HINT, "Sparring: real rounds that sharpen Technique."),
    (435, HINT, "Circuits: hard sessions that build up Stamina."),
    (436, 200, "DETAILS"),
    (437, 300, "Nation: %s"),
    (438, 90, "Age"),
    (439, 90, "Height"),
    (440, 90, "Weight"),
    (441, 90, "Character"),
    (442, HINT, "Who your boxer is: his nation, age, height and weight,"),
    (443, HINT, "his weight category and his character."),
    (444, 200, "CONTRACT"),
    (445, 300, "Talk to him to keep his morale up."),
    (446, 90, "Contract"),
    (447, 300, "%d months left, %d%% share"),
    (448, 90, "Talk"),
    (449, 90, "Renew"),

    # The finances screen's panels.
    (450, 200, "EQUIPMENT"),
    (451, 90, "Level"),
    (452, 90, "Price"),
    (453, 200, "%d $ a month"),
    (454, 200, "Basic gear"),
    (455, 200, "Old gloves, a worn-out bag."),
    (456, 200, "It does the job, just."),
    (457, 200, "Standard gear"),
    (458, 200, "Good gloves, new bags"),
    (459, 200, "and a proper ring."),
    (460, 200, "Professional gear"),
    (461, 200, "Everything a contender needs"),
    (462, 200, "to train at his best."),
    (463, 200, "Champion's gear"),
    (464, 200, "The best money can buy."),
    (465, 200, "Your boxers will grow fast."),
    (466, 200, "SPONSORS"),
    (467, 200, "Sponsor deal running"),
    (468, 200, "%d months left"),
    (469, 200, "No sponsor offer."),
    (470, 200, "Charisma draws sponsors."),
    (471, 200, "Local gym poster"),
    (472, 200, "Neighbourhood diner"),
    (473, 200, "Sports drink brand"),
    (474, 200, "Sportswear brand"),
    (475, 200, "Car dealer"),
    (476, 200, "TV network"),
    (478, 200, "Offer: %d $"),
    (479, 200, "For %d months"),
    (480, 200, "SUPPORT STAFF"),
    (482, 200, "A trainer who works alone."),
    (483, 200, "He has little time for each"),
    (484, 200, "boxer and none for their"),
    (485, 200, "recovery."),
    (487, 200, "A trainer and an assistant."),
    (488, 200, "Your boxers get more care"),
    (489, 200, "and recover faster after"),
    (490, 200, "hard training."),
    (492, 200, "A full team: trainers, a doctor"),
    (493, 200, "and a masseur. Your boxers"),
    (494, 200, "stay fit even under the"),
    (495, 200, "heaviest training."),
    # The sponsors panel with no boxer in the stable.
    (496, 200, "Your stable is empty."),
    (497, 200, "Sign a boxer to find sponsors."),
    (500, 175, "Total income"),
    (501, 110, "This month"),
    (502, 110, "Last month"),
    (503, 175, "Total expenses"),
    (504, 175, "Balance"),

    # The copied tables.
    (505, 30, "Jan"), (506, 30, "Feb"), (507, 30, "Mar"), (508, 30, "Apr"),
    (509, 30, "May"), (510, 30, "Jun"), (511, 30, "Jul"), (512, 30, "Aug"),
    (513, 30, "Sep"), (514, 30, "Oct"), (515, 30, "Nov"), (516, 30, "Dec"),
    (517, TRAINING, "Roadwork"),
    (518, TRAINING, "Speed bag"),
    (519, TRAINING, "Skipping"),
    (520, TRAINING, "Weights"),
    (521, TRAINING, "Sparring"),
    (522, TRAINING, "Circuits"),
    (523, 200, "Fearless"),
    (524, 200, "Cool-headed"),
    (525, 200, "Showman"),
    (526, 200, "Hard-working"),
    (527, 200, "Hot-tempered"),
    (528, BOOK_ITEM, "Fight purses"),
    (529, BOOK_ITEM, "Sponsors"),
    (530, BOOK_ITEM, "Fan club"),
    (531, BOOK_ITEM, "Other income"),
    (532, BOOK_ITEM, "Travel"),
    (533, BOOK_ITEM, "Equipment"),
    (534, BOOK_ITEM, "Support staff"),
    (535, BOOK_ITEM, "Other expenses"),
    (536, 200, "Unknown"),
    (537, 200, "Newcomer"),
    (538, 200, "Local name"),
    (539, 200, "Known"),
    (540, 200, "Respected"),
    (541, 200, "Well known"),
    (542, 200, "Famous"),
    (543, 200, "Renowned"),
    (544, 200, "Star manager"),
    (545, 200, "Legend"),
    (546, CORNER_LABEL, "Head hunting"),
    (547, CORNER_LABEL, "Body work"),
    (548, CORNER_LABEL, "Mix it up"),
    (549, CORNER_LABEL, "Attack"),
    (550, CORNER_LABEL, "Balanced"),
    (551, CORNER_LABEL, "Defence"),
    (552, CORNER_LABEL, "Rest"),
    (553, CORNER_LABEL, "Full treatment"),
    (554, CORNER_LABEL, "Pep talk"),
    (555, HINT, "Start the round and follow it by commentary."),
    (556, MESSAGE, "That boxer is ranked %d."),
    (557, MESSAGE, "He is too far below your boxer."),
    (558, MESSAGE, "You can challenge down to rank %d."),
]

# Copied tables: (first text, count, bytes of an entry with its terminator).
COPIED_TABLES = [
    (505, 12, 4), (517, 6, 24), (523, 5, 24), (528, 4, 24), (532, 4, 24),
    (536, 10, 24), (546, 9, 24),
]

DIRECTIVE = re.compile(r"%(%|[-+ #0]*\d*(?:\.\d*)?[hlLqjzt]*[diuxXofFeEgGs])")


def directive_kinds(text):
    """The value kinds of a text's directives, or None when one is not usable."""
    kinds = ""
    position = 0
    while True:
        percent = text.find("%", position)
        if percent < 0:
            return kinds
        match = DIRECTIVE.match(text, percent)
        if not match:
            return None
        conversion = match.group(0)[-1]
        if match.group(0) != "%%":
            kinds += "s" if conversion == "s" else ("f" if conversion in "fFeEgG" else "d")
        position = match.end()


def check_text(key, n, width, text):
    """The problems of one text of one language, as readable lines."""
    problems = []
    where = f"text {n} {key} ({text!r})"
    if not 0 <= n < TEXT_COUNT:
        problems.append(f"{where}: no such number")
    if not text:
        problems.append(f"{where}: empty (leave the number out instead)")
    if len(text.encode("cp1252")) > TEXT_LIMIT:
        problems.append(f"{where}: longer than {TEXT_LIMIT} characters")
    missing = sorted({c for c in text if c not in SMALL_FONT_ADVANCES})
    if missing:
        problems.append(f"{where}: the small font has no glyph for {missing}")
    if "[" in text or "]" in text or "=" in text:
        problems.append(f"{where}: brackets or '=' would confuse the ini reader")
    kinds = directive_kinds(text)
    if kinds != FORMATS.get(n, ""):
        problems.append(f"{where}: takes {kinds!r}, the game passes {FORMATS.get(n, '')!r}")
    if n not in FORMATS and "%" in text:
        problems.append(f"{where}: shown as it is, so it may hold no percent sign")
    for number in re.findall(r"%[-+ #0]*(\d*)(?:\.(\d*))?", text):
        if any(part and int(part) > TEXT_LIMIT for part in number):
            problems.append(f"{where}: a width or precision above {TEXT_LIMIT}")
    # The width with typical values in place of the directives.
    shown = DIRECTIVE.sub(lambda m: "%" if m.group(0) == "%%" else
                          ("MMMM" if m.group(0)[-1] == "s" else "888"), text)
    if text_width(shown) > width:
        problems.append(f"{where}: {text_width(shown)} pixels wide, room for {width}")
    for first, count, size in COPIED_TABLES:
        if first <= n < first + count and len(text.encode("cp1252")) > size - 1:
            problems.append(f"{where}: longer than its copied table keeps ({size - 1})")
    return problems


def check(english, translations):
    """Every problem of the English table and the translations, as readable lines."""
    problems = []
    numbers = [n for n, _, _ in english]
    if len(numbers) != len(set(numbers)):
        problems.append("a text number is given twice")
    widths = {n: width for n, width, _ in english}
    for n, width, text in english:
        problems += check_text("Eng", n, width, text)
    for first, count, _ in COPIED_TABLES:
        for n in range(first, first + count):
            if n not in widths:
                problems.append(f"text {n}: its copied table needs it")
    for n in FORMATS:
        if n not in widths:
            problems.append(f"text {n}: a format text the game uses is missing")
    for key, texts in translations:
        for n, text in texts.items():
            if n not in widths:
                problems.append(f"text {n} {key}: translates a text the game does not use")
            else:
                problems += check_text(key, n, widths[n], text)
    return problems


def render(english, translations):
    """The file's bytes: "Eng" first in every section, so no other key comes before it."""
    given = {n: text for n, _, text in english}
    lines = []
    for n in range(TEXT_COUNT):
        lines.append(f"[{n}]")
        if n in given:
            lines.append(f"Eng={given[n]}")
            for key, texts in translations:
                if n in texts:
                    lines.append(f"{key}={texts[n]}")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def translations():
    """The translations that exist, in the order of the game's language numbers."""
    found = []
    for key, module in (("Ger", "languages_ger"), ("Fre", "languages_fre"),
                        ("Spa", "languages_spa")):
        if (Path(__file__).resolve().parent / f"{module}.py").exists():
            found.append((key, importlib.import_module(module).TEXTS))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="only compare data/languages.ini with what would be written")
    arguments = parser.parse_args()
    others = translations()
    problems = check(ENGLISH, others)
    if problems:
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1
    content = render(ENGLISH, others)
    if arguments.check:
        if not OUTPUT.exists() or OUTPUT.read_bytes() != content:
            print(f"{OUTPUT} differs from what tools/make_languages.py writes", file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_bytes(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
