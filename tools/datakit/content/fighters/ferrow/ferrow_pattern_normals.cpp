// Ferrow's melee normals: the A normals 300-310, 320-322 and 330 and the dash attacks 408, 409 and
// 418. Each action has the sequences and frames its handler times its steps by, the attack boxes
// and values of its active frames, and the levels the move starter compares. The vanishing moves
// hold their return or lunge in a looping sequence that the handler leaves by itself.
#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;

constexpr Hit kTap{{10, -110, 110, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 160, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kFarPoke{{20, -110, 190, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{0, -120, 150, -40}, 600, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 150, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kAirTap{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 130, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirDrop{{-40, -60, 80, 20}, 500, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirUp{{-10, -170, 80, 10}, 450, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kRush{{0, -120, 120, -20}, 120, 950, 10, 3, 0, 150, kMid};

// Lead frames of `pose`, n hitting frames, then the recovery.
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
// A sequence held by its handler: frames that hit, looping.
PatternSequence Held(Pose pose, const Hit& hit, int16_t level) {
    return Loop({Active(pose, 3, hit), Active(pose, 3, hit)}, level);
}
PatternSequence Still(Pose pose, std::initializer_list<int16_t> durations, int16_t level) {
    return Run(Frames(pose, durations), level);
}
PatternSequence StillLoop(Pose pose, int16_t level) {
    return Loop(Frames(pose, {4, 4}), level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the swing at 2, the sound at 4.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2}, 2, kTap, {3, 6}, kLevelLight)}});
    // 301: the step and the slash at 4, the sound at 5.
    manifest.actions.push_back({301, {Strike(kPoseStand, {2, 2, 2, 2}, 2, kFarPoke, {3, 4, 6}, kLevelHeavy)}});
    // 302: 0 the wind-up, 1 the return from behind (held until 17 frames or a hit), 2 the stop;
    // held: 3 the pause, 4 the lunge (held until 24 frames or a hit), 5 the stop.
    manifest.actions.push_back({302,
                                {Still(kPoseStand, {3, 3, 3}, kLevelHeavy), Held(kPoseWalk, kLunge, kLevelHeavy),
                                 Still(kPoseStand, {4, 6}, kLevelHeavy), Still(kPoseStand, {3, 3}, kLevelHeavy),
                                 Held(kPoseWalk, kLunge, kLevelHeavy), Still(kPoseStand, {4, 6}, kLevelHeavy)}});
    // 303: the crouching tap, the sound at 2.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2}, 2, kLowTap, {4, 4}, kLevelLight)}});
    // 304: 0 the dash in (12.5 at 3), 1 the sweep (held past 8 frames: she vanishes), 2 the stop;
    // 3 the return (36 frames), 4 the follow-through, 5 the stop.
    manifest.actions.push_back({304,
                                {Still(kPoseCrouch, {2, 2, 2, 2, 2}, kLevelHeavy), Held(kPoseCrouch, kSweep, kLevelHeavy),
                                 Still(kPoseCrouch, {4, 6}, kLevelHeavy), StillLoop(kPoseStand, kLevelHeavy),
                                 Strike(kPoseCrouch, {2, 2}, 2, kSweep, {4}, kLevelHeavy),
                                 Still(kPoseCrouch, {4, 6}, kLevelHeavy)}});
    // 305: the slash at 3, slowing after 5.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2, 2}, 2, kLunge, {3, 3, 6}, kLevelHeavy)}});
    // 320..322: the chain; the slash of 321 and 322 at 3.
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2}, 2, kPoke, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2}, 2, kPoke, {3, 4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({322, {Strike(kPoseWalk, {2, 2, 2}, 3, kLunge, {4, 6}, kLevelHeavy)}});
    // 310: 0 the wind-up, 1 the rush (re-armed after each hit), 2 the hop back.
    manifest.actions.push_back({310,
                                {Still(kPoseStand, {3, 3}, kLevelHeavy), Held(kPoseWalk, kRush, kLevelHeavy),
                                 StillLoop(kPoseJump, kLevelHeavy)}});
    // 408: 0 the lunge (she vanishes at 1), 1 the return (13 frames), 2 the stop.
    manifest.actions.push_back({408,
                                {Strike(kPoseWalk, {2}, 2, kLunge, {}, kLevelHeavy), Held(kPoseWalk, kLunge, kLevelHeavy),
                                 Still(kPoseStand, {4, 6}, kLevelHeavy)}});
    // 418: 0 the leap (unseen at 1..3, the sound at 8), 1 the dive (23 frames), 2 and 3 the fall,
    // 4 the bounce away (at 3), 5 the landing. Sequences 3 and 4 repeat until she lands, the bounce
    // with them: together they last long enough (32 frames) for each round to end lower than it began.
    manifest.actions.push_back(
        {418,
         {Strike(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2}, 2, kAirLunge, {}, kLevelHeavy), Held(kPoseJump, kAirLunge, kLevelHeavy),
          Still(kPoseJump, {4, 4}, kLevelHeavy), Still(kPoseJump, {4, 4, 4, 4}, kLevelHeavy),
          Still(kPoseJump, {3, 3, 3, 3, 4}, kLevelHeavy), Still(kPoseCrouch, {4, 6}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the sound at 4.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2, 2}, 2, kAirTap, {4, 6}, kLevelLight)}});
    // 307: the slash at 5, the push back at 6; sequence 1 hands over to the fall.
    manifest.actions.push_back({307,
                                {Strike(kPoseJump, {2, 2, 2, 2, 2}, 2, kAirLunge, {4, 6}, kLevelHeavy),
                                 Still(kPoseJump, {2}, kLevelHeavy)}});
    // 308: 0 the drop until the landing (the sound at 9), 1 the landing strike.
    std::vector<PatternFrame> drop = Frames(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2});
    drop.push_back(Active(kPoseJump, 4, kAirDrop));
    drop.push_back(Active(kPoseJump, 4, kAirDrop));
    manifest.actions.push_back({308, {Loop(std::move(drop), kLevelHeavy),
                                      Strike(kPoseCrouch, {2}, 2, kSweep, {4, 6}, kLevelHeavy)}});
    // 309: 0 the wind-up (the rise at 5), 1 the rise, 2 the fall.
    manifest.actions.push_back({309,
                                {Strike(kPoseJump, {2, 2, 2, 2, 2}, 2, kAirUp, {}, kLevelHeavy),
                                 Still(kPoseJump, {4, 4, 4}, kLevelHeavy), StillLoop(kPoseJump, kLevelHeavy)}});
    // 409: the follow-up falling until the landing.
    manifest.actions.push_back({409, {Held(kPoseJump, kAirLunge, kLevelHeavy)}});
}

}  // namespace

void AddFerrowNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
