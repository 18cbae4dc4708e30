/*
 * Holds the card state shared by all tables and loads or frees the common part of it.
 * LoadCommonCards must set the font before it reads the common table, because reading that table
 * draws the card names with it. UnloadCommonCards returns everything but the font and the picture
 * size to empty, which is why a load can begin by calling it.
 */
#include "fighter/card_catalog.h"

#include <cstdio>

#include "engine/gfx/font_desc.h"
#include "engine/gfx/texture_manager.h"

std::atomic<uint32_t> CardCatalog::imageWidth{0};
std::atomic<uint32_t> CardCatalog::imageHeight{0};
std::deque<ManagedHandle> CardCatalog::commonPictures;
ManagedHandle CardCatalog::cardBarTexture = 0;
CTextRenderer CardCatalog::cardFont;
CardRecordMap CardCatalog::commonCards;

namespace {

constexpr const char* kCommonFolder = "common";
constexpr const char* kCardBarPicture = "data/battle/cardbar.bmp";

// Card names: 14-pixel glyphs with an outline, lines 16 pixels apart (the name row step).
constexpr int32_t kCardFontSize = 14;
constexpr int32_t kCardFontWeight = 300;
constexpr int32_t kCardFontLineSpacing = 2;
constexpr int32_t kCardFontLimit = 100000;

}  // namespace

std::mutex& CardCatalog::FontLock() {
    static std::mutex lock;
    return lock;
}

ManagedHandle LoadCardPicture(const char* folder, uint16_t id) {
    char path[128];
    // The id is padded to at least three digits: 7 gives card007.bmp.
    std::snprintf(path, sizeof path, "data/card/%s/card%03u.bmp", folder, static_cast<unsigned>(id));
    ManagedHandle handle = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    if (!CTextureManagerInstance.CreateFromFile(handle, path, &width, &height))
        return 0;
    // Stored only on success, so a missing picture leaves the last good size in place.
    CardCatalog::imageWidth = width;
    CardCatalog::imageHeight = height;
    return handle;
}

bool LoadCommonCards(uint8_t r, uint8_t g, uint8_t b) {
    // A reload without an unload first must not leak the previous textures.
    UnloadCommonCards();
    // 1.
    if (!CTextureManagerInstance.CreateFromFile(CardCatalog::cardBarTexture, kCardBarPicture, nullptr, nullptr))
        CardCatalog::cardBarTexture = 0;
    // 2.
    FontDesc font;
    font.SetFaceName(kGlyphFaceName);
    font.size = kCardFontSize;
    font.weight = kCardFontWeight;
    font.outline = 1;
    font.lineSpacing = kCardFontLineSpacing;
    font.topRed = 255;
    font.topGreen = 255;
    font.topBlue = 255;
    font.bottomRed = r;
    font.bottomGreen = g;
    font.bottomBlue = b;
    font.limit = kCardFontLimit;
    {
        // The block must end before step 3: LoadFolderCards takes this same mutex to draw the
        // names, and a std::mutex locked twice by one thread would deadlock.
        std::lock_guard<std::mutex> guard(CardCatalog::FontLock());
        CardCatalog::cardFont.SetFont(font);
    }
    // 3. The common table is read through a table of its own, whose records and textures then
    // become the catalogue's.
    CardTable common;
    const bool loaded = common.LoadFolderCards(kCommonFolder, false, true);
    CardCatalog::commonCards = std::move(common.records);
    CardCatalog::commonPictures.insert(CardCatalog::commonPictures.end(), common.pictures.begin(),
                                       common.pictures.end());
    // The catalogue owns these handles now. If the local table still listed them, clearing it
    // would release textures that are in use.
    common.pictures.clear();
    common.records.clear();
    return loaded;
}

void UnloadCommonCards() {
    // Released through this list and not through the records, because up to 16 records share one
    // name texture.
    for (ManagedHandle handle : CardCatalog::commonPictures)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
    CardCatalog::commonPictures.clear();
    if (CardCatalog::cardBarTexture != 0)
        CTextureManagerInstance.Release(CardCatalog::cardBarTexture);
    CardCatalog::cardBarTexture = 0;
    CardCatalog::commonCards.clear();
}
