// Tundrel's giant form 605 (card 205): he grows into a giant (sequence 0) whom the player steers
// with the stick and A, B, C for as long as his half damage lasts (480 frames from the end of the
// growth, 45 less for every giant attack): standing 1, walking 2, a jump (3 its start, 4 rising,
// 5 falling, 6 landing), the ground attacks 7, 8, 9 on A, B, C and 15 with the stick down, the air
// attacks 10 on A (11 its landing), 12 the stomp on B (13 its landing) and 16, 17 on C; when the
// time is up he shrinks back (14) and stands, at his own size. His steps, landings and attacks
// throw rings of ground-wave rocks (855).
//
// Fields: actionValues[0] the part of the growth still to come, then 1 for a jump forward.
#include <algorithm>

#include "fighter/button_taken.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int16_t kFormFrames = 480;
constexpr int16_t kAttackCost = 45;

constexpr Tundrel::Ring kStompRing{kGroundWave, 8, -20, 45, 40, 30, 0, 2.0f};
constexpr Tundrel::Ring kFootfall{kGroundWave, 6, -20, 60, 40, 20, 0, 2.0f};

// The sequences of the form.
enum : int16_t {
    kGrowing = 0,
    kStanding = 1,
    kWalking = 2,
    kJumpStart = 3,
    kRising = 4,
    kFalling = 5,
    kLanding = 6,
    kAttackA = 7,
    kAttackB = 8,
    kAttackC = 9,
    kAirA = 10,
    kAirLanding = 11,
    kStomp = 12,
    kStompLanding = 13,
    kShrinking = 14,
    kLowAttack = 15,
    // Sequence 17 has no name of its own and is written kAirC + 1. Sequence 16 runs on into it
    // freely, because 17 is not among the entries that GiantEntries turns back to standing.
    kAirC = 16,
};

// A giant attack: its time off the form, its sequence, armed once.
void Attack(Tundrel& f, int16_t sequence) {
    // The count may go below 0, say from 30 to -15. The attack still plays out, since only
    // standing and walking test for the end of the form, and they test for less than 1 rather than
    // for exactly 0.
    f.halfDamageFrames = static_cast<int16_t>(f.halfDamageFrames - kAttackCost);
    f.SetSequence(sequence);
    f.hitCounter = 1;
    f.hitResult = 0;
}

// Used at the striking frame of an attack, so that a hit made earlier in the same sequence does
// not use up the strike itself.
void Rearm(Tundrel& f) {
    f.hitCounter = 1;
    f.hitResult = 0;
}

// Starts the way out of the form: ShrinkGiant holds frame 0 of sequence 14 until he is small, the
// rest of 14 plays, and its running on into 15 ends the action in GiantEntries.
void ShrinkBack(Tundrel& f) {
    f.SetSequence(kShrinking);
    f.PlayCharacterSE(kVoiceShrink);
}

// The stick sideways turns him that way and walks him on.
bool WalkByStick(Tundrel& f) {
    if (f.stickX == 0)
        return false;
    f.direction = f.stickX > 0 ? int8_t{1} : int8_t{-1};
    // The speed is positive whichever way he walks, because vx counts along his facing; the
    // direction set above decides the side.
    f.vx = 4.0f;
    return true;
}

// The order of the tests is the priority: losing the floor, the end of the form, the attacks,
// walking, then the jump. Each change of sequence returns true, so the new sequence is not stepped
// in the frame that chose it.
bool StandBeforeStep(Tundrel& f) {
    f.vx = 0.0f;
    if (f.GiantOffTheFloor()) {
        f.ClearMotion();
        f.SetSequence(kFalling);
        return true;
    }
    f.y = f.GetFloorHeight();
    if (f.halfDamageFrames < 1) {
        ShrinkBack(f);
        return true;
    }
    const bool a = ButtonTaken(f, kButtonA), b = ButtonTaken(f, kButtonB), c = ButtonTaken(f, kButtonC);
    // A positive stickY is down, a negative one up. With the stick down the three buttons give the
    // same low attack; otherwise A goes before B and B before C. Neither branch arms the hit as
    // Attack does: 7, 8 and 9 are armed at their striking frames in GiantAfterStep.
    if (f.stickY >= 1 && (a || b || c)) {
        f.halfDamageFrames = static_cast<int16_t>(f.halfDamageFrames - kAttackCost);
        f.SetSequence(kLowAttack);
        return true;
    }
    if (f.stickY < 1 && (a || b || c)) {
        f.halfDamageFrames = static_cast<int16_t>(f.halfDamageFrames - kAttackCost);
        f.SetSequence(a ? kAttackA : b ? kAttackB : kAttackC);
        return true;
    }
    // Sideways is tested before up, so a stick held diagonally up starts the walk first, and
    // WalkBeforeStep turns it into a forward jump on the next frame. The jump below is therefore
    // always straight up.
    if (WalkByStick(f)) {
        f.SetSequence(kWalking);
        return true;
    }
    if (f.stickY < 0) {
        f.vx = f.vy = 0.0f;
        f.actionValues[0] = 0.0f;
        f.SetSequence(kJumpStart);
        return true;
    }
    return false;
}

bool WalkBeforeStep(Tundrel& f) {
    // Cleared first, so that an attack, the shrinking or a fall begun below does not keep the
    // walking speed; WalkByStick gives it back when he walks on.
    f.vx = 0.0f;
    if (f.GiantOffTheFloor()) {
        f.vy = 0.0f;
        f.SetSequence(kFalling);
        return true;
    }
    f.y = f.GetFloorHeight();
    // The form's end is tested as standing tests it: a count an attack took below 0 ends it too.
    if (f.halfDamageFrames < 1) {
        ShrinkBack(f);
        return true;
    }
    if (f.FrameBegins(kWalking, 6))
        Rearm(f);
    const bool a = ButtonTaken(f, kButtonA);
    const bool b = !a && ButtonTaken(f, kButtonB);
    if (a || b || ButtonTaken(f, kButtonC)) {
        Attack(f, a ? kAttackA : b ? kAttackB : kAttackC);
        return true;
    }
    if (f.stickX == 0) {
        f.SetSequence(kStanding);
        return true;
    }
    WalkByStick(f);
    if (f.stickY < 0) {
        f.actionValues[0] = 0.0f;
        f.vx = f.vy = 0.0f;
        if (f.stickX != 0) {
            // A stick at 0 has already gone back to standing above, so a jump out of the walk
            // always goes forward. The 1 becomes a vx of 5 when the rising begins.
            f.actionValues[0] = 1.0f;
            f.direction = f.stickX > 0 ? int8_t{1} : int8_t{-1};
        }
        f.SetSequence(kJumpStart);
        return true;
    }
    return false;
}

// Landing is tested before the buttons, so a button on the landing frame starts no air attack. The
// form's end is not tested here: a form that runs out in the air lasts until he has landed and
// stands again.
bool InTheAirBeforeStep(Tundrel& f) {
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetSequence(kLanding);
        f.PlayCharacterSE(kVoiceStep);
        f.ShakeCamera(4.0f);
        f.ThrowRing(kStompRing, 0.0f, 0.0f);
        return true;
    }
    if (ButtonTaken(f, kButtonA)) {
        Attack(f, kAirA);
    } else if (ButtonTaken(f, kButtonB)) {
        Attack(f, kStomp);
        // The stomp replaces the jump's vertical motion with a short hop and a heavier fall but
        // keeps vx. The attacks on A and C start with the motion he already has.
        f.vy = 5.0f;
        f.ay = 0.45f;
    } else if (ButtonTaken(f, kButtonC)) {
        Attack(f, kAirC);
    } else {
        return false;
    }
    return true;
}

// 2. Before the animation step; true when the frame's code ends here.
bool GiantBeforeStep(Tundrel& f) {
    const int16_t s = f.sequenceIndex;
    switch (s) {
        case kGrowing:
            // The declaration comes ahead of the first animation step, while the counters are
            // still 0, so the card is used once.
            if (f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0)
                f.DeclareGiantForm();
            if (f.frameIndex >= 6 && f.frameIndex <= 15) {
                f.pivotOffsetX = 0.0f;
                f.pivotOffsetY = 0.0f;
                // Each frame takes a quarter off what remains, so the scale nears 3 quickly at
                // first, then slowly. A remainder of 2 would give scales of 1, 1.5 and 1.875 on
                // the first three frames.
                f.scaleX = f.scaleY = 3.0f - f.actionValues[0];
                f.actionValues[0] *= 0.75f;
            }
            if (f.FrameBegins(kGrowing, 3))
                Rearm(f);
            return false;
        case kStanding:
            return StandBeforeStep(f);
        case kWalking:
            return WalkBeforeStep(f);
        case kRising:
        case kFalling:
            return InTheAirBeforeStep(f);
        case kLanding:
        case kAttackA:
        case kAttackB:
        case kAttackC:
        case kAirLanding:
        case kStompLanding:
            // This also catches an air attack whose animation ends before he lands: 10 runs on
            // into 11 and 12 into 13 in mid-air, and the next frame sends him to falling.
            if (!f.GiantOffTheFloor())
                return false;
            f.ClearMotion();
            f.SetSequence(kFalling);
            return true;
        case kAirA:
        case kAirC:
        case kAirC + 1:
            f.vy -= f.ay;
            if (!f.HasLanded())
                return false;
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kAirLanding);
            return true;
        case kStomp:
            // Unlike the other landings, this one returns false, so the stomp's landing sequence
            // takes its first animation step in the same frame.
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                Rearm(f);
                f.PlayCharacterSE(kVoiceStomp);
                f.ShakeCamera(10.0f);
                f.SetSequence(kStompLanding);
                f.ThrowRing(kStompRing, 0.0f, 0.0f);
            }
            return false;
        case kShrinking:
            return f.ShrinkGiant();
        default:
            return false;
    }
}

// 4. The natural entries into a sequence; true when the frame's code ends here.
bool GiantEntries(Tundrel& f) {
    if (f.SequenceBegins(kStanding))
        f.scaleX = f.scaleY = 1.0f;
    if (f.SequenceBegins(kRising)) {
        f.vy = 10.0f;
        f.ay = 0.3f;
        // 0 gives a straight jump, 1 a forward speed of 5.
        f.vx = f.actionValues[0] * 5.0f;
        f.ThrowRing(kStompRing, 0.0f, 0.0f);
    }
    // These sequences are meant to be chosen by SetSequence, which ends its frame before this
    // test. One that begins here was run into from the sequence before it, as when the landing 6
    // ends and 7 would follow, so he stands instead. A new sequence placed among these numbers
    // needs the same care.
    for (const int16_t s : {kAttackA, kAttackB, kAttackC, kAirA, kStomp, kShrinking, kAirC}) {
        if (f.SequenceBegins(s)) {
            f.SetSequence(kStanding);
            return true;
        }
    }
    // The shrinking 14 has run on into 15: the form is over, and the scale goes from 0.333 back to
    // 1 together with the change to the normal stand.
    if (f.SequenceBegins(kLowAttack)) {
        f.SetAction(kActionStand);
        f.scaleX = f.scaleY = 1.0f;
        return true;
    }
    return false;
}

// 5. After the animation step.
void GiantAfterStep(Tundrel& f) {
    switch (f.sequenceIndex) {
        case kGrowing:
            // The form's time starts when the growth ends.
            if (f.frameIndex >= 6)
                f.halfDamageFrames = kFormFrames;
            if (f.FrameBegins(kGrowing, 6)) {
                f.SpawnObject(kGroundWave, f.x, f.y, f.direction, 255, 0.0f, 0.0f, 0.0f);
                f.ThrowRing(kStompRing, 40.0f, 0.0f);
                f.PlayCharacterSE(kVoiceGrow);
            }
            // The scale drops from nearly 3 to 1 here, and the shrinking makes the opposite jump,
            // from 0.333 to 1, at its end. The two belong together, so changing one size means
            // changing the other.
            if (f.FrameBegins(kGrowing, 16))
                f.scaleX = f.scaleY = 1.0f;
            return;
        case kStanding:
            if (f.FrameBegins(kStanding, 3))
                Rearm(f);
            return;
        case kWalking:
            if (f.FrameBegins(kWalking, 3) || f.FrameBegins(kWalking, 7)) {
                f.PlayCharacterSE(kVoiceStep);
                f.ShakeCamera(2.0f);
                f.ThrowRing(kFootfall, 70.0f, 0.0f);
            }
            return;
        case kJumpStart:
            if (f.FrameBegins(kJumpStart, 4))
                Rearm(f);
            return;
        case kAttackA:
            if (f.FrameBegins(kAttackA, 10)) {
                Rearm(f);
                f.PlayCharacterSE(kVoiceGiantSwing);
                f.ShakeCamera(10.0f);
                f.ThrowRing(kStompRing, 420.0f, 0.0f);
            }
            return;
        case kAttackB:
            if (f.FrameBegins(kAttackB, 6)) {
                Rearm(f);
                f.PlayCharacterSE(kVoiceStomp);
                f.ShakeCamera(10.0f);
                f.ThrowRing(kStompRing, 310.0f, 0.0f);
            }
            return;
        case kAttackC:
            if (f.FrameBegins(kAttackC, 7)) {
                Rearm(f);
                f.PlayCharacterSE(kVoiceGiantSwing);
                f.ShakeCamera(10.0f);
                f.ThrowRing(kStompRing, 240.0f, 0.0f);
                const float bombs[] = {-65.0f, 20.0f, 5.0f, 180.0f};
                f.SpawnObject(kGroundWave, f.AheadX(250.0f), f.y + 460.0f, f.direction, 1, bombs, 4);
            }
            return;
        case kAirA:
            if (f.FrameBegins(kAirA, 4)) {
                Rearm(f);
                f.PlayCharacterSE(kVoiceGiantSwing);
            }
            return;
        case kLowAttack:
            if (f.FrameBegins(kLowAttack, 7)) {
                f.PlayCharacterSE(kVoiceStomp);
                f.ShakeCamera(10.0f);
                f.SpawnObject(kGroundWave, f.AheadX(210.0f), f.y, f.direction, 1, 0.0f, 7.0f, 3.0f);
            }
            return;
        case kAirC:
            if (f.FrameBegins(kAirC, 3)) {
                Rearm(f);
                f.vy = 12.0f;
                f.ay = 0.3f;
                // After a straight jump vx goes from 0 to 4; after a forward one 5 + 4 is held to
                // 5. The new vy lifts him again even if he was already falling.
                f.vx = std::min(5.0f, f.vx + 4.0f);
                f.PlayCharacterSE(kVoiceGiantSwing);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void Tundrel::DeclareGiantForm() {
    constexpr int32_t kDeclarationSound = 23;
    constexpr int32_t kDeclarationEffect = 115;
    FreezeOpponent(40);
    PlaySpellCardSystemSound(kDeclarationSound);
    SpawnEffect(kDeclarationEffect, AheadX(20.0f), y + 50.0f, direction, 1);
    AdvanceWeatherForecast();
    UseCard(0, 0, 60);
    ApplySpellCardWeather();
}

// From a scale of 1 this takes 23 frames: 22 steps leave 0.34, and the next gives 0.31, which is
// set to 0.333. It returns true there because NextFrame has already moved the animation on, and
// the usual step must not follow.
bool Tundrel::ShrinkGiant() {
    if (frameIndex != 0)
        return false;
    scaleX -= 0.03f;
    if (scaleX < 0.333f) {
        scaleX = scaleY = 0.333f;
        NextFrame();
        return true;
    }
    scaleY = scaleX;
    return false;
}

bool Tundrel::GiantOffTheFloor() const {
    // A gap under 10 still counts as standing on the floor: at 9 above it standing and walking set
    // him down on it, at 10 he falls.
    return y >= GetFloorHeight() + 10.0f;
}

// CheckGroundLost is not called, as it is in his other skills: a lost floor leads to the form's
// own falling sequence, and the action is left only through GiantEntries.
void Tundrel::UpdateGiantForm() {
    // 1.
    KeepSpellBackground();
    // 2.
    if (GiantBeforeStep(*this))
        return;
    // 3.
    if (StepAnimation()) {
        SetSequence(kStanding);
        return;
    }
    // 4.
    if (GiantEntries(*this))
        return;
    // 5.
    GiantAfterStep(*this);
}
