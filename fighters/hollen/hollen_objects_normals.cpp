// Hollen's objects of her B and C normals.
//   800 the ring normals' shot: 0 the shot, waiting where it was laid until the normal lets its ring
//       fly (releaseFlagA), then flying 180 frames from its making at most; 1 its companion; 2 a
//       widening copy; 3 a growing copy it turns into when it fizzles.
//   805 the shots of 410 and 414: 0 and 5 a red body that gathers for 30 frames and fires a
//       spinning blast (4) or a ring of five (6, the leader with P3 0 and four members with their
//       phase); 1 companion, 2 widening copy, 3 trail copy.
//   806 the pillar of 412 and 416: 0 (and 6) a blue body at her effect point that fires a fan of
//       five or seven shots (4) as the normal lets it rise (releaseFlagB); 1 and 5 companions, 2
//       widening copy, 3 trail copy.
//   807 the post of 411 and 415: 3 rising, 4 standing (it sends the dash 0 above itself, with its
//       eight satellites 1 that are thrown off, 2, when the dash goes), 5 its last frames, 6 fading;
//       it holds cooldown A at 180 + 30 while it stands.
//   808 the runner of 413 and 417: 0 and 1 running (clipped at the floor by the mask 995), 2
//       ending, 3 and 4 its hit zone, 5 and 6 bouncing bits, 7 a drifting bit; it holds cooldown B
//       at 180 + 30 while it runs.
// Fields: objectCounters[0] the phase (1 once fired, fizzled or stopped; 808: frames at its slowest
// speed), objectCounters[1] a re-hit counter; objectValues[0..3] the 805 ring's centre, radius and
// its growth, 807's fading growth.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

constexpr int16_t kRunnerMask = 995;

// 800
constexpr int16_t kShot = 0;
constexpr int16_t kShotCompanion = 1;
constexpr int16_t kWideningCopy = 2;
constexpr int16_t kGrowingCopy = 3;
constexpr float kShotSpeed = 15.0f;
constexpr int32_t kShotLife = 180;

// 805, 806
constexpr int16_t kBody = 0;
constexpr int16_t kCompanion = 1;
constexpr int16_t kTrailCopy = 3;
// The sequence numbers of 805 and 806 overlap but differ in meaning: 4 is the blast in 805 and a
// fan shot in 806, 6 is a ring member in 805 and the seven-shot body in 806. A constant from this
// block is therefore valid only beside its own action.
constexpr int16_t kSpinningBlast = 4;
constexpr int16_t kRingBody = 5;
constexpr int16_t kRingMember = 6;
constexpr int16_t kFanShot = 4;
constexpr int16_t kFanCompanion = 5;
constexpr int16_t kSevenShotBody = 6;

// 807
constexpr int16_t kPostDash = 0;
constexpr int16_t kSatellite = 1;
constexpr int16_t kLooseSatellite = 2;
constexpr int16_t kPostRising = 3;
constexpr int16_t kPostStanding = 4;
constexpr int16_t kPostLast = 5;
constexpr int16_t kPostFading = 6;

// 808
constexpr int16_t kRunning = 1;
constexpr int16_t kRunnerEnd = 2;
constexpr int16_t kHitZone = 3;
constexpr int16_t kSpinningZone = 4;
constexpr int16_t kBitA = 5;
constexpr int16_t kBitB = 6;
constexpr int16_t kDriftingBit = 7;

// The cooldown the post and the runner hold up while they stand: its length and 30 frames more.
constexpr int32_t kHeldCooldown = 180;
constexpr int32_t kCooldownMargin = 30;

}  // namespace

// Sets a new object up by its action and then by the sequence chosen in P(2). A main piece makes
// its helpers here, and they come back through this same method with another sequence number,
// which is what stops the making from repeating itself. Returns false for an action that is not
// handled here, so that a caller can tell.
bool HollenObject::StartNormalObject() {
    switch (action) {
        case kRingShot:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kShot) {
                // The three helpers get sequences 1, 2 and 3, which take the other branch and make
                // nothing more. The shot's scaleX travels in P(3), because a helper sets its own
                // scale from that cell.
                Make(kRingShot, x, y, kBehind, {P(0), 0.0f, 1.0f, scaleX}, true);
                Make(kRingShot, x, y, kBehind, {P(0), 0.0f, 2.0f, scaleX});
                Make(kRingShot, x, y, kBehind, {P(0), 0.0f, 3.0f, scaleX});
            } else {
                SetScale(*this, P(3));
            }
            return true;
        case kChargedShot:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case kBody:
                case kRingBody:
                    // The body can hit while it gathers; UpdateChargedShot takes this hit away
                    // once it has fired.
                    hitCounter = 1;
                    Make(kChargedShot, x, y, kFront, {0.0f, 0.0f, 1.0f}, true);
                    Make(kChargedShot, x, y, kFront, {0.0f, 0.0f, 2.0f}, true);
                    rotationY = 60.0f;
                    break;
                case kCompanion:
                    ClearColourBytes(false, true, true);
                    rotationZ = P(1);
                    rotationY = 60.0f;
                    break;
                case kWideningCopy:
                    rotationY = 60.0f;
                    ClearColourBytes(false, true, true);
                    break;
                case kTrailCopy:
                    rotationZ = P(1);
                    ClearColourBytes(false, true, true);
                    rotationY = 60.0f;
                    SetScale(*this, P(3));
                    break;
                case kSpinningBlast:
                    rotationY = 60.0f;
                    rotationZ = P(1);
                    // P(1) brings the picture's turn at the making but is the speed in the update.
                    // It must be read into rotationZ first and then cleared, so the blast starts
                    // from rest and gains 1.5 a frame: 0, 1.5, 3 and so on.
                    P(1) = 0.0f;
                    hitCounter = 4;
                    Make(kChargedShot, x, y, kFront, {0.0f, rotationZ, 1.0f}, true);
                    Make(kChargedShot, x, y, kFront, {0.0f, rotationZ, 2.0f}, true);
                    break;
                case kRingMember:
                    rotationY = 60.0f;
                    rotationZ = P(1);
                    P(1) = 0.0f;
                    // The first growth of the ring's radius. The update multiplies it by 0.98
                    // after each use, so the steps 2, 1.96, 1.92 and on sum toward 2 / (1 - 0.98)
                    // = 100, the limit of the radius.
                    objectValues[3] = 2.0f;
                    // The centre is kept apart from x and y, since the update overwrites those
                    // with the member's place on the ring.
                    objectValues[0] = x;
                    objectValues[1] = y;
                    hitCounter = 5;
                    Make(kChargedShot, x, y, kFront, {0.0f, rotationZ, 1.0f}, true);
                    // P(3) is the phase on the ring, and 0 marks the leader. The four members it
                    // makes carry 72, 144, 216 and 288, which spaces the five evenly; as none of
                    // these is 0, a member makes no ring of its own. The test holds only here,
                    // because the update turns P(3) by 6 a frame.
                    if (P(3) == 0.0f) {
                        Make(kChargedShot, x, y, kFront, {0.0f, rotationZ, 2.0f}, true);
                        for (int k = 1; k <= 4; ++k)
                            Make(kChargedShot, x, y, kFront, {P(0), rotationZ, 6.0f, static_cast<float>(72 * k)}, true);
                    }
                    // The leader is made without a parent, so this concerns the four members,
                    // whose parent is the leader.
                    if (parentObject != nullptr)
                        JoinHitGroup(parentObject);
                    break;
                default:
                    break;
            }
            return true;
        case kPillar:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case kBody:
                case kSevenShotBody:
                    Make(kPillar, x, y, kFront, {0.0f, 0.0f, 1.0f}, true);
                    Make(kPillar, x, y, kFront, {0.0f, 0.0f, 2.0f}, true);
                    break;
                case kCompanion:
                case kFanCompanion:
                    ClearColourBytes(true, true, false);
                    rotationZ = P(1);
                    break;
                case kWideningCopy:
                    ClearColourBytes(true, true, false);
                    break;
                case kTrailCopy:
                    rotationZ = P(1);
                    ClearColourBytes(true, true, false);
                    SetScale(*this, P(3));
                    break;
                case kFanShot:
                    // The fan shot has its velocity from the frame it is made; the update works it
                    // out again from the same two cells, so a change of speed has to go through
                    // P(1), not vx or vy.
                    SetVelocityByAngle(P(0), P(1));
                    hitCounter = 1;
                    Make(kPillar, x, y, kFront, {0.0f, rotationZ, 5.0f}, true);
                    break;
                default:
                    break;
            }
            return true;
        case kLowPieces:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kPostDash) {
                hitCounter = 1;
                for (int i = 0; i < 8; ++i) {
                    // The angle of the satellite, in steps of 45 from 0 to 315. The sign of its
                    // cosine picks the layer by the same rule as UpdatePost, so a satellite starts
                    // on the side of the dash where the update will keep it.
                    const auto a = static_cast<float>(45 * i);
                    Make(kLowPieces, x, y, CosDeg(-a) >= 0.0f ? kBehind : kFront, {a, 100.0f, 1.0f}, true);
                }
            } else if (sequenceIndex == kSatellite) {
                SetAlpha(*this, 0);
                rotationZ = 90.0f;
            } else if (sequenceIndex == kPostRising) {
                // The post starts unseen, thin and three times its height. UpdatePost brings it to
                // its normal shape by 0.1 in width and 0.2 in height a frame, about ten frames for
                // both, while its alpha needs 13 steps of 20 to reach 255.
                TakeFrameOffset();
                SetAlpha(*this, 0);
                scaleX = 0.05f;
                scaleY = 3.0f;
            }
            return true;
        case kWave:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                const float floor = GetFloorHeight();
                CreateMaskSprite(kRunnerMask);
                // The mask may be absent, so both this place and UpdateRunner test it before they
                // use it.
                if (maskSprite) {
                    maskSprite->scaleX = 10.0f;
                    maskSprite->scaleY = 10.0f;
                    maskSprite->x = x;
                    maskSprite->y = floor;
                    maskSprite->direction = direction;
                }
                ThrowFloorBurst(x);
                for (int i = 0; i < 5; ++i) {
                    // Five bits start at the floor line, not at the runner's y. Their angle runs
                    // from -30 to about -150 and their speed from 15 to about 18, and an even draw
                    // picks sequence 5 or 6, which the update treats alike.
                    const auto angle = static_cast<float>(RandomInt(120));
                    const auto speed = static_cast<float>(RandomInt(30));
                    const float bounce = RandomInt(100) >= 50 ? 1.0f : 0.0f;
                    Make(kWave, x, floor, kFront, {-30.0f - angle, 15.0f + speed * 0.1f, 5.0f + bounce});
                }
                pivotOffsetX = 0.0f;
                pivotOffsetY = 95.0f;
            } else if (sequenceIndex == kHitZone) {
                rotationX = 75.0f;
                hitCounter = 5;
                // The tilt is mirrored with the facing, so the zone leans the same way relative to
                // the runner on both sides.
                rotationY = -20.0f * static_cast<float>(direction);
            } else if (sequenceIndex == kBitA || sequenceIndex == kBitB) {
                SetVelocityByAngle(P(0), P(1));
                rotationZ = static_cast<float>(RandomInt(360));
                SetScale(*this, 0.5f + static_cast<float>(RandomInt(50)) * 0.01f);
            } else if (sequenceIndex == kDriftingBit) {
                rotationZ = static_cast<float>(RandomInt(360));
            }
            return true;
        default:
            return false;
    }
}

// Runs one frame of an object of these five actions and returns false for others. The range test
// relies on the numbers from kChargedShot to kWave belonging to this file without a gap; the
// switch sends whatever is left to UpdateRunner, so a new action inside the range needs its own
// case.
bool HollenObject::UpdateNormalObject() {
    if (action != kRingShot && (action < kChargedShot || action > kWave))
        return false;
    // The handlers below read the fighter without a test of their own, so an object without one
    // must end here. It still returns true, as the object has been dealt with.
    if (fighter == nullptr) {
        Die();
        return true;
    }
    switch (action) {
        case kRingShot:
            UpdateRingShot();
            break;
        case kChargedShot:
            UpdateChargedShot();
            break;
        case kPillar:
            UpdatePillar();
            break;
        case kLowPieces:
            UpdatePost();
            break;
        default:
            UpdateRunner();
            break;
    }
    return true;
}

// ---- 800 ----

void HollenObject::UpdateRingShot() {
    // 1.
    if (hitResult == 5 || !WithinArea(-700.0f, 1980.0f, -100.0f, 1400.0f)) {
        // Tested before the switch, so the companion and the copies end by these bounds too, not
        // the shot alone.
        Die();
        return;
    }
    // A shot that fizzles turns into a growing copy, and another one grows from its place.
    const auto fizzle = [this] {
        // The sequence has changed once this runs, so the callers return at once; going on would
        // move and step the new copy with the shot's rules in the same frame.
        SetSequence(kGrowingCopy);
        Make(kRingShot, x, y, kFront, {rotationZ, 0.0f, 3.0f, scaleX});
    };
    switch (sequenceIndex) {
        case kShot: {
            // 2.
            if (OwnerHurtEnds(0, 0, 2))
                return;
            const int16_t ownerAction = OwnerAction();
            // Phase 0 is the wait. If she leaves actions 400 to 407 before the release flag is up,
            // the shot fizzles where it lies; the flag is looked at only while she is still in one
            // of them.
            if (objectCounters[0] == 0) {
                if (ownerAction < 400 || ownerAction > 407) {
                    fizzle();
                    return;
                }
                if (fighter->releaseFlagA == 1) {
                    AttachTrail(kTrailPicture, 10.0f, 10, 1, 2);
                    objectCounters[0] = 1;
                    // The hit is given at the release and not in StartNormalObject, which sets no
                    // hit count for this shot. The velocity is also set just once here, so the
                    // flight keeps a constant 15 along P(0).
                    hitCounter = 1;
                    P(1) = kShotSpeed;
                    SetVelocityByAngle(P(0), kShotSpeed);
                }
            } else if (sequenceElapsed > kShotLife || hitResult != 0) {
                // The life counts from the start of the sequence, so the wait uses it up: a shot
                // released at frame 40 fizzles at frame 181, after about 140 frames of flight.
                // This branch belongs to phase 1, so a waiting shot is not ended by its age.
                fizzle();
                return;
            }
            shared_objects::Move(*this);
            RideOwnerDrift();
            Step();
            return;
        }
        case kShotCompanion:
            // A fizzling shot stays alive as a growing copy, so a test for a missing parent would
            // not be enough; the parent's sequence has to be checked as well, or the companion
            // would cling to the copy.
            if (parentObject == nullptr || parentObject->sequenceIndex != kShot) {
                Die();
                return;
            }
            direction = parentObject->direction;
            x = parentObject->x;
            y = parentObject->y;
            rotationZ = parentObject->rotationZ;
            Step();
            return;
        case kWideningCopy:
            // The width grows by a fixed step while the height shrinks by a tenth of itself, so
            // the copy flattens into a streak as it fades.
            scaleX += 0.2f;
            scaleY *= 0.9f;
            if (Fade(20, 20))
                Step();
            return;
        case kGrowingCopy:
            SetScale(*this, scaleX + 0.05f);
            if (Fade(10, 10))
                Step();
            return;
        default:
            Step();
            return;
    }
}

// ---- 805, 806: the shared pieces ----

void HollenObject::RunCompanion() {
    // Places a companion on its parent and copies its facing, turn, alpha and scale, so it fades
    // and grows along with the parent without any timing of its own. It does not step the
    // animation: UpdateChargedShot and UpdatePillar do that after the call, once they have checked
    // that the companion has not just ended here.
    if (parentObject == nullptr) {
        Die();
        return;
    }
    x = parentObject->x;
    y = parentObject->y;
    direction = parentObject->direction;
    rotationZ = parentObject->rotationZ;
    SetAlpha(*this, Alpha(*parentObject));
    SetScale(*this, parentObject->scaleX);
}

void HollenObject::RunWideningCopy() {
    // The result of Fade is dropped here and in RunTrailCopy. The callers make up for it with
    // their Ended test before they move or step the object.
    AddScale(*this, 0.2f);
    Fade(20, 21);
}

void HollenObject::RunTrailCopy() {
    Fade(6, 7);
}

void HollenObject::RunSpinningContact() {
    // Counts the contacts of the blast and of the ring. Clearing the result lets the piece strike
    // again while hits remain, and result 4 uses up whatever is left. With no hits left the phase
    // becomes 1, which the callers read further down in the same frame, so this call has to come
    // before their fading.
    CheckGuardedCount(0);
    if (hitResult != 0) {
        if (hitResult == 4)
            hitCounter = 0;
        hitResult = 0;
    }
    if (hitCounter <= 0)
        objectCounters[0] = 1;
}

// ---- 805 ----

void HollenObject::UpdateChargedShot() {
    const auto trailCopy = [this] { Make(kChargedShot, x, y, kFront, {P(0), rotationZ, 3.0f, scaleX}); };
    const auto boxByScale = [this](float w, float h) {
        // The box keeps pace with the growing picture: w and h are half its width and height. For
        // 35 and 80 at scale 1.5 the corners are -52, 120 and 52, -120, since the cast drops the
        // fraction of 52.5 toward zero on both sides.
        const float s = scaleX;
        SetExtraHitBox(static_cast<int32_t>(-w * s), static_cast<int32_t>(h * s), static_cast<int32_t>(w * s),
                       static_cast<int32_t>(-h * s), 0, 0, 0);
    };
    // Says whether the common end of the method moves the piece by its velocity. Companions and
    // copies leave it false, and so does a ring member, which works out its own place; setting it
    // there would shift the member twice.
    bool moves = false;
    switch (sequenceIndex) {
        case kBody:
        case kRingBody:
            moves = true;
            if (hitResult == 5) {
                Die();
                return;
            }
            // The velocity is taken before the speed decays, so this frame still moves at the old
            // speed. From a speed of 10 the steps are 10, 9.2, 8.46 and so on, coming to rest
            // smoothly.
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.92f;
            if (objectCounters[0] == 0) {
                if (OwnerHurtEnds(0, 3, 5))
                    return;
                if (sequenceElapsed % 6 == 0)
                    trailCopy();
                // An exact match, so the body fires once. The shot inherits the body's angle in
                // P(0) and its turn in P(1). The ring body sends a single piece with phase 0, the
                // leader, which then makes the other four itself.
                if (sequenceElapsed == 30) {
                    if (sequenceIndex == kBody)
                        Make(kChargedShot, x, y, kFront, {P(0), rotationZ, 4.0f});
                    else
                        Make(kChargedShot, x, y, kFront, {P(0), rotationZ, 6.0f, 0.0f});
                    fighter->PlayCharacterSE(3);
                    objectCounters[0] = 1;
                }
            }
            // Not an else: a body that fired just above loses its hit and begins to fade in the
            // same frame. At 3 a frame the fade from full alpha takes about 85 frames.
            if (objectCounters[0] == 1) {
                hitCounter = 0;
                if (!Fade(3, 3))
                    return;
            }
            break;
        case kCompanion:
            RunCompanion();
            break;
        case kWideningCopy:
            RunWideningCopy();
            break;
        case kTrailCopy:
            RunTrailCopy();
            break;
        case kSpinningBlast:
            moves = true;
            if (hitResult == 5) {
                Die();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            P(1) += 1.5f;
            AddScale(*this, 0.02f);
            if (objectCounters[0] == 0) {
                boxByScale(35.0f, 80.0f);
                if (OwnerHurtEnds(0, 3, 5))
                    return;
                rotationZ += 6.0f;
                if (sequenceElapsed % 2 == 0)
                    trailCopy();
                RunSpinningContact();
            }
            // Spent in this frame, the blast slows and fades in this same frame.
            if (objectCounters[0] == 1) {
                // The 1.5 is still added above in each frame, so halving does not bring the blast
                // to a stop: from 12 the speed goes to 6.75, then 4.125, and settles near 1.5
                // while it fades.
                P(1) *= 0.5f;
                if (!Fade(10, 11))
                    return;
            }
            break;
        case kRingMember: {
            if (hitResult == 5) {
                Die();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            P(1) += 1.5f;
            AddScale(*this, 0.02f);
            if (objectCounters[0] == 0) {
                boxByScale(35.0f, 80.0f);
                if (OwnerHurtEnds(0, 1, 2))
                    return;
                rotationZ += 6.0f;
                // The phase turns 6 degrees a frame, a full circle in 60 frames. The members
                // advance alike, so their spacing of 72 degrees is kept.
                P(3) += 6.0f;
                if (sequenceElapsed % 6 == 0)
                    trailCopy();
                // The leader alone counts contacts for the ring; a member copies its phase, so the
                // five are spent and fade together. A member left without a parent counts its own
                // hits instead.
                if (parentObject == nullptr)
                    RunSpinningContact();
                else
                    objectCounters[0] = parentObject->objectCounters[0];
            }
            if (objectCounters[0] == 1) {
                P(1) *= 0.5f;
                if (!Fade(10, 11))
                    return;
            }
            // The ring's centre travels; its radius grows toward 100, seen edge-on.
            objectValues[0] += static_cast<float>(direction) * vx;
            objectValues[1] += vy;
            objectValues[2] += objectValues[3];
            objectValues[3] *= 0.98f;
            // The cosine of 60 halves the width: at radius 100 the ring reaches 50 to either side
            // of the centre and 100 above and below it. The facing mirrors the sideways part, as
            // it does for the centre's travel.
            x = objectValues[0] + static_cast<float>(direction) * CosDegI(60) * objectValues[2] * CosDeg(-P(3));
            y = objectValues[1] + SinDeg(-P(3)) * objectValues[2];
            break;
        }
        default:
            break;
    }
    // RunCompanion, RunWideningCopy and RunTrailCopy can end the object and return here as usual,
    // so this test keeps an ended object from being moved or stepped.
    if (shared_objects::Ended(*this))
        return;
    if (moves)
        shared_objects::Move(*this);
    if (WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

// ---- 806 ----

void HollenObject::UpdatePillar() {
    bool moves = false;
    switch (sequenceIndex) {
        case kBody:
        case kSevenShotBody: {
            moves = true;
            if (hitResult == 5) {
                Die();
                return;
            }
            if (objectCounters[0] == 0) {
                const int16_t ownerAction = OwnerAction();
                // The body stays with her through 412, and through 416 except for its sequence 3.
                // While held it is put on her effect point each frame, so the fan starts from
                // where that point is at the release.
                const bool holding = ownerAction == 412 || (ownerAction == 416 && fighter->sequenceIndex != 3);
                if (holding) {
                    x = EffectPointX(*fighter);
                    y = EffectPointY(*fighter);
                    if (fighter->releaseFlagB != 0) {
                        // Either the body's own sequence or her action counter asks for seven
                        // shots. Seven start at 30 and run to 150, five start at 50 and run to
                        // 130, both in steps of 20, so both fans are centred on 90. The first
                        // angle and the count must change together to keep that.
                        const bool seven = sequenceIndex == kSevenShotBody || fighter->actionCounters[0] != 0;
                        const int shots = seven ? 7 : 5;
                        const float first = seven ? 30.0f : 50.0f;
                        for (int i = 0; i < shots; ++i)
                            Make(kPillar, x, y, kFront, {first + 20.0f * static_cast<float>(i), 10.0f, 4.0f});
                        // One widening copy is left in the body's place as it ends; its companion
                        // goes as well once it finds no parent.
                        Make(kPillar, x, y, kFront, {rotationZ, 10.0f, 2.0f});
                        Die();
                        return;
                    }
                } else if (ownerAction == 416) {
                    // Here the fade waits for the next frame because of the return. In the branch
                    // below, where she has left both actions, the body goes on and starts to fade
                    // in this same frame.
                    objectCounters[0] = 1;
                    return;
                } else {
                    objectCounters[0] = 1;
                }
                if (OwnerHurtEnds(0, 3, 5))
                    return;
                if (sequenceElapsed % 6 == 0)
                    Make(kPillar, x, y, kFront, {P(0), rotationZ, 3.0f, scaleX});
            }
            if (objectCounters[0] == 1 && !Fade(10, 10))
                return;
            break;
        }
        case kCompanion:
        case kFanCompanion:
            RunCompanion();
            break;
        case kWideningCopy:
            RunWideningCopy();
            break;
        case kTrailCopy:
            RunTrailCopy();
            break;
        case kFanShot:
            moves = true;
            if (hitResult == 5) {
                Die();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            AddScale(*this, 0.02f);
            if (objectCounters[0] == 0) {
                const float s = scaleX;
                // A square box that grows with the picture: 35 to each side at scale 1, 70 at
                // scale 2. It is set again each frame, as the scale has just changed.
                SetExtraHitBox(static_cast<int32_t>(-35.0f * s), static_cast<int32_t>(35.0f * s),
                               static_cast<int32_t>(35.0f * s), static_cast<int32_t>(-35.0f * s), 0, 0, 0);
                if (OwnerHurtEnds(0, 1, 2))
                    return;
                rotationZ += 8.0f;
                if (GetFloorHeight() > y) {
                    // Reaching the floor also clears the hit count, so the shot cannot strike
                    // while it fades.
                    objectCounters[0] = 1;
                    hitCounter = 0;
                }
                CheckGuardedCount(5);
                if (hitCounter <= 0)
                    objectCounters[0] = 1;
            }
            // Spent in this frame (below the floor line or out of hits), the shot slows and fades
            // in this same frame.
            if (objectCounters[0] == 1) {
                // The velocity for this frame was already taken from P(1), so the slowing shows
                // from the next frame: 10, then 7.5, then about 5.6.
                P(1) *= 0.75f;
                if (!Fade(10, 11))
                    return;
            }
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    if (moves)
        shared_objects::Move(*this);
    if (WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

// ---- 807 ----

void HollenObject::UpdatePost() {
    Hollen& owner = *fighter;
    const auto holdCooldownA = [&owner] {
        // Written anew each frame, so the cooldown cannot run down while the post holds it. With
        // 210 left of 180 the gauge's share is negative and is clamped to an empty bar; after the
        // last hold the bar stays empty for the 30 frames of the margin and then fills, standing
        // half full at 90 left.
        owner.cooldownAStart = kHeldCooldown;
        owner.cooldownA = owner.cooldownAStart + kCooldownMargin;
    };
    const auto fallAway = [this] {
        // For a post struck down while still rising: its shape and alpha are unfinished, so they
        // are set to full before the fade. A standing post has them already and changes its
        // sequence directly.
        SetSequence(kPostFading);
        SetScale(*this, 1.0f);
        SetAlpha(*this, 255);
    };
    bool moves = false;
    switch (sequenceIndex) {
        case kPostRising:
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                fallAway();
                return;
            }
            scaleY = std::max(1.0f, scaleY - 0.2f);
            scaleX = std::min(1.0f, scaleX + 0.1f);
            SetAlpha(*this, std::min(255, Alpha(*this) + 20));
            holdCooldownA();
            break;
        case kPostStanding:
            SetScale(*this, 1.0f);
            SetAlpha(*this, 255);
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                SetSequence(kPostFading);
                return;
            }
            holdCooldownA();
            break;
        case kPostLast:
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                SetSequence(kPostFading);
                return;
            }
            if (sequenceElapsed > 29) {
                // The last frames are timed by this count of 30 and not left to the animation, and
                // the next sequence is the fading one.
                NextSequence();
                return;
            }
            holdCooldownA();
            break;
        case kPostFading:
            TakeFrameOffset();
            scaleX *= 0.9f;
            // The height grows by a step that itself grows by 0.05 a frame, while the width loses
            // a tenth, so the post is drawn out into a thin line. The cooldown is still held here,
            // through the roughly 17 frames of the fade.
            scaleY += objectValues[0];
            objectValues[0] += 0.05f;
            holdCooldownA();
            if (!Fade(15, 15))
                return;
            break;
        case kPostDash:
            moves = true;
            // If she is hurt before the dash has run its course, it jumps to its closing frame and
            // loses its hit, whether it was still waiting or already under way.
            if (owner.IsInHurtAction() && frameIndex <= 1) {
                SetFrame(2);
                hitCounter = 0;
                return;
            }
            if (parentObject == nullptr) {
                Die();
                return;
            }
            // Read as: in frame 0 the dash waits, its frame ending there each time without the
            // animation step, so that only the post's frame 2 sends it off.
            if (frameIndex == 0) {
                // The parent is the post, and its frame 2 in the standing sequence is the signal.
                // The hit is given again together with the speed.
                if (parentObject->sequenceIndex == kPostStanding && parentObject->frameIndex == 2) {
                    hitCounter = 1;
                    NextFrame();
                    vx = 35.0f;
                }
                return;
            }
            if (frameIndex == 1) {
                // From 35 the speed falls by 1.5 a frame and passes below 0 on the 24th, where it
                // is set to 0 and the hit is taken away. The 23 steps before that, 33.5 down to
                // 0.5, add up to 391.
                vx -= 1.5f;
                if (vx < 0.0f) {
                    vx = 0.0f;
                    hitCounter = 0;
                    NextFrame();
                    return;
                }
            } else {
                if (sequenceElapsed > 24)
                    vx -= 0.1f;
                // After its stop at 0 the slow pull above makes vx negative, so the dash drifts
                // back a little until it ends here.
                if (sequenceElapsed > 59) {
                    Die();
                    return;
                }
            }
            break;
        case kSatellite: {
            if (parentObject == nullptr) {
                // With the dash gone the satellite comes loose. P(1), its radius until now, is
                // reused as its spin, between -3 and about 3 degrees a frame, so the orbit below
                // must not run again after this.
                SetSequence(kLooseSatellite);
                P(1) = static_cast<float>(RandomInt(60)) * 0.1f - 3.0f;
                return;
            }
            // It turns only while the dash shows one of its three frames; any other frame holds it.
            const int16_t parentFrame = parentObject->frameIndex;
            if (parentFrame >= 0 && parentFrame <= 2)
                P(0) += parentFrame == 0 ? 1.0f : parentFrame == 1 ? 8.0f : -1.0f;
            layer = CosDeg(-P(0)) >= 0.0f ? kBehind : kFront;
            SetAlpha(*this, std::min(255, Alpha(*this) + 30));
            // The orbit is seen nearly edge-on: with the radius of 100 it reaches 20 to the sides
            // and 100 up and down. The layer chosen above swaps as the cosine changes sign, which
            // makes the satellite pass behind and in front of the dash.
            x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1) * 0.2f;
            y = parentObject->y + SinDeg(-P(0)) * P(1);
            if (parentFrame == 2 && !Fade(15, 15))
                return;
            break;
        }
        case kLooseSatellite:
            moves = true;
            rotationZ += P(1);
            vy -= 0.35f;
            if (!Fade(15, 15))
                return;
            break;
        default:
            break;
    }
    if (moves)
        shared_objects::Move(*this);
    if (!Step())
        return;
    // Reached only after a full step, so the dash is made in the one frame in which the animation
    // brings the post into its standing sequence. It starts 100 above the post and has the post as
    // parent, which it needs for its signal to go.
    if (Begun(kPostStanding))
        Make(kLowPieces, x, y + 100.0f, kFront, {0.0f, 0.0f, 0.0f}, true);
    // The timer test picks out a single tick of the frame that sends the dash off, so the burst is
    // thrown once and not for as long as the frame shows. A post standing more than 100 above the
    // floor throws none.
    if (sequenceIndex == kPostStanding && frameIndex == 2 && frameTimer == 0 && y <= GetFloorHeight() + 100.0f)
        ThrowFloorBurst(x);
}

// ---- 808 ----

void HollenObject::UpdateRunner() {
    Hollen& owner = *fighter;
    switch (sequenceIndex) {
        case 0:
        case kRunning: {
            if (maskSprite) {
                // The mask follows the runner sideways but stays on the floor line, whatever
                // height the runner has.
                maskSprite->x = x;
                maskSprite->y = GetFloorHeight();
            }
            if (sequenceIndex == kRunning && sequenceElapsed % 8 == 0)
                owner.PlayCharacterSE(4);
            if (owner.IsInHurtAction() || life < 0) {
                SetSequence(kRunnerEnd);
                vx = 0.0f;
                vy = 0.0f;
                return;
            }
            owner.cooldownBStart = kHeldCooldown;
            owner.cooldownB = owner.cooldownBStart + kCooldownMargin;
            SetVelocityByAngle(P(0), P(1));
            // The speed drops by 0.5 a frame and stops at 1. The exact comparison below works
            // because std::max returns the literal 1.0 itself at the limit. From a speed of 15 the
            // limit is met on frame 28, and the 30th frame at it, frame 57, ends the run.
            P(1) = std::max(1.0f, P(1) - 0.5f);
            if (P(1) == 1.0f && ++objectCounters[0] > 29) {
                SetSequence(kRunnerEnd);
                return;
            }
            break;
        }
        case kRunnerEnd:
            scaleX *= 0.92f;
            scaleY += 0.1f;
            if (!Fade(10, 10))
                return;
            break;
        case kHitZone:
        case kSpinningZone:
            if (sequenceIndex == kSpinningZone)
                rotationZ += 22.5f;
            CheckGuardedCount(0);
            // The counter moves only while a result stands and hits remain, and clears the result
            // on its ninth frame, so the zone can strike again at that interval, up to its five
            // hits.
            if (hitResult != 0 && hitCounter > 0 && ++objectCounters[1] > 8) {
                objectCounters[1] = 0;
                hitResult = 0;
            }
            if (parentObject == nullptr || parentObject->sequenceIndex > kRunnerEnd) {
                Die();
                return;
            }
            // When the runner begins to end, the zone loses its hits at once but goes on following
            // it while it fades by 15 a frame. Any later sequence of the parent ends the zone
            // without a fade.
            if (parentObject->sequenceIndex == kRunnerEnd && objectCounters[0] == 0) {
                objectCounters[0] = 1;
                hitCounter = 0;
            }
            direction = parentObject->direction;
            x = EffectPointX(*parentObject);
            y = EffectPointY(*parentObject);
            if (objectCounters[0] == 1 && !Fade(15, 15))
                return;
            break;
        case kBitA:
        case kBitB:
            vy -= 0.5f;
            // The bounce keeps the full speed. The test for falling matters: a bit still below the
            // floor line on its way up would otherwise be turned down again on the next frame.
            if (vy < 0.0f && GetFloorHeight() >= y)
                vy = -vy;
            if (!Fade(7, 7))
                return;
            break;
        case kDriftingBit:
            SetVelocityByAngle(P(0), P(1));
            // The velocity is worked out afresh from P(0) and P(1) each frame, so this flattening
            // applies once and does not build up; only the speed in P(1) decays over time.
            vy *= 0.15f;
            P(1) *= 0.92f;
            SetScale(*this, scaleX + 0.0025f);
            if (!Fade(15, 15))
                return;
            break;
        default:
            break;
    }
    if (!MoveAndStep())
        return;
    // The hit zone is made as the animation takes the runner into sequence 1, so the runner has no
    // zone during sequence 0. The runner is its parent, from which the zone reads its place and
    // its end.
    if (Begun(kRunning))
        Make(kWave, EffectPointX(*this), EffectPointY(*this), kBehind, {0.0f, 0.0f, 3.0f}, true);
}
