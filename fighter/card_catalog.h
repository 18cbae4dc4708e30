#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/gfx/text_renderer.h"
#include "fighter/card_table.h"

// The card state every table shares: the common cards, the card bar picture, the font that draws
// card names and the size of the card pictures. The common table is loaded and reloaded only
// outside battles (game start, the deck editor); fighters' tables load on loader threads at any
// time, so the font and the picture size are shared under their own guards.
struct CardCatalog {
    // The size of the card picture loaded last: every card picture has this size.
    static std::atomic<uint32_t> imageWidth;
    static std::atomic<uint32_t> imageHeight;
    static std::deque<ManagedHandle> commonPictures;
    static ManagedHandle cardBarTexture;
    static CTextRenderer cardFont;
    static CardRecordMap commonCards;

    // Held while cardFont draws or changes: two loader threads may make name textures at once.
    static std::mutex& FontLock();
};

// Loads "data/card/<folder>/card%03d.bmp" as a texture; 0 when it cannot be made. A picture that
// loads sets the shared picture size.
ManagedHandle LoadCardPicture(const char* folder, uint16_t id);

// The card bar, the card font (names shaded from white at the top to (r, g, b) at the bottom)
// and the common table with its pictures and names. False when the common table cannot be read.
bool LoadCommonCards(uint8_t r, uint8_t g, uint8_t b);
// Releases the common pictures and the card bar and forgets the common cards.
void UnloadCommonCards();
