#pragma once

#include <cstdint>
#include <deque>

#include "engine/effect/animation_object.h"

// The transformed sprite of a fighter as it was drawn, before the battle camera.
using FighterSprite = decltype(AnimationObjectBase::sprite);

// A trail of a fighter's earlier poses, captured by its sprite transform every frame and drawn
// behind it, older poses fainter. Draw-side state: nothing of the simulation reads it.
class CAfterimageList {
public:
    struct Entry {
        FighterSprite sprite;
        int8_t blendKind = 0;  // 0, 1, 2: renderer blend mode 1, 2, 3
    };

    // A copy of the sprite; the oldest entry goes when the list then exceeds its capacity.
    void Push(const FighterSprite& sprite, int8_t blendKind);
    void PopFront();
    // Every interval-th entry, oldest first, at alpha x index / capacity through the camera.
    void Draw();
    void Clear() { entries.clear(); }
    uint32_t Count() const { return static_cast<uint32_t>(entries.size()); }

    std::deque<Entry> entries;  // oldest first
    // An empty list's own defaults, interval 5 and capacity 15. The fighter's constructor names
    // the two figures the other way round (capacity 5, interval 15); the list's own are taken, a
    // settled choice: a fighter keeps 15 afterimages, and each start of afterimages sets its own
    // interval (StartAfterimages).
    uint8_t interval = 5;
    int16_t capacity = 15;
    uint32_t colourMask = 0xFFFFFFFFu;  // ANDed into each captured colour when drawn
};
