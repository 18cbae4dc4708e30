// Tundrel's rock throws 400-406 and 410-416 and their rocks, with the sequences and frames their
// handlers time their steps by: the B throws fire at frame 6 (held, three more from frames 3, 8
// and 13 of sequence 1), the down B slams at frame 4 (held, again at 3 of sequence 1), the C
// throws fire at frame 6 (412 at 3); the air ones fall from frame 9 and land into their sequence 2.
// The bouncing rock 800 and the bursting rock 801 hit in their flying sequences; the debris 811
// of the slam is the skills' (tundrel_pattern_skills.cpp).
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelShot = 30;

constexpr ObjectHit kBouncingRockHit{{-30, -30, 30, 30}, 420, 18, 6};
// The straight rock is a big one: it passes over a standing opponent's head by less than its size.
constexpr ObjectHit kStraightRockHit{{-50, -50, 50, 50}, 500, 20, 7};
constexpr ObjectHit kBurstingRockHit{{-30, -30, 30, 30}, 300, 14, 5};
constexpr ObjectHit kRingHit{{-20, -20, 20, 20}, 120, 10, 3};

// The slam of the down B reaches along the floor to its burst, 200 ahead.
constexpr Hit kFloorSlam{{20, -60, 230, 0}, 650, 850, 18, 9, 1, 500, kLowHit | kMayCounter};

// A throw's frames of these durations, cancellable from the fire frame on.
PatternSequence Throw(Pose pose, std::initializer_list<int16_t> durations, size_t fireFrame) {
    return Run(ShotFrames(pose, durations, fireFrame, 85, 100), kLevelShot);
}

// The slam's frames: its blow at `blowFrame` (and the frame after it) hitting along the floor.
PatternSequence Slam(std::initializer_list<int16_t> durations, size_t blowFrame) {
    std::vector<PatternFrame> frames = ShotFrames(kPoseCrouch, durations, blowFrame, 85, 100);
    for (size_t i = blowFrame; i < blowFrame + 2 && i < frames.size(); ++i) {
        const int16_t duration = frames[i].duration;
        frames[i] = Active(kPoseCrouch, duration, kFloorSlam);
    }
    return Run(std::move(frames), kLevelShot);
}

// The landing sequence of the air throws.
PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 6}), kLevelShot);
}

void AddThrows(PatternManifest& manifest) {
    // 400: the hold test at 4, the rock at 6; sequence 1: rocks at 3, 8 and 13.
    manifest.actions.push_back({400,
                                {Throw(kPoseGuard, {2, 2, 2, 2, 3, 2, 3, 4, 6}, 6),
                                 Throw(kPoseGuard, {2, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 4, 6}, 3)}});
    // 401: the aimed rock at 6.
    manifest.actions.push_back({401, {Throw(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 4, 8}, 6)}});
    // 402: the hold test at 2, the slam at 4; sequence 1: the lunge at 1, the second slam at 3.
    manifest.actions.push_back({402,
                                {Slam({2, 2, 2, 2, 3, 4, 8}, 4), Slam({2, 2, 2, 3, 4, 4, 8}, 3)}});
    // 404: the hold test at 4, the rock at 6, the fall from 9; sequence 1: rocks at 3, 8, 13, the
    // fall from 16.
    manifest.actions.push_back({404,
                                {Throw(kPoseJump, {2, 2, 2, 2, 3, 2, 3, 3, 3, 4, 8, 8}, 6),
                                 Throw(kPoseJump, {2, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 3, 8, 8}, 3),
                                 Landing()}});
    // 405, 406: the aimed rock at 6, the fall from 9.
    for (int32_t id : {405, 406})
        manifest.actions.push_back({id,
                                    {Throw(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 8, 8}, 6),
                                     Run(Frames(kPoseJump, {2}), kLevelShot), Landing()}});
    // 410, 411: the bursting rock at 6; 412 at 3, low.
    for (int32_t id : {410, 411})
        manifest.actions.push_back({id, {Throw(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 4, 8}, 6)}});
    manifest.actions.push_back({412, {Throw(kPoseCrouch, {2, 2, 2, 3, 4, 8}, 3)}});
    // 414..416: the bursting rock at 6 in the air, the fall from 9.
    for (int32_t id : {414, 415, 416})
        manifest.actions.push_back({id,
                                    {Throw(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 8, 8}, 6),
                                     Run(Frames(kPoseJump, {2}), kLevelShot), Landing()}});
}

// A sequence held until its handler ends or fades the object.
PatternSequence Held(const ObjectHit* hit = nullptr) {
    return ObjectSequence({4, 4}, kLoop, hit);
}

void AddRocks(PatternManifest& manifest) {
    // 800: 0 the bouncing rock, 1 smoke, 2 ring, 3 the straight rock, 4 flash, 5 chip, 6 and 7
    // rings.
    manifest.actions.push_back(
        {800, {Held(&kBouncingRockHit), Held(), Held(), Held(&kStraightRockHit), Held(), Held(), Held(), Held()}});
    // 801: 0 the rock, 1 a ring piece, 2 where the step must never go, 3 the burst flash, 4 a puff.
    manifest.actions.push_back({801,
                                {Held(&kBurstingRockHit), Held(&kRingHit), ObjectSequence({2}, kOnce), Held(),
                                 Held()}});
}

}  // namespace

void AddTundrelShotActions(PatternManifest& manifest) {
    AddThrows(manifest);
    AddRocks(manifest);
}
