// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_sound_sink.h The fight's sounds played for real: the rules' bell, punches,
 *  misses, fall, count, crowd and the knockout and stoppage stings, each on its clip of the
 *  sound effects table. */
#pragma once
#include "game/fight/fight_sound.h"
#include "game/ui/sound_effects.h"

// The effect that plays a fight sound; SOUND_EFFECT_TABLE_SIZE for an id out of range.
SoundEffect EffectOfFightSound(FightSoundId sound);

// The sink the fight screens hand the rules: a start sets the clip's volume and plays it (and
// counts as asked for, loaded or not), a stop stops every copy, and a clip plays until it
// ends or is stopped. With no sound device nothing is heard and nothing counts as playing.
class EngineFightSound : public FightSound {
public:
    void Play(FightSoundId sound, int volume) override;
    void Stop(FightSoundId sound) override;
    bool IsPlaying(FightSoundId sound) const override;
};

// The one sink of the running game.
FightSound* GameFightSound();
