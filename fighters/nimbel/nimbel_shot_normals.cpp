// Nimbel's B and C normals. The B normals throw a shooting striker 803 from behind him (crouching
// B the field striker 801), the C normals a thrown striker 805 that fires a fan of bullets, or a
// beam when the C button is still held, and may stay on the stage as a placed striker; the dash
// attacks 408 and 418 send the striker 849. Each shot pays at its launch: 200 spirit (regeneration
// held 45 frames for B, 60 for C) and a card-gauge gain of 30; the dash attacks pay nothing.
//
// Fields: actionFlags[0] the C button still held (the C normals).
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_action_steps.h"
#include "fighters/nimbel/nimbel_ids.h"

namespace {

constexpr int32_t kLaunchSound = 2;
constexpr int16_t kShotCost = 200;
constexpr int16_t kShotCardGain = 30;

struct Shot {
    int16_t object;
    float ahead;
    float up;
    float p0;
    float p1;
    float p2;
};

// The launch: the striker, sound 2, the attack counted as connected, the spirit and the card gauge.
void Launch(Nimbel& f, const Shot& shot, int16_t regenerationDelay) {
    f.SpawnObject(shot.object, f.AheadX(shot.ahead), f.y + shot.up, f.direction, kFront, shot.p0, shot.p1, shot.p2);
    f.PlayCharacterSE(kLaunchSound);
    f.hitResult = 1;
    f.ConsumeSpirit(kShotCost, regenerationDelay);
    f.AddCardGaugeScaled(kShotCardGain);
}
void LaunchB(Nimbel& f, const Shot& shot) {
    Launch(f, shot, 45);
}
void LaunchC(Nimbel& f, const Shot& shot) {
    Launch(f, shot, 60);
}

// Sequence 2 (the striker's flight) is cut after `ticks`.
void CutSequence2(Nimbel& f, int32_t ticks) {
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= ticks)
        f.NextSequence();
}

// ---- B ----

// The shooting striker leaves 74 behind him.
constexpr Shot kShortShooter = {kShootingStriker, -74.0f, 104.0f, -74.0f, 25.0f, 7.0f};
constexpr Shot kLongShooter = {kShootingStriker, -74.0f, 104.0f, -74.0f, 40.0f, 0.0f};

// 400, 401.
void UpdateStandingB(Nimbel& f) {
    const bool forward = f.action == 401;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        LaunchB(f, forward ? kLongShooter : kShortShooter);
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    CutSequence2(f, forward ? 30 : 20);
}

// 404, 405, 406: falling only in sequences 3 and 7, down into sequence 8.
void UpdateJumpingB(Nimbel& f) {
    constexpr int16_t kLanding = 8;
    const bool forward = f.action == 405;
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    if (f.sequenceIndex == 3 || f.sequenceIndex == 7)
        f.vy -= f.ay;
    if (f.sequenceIndex < kLanding && LandsInto(f, kLanding))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        LaunchB(f, forward ? kLongShooter : kShortShooter);
    if (f.SequenceBegins(4) || f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    CutSequence2(f, forward ? 30 : 20);
}

void UpdateCrouchingB(Nimbel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(4))
        LaunchB(f, {kFieldStriker, 20.0f, 90.0f, 0.0f, 0.0f, 7.0f});
}

// ---- C ----

// A C normal still held when its sequence 0 ran out shows the flash and plays its follow-through;
// let go, it stands.
void HoldOrStand(Nimbel& f) {
    if (f.actionFlags[0] == 0) {
        f.SetAction(kActionStand);
        return;
    }
    f.SpawnEffect(kHoldFlash, f.AheadX(-66.0f), f.y + 148.0f, f.direction, 1);
}

// 410, 411, 419.
void UpdateStandingC(Nimbel& f) {
    f.CheckGroundLost();
    ReleaseDrops(f, kButtonC);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        switch (f.action) {
            case 410:
                LaunchC(f, {kThrownStriker, 5.0f, 108.0f, -45.0f, 40.0f, 0.0f});
                return;
            case 411:
                LaunchC(f, {kThrownStriker, 5.0f, 108.0f, 0.0f, 40.0f, 0.0f});
                return;
            default:
                LaunchC(f, {kThrownStriker, 45.0f, 108.0f, -180.0f, 35.0f, 0.0f});
                return;
        }
    }
    if (f.SequenceBegins(1)) {
        if (f.action == 419)
            f.SetAction(kActionStand);
        else
            HoldOrStand(f);
    }
}

// 412 darts 34 forward in the one tick of its frame 10.
void UpdateCrouchingC(Nimbel& f) {
    f.CheckGroundLost();
    ReleaseDrops(f, kButtonC);
    if (f.FrameBegins(0, 10))
        f.vx = 0.0f;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 9)) {
        LaunchC(f, {kThrownStriker, 5.0f, 108.0f, -80.0f, 40.0f, 0.0f});
        return;
    }
    if (f.FrameBegins(0, 10))
        f.vx = 34.0f;
    if (f.SequenceBegins(1))
        HoldOrStand(f);
}

// 414, 415, 416: floating through sequence 0, held into sequence 1 (falling from its frame 12),
// down into sequence 2.
void UpdateJumpingC(Nimbel& f) {
    constexpr int16_t kLanding = 2;
    const bool down = f.action == 416;
    const bool falling = f.sequenceIndex == 1 && f.frameIndex >= 12;
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    // The release of C is watched in every sequence, not only in the landing: the hold frame of
    // sequence 0 reads it.
    ReleaseDrops(f, kButtonC);
    if (falling)
        f.vy -= f.ay;
    if ((f.sequenceIndex == 0 || falling) && LandsInto(f, kLanding))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, down ? 5 : 6)) {
        const float angle = f.action == 414 ? 45.0f : down ? 80.0f : 0.0f;
        LaunchC(f, {kThrownStriker, 20.0f, 100.0f, angle, 40.0f, 0.0f});
        return;
    }
    if (f.FrameBegins(0, down ? 8 : 11) && f.actionFlags[0] == 1) {
        f.SpawnEffect(kHoldFlash, f.AheadX(-47.0f), f.y + 185.0f, f.direction, 1);
        f.NextSequence();
        return;
    }
    if (f.SequenceBegins(1) || f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// ---- Dash attacks ----

void UpdateDashB(Nimbel& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 6)
        f.vx -= 0.5f;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4))
        f.SpawnObject(kStriker, f.AheadX(30.0f), f.y + 100.0f, f.direction, kFront, 0.0f, 0.0f, 19.0f);
}

// Two strikers circle him, behind on frames 2 and 4, in front on 3 and 5.
void UpdateDashC(Nimbel& f) {
    f.CheckGroundLost();
    f.vx -= 0.35f;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    const bool behind = f.FrameBegins(2) || f.FrameBegins(4);
    const bool front = f.FrameBegins(3) || f.FrameBegins(5);
    if (!behind && !front)
        return;
    f.SpawnObject(kStriker, f.x, f.y + 50.0f, f.direction, behind ? kBehind : kFront, 0.0f, 0.0f,
                  behind ? 21.0f : 23.0f);
    f.PlaySE(29);
}

}  // namespace

void Nimbel::UpdateShotNormal() {
    switch (action) {
        case 400:
        case 401:
            UpdateStandingB(*this);
            return;
        case 402:
            UpdateCrouchingB(*this);
            return;
        case 404:
        case 405:
        case 406:
            UpdateJumpingB(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 410:
        case 411:
        case 419:
            UpdateStandingC(*this);
            return;
        case 412:
            UpdateCrouchingC(*this);
            return;
        case 414:
        case 415:
        case 416:
            UpdateJumpingC(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
