// SPDX-License-Identifier: GPL-3.0-or-later
/** @file undo_month.h The next-month screen's way back: the undo-last-month button while the
 *  autosave of the month before can be loaded, the question that names that month, and the
 *  step back itself. */
#pragma once

// Works out whether a month can be undone and defines the button as hotspot `first` and the
// question's two buttons after it. Returns the screen's hotspot count from there on.
int EnterUndoMonth(int first);

// The button, or the dimmed screen under the question, with their hover help.
void DrawUndoMonth();

// While the question shows it takes every press; false when it does not show.
bool UndoQuestionInput();

// The press of hotspot `pressed`: true when it was the undo button (the question opens).
bool UndoButtonInput(int pressed);

// For the scripted mode: 1 while a month can be undone, and 1 while the question shows.
int UndoMonthOffered();
int UndoQuestionOpen();
