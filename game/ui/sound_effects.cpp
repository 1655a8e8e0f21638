// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sound_effects.cpp The sound effects table and the one music stream. */
#include "game/ui/sound_effects.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio_clip.h"
#include "engine/input.h"
#include "game/saves/settings.h"
#include "game/ui/shell_state.h"

namespace {

struct EffectFile {
    SoundEffect effect;
    const char* file;
};
// LoadSounds indexes the effects by each entry's own effect, so the order here need not follow the
// enum. The static_assert below checks only the count.
constexpr EffectFile effectFiles[] = {
    {SOUND_EFFECT_CLICK, "data/snd/click.ogg"}, {SOUND_EFFECT_OVER, "data/snd/over.ogg"},
    {SOUND_EFFECT_CANCEL, "data/snd/canc.ogg"}, {SOUND_EFFECT_CROWD, "data/snd/Crowd.ogg"},
    {SOUND_EFFECT_FALL, "data/snd/Fall.ogg"},   {SOUND_EFFECT_HIT1, "data/snd/hit1.ogg"},
    {SOUND_EFFECT_HIT2, "data/snd/hit2.ogg"},   {SOUND_EFFECT_HIT3, "data/snd/hit3.ogg"},
    {SOUND_EFFECT_MISS1, "data/snd/miss1.ogg"}, {SOUND_EFFECT_MISS2, "data/snd/miss2.ogg"},
    {SOUND_EFFECT_BELL, "data/snd/bell.ogg"},   {SOUND_EFFECT_COUNT_VOICE, "data/snd/count.ogg"},
    {SOUND_EFFECT_KO, "data/snd/KO.ogg"},       {SOUND_EFFECT_KO2, "data/snd/KO2.ogg"},
    {SOUND_EFFECT_TKO, "data/snd/TKO.ogg"},     {SOUND_EFFECT_TKO2, "data/snd/TKO2.ogg"},
};
static_assert(sizeof effectFiles / sizeof effectFiles[0] == SOUND_EFFECT_TABLE_SIZE);

// Plain pointers, freed by FreeSounds in the shell's tear-down, so the sounds go before the
// window as everything else the shell made does.
KAudioClip* effects[SOUND_EFFECT_TABLE_SIZE];
// Made by the first PlayMusic and reused by later calls; only FreeSounds deletes it.
KAudioClip* music;
// Set only once a stream has opened, and cleared by StopMusic, which PlayMusic calls first. A
// failed open therefore leaves no file recorded. snprintf cuts off names longer than 255
// characters.
char musicFile[256]; // what the music stream was last given
int requests[SOUND_EFFECT_TABLE_SIZE];

} // namespace

void LoadSounds() {
    for (const EffectFile& e : effectFiles) {
        // Deleting the old clip first lets LoadSounds run again without keeping a stale clip. A
        // failed load leaves the slot null, so PlaySound stays silent for that effect.
        delete effects[e.effect];
        effects[e.effect] = nullptr;
        auto* clip = new KAudioClip();
        if (clip->LoadClip(e.file, 100, false, 1)) {
            clip->SetVolume(100);
            effects[e.effect] = clip;
        } else {
            delete clip;
        }
    }
    KAudioClip::SetMasterVolumes(99, 80);
}

void FreeSounds() {
    for (KAudioClip*& clip : effects) {
        delete clip;
        clip = nullptr;
    }
    // The stream is stopped before its clip is deleted.
    StopMusic();
    delete music;
    music = nullptr;
}

KAudioClip* SoundClip(SoundEffect effect) {
    if (effect < 0 || effect >= SOUND_EFFECT_TABLE_SIZE) return nullptr;
    return effects[effect];
}

int SoundRequests(SoundEffect effect) {
    if (effect < 0 || effect >= SOUND_EFFECT_TABLE_SIZE) return 0;
    return requests[effect];
}

void PlaySound(SoundEffect effect) {
    if (effect < 0 || effect >= SOUND_EFFECT_TABLE_SIZE) return;
    ++requests[effect];
    if (KAudioClip* clip = SoundClip(effect)) clip->Play();
}

KAudioClip* MusicStream() {
    return music;
}

bool PlayMusic(const char* file, bool loop) {
    StopMusic();
    if (music == nullptr) music = new KAudioClip();
    // On a failed open the stream is already stopped and musicFile is cleared, so MusicIs then
    // matches no file.
    if (!music->OpenStream(file)) return false;
    std::snprintf(musicFile, sizeof musicFile, "%s", file);
    music->PlayStream(loop);
    return true;
}

void StopMusic() {
    if (music) music->StopStream();
    musicFile[0] = '\0';
}

bool MusicIs(const char* file) {
    // A null file never matches.
    return file != nullptr && std::strcmp(musicFile, file) == 0;
}

void ApplySettingsVolumes() {
    // Muting zeroes only the player volumes and leaves the stored volumes alone, so unmuting
    // brings them back.
    if (settings.muted)
        KAudioClip::SetPlayerVolumes(0, 0);
    else
        KAudioClip::SetPlayerVolumes(settings.musicVolume, settings.effectsVolume);
}

void ChangeSoundSetting(int change) {
    switch (change) {
        case SOUND_MUSIC_QUIETER:
        case SOUND_MUSIC_LOUDER:
        case SOUND_EFFECTS_QUIETER:
        case SOUND_EFFECTS_LOUDER: {
            const bool music = change == SOUND_MUSIC_QUIETER || change == SOUND_MUSIC_LOUDER;
            const bool louder = change == SOUND_MUSIC_LOUDER || change == SOUND_EFFECTS_LOUDER;
            int& volume = music ? settings.musicVolume : settings.effectsVolume;
            // Each change moves one volume by SETTINGS_VOLUME_STEP, clamped to 0..100. Asking for
            // quieter at 0 keeps it at 0, but the volumes are still applied and written.
            volume = std::clamp(volume + (louder ? SETTINGS_VOLUME_STEP : -SETTINGS_VOLUME_STEP), 0,
                                100);
            break;
        }
        case SOUND_MUTE_SWITCH: settings.muted = settings.muted ? 0 : 1; break;
        // An unknown change returns before anything is applied or written.
        default: return;
    }
    ApplySettingsVolumes();
    WriteSettings(); // quiet: a folder that cannot be written keeps the change for this run
}

void SoundSettingsKeys() {
    // The new manager's name takes letters and signs as typed.
    if (shell.screen == SCREEN_NEW_MANAGER) return;
    // M's code is KEY_A plus 12, which holds only if the letter codes run in order from A.
    constexpr int KEY_M = KEY_A + ('M' - 'A');
    struct SettingKey {
        int code;
        int change;
    };
    const SettingKey keys[] = {
        {KEY_MINUS, SOUND_MUSIC_QUIETER},
        {KEY_EQUALS, SOUND_MUSIC_LOUDER},
        {KEY_LEFTBRACKET, SOUND_EFFECTS_QUIETER},
        {KEY_RIGHTBRACKET, SOUND_EFFECTS_LOUDER},
        {KEY_M, SOUND_MUTE_SWITCH},
    };
    bool changed = false;
    for (const SettingKey& k : keys) {
        if (!IsKeyDown(k.code)) continue;
        // Waiting for the release makes one press one step. Several keys held in the same frame
        // each apply their change, and one click then plays for all of them.
        WaitKeyRelease(k.code);
        ChangeSoundSetting(k.change);
        changed = true;
    }
    if (changed) PlaySound(SOUND_EFFECT_CLICK);
}
