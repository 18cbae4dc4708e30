// Clovan's melee normals: the A normals 300-310, 320-323 and 330 and the dash attacks 408, 409 and
// 418. Each action has the sequences and frames its handler times its steps by, the attack boxes
// and values of its active frames, and the levels the move starter compares. The holdable 302 and
// 304 have their held versions in sequence 1, the air forward and down A hand over to the fall as
// their sequence 1 begins, the rising 309 and the rushing 310 hold their sequence 1 until their
// handlers move on, and the leaping 418 lands into sequence 2.
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

constexpr Hit kTap{{10, -120, 120, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -120, 170, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
// The far A reaches an opponent beyond 120.
constexpr Hit kFarPoke{{40, -120, 210, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -130, 190, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 130, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 170, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -130, 180, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
// The air attacks reach below her feet.
constexpr Hit kAirTap{{10, -80, 120, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 140, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirSpin{{-50, -60, 70, 60}, 250, 950, 12, 5, 0, 200, kOverhead};
constexpr Hit kAirUp{{-20, -190, 90, 10}, 200, 950, 10, 5, 0, 200, kOverhead};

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

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the blast at 4, the jab from 3.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2, 2}, 2, kTap, {4, 6}, kLevelLight)}});
    // 301: the step at 3, the sparks at 4, slowing from 5.
    manifest.actions.push_back({301, {Strike(kPoseStand, {2, 2, 2, 2}, 2, kFarPoke, {3, 4, 6}, kLevelHeavy)}});
    // 302: the hold at 3, the lunge at 3 and the sparks at 5; held: the lunge at 1, sparks at 3.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2, 2}, 2, kLunge, {4, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2, 2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    // 303: the crouching tap, the sound at 5.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2, 2, 2}, 2, kLowTap, {4, 4}, kLevelLight)}});
    // 304: the hold at 3, the slide at 4 and 5; held: the long slide at 2, the sparks at 3.
    manifest.actions.push_back({304,
                                {Strike(kPoseCrouch, {2, 2, 2, 2}, 3, kSweep, {4, 6}, kLevelHeavy),
                                 Strike(kPoseCrouch, {2, 2}, 3, kSweep, {4, 6}, kLevelHeavy)}});
    // 305: the dash strike, the sparks at 4.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2, 2}, 3, kDashStrike, {3, 4, 6}, kLevelHeavy)}});
    // 320..323: the chain; 321 goes on into 322 from its frame 7 while A is held.
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2, 2}, 3, kPoke, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2, 2}, 2, kPoke, {3, 3, 4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({322, {Strike(kPoseWalk, {2, 2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({323, {Strike(kPoseWalk, {2, 2, 2, 2, 2}, 3, kLunge, {3, 4, 6}, kLevelHeavy)}});
    // 408: the long dash strike, the blast at 6, braking from 7; 409 its air form.
    for (int32_t id : {408, 409})
        manifest.actions.push_back(
            {id, {Strike(id == 408 ? kPoseWalk : kPoseJump, {2, 2, 2, 2}, 3, kDashStrike, {3, 3, 4, 6}, kLevelHeavy)}});
    // 418: the leap at 2, the blast at 8; in the air (1) until the landing (2).
    manifest.actions.push_back(
        {418,
         {Strike(kPoseWalk, {2, 2, 2, 2, 2, 2}, 3, kDashStrike, {3, 3, 4}, kLevelHeavy),
          Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy), Run(Frames(kPoseCrouch, {4, 6}), kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the blast at 4.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2, 2}, 2, kAirTap, {4, 6}, kLevelLight)}});
    // 307, 308: the push at 2, the blast at 3, the sound at 4, falling again from 7; sequence 1
    // hands over to the fall.
    for (int32_t id : {307, 308})
        manifest.actions.push_back({id,
                                    {Strike(kPoseJump, {2, 2, 2}, 3, id == 307 ? kAirLunge : kAirSpin, {3, 3, 3, 6},
                                            kLevelHeavy),
                                     Run(Frames(kPoseJump, {2}), kLevelHeavy)}});
    // 309: the wind-up, the rise of sequence 1 (its handler moves on after 15 frames), the fall.
    std::vector<PatternFrame> rise;
    for (int i = 0; i < 2; ++i)
        rise.push_back(Active(kPoseJump, 3, kAirUp));
    manifest.actions.push_back({309,
                                {Run(Frames(kPoseJump, {3, 3}), kLevelHeavy), Loop(std::move(rise), kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy)}});
    // 310: the hover, the rush of sequence 1 (its handler moves on after 31 frames), the drop.
    std::vector<PatternFrame> rush;
    for (int i = 0; i < 2; ++i)
        rush.push_back(Active(kPoseWalk, 3, kAirSpin));
    manifest.actions.push_back({310,
                                {Run(Frames(kPoseJump, {3, 3}), kLevelHeavy), Loop(std::move(rush), kLevelHeavy),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy)}});
}

}  // namespace

void AddClovanNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
