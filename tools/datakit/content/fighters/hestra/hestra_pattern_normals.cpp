// Hestra's normal attacks: the strikes 300-309, 311, 320-323 and 330, the shots 400-406, the
// orders to the companion 410-416 and the dash attacks 408 and 418. Each action has the sequences
// and frames its handler times its steps by (the frame numbers below are the handler's), the
// attack boxes of its strikes and the levels the move starter compares.
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

constexpr Strike kJab{{10, -84, 90, -52}, 300, 12, 6, kMid};
constexpr Strike kLunge{{20, -84, 120, -44}, 500, 16, 8, kMid};
constexpr Strike kThrust{{20, -90, 130, -50}, 550, 16, 8, kMid};
constexpr Strike kRising{{0, -150, 80, -30}, 600, 18, 8, kMid};
constexpr Strike kLowKick{{10, -40, 100, 0}, 350, 14, 6, kLow};
constexpr Strike kSweep{{10, -30, 130, 0}, 450, 16, 8, kLow};
constexpr Strike kAir{{10, -80, 100, -30}, 400, 14, 6, kOverhead};
constexpr Strike kAirDown{{-30, -30, 70, 20}, 500, 16, 8, kOverhead};
constexpr Strike kAirUp{{-10, -140, 70, -60}, 450, 16, 8, kOverhead};
constexpr Strike kDashCut{{10, -84, 120, -30}, 400, 14, 6, kMid};

void AddStrikes(PatternManifest& manifest) {
    // 300, 330 strike at frame 2; 301 lunges at 3, 4.
    manifest.actions.push_back({300, {Moves(kPoseStand, {3, 3, 3, 3, 3}, kLevelLight, false, &kJab, 2, 2)}});
    manifest.actions.push_back({330, {Moves(kPoseStand, {3, 3, 3, 3, 3}, kLevelLight, false, &kJab, 2, 2)}});
    manifest.actions.push_back({301, {Moves(kPoseStand, {3, 3, 3, 3, 3, 4, 4}, kLevelHeavy, false, &kLunge, 3, 4)}});
    // 302 decides at frame 4 (A held: sequence 1) and thrusts at 5; the held thrust at 2 of 1.
    manifest.actions.push_back({302,
                                {Moves(kPoseStand, {3, 3, 3, 3, 3, 4, 4, 4}, kLevelHeavy, false, &kThrust, 5, 6),
                                 Moves(kPoseStand, {3, 3, 4, 4, 4}, kLevelHeavy, false, &kThrust, 2, 3)}});
    // 303 kicks low at 1; 311 sweeps at 2, 3.
    manifest.actions.push_back({303, {Moves(kPoseCrouch, {3, 3, 3, 3}, kLevelLight, false, &kLowKick, 1, 1)}});
    manifest.actions.push_back({311, {Moves(kPoseCrouch, {3, 3, 3, 3, 4, 4}, kLevelHeavy, false, &kSweep, 2, 3)}});
    // 304 decides at 5 and rises at 6; the held version at 1, 2 of sequence 1.
    manifest.actions.push_back(
        {304,
         {Moves(kPoseCrouch, {3, 3, 3, 3, 3, 3, 4, 4, 4}, kLevelHeavy, false, &kRising, 6, 7),
          Moves(kPoseCrouch, {3, 3, 4, 4, 4}, kLevelHeavy, false, &kRising, 1, 2)}});
    // 305 out of a dash: sequence 0 strikes at 3, sequence 1 (a forward A early in 0) lunges at 6.
    manifest.actions.push_back({305,
                                {Moves(kPoseWalk, {3, 3, 3, 3, 3, 3, 3}, kLevelHeavy, false, &kLunge, 3, 4),
                                 Moves(kPoseWalk, {2, 2, 2, 2, 2, 2, 3, 3, 4}, kLevelHeavy, false, &kLunge, 6, 7)}});
    // Air strikes: 306 at 3; 307 dives at 3..5 and lands into 1; 308 drops from 4 (falling in 1,
    // landing in 2); 309 rises at 3 and falls in 1.
    manifest.actions.push_back({306, {Moves(kPoseJump, {3, 3, 3, 3, 3, 4}, kLevelLight, false, &kAir, 3, 4)}});
    manifest.actions.push_back({307,
                                {Moves(kPoseJump, {3, 3, 3, 3, 3, 3, 40}, kLevelHeavy, false, &kAirDown, 3, 6),
                                 Moves(kPoseCrouch, {4, 4}, kLevelHeavy)}});
    manifest.actions.push_back({308,
                                {Moves(kPoseJump, {3, 3, 3, 3, 4}, kLevelHeavy, false, &kAirDown, 4, 4),
                                 Moves(kPoseJump, {4}, kLevelHeavy, kLoop, &kAirDown, 0, 0),
                                 Moves(kPoseCrouch, {4, 4, 4}, kLevelHeavy)}});
    manifest.actions.push_back({309,
                                {Moves(kPoseJump, {3, 3, 3, 3, 3, 3}, kLevelHeavy, false, &kAirUp, 3, 4),
                                 Moves(kPoseJump, {6}, kLevelHeavy, kLoop)}});
    // The chain after a connecting hit: 320 at 2, 321 at 3, 322 at 5, 6, 323 at 2, 3.
    manifest.actions.push_back({320, {Moves(kPoseStand, {3, 3, 3, 3, 3}, kLevelLight, false, &kJab, 2, 2)}});
    manifest.actions.push_back({321, {Moves(kPoseStand, {3, 3, 3, 3, 3, 3}, kLevelLight, false, &kLunge, 3, 3)}});
    manifest.actions.push_back(
        {322, {Moves(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 4, 4}, kLevelHeavy, false, &kThrust, 5, 6)}});
    manifest.actions.push_back({323, {Moves(kPoseStand, {3, 3, 3, 3, 4, 4, 4}, kLevelHeavy, false, &kRising, 2, 3)}});
}

// A shot or order: wind-up frames before the firing frame, then the recovery, which takes attack
// input (the shots count as connected, so they cancel into higher levels).
PatternSequence Shot(Pose pose, std::initializer_list<int16_t> durations, bool loop = false) {
    return Moves(pose, durations, kLevelShot, loop);
}

void AddShots(PatternManifest& manifest) {
    const PatternSequence landing = Shot(kPoseCrouch, {4, 4});
    // B: 400 fires at 3, 401 and 402 at 4; 404 and 406 at 4 of 0, landing in 1.
    manifest.actions.push_back({400, {Shot(kPoseStand, {3, 3, 3, 12, 4, 4})}});
    manifest.actions.push_back({401, {Shot(kPoseStand, {3, 3, 3, 3, 12, 4, 4})}});
    manifest.actions.push_back({402, {Shot(kPoseCrouch, {3, 3, 3, 3, 12, 4, 4})}});
    for (int32_t id : {404, 406})
        manifest.actions.push_back({id, {Shot(kPoseJump, {3, 3, 3, 3, 12, 4, 4}), landing}});
    // C: 410 orders at the start of 1; 411 at 5 of 0, holding 1 for 15 frames; 412 at 5.
    manifest.actions.push_back({410, {Shot(kPoseStand, {3, 3, 3}), Shot(kPoseStand, {8, 6})}});
    manifest.actions.push_back(
        {411, {Shot(kPoseStand, {3, 3, 3, 3, 3, 6}), Shot(kPoseStand, {4}, kLoop), Shot(kPoseStand, {4, 4})}});
    manifest.actions.push_back({412, {Shot(kPoseCrouch, {3, 3, 3, 3, 3, 8, 6})}});
    // Air orders: 414 and 416 order at the start of 1, fall from 3 and land in 4; 415 orders at 4
    // of 0, falls from 2 and lands in 3.
    for (int32_t id : {414, 416})
        manifest.actions.push_back({id,
                                    {Shot(kPoseJump, {3, 3}), Shot(kPoseJump, {6, 6}), Shot(kPoseJump, {6}),
                                     Shot(kPoseJump, {6}, kLoop), landing}});
    manifest.actions.push_back(
        {415, {Shot(kPoseJump, {3, 3, 3, 3, 6}), Shot(kPoseJump, {6}), Shot(kPoseJump, {6}, kLoop), landing}});
    // Dash attacks: 408 lunges at 4 and cuts at 4..6; 418 sweeps at 5..7.
    manifest.actions.push_back(
        {408, {Moves(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 6, 6}, kLevelHeavy, false, &kDashCut, 4, 6)}});
    manifest.actions.push_back(
        {418, {Moves(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4}, kLevelHeavy, false, &kSweep, 5, 7)}});
}

}  // namespace

void AddHestraNormalActions(PatternManifest& manifest) {
    AddStrikes(manifest);
    AddShots(manifest);
}
