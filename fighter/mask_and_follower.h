#pragma once

// Two small services of the fighters' objects: a mask picture placed where an object (or a
// fighter) needs it, and the one follower object a knocked-about fighter brings out.

#include <cstdint>

class AttackObject;
class CharacterEx;

// The holder's mask made from the first frame of the pattern action (AttackObject::
// CreateMaskSprite), then placed at (atX, atY) with that scale, facing the holder's way; nothing
// when the pattern lacks the action.
void PlaceMaskSprite(AttackObject& holder, int16_t maskAction, float atX, float atY, float scaleX, float scaleY);

// The follower object at the fighter's feet, while `alive` says none is out; `alive` is set here
// and cleared by the object when it goes.
void BringOutFollowerOnce(CharacterEx& fighter, int16_t& alive, int16_t objectAction, uint8_t layer);
