/*
 * Fills in the defaults of a text style and copies face names into its fixed buffer.
 */
#include "engine/gfx/font_desc.h"

#include <cstring>
#include <string_view>

#include "engine/util/utf8.h"

FontDesc::FontDesc()
    : faceName{},
      topRed(0),
      bottomRed(0),
      topGreen(0),
      bottomGreen(0),
      topBlue(0),
      bottomBlue(0),
      size(0),
      weight(400),
      italic(0),
      outline(0),
      wrap(0),
      limit(0),
      leftMargin(0),
      topMargin(0),
      characterSpacing(0),
      lineSpacing(0) {
    SetFaceName(kGlyphFaceName);
}

void FontDesc::SetFaceName(const char* name) {
    // At most 255 bytes are kept, leaving one for the closing zero; a null name gives an empty
    // one.
    const std::string_view kept = CutUtf8(name != nullptr ? name : "", sizeof(faceName) - 1);
    std::memmove(faceName, kept.data(), kept.size());
    faceName[kept.size()] = '\0';
}
