// The spinning object of Hollen's spell cards 612 and 613 (863) and its row of pillars. None of
// them is given a hit.
//   0 the object of 612: it falls from rest, spinning and trailing fading copies (6) every 5th
//     frame, and bursts where it meets the floor; 1 the object of 613: it spins where it was made,
//     trailing its copies, until its animation leaves 1, which ends it.
//   2 the burst, standing at height 0: on its frames 0, 3, 6, 9, 12 and 15 a pillar (3) 20 farther
//     out on each side (within -100..1380), the first two at its spot; it ends at frame 60.
//   3 a pillar, pulsing on its frame 0 and widening and fading on its frame 1; 4 a ring that grows
//     and darkens; 5 a particle; 6 a fading copy that follows its parent.
// An object that runs on into 1 or 2 through its animation ends there.
// Fields: objectValues[0] the ring's growth.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::DarkenColour;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

constexpr int32_t kLandingEffect = 127;

}  // namespace

bool HollenObject::StartPillarObject() {
    if (action != kSpinner)
        return false;
    shared_objects::EnterChosenSequence(*this);
    return true;
}

bool HollenObject::UpdatePillarObject() {
    if (action != kSpinner)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    UpdateSpinner();
    return true;
}

void HollenObject::BurstSpinner() {
    SetSequence(2);
    vx = 0.0f;
    vy = 0.0f;
    y = 0.0f;
    SpawnEffect(kLandingEffect, x, y, direction, kBehind);
    SpawnEffect(kLandingEffect, x, y, static_cast<int8_t>(-direction), kBehind);
    Make(kSpinner, x, y, kFront, {0.0f, 0.0f, 4.0f});
    fighter->PlayCharacterSE(8);
}

void HollenObject::UpdateSpinner() {
    if (hitResult == 5) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 1:
            rotationZ += 8.0f;
            if (x > 1380.0f || x < -100.0f) {
                Die();
                return;
            }
            if (sequenceElapsed % 5 == 0)
                Make(kSpinner, x, y, kBehind, {0.0f, 0.0f, 6.0f, 0.0f}, true);
            if (sequenceIndex == 0)
                vy -= 0.5f;
            if (GetFloorHeight() >= y) {
                BurstSpinner();
                return;
            }
            shared_objects::Move(*this);
            break;
        case 2:
            if (sequenceElapsed % 3 == 0 && sequenceElapsed <= 15) {
                const float d = static_cast<float>(direction * sequenceElapsed * 20);
                for (const float atX : {x + d, x - d}) {
                    if (atX >= -100.0f && atX <= 1380.0f)
                        Make(kSpinner, atX, y, kFront, {0.0f, 0.0f, 3.0f, 0.0f});
                }
            }
            if (sequenceElapsed >= 60) {
                Die();
                return;
            }
            break;
        case 3:
            if (frameIndex == 0) {
                SetScale(*this, 1.0f + static_cast<float>(sequenceElapsed % 2) * 0.1f);
            } else if (frameIndex == 1) {
                MultiplyScale(*this, 1.05f);
                if (shared_objects::Alpha(*this) < 30) {
                    Die();
                    return;
                }
                if (sequenceElapsed > 10)
                    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 30);
            }
            break;
        case 4:
            SetScale(*this, scaleX + objectValues[0]);
            objectValues[0] = std::max(0.05f, objectValues[0] - 0.15f);
            if (!Fade(5, 5))
                return;
            DarkenColour(*this, 5, 5, 0);
            break;
        case 5:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) - 1.25f);
            shared_objects::Move(*this);
            AddScale(*this, 0.01f);
            if (shared_objects::Alpha(*this) < 10) {
                Die();
                return;
            }
            if (static_cast<float>(sequenceElapsed) >= P(3)) {
                shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
                DarkenColour(*this, 10, 10, 0);
            }
            shared_objects::Move(*this);
            break;
        case 6:
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
            }
            AddScale(*this, 0.3f);
            if (!Fade(30, 30))
                return;
            DarkenColour(*this, 30, 30, 0);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if (Begun(1) || Begun(2))
        Die();
}
