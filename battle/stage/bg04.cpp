#include "battle/stage/bg04.h"

#include "battle/camera.h"
#include "engine/gfx/renderer.h"

using platform::gfx::kAddressClamp;
using platform::gfx::kAddressWrap;
using platform::gfx::kSampAddressV;

BG04::BG04() {
    LoadTiles(4, 0, 0);
    // The band is set up with a fixed texture window, not the picture's size.
    LoadLayer(0, "data/background/BG04/cloud2.bmp", {LayerOrigin::Fixed, 320, 80});
    if (HasLayer(0))
        layerSprites[0].Create(layerTextures[0], 0, 0, 640, 192, 320, 80);
}

void BG04::DrawFront() {
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetFilterMode(2);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressClamp);
    if (HasLayer(0)) {
        CEffectSprite& band = layerSprites[0];
        band.ResetCorners();
        // A quarter texel per frame, and following the camera so that the band's texture moves
        // with the view while its quad stays.
        band.SetTextureOffset(static_cast<float>(frameCounter) * 0.25f - CCameraInstance.translateX / 2.5f, 0.0f);
        Scale(band, 2.5f, 2.5f);
        Move(band, scrollX - CCameraInstance.translateX, scrollY);
        ToScreen(band);
        DrawTinted(band);
    }
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressWrap);
    CRendererInstance.SetFilterMode(1);
}
