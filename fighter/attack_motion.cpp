/*
 * Each call applies one frame's slowing or gravity to a fighter's speed.
 */
#include "fighter/attack_motion.h"

void SlowFrom(CharacterEx& f, int16_t from, float amount) {
    if (f.frameIndex >= from)
        f.SlowBy(amount);
}

bool FallOrLand(CharacterEx& f, CharacterEx::LandingOrder order) {
    // Comes before the landing test, so the landing frame takes gravity too.
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.LandOnFeet(order);
    return true;
}
