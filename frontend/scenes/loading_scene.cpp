/*
 * Shows a backdrop with two counter-rotating gears while the loader works, and names the next
 * scene once it is idle. The default constructor loads the pictures through the PicturesOnly one
 * and then starts the job; Update counts frames, and Draw turns that count into the gears' angles.
 */
#include "frontend/scenes/loading_scene.h"

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/loader_jobs.h"

namespace {
// Screen positions of the two gears' centres.
constexpr float kGearX[2] = {582.0f, 605.0f};
constexpr float kGearY[2] = {446.0f, 428.0f};
}  // namespace

CLoading::CLoading() : CLoading(PicturesOnly{}) {
    StartLoaderJob(kJobLoadMatch);
}

CLoading::CLoading(PicturesOnly) {
    CTextureManagerInstance.CreateFromFile(backdropTexture_, "data/scene/logo/plenk.bmp", nullptr, nullptr);
    backdrop_.CreateNoOrigin(backdropTexture_, 0, 0, 640, 480);
    uint32_t width = 0;
    uint32_t height = 0;
    CTextureManagerInstance.CreateFromFile(gearTexture_, "data/scene/logo/gear.bmp", nullptr, nullptr);
    CTextureManagerInstance.GetSize(gearTexture_, width, height);
    gear_.Create(gearTexture_, 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height), 0, 0);
    // The half pixel puts the pivot midway between the first and last pixel: a width of 64 has
    // pixels 0 to 63 and turns about 31.5.
    gear_.originX = static_cast<float>(width) * 0.5f - 0.5f;
    gear_.originY = static_cast<float>(height) * 0.5f - 0.5f;
}

CLoading::~CLoading() {
    CTextureManagerInstance.Release(backdropTexture_);
    CTextureManagerInstance.Release(gearTexture_);
}

SceneId CLoading::Update() {
    ++counter_;
    return GetLoaderJob() != kJobIdle ? kSceneLoading : kSceneBattle;
}

bool CLoading::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    DrawPictures();
    CRendererInstance.EndScene();
    return true;
}

void CLoading::DrawPictures() {
    backdrop_.Draw(0.0f, 0.0f);
    // The two gears turn a degree per frame, in opposite directions.
    CRendererInstance.SetFilterMode(2);
    // One sprite serves both gears, so the angle must be set again before each draw.
    gear_.rotation = static_cast<float>(counter_);
    gear_.Draw(kGearX[0], kGearY[0]);
    gear_.rotation = -static_cast<float>(counter_);
    gear_.Draw(kGearX[1], kGearY[1]);
    CRendererInstance.SetFilterMode(1);
}
