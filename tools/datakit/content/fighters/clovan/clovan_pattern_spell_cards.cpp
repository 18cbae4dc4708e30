// Clovan's guard card 608 and the system-card actions 695 (the burst at frame 9) and 696 (the strike
// out of a guard, at frames 3 and 4). 608 declares at frame 3, starts its state as sequence 1
// begins and stands as 3 begins; its ground counter is sequence 3 (the sparks at frame 5), its air
// counter sequence 4, the rise 5 (held until its handler moves on) and the fall 6. Its ward 858
// plays through. Her guards (150..158) take a card press on every frame, but only for a move of
// the guard's level: her counters (608 from the guard, the system card's 696), none of her attacks
// or cards. The card actions without frames of their own (605, 612, 613, 615) hold a plain pose.
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelCounter = 25;
// Above every card's reach (a spell card needs a cancel level of 100 at most): only the counters
// leave a guard.
constexpr int16_t kLevelGuard = 101;

constexpr Hit kCounterSweep{{0, -130, 170, -20}, 600, 800, 18, 8, 1, 500, kMid};
constexpr Hit kCounterRise{{-30, -190, 100, 0}, 250, 900, 12, 5, 0, 300, kMid};
constexpr Hit kGuardStrike{{10, -130, 160, -40}, 300, 900, 14, 6, 0, 400, kMid};

}  // namespace

void AddClovanSpellCardActions(PatternManifest& manifest) {
    for (int32_t id = 150; id <= 158; ++id) {
        const PatternSequence guard = Sequence({PoseFrame(kPoseGuard, 4, kStateCanGuard | kStateAcceptsInput),
                                                PoseFrame(kPoseGuard, 4, kStateCanGuard | kStateAcceptsInput)},
                                               0, 0, kLevelGuard);
        PutAction(manifest, {id, {guard, guard}});
    }
    std::vector<PatternFrame> counter = Frames(kPoseWalk, {2, 2, 2, 2, 2});
    for (int i = 0; i < 3; ++i)
        counter.push_back(Active(kPoseWalk, 3, kCounterSweep));
    counter.push_back(After(kPoseStand, 6));
    std::vector<PatternFrame> rise;
    for (int i = 0; i < 2; ++i)
        rise.push_back(Active(kPoseJump, 3, kCounterRise));
    manifest.actions.push_back({608,
                                {Run(Frames(kPoseGuard, {3, 3, 3, 4, 4}), kLevelCard),
                                 Run(Frames(kPoseGuard, {6, 6, 6}), kLevelCard),
                                 Run(Frames(kPoseStand, {4, 4}), kLevelCard), Run(std::move(counter), kLevelCounter),
                                 Run(Frames(kPoseJump, {2, 2}), kLevelCounter), Loop(std::move(rise), kLevelCounter),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelCounter)}});
    manifest.actions.push_back({858, {ObjectSequence({4, 4, 4, 4}, false)}});
    manifest.actions.push_back(
        {695, {Run(Frames(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}), kLevelCard)}});
    std::vector<PatternFrame> strike = Frames(kPoseWalk, {2, 2, 2, 2});
    for (int i = 0; i < 2; ++i)
        strike.push_back(Active(kPoseWalk, 3, kGuardStrike));
    strike.push_back(After(kPoseStand, 6));
    manifest.actions.push_back({696, {Run(std::move(strike), kLevelGuard)}});
    // 605, 612, 613 and 615 have start values but no frames of their own (no card starts them): a
    // pose that plays through once, as the framework plays them.
    for (int32_t id : {605, 612, 613, 615})
        manifest.actions.push_back({id, {Run(Frames(kPoseGuard, {4, 4, 4}), kLevelCard)}});
}
