#pragma once

// The story dash 707 and back dash 708 that several story opponents run alike.

#include <cstdint>

class CharacterEx;

namespace story_dashes {

// 707: on the floor, a speed above 12 easing back to it by 0.5 a frame; sequence 1 raises dust
// `dust` every fifth frame and goes on after 30 frames, sequence 2 brakes by 0.5; the launch (speed
// 15, a dash burst 80 ahead) at frame 3 of sequence 0; the end idles in 700.
void UpdateStoryDash(CharacterEx& f, int32_t dust);
// 708: the hop back (x speed -14, y speed 4, a backward dash burst) as sequence 1 begins, falling by
// 0.5 a frame with backward dust; the frame it would reach the floor it is put there and sequence 2
// brakes it (x speed + 2 a frame, up to 0); the end idles in 700.
void UpdateStoryBackDash(CharacterEx& f, int32_t dust);
// The same two without a ground check, as Gorbul and Tundrel run them: the dash goes on after
// `runFrames` frames of sequence 1 (its other steps as above, the step of the animation first);
// the hop back falls while above the floor and lands when it would reach it, as above; its dust
// faces back, or the fighter's way for a fighter whose hop raises it so (dustFacesBack false).
void UpdateStoryDashUnchecked(CharacterEx& f, int32_t dust, int32_t runFrames);
// The dash of UpdateStoryDashUnchecked, with the ground check first where `checksGround`.
void UpdateStoryDashStepFirst(CharacterEx& f, int32_t dust, int32_t runFrames, bool checksGround);
void UpdateStoryBackHop(CharacterEx& f, int32_t dust, bool dustFacesBack = true);

}  // namespace story_dashes
