// The orbs of the fan skills: 810 slows to a stop and then homes on the opponent, 811 flies on
// with a trail and a following layer and sparks on every contact, 812 slows to a stop and splits
// into pieces that spread out. Their strength grows with the owner's learned level of the skill
// card that fired them.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

enum HomingOrbSequence : int16_t {
    kHomingGrow = 0,
    kHomingSlow = 1,
    kHomingSeek = 2,
    kHomingBurst = 3,
    kHomingCopy = 4
};
enum TrailOrbSequence : int16_t {
    kTrailFlight = 0,
    kTrailLayer = 1,
    kTrailEnd = 2,
    kTrailSpark = 3,
    kTrailSparkTurned = 4,
    kTrailParticle = 5,
};
enum SplitOrbSequence : int16_t { kSplitGrow = 0, kSplitSlow = 1, kSplitPiece = 2, kSplitBurst = 3, kSplitCopy = 4 };

constexpr int16_t kFanHomingOrb = 810;
constexpr int16_t kTrailOrb = 811;
constexpr int16_t kSplitOrb = 812;
constexpr int16_t kTrailTexture = 990;
constexpr int32_t kSoundHoming = 26;
constexpr int32_t kSoundSplit = 20;

int32_t OwnerLevel(const VantorObject& orb) {
    return orb.ownerFighter != nullptr && orb.skillIndex >= 0 ? orb.ownerFighter->skillLevels[orb.skillIndex] : 0;
}

void PlayOwnerSound(const VantorObject& orb, int32_t slot) {
    if (orb.ownerFighter != nullptr)
        orb.ownerFighter->PlayCharacterSE(slot);
}

// A copy or burst of the orb where it is, layer 1.
void Copy(VantorObject& orb, int16_t action, float angle, int16_t sequence) {
    const float block[] = {angle, 0.0f, static_cast<float>(sequence)};
    orb.CreateObject(action, orb.x, orb.y, orb.direction, 1, block, 3);
}

// Sequence 0 of 810 and 812: the orb flies out growing from nothing; true once it is full size.
bool Grow(VantorObject& orb) {
    orb.SetVelocityByAngle(orb.P(0), orb.P(1));
    if (orb.scaleX >= 1.0f) {
        SetScale(orb, 1.0f);
        return true;
    }
    AddScale(orb, 0.1f);
    return false;
}

// The guarded contacts 810 survives, by the learned level of its card.
int16_t HomingGuardLimit(int32_t level) {
    if (level <= 0)
        return 4;
    if (level <= 2)
        return 10;
    return level == 3 ? 15 : 20;
}

int16_t SplitGuardLimit(int32_t level) {
    if (level <= 1)
        return 5;
    if (level == 2)
        return 10;
    return level == 3 ? 15 : 20;
}

// The pieces 812 splits into and the angle between their pushes.
struct Split {
    int count;
    float step;
};

Split SplitOf(int32_t level) {
    if (level < 2)
        return {6, 60.0f};
    if (level >= 4)
        return {10, 36.0f};
    return {8, 45.0f};
}

uint8_t Green(const VantorObject& orb) {
    return static_cast<uint8_t>(orb.colour >> 8);
}
void SetGreen(VantorObject& orb, int32_t green) {
    orb.colour = (orb.colour & ~0x0000FF00u) | (static_cast<uint32_t>(std::clamp(green, 0, 255)) << 8);
}

}  // namespace

// The contact rule of 810 in its slowing and homing sequences; false when the orb burst and the
// frame ends.
bool VantorObject::HomingOrbContact() {
    if (hitResult == kHitNone)
        return true;
    const int32_t level = OwnerLevel(*this);
    P(1) = 2.0f;
    int16_t& sinceContact = objectCounters[2];
    ++sinceContact;
    CheckGuardedCount(HomingGuardLimit(level));
    if (hitResult == kHitGrazed)
        hitCounter = 0;  // the guarded contacts are used up
    // At the top level the orb survives one won clash.
    if (level > 3)
        CheckClashCount(2);
    if (hitResult == kHitClashLost || hitResult == kHitClashHeld)
        hitCounter = 0;
    if (hitCounter == 0) {
        SetSequence(kHomingBurst);
        return false;
    }
    // It may hit again six frames after a contact.
    if (sinceContact > 5) {
        sinceContact = 0;
        hitResult = kHitNone;
    }
    return true;
}

void VantorObject::UpdateHomingOrb() {
    // 1.
    if (OffStage(-240.0f) || hitResult == kHitClashOverrun ||
        (sequenceIndex <= kHomingSeek && ShatterOnOwnerHurt(2, 8))) {
        Die();
        return;
    }
    // 2.
    rotationZ += 18.0f;
    // 3.
    if (sequenceIndex == kHomingGrow && Grow(*this))
        NextSequence();
    // 4. Slows to a stop, waits, then turns on the opponent.
    if (sequenceIndex == kHomingSlow) {
        P(1) -= 1.5f;
        if (P(1) <= 0.0f) {
            P(1) = 0.0f;
            if (++objectCounters[0] > 15) {
                PlayOwnerSound(*this, kSoundHoming);
                NextSequence();
                return;
            }
        }
        SetVelocityByAngle(P(0), P(1));
        if (!HomingOrbContact())
            return;
    }
    // 5.
    if (sequenceIndex == kHomingSeek) {
        P(1) += 0.75f;
        SteerTowardOpponent(0.0f, 2.0f, 100.0f);
        if (sequenceElapsed % 5 == 0)
            Copy(*this, kFanHomingOrb, rotationZ, kHomingCopy);
        SetVelocityByAngle(P(0), P(1));
        if (!HomingOrbContact())
            return;
        if (sequenceElapsed > 60 || hitCounter < 1)
            NextSequence();
    }
    // 6.
    if (sequenceIndex == kHomingBurst) {
        vx = 0.0f;
        vy = 0.0f;
        if (!FadeOutBy(10))
            return;
        AddScale(*this, 0.15f);
    }
    // 7.
    if (sequenceIndex == kHomingCopy) {
        vx = 0.0f;
        vy = 0.0f;
        if (!FadeOutBy(15))
            return;
        AddScale(*this, 0.1f);
    }
    // 8.
    Move();
    if (StepDieAtEnd() && FirstFrameOf(kHomingSeek))
        Die();
}

void VantorObject::UpdateTrailOrb() {
    // 1.
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 2. The orb itself; objectValues[0] is its speed factor.
    if (sequenceIndex == kTrailFlight) {
        float& speedFactor = objectValues[0];
        int16_t& contactFrames = objectCounters[0];
        if (ShatterOnOwnerHurt(1, 4)) {
            Die();
            return;
        }
        if (FirstFrameOf(kTrailFlight))
            AttachTrail(kTrailTexture, 20.0f, 10, 1, 2);
        rotationZ = P(0);
        SetVelocityByAngle(P(0), P(1) * speedFactor);
        if (CheckGuardedCount(15))
            hitCounter = 0;
        if (CheckClashCount(1))
            hitCounter = 0;
        if (hitResult == kHitNone) {
            speedFactor = std::min(speedFactor + 0.5f, 1.0f);
        } else {
            // A contact: sparks on its first frame, nearly stopped, re-armed three frames later.
            if (contactFrames == 0) {
                const float spark[] = {0.0f, 0.0f, static_cast<float>(kTrailSpark)};
                CreateObject(kTrailOrb, x, y, direction, 1, spark, 3);
                for (int i = 0; i < 2; ++i) {
                    const float turned[] = {DiceF(360), 0.0f, static_cast<float>(kTrailSparkTurned)};
                    CreateObject(kTrailOrb, x, y, direction, 1, turned, 3);
                }
            }
            if (hitCounter > 0)
                speedFactor = 0.1f;
            if (++contactFrames == 3) {
                contactFrames = 0;
                speedFactor = 0.5f;
                hitResult = kHitNone;
            }
        }
        if (sequenceElapsed % 4 == 0) {
            // The y offset is drawn first.
            const float dy = DiceF(32) - 16.0f;
            const float dx = DiceF(32) - 16.0f;
            const float particle[] = {rotationZ, 5.0f, static_cast<float>(kTrailParticle)};
            CreateObject(kTrailOrb, x + dx, y + dy, direction, 1, particle, 3);
        }
        if (hitCounter == 0) {
            DeleteTrail();
            SetSequence(kTrailEnd);
            scaleY = 2.0f;
            return;
        }
        Move();
    }
    // 3. The layer that rides on the orb.
    if (sequenceIndex == kTrailLayer) {
        if (parent == nullptr) {
            Die();
            return;
        }
        rotationZ = parent->P(0);
        x = parent->x;
        y = parent->y;
        if (parent->sequenceIndex == kTrailEnd) {
            Die();
            return;
        }
    }
    // 4. The end: it stretches out along its way and thins away.
    if (sequenceIndex == kTrailEnd) {
        P(1) = std::max(P(1) - 1.5f, 2.0f);
        SetVelocityByAngle(P(0), P(1));
        Move();
        scaleX += 0.01f;
        scaleY *= 0.85f;
        if (scaleY < 0.02f) {
            Die();
            return;
        }
    }
    // 5.
    if (sequenceIndex == kTrailSpark) {
        SetScale(*this, scaleX + 0.1f);
        if (Alpha(*this) < 30) {
            Die();
            return;
        }
        SetAlpha(*this, Alpha(*this) - 30);
        SetGreen(*this, Green(*this) - 30);
    }
    // 6. The turned sparks lose their green first, then fade.
    if (sequenceIndex == kTrailSparkTurned) {
        if (Green(*this) < 40) {
            SetGreen(*this, 0);
            if (Alpha(*this) < 40) {
                Die();
                return;
            }
            SetAlpha(*this, Alpha(*this) - 40);
        } else {
            SetGreen(*this, Green(*this) - 40);
        }
    }
    // 7.
    if (sequenceIndex == kTrailParticle) {
        SetVelocityByAngle(P(0), P(1));
        Move();
        scaleX += 0.02f;
        scaleY *= 0.95f;
        if (Alpha(*this) <= 10) {
            Die();
            return;
        }
        SetAlpha(*this, Alpha(*this) - 10);
    }
    // 8.
    if (OffStage(-120.0f)) {
        Die();
        return;
    }
    // 9.
    if (StepDieAtEnd() && FirstFrameOf(kTrailEnd))
        Die();
}

void VantorObject::UpdateSplitOrb() {
    const int32_t level = OwnerLevel(*this);
    // 1.
    if (OffStage(-240.0f) || hitResult == kHitClashOverrun ||
        (sequenceIndex < kSplitPiece && ShatterOnOwnerHurt(2, 8)) ||
        (sequenceIndex == kSplitPiece && ShatterOnOwnerHurt(0, 4))) {
        Die();
        return;
    }
    // 2.
    rotationZ += 18.0f;
    // 3. By sequence: a change here takes effect from the next update.
    switch (sequenceIndex) {
        case kSplitGrow:
            if (Grow(*this))
                NextSequence();
            Move();
            break;
        case kSplitSlow:
            P(1) -= 1.5f;
            if (P(1) <= 0.0f) {
                P(1) = 0.0f;
                ++objectCounters[0];
                if (sequenceElapsed % 3 == 0)
                    Copy(*this, kSplitOrb, rotationZ, kSplitBurst);
                if (objectCounters[0] >= 4) {
                    // The split: a burst where it stood, the sound, then the pieces, each pushed
                    // out along its own angle but flying on along the orb's.
                    Copy(*this, kSplitOrb, P(0), kSplitBurst);
                    PlayOwnerSound(*this, kSoundSplit);
                    const Split split = SplitOf(level);
                    const float angle = P(0);
                    for (int i = 0; i < split.count; ++i) {
                        const float piece[] = {angle, 0.0f, static_cast<float>(kSplitPiece),
                                               angle + static_cast<float>(i) * split.step};
                        CreateObject(kSplitOrb, x, y, direction, 1, piece, 4);
                    }
                    Die();
                    return;
                }
            }
            SetVelocityByAngle(P(0), P(1));
            CheckGuardedCount(SplitGuardLimit(level));
            if (hitResult != kHitNone) {
                SetSequence(kSplitBurst);
                return;
            }
            Move();
            break;
        case kSplitPiece: {
            float& push = objectValues[0];
            P(1) += 0.75f;
            if (sequenceElapsed % 5 == 0)
                Copy(*this, kSplitOrb, rotationZ, kSplitCopy);
            SetVelocityByAngle(P(0), P(1));
            vx += CosDeg(P(3)) * push;
            vy += SinDeg(P(3)) * push;
            push = std::max(push - 0.25f, 0.0f);
            if (hitResult != kHitNone) {
                SetSequence(kSplitBurst);
                return;
            }
            Move();
            break;
        }
        case kSplitBurst:
        case kSplitCopy:
            if (!FadeOutBy(25))
                return;
            AddScale(*this, 0.1f);
            break;
        default:
            break;
    }
    // 4.
    if (StepDieAtEnd() && FirstFrameOf(kSplitPiece))
        Die();
}
