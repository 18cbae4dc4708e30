/*
 * Changes an object's state one small step at a time: parameter storage, sequence entry, alpha
 * fades, movement, animation stepping, colour edits and spawning. Ending an object only clears its
 * alive flag, so FadeOut and StepEndOnWrap also return false, and the caller must then stop. Alpha
 * lives in the top byte of colour: SetAlpha replaces that byte alone, while DarkenColour leaves it
 * be. FadeIn uses objectCounters[0] as its latch, so a behaviour must clear it before fading in
 * again.
 */
#include "fighter/shared_object_conventions.h"

#include <algorithm>

namespace shared_objects {

void GrowParams(CharacterObjectExBase& object, size_t count) {
    object.params.resize(count, 0.0f);
}

void EnsureParams(CharacterObjectExBase& object) {
    if (object.params.size() < kParamCells)
        object.params.resize(kParamCells, 0.0f);
}

void EnterSequence(CharacterObjectExBase& object, float value) {
    // The clamp comes before the narrowing cast: 40000 becomes 32767, where the cast alone would
    // wrap it to a negative index.
    object.SetSequence(static_cast<int16_t>(std::clamp<int32_t>(TruncToInt(value), INT16_MIN, INT16_MAX)));
}

void SetAlpha(AnimationObjectBase& object, int32_t alpha) {
    const auto clamped = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    object.colour = (object.colour & 0x00FFFFFFu) | clamped << 24;
}

void FadeIn(CharacterObjectExBase& object, int32_t a, FadeInShown shown) {
    if (object.objectCounters[0] != 0)
        return;
    if (Alpha(object) > 255 - a) {
        SetAlpha(object, 255);
        object.objectCounters[0] = 1;
        return;
    }
    SetAlpha(object, Alpha(object) + a);
    if (shown == FadeInShown::AtFull && Alpha(object) == 255)
        object.objectCounters[0] = 1;
}

bool FadeOut(CharacterObjectExBase& object, int32_t a) {
    // Strictly below, so an object at alpha 15 with a = 15 drops to 0 and lives one more call; the
    // next one, 0 < 15, ends it.
    if (Alpha(object) < a) {
        End(object);
        return false;
    }
    SetAlpha(object, Alpha(object) - a);
    return true;
}

void Move(AnimationObjectBase& object) {
    object.x += static_cast<float>(object.direction) * object.vx;
    object.y += object.vy;
}

bool StepEndOnWrap(CharacterObjectExBase& object) {
    if (object.StepAnimation()) {
        End(object);
        return false;
    }
    return true;
}

bool SequenceJustBegun(const AnimationObject& object) {
    return object.sequenceElapsed == 0 && object.frameTimer == 0 && object.frameIndex == 0;
}

void SetFilterRgb(AnimationObjectBase& object, int32_t red, int32_t green, int32_t blue) {
    auto byte = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    object.filterColour = (object.filterColour & 0xFF000000u) | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

void DarkenColour(AnimationObjectBase& object, int32_t red, int32_t green, int32_t blue) {
    auto lowered = [&object](int shift, int32_t by) {
        // Each byte is lowered on its own, so no borrow reaches the next channel: 0x10 less 0x20
        // gives 0.
        const auto byte = static_cast<int32_t>((object.colour >> shift) & 0xFFu);
        return static_cast<uint32_t>(std::max(byte - by, 0)) << shift;
    };
    object.colour = (object.colour & 0xFF000000u) | lowered(16, red) | lowered(8, green) | lowered(0, blue);
}

CharacterObjectExBase* Spawn(CharacterObjectExBase& object, int16_t action, float x, float y, int8_t direction,
                             int32_t layer, float p0, float p1, float p2) {
    const float values[] = {p0, p1, p2};
    return object.CreateObject(action, x, y, direction, static_cast<uint8_t>(layer), values, 3);
}

CharacterObjectExBase* SpawnChild(CharacterObjectExBase& object, int16_t action, float x, float y, int8_t direction,
                                  int32_t layer, float p0, float p1, float p2) {
    const float values[] = {p0, p1, p2};
    return object.CreateChildObject(action, x, y, direction, static_cast<uint8_t>(layer), values, 3);
}

}  // namespace shared_objects
