// The objects of Gorbul's second skill slot: the charge light and the sweeping beams 815 of 520 to
// 523, and the lance 816 of 525, 526, which grows as it travels, sprays darts from its tip and
// hits with a long box.
//
// 815: 0 the charge light (C0 0 riding, 1 fading; C1 its shrinking frames), 1 a beam (V0 its turn
// phase, V1 its opening phase, C0 the re-arm count; frame 0 opening, 1 sweeping, 2 closing).
// 816: 0..3 orbs, 4..7 fragments, 8..11 glows, 12 the lance (C0 0 growing, 1 after a clash), 13
// and 14 its flashes, 15 its streaks, 16 darts (C0 the frames since they opened).
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kDart = 16;

bool InBeamSkill(const Gorbul& owner) {
    return owner.action >= 520 && owner.action <= 523;
}

// The darts by the level of card 105: every third frame at speed 4 up to level 2, every second at
// 7 at level 3, every frame at 10 from level 4.
struct DartSpray {
    int32_t every;
    float speed;
};
DartSpray DartsAt(int8_t level) {
    if (level >= 4)
        return {1, 10.0f};
    if (level == 3)
        return {2, 7.0f};
    return {3, 4.0f};
}

}  // namespace

// ---- 815 ----

void GorbulObject::StartBeam() {
    hitCounter = 5;
    skillIndex = kBeamCard;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        scaleX = 10.0f;
        scaleY = 0.1f;
    }
}

// Ahead of his hand while his skill runs its frames 1 to 16, then shrinking and fading.
void GorbulObject::RunChargeLight() {
    const Gorbul& owner = *fighter;
    if (owner.IsInHurtAction()) {
        Die();
        return;
    }
    int16_t& state = objectCounters[0];
    if (InBeamSkill(owner) && owner.frameIndex >= 1 && owner.frameIndex <= 16 && state == 0) {
        x = owner.AheadX(95.0f);
        y = owner.y + 145.0f;
        return;
    }
    state = 1;
    if (objectCounters[1] < 10) {
        ++objectCounters[1];
        shared_objects::MultiplyScale(*this, 0.9f);
        return;
    }
    shared_objects::AddScale(*this, 0.01f);
    if (shared_objects::Alpha(*this) <= 15) {
        Die();
        return;
    }
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 15);
    shared_objects::DarkenColour(*this, 0, 15, 15);
}

// The beam opens (frame 0), sweeps to its turn over 30 frames hitting again every 10 (frame 1)
// while he holds his skill until its frame 15, then closes (frame 2) and ends 20 frames later.
// False when the frame ends here.
bool GorbulObject::RunSweepingBeam() {
    const Gorbul& owner = *fighter;
    if (frameIndex > 1) {
        scaleY *= 0.85f;
        if (sequenceElapsed >= 20)
            Die();
        return true;
    }
    if (owner.IsInHurtAction()) {
        // Twelve sparks 130 apart along the beam's length, all at one height: 130 along its turn.
        for (int k = 0; k < 12; ++k) {
            const float along = 130.0f * static_cast<float>(k);
            SpawnEffect(201, x + static_cast<float>(direction) * along * CosDeg(rotationZ),
                        y + 130.0f * SinDeg(rotationZ), direction, 1);
        }
        Die();
        return false;
    }
    if (!InBeamSkill(owner)) {
        // Out of his skill the beam closes and steps on.
        sequenceElapsed = 0;
        SetFrame(2);
        return true;
    }
    x = owner.AheadX(95.0f);
    y = owner.y + 145.0f;
    if (owner.frameIndex >= 15 || owner.frameIndex == 0) {
        sequenceElapsed = 0;
        SetFrame(2);
        return false;
    }
    objectValues[0] = std::min(objectValues[0] + 3.0f, 90.0f);
    rotationZ = SinDeg(objectValues[0]) * P(0);
    if (frameIndex != 1)
        return true;
    objectValues[1] = std::min(objectValues[1] + 9.0f, 90.0f);
    scaleY = 2.0f * SinDeg(objectValues[1]);
    if (hitResult == 6) {
        ++hitCounter;
        hitResult = 0;
    }
    if (hitResult != 0 && ++objectCounters[0] >= 10) {
        objectCounters[0] = 0;
        hitResult = 0;
    }
    return true;
}

void GorbulObject::UpdateBeam() {
    skillIndex = kBeamCard;
    if (sequenceIndex == 0)
        RunChargeLight();
    else if (sequenceIndex == 1 && !RunSweepingBeam())
        return;
    if (!shared_objects::Ended(*this))
        Step();
}

// ---- 816 ----

void GorbulObject::StartLance() {
    hitCounter = 1;
    skillIndex = kLanceCard;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        shared_objects::SetScale(*this, Roll(4) * 0.1f + 0.8f);
        CreateChild(kLance, x, y, kLayerBehind, 0.0f, 0.0f, static_cast<float>(s + kGlows));
    } else if (In(s, 4, 7)) {
        StartFragmentSpunTwice();
    } else if (s == kLanceSequence) {
        AlongAngle();
        Create(kLance, x, y, 1, 0.0f, 0.0f, 13.0f);
        Create(kLance, x, y, 1, 0.0f, 0.5f, 14.0f);
    } else if (s == 15) {
        shared_objects::SetScale(*this, P(1));
    } else if (s == kDart) {
        shared_objects::SetAlpha(*this, 0);
        hitCounter = 0;
        rotationZ = P(0) + 180.0f;
        CreateChild(kLance, x, y, kLayerBehind, 0.0f, 0.0f, static_cast<float>(kGlows));
    }
}

// The lance grows to six times its length and slowly on, sprays streaks and darts from its tip, and
// shrinks away once a clash has stopped it.
void GorbulObject::RunLance() {
    if (Shatter(3, 4))
        return;
    int16_t& state = objectCounters[0];
    if (state == 0)
        scaleX += scaleX < 6.0f ? 0.25f : 0.02f;
    else
        scaleX *= 0.92f;
    scaleY = scaleX;
    CheckGuardedCount(0);
    if (CheckClashCount(1)) {
        state = 1;
        hitCounter = 0;
    }
    if (hitCounter < 0) {
        shared_objects::MultiplyScale(*this, 0.95f);
        if (!FadeOut(10))
            return;
    } else {
        const int32_t t = sequenceElapsed;
        if (t % 2 == 0)
            Create(kLance, x, y, 1, 0.0f, scaleX, 15.0f);
        const DartSpray spray = DartsAt(fighter->SkillLevel(kLanceCard));
        if (t % spray.every == 0) {
            const float tipX = x + static_cast<float>(direction) * scaleX * 100.0f;
            const auto phase = 27.0f * static_cast<float>(t);
            Create(kLance, tipX, y, 1, 180.0f + 45.0f * SinDeg(phase), spray.speed, kDart);
            Create(kLance, tipX, y, 1, 180.0f + 45.0f * SinDeg(phase + 180.0f), spray.speed, kDart);
        }
    }
    SetExtraHitBox(0, static_cast<int32_t>(5.0f * scaleY), static_cast<int32_t>(100.0f * scaleX),
                   static_cast<int32_t>(-5.0f * scaleY), static_cast<int16_t>(rotationZ), 0, 0);
}

// A dart fades in, hits for its next eight frames, then fades; it never flies slower than 1.
void GorbulObject::RunDart() {
    int16_t& state = objectCounters[0];
    if (state == 0) {
        if (Shatter(0, 2))
            return;
        const int32_t alpha = shared_objects::Alpha(*this);
        if (alpha > 235) {
            shared_objects::SetAlpha(*this, 255);
            state = 1;
            hitCounter = 1;
        } else {
            shared_objects::SetAlpha(*this, alpha + 20);
        }
    }
    if (state >= 1) {
        ++state;
        P(1) *= 0.9f;
        if (hitCounter > 0 && state < 10) {
            if (Shatter(0, 2))
                return;
        } else {
            hitCounter = 0;
            if (!FadeOut(10))
                return;
        }
    }
    P(1) = std::max(P(1), 1.0f);
    AlongAngle();
}

void GorbulObject::UpdateLance() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        if (Shatter(0, 2))
            return;
        if (hitResult != 0 || sequenceElapsed >= 180) {
            Burst(3, static_cast<int16_t>(s + kFragments));
            return;
        }
        P(1) = std::max(P(1) - 0.02f, 2.0f);
        AlongAngle();
        rotationZ = P(0);
    } else if (In(s, 4, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        RunGlow();
        if (!shared_objects::Ended(*this) && parent != nullptr)
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*parent));
    } else if (s == kLanceSequence) {
        RunLance();
    } else if (s == 13) {
        shared_objects::MultiplyScale(*this, 0.9f);
        if (scaleX <= 0.2f)
            FadeOut(10);
    } else if (s == 14) {
        shared_objects::AddScale(*this, P(1));
        P(1) = std::max(P(1) * 0.85f, 0.05f);
        if (sequenceElapsed >= 10)
            FadeOut(10);
    } else if (s == 15) {
        scaleX += 0.15f;
        scaleY *= 0.9f;
        FadeOut(20);
    } else if (s == kDart) {
        RunDart();
    }
    if (shared_objects::Ended(*this))
        return;
    if (x > 1880.0f || x < -600.0f || y > 1060.0f || y < -100.0f) {
        Die();
        return;
    }
    Move();
    Step();
}
