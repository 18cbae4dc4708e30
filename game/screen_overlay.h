#pragma once

#include <cstdint>

// The full-screen colour overlay that lies over the scene and under the menus.
class ScreenOverlay {
public:
    // The level rises by 1/frames per frame until 1; frames <= 0 covers at once.
    void FadeTo(uint32_t argb, int32_t frames);
    // The level falls by 1/frames per frame until 0; frames <= 0 clears at once.
    void FadeFrom(uint32_t argb, int32_t frames);
    bool IsFadingTo() const { return step_ > 0.0f; }
    // One frame of the fade.
    void Update();

    float Level() const { return level_; }
    // The colour to draw: the overlay's RGB with its alpha scaled by the level.
    uint32_t DrawColour() const;

private:
    float level_ = 0.0f;
    float step_ = 0.0f;
    uint32_t colour_ = 0;
};
