// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screens.h The enter, draw and input routines of the shell's own screens; the
 *  screen table lists them by number. */
#pragma once

// Screen 4: the launcher window's start-up options.
void EnterLauncherScreen();
void DrawLauncherScreen();
void LauncherScreenInput();

// Screen 1: the title.
void EnterTitleScreen();
void DrawTitleScreen();
void TitleScreenInput();
// 1 while the title offers to continue the latest autosave (for the scripted mode).
int TitleCanContinue();

// Screen 2: the new manager.
void EnterNewManagerScreen();
void DrawNewManagerScreen();
void NewManagerScreenInput();

// Screen 3: the boxer overview, the manager's home screen.
void EnterOverviewScreen();
void DrawOverviewScreen();
void OverviewScreenInput();

// Screen 7: the boxer market.
void EnterMarketScreen();
void DrawMarketScreen();
void MarketScreenInput();

// Screen 12: options, load and save.
void EnterOptionsScreen();
void DrawOptionsScreen();
void OptionsScreenInput();

// Screen 5: finances, equipment, sponsors and support staff.
void EnterFinancesScreen();
void DrawFinancesScreen();
void FinancesScreenInput();
// Screen 6: the rankings of every category, and booking and cancelling a fight.
void EnterRankingsScreen();
void DrawRankingsScreen();
void RankingsScreenInput();

// Screen 8: the player's corner before and between the rounds of a fight.
void EnterCornerScreen();
void DrawCornerScreen();
void CornerScreenInput();

// Screen 9: a round of the fight, in the ring or as the play-by-play.
void EnterFightScreen();
void DrawFightScreen();
void FightScreenInput();
// Screen 11: the coming month's fights, the latest results and the next-month button.
void EnterNextMonthScreen();
void DrawNextMonthScreen();
void NextMonthScreenInput();

// The quick-start tour's panel over the current screen, while its step shows one here.
void DrawTutorialOverlay();
// Screen 10: the result of the fight just ended.
void EnterResultScreen();
void DrawResultScreen();
void ResultScreenInput();

// Screen 13: an archived fight replayed from the overview's history.
void EnterReplayScreen();
void DrawReplayScreen();
void ReplayScreenInput();
