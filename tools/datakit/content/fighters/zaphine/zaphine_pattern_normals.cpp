// Zaphine's normal attacks: the A normals 300-304, 306-309, 320-322, 325 and 330, the B volleys
// 400-406 and the C shots 410-416. Each action has the sequences and frames its handler times its
// steps by (the frame numbers below are the handler's), the attack boxes and values of its active
// frames, and the levels the move starter compares. The charged attacks have their short version
// in sequence 0 and the charged one in sequence 1; the air attacks that land have a landing pose
// after them.
#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

using namespace zaphine_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kJab{{10, -92, 100, -56}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kLash{{20, -100, 150, -50}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kChainLash{{20, -110, 190, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowLash{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSlide{{0, -40, 110, 0}, 550, 850, 16, 8, 1, 500, kLowHit};
constexpr Hit kChain{{20, -100, 140, -50}, 300, 950, 12, 6, 0, 250, kMid};
// The air attacks reach below her feet.
constexpr Hit kAirLash{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{0, -80, 110, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirDown{{-20, -40, 80, 60}, 500, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirUp{{-10, -150, 70, 20}, 450, 850, 16, 8, 1, 400, kOverhead};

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
    // 300, 330: the swing at frame 3.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id,
                                    {Run(Join(Frames(kPoseStand, {2, 2, 2}),
                                              {Active(kPoseWalk, 3, kJab), After(kPoseStand, 4), After(kPoseStand, 6)}),
                                         kLevelLight)}});
    // 301: the lunge at frame 3, the swing at 4.
    manifest.actions.push_back(
        {301,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2}), Join(Hits(kPoseWalk, 2, 3, kLash), {After(kPoseStand, 8)})),
              kLevelHeavy)}});
    // 302: the charge at frame 5, the lash from frame 6; charged: the lunge at 1, the lash from 3.
    manifest.actions.push_back(
        {302,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2, 2, 2}), Join(Hits(kPoseWalk, 2, 3, kLash), {After(kPoseStand, 8)})),
              kLevelHeavy),
          Run(Concat(Frames(kPoseGuard, {4, 3, 3}), Join(Hits(kPoseWalk, 2, 3, kChainLash), {After(kPoseStand, 8)})),
              kLevelHeavy)}});
    // 303: frame 2; 304: the slide from frame 4.
    manifest.actions.push_back(
        {303,
         {Run(Join(Frames(kPoseCrouch, {2, 2}), {Active(kPoseCrouch, 3, kLowLash), After(kPoseCrouch, 3),
                                                  After(kPoseCrouch, 5)}),
              kLevelLight)}});
    manifest.actions.push_back(
        {304,
         {Run(Concat(Frames(kPoseCrouch, {2, 2, 2, 2}), Join(Hits(kPoseCrouch, 3, 4, kSlide), {After(kPoseCrouch, 8)})),
              kLevelHeavy)}});
    // The chain: 320 at frame 2; 321 at frames 3 and 7 (two hits), 322 may follow from frame 8 on;
    // 322 lunges at 5 and lashes from 6, and its sequence 1 ends it.
    manifest.actions.push_back(
        {320, {Run(Join(Frames(kPoseStand, {2, 2}), {Active(kPoseWalk, 3, kChain), After(kPoseStand, 4),
                                                     After(kPoseStand, 6)}),
                   kLevelLight)}});
    manifest.actions.push_back(
        {321,
         {Run(Concat(Concat(Frames(kPoseStand, {2, 2, 2}), Hits(kPoseWalk, 2, 2, kChain)),
                     Join(Frames(kPoseStand, {2, 2}), {Active(kPoseWalk, 3, kChain), After(kPoseStand, 4),
                                                       After(kPoseStand, 8)})),
              kLevelLight)}});
    manifest.actions.push_back(
        {322,
         {Run(Concat(Frames(kPoseStand, {2, 2, 2, 2, 2, 2}),
                     Join(Hits(kPoseWalk, 2, 3, kChainLash), {After(kPoseStand, 8)})),
              kLevelHeavy),
          Run(Frames(kPoseStand, {2}), kLevelHeavy)}});
}

// The landing pose of the air attacks.
PatternSequence LandingPose(int16_t level) {
    return Run(Frames(kPoseCrouch, {3, 5}, kTakesAttackInput), level);
}

void AddAirA(PatternManifest& manifest) {
    // 306: frame 3; 325: frame 1.
    manifest.actions.push_back(
        {306, {Run(Join(Frames(kPoseJump, {2, 2, 2}), {Active(kPoseJump, 4, kAirLash), After(kPoseJump, 8)}),
                   kLevelLight)}});
    manifest.actions.push_back(
        {325, {Run(Join(Frames(kPoseJump, {2}), {Active(kPoseJump, 4, kAirLunge), After(kPoseJump, 4),
                                                 After(kPoseJump, 8)}),
                   kLevelHeavy)}});
    // 307: the lunge at frame 3, slower at 5, falling from 6; 1 the landing (its frame 1 at least
    // 8 ticks, which a hit cuts short), 2 the bounce off a caught opponent.
    manifest.actions.push_back(
        {307,
         {Run(Concat(Frames(kPoseJump, {2, 2, 2}), Join(Hits(kPoseJump, 3, 3, kAirLunge), {After(kPoseJump, 60)})),
              kLevelHeavy),
          Run(Frames(kPoseCrouch, {3, 12, 3}, kTakesAttackInput), kLevelHeavy),
          Run(Frames(kPoseJump, {4, 4, 60}, kTakesAttackInput), kLevelHeavy)}});
    // 308: the effect at 2, the drop from 3; 309: the rise at 3. Sequence 1 is the landing.
    manifest.actions.push_back(
        {308,
         {Run(Concat(Frames(kPoseJump, {2, 2, 2}), Join(Hits(kPoseJump, 2, 4, kAirDown), {After(kPoseJump, 60)})),
              kLevelHeavy),
          LandingPose(kLevelHeavy)}});
    manifest.actions.push_back(
        {309,
         {Run(Concat(Frames(kPoseJump, {2, 2, 2}), Join(Hits(kPoseJump, 2, 4, kAirUp), {After(kPoseJump, 30)})),
              kLevelHeavy),
          LandingPose(kLevelHeavy)}});
}

// A B or C normal's sequence: its frames, with the frames from `from` on cancellable.
PatternSequence ShotRun(Pose pose, std::initializer_list<int16_t> durations, size_t from) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return Run(std::move(frames), kLevelShot);
}

void AddShotNormals(PatternManifest& manifest) {
    // 400, 401: the charge at frame 2, the volley at 5; charged: the volley at 4.
    for (int32_t id : {400, 401})
        manifest.actions.push_back(
            {id, {ShotRun(kPoseStand, {3, 3, 3, 3, 3, 3, 6, 6}, 5), ShotRun(kPoseGuard, {3, 3, 3, 3, 3, 6, 6}, 4)}});
    // 402: the volley at 4.
    manifest.actions.push_back({402, {ShotRun(kPoseCrouch, {3, 3, 3, 3, 3, 6, 6}, 4)}});
    // 404, 406: the charge at 3, the volley at 4; charged: the volley at 2; then the landing pose.
    for (int32_t id : {404, 406})
        manifest.actions.push_back({id,
                                    {ShotRun(kPoseJump, {3, 3, 3, 3, 3, 3, 6, 8}, 4),
                                     ShotRun(kPoseJump, {3, 3, 3, 3, 6, 8}, 2), LandingPose(kLevelShot)}});
    // 410: the charge at 3, the shot at 5; charged: shots at 3, 5 and 7.
    manifest.actions.push_back({410,
                                {ShotRun(kPoseStand, {3, 3, 3, 3, 3, 3, 6, 6}, 5),
                                 ShotRun(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 6, 6}, 3)}});
    // 412: the shot at 4.
    manifest.actions.push_back({412, {ShotRun(kPoseCrouch, {3, 3, 3, 3, 3, 6, 6}, 4)}});
    // 414: as 410, gravity again at frame 12 (charged: 10); then the landing pose.
    manifest.actions.push_back(
        {414,
         {ShotRun(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8}, 5),
          ShotRun(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8}, 3), LandingPose(kLevelShot)}});
    // 416: the charge at 2, the shot and hop at 5; charged: the three shots at 3.
    manifest.actions.push_back({416,
                                {ShotRun(kPoseJump, {3, 3, 3, 3, 3, 3, 6, 8}, 5),
                                 ShotRun(kPoseJump, {3, 3, 3, 3, 6, 8}, 3), LandingPose(kLevelShot)}});
}

}  // namespace

void AddZaphineNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddShotNormals(manifest);
}
