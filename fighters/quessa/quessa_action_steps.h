#pragma once

// Steps Quessa's spell cards and story actions share: the spell picture, the step into standing,
// the landing and the frame's spawn point in stage coordinates.

#include <cstdint>

#include "fighters/quessa/quessa.h"

namespace quessa_steps {

constexpr int8_t kSpellPicture = 5;
constexpr int16_t kPictureFrames = 2;
constexpr int32_t kEffectDust = 127;
constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = 255;

// The spell picture, renewed for two frames at a time so that it goes with the move.
inline void ShowPicture(Quessa& f) {
    f.SetSpellBackground(kSpellPicture, kPictureFrames);
}

// CheckGroundLost and the picture, the frame part most cards share; false when she fell.
inline bool SpellFrame(Quessa& f) {
    if (f.CheckGroundLost())
        return false;
    ShowPicture(f);
    return true;
}

inline void LandOnFloor(Quessa& f) {
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

inline float PointX(const Quessa& f) {
    return f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
}
inline float PointY(const Quessa& f) {
    return f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
}

}  // namespace quessa_steps
