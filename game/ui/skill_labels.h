// SPDX-License-Identifier: GPL-3.0-or-later
/** @file skill_labels.h The seven skill names beside the rows of skills: on the market's skills
 *  view (its minimum-skill filters) and the overview's statistics tab. */
#pragma once

// Texts 67..69 at x 55 and 70..72 at x 240 on y 403, 426 and 449, text 73 at (55, 472): the
// status bar draws them on the screens that show them.
void DrawSkillLabels();
// Whether `screen` shows them now: the overview on its statistics tab with a boxer to show,
// the market in its skills view.
bool SkillLabelsShown(int screen);
