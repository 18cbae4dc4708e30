// Tundrel's melee normals: the A normals 300-310, 320-322 and 330 and the dash attacks 408, 409 and
// 418. Each action has the sequences and frames its handler times its steps by, the attack boxes
// and values of its active frames, and the levels the move starter compares. The charged A normals
// (301, 302, 304) carry their charged blow in sequence 1; the air kicks land into a sequence of
// their own.
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

constexpr Hit kJab{{10, -120, 120, -60}, 320, 900, 12, 6, 0, 300, kMid};
constexpr Hit kHook{{20, -130, 190, -50}, 550, 850, 16, 8, 1, 450, kMid | kMayCounter};
constexpr Hit kSlam{{20, -140, 200, -20}, 800, 800, 20, 10, 1, 600, kMid | kMayCounter};
constexpr Hit kLowJab{{10, -40, 130, 0}, 300, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 170, 0}, 500, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kShoulder{{0, -130, 160, -30}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kAirJab{{10, -80, 120, 40}, 320, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirKick{{0, -80, 170, 40}, 600, 850, 16, 8, 1, 450, kOverhead};
constexpr Hit kAirUp{{-10, -180, 90, 10}, 220, 950, 10, 5, 0, 200, kOverhead};
constexpr Hit kBarrage{{-20, -120, 120, 20}, 120, 950, 10, 4, 0, 200, kMid};

// Frames of `pose` of the durations, the frames from `from` to `to` hitting with `hit`.
PatternSequence Strike(Pose pose, std::initializer_list<int16_t> durations, size_t from, size_t to, const Hit& hit,
                       int16_t level) {
    std::vector<PatternFrame> frames;
    size_t i = 0;
    for (int16_t d : durations) {
        frames.push_back(i >= from && i <= to ? Active(i % 2 == 0 ? kPoseWalk : pose, d, hit)
                                              : (i > to ? After(pose, d) : PoseFrame(pose, d)));
        ++i;
    }
    return Run(std::move(frames), level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the step at 3, the jab at 4.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2, 2, 2, 3, 4, 6}, 4, 4, kJab, kLevelLight)}});
    // 301: the hold test at 3, the hook at 6; held: the charged hook from 2 of sequence 1.
    manifest.actions.push_back({301,
                                {Strike(kPoseStand, {2, 2, 2, 3, 2, 2, 3, 4, 6}, 6, 6, kHook, kLevelHeavy),
                                 Strike(kPoseWalk, {3, 3, 2, 2, 3, 4, 6}, 4, 4, kSlam, kLevelHeavy)}});
    // 302: the hold test at 3, the swing with its hand at 6; held: the slam at 4 of sequence 1.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2, 3, 2, 2, 3, 4, 6}, 6, 6, kHook, kLevelHeavy),
                                 Strike(kPoseWalk, {3, 3, 2, 2, 3, 4, 6}, 4, 4, kSlam, kLevelHeavy)}});
    // 303: the low jab at 3.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2, 2, 3, 4, 5}, 3, 3, kLowJab, kLevelLight)}});
    // 304: the hold test or the lunge at 4, slowing from 6; held: the longer lunge from 1 of 1.
    manifest.actions.push_back({304,
                                {Strike(kPoseCrouch, {2, 2, 2, 2, 3, 3, 3, 4, 6}, 4, 5, kSweep, kLevelHeavy),
                                 Strike(kPoseCrouch, {3, 3, 3, 3, 4, 6}, 1, 2, kSweep, kLevelHeavy)}});
    // 305: the first hit at 5, the second armed at 16, slowing from 17.
    std::initializer_list<int16_t> dashA = {2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 6};
    manifest.actions.push_back({305, {Strike(kPoseWalk, dashA, 5, 17, kShoulder, kLevelHeavy)}});
    // 320: the hook at 5; 321: the rush at 3, the blow at 6; 322: the leap (1, 2) into the slide 3.
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2, 2, 2, 2, 3, 4, 6}, 5, 5, kHook, kLevelHeavy)}});
    manifest.actions.push_back({321, {Strike(kPoseWalk, {2, 2, 2, 2, 2, 2, 3, 4, 6}, 4, 6, kHook, kLevelHeavy)}});
    manifest.actions.push_back({322,
                                {Strike(kPoseCrouch, {3, 3}, 9, 9, kSlam, kLevelHeavy),
                                 Strike(kPoseJump, {3, 3, 3}, 0, 2, kSlam, kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy),
                                 Strike(kPoseCrouch, {4, 4, 6}, 9, 9, kSlam, kLevelHeavy)}});
}

void AddDashAttacks(PatternManifest& manifest) {
    // 408: the push at 4, three hits at 7, 8 and 9, braking after.
    manifest.actions.push_back(
        {408, {Strike(kPoseWalk, {2, 2, 2, 2, 3, 2, 2, 3, 3, 3, 3, 3, 4, 6}, 7, 9, kShoulder, kLevelHeavy)}});
    // 418: the run-up (0), the leap (1, 2 hitting), the bounce (3, 4) and the landing (5).
    manifest.actions.push_back({418,
                                {Strike(kPoseWalk, {2, 2, 2}, 9, 9, kSlam, kLevelHeavy),
                                 Strike(kPoseJump, {3, 3}, 0, 1, kSlam, kLevelHeavy),
                                 Loop({Active(kPoseJump, 4, kSlam), Active(kPoseWalk, 4, kSlam)}, kLevelHeavy),
                                 Run(Frames(kPoseJump, {3, 3}), kLevelHeavy), Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 6}), kLevelHeavy)}});
    // 409: the air follow-up, falling until it lands.
    manifest.actions.push_back(
        {409, {Loop({Active(kPoseJump, 4, kAirKick), Active(kPoseWalk, 4, kAirKick)}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the jab at 5.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2, 2, 2, 2, 3, 4, 6}, 5, 5, kAirJab, kLevelLight)}});
    // 307: the kick at 3 recoiling him; missed, it lands into 1.
    manifest.actions.push_back({307,
                                {Strike(kPoseJump, {2, 2, 2, 3, 3, 4, 6, 8}, 3, 4, kAirKick, kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 8}), kLevelHeavy)}});
    // 308: the slam at 6; a sequence 1 that gives way to the fall.
    manifest.actions.push_back({308,
                                {Strike(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 4, 6, 8}, 6, 7, kAirKick, kLevelHeavy),
                                 Run(Frames(kPoseJump, {2}), kLevelHeavy)}});
    // 309: four hits rising at 5, 7, 9 and 11, falling again from 13.
    std::vector<PatternFrame> up = Frames(kPoseJump, {2, 2, 2, 2, 2});
    for (int i = 0; i < 8; ++i)
        up.push_back(i % 2 == 0 ? Active(kPoseWalk, 2, kAirUp) : After(kPoseJump, 2));
    for (int16_t d : {4, 6, 8})
        up.push_back(After(kPoseJump, d));
    manifest.actions.push_back({309, {Run(std::move(up), kLevelHeavy)}});
    // 310: the wind-up (0), the charge of 31 frames (1), the fall (2).
    manifest.actions.push_back({310,
                                {Run(Frames(kPoseJump, {3, 3}), kLevelHeavy),
                                 Loop({Active(kPoseWalk, 4, kBarrage), Active(kPoseJump, 4, kBarrage)}, kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy)}});
}

}  // namespace

void AddTundrelNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddDashAttacks(manifest);
    AddAirA(manifest);
}
