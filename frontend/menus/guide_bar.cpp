/*
 * Loads a numbered picture and fades it in or out at the foot of the screen. Load leaves the bar
 * hidden and clear; the owner then sets shown, each Update moves alpha one step towards that
 * state, and Draw only uses the result.
 */
#include "frontend/menus/guide_bar.h"

#include <cstdio>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"

namespace {

// The full range of 255 is 17 steps, so a complete fade takes 17 calls of Update.
constexpr int32_t kFadeStep = 15;

}  // namespace

CGuideBar::~CGuideBar() {
    Release();
}

void CGuideBar::Release() {
    if (texture_ != 0)
        CTextureManagerInstance.Release(texture_);
    texture_ = 0;
}

void CGuideBar::Load(int32_t n) {
    Release();
    char name[32];
    std::snprintf(name, sizeof name, "data/guide/%02d.bmp", n);
    uint32_t pictureWidth = 0, pictureHeight = 0;
    CTextureManagerInstance.CreateFromFile(texture_, name, &pictureWidth, &pictureHeight);
    sprite_.CreateNoOrigin(texture_, 0, 0, static_cast<int32_t>(pictureWidth), static_cast<int32_t>(pictureHeight));
    width = static_cast<float>(pictureWidth);
    alpha = 0;
    shown = false;
    sprite_.SetColor(0x00FFFFFFu);
}

void CGuideBar::Update() {
    const int32_t target = shown ? 255 : 0;
    int32_t next = alpha;
    if (next < target)
        next = next + kFadeStep > target ? target : next + kFadeStep;
    else if (next > target)
        next = next - kFadeStep < target ? target : next - kFadeStep;
    if (next == alpha)
        return;
    alpha = static_cast<uint8_t>(next);
    sprite_.SetColor(static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu);
}

void CGuideBar::Draw() {
    if (alpha == 0 || texture_ == 0)
        return;
    // Mode 2 is meant for this sprite only; mode 1 is set again for what is drawn next.
    CRendererInstance.SetFilterMode(2);
    sprite_.Draw(0.0f, kY);
    CRendererInstance.SetFilterMode(1);
}
