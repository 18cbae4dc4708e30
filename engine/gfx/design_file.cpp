/*
 * Turns the bytes of a design file into picture and object records in one forward pass: header,
 * pictures, object count, objects. Each record is built in a local and appended only once it has
 * been read and checked, so a failure leaves the caller's DesignFile with the whole records before
 * it. Failures go through one helper that stores a reason and yields false.
 */
#include "engine/gfx/design_file.h"

#include "engine/io/byte_reader.h"

namespace {

// A null error is allowed: the reason is dropped and the result is still false.
bool Fail(std::string* error, const std::string& reason) {
    if (error)
        *error = reason;
    return false;
}

bool ReadObject(ByteReader& reader, uint32_t pictureCount, DesignObjectRecord& object, std::string* error) {
    if (!reader.Read(object.id) || !reader.Read(object.type))
        return Fail(error, "the file ends inside an object");
    // The type decides the payload: a type above 6 takes no branch below, so whole stays true and
    // just the id and type are consumed.
    bool whole = true;
    if (object.type == kDesignAnchor) {
        whole = reader.Read(object.x) && reader.Read(object.y);
    } else if (object.type == kDesignNumber) {
        whole = reader.Read(object.picture) && reader.Read(object.x) && reader.Read(object.y) &&
                reader.Read(object.cellWidth) && reader.Read(object.cellHeight) && reader.Read(object.columns) &&
                reader.Read(object.spacing) && reader.Read(object.digits) && reader.Read(object.decimals);
    } else if (object.HasPicture()) {
        whole =
            reader.Read(object.picture) && reader.Read(object.x) && reader.Read(object.y) && reader.Read(object.flags);
    }
    if (!whole)
        return Fail(error, "the file ends inside object " + std::to_string(object.id));
    // Indexes count from 0: with 3 pictures, 0 to 2 pass and 3 fails, and a file without pictures
    // rejects an object that needs one.
    if (object.HasPicture() && object.picture >= pictureCount)
        return Fail(error, "object " + std::to_string(object.id) + " names picture " + std::to_string(object.picture) +
                               " of " + std::to_string(pictureCount));
    return true;
}

}  // namespace

bool ParseDesignFile(const uint8_t* bytes, size_t size, DesignFile& file, std::string* error) {
    // Old contents go first, so even a failed parse does not mix them with the new.
    file = DesignFile{};
    ByteReader reader(bytes, size);
    uint32_t pictureCount = 0;
    if (!reader.Read(file.firstWord) || !reader.Read(pictureCount))
        return Fail(error, "the file is shorter than its header");
    for (uint32_t i = 0; i < pictureCount; ++i) {
        DesignPicture picture;
        uint32_t length = 0;
        if (!reader.Read(length))
            return Fail(error, "the file ends inside picture " + std::to_string(i));
        // Checked before the resize, so a corrupt length cannot ask for a huge buffer; 259 is the
        // longest accepted.
        if (length >= kDesignNameLimit)
            return Fail(error, "picture " + std::to_string(i) + " has a name of " + std::to_string(length) + " bytes");
        picture.name.resize(length);
        if (!reader.ReadBytes(picture.name.data(), length) || !reader.Read(picture.x) || !reader.Read(picture.y) ||
            !reader.Read(picture.width) || !reader.Read(picture.height))
            return Fail(error, "the file ends inside picture " + std::to_string(i));
        // A name stops at its first zero byte, as the fixed buffer read it.
        picture.name.resize(picture.name.find('\0') == std::string::npos ? length : picture.name.find('\0'));
        file.pictures.push_back(std::move(picture));
    }
    uint32_t objectCount = 0;
    if (!reader.Read(objectCount))
        return Fail(error, "the file ends before its object count");
    for (uint32_t i = 0; i < objectCount; ++i) {
        DesignObjectRecord object;
        if (!ReadObject(reader, pictureCount, object, error))
            return false;
        file.objects.push_back(object);
    }
    return true;
}
