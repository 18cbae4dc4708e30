/*
 * Turns a parsed design file into a list of drawable objects and draws them in file order. Load
 * reads and parses, Build creates the textures and objects, and Clear undoes Build. Objects with a
 * non-zero id can be looked up, which also lets a drawing call stop at one of them. The drawing
 * calls share one cursor, so a call that stops midway decides where the next one starts; the
 * colour calls ignore the cursor and reach every object.
 */
#include "engine/gfx/design_base.h"

#include <cstdio>

#include "engine/gfx/design_file.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/file_reader.h"
#include "engine/io/module_folder.h"

void CDesignBase::Load(const char* path) {
    if (!path)
        return;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        std::fprintf(stderr, "design \"%s\": cannot be read\n", path);
        return;
    }
    DesignFile file;
    std::string error;
    // A parse error does not end the load: Build still gets whatever the parser left in file.
    if (!ParseDesignFile(bytes.data(), bytes.size(), file, &error))
        std::fprintf(stderr, "design \"%s\": %s; the rest is left out\n", path, error.c_str());
    std::string folder;
    SplitPath(path, &folder, nullptr);
    Build(file, folder);
}

void CDesignBase::Build(const DesignFile& file, const std::string& folder) {
    // Indexed by a record's picture number for this file alone, while textures_ gathers the
    // handles of every Build until Clear releases them.
    std::vector<ManagedHandle> pictureTextures;
    for (const DesignPicture& picture : file.pictures) {
        ManagedHandle handle = 0;
        CTextureManagerInstance.CreateFromFile(handle, (folder + picture.name).c_str(), nullptr, nullptr);
        pictureTextures.push_back(handle);
        textures_.push_back(handle);
    }
    for (const DesignObjectRecord& record : file.objects) {
        std::unique_ptr<CDesignObjectBase> object;
        const bool mirrored = (record.flags & 1u) != 0;
        if (record.type == kDesignSprite) {
            const DesignPicture& picture = file.pictures[record.picture];
            auto sprite = std::make_unique<CDesignSprite>();
            // The picture is drawn at the object's position moved by its own place in the texture
            // (a damaged file's place at the int range's lowest value has no negation: the highest).
            const auto negated = [](int32_t value) { return value == INT32_MIN ? INT32_MAX : -value; };
            // With picture.x at 64 and the object at x 100, the offset is -64 and the picture's
            // left edge lands at 164.
            sprite->sprite.Create(pictureTextures[record.picture], picture.x, picture.y, picture.width,
                                    picture.height, negated(picture.x), negated(picture.y));
            if (mirrored) {
                sprite->sprite.scaleX = -1.0f;
                sprite->sprite.scaleY = 1.0f;
            }
            object = std::move(sprite);
        } else if (record.type == kDesignAnchor) {
            object = std::make_unique<CDesignObjectBase>();
        } else if (record.type >= kDesignGageFirst && record.type <= kDesignGageLast) {
            const DesignPicture& picture = file.pictures[record.picture];
            auto gage = std::make_unique<CDesignGage>();
            // The type's distance from kDesignGageFirst selects the gauge variant, counted from 0.
            gage->gage.Create(pictureTextures[record.picture], picture.width, picture.height,
                                  record.type - kDesignGageFirst);
            if (mirrored) {
                gage->gage.scaleX = -1.0f;
                gage->gage.scaleY = 1.0f;
            }
            object = std::move(gage);
        } else if (record.type == kDesignNumber) {
            auto number = std::make_unique<CDesignNumber>();
            CNumber& digits = number->number;
            digits.cellWidth = static_cast<float>(record.cellWidth);
            digits.spacing = static_cast<float>(record.spacing);
            digits.scale = 1.0f;
            digits.columns = record.columns;
            digits.digitCount = record.digits;
            digits.decimals = record.decimals;
            digits.plus = 0;
            digits.sheet.Create(pictureTextures[record.picture], 0, 0, record.cellWidth, record.cellHeight, 0, 0);
            object = std::move(number);
        } else {
            // A record of any other type adds no object, and its id is not entered.
            continue;
        }
        object->x = static_cast<float>(record.x);
        object->y = static_cast<float>(record.y);
        const auto id = static_cast<int32_t>(record.id);
        if (id != 0) {
            // For a duplicate id emplace keeps the first object; later ones stay in the list but
            // cannot be looked up. The raw pointer stays valid when the unique_ptr moves into
            // objects_.
            ids_.emplace(id, object.get());
            object->visible = 0;
        }
        objects_.push_back(std::move(object));
    }
    cursor_ = 0;
}

void CDesignBase::Clear() {
    // Objects go from last to first, and before the textures they were created with.
    while (!objects_.empty())
        objects_.pop_back();
    ids_.clear();
    cursor_ = 0;
    for (ManagedHandle handle : textures_)
        CTextureManagerInstance.Release(handle);
    textures_.clear();
}

// Draws from the cursor through last and leaves the cursor just after it. With five objects and
// last at index 2, a first call draws 0 to 2 and leaves 3; a Draw after it draws 3 and 4 and
// returns the cursor to 0. When last is null, already passed or the final object, drawing runs to
// the end and the cursor also returns to 0.
template <typename DrawFn>
void CDesignBase::DrawFromCursor(const CDesignObjectBase* last, DrawFn&& draw) {
    while (cursor_ < objects_.size()) {
        CDesignObjectBase* object = objects_[cursor_++].get();
        draw(*object);
        if (object == last && cursor_ < objects_.size())
            return;
    }
    cursor_ = 0;
}

void CDesignBase::DrawAtUpTo(float dx, float dy, int32_t id) {
    DrawFromCursor(FindObject(id), [dx, dy](CDesignObjectBase& object) { object.DrawAt(dx, dy); });
}

void CDesignBase::DrawAt(float dx, float dy) {
    DrawFromCursor(nullptr, [dx, dy](CDesignObjectBase& object) { object.DrawAt(dx, dy); });
}

void CDesignBase::DrawUpTo(int32_t id) {
    // An id that is not in the map gives null, so everything that remains is drawn.
    DrawFromCursor(FindObject(id), [](CDesignObjectBase& object) { object.Draw(); });
}

void CDesignBase::Draw() {
    DrawFromCursor(nullptr, [](CDesignObjectBase& object) { object.Draw(); });
}

void CDesignBase::SetColor(uint32_t argb) {
    for (auto& object : objects_)
        object->SetColor(argb);
}

void CDesignBase::SetVertexColors(const uint32_t colors[4]) {
    for (auto& object : objects_)
        object->SetVertexColors(colors);
}

void CDesignBase::ModulateColor(uint32_t argb) {
    for (auto& object : objects_)
        object->ModulateColor(argb);
}

void CDesignBase::FindObject(CDesignObjectBase*& object, int32_t id) const {
    object = FindObject(id);
}

CDesignObjectBase* CDesignBase::FindObject(int32_t id) const {
    auto found = ids_.find(id);
    return found != ids_.end() ? found->second : nullptr;
}
