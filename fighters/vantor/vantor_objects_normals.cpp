// The objects of Vantor's normal moves: the straight shot 800, the homing shot 801, the spinning
// shot 807, the rising column 808 and the follow effect 848.
#include "battle/battle_manager_base.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::FadeOut;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// The order matters: a contact uses NextSequence to go from flight to squash, and the number of a
// sequence is passed as the third creation value to start an object directly in it.
enum ShotSequence : int16_t { kShotFlight = 0, kShotSquash = 1, kShotBurst = 2 };
// Grow and seek must stay below the burst, because UpdateHomingShot tests for "less than the
// burst" to decide whether an owner's hurt can shatter the shot.
enum HomingShotSequence : int16_t {
    kHomingShotGrow = 0,
    kHomingShotSeek = 1,
    kHomingShotBurst = 2,
    kHomingShotCopy = 3
};
enum ColumnSequence : int16_t { kColumnPiece = 0, kColumnSide = 1 };

// Fighter actions whose run the follow effect rides along.
constexpr int16_t kThrust = 302;
constexpr int16_t kSweep = 306;
constexpr int16_t kSpin = 308;

// The fade of 807 and 808: alpha 15 or less ends the object, otherwise alpha - 15.
bool FadeByFifteen(VantorObject& object) {
    // An alpha of 255 reaches 15 after sixteen calls, and the seventeenth ends the object. On
    // false the caller must return at once, since the object has already died.
    if (Alpha(object) <= 15) {
        object.Die();
        return false;
    }
    SetAlpha(object, Alpha(object) - 15);
    return true;
}

}  // namespace

// P(0) is the flight angle and P(1) the starting speed. A shot flies until its first contact, then
// stretches and fades in place, while a second 800 object started in the burst sequence shows the
// impact.
void VantorObject::UpdateShot() {
    // 1.
    if (hitResult == kHitClashOverrun || (sequenceIndex == kShotFlight && ShatterOnOwnerHurt(0, 3))) {
        Die();
        return;
    }
    // 2.
    if (FirstFrameOf(kShotFlight)) {
        AttachTrail(kShotTrailTexture, 10.0f, 10, 1, 2);
        hitCounter = 1;
        objectCounters[0] = 0;
    }
    // 3.
    if (FirstFrameOf(kShotSquash))
        SetScale(*this, 2.0f);
    // 4. The shot gains 0.2 of speed per frame.
    if (sequenceIndex == kShotFlight) {
        // P(1) stays untouched, so the gain is linear from the starting speed: with P(1) at 10 the
        // first flight update moves at 10.2 and the tenth at 12.
        ++objectCounters[0];
        rotationZ = P(0);
        SetVelocityByAngle(P(0), P(1) + static_cast<float>(objectCounters[0]) * 0.2f);
    }
    // 5.
    if (sequenceIndex == kShotFlight || sequenceIndex == kShotSquash)
        Move();
    // 6.
    if (sequenceIndex == kShotSquash) {
        // Step 3 has just set the scale to 2, so the first squash update gives 2.1 by 1.3, and the
        // shape grows longer and thinner from there.
        scaleX += 0.1f;
        scaleY *= 0.65f;
        if (!FadeOutBy(5))
            return;
    }
    // 7.
    if (sequenceIndex == kShotBurst) {
        AddScale(*this, 0.4f);
        if (!FadeOutBy(25))
            return;
    }
    // 8. The first contact: the shot squashes where it is and a separate burst appears.
    if (hitResult != kHitNone && sequenceIndex == kShotFlight) {
        // Step 5 still moves a squashing shot, so without clearing the speeds it would slide on
        // past the point of contact.
        vx = 0.0f;
        vy = 0.0f;
        DeleteTrail();
        NextSequence();
        // The burst is made through the owner, so a shot without one only squashes.
        if (ownerFighter != nullptr)
            ownerFighter->SpawnObject(800, x, y, direction, 1, -rotationZ, 0.0f, static_cast<float>(kShotBurst));
        return;
    }
    // 9.
    if (OffStage(-120.0f)) {
        Die();
        return;
    }
    // 10. A shot that reaches the burst by animation ends there: only bursts live in it.
    if (StepDieAtEnd() && FirstFrameOf(kShotBurst))
        Die();
}

// The shot grows to full size, seeks the opponent, then bursts. Every sequence shares the spin and
// the final move, so the standing ones clear their speeds themselves.
void VantorObject::UpdateHomingShot() {
    // 1.
    if (OffStage(-240.0f) || hitResult == kHitClashOverrun ||
        (sequenceIndex < kHomingShotBurst && ShatterOnOwnerHurt(3, 8))) {
        Die();
        return;
    }
    // 2.
    rotationZ += 18.0f;
    // 3.
    switch (sequenceIndex) {
        case kHomingShotGrow:
            SetVelocityByAngle(P(0), P(1));
            if (scaleX < 1.0f) {
                AddScale(*this, 0.1f);
            } else {
                SetScale(*this, 1.0f);
                NextSequence();
            }
            break;
        case kHomingShotSeek: {
            // Speed builds up in P(1) itself, so the drop to 2 on contact is lasting: while a
            // contact is pending each update moves at 2.35, and acceleration resumes only once
            // hitResult is cleared.
            P(1) += 0.35f;
            int16_t& threeHitKind = objectCounters[4];
            int16_t& sinceContact = objectCounters[2];
            // A fourth value of 0 selects the variant that turns by at most 0.5 instead of 2.5 and
            // leaves no copies.
            if (P(3) == 0.0f)
                threeHitKind = 1;
            if (threeHitKind == 0) {
                SteerTowardOpponent(0.0f, 2.5f, 100.0f);
                // Every fifth frame a copy with the current rotation stays behind, started in the
                // copy sequence, where it stands, grows and fades.
                if (sequenceElapsed % 5 == 0) {
                    const float copy[] = {rotationZ, 0.0f, static_cast<float>(kHomingShotCopy)};
                    CreateObject(801, x, y, direction, 1, copy, 3);
                }
            } else {
                SteerTowardOpponent(0.0f, 0.5f, 100.0f);
            }
            SetVelocityByAngle(P(0), P(1));
            if (hitResult != kHitNone) {
                // It slows to 2 on contact and may hit again 6 frames later.
                P(1) = 2.0f;
                ++sinceContact;
                // With the counter at 0, a lost clash ends in the burst through the checks below.
                if (hitResult == kHitClashLost)
                    hitCounter = 0;
                if (CheckGuardedCount(10)) {
                    SetSequence(kHomingShotBurst);
                    return;
                }
                // hitResult was set on entry to this block, so finding it clear here means
                // CheckGuardedCount re-armed the shot, and the wait starts over.
                if (hitResult == kHitNone)
                    sinceContact = 0;
                if (hitCounter == 0) {
                    SetSequence(kHomingShotBurst);
                    return;
                }
                if (sinceContact > 5) {
                    sinceContact = 0;
                    hitResult = kHitNone;
                }
            }
            if (sequenceElapsed > 60)
                NextSequence();
            break;
        }
        case kHomingShotBurst:
            vx = 0.0f;
            vy = 0.0f;
            if (!FadeOutBy(10))
                return;
            AddScale(*this, 0.15f);
            break;
        case kHomingShotCopy:
            vx = 0.0f;
            vy = 0.0f;
            if (!FadeOutBy(15))
                return;
            AddScale(*this, 0.1f);
            break;
        default:
            break;
    }
    // 4.
    Move();
    // The contact paths return right after SetSequence, so this test does not end a burst they
    // have just started.
    if (StepDieAtEnd() && FirstFrameOf(kHomingShotBurst))
        Die();
}

void VantorObject::UpdateSpinningShot() {
    // 1. The second piece vanishes without effects.
    if ((sequenceIndex == 0 && ShatterOnOwnerHurt(3, 10)) || (sequenceIndex == 1 && ShatterOnOwnerHurt(0, 0))) {
        Die();
        return;
    }
    // 2.
    if (sequenceIndex == 0 || sequenceIndex == 1) {
        rotationZ += 10.0f;
        if (CheckGuardedCount(20))
            hitCounter = 0;
        // The fade starts after 9 frames or as soon as the hits are used up. Because hitCounter is
        // then held at 0, the condition stays true and every later update fades further.
        if (sequenceElapsed > 9 || hitCounter == 0) {
            hitCounter = 0;
            vx = 1.5f;
            if (!FadeByFifteen(*this))
                return;
        }
    }
    // 3. No vertical motion.
    x += static_cast<float>(direction) * vx;
    // 4.
    StepDieAtEnd();
}

// The column builds itself upward: each main piece makes the next one and a side piece above it,
// while side pieces make nothing. Only y changes, so the column stays upright.
void VantorObject::UpdateColumnPiece() {
    constexpr float kPieceGap = 80.0f;
    constexpr float kColumnTop = 960.0f;
    // 1.
    if (sequenceIndex == kColumnPiece) {
        if (ShatterIfOwnerHurt(1, 2, 5)) {
            Die();
            return;
        }
        vy = 5.0f;
        rotationZ += 5.0f;
        // Every guarded contact re-arms the piece.
        CheckGuardedCount(0);
        // Testing for exactly 5 keeps this to a single spawn as time passes. A piece at y 900
        // makes its successor at 980, which is already above the 960 limit and so ends the chain.
        if (sequenceElapsed == 5 && y < kColumnTop) {
            const float next[] = {0.0f, 0.0f, static_cast<float>(kColumnPiece)};
            const float side[] = {0.0f, 0.0f, static_cast<float>(kColumnSide)};
            CreateObject(808, x, y + kPieceGap, direction, 1, next, 3);
            CreateObject(808, x, y + kPieceGap, direction, 1, side, 3);
        }
        if (sequenceElapsed > 10) {
            if (!FadeByFifteen(*this))
                return;
            // This is repeated on every fading update because the guarded-contact check above runs
            // first each time.
            hitCounter = 0;
        }
    }
    // 2.
    if (sequenceIndex == kColumnSide) {
        // At 3 a frame against 5, the side piece falls 20 behind the main piece made at the same
        // spot within 10 frames.
        vy = 3.0f;
        rotationZ += 5.0f;
        if (sequenceElapsed > 10) {
            if (!FadeByFifteen(*this))
                return;
            hitCounter = 0;
        }
    }
    // 3.
    y += vy;
    StepDieAtEnd();
}

// Each sequence is tied to one owner action: 1 to the thrust, 3 to the sweep and 5 to the spin.
// Sequence 4 is the fading copy left by 3 and does not depend on the action.
void VantorObject::UpdateFollowEffect() {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 1:
            SetScale(*this, scaleX + 0.025f);
            if (owner->action != kThrust || owner->frameIndex == 0) {
                Die();
                return;
            }
            break;
        case 3:
            rotationZ += 6.0f;
            // objectCounters[0] latches the end of the sweep, so a later sweep cannot make a
            // fading effect follow again.
            if (objectCounters[0] != 0) {
                if (!FadeOut(*this, 20))
                    return;
            } else {
                // The copy is made before FollowOwner runs, so it takes the position of the
                // previous update with the rotation of this one.
                if (sequenceElapsed % 3 == 0) {
                    const float copy[] = {rotationZ, 0.0f, 4.0f};
                    CreateObject(848, x, y, direction, 1, copy, 3);
                }
                // The sweep ended: the effect stops following and fades from the next frame.
                if (owner->action != kSweep || (owner->sequenceIndex == 0 && owner->frameIndex == 0) ||
                    owner->sequenceIndex == 2) {
                    objectCounters[0] = 1;
                    return;
                }
                FollowOwner(150, 65);
            }
            break;
        case 4:
            rotationZ -= 5.0f;
            SetScale(*this, scaleX + 0.05f);
            if (!FadeOut(*this, 20))
                return;
            break;
        case 5:
            if (owner->action != kSpin) {
                Die();
                return;
            }
            FollowOwner(0, 0);
            break;
        default:
            break;
    }
    // The effect freezes with the fighter's hit-stop, for as long as it runs (not 0).
    if (owner->hitStop != 0)
        return;
    // Sequences 2 and 6 have no case above: arriving there means the animation of 1 or 5 has run
    // out, so the effect ends.
    if (StepDieAtEnd() && (FirstFrameOf(2) || FirstFrameOf(6)))
        Die();
}
