// The objects of the 22 skills. 815: the marker of 520 / 521 that waits on the floor and raises a
// pillar (up to three hits, eleven frames apart) with rings on the floor and debris. 816: the
// orb of 525..528 that drifts and bobs, can be shot down, and pops after 180 frames into droplets
// and, at higher levels of card 106, missiles. 817: the small orbs of 530..533 that float up and
// stick to the opponent on a hit; ten stuck at once make a giant orb that holds the opponent.
// 815 F0 is a floor ring's vertical growth, W0 a flat ring's phase, W1 the pillar's re-arm
// counter; 816 F0, F1 the drift, F2 the wobble phase, F3 the size, W4 the floating frames; 817
// W0 the state (0 armed or stuck, 1 popping; the giant orb's 0 opening, 1 holding, 2 popping),
// F0, F1 the offset of a stuck orb from the opponent, F2 a small orb's size or the giant orb's
// wobble, F3 the giant orb's size.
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

enum PillarSequence : int16_t {
    kPillar = 0,
    kSinking = 1,
    kFloorRing = 2,
    kFlatRing = 3,
    kMarker = 4,
    kDebris = 5,
};
enum BobbingOrbSequence : int16_t {
    kFloating = 0,
    kPop = 1,
    kDroplet = 2,
    kLargeOrb = 3,
    kLargePop = 4,
    kMissile = 5,
    kLargeMissile = 6,
};
enum SmallOrbSequence : int16_t { kArmed = 0, kStuck = 1, kGiantOrb = 3 };

constexpr int32_t kSoundPillar = 5;
constexpr int32_t kSoundPop = 13;
constexpr int16_t kStuckForGiant = 10;
constexpr int16_t kHeldAction = 71;

// ---- 815 ----

// The pillar's size and rising speed by the level of card 101.
struct PillarSize {
    float scale;
    float speed;
};
constexpr PillarSize kPillarSizes[] = {{1.25f, 60.0f}, {1.5f, 60.0f}, {1.75f, 70.0f}, {2.0f, 70.0f}, {3.0f, 80.0f}};

bool DorrickStartsPillar(const Dorrick* d) {
    return d != nullptr && (d->action == 520 || d->action == 521) && d->sequenceIndex == 0 && d->frameIndex == 0;
}

// The pillar's frame; false when the frame ends.
bool PillarStep(DorrickObject& o) {
    const float floor = o.GetFloorHeight();
    o.SetExtraHitBox(TruncToInt(-35.0f * o.scaleX), 0, TruncToInt(35.0f * o.scaleX), TruncToInt(o.y - floor + o.vy), 0,
                     0, 0);
    if (o.vy > 0.0f) {
        o.vy = std::max(o.vy - 2.0f, 0.0f);
        if (400.0f * o.scaleY - o.y <= 100.0f)
            o.vy *= 0.5f;
    }
    if (o.ShatterIfOwnerHurt(0, 0, 0)) {
        o.NextSequence();
        o.hitCounter = 0;
        return false;
    }
    if (o.sequenceElapsed % 15 == 0) {
        o.Make(kPillarObject, o.x, floor, o.direction, 1, {0.0f, o.scaleX, kFloorRing});
        o.Make(kPillarObject, o.x, floor, o.direction, -1, {0.0f, o.scaleX, kFlatRing});
    }
    o.CheckGuardedCount(0);
    if (o.hitResult != kHitNone && o.hitCounter > 0 && ++o.objectCounters[1] > 10) {
        o.objectCounters[1] = 0;
        o.hitResult = kHitNone;
    }
    if (o.sequenceElapsed >= 30 || DorrickStartsPillar(o.fighter)) {
        o.NextSequence();
        o.hitCounter = 0;
        return false;
    }
    return true;
}

// The marker's frame; false when it ended (raising the pillar, or with Dorrick hurt).
bool MarkerStep(DorrickObject& o) {
    if (o.ShatterIfOwnerHurt(0, 0, 0)) {
        o.Die();
        return false;
    }
    o.vx = 0.0f;
    o.vy = 0.0f;
    const float floor = o.GetFloorHeight();
    if (o.sequenceElapsed % 10 == 0)
        o.Make(kPillarObject, o.x, floor, o.direction, -1, {0.0f, 0.0f, kFlatRing});
    if (static_cast<float>(o.sequenceElapsed) > o.P(1)) {
        o.OwnerSound(kSoundPillar);
        const PillarSize& size = kPillarSizes[std::clamp(o.CardLevel(), 0, 4)];
        o.Make(kPillarObject, o.x, floor, o.direction, -1, {size.scale, size.speed, kPillar});
        for (int i = 0; i < 6; ++i) {
            const float angle = -60.0f - DiceF(60);
            const float speed = 10.0f + DiceF(5);
            o.Make(kPillarObject, o.x, floor, o.direction, -1, {angle, speed, kDebris});
        }
        o.Die();
        return false;
    }
    return true;
}

bool PillarObjectStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kPillar:
            return PillarStep(o);
        case kSinking:
            o.scaleX *= 0.95f;
            o.vy = -2.0f;
            return o.FadeOutBy(15);
        case kFloorRing:
            o.scaleX += 0.05f;
            // The growth that runs out in this frame is set to 0 and the ring fades in this same
            // frame.
            if (o.objectValues[0] > 0.0f)
                o.objectValues[0] -= 0.1f;
            if (o.objectValues[0] <= 0.0f) {
                o.objectValues[0] = 0.0f;
                if (!o.FadeTinted(5, DorrickObject::kGreen, DorrickObject::kRed))
                    return false;
            }
            o.scaleY = (o.scaleY + o.objectValues[0]) * 0.98f;
            return true;
        case kFlatRing:
            // Full in one frame, fading from the next: it "is set to 255 on its 11th and fades by
            // 10 per frame from its 12th".
            if (o.objectCounters[0] == 0) {
                if (Alpha(o) <= 235) {
                    SetAlpha(o, Alpha(o) + 25);
                } else {
                    SetAlpha(o, 255);
                    o.objectCounters[0] = 1;
                }
            } else if (!o.FadeTinted(10, DorrickObject::kGreen, DorrickObject::kRed)) {
                return false;
            }
            AddScale(o, 0.025f);
            return true;
        case kMarker:
            return MarkerStep(o);
        case kDebris:
            o.vx *= 0.95f;
            o.vy -= 0.35f;
            return o.FadeTinted(5, DorrickObject::kGreen, DorrickObject::kRed);
        default:
            return true;
    }
}

void UpdatePillarObject(DorrickObject& o) {
    if (!PillarObjectStep(o))
        return;
    shared_objects::Move(o);
    const bool ranOut = o.StepAnimation();
    if (ranOut || (o.sequenceIndex == kFloorRing && shared_objects::SequenceJustBegun(o)))
        o.Die();
}

// ---- 816 and 817 ----

// Twelve droplets around the object (sound 13 first), each drawing its angle and then its speed:
// 3 + RandomInt(5) for a shot-down orb, whose droplets start on the side they fly to; otherwise
// 10 + RandomInt(5), the x offset left unmirrored.
void Spray(DorrickObject& o, bool shotDown) {
    o.OwnerSound(kSoundPop);
    for (int32_t i = 0; i < 12; ++i) {
        const float a = static_cast<float>(30 * i) + DiceF(20);
        const float speed = shotDown ? 3.0f + DiceF(5) : 10.0f + DiceF(5);
        const float side = shotDown ? static_cast<float>(o.direction) : 1.0f;
        o.Make(o.action, o.x + side * 60.0f * CosDeg(-a), o.y + 60.0f * SinDeg(-a), o.direction, 1,
               {a, speed, kDroplet});
    }
}

void Missiles(DorrickObject& o, int32_t count, int32_t step, int16_t sequence) {
    for (int32_t i = 0; i < count; ++i) {
        const float a = static_cast<float>(step * i) + DiceF(40);
        const float speed = 10.0f + DiceF(15);
        o.Make(kBobbingOrb, o.x + static_cast<float>(o.direction) * 60.0f * CosDeg(-a), o.y + 60.0f * SinDeg(-a),
               o.direction, 1, {a, speed, static_cast<float>(sequence)});
    }
}

// The floating orb (and the large one): it drifts and bobs, pops after 180 frames of its second
// frame, and pops slowly when an attack shoots it down. False when the frame ends.
bool Float(DorrickObject& o, bool large) {
    const Dorrick* d = o.fighter;
    if (d != nullptr && d->IsInAction95To99()) {
        Spray(o, false);
        o.Die();
        return false;
    }
    o.vx = o.objectValues[0];
    o.vy = 2.0f * SinDegI(2 * o.sequenceElapsed) + o.objectValues[1];
    o.objectValues[0] *= 0.98f;
    o.objectValues[1] *= 0.98f;
    if (!large) {
        o.objectValues[2] += 4.0f;
        o.scaleX = (1.0f + 0.05f * SinDeg(o.objectValues[2])) * o.objectValues[3];
        o.scaleY = (1.0f + 0.05f * SinDeg(o.objectValues[2] + 120.0f)) * o.objectValues[3];
    }
    if (o.frameIndex == 0) {
        if (large) {
            o.scaleX = std::min(o.scaleX + 0.1f, 1.0f);
            o.scaleY = o.scaleX;
        } else {
            o.objectValues[3] = std::min(o.objectValues[3] + 0.1f, 1.0f);
        }
    } else if (o.frameIndex == 1 && ++o.objectCounters[4] >= 180) {
        Spray(o, false);
        if (large)
            Missiles(o, 8, 45, kLargeMissile);
        else if (o.CardLevel() >= 2)
            Missiles(o, 6, 60, kMissile);
        o.Die();
        return false;
    }
    if (o.life < 0) {
        o.NextSequence();
        Spray(o, true);
        o.vx = 0.0f;
        o.vy = 0.0f;
        return false;
    }
    return true;
}

// A missile flies in its frame 0 until anything stops it, then bursts in its frame 1.
bool Missile(DorrickObject& o, float leastSpeed) {
    if (o.frameIndex == 0) {
        if (o.ShatterIfOwnerHurt(0, 0, 4)) {
            o.Die();
            return false;
        }
        if ((o.fighter != nullptr && o.fighter->life <= 0) || o.hitResult != kHitNone) {
            o.NextFrame();
            return false;
        }
    } else {
        // Both scales from the x scale.
        SetScale(o, o.scaleX + 0.2f);
        if (!o.FadeOutBy(20))
            return false;
    }
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.P(1) = std::max(0.9f * o.P(1), leastSpeed);
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -200.0f) {
        o.Die();
        return false;
    }
    return true;
}

bool Droplet(DorrickObject& o) {
    if (o.sequenceElapsed >= 20 && !o.FadeOutBy(10))
        return false;
    o.vy -= 0.25f;
    o.vx *= 0.98f;
    return true;
}

bool OrbStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kFloating:
            return Float(o, false);
        case kLargeOrb:
            return Float(o, true);
        case kPop:
        case kLargePop:
            // Both scales from the x scale: the pop of a wobbling orb comes out round.
            SetScale(o, o.scaleX + 0.2f);
            return o.FadeOutBy(20);
        case kDroplet:
            return Droplet(o);
        case kMissile:
            return Missile(o, 3.0f);
        case kLargeMissile:
            return Missile(o, 6.0f);
        default:
            return true;
    }
}

void UpdateBobbingOrb(DorrickObject& o) {
    if (o.Overrun() || !OrbStep(o))
        return;
    shared_objects::Move(o);
    const bool ranOut = o.StepAnimation();
    // The checks below still run on an object whose chain ran out; it is removed once.
    const bool justBegun = shared_objects::SequenceJustBegun(o);
    if (justBegun && (o.sequenceIndex == kPop || o.sequenceIndex == kLargePop)) {
        Spray(o, false);
        o.Die();
        return;
    }
    if (ranOut || (justBegun && o.sequenceIndex == kDroplet))
        o.Die();
}

// 817

// Both scales from the x scale: the pop of the wobbling giant orb comes out round.
void Pop(DorrickObject& o) {
    SetScale(o, o.scaleX + 0.1f);
    o.FadeOutBy(20);
}

void Wobble(DorrickObject& o) {
    o.scaleX = (1.0f + 0.05f * SinDeg(o.objectValues[2])) * o.objectValues[3];
    o.scaleY = (1.0f + 0.05f * SinDeg(o.objectValues[2] + 120.0f)) * o.objectValues[3];
    o.objectValues[2] += 4.0f;
    o.objectValues[3] = std::min(o.objectValues[3] + 0.1f, 1.0f);
    SetAlpha(o, Alpha(o) <= 225 ? Alpha(o) + 30 : 255);
}

// A small orb that hit with result 7 sticks where it met the opponent; the tenth stuck at once
// brings the giant orb.
void Stick(DorrickObject& o) {
    Dorrick* d = o.fighter;
    const Character* opponent = o.target;
    o.OwnerSound(kSoundPop);
    const float ox = opponent != nullptr ? opponent->x : o.x;
    const float oy = opponent != nullptr ? opponent->y : o.y;
    o.objectValues[0] = ox - o.x + DiceF(30) - 15.0f;
    o.objectValues[1] = oy - o.y + DiceF(30) - 15.0f;
    o.NextSequence();
    SetScale(o, 1.0f);
    if (d != nullptr && ++d->object817Count == kStuckForGiant)
        o.Make(kSmallOrb, ox, oy + 100.0f, o.direction, 1, {0.0f, 0.0f, kGiantOrb});
    o.vx = 0.0f;
    o.vy = 0.0f;
}

bool Armed(DorrickObject& o) {
    int16_t& state = o.objectCounters[0];
    if (state == 0) {
        o.vx = std::max(o.vx - 0.075f, 0.0f);
        o.vy += 0.15f;
        if (o.ShatterIfOwnerHurt(0, 0, 4)) {
            o.Die();
            return false;
        }
        const float full = o.objectValues[2];
        SetScale(o, std::min(o.scaleX + 0.1f * full, full));
        if (o.hitResult == kHitThroughArmour) {
            Stick(o);
            return false;
        }
        if (o.hitResult != kHitNone || o.sequenceElapsed >= shared_objects::ParamInt(o, 3)) {
            state = 1;
            o.hitCounter = 0;
        }
    }
    // Spent in this frame, the orb begins to pop in this same frame.
    if (state != 1)
        return true;
    Pop(o);
    return !shared_objects::Ended(o);
}

bool Stuck(DorrickObject& o) {
    int16_t& state = o.objectCounters[0];
    Dorrick* d = o.fighter;
    if (state == 0) {
        if (o.target != nullptr) {
            o.x = o.target->x - o.objectValues[0];
            o.y = o.target->y - o.objectValues[1];
        }
        if (d != nullptr && o.sequenceElapsed >= 120 * o.CardLevel() + 780) {
            state = 1;
            d->object817Count = static_cast<int16_t>(std::max(d->object817Count - 1, 0));
        }
        // The giant orb takes every stuck orb with it.
        if (d != nullptr && d->object817Count >= kStuckForGiant)
            state = 1;
    }
    // Let go in this frame, the orb begins to pop in this same frame.
    if (state != 1)
        return true;
    Pop(o);
    return !shared_objects::Ended(o);
}

// The opponent let go by the giant orb: a spray, the opponent knocked down below it, the count
// cleared.
void Release(DorrickObject& o, Character& opponent) {
    o.objectCounters[0] = 2;
    Spray(o, false);
    opponent.airRecoveryDelay = 20;
    opponent.SetAction(kHeldAction);
    opponent.x = o.x;
    opponent.y = o.y - 100.0f;
    opponent.vx = 0.0f;
    opponent.vy = 0.0f;
    if (o.fighter != nullptr)
        o.fighter->object817Count = 0;
}

// Read as one state's work a frame: the giant orb's states are opening, holding and popping side by
// side, and where one of his objects' states goes straight on into the next in the same frame
// (his field of card 210) that is said of it. So an orb that connects holds from the next frame,
// and one that did not begins to pop in the frame after its third, in which it let the count go.
bool Giant(DorrickObject& o) {
    int16_t& state = o.objectCounters[0];
    if (state == 0) {
        Wobble(o);
        if (o.hitResult == kHitLanded)
            state = 1;
        if (o.sequenceElapsed == 2) {
            state = 2;
            if (o.fighter != nullptr)
                o.fighter->object817Count = 0;
        }
        return true;
    }
    if (state == 1) {
        Wobble(o);
        o.vy = std::max(o.vy - 0.2f, 1.0f);
        o.vx = o.vx > 0.0f ? std::max(o.vx - 0.1f, 0.0f) : std::min(o.vx + 0.1f, 0.0f);
        // It turns back at either stage limit, which its own drift does not do: drifting on, it
        // would hold the opponent outside the stage, where no fighter may stand, while it holds.
        const float heading = static_cast<float>(o.direction) * o.vx;
        if ((heading > 0.0f && o.x > 1240.0f) || (heading < 0.0f && o.x < 40.0f))
            o.vx = -o.vx;
        Character* opponent = o.target;
        if (opponent == nullptr)
            return true;
        if (opponent->life <= 0) {
            Release(o, *opponent);
            return false;
        }
        if (o.sequenceElapsed >= 151) {
            Release(o, *opponent);
            opponent->armourMeter = 100;
            opponent->airRecoveryDelay = 600;
            return false;
        }
        opponent->airRecoveryDelay = 60;
        opponent->SetAction(kHeldAction);
        opponent->hitStop = 10;
        opponent->x = o.x;
        opponent->y = o.y - 100.0f;
        opponent->vx = 0.0f;
        opponent->vy = 0.0f;
        return true;
    }
    Pop(o);
    return !shared_objects::Ended(o);
}

bool SmallOrbStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kArmed:
            return Armed(o);
        case kStuck:
            return Stuck(o);
        case kDroplet:
            return Droplet(o);
        case kGiantOrb:
            return Giant(o);
        default:
            return true;
    }
}

void UpdateSmallOrb(DorrickObject& o) {
    if (o.Overrun() || !SmallOrbStep(o))
        return;
    shared_objects::Move(o);
    o.StepDieAtEnd();
}

}  // namespace

void DorrickObject::Start22Object() {
    objectValues[0] = action == kPillarObject ? 0.5f : 0.0f;
    shared_objects::EnterChosenSequence(*this);
    switch (action) {
        case kPillarObject:
            skillIndex = 1;
            if (sequenceIndex == kPillar) {
                hitCounter = 3;
                SetScale(*this, P(0));
                MaskAt(x, GetFloorHeight(), 1.0f, 1.0f);
                hitResult = kHitNone;
                vy = P(1);
            } else if (sequenceIndex == kFloorRing) {
                SetScale(*this, P(1));
            } else if (sequenceIndex == kFlatRing) {
                SetAlpha(*this, 0);
                rotationZ = P(0);
                rotationX = 85.0f;
            } else if (sequenceIndex == kDebris) {
                rotationZ = DiceF(360);
                SetScale(*this, 1.0f + 0.01f * DiceF(50));
                SetVelocityByAngle(P(0), P(1));
            }
            return;
        case kBobbingOrb:
            skillIndex = 6;
            if (sequenceIndex == kFloating || sequenceIndex == kLargeOrb) {
                SetScale(*this, 0.1f);
                hitCounter = 1;
                SetVelocityByAngle(P(0), P(1));
                objectValues[0] = vx;
                objectValues[1] = vy;
                vx = 0.0f;
                vy = 0.0f;
            } else if (sequenceIndex == kDroplet) {
                rotationZ = DiceF(360);
                SetScale(*this, 1.0f + 0.01f * DiceF(75));
                SetVelocityByAngle(P(0), P(1));
            } else if (sequenceIndex == kMissile || sequenceIndex == kLargeMissile) {
                SetScale(*this, 0.9f + 0.01f * DiceF(30));
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
            }
            return;
        default:
            skillIndex = 11;
            if (sequenceIndex == kArmed) {
                SetScale(*this, 0.1f);
                hitCounter = 1;
                SetVelocityByAngle(P(0), P(1));
                objectValues[2] = 1.0f + 0.01f * DiceF(50);
            } else if (sequenceIndex == kDroplet) {
                rotationZ = DiceF(360);
                SetScale(*this, 1.0f + 0.01f * DiceF(75));
                SetVelocityByAngle(P(0), P(1));
            } else if (sequenceIndex == kGiantOrb) {
                SetScale(*this, 0.5f);
                hitCounter = 1;
                SetAlpha(*this, 0);
                vy = 8.0f;
                vx = 4.0f;
            }
            return;
    }
}

void DorrickObject::Update22Object() {
    switch (action) {
        case kPillarObject:
            UpdatePillarObject(*this);
            return;
        case kBobbingOrb:
            UpdateBobbingOrb(*this);
            return;
        default:
            UpdateSmallOrb(*this);
            return;
    }
}
