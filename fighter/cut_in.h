#pragma once

#include <cstdint>
#include <string>

#include "engine/gfx/sprite.h"

// The fighter's portrait that slides in from its side of the screen when a spell card is
// declared, holds for a frame and fades out. Loaded with the fighter's resources, stepped by the
// fighter's bookkeeping, drawn by the character manager.
class CCutIn {
public:
    CCutIn() = default;
    ~CCutIn();
    CCutIn(const CCutIn&) = delete;
    CCutIn& operator=(const CCutIn&) = delete;

    // "data/stand/cutin/<folder>.bmp" for the character id; side 1 mirrors it. Hidden.
    void Load(int32_t characterId, int32_t ownerSide);
    void LoadFolder(const std::string& folder, int32_t ownerSide);
    // Starts (or restarts) the slide from x -640 at alpha 128.
    void Start();
    void Update();
    // At (x, 32) on the screen while not hidden.
    void Draw();

    static constexpr int32_t kHidden = -1;
    static constexpr int32_t kSlidingIn = 0;
    static constexpr int32_t kArrived = 1;
    static constexpr int32_t kFadingOut = 2;

    ManagedHandle texture = 0;
    CSprite sprite;
    int32_t side = 0;
    int32_t state = kHidden;
    int32_t timer = 0;  // frames spent in the current state
    float x = 0.0f;
    uint8_t alpha = 0;
};
