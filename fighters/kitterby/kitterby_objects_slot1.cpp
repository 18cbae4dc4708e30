// Kitterby's objects of her second move slot:
//   815  the aura around her during 520 and 522, in groups of three sequences (growing, held,
//        ending: 0, 3, 6, 9 by card 101's level) that share her hits; 12 the flash at her hand.
//   816  the blade she holds while she spins (525-528), sharing her hits.
//   817  the rainbow orb of 532 and 533: it charges (0) and then fires the homing shot (4) at a
//        point above the opponent, with its colour ring (1), flash ring (3) and trail (5).
// The aura and the blade scale their damage by the card of the move they belong to (101 and 105),
// as her own frames do: they carry her hits, and card 108's level (the volley's) has nothing to do
// with them.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::DiceF;

constexpr int16_t kAuraFlash = 12;

int32_t Green(const KitterbyObject& o) {
    return static_cast<int32_t>((o.colour >> 8) & 0xFFu);
}

// Alpha down by n; the object ends instead once alpha is below `endBelow`. False when it ended.
bool FadeEndingBelow(KitterbyObject& o, int32_t n, int32_t endBelow) {
    const int32_t alpha = shared_objects::Alpha(o);
    if (alpha < endBelow) {
        shared_objects::End(o);
        return false;
    }
    shared_objects::SetAlpha(o, alpha - n);
    return true;
}

// Green and red down by n, neither below 0.
void DarkenGreenRed(KitterbyObject& o, int32_t n) {
    shared_objects::DarkenColour(o, n, n, 0);
}

void CycleHue(KitterbyObject& o, int32_t step) {
    o.SetHueColor(step * o.sequenceElapsed);
}

// The owner's hand point, where the aura and the blade sit.
float OwnerPointY(const CharacterEx& owner) {
    return owner.y - static_cast<float>(owner.FramePointY(kFrameSpawnPoint));
}

}  // namespace

bool KitterbyObject::StartSlot1Object() {
    switch (action) {
        case kAura:
            skillIndex = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kAuraFlash) {
                objectValues[0] = 0.5f;
            } else {
                JoinHitGroup(ownerFighter);
                objectValues[0] = 0.1f;
                hitCounter = 4;
                objectValues[1] = 0.5f;
            }
            return true;
        case kBlade:
            skillIndex = 5;
            shared_objects::EnterChosenSequence(*this);
            JoinHitGroup(ownerFighter);
            rotationX = 65.0f * static_cast<float>(direction);
            rotationY = -25.0f;
            return true;
        case kRainbowOrb:
            skillIndex = 9;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    shared_objects::SetScale(*this, 0.2f);
                    hitCounter = 0;
                    Velocity();
                    Create(kRainbowOrb, x, y, 1, DiceF(360), 0.0f, 1.0f, P(3));
                    break;
                case 1:
                case 3:
                    SetHueColor(TruncToInt(P(3)));
                    break;
                case 4:
                    shared_objects::SetScale(*this, 0.1f);
                    hitCounter = 1;
                    Velocity();
                    sequenceElapsed = TruncToInt(P(3));
                    break;
                case 5:
                    SetHueColor(TruncToInt(P(3)));
                    rotationZ = P(0);
                    shared_objects::SetScale(*this, P(1));
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateSlot1Object() {
    switch (action) {
        case kAura:
            UpdateAura();
            return true;
        case kBlade:
            UpdateBlade();
            return true;
        case kRainbowOrb:
            UpdateRainbowOrb();
            return true;
        default:
            return false;
    }
}

// ---- 815 ----

void KitterbyObject::UpdateAura() {
    const CharacterEx* owner = ownerFighter;
    const int16_t s = sequenceIndex;
    if (s == kAuraFlash) {
        shared_objects::AddScale(*this, objectValues[0]);
        objectValues[0] *= 0.9f;
        if (!Fade(10))
            return;
    } else if (s % 3 != 2) {
        const bool held = owner != nullptr && owner->action >= 520 && owner->action <= 524 && owner->sequenceIndex <= 3;
        if (held) {
            x = owner->x;
            y = OwnerPointY(*owner);
            objectValues[0] += 6.0f;
            scaleX = 1.0f + 0.05f * SinDeg(objectValues[0]);
            scaleY = 1.0f + 0.05f * SinDeg(objectValues[0] + 90.0f);
        } else {
            SetSequence(static_cast<int16_t>(s - s % 3 + 2));
        }
    }
    // Her hit-stop holds the animation step only; the entered test still runs.
    if ((owner == nullptr || owner->hitStop == 0) && !Step())
        return;
    for (const int16_t ends : {3, 6, 9, 12})
        if (Begun(ends)) {
            shared_objects::End(*this);
            return;
        }
}

// ---- 816 ----

void KitterbyObject::UpdateBlade() {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr || owner->action < 525 || owner->action > 529 || owner->sequenceIndex > 1) {
        shared_objects::End(*this);
        return;
    }
    if (sequenceIndex == 1)
        rotationZ += 22.5f;
    direction = owner->direction;
    x = owner->AheadX(static_cast<float>(owner->FramePointX(kFrameSpawnPoint)));
    y = OwnerPointY(*owner);
    if (owner->hitStop == 0)
        Step();
}

// ---- 817 ----

void KitterbyObject::UpdateRainbowOrb() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(1, 4))
                return;
            CycleHue(*this, 6);
            P(1) *= 0.92f;
            if (sequenceElapsed < 10)
                shared_objects::SetScale(*this, std::min(1.5f, scaleX + 0.2f));
            else
                shared_objects::MultiplyScale(*this, 0.9f);
            const Character* opponent = target;
            // After 19 frames, as her objects count them: once more than 19 have passed.
            if (sequenceElapsed > 19 && opponent != nullptr) {
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(33);
                const float aim =
                    -Atan2Deg(opponent->y + 100.0f - y, static_cast<float>(direction) * (opponent->x - x));
                Create(kRainbowOrb, x, y, 1, aim, 5.0f, 4.0f);
                Create(kRainbowOrb, x, y, 1, aim, 0.1f, 3.0f);
                Create(kRainbowOrb, x, y, 1, aim, 0.1f, 1.0f);
                shared_objects::End(*this);
                return;
            }
            Velocity();
            shared_objects::Move(*this);
            break;
        }
        case 1:
            CycleHue(*this, 15);
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeEndingBelow(*this, 4, 5))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.98f;
            if (!FadeEndingBelow(*this, 10, 11))
                return;
            if (Green(*this) >= 20)
                DarkenGreenRed(*this, 20);
            break;
        case 4: {
            SteerTowardOpponent(0.0f, 0.5f, 100.0f);
            if (Shatter(1, 4))
                return;
            CycleHue(*this, 12);
            if (sequenceElapsed % 2 == 0)
                Create(kRainbowOrb, x, y, 1, P(0), scaleX, 5.0f, 6.0f * static_cast<float>(sequenceElapsed));
            if (hitCounter >= 1) {
                P(1) = std::min(30.0f, P(1) + 0.75f);
                if (scaleX + 0.05f >= 1.5f) {
                    shared_objects::SetScale(*this, 1.5f);
                    hitCounter = 1;
                    objectCounters[0] = 1;
                } else {
                    shared_objects::AddScale(*this, 0.05f);
                }
            } else {
                P(1) *= 0.9f;
                shared_objects::MultiplyScale(*this, 0.9f);
                if (scaleX < 0.5f && !Fade(15))
                    return;
            }
            rotationZ = P(0);
            Velocity();
            shared_objects::Move(*this);
            if (!WithinBox(-600.0f, 1880.0f, -380.0f, 1000.0f))
                return;
            break;
        }
        case 5:
            SetHueColor(TruncToInt(P(3)) + 12 * sequenceElapsed);
            scaleY *= 0.97f;
            if (!Fade(15))
                return;
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if (Begun(2))
        shared_objects::End(*this);
}
