// Nimbel's story and scenario actions: the story attacks his story computer player starts (the
// volley 710, the scatter and volley 711, the scatter and large striker 720, the jump back and
// three rings 730 with its relocation 731, the scatter and patrol strikers 740), the final card
// (the approach 750, the card 751 with its countdown, its end 752), the story card's declarations
// 770 and 771, and the scenario's pose 788, landing 795 and run-ins 797 and 798. They cost
// nothing. Timings and counts come from the battle's difficulty; outside 0..3 the first row holds.
//
// Fields: actionCounters[0] the length of a long sequence (for 740 the story player's signal to
// the patrol strikers), actionCounters[1] 740's lengths, actionValues[0..3] the volley's size and
// spread, the ring sizes, or 731's target height and x.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_action_steps.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/score_data.h"

using shared_objects::DiceF;

namespace {

constexpr uint8_t kScreen = 2;
constexpr int16_t kGatheringSpark = 970;
constexpr int32_t kLandSound = 30;
constexpr int32_t kRunInSound = 31;
constexpr float kStageMiddle = 640.0f;
constexpr int16_t kCountdownSeconds = 60;
constexpr int16_t kFramesPerSecond = 60;

// One gathering spark on a ring of radius 200..599 around the frame's effect point; angle,
// distance and look are drawn in that order.
void Scatter(Nimbel& f) {
    const float a = DiceF(360);
    const float r = 200.0f + DiceF(400);
    const float k = DiceF(7);
    const auto pointX = static_cast<float>(f.FramePointX(kFrameSpawnPoint));
    const auto pointY = static_cast<float>(f.FramePointY(kFrameSpawnPoint));
    f.SpawnObject(kGatheringSpark, f.x + Dir(f) * (CosDeg(-a) * r + pointX), f.y - pointY + SinDeg(-a) * r, f.direction,
                  kFront, a, r, k);
}

// Sparks on every even tick of the first sequence, and of the long one until 30 ticks before its
// length, which it then leaves; true when the tick ends there.
bool Gather(Nimbel& f, int16_t first, int16_t length) {
    const int16_t s = f.sequenceIndex;
    if (s == first && f.sequenceElapsed % 2 == 0)
        Scatter(f);
    if (s != first + 1)
        return false;
    if (f.sequenceElapsed % 2 == 0 && f.sequenceElapsed <= length - 30)
        Scatter(f);
    if (f.sequenceElapsed < length)
        return false;
    f.NextSequence();
    return true;
}

// Sequence s held for `length` ticks, then the next; true when the tick ends there.
bool HoldFor(Nimbel& f, int16_t s, int16_t length) {
    if (f.sequenceIndex != s || f.sequenceElapsed < length)
        return false;
    f.NextSequence();
    return true;
}

void LaunchVolleyStriker(Nimbel& f, float angle, float speed) {
    f.SpawnObject(kVolleyStriker, f.x, f.y + 100.0f, f.direction, kBehind, angle, speed, 0.0f);
}

// The story declaration: the card's banner, the story picture, the gauge emptied, his story
// routine switched on at its state 1 with its counter, plan and roll cleared. Its timer runs on
// through the declaration: the routine set it just before it started the declaration and reads it
// to choose the first attack after it.
void DeclareStory(Nimbel& f, bool restoreLife) {
    f.fighterCounters[Nimbel::kAiCounter] = 0;
    f.fighterCounters[Nimbel::kAiState] = 1;
    f.fighterCounters[Nimbel::kAiPlan] = 0;
    f.fighterCounters[Nimbel::kAiRoll] = 0;
    f.DeclareStoryCardKeepingRoutine(restoreLife);
    f.damageTally = 0;
    f.fighterFlag = 1;
}

// ---- 710, 711: the volleys ----

void UpdateVolley(Nimbel& f) {
    constexpr int16_t kPause[4] = {120, 60, 45, 30};
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.sequenceElapsed > f.actionCounters[0]) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = AtDifficulty(kPause);
        f.PlayCharacterSE(2);
        // The speed's draw is divided as a float: 7.0 to 12.9, not whole steps.
        const float angle = -45.0f - DiceF(90);
        LaunchVolleyStriker(f, angle, 7.0f + DiceF(60) / 10.0f);
    }
}

struct ScatterVolleyValues {
    int16_t length;
    float strikers;
    float spread;
};
constexpr ScatterVolleyValues kScatterVolley[4] = {{180, 4, 7}, {150, 6, 8}, {120, 8, 8}, {120, 10, 10}};

void UpdateScatterVolley(Nimbel& f) {
    f.CheckGroundLost();
    if (Gather(f, 0, f.actionCounters[0]) || HoldFor(f, 3, f.actionCounters[0]))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        const ScatterVolleyValues& v = AtDifficulty(kScatterVolley);
        f.actionCounters[0] = v.length;
        f.actionValues[0] = v.strikers;
        f.actionValues[1] = v.spread;
    }
    if (f.SequenceBegins(3)) {
        f.actionCounters[0] = 180;
        f.PlayCharacterSE(2);
        const auto spread = static_cast<uint32_t>(TruncToInt(f.actionValues[1] * 10.0f));
        const int32_t strikers = TruncToInt(f.actionValues[0]);
        for (int32_t i = 0; i < strikers; ++i) {
            const float angle = -60.0f - DiceF(120);
            LaunchVolleyStriker(f, angle, 7.0f + DiceF(spread) / 10.0f);
        }
    }
}

// ---- 720: the large striker ----

void UpdateScatterLarge(Nimbel& f) {
    constexpr int16_t kLength[4] = {180, 120, 90, 60};
    f.CheckGroundLost();
    if (Gather(f, 0, f.actionCounters[0]) || HoldFor(f, 3, f.actionCounters[0]))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.actionCounters[0] = AtDifficulty(kLength);
    if (f.SequenceBegins(3)) {
        f.actionCounters[0] = 120;
        f.PlayCharacterSE(22);
        f.SpawnObject(kLargeStriker, f.x, f.y + 100.0f, f.direction, kBehind, 0.0f, 0.0f, 9.0f);
    }
}

// ---- 730, 731: the rings and the relocation ----

constexpr float kRingSizes[4][3] = {{8, 6, 0}, {10, 8, 6}, {10, 8, 12}, {12, 10, 16}};
constexpr float kRingSpeed = 7.0f;

void LaunchRing(Nimbel& f, float size, int8_t facing, float speed) {
    const int32_t n = TruncToInt(size);
    for (int32_t i = 0; i < n; ++i)
        f.SpawnObject(kRingStriker, f.x, f.y + 100.0f, facing, kBehind,
                      360.0f * static_cast<float>(i) / static_cast<float>(n), 0.0f, 0.0f, speed);
}

void UpdateRings(Nimbel& f) {
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 0)
        f.CheckGroundLost();
    else if (s == 1)
        f.vy -= f.ay;
    // 2., 3.
    if (Gather(f, 2, f.actionCounters[0]))
        return;
    // 4.
    if (s == 2 || s == 3) {
        f.vx *= 0.98f;
        f.vy *= 0.98f;
    }
    // 5., 6.
    if (HoldFor(f, 5, f.actionCounters[0]) || f.StepAnimationInto(kActionStand))
        return;
    // 7.
    if (f.SequenceBegins(1)) {
        f.vx = DiceF(20) / 10.0f - 10.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
    }
    // 8.
    if (f.SequenceBegins(3))
        f.actionCounters[0] = 60;
    // 9.
    if (f.SequenceBegins(5)) {
        f.actionCounters[0] = 90;
        const float(&sizes)[3] = AtDifficulty(kRingSizes);
        for (int i = 0; i < 3; ++i)
            f.actionValues[i] = sizes[i];
        f.actionValues[3] = kRingSpeed;
        f.PlayCharacterSE(22);
        const auto back = static_cast<int8_t>(-f.direction);
        LaunchRing(f, f.actionValues[0], f.direction, 2.0f * kRingSpeed);
        LaunchRing(f, f.actionValues[1], back, kRingSpeed);
        LaunchRing(f, f.actionValues[2], back, 3.0f * kRingSpeed);
    }
    // 10.
    if (f.SequenceBegins(7)) {
        f.SetAction(731);
        f.ClearMotion();
    }
}

void UpdateRelocation(Nimbel& f) {
    // 1.
    if (f.StepAnimation()) {
        f.SetAction(730);
        f.SetSequence(2);
        return;
    }
    // 2.
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 0;
        f.actionValues[0] = f.y <= f.GetFloorHeight() ? 150.0f + DiceF(100) : 50.0f + DiceF(250);
        f.actionValues[1] = f.x > kStageMiddle ? 100.0f + DiceF(480) : 1180.0f - DiceF(480);
        f.direction = f.actionValues[1] >= f.x ? 1 : -1;
    }
    if (f.sequenceIndex < 1)
        return;
    // 3.
    f.vx = (f.actionValues[1] - f.x) * Dir(f) * 0.05f;
    f.vy = (f.actionValues[0] - f.y) * 0.05f;
    // 4.
    if (f.sequenceElapsed >= 30)
        f.NextSequence();
}

// ---- 740: the patrol strikers ----

void UpdatePatrol(Nimbel& f) {
    f.CheckGroundLost();
    if (Gather(f, 0, f.actionCounters[1]) || HoldFor(f, 3, f.actionCounters[1]))
        return;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.actionCounters[0] = 0;
        f.actionCounters[1] = 0;
        return;
    }
    if (f.SequenceBegins(1))
        f.actionCounters[1] = 90;
    if (f.SequenceBegins(3)) {
        f.actionCounters[1] = 240;
        f.PlayCharacterSE(2);
        f.SpawnObject(kPatrolStriker, f.x, f.y + 100.0f, f.direction, kFront, 0.0f, 580.0f, 0.0f);
        f.SpawnObject(kPatrolStriker, f.x, f.y + 100.0f, static_cast<int8_t>(-f.direction), kFront, 180.0f, 580.0f,
                      0.0f);
    }
}

// ---- 750, 751, 752: the final card ----

void StartCountdown(Nimbel& f) {
    f.counterDisplayValue = kCountdownSeconds;
    f.storyCountdownFrames = kFramesPerSecond;
}

void UpdateFinalApproach(Nimbel& f) {
    const int16_t s = f.sequenceIndex;
    if (s >= 1 && s <= 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            f.ClearMotion();
            f.x = kStageMiddle;
            return;
        }
    }
    if (f.StepAnimationInto(751))
        return;
    if (f.SequenceBegins(1)) {
        f.ay = 0.5f;
        StartCountdown(f);
        f.vy = 15.0f;
        // The jump ends at the middle of the stage.
        f.vx = Dir(f) * (kStageMiddle - f.x) / 60.0f;
    }
}

void UpdateFinalCard(Nimbel& f) {
    if (f.counterDisplayValue <= 0) {
        f.SetAction(752);
        return;
    }
    if (f.StepAnimationInto(751))
        return;
    if (f.SequenceBegins(1)) {
        DeclareStory(f, false);
        f.storyCardPhase = 1;
        f.gaugeState = 1;
        StartCountdown(f);
        f.SpawnObject(shared_objects::kCounterDisplay, 180.0f, 130.0f, 1, kScreen, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(shared_objects::kGaugeOrnament, f.x, f.y + 100.0f, f.direction, kBehind, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kFinalStriker, f.x, f.y, f.direction, kBehind, 0.0f, 0.0f, 5.0f);
        f.PlayCharacterSE(37);
    }
}

// The card outlasted: its challenge record is written and the round ends on time.
void SettleFinalCard(Nimbel& f) {
    CScoreData* score = GetScoreData();
    if (score != nullptr && !f.hand.empty())
        score->CountChallengeClear(f.target != nullptr ? f.target->characterId : -1, f.characterId,
                                   static_cast<uint16_t>(f.hand.front().id), f.storySpellTimer);
    f.storyCardDeclared = 0;
    f.knockedOut = 3;
    FadeBgm(3000, 0);
}

void UpdateFinalCardEnd(Nimbel& f) {
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 60)
            f.SpawnObject(shared_objects::kTimedFade, 0.0f, 0.0f, 1, kScreen, 1.0f, 0.0f, 0.0f);
        if (f.sequenceElapsed == 240)
            SettleFinalCard(f);
    }
    f.StepAnimationInto(752);
}

// ---- 770, 771: the story card's declarations ----

void UpdateDeclaration(Nimbel& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (!f.FrameBegins(0, 6))
        return;
    DeclareStory(f, true);
    if (f.action != 770)
        return;
    f.storyCardPhase = 1;
    f.gaugeState = 1;
    f.SpawnObject(shared_objects::kGaugeBar, 180.0f, 130.0f, 1, kScreen, 0.0f, 0.0f, 0.0f);
    f.SpawnObject(shared_objects::kGaugeOrnament, f.x, f.y + 100.0f, f.direction, kBehind, 0.0f, 0.0f, 1.0f);
}

// ---- 795, 797, 798: the scenario's landing and run-ins ----

void UpdateRunIn(Nimbel& f) {
    const bool left = f.action == 797;
    const float stop = left ? 480.0f : 800.0f;
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.PlaySE(kLandSound);
            f.SetSequence(3);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            return;
        }
    }
    if (f.sequenceIndex == 3) {
        f.vx -= 0.75f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.x = stop;
        }
        if (left ? f.x > stop : f.x < stop)
            f.x = stop;
    }
    f.StepAnimationInto(left ? kActionStand : kActionStoryIdle);
}

}  // namespace

bool Nimbel::StartStoryAction() {
    switch (action) {
        case 710:
        case 711:
            ClearMotion();
            actionCounters[0] = action == 710 ? 0 : 1;
            return true;
        case 720:
        case 721:
        case 730:
            ClearMotion();
            return true;
        case 740:
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            return true;
        case 797:
        case 798:
            ClearMotion();
            PlaySE(kRunInSound);
            vx = 12.0f;
            actionCounters[0] = 0;
            vy = 0.0f;
            ay = 0.5f;
            return true;
        default:
            return false;
    }
}

void Nimbel::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateVolley(*this);
            return;
        case 711:
            UpdateScatterVolley(*this);
            return;
        case 720:
            UpdateScatterLarge(*this);
            return;
        case 730:
            UpdateRings(*this);
            return;
        case 731:
            UpdateRelocation(*this);
            return;
        case 740:
            UpdatePatrol(*this);
            return;
        case 750:
            UpdateFinalApproach(*this);
            return;
        case 751:
            UpdateFinalCard(*this);
            return;
        case 752:
            UpdateFinalCardEnd(*this);
            return;
        case 770:
        case 771:
            UpdateDeclaration(*this);
            return;
        case 788:
            StepAnimationInto(kActionStoryIdle);
            return;
        case 795:
            UpdateLoudDrop(*this);
            return;
        case 797:
        case 798:
            UpdateRunIn(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
