#pragma once

// The ground dash 200 and the guard-escape dash 223 as the fighters run them: a launch, then the
// run of sequence 1, which the stick keeps going until it is let go or the run is spent. A fighter
// whose back dash (201, 224) is a run of the same kind runs it backward.

#include <cstdint>

#include "fighter/character_ex.h"

struct GroundDash {
    float cruiseSpeed = 0.0f;  // a faster run slows toward it by cruiseBrake a frame (0: never slows)
    float cruiseBrake = 0.5f;
    bool stopsAtChainEnd = false;  // a pattern without its looping run ends in its stop (204, or 205)
    int16_t launchSequence = 1;
    int16_t launchFrame = 0;  // 0: as the sequence begins
    float launchSpeed = 0.0f;
    float burstAhead = 80.0f;        // the front effect of the dash burst, ahead of the feet
    float burstFrontHeight = 80.0f;  // and its height above them (the back effect stays at 80)
    bool launchCountsAsRun = false;  // the launch frame counts toward the stop
    bool jumps = false;              // up on the stick jumps (211, forward 212)
    int16_t quickStop = 5;           // the run stops once it ran more frames than this without the
                                     // stick forward...
    int16_t longest = 45;            // ...or more than this at all
    // The run goes backward: the launch speed is given negative, the dust and the burst face back,
    // the stick held back keeps it going, and it stops in the back-dash stop 205.
    bool back = false;
    // The run goes on in every sequence after the start-up (sequence 1 and later), not only in 1.
    bool runsPastSequence1 = false;
    // The launch comes before the run's frame (its dust, jump and stop) on the frame the run
    // begins (false: after it).
    bool launchesBeforeRun = false;
};

// One frame of the dash: on the floor, the dash momentum, the cruise, the step, the run and the
// launch with the dash burst at 80 up. actionCounters[0] counts the run.
void UpdateGroundDash(CharacterEx& f, const GroundDash& dash, int32_t dustPattern);

// The run of sequence 1 alone: dust every fifth frame, the dash jump and the stop. True when it
// started another action.
bool RunGroundDash(CharacterEx& f, const GroundDash& dash, int32_t dustPattern);

// The back-dash stop 205: on the floor, the backward speed braking by `deceleration` a frame (the
// dash momentum ends with the speed), standing when the animation ends.
void UpdateBackDashStop(CharacterEx& f, float deceleration);
