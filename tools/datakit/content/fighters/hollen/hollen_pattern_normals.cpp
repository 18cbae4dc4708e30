// Hollen's normal attacks: each action has the sequences and frames its handler times its steps by
// (the frame numbers below are the handler's), the attack boxes and values of its active frames,
// and the levels the move starter compares. The held attacks have their short form in sequence 0
// and the charged one in sequence 1; the air attacks that land have a landing pose of their own.
// The ring, pillar and wave normals hit through their objects; their frames carry the effect point
// where the objects gather.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kTap{{10, -110, 115, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 160, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kFarPoke{{40, -110, 210, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -110, 190, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 125, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 160, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -110, 160, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kAirTap{{10, -80, 115, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirKick{{0, -80, 135, 40}, 550, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kDive{{-20, -40, 90, 50}, 500, 850, 16, 8, 1, 300, kOverhead};
constexpr Hit kAirUp{{-10, -170, 90, 0}, 450, 850, 16, 8, 1, 400, kOverhead};

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the swing at 2.
    for (int32_t id : {300, 330})
        Put(manifest, id, {Timed(kPoseWalk, 6, 3, 2, 2, &kTap, kLevelLight)});
    // 301: the step at 1, the strike at 3.
    Put(manifest, 301, {Timed(kPoseWalk, 7, 3, 3, 2, &kFarPoke, kLevelHeavy)});
    // 302: the decision and the lunge at 4; charged: the lunge at 5, the burst at 6.
    Put(manifest, 302,
        {Timed(kPoseStand, 9, 3, 4, 3, &kLunge, kLevelHeavy), Timed(kPoseWalk, 9, 3, 5, 3, &kLunge, kLevelHeavy)});
    // 303: the strike at 3.
    Put(manifest, 303, {Timed(kPoseCrouch, 7, 3, 3, 2, &kLowTap, kLevelLight)});
    // 304: the decision at 3, the sweep at 4; charged: the long sweep and the burst at 2.
    Put(manifest, 304,
        {Timed(kPoseCrouch, 8, 3, 4, 2, &kSweep, kLevelHeavy), Timed(kPoseCrouch, 7, 3, 2, 3, &kSweep, kLevelHeavy)});
    // 305: the strike at 3, slowing from 5.
    Put(manifest, 305, {Timed(kPoseWalk, 8, 3, 3, 3, &kDashStrike, kLevelHeavy)});
    // The chain: 320 at 2, 321 the step at 4 and the strike at 5, 322 the lunge at 4.
    Put(manifest, 320, {Timed(kPoseWalk, 6, 3, 2, 2, &kPoke, kLevelHeavy)});
    Put(manifest, 321, {Timed(kPoseWalk, 8, 3, 4, 2, &kPoke, kLevelHeavy)});
    Put(manifest, 322, {Timed(kPoseWalk, 9, 3, 4, 3, &kLunge, kLevelHeavy)});
    // 408: three hits from 4; 418: the first swing at 4, the second at 9.
    Put(manifest, 408, {Timed(kPoseWalk, 9, 3, 4, 3, &kDashStrike, kLevelHeavy)});
    Put(manifest, 418, {Timed(kPoseWalk, 13, 3, 4, 7, &kDashStrike, kLevelHeavy)});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the strike at 3.
    Put(manifest, 306, {Timed(kPoseJump, 7, 3, 3, 2, &kAirTap, kLevelLight)});
    // 307: the kick at 4; sequence 1 hands over to the fall.
    Put(manifest, 307,
        {Timed(kPoseJump, 9, 3, 4, 3, &kAirKick, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 0, nullptr, kLevelHeavy)});
    // 308: the wind-up (the sound at 1), the dive (up to 40 frames), the bounce (the stick read at
    // 2), the bounce back, the miss.
    Put(manifest, 308,
        {Timed(kPoseJump, 4, 3, 3, 1, &kDive, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 2, &kDive, kLevelHeavy, kLoop),
         Timed(kPoseJump, 6, 3, 0, 0, nullptr, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 0, nullptr, kLevelHeavy),
         Timed(kPoseJump, 2, 3, 0, 0, nullptr, kLevelHeavy)});
    // 309: the hop up at 4, the strike from 5.
    Put(manifest, 309, {Timed(kPoseJump, 9, 2, 5, 3, &kAirUp, kLevelHeavy)});
    // 310: the drop (the sound at 7), the fall until it lands, the landing's recovery.
    Put(manifest, 310,
        {Timed(kPoseJump, 9, 3, 7, 2, &kDive, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 2, &kDive, kLevelHeavy, kLoop),
         Timed(kPoseCrouch, 4, 3, 0, 0, nullptr, kLevelHeavy)});
    // 409.
    Put(manifest, 409, {Timed(kPoseJump, 6, 3, 2, 2, &kAirTap, kLevelLight)});
}

// Frames of a shot normal: cancellable from the frame `fireFrame` on, the effect point where the
// objects gather on every frame.
PatternSequence ShotRun(Pose pose, int frames, int16_t duration, int fireFrame, int32_t forward, int32_t up,
                        bool loop = false) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(WithSpawnPoint(i >= fireFrame ? After(pose, duration) : PoseFrame(pose, duration), forward, up));
    return loop ? Loop(std::move(list), kLevelShot) : Run(std::move(list), kLevelShot);
}

PatternSequence ShotLanding() {
    return Run(Frames(kPoseCrouch, {3, 3, 3}), kLevelShot);
}

void AddRingNormals(PatternManifest& manifest) {
    // 400, 401, 402: the first ring while sequence 0 runs (one object a frame), the second while B
    // is held in the looping sequence 1 (20 frames at most), the wind-up 2, the release 3.
    for (int32_t id : {400, 401})
        Put(manifest, id,
            {ShotRun(kPoseStand, 4, 3, 4, 50, 130), ShotRun(kPoseStand, 2, 3, 2, 50, 130, kLoop),
             ShotRun(kPoseStand, 2, 3, 2, 50, 130), ShotRun(kPoseWalk, 4, 3, 0, 50, 130)});
    Put(manifest, 402,
        {ShotRun(kPoseCrouch, 4, 3, 4, 60, 40), ShotRun(kPoseCrouch, 2, 3, 2, 60, 40, kLoop),
         ShotRun(kPoseCrouch, 2, 3, 2, 60, 40), ShotRun(kPoseCrouch, 4, 3, 0, 60, 40)});
    // 404, 406: the same in the air, landing into 4.
    for (int32_t id : {404, 406})
        Put(manifest, id,
            {ShotRun(kPoseJump, 4, 3, 4, 50, 60), ShotRun(kPoseJump, 2, 3, 2, 50, 60, kLoop),
             ShotRun(kPoseJump, 2, 3, 2, 50, 60), ShotRun(kPoseJump, 6, 3, 0, 50, 60), ShotLanding()});
}

void AddPillarNormals(PatternManifest& manifest) {
    // 410, 414: the decision at 4, the shot at 5; charged: the shot at 5. 414 lighter from 13 and
    // landing into 2.
    Put(manifest, 410, {ShotRun(kPoseStand, 8, 3, 5, 65, 112), ShotRun(kPoseStand, 8, 3, 5, 65, 112)});
    Put(manifest, 414, {ShotRun(kPoseJump, 15, 3, 5, 65, 112), ShotRun(kPoseJump, 15, 3, 5, 65, 112), ShotLanding()});
    // 411, 415: the pieces at 1; 415 lighter at 4 of sequence 2, landing into 3.
    Put(manifest, 411, {ShotRun(kPoseCrouch, 7, 3, 1, 0, 20)});
    Put(manifest, 415,
        {ShotRun(kPoseJump, 4, 3, 1, 0, 20), ShotRun(kPoseJump, 3, 3, 0, 0, 20), ShotRun(kPoseJump, 6, 3, 0, 0, 20),
         ShotLanding()});
    // 412, 416: the wind-up, the pillar held ten frames at the effect point high above her (its fan
    // flies down and forward), the rise at 1 of
    // sequence 2; 416 lighter at 6 of it, landing into 3.
    Put(manifest, 412,
        {ShotRun(kPoseCrouch, 3, 3, 3, 70, 200), ShotRun(kPoseCrouch, 2, 3, 0, 70, 200, kLoop),
         ShotRun(kPoseCrouch, 6, 3, 1, 70, 200)});
    Put(manifest, 416,
        {ShotRun(kPoseJump, 3, 3, 3, 70, 150), ShotRun(kPoseJump, 2, 3, 0, 70, 150, kLoop),
         ShotRun(kPoseJump, 9, 3, 1, 70, 150), ShotLanding()});
    // 413: the wind-up, the hop (the wave at its start) rising and falling until it lands into 3.
    Put(manifest, 413,
        {ShotRun(kPoseCrouch, 3, 3, 3, 60, 0), ShotRun(kPoseJump, 2, 3, 0, 60, 0, kLoop),
         ShotRun(kPoseJump, 2, 3, 0, 60, 0, kLoop), ShotLanding()});
    // 417: the wind-up, the turn, the wave at 2 of sequence 2; sequence 3 hands over to the fall.
    Put(manifest, 417,
        {ShotRun(kPoseJump, 3, 3, 3, 60, 0), ShotRun(kPoseJump, 2, 3, 0, 60, 0), ShotRun(kPoseJump, 6, 3, 2, 60, 0),
         ShotRun(kPoseJump, 2, 3, 0, 60, 0)});
}

}  // namespace

void AddHollenNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddRingNormals(manifest);
    AddPillarNormals(manifest);
}
