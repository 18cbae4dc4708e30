// Ombrel's normal attacks: the A normals 300-309, 320, 321 and 330, the dash attacks 408 and 418,
// the B volleys and spread 400-406 and the C shots 410-416. Each action has the sequences and
// frames its handler times its steps by (the frame numbers below are the handler's), the attack
// boxes and values of its active frames, and the levels the move starter compares. The held
// attacks have their short form in sequence 0 and the long one in sequence 1; the air attacks that
// land have a landing pose in sequence 2.
#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kTap{{10, -100, 100, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 150, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
// The far A reaches an opponent beyond 180.
constexpr Hit kFarPoke{{20, -110, 230, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -110, 180, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 130, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -110, 150, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
// The air attacks reach below her feet.
constexpr Hit kAirTap{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 120, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirDrill{{-20, -40, 80, 60}, 200, 950, 12, 5, 0, 200, kOverhead};
constexpr Hit kAirUp{{-10, -160, 70, 10}, 450, 850, 16, 8, 1, 400, kOverhead};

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

// Frames 0 .. lead-1 of `pose`, then `hits` hitting frames, then the recovery.
PatternSequence Strike(Pose pose, std::initializer_list<int16_t> lead, Pose hitPose, int hits, int16_t duration,
                       const Hit& hit, std::initializer_list<int16_t> recovery, int16_t level) {
    std::vector<PatternFrame> frames = Concat(Frames(pose, lead), Hits(hitPose, hits, duration, hit));
    for (int16_t d : recovery)
        frames.push_back(After(pose, d));
    return Run(std::move(frames), level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the strike at 2.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2}, kPoseWalk, 2, 3, kTap, {4, 6}, kLevelLight)}});
    // 301, 320: the step and strike at 2, slowing from 5.
    manifest.actions.push_back(
        {301, {Strike(kPoseStand, {2, 2}, kPoseWalk, 2, 3, kFarPoke, {3, 4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2}, kPoseWalk, 2, 3, kPoke, {3, 4, 6}, kLevelHeavy)}});
    // 302: the decision and strike at 4, slowing from 6; held: the lunge at 1 of sequence 1.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2, 2}, kPoseWalk, 2, 3, kLunge, {3, 6}, kLevelHeavy),
                                 Strike(kPoseGuard, {4}, kPoseWalk, 2, 3, kLunge, {3, 6}, kLevelHeavy)}});
    // 303: the strike at 1.
    manifest.actions.push_back(
        {303, {Strike(kPoseCrouch, {2}, kPoseCrouch, 2, 3, kLowTap, {3, 5}, kLevelLight)}});
    // 304: the sweep at 3; held: again at 1 of sequence 1.
    manifest.actions.push_back({304,
                                {Strike(kPoseCrouch, {2, 2, 2}, kPoseCrouch, 2, 3, kSweep, {4, 6}, kLevelHeavy),
                                 Strike(kPoseCrouch, {3}, kPoseCrouch, 2, 3, kSweep, {4, 6}, kLevelHeavy)}});
    // 305: the dash A, the streak at 1.
    manifest.actions.push_back(
        {305, {Strike(kPoseWalk, {2}, kPoseWalk, 3, 3, kDashStrike, {4, 6}, kLevelHeavy)}});
    // 321: the step at 2, the strike at 3.
    manifest.actions.push_back(
        {321, {Strike(kPoseStand, {2, 2, 2}, kPoseWalk, 2, 3, kLunge, {3, 6}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the strike at 2.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2}, kPoseJump, 2, 3, kAirTap, {8}, kLevelLight)}});
    // 307: the lunge at 1, the strike at 2, heavier at 8.
    manifest.actions.push_back(
        {307, {Strike(kPoseJump, {2, 2}, kPoseJump, 3, 3, kAirLunge, {3, 3, 3, 30}, kLevelHeavy)}});
    // 308: the drill from 4, re-armed at 6, 7 and 8.
    manifest.actions.push_back(
        {308, {Strike(kPoseJump, {2, 2, 2, 2}, kPoseJump, 5, 3, kAirDrill, {30}, kLevelHeavy)}});
    // 309: the hop at 2, heavier at 7.
    manifest.actions.push_back(
        {309, {Strike(kPoseJump, {2, 2}, kPoseJump, 3, 3, kAirUp, {3, 3, 3, 30}, kLevelHeavy)}});
}

void AddDashAttacks(PatternManifest& manifest) {
    // 408: the strike at 4, slowing from 6.
    manifest.actions.push_back(
        {408, {Strike(kPoseWalk, {2, 2, 2, 2}, kPoseWalk, 2, 3, kDashStrike, {3, 6}, kLevelShot)}});
    // 418: the leap at 3, the strike from 4; sequence 1 falls until the landing of 2.
    manifest.actions.push_back({418,
                                {Strike(kPoseWalk, {2, 2, 2, 2}, kPoseJump, 3, 3, kAirLunge, {4}, kLevelShot),
                                 Loop(Frames(kPoseJump, {4, 4}), kLevelShot),
                                 Run(Frames(kPoseCrouch, {3, 6}, kTakesAttackInput), kLevelShot)}});
}

// A B or C normal's sequence: its frames, with the frames from `from` on cancellable.
PatternSequence ShotRun(std::vector<PatternFrame> frames, size_t from) {
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return Run(std::move(frames), kLevelShot);
}

// `count` frames of 3 ticks, then a last one of `last`.
std::vector<PatternFrame> Ticks(Pose pose, int count, int16_t last) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(PoseFrame(pose, 3));
    frames.push_back(PoseFrame(pose, last));
    return frames;
}

// The landing pose of the air shots.
PatternSequence LandingPose() {
    return Run(Frames(kPoseCrouch, {3, 5}, kTakesAttackInput), kLevelShot);
}

void AddShotNormals(PatternManifest& manifest) {
    // 400: the decision at 5, the fire at 6 and its three volleys; held: the fire at 2 and four.
    manifest.actions.push_back(
        {400, {ShotRun(Ticks(kPoseStand, 7, 32), 7), ShotRun(Ticks(kPoseGuard, 3, 44), 3)}});
    // 402: the step back at 2, the spread from 3.
    manifest.actions.push_back({402, {ShotRun(Ticks(kPoseCrouch, 8, 8), 6)}});
    // 404, 406: the decision at 5, the fire at 6, the fall from 14; held: the fire at 2, the fall
    // from 12; then the landing pose.
    for (int32_t id : {404, 406})
        manifest.actions.push_back({id,
                                    {ShotRun(Ticks(kPoseJump, 15, 8), 7),
                                     ShotRun(Ticks(kPoseJump, 13, 8), 3), LandingPose()}});
    // 410: the decision at 5, the fire at 7 and six shots; held: the fire at 3 and ten.
    manifest.actions.push_back(
        {410, {ShotRun(Ticks(kPoseStand, 8, 28), 8), ShotRun(Ticks(kPoseGuard, 4, 32), 4)}});
    // 411: the orb at 6.
    manifest.actions.push_back({411, {ShotRun(Ticks(kPoseStand, 7, 12), 7)}});
    // 412: the crouch, the leap (1), the ring at its top (2), the fall (3, 4) and the landing (5).
    manifest.actions.push_back({412,
                                {ShotRun(Ticks(kPoseCrouch, 2, 3), 3),
                                 ShotRun(Ticks(kPoseJump, 3, 3), 4),
                                 ShotRun(Ticks(kPoseJump, 2, 3), 0),
                                 ShotRun(Ticks(kPoseJump, 1, 3), 0),
                                 Loop(Frames(kPoseJump, {4, 4}, kTakesAttackInput), kLevelShot), LandingPose()}});
    // 414, 416: the decision at 5, the fire at 7, the fall from 15; held: the fire at 3, the fall
    // from 13; then the landing pose.
    for (int32_t id : {414, 416})
        manifest.actions.push_back({id,
                                    {ShotRun(Ticks(kPoseJump, 16, 8), 8),
                                     ShotRun(Ticks(kPoseJump, 14, 8), 4), LandingPose()}});
    // 415: the orb at 6, the fall from 15; then the landing pose.
    manifest.actions.push_back(
        {415, {ShotRun(Ticks(kPoseJump, 16, 8), 7), Run(Frames(kPoseJump, {4}), kLevelShot),
               LandingPose()}});
}

}  // namespace

void AddOmbrelNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddDashAttacks(manifest);
    AddShotNormals(manifest);
}
