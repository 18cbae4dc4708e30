#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"
#include "engine/util/handle_manager.h"

// The bar at the foot of the screen that says which keys do what: picture "data/guide/NN.bmp",
// faded in while its menu shows it and out while hidden.
class CGuideBar {
public:
    static constexpr float kY = 464.0f;

    CGuideBar() = default;
    ~CGuideBar();
    CGuideBar(const CGuideBar&) = delete;
    CGuideBar& operator=(const CGuideBar&) = delete;

    // Loads guide picture n (releasing the one before); hidden and fully faded out.
    void Load(int32_t n);
    // The fade: 15 a frame towards opaque while shown, towards clear while hidden.
    void Update();
    void Draw();

    bool shown = false;
    uint8_t alpha = 0;
    float width = 0.0f;

private:
    void Release();

    ManagedHandle texture_ = 0;
    CSprite sprite_;
};
