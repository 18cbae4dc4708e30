// The objects of Bellweth's normal attacks: the coins 800 of the B sprays, the spirit orb, discs
// and sparks 801 of the C throws, the particles 817 of the lunges, the spirits 822 that circle her
// while the down C charges, and the remnants 826 that orbs and stones leave (drifting remnant 0,
// hit flash 1, ring 2, recalled spirit 3, long drifting remnant 4).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/bellweth/bellweth_ids.h"
#include "fighters/bellweth/bellweth_object.h"

using namespace bellweth_ids;
using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kSpiritOrb = 801;

}  // namespace

// ---- 800: the coin. Sequences 0..2 fly; a contact throws it back up, where it falls and fades ----

void BellwethObject::StartCoin() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
}

void BellwethObject::UpdateCoin() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex <= 2) {
        if (Shatter(0, 0, 4))
            return;
        rotationZ += 2.0f;
        if (frameIndex == 0) {
            P(1) += 0.05f;
            Fly();
            if (hitResult != 0) {
                if (fighter != nullptr)
                    fighter->PlayCharacterSE(3);
                vx *= -0.5f;
                vy = 5.0f + DiceF(25) * 0.1f;
                sequenceElapsed = 0;
                NextFrame();
                return;
            }
        } else if (frameIndex == 1) {
            vy -= 0.3f;
            if (sequenceElapsed >= 30 && !Fade(5))
                return;
        }
        shared_objects::Move(*this);
    }
    if (OnStage())
        StandardEnd();
}

// ---- 801: the weaving orb (0), its sparks (1), the spinning disc (2), the disc's afterimage (3)
// and the decoration (4) ----

void BellwethObject::StartSpiritOrb() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (StartFlyingOrb(991, true))
        return;
    switch (sequenceIndex) {
        case 3:
            rotationZ = P(0);
            break;
        case 4:
            rotationY = P(0);
            rotationX = P(1);
            break;
        default:
            break;
    }
}

void BellwethObject::UpdateSpiritOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 3, 5) || ReactToOwnerSignal()) {
                End(*this);
                return;
            }
            SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(sequenceElapsed)));
            Weave(true);
            CheckGuardedCount(10);
            if (hitResult != 0 || OwnerStarts(410) || OwnerStarts(414)) {
                Burst(kSpiritOrb, 5.0f, 50, 1.0f);
                EmitHere(kRemnant, vx, vy, 4.0f);
                End(*this);
                return;
            }
            break;
        case 1:
            RisingSparkStep();
            break;
        case 2:
            if (Shatter(0, 2, 5))
                return;
            rotationZ -= 40.0f;
            CheckClashCount(3);
            if (frameIndex == 0) {
                P(1) = std::max(10.0f, P(1) - 0.1f);
                // A contact (on the disc's flying frame) sends it on to its slowing frame.
                if (hitResult != 0) {
                    NextFrame();
                    return;
                }
            }
            if (sequenceElapsed % 6 == 1)
                EmitHere(kSpiritOrb, rotationZ, 0.0f, 3.0f);
            if (frameIndex == 1) {
                P(1) = std::max(0.5f, P(1) - 0.75f);
                AddScale(*this, 0.1f);
                if (!FadeStrict(15))
                    return;
            }
            Fly();
            shared_objects::Move(*this);
            break;
        case 3:
            rotationZ -= 10.0f;
            FadeStrict(15);
            break;
        case 4:
            AddScale(*this, 0.5f);
            FadeStrict(8);
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    if (OnWideStage())
        StandardEnd();
}

// ---- 817: the puff (0), a plain particle (1) and the streak (2); they never hit ----

void BellwethObject::StartParticles() {
    skillIndex = 5;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        const float size = P(0) + DiceF(50) * 0.01f;
        SetScale(*this, size);
        rotationZ = DiceF(360);
        rotationX = DiceF(30) - 15.0f;
        rotationY = DiceF(20) + 50.0f;
    } else if (sequenceIndex == 2) {
        rotationZ = P(0);
        objectValues[1] = RandomInt(100) > 49 ? -1.0f : 1.0f;
    }
}

void BellwethObject::UpdateParticles() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        AddScale(*this, 0.015f);
        rotationZ -= 34.0f;
        if (!Fade(10))
            return;
        P(1) *= 0.85f;
        Fly();
        shared_objects::Move(*this);
    } else if (sequenceIndex == 2) {
        Fly();
        P(1) = std::max(0.5f, P(1) - 0.5f);
        const auto d = static_cast<float>(direction);
        x += vx * d;
        y += vy * 0.25f;
        rotationZ += objectValues[1];
        AddScale(*this, 0.02f);
        if (!FadeStrict(5))
            return;
        x += vx * d;
        y += vy * 0.25f;
    }
    StepEnd();
}

// ---- 822: the spirits circling her on a flat ellipse that shrinks toward her and drifts up ----

void BellwethObject::StartCirclingSpirit() {
    skillIndex = 10;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex != 0)
        return;
    objectValues[0] = 10.0f - DiceF(20);
    rotationZ = DiceF(360);
    shared_objects::SetAlpha(*this, 0);
    SetScale(*this, 0.5f + DiceF(10) * 0.1f);
}

void BellwethObject::UpdateCirclingSpirit() {
    if (sequenceIndex == 0 && fighter != nullptr) {
        // 1. The front half of the circle is drawn before the fighters.
        layer = SinDeg(P(0)) <= 0.0f ? 1 : static_cast<uint8_t>(-1);
        // 2.
        P(0) += objectValues[0];
        P(1) *= 0.95f;
        objectValues[1] += objectValues[2];
        objectValues[2] += 0.1f;
        // 3.
        const float radius = P(1) + 50.0f;
        x = fighter->x + static_cast<float>(direction) * radius * CosDeg(P(0));
        y = fighter->y + radius * SinDeg(P(0)) * 0.25f + objectValues[1];
        // 4.
        // It fades "afterwards": from the frame after the one that made it full.
        if (objectCounters[0] == 0)
            shared_objects::FadeIn(*this, 10);
        else if (!Fade(7))
            return;
    }
    StepEnd();
}

// ---- 826: the remnants, flashes, rings and recalled spirits ----

void BellwethObject::StartRemnant() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        Fly();
        rotationZ = DiceF(360);
    } else if (sequenceIndex == 3) {
        rotationZ = P(0);
    }
}

namespace {

// The remnant drifts on the velocity it was handed (P0 along the facing, P1 up), listening to
// the signal for its first `listens` frames and fading afterwards.
void Drift(BellwethObject& o, int32_t listens) {
    if (o.Shatter(0, 0, 0))
        return;
    if (o.sequenceElapsed < listens) {
        if (o.ReactToOwnerSignal()) {
            End(o);
            return;
        }
    } else if (!o.Fade(10)) {
        return;
    }
    MultiplyScale(o, 0.995f);
    o.P(0) *= 0.95f;
    o.P(1) *= 0.95f;
    o.x += o.P(0) * static_cast<float>(o.direction);
    o.y += o.vy + o.P(1);
}

// The recalled spirit homes on the point 100 above her while she charges the down C.
void HomeOnOwner(BellwethObject& o) {
    Bellweth* owner = o.fighter;
    if (owner == nullptr || o.OwnerHurt() || owner->action != kChargedScythe) {
        o.Burst(kSpiritOrb, 5.0f, 50, 1.0f);
        End(o);
        return;
    }
    if (o.OwnerSignals()) {
        o.EmitHere(kRemnant, 0.0f, 1.0f, 1.0f);
        o.EmitHere(kRemnant, 0.0f, 0.2f, 2.0f);
        End(o);
        return;
    }
    const float dx = owner->x - o.x;
    const float dy = owner->y + 100.0f - o.y;
    if (dx * dx + dy * dy < 22500.0f)
        o.P(1) = std::max(0.0f, o.P(1) - 0.05f);
    else
        o.P(1) = std::min(4.0f, o.P(1) + 0.025f);
    o.P(0) = -Atan2Deg(dy, dx);
    o.Fly();
    o.x += o.vx;
    o.y += o.vy;
}

}  // namespace

void BellwethObject::UpdateRemnant() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            Drift(*this, 90);
            break;
        case 1:
            Flash(15);
            break;
        case 2:
            Widen();
            break;
        case 3:
            HomeOnOwner(*this);
            break;
        case 4:
            Drift(*this, 180);
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        StepEnd();
}
