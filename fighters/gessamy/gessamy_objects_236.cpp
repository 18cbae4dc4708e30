// The objects of Gessamy's 236 skills.
//
// 810, the pillar: sequence 0 the gap high over the spot, which drops its falling copy (1..3) at
// frame 10 (8 from level 2 of card 100, 6 from level 4); the copy falls under its mask, lands
// with a shake and throws six pieces of debris (4) round it, and from level 3 two rings (5, 6).
// The beam move 530 throws ten pillars as debris. C0 the layer a piece of debris was thrown on.
//
// 811, the fan: the launcher (0) throws seven shots (1) that slow down and stop; from level 2 of
// card 104 a shot that never hit shoots again along its angle, any other flies back. C0 its
// state (0 flying out, 1 stopped, 2 flying back, 3 shooting again), C4 whether it hit (1) or not
// (2) by its fourth frame.
//
// 812, the circle: it turns (0, or the larger one 4) and at fixed frames calls a far point (1)
// at the edge of the view, which after its delay sends a beam (2) across the circle; echoes (3)
// and a flash (5) go with it. V0 the circle's opening (0, 4) or the far point's squeeze (1).
#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::AddScale;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::FadeOut;
using shared_objects::Move;
using shared_objects::SetScale;

namespace {

constexpr int16_t kMaskFall = 990;
constexpr int16_t kMaskFan = 993;

}  // namespace

// ---- 810 ----

void GessamyObject::StartDropPillar() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            y = GetFloorHeight() + 650.0f;
            break;
        case 1:
        case 2:
        case 3:
            vy = -25.0f;
            PlaceMaskSprite(*this, kMaskFall, x, y, 1.0f, 1.0f);
            break;
        case 5:
            hitCounter = static_cast<int8_t>(TruncToInt(P(0)));
            break;
        default:
            break;
    }
}

void GessamyObject::UpdateDropPillar() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            if (fighter != nullptr && fighter->IsInHurtAction() && frameIndex <= 20) {
                SetFrame(21);
                return;
            }
            const int8_t level = OwnerSkillLevel(kCardPillar);
            if (frameTimer == 0 && frameIndex == (level >= 4 ? 6 : level >= 2 ? 8 : 10))
                shared_objects::Spawn(*this, kPillar, x, y, direction, kLayerFront, 0.0f, 0.0f, 1.0f);
            break;
        }
        case 1:
        case 2:
        case 3:
            if (frameIndex == 0) {
                vy -= 0.5f;
                if (y + vy <= GetFloorHeight()) {
                    DeleteMaskSprite();
                    vy = 0.0f;
                    y = GetFloorHeight();
                    NextFrame();
                    ShakeCamera(5.0f);
                    if (fighter != nullptr)
                        fighter->PlayCharacterSE(11);
                    // The draws: per piece its angle, then its speed.
                    for (int k = 0; k < 6; ++k) {
                        const int32_t a = k * 60 - 20 + Dice(40);
                        const uint8_t layer = a >= 0 && a <= 180 ? kLayerFront : kLayerBehind;
                        CharacterObjectExBase* piece =
                            shared_objects::Spawn(*this, kPillar, x, y, direction,
                                                  layer == kLayerFront ? kLayerFront : shared_objects::kLayerBehind,
                                                  static_cast<float>(a), static_cast<float>(20 + Dice(8)), 4.0f);
                        if (piece != nullptr)
                            piece->objectCounters[0] = layer;
                    }
                    if (OwnerSkillLevel(kCardPillar) >= 3) {
                        const float unspent = hitResult == 0 ? 1.0f : 0.0f;
                        shared_objects::Spawn(*this, kPillar, x, y, direction, shared_objects::kLayerBehind, unspent,
                                              0.4f, 5.0f);
                        shared_objects::Spawn(*this, kPillar, x, y, direction, kLayerFront, unspent, 0.4f, 6.0f);
                    }
                }
            } else if (frameIndex == 1 && !FadeOut(*this, 5)) {
                return;
            }
            Move(*this);
            break;
        case 4:
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            if (!FadeOut(*this, 10))
                return;
            x += static_cast<float>(direction) * vx;
            y += vy * 0.25f;
            break;
        case 5:
            if (sequenceElapsed > 1)
                hitCounter = 0;
            SetScale(*this, scaleX + P(1));
            P(1) *= 0.92f;
            if (!FadeOut(*this, 10))
                return;
            break;
        case 6:
            scaleY *= 0.99f;
            scaleX += P(1);
            P(1) *= 0.9f;
            if (!FadeOut(*this, 10))
                return;
            break;
        default:
            break;
    }
    if (!StayWithin(-100.0f, 1380.0f, -120.0f, 1000.0f) || !Step())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

// ---- 811 ----

void GessamyObject::StartFan() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        vy = -25.0f;
        const auto d = static_cast<float>(direction);
        PlaceMaskSprite(*this, kMaskFan, x - d * (CosDeg(-P(0)) * 100.0f - 105.0f), y - SinDeg(-P(0)) * 100.0f, 4.0f,
                        4.0f);
    }
}

void GessamyObject::UpdateFan() {
    const bool ownerCasts = OwnerIn(505, 506);
    int16_t& state = objectCounters[0];
    if (sequenceIndex == 0) {
        if (state == 0) {
            if (sequenceElapsed == 2) {
                const auto d = static_cast<float>(direction);
                for (int k = 0; k < 7; ++k) {
                    const auto a = static_cast<float>(k * 10 - 30);
                    shared_objects::Spawn(*this, kFan, x + d * (CosDeg(-a) * 100.0f - 100.0f), y + SinDeg(-a) * 100.0f,
                                          direction, kLayerFront, a, 35.0f, 1.0f);
                }
            }
        } else {
            scaleX *= 0.85f;
            scaleY += 0.1f;
            if (scaleX <= 0.01f) {
                shared_objects::End(*this);
                return;
            }
        }
        if (!ownerCasts || (fighter->sequenceIndex == 0 && fighter->frameIndex >= 8) ||
            (fighter->sequenceIndex == 1 && fighter->frameIndex >= 6))
            state = 1;
        Step();
        return;
    }
    // 1.
    SetVelocityByAngle(P(0), P(1));
    CheckGuardedCount(0);
    // 2.
    if (state == 0 && sequenceElapsed >= 4) {
        if (objectCounters[4] == 0)
            objectCounters[4] = hitCounter != 0 ? 2 : 1;
        hitCounter = 0;
        P(1) *= 0.25f;
        if (P(1) <= 0.01f) {
            P(1) = 0.0f;
            state = 1;
            sequenceElapsed = 0;
        }
        if (!ownerCasts) {
            state = 1;
            hitCounter = 0;
            sequenceElapsed = 0;
        }
    }
    // 3.
    if (state == 1 && (sequenceElapsed >= 10 || !ownerCasts)) {
        state = 2;
        if (sequenceElapsed >= 10 && OwnerSkillLevel(kCardFan) >= 2 && objectCounters[4] == 2) {
            state = 3;
            hitCounter = 1;
            hitResult = 0;
        }
        sequenceElapsed = 0;
    }
    // 4.
    if (state == 2) {
        P(1) = -40.0f;
        if (sequenceElapsed >= 10) {
            shared_objects::End(*this);
            return;
        }
    }
    // 5.
    if (state == 3) {
        if (ShatterIfOwnerHurt(0, 1, 2)) {
            shared_objects::End(*this);
            return;
        }
        SetVelocityByAngle(P(0), CosDeg(-P(0)) * 10.0f + 20.0f);
        CheckGuardedCount(0);
        if (hitCounter <= 0 && !FadeOut(*this, 15))
            return;
        if (!StayWithin(-400.0f, 1680.0f, -1.0e9f, 1.0e9f))
            return;
    }
    // 6.
    Move(*this);
    Step();
}

// ---- 812 ----

void GessamyObject::StartSkillCircle() {
    StartCircle(kCircle);
}

// The circle calls its far points at frames 40, 45 and 50, then one more from level 2 of card 108
// and another from level 4; the larger circle (4) calls one more at each level.
void GessamyObject::UpdateSkillCircle() {
    CircleRules rules{kCircle, {40, 45, 50, 55, 60, 65}, 3, true, false, -1, 0.0f};
    const int8_t level = OwnerSkillLevel(kCardCircle);
    rules.farCount += (sequenceIndex == 4 ? 1 : 0) + (level >= 2 ? 1 : 0) + (level >= 4 ? 1 : 0);
    UpdateCircle(rules);
}
