/*
 * Places a holder's mask sprite and spawns a fighter's single follower object; either does nothing
 * when its precondition fails.
 */
#include "fighter/mask_and_follower.h"

#include "fighter/attack_object.h"
#include "fighter/character_ex.h"

void PlaceMaskSprite(AttackObject& holder, int16_t maskAction, float atX, float atY, float scaleX, float scaleY) {
    holder.CreateMaskSprite(maskAction);
    if (!holder.maskSprite)
        return;
    holder.maskSprite->x = atX;
    holder.maskSprite->y = atY;
    holder.maskSprite->scaleX = scaleX;
    holder.maskSprite->scaleY = scaleY;
    holder.maskSprite->direction = holder.direction;
}

void BringOutFollowerOnce(CharacterEx& fighter, int16_t& alive, int16_t objectAction, uint8_t layer) {
    if (alive != 0)
        return;
    // Once set, later calls return early until the flag is 0 again.
    alive = 1;
    fighter.SpawnObject(objectAction, fighter.x, fighter.y, fighter.direction, layer, nullptr, 0);
}
