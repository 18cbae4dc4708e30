/*
 * Shows one line of speech at a time in a frame put together from shared picture pieces. Add
 * renders the text and sets the counters that Update works off in turn: first the pop-in delay or
 * the width easing, then the fade of the text. Draw turns the fighter's position into a screen
 * point, has Place fit the frame around it, and scales the pieces about the tail point. The text
 * stays transparent until both counters are 0.
 */
#include "script/speech_balloon.h"

#include <algorithm>

#include "battle/camera.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"

namespace {

// In the order of the Piece enum, since the constructor uses one index for path, picture and
// sprite.
constexpr const char* kPicturePaths[] = {
    "data/scenario/effect/windowLeft.bmp",    "data/scenario/effect/windowRight.bmp",
    "data/scenario/effect/windowLoop.bmp",    "data/scenario/effect/windowCenter.bmp",
    "data/scenario/effect/windowCenterB.bmp",
};

constexpr uint32_t kTextTextureWidth = 1024;
constexpr uint32_t kTextTextureHeight = 128;
// Pixels of frame left of the text, and above it.
constexpr int32_t kTextInsetX = 32;
constexpr int32_t kTextInsetY = 28;
// Both 32 pixel insets together: a text 200 wide between ends of 40 gets a middle of 200 - 80 + 64
// = 184, so the frame is 264.
constexpr int32_t kFramePadding = 64;
// The body keeps 16 pixels from the screen's sides, the tail 48.
constexpr float kBodyMargin = 16.0f;
constexpr float kBodyRight = 624.0f;
constexpr float kTailMargin = 48.0f;
constexpr float kTailRight = 592.0f;
constexpr int32_t kTextAlphaStep = 30;
constexpr int32_t kTextAlphaFull = 224;
// Must differ from every slot given to Add, or a first balloon would ease from width 0 instead of
// popping in.
constexpr int32_t kNoSlot = -2;

}  // namespace

SpeechBalloon::SpeechBalloon() {
    for (int32_t piece = 0; piece < kPieceCount; ++piece) {
        pictures_[piece].Load(kPicturePaths[piece], widths_[piece], heights_[piece]);
        sprites_[piece].Create(pictures_[piece].Get(), 0, 0, static_cast<int32_t>(widths_[piece]),
                               static_cast<int32_t>(heights_[piece]), 0, 0);
    }
    // Valid only after the loop above, where Load fills in the sizes. The middle picture's height
    // stands for the whole frame.
    leftWidth = static_cast<int32_t>(widths_[kLeft]);
    rightWidth = static_cast<int32_t>(widths_[kRight]);
    tailWidth = static_cast<int32_t>(widths_[kTail]);
    frameHeight = heights_[kMiddle];
}

void SpeechBalloon::Add(const char* text, CTextRenderer* renderer, int32_t kind, int32_t slot, float dx, float dy) {
    // 1.
    int32_t oldSlot = kNoSlot;
    int32_t oldMiddleWidth = 0;
    if (!balloons_.empty()) {
        // Read before clear() destroys the entry. The width is the current one, not the target, so
        // a balloon replaced in mid-easing goes on from what was on screen.
        oldSlot = balloons_.back()->slot;
        oldMiddleWidth = balloons_.back()->middleWidth;
        balloons_.clear();
    }
    // 2.
    auto balloon = std::make_unique<BalloonEntry>();
    uint32_t drawnWidth = 0;
    uint32_t drawnHeight = 0;
    balloon->textTexture.Text(text, renderer, kTextTextureWidth, kTextTextureHeight, drawnWidth, drawnHeight);
    balloon->textSprite.Create(balloon->textTexture.Get(), 0, 0, static_cast<int32_t>(drawnWidth) + 4,
                               static_cast<int32_t>(drawnHeight) + 4, 0, 0);
    // Alpha 0 hides the text; Update sets a colour only once the fade begins.
    balloon->textSprite.SetColor(0);
    balloon->textWidth = static_cast<int32_t>(drawnWidth);
    balloon->textHeight = static_cast<int32_t>(drawnHeight);
    balloon->dx = dx;
    balloon->dy = dy;
    balloon->kind = kind;
    balloon->slot = slot;
    balloon->alpha = 0;
    balloon->targetMiddleWidth = balloon->textWidth - rightWidth - leftWidth + kFramePadding;
    // 3.
    if (slot == oldSlot) {
        // The frame stays at full size and only its width moves. Equal slots outside 0..3 count as
        // the same speaker too.
        balloon->middleWidth = oldMiddleWidth;
        balloon->delay = 0;
        balloon->steps = kEaseSteps;
    } else {
        balloon->middleWidth = balloon->targetMiddleWidth;
        balloon->delay = kPopInFrames;
        balloon->steps = 0;
    }
    balloons_.push_back(std::move(balloon));
}

void SpeechBalloon::Update() {
    for (const std::unique_ptr<BalloonEntry>& entry : balloons_) {
        BalloonEntry& b = *entry;
        // 1.
        if (b.delay > 0) {
            // The first Update leaves 9, which Draw shows at scale 0.1; the tenth leaves 0 and
            // full size.
            --b.delay;
        } else if (b.steps > 0) {
            --b.steps;
        } else {
            // "alpha + 30, but 255 once it passes 224": the sum is what passes, so the text goes
            // 30, 60, ... 210 and then straight to 255 (full on its 8th frame of fading), never
            // showing 240. The balloon's summary counts "full opacity 9 frames later", which no
            // reading of the step gives exactly; the step's own words are kept.
            const int32_t alpha = b.alpha + kTextAlphaStep;
            b.alpha = static_cast<uint8_t>(alpha > kTextAlphaFull ? 255 : alpha);
            b.textSprite.SetColor(static_cast<uint32_t>(b.alpha) << 24 | 0xFFFFFFu);
        }
        // 2.
        const int32_t target = std::max(b.targetMiddleWidth, 0);
        // The counter has already dropped, so the divisors run 5, 4, 3, 2, 1. From 100 to 200 the
        // width goes 120, 140, 160, 180, 200; the division by 1 takes up whatever integer rounding
        // left over.
        if (b.steps > 0)
            b.middleWidth -= (b.middleWidth - target) / b.steps;
        else
            b.middleWidth = target;
    }
}

int32_t SpeechBalloon::FrameWidth(const BalloonEntry& balloon) const {
    return leftWidth + rightWidth + std::max(0, balloon.middleWidth);
}

BalloonPlacement SpeechBalloon::Place(const BalloonEntry& balloon, bool anchored, float sx, float sy) const {
    const int32_t w = FrameWidth(balloon);
    const auto height = static_cast<int32_t>(frameHeight);
    BalloonPlacement place;
    if (!anchored) {
        place.left = balloon.dx;
        place.top = balloon.dy;
        place.tailX = balloon.dx + static_cast<float>(w / 2);
        place.base = balloon.dy + static_cast<float>(height / 2);
        return place;
    }
    const float rightmost = kBodyRight - static_cast<float>(w);
    // A frame wider than 608 cannot keep both margins, and std::clamp needs its low bound not
    // above the high one. It is centred instead: width 640 gives (-16 + 16) / 2 = 0.
    if (rightmost < kBodyMargin)
        place.left = (rightmost + kBodyMargin) / 2.0f;
    else
        place.left = std::clamp(sx - static_cast<float>(w / 2), kBodyMargin, rightmost);
    place.tailX = sx;
    // Limited apart from the body, so near a screen edge the tail can sit off the body's centre.
    // The right limit allows for the tail's width because Draw puts its left edge at tailX.
    if (sx < kTailMargin)
        place.tailX = kTailMargin;
    else if (sx > kTailRight - static_cast<float>(tailWidth))
        place.tailX = kTailRight - static_cast<float>(tailWidth);
    place.top = sy - static_cast<float>(height);
    place.base = sy;
    return place;
}

void SpeechBalloon::Draw() {
    const auto height = static_cast<float>(frameHeight);
    for (const std::unique_ptr<BalloonEntry>& entry : balloons_) {
        const BalloonEntry& b = *entry;
        // 1. A balloon anchored to a slot that holds no fighter is not drawn.
        const bool anchored = b.slot >= 0 && b.slot < CCharacterManager::kSlotCount;
        float sx = 0.0f;
        float sy = 0.0f;
        if (anchored) {
            const Character* fighter =
                CCharacterManagerInstance != nullptr ? CCharacterManagerInstance->GetCharacter(b.slot) : nullptr;
            if (fighter == nullptr)
                continue;
            // For an anchored balloon dx and dy are offsets in the fighter's coordinates and scale
            // with the camera. The fighter's y counts upwards, the screen's downwards, hence the
            // minus.
            sx = (fighter->x + b.dx + CCameraInstance.translateX) * CCameraInstance.scale;
            sy = (b.dy - fighter->y + CCameraInstance.translateY) * CCameraInstance.scale;
        }
        const BalloonPlacement place = Place(b, anchored, sx, sy);
        // 2.
        const float k = std::clamp(static_cast<float>(kPopInFrames - b.delay) / kPopInFrames, 0.0f, 1.0f);
        // 3. Every piece grows out of the tail point.
        const float fromLeft = place.tailX - place.left;
        // originX is the distance from the piece's left edge to the tail point. With left 100,
        // tailX 300, an end of 40 and a middle of 184, the origins are 200, 160 and -24. The
        // sprites are shared, so each draw sets origin and scale anew.
        const auto drawPiece = [&](CSprite& sprite, float originX) {
            sprite.originX = originX;
            sprite.originY = height;
            sprite.scaleX = k;
            sprite.scaleY = k;
            sprite.Draw(place.tailX, place.base);
        };
        drawPiece(sprites_[kLeft], fromLeft);
        const auto left = static_cast<float>(leftWidth);
        // Tests the target, not the current width: a short text loses its middle band at once,
        // even while middleWidth is still easing down.
        if (b.targetMiddleWidth > 0) {
            sprites_[kMiddle].Create(pictures_[kMiddle].Get(), 0, 0, b.middleWidth, static_cast<int32_t>(frameHeight),
                                     0, 0);
            drawPiece(sprites_[kMiddle], fromLeft - left);
            drawPiece(sprites_[kRight], fromLeft - left - static_cast<float>(b.middleWidth));
        } else {
            drawPiece(sprites_[kRight], fromLeft - left);
        }
        if (b.kind == 1 || b.kind == 2)
            drawPiece(sprites_[b.kind == 1 ? kTail : kTailB], 0.0f);
        // 4. A short text is centred between the two ends.
        const int32_t textShift = b.targetMiddleWidth > 0 ? 0 : -(b.targetMiddleWidth / 2);
        // With ends of 64, a text 40 wide has target -24 and shift 12, so it starts at 44 and
        // leaves 44 of the 128 on either side. The entry is const here, so a copy is drawn.
        CSprite text = b.textSprite;
        text.Draw(place.left + static_cast<float>(kTextInsetX + textShift), place.top + kTextInsetY);
    }
}
