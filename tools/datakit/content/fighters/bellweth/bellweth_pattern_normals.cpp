// Bellweth's normal attacks: the A normals 300-310, 320-322 and 330, the dash and air attacks 408,
// 409 and 418, the coin sprays 400-406 and the scythe throws 410-416. Each action has the sequences
// and frames its handler times its steps by (the frame numbers below are the handler's), the attack
// boxes and values of its active frames, and the levels the move starter compares. The held forms
// are sequence 1; the air sprays and throws land into a landing pose in sequence 2.
#include <vector>

#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kTap{{10, -100, 110, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 160, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
// The far A reaches an opponent beyond 140.
constexpr Hit kFarPoke{{20, -110, 230, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
// The scythe's lunges reach far ahead.
constexpr Hit kLunge{{20, -120, 250, -40}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 150, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -110, 160, -20}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
// The air attacks reach below her feet.
constexpr Hit kAirTap{{10, -80, 120, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 140, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirLow{{-20, -40, 90, 60}, 400, 900, 14, 6, 0, 300, kOverhead};
constexpr Hit kAirUp{{-10, -170, 80, 10}, 450, 850, 16, 8, 1, 400, kOverhead};

std::vector<PatternFrame> Hits(Pose pose, int n, int16_t duration, const Hit& hit) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(Active(pose, duration, hit));
    return frames;
}

// Frames 0 .. lead-1 of `pose`, then `hits` hitting frames, then the recovery.
PatternSequence Strike(Pose pose, std::initializer_list<int16_t> lead, Pose hitPose, int hits, int16_t duration,
                       const Hit& hit, std::initializer_list<int16_t> recovery, int16_t level) {
    std::vector<PatternFrame> frames = Frames(pose, lead);
    for (const PatternFrame& frame : Hits(hitPose, hits, duration, hit))
        frames.push_back(frame);
    for (int16_t d : recovery)
        frames.push_back(After(pose, d));
    return Run(std::move(frames), level);
}

// A throw's sequence: `lead` frames of 2 before the firing frame, the firing frame lasting `hold`
// (the volley goes on through it), then the recovery.
PatternSequence Throw(Pose pose, int lead, int16_t hold, int tail = 1) {
    return Run(Concat(Concat(Ticks(pose, lead, 2), {After(pose, hold)}), Ticks(pose, tail, 6)), kLevelShot);
}

// The landing pose of the air normals.
PatternSequence LandingPose() {
    return Run(Frames(kPoseCrouch, {3, 6}, kTakesAttackInput), kLevelShot);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the strike at 2.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2}, kPoseWalk, 2, 3, kTap, {4, 6}, kLevelLight)}});
    // 301: the step at 3, the strike at 4, braked at 7.
    manifest.actions.push_back(
        {301, {Strike(kPoseStand, {2, 2, 2, 2}, kPoseWalk, 2, 3, kFarPoke, {3, 4, 6}, kLevelHeavy)}});
    // 302: the lunge from 1, the held test at 4; held: the streaks at 1 of sequence 1.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2}, kPoseWalk, 3, 3, kLunge, {2, 4, 6}, kLevelHeavy),
                                 Strike(kPoseGuard, {3}, kPoseWalk, 2, 3, kLunge, {4, 6}, kLevelHeavy)}});
    // 303: the strike at 2.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2}, kPoseCrouch, 2, 3, kLowTap, {3, 5}, kLevelLight)}});
    // 304: the sweep, the held test at 3; held: the streaks at 1 of sequence 1.
    manifest.actions.push_back({304,
                                {Strike(kPoseCrouch, {2, 2}, kPoseCrouch, 2, 3, kSweep, {4, 6}, kLevelHeavy),
                                 Strike(kPoseCrouch, {3}, kPoseCrouch, 2, 3, kSweep, {4, 6}, kLevelHeavy)}});
    // 305: the slide, striking from 2.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2}, kPoseWalk, 3, 3, kDashStrike, {4, 6}, kLevelHeavy)}});
    // 320: the step at 3, the strike at 5, braked at 7.
    manifest.actions.push_back(
        {320, {Strike(kPoseStand, {2, 2, 2, 2, 2}, kPoseWalk, 2, 3, kPoke, {3, 4, 6}, kLevelHeavy)}});
    // 321: the strike at 4.
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2, 2}, kPoseWalk, 2, 3, kPoke, {3, 6}, kLevelHeavy)}});
    // 322: the lunge at 8, stopped at 10.
    manifest.actions.push_back(
        {322, {Strike(kPoseStand, {2, 2, 2, 2, 2, 2, 2, 2}, kPoseWalk, 3, 3, kLunge, {3, 6}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the strike at 4.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2, 2, 2}, kPoseJump, 2, 3, kAirTap, {20}, kLevelLight)}});
    // 307: the strike at 4; a miss lands into the recovery of sequence 1.
    manifest.actions.push_back({307,
                                {Strike(kPoseJump, {2, 2, 2, 2}, kPoseJump, 3, 3, kAirLunge, {30}, kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {6, 10}), kLevelHeavy)}});
    // 308: the strike at 5; 309: the hop at 5, the strike at 6.
    manifest.actions.push_back(
        {308, {Strike(kPoseJump, {2, 2, 2, 2, 2}, kPoseJump, 3, 3, kAirLow, {30}, kLevelHeavy)}});
    manifest.actions.push_back(
        {309, {Strike(kPoseJump, {2, 2, 2, 2, 2, 2}, kPoseJump, 3, 3, kAirUp, {30}, kLevelHeavy)}});
    // 310: the strike at 4, falling until it lands into the slide of sequence 1.
    manifest.actions.push_back({310,
                                {Strike(kPoseJump, {2, 2, 2, 2}, kPoseJump, 3, 3, kAirLunge, {40}, kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 8}), kLevelHeavy)}});
    // 409: an air strike that falls to its landing.
    manifest.actions.push_back({409, {Strike(kPoseJump, {2, 2}, kPoseJump, 3, 3, kAirLow, {40}, kLevelHeavy)}});
}

void AddDashAttacks(PatternManifest& manifest) {
    // 408: the strike at 4; 418: the strike at 8.
    manifest.actions.push_back(
        {408, {Strike(kPoseWalk, {2, 2, 2, 2}, kPoseCrouch, 3, 3, kDashStrike, {3, 6}, kLevelShot)}});
    manifest.actions.push_back(
        {418, {Strike(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 2}, kPoseWalk, 3, 3, kDashStrike, {3, 6}, kLevelShot)}});
}

void AddSprays(PatternManifest& manifest) {
    // 400, 401: the held test at 3, the volley from 5; held: from 3 of sequence 1.
    for (int32_t id : {400, 401})
        manifest.actions.push_back({id, {Throw(kPoseStand, 5, 16), Throw(kPoseGuard, 3, 24)}});
    // 402: the volley from 5.
    manifest.actions.push_back({402, {Throw(kPoseCrouch, 5, 20)}});
    // 404: the held test at 3, the volley from 8, falling from 12; held: from 6, falling from 10.
    manifest.actions.push_back(
        {404,
         {Run(Concat(Ticks(kPoseJump, 8, 2), Ticks(kPoseJump, 8, 3)), kLevelShot),
          Run(Concat(Ticks(kPoseJump, 6, 2), Ticks(kPoseJump, 10, 3)), kLevelShot), LandingPose()}});
    // 405: the volley from 6, falling from 12.
    manifest.actions.push_back(
        {405, {Run(Concat(Ticks(kPoseJump, 6, 2), Ticks(kPoseJump, 10, 3)), kLevelShot), LandingPose()}});
    // 406: the held test at 3, the volley from 6, falling from 9; held: from 3, falling from 7.
    manifest.actions.push_back(
        {406,
         {Run(Concat(Ticks(kPoseJump, 6, 2), Ticks(kPoseJump, 10, 3)), kLevelShot),
          Run(Concat(Ticks(kPoseJump, 3, 2), Ticks(kPoseJump, 12, 3)), kLevelShot), LandingPose()}});
}

void AddThrows(PatternManifest& manifest) {
    // 410: the orb at 5.
    manifest.actions.push_back({410, {Throw(kPoseStand, 5, 8, 2)}});
    // 411: the held test at 5, the discs at 8 of either sequence.
    manifest.actions.push_back({411, {Throw(kPoseStand, 8, 8, 2), Throw(kPoseGuard, 8, 8, 2)}});
    // 412: the crouch, the charge (1), the release at frame 3 of sequence 2, the break-off (3). It
    // hurts through the objects its signal turns into flashes, not with a box of its own.
    PatternSequence charge = Loop(Frames(kPoseCrouch, {4, 4}, kTakesAttackInput), kLevelShot);
    manifest.actions.push_back({412,
                                {Run(Ticks(kPoseCrouch, 2, 3), kLevelShot), charge,
                                 Run(Frames(kPoseStand, {2, 2, 2, 6, 6, 8}, kTakesAttackInput), kLevelShot),
                                 Run(Ticks(kPoseStand, 2, 6), kLevelShot)}});
    // 414: the orb at 5, falling from 10.
    manifest.actions.push_back(
        {414, {Run(Concat(Ticks(kPoseJump, 5, 2), Ticks(kPoseJump, 10, 3)), kLevelShot), LandingPose()}});
    // 415: the held test at 4, the discs at 7 of either sequence, falling from 12.
    for (int32_t id : {415, 416})
        manifest.actions.push_back(
            {id,
             {Run(Concat(Ticks(kPoseJump, 7, 2), Ticks(kPoseJump, 10, 3)), kLevelShot),
              Run(Concat(Ticks(kPoseJump, 7, 2), Ticks(kPoseJump, 10, 3)), kLevelShot), LandingPose()}});
}

}  // namespace

void AddBellwethNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddDashAttacks(manifest);
    AddSprays(manifest);
    AddThrows(manifest);
}
