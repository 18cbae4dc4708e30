// Elbrin's melee normals: the A normals 300-310, 320-322 and 330 and the dash C 418. Each action
// has the sequences and frames its handler times its steps by, the attack boxes and values of its
// active frames, and the levels the move starter compares. The forward A 302 decides at frame 4
// whether it goes on held (sequence 1); the air forward A hands over to the fall as its sequence 1
// begins; the air down A spins through sequence 1; the dive 310 lands into sequence 2. The strikes
// that carry a glow or a trail marker have their effect point on every frame.
#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kTap{{10, -120, 120, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -120, 170, -60}, 250, 900, 14, 6, 1, 300, kMid | kMayCounter};
constexpr Hit kFarPoke{{40, -120, 190, -60}, 250, 900, 14, 6, 1, 300, kMid | kMayCounter};
constexpr Hit kLunge{{20, -130, 190, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 130, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 170, 0}, 500, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -130, 180, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
// The air attacks reach below his feet.
constexpr Hit kAirTap{{10, -80, 120, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 140, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirSpin{{-50, -60, 90, 60}, 150, 950, 10, 4, 0, 200, kOverhead};
constexpr Hit kAirUp{{-20, -190, 90, 10}, 450, 900, 14, 6, 0, 300, kOverhead};
constexpr Hit kDive{{-20, -40, 110, 60}, 500, 850, 16, 8, 1, 400, kOverhead};

// The effect point of the strikes, ahead of his chest.
constexpr int32_t kPointAhead = 70;
constexpr int32_t kPointUp = 110;

PatternSequence Pointed(PatternSequence sequence) {
    return WithEffectPoint(std::move(sequence), kPointAhead, kPointUp);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the swing at 3.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Timed(kPoseStand, 7, 3, 3, 2, &kTap, kLevelLight)}});
    // 301, 321: the step at 3, the marker at 5; hits at 5, 6 and 7.
    manifest.actions.push_back({301, {Pointed(Timed(kPoseWalk, 10, 2, 5, 3, &kFarPoke, kLevelHeavy))}});
    manifest.actions.push_back({321, {Pointed(Timed(kPoseWalk, 10, 2, 5, 3, &kPoke, kLevelHeavy))}});
    // 302: the hold at 4, the lunge at 6; held: the lunge at 7 of sequence 1.
    manifest.actions.push_back({302,
                                {Pointed(Timed(kPoseWalk, 11, 3, 6, 2, &kLunge, kLevelHeavy)),
                                 Pointed(Timed(kPoseWalk, 13, 3, 7, 2, &kLunge, kLevelHeavy))}});
    // 303: the crouching tap at 2.
    manifest.actions.push_back({303, {Timed(kPoseCrouch, 6, 3, 2, 2, &kLowTap, kLevelLight)}});
    // 304: the marker at 3, the slide at 5, slowing after 8.
    manifest.actions.push_back({304, {Pointed(Timed(kPoseCrouch, 13, 3, 5, 2, &kSweep, kLevelHeavy))}});
    // 305: the dash strike at 4.
    manifest.actions.push_back({305, {Timed(kPoseWalk, 8, 3, 4, 2, &kDashStrike, kLevelHeavy)}});
    // 320, 322: the chain; the glow of 322 at 4.
    manifest.actions.push_back({320, {Timed(kPoseStand, 7, 3, 2, 2, &kPoke, kLevelHeavy)}});
    manifest.actions.push_back({322, {Pointed(Timed(kPoseWalk, 11, 2, 4, 2, &kLunge, kLevelHeavy))}});
    // 418: the marker at 1, the rush from 2.
    manifest.actions.push_back({418, {Pointed(Timed(kPoseWalk, 10, 3, 2, 3, &kDashStrike, kLevelHeavy))}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the blow at 3.
    manifest.actions.push_back({306, {Timed(kPoseJump, 7, 3, 3, 2, &kAirTap, kLevelLight)}});
    // 307: the glow at 6, falling again from 13; sequence 1 hands over to the fall.
    manifest.actions.push_back({307,
                                {Pointed(Timed(kPoseJump, 15, 2, 6, 2, &kAirLunge, kLevelHeavy)),
                                 Timed(kPoseJump, 1, 2, 0, 0, nullptr, kLevelHeavy)}});
    // 308: the wind-up, the spin of sequence 1 (hitting on every frame, re-armed by its handler),
    // the release.
    manifest.actions.push_back({308,
                                {Timed(kPoseJump, 3, 3, 0, 0, nullptr, kLevelHeavy),
                                 Timed(kPoseJump, 12, 2, 0, 12, &kAirSpin, kLevelHeavy),
                                 Timed(kPoseJump, 3, 4, 0, 0, nullptr, kLevelHeavy)}});
    // 309: the wind-up, the rising strike of sequence 1, the fall.
    manifest.actions.push_back({309,
                                {Timed(kPoseJump, 3, 3, 0, 0, nullptr, kLevelHeavy),
                                 Timed(kPoseJump, 4, 3, 0, 4, &kAirUp, kLevelHeavy),
                                 Timed(kPoseJump, 2, 4, 0, 0, nullptr, kLevelHeavy, true)}});
    // 310: the hover (the sound at 7), the dive of sequence 1 until the landing, the landing 2.
    manifest.actions.push_back({310,
                                {Timed(kPoseJump, 9, 2, 0, 0, nullptr, kLevelHeavy),
                                 Timed(kPoseWalk, 2, 3, 0, 2, &kDive, kLevelHeavy, true),
                                 Timed(kPoseCrouch, 3, 4, 0, 0, nullptr, kLevelHeavy)}});
}

}  // namespace

void AddElbrinNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
