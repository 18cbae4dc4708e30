/*
 * Draws a sprite from corners rebuilt on every call, so transforms do not build up between frames.
 */
#include "engine/effect/system_effect_object_base.h"

#include "engine/gfx/renderer.h"

namespace {
constexpr int32_t kFilterPoint = 1;
constexpr int32_t kFilterLinear = 2;
}  // namespace

void SystemEffectObjectBase::Draw() {
    CRendererInstance.SetFilterMode(kFilterLinear);
    sprite.ResetCorners();
    // Scaling and rotation come before the move because the pivot offsets count from the unmoved
    // sprite.
    sprite.ScaleXAbout(scaleX, pivotOffsetX);
    sprite.ScaleYAbout(scaleY, pivotOffsetY);
    sprite.Rotate(rotationX, rotationY, rotationZ, pivotOffsetX, pivotOffsetY, 0.0f);
    sprite.Translate(x, y, 0.0f);
    sprite.SetColor(colour);
    sprite.Draw();
    CRendererInstance.SetFilterMode(kFilterPoint);
}
