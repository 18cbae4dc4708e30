// The objects of Tundrel's third move slot:
//   812 the creature (540..543): 0 and 1 hovering with a bob, 2 thrown up and falling to walk (3);
//       knocked down (by its own hit or by losing its life) it tumbles (4, 5), lies (6) and fades (7).
//   817 the mist and spirits (545..548, and story actions): 0 a spirit circling him at the radius he
//       keeps in actionValues[0], 1 and 2 rising motes, 3 a shot with its trail 4, 5 a glow of mist.
//   822 the homing missile (550, 551): 0 the missile, which turns toward the opponent and speeds up
//       without limit, bursting into twelve sparks (1) on a contact.
//
// Fields: 812 objectValues[0] the bob; 817 objectValues[0] the spin, [1] the rise; 822
// objectValues[1] the turn rate.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int32_t kBurstEffect = 201;

void KnockDown(TundrelObject& o) {
    o.SetSequence(4);
    o.vx = -4.0f;
    o.vy = 10.0f;
    o.hitCounter = 0;
}

// A spark of the missile at angle a, r from it.
void MissileSpark(TundrelObject& o, float a, float speed, float r) {
    shared_objects::Spawn(o, kMissile, o.x + CosDeg(-a) * r, o.y + SinDeg(-a) * r, o.direction, 1, a, speed, 1.0f);
}

// Motes and trails: they spin ever slower, grow a little and slow down along their angle.
void Drift(TundrelObject& o) {
    o.rotationZ += o.objectValues[0];
    o.objectValues[0] *= 0.95f;
    shared_objects::AddScale(o, 0.005f);
    o.P(1) = std::max(0.0f, o.P(1) - 0.25f);
    o.VelocityFromParams();
}

}  // namespace

// ---- 812 ----

void TundrelObject::StartCreature() {
    skillIndex = 2;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = P(0);
        vy = P(1);
        objectValues[0] = vy > 0.0f ? -0.1f : 0.1f;
    } else if (sequenceIndex == 2) {
        VelocityFromParams();
    }
}

void TundrelObject::UpdateCreature() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const bool struck = life < 0 || hitResult != 0;
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (ShatterIfOwnerHurt(0, 2, 0)) {
                End(*this);
                return;
            }
            if (vy > 3.0f)
                objectValues[0] = -0.1f;
            else if (vy < -3.0f)
                objectValues[0] = 0.1f;
            vy += objectValues[0];
            if (struck) {
                KnockDown(*this);
                return;
            }
            break;
        case 2:
        case 3: {
            if (ownerFighter != nullptr && ownerFighter->IsInHurtAction()) {
                SpawnEffect(kBurstEffect, x, y, direction, 1);
                SpawnEffect(kBurstEffect, x, y, direction, 1);
                End(*this);
                return;
            }
            // Knocked down on the ground it moves and steps on this frame (only the hovering
            // creature stops there).
            if (struck) {
                KnockDown(*this);
                break;
            }
            const float floor = GetFloorHeight();
            if (sequenceIndex == 2) {
                vy -= 0.3f;
                if (y + vy <= floor) {
                    y = floor;
                    NextSequence();
                    vy = 0.0f;
                    vx = static_cast<float>(6 + Dice(4));
                    return;
                }
            } else if (y < floor) {
                KnockDown(*this);
            } else if (floor < y) {
                SetSequence(2);
            }
            break;
        }
        case 4:
        case 5:
            vy -= 0.5f;
            if (y + vy <= GetFloorHeight()) {
                y = GetFloorHeight();
                vx = vy = 0.0f;
                SetSequence(6);
            }
            break;
        case 7:
            if (!FadeBy(30, kABG))
                return;
            break;
        default:
            break;
    }
    // It moves before the stage's bounds are tested.
    shared_objects::Move(*this);
    if (StayOnStage())
        shared_objects::StepEndOnWrap(*this);
}

// ---- 817 ----

void TundrelObject::StartMist() {
    skillIndex = 6;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 2:
        case 4:
        case 5: {
            const float scale = 1.0f + DiceF(50) * 0.01f;
            shared_objects::SetScale(*this, scale);
            objectValues[0] = static_cast<float>(Dice(10) - 5);
            if (sequenceIndex == 5)
                shared_objects::SetAlpha(*this, 0);
            break;
        }
        case 3:
            hitCounter = 1;
            break;
        default:
            break;
    }
}

void TundrelObject::UpdateMist() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            const CharacterEx* owner = ownerFighter;
            const float r = owner != nullptr ? owner->actionValues[0] : 0.0f;
            if (owner != nullptr) {
                x = owner->x + CosDeg(P(0)) * r;
                y = owner->y + SinDeg(P(0)) * r + 100.0f;
            }
            if (sequenceElapsed % 8 == 0) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(Dice(5) + 5);
                shared_objects::Spawn(*this, kMist, x, y, direction, 1, angle, speed, 1.0f);
            }
            if (r <= 0.0f) {
                End(*this);
                return;
            }
            shared_objects::StepEndOnWrap(*this);
            return;
        }
        case 1:
        case 2:
            Drift(*this);
            objectValues[1] += 0.1f;
            vy += objectValues[1];
            if (sequenceElapsed >= 2 && !ThinBy(10, 0))
                return;
            break;
        case 3:
            if (ShatterIfOwnerHurt(0, 0, 4)) {
                End(*this);
                return;
            }
            VelocityFromParams();
            P(1) = std::max(1.0f, P(1) - 0.5f);
            if (sequenceElapsed > 59 || hitCounter < 1) {
                End(*this);
                return;
            }
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(Dice(5) + 2);
                shared_objects::Spawn(*this, kMist, x, y, direction, 1, angle, speed, 4.0f);
            }
            break;
        case 4:
            Drift(*this);
            if (!ThinBy(8, 0))
                return;
            break;
        case 5:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            shared_objects::AddScale(*this, 0.005f);
            P(1) = std::max(0.0f, P(1));
            VelocityFromParams();
            if (sequenceElapsed < 11) {
                // Full once above 220, tested after this frame's rise: from 210 it rises to 240
                // and shows full at once (tested before the rise it would show 240 a frame
                // longer); either way it never passes 255.
                const int32_t alpha = shared_objects::Alpha(*this) + 30;
                shared_objects::SetAlpha(*this, alpha > 220 ? 255 : alpha);
            } else if (!ThinBy(5, 0)) {
                return;
            }
            break;
        default:
            shared_objects::StepEndOnWrap(*this);
            return;
    }
    StandardStep();
}

// ---- 822 ----

void TundrelObject::StartMissile() {
    skillIndex = 10;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        shared_objects::SetScale(*this, 0.1f);
        hitCounter = 1;
        VelocityFromParams();
        rotationZ = P(0);
        const int8_t level = ownerFighter != nullptr ? ownerFighter->skillLevels[10] : int8_t{0};
        objectValues[1] = level >= 4 ? 0.75f : level >= 2 ? 0.5f : 0.25f;
    } else if (sequenceIndex == 1) {
        VelocityFromParams();
        scaleX = 1.0f + DiceF(20) * 0.1f;
        scaleY = 1.0f + DiceF(10) * 0.1f;
    }
}

void TundrelObject::UpdateMissile() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        if (ShatterIfOwnerHurt(0, 1, 2)) {
            End(*this);
            return;
        }
        scaleX = std::min(2.0f, scaleX + 0.1f);
        scaleY = scaleX;
        CheckGuardedCount(2);
        if (hitResult != 0) {
            for (int i = 0; i < 12; ++i) {
                const float a = DiceF(360);
                const float speed = DiceF(70) * 0.1f + 3.0f;
                const float r = DiceF(60);
                MissileSpark(*this, a, speed, r);
            }
            End(*this);
            return;
        }
        if (sequenceElapsed % 4 == 0) {
            const float a = DiceF(360);
            const float r = DiceF(80);
            MissileSpark(*this, a, 0.0f, r);
        }
        SteerTowardOpponent(0.0f, objectValues[1], 100.0f);
        P(1) += 0.5f;
        rotationZ = P(0);
        VelocityFromParams();
    } else if (sequenceIndex == 1) {
        scaleX += 0.01f;
        vx *= 0.9f;
        vy += 0.15f;
    }
    if (!StayOnStage())
        return;
    if (StandardStep() && sequenceIndex == 2 && shared_objects::SequenceJustBegun(*this))
        End(*this);
}
