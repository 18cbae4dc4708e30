#pragma once

// The story dash 707 and back dash 708 that several story opponents run alike.

#include <cstdint>

class CharacterEx;

namespace story_dashes {

// 708: the hop back (x speed -14, y speed 4, a backward dash burst) as sequence 1 begins, falling by
// 0.5 a frame with backward dust; the frame it would reach the floor it is put there and sequence 2
// brakes it (x speed + 2 a frame, up to 0); the end idles in 700.
void UpdateStoryBackDash(CharacterEx& f, int32_t dust);

// What the frame of the story dash does once sequence 1 has run its frames and moves on.
enum class DashSwitch : uint8_t {
    kEndsFrame,  // "nothing more that frame"
    kRunsOn,     // sequence 2's braking follows in the same frame
};
// 707, the step of the animation first: a speed above 12 easing back to it by 0.5 a frame (on the
// floor where `checksGround`); the end idles in 700; the launch (speed 15, a dash burst 80 ahead) at
// frame 3 of sequence 0; sequence 1 raises dust `dust` every fifth frame and moves on once it has
// run 31 frames, sequence 2 brakes by 0.5 a frame.
void UpdateStoryDash(CharacterEx& f, int32_t dust, bool checksGround, DashSwitch onSwitch);
// The back hop of UpdateStoryBackDash without a ground check, as Gorbul and Tundrel run it: it
// falls while above the floor and lands when it would reach it; its dust faces back, or the
// fighter's way for a fighter whose hop raises it so (dustFacesBack false).
void UpdateStoryBackHop(CharacterEx& f, int32_t dust, bool dustFacesBack = true);

}  // namespace story_dashes
