// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_sound.h The sounds of a fight as the rules start them: a small interface the
 *  fight screen fills with the engine's clips, with a silent sink and a recording sink so a
 *  whole fight can run headless. */
#pragma once
#include <cstdint>
#include <vector>

enum FightSoundId {
    SOUND_CROWD, // Crowd.ogg
    SOUND_FALL,  // Fall.ogg
    SOUND_HIT_LIGHT,
    SOUND_HIT_MEDIUM,
    SOUND_HIT_HEAVY,
    SOUND_MISS_1,
    SOUND_MISS_2,
    SOUND_BELL,
    SOUND_COUNT, // the referee's counting voice
    SOUND_KNOCKOUT_1,
    SOUND_KNOCKOUT_2,
    SOUND_STOPPAGE_1,
    SOUND_STOPPAGE_2,
    FIGHT_SOUND_COUNT
};

// The volume a clip keeps when the rules give none.
constexpr int SOUND_FULL_VOLUME = 100;

class FightSound {
public:
    virtual ~FightSound() = default;
    virtual void Play(FightSoundId sound, int volume) = 0;
    virtual void Stop(FightSoundId sound) = 0;
    virtual bool IsPlaying(FightSoundId sound) const = 0;
};

// Plays nothing.
class SilentFightSound : public FightSound {
public:
    void Play(FightSoundId, int) override {}
    void Stop(FightSoundId) override {}
    bool IsPlaying(FightSoundId) const override { return false; }
};

// Keeps every start and stop in order; a started clip counts as playing until stopped.
class RecordingFightSound : public FightSound {
public:
    struct Event {
        FightSoundId sound;
        bool started; // false: stopped
        int volume;
    };

    void Play(FightSoundId sound, int volume) override {
        events.push_back({sound, true, volume});
        if (sound >= 0 && sound < FIGHT_SOUND_COUNT) playing[sound] = true;
    }
    void Stop(FightSoundId sound) override {
        events.push_back({sound, false, 0});
        if (sound >= 0 && sound < FIGHT_SOUND_COUNT) playing[sound] = false;
    }
    bool IsPlaying(FightSoundId sound) const override {
        return sound >= 0 && sound < FIGHT_SOUND_COUNT && playing[sound];
    }
    int Starts(FightSoundId sound) const {
        int n = 0;
        for (const Event& e : events) n += e.started && e.sound == sound;
        return n;
    }

    std::vector<Event> events;
    bool playing[FIGHT_SOUND_COUNT] = {};
};
