// Dorrick's basic actions, get-ups, dashes, high jumps, flights and guard escapes: the basic
// actions and high jumps most fighters share, and his own get-ups, dashes (the back dash lands
// into a slide that runs out) and flights (twelve body poses). The hurt actions keep the common
// pattern's shapes. Sequences a handler stays in until something happens (a landing, a turn, the
// end of a run) loop.
#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

PatternSequence Moving(Pose pose, int frames, int16_t duration, bool loop, uint32_t stateFlags = 0) {
    return PoseRun(pose, frames, duration, loop, stateFlags, kMovementLevel);
}

// Get-ups: the rolls stop and turn at frame 6, the stand-up turns at frame 5.
void AddGetUps(PatternManifest& manifest) {
    for (int32_t id = 197; id <= 198; ++id)
        manifest.actions.push_back({id, {Moving(kPoseCrouch, 8, 3, kOnce)}});
    manifest.actions.push_back({199, {Moving(kPoseDown, 7, 3, kOnce)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    // 200, 223: the start-up, then the run. The run cancels into attacks, not into the movement
    // level: a dash asked for on every frame would start over and never run.
    PatternSequence run = Moving(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    for (int32_t id : {200, 223})
        manifest.actions.push_back({id, {Moving(kPoseWalk, 3, 2, kOnce), run}});
    // 201, 224: take-off at frame 1, the hop until the landing, the slide.
    for (int32_t id : {201, 224})
        manifest.actions.push_back(
            {id, {Moving(kPoseCrouch, 3, 2, kOnce), Moving(kPoseJump, 2, 4, kLoop), Moving(kPoseCrouch, 3, 4, kOnce)}});
    manifest.actions.push_back({204, {Moving(kPoseStand, 2, 4, kOnce)}});
    // 202 takes off at frame 2, 203 at frame 1; the last sequence lasts until the landing.
    manifest.actions.push_back({202,
                                {Moving(kPoseJump, 4, 2, kOnce), Moving(kPoseJump, 2, 5, kOnce),
                                 Moving(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    manifest.actions.push_back({203,
                                {Moving(kPoseJump, 3, 2, kOnce), Moving(kPoseJump, 2, 5, kOnce),
                                 Moving(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    // 225 launches at sequence 1 and falls when its three sequences ran out; 226 launches at 1
    // and turns at 2, which lasts until the landing.
    manifest.actions.push_back(
        {225, {Moving(kPoseJump, 2, 3, kOnce), Moving(kPoseJump, 2, 4, kOnce), Moving(kPoseJump, 2, 5, kOnce)}});
    manifest.actions.push_back(
        {226, {Moving(kPoseJump, 2, 3, kOnce), Moving(kPoseJump, 2, 4, kOnce), Moving(kPoseJump, 2, 5, kLoop)}});
}

// 214: the shared posed flight. 217: 0 take-off, 1 and 2 along the facing, 3 and 4
// against it, 5 and 6 the end poses. 215 the landing.
void AddOwnFlights(PatternManifest& manifest) {
    manifest.actions.push_back(PosedFlight());
    manifest.actions.push_back(
        {217,
         {Moving(kPoseJump, 2, 4, kOnce), Moving(kPoseJump, 2, 3, kOnce), Moving(kPoseJump, 2, 4, kLoop),
          Moving(kPoseJump, 2, 3, kOnce), Moving(kPoseJump, 2, 4, kLoop), Moving(kPoseJump, 2, 6, kOnce),
          Moving(kPoseJump, 2, 6, kOnce)}});
    manifest.actions.push_back({215, {Moving(kPoseCrouch, 2, 4, kOnce)}});
}

}  // namespace

void AddDorrickMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddGetUps(manifest);
    AddOwnDashes(manifest);
    AddHighJumps(manifest);
    AddOwnFlights(manifest);
}
