// The objects of the 623 skills. 820: the dust puffs of the fragment rings (the A attacks 302,
// 304, 321 and the skills 540, 541, 550 throw them) and the spinning rings the rise 540 / 541
// leaves behind; they never hit. 821: the orb charged in front of Dorrick during 545..548 that
// fires a very fast shot on release (from level 3 of card 107 a shot that clashes leaves a ground
// wave), with its sparks, rings, flashes, trail and dust. 822: the leap's body box on Dorrick's
// frame point and the beams fixed there in pairs. 820 F0 is a ring's spin; 821 W0 the fading of
// the ring around Dorrick; 822 W0 the fixed flag of a beam, W1 the body box's re-arm counter.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

enum FragmentSequence : int16_t { kDustPuff = 0, kSpinningRing = 1 };
enum ChargeSequence : int16_t {
    kCharging = 0,
    kConverging = 1,
    kChargeSpark = 2,
    kChargeShot = 3,
    kChargeFlash = 4,
    kShotTrail = 5,
    kBurst = 6,
    kChargeDust = 7,
    kGroundWave = 8,
    kWaveRing = 9,
    kAirRing = 10,
};
enum BeamSequence : int16_t { kBodyBox = 0, kBeamBase = 2, kFirstBeam = 3, kLaterBeam = 4 };

constexpr int32_t kSoundRelease = 15;

// ---- 820 ----

bool FragmentStep(DorrickObject& o) {
    // As with the rock dust, the puff's velocity is set anew from P(0) and P(1) each frame, so the
    // cut to a quarter of vy flattens the ring without building up.
    if (o.sequenceIndex == kDustPuff) {
        AddScale(o, 0.01f);
        if (!o.FadeDownTo(5))
            return false;
        o.SetVelocityByAngle(o.P(0), o.P(1));
        o.vy *= 0.25f;
    } else if (o.sequenceIndex == kSpinningRing) {
        // A ring stays where it was left: with both speeds at zero the Move in UpdateFragment does
        // not shift it. It only spins, widens and fades.
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.rotationZ += o.objectValues[0];
        AddScale(o, 0.03f);
        return o.FadeDownTo(10);
    }
    return true;
}

void UpdateFragment(DorrickObject& o) {
    // The order matters: once a check reports that the object has ended, the ones after it are not
    // run and nothing moves it.
    if (o.Overrun() || !FragmentStep(o) || o.LeftStage())
        return;
    shared_objects::Move(o);
    if (!o.StepDieAtEnd())
        return;
    if ((o.sequenceIndex == 1 || o.sequenceIndex == 4) && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 821 ----

bool InCharge(const Dorrick& d) {
    // This takes a reference, so the caller must rule out null first, as Charge does.
    return d.action >= 545 && d.action <= 549;
}

// Eight dust puffs along the floor under the orb, behind the fighters past 180 degrees.
void Dust(DorrickObject& o) {
    const float floor = o.GetFloorHeight();
    for (int32_t i = 0; i < 8; ++i) {
        // The first four puffs reach 155 degrees at most and are drawn in front; the others start
        // at 180 and go behind, except for a roll of exactly 0 at i = 4.
        const float a = static_cast<float>(45 * i) + DiceF(20);
        o.Make(kChargeOrb, o.x, floor, o.direction, a > 180.0f ? -1 : 1, {a, 15.0f, kChargeDust});
    }
}

// A flash reads its parameters as growth and forward speed, both losing a tenth each frame. The
// sums approach ten times the start, so the three grow by about 2, 4 and 6 and drift about 50, 70
// and 90, the largest farthest ahead. The caller removes the orb afterwards.
void Release(DorrickObject& o) {
    o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.2f, 5.0f, kChargeFlash});
    o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.4f, 7.0f, kChargeFlash});
    o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.6f, 9.0f, kChargeFlash});
    o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.0f, 100.0f, kChargeShot});
    o.OwnerSound(kSoundRelease);
    Dust(o);
}

// The orb in front of Dorrick while he charges; false when it ended.
bool Charge(DorrickObject& o) {
    const Dorrick* d = o.fighter;
    // The orb is placed before anything is made, so that sparks and rings start from where it
    // stands in this frame.
    o.FollowOwner(100, 110);
    o.rotationZ += 5.0f;
    if (o.sequenceElapsed % 5 == 0)
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {DiceF(360), 15.0f, kChargeSpark}, true);
    if (o.sequenceElapsed % 20 == 0)
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {static_cast<float>(o.sequenceElapsed), 0.0f, kConverging}, true);
    // The end without a shot is tested first: when Dorrick is gone, has left the charge or is in
    // sequence 3, a single standing flash is left. The null test also covers the read of his
    // sequenceIndex below.
    if (d == nullptr || !InCharge(*d) || d->sequenceIndex == 3) {
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.2f, 0.0f, kChargeFlash});
        o.Die();
        return false;
    }
    if (d->sequenceIndex == 2) {
        Release(o);
        o.Die();
        return false;
    }
    return true;
}

// The shot, with its trail; it ends on any hit result, in a burst (and, after a clash at level
// 3 or more of card 107, a ground wave with rings).
bool Shot(DorrickObject& o) {
    o.SetVelocityByAngle(o.P(0), o.P(1));
    if (o.ShatterIfOwnerHurt(0, 3, 7)) {
        o.Die();
        return false;
    }
    // The shot covers 100 a frame, so a second puff 50 behind fills the gap: at x = 300 facing
    // right the puffs are at 300 and 250, in the next frame at 400 and 350.
    o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {DiceF(360), 2.0f, kShotTrail});
    o.Make(kChargeOrb, o.x - 50.0f * static_cast<float>(o.direction), o.y, o.direction, 1,
           {DiceF(360), 1.0f, kShotTrail});
    const int32_t level = o.CardLevel();
    // This must stand before the general test on hitResult, which would also catch a clash and end
    // the shot without its wave. The wave gets 40 frames of life and a speed of 30 at level 4,
    // otherwise 15.
    if (level >= 3 && (o.hitResult == kHitClashLost || o.hitResult == kHitClashHeld)) {
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.0f, 0.5f, kBurst});
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {40.0f, level == 4 ? 30.0f : 15.0f, kGroundWave});
        for (int i = 0; i < 3; ++i)
            o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {40.0f, 3.0f, kWaveRing});
        Dust(o);
        o.Die();
        return false;
    }
    if (o.hitResult != kHitNone) {
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.0f, 0.5f, kBurst});
        Dust(o);
        o.Die();
        return false;
    }
    shared_objects::Move(o);
    return true;
}

bool GroundWave(DorrickObject& o) {
    // P(1) is the speed, kept at 0.5 or more: from 15 it goes to 12.75, then 10.8, and reaches the
    // minimum after 21 steps.
    o.x += static_cast<float>(o.direction) * o.P(1);
    o.P(1) = std::max(0.85f * o.P(1), 0.5f);
    if (o.frameIndex >= 1) {
        o.Die();
        return false;
    }
    // P(0) is the life in frames. When it is over the wave moves to its next frame, and the
    // following step finds frameIndex at 1 and removes it. Until then the wave has to stay on
    // frame 0.
    if (static_cast<float>(o.sequenceElapsed) >= o.P(0)) {
        o.NextFrame();
        return false;
    }
    if (o.sequenceElapsed % 15 == 0)
        o.Make(kChargeOrb, o.x, o.y, o.direction, 1, {0.0f, 3.0f, kWaveRing});
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    return true;
}

bool AirRing(DorrickObject& o) {
    o.rotationZ += 2.0f;
    // The counter is a latch: 0 while the ring follows Dorrick, 1 once it is let go. Nothing here
    // sets it back, so a ring that has been let go cannot attach again.
    if (o.objectCounters[0] == 0) {
        // The test on 235 keeps alpha from passing 255: from 0 it climbs by 20 to 240 and then
        // goes to 255, 13 frames in all.
        SetAlpha(o, Alpha(o) <= 235 ? Alpha(o) + 20 : 255);
        const Dorrick* d = o.fighter;
        const bool follows = d != nullptr && (d->action == 547 || d->action == 548) &&
                             (d->sequenceIndex <= 1 || (d->sequenceIndex == 2 && d->frameIndex <= 8));
        if (follows) {
            o.x = d->x;
            o.y = d->y;
        } else {
            o.objectCounters[0] = 1;
        }
        if (o.objectCounters[0] == 0)
            return true;
    }
    // Let go in this frame, the ring fades in this same frame.
    return o.FadeOutBy(15);
}

bool ChargeStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kCharging:
            return Charge(o);
        case kConverging: {
            const DorrickObject* parent = o.parent;
            // The ring is centred on the orb that made it and cannot outlive it, so it must be
            // made with a parent, as Charge does.
            if (parent == nullptr) {
                o.Die();
                return false;
            }
            o.x = parent->x;
            o.y = parent->y;
            o.rotationZ -= 5.0f;
            // From a scale of 3 the ring shrinks away in about 30 frames while alpha climbs by 10
            // to 250. A new one comes every 20 frames, so two overlap for a while.
            AddScale(o, -0.1f);
            if (Alpha(o) <= 245)
                SetAlpha(o, Alpha(o) + 10);
            if (o.scaleX < 0.1f) {
                o.Die();
                return false;
            }
            return true;
        }
        case kChargeSpark:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            if (!o.FadeOutBy(15))
                return false;
            shared_objects::Move(o);
            return true;
        case kChargeShot:
            return Shot(o);
        case kChargeFlash:
            // P(0) is the growth in scale and P(1) the forward speed. The flash made when a charge
            // ends without a shot has a speed of 0 and stays in place.
            o.SetVelocityByAngle(0.0f, o.P(1));
            SetScale(o, o.P(0) + o.scaleX);
            o.P(0) *= 0.9f;
            o.P(1) *= 0.9f;
            if (!o.FadeOutBy(5))
                return false;
            shared_objects::Move(o);
            return true;
        case kShotTrail:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.98f;
            if (!o.FadeOutBy(5))
                return false;
            shared_objects::Move(o);
            return true;
        case kBurst:
            // Here P(1) is the growth in scale. From 0.5 it loses a tenth each frame, so the burst
            // gains less than 5 in all before it has faded.
            o.rotationZ += 20.0f;
            AddScale(o, o.P(1));
            o.P(1) *= 0.9f;
            if (!o.FadeOutBy(10))
                return false;
            shared_objects::Move(o);
            return true;
        case kChargeDust:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.95f;
            AddScale(o, 0.005f);
            // The puff spreads at full strength for ten frames before it starts to fade. It is
            // moved by hand below, so Move must not be called for it as well.
            if (o.sequenceElapsed >= 10 && !o.FadeOutBy(5))
                return false;
            // It spreads flat along the floor.
            o.x += static_cast<float>(o.direction) * o.vx;
            o.y += 0.2f * o.vy;
            return true;
        case kGroundWave:
            return GroundWave(o);
        case kWaveRing:
            // The scale is set from what is left of P(1), not added to: from 3 it starts at 1,
            // then 1.15, and slows as it nears 4.
            SetScale(o, 4.0f - o.P(1));
            o.P(1) *= 0.95f;
            o.rotationZ -= 27.0f;
            return o.sequenceElapsed < 5 || o.FadeOutBy(10);
        case kAirRing:
            return AirRing(o);
        default:
            return true;
    }
}

void UpdateChargeOrb(DorrickObject& o) {
    // There is no Move here because the steps in ChargeStep that need one call it themselves; the
    // fragments are moved by their update function instead.
    if (o.Overrun() || !ChargeStep(o) || o.LeftStage() || !o.StepDieAtEnd())
        return;
    if (o.sequenceIndex == kConverging && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 822 ----

bool InLeap(const Dorrick* d) {
    // Null counts as not leaping, so a true result lets the caller read through d.
    return d != nullptr && d->action >= 550 && d->action <= 554;
}

void OnFramePoint(DorrickObject& o) {
    o.x = o.FramePointX();
    o.y = o.FramePointY();
}

bool LeapBeamStep(DorrickObject& o) {
    const Dorrick* d = o.fighter;
    if (o.sequenceIndex == kBodyBox) {
        // The box lives only in Dorrick's sequence 1. NextSequence takes it out of the branch that
        // follows him, and false skips the animation step for this frame.
        if (!InLeap(d) || d->sequenceIndex != 1) {
            o.NextSequence();
            return false;
        }
        OnFramePoint(o);
        // The beams have fired: the box gives way to them.
        if (d->actionCounters[0] == 1) {
            o.NextSequence();
            return false;
        }
        o.CheckGuardedCount(0);
        // The counter runs only while a hit result stands. On the tenth such frame the result is
        // cleared, so the box can hit again.
        if (o.hitResult != kHitNone && ++o.objectCounters[1] >= 10) {
            o.objectCounters[1] = 0;
            o.hitResult = kHitNone;
        }
    } else if (o.sequenceIndex == kFirstBeam || o.sequenceIndex == kLaterBeam) {
        if (!InLeap(d)) {
            // The flag is set once and not cleared here. A beam follows the frame point only
            // during Dorrick's sequence 1; when he leaves it or the leap ends, the beam stays
            // where it last stood, even if sequence 1 came back.
            o.objectCounters[0] = 1;
        } else {
            if (o.objectCounters[0] == 0 && d->sequenceIndex == 1)
                OnFramePoint(o);
            if (d->sequenceIndex != 1)
                o.objectCounters[0] = 1;
            o.CheckGuardedCount(0);
        }
    }
    return true;
}

void UpdateBeam(DorrickObject& o) {
    if (o.Overrun() || !LeapBeamStep(o) || !o.StepDieAtEnd())
        return;
    // A beam whose animation has started over is removed, so it lasts for one pass.
    if (o.sequenceIndex >= 2 && o.sequenceIndex <= 5 && shared_objects::SequenceJustBegun(o))
        o.Die();
}

}  // namespace

void DorrickObject::Start623Object() {
    switch (action) {
        case kFragment:
            // A ring turns by 5 to about 15 degrees a frame, in one direction only. The puffs get
            // the value too but do not use it.
            objectValues[0] = 5.0f + DiceF(10);
            skillIndex = 2;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kSpinningRing) {
                rotationX = 50.0f + DiceF(80);
                rotationY = DiceF(80) - 40.0f;
                rotationZ = DiceF(360);
            }
            return;
        case kChargeOrb:
            skillIndex = 7;
            shared_objects::EnterChosenSequence(*this);
            // The sequence has to be entered before this switch, which reads the sequenceIndex
            // chosen there.
            switch (sequenceIndex) {
                case kConverging:
                    // It starts invisible and at three times its size because ChargeStep brings
                    // alpha up while it shrinks the ring.
                    SetAlpha(*this, 0);
                    SetScale(*this, 3.0f);
                    break;
                case kChargeSpark:
                    rotationZ = P(0);
                    break;
                case kChargeShot:
                case kGroundWave:
                    hitCounter = 1;
                    break;
                case kShotTrail:
                    SetScale(*this, 0.5f + 0.01f * DiceF(100));
                    break;
                case kChargeDust:
                    rotationZ = DiceF(360);
                    SetScale(*this, 1.0f + 0.01f * DiceF(50));
                    break;
                case kWaveRing:
                    rotationZ = DiceF(360);
                    rotationY = DiceF(150) - 75.0f;
                    rotationX = DiceF(150) - 75.0f;
                    break;
                case kAirRing:
                    rotationX = 80.0f;
                    // AirRing raises alpha from here, so the ring appears gradually instead of at
                    // once.
                    SetAlpha(*this, 0);
                    break;
                default:
                    break;
            }
            return;
        default:
            skillIndex = 12;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kBodyBox) {
                hitCounter = 3;
            } else if (sequenceIndex == kFirstBeam || sequenceIndex == kLaterBeam) {
                // A beam with P(3) other than 0 makes the twin half a turn away: 30 degrees gives
                // 210. The twin gets 0 in P(3), which stops it from making another, and joins the
                // hit group through its parent.
                hitCounter = 1;
                rotationZ = P(0);
                // The mirrored twin; the pair shares one hit result.
                if (P(3) != 0.0f)
                    Make(kLeapBeam, FramePointX(), FramePointY(), direction, 1,
                         {P(0) + 180.0f, 0.0f, static_cast<float>(sequenceIndex), 0.0f}, true);
                if (parent != nullptr)
                    JoinHitGroup(parent);
            }
            return;
    }
}

void DorrickObject::Update623Object() {
    switch (action) {
        case kFragment:
            UpdateFragment(*this);
            return;
        case kChargeOrb:
            UpdateChargeOrb(*this);
            return;
        default:
            UpdateBeam(*this);
            return;
    }
}
