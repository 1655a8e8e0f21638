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

// Screen 2: the new manager.
void EnterNewManagerScreen();
void DrawNewManagerScreen();
void NewManagerScreenInput();

// Screen 3: the boxer overview, the manager's home screen.
void EnterOverviewScreen();
void DrawOverviewScreen();
void OverviewScreenInput();

// Screen 12: options, load and save.
void EnterOptionsScreen();
void DrawOptionsScreen();
void OptionsScreenInput();

// Screen 6: the rankings of every category, and booking and cancelling a fight.
void EnterRankingsScreen();
void DrawRankingsScreen();
void RankingsScreenInput();
