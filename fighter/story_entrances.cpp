#include "fighter/story_entrances.h"

#include "fighter/character_ex.h"

void LeapInFromTheLeft(CharacterEx& f, int16_t entrance) {
    f.x = 100.0f;
    f.y = 2.0f;
    f.direction = 1;
    f.vx = 6.0f;
    f.vy = 15.0f;
    f.ay = 0.5f;
    f.SetAction(entrance);
}

void EnterScene(CharacterEx& f, int16_t entrance, float atX, float atY, float speedX) {
    f.SetAction(entrance);
    f.x = atX;
    f.y = atY;
    f.ClearMotion();
    f.vx = speedX;
    f.vy = 0.0f;
    f.ay = 0.5f;
}

void UpdateQuietDrop(CharacterEx& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            f.SetSequence(1);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}
