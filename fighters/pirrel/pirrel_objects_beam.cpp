// The beam 856 of the storm grab 606: 0 flies in with her dash's speed, 1 a homing head that
// steers at the opponent and strews particles (857), 2 and 3 the long bodies that stretch as they
// cross the stage and fade beyond it, 4 a flash, 5 a streak that slows and fades, 6 the burst at
// the card's showing.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

constexpr int16_t kTrailPicture = 991;

// The head's aim at a point 100 above the opponent, held within 10 degrees of straight on.
float AimAboveOpponent(const PirrelObject& o) {
    const Character* opponent = o.fighter != nullptr ? o.fighter->target : nullptr;
    if (opponent == nullptr)
        return 0.0f;
    const float angle = -Atan2Deg(opponent->y + 100.0f - o.y, (opponent->x - o.x) * static_cast<float>(o.direction));
    return std::clamp(angle, -10.0f, 10.0f);
}

}  // namespace

void PirrelObject::StartBeam() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == 1) {
        AttachTrail(kTrailPicture, 100.0f, 10, 1, 2);
        P(0) = AimAboveOpponent(*this);
    }
    if (s == 2 || s == 3) {
        scaleX = 2.0f;
        scaleY = DiceF(8) * 0.1f + 0.25f;
    }
    if (s >= 1 && s <= 3) {
        hitCounter = 1;
        rotationZ = P(0);
        SetVelocityByAngle(P(0), P(1));
    }
    if (s == 4)
        hitCounter = 1;
    if (s == 5) {
        scaleY = 30.0f;
        rotationZ = P(0);
        SetVelocityByAngle(P(0), P(1));
    }
    if (s == 6) {
        hitCounter = 1;
        SetScale(*this, 2.0f);
    }
}

void PirrelObject::UpdateBeam() {
    switch (sequenceIndex) {
        case 0:
            vx = 60.0f;
            vy = 16.0f;
            x += 60.0f * static_cast<float>(direction);
            y += 16.0f;
            if (x > 1380.0f || x < -100.0f) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 1:
            rotationZ = P(0);
            Fly();
            if (x > 3480.0f || x < -2200.0f) {
                shared_objects::End(*this);
                return;
            }
            if (x > 0.0f && x < 1280.0f) {
                SteerTowardOpponent(0.0f, 1.0f, 100.0f);
                if (DiceF(100) <= 80.0f)
                    SpawnAuraParticle();
            }
            break;
        case 2:
        case 3:
            scaleX += 0.075f;
            scaleY *= 0.97f;
            Fly();
            if (x > 2080.0f || x < -800.0f) {
                if (!Fade(10))
                    return;
                shared_objects::DarkenColour(*this, 0, 10, 10);
            }
            break;
        case 4:
            if (sequenceElapsed >= 5) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 5:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.9f;
            scaleX -= 0.005f;
            if (!Fade(5))
                return;
            Drift();
            break;
        case 6:
            scaleX += 0.2f;
            scaleY += 0.3f;
            break;
        default:
            break;
    }
    Step();
}
