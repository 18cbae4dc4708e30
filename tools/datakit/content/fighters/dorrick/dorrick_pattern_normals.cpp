// Dorrick's normal attacks: the A normals 300-310, 320-322 and 330, and the B and C normals
// 400-418. Each action has the sequences and frames its handler times its steps by, the attack
// boxes and values of its active frames, and the levels the move starter compares. The
// hold-to-extend attacks have their short version in sequence 0 and the extended one in sequence
// 1; the air attacks that land have a landing pose after them.
#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kJab{{10, -90, 100, -50}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kFarSwing{{20, -110, 140, -40}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kSlam{{30, -120, 150, -30}, 700, 800, 18, 9, 1, 600, kMid | kMayCounter};
constexpr Hit kLowJab{{10, -50, 100, -10}, 250, 900, 10, 5, 0, 200, kLowHit | kLightReel};
constexpr Hit kLowSweep{{20, -40, 140, 0}, 600, 850, 16, 8, 1, 500, kLowHit};
constexpr Hit kDashSwing{{10, -100, 120, -40}, 650, 800, 18, 8, 1, 600, kMid | kMayCounter};
constexpr Hit kChain{{20, -120, 150, -60}, 250, 950, 10, 5, 0, 200, kMid};
constexpr Hit kChainFinish{{20, -120, 150, -40}, 700, 800, 20, 10, 2, 900, kMid | kMayCounter};
constexpr Hit kAirJab{{20, -90, 110, -30}, 250, 900, 12, 5, 0, 300, kOverhead};
constexpr Hit kAirDown{{0, -60, 90, 10}, 500, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kDashKick{{10, -120, 120, -60}, 300, 900, 12, 6, 1, 300, kMid};

// n frames of the hit, each `duration` long.
std::vector<PatternFrame> Hits(Pose pose, int n, int16_t duration, const Hit& hit) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(Active(pose, duration, hit));
    return frames;
}

std::vector<PatternFrame> Concat(std::vector<PatternFrame> a, const std::vector<PatternFrame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: frame 3 swings.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id,
                                    {Run(Join(Frames(kPoseStand, {2, 2, 2}),
                                              {Active(kPoseWalk, 3, kJab), After(kPoseStand, 4), After(kPoseStand, 6)}),
                                         kLevelLight)}});
    // 301: the check at frame 3, the swing from frame 5; extended: the box at 1, the swing from 2.
    manifest.actions.push_back(
        {301,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 3, 2}),
                     Join(Hits(kPoseWalk, 2, 3, kFarSwing), {After(kPoseStand, 6)})),
              kLevelHeavy),
          Run(Concat(Frames(kPoseGuard, {4, 3}), Join(Hits(kPoseWalk, 2, 3, kSlam), {After(kPoseStand, 8)})),
              kLevelHeavy)}});
    // 302: the check at frame 4, the thrust from frame 6; extended: the rush at 1, the slam and
    // the fragment ring at 3.
    manifest.actions.push_back(
        {302,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2, 2, 2}),
                     Join(Hits(kPoseWalk, 2, 3, kFarSwing), {After(kPoseStand, 6)})),
              kLevelHeavy),
          Run(Concat(Frames(kPoseGuard, {4, 3, 3}), Join(Hits(kPoseWalk, 2, 3, kSlam), {After(kPoseStand, 8)})),
              kLevelHeavy)}});
    // 303: frame 3.
    manifest.actions.push_back(
        {303,
         {Run(Join(Frames(kPoseCrouch, {2, 2, 2}), {Active(kPoseCrouch, 3, kLowJab), After(kPoseCrouch, 5)}),
              kLevelLight)}});
    // 304: the check at frame 3; extended: the slide of frames 2..7 (ten frames each, one ring
    // each) and the braking from frame 8.
    manifest.actions.push_back(
        {304,
         {Run(Concat(Frames(kPoseCrouch, {2, 2, 2}), Join(Hits(kPoseCrouch, 2, 3, kLowSweep), {After(kPoseCrouch, 6)})),
              kLevelHeavy),
          Run(Concat(Frames(kPoseGuard, {3, 3}),
                     Join(Hits(kPoseCrouch, 6, 10, kLowSweep), {After(kPoseCrouch, 6), After(kPoseCrouch, 6)})),
              kLevelHeavy)}});
    // 305: frame 5.
    manifest.actions.push_back({305,
                                {Run(Concat(Frames(kPoseWalk, {2, 2, 2, 2, 2}),
                                            Join(Hits(kPoseWalk, 2, 3, kDashSwing), {After(kPoseStand, 8)})),
                                     kLevelHeavy)}});
    // 320: three hits from frame 5, the held object through frame 11.
    manifest.actions.push_back(
        {320,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2, 2}),
                     Join(Hits(kPoseWalk, 6, 3, kChain), {After(kPoseStand, 4), After(kPoseStand, 6)})),
              kLevelLight)}});
    // 321: frame 6 slams, frame 7 hops back.
    manifest.actions.push_back(
        {321,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2, 2, 2}),
                     Join(Hits(kPoseWalk, 1, 3, kChainFinish), {After(kPoseStand, 4), After(kPoseStand, 8)})),
              kLevelHeavy)}});
    // 322 (nothing starts it): the lunge at frame 4.
    manifest.actions.push_back({322,
                                {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2}),
                                            Join(Hits(kPoseWalk, 2, 3, kChainFinish), {After(kPoseStand, 8)})),
                                     kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: three hits from frame 2, the held object through frame 8.
    manifest.actions.push_back(
        {306,
         {Run(Concat(Frames(kPoseJump, {2, 2}), Join(Hits(kPoseJump, 7, 2, kAirJab), {After(kPoseJump, 6)})),
              kLevelLight)}});
    // 307: the burst from frame 5 to 12 does the hitting; gravity again at 12.
    manifest.actions.push_back(
        {307,
         {Run(Frames(kPoseJump, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4}, kTakesAttackInput), kLevelHeavy),
          Run(Frames(kPoseJump, {4}), kLevelHeavy)}});
    // 308: the check at frame 3, hits 3..5; extended: the hop at 1, hits 1..3.
    manifest.actions.push_back(
        {308,
         {Run(Concat(Frames(kPoseJump, {2, 2, 2}), Join(Hits(kPoseJump, 3, 3, kAirDown), {After(kPoseJump, 6)})),
              kLevelHeavy),
          Run(Concat(Frames(kPoseJump, {3}), Join(Hits(kPoseJump, 3, 3, kAirDown), {After(kPoseJump, 8)})),
              kLevelHeavy)}});
    // 309: the rising burst at frame 4; the hover of sequence 1 (30 ticks), the fall of 2.
    manifest.actions.push_back({309,
                                {Run(Frames(kPoseJump, {2, 2, 2, 2, 4}), kLevelHeavy),
                                 Loop(Frames(kPoseJump, {5, 5}, kTakesAttackInput), kLevelHeavy),
                                 Run(Frames(kPoseJump, {4, 8}, kTakesAttackInput), kLevelHeavy)}});
    // 310 (nothing starts it): the wind-up, the spin (more than 30 ticks), the fall.
    manifest.actions.push_back(
        {310,
         {Run(Frames(kPoseStand, {3, 3}), kLevelHeavy), Loop(Hits(kPoseJump, 2, 3, kAirJab), kLevelHeavy),
          Loop(Frames(kPoseJump, {4, 4}), kLevelHeavy)}});
}

// A B or C normal's sequence: its frames, with the frames from `from` on cancellable.
PatternSequence ShotRun(Pose pose, std::initializer_list<int16_t> durations, size_t from) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return Run(std::move(frames), kLevelShot);
}

PatternSequence LandingPose() {
    return ShotRun(kPoseCrouch, {3, 5}, 0);
}

void AddShotNormals(PatternManifest& manifest) {
    // 400, 401, 402, 407, 411: the check at frame 4, the short aim at 4 (401: 5) with time for
    // its shots; extended: the aim at 1 (401: 2) with time for five or ten.
    for (int32_t id : {400, 401, 407, 411})
        manifest.actions.push_back(
            {id, {ShotRun(kPoseStand, {3, 3, 3, 3, 3, 3, 4, 4, 4}, 4), ShotRun(kPoseStand, {3, 3, 3, 6, 6, 6, 6}, 2)}});
    manifest.actions.push_back(
        {402, {ShotRun(kPoseCrouch, {3, 3, 3, 3, 3, 3, 4, 4, 4}, 4), ShotRun(kPoseCrouch, {3, 3, 3, 6, 6, 6}, 2)}});
    // 404, 406, 409, 415: the air forms, gravity again at frame 13 (406: 11) and 10 (406: 8), then
    // the landing pose.
    for (int32_t id : {404, 406, 409, 415})
        manifest.actions.push_back({id,
                                    {ShotRun(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}, 4),
                                     ShotRun(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}, 1), LandingPose()}});
    // 408: the drifting burst at frame 4, hits 4..8, braking from 7, the burst bound through 12.
    manifest.actions.push_back(
        {408,
         {Run(Concat(Frames(kPoseWalk, {2, 2, 2, 2}),
                     Concat(Hits(kPoseJump, 5, 2, kDashKick), Frames(kPoseStand, {2, 2, 2, 2, 6}, kTakesAttackInput))),
              kLevelShot)}});
    // 410 and 412: frame 5.
    manifest.actions.push_back({410, {ShotRun(kPoseStand, {3, 3, 3, 3, 3, 4, 8}, 5)}});
    manifest.actions.push_back({412, {ShotRun(kPoseCrouch, {3, 3, 3, 3, 3, 4, 8}, 5)}});
    // 414: the burst at frame 5, gravity at 15, the landing pose.
    manifest.actions.push_back(
        {414, {ShotRun(kPoseJump, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 8}, 5), LandingPose()}});
    // 416: the throw and hop at frame 3, the landing pose.
    manifest.actions.push_back({416, {ShotRun(kPoseJump, {2, 2, 2, 4, 6, 8, 8, 8, 8}, 3), LandingPose()}});
    // 418: the box at frame 4, hits 4 and 5.
    manifest.actions.push_back(
        {418,
         {Run(Concat(Frames(kPoseWalk, {2, 2, 2, 2}), Join(Hits(kPoseWalk, 2, 3, kDashSwing), {After(kPoseStand, 8)})),
              kLevelShot)}});
}

}  // namespace

void AddDorrickNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddShotNormals(manifest);
}
