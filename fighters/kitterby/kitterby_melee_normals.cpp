// Kitterby's normals of button A (300..310, 320..322, 330..332): close strikes with her own attack
// frames and the impact objects 989 of the splash family, which pass their first hit on to her.
// Every case runs in the same order: the ground or air handling of its sequence, the held test
// (301, 302), the work before the step, the step with the end action, then the sequence and frame
// events of its row.
//
// Fields: actionFlags[0] A held without a break since the attack began (301, 302);
// actionCounters[1] the air forward A connected (307).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"

namespace {

constexpr int16_t kImpact = 989;
constexpr int32_t kDustFlash = 62;

// Impact object k: the splash family's sequence k at the point, on layer 1.
void Impact(Kitterby& f, float atX, float atY, int16_t sequence) {
    f.SpawnObject(kImpact, atX, atY, f.direction, 1, 0.0f, 0.0f, static_cast<float>(sequence));
}

// Impact object k at the frame's spawn point.
void ImpactAtFramePoint(Kitterby& f, int16_t sequence) {
    Impact(f, f.HandX(), f.HandY(), sequence);
}

// A dash's momentum runs out by 0.5 a frame.
void Slide(Kitterby& f) {
    if (f.dashMomentum == 0)
        return;
    f.vx -= 0.5f;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
}

// Falling: the gravity, then the landing on the floor with the motion stopped. True when it
// landed.
bool FallAndLand(Kitterby& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    return true;
}

// 300, 320, 330: a slap; the dash's slide runs out under it.
void UpdateSlap(Kitterby& f) {
    f.CheckGroundLost();
    Slide(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(27);
        f.dashMomentum = 0;
    }
}

// 301: held through frame 4 it winds up into sequence 1, whose splash is the larger.
void UpdateFarSlap(Kitterby& f) {
    f.CheckGroundLost();
    HeldTest(f, 0);
    Slide(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        if (f.actionFlags[0] != 0) {
            f.SpawnEffect(kDustFlash, f.AheadX(21.0f), f.y + 50.0f, f.direction, 1);
            f.NextSequence();
            return;
        }
        Impact(f, f.x, f.y, 1);
        f.ShakeCamera(3.0f);
        f.PlayCharacterSE(10);
    }
    if (f.FrameBegins(0, 5)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
    if (f.sequenceIndex > 0 && f.FrameBegins(1)) {
        Impact(f, f.AheadX(-50.0f), f.y, 15);
        f.ShakeCamera(10.0f);
        f.PlayCharacterSE(10);
    }
    if (f.sequenceIndex > 0 && f.FrameBegins(2)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

// 302: a hop forward (1..3); held through frame 3 the higher hop (5..7) instead.
void UpdateHopKick(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 1 || s == 2 || s == 5 || s == 6) {
        if (FallAndLand(f)) {
            f.SetSequence(s <= 2 ? int16_t{3} : int16_t{7});
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    HeldTest(f, 0);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3) && f.actionFlags[0] != 0) {
        f.SpawnEffect(kDustFlash, f.AheadX(-30.0f), f.y + 20.0f, f.direction, 1);
        f.SetSequence(4);
        return;
    }
    if (f.SequenceBegins(1) || f.SequenceBegins(5)) {
        const bool high = f.sequenceIndex == 5;
        f.vx = high ? 5.0f : 4.0f;
        f.vy = high ? 14.5f : 12.5f;
        f.ay = 0.75f;
        f.PlaySE(29);
        Impact(f, f.x, f.y, high ? int16_t{6} : int16_t{5});
    } else if (f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
    }
}

// 303, 304: posture 2's strikes, which end crouching.
void UpdatePostureStrike(Kitterby& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (!f.FrameBegins(0, 5))
        return;
    if (f.action == 303) {
        f.PlayCharacterSE(3);
        ImpactAtFramePoint(f, 12);
        return;
    }
    // The ground shock makes its own three children.
    f.SpawnObject(kImpact, f.AheadX(75.0f), f.y + 10.0f, f.direction, static_cast<uint8_t>(-2), 75.0f, 0.0f, 8.0f,
                  1.0f);
    f.PlayCharacterSE(11);
    ImpactAtFramePoint(f, 7);
}

// 305: out of the dash; it rises from frame 5 and goes on into 306.
void UpdateDashStrike(Kitterby& f) {
    if (f.frameIndex <= 4)
        f.CheckGroundLost();
    if (f.StepAnimationInto(306))
        return;
    if (f.FrameBegins(5)) {
        f.vy = 6.0f;
        f.ay = 0.5f;
    }
}

// 306: the air A, four hits.
void UpdateAirSpin(Kitterby& f) {
    if (FallAndLand(f)) {
        f.SetAction(kActionStandAlt);
        return;
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    for (const int16_t hitFrame : {4, 6, 8, 10})
        if (f.FrameBegins(hitFrame)) {
            f.PlaySE(27);
            f.hitResult = 0;
            if (hitFrame == 4) {
                f.vy *= 0.5f;
                f.ay = 0.1f;
            }
        }
    if (f.FrameBegins(11))
        f.ay = 0.5f;
}

// 307: the air forward A; connected, it lands into a dash.
void UpdateAirRush(Kitterby& f) {
    if (f.sequenceIndex == 0 && FallAndLand(f)) {
        if (f.actionCounters[1] == 1) {
            f.SetSequence(2);
            f.SetSpeedX(7.0f);
        } else {
            f.SetSequence(1);
        }
        return;
    }
    if (f.StepAnimation()) {
        f.SetActionSequence(200, 1);
        f.SetSpeedX(7.0f);
        f.PlayCharacterSE(19);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(2)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex != 0)
        return;
    if (f.hitResult != 0)
        f.actionCounters[1] = 1;
    for (const int16_t hitFrame : {7, 9, 11, 13})
        if (f.FrameBegins(0, hitFrame)) {
            f.PlaySE(28);
            f.hitResult = 0;
        }
    if (f.FrameBegins(0, 5)) {
        f.vx += 7.0f;
        f.ay = 0.1f;
    } else if (f.FrameBegins(0, 16)) {
        f.PlaySE(29);
        f.hitCounter = 1;
        f.hitResult = 0;
    } else if (f.FrameBegins(0, 18)) {
        f.ay = 0.5f;
    }
}

// A whirl piece of 308: the angle, the speed's draw, the height's, then the x offset's.
void SpawnWhirlPiece(Kitterby& f, float baseSpeed) {
    const float angle = static_cast<float>(RandomSigned(360));
    const float speed = baseSpeed + 0.1f * static_cast<float>(RandomSigned(40));
    const float up = static_cast<float>(RandomSigned(50));
    const float across = static_cast<float>(RandomSigned(50));
    f.SpawnObject(kImpact, f.x + 25.0f - across, f.y + 75.0f + up, f.direction, 1, angle, speed, 14.0f);
}

// 308: the air down A hovers in a whirl, drops to the floor and bounces off it.
void UpdateWhirlDrop(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if ((s == 1 && f.frameIndex >= 6) || s == 2) {
        if (FallAndLand(f)) {
            f.SetSequence(3);
            return;
        }
    }
    if (s == 0 && f.sequenceElapsed % 5 == 0)
        SpawnWhirlPiece(f, 4.0f);
    if (s == 1 && f.frameIndex == 0)
        f.vx = 0.0f;
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        for (int i = 0; i < 12; ++i)
            SpawnWhirlPiece(f, 8.0f);
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        // The push back acts for one frame of movement only.
        f.vx = -100.0f;
        return;
    }
    if (f.FrameBegins(1, 5)) {
        f.PlayCharacterSE(8);
        Impact(f, f.x, f.y, 20);
    } else if (f.FrameBegins(1, 6)) {
        f.vx = 12.5f;
        f.vy = 8.0f;
        f.ay = 0.5f;
    }
}

// 309: the air up A leaps once more; landing it stands up out of sequence 1.
void UpdateRisingKick(Kitterby& f) {
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
    } else if (FallAndLand(f)) {
        f.SetSequence(1);
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.ay = 0.75f;
        f.vx = 2.0f;
        f.vy = 8.5f;
        f.PlaySE(29);
        Impact(f, f.x, f.GetFloorHeight(), 11);
    }
}

// 310: a drop that ends crouching or standing by the stick.
void UpdateDrop(Kitterby& f) {
    if (f.sequenceIndex == 2) {
        f.vx = std::max(0.0f, f.vx - 1.0f);
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.hitResult = 1;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(f.stickY > 0 ? kActionCrouching : kActionStandUp);
        return;
    }
    if (f.FrameBegins(0, 7))
        f.PlaySE(29);
}

// 321: the chain's leap, four hits in the air.
void UpdateChainLeap(Kitterby& f) {
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
    } else if (FallAndLand(f)) {
        f.SetAction(kActionStandAlt);
        f.y = f.GetFloorHeight();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 8.0f;
        f.vy = 7.5f;
        f.ay = 0.35f;
    }
    for (const int16_t hitFrame : {4, 6, 8, 10})
        if (f.FrameBegins(1, hitFrame)) {
            f.PlaySE(27);
            f.hitResult = 0;
        }
}

// Above the floor it falls; rising it never lands; landing from sequence 0 or 1 goes to 2.
bool FallUntilSequence2(Kitterby& f) {
    if (f.y > f.GetFloorHeight())
        f.vy -= f.ay;
    if (f.vy < 0.0f && f.sequenceIndex < 2 && f.HasLanded()) {
        f.SetSequence(2);
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        return true;
    }
    return false;
}

// 322: the chain's air finish.
void UpdateChainFinish(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 2 || s == 4 || s == 5)
        f.CheckGroundLost();
    else if (s == 3)
        f.y = f.GetFloorHeight();
    if (FallUntilSequence2(f))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3))
        f.vx = 4.0f;
    else if (f.SequenceBegins(4))
        f.vx = 0.0f;
    else if (f.SequenceBegins(1)) {
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    if (f.FrameBegins(0, 4)) {
        f.vx = 10.0f;
        f.vy = 5.0f;
        f.ay = 0.75f;
    }
}

// 331: the sliding sweep with its splash and ten sparks.
void UpdateSweep(Kitterby& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.vx = std::max(0.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(11);
        ImpactAtFramePoint(f, 7);
        Impact(f, f.x, f.y, 16);
        for (int i = 0; i < 10; ++i) {
            const float angle = static_cast<float>(RandomSigned(10) + 36 * i);
            const float speed = static_cast<float>(20 + RandomSigned(5));
            const uint8_t layer = SinDeg(angle) > 0.0f ? static_cast<uint8_t>(-1) : uint8_t{1};
            f.SpawnObject(kImpact, f.x, f.y, f.direction, layer, angle, speed, 2.0f);
        }
    }
    if (f.FrameBegins(7))
        f.vx = 25.0f;
    else if (f.FrameBegins(10))
        f.vx = 6.0f;
}

// 332: posture 2's leap, which lands in a splash and runs on into the dash.
void UpdatePostureLeap(Kitterby& f) {
    if ((f.sequenceIndex == 0 && f.frameIndex <= 4) || f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (FallUntilSequence2(f))
        Impact(f, f.x, f.y, 13);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(200);
        f.SetSequence(1);
        f.SetSpeedX(9.0f);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        f.vx = 15.0f;
        f.vy = 6.0f;
        f.ay = 0.75f;
    }
}

}  // namespace

void Kitterby::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 320:
        case 330:
            UpdateSlap(*this);
            return;
        case 301:
            UpdateFarSlap(*this);
            return;
        case 302:
            UpdateHopKick(*this);
            return;
        case 303:
        case 304:
            UpdatePostureStrike(*this);
            return;
        case 305:
            UpdateDashStrike(*this);
            return;
        case 306:
            UpdateAirSpin(*this);
            return;
        case 307:
            UpdateAirRush(*this);
            return;
        case 308:
            UpdateWhirlDrop(*this);
            return;
        case 309:
            UpdateRisingKick(*this);
            return;
        case 310:
            UpdateDrop(*this);
            return;
        case 321:
            UpdateChainLeap(*this);
            return;
        case 322:
            UpdateChainFinish(*this);
            return;
        case 331:
            UpdateSweep(*this);
            return;
        case 332:
            UpdatePostureLeap(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
