// The movement actions of the stand-in fighter patterns. The hurt actions keep the common
// pattern's shapes. Sequences a handler stays in until something happens (a landing, a turn, the
// end of a run) loop.
#include "tools/datakit/format/stand_in_fighter_pattern.h"

namespace stand_in_pattern {

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

// The rise of a high jump: its first frame is the launch, still on the floor, and takes no input
// (a high jump asked for again there would start over and never leave the ground); the air frames
// after it do.
PatternSequence Rise(int16_t duration, bool loop) {
    return Sequence({PoseFrame(kPoseJump, duration), PoseFrame(kPoseJump, duration, kStateAcceptsInput)}, loop ? 1 : 0,
                    kMovementLevel, kMovementLevel);
}

}  // namespace

PatternSequence PoseRun(Pose pose, int frames, int16_t duration, bool loop, uint32_t stateFlags, int16_t level) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(PoseFrame(pose, duration, stateFlags));
    return Sequence(std::move(list), loop ? 1 : 0, level, level);
}

void AddBasicActions(PatternManifest& manifest) {
    auto basic = [](Pose pose, int frames, int16_t duration, bool loop) {
        return PoseRun(pose, frames, duration, loop, kStateFree, 0);
    };
    manifest.actions.push_back({0, {basic(kPoseStand, 2, 8, kLoop)}});
    manifest.actions.push_back({1, {basic(kPoseCrouch, 1, 3, kOnce)}});
    manifest.actions.push_back({2, {basic(kPoseCrouch, 2, 8, kLoop)}});
    manifest.actions.push_back({3, {basic(kPoseCrouch, 1, 3, kOnce)}});
    manifest.actions.push_back({4, {basic(kPoseWalk, 2, 6, kLoop)}});
    manifest.actions.push_back({5, {basic(kPoseWalk, 2, 6, kLoop)}});
    // Jumps: the take-off crouch (4 frames), the rise, then the fall until the landing.
    for (int32_t id = 6; id <= 8; ++id)
        manifest.actions.push_back(
            {id, {basic(kPoseCrouch, 1, 4, kOnce), basic(kPoseJump, 2, 5, kOnce), basic(kPoseJump, 2, 6, kLoop)}});
    manifest.actions.push_back({9, {basic(kPoseJump, 2, 6, kLoop)}});
    // The landing: 6 frames.
    manifest.actions.push_back({10, {basic(kPoseStand, 2, 3, kOnce)}});
}

void AddDashes(PatternManifest& manifest) {
    // 200, 223: the start-up launches at frame 3 of sequence 0 (7th frame), then the run. The run
    // cancels into attacks, not into the movement level: a dash held or asked for on every frame
    // would start over and never run (it leaves upward by its own dash jumps).
    PatternSequence dashRun = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    dashRun.cancelLevel = kMovementLevel + 1;
    for (int32_t id : {200, 223})
        manifest.actions.push_back({id, {PoseRun(kPoseWalk, 4, 2, kOnce), dashRun}});
    // 201, 224: the hop leaves at sequence 1, falls through 1 and 2, lands into 3.
    for (int32_t id : {201, 224})
        manifest.actions.push_back({id,
                                    {PoseRun(kPoseCrouch, 2, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                                     PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kOnce)}});
    manifest.actions.push_back({204, {PoseRun(kPoseStand, 2, 4, kOnce)}});
    // 202 launches at frame 3 of sequence 0, 203 at once; sequence 2 lasts until the landing.
    manifest.actions.push_back({202,
                                {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                                 PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    manifest.actions.push_back({203,
                                {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                                 PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    // 225, 226: a hang, the launch at sequence 1, the dash, and (226) the turn; then a fall.
    manifest.actions.push_back(
        {225, {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 5, kOnce)}});
    manifest.actions.push_back({226,
                                {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                                 PoseRun(kPoseJump, 2, 5, kOnce), PoseRun(kPoseJump, 2, 4, kOnce)}});
}

// High jumps: the take-off (6 frames), the rise from sequence 1 (held until the rise slows, for the
// jumps that top out), then the fall until the landing.
void AddHighJumps(PatternManifest& manifest) {
    for (int32_t id : {208, 209, 210, 220, 221, 222})
        manifest.actions.push_back(
            {id,
             {PoseRun(kPoseCrouch, 2, 3, kOnce), Rise(4, kLoop), PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    for (int32_t id : {211, 212})
        manifest.actions.push_back(
            {id,
             {PoseRun(kPoseCrouch, 2, 3, kOnce), Rise(6, kOnce), PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
}

// Flights: the start-up (8 frames), flying forward (1, then 2) or backward (3, then 4), the glide
// down (5) that ends in a fall when 6 begins, and 6, the turn away that runs out into a fall.
void AddFlights(PatternManifest& manifest) {
    for (int32_t id : {214, 217})
        manifest.actions.push_back(
            {id,
             {PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
              PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseJump, 2, 6, kOnce),
              PoseRun(kPoseJump, 2, 6, kOnce)}});
    manifest.actions.push_back({215, {PoseRun(kPoseCrouch, 2, 4, kOnce)}});
}

PatternAction PosedFlight() {
    auto moving = [](int16_t duration, bool loop) { return PoseRun(kPoseJump, 2, duration, loop); };
    return {214,
            {moving(4, kOnce), moving(3, kOnce), moving(4, kLoop), moving(3, kOnce), moving(3, kOnce), moving(4, kLoop),
             moving(3, kOnce), moving(4, kLoop), moving(3, kOnce), moving(6, kOnce), moving(6, kOnce),
             moving(6, kOnce)}};
}

}  // namespace stand_in_pattern
