// Morwick's melee normals: the A normals 300-310, 320, 321 and 330 and the dash attacks 408, 409
// and 418. Each action has the sequences and frames its handler times its steps by, the attack
// boxes and values of its active frames, and the levels the move starter compares. The holdable
// 301, 302 and 304 have their held versions in sequence 1 (301 and 304 show the hold effect at the
// frame's shot point), the air lunge 307 hands over to the fall as its sequence 1 begins, the dive
// 308 holds its sequence 1 until it lands into 2, the drop 310 re-arms each time its sequence 1
// starts over, and the dash spin 408 hits in sequences 1 and 2.
#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

constexpr Hit kJab{{10, -120, 120, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kFarJab{{30, -120, 200, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -130, 190, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowJab{{10, -40, 130, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSlide{{0, -40, 170, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -130, 180, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kSpin{{-60, -140, 110, -20}, 220, 950, 10, 5, 0, 200, kMid};
constexpr Hit kAirJab{{10, -80, 120, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 150, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kDive{{-40, -40, 60, 40}, 600, 850, 16, 8, 1, 500, kOverhead};
constexpr Hit kAirUp{{-20, -190, 90, 10}, 250, 950, 10, 5, 0, 200, kOverhead};
constexpr Hit kDrop{{-50, -60, 70, 60}, 200, 950, 10, 5, 0, 200, kOverhead};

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

// A holdable strike: its hold frame shows the hold effect at the shot point ahead of her.
PatternSequence HeldStrike(Pose pose, std::initializer_list<int16_t> lead, size_t holdFrame, int hits, const Hit& hit,
                           std::initializer_list<int16_t> recovery, int16_t level) {
    std::vector<PatternFrame> frames = StrikeFrames(pose, lead, hits, hit, recovery);
    frames[holdFrame] = WithSpawnPoint(frames[holdFrame], 70, 110);
    return Run(std::move(frames), level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the jab, its sound at 3.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2, 2}, 2, kJab, {4, 6}, kLevelLight)}});
    // 301: the hold at 4, the step at 4, the sound at 5; held: the step at 1, the sound at 2.
    manifest.actions.push_back({301,
                                {HeldStrike(kPoseStand, {2, 2, 2, 2, 2}, 4, 2, kFarJab, {4, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2, 2}, 2, kFarJab, {4, 6}, kLevelHeavy)}});
    // 302: the hold at 2, the step at 4, the sound at 7; held: the lunge at 2.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2, 2, 2, 2, 2}, 2, kLunge, {4, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2, 2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    // 303: the crouching jab, its sound at 2.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2}, 2, kLowJab, {4, 4}, kLevelLight)}});
    // 304: the hold at 3, the slide at 4; held: the long slide at 2.
    manifest.actions.push_back({304,
                                {HeldStrike(kPoseCrouch, {2, 2, 2, 2}, 3, 3, kSlide, {4, 6}, kLevelHeavy),
                                 Strike(kPoseCrouch, {2, 2}, 3, kSlide, {4, 6}, kLevelHeavy)}});
    // 305: the dash strike, its sound at 3, slowing from 5.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2, 2}, 3, kDashStrike, {3, 4, 6}, kLevelHeavy)}});
    // 320, 321: the chain.
    manifest.actions.push_back({320, {Strike(kPoseWalk, {2, 2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2}, 3, kLunge, {3, 4, 6}, kLevelHeavy)}});
    // 408: the wind-up, the spin of two sequences that hits at their frames 0 and 4, the stop.
    const PatternSequence spin =
        Run({Active(kPoseWalk, 3, kSpin), After(kPoseWalk, 3), After(kPoseWalk, 3), After(kPoseWalk, 3),
             Active(kPoseWalk, 3, kSpin), After(kPoseWalk, 3), After(kPoseWalk, 3)},
            kLevelHeavy);
    manifest.actions.push_back(
        {408,
         {Run(Frames(kPoseWalk, {2, 2, 2}), kLevelHeavy), spin, spin, Run(Frames(kPoseStand, {4, 6}), kLevelHeavy)}});
    // 418: the dash slide, its sound at 4, slowing from 5.
    manifest.actions.push_back({418, {Strike(kPoseCrouch, {2, 2, 2, 2}, 3, kSlide, {3, 4, 6}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the air jab, its sound at 2.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2}, 2, kAirJab, {4, 6}, kLevelLight)}});
    // 307: the lunge at 3 with its sparks, rushing until 10; sequence 1 hands over to the fall.
    manifest.actions.push_back({307,
                                {Strike(kPoseJump, {2, 2, 2}, 4, kAirLunge, {3, 3, 3, 4, 4}, kLevelHeavy),
                                 Run(Frames(kPoseJump, {2}), kLevelHeavy)}});
    // 308: the wind-up, the dive (held until it lands), the landing with its shards.
    std::vector<PatternFrame> dive;
    for (int i = 0; i < 2; ++i)
        dive.push_back(Active(kPoseJump, 3, kDive));
    manifest.actions.push_back({308,
                                {Run(Frames(kPoseJump, {3, 3, 3}), kLevelHeavy), Loop(std::move(dive), kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 8}), kLevelHeavy)}});
    // 309: the rise at 2.
    manifest.actions.push_back({309, {Strike(kPoseJump, {2, 2}, 3, kAirUp, {4, 6}, kLevelHeavy)}});
    // 310: the hover, the drop of sequence 1 (re-armed each time it starts over), the landing.
    manifest.actions.push_back({310,
                                {Run(Frames(kPoseJump, {3, 3}), kLevelHeavy),
                                 Loop({Active(kPoseJump, 3, kDrop), After(kPoseJump, 3)}, kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 6}), kLevelHeavy)}});
    // 409: the air dash strike.
    manifest.actions.push_back({409, {Strike(kPoseJump, {2, 2, 2}, 3, kDashStrike, {4, 6}, kLevelHeavy)}});
}

}  // namespace

void AddMorwickNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
