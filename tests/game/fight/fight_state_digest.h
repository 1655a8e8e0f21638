// SPDX-License-Identifier: GPL-3.0-or-later
// A digest of everything a fight's round leaves behind, for comparing whole fight states:
// the recorded fights hold theirs, and two ways of playing one fight must give the same.
#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "game/fight/fight_state.h"

namespace fight_test {

// FNV-1a over the bytes of each value fed in.
class Digest {
public:
    void Add(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash ^= (value >> (8 * i)) & 0xff;
            hash *= 0x100000001b3ull;
        }
    }
    void Int(int64_t value) { Add(static_cast<uint64_t>(value), 8); }
    void Float(float value) { Add(std::bit_cast<uint32_t>(value), 4); }
    void Text(const std::string& text) {
        Int(static_cast<int64_t>(text.size()));
        for (unsigned char c : text) Add(c, 1);
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325ull;
};

inline void AddFighter(Digest& d, const Fighter& f) {
    d.Int(f.heading);
    d.Float(f.x);
    d.Float(f.z);
    d.Int(f.frame);
    d.Int(f.action);
    d.Int(f.bobDirection);
    for (float v : {f.power, f.vitality, f.speed, f.powerMax, f.vitalityMax, f.speedMax})
        d.Float(v);
    d.Int(f.punchesLeft);
    for (int16_t injury : f.injuries) d.Int(injury);
}

// Everything a round leaves behind that the screens or the next round can see.
inline void AddRoundEnd(Digest& d, const FightState& s) {
    d.Int(s.round);
    d.Int(s.clock);
    d.Int(s.count);
    d.Int(s.speed);
    d.Int(s.savedSpeed);
    d.Int(s.seriousInjury);
    d.Int(s.commentaryEvent);
    d.Int(s.roundClosed);
    for (int i = 0; i < CORNER_SETTING_COUNT; ++i) d.Int(s.settings[i]);
    for (const Fighter& f : s.fighters) AddFighter(d, f);
    for (int side = 0; side < FIGHTER_COUNT; ++side)
        for (const RoundStatistics& r : s.rounds[side]) {
            d.Int(r.misses);
            d.Int(r.hits);
            d.Int(r.knockdowns);
            d.Float(r.damage);
        }
    for (int judge = 0; judge < JUDGE_COUNT; ++judge)
        for (int round = 0; round < MAX_ROUNDS; ++round)
            for (int side = 0; side < FIGHTER_COUNT; ++side) d.Int(s.cards[judge][round][side]);
    for (const DamageNumber& n : s.damageNumbers) {
        for (float v : {n.x, n.z, n.driftAngle, n.driftSpeed, n.life, n.strength}) d.Float(v);
        d.Int(n.side);
    }
    const CommentaryList& list = s.commentary;
    d.Int(list.lineCount);
    d.Int(list.firstVisible);
    d.Int(list.crowdFlag);
    for (int i = 0; i < list.lineCount && i < COMMENTARY_LINE_COUNT; ++i) {
        d.Text(list.lines[i].text);
        d.Int(list.lines[i].kind);
        d.Int(list.lines[i].time);
    }
    for (uint32_t t : {s.lastTick, s.lastClockStep, s.lastCount, s.lastClose, s.lastDecision})
        d.Int(t);
}

inline uint64_t RoundEndDigest(const FightState& s) {
    Digest d;
    AddRoundEnd(d, s);
    return d.Value();
}

} // namespace fight_test
