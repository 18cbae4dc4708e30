// Quessa's A attacks: the ground normals 300 to 305 with the chain 320 to 322 and the back A 330,
// and the air normals 306 to 309. The frames' boxes do the hitting; these handlers move her, time
// her sounds and flashes, throw the shards of 307 and 308 and light the hand glow 848.
#include <algorithm>

#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_action_steps.h"
#include "fighters/quessa/quessa_ids.h"

namespace {

using quessa_steps::Flash;

constexpr int kButtonA = 0;
constexpr int16_t kShard = 804;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundThrust = 28;
constexpr int32_t kOwnSoundHop = 17;
constexpr int32_t kOwnSoundHopLanding = 18;

// The dash's carried speed runs out by `friction` a frame toward 0, never past it. Only the swings
// whose friction says so (the near and back A) clear the flag as the speed comes to 0; the lunge
// and the crouching A keep it, at speed 0, until a frame of theirs or the next action clears it.
void MomentumFriction(Quessa& f, float friction, bool clearsAtZero) {
    if (f.dashMomentum == 0)
        return;
    f.BrakeToward0(friction);
    if (clearsAtZero && f.vx == 0.0f)
        f.dashMomentum = 0;
}

void ClearHeldUnlessA(Quessa& f) {
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
}

// A ground swing's rules: the slowing from a frame on (before the step), and what its frames do
// when they begin.
struct GroundSwing {
    int16_t action;
    float momentumFriction;  // 0: none
    int16_t slowFrom;        // from this frame on, x speed - slow a frame (not below 0); -1 none
    float slow;
    int16_t speedFrame;  // at this frame x speed = speed; -1 none
    float speed;
    int16_t soundFrame;  // at this frame the sound plays and the momentum flag clears
    int32_t sound;
};

constexpr GroundSwing kGroundSwings[] = {
    {300, 0.5f, -1, 0.0f, -1, 0.0f, 4, kSoundSwing}, {330, 0.5f, -1, 0.0f, -1, 0.0f, 4, kSoundSwing},
    {303, 0.6f, -1, 0.0f, -1, 0.0f, 3, kSoundSwing}, {305, 0.0f, 5, 1.0f, -1, 0.0f, 4, kSoundThrust},
    {320, 0.0f, 2, 2.0f, -1, 0.0f, 2, kSoundThrust}, {321, 0.0f, 4, 0.5f, 3, 7.5f, 3, kSoundThrust},
    {322, 0.0f, 6, 3.0f, 4, 15.0f, 5, kSoundHeavy},
};

void UpdateGroundSwing(Quessa& f, const GroundSwing& swing) {
    f.CheckGroundLost();
    if (swing.momentumFriction > 0.0f)
        MomentumFriction(f, swing.momentumFriction, swing.action != 303);
    if (swing.slowFrom >= 0 && f.frameIndex >= swing.slowFrom)
        f.SlowBy(swing.slow);
    if (f.StepAnimation()) {
        f.SetAction(swing.action == 303 ? kActionCrouching : kActionStand);
        return;
    }
    if (f.FrameBegins(swing.speedFrame)) {
        f.vx = swing.speed;
        if (swing.action == 322)
            f.SpawnObject(kHandGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(swing.soundFrame)) {
        f.PlaySE(swing.sound);
        if (swing.action != 303)
            f.dashMomentum = 0;
    }
}

// 301: the far lunge.
void UpdateLunge(Quessa& f) {
    f.CheckGroundLost();
    MomentumFriction(f, 0.5f, false);
    if (f.frameIndex >= 5)
        f.SlowBy(1.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(3))
        f.vx = 30.0f;
    if (f.FrameBegins(4)) {
        f.vx = 10.0f;
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
    if (f.frameIndex >= 4)
        f.SlowBy(0.5f);
}

// 302: the hop kick, short when tapped (sequence 2), long when held (3); it lands into 4 or 5.
void UpdateHopKick(Quessa& f) {
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 0 || s == 1 || s == 4)
        f.CheckGroundLost();
    if (f.frameIndex < 2)
        ClearHeldUnlessA(f);
    // The take-off's brake stops at 0: a speed that would pass 0 is 0 at once.
    if (s == 0) {
        if (f.vx > 0.0f)
            f.vx = std::max(0.0f, f.vx - 0.75f);
        else if (f.vx < 0.0f)
            f.vx = 0.0f;
    }
    // 2.
    if (f.SequenceBegins(2) || f.SequenceBegins(3)) {
        const bool longHop = f.sequenceIndex == 3;
        f.PlayCharacterSE(kOwnSoundHop);
        f.vx = longHop ? 18.5f : 15.5f;
        f.vy = longHop ? 7.5f : 4.0f;
        f.ay = 0.55f;
    }
    // 3.
    if (f.StepAnimation() || f.SequenceBegins(5)) {
        f.SetAction(kActionStand);
        return;
    }
    // 4.
    if (f.sequenceIndex == 1) {
        if (f.actionFlags[0] == 0 && f.sequenceElapsed < 2)
            f.NextSequence();
        else if (f.sequenceElapsed > 12)
            f.SetSequence(3);
        else if (f.sequenceElapsed == 2)
            Flash(f, 0.0f, 68.0f);
    }
    // 5.
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.PlayCharacterSE(kOwnSoundHopLanding);
            f.SetSequence(f.sequenceIndex == 2 ? 4 : 5);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.vx = 5.0f;
            return;
        }
    }
    // 6.
    if (f.sequenceIndex == 4 || f.sequenceIndex == 5)
        f.SlowBy(0.5f);
}

// 304: the down-forward A; held, it goes on into its second sequence.
void UpdateDownForwardA(Quessa& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.SlowBy(2.0f);
    ClearHeldUnlessA(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        if (f.actionFlags[0] != 0) {
            f.NextSequence();
            Flash(f, 75.0f, 98.0f);
        } else {
            f.vx = 15.0f;
            f.PlaySE(kSoundThrust);
        }
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 25.0f;
        f.PlaySE(kSoundThrust);
    }
    if (f.FrameBegins(1, 4))
        f.vx = 0.0f;
}

// Falls with the air attack; on landing the landing tail, and the frame goes on: the step that
// follows is the landing's first.
void AirAttackFalls(Quessa& f) {
    f.vy -= f.ay;
    if (f.HasLanded())
        f.LandingTail();
}

// 306: the air A.
void UpdateAirA(Quessa& f) {
    AirAttackFalls(f);
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 12)
        f.NextSequence();
    if (f.FrameBegins(0, 1))
        f.PlaySE(kSoundSwing);
}

// 309: the air up A, a second rise.
void UpdateAirUpA(Quessa& f) {
    AirAttackFalls(f);
    if (f.vx > 2.0f)
        f.vx = std::max(2.0f, f.vx - 0.3f);
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 10.0f;
        f.vy = 15.0f;
        f.ay = 0.85f;
    }
    if (f.FrameBegins(4)) {
        f.hitCounter = 1;
        f.hitResult = 0;
    }
}

// 307 and 308: the thrown pieces; held, a charged shard 804 instead of the glint 848.
struct AirThrow {
    int16_t action;
    float vx;
    float vy;
    float dx;
    float dy;
    float angle;
    float glowVariant;  // 848's P1: which throw's hand it rides
};
constexpr AirThrow kAirThrows[] = {
    {307, -8.0f, 7.0f, 67.0f, 110.0f, 0.0f, 0.0f},
    {308, -4.0f, 8.0f, 30.0f, 30.0f, 60.0f, 1.0f},
};

void ThrowRecoil(Quessa& f, const AirThrow& t) {
    f.PlayCharacterSE(kOwnSoundThrow);
    f.vx = t.vx;
    f.vy = t.vy;
    f.ay = 0.5f;
}

void UpdateAirThrow(Quessa& f, const AirThrow& t) {
    // 1.
    ClearHeldUnlessA(f);
    AirAttackFalls(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // 2.
    if (f.FrameBegins(0, 3) && f.actionFlags[0] != 0)
        f.NextSequence();
    // 3.
    if (f.FrameBegins(0, 5)) {
        ThrowRecoil(f, t);
        f.SpawnObject(kHandGlow, f.AheadX(t.dx), f.y + t.dy, f.direction, 1, t.angle, t.glowVariant, 1.0f);
    }
    // 4. Let go early, the charge goes back to the normal throw (its frame 3 shown on). Read on
    // every tick of frame 0, not only its first: the release and the flash count its elapsed frames.
    if (f.sequenceIndex == 1 && f.frameIndex == 0) {
        if (f.actionFlags[0] == 0 && f.sequenceElapsed < 5) {
            f.SetSequence(0);
            f.frameIndex = 3;
        } else if (f.sequenceElapsed == 5) {
            Flash(f, -70.0f, 180.0f);
        }
    }
    // 5.
    if (f.FrameBegins(1, 3)) {
        ThrowRecoil(f, t);
        f.SpawnObject(kShard, f.AheadX(t.dx), f.y + t.dy, f.direction, 1, t.angle, 20.0f);
        f.hitResult = 1;
    }
}

}  // namespace

void Quessa::UpdateMeleeNormal() {
    for (const GroundSwing& swing : kGroundSwings) {
        if (swing.action == action) {
            UpdateGroundSwing(*this, swing);
            return;
        }
    }
    for (const AirThrow& t : kAirThrows) {
        if (t.action == action) {
            UpdateAirThrow(*this, t);
            return;
        }
    }
    switch (action) {
        case 301:
            UpdateLunge(*this);
            return;
        case 302:
            UpdateHopKick(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
            return;
        case 306:
            UpdateAirA(*this);
            return;
        case 309:
            UpdateAirUpA(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
