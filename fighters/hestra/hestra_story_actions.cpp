// Hestra's system-card actions 695 (the burst) and 696 (the counter out of a guard), and her story
// actions: the slash beam 710, the flower barrage 720 (a dash off the stage, then one homing
// emitter or a barrage of flowers, and back), the ground runner 730 and the rush 731, the flight to
// the middle of the stage 740 from which her companion fires its story barrage, the declaration
// 770, the drop entrance 795 and the run-in entrances 797 and 798.
//
// Fields: actionCounters[0] 710's cue for its beam (1 at 1:5), 720's flowers thrown;
// actionCounters[1] and [2] 720's barrage interval and count.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character_common_rules.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_story_steps.h"

using common_actions::kEffectLayerBack;
using common_actions::kEffectLayerFront;
using namespace hestra_story;

namespace {

constexpr float kStageMiddleX = 640.0f;
constexpr float kFlightHeight = 350.0f;

constexpr int16_t kSlashObject = 900;
constexpr int16_t kFlowerObject = 901;
constexpr int16_t kRunnerObject = 902;

void DashOff(Hestra& f) {
    f.vx = 30.0f;
    f.SpawnEffect(kEffectRush, f.AheadX(200.0f), f.y, f.direction, kEffectLayerBack);
    f.pivotOffsetX = 35.0f;
    f.pivotOffsetY = 70.0f;
    f.PlayCharacterSE(50);
}

// ---- 695, 696 ----

void UpdateCardBurst(Hestra& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5)) {
        f.PlaySE(55);
        for (int i = 0; i < 3; ++i)
            f.SpawnEffect(140, f.x, f.y + 100.0f, f.direction, kEffectLayerFront);
        f.SpawnEffect(141, f.x, f.y + 100.0f, f.direction, kEffectLayerBack);
        f.SpawnEffect(142, f.x, f.y, f.direction, kEffectLayerBack);
    }
}

// Its slowing is one of its frame events: it starts on the frame the step shows as 5.
void UpdateGuardCounter(Hestra& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4))
        f.vx = 20.0f;
    if (f.FrameBegins(0, 5))
        f.PlaySE(29);
    if (f.frameIndex >= 5)
        f.SlowBy(2.0f);
}

// ---- 710 ----

// Eight debris pieces in a ring, each a random 0..17 degrees on from its eighth of the circle.
void DebrisRing(Hestra& f, float atX) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(RandomInt(18)) + 45.0f * static_cast<float>(i) + 22.5f;
        const bool behind = a < 0.0f || a > 180.0f;
        f.SpawnObject(kSlashObject, atX, f.y, f.direction, behind ? kLayerBehind : kLayerFront, a, 20.0f, 5.0f);
    }
}

void UpdateSlashBeam(Hestra& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 7)) {
        f.SpawnObject(kSlashObject, f.AheadX(140.0f), f.y + 20.0f, f.direction, kLayerFront, -120.0f, 0.0f, 0.0f);
        if (Difficulty() == 3)
            f.SpawnObject(kSlashObject, f.AheadX(140.0f), f.y + 20.0f, f.direction, kLayerFront, -95.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(12);
        DebrisRing(f, f.AheadX(140.0f));
    }
    if (f.FrameBegins(1, 5)) {
        f.actionCounters[0] = 1;
        f.PlayCharacterSE(15);
        DebrisRing(f, f.x);
    }
}

// ---- 720 ----

// The barrage's interval and count. The table by difficulty is set first and then overridden by
// every 10 frames and 20 flowers, whatever the difficulty: the later setting is the one kept.
void SetBarrage(Hestra& f) {
    constexpr int16_t kByDifficulty[4][2] = {{20, 10}, {16, 12}, {13, 15}, {10, 20}};
    f.actionCounters[1] = kByDifficulty[Difficulty()][0];
    f.actionCounters[2] = kByDifficulty[Difficulty()][1];
    f.actionCounters[1] = 10;
    f.actionCounters[2] = 20;
}

// Sequences 1 and 2 run out after 270 frames: she turns and dashes back (the frame goes on to
// the animation step, in sequence 3).
void TurnBack(Hestra& f) {
    f.SlowBy(1.0f);
    if (f.sequenceElapsed <= 269)
        return;
    f.SetSequence(3);
    f.direction = static_cast<int8_t>(-f.direction);
    f.vx = 25.0f;
}

void UpdateFlowerBarrage(Hestra& f) {
    const int16_t s = f.sequenceIndex;
    if ((s == 0 && f.frameIndex < 7) || (s == 3 && f.frameIndex > 0))
        f.CheckGroundLost();
    if (s == 1) {
        const Character* opponent = f.Opponent();
        if (f.sequenceElapsed == 30 && opponent != nullptr)
            f.SpawnObject(kFlowerObject, opponent->x, opponent->y + 100.0f, f.direction, kLayerFront, 0.0f, 20.0f,
                          6.0f);
        TurnBack(f);
    } else if (s == 2) {
        const int16_t interval = f.actionCounters[1];
        // No flower while the interval is 0.
        if (f.sequenceElapsed > 59 && interval > 0 && f.sequenceElapsed % interval == 0 &&
            f.actionCounters[0] < f.actionCounters[2]) {
            const auto a = static_cast<float>(RandomInt(360));
            const auto y1 = static_cast<float>(RandomInt(640)) + 100.0f;
            const auto x1 = static_cast<float>(RandomInt(1200)) + 40.0f;
            f.SpawnObject(kFlowerObject, x1, y1, f.direction, kLayerFront, a, 20.0f, 8.0f);
            ++f.actionCounters[0];
        }
        TurnBack(f);
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.SequenceBegins(1) && RandomInt(100) <= 50) {
        SetBarrage(f);
        f.SetSequence(2);
    }
    if (f.FrameBegins(0, 7))
        DashOff(f);
    if (f.sequenceIndex == 0 && f.frameIndex == 7)
        f.StretchOut();
    if (f.sequenceIndex == 3) {
        if (f.frameIndex == 0)
            f.StretchBack();
        if (f.frameIndex >= 2)
            f.vx = std::max(f.vx - 0.5f, 0.0f);
        if (f.FrameBegins(3, 1))
            f.ResetRenderState();
    }
}

// ---- 730, 731 ----

void UpdateRunner(Hestra& f) {
    const bool rush = f.action == 731;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, rush ? 6 : 11)) {
        if (rush)
            f.SpawnObject(kRunnerObject, f.AheadX(100.0f), f.y - 20.0f, f.direction, kLayerFront, 0.0f, 120.0f, 6.0f);
        else
            f.SpawnObject(kRunnerObject, f.AheadX(100.0f), f.y, f.direction, kLayerFront, 0.0f, 10.0f, 5.0f);
        f.PlayCharacterSE(rush ? 55 : 52);
        f.ShakeCamera(10.0f);
    }
}

// ---- 740 ----

// Her motion in sequences 1 and 2 belongs to the frame the step shows.
void UpdateFlight(Hestra& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 7)) {
        DashOff(f);
        f.companionOrder = 10;
    }
    if (f.sequenceIndex == 0 && f.frameIndex == 7)
        f.StretchOut();
    // Each sequence's row is one state of a frame: the frame that moves on into sequence 2 still
    // flies by sequence 1's speeds, and she is held at the middle from the next frame.
    if (f.sequenceIndex == 1) {
        if (f.SequenceBegins(1))
            f.ResetRenderState();
        f.vx = Within30(static_cast<float>(f.direction) * (kStageMiddleX - f.x) / 30.0f);
        f.vy = Within30((kFlightHeight - f.y) / 30.0f);
        if (f.sequenceElapsed > 119)
            f.NextSequence();
    } else if (f.sequenceIndex == 2) {
        f.x = kStageMiddleX;
        f.y = kFlightHeight;
    }
}

// ---- 770 ----

void UpdateDeclaration(Hestra& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    // Every hit makes her declare again, at full life.
    if (f.FrameBegins(0, 7))
        f.DeclareStoryCard(kCpuState);
}

// ---- 795, 797, 798 ----

void Land(Hestra& f) {
    f.SetSequence(1);
    f.y = f.GetFloorHeight();
}

void UpdateDropEntrance(Hestra& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            Land(f);
            f.ClearMotion();
            f.PlaySE(30);
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

void UpdateRunIn(Hestra& f) {
    const bool fromLeft = f.action == 797;
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.PlaySE(30);
            Land(f);
            f.vy = 0.0f;
            return;
        }
    } else if (f.sequenceIndex == 1) {
        f.SlowBy(0.2f);
        if (fromLeft && f.x > 480.0f) {
            f.x = 480.0f;
            f.vx = 0.0f;
        }
        if (!fromLeft && f.x < 800.0f) {
            f.x = 800.0f;
            f.vx = 0.0f;
        }
    }
    f.StepAnimationInto(fromLeft ? kActionStand : kActionStoryIdle);
}

}  // namespace

void Hestra::UpdateStoryAction() {
    switch (action) {
        case 695:
            UpdateCardBurst(*this);
            return;
        case 696:
            UpdateGuardCounter(*this);
            return;
        case 710:
            UpdateSlashBeam(*this);
            return;
        case 720:
            UpdateFlowerBarrage(*this);
            return;
        case 730:
        case 731:
            UpdateRunner(*this);
            return;
        case 740:
            UpdateFlight(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 795:
            UpdateDropEntrance(*this);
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
