#pragma once

// The entrances that story scenes start by scenario code and that several fighters make alike.

#include <cstdint>

#include "fighter/character_ex.h"

// Scenario code 9's leap in from the left: at x 100 just above the floor, facing right, 6 forward
// and 15 up under gravity 0.5, in the fighter's own entrance action (whose start values may set
// the motion again).
void LeapInFromTheLeft(CharacterEx& f, int16_t entrance);
// Scenario code 1 of the fighters whose story opening does not pan: at x 100, the pan's counters
// set as CharacterEx::StartCameraPan sets them (no pan steps them), the camera pinned and snapped
// as code 11 does. Done at once (false).
bool OpenWithPinnedCamera(CharacterEx& f, const CharacterEx::StorySceneCodes& scenes);
// An entrance sent in from the stage's edge: the entrance action first, then placed at (atX, atY)
// with its start values' motion cleared, `speedX` forward and gravity 0.5.
void EnterScene(CharacterEx& f, int16_t entrance, float atX, float atY, float speedX);

// How a scenario entrance's frame goes on once it moves into its next sequence (a landing, the end
// of a stop): the frame ends there, or the rest of it runs on in the new sequence.
enum class EntranceStep : uint8_t { kEndsFrame, kRunsOn };

// The quiet drop 795: sequence 0 falls 0.3 a frame faster and lands without a sound into
// sequence 1 (on the floor, the motion cleared); the animation's end idles in the story pose.
void UpdateQuietDrop(CharacterEx& f, EntranceStep landing = EntranceStep::kEndsFrame);
// The drop 795 that lands with a sound (CharacterEx::LandFromScenarioDrop); the animation's end
// idles in the story pose.
void UpdateLoudDrop(CharacterEx& f);

// Where a walk or slide in stops: side +1 holds the fighter at x or less (797 from the left, at
// 480), side -1 at x or more (Hollen's 798 from the right, at 800).
struct SlideInMark {
    float x;
    float side;
};
inline constexpr SlideInMark kSlideInFromLeft{480.0f, 1.0f};
inline constexpr SlideInMark kSlideInFromRight{800.0f, -1.0f};

// The slides in that land first: sequence 0 falls onto the floor and goes on into sequence 1. In
// 797 the fighter then brakes by `braking` a frame, never further in than its mark, and stands
// when the animation ends. In 798 it slides to a stop (0.75 a frame) that holds two
// frames (actionCounters[0] counts them), hops back (5 back, 5 up, falling 0.25 a frame), lands at
// x 800 with system sound 30 and idles in the story pose when the animation ends.
void UpdateSlideIn(CharacterEx& f, float braking, SlideInMark mark = kSlideInFromLeft,
                   EntranceStep landing = EntranceStep::kEndsFrame);
void UpdateSlideAndHopBack(CharacterEx& f, EntranceStep moves = EntranceStep::kEndsFrame);
