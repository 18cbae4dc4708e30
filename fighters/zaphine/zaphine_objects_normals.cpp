// The objects of Zaphine's normal attacks.
// 800, the bullets of the B volleys: 0 bullet with a ribbon trail, 1 its follower, 2 and 3 the
// fragments it bursts into. 801, the homing shots of C: 0 and 2 shots (turning 0.1 and 0.5 degrees
// a frame), 1 the burst flash. 848, the swing effects of the A attacks, one sequence per attack.
// 998, the guard effect.
// W0 is objectCounters[0].
#include <cstdint>

#include "fighter/shared_object_conventions.h"
#include "fighters/zaphine/zaphine_object.h"

using shared_objects::DiceF;

namespace {

constexpr int16_t kBulletLife = 25;
constexpr float kShotTopSpeed = 12.0f;
constexpr float kShotSteeringSpeed = 6.0f;

// 848: the attack (and its sequence of the effect) that shows it.
bool OwnerShows(const ZaphineObject& o) {
    switch (o.sequenceIndex) {
        case 0:
            return o.OwnerRuns({302, 322});
        case 1:
        case 2:
            return o.OwnerRuns({321});
        case 3:
            return o.OwnerRuns({303});
        case 4:
            return o.OwnerRuns({308});
        default:
            return false;
    }
}

}  // namespace

void ZaphineObject::UpdateBullet() {
    if (hitResult == kHitLost || LeftStage()) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(0, 0, 3))
                return;
            if (frameTimer >= kBulletLife || hitResult != 0) {
                // It bursts: three fragments of each kind, each drawing its angle, then its speed.
                End();
                for (const float fragment : {2.0f, 3.0f}) {
                    for (int i = 0; i < 3; ++i) {
                        const float angle = P(0) + 90.0f - DiceF(180);
                        const float speed = DiceF(8) + 2.0f;
                        Spawn(800, x, y, direction, 1, {angle, speed, fragment});
                    }
                }
                return;
            }
            Move();
            Step();
            return;
        }
        case 1:
            if (parent == nullptr) {
                End();
                return;
            }
            x = parent->x;
            y = parent->y;
            direction = parent->direction;
            rotationZ = parent->rotationZ;
            vx = parent->vx;
            vy = parent->vy;
            Move();
            Step();
            return;
        default:
            vy -= 0.25f;
            if (!AlphaFade(10))
                return;
            Move();
            Step();
            return;
    }
}

void ZaphineObject::UpdateHomingShot() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    if (sequenceIndex == 0 || sequenceIndex == 2) {
        const float turn = sequenceIndex == 0 ? 0.1f : 0.5f;
        if (Shatter(0, 2, 2))
            return;
        CheckGuardedCount(4);
        CheckClashCount(1);
        if (hitResult == kClashLost || hitResult == kClashWon || hitResult == kGuarded)
            hitCounter = 0;
        bool burst = false;
        if (hitResult != 0) {
            P(1) = 2.0f;
            ++objectCounters[0];
            if (objectCounters[0] >= 3) {
                if (hitCounter <= 0) {
                    burst = true;
                } else {
                    hitResult = 0;
                    objectCounters[0] = 0;
                }
            }
        }
        if (burst || hitCounter <= 0) {
            Spawn(801, x, y, direction, 1, {0.0f, 0.0f, 1.0f});
            End();
            return;
        }
        P(1) += 0.5f;
        if (P(1) >= kShotSteeringSpeed)
            SteerTowardOpponent(0.0f, turn, 100.0f);
        if (P(1) > kShotTopSpeed)
            P(1) = kShotTopSpeed;
        Fly();
        rotationZ = P(0);
    } else if (sequenceIndex == 1) {
        ScaleBy(0.9f);
        if (sequenceElapsed >= 10 && !Fade(10))
            return;
    }
    if (LeftStage())
        return;
    Move();
    Step();
}

void ZaphineObject::UpdateSwingEffect() {
    FollowOwner(0, 0);
    if (!OwnerShows(*this) || fighter->frameIndex == 0) {
        End();
        return;
    }
    if (fighter->hitStop != 0)
        return;
    if (!Step())
        return;
    // It shows its frames once.
    if (sequenceIndex <= 9 && frameIndex == 0 && frameTimer == 0)
        End();
}

void ZaphineObject::UpdateGuardEffect() {
    if (sequenceIndex == 0 && fighter != nullptr) {
        const int16_t guard = fighter->action;
        if (guard >= 150 && guard <= 158) {
            const int row = kGuardFlashPoints.Row(guard);
            FollowOwner(static_cast<int32_t>(kGuardFlashPoints.ahead[row]),
                        static_cast<int32_t>(kGuardFlashPoints.above[row]));
        }
    }
    if (Step())
        return;
    if (fighter != nullptr)
        fighter->guardEffectShown = 0;
}
