// The objects of two later spell cards, both running while Vantor's own freeze holds the opponent
// still: the sphere 866 held over the fighter during 616, which throws rings of eight spokes along
// the floor, and the orbs 869 that circle the fighter during the hit window of 619, light up as
// the window's hits pass their thresholds and burst when the window closes or the finale 669
// throws them out.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

using shared_objects::Alpha;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using vantor_spell_card_objects::kSphere;

namespace {

constexpr int16_t kOrb = 869;
constexpr int16_t kSphereCard = 616;
constexpr int16_t kWindowFinale = 669;

// 866's sequences.
enum : int16_t {
    kSphereHeld = 1,
    kSpoke = 2,
};

// 869's sequences.
enum : int16_t {
    kOrbiting = 0,
    kOrbitGlow = 1,
    kOrbitBurst = 2,
    kThrown = 3,
    kOrbitFlash = 4,
    kOrbitSpark = 5,
};

constexpr int32_t kSoundOrbLit = 23;
constexpr int16_t kSpokesPerRing = 8;
constexpr int16_t kRingInterval = 30;
constexpr float kSphereHeight = 150.0f;
constexpr float kOrbitCentre = 100.0f;

uint32_t Byte(uint32_t colour, int shift) {
    return (colour >> shift) & 0xFFu;
}

// Alpha, red and green each set to v (0..255); blue kept.
void SetAlphaRedGreen(VantorObject& o, uint32_t v) {
    o.colour = v << 24 | v << 16 | v << 8 | (o.colour & 0xFFu);
}

// Alpha, red and green each down by n (held at 0); blue kept.
void DimAlphaRedGreen(VantorObject& o, int32_t n) {
    const auto down = [n](uint32_t byte) { return static_cast<uint32_t>(std::max<int32_t>(0, static_cast<int32_t>(byte) - n)); };
    o.colour = down(Byte(o.colour, 24)) << 24 | down(Byte(o.colour, 16)) << 16 | down(Byte(o.colour, 8)) << 8 |
               Byte(o.colour, 0);
}

// Alpha below n: dies and false; otherwise alpha (with red and green when `dim`) down by n.
bool Fade(VantorObject& o, int32_t n, bool dim) {
    if (Alpha(o) < n) {
        o.Die();
        return false;
    }
    if (dim)
        DimAlphaRedGreen(o, n);
    else
        SetAlpha(o, Alpha(o) - n);
    return true;
}

// ---- 866: the sphere over the fighter and its spokes ----

// The sphere rides the fighter through the card: squashes as the fighter rises into the hover,
// throws a ring every 30 frames of the hover and lets go once the card moves on.
void HoldSphere(VantorObject& o, const CharacterEx& owner) {
    if (owner.action != kSphereCard) {
        o.objectCounters[0] = 1;
        o.hitCounter = 0;
        return;
    }
    const int16_t phase = owner.sequenceIndex;
    if (phase < 3) {
        o.x = owner.x;
        return;
    }
    if (phase > 5) {
        o.objectCounters[0] = 1;
        o.hitCounter = 0;
        return;
    }
    // The squash is set on the first game frame of his frame 1 only, and settles on the others.
    if (phase == 3 && owner.frameIndex == 1 && owner.frameTimer == 0) {
        o.scaleX = 1.05f;
        o.scaleY = 0.95f;
    }
    if (o.scaleX > 1.0f)
        o.scaleX -= 0.005f;
    if (o.scaleY < 1.0f)
        o.scaleY += 0.005f;
    // The rings count the frames of the hover only, so the first one leaves on its first frame.
    const bool hover = phase == 5;
    if (hover) {
        if (o.objectCounters[2] % kRingInterval == 0) {
            const float floor = o.GetFloorHeight();
            for (int16_t i = 0; i < kSpokesPerRing; ++i) {
                const float spoke[] = {static_cast<float>(i * 45), 30.0f, 2.0f};
                o.CreateObject(kSphere, o.x, floor, o.direction, kLayerFront, spoke, 3);
            }
        }
        o.hitCounter = 99;
        o.rotationZ += 2.0f;
    }
    o.x = owner.x;
    o.y = owner.y - kSphereHeight;
    if (hover)
        ++o.objectCounters[2];
}

void UpdateSphere(VantorObject& o) {
    // 1. It may hit again 16 frames after a contact.
    if (o.hitResult != kHitNone && ++o.objectCounters[1] > 15) {
        o.objectCounters[1] = 0;
        o.hitResult = kHitNone;
    }
    if (o.sequenceIndex != kSpoke) {
        // 2.
        if (o.objectCounters[0] == 0) {
            if (o.ownerFighter != nullptr) {
                HoldSphere(o, *o.ownerFighter);
            } else {
                o.objectCounters[0] = 1;
                o.hitCounter = 0;
            }
        }
        if (o.objectCounters[0] == 1 && !Fade(o, 10, true))
            return;
    } else {
        // 3. The spokes spread flat along the floor.
        SetScale(o, o.scaleX + 0.01f);
        o.SetVelocityByAngle(o.P(0), o.P(1));
        o.P(1) = std::max(o.P(1) - 1.5f, 0.5f);
        o.x += static_cast<float>(o.direction) * o.vx;
        o.y += o.vy * 0.2f;
        if (!Fade(o, 5, false))
            return;
    }
    // 4.
    o.StepDieAtEnd();
}

// ---- 869: the orbiting orbs and their glow, bursts, shots, flash and sparks ----

// The orb's place on its orbit: a flat ellipse around the fighter's body, opening to a circle
// during the finale.
void PlaceOnOrbit(VantorObject& o, const CharacterEx& owner) {
    o.rotationZ = SinDeg(static_cast<float>(o.sequenceElapsed) * 4.0f) * o.objectValues[1];
    o.x = owner.x + CosDeg(-o.P(0)) * o.P(1);
    o.y = owner.y + kOrbitCentre + SinDeg(-o.P(0)) * o.P(1) * o.objectValues[0];
}

// The orb bursts and goes; false.
bool BurstAway(VantorObject& o) {
    Create(o, kOrb, {0.0f, 0.0f, 2.0f});
    o.Die();
    return false;
}

// False when the orb ended.
bool Orbit(VantorObject& o) {
    const auto* owner = o.fighter;
    if (owner == nullptr) {
        o.Die();
        return false;
    }
    const bool finale = owner->action == kWindowFinale;
    if (!finale) {
        // 1. Swaying round the fighter, passing behind and in front; the radius grows fast, then settles.
        o.objectValues[3] = SinDeg(static_cast<float>(o.sequenceElapsed)) * 10.0f;
        o.P(0) += o.objectValues[3];
        PlaceOnOrbit(o, *owner);
        o.layer = SinDeg(o.P(0)) < 0.0f ? kLayerBehind : kLayerFront;
        o.P(1) += o.objectValues[2];
        o.objectValues[2] = std::max(o.objectValues[2] - 0.4f, 0.0f);
    } else {
        // 2. The finale: faster backward, the ellipse opening, until the fighter throws.
        o.objectValues[3] -= 0.5f;
        if (o.objectValues[3] <= -15.0f)
            o.objectValues[3] = -15.0f;
        o.P(0) += o.objectValues[3];
        o.objectValues[0] += 0.05f;
        if (o.objectValues[0] >= 1.0f)
            o.objectValues[0] = 1.0f;
        PlaceOnOrbit(o, *owner);
        if (owner->sequenceIndex >= 2)
            return BurstAway(o);
    }
    // 3. Lit once the window's hits pass the orb's threshold.
    if (o.objectCounters[0] == 0 && static_cast<float>(owner->hitWindowCount) > o.P(3)) {
        o.objectCounters[0] = 1;
        const float glow[] = {0.0f, 0.0f, 1.0f};
        o.CreateChildObject(kOrb, o.x, o.y, o.direction, kLayerFront, glow, 3);
        Create(o, kOrb, {0.0f, 0.0f, 2.0f});
        o.ownerFighter->PlayCharacterSE(kSoundOrbLit);
    }
    // 4. The window closed without the finale.
    if (owner->hitWindowTimer < 1 && !finale)
        return BurstAway(o);
    return true;
}

// False when the orb ended.
bool UpdateOrbSequence(VantorObject& o) {
    switch (o.sequenceIndex) {
        case kOrbiting:
            return Orbit(o);
        case kOrbitGlow: {
            if (o.parent == nullptr) {
                o.Die();
                return false;
            }
            o.x = o.parent->x;
            o.y = o.parent->y;
            const float pulse = 127.0f + 127.0f * SinDeg(static_cast<float>(o.parent->sequenceElapsed) * 3.0f);
            SetAlphaRedGreen(o, static_cast<uint32_t>(std::clamp(TruncToInt(pulse), 0, 255)));
            return true;
        }
        case kOrbitBurst:
            SetScale(o, o.scaleX + 0.15f);
            return Fade(o, 15, true);
        case kThrown:
            o.CheckGuardedCount(0);
            o.Move();
            if (o.OffStage(-200.0f)) {
                o.Die();
                return false;
            }
            return true;
        case kOrbitFlash:
            SetScale(o, o.scaleX + 0.5f);
            return Fade(o, 10, false);
        case kOrbitSpark:
            o.rotationZ += o.objectValues[0];
            o.objectValues[0] *= 0.95f;
            o.scaleX += 0.15f;
            o.scaleY *= 0.97f;
            return o.sequenceElapsed < 15 || Fade(o, 15, false);
        default:
            return true;
    }
}

void UpdateOrb(VantorObject& o) {
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    if (UpdateOrbSequence(o))
        o.StepDieAtEnd();
}

}  // namespace

void VantorObject::UpdateSphereObject() {
    switch (action) {
        case kSphere:
            UpdateSphere(*this);
            return;
        case kOrb:
            UpdateOrb(*this);
            return;
        default:
            UpdateCommonAction();
            return;
    }
}
