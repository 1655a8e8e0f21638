// SPDX-License-Identifier: GPL-3.0-or-later
/** @file month_advance.cpp Moving the world forward a month. The order of the steps and of
 *  their draws is part of the rule. */
#include "game/career/month_advance.h"

#include <algorithm>

#include "game/career/booking.h"
#include "game/career/finances.h"
#include "game/career/random_events.h"
#include "game/career/rank_index.h"
#include "game/career/training.h"
#include "game/world/generate.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

constexpr int NEW_BOXER_AGE_SPAN = 3;
constexpr int RETIRED_RANK = 199;
constexpr float REPUTATION_STEP = 0.2f;
constexpr float MAX_REPUTATION = 9.0f;

int16_t StandingValue(const BoxerRecord& b) {
    float sum = 0;
    for (float s : b.skill) sum += s;
    int ageBand = std::max(1, b.age / 5);
    return static_cast<int16_t>(sum * static_cast<float>(20 - b.category) /
                                static_cast<float>(ageBand));
}

// The world's boxers by category and rank through one month advance.
RankIndex rankIndex;

// A retired boxer's record is reused for a young newcomer. He joins his new category at
// the bottom of its ranking, so the ranks there stay 1..n without a gap.
void ReplaceRetiredBoxer(int index) {
    rankIndex.Remove(index);
    CreateBoxer(index, NEW_BOXER_AGE_SPAN);
    BoxerRecord& b = world.boxers[index];
    b.rank = static_cast<int16_t>(rankIndex.CountInCategory(b.category) + 1);
    rankIndex.Add(index);
}

// The fight of a challenge: the higher skill sum wins; the winner takes the loser's rank.
bool FightChallenge(BoxerRecord& c, BoxerRecord& t) {
    int challengerSum = FightSkillSum(c);
    if (challengerSum <= FightSkillSum(t)) return false;
    ++c.wins;
    ++t.losses;
    if (R(999) < challengerSum) ++c.koWins;
    std::swap(c.rank, t.rank);
    c.fitness = 1;
    t.fitness = 1;
    return true;
}

// Challenge through the index: the same target a scan of the world would find.
void IndexedChallenge(int challenger, int targetRank) {
    BoxerRecord& c = world.boxers[challenger];
    const int target = rankIndex.FirstNotPlayers(c.category, targetRank);
    if (target < 0) return;
    rankIndex.Remove(challenger);
    rankIndex.Remove(target);
    FightChallenge(c, world.boxers[target]);
    rankIndex.Add(challenger);
    rankIndex.Add(target);
}

void ShiftRankHistory(BoxerRecord& b) {
    for (int k = RANK_HISTORY_MONTHS - 1; k > 0; --k) b.rankHistory[k] = b.rankHistory[k - 1];
    b.rankHistory[0] = b.rank;
}

// The boxer leaves the stable as a free agent; the selection moves to the first stable boxer.
void ContractRunsOut(int slot) {
    int boxer = world.manager.stable[slot];
    BoxerRecord& b = world.boxers[boxer];
    RaiseMessage(MESSAGE_CONTRACT_RAN_OUT);
    world.eventBoxer = static_cast<int16_t>(boxer);
    b.owner = OWNER_FREE;
    b.contractMonths = 0;
    FreePendingFights(boxer);
    RemoveFromStable(slot);
    SelectStableSlot(0);
}

// Returns false when the career ended and the advance must stop where it is.
bool RunDownContracts() {
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) CloseSlotMonth(slot);
    // Each boxer of the stable once, whoever leaves before him.
    int16_t boxers[STABLE_SLOTS];
    std::copy(std::begin(world.manager.stable), std::end(world.manager.stable), boxers);
    for (int16_t boxer : boxers) {
        int slot = StableSlotOf(boxer);
        if (slot < 0 || !IsBoxerIndex(boxer)) continue;
        BoxerRecord& b = world.boxers[boxer];
        --b.contractMonths;
        if (b.contractMonths < 1 && world.stableCount <= 1) {
            world.careerOver = 1;
            RaiseMessage(MESSAGE_LAST_CONTRACT_RAN_OUT);
            return false;
        }
        if (b.contractMonths < 1 && !b.retiring) {
            ContractRunsOut(slot);
            continue;
        }
        MonthlyTraining(slot);
        OfferSponsor(slot);
    }
    return true;
}

void AgeStableBoxer(int boxer) {
    BoxerRecord& b = world.boxers[boxer];
    ++b.age;
    if (b.age > 33) {
        for (Skill s : {STRENGTH, ENDURANCE, AGILITY, QUICKNESS, STAMINA}) {
            b.skill[s] -= static_cast<float>(R(4) + 1);
            b.potential[s] = static_cast<int16_t>(b.potential[s] - (R(4) + 1));
        }
        b.skill[TECHNIQUE] -= static_cast<float>(R(2) + 1);
        b.potential[TECHNIQUE] = static_cast<int16_t>(b.potential[TECHNIQUE] - (R(2) + 1));
        // A cap that falls takes the skill down with it.
        for (Skill s : FIGHT_SKILLS)
            b.skill[s] = std::min(b.skill[s], static_cast<float>(b.potential[s]));
    }

    if (b.retiring && b.age > 34 && !MessageShowing()) {
        RaiseMessage(MESSAGE_BOXER_RETIRED);
        world.eventBoxer = static_cast<int16_t>(boxer);
        int oldRank = b.rank;
        b.owner = OWNER_RETIRED;
        b.rank = RETIRED_RANK;
        // Those behind him move up into the place he leaves.
        for (int i = 0; i < BOXER_COUNT; ++i) {
            BoxerRecord& other = world.boxers[i];
            if (i != boxer && other.category == b.category && other.rank >= oldRank) --other.rank;
        }
        b.contractMonths = 0;
        FreePendingFights(boxer);
        RemoveFromStable(StableSlotOf(boxer));
        SelectStableSlot(0);
        return;
    }

    if (b.age > 35 && R(50) > world.manager.attributes[ATTRIBUTE_PSYCHOLOGY] && !MessageShowing() &&
        world.stableCount > 1) {
        b.retiring = 1;
        RaiseMessage(MESSAGE_RETIREMENT_ANNOUNCED);
        world.eventBoxer = static_cast<int16_t>(boxer);
    }
    b.value = StandingValue(b);
}

void TurnOfTheYear() {
    world.month = 0;
    ++world.year;
    int16_t boxers[STABLE_SLOTS];
    std::copy(std::begin(world.manager.stable), std::end(world.manager.stable), boxers);
    for (int16_t boxer : boxers) {
        if (IsBoxerIndex(boxer) && StableSlotOf(boxer) >= 0) AgeStableBoxer(boxer);
    }
    ++world.manager.age;
}

void MoveReputation() {
    int wins = 0, losses = 0, draws = 0;
    for (int16_t r : world.recentResults) {
        wins += r == 1;
        losses += r == 2;
        draws += r == 3;
    }
    int topTen = 0;
    for (int slot = 0; slot < 5; ++slot) {
        int boxer = world.manager.stable[slot];
        if (IsBoxerIndex(boxer) && world.boxers[boxer].rank < 10) ++topTen;
    }
    float& reputation = world.manager.reputation;
    if (wins > losses + draws && topTen > 0) reputation += REPUTATION_STEP;
    if (losses > wins + draws) reputation -= REPUTATION_STEP;
    reputation = std::clamp(reputation, 0.0f, MAX_REPUTATION);
    int managerWins = world.manager.counters[COUNTER_WINS];
    if (managerWins > 25) reputation = std::max(reputation, 4.0f);
    if (managerWins > 45) reputation = std::max(reputation, 7.0f);
    if (managerWins > 65) reputation = std::max(reputation, 9.0f);
}

void ManagerAge() {
    if (!MessageShowing() && world.manager.age == 60 && !world.managerAgeNoticeShown) {
        RaiseMessage(MESSAGE_MANAGER_AT_60);
        world.managerAgeNoticeShown = 1;
    }
    if (world.manager.age == 61) {
        RaiseMessage(MESSAGE_MANAGER_RETIRES);
        world.careerOver = 1;
    }
}

void KeepStableSkillsAlive() {
    world.stableCount = static_cast<int16_t>(OccupiedStableSlots());
    for (int16_t boxer : world.manager.stable) {
        if (!IsBoxerIndex(boxer)) continue;
        BoxerRecord& b = world.boxers[boxer];
        for (Skill s : FIGHT_SKILLS) {
            b.skill[s] = std::max(b.skill[s], 1.0f);
            b.potential[s] = std::max<int16_t>(b.potential[s], 2);
        }
    }
}

} // namespace

void FreeAgentDrift(int boxer) {
    BoxerRecord& b = world.boxers[boxer];
    const float d = static_cast<float>(R(30) - 15) / 10.0f;
    constexpr Skill drifting[] = {AGILITY, CHARISMA, ENDURANCE, QUICKNESS, STAMINA, STRENGTH};
    for (Skill s : drifting) {
        float& skill = b.skill[s];
        if (R(159) > skill && skill + d > 10 && skill + d < b.potential[s] && skill > 1 &&
            skill < 98)
            skill += d;
    }
    b.fitness = static_cast<int16_t>(std::min(b.fitness + 1, 10));
    for (Skill s : drifting) {
        float& skill = b.skill[s];
        skill = std::min(skill, 99.0f);
        if (skill < 5) {
            // A worn-out skill comes back a little, never past its cap.
            skill = static_cast<float>(R(5) + 5);
            skill = std::min(skill, static_cast<float>(b.potential[s]));
        }
    }
}

bool Challenge(int challenger, int targetRank) {
    BoxerRecord& c = world.boxers[challenger];
    for (int i = 0; i < BOXER_COUNT; ++i) {
        BoxerRecord& t = world.boxers[i];
        if (t.rank == targetRank && t.category == c.category && t.owner != OWNER_PLAYER)
            return FightChallenge(c, t);
    }
    return false;
}

void AdvanceMonth(const MonthAdvanceOptions& options) {
    rankIndex.Build();
    for (int i = 0; i < BOXER_COUNT; ++i) {
        BoxerRecord& b = world.boxers[i];
        if (b.owner == OWNER_FREE) {
            FreeAgentDrift(i);
            if (R(10) < 8 && b.rank > 5 && b.fitness > 4) IndexedChallenge(i, b.rank - 4 + R(2));
        } else if (b.owner == OWNER_RETIRED) {
            ReplaceRetiredBoxer(i);
        }
        ShiftRankHistory(b);
    }

    world.contractWarningShown = 0;
    CloseMonthBooks();
    if (!RunDownContracts()) return;

    if (++world.month > BOOK_MONTHS - 1) TurnOfTheYear();

    OpenMonthBooks();
    MoveReputation();
    if (R(150) < 5 && !MessageShowing() && options.randomEvents) RaiseRandomEvent();
    ManagerAge();
    KeepStableSkillsAlive();
    // The flags follow the schedule: a fight booked months ahead keeps its boxer booked.
    RefreshBookedFlags();
    ClearSelection();
}
