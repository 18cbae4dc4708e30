// Drummel's body blows: the A normals 300-310, 320-322 and 330 and the dash attacks 408, 409 and
// 418. Each action has the sequences and frames its handler times its steps by, the attack boxes
// and values of its active frames, and the levels the move starter compares. The chargeable 301,
// 302 and 304 have their held versions in sequence 1; the air forward A dives in sequence 1, falls
// in 2 and lands into 3; the air down A falls in 2 unheld, and held winds up through 3 to 5 and
// falls in 6; the drop 310 falls in 1 and slides in 2; the dash leaps 408 and 418 fly in 1 and 2
// and land into 3.
#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

constexpr Hit kJab{{10, -120, 120, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kBlow{{20, -120, 170, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kFarBlow{{40, -120, 220, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kStampHit{{20, -60, 150, 0}, 650, 800, 18, 9, 1, 500, kLowHit | kMayCounter};
constexpr Hit kLowJab{{10, -40, 130, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 170, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashBlow{{0, -130, 180, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
// The dash C leaps at the opponent: its knee reaches below his feet.
constexpr Hit kLeapKnee{{0, -100, 160, 60}, 400, 850, 14, 7, 1, 400, kOverhead};
// The air attacks reach below his feet.
constexpr Hit kAirJab{{10, -80, 120, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kDive{{0, -80, 150, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirStamp{{-40, -40, 80, 60}, 600, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirUp{{-20, -190, 90, 10}, 250, 950, 10, 5, 0, 200, kOverhead};

// Lead frames of `pose`, n hitting frames from frame `lead.size()`, then the recovery.
std::vector<PatternFrame> StrikeFrames(Pose pose, std::initializer_list<int16_t> lead, int hits, const Hit& hit,
                                       std::initializer_list<int16_t> recovery) {
    std::vector<PatternFrame> frames = Frames(pose, lead);
    for (int i = 0; i < hits; ++i)
        frames.push_back(Active(kPoseWalk, 3, hit));
    for (int16_t d : recovery)
        frames.push_back(After(pose, d));
    return frames;
}

PatternSequence Strike(Pose pose, std::initializer_list<int16_t> lead, int hits, const Hit& hit,
                       std::initializer_list<int16_t> recovery, int16_t level) {
    return Run(StrikeFrames(pose, lead, hits, hit, recovery), level);
}

PatternSequence Landing(int16_t level) {
    return Run(Frames(kPoseCrouch, {3, 5}), level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the swing at 2.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2}, 2, kJab, {4, 6}, kLevelLight)}});
    // 301: the step at 2 (or the hold), the blow at 4; held: the lunge at 1, the blow at 3.
    manifest.actions.push_back({301,
                                {Strike(kPoseStand, {2, 2, 2, 2}, 2, kFarBlow, {3, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2, 2, 2}, 2, kFarBlow, {3, 6}, kLevelHeavy)}});
    // 302: the step at 3 (or the hold), the stamp at 4; held: the step at 1, the stamp at 2.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2, 2}, 2, kStampHit, {4, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2, 2}, 2, kStampHit, {4, 6}, kLevelHeavy)}});
    // 303: the crouching jab, the sound at 2.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2}, 2, kLowJab, {4, 4}, kLevelLight)}});
    // 304: the step at 3 (or the hold); held: the step at 1.
    manifest.actions.push_back({304,
                                {Strike(kPoseCrouch, {2, 2, 2, 2}, 2, kSweep, {4, 6}, kLevelHeavy),
                                 Strike(kPoseCrouch, {2}, 2, kSweep, {4, 6}, kLevelHeavy)}});
    // 305: the dash blow, the sound at 4.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2, 2, 2}, 2, kDashBlow, {4, 6}, kLevelHeavy)}});
    // 320, 321, 322: the chain.
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2, 2}, 2, kBlow, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2, 2}, 2, kStampHit, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({322, {Strike(kPoseWalk, {2, 2, 2}, 3, kDashBlow, {4, 6}, kLevelHeavy)}});
    // 408: braking in 0, the leap back of 1 and 2 (the glow at 1.1), the landing 3.
    manifest.actions.push_back({408,
                                {Run(Frames(kPoseWalk, {2, 2, 2}), kLevelHeavy),
                                 Strike(kPoseJump, {2}, 2, kDashBlow, {3}, kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy), Landing(kLevelHeavy)}});
    manifest.actions.push_back({409, {Strike(kPoseJump, {2, 2}, 2, kAirJab, {4, 6}, kLevelHeavy)}});
    // 418: braking in 0, the leap of 1 (hitting again from 1.6) and 2, the landing 3.
    manifest.actions.push_back(
        {418,
         {Run(Frames(kPoseWalk, {2, 2, 2}), kLevelHeavy), Strike(kPoseJump, {2}, 7, kLeapKnee, {3}, kLevelHeavy),
          Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy), Landing(kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the glow and the jab at 3.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2, 2}, 2, kAirJab, {4, 6}, kLevelLight)}});
    // 307: the stop at 2, the dive of 1, the fall of 2 until the landing 3.
    manifest.actions.push_back({307,
                                {Run(Frames(kPoseJump, {2, 2, 3}), kLevelHeavy),
                                 Strike(kPoseWalk, {}, 3, kDive, {3}, kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy), Landing(kLevelHeavy)}});
    // 308: the hold at 3; unheld: 1 and the fall of 2; held: the wind-up of 3 and 4, the stamp of
    // 5, the fall of 6.
    manifest.actions.push_back({308,
                                {Run(Frames(kPoseJump, {2, 2, 2, 3}), kLevelHeavy),
                                 Strike(kPoseJump, {}, 2, kAirJab, {3}, kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy), Run(Frames(kPoseJump, {3, 3}), kLevelHeavy),
                                 Run(Frames(kPoseJump, {3, 3}), kLevelHeavy),
                                 Strike(kPoseJump, {}, 3, kAirStamp, {}, kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy)}});
    // 309: the rise at 2.
    manifest.actions.push_back({309, {Strike(kPoseJump, {2, 2}, 3, kAirUp, {4, 6}, kLevelHeavy)}});
    // 310: the hover (the sound at 7), the fall of 1 until the slide 2.
    manifest.actions.push_back({310,
                                {Run(Frames(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 3}), kLevelHeavy),
                                 Loop(StrikeFrames(kPoseJump, {}, 2, kAirStamp, {}), kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 6}), kLevelHeavy)}});
}

}  // namespace

void AddDrummelNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
