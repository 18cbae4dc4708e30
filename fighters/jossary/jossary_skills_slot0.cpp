// Jossary's skills of her first move slot: the dashing strike 500 and 501 (its strong form in
// sequence 3 from card 100's level 3), the volley 505 and 506 of mirrored shot pairs, and the
// rising strike 510, 511 (from the ground) and 512, 513 (from the air) with its orb.
//
// Fields: actionValues[0] the volley's pair count; actionCounters[0] its interval.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

constexpr int16_t kGlow = 810;
constexpr int16_t kVolleyShot = 811;
constexpr int16_t kOrb = 812;

// ---- The dashing strike 500, 501 ----

constexpr int16_t kStrikeLanding = 2;
constexpr int16_t kStrongStrike = 3;

// Sequences 0 and 3 share their frame numbers, so the lunges, glows and launch below are written
// once for both.
bool InStrike(int16_t sequence) {
    return sequence == 0 || sequence == kStrongStrike;
}

// Frames 2 and 3 lunge, frame 7 pays and hops, and gravity brings her down into sequence 2, which
// brakes the slide. Movement and landing are handled before the animation step and frame events
// after it, so a speed set by an event is first altered in the next update.
void UpdateDashingStrike(Jossary& f) {
    const int16_t sequence = f.sequenceIndex;
    // 1.
    if ((InStrike(sequence) && f.frameIndex < 7) || sequence == kStrikeLanding)
        f.CheckGroundLost();
    // 2.
    if (sequence == kStrikeLanding) {
        // The landing clears vy but keeps vx, so this brakes the hop's own speed: 10 (500) is used
        // up in 5 updates, 20 (501) in 10.
        f.SlowBy(2.0f);
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kStrikeLanding);
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            return;
        }
        // Dropped into the fall, the frame goes on: the fall takes this frame's animation step.
        if (f.sequenceElapsed == 60) {
            f.ay = 0.5f;
            f.SetAction(kActionFall);
        }
    }
    // 3. The two lunges of 48 come on single frames.
    if (InStrike(sequence) && (f.frameIndex == 2 || f.frameIndex == 3) && f.frameTimer == 0)
        f.vx = 0.0f;
    // 4.
    if (f.StepAnimation())
        f.SetSequence(1);
    // Sequence 3 beginning here means the animation ran on into it from the landing, so she stands
    // instead of striking again. The strong form enters 3 through its start values, not through
    // this step.
    if (f.SequenceBegins(kStrongStrike)) {
        f.SetAction(kActionStand);
        return;
    }
    // 5.
    if (!InStrike(f.sequenceIndex))
        return;
    // Read again, because the animation step may have changed the sequence since the copy at the
    // top.
    const int16_t s = f.sequenceIndex;
    // Set after the animation step and zeroed before the next one, so each lunge moves her for a
    // single update. Zeroing after the step would wipe out the second lunge when frame 3 directly
    // follows.
    if (f.FrameBegins(s, 2) || f.FrameBegins(s, 3))
        f.vx = 48.0f;
    if (f.FrameBegins(s, 6))
        f.SpawnObject(kGlow, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(s, 7)) {
        f.SpawnObject(kGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 9.0f);
        // The hop: vy 4 less 0.4 per update reaches zero after 10 updates, and 501 covers twice
        // the ground of 500 in the same arc.
        f.vx = f.action == 500 ? 10.0f : 20.0f;
        f.vy = 4.0f;
        f.ay = 0.4f;
        // The cost falls on the launch, so a strike interrupted before frame 7 has paid nothing.
        f.PaySkill();
        f.PlayCharacterSE(6);
    }
    // 6.
    if (f.FrameBegins(kStrongStrike, 6)) {
        // Back to the values the skill started with, which lets the strong form strike anew from
        // frame 6; sequence 0 has no such step.
        f.hitCounter = 1;
        f.hitResult = 0;
    }
}

// ---- The volley 505, 506 ----

void ThrowVolleyShot(Jossary& f, float angle, float speed, float kind) {
    // The start point lies on a circle of radius 60 centred 40 ahead and 115 up. Angle 0 gives 100
    // ahead, 115 up; angle 45 gives about 82 ahead and 73 up, so positive angles point down.
    const float dir = static_cast<float>(f.direction);
    f.SpawnObject(kVolleyShot, f.x + dir * (CosDeg(-angle) * 60.0f + 40.0f), f.y + 115.0f + SinDeg(-angle) * 60.0f,
                  f.direction, 1, angle, speed, kind);
}

// Sequence 1 pays and throws the pairs, sequence 2 is the finishing blow. 506 differs by faster
// shots and a short step forward in the finish.
void UpdateVolley(Jossary& f) {
    const bool fast = f.action == 506;
    // 1.
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    // 2.
    if (f.SequenceBegins(1)) {
        f.AddCardGaugeScaled(50);
        f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
        f.ConsumeSpirit(200, 120);
        // Frames between pairs. With sequenceElapsed counted from 0, interval 4 throws at 0, 4 ...
        // 20, six pairs; interval 3 throws at 0, 3 ... 21, eight pairs, the last one because the
        // throw comes before the exit test below.
        f.actionCounters[0] = f.SkillLevel(4) >= 3 ? 3 : 4;
    }
    if (f.sequenceIndex == 1) {
        // 3. A mirrored pair.
        if (f.actionCounters[0] > 0 && f.sequenceElapsed % f.actionCounters[0] == 0) {
            f.PlayCharacterSE(7);
            // The pair's spread swings with its number n as sin(25n) x 45: pair 0 has both shots
            // at 0 degrees, pair 1 at about 19 either way, pair 4 at about 44, and pair 7 is back
            // near 4. The kind repeats after seven pairs.
            const float wave = SinDeg(f.actionValues[0] * 25.0f);
            const auto kind = static_cast<float>(static_cast<int32_t>(f.actionValues[0]) % 7);
            const float speed = fast ? 30.0f : 20.0f;
            ThrowVolleyShot(f, wave * 45.0f, speed, kind);
            ThrowVolleyShot(f, wave * -45.0f, speed, kind);
            f.actionValues[0] += 1.0f;
        }
        // 4.
        if (f.sequenceElapsed >= 21) {
            // The body was off during the volley (hitResult 1 from the start values); the finish
            // turns it on. Its frame events wait for the next update.
            f.NextSequence();
            f.hitCounter = 1;
            f.hitResult = 0;
            return;
        }
    }
    if (f.sequenceIndex != 2)
        return;
    // 6.
    if (fast) {
        // Braking comes before the push of 15 at frame 1, so that push acts at full value first;
        // frame 3 stops whatever is left.
        f.SlowBy(0.75f);
        if (f.FrameBegins(2, 1))
            f.vx = 15.0f;
        if (f.FrameBegins(2, 3))
            f.vx = 0.0f;
    }
    // 5.
    if (f.FrameBegins(2, 2)) {
        f.SpawnObject(kVolleyShot, f.AheadX(64.0f), f.y + 115.0f, f.direction, 1, 0.0f, 0.0f, 14.0f);
        if (fast)
            f.PlayCharacterSE(8);
        f.ShakeCamera(5.0f);
        if (!fast)
            f.PlayCharacterSE(8);
    }
}

// ---- The rising strike 510..513 ----

struct RisingStrike {
    // One row per action: the launch speeds and gravity, and the frames of sequence 0 at which
    // things happen.
    int16_t action;
    bool fromAir;
    // Forward speed lost per update in flight, down to a floor of 1.0.
    float brake;
    int16_t launchFrame;
    float vx;
    float vy;
    float gravity;
    int16_t orbFrame;
    int16_t secondFrame;
    // The frame that sets hitCounter to 1 while card 108's level is below 3; from level 3
    // secondFrame does it, one frame earlier in each row.
    int16_t armFrame;
};

// vy over gravity gives the climb: 510 turns downward after about 13 updates (10 / 0.75), 511
// after 20 (25 / 1.25) but far higher. The air rows launch at frame 1, having no crouch to play
// first.
constexpr RisingStrike kRisingStrikes[] = {
    {510, false, 0.75f, 6, 20.0f, 10.0f, 0.75f, 5, 10, 11},
    {511, false, 0.5f, 6, 10.0f, 25.0f, 1.25f, 5, 10, 11},
    {512, true, 0.5f, 1, 15.0f, 10.0f, 0.5f, 1, 5, 6},
    {513, true, 0.5f, 1, 10.0f, 25.0f, 1.25f, 1, 5, 6},
};

void UpdateRisingStrike(Jossary& f, const RisingStrike& row) {
    constexpr int16_t kLanding = 2;
    const int16_t sequence = f.sequenceIndex;
    if (sequence == kLanding)
        f.CheckGroundLost();
    // 1. The flight.
    const bool flying = row.fromAir ? sequence != kLanding : (sequence == 1 || (sequence == 0 && f.frameIndex >= 6));
    // The ground forms fly from frame 6, their launch frame, so neither gravity nor the landing
    // test touches the windup. That 6 is written out above and must follow launchFrame if the
    // table changes.
    if (flying) {
        // "Drops by b but not below 1.0": a speed already at or below 1.0 is left as it is.
        if (f.vx > 1.0f)
            f.vx = std::max(1.0f, f.vx - row.brake);
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kLanding);
            return;
        }
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    // An air form that reaches sequence 2 by animation has not touched the floor, so it drops into
    // the fall instead of playing a landing.
    if (row.fromAir && f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3.
    if (f.FrameBegins(0, row.launchFrame)) {
        f.vx = row.vx;
        f.vy = row.vy;
        f.ay = row.gravity;
        f.PlayCharacterSE(9);
        f.PaySkill();
    }
    if (f.FrameBegins(0, row.orbFrame))
        f.SpawnObject(kOrb, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 1.0f);
    if (f.FrameBegins(0, row.secondFrame)) {
        f.PlayCharacterSE(10);
        f.SpawnObject(kOrb, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    // hitCounter starts at 0 for this skill, unlike the dashing strike, and is raised here.
    const int16_t arm = f.SkillLevel(8) >= 3 ? row.secondFrame : row.armFrame;
    if (f.FrameBegins(0, arm))
        f.hitCounter = 1;
}

}  // namespace

// Runs once the caller has set skillIndex; false means the action has no start values in this
// slot.
bool Jossary::StartSkillSlot0Values() {
    switch (action) {
        case 500:
        case 501:
            ClearMotion();
            hitCounter = 1;
            hitResult = 0;
            dashMomentum = 0;
            // The strong form is chosen once, here; the update tells the two apart by sequence
            // alone.
            if (SkillLevel(0) >= 3)
                SetSequence(kStrongStrike);
            return true;
        case 504:
            // Start values only: nothing of hers starts it, and it plays as the framework's.
            ClearMotion();
            vx = 10.0f;
            vy = 10.0f;
            ay = 0.55f;
            actionCounters[0] = 0;
            hitResult = 1;
            hitCounter = 1;
            return true;
        case 505:
        case 506:
            ClearMotion();
            // The count must restart at 0, since it sets both the angle and the kind of each pair.
            actionValues[0] = 0.0f;
            hitCounter = 0;
            dashMomentum = 0;
            hitResult = 1;
            return true;
        case 510:
        case 511:
        case 512:
        case 513:
            hitResult = 0;
            hitCounter = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        default:
            return false;
    }
}

void Jossary::UpdateSkillSlot0() {
    switch (action) {
        case 500:
        case 501:
            UpdateDashingStrike(*this);
            return;
        case 505:
        case 506:
            UpdateVolley(*this);
            return;
        default:
            break;
    }
    for (const RisingStrike& row : kRisingStrikes) {
        if (row.action == action) {
            UpdateRisingStrike(*this, row);
            return;
        }
    }
    // Reached by ids of this slot without a routine or table row, 504 among them.
    UpdateFallback();
}
