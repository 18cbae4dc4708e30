/*
 * Turns a font request into a file through fontconfig, opens the file with FreeType and renders
 * glyphs as 17-level grey bitmaps. OpenFace runs FindFont and then LoadFont, which cache matches
 * and open fonts in maps kept as long as the source lives. A returned face owns only its FT_Size;
 * the FT_Face under it is shared with other faces of the same font, so opening, rendering and
 * destroying a face all take the source's mutex. Faces must be destroyed before the source,
 * because their destructor uses that mutex and the shared font.
 */
#include "platform/font/freetype/freetype_glyph_source.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <cstdlib>

namespace platform {

class FreeTypeGlyphFace final : public GlyphFace {
public:
    FreeTypeGlyphFace(FreeTypeGlyphSource& source, FT_Face font, FT_Size size, bool embolden, bool oblique)
        : source_(source), font_(font), size_(size), embolden_(embolden), oblique_(oblique) {
        // FreeType metrics count 1/64 pixels, so 832 gives 13. The size must already have been
        // requested when the constructor runs, as OpenFace does.
        ascent_ = static_cast<int32_t>(size->metrics.ascender >> 6);
    }
    ~FreeTypeGlyphFace() override {
        std::lock_guard lock(source_.mutex_);
        FT_Done_Size(size_);
    }

    int32_t Ascent() const override { return ascent_; }

    bool GetGlyph(char32_t code, GlyphBitmap& glyph) override {
        std::lock_guard lock(source_.mutex_);
        // Another face over the same font may have activated its own size since the last call, so
        // this one is set again before the load.
        if (FT_Activate_Size(size_) != 0)
            return false;
        const FT_UInt index = FT_Get_Char_Index(font_, code);
        if (index == 0)
            return false;
        // Outlines only: the embedded strikes of CJK fonts are one-bit and would lose the grey edges.
        if (FT_Load_Glyph(font_, index, FT_LOAD_NO_BITMAP) != 0)
            return false;
        // The slot belongs to the shared font and the next load overwrites it, so the pixels are
        // copied out before the lock is released. Slanting and emboldening change the outline and
        // must come before rendering; emboldening also widens the advance that CopyBitmap reads.
        FT_GlyphSlot slot = font_->glyph;
        if (oblique_)
            FT_GlyphSlot_Oblique(slot);
        if (embolden_)
            FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
            return false;
        return CopyBitmap(slot, glyph);
    }

private:
    static bool CopyBitmap(FT_GlyphSlot slot, GlyphBitmap& glyph) {
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.originX = slot->bitmap_left;
        glyph.originY = slot->bitmap_top;
        glyph.width = static_cast<int32_t>(bitmap.width);
        glyph.height = static_cast<int32_t>(bitmap.rows);
        glyph.advance = static_cast<int32_t>(slot->advance.x >> 6);
        // Zero-filling replaces whatever a reused glyph held. An unknown pixel mode returns false
        // with the metrics already written, so the glyph is valid only after true.
        glyph.levels.assign(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height), 0);
        if (glyph.levels.empty())
            return true;  // a blank glyph (the space) is a glyph all the same
        const int pitch = std::abs(bitmap.pitch);
        for (int32_t y = 0; y < glyph.height; ++y) {
            // A negative pitch stores the rows bottom-up.
            const int32_t memoryRow = bitmap.pitch >= 0 ? y : glyph.height - 1 - y;
            const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(memoryRow) * pitch;
            uint8_t* out = &glyph.levels[static_cast<size_t>(y) * static_cast<size_t>(glyph.width)];
            for (int32_t x = 0; x < glyph.width; ++x) {
                uint8_t coverage = 0;
                switch (bitmap.pixel_mode) {
                case FT_PIXEL_MODE_MONO:
                    // One bit per pixel, leftmost in the high bit: x = 10 tests mask 0x20 of byte
                    // 1.
                    coverage = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_GRAY:
                    // Other grey counts are stretched to 0..255: with 5 greys a value of 2 gives 2
                    // * 255 / 4 = 127, which becomes level 8. The inner test keeps the divisor
                    // above zero.
                    coverage = bitmap.num_grays == 256
                                   ? row[x]
                                   : static_cast<uint8_t>(row[x] * 255 / (bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 1));
                    break;
                default:
                    return false;
                }
                out[x] = CoverageToLevel(coverage);
            }
        }
        return true;
    }

    FreeTypeGlyphSource& source_;
    FT_Face font_;
    FT_Size size_;
    bool embolden_;
    bool oblique_;
    int32_t ascent_ = 0;
};

FreeTypeGlyphSource::FreeTypeGlyphSource() {
    if (FT_Init_FreeType(&library_) != 0)
        library_ = nullptr;
}

FreeTypeGlyphSource::~FreeTypeGlyphSource() {
    for (auto& [key, font] : fonts_)
        FT_Done_Face(font);
    if (library_ != nullptr)
        FT_Done_FreeType(library_);
    // fontconfig keeps its configuration until told otherwise; give it back with the source.
    if (fontconfigUsed_)
        FcFini();
}

bool FreeTypeGlyphSource::FindFont(const GlyphFaceRequest& request, Match& match) {
    const int32_t weight = request.weight > 0 ? request.weight : 400;
    // Height is left out of the key, so one match serves every size. The weight is normalized
    // first, so 0 and 400 share an entry. An entry with an empty file records a failed search,
    // which is then not repeated.
    const MatchKey key{request.faceName, request.language, weight, request.italic};
    if (auto found = matches_.find(key); found != matches_.end()) {
        match = found->second;
        return !match.file.empty();
    }

    fontconfigUsed_ = true;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return false;
    if (!request.faceName.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.faceName.c_str()));
    FcLangSet* languages = request.language.empty() ? nullptr : FcLangSetCreate();
    if (languages != nullptr) {
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(request.language.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    // fontconfig has its own weight scale: 400 becomes 80 and 700 becomes 200.
    const int wantedWeight = FcWeightFromOpenType(weight);
    FcPatternAddInteger(pattern, FC_WEIGHT, wantedWeight);
    const int wantedSlant = request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
    FcPatternAddInteger(pattern, FC_SLANT, wantedSlant);
    // The properties steer the choice but do not filter it: FcFontMatch returns the nearest font,
    // which need not be fixed-width.
    FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    match = Match{};
    if (font != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
            match.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &match.index);
        // fontconfig says when a face must be made bold or slanted by hand (as GDI would do it).
        FcBool embolden = FcFalse;
        if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
            match.embolden = embolden == FcTrue;
        FcMatrix* shear = nullptr;
        // Only the presence of a shear counts; its amount is dropped, since FT_GlyphSlot_Oblique
        // applies a slant of its own.
        match.oblique = request.italic && FcPatternGetMatrix(font, FC_MATRIX, 0, &shear) == FcResultMatch &&
                        shear != nullptr && shear->xy != 0;
        FcPatternDestroy(font);
    }
    matches_[key] = match;
    return !match.file.empty();
}

// The index is part of the key because one collection file can hold several fonts. The map owns
// the returned font, so callers must not close it. A failed open is not stored and is tried again
// on the next request.
FT_Face FreeTypeGlyphSource::LoadFont(const Match& match) {
    const auto key = std::make_pair(match.file, match.index);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    FT_Face font = nullptr;
    if (FT_New_Face(library_, match.file.c_str(), match.index, &font) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(font)) {
        FT_Done_Face(font);
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

std::unique_ptr<GlyphFace> FreeTypeGlyphSource::OpenFace(const GlyphFaceRequest& request) {
    if (request.height <= 0 || request.height > kMaxHeight)
        return nullptr;
    std::lock_guard lock(mutex_);
    if (library_ == nullptr)
        return nullptr;
    Match match;
    if (!FindFont(request, match))
        return nullptr;
    FT_Face font = LoadFont(match);
    if (font == nullptr)
        return nullptr;
    FT_Size size = nullptr;
    if (FT_New_Size(font, &size) != 0)
        return nullptr;
    // A positive GDI font height is the cell height: ascent plus descent.
    FT_Size_RequestRec sizeRequest{};
    // FreeType takes 1/64 pixels here, so a height of 16 becomes 1024. The width stays zero, which
    // makes it follow the scale of the height.
    sizeRequest.type = FT_SIZE_REQUEST_TYPE_CELL;
    sizeRequest.height = static_cast<FT_Long>(request.height) << 6;
    // FT_Request_Size works on the font's active size, so the new one is activated first;
    // otherwise a size belonging to another face would be changed.
    if (FT_Activate_Size(size) != 0 || FT_Request_Size(font, &sizeRequest) != 0) {
        FT_Done_Size(size);
        return nullptr;
    }
    return std::make_unique<FreeTypeGlyphFace>(*this, font, size, match.embolden, match.oblique);
}

GlyphSource& SystemGlyphSource() {
    static FreeTypeGlyphSource source;
    return source;
}

}  // namespace platform
