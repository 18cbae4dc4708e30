// Vantor's normal attacks: the melee normals 300-310, 320-322 and 330, and the shot normals
// 400-418. Each action has the sequences and frames its handler times its steps by, the attack
// boxes and values of its active frames, and the levels the move starter compares.
//
// Levels: a move may cancel the running one when its own level (that of its first sequence) is
// at least the running sequence's cancel level. Light normals are level 10, heavy ones 20, shot
// normals 30; every sequence of a move cancels only into a higher level (its level + 1), so a
// connected light normal goes on into a heavy one, a shot or a skill but not into itself. The
// frames from the first active one to the end take attack input (state flag 0x20).
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

constexpr Hit kJab{{10, -84, 96, -52}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kChainJab{{10, -80, 100, -48}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kBackSwing{{0, -90, 96, -40}, 350, 900, 14, 7, 1, 400, kMid};
constexpr Hit kFarSwing{{20, -84, 120, -44}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kThrust{{30, -76, 140, -52}, 700, 800, 18, 9, 1, 600, kMid | kMayCounter};
constexpr Hit kChargedThrust{{30, -80, 160, -48}, 1000, 800, 20, 10, 2, 800, kMid | kMayCounter};
constexpr Hit kRapidJab{{10, -50, 100, -20}, 120, 950, 10, 4, 0, 100, kLowHit | kLightReel};
constexpr Hit kHop{{0, -70, 80, -10}, 600, 800, 16, 8, 1, 500, kOverhead};
constexpr Hit kLeap{{0, -80, 100, -10}, 1000, 800, 20, 10, 2, 800, kOverhead | kMayCounter};
constexpr Hit kDashSwing{{10, -84, 110, -40}, 700, 800, 18, 8, 1, 600, kMid | kMayCounter};
constexpr Hit kAirJab{{10, -80, 100, -40}, 350, 900, 14, 6, 0, 300, kOverhead};
constexpr Hit kAirLunge{{10, -70, 110, -30}, 500, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirDive{{-30, -40, 60, 20}, 600, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirRise{{-10, -130, 60, -60}, 500, 850, 16, 8, 1, 500, kOverhead};
constexpr Hit kSpin{{-40, -90, 60, 0}, 300, 900, 12, 5, 0, 300, kOverhead};
constexpr Hit kChainSweep{{10, -40, 110, 0}, 500, 850, 16, 8, 1, 400, kLowHit};
constexpr Hit kChainFinish{{20, -90, 130, -30}, 800, 800, 20, 10, 2, 900, kMid | kMayCounter};
constexpr Hit kHopKick{{0, -90, 90, -40}, 600, 800, 16, 8, 1, 500, kOverhead};
constexpr Hit kRisingKick{{0, -140, 80, -40}, 800, 800, 20, 10, 2, 700, kMid | kMayCounter};

// 300, 320, 330: frame 3 swings.
PatternAction Swing(int32_t id, const Hit& hit) {
    return {id,
            {Run(Join(Frames(kPoseStand, {2, 2, 2}),
                      {Active(kPoseWalk, 3, hit), After(kPoseStand, 4), After(kPoseStand, 6)}),
                 kLevelLight)}};
}

void AddMeleeNormals(PatternManifest& manifest) {
    manifest.actions.push_back(Swing(300, kJab));
    manifest.actions.push_back(Swing(320, kChainJab));
    manifest.actions.push_back(Swing(330, kBackSwing));
    // 301: steps in at frame 4.
    manifest.actions.push_back(
        {301,
         {Run(Join(Frames(kPoseStand, {3, 3, 2, 2}),
                   {Active(kPoseWalk, 3, kFarSwing), Active(kPoseWalk, 3, kFarSwing), After(kPoseStand, 8)}),
              kLevelHeavy)}});
    // 302: frame 3 decides between the thrust of frame 4 and the charged thrust of sequence 1.
    manifest.actions.push_back(
        {302,
         {Run(Join(Frames(kPoseStand, {2, 2, 2, 2}), {WithSpawnPoint(Active(kPoseWalk, 3, kThrust), 130, 80),
                                                      Active(kPoseWalk, 4, kThrust), After(kPoseStand, 8)}),
              kLevelHeavy),
          Run({PoseFrame(kPoseGuard, 6), WithSpawnPoint(Active(kPoseWalk, 4, kChargedThrust), 130, 80),
               Active(kPoseWalk, 4, kChargedThrust), After(kPoseStand, 10)},
              kLevelHeavy)}});
    // 303: nine active frames, each may hit again.
    {
        std::vector<PatternFrame> frames = Frames(kPoseCrouch, {2, 2, 2});
        for (int i = 0; i < 9; ++i)
            frames.push_back(Active(kPoseCrouch, 2, kRapidJab));
        frames.push_back(After(kPoseCrouch, 3));
        frames.push_back(After(kPoseCrouch, 6));
        manifest.actions.push_back({303, {Run(std::move(frames), kLevelLight)}});
    }
    // 304: 0 crouch, 1 hop (held until landing), 2 slide, 3 charge, 4 leap (until landing),
    // 5 landing (12 frames), 6 slide.
    manifest.actions.push_back(
        {304,
         {Run(Frames(kPoseCrouch, {3, 3, 4}), kLevelHeavy),
          Loop({Active(kPoseJump, 3, kHop), Active(kPoseJump, 3, kHop)}, kLevelHeavy),
          Run({After(kPoseStand, 4), After(kPoseStand, 4)}, kLevelHeavy), Run(Frames(kPoseGuard, {5, 5}), kLevelHeavy),
          Loop({Active(kPoseJump, 3, kLeap), Active(kPoseJump, 3, kLeap)}, kLevelHeavy),
          Loop({After(kPoseCrouch, 3), After(kPoseCrouch, 3)}, kLevelHeavy),
          Run({After(kPoseStand, 4), After(kPoseStand, 6)}, kLevelHeavy)}});
    // 305: the dash attack speeds up at frame 3 and swings at frame 4.
    manifest.actions.push_back(
        {305,
         {Run(Join(Frames(kPoseWalk, {2, 2, 2, 3}),
                   {Active(kPoseWalk, 3, kDashSwing), Active(kPoseWalk, 3, kDashSwing), After(kPoseStand, 8)}),
              kLevelHeavy)}});
    // 306: frame 2 swings and places the follow effect; it follows through sequence 1.
    manifest.actions.push_back(
        {306,
         {Run(Join(Frames(kPoseJump, {2, 2}),
                   {WithSpawnPoint(Active(kPoseJump, 3, kAirJab), 150, 65), Active(kPoseJump, 3, kAirJab)}),
              kLevelLight),
          Run({Active(kPoseJump, 4, kAirJab), After(kPoseJump, 4)}, kLevelLight),
          Run({After(kPoseJump, 4), After(kPoseJump, 4)}, kLevelLight)}});
    // 307: lunges at frame 2.
    manifest.actions.push_back(
        {307,
         {Run(Join(Frames(kPoseJump, {2, 2}), {Active(kPoseJump, 3, kAirLunge), Active(kPoseJump, 3, kAirLunge),
                                               Active(kPoseJump, 3, kAirLunge), After(kPoseJump, 6)}),
              kLevelHeavy)}});
    // 308: dives from frame 4 through the looping sequence 1 (11 frames).
    manifest.actions.push_back(
        {308,
         {Run(Join(Frames(kPoseJump, {2, 2, 2, 2}), {WithSpawnPoint(Active(kPoseJump, 3, kAirDive), 0, 0)}),
              kLevelHeavy),
          Loop({Active(kPoseJump, 2, kAirDive), Active(kPoseJump, 2, kAirDive)}, kLevelHeavy),
          Run({After(kPoseJump, 4), After(kPoseJump, 4)}, kLevelHeavy)}});
    // 309: rises at frame 2.
    manifest.actions.push_back(
        {309,
         {Run(Join(Frames(kPoseJump, {2, 2}),
                   {Active(kPoseJump, 3, kAirRise), Active(kPoseJump, 3, kAirRise), After(kPoseJump, 8)}),
              kLevelHeavy)}});
    // 310: 0 glides, 1 spins down until landing, 2 slides out.
    manifest.actions.push_back({310,
                                {Run(Frames(kPoseJump, {2, 2, 2, 2}), kLevelHeavy),
                                 Loop({Active(kPoseJump, 2, kSpin), Active(kPoseJump, 2, kSpin)}, kLevelHeavy),
                                 Run({After(kPoseStand, 4), After(kPoseStand, 6)}, kLevelHeavy)}});
    // 321: stops at frame 2 and sweeps.
    manifest.actions.push_back(
        {321,
         {Run(Join(Frames(kPoseCrouch, {2, 2}),
                   {Active(kPoseCrouch, 3, kChainSweep), Active(kPoseCrouch, 3, kChainSweep), After(kPoseCrouch, 8)}),
              kLevelHeavy)}});
    // 322: lunges at frame 3; sequence 1 only marks the end.
    manifest.actions.push_back({322,
                                {Run(Join(Frames(kPoseStand, {2, 2, 2}),
                                          {Active(kPoseWalk, 3, kChainFinish), Active(kPoseWalk, 3, kChainFinish),
                                           Active(kPoseWalk, 3, kChainFinish), After(kPoseStand, 10)}),
                                     kLevelHeavy),
                                 Run(Frames(kPoseStand, {1}), kLevelHeavy)}});
}

// The bursts: 0 to 3 the quick form (2 fires, looping), 4 to 7 the charged form (4 charges and
// 6 fires, looping), 8 the air forms' landing.
PatternAction Burst(int32_t id, Pose pose, int32_t muzzleForward, int32_t muzzleUp, bool air) {
    PatternAction action{
        id,
        {Run(Frames(pose, {3, 3, 3}), kLevelShot), Run(Frames(pose, {3, 3}), kLevelShot),
         Loop(FireFrames(pose, {2, 2}, muzzleForward, muzzleUp), kLevelShot),
         Run({After(pose, 4), After(pose, 6)}, kLevelShot), Loop(Frames(kPoseGuard, {3, 3}), kLevelShot),
         Run(Frames(pose, {3, 3}), kLevelShot), Loop(FireFrames(pose, {2, 2}, muzzleForward, muzzleUp), kLevelShot),
         Run({After(pose, 4), After(pose, 8)}, kLevelShot)}};
    if (air)
        action.sequences.push_back(Run({After(kPoseCrouch, 3), After(kPoseCrouch, 3)}, kLevelShot));
    return action;
}

void AddShotNormals(PatternManifest& manifest) {
    manifest.actions.push_back(Burst(400, kPoseStand, 114, 96, false));
    manifest.actions.push_back(Burst(401, kPoseStand, 90, 158, false));
    manifest.actions.push_back(Burst(404, kPoseJump, 83, 117, true));
    manifest.actions.push_back(Burst(406, kPoseJump, 67, 75, true));

    // 410: charge frame 6, quick fire frame 8; the charged shot fires at frame 2 of sequence 2.
    manifest.actions.push_back({410,
                                {Run(ShotFrames(kPoseStand, {2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 8}, 8, 48, 100), kLevelShot),
                                 Loop(Frames(kPoseGuard, {3, 3}), kLevelShot),
                                 Run(ShotFrames(kPoseStand, {2, 2, 3, 4, 8}, 2, 48, 100), kLevelShot)}});
    // 414: charge frame 4, fire 5, falls from frame 8; charged fire at 1, falls from 4.
    manifest.actions.push_back({414,
                                {Run(ShotFrames(kPoseJump, {2, 2, 2, 2, 2, 3, 3, 3, 8, 8}, 5, 62, 108), kLevelShot),
                                 Loop(Frames(kPoseGuard, {3, 3}), kLevelShot),
                                 Run(ShotFrames(kPoseJump, {2, 3, 3, 3, 8, 8}, 1, 62, 108), kLevelShot),
                                 Run({After(kPoseCrouch, 3), After(kPoseCrouch, 4)}, kLevelShot)}});
    // 416: charge frame 3, fire 4 (and falls from there); charged fire at 1.
    manifest.actions.push_back(
        {416,
         {Run(ShotFrames(kPoseJump, {2, 2, 2, 2, 3, 4, 8}, 4, 55, 80), kLevelShot),
          Loop(Frames(kPoseGuard, {3, 3}), kLevelShot), Run(ShotFrames(kPoseJump, {3, 3, 4, 8}, 1, 55, 80), kLevelShot),
          Run({After(kPoseCrouch, 3), After(kPoseCrouch, 4)}, kLevelShot)}});

    // 402: the spinning shots at the start of sequence 2 (10 frames), crouching at sequence 4.
    manifest.actions.push_back(
        {402,
         {Run(Frames(kPoseCrouch, {3, 3}), kLevelShot), Run(Frames(kPoseCrouch, {3, 3}), kLevelShot),
          Loop(FireFrames(kPoseCrouch, {2, 2}, 94, 0), kLevelShot),
          Run({After(kPoseCrouch, 4), After(kPoseCrouch, 6)}, kLevelShot), Run(Frames(kPoseCrouch, {1}), kLevelShot)}});
    // 412: the column at frame 5; sequence 1 holds 20 frames; standing at sequence 3.
    manifest.actions.push_back(
        {412,
         {Run(Join(Frames(kPoseStand, {3, 3, 3, 3, 3}),
                   {WithSpawnPoint(After(kPoseGuard, 3), 0, 0), After(kPoseGuard, 3)}),
              kLevelShot),
          Loop({After(kPoseGuard, 3), After(kPoseGuard, 3)}, kLevelShot),
          Run({After(kPoseStand, 4), After(kPoseStand, 6)}, kLevelShot), Run(Frames(kPoseStand, {1}), kLevelShot)}});

    // 408: hops on frame 2 of sequence 0 until it lands, then 1 (10 frames) and the slide.
    manifest.actions.push_back(
        {408,
         {Run(Join(Frames(kPoseWalk, {2, 2}), {Active(kPoseJump, 40, kHopKick), After(kPoseJump, 2)}), kLevelShot),
          Loop({After(kPoseCrouch, 3), After(kPoseCrouch, 3)}, kLevelShot),
          Run({After(kPoseStand, 4), After(kPoseStand, 6)}, kLevelShot)}});
    // 418: rises at frame 3 of sequence 0, stays in the air through sequence 1, lands into 2.
    manifest.actions.push_back(
        {418,
         {Run(Join(Frames(kPoseWalk, {2, 2, 2}),
                   {Active(kPoseJump, 4, kRisingKick), Active(kPoseJump, 4, kRisingKick), After(kPoseJump, 6)}),
              kLevelShot),
          Loop({After(kPoseJump, 3), After(kPoseJump, 3)}, kLevelShot),
          Run({After(kPoseStand, 4), After(kPoseStand, 8)}, kLevelShot)}});
}

}  // namespace

void AddVantorNormalActions(PatternManifest& manifest) {
    AddMeleeNormals(manifest);
    AddShotNormals(manifest);
}
