#pragma once

// The speech balloon of the scenes: a frame of five pictures (two rounded ends, a middle band
// stretched to the text, and two tails) that pops up above the fighter who speaks and grows out
// of its tail point. A new speaker's balloon pops in over 10 frames; the same speaker's next
// balloon eases its width from the old one in 6 steps. The text fades in once the frame stands.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/sprite.h"
#include "script/owned_texture.h"

class CTextRenderer;

struct BalloonEntry {
    OwnedTexture textTexture;
    CSprite textSprite;
    int32_t kind = 0;   // 1 or 2: which tail; another value draws none
    int32_t delay = 0;  // pop-in frames still to come
    int32_t steps = 0;  // width easing steps still to come
    int32_t slot = 0;   // 0..3 anchors to that battle slot's fighter, else fixed screen coordinates
    int32_t textWidth = 0;
    int32_t textHeight = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    uint8_t alpha = 0;
    int32_t targetMiddleWidth = 0;  // leaves 32 pixels of frame each side of the text; may be <= 0
    int32_t middleWidth = 0;
};

// Where a balloon stands on the screen: the body's left edge and top, the tail point (where it
// grows from) and its base.
struct BalloonPlacement {
    float left = 0.0f;
    float top = 0.0f;
    float tailX = 0.0f;
    float base = 0.0f;
};

class SpeechBalloon {
public:
    static constexpr int32_t kPopInFrames = 10;
    static constexpr int32_t kEaseSteps = 6;

    // Loads the five frame pictures.
    SpeechBalloon();
    SpeechBalloon(const SpeechBalloon&) = delete;
    SpeechBalloon& operator=(const SpeechBalloon&) = delete;

    // Replaces the balloon shown with one for the text.
    void Add(const char* text, CTextRenderer* renderer, int32_t kind, int32_t slot, float dx, float dy);
    void Update();
    void Draw();
    void Clear() { balloons_.clear(); }

    // The balloon's place for a speaker standing at screen point (sx, sy) (slot 0..3) or at fixed
    // coordinates, by the frame's sizes.
    BalloonPlacement Place(const BalloonEntry& balloon, bool anchored, float sx, float sy) const;
    // Width of the whole frame.
    int32_t FrameWidth(const BalloonEntry& balloon) const;

    const std::vector<std::unique_ptr<BalloonEntry>>& Balloons() const { return balloons_; }
    int32_t leftWidth = 0;
    int32_t rightWidth = 0;
    int32_t tailWidth = 0;
    uint32_t frameHeight = 0;

private:
    enum Piece { kLeft, kRight, kMiddle, kTail, kTailB, kPieceCount };

    OwnedTexture pictures_[kPieceCount];
    CSprite sprites_[kPieceCount];
    uint32_t widths_[kPieceCount] = {};
    uint32_t heights_[kPieceCount] = {};
    std::vector<std::unique_ptr<BalloonEntry>> balloons_;
};
