// Tundrel's story actions: the story dash 707 and back hop 708, the vortices 710 (drawing, 900) and
// 711 (scattering, 901), the boulder barrage 720 (910), the leap 750 into the slam 751 with its held
// boulder 940, the entrance 770 that declares the story card, and the scenario entrances: the
// descent onto the opponent 795 and the jump-ins 797, 798. The giant form 730 and the chase 740 are
// in their own files.
//
// Fields: 751 actionValues[0] the pull on the opponent, actionCounters[1] 1 once thrown; 795
// actionValues[0] the swing (200 at its start, shrinking), actionValues[1] the x it lands on,
// actionCounters[2] the scenario's release (code 107), as for 797 and 798.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/story_dashes.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

// The sparks rise in front of him whatever their angle.
const Tundrel::Ring Tundrel::kSparkBurst{kSpark, 8, -20, 45, 40, 12, 13, 0.0f, false};

namespace {

// The value of the battle's difficulty; outside 0..3 `kept`.
float ByLevel(const float (&values)[4], float kept) {
    const float* value = ByDifficulty(values);
    return value != nullptr ? *value : kept;
}

// A rising spark at his middle, drifting off at a random angle.
void RisingSpark(Tundrel& f) {
    const auto angle = static_cast<float>(RandomSigned(360));
    const float speed = static_cast<float>(RandomSigned(50)) * 0.1f + 6.0f;
    f.SpawnObject(kSpark, f.x, f.y + 100.0f, f.direction, kFront, angle, speed, 1.0f);
}

constexpr Tundrel::Ring kLandingDebris{kDebris, 10, -20, 36, 40, 30, 8, 1.0f};

// ---- 710, 711 ----

void UpdateVortexCall(Tundrel& f, int16_t vortex, int32_t voice) {
    static constexpr float kHold[4] = {120.0f, 180.0f, 240.0f, 240.0f};
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 10 == 0)
            f.ShakeCamera(4.0f);
        const float hold = ByLevel(kHold, -1.0f);
        if (hold >= 0.0f && static_cast<float>(f.sequenceElapsed) >= hold)
            f.NextSequence();
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(voice);
        f.SpawnObject(vortex, f.x, f.y + 100.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
    }
}

// ---- 720 ----

void UpdateBarrage(Tundrel& f) {
    static constexpr float kLaunchers[4] = {41.0f, 81.0f, 121.0f, 200.0f};
    constexpr int32_t kQuakeEffect = 127;
    constexpr int32_t kVoice = 59;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (!f.FrameBegins(0, 7))
        return;
    f.ShakeCamera(10.0f);
    const float launcher = ByLevel(kLaunchers, 0.0f);
    const bool both = BattleStateInstance.difficulty == 2 || BattleStateInstance.difficulty == 3;
    if (both)
        f.SpawnObject(kBarrage, f.AheadX(100.0f), f.y, f.direction, kFront, launcher, 8.0f, 9.0f);
    const auto second = static_cast<int8_t>(both ? -f.direction : f.direction);
    f.SpawnObject(kBarrage, f.AheadX(100.0f), f.y, second, kFront, launcher, 8.0f, 9.0f);
    f.SpawnEffect(kQuakeEffect, f.x, f.y, f.direction, -1);
    f.PlayCharacterSE(kVoice);
}

// ---- 750, 751 ----

void UpdateLeap(Tundrel& f) {
    if (f.sequenceIndex == 1) {
        f.vy -= f.ay;
        if (f.vy <= 0.0f) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.SetAction(751);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 0.0f;
        f.vy = 15.0f;
        f.ay = 0.5f;
    }
}

// The slam holds the boulder over his head while it pulls the opponent in.
void PullOpponent(Tundrel& f) {
    static constexpr float kMostPull[4] = {3.0f, 4.0f, 5.0f, 6.0f};
    f.ShakeCamera(2.0f);
    const float most = ByLevel(kMostPull, f.actionValues[0]);
    f.actionValues[0] = std::min(most, f.actionValues[0] + 0.1f);
    float pull = f.actionValues[0];
    if (const Character* opponent = f.target) {
        const bool facesAway = (opponent->x > f.x && opponent->direction > 0) || (opponent->x < f.x && opponent->direction < 0);
        if (facesAway)
            pull = -pull;
    }
    f.pushOpponentX = pull;
    if (f.sequenceElapsed >= 300)
        f.NextSequence();
}

void UpdateBoulderSlam(Tundrel& f) {
    static constexpr float kHeldSequence[4] = {7.0f, 7.0f, 8.0f, 9.0f};
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 2)) {
        const float dx = -10.0f;
        f.SpawnObject(kFinalBoulder, f.AheadX(dx), f.y + 250.0f, f.direction, kFront, 0.0f, 0.0f,
                      ByLevel(kHeldSequence, 0.0f));
        f.SpawnObject(kFinalBoulder, f.AheadX(dx), f.y + 250.0f, f.direction, kFront, 0.0f, 0.0f, 3.0f);
        f.SpawnObject(kFinalBoulder, f.AheadX(dx), f.y + 250.0f, f.direction, kFront, 0.0f, 0.0f, 18.0f);
    }
    if (f.sequenceIndex == 1)
        PullOpponent(f);
    if (f.FrameBegins(2, 2)) {
        f.TurnTowardOpponent();
        f.actionCounters[1] = 1;
        f.actionCounters[0] = f.DebrisBurst(6, 40.0f, 0.0f);  // the last piece's side is kept
    }
    if (f.FrameBegins(2, 9))
        f.ay = 0.2f;
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
        }
    }
}

// ---- 770 ----

void UpdateEntrance(Tundrel& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareStoryCard(3);
}

// ---- 795, 797, 798 ----

void UpdateDescent(Tundrel& f) {
    if (f.sequenceIndex == 0) {
        if (f.sequenceElapsed % 4 == 0)
            RisingSpark(f);
        f.vy = -4.0f;
        f.x = SinDegI(static_cast<int32_t>(f.sequenceElapsed) * 3) * f.actionValues[0] + f.actionValues[1];
        f.actionValues[0] *= 0.9f;
        if (f.GetFloorHeight() >= f.y) {
            f.y = f.GetFloorHeight();
            f.NextSequence();
            f.vy = 0.0f;
            f.x = f.actionValues[1];
            f.ThrowRing(Tundrel::kSparkBurst, 0.0f, 100.0f);
        }
    }
    if ((f.sequenceIndex == 1 && f.sequenceElapsed >= 120) || (f.sequenceIndex == 2 && f.actionCounters[2] == 1)) {
        f.NextSequence();
        return;
    }
    f.StepAnimationInto(kActionStoryIdle);
}

void UpdateJumpIn(Tundrel& f, uint32_t sparkEvery, int16_t next) {
    constexpr int32_t kLandingSound = 30;
    if (f.sequenceIndex == 0) {
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            if (next == kActionStoryIdle)
                f.PlaySE(kLandingSound);
            f.SetSequence(2);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.actionCounters[0] = f.ThrowRing(kLandingDebris, 40.0f, 0.0f);  // the last piece's side is kept
            return;
        }
        if (f.sequenceElapsed % sparkEvery == 0)
            RisingSpark(f);
    }
    if (f.sequenceIndex == 3 && f.actionCounters[2] == 1) {
        f.NextSequence();
        return;
    }
    f.StepAnimationInto(next);
}

}  // namespace

void Tundrel::UpdateStoryAction() {
    switch (action) {
        case 707:
            // "nothing more that frame" once sequence 1 moves on.
            story_dashes::UpdateStoryDash(*this, kDust, false, story_dashes::DashSwitch::kEndsFrame);
            return;
        case 708:
            story_dashes::UpdateStoryBackHop(*this, kDust);
            return;
        case 710:
            UpdateVortexCall(*this, 900, 15);
            return;
        case 711:
            UpdateVortexCall(*this, 901, 25);
            return;
        case 720:
            UpdateBarrage(*this);
            return;
        case 730:
            UpdateStoryGiant();
            return;
        case 740:
            UpdateChase();
            return;
        case 750:
            UpdateLeap(*this);
            return;
        case 751:
            UpdateBoulderSlam(*this);
            return;
        case 770:
            UpdateEntrance(*this);
            return;
        case 795:
            UpdateDescent(*this);
            return;
        case 797:
            UpdateJumpIn(*this, 5, kActionStand);
            return;
        case 798:
            UpdateJumpIn(*this, 4, kActionStoryIdle);
            return;
        default:
            UpdateFallback();
            return;
    }
}
