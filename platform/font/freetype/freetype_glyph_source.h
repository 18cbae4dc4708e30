#pragma once

#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

#include "platform/font/glyph_source.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace platform {

// Glyphs from FreeType, fonts found by fontconfig. One FT_Library serves the whole program; every
// FreeType call runs under its lock, so renderers on different threads can share it. Font files
// stay open once used (each opened face gets its own size object over the shared font).
class FreeTypeGlyphSource final : public GlyphSource {
public:
    FreeTypeGlyphSource();
    ~FreeTypeGlyphSource() override;
    FreeTypeGlyphSource(const FreeTypeGlyphSource&) = delete;
    FreeTypeGlyphSource& operator=(const FreeTypeGlyphSource&) = delete;

    std::unique_ptr<GlyphFace> OpenFace(const GlyphFaceRequest& request) override;

    // Faces larger than this are refused: their bitmaps would not fit any texture.
    static constexpr int32_t kMaxHeight = 1024;

private:
    struct Match {
        std::string file;
        int index = 0;
        bool embolden = false;
        bool oblique = false;
    };
    using MatchKey = std::tuple<std::string, std::string, int32_t, bool>;

    bool FindFont(const GlyphFaceRequest& request, Match& match);
    FT_Face LoadFont(const Match& match);

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    bool fontconfigUsed_ = false;
    std::map<MatchKey, Match> matches_;
    std::map<std::pair<std::string, int>, FT_Face> fonts_;

    friend class FreeTypeGlyphFace;
};

}  // namespace platform
