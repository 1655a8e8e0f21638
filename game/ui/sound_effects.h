// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sound_effects.h The sixteen sound effects by name, and the music stream. */
#pragma once

class KAudioClip;

enum SoundEffect : int {
    SOUND_EFFECT_CLICK,
    SOUND_EFFECT_OVER,
    SOUND_EFFECT_CANCEL,
    SOUND_EFFECT_CROWD,
    SOUND_EFFECT_FALL,
    SOUND_EFFECT_HIT1,
    SOUND_EFFECT_HIT2,
    SOUND_EFFECT_HIT3,
    SOUND_EFFECT_MISS1,
    SOUND_EFFECT_MISS2,
    SOUND_EFFECT_BELL,
    SOUND_EFFECT_COUNT_VOICE,
    SOUND_EFFECT_KO,
    SOUND_EFFECT_KO2,
    SOUND_EFFECT_TKO,
    SOUND_EFFECT_TKO2,
    SOUND_EFFECT_TABLE_SIZE
};

// Loads every effect (volume 100, one copy, not looped) and sets the master volumes to
// music 99, effects 80. An effect that cannot be loaded stays silent.
void LoadSounds();
void FreeSounds();
// Plays the effect from its start; nothing when it did not load.
void PlaySound(SoundEffect effect);
KAudioClip* SoundClip(SoundEffect effect); // null when it did not load
// How often the effect was asked for since the start, loaded or not: a silent machine
// still tells the tests what the player would have heard.
int SoundRequests(SoundEffect effect);

// The one music stream (the maker's jingle, the title theme).
KAudioClip* MusicStream();
// Opens and plays a music file once through (not looped); false when it cannot be opened.
bool PlayMusic(const char* file, bool loop);
void StopMusic();
// The music stream was last given `file` and not stopped since (it may have played out).
bool MusicIs(const char* file);

// The player's volumes from the settings (nothing heard while muted), and the keys that change
// them: M mutes, - and = the music, [ and ] the effects; a change is written to the settings
// file at once.
void ApplySettingsVolumes();
// One change of the sound settings, as the keys and the options screen's control make it:
// applied at once and kept in the settings file.
enum SoundSettingChange : int {
    SOUND_MUSIC_QUIETER,
    SOUND_MUSIC_LOUDER,
    SOUND_EFFECTS_QUIETER,
    SOUND_EFFECTS_LOUDER,
    SOUND_MUTE_SWITCH,
};
void ChangeSoundSetting(int change);
void SoundSettingsKeys();
