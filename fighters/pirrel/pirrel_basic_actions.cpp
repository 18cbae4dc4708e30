// Pirrel's standing, crouching, walking, jumping, falling and landing actions (0..10) and her
// wake-ups (197 roll forward, 198 roll back, 199 up in place): the framework's basic actions with
// her speeds, and a puff of dust (object 990) as each wake-up reaches its frame 5.
#include "fighter/basic_actions.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr BasicActionTuning kPirrelBasics = {
    .walkSpeed = 5.5f,
    .jumpSpeedX = 8.0f,
    .jumpSpeedY = 18.0f,
    .jumpGravity = 0.75f,
    .fallGravity = 0.6f,
    // The rolls land in whatever sequence they reach the floor: one whose flight outlasts its
    // sequence 1 would otherwise sink through the floor in sequence 2, which has no fall of its own.
    .rollGroundCheckLastFrame = 4,
    .rollLaunch = {0, 5},
    .rollSpeedX = 15.0f,
    .rollSpeedY = 4.8f,
    .rollGravity = 0.4f,
    .faceOpponent = {{2, 2}, {2, 2}, {0, 17}},
};

constexpr int16_t kWakeUpDust = 990;

}  // namespace

void Pirrel::UpdateBasicAction() {
    // The wake-ups' dust, on the first tick of frame 5 of any sequence, before the step.
    if (action >= 197 && action <= 199 && FrameBegins(5))
        SpawnObject(kWakeUpDust, x, y, direction, 1, nullptr, 0);
    if (!::UpdateBasicAction(*this, kPirrelBasics))
        UpdateFallback();
}
