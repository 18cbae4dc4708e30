#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"

class CardDeck;

// The banner that slides a card's bar and name onto the screen when the card is used: the name
// shrinks into place while the bar fades in, the banner rises from y 360 to about y 55, stays
// for its hold time and fades out to its side. Two per HUD, one per side. Game thread only.
class CCardNameBanner {
public:
    // Stores the deck and side; the bar shows the whole card bar picture; hidden.
    void Setup(CardDeck* deck, uint8_t bannerSide);
    // frames 0 hides the banner (it fades out) and returns 0. Otherwise shows card id for
    // frames after its entry (a negative hold keeps it until the next Show) and returns frames;
    // a card found in neither the deck's table nor the common table shows nothing.
    int32_t Show(uint16_t id, int32_t frames);
    void Update();
    void Draw();

    CardDeck* owner = nullptr;
    CSprite barSprite;
    CSprite nameSprite;
    int32_t frameCounter = 0;
    uint8_t barAlpha = 0;
    uint8_t nameAlpha = 0;
    uint8_t side = 0;  // 0 left, 1 right (mirrored placement)
    float x = 0.0f;
    float y = 0.0f;
    float riseSpeed = 0.0f;
    float scale = 1.0f;
    uint8_t active = 0;
    int32_t holdFrames = 0;
};
