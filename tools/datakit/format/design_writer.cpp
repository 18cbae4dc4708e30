/*
 * Serialises a layout design, pictures first and then objects, and builds the object records that
 * go into it. EncodeDesignFile picks each object's payload by its type, so a record's type decides
 * which of its fields reach the file. The record functions set the fields their type needs and
 * leave the others at their defaults; the gauge, number and placed-sprite ones start from
 * DesignSpriteRecord.
 */
#include "tools/datakit/format/design_writer.h"

#include <string>

#include "tools/datakit/format/byte_writer.h"
#include "tools/datakit/format/datakit_error.h"

std::vector<uint8_t> EncodeDesignFile(const DesignFile& file) {
    std::vector<uint8_t> out;
    AppendBytes(out, file.firstWord);
    AppendBytes(out, static_cast<uint32_t>(file.pictures.size()));
    for (const DesignPicture& picture : file.pictures) {
        if (picture.name.size() >= kDesignNameLimit)
            throw DataKitError("design picture name too long: " + picture.name);
        // The name is stored as its length and its bytes, with no terminator.
        AppendBytes(out, static_cast<uint32_t>(picture.name.size()));
        out.insert(out.end(), picture.name.begin(), picture.name.end());
        for (int32_t value : {picture.x, picture.y, picture.width, picture.height})
            AppendBytes(out, value);
    }
    AppendBytes(out, static_cast<uint32_t>(file.objects.size()));
    for (const DesignObjectRecord& object : file.objects) {
        AppendBytes(out, object.id);
        AppendBytes(out, object.type);
        // An anchor is a bare position: its picture and flags, if set, are not written.
        if (object.type == kDesignAnchor) {
            AppendBytes(out, object.x);
            AppendBytes(out, object.y);
        } else if (object.type == kDesignNumber) {
            // A number has no flags in its payload, unlike the other objects with a picture. The
            // order of this list is the order in the file.
            AppendBytes(out, object.picture);
            for (int32_t value : {object.x, object.y, object.cellWidth, object.cellHeight, object.columns,
                                  object.spacing, object.digits, object.decimals})
                AppendBytes(out, value);
        } else if (object.HasPicture()) {
            AppendBytes(out, object.picture);
            AppendBytes(out, object.x);
            AppendBytes(out, object.y);
            AppendBytes(out, object.flags);
        }
    }
    return out;
}

DesignObjectRecord DesignSpriteRecord(uint32_t id, uint32_t picture, int32_t x, int32_t y, uint32_t flags) {
    DesignObjectRecord object;
    object.id = id;
    object.type = kDesignSprite;
    object.picture = picture;
    object.x = x;
    object.y = y;
    object.flags = flags;
    return object;
}

DesignObjectRecord DesignAnchorRecord(uint32_t id, int32_t x, int32_t y) {
    DesignObjectRecord object;
    object.id = id;
    object.type = kDesignAnchor;
    object.x = x;
    object.y = y;
    return object;
}

DesignObjectRecord DesignGageRecord(uint32_t id, uint32_t picture, int32_t kind, int32_t x, int32_t y, uint32_t flags) {
    DesignObjectRecord object = DesignSpriteRecord(id, picture, x, y, flags);
    // The kind is an offset from the first gauge type, so kind 2 is stored as kDesignGageFirst +
    // 2.
    object.type = static_cast<uint8_t>(kDesignGageFirst + kind);
    return object;
}

DesignObjectRecord DesignNumberRecord(uint32_t id, uint32_t picture, int32_t x, int32_t y, int32_t cellWidth,
                                      int32_t cellHeight, int32_t columns, int32_t digits) {
    // Spacing and decimals are not parameters and keep the record's defaults; a caller that needs
    // others sets them on the result.
    DesignObjectRecord object = DesignSpriteRecord(id, picture, x, y);
    object.type = kDesignNumber;
    object.cellWidth = cellWidth;
    object.cellHeight = cellHeight;
    object.columns = columns;
    object.digits = digits;
    return object;
}

DesignObjectRecord DesignPlacedSpriteRecord(const DesignFile& file, uint32_t id, uint32_t picture, int32_t x,
                                            int32_t y) {
    // The picture must already be in the file's list, as at() throws std::out_of_range for an
    // index beyond it.
    const DesignPicture& rect = file.pictures.at(picture);
    // For a picture at (64, 32) in its texture that should show at (100, 50), the object is stored
    // at (36, 18).
    return DesignSpriteRecord(id, picture, x - rect.x, y - rect.y);
}
