// The objects of spell cards 204 and 205. 854: the ring that grows on Dorrick while 604 runs (0)
// with its two inner rings (1 pulsing, 2 turning against it), the glowing rings it sends out (3),
// the pillars that circle him on a flat orbit and hit (4) with their bases (5) and crowns (6)
// throwing sparks (7), and the halo (8, one hit) leaving rising afterimages (9); the pieces fade
// toward blue. 855: the five orbs of his skill groups (0-4) that circle him while spell605Timer
// runs and fire eight homing missiles (15-19) when he starts a skill of their group, then
// recharge for 210 frames; particles (5-9), flashes (10-14) and the bursts of their appearance
// (20-24) in the group's colour. W0 is a state, W1 and W2 counters, F0 and F2 rates.
#include <algorithm>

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

// The number an object is made with as its third value. The order counts: StartSpell204Object
// tilts everything up to kGlowingRing with a single comparison, so a new piece numbered between 0
// and 3 would be tilted as well.
enum PillarRingSequence : int16_t {
    kOuterRing = 0,
    kPulsingRing = 1,
    kCounterRing = 2,
    kGlowingRing = 3,
    kOrbitingPillar = 4,
    kBase = 5,
    kCrown = 6,
    kRingSpark = 7,
    kHalo = 8,
    kHaloAfterimage = 9,
};

// Each kind takes five consecutive numbers, one per group, and starts at a multiple of five. That
// lets UpdateSkillOrb recover the group with % 5: a missile of group 3 is made as 15 + 3 = 18, and
// 18 % 5 is 3 again.
constexpr int16_t kFirstParticle = 5;
constexpr int16_t kFirstFlash = 10;
constexpr int16_t kFirstMissile = 15;
constexpr int16_t kFirstBurst = 20;

// Kept in objectCounters[0]. The outer ring starts in kBound and a glowing ring in kFadingIn, so
// both names can share 0; the inner rings read the outer ring's state instead of keeping their
// own.
enum RingState : int16_t { kBound = 0, kFadingIn = 0, kLit = 1, kLeaving = 2 };
enum OrbState : int16_t { kAppearing = 0, kReady = 1, kRecharging = 2, kEnding = 3 };
enum MissileState : int16_t { kLaunch = 0, kHoming = 1, kSpent = 2 };

constexpr int16_t kRechargeFrames = 210;

bool FadeBlue(DorrickObject& o, int32_t n) {
    return o.FadeTinted(n, DorrickObject::kGreen, DorrickObject::kRed);
}

// LowerChannel takes a difference, so the wanted value is reached by subtracting what is above it.
// A channel at 40 with a target of 60 is lowered by -20, which raises it.
void SetColourBytes(DorrickObject& o, int32_t value, std::initializer_list<int> shifts) {
    for (const int shift : shifts)
        o.LowerChannel(shift, o.Channel(shift) - value);
}

// ---- 854 ----

void PillarPlace(DorrickObject& o) {
    // The orbit is an ellipse five times as wide as it is high: with radius 150 the pillar swings
    // 150 to the sides but only 30 up and down. The direction mirrors x, so pillars of opposite
    // direction circle in opposite senses. The parent must exist; both callers test it first.
    const float d = static_cast<float>(o.direction);
    o.x = o.parent->x + d * o.P(1) * CosDeg(-o.P(0));
    o.y = o.parent->y + 0.2f * o.P(1) * SinDeg(-o.P(0));
}

// A pillar, base or crown whose ring is gone shrinks away, harmless; false once it ended.
bool Orphaned(DorrickObject& o, bool bothScales) {
    o.hitCounter = 0;
    o.scaleX *= 0.8f;
    // The pillar passes false and only grows thinner, keeping its height, while bases and crowns
    // shrink evenly.
    if (bothScales)
        o.scaleY *= 0.8f;
    // Multiplying by 0.8 never gives zero, so a threshold ends it: from a width of 0.75 that takes
    // 20 frames.
    if (o.scaleX < 0.01f) {
        o.Die();
        return false;
    }
    return true;
}

// Pillars and glowing rings have a counter each because they alternate at different rates; counter
// 0 is taken by the ring's state. At an elapsed count of 0 or 20 both are sent out in the same
// frame, at 10 only a pillar.
void SendOut(DorrickObject& o) {
    if (o.sequenceElapsed % 10 == 0) {
        const bool even = o.objectCounters[1] % 2 == 0;
        // Even pillars circle at radius 150 facing 1, odd ones at 250 facing -1, so two circles
        // turn against each other whichever way Dorrick faces. The ring is their parent, and they
        // orbit its position.
        o.Make(kPillarRing, o.x, o.y, even ? 1 : -1, 1, {0.0f, even ? 150.0f : 250.0f, kOrbitingPillar}, true);
        o.OwnerSound(56);
        ++o.objectCounters[1];
    }
    if (o.sequenceElapsed % 20 == 0) {
        const bool even = o.objectCounters[2] % 2 == 0;
        const auto facing = static_cast<int8_t>(even ? o.direction : -o.direction);
        o.Make(kPillarRing, o.x, o.y, facing, 1, {DiceF(360), 0.0f, kGlowingRing}, true);
        ++o.objectCounters[2];
    }
}

// False when the frame ends without the animation step.
bool OuterRingStep(DorrickObject& o) {
    o.rotationZ -= 1.0f;
    if (o.objectCounters[0] == kBound) {
        const Dorrick* d = o.fighter;
        // Dorrick is tested for null before his action is read. Leaving is final: nothing sets the
        // state back to kBound, even if he starts 604 again.
        if (d == nullptr || d->action != 604 || d->sequenceIndex >= 3) {
            o.objectCounters[0] = kLeaving;
            return false;
        }
        // The value starts at 1 and loses 3% a frame, so the ring grows fast and then settles:
        // scale 0 at first, about 1 after 23 frames. Below 0.01 the value is set to 0, which makes
        // the scale exactly 2.
        SetScale(o, 2.0f * (1.0f - o.objectValues[0]));
        o.objectValues[0] *= 0.97f;
        if (o.objectValues[0] <= 0.01f)
            o.objectValues[0] = 0.0f;
        o.FollowOwner(0, 0);
        if (d->sequenceIndex == 1 || d->sequenceIndex == 2)
            SendOut(o);
        return true;
    }
    return FadeBlue(o, 10);
}

bool InnerRingStep(DorrickObject& o) {
    // The rotation, scale and state all come from the parent, so without it an inner ring ends at
    // once, with no fade.
    if (o.parent == nullptr) {
        o.Die();
        return false;
    }
    const bool pulsing = o.sequenceIndex == kPulsingRing;
    o.rotationZ = pulsing ? o.parent->rotationZ : -o.parent->rotationZ;
    if (o.parent->objectCounters[0] == kBound) {
        SetScale(o, o.parent->scaleX);
        o.FollowOwner(0, 0);
        // Alpha swings between 0 and 254 over 90 frames: 0 at elapsed 0, 254 at 45, 0 again at 90.
        // It stays within a byte.
        if (pulsing)
            SetAlpha(o, TruncToInt(127.0f - 127.0f * CosDeg(4.0f * static_cast<float>(o.sequenceElapsed))));
    } else if (o.parent->objectCounters[0] == kLeaving) {
        return FadeBlue(o, 10);
    }
    return true;
}

bool GlowingRingStep(DorrickObject& o) {
    o.rotationZ += o.objectValues[0];
    if (o.parent == nullptr)
        return FadeBlue(o, 10);
    SetScale(o, o.parent->scaleX);
    // Alpha, green and red start at 0 and rise by 20 a frame. The twelfth step reaches 240, passes
    // 235 and is set to 255, so no channel is pushed beyond a byte.
    if (o.objectCounters[0] == kFadingIn) {
        SetAlpha(o, Alpha(o) + 20);
        SetColourBytes(o, o.Channel(DorrickObject::kGreen) + 20, {DorrickObject::kGreen});
        SetColourBytes(o, o.Channel(DorrickObject::kRed) + 20, {DorrickObject::kRed});
        if (Alpha(o) > 235) {
            SetAlpha(o, 255);
            SetColourBytes(o, 255, {DorrickObject::kGreen, DorrickObject::kRed});
            // Restarting the elapsed count makes the 40 lit frames run from the end of the
            // fade-in, not from the ring's creation.
            o.sequenceElapsed = 0;
            o.objectCounters[0] = kLit;
            return false;
        }
    }
    // These are separate tests, not an else chain, so the frame that ends the lit time already
    // does the first step of the fade.
    if (o.objectCounters[0] == kLit && o.sequenceElapsed >= 40)
        o.objectCounters[0] = kLeaving;
    if (o.objectCounters[0] == kLeaving)
        return FadeBlue(o, 10);
    return true;
}

bool OrbitingPillarStep(DorrickObject& o) {
    if (o.parent == nullptr)
        return Orphaned(o, false);
    // From the starting scale of 0.01 the full width of 0.75 is reached in 15 frames and the full
    // height of 40 in 20.
    o.scaleY = std::min(o.scaleY + 2.0f, 40.0f);
    o.scaleX = std::min(o.scaleX + 0.05f, 0.75f);
    // The box is rebuilt each frame from the current scale so that it grows with the picture. At
    // full size it reaches 22 to either side (22.5 truncated) and 1280 in height.
    o.SetExtraHitBox(static_cast<int32_t>(-30.0f * o.scaleX), static_cast<int32_t>(-32.0f * o.scaleY),
                     static_cast<int32_t>(30.0f * o.scaleX), 0, 0, 0, 0);
    // Three degrees a frame make a full orbit 120 frames long, so the pillar has gone half way
    // round when it begins to fade at frame 60.
    o.P(0) += 3.0f;
    PillarPlace(o);
    // In front of Dorrick on one half of the orbit, behind him on the other.
    o.layer = TruncToInt(o.P(0)) % 360 <= 180 ? 1 : static_cast<uint8_t>(-1);
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    // A hit every sixth frame.
    if (o.hitResult != 0 && ++o.objectCounters[0] >= 6) {
        // The && skips the increment while hitResult is 0, so the six frames are counted only
        // after a contact. Clearing hitResult and setting hitCounter to 1 arms the next hit.
        o.objectCounters[0] = 0;
        o.hitCounter = 1;
        o.hitResult = 0;
    }
    // This has to come after the re-arming above; in the other order a pillar that is fading could
    // be given a new hit.
    if (o.sequenceElapsed >= 60) {
        o.hitCounter = 0;
        // The growth of 0.05 at the top still runs, so the width does not go to zero but sinks
        // toward 0.45, where 0.9 * (0.45 + 0.05) gives 0.45 again. The fade is what ends the
        // pillar.
        o.scaleX *= 0.9f;
        return FadeBlue(o, 6);
    }
    return true;
}

bool PillarPartStep(DorrickObject& o) {
    if (o.parent == nullptr)
        return Orphaned(o, true);
    if (o.sequenceIndex == kCrown) {
        // The height tested is the crown's from the previous frame, as it is moved only below. A
        // rising pillar carries its crown past 960, and the sparks stop there.
        if (o.sequenceElapsed % 2 == 0 && o.y <= 960.0f) {
            const float angle = DiceF(360);
            const float speed = 2.0f + DiceF(60) * 0.1f;
            o.Make(kPillarRing, o.x, o.y, o.direction, o.layer, {angle, speed, kRingSpark});
        }
        o.x = o.parent->x;
        // The same factor of 32 as in the pillar's hit box, which keeps the crown on the upper
        // edge: 1280 above the base at full height.
        o.y = o.parent->y + 32.0f * o.parent->scaleY;
    } else {
        o.x = o.parent->x;
        o.y = o.parent->y;
    }
    SetScale(o, o.parent->scaleX);
    // Copied so that the parts pass in front of Dorrick and behind him together with their pillar.
    o.layer = o.parent->layer;
    return true;
}

// False when the frame ends without the animation step.
bool RingStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kOuterRing:
            return OuterRingStep(o);
        case kPulsingRing:
        case kCounterRing:
            return InnerRingStep(o);
        case kGlowingRing:
            return GlowingRingStep(o);
        case kOrbitingPillar:
            return OrbitingPillarStep(o);
        case kBase:
        case kCrown:
            return PillarPartStep(o);
        case kRingSpark:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.9f;
            shared_objects::Move(o);
            // The || leaves the fade untouched until frame 20; from then on its result decides
            // whether the frame goes on.
            return o.sequenceElapsed < 20 || FadeBlue(o, 10);
        case kHalo:
            o.FollowOwner(0, 0);
            AddScale(o, o.P(1));
            // The growth falls by 4% a frame but not below 0.05, so the halo keeps widening while
            // it fades.
            o.P(1) = std::max(o.P(1) * 0.96f, 0.05f);
            o.rotationZ += 2.0f;
            if (o.sequenceElapsed % 8 == 0) {
                // The sequence must stay in the third place, as in the other creations here; the
                // scale comes fourth. StartSpell204Object reads the alpha back from P(1) and the
                // scale from P(3).
                const float values[] = {o.rotationZ, static_cast<float>(Alpha(o)), kHaloAfterimage, o.scaleX};
                o.CreateObject(kPillarRing, o.x, o.y, o.direction, 1, values, 4);
            }
            return o.sequenceElapsed < 20 || FadeBlue(o, 10);
        case kHaloAfterimage:
            o.rotationZ -= 2.0f;
            if (!FadeBlue(o, 7))
                return false;
            o.y += 12.0f;
            return true;
        default:
            return true;
    }
}

// ---- 855 ----

bool InGroup(const Dorrick& d, int32_t group) {
    // Each group covers twenty actions: group 2 stands for 540 to 559.
    const int32_t first = 500 + 20 * group;
    return d.action >= first && d.action <= first + 19;
}

void Particles(DorrickObject& o, int32_t group, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = DiceF(360);
        const float speed = 10.0f + DiceF(15);
        o.Make(kSkillOrb, o.x, o.y, o.direction, 1, {angle, speed, static_cast<float>(group + kFirstParticle)});
    }
}

void Flash(DorrickObject& o, int32_t group, float growth) {
    o.Make(kSkillOrb, o.x, o.y, o.direction, 1, {0.0f, growth, static_cast<float>(group + kFirstFlash)});
}

// The missiles leave at steps of 45 degrees, from 0 to 315. The orb itself stays alive with alpha
// 0, and its cleared counter starts the recharge from nothing.
void Fire(DorrickObject& o, int32_t group) {
    Particles(o, group, 8);
    for (int i = 0; i < 8; ++i)
        o.Make(kSkillOrb, o.x, o.y, o.direction, 1,
               {45.0f * static_cast<float>(i), 35.0f, static_cast<float>(group + kFirstMissile)});
    Flash(o, group, 0.25f);
    o.OwnerSound(60);
    SetAlpha(o, 0);
    o.objectCounters[1] = 0;
    o.objectCounters[0] = kRecharging;
}

// The orb's radius is a constant minus that constant times a value that decays from 1, so it
// swings outward from Dorrick's centre and settles. P(0) gains 2 degrees a frame, a circle in 180
// frames.
void SkillOrbStep(DorrickObject& o, int32_t group) {
    o.P(0) += 2.0f;
    int16_t& state = o.objectCounters[0];
    const Dorrick* d = o.fighter;
    // Beyond this test d is not null in any state but kEnding, and kEnding returns before the
    // placement that reads d. The burst itself follows in the next frame.
    if (state != kEnding && (d == nullptr || d->spell605Timer <= 0)) {
        state = kEnding;
        return;
    }
    float& fall = o.objectValues[2];
    // One state's work a frame: an orb that turns ready, or fires, goes on as such from the next
    // frame, so that it "cannot fire again for 210 frames".
    switch (state) {
        case kAppearing:
            // Alpha is a byte: from the 255 an orb is made with, the first step wraps round to 9,
            // so the orb fades in over 25 frames before it is ready to fire.
            SetAlpha(o, (Alpha(o) + 10) & 0xFF);
            if (Alpha(o) >= 245) {
                SetAlpha(o, 255);
                state = kReady;
            }
            o.P(1) = 150.0f - 150.0f * fall;
            fall *= 0.98f;
            break;
        case kReady:
            o.P(1) = 150.0f - 150.0f * fall;
            fall *= 0.95f;
            if (InGroup(*d, group))
                Fire(o, group);
            break;
        case kRecharging:
            if (++o.objectCounters[1] >= kRechargeFrames) {
                o.objectCounters[1] = 0;
                Particles(o, group, 8);
                Flash(o, group, 0.25f);
                SetAlpha(o, 255);
                state = kReady;
            }
            // The hidden orb circles at 100 rather than 150, and moves out again when it becomes
            // ready.
            o.P(1) = 100.0f - 100.0f * fall;
            fall *= 0.95f;
            break;
        default:
            Particles(o, group, 8);
            Flash(o, group, 0.5f);
            o.Die();
            return;
    }
    const float dir = static_cast<float>(o.direction);
    o.x = d->x + dir * o.P(1) * CosDeg(-o.P(0));
    o.y = d->y + 100.0f + 0.2f * o.P(1) * SinDeg(-o.P(0));
    // On the lower half of the ellipse the orb is drawn in front, on the upper half behind. The -1
    // is stored in an unsigned byte, as 255.
    o.layer = SinDeg(-o.P(0)) < 0.0f ? 1 : static_cast<uint8_t>(-1);
}

void MissileStep(DorrickObject& o, int32_t group) {
    // Indexed by group, so it needs one entry for each of the five.
    constexpr int16_t kTrails[] = {994, 991, 993, 992, 995};
    int16_t& state = o.objectCounters[0];
    const Dorrick* d = o.fighter;
    // A missing Dorrick makes the missile spent before either branch below can read him.
    if (d == nullptr || d->life <= 0)
        state = kSpent;
    if (state == kLaunch) {
        // Only in the first frames does a hurt Dorrick cancel the missile; after elapsed 19 it
        // flies on regardless.
        if (d->IsInHurtAction() && o.sequenceElapsed <= 19) {
            state = kSpent;
            o.hitCounter = 0;
            return;
        }
        o.P(1) *= 0.8f;
        o.SteerTowardOpponent(0.0f, 0.25f, 100.0f);
        // From 35, losing a fifth each frame, the speed falls to 0.1 in 27 frames. Until then
        // hitCounter is 0, so the missile gets its one hit only when it starts homing.
        if (o.P(1) <= 0.1f) {
            o.P(1) = 0.0f;
            state = kHoming;
            o.SteerTowardOpponent(0.0f, 360.0f, 100.0f);
            o.AttachTrail(kTrails[group], 10.0f, 15, 1, 2);
            o.hitCounter = 1;
        }
    } else if (state == kHoming) {
        o.P(1) = std::min(o.P(1) + 0.75f, 30.0f);
        o.SteerTowardOpponent(0.0f, 0.5f, 100.0f);
        if (o.hitCounter <= 0)
            state = kSpent;
        // Leaving the field ends the missile without a burst, even if it became spent in this same
        // frame.
        if (o.x > 1480.0f || o.x < -200.0f || o.y > 1000.0f || o.y < -300.0f) {
            o.Die();
            return;
        }
    }
    // Spent in this frame, by its hit or by Dorrick's fall, it bursts in this same frame; only the
    // launch cut short by a hurt Dorrick ends its frame first.
    if (state == kSpent) {
        Particles(o, group, 4);
        Flash(o, group, 0.25f);
        o.Die();
        return;
    }
    o.SetVelocityByAngle(o.P(0), o.P(1));
    shared_objects::Move(o);
}

void UpdateSkillOrb(DorrickObject& o) {
    // The animation step comes first here, unlike in the 854 pieces, so an object whose animation
    // has ended does no further work. The ranges below are tested in ascending order and rely on
    // it.
    if (!o.StepDieAtEnd())
        return;
    const int16_t sequence = o.sequenceIndex;
    const int32_t group = sequence % 5;
    if (sequence < kFirstParticle) {
        SkillOrbStep(o, group);
    } else if (sequence < kFirstFlash) {
        o.SetVelocityByAngle(o.P(0), o.P(1));
        o.P(1) *= 0.95f;
        if (o.sequenceElapsed >= 5) {
            o.scaleX *= 0.99f;
            o.scaleY *= 0.99f;
            if (!o.FadeOutBy(7))
                return;
        }
        shared_objects::Move(o);
    } else if (sequence < kFirstMissile) {
        AddScale(o, o.P(1));
        o.P(1) = std::max(o.P(1) * 0.95f, 0.05f);
        o.FadeOutBy(20);
    } else if (sequence < kFirstBurst) {
        MissileStep(o, group);
    } else {
        // The growth starts at 0.6 and loses 5% a frame, so the scale gains at most 12 in all (0.6
        // / 0.05).
        AddScale(o, o.objectValues[0]);
        o.objectValues[0] *= 0.95f;
        if (!o.FadeOutBy(10))
            return;
        o.P(1) *= 0.95f;
        o.SetVelocityByAngle(o.P(0), o.P(1));
        shared_objects::Move(o);
    }
}

}  // namespace

void DorrickObject::StartSpell204Object() {
    // Must run first: sequenceIndex is read right after it and decides all of the setup.
    shared_objects::EnterChosenSequence(*this);
    const int16_t sequence = sequenceIndex;
    if (action == kSkillOrb) {
        if (sequence < kFirstParticle)
            objectValues[2] = 1.0f;
        else if (sequence < kFirstFlash)
            SetScale(*this, 0.5f + DiceF(10) * 0.1f);
        else if (sequence >= kFirstMissile && sequence < kFirstBurst)
            hitCounter = 0;
        else if (sequence >= kFirstBurst)
            objectValues[0] = 0.6f;
        return;
    }
    if (sequence <= kGlowingRing || sequence == kHalo || sequence == kHaloAfterimage)
        rotationX = 75.0f;
    switch (sequence) {
        case kOuterRing:
            objectValues[0] = 1.0f;
            SetScale(*this, 0.0f);
            freezeExempt = 1;
            // Made as children, since the inner rings take their rotation, scale and state from
            // the parent.
            Make(kPillarRing, x, y, direction, -1, {0.0f, 0.0f, kPulsingRing}, true);
            Make(kPillarRing, x, y, direction, -1, {0.0f, 0.0f, kCounterRing}, true);
            break;
        case kPulsingRing:
            objectValues[0] = 1.0f;
            SetAlpha(*this, 0);
            freezeExempt = 1;
            SetScale(*this, 0.0f);
            break;
        case kCounterRing:
            freezeExempt = 1;
            objectValues[0] = 1.0f;
            SetScale(*this, 0.0f);
            break;
        case kGlowingRing: {
            SetAlpha(*this, 0);
            // Blue is left alone, so the ring appears in blue and gains its other colours as green
            // and red rise.
            SetColourBytes(*this, 0, {kGreen, kRed});
            SetScale(*this, 1.0f + DiceF(20) * 0.1f);
            objectValues[0] = 2.0f + DiceF(4);
            if (shared_objects::Dice(100) <= 50)
                objectValues[0] = -objectValues[0];
            break;
        }
        case kOrbitingPillar:
            // Placed before the base and crown are made, so that they appear at the pillar's place
            // on the orbit and not at the ring's centre.
            if (parent != nullptr)
                PillarPlace(*this);
            SetScale(*this, 0.01f);
            hitCounter = 99;
            Make(kPillarRing, x, y, direction, layer, {0.0f, 0.0f, kBase}, true);
            Make(kPillarRing, x, y, direction, layer, {0.0f, 0.0f, kCrown}, true);
            break;
        case kBase:
        case kCrown:
            SetScale(*this, 0.1f);
            break;
        case kRingSpark:
            SetScale(*this, 0.75f + DiceF(125) * 0.01f);
            break;
        case kHalo:
            hitCounter = 1;
            break;
        case kHaloAfterimage: {
            const int32_t value = TruncToInt(P(1));
            SetAlpha(*this, value);
            // Alpha and all three colours take the halo's alpha, so an afterimage of a faded halo
            // starts out darker as well as fainter.
            SetColourBytes(*this, value, {kRed, kGreen, kBlue});
            SetScale(*this, P(3));
            rotationZ = P(0);
            break;
        }
        default:
            break;
    }
}

void DorrickObject::UpdateSpell204Object() {
    if (action == kSkillOrb) {
        UpdateSkillOrb(*this);
        return;
    }
    // The step can return true for an object that is no longer alive; it must not be animated
    // then.
    if (RingStep(*this) && alive != 0)
        StepDieAtEnd();
}
