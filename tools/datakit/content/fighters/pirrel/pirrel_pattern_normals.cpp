// Pirrel's normal attacks: each action has the sequences and frames its handler times its steps by
// (the frame numbers below are the handler's), the attack boxes and values of its active frames,
// and the levels the move starter compares. The held attacks have their short form in sequence 0
// and the long one in sequence 1; the air attacks that land have a landing pose in sequence 2. The
// shots hit through their objects.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kTap{{10, -100, 110, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 150, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -110, 180, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 140, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -110, 150, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kAirTap{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirDive{{0, -80, 130, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kDrop{{-30, -40, 60, 40}, 500, 850, 16, 8, 1, 300, kOverhead};
constexpr Hit kAirUp{{-10, -170, 80, 0}, 450, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kRush{{0, -110, 120, -20}, 80, 950, 10, 3, 0, 100, kMid};

void AddGroundA(PatternManifest& manifest) {
    // 300, 320, 330: the strike at 2 (sound and hit).
    for (int32_t id : {300, 320, 330})
        Put(manifest, id, {Timed(kPoseWalk, 6, 3, 2, 2, &kTap, kLevelLight)});
    // 301, 321: the step at 3, slowing after it.
    for (int32_t id : {301, 321})
        Put(manifest, id, {Timed(kPoseWalk, 7, 3, 3, 2, &kPoke, kLevelHeavy)});
    // 322: the lunge at 4, the sound at 6.
    Put(manifest, 322, {Timed(kPoseWalk, 9, 3, 4, 3, &kLunge, kLevelHeavy)});
    // 302: the decision at 4, the sound at 6; held: the lunge at 1, the sound at 3.
    Put(manifest, 302,
        {Timed(kPoseStand, 9, 3, 4, 3, &kLunge, kLevelHeavy), Timed(kPoseWalk, 6, 3, 1, 3, &kLunge, kLevelHeavy)});
    // 303: the strike at 2.
    Put(manifest, 303, {Timed(kPoseCrouch, 6, 3, 2, 2, &kLowTap, kLevelLight)});
    // 304: the decision and sweep at 3, slowing from 5; held: the sweep at 1, slowing from 3.
    Put(manifest, 304,
        {Timed(kPoseCrouch, 8, 3, 3, 2, &kSweep, kLevelHeavy), Timed(kPoseCrouch, 6, 3, 1, 2, &kSweep, kLevelHeavy)});
    // 305, 408: the dash attacks, the sound at 3 and 6.
    Put(manifest, 305, {Timed(kPoseWalk, 7, 3, 2, 3, &kDashStrike, kLevelHeavy)});
    Put(manifest, 408, {Timed(kPoseWalk, 9, 3, 5, 3, &kDashStrike, kLevelHeavy)});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the strike at 2.
    Put(manifest, 306, {Timed(kPoseJump, 6, 3, 2, 2, &kAirTap, kLevelLight)});
    // 307: the dive from 3 to 7, gravity again at 8.
    Put(manifest, 307, {Timed(kPoseJump, 11, 3, 3, 5, &kAirDive, kLevelHeavy)});
    // 308: the drop leaves at 4 and falls in 1 until it lands into 2.
    Put(manifest, 308,
        {Timed(kPoseJump, 5, 3, 4, 1, &kDrop, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 2, &kDrop, kLevelHeavy, kLoop),
         Timed(kPoseCrouch, 3, 3, 0, 0, nullptr, kLevelHeavy)});
    // 309: the hop up at 3, lighter from 7; the strike falls in 1.
    Put(manifest, 309,
        {Timed(kPoseJump, 9, 3, 3, 3, &kAirUp, kLevelHeavy), Timed(kPoseJump, 2, 4, 0, 0, nullptr, kLevelHeavy)});
    // 409.
    Put(manifest, 409, {Timed(kPoseJump, 6, 3, 2, 2, &kAirTap, kLevelLight)});
}

void AddRushAndDive(PatternManifest& manifest) {
    // 310: the wind-up, the rush of many hits, the rebound until the floor.
    Put(manifest, 310,
        {Timed(kPoseStand, 3, 3, 0, 0, nullptr, kLevelHeavy), Timed(kPoseWalk, 2, 3, 0, 2, &kRush, kLevelHeavy, kLoop),
         Timed(kPoseJump, 2, 4, 0, 0, nullptr, kLevelHeavy, kLoop)});
    // 418: the dive from 3 to 8, gravity at 9, through the air in 1, the landing 2.
    Put(manifest, 418,
        {Timed(kPoseWalk, 11, 3, 3, 6, &kDashStrike, kLevelHeavy),
         Timed(kPoseJump, 2, 3, 0, 2, &kAirDive, kLevelHeavy, kLoop), Timed(kPoseCrouch, 3, 3, 0, 0, nullptr, kLevelHeavy)});
}

// The shots fire through their objects; their frames take input from the fire on.
PatternSequence ShotRun(Pose pose, int frames, int fireFrame) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(i >= fireFrame ? After(pose, 3) : PoseFrame(pose, 3));
    return Run(std::move(list), kLevelShot);
}

PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 3}), kLevelShot);
}

void AddShotNormals(PatternManifest& manifest) {
    // 400, 401: the decision at 3, the shot at 4; held: three at 2.
    for (int32_t id : {400, 401})
        Put(manifest, id, {ShotRun(kPoseStand, 8, 4), ShotRun(kPoseStand, 6, 2)});
    // 404, 406: the same in the air, falling from 7 (held: from 5), landing into 2.
    for (int32_t id : {404, 406})
        Put(manifest, id, {ShotRun(kPoseJump, 10, 4), ShotRun(kPoseJump, 8, 2), Landing()});
    // 402: the disc at 4.
    Put(manifest, 402, {ShotRun(kPoseCrouch, 8, 4)});
    // 410, 412: the decision at 2, the shot at 4; held: two at 3.
    for (int32_t id : {410, 412})
        Put(manifest, id, {ShotRun(kPoseStand, 8, 4), ShotRun(kPoseStand, 7, 3)});
    // 411: the straight shot at 4.
    Put(manifest, 411, {ShotRun(kPoseStand, 8, 4), ShotRun(kPoseStand, 2, 0)});
    // 414, 416: the decision at 4, the shot at 6, falling from 9 (held: from 6), landing into 2.
    for (int32_t id : {414, 416})
        Put(manifest, id, {ShotRun(kPoseJump, 12, 6), ShotRun(kPoseJump, 9, 3), Landing()});
    // 415: the straight shot at 6.
    Put(manifest, 415, {ShotRun(kPoseJump, 12, 6), ShotRun(kPoseJump, 2, 0), Landing()});
}

}  // namespace

void AddPirrelNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddRushAndDive(manifest);
    AddShotNormals(manifest);
}
