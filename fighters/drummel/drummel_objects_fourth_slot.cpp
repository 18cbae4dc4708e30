// The turret 827 of Drummel's hand orb (0 the turret left at his hand, with its two rings 6 and its
// sparks 7; 1 a shot with its trail, 2 its end, 3 its muzzle flash; 4 the marker at his hand; 5 the
// signal's flash). Once he gives the signal (571, 573) the turret fires for 60 frames, one shot every
// 8 - level frames of card 111, straight away from a point above him through the turret; it waits
// 420 frames at most.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int16_t kTurret = 827;
constexpr int16_t kShotTrail = 992;

float Roll(uint32_t n) {
    return shared_objects::DiceF(n);
}

}  // namespace

bool DrummelObject::StartFourthSlotObject() {
    if (action != kTurret)
        return false;
    skillIndex = 11;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            CreateChild(kTurret, x, y, 1, 0.0f, 0.0f, 6.0f);
            const float params[] = {0.0f, 0.0f, 6.0f};
            CreateChildObject(kTurret, x, y, static_cast<int8_t>(-direction), 1, params, 3);
            break;
        }
        case 1:
            hitCounter = 1;
            AttachTrail(kShotTrail, 60.0f, 3, 1, 2);
            break;
        case 3:
        case 5:
            rotationZ = Roll(360);
            break;
        case 6:
            shared_objects::SetAlpha(*this, 0);
            break;
        case 7:
            rotationZ = -P(0);
            break;
        default:
            break;
    }
    return true;
}

bool DrummelObject::UpdateFourthSlotObject() {
    if (action != kTurret)
        return false;
    UpdateTurret();
    return true;
}

void DrummelObject::UpdateTurret() {
    const Drummel& owner = *fighter;
    switch (sequenceIndex) {
        case 0: {
            rotationZ += 2.0f;
            int16_t& firing = objectCounters[0];
            int16_t& ending = objectCounters[1];
            if (ending == 0) {
                if (sequenceElapsed % 10 == 0)
                    Create(kTurret, x, y, 1, rotationZ, 0.0f, 7.0f);
                if (Shatter(3, 5))
                    return;
                if (firing != 0) {
                    ++firing;
                    const int32_t every = 8 - owner.SkillLevel(11);
                    if (every > 0 && firing % every == 2) {
                        const float a = 180.0f - Atan2Deg(owner.y + 140.0f - y,
                                                          (owner.x + 10.0f * static_cast<float>(owner.direction) - x) *
                                                              static_cast<float>(direction));
                        Create(kTurret, x, y, 1, a, 25.0f, 1.0f);
                        Create(kTurret, x, y, 1, a, 0.25f, 3.0f);
                        fighter->PlayCharacterSE(66);
                    }
                    if (firing >= 60)
                        ending = 1;
                } else if ((owner.action == 571 || owner.action == 573) && owner.sequenceIndex == 1) {
                    firing = 1;
                }
                if (sequenceElapsed >= 420)
                    ending = 1;
            } else if (!FadeOut(7)) {
                return;
            }
            break;
        }
        case 1:
            if (Shatter(0, 3))
                return;
            if (hitResult != 0) {
                vx = 0.0f;
                vy = 0.0f;
                NextSequence();
                DeleteTrail();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            Move();
            if (x < -100.0f || x > 1380.0f || y < -300.0f || y > 1000.0f) {
                Die();
                return;
            }
            break;
        case 2:
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeOut(15))
                return;
            break;
        case 3:
        case 5:
            shared_objects::AddScale(*this, P(1));
            P(1) = std::max(0.02f, P(1) - 0.02f);
            if (!FadeOut(15))
                return;
            break;
        case 4:
            if (owner.action < 570 || owner.action > 573 || owner.sequenceIndex != 0) {
                Die();
                return;
            }
            x = HandPointX(owner.direction);
            y = HandPointY();
            break;
        case 6:
            rotationZ -= 5.0f;
            rotationY += static_cast<float>(direction);
            rotationX += 1.0f;
            if (parentObject != nullptr) {
                FadeIn(20);
                x = parentObject->x;
                y = parentObject->y;
            } else {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!FadeOut(10))
                    return;
            }
            break;
        case 7:
            shared_objects::AddScale(*this, 0.015f);
            if (!FadeOut(10))
                return;
            break;
        default:
            break;
    }
    Step();
}
