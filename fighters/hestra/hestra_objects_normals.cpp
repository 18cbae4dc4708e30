// The objects of Hestra's normals: the volley 800 of her B shots (an invisible emitter that sows
// glows, each of which launches an aimed bullet on its eighteenth frame, with a flash beside it)
// and the effect 848 that rides with her thrusts 302 and 304.
//
// Fields of 800: objectCounters[0] the glows sown; objectValues[0] the glow's pulse angle and [1]
// its shrink.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hestra/hestra_object.h"

namespace {

constexpr int16_t kEmitter = 0;
constexpr int16_t kBullet = 1;
constexpr int16_t kGlow = 2;
constexpr int16_t kFlash = 3;
constexpr int32_t kGlowLaunch = 18;
constexpr float kAimSpread = 10.0f;

bool OwnerInHurt(const HestraObject& o) {
    return o.owner != nullptr && o.owner->IsInHurtAction();
}

}  // namespace

void HestraObject::StartVolley() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == kBullet) {
        objectValues[2] = std::clamp(AimAngle(), P(4) - kAimSpread, P(4) + kAimSpread);
        P(0) = objectValues[2];
        rotationZ = objectValues[2];
        objectValues[2] = 0.0f;
    }
}

void HestraObject::UpdateVolley() {
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case kEmitter:
            if (OwnerInHurt(*this)) {
                End();
                return;
            }
            Fly();
            if (sequenceElapsed % 2 == 0) {
                OwnerSound(0);
                Create(800, x, y, 1, 0.0f, 0.0f, kGlow, 0.0f, P(4));
                Create(800, x, y, 1, 0.0f, 0.0f, kFlash, 0.0f, P(4));
                ++objectCounters[0];
            }
            if (objectCounters[0] >= P(3)) {
                End();
                return;
            }
            break;
        case kBullet:
            if (frameIndex == 0) {
                if (Shatter(0, 0, 3))
                    return;
                P(1) += 0.5f;
                if (hitResult != 0) {
                    NextFrame();
                    hitCounter = 0;
                }
                if (OffStage())
                    return;
                Fly();
            } else {
                Grow(-0.01f);
                if (!Fade(15))
                    return;
            }
            break;
        case kGlow:
            objectValues[0] = std::min(90.0f, objectValues[0] + 5.0f);
            objectValues[1] -= 0.005f;
            shared_objects::SetScale(*this, CosDeg(objectValues[0]) + objectValues[1]);
            if (sequenceElapsed >= kGlowLaunch) {
                if (!Fade(15))
                    return;
            } else if (Shatter(0, 0, 3)) {
                return;
            }
            if (sequenceElapsed == kGlowLaunch)
                Create(800, x, y, 1, 0.0f, 5.0f, kBullet, 0.0f, P(4));
            break;
        case kFlash:
            Grow(0.25f);
            if (!Fade(20))
                return;
            break;
        default:
            break;
    }
    Step();
}

void HestraObject::UpdateThrustEffect() {
    const int16_t rider = sequenceIndex == 0 ? 302 : 304;
    if (owner == nullptr || owner->action != rider) {
        End();
        return;
    }
    FollowOwner(0, 0);
    if (owner->hitStop == 0)
        StepAnimation();
    // It plays its frames once.
    if (frameIndex == 0 && frameTimer == 0)
        End();
}
