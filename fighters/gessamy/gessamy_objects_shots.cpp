// The bullets of Gessamy's B and C normals.
//
// 800, a B bullet: flying (0), rising out of the floor under its mask (1) or out of her gate (2),
// each shrinking and fading in frame 1 once it hit; the gate itself (3) rides on her while the
// move fires and then closes.
//
// 801, a C bullet: it flies out along P0 (0) for P3 frames, turns 90 degrees and glides (1)
// speeding up with a trail until it hits, when it bursts into a spark (3) and eight splinters (4);
// the split ones (5, 6) turn back the other way after their delay (7, 8) and bend once by 45
// degrees. Sequence 2 is the trail's fade after a burst. V0 the trail's alpha, C0 the bend made.
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::DiceF;
using shared_objects::Move;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kMaskGate = 990;

}  // namespace

// ---- 800 ----

void GessamyObject::StartBullet() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1)
        PlaceMaskSprite(*this, kMaskFloor, x, GetFloorHeight() - 3.0f, 1.0f, 1.0f);
    if (sequenceIndex == 2)
        PlaceMaskSprite(*this, kMaskGate, x, y - 10.0f, 1.0f, 1.0f);
}

void GessamyObject::UpdateBullet() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    if (sequenceIndex <= 2) {
        if (frameIndex == 0) {
            if (sequenceIndex > 0 && sequenceElapsed == 5)
                DeleteMaskSprite();
            if (ShatterIfOwnerHurt(0, 0, 2)) {
                shared_objects::End(*this);
                return;
            }
            if (hitResult != 0) {
                NextFrame();
                vx = 0.0f;
                vy = 0.0f;
                return;
            }
            rotationZ = P(0);
            SetVelocityByAngle(P(0), P(1));
        } else {
            SetScale(*this, scaleX * 0.85f);
            if (!shared_objects::FadeOut(*this, 20))
                return;
        }
    } else if (sequenceIndex == 3) {
        const Gessamy* f = fighter;
        if (f != nullptr && f->action == 402 && f->frameIndex <= 10) {
            FollowOwner(0, 0);
        } else if (f != nullptr && f->action == 406 && f->frameIndex <= 11) {
            FollowOwner(0, 30);
        } else if (frameIndex <= 20) {
            SetFrame(21);
            return;
        }
    }
    Move(*this);
    if (!StayWithin(-100.0f, 1380.0f, -120.0f, 800.0f) || !Step())
        return;
    if ((sequenceIndex == 4 || sequenceIndex == 6) && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

// ---- 801 ----

void GessamyObject::StartSpreadBullet() {
    hitCounter = 1;
    rotationZ = P(0);
    objectValues[0] = 255.0f;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 4)
        SetScale(*this, static_cast<float>(RandomRange(5, 15)) * 0.1f);
}

// A bullet that hit bursts: a spark and eight splinters at random angles (each its angle, then its
// speed).
void GessamyObject::BurstSpreadBullet() {
    NextSequence();
    vx = 0.0f;
    vy = 0.0f;
    shared_objects::Spawn(*this, kSpreadBullet, x, y, direction, kLayerFront, DiceF(360), 0.0f, 3.0f);
    for (int i = 0; i < 8; ++i) {
        const float angle = DiceF(360);
        shared_objects::Spawn(*this, kSpreadBullet, x, y, direction, kLayerFront, angle, 10.0f + DiceF(20), 4.0f);
    }
}

// The glide: faster up to 30, along P0; false when it left the area and ended.
bool GessamyObject::GlideSpreadBullet() {
    P(1) = P(1) + 1.0f > 30.0f ? 30.0f : P(1) + 1.0f;
    SetVelocityByAngle(P(0), P(1));
    return StayWithin(-400.0f, 1680.0f, -520.0f, 1400.0f);
}

// Turned by `turn` after its delay into sequence `next` (-1: the next one).
bool GessamyObject::TurnSpreadBullet(int16_t next, float turn) {
    if (static_cast<float>(sequenceElapsed) < P(3))
        return false;
    if (next < 0)
        NextSequence();
    else
        SetSequence(next);
    sequenceElapsed = 0;
    SetScale(*this, 1.0f);
    P(0) += turn;
    P(1) = 10.0f;
    objectCounters[0] = 0;
    return true;
}

void GessamyObject::UpdateSpreadBullet() {
    switch (sequenceIndex) {
        case 0:
            if (ShatterIfOwnerHurt(0, 0, 5)) {
                shared_objects::End(*this);
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            if (TurnSpreadBullet(-1, -90.0f))
                return;
            break;
        case 1:
        case 5:
        case 6:
            if (sequenceElapsed == 0)
                AttachTrail(kTrail, 5.0f, 20, 1, 2);
            if (ShatterIfOwnerHurt(0, 0, 5)) {
                shared_objects::End(*this);
                return;
            }
            if (sequenceIndex == 1) {
                CheckGuardedCount(5);
                if (hitResult != 0) {
                    BurstSpreadBullet();
                    return;
                }
                if (!GlideSpreadBullet())
                    return;
            } else {
                SetVelocityByAngle(P(0), P(1));
                if (TurnSpreadBullet(sequenceIndex == 5 ? 7 : 8, sequenceIndex == 5 ? 90.0f : -90.0f))
                    return;
            }
            break;
        case 2:
            MultiplyScale(*this, 0.98f);
            if (sequenceElapsed > 9) {
                DeleteTrail();
                if (!FadeDarker(15))
                    return;
            } else {
                objectValues[0] = objectValues[0] - 25.0f < 0.0f ? 0.0f : objectValues[0] - 25.0f;
                SetTrailAlpha(static_cast<uint8_t>(objectValues[0] + 0.5f));
            }
            break;
        case 3:
            shared_objects::AddScale(*this, 0.3f);
            if (!FadeDarker(10))
                return;
            break;
        case 4:
            if (sequenceElapsed > 19 && !FadeDarker(10))
                return;
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            break;
        case 7:
        case 8:
            if (ShatterIfOwnerHurt(0, 0, 5)) {
                shared_objects::End(*this);
                return;
            }
            CheckGuardedCount(5);
            if (hitResult != 0) {
                BurstSpreadBullet();
                return;
            }
            if (static_cast<float>(sequenceElapsed) >= P(3) && objectCounters[0] == 0) {
                P(0) += sequenceIndex == 7 ? 45.0f : -45.0f;
                ++objectCounters[0];
            }
            if (!GlideSpreadBullet())
                return;
            break;
        default:
            break;
    }
    Move(*this);
    Step();
}
