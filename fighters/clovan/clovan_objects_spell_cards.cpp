// The objects of Clovan's spell cards 600..603 (none carries a skill card's factor):
//   850 the ball of 600 / 650: 0 the ball, which slows by 1 a frame and bursts into eight
//       satellites (1) circling the burst point on a growing orbit, with its flash (4); 2 a burst,
//       3 sparks, 5 trail puffs.
//   851 the close strike that rides ahead of her lunge 601.
//   852 the pillar of 602: 0 falling, 1 coming down onto her, 2 its body (hitting every 5 frames
//       while it touches), 3 its glow, 4 debris, 5 a flash with its ring 6.
//   853 the great orb of 603: 0 the orb, which grows, rises for 300 frames and fades (at once when
//       she is knocked out), its halo 1 above her, its core 2 (up to 26 hits, once every 5 frames),
//       rings 3 and debris 4.
//
// Fields: 850 objectCounters[0] the re-arm count, objectValues[0], [1] the orbit's centre, [2] its
// shrink (the flash's growth in [0]); 852 objectValues[0] the descent, objectCounters[0] the body's
// re-arm count; 853 objectCounters[0] the state (0 growing, 1 rising, 2 fading; the core: 1 spent),
// [1] the core's re-arm count, objectValues[0] the core's growth.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::DiceF;
using shared_objects::End;

bool OwnerKnockedOut(const ClovanObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->life <= 0;
}

}  // namespace

bool ClovanObject::StartSpellCardObject() {
    switch (action) {
        case kCardBall:
            hitCounter = 1;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 3;
                    break;
                case 1:
                    objectValues[0] = x;
                    objectValues[1] = y;
                    objectValues[2] = 1.0f;
                    break;
                case 3:
                    shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                    break;
                case 4:
                    objectValues[0] = 1.0f;
                    break;
                case 5: {
                    rotationZ = DiceF(360);
                    shared_objects::SetScale(*this, DiceF(60) * 0.01f + 1.0f);
                    break;
                }
                default:
                    break;
            }
            return true;
        case kCardCloseStrike:
            scaleX = 2.0f;
            scaleY = 0.75f;
            return true;
        case kCardPillar:
            hitCounter = 1;
            shared_objects::EnterChosenSequence(*this);
            objectValues[0] = 1000.0f;
            if (sequenceIndex == 5)
                Create(kCardPillar, 0.0f, 0.0f, 6.0f);
            return true;
        case kGreatOrb:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                shared_objects::SetScale(*this, 0.0f);
            } else if (sequenceIndex == 1) {
                scaleY = 4.0f;
            } else if (sequenceIndex == 2) {
                objectValues[0] = 1.0f;
                hitCounter = 26;
            }
            return true;
        default:
            return false;
    }
}

bool ClovanObject::UpdateSpellCardObject() {
    switch (action) {
        case kCardBall:
            UpdateCardBall();
            return true;
        case kCardCloseStrike:
            UpdateCloseStrike(601, 601, 12);
            return true;
        case kCardPillar:
            UpdateCardPillar();
            return true;
        case kGreatOrb:
            UpdateGreatOrb();
            return true;
        default:
            return false;
    }
}

// 850
void ClovanObject::UpdateCardBall() {
    switch (sequenceIndex) {
        case 0:
            P(1) -= 1.0f;
            if (P(1) < 1.0f) {
                // The burst: eight satellites and a flash.
                P(1) = 1.0f;
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(2);
                for (int32_t i = 0; i < 360; i += 45)
                    Create(kCardBall, static_cast<float>(i), 0.0f, 1.0f);
                Create(kCardBall, 315.0f, 0.0f, 4.0f);
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(51);
                End(*this);
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed % 5 == 0)
                Create(kCardBall, 0.0f, 0.0f, 5.0f);
            if (CheckGuardedCount(15)) {
                rotationZ = DiceF(360);
                SetSequence(2);
                vx = vy = 0.0f;
                return;
            }
            ReArm(0, 15, false);
            if (!WithinBounds())
                return;
            break;
        case 1: {
            P(1) = (1.0f - objectValues[2]) * 250.0f;
            objectValues[2] *= 0.96f;
            P(0) += 4.0f;
            CheckGuardedCount(0);
            CheckClashCount(2);
            x = objectValues[0] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
            y = objectValues[1] + SinDeg(-P(0)) * P(1);
            if (sequenceElapsed >= 60 || hitCounter <= 0) {
                SetSequence(2);
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    const auto speed = static_cast<float>(shared_objects::Dice(6) + 6);
                    Create(kCardBall, angle, speed, 3.0f);
                }
                rotationZ = DiceF(360);
                // Its burst already grows in the frame it bursts.
                shared_objects::AddScale(*this, 0.05f);
            }
            break;
        }
        case 2:
            shared_objects::AddScale(*this, 0.05f);
            break;
        case 3:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.95f;
            if (sequenceElapsed >= 15) {
                shared_objects::MultiplyScale(*this, 0.99f);
                if (!FadeBlue(10))
                    return;
            }
            break;
        case 4:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.9f;
            if (sequenceElapsed >= 15 && !FadeBlue(10))
                return;
            break;
        case 5:
            if (sequenceElapsed >= 6 && !FadeBlue(10))
                return;
            break;
        default:
            break;
    }
    if (MoveAndStep() && Begun(3))
        End(*this);
}

// 852
void ClovanObject::UpdateCardPillar() {
    const CharacterEx* owner = ownerFighter;
    const bool held = OwnerIn(602);
    switch (sequenceIndex) {
        case 0:
            y = std::max(y - 160.0f, GetFloorHeight());
            CheckGuardedCount(0);
            ReArm(0, 10, false);
            if (sequenceElapsed >= 30) {
                scaleX *= 0.95f;
                if (!shared_objects::FadeOut(*this, 15))
                    return;
            }
            break;
        case 1:
            if (!held) {
                End(*this);
                return;
            }
            objectValues[0] = std::max(0.0f, objectValues[0] - 120.0f);
            y = owner->y + 320.0f + objectValues[0];
            x = owner->x;
            CheckGuardedCount(0);
            if (sequenceElapsed >= 20)
                scaleX *= 0.95f;
            if (sequenceElapsed >= 25 && !shared_objects::FadeOut(*this, 15))
                return;
            break;
        case 2:
        case 3:
            if (!held) {
                End(*this);
                return;
            }
            if (owner->sequenceIndex < 2) {
                x = owner->x;
                y = owner->y;
                if (sequenceIndex == 2) {
                    CheckGuardedCount(0);
                    CheckClashCount(0);
                    if (hitResult != 0 && ++objectCounters[0] >= 5) {
                        objectCounters[0] = 0;
                        hitCounter = 1;
                        hitResult = 0;
                    }
                }
            } else if (!FadeBlue(15)) {
                return;
            }
            break;
        case 4:
            RunHeavyDebris();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 5:
            // The flash and its ring end as their fade reaches its own step, not a frame later.
            shared_objects::MultiplyScale(*this, 0.9f);
            if (sequenceElapsed >= 5 && !FadeBlue(10, true))
                return;
            break;
        case 6:
            shared_objects::AddScale(*this, 0.15f);
            if (!FadeBlue(15, true))
                return;
            break;
        default:
            break;
    }
    Step();
}

// 853
void ClovanObject::UpdateGreatOrb() {
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            if (state <= 1 && OwnerKnockedOut(*this))
                state = 2;
            if (state == 0) {
                shared_objects::AddScale(*this, 0.25f);
                if (scaleX >= 1.0f) {
                    state = 1;
                    for (int32_t i = 0; i < 360; i += 45) {
                        const float a = static_cast<float>(i) + 22.5f + objectValues[0];
                        const int32_t layer = a >= 0.0f && a <= 180.0f ? kLayerFront : shared_objects::kLayerBehind;
                        shared_objects::Spawn(*this, kGreatOrb, x, y, direction, layer, a, 40.0f, 4.0f);
                    }
                    CreateChild(kGreatOrb, 0.0f, 0.0f, 2.0f);
                    Create(kGreatOrb, 0.0f, 0.0f, 1.0f);
                }
            }
            // The frame it is fully grown it already rises.
            if (state == 1) {
                vy = std::min(1.0f, vy + 0.1f);
                if (sequenceElapsed % 2 == 0) {
                    rotationZ = DiceF(360);
                    shared_objects::SetScale(*this, DiceF(10) * 0.1f + 2.0f);
                }
                if (sequenceElapsed >= 300)
                    state = 2;
            }
            if (state == 2) {
                shared_objects::MultiplyScale(*this, 0.9f);
                if (!FadeBlue(15))
                    return;
            }
            y += vy;
            break;
        case 1:
            scaleX *= 0.99f;
            if (!OwnerIn(603)) {
                End(*this);
                return;
            }
            if (ownerFighter->sequenceIndex < 2) {
                x = ownerFighter->x;
                y = ownerFighter->y + 360.0f;
            }
            if (frameIndex == 4 && !FadeBlue(15))
                return;
            break;
        case 2:
            UpdateGreatOrbCore();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.3f);
            if (!FadeBlue(20))
                return;
            break;
        case 4:
            RunHeavyDebris();
            if (shared_objects::Ended(*this))
                return;
            break;
        default:
            break;
    }
    Step();
}

// 853, sequence 2: the core grows from 1 to 2 with its square box and hits at most once every 5
// frames while the orb rises; spent, or without its orb, it shrinks and fades.
void ClovanObject::UpdateGreatOrbCore() {
    int16_t& spent = objectCounters[0];
    CharacterObjectExBase* orb = parentObject;
    if (orb == nullptr || orb->objectCounters[0] == 2) {
        spent = 1;
    } else {
        x = orb->x;
        y = orb->y;
    }
    if (spent == 0) {
        if (sequenceElapsed % 7 == 0)
            Create(kGreatOrb, 0.0f, 0.0f, 3.0f);
        shared_objects::SetScale(*this, 2.0f - objectValues[0]);
        objectValues[0] *= 0.9f;
        const int32_t half = TruncToInt(80.0f * scaleX);
        SetExtraHitBox(-half, half, half, -half, 0, 0, 0);
        if (orb->objectCounters[0] == 1) {
            CheckGuardedCount(0);
            ReArm(1, 5, false);
            if (hitCounter <= 0)
                orb->objectCounters[0] = 2;
        } else {
            spent = 1;
        }
    }
    if (spent == 1) {
        hitCounter = 0;
        shared_objects::MultiplyScale(*this, 0.98f);
        FadeBlue(15);
    }
}
