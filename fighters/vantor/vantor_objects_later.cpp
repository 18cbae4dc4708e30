// The objects of Vantor's later skills: the held effect 820 of the ground teleports, the air shot
// 821 of the air teleports, the blade 822 of the counter stance, the held effects 825 (rising
// attacks and spell card 614) and 826, and the held field 827. The held ones ride their owner and
// end as soon as the owner's move moves on.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kBladeTrailTexture = 992;
constexpr int32_t kSoundBladeLaunch = 19;

void FollowOwnerPosition(VantorObject& o, const CharacterEx& owner) {
    o.x = owner.x;
    o.y = owner.y;
}

// The colour byte at `shift` minus n, not below 0.
void DarkenChannel(VantorObject& o, int shift, int32_t n) {
    const auto value = static_cast<int32_t>((o.colour >> shift) & 0xFFu);
    const auto next = static_cast<uint32_t>(std::max(0, value - n));
    o.colour = (o.colour & ~(0xFFu << shift)) | next << shift;
}

// Red, green and alpha (when `alpha`) each down by n.
void Dim(VantorObject& o, int32_t n, bool alpha) {
    DarkenChannel(o, 16, n);
    DarkenChannel(o, 8, n);
    if (alpha)
        SetAlpha(o, Alpha(o) - n);
}

void CreateAt(VantorObject& o, int16_t action, float x, float y, int8_t facing, uint8_t layer,
              std::initializer_list<float> values) {
    o.CreateObject(action, x, y, facing, layer, values.begin(), static_cast<int32_t>(values.size()));
}

// ---- 822 ----

enum BladeSequence : int16_t {
    kBlade = 0,
    kBladeGlow = 1,
    kBladeShrink = 2,
    kBladeBurst = 3,
    kBladeSparkle = 4,
    kBladeParticle = 5,
    kBladeParticleB = 6,
};
enum BladeFrame : int16_t { kBladeWaiting = 0, kBladeFlying = 1 };

// The two bursts of a blade that ends.
void BladeBursts(VantorObject& o) {
    CreateAt(o, 822, o.x, o.y, o.direction, kLayerFront, {0.0f, 0.0f, 2.0f, 0.0f});
    CreateAt(o, 822, o.x, o.y, o.direction, kLayerFront, {0.0f, 0.0f, 3.0f, 0.0f});
}

// The fade of the bursts: alpha, red and green down by 20; false when the burst died.
bool BurstFade(VantorObject& o) {
    if (Alpha(o) < 20) {
        o.Die();
        return false;
    }
    Dim(o, 20, true);
    return true;
}

// Returns false when the blade's frame ends.
bool UpdateBladeFlight(VantorObject& o) {
    float& angle = o.P(0);
    float& speed = o.P(1);
    // 1.
    if (o.ownerFighter == nullptr || o.ownerFighter->life < 1) {
        BladeBursts(o);
        o.Die();
        return false;
    }
    // 2. Waiting, slowing, until the launch delay has passed.
    if (o.frameIndex == kBladeWaiting) {
        speed = std::max(speed * 0.85f, 0.5f);
        if (o.sequenceElapsed >= 15)
            o.hitCounter = 0;
        if (static_cast<float>(o.sequenceElapsed) >= o.P(3)) {
            o.ownerFighter->PlayCharacterSE(kSoundBladeLaunch);
            o.NextFrame();
            o.hitCounter = 1;
            o.hitResult = kHitNone;
            speed = 5.0f;
            o.SteerTowardOpponent(0.0f, 360.0f, 100.0f);
            angle += static_cast<float>(static_cast<int32_t>(RandomInt(30)) - 15);
            o.rotationZ = angle;
            const float glow[] = {angle, 0.0f, 1.0f, 0.0f};
            o.CreateChildObject(822, o.x, o.y, o.direction, kLayerBehind, glow, 4);
            return false;
        }
        o.SetVelocityByAngle(angle, speed);
        return true;
    }
    // 3. Flying: turns a little toward the opponent and speeds up.
    if (o.frameTimer == 0)
        o.AttachTrail(kBladeTrailTexture, 10.0f, 10, 1, 2);
    if (o.hitResult != kHitNone) {
        BladeBursts(o);
        o.Die();
        return false;
    }
    o.SteerTowardOpponent(0.0f, 0.1f, 100.0f);
    o.rotationZ = angle;
    speed += 1.5f;
    o.SetVelocityByAngle(angle, speed);
    if (o.x > 1380.0f || o.x < -100.0f || o.y < -400.0f || o.y > 1080.0f) {
        o.Die();
        return false;
    }
    return true;
}

void UpdateSparkle(VantorObject& o) {
    AddScale(o, 0.1f);
    o.rotationZ += o.objectValues[0];
    if (o.frameTimer == 0) {
        const int32_t r1 = shared_objects::Dice(100);
        const int32_t r2 = shared_objects::Dice(100);
        const int32_t r3 = shared_objects::Dice(200);
        const int32_t r4 = shared_objects::Dice(200);
        CreateAt(o, 822, o.x + 100.0f - static_cast<float>(r4), o.y + 100.0f - static_cast<float>(r3),
                 r2 <= 50 ? int8_t{1} : int8_t{-1}, kLayerFront, {0.0f, 0.0f, r1 >= 50 ? 6.0f : 5.0f, 0.0f});
    }
    float& spin = o.objectValues[0];
    if (spin > 0.0f)
        spin = std::max(spin - 0.1f, 0.1f);
    else if (spin < 0.0f)
        spin = std::min(spin + 0.1f, -0.1f);
    if (Red(o) < 15) {
        o.Die();
        return;
    }
    Dim(o, 15, true);
    o.vy += 0.1f;
}

}  // namespace

void VantorObject::UpdateHeldTeleportEffect() {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    // 1. Rides the low teleport's slide; fades out once the slide is over.
    if (sequenceIndex == 0 || sequenceIndex == 1) {
        if (!OwnerIn(*owner, {541, 542})) {
            Die();
            return;
        }
        if (owner->sequenceIndex != 3 && owner->sequenceIndex != 4) {
            SetSequence(2);
            return;
        }
        FollowOwnerPosition(*this, *owner);
    }
    // 2. Rides the high teleport's dive.
    if (sequenceIndex == 3) {
        if (!OwnerIn(*owner, {540, 542}) || owner->sequenceIndex != 3) {
            Die();
            return;
        }
        FollowOwnerPosition(*this, *owner);
    }
    // 3.
    if (StepDieAtEnd() && FirstFrameOf(3))
        Die();
}

void VantorObject::UpdateAirShot() {
    enum : int16_t { kFlight = 0, kBounce = 1, kBurst = 2, kRiseGlow = 3, kFanGlow = 4 };
    // 1.
    if (hitResult == kHitClashOverrun || (sequenceIndex == kFlight && ShatterOnOwnerHurt(0, 3))) {
        Die();
        return;
    }
    // 2.
    if (FirstFrameOf(kFlight)) {
        AttachTrail(kShotTrailTexture, 4.0f, 5, 1, 2);
        hitCounter = 1;
        objectCounters[0] = 0;
    }
    // 3.
    if (FirstFrameOf(kBounce))
        SetScale(*this, 2.0f);
    // 4.
    if (sequenceIndex == kFlight) {
        rotationZ = P(0);
        SetVelocityByAngle(P(0), P(1));
        CheckGuardedCount(3);
        const bool usedUp = hitCounter < 1 && hitResult != kHitLanded;
        if (usedUp || y <= 0.0f) {
            CreateAt(*this, 821, x, y, direction, kLayerFront, {-rotationZ, 0.0f, 2.0f});
            DeleteTrail();
            NextSequence();
            // Used up without a clean hit it bounces back up at half speed; off the ground line it
            // bounces on forward at a quarter.
            vx = usedUp ? -vx * 0.5f : vx * 0.25f;
            vy = shared_objects::DiceF(60) * 0.1f + 7.0f;
            return;
        }
    }
    // 5.
    if (sequenceIndex == kFlight || sequenceIndex == kBounce)
        Move();
    // 6.
    if (sequenceIndex == kBounce) {
        vy -= 0.25f;
        rotationZ += 35.0f;
        if (!FadeOutBy(5))
            return;
    }
    // 7.
    if (sequenceIndex == kBurst) {
        AddScale(*this, 0.02f);
        if (!FadeOutBy(10))
            return;
    }
    const CharacterEx* owner = ownerFighter;
    // 8. The glow keeps to the ground object's moves (530, 531): beside the rise of 545 and 546,
    // which make it, it ends on its first update, before it is ever drawn or can hit.
    if (sequenceIndex == kRiseGlow) {
        rotationZ -= 35.0f;
        if (owner == nullptr || !OwnerIn(*owner, {530, 531}) || (owner->sequenceIndex == 3 && owner->frameIndex > 3) ||
            owner->sequenceIndex > 3) {
            Die();
            return;
        }
        x = owner->x;
        y = owner->y + kBodyCentre;
    }
    // 9.
    if (sequenceIndex == kFanGlow && owner != nullptr) {
        x = owner->x;
        y = owner->y + kBodyCentre;
        rotationZ += 10.0f;
    }
    // 10.
    if (OffStage(-120.0f)) {
        Die();
        return;
    }
    if (StepDieAtEnd() && FirstFrameOf(kBurst))
        Die();
}

void VantorObject::UpdateBlade() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case kBlade:
            if (!UpdateBladeFlight(*this))
                return;
            break;
        case kBladeGlow:
            if (parent == nullptr) {
                Die();
                return;
            }
            x = parent->x;
            y = parent->y;
            rotationZ = parent->rotationZ;
            SetScale(*this, SinDeg(static_cast<float>(sequenceElapsed) * 10.0f) * 0.1f + 1.0f);
            SetAlpha(*this, std::min(Alpha(*this) + 50, 255));
            break;
        case kBladeShrink:
            SetScale(*this, scaleX - 0.05f);
            if (!BurstFade(*this))
                return;
            break;
        case kBladeBurst:
            SetScale(*this, scaleX + 0.2f);
            if (!BurstFade(*this))
                return;
            break;
        case kBladeSparkle:
            UpdateSparkle(*this);
            if (alive == 0)
                return;
            break;
        case kBladeParticle:
        case kBladeParticleB:
            scaleX *= 0.99f;
            scaleY += 0.005f;
            if (Alpha(*this) < 4) {
                Die();
                return;
            }
            Dim(*this, 4, true);
            vy = std::max(vy - 0.1f, 1.0f);
            break;
        default:
            break;
    }
    Move();
    if (StepDieAtEnd() && FirstFrameOf(kBladeShrink))
        Die();
}

void VantorObject::UpdateRisingEffect() {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    const bool ownerRuns = OwnerIn(*owner, {560, 561, 565, 566, 614});
    // 1.
    if (sequenceIndex == 0) {
        if (!ownerRuns) {
            Die();
            return;
        }
        FollowOwnerPosition(*this, *owner);
    }
    // 2.
    if (sequenceIndex == 1 && !OwnerIn(*owner, {614, 565, 566})) {
        Die();
        return;
    }
    // 3. Waits while its move is held still.
    if (!ownerRuns || owner->hitStop != 0)
        return;
    // 4. The streak stays where it is: the speeds only carry its angle.
    if (sequenceIndex == 1) {
        rotationZ = P(0);
        SetVelocityByAngle(P(0), 35.0f);
        scaleX += 0.1f;
        scaleY *= 0.85f;
    }
    // 5.
    if (StepDieAtEnd() && FirstFrameOf(1))
        Die();
}

void VantorObject::UpdateHeldLandingEffect() {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    if (sequenceIndex == 0 || sequenceIndex == 1) {
        if (!OwnerIn(*owner, {565, 566})) {
            Die();
            return;
        }
        if (owner->sequenceIndex >= 2) {
            SetSequence(2);
            return;
        }
        FollowOwnerPosition(*this, *owner);
    }
    StepDieAtEnd();
}

void VantorObject::UpdateHeldField() {
    // 1.
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 2.
    if (sequenceIndex == 0 || sequenceIndex == 2) {
        const CharacterEx* owner = ownerFighter;
        const int32_t level = owner != nullptr && skillIndex >= 0 ? owner->skillLevels[skillIndex] : 0;
        CheckGuardedCount(static_cast<int16_t>(level * 3 + 7));
        if (hitResult == kHitGrazed) {
            NextSequence();
            return;
        }
        // Re-armed 7 frames after a contact.
        if (hitResult != kHitNone && ++objectCounters[0] == 7) {
            hitResult = kHitNone;
            objectCounters[0] = 0;
        }
        if (owner != nullptr && owner->action >= 570 && owner->action <= 574 && owner->sequenceIndex == 2) {
            FollowOwnerPosition(*this, *owner);
        } else {
            NextSequence();
            return;
        }
    }
    // 3.
    if (StepDieAtEnd() && FirstFrameOf(2))
        Die();
}
