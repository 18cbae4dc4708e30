#pragma once

// Steps Quessa's moves share: the spell picture, the step into standing, the held button and the
// flash of a held attack (her normals and held skills), the landing and the frame's spawn point in
// stage coordinates.

#include <cstdint>

#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_ids.h"

namespace quessa_steps {

constexpr int8_t kSpellPicture = 5;
constexpr int16_t kPictureFrames = 2;

// The spell picture, renewed for two frames at a time so that it goes with the move.
inline void ShowPicture(Quessa& f) {
    f.SetSpellBackground(kSpellPicture, kPictureFrames);
}

// CheckGroundLost and the picture, the frame part most cards share. A card that loses the floor
// goes on with the rest of its frame all the same, on the fall's sequence and times (the picture
// too, and the step that follows is the fall's first).
inline void SpellFrame(Quessa& f) {
    f.CheckGroundLost();
    ShowPicture(f);
}

// The button of a holdable move counted as held (1) since its start, or let go (0).
inline uint8_t& Held(Quessa& f) {
    return f.actionFlags[0];
}

// The flash of a held attack at (dx ahead, dy up) from her.
inline void Flash(Quessa& f, float dx, float dy) {
    f.SpawnEffect(kFlash, f.AheadX(dx), f.y + dy, f.direction, 1);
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
