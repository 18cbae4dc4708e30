// Elbrin's story moves, started by his story computer player: the story dash 707 and back step 708,
// the barrages 710 (on the ground), 711 (in the air) and 712, the choosing hover 715 that picks
// the next barrage, the ring volleys 720 (on the ground) and 721 (drifting), the drifting hover
// 725, and the start values of the attacks 730..733 (their poses strike). Every shot is his object 900 or 910 with three
// cells (angle, speed or distance, sequence); what the moves read of the difficulty (the battle's
// computer difficulty 0..3) is in the tables below.
//
// The drift (725, 721): x speed changes by 0.03 a frame toward the middle of the stage (x 640),
// held within -6..6, y speed by 0.0125 toward the height 150, held within -2.5..2.5.
//
// Registers: 710 / 711 actionCounters[0] the barrage's mode (0 scattered, 1 circling), [1] the
// scattered phase's length; 712 [1] a phase's length; 715 [0] 1 when the hover lands,
// actionValues[0] / [1] the target's height and x; 720 / 721 actionCounters[0] the volleys'
// interval, [1] the volleys left, [2] the shots per ring, actionValues[0] the ring step (degrees),
// [1] the rings per volley. The story fields fighterCounters[2] (timer) and [3] (state) are read
// and written by 715 and 721.
#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_dashes.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

using shared_objects::DiceF;

constexpr int16_t kStoryDash = 707;
constexpr int16_t kBackStep = 708;
constexpr int16_t kBarrageA = 710;
constexpr int16_t kBarrageB = 711;
constexpr int16_t kBarrageC = 712;
constexpr int16_t kChoosingHover = 715;
constexpr int16_t kGroundVolley = 720;
constexpr int16_t kAirVolley = 721;
constexpr int16_t kDriftingHover = 725;
constexpr int16_t kFall = 9;

constexpr int32_t kShotSound = 5;

int Difficulty() {
    return Elbrin::StoryDifficulty();
}

bool OpponentDown(const Elbrin& f) {
    return f.target != nullptr && f.target->life <= 0;
}

void Shoot(Elbrin& f, int16_t object, float atX, float atY, float angle, float speed, float sequence,
           int8_t facing = 0) {
    f.SpawnObject(object, atX, atY, facing != 0 ? facing : f.direction, 1, angle, speed, sequence);
}

// A shot 900 at a drawn point of the spray round his hand (the height drawn first).
void ShootFromSpray(Elbrin& f, float angle, float speed, float sequence, int8_t facing = 0) {
    const float up = DiceF(100);
    const float across = DiceF(100);
    Shoot(f, kStoryShot, f.x + 50.0f - across, f.y + 170.0f + up, angle, speed, sequence, facing);
}

// A gathering particle 900 on a drawn point of the circle about (x, centreY): sequence `first`
// or the one after it by a coin.
void GatherParticle(Elbrin& f, float centreY, float first) {
    const float a = DiceF(360);
    const float d = 200.0f + DiceF(400);
    const float sequence = RandomInt(100) < 50 ? first : first + 1.0f;
    Shoot(f, kStoryShot, f.x + static_cast<float>(f.direction) * CosDeg(-a) * d, centreY + SinDeg(-a) * d, a, d,
          sequence);
}

// The drift of 721 and 725: 0.03 a frame toward x 640 along his facing, 0.0125 toward height 150.
// Standing exactly on 640 (or on 150) there is no side to move toward; the reading taken is that
// he eases back along his facing (and down), as from beyond the middle.
void Drift(Elbrin& f) {
    const float towardMiddle = (640.0f - f.x) * static_cast<float>(f.direction) > 0.0f ? 0.03f : -0.03f;
    f.vx = std::clamp(f.vx + towardMiddle, -6.0f, 6.0f);
    f.vy = std::clamp(f.vy + (f.y < 150.0f ? 0.0125f : -0.0125f), -2.5f, 2.5f);
}

void Damp(Elbrin& f, float factor) {
    f.vx *= factor;
    f.vy *= factor;
}

// ---- 710, 711 ----

// Sequence 5: the fall once the opponent is down, else the choosing hover.
void HandOver(Elbrin& f) {
    f.SetAction(OpponentDown(f) ? kFall : kChoosingHover);
}

struct FanRow {
    int32_t limit;
    int32_t interval;
    uint32_t airSpread;  // 711's speed spread over 20
};
constexpr FanRow kFans[4] = {{15, 3, 0}, {25, 3, 7}, {40, 3, 7}, {60, 2, 10}};
constexpr int16_t kScatterLength[4] = {30, 40, 50, 60};
constexpr int32_t kScatterEvery[4] = {5, 4, 3, 2};

void ScatterShots(Elbrin& f, bool air) {
    const int32_t t = f.sequenceElapsed;
    const bool inWindow = t <= f.actionCounters[1] && (!air || t > 29);
    if (inWindow && t % kScatterEvery[Difficulty()] == 0) {
        f.PlayCharacterSE(kShotSound);
        const float angle = -60.0f - DiceF(60);
        const float speed = air ? 10.0f + DiceF(20) * 0.1f : 17.5f + DiceF(25) * 0.1f;
        ShootFromSpray(f, angle, speed, 5.0f);
        Shoot(f, kStoryShot, f.x, f.y + 220.0f, angle, speed, 4.0f);
    }
    // On to the hand-over of sequence 5 at once: set from here, the sequence would not be entered
    // by the animation, and 710 would end in the idle instead of the hover.
    if (t > (air ? 89 : 59))
        HandOver(f);
}

void CircleParticles(Elbrin& f) {
    const int32_t t = f.sequenceElapsed;
    if (t % 4 == 0 && t < 61)
        GatherParticle(f, f.y + 220.0f, 10.0f);
    if (t > 119) {
        f.AimAtOpponent(45.0f, -45.0f);
        f.TurnTowardOpponent();
        f.NextSequence();
    }
}

void AimedFan(Elbrin& f, bool air) {
    const FanRow& row = kFans[Difficulty()];
    const int32_t t = f.sequenceElapsed;
    if (t <= row.limit && t % row.interval == 0) {
        f.PlayCharacterSE(kShotSound);
        const float angle = f.aimAngle + DiceF(40) - 20.0f;
        const float speed = air ? 5.0f + DiceF(20 + row.airSpread) : 5.0f + DiceF(30);
        Shoot(f, kStoryShot, f.AheadX(65.0f), f.y + 117.0f, angle, speed, 6.0f);
        Shoot(f, kStoryShot, f.AheadX(65.0f), f.y + 117.0f, angle, speed, 4.0f);
    }
    if (t > 89)
        f.NextSequence();
}

void UpdateBarrage(Elbrin& f) {
    const bool air = f.action == kBarrageB;
    if (!air && f.CheckGroundLost())
        return;
    if (f.sequenceIndex <= 1)
        Damp(f, 0.98f);
    if (f.StepAnimation()) {
        if (!air)
            f.SetAction(kActionStoryIdle);
        else
            HandOver(f);
        return;
    }
    if (f.SequenceBegins(1)) {
        Shoot(f, kStoryShot, f.x, f.y + 220.0f, 0.0f, 0.0f, 0.0f);
        f.actionCounters[0] = RandomInt(100) >= 50 ? int16_t{1} : int16_t{0};
        f.actionCounters[1] = kScatterLength[Difficulty()];
    }
    if (f.SequenceBegins(5)) {
        HandOver(f);
        return;
    }
    if (f.sequenceIndex == 1) {
        if (f.actionCounters[0] == 0)
            ScatterShots(f, air);
        else
            CircleParticles(f);
    } else if (f.sequenceIndex == 3) {
        AimedFan(f, air);
    }
}

// ---- 712 ----

constexpr int16_t kGatherLength[4] = {240, 210, 180, 120};
struct SprayRow {
    int32_t every;
    uint32_t spread;
};
constexpr SprayRow kSprays[4] = {{5, 20}, {4, 30}, {3, 50}, {2, 60}};

void UpdateBarrageC(Elbrin& f) {
    if (f.sequenceIndex <= 1)
        Damp(f, 0.98f);
    if (f.StepAnimation()) {
        f.ay = 0.5f;
        f.SetAction(kFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        Shoot(f, kStoryShot, f.x, f.y + 100.0f, 0.0f, 0.0f, 14.0f);
        f.actionCounters[1] = kGatherLength[Difficulty()];
    }
    if (f.SequenceBegins(3))
        f.actionCounters[1] = 120;
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex == 1) {
        if (t % 2 == 0 && t <= f.actionCounters[1] - 60)
            GatherParticle(f, f.y + 100.0f, 12.0f);
        if (t >= f.actionCounters[1])
            f.NextSequence();
    } else if (f.sequenceIndex == 3) {
        const SprayRow& row = kSprays[Difficulty()];
        if (t % row.every == 0 && t < f.actionCounters[1]) {
            f.PlayCharacterSE(kShotSound);
            const float angle = DiceF(row.spread) - 120.0f;
            const float speed = 12.5f + DiceF(75) * 0.1f;
            ShootFromSpray(f, angle, speed, 7.0f, f.direction);
            ShootFromSpray(f, angle, speed, 7.0f, static_cast<int8_t>(-f.direction));
            Shoot(f, kStoryShot, f.x, f.y + 220.0f, angle, speed, 4.0f);
        }
        if (t > 149)
            f.NextSequence();
    } else if (f.sequenceIndex == 4 && t >= 120) {
        f.NextSequence();
    }
}

// ---- 715 ----

void RollBarrageC(Elbrin& f) {
    f.fighterCounters[kStoryState] = static_cast<int16_t>(1 + RandomInt(3));
    f.fighterCounters[kStoryTimer] = 0;
    f.SetAction(kBarrageC);
}

void ChooseAfterHover(Elbrin& f) {
    if (f.actionCounters[0] == 1) {
        if (f.fighterCounters[kStoryTimer] > 0)
            f.SetAction(kFall);
        else
            RollBarrageC(f);
    } else if (OpponentDown(f)) {
        f.SetAction(kFall);
    } else if (f.fighterCounters[kStoryTimer] >= 600) {
        RollBarrageC(f);
    } else {
        f.SetAction(kBarrageB);
    }
}

void ChooseHoverTarget(Elbrin& f) {
    if (f.GetFloorHeight() >= f.y) {
        f.actionCounters[0] = 0;
        f.actionValues[0] = 150.0f + DiceF(100);
    } else if (RandomInt(100) <= 50) {
        f.actionCounters[0] = 1;
        f.actionValues[0] = 0.0f;
    } else {
        f.actionCounters[0] = 0;
        f.actionValues[0] = 50.0f + DiceF(250);
    }
    f.actionValues[1] = 100.0f + DiceF(1080);
    f.direction = f.actionValues[1] < f.x ? int8_t{-1} : int8_t{1};
}

void UpdateChoosingHover(Elbrin& f) {
    if (f.StepAnimation()) {
        ChooseAfterHover(f);
        return;
    }
    // The target is chosen before the glide of its first frame: glided first, he would lurch for
    // a frame toward whatever an earlier move left in these values.
    if (f.SequenceBegins(1))
        ChooseHoverTarget(f);
    if (f.sequenceIndex == 1) {
        f.vx = static_cast<float>(f.direction) * (f.actionValues[1] - f.x) * 0.05f;
        f.vy = (f.actionValues[0] - f.y) * 0.05f;
        if (f.sequenceElapsed > 59)
            f.NextSequence();
    } else if (f.sequenceIndex == 2) {
        Damp(f, 0.92f);
    }
}

// ---- 720, 721 ----

struct VolleyRow {
    int16_t interval;
    int16_t volleys;
    int16_t shots;
    float rings;
    float ringStep;
};
constexpr VolleyRow kGroundVolleys[4] = {
    {90, 2, 3, 1.0f, 0.0f}, {75, 2, 3, 1.0f, 0.0f}, {75, 3, 3, 3.0f, 15.0f}, {60, 3, 4, 3.0f, 15.0f}};
constexpr VolleyRow kAirVolleys[4] = {
    {90, 2, 6, 1.0f, 60.0f}, {75, 2, 10, 1.0f, 36.0f}, {70, 3, 12, 1.0f, 30.0f}, {60, 3, 15, 1.0f, 24.0f}};

void FireVolley(Elbrin& f, bool air) {
    --f.actionCounters[1];
    f.AimAtOpponent(360.0f, -360.0f);
    const int32_t rings = static_cast<int32_t>(f.actionValues[1]);
    const int32_t n = std::max<int32_t>(1, f.actionCounters[2]);
    for (int32_t ring = 0; ring < rings; ++ring) {
        f.PlayCharacterSE(kShotSound);
        for (int32_t j = 0; j < n; ++j) {
            const float angle = (static_cast<float>(ring) - static_cast<float>(rings - 1) * 0.5f) * f.actionValues[0] +
                                f.aimAngle + static_cast<float>(360 / n * j);
            const float atX = f.x + static_cast<float>(f.direction) * CosDeg(-angle) * 50.0f;
            const float atY = f.y + 100.0f + SinDeg(-angle) * 50.0f;
            Shoot(f, kVolleyShot, atX, atY, angle, 10.0f, air ? 6.0f : 5.0f);
            Shoot(f, kVolleyShot, atX, atY, angle, 10.0f, 4.0f);
        }
    }
}

void UpdateStoryVolley(Elbrin& f) {
    const bool air = f.action == kAirVolley;
    if (air) {
        Drift(f);
    } else {
        if (f.CheckGroundLost())
            return;
        if (f.sequenceIndex <= 1)
            Damp(f, 0.98f);
    }
    if (f.StepAnimation()) {
        if (air)
            f.fighterCounters[kStoryTimer] = 120;
        f.SetAction(kDriftingHover);
        return;
    }
    if (f.SequenceBegins(1)) {
        Shoot(f, kVolleyShot, f.x, f.y + 100.0f, 0.0f, 0.0f, 0.0f);
        const VolleyRow& row = (air ? kAirVolleys : kGroundVolleys)[Difficulty()];
        f.actionCounters[0] = row.interval;
        f.actionCounters[1] = row.volleys;
        f.actionCounters[2] = row.shots;
        f.actionValues[1] = row.rings;
        f.actionValues[0] = row.ringStep;
    }
    if (f.sequenceIndex == 1) {
        const int32_t interval = std::max<int32_t>(1, f.actionCounters[0]);
        if (f.sequenceElapsed % interval == 0 && f.actionCounters[1] > 0) {
            FireVolley(f, air);
            if (f.actionCounters[1] <= 0)
                f.NextSequence();
        }
    } else if (f.sequenceIndex == 2 && f.sequenceElapsed > 119) {
        f.NextSequence();
    }
}

// ---- 725 ----

void UpdateDriftingHover(Elbrin& f) {
    f.TurnTowardOpponent();
    Drift(f);
    f.StepAnimationInto(kDriftingHover);
}

// The story attacks 730..733 only play their pose, and the story idle before them leaves him
// disarmed (hitResult 1, no hit left): their strikes would never land, and the story cards that
// start them would hurt nothing. They begin armed with one hit, as an attack does.
void ArmStoryStrike(Elbrin& f) {
    f.hitResult = 0;
    f.hitCounter = 1;
}

}  // namespace

int32_t Elbrin::StoryDifficulty() {
    return std::clamp(BattleStateInstance.difficulty, 0, 3);
}

bool Elbrin::StartStoryMoveValues() {
    switch (action) {
        case kStoryDash:
        case kGroundVolley:
        case 722:
            ClearMotion();
            return true;
        case kBackStep:
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        case kBarrageA:
        case kBarrageC:
            ClearMotion();
            TurnTowardOpponent();
            return true;
        case kBarrageB:
            vx *= 0.25f;
            vy *= 0.25f;
            TurnTowardOpponent();
            return true;
        case kAirVolley:
        case kDriftingHover:
            return true;
        case 730:
        case 732:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            ClearMotion();
            ArmStoryStrike(*this);
            return true;
        case 731:
        case 733:
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            actionCounters[1] = 0;
            ClearMotion();
            ArmStoryStrike(*this);
            return true;
        default:
            return false;
    }
}

bool Elbrin::UpdateStoryMove() {
    switch (action) {
        case kStoryDash:
            // The animation steps before the run's trail and its end, which comes once more than 30
            // frames have passed.
            story_dashes::UpdateStoryDash(*this, kTrail, true, story_dashes::DashSwitch::kRunsOn);
            return true;
        case kBackStep:
            story_dashes::UpdateStoryBackDash(*this, kTrail);
            return true;
        case kBarrageA:
        case kBarrageB:
            UpdateBarrage(*this);
            return true;
        case kBarrageC:
            UpdateBarrageC(*this);
            return true;
        case kChoosingHover:
            UpdateChoosingHover(*this);
            return true;
        case kGroundVolley:
        case kAirVolley:
            UpdateStoryVolley(*this);
            return true;
        case kDriftingHover:
            UpdateDriftingHover(*this);
            return true;
        default:
            return false;
    }
}
