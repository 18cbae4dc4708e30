// Tundrel's skills of his fourth move slot (2N2 with B or C): the whirlwind 560 / 561 (813) that
// drifts out, stands and pulls the opponent in; the whirlwind with shots 565 / 566 (card 107, 818),
// the stronger one of sequence 1 when the button is held through frame 4; the vortex throw 570 /
// 571 (card 111): a vortex (823) with rings of motes that draw the opponent in (sequence 1); a
// caught opponent is held (3), carried up in a spinning leap (4, 5) under a pinned camera and
// slammed down (6) before he hops back (7, 8). A throw broken off lets the opponent fall and frees
// the camera (the framework's hold).
//
// Fields: actionFlags[0] the button held.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int32_t kVoiceWhirlwind = 14;
constexpr int32_t kVoiceVortex = 15;
constexpr int8_t kThrowIndex = 11;

// 11. The slam: the opponent down on its floor ahead of him, 1500 before the per-frame factor, and
// kept in hit-stop until he hops back.
void Slam(Tundrel& f, Character& o) {
    o.direction = static_cast<int8_t>(-f.direction);
    o.vx = o.vy = 0.0f;
    o.SetAction(kSlammed);
    f.PlayCharacterSE(kVoiceThrowSlam);
    f.ShakeCamera(20.0f);
    f.PlayCharacterSE(kVoiceLanding);
    o.x = f.AheadX(60.0f);
    o.y = o.GetFloorHeight();
    f.DamageOpponent(TruncToInt(1500.0f * f.skillFactorB), 750, 1, true);
    f.SpawnEffect(kFinalSlamEffect, f.AheadX(37.0f), f.y + 10.0f, f.direction, 1);
    o.rotationZ = 0.0f;
    o.hitStop = 44;
    f.SpawnObject(kSmoke, f.AheadX(37.0f), f.y, f.direction, 255, 0.0f, 0.0f, 2.0f);
}

// 2. Before the step; true when the frame's code ends here.
bool VortexBeforeStep(Tundrel& f, Character* o) {
    switch (f.sequenceIndex) {
        case 1:
            if (f.sequenceElapsed % 20 == 0) {
                for (int i = 0; i < 12; ++i) {
                    const auto a = static_cast<float>(RandomSigned(20) + 30 * i);
                    const uint8_t layer = SinDeg(-a) > 0.0f ? 255 : 1;
                    f.SpawnObject(kVortex, f.AheadX(250.0f * CosDeg(-a)), f.y + 50.0f * SinDeg(-a), f.direction, layer,
                                  a, 250.0f, 2.0f);
                }
            }
            if ((f.hitResult == 1 || f.hitResult == 7) && o != nullptr) {
                f.ClearMotion();
                f.SetSequence(3);
                o->ClearMotion();
                f.HoldOpponentAt(*o, 70.0f, 0.0f, 0.0f, kHeld);
                f.StartHold();
                return true;
            }
            return false;
        case 4:
        case 5:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.ClearMotion();
                f.SetSequence(6);
                f.y = f.GetFloorHeight();
                if (o != nullptr)
                    f.HoldOpponentAt(*o, 21.0f, 140.0f, 180.0f, kHeldHigh);
                return true;
            }
            return false;
        case 7:
        case 8:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.y = f.GetFloorHeight();
                f.SetAction(kActionStandAlt);
                f.ClearMotion();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// 8..11: the opponent held through the throw; a hold that gives a pose starts it again each frame,
// but the spin of 5 keeps the pose it has.
void HoldThroughThrow(Tundrel& f, Character& o) {
    switch (f.sequenceIndex) {
        case 3:
            if (f.frameIndex == 0)
                f.HoldOpponentAt(o, 70.0f, 0.0f, 0.0f, kHeld);
            else if (f.frameIndex == 1)
                f.HoldOpponentAt(o, 48.0f, 120.0f, 0.0f, kHeldHigh);
            return;
        case 4:
            o.direction = f.direction;
            f.PinCameraOnHim();
            f.HoldOpponentAt(o, 45.0f, 120.0f, o.rotationZ, kHeldHigh);
            return;
        case 5: {
            f.PinCameraOnHim();
            const Tundrel::SpinHold& spin = Tundrel::kThrowSpin[f.frameIndex >= 0 && f.frameIndex < 7 ? f.frameIndex : 6];
            f.HoldOpponentAt(o, spin.dx, spin.dy, spin.rotation, -1);
            return;
        }
        case 6:
            f.PinCameraOnHim();
            if (f.FrameBegins(6, 2)) {
                Slam(f, o);
            } else if (f.frameIndex == 0) {
                f.HoldOpponentAt(o, 21.0f, 140.0f, 180.0f, kHeldHigh);
            } else if (f.frameIndex == 1) {
                f.HoldOpponentAt(o, 85.0f, 85.0f, 120.0f, kHeldHigh);
                o.direction = static_cast<int8_t>(-f.direction);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void Tundrel::UpdateWhirlwind() {
    // 1.
    CheckGroundLost();
    // 2.
    if (SkillStepStands())
        return;
    if (SequenceBegins(1)) {
        SetAction(kActionStand);
        return;
    }
    // 3, 4. The C form's whirlwind drifts out faster.
    const float speed = SkillIsC() ? 15.0f : 7.0f;
    const bool first = FrameBegins(0, 6);
    if (first || FrameBegins(1, 3)) {
        SpawnObject(kWhirlwind, AheadX(100.0f), y + 85.0f, direction, 255, speed, 6.0f, first ? 0.0f : 3.0f);
        PaySkill();
        PlayCharacterSE(kVoiceWhirlwind);
    }
}

void Tundrel::UpdateShootingWhirlwind() {
    // 1. The button is watched, so that only a button held through frame 4 chooses the stronger
    // whirlwind.
    CheckGroundLost();
    WatchSkillButton();
    // 2.
    if (SkillStepStands())
        return;
    if (SequenceBegins(1)) {
        SetAction(kActionStand);
        return;
    }
    // 3.
    if (FrameBegins(0, 4) && actionFlags[0] != 0) {
        NextSequence();
        SpawnEffect(kChargeFlash, AheadX(-40.0f), y + 70.0f, direction, 1);
        return;
    }
    // 4, 5.
    const float speed = SkillIsC() ? 15.0f : 7.0f;
    const bool first = FrameBegins(0, 6);
    if (first || FrameBegins(1, 3)) {
        const float strong = first ? 0.0f : 1.0f;
        SpawnObject(kShootingWhirlwind, AheadX(100.0f), y + 85.0f, direction, 1, speed, 10.0f, first ? 0.0f : 3.0f,
                    strong);
        PaySkill();
        PlayCharacterSE(kVoiceWhirlwind);
    }
}

void Tundrel::UpdateVortexThrow() {
    Character* o = Opponent();
    // 2.
    if (VortexBeforeStep(*this, o))
        return;
    // 3.
    if (SkillStepStands())
        return;
    // 4. Higher levels reach the vortex sooner.
    const int32_t level = Lv(kThrowIndex);
    if (sequenceIndex == 0 && frameIndex == 4 && frameTimer >= (SkillIsC() ? 27 : 16) - 2 * level) {
        NextFrame();
        return;
    }
    // 5.
    if (SequenceBegins(1)) {
        PaySkill();
        PlayCharacterSE(kVoiceVortex);
        const float pull = SkillIsC() ? static_cast<float>(level) * 1.25f + 9.0f : static_cast<float>(level + 7);
        SpawnObject(kVortex, x, y + 100.0f, direction, 255, 0.0f, pull, 0.0f);
    }
    // 6. The catch stays armed for 40 frames.
    if (sequenceIndex == 1) {
        hitCounter = 1;
        if (sequenceElapsed >= 40) {
            NextSequence();
            return;
        }
    }
    // 7. The miss ran out.
    if (SequenceBegins(3)) {
        SetAction(kActionStand);
        return;
    }
    if (SequenceBegins(7)) {
        vx = -10.0f;
        vy = 7.0f;
        ay = 0.5f;
        ForceCameraX(false, x);
        ForceCameraY(false, y);
        if (o != nullptr)
            o->hitStop = 0;
        ReleaseHold();
        return;
    }
    // 8..11, then 12: the hold of the leap's first frame still carries the speeds he had before it.
    if (o != nullptr)
        HoldThroughThrow(*this, *o);
    if (SequenceBegins(4)) {
        vx = 2.0f;
        vy = 25.0f;
        ay = 0.85f;
    }
}
