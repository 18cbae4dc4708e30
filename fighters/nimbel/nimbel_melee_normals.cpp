// Nimbel's A normals: close A 300 (and back A 330, which plays the same), far A 301, the held
// forward A 302, crouching A 303, the fan of down-forward A 304, dash A 305, the chain 320, 321
// and the held 322, and in the air 306, the floating 307, the ring of 308 and the rising 309.
// Several send the striker 849 (nimbel_objects_normals.cpp), whose start sequence (P2) says which.
//
// Fields: actionFlags[0] the button still held (302, 322); actionCounters[0] the ticks of the fan's
// frames and [1] the strikers of the fan (304).
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_action_steps.h"
#include "fighters/nimbel/nimbel_ids.h"

namespace {

// Brake by v: x speed - v, stopped at 0 (clearing the dash slide when said).
void Brake(Nimbel& f, float v, bool clearSlide = false) {
    f.vx -= v;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        if (clearSlide)
            f.dashMomentum = 0;
    }
}

void SlideBrake(Nimbel& f) {
    if (f.dashMomentum != 0)
        Brake(f, 0.5f, true);
}

void Strike(Nimbel& f, float ahead, float up, float p0, float p1, float sequence, uint8_t layer = kFront) {
    f.SpawnObject(kStriker, f.AheadX(ahead), f.y + up, f.direction, layer, p0, p1, sequence);
}

// In the air: y speed - gravity; landed, the landing 10 on the floor, and true.
bool FallLands(Nimbel& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.LandOnFeet(CharacterEx::LandingOrder::kStandFirst);
    return true;
}

// ---- Ground ----

// 300, 330, and 301 with its dart at frame 2.
void UpdateCloseA(Nimbel& f) {
    f.CheckGroundLost();
    SlideBrake(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(2))
        return;
    if (f.action == 301) {
        Strike(f, 30.0f, 100.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    f.PlaySE(27);
    f.dashMomentum = 0;
}

void UpdateForwardA(Nimbel& f) {
    f.CheckGroundLost();
    SlideBrake(f);
    ReleaseDrops(f, kButtonA);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        if (f.actionFlags[0] == 1) {
            f.SpawnEffect(kHoldFlash, f.AheadX(-20.0f), f.y + 120.0f, f.direction, 1);
            f.NextSequence();
            return;
        }
        f.PlaySE(29);
        Strike(f, 110.0f, 105.0f, 0.0f, 0.0f, 8.0f);
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(1, 1)) {
        f.PlaySE(29);
        Strike(f, 110.0f, 105.0f, 0.0f, 0.0f, 26.0f);
    }
}

void UpdateCrouchingA(Nimbel& f) {
    f.CheckGroundLost();
    if (f.dashMomentum != 0 || f.vx > 0.0f)
        Brake(f, 0.6f, true);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(2))
        f.vx = 6.0f;
    if (f.FrameBegins(3))
        f.PlaySE(28);
}

// Up to five strikers fanning upward, one every fourth tick of frames 4..6; the 30 is not
// mirrored, so facing left they start behind him.
void UpdateDownForwardA(Nimbel& f) {
    constexpr int16_t kFanStrikers = 5;
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        Brake(f, 1.0f);
    if (f.frameIndex >= 4 && f.frameIndex <= 6) {
        if (f.actionCounters[0] % 4 == 0 && f.actionCounters[1] < kFanStrikers) {
            const auto n = static_cast<float>(f.actionCounters[1]);
            f.SpawnObject(kStriker, f.x + 30.0f, f.y + 100.0f, f.direction, kFront, -10.0f - 13.0f * n, 20.0f, 11.0f);
            ++f.actionCounters[1];
        }
        ++f.actionCounters[0];
    }
    f.StepAnimationInto(kActionCrouching);
}

void UpdateDashA(Nimbel& f) {
    f.CheckGroundLost();
    if (f.frameIndex > 3)
        Brake(f, 0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        f.PlaySE(29);
}

// The close A chain's second (320) and third (321) hits.
void UpdateChainA(Nimbel& f) {
    const bool third = f.action == 321;
    f.CheckGroundLost();
    if (f.frameIndex > (third ? 3 : 1))
        Brake(f, third ? 1.0f : 2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(third ? 3 : 2)) {
        f.PlaySE(28);
        if (third)
            f.vx = 10.0f;
        f.dashMomentum = 0;
    }
}

// The fourth hit 322, held into its longer sequence 1.
void UpdateChainFinisher(Nimbel& f) {
    f.CheckGroundLost();
    Brake(f, 1.5f);
    ReleaseDrops(f, kButtonA);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 7)) {
        if (f.actionFlags[0] == 1) {
            f.NextSequence();
            f.SpawnEffect(kHoldFlash, f.AheadX(-33.0f), f.y + 112.0f, f.direction, -1);
            return;
        }
        f.vx = 15.0f;
    }
    if (f.FrameBegins(0, 9)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(1, 11))
        f.vx = 19.0f;
    if (f.FrameBegins(1, 12))
        f.PlaySE(29);
}

// ---- Air ----

void UpdateJumpingA(Nimbel& f) {
    if (FallLands(f) || f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(4))
        f.PlaySE(27);
}

// 307 floats without gravity until frame 11 and lands into its sequence 1.
void UpdateJumpingForwardA(Nimbel& f) {
    if (f.sequenceIndex == 0) {
        if (f.frameIndex >= 11)
            f.vy -= f.ay;
        if (LandsInto(f, 1))
            return;
    } else if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(29);
        Strike(f, 50.0f, 140.0f, 0.0f, 0.0f, 16.0f);
    }
}

// A ring of six strikers every 60 degrees from (ahead, up) with start sequence `sequence`.
void StrikerRing(Nimbel& f, float ahead, float up, float sequence) {
    for (int i = 0; i < 6; ++i)
        Strike(f, ahead, up, -60.0f * static_cast<float>(i), 13.0f, sequence);
}

// The fighter's own attack may hit again on every frame of sequence 1.
void RearmEachFrameOfSequence1(Nimbel& f) {
    if (f.sequenceIndex == 1 && f.frameTimer == 0)
        f.hitResult = 0;
}

void UpdateJumpingDownA(Nimbel& f) {
    if (FallLands(f) || f.StepAnimationInto(kActionFall))
        return;
    if (f.FrameBegins(0, 4))
        StrikerRing(f, 25.0f, 95.0f, 17.0f);
    if (f.FrameBegins(0, 5)) {
        f.vx = -4.0f;
        f.vy = 8.0f;
    }
    if (f.FrameBegins(0, 7))
        f.PlaySE(29);
    RearmEachFrameOfSequence1(f);
}

// 309 keeps a fifth of the jump's speeds without gravity until sequence 2, frame 4, and lands into
// its sequence 4.
void UpdateJumpingUpA(Nimbel& f) {
    constexpr int16_t kLanding = 4;
    if (f.sequenceIndex != kLanding) {
        f.vy -= f.ay;
        if (LandsInto(f, kLanding))
            return;
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3))
        StrikerRing(f, 30.0f, 120.0f, 24.0f);
    if (f.FrameBegins(1, 1))
        f.PlaySE(29);
    if (f.FrameBegins(2, 4))
        f.ay = 0.5f;
    RearmEachFrameOfSequence1(f);
}

}  // namespace

void Nimbel::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 301:
        case 330:
            UpdateCloseA(*this);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
            UpdateJumpingA(*this);
            return;
        case 307:
            UpdateJumpingForwardA(*this);
            return;
        case 308:
            UpdateJumpingDownA(*this);
            return;
        case 309:
            UpdateJumpingUpA(*this);
            return;
        case 320:
        case 321:
            UpdateChainA(*this);
            return;
        case 322:
            UpdateChainFinisher(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
