#include "frontend/scenes/logo_scene.h"

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/loader_jobs.h"

CLogo::CLogo(LoaderJobQuery loaderJob) : loaderJob_(loaderJob ? loaderJob : &GetLoaderJob) {
    CTextureManagerInstance.CreateFromFile(texture_, "data/scene/logo/0000.bmp", nullptr, nullptr);
    sprite_.Create(texture_, 0, 0, 640, 480, 0, 0);
}

CLogo::~CLogo() { CTextureManagerInstance.Release(texture_); }

SceneId CLogo::Update() {
    ++counter_;
    // The counter runs on while job 1 loads, so a job longer than the minimum leads to the title
    // in the first frame after it ends.
    if (loaderJob_() != kJobIdle)
        return kSceneLogo;
    return counter_ < kMinimumFrames ? kSceneLogo : kSceneTitle;
}

bool CLogo::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    sprite_.ResetCorners();
    sprite_.Draw();
    CRendererInstance.EndScene();
    return true;
}
