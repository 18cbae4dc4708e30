/*
 * Runs a colour fade as a level from 0 to 1 that a signed step moves on each update and that
 * scales the overlay's alpha.
 */
#include "game/screen_overlay.h"

void ScreenOverlay::FadeTo(uint32_t argb, int32_t frames) {
    colour_ = argb;
    if (frames <= 0) {
        level_ = 1.0f;
        step_ = 0.0f;
    } else {
        step_ = 1.0f / static_cast<float>(frames);
    }
}

void ScreenOverlay::FadeFrom(uint32_t argb, int32_t frames) {
    colour_ = argb;
    if (frames <= 0) {
        level_ = 0.0f;
        step_ = 0.0f;
    } else {
        step_ = -1.0f / static_cast<float>(frames);
    }
}

void ScreenOverlay::Update() {
    if (step_ == 0.0f)
        return;
    level_ += step_;
    // The tests are strict: with 4 frames the level is 1 after the fourth update, and the fifth
    // clamps it and ends the fade.
    if (level_ > 1.0f) {
        level_ = 1.0f;
        step_ = 0.0f;
    } else if (level_ < 0.0f) {
        level_ = 0.0f;
        step_ = 0.0f;
    }
}

uint32_t ScreenOverlay::DrawColour() const {
    auto alpha = static_cast<uint32_t>(static_cast<float>(colour_ >> 24) * level_);
    return (alpha << 24) | (colour_ & 0x00FFFFFFu);
}
