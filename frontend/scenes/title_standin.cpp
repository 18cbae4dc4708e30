/*
 * Shows five backdrop pictures and, when entered from the logo, plays a timeline opening over
 * them. OnEnter sets the flag that Update and Draw read. Update advances the opening and clears
 * the flag when it ends or decide is pressed; Draw only paints. The constructor loads the pictures
 * and the opening, and the destructor gives them back.
 */
#include "frontend/scenes/title_standin.h"

#include <cstdio>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/music_front.h"
#include "frontend/system/system_input.h"
#include "platform/input/dik_codes.h"

namespace {

constexpr int32_t kTitleDecideSound = 61;

}  // namespace

CTitle::CTitle() {
    for (int i = 0; i < kLayerCount; ++i) {
        char name[64];
        // Counts down from 15 to 11, so index 0 is the farthest layer and Draw, taking the array
        // in order, paints the nearer ones over it.
        std::snprintf(name, sizeof name, "data/scene/title/%02d_back.bmp", kFirstLayer - i);
        uint32_t width = 0;
        uint32_t height = 0;
        CTextureManagerInstance.CreateFromFile(textures_[i], name, &width, &height);
        layers_[i].CreateNoOrigin(textures_[i], 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
    }
    opening_.RegisterCommands();
    opening_.Load("data/scene/opening/opening.txt");
}

CTitle::~CTitle() {
    opening_.Clear();
    for (ManagedHandle texture : textures_)
        CTextureManagerInstance.Release(texture);
}

void CTitle::OnEnter(SceneId previous) {
    openingPlaying_ = previous == kSceneLogo;
    if (previous != kSceneLogo && previous != kSceneTitle)
        PlayBgm("data/bgm/op2.ogg");
}

SceneId CTitle::Update() {
    if (IsKeyPressed(platform::dik::Escape, false, false, false))
        return kSceneEnd;
    if (openingPlaying_) {
        // Decide pressed this frame (its hold counter is 1 in the first frame) skips the opening.
        if (GetSystemInput().buttons[0] == 1) {
            PlaySE(kTitleDecideSound);
            openingPlaying_ = false;
        } else if (!opening_.Update()) {
            openingPlaying_ = false;
        }
    }
    // The end of the opening only clears the flag; the scene stays on its backdrop until Esc.
    return kSceneTitle;
}

bool CTitle::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    for (CSprite& layer : layers_)
        layer.Draw(0.0f, 0.0f);
    // The opening over everything.
    if (openingPlaying_)
        opening_.Draw();
    CRendererInstance.EndScene();
    return true;
}
