// The object of Dorrick's normal attacks, 848. Its start sequence picks what it is: 0 and 1 boxes
// that sit on Dorrick during far A (and dash C, system card 696), 5 the hitting burst of jumping
// forward A, 6, 7, 9 objects held in front of him during jumping A, jumping down A and second A,
// 8 the drifting burst of dash B, 10 and 11 the spark of third A with its companion, 12 the
// hitting burst of jumping up A and 13 its small sparks. Bound sequences end the moment Dorrick
// leaves their attack or its active frames. W0 keeps an object past the return of its sequence to
// frame 0 (and counts the re-arm of 12); W1 counts the re-arm of 5; F0, F1 hold the drift from
// Dorrick of 5, 8 and 12 (F0 is the spin of 13).
#include <algorithm>
#include <cstdint>

#include "battle/battle_manager_base.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/world_boxes.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

bool OwnerIn(const Dorrick& d, int16_t action, int16_t firstFrame, int16_t lastFrame) {
    return d.action == action && d.frameIndex >= firstFrame && d.frameIndex <= lastFrame;
}

// The bound boxes of 0 and 1.
bool BoxHolds(const DorrickObject& o, const Dorrick& d) {
    if (o.sequenceIndex == 0)
        return (d.action == 301 || d.action == 418 || d.action == 696) && d.sequenceIndex == 0 && d.frameIndex >= 1;
    return d.action == 301 && d.sequenceIndex == 1 && d.frameIndex >= 1;
}

bool Held308(const Dorrick& d) {
    return d.action == 308 && ((d.sequenceIndex == 0 && d.frameIndex >= 3 && d.frameIndex <= 5) ||
                               (d.sequenceIndex == 1 && d.frameIndex >= 1 && d.frameIndex <= 3));
}

// 5 and 8: the burst grows to full size while it drifts away from Dorrick along P0, slowing.
void Drift(DorrickObject& o, const Dorrick& d, float slowing) {
    SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.P(1) = std::max(o.P(1) - slowing, 0.5f);
    o.objectValues[0] += static_cast<float>(o.direction) * o.vx;
    o.objectValues[1] += o.vy;
    o.x = d.x + o.objectValues[0];
    o.y = d.y + o.objectValues[1];
}

// The step of the sequence; false when the object ended or its frame ends before the tail.
bool SequenceStep(DorrickObject& o, Dorrick& d, int32_t resultAtStart) {
    switch (o.sequenceIndex) {
        case 0:
        case 1:
            if (!BoxHolds(o, d))
                break;
            o.x = d.x;
            o.y = d.y;
            return true;
        case 5:
            if (!OwnerIn(d, 307, 5, 12))
                break;
            d.hitResult = resultAtStart;  // the object reports its hit
            if (o.hitResult != 0 && o.hitCounter > 0 && ++o.objectCounters[1] >= 8) {
                o.objectCounters[1] = 0;
                o.hitResult = 0;
            }
            Drift(o, d, 1.5f);
            return true;
        case 6:
            if (!OwnerIn(d, 306, 2, 8))
                break;
            o.objectCounters[0] = 1;
            o.direction = d.direction;
            o.x = d.x + 63.0f * static_cast<float>(o.direction);
            o.y = d.y + 53.0f;
            return true;
        case 7:
            if (!Held308(d))
                break;
            o.direction = d.direction;
            o.x = d.x + 40.0f * static_cast<float>(o.direction);
            o.y = d.y + 47.0f;
            return true;
        case 8:
            if (!OwnerIn(d, 408, 4, 12))
                break;
            Drift(o, d, 3.0f);
            return d.hitStop <= 0;
        case 9:
            if (!OwnerIn(d, 320, 1, 11))
                break;
            o.FollowOwner(122, 133);
            return d.hitStop <= 0;
        case 10:
            o.rotationZ += 10.0f;
            MultiplyScale(o, 0.99f);
            return o.sequenceElapsed < 10 || o.FadeOutBy(10);
        case 11:
            o.rotationZ -= 10.0f;
            AddScale(o, 0.1f);
            return o.FadeOutBy(15);
        case 12:
            if (d.action != 309)
                break;
            if (d.sequenceIndex <= 1) {
                d.hitResult = resultAtStart;  // the object reports its hit
                if (o.sequenceElapsed >= 3) {
                    if (o.sequenceElapsed == 3)
                        o.hitCounter = 5;
                    if (o.hitCounter > 0 && o.hitResult != 0 && ++o.objectCounters[0] >= 7) {
                        o.objectCounters[0] = 0;
                        o.hitResult = 0;
                    }
                    if (o.sequenceElapsed % 3 == 0)
                        shared_objects::Spawn(o, 848, o.x, o.y + 90.0f, o.direction, 1, 0.0f, 0.0f, 13.0f);
                }
            } else {
                o.hitCounter = 0;
                o.P(0) = 90.0f;
                o.P(1) = 15.0f;
                if (d.frameTimer >= 1) {
                    o.Die();
                    return false;
                }
            }
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.objectValues[0] += static_cast<float>(o.direction) * o.vx;
            o.objectValues[1] += o.vy;
            o.P(1) *= 0.6f;
            o.FollowOwner(TruncToInt(o.objectValues[0]) + 34, TruncToInt(o.objectValues[1]) + 122);
            return true;
        case 13:
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.objectValues[0] = std::max(o.objectValues[0], 0.5f);
            o.rotationZ += o.objectValues[0];
            AddScale(o, 0.03f);
            if (shared_objects::Alpha(o) <= 10) {
                o.Die();
                return false;
            }
            shared_objects::SetAlpha(o, shared_objects::Alpha(o) - 10);
            return true;
        default:
            return true;
    }
    // The condition on Dorrick failed.
    o.Die();
    return false;
}

}  // namespace

void DorrickObject::UpdateNormalsObject() {
    Dorrick* d = fighter;
    // 1.
    if (d == nullptr || hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 2.
    if (!SequenceStep(*this, *d, hitResult))
        return;
    // 3. The common tail.
    if (!StepDieAtEnd())
        return;
    if (frameIndex == 0 && frameTimer == 0 && objectCounters[0] == 0)
        Die();
}
