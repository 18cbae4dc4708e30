// Zaphine's A normals: near A 300 and back A 330, far A 301, forward A 302 (charged on A), crouching
// A 303, down-forward A 304, the chain 320, 321 and 322, the air attacks 306 to 309 and 325 (the
// air A that follows a connected 306). The frames' boxes do the hitting; the effects 848 show the
// swings; these handlers move the fighter, time the sounds and pick what follows.
//
// Fields: actionFlags[0] the held A of 302.
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_commands.h"
#include "fighters/zaphine/zaphine_effect_ids.h"

namespace {

constexpr int16_t kSwingEffect = 848;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundThrust = 28;
constexpr int32_t kSoundHeavy = 29;

// The sequence of the effect 848 (its third parameter) for each attack that shows one.
enum SwingSequence : int16_t {
    kSwingForward = 0,  // 302, 322
    kSwingChainFirst = 1,
    kSwingChainSecond = 2,
    kSwingLow = 3,
    kSwingAirDown = 4,
};

void ShowSwing(Zaphine& f, int16_t sequence) {
    f.SpawnObject(kSwingEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, static_cast<float>(sequence));
}

// The swing's sound; the dash's slide ends with it.
void Swing(Zaphine& f, int32_t sound) {
    f.PlaySE(sound);
    f.dashMomentum = 0;
}

// Landing out of an air attack: the landing 10, then on the floor with the motion stopped.
void Land(Zaphine& f) {
    f.LandOnFeet(CharacterEx::LandingOrder::kStandFirst);
}

// 300, 330
void UpdateNearA(Zaphine& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3))
        Swing(f, kSoundSwing);
}

void UpdateFarA(Zaphine& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.frameIndex >= 5)
        f.SlowBy(4.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3))
        f.vx = 20.0f;
    if (f.FrameBegins(4)) {
        f.vx = 5.0f;
        Swing(f, kSoundSwing);
    }
}

// 302: held through frame 5 it charges into the longer thrust of sequence 1.
void UpdateForwardA(Zaphine& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
    if ((f.sequenceIndex == 0 && f.frameIndex >= 6) || (f.sequenceIndex == 1 && f.frameIndex >= 3))
        f.SlowBy(2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        if (f.actionFlags[0] == 1) {
            f.SpawnEffect(kChargeEffect, f.AheadX(-28.0f), f.y + 160.0f, f.direction, 1);
            f.NextSequence();
            return;
        }
        f.vx = 15.0f;
        ShowSwing(f, kSwingForward);
    }
    if (f.FrameBegins(0, 6) || f.FrameBegins(1, 3)) {
        f.vx = 10.0f;
        Swing(f, kSoundSwing);
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = 15.0f;
        ShowSwing(f, kSwingForward);
    }
}

void UpdateCrouchingA(Zaphine& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.6f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundThrust);
        ShowSwing(f, kSwingLow);
    }
}

void UpdateDownForwardA(Zaphine& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.SlowBy(0.9f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(4)) {
        f.vx = 25.0f;
        f.PlaySE(kSoundHeavy);
    }
}

// 306 and 325: in the air until the landing.
void UpdateAirA(Zaphine& f) {
    f.vy -= f.ay;
    if (f.HasLanded())
        Land(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.action == 306 && f.FrameBegins(3))
        f.PlaySE(kSoundThrust);
    if (f.action == 325 && f.FrameBegins(1))
        f.PlaySE(kSoundHeavy);
}

// 307: a lunge down at the opponent; a catch (2 or 7) bounces her back up, a landing first plays
// the recovery of sequence 1, which a hit shortens.
void UpdateAirForwardA(Zaphine& f) {
    // 1.
    if (f.sequenceIndex >= 2 || (f.sequenceIndex == 0 && f.frameIndex >= 6)) {
        f.vy -= f.ay;
        if (f.HasLanded())
            Land(f);
    }
    // 2. The bounce of a catch is the lunge's own: a lunge that has just landed into 10 keeps its
    // landing, whatever hit result the catch left behind (its sequence 0 is the landing's).
    if (f.sequenceIndex == 0 && f.action == 307) {
        if (f.hitResult == 7 || f.hitResult == 2) {
            f.SetSequence(2);
            f.vx = -10.0f;
            f.vy = 10.0f;
            f.ay = 0.5f;
            return;
        }
        if (f.frameIndex < 6 && f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.ay = 0.0f;
        }
    }
    // 3.
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
        f.SlowBy(2.5f);
    }
    // 4.
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(2)) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    // 5.
    if (f.FrameBegins(0, 3)) {
        f.vx = 30.0f;
        f.vy = -10.0f;
        f.ay = 0.6f;
        f.PlaySE(kSoundHeavy);
    }
    if (f.FrameBegins(0, 5)) {
        f.vx = 4.0f;
        f.vy = -2.5f;
    }
    // 6.
    if (f.sequenceIndex == 1 && f.frameIndex == 1 && f.hitResult != 0 && f.frameTimer >= 7)
        f.NextFrame();
}

// 308 and 309: the attack in the air, its landing pose in sequence 1.
void UpdateAirDownOrUpA(Zaphine& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.action == 308) {
        if (f.FrameBegins(0, 2))
            ShowSwing(f, kSwingAirDown);
        if (f.FrameBegins(3))
            f.PlaySE(kSoundHeavy);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 5.0f;
        f.vy = 20.0f;
        f.ay = 1.5f;
    }
}

void UpdateChainFirst(Zaphine& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 2)
        f.SlowBy(2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        Swing(f, kSoundThrust);
}

// 321 hits twice: its second swing at frame 7 re-arms it.
void UpdateChainSecond(Zaphine& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 4)
        f.SlowBy(1.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        ShowSwing(f, kSwingChainFirst);
    if (f.FrameBegins(3))
        Swing(f, kSoundThrust);
    if (f.FrameBegins(7)) {
        f.PlaySE(kSoundThrust);
        f.hitResult = 0;
        f.vx = 10.0f;
        ShowSwing(f, kSwingChainSecond);
    }
}

void UpdateChainLast(Zaphine& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f);
    if (f.sequenceIndex == 0 && f.frameIndex >= 6)
        f.SlowBy(2.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        f.vx = 15.0f;
        ShowSwing(f, kSwingForward);
    }
    if (f.FrameBegins(6)) {
        f.vx = 10.0f;
        Swing(f, kSoundSwing);
    }
}

}  // namespace

void Zaphine::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
            UpdateFarA(*this);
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
        case 306:
        case 325:
            UpdateAirA(*this);
            return;
        case 307:
            UpdateAirForwardA(*this);
            return;
        case 308:
        case 309:
            UpdateAirDownOrUpA(*this);
            return;
        case 320:
            UpdateChainFirst(*this);
            return;
        case 321:
            UpdateChainSecond(*this);
            return;
        case 322:
            UpdateChainLast(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
