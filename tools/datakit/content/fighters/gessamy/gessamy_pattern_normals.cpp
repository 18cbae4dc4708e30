// Gessamy's melee normals: the A normals 300-309, 320-322 and 330 and the dash attacks 408 and
// 418. Each action has the sequences and frames its handler times its steps by, the attack boxes
// and values of its active frames, and the levels the move starter compares. The forward A has its
// held lunge in sequence 1; the low strikes hand over to crouching as their sequence 1 begins; the
// air down A spins down in sequence 1 and lands in sequence 2.
#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

constexpr Hit kTap{{10, -110, 110, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 160, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
// The far A reaches an opponent beyond 120.
constexpr Hit kFarPoke{{20, -110, 200, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -120, 180, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 150, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -120, 160, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
// The air attacks reach below her feet.
constexpr Hit kAirTap{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 130, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirSpin{{-40, -60, 60, 60}, 250, 950, 12, 5, 0, 200, kOverhead};
constexpr Hit kAirUp{{-10, -170, 80, 10}, 450, 850, 16, 8, 1, 400, kOverhead};

// Lead frames of `pose`, n hitting frames from frame `lead.size()`, then the recovery.
PatternSequence Strike(Pose pose, std::initializer_list<int16_t> lead, int hits, const Hit& hit,
                       std::initializer_list<int16_t> recovery, int16_t level) {
    std::vector<PatternFrame> frames = Frames(pose, lead);
    for (int i = 0; i < hits; ++i)
        frames.push_back(Active(kPoseWalk, 3, hit));
    for (int16_t d : recovery)
        frames.push_back(After(pose, d));
    return Run(std::move(frames), level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330, 320: the swing at 2 or 3.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2}, 2, kTap, {4, 6}, kLevelLight)}});
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2}, 2, kPoke, {4, 6}, kLevelHeavy)}});
    // 301: the step and body at 3, slowing after 4.
    manifest.actions.push_back({301, {Strike(kPoseStand, {2, 2, 2}, 2, kFarPoke, {3, 4, 6}, kLevelHeavy)}});
    // 302: the decision at 2, the lunge to 4, then the second lunge from 1 of sequence 1 (held at 2:
    // at once).
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2}, 2, kLunge, {4, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    // 303: the crouching tap, the sound at 3.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2}, 2, kLowTap, {4, 4}, kLevelLight)}});
    // 304, 418: the low body at 1, the sweep; sequence 1 hands over to crouching.
    for (int32_t id : {304, 418})
        manifest.actions.push_back(
            {id,
             {Strike(kPoseCrouch, {2, 2}, 2, id == 418 ? kDashStrike : kSweep, {4, 6}, kLevelHeavy),
              Run(Frames(kPoseCrouch, {2}), kLevelHeavy)}});
    // 305: the dash strike, body at 2, slowing after 4.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2}, 2, kDashStrike, {3, 4, 6}, kLevelHeavy)}});
    // 321, 322: the chain's second and third strikes.
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2}, 2, kPoke, {3, 4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({322, {Strike(kPoseWalk, {2, 2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    // 408: the long dash strike, braking hard from 10.
    manifest.actions.push_back(
        {408, {Strike(kPoseWalk, {2, 2}, 3, kDashStrike, {3, 3, 3, 3, 3, 3, 4, 6}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2}, 2, kAirTap, {4, 6}, kLevelLight)}});
    manifest.actions.push_back({309, {Strike(kPoseJump, {2, 2}, 2, kAirUp, {4, 6}, kLevelHeavy)}});
    // 307: the dash in at 4, falling again from 10; sequence 1 hands over to the fall.
    manifest.actions.push_back({307,
                                {Strike(kPoseJump, {2, 2, 2, 2}, 2, kAirLunge, {3, 3, 3, 3, 3, 6}, kLevelHeavy),
                                 Run(Frames(kPoseJump, {2}), kLevelHeavy)}});
    // 308: the wind-up, the spin down until the landing, the landing.
    std::vector<PatternFrame> spin;
    for (int i = 0; i < 2; ++i)
        spin.push_back(Active(kPoseJump, 4, kAirSpin));
    manifest.actions.push_back({308,
                                {Run(Frames(kPoseJump, {3, 3}), kLevelHeavy), Loop(std::move(spin), kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 6}), kLevelHeavy)}});
}

}  // namespace

void AddGessamyNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
