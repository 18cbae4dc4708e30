// The columns of Hollen's spell cards 604 and 605.
//   854 the walking source of 604 (2): every 20 frames a wave of columns (0) rising from the floor,
//       one at its spot (scale 1.25), then every 4 frames a pair 60, 120, 180 and 240 to either
//       side, smaller each time (1.0 to 0.25); then it walks on by 120; after nine waves it is
//       gone. A column hits from its frame 2 to its frame 6 in a box 80 wide and 260 high scaled by
//       its own scale; it throws four pieces of debris (1) when it is at least half size, and ends
//       as its animation runs on into the debris' sequence.
//   855 the rings of 605: 2 a ring source that sends seven columns (0) outward in its hit group; 3
//       a slow ring; 1 debris. Eleven frames after a column began its source can hit no more; a
//       column, source or ring ends as its animation runs on into 1, 3 or 5.
// Fields: objectCounters[0] the wave's step, objectCounters[1] the waves made; objectValues[0]
// the wave's reach or a spin, objectValues[1] the wave's column scale.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::SetScale;

bool FrameStarts(const AnimationObject& o, int16_t frame) {
    return o.frameIndex == frame && o.frameTimer == 0;
}

}  // namespace

void HollenObject::ThrowDebris(int count) {
    for (int i = 0; i < count; ++i) {
        const float a = -DiceF(60) - 60.0f;
        const float speed = DiceF(10) + 10.0f;
        Make(action, x, y, kFront, {a, speed, 1.0f});
    }
}

void HollenObject::SetColumnBox() {
    SetExtraHitBox(Cut(-40.0f * scaleX), Cut(-260.0f * scaleY), Cut(40.0f * scaleX), 0, 0, 0, 0);
}

bool HollenObject::StartColumnObject() {
    if (action != kColumnSource && action != kLandingRing)
        return false;
    shared_objects::EnterChosenSequence(*this);
    const bool landing = action == kLandingRing;
    switch (sequenceIndex) {
        case 0:
            if (landing) {
                if (parentObject != nullptr)
                    JoinHitGroup(parentObject);
                SetScale(*this, 2.0f);
                hitCounter = 1;
                ThrowDebris(4);
            } else {
                hitCounter = 1;
                y = GetFloorHeight();
                SetScale(*this, P(1));
                if (scaleX >= 0.5f)
                    ThrowDebris(4);
            }
            break;
        case 1:
            if (landing)
                hitCounter = 1;
            rotationZ = DiceF(360);
            SetScale(*this, DiceF(100) * 0.01f + 0.5f);
            SetVelocityByAngle(P(0), P(1));
            break;
        case 2:
            objectCounters[1] = 0;
            if (landing) {
                hitCounter = 1;
                for (int k = 0; k < 7; ++k) {
                    const float a = P(0) + static_cast<float>(45 * k);
                    Make(kLandingRing, x, y, SinDeg(-a) <= 0.0f ? kFront : kBehind, {a, 40.0f, 0.0f}, true);
                }
            }
            break;
        default:
            break;
    }
    return true;
}

bool HollenObject::UpdateColumnObject() {
    if (action != kColumnSource && action != kLandingRing)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    if (action == kColumnSource)
        UpdateColumnSource();
    else
        UpdateLandingRing();
    return true;
}

// ---- 854 ----

void HollenObject::UpdateColumnSource() {
    switch (sequenceIndex) {
        case 0:
            if (hitResult == 5) {
                Die();
                return;
            }
            if (FrameStarts(*this, 2))
                SetColumnBox();
            if (FrameStarts(*this, 6))
                hitCounter = 0;
            CheckGuardedCount(0);
            break;
        case 1:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.995f;
            vy -= 0.25f;
            AddScale(*this, 0.025f);
            if (!Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        case 2: {
            int16_t& step = objectCounters[0];
            float& reach = objectValues[0];
            float& scale = objectValues[1];
            if (sequenceElapsed % 20 == 0) {
                fighter->PlayCharacterSE(105);
                step = 1;
                if (++objectCounters[1] > 9) {
                    Die();
                    return;
                }
                reach = 0.0f;
                scale = 1.25f;
            }
            if (step > 0) {
                if (step % 4 == 1) {
                    if (step == 1) {
                        Make(kColumnSource, x, y, kFront, {0.0f, scale, 0.0f});
                    } else {
                        const float apart = reach * 60.0f;
                        Make(kColumnSource, x + apart, y, kFront, {0.0f, scale, 0.0f});
                        Make(kColumnSource, x - apart, y, kFront, {0.0f, scale, 0.0f});
                    }
                    reach += 1.0f;
                    scale -= 0.25f;
                    if (scale < 0.25f) {
                        x += static_cast<float>(direction) * 120.0f;
                        step = 0;
                        return;
                    }
                }
                ++step;
            }
            break;
        }
        default:
            break;
    }
    if (!Step())
        return;
    if (Begun(1))
        Die();
}

// ---- 855 ----

void HollenObject::UpdateLandingRing() {
    switch (sequenceIndex) {
        case 0:
        case 2:
            if (hitResult == 5) {
                Die();
                return;
            }
            if (FrameStarts(*this, 2))
                SetColumnBox();
            if (FrameStarts(*this, 11) && parentObject != nullptr)
                parentObject->hitCounter = 0;
            CheckGuardedCount(0);
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.9f;
            vy *= 0.2f;
            shared_objects::Move(*this);
            break;
        case 1:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.995f;
            vy -= 0.5f;
            AddScale(*this, 0.025f);
            if (!Fade(5, 5))
                return;
            shared_objects::Move(*this);
            break;
        case 3:
            CheckGuardedCount(0);
            SetVelocityByAngle(P(0), P(1));
            vy *= 0.1f;
            if (!Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if (Begun(1) || Begun(3) || Begun(5))
        Die();
}
