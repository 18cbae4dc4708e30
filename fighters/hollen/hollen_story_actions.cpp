// Hollen's system-card actions and scenario poses: her own burst of system card 0 (695) and push
// of system card 1 (696); the scenario leaps 780 (a leap in place, a walk in sequence 5 that the
// scenario codes start and stop, a leap back onto x 480), the scripted pose 788 with its loop of
// sequences 24..26, the launch 791 up and away, the drop 795, and the walks in 797 and 798 that
// land and slow to a stop no further in than x 480 or 800.
#include <algorithm>

#include "fighter/story_entrances.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"

namespace {

constexpr int16_t kCardBurst = 695;
constexpr int16_t kCardPush = 696;
constexpr int16_t kLaunch = 791;
constexpr int16_t kDrop = 795;
constexpr int16_t kWalkInLeft = 797;
constexpr int16_t kWalkInRight = 798;
constexpr int32_t kTakeOff = 63;
constexpr int32_t kOwnSoundEntry = 5;

void Lands(Hollen& f) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
}

// ---- 695, 696 ----

void UpdateCardBurst(Hollen& f) {
    constexpr int32_t kSound = 55, kSpark = 140, kRing = 141, kGlow = 142;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 5))
        return;
    f.PlaySpellCardSystemSound(kSound);
    for (int i = 0; i < 3; ++i)
        f.SpawnEffect(kSpark, f.x, f.y + 100.0f, f.direction, 1);
    f.SpawnEffect(kRing, f.x, f.y + 100.0f, f.direction, -1);
    f.SpawnEffect(kGlow, f.x, f.y + 100.0f, f.direction, -1);
}

void UpdateCardPush(Hollen& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 6)
        f.SlowBy(3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.vx = 15.0f;
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

// ---- 780 ----

// Each landing frame runs on: the landing sequence takes its first step in the frame she lands.
void UpdateScenarioLeaps(Hollen& f) {
    const int16_t s = f.sequenceIndex;
    if (s >= 1 && s <= 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            Lands(f);
            f.SetSequence(4);
        }
    } else if (s == 5) {
        f.vx = 5.0f;
    } else if (s >= 7 && s <= 9) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.x = 480.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(10);
        }
    }
    if (f.StepAnimation() || f.SequenceBegins(5) || f.SequenceBegins(11)) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vy = 20.0f;
        f.ay = 0.75f;
        f.SpawnEffect(kTakeOff, f.x, f.y, f.direction, 1);
    } else if (f.SequenceBegins(7)) {
        f.vx = (f.x - 480.0f) / 40.0f;
        f.vy = 15.0f;
        f.ay = 0.75f;
    }
}

// ---- 788, 791 ----

void UpdateScenarioPose(Hollen& f) {
    if (f.StepAnimation() || f.SequenceBegins(4)) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.SequenceBegins(26))
        f.SetSequence(24);
}

void UpdateLaunch(Hollen& f) {
    f.vy = std::max(0.0f, f.vy - f.ay);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnEffect(kTakeOff, f.x, f.y, f.direction, 1);
        f.scenarioAirFlag = 0;
        f.vx = 20.0f;
        f.vy = 20.0f;
        f.ay = 0.2f;
    }
}

// ---- 797, 798 ----

// The walk in: down onto the floor in sequence 0, then slowing by 1 a frame, never further in than
// x 480 (797, from the left) or 800 (798, from the right).
void UpdateWalkIn(Hollen& f) {
    UpdateSlideIn(f, 1.0f, f.action == kWalkInLeft ? kSlideInFromLeft : kSlideInFromRight);
}

}  // namespace

bool Hollen::StartStoryActionValues() {
    switch (action) {
        case kWalkInLeft:
        case kWalkInRight:
            actionCounters[0] = 0;
            PlayCharacterSE(kOwnSoundEntry);
            return true;
        default:
            return StartStoryMoveValues();
    }
}

void Hollen::UpdateStoryAction() {
    switch (action) {
        case kCardBurst:
            UpdateCardBurst(*this);
            return;
        case kCardPush:
            UpdateCardPush(*this);
            return;
        case kScenarioLeaps:
            UpdateScenarioLeaps(*this);
            return;
        case kScenarioPose:
            UpdateScenarioPose(*this);
            return;
        case kLaunch:
            UpdateLaunch(*this);
            return;
        case kDrop:
            UpdateQuietDrop(*this);
            return;
        case kWalkInLeft:
        case kWalkInRight:
            UpdateWalkIn(*this);
            return;
        default:
            if (!UpdateStoryMove())
                UpdateFallback();
            return;
    }
}
