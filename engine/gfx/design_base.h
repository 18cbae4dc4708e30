#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/color.h"
#include "engine/gfx/design_objects.h"
#include "engine/util/handle_manager.h"

struct DesignFile;

// A screen layout loaded from a design file: its pictures' textures and its objects in drawing
// order. Objects with an id are found by it and start hidden; the owner shows, moves, colours
// and feeds them, and may draw the design in layers between its own drawing.
class CDesignBase : public IColor {
public:
    CDesignBase() = default;
    ~CDesignBase() override = default;
    CDesignBase(const CDesignBase&) = delete;
    CDesignBase& operator=(const CDesignBase&) = delete;

    void SetColor(uint32_t argb) override;
    void SetVertexColors(const uint32_t colors[4]) override;
    void ModulateColor(uint32_t argb) override;

    // Reads the design through the archives. A missing file leaves the design empty; a malformed
    // one keeps what was read whole before the fault. Both are logged.
    virtual void Load(const char* path);
    // Deletes the objects, releases the textures and empties the design.
    virtual void Clear();
    // Draws from the draw cursor up to and including the object with the id, leaving the cursor
    // after it; reaching the end (also for an absent id) puts the cursor back at the first object.
    virtual void DrawAtUpTo(float dx, float dy, int32_t id);
    virtual void DrawAt(float dx, float dy);
    virtual void DrawUpTo(int32_t id);
    virtual void Draw();

    // The object registered under the id, or null (id 0 and absent ids).
    void FindObject(CDesignObjectBase*& object, int32_t id) const;
    CDesignObjectBase* FindObject(int32_t id) const;

    // Builds the design from a parsed file; the pictures are loaded relative to `folder`.
    void Build(const DesignFile& file, const std::string& folder);

    const std::vector<ManagedHandle>& Textures() const { return textures_; }
    size_t ObjectCount() const { return objects_.size(); }

private:
    template <typename DrawFn>
    void DrawFromCursor(const CDesignObjectBase* last, DrawFn&& draw);

    std::vector<ManagedHandle> textures_;
    std::vector<std::unique_ptr<CDesignObjectBase>> objects_;
    std::map<int32_t, CDesignObjectBase*> ids_;
    size_t cursor_ = 0;
};
