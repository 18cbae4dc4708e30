// The objects of spell cards 200 and 201. 850: the sphere that grows above and behind Dorrick
// while 600 declares (0), is thrown down at the floor below the opponent (1, trailing sparks 6)
// and bursts there into a hitting blast (2), a flash (3), debris (4) and a ring of fragments (5).
// 890: the marker on Dorrick during the first frames of 600. 851: the shots of the spray (1), the
// muzzle flash of each volley (2) and the fragments of a shot that bursts (3). W0 is the debris'
// wait before fading; F0 a growth or spin rate.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

// The values are sequence numbers handed to Make as the third start value. Growing must stay
// directly before falling, because NextSequence leads from one to the other.
enum SphereSequence : int16_t {
    kGrowing = 0,
    kSphereFalling = 1,
    kSphereBlast = 2,
    kSphereFlash = 3,
    kSphereDebris = 4,
    kRingFragment = 5,
    kSphereSpark = 6,
};
enum SpraySequence : int16_t { kFlyingShot = 1, kVolleyFlash = 2, kShotFragment = 3 };

constexpr int16_t kThrowFrame = 8;
constexpr int16_t kMarkerLastFrame = 12;

void Move(DorrickObject& o) {
    shared_objects::Move(o);
}

// ---- 850 ----

// Below the opponent on the zero line, moved toward Dorrick the higher the opponent is; the
// angle below the horizontal kept within 10..60.
void Aim(DorrickObject& o) {
    // The target shifts back by tan 20, about 0.364, of the opponent's height: 36.4 at height 100.
    // A sphere at height 230 with the target 230 ahead gets 45 degrees. With no opponent the
    // target is the sphere's own x, the angle comes out as 90 and is clamped to 60.
    const Character* opponent = o.fighter != nullptr ? o.fighter->Opponent() : nullptr;
    const float d = static_cast<float>(o.direction);
    const float targetX = opponent != nullptr ? opponent->x - d * TanDegI(20) * opponent->y : o.x;
    o.P(0) = std::clamp(-Atan2Deg(0.0f - o.y, (targetX - o.x) * d), 10.0f, 60.0f);
}

void Strike(DorrickObject& o) {
    o.OwnerSound(51);
    o.ShakeCamera(10.0f);
    // The blast's first start value, 15, is its tilt: StartSpell200Object copies it into
    // rotationZ.
    o.Make(kSphere, o.x, o.y, o.direction, 1, {15.0f, 0.0f, kSphereBlast});
    o.Make(kSphere, o.x, o.y, o.direction, 1, {0.0f, 0.0f, kSphereFlash});
    for (int i = 0; i < 16; ++i) {
        // Drawn into locals so that the angle always takes the first die and the speed the second.
        const float angle = DiceF(360);
        const float speed = 5.0f + DiceF(25);
        o.Make(kSphere, o.x, o.y, o.direction, 1, {angle, speed, kSphereDebris});
    }
    // Each fragment gets its own sector of 45 degrees and a random shift inside it, so the ring
    // has no large gaps: k = 2 with a roll of 10 gives 100 degrees.
    for (int k = 0; k < 8; ++k)
        o.Make(kSphere, o.x, o.y, o.direction, 1, {45.0f * static_cast<float>(k) + DiceF(40), 22.0f, kRingFragment});
    // Comes last, since all the pieces are placed from this sphere's position and direction.
    o.Die();
}

// False when the object ended.
bool SphereStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kGrowing:
            // StartSpell200Object sets the scale to 0, so full size is reached after 20 updates.
            o.scaleX = std::min(o.scaleX + 0.1f, 2.0f);
            o.scaleY = std::min(o.scaleY + 0.1f, 2.0f);
            // Has to pass before o.fighter is read below, where there is no null test of its own.
            if (!o.RideOwnerIn(600, -55, 230))
                return false;
            // Leaving kGrowing makes this run once. Aim comes after the ride, so it measures from
            // the last held position, and the angle in P0 then stays fixed for the whole fall.
            if (o.fighter->frameIndex == kThrowFrame) {
                o.NextSequence();
                Aim(o);
            }
            return true;
        case kSphereFalling: {
            o.SetVelocityByAngle(o.P(0), 40.0f);
            // The spark's offset is not mirrored; x + 40 - r is summed in that order.
            const float rx = DiceF(80);
            const float ry = DiceF(80);
            o.Make(kSphere, o.x + 40.0f - rx, o.y + 40.0f - ry, o.direction, 1, {0.0f, 0.0f, kSphereSpark});
            // Tested before the move, so the sphere bursts where its previous move left it, at or
            // under the floor. A spark is still thrown on that last update.
            if (o.GetFloorHeight() >= o.y) {
                Strike(o);
                return false;
            }
            Move(o);
            return true;
        }
        case kSphereBlast:
            o.CheckGuardedCount(0);
            o.CheckClashCount(5);
            return true;
        case kSphereFlash:
            // Each step is 0.9 of the last: from 0.5 the flash grows by 0.5, 0.45, 0.405 and so
            // on, by less than 5.0 in total.
            o.scaleX += o.objectValues[0];
            o.scaleY = o.scaleX;
            o.objectValues[0] *= 0.9f;
            return o.FadeTinted(8, DorrickObject::kGreen, DorrickObject::kBlue);
        case kSphereDebris:
            // The fade is not called before the piece's own random wait in W0 is over, so the
            // debris vanishes piece by piece instead of all at once.
            if (o.sequenceElapsed >= o.objectCounters[0] && !o.FadeTinted(8, DorrickObject::kGreen, DorrickObject::kBlue))
                return false;
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.95f;
            Move(o);
            return true;
        case kRingFragment:
            if (!o.FadeTinted(8, DorrickObject::kGreen, DorrickObject::kBlue))
                return false;
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.9f;
            o.rotationZ += o.objectValues[0];
            o.objectValues[0] *= 0.97f;
            // Moved by hand instead of through Move so that only a fifth of the vertical speed
            // counts, which flattens the ring. At the first speed of 22, a fragment going sideways
            // covers 22 and one going straight up 4.4.
            o.x += static_cast<float>(o.direction) * o.vx;
            o.y += 0.2f * o.vy;
            return true;
        case kSphereSpark:
            if (!o.FadeTinted(8, DorrickObject::kGreen, DorrickObject::kBlue))
                return false;
            AddScale(o, 0.02f);
            o.vy -= 0.3f;
            // Only the height changes, so the spark drops straight down from where the sphere left
            // it.
            o.y += o.vy;
            return true;
        default:
            return true;
    }
}

void UpdateSphere(DorrickObject& o) {
    if (!SphereStep(o) || !o.StepDieAtEnd())
        return;
    // A blast that has run into the flash's sequence ends there.
    if (o.sequenceIndex == kSphereFlash && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 890 ----

void UpdateCardMarker(DorrickObject& o) {
    if (!o.RideOwnerIn(600, 66, 67))
        return;
    // The marker still shows on frame 12 and ends on 13, so it outlasts the throw of the sphere on
    // frame 8.
    if (o.fighter->frameIndex > kMarkerLastFrame) {
        o.Die();
        return;
    }
    o.StepDieAtEnd();
}

// ---- 851 ----

// A guarded shot is re-armed and flies on; any other contact bursts it into two fragments.
bool ShotContact(DorrickObject& o) {
    // Frame 0 is the flight. A shot already burst is in frame 1 and must not throw fragments again
    // for the same contact.
    if (o.frameIndex != 0 || o.hitResult == 0)
        return true;
    o.CheckGuardedCount(0);
    // CheckGuardedCount can clear the result, so it is read a second time before the shot is
    // burst.
    if (o.hitResult == 0)
        return true;
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.SetFrame(1);
    SetScale(o, 2.0f);
    for (int i = 0; i < 2; ++i) {
        const float angle = DiceF(360);
        const float speed = 4.0f + DiceF(20) * 0.1f;
        o.Make(kSprayShot, o.x, o.y, o.direction, 1, {angle, speed, kShotFragment});
    }
    // Skips the move and the animation step for this update; the fade of frame 1 starts on the
    // next.
    return false;
}

bool SprayStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kFlyingShot:
            if (!ShotContact(o))
                return false;
            if (o.frameIndex == 1) {
                o.scaleX *= 0.99f;
                o.scaleY *= 0.99f;
                // An alpha of 100 goes to 70, 40 and 10, and the fourth update ends the shot.
                if (shared_objects::Alpha(o) < 30) {
                    shared_objects::SetAlpha(o, 0);
                    o.Die();
                    return false;
                }
                shared_objects::SetAlpha(o, shared_objects::Alpha(o) - 30);
            }
            Move(o);
            return true;
        case kVolleyFlash:
            AddScale(o, 0.01f);
            if (!o.FadeTinted(30, DorrickObject::kGreen, DorrickObject::kRed))
                return false;
            Move(o);
            return true;
        case kShotFragment:
            AddScale(o, o.objectValues[0]);
            // The fall builds up because a fragment's velocity is set once at its start, unlike
            // the sphere's debris, whose velocity is rebuilt from P0 and P1 on each update.
            o.vy -= 0.3f;
            o.objectValues[0] = std::max(o.objectValues[0] - 0.3f, 0.05f);
            if (o.sequenceElapsed >= 10 && !o.FadeOutBy(15))
                return false;
            Move(o);
            return true;
        default:
            return true;
    }
}

void UpdateSpray(DorrickObject& o) {
    if (o.Overrun() || o.LeftStage())
        return;
    if (SprayStep(o))
        o.StepDieAtEnd();
}

}  // namespace

void DorrickObject::StartSpell200Object() {
    switch (action) {
        case kSphere:
            hitCounter = 1;
            // Must run before the switch, which sets up the object according to the sequence
            // entered here.
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case kGrowing:
                    // The sphere keeps growing while the declaration freezes the opponent.
                    freezeExempt = 1;
                    SetScale(*this, 0.0f);
                    break;
                case kSphereBlast:
                    rotationZ = P(0);
                    break;
                case kSphereFlash:
                    objectValues[0] = 0.5f;
                    break;
                case kSphereDebris:
                    SetScale(*this, 0.25f + DiceF(10) * 0.1f);
                    objectCounters[0] = static_cast<int16_t>(shared_objects::Dice(40));
                    break;
                case kRingFragment:
                    SetVelocityByAngle(P(0), P(1));
                    // Spins either way: a roll of 2 gives -3 per update, a roll of 8 gives 3.
                    objectValues[0] = DiceF(10) - 5.0f;
                    break;
                case kSphereSpark:
                    SetScale(*this, 0.75f + DiceF(10) * 0.1f);
                    rotationZ = DiceF(360);
                    break;
                default:
                    break;
            }
            return;
        case kSprayShot:
            hitCounter = 1;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kFlyingShot) {
                SetVelocityByAngle(P(0), P(1));
            } else if (sequenceIndex == kShotFragment) {
                objectValues[0] = 0.5f;
                SetVelocityByAngle(P(0), P(1));
                SetScale(*this, 1.0f + DiceF(50) * 0.01f);
            }
            return;
        default:
            // Among the actions that UpdateSpell200Object handles, only the card marker arrives
            // here. It needs no other setup, as RideOwnerIn places it.
            freezeExempt = 1;
            return;
    }
}

void DorrickObject::UpdateSpell200Object() {
    switch (action) {
        case kSphere:
            UpdateSphere(*this);
            return;
        case kSprayShot:
            UpdateSpray(*this);
            return;
        case kCardMarker:
            UpdateCardMarker(*this);
            return;
        default:
            return;
    }
}
