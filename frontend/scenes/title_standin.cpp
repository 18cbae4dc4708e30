#include "frontend/scenes/title_standin.h"

#include <cstdio>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/music_front.h"
#include "frontend/system/system_input.h"
#include "platform/input/dik_codes.h"

CTitle::CTitle() {
    for (int i = 0; i < kLayerCount; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "data/scene/title/%02d_back.bmp", kFirstLayer - i);
        uint32_t width = 0;
        uint32_t height = 0;
        CTextureManagerInstance.CreateFromFile(textures_[i], name, &width, &height);
        layers_[i].CreateNoOrigin(textures_[i], 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
    }
}

CTitle::~CTitle() {
    for (ManagedHandle texture : textures_)
        CTextureManagerInstance.Release(texture);
}

void CTitle::OnEnter(SceneId previous) {
    if (previous != kSceneTitle)
        PlayBgm("data/bgm/op2.ogg");
}

SceneId CTitle::Update() {
    if (IsKeyPressed(platform::dik::Escape, false, false, false))
        return kSceneEnd;
    return kSceneTitle;
}

bool CTitle::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    for (CSprite& layer : layers_)
        layer.Draw(0.0f, 0.0f);
    CRendererInstance.EndScene();
    return true;
}
