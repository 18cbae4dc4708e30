/*
 * Keeps a band stretched between a fixed anchor and its moving parent: the start stores the
 * anchor, each later frame derives length and turn from it, and C0 of the parent carries the burst
 * in both directions.
 */
#include "fighter/object_tether.h"

#include "engine/util/math.h"
#include "fighter/character_ex.h"
#include "fighter/shared_object_conventions.h"

namespace shared_objects {

void StartTether(CharacterObjectExBase& tether) {
    tether.hitCounter = 1;
    tether.objectValues[0] = tether.x;
    tether.objectValues[1] = tether.y;
    tether.scaleX = 0.0f;
    tether.scaleY = 2.0f;
}

bool RideTether(CharacterObjectExBase& tether) {
    tether.SetExtraHitBox(TruncToInt(-32.0f * tether.scaleX), 10, 0, -10,
                          static_cast<int16_t>(TruncToInt(tether.rotationZ)), 0, 0);
    CharacterObjectExBase* bomb = tether.parentObject;
    if (bomb == nullptr) {
        End(tether);
        return false;
    }
    tether.CheckGuardedCount(20);
    tether.x = bomb->x + static_cast<float>(tether.direction) * bomb->vx;
    tether.y = bomb->y + bomb->vy;
    const float dx = tether.x - tether.objectValues[0];
    const float dy = tether.y - tether.objectValues[1];
    // Scale 1 spans 32 units: dx 96 and dy 128 make a length of 160 and a scale of 5, and the next
    // call's box gets -32 * 5 = -160.
    tether.scaleX = SqrtF(SquareF(dx) + SquareF(dy)) / 32.0f;
    tether.rotationZ = -Atan2Deg(dy, static_cast<float>(tether.direction) * dx);
    tether.scaleY = 1.0f;
    if (tether.hitCounter <= 0)
        bomb->objectCounters[0] = 1;
    if (bomb->objectCounters[0] == 1) {
        tether.hitCounter = 0;
        return FadeOut(tether, 10);
    }
    return true;
}

}  // namespace shared_objects
