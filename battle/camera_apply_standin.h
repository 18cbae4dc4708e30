#pragma once

// Stand-in for CCamera::Apply until the battle camera can move effect sprites itself: the
// camera's translation, then its zoom about the screen's origin.

#include "battle/camera.h"
#include "engine/effect/draw_seam.h"

inline void ApplyBattleCamera(draw_seam::CEffectSprite* sprite) {
    sprite->Translate(CCameraInstance.translateX, CCameraInstance.translateY, 0.0f);
    sprite->ScaleX(CCameraInstance.scale);
    sprite->ScaleY(CCameraInstance.scale);
}
