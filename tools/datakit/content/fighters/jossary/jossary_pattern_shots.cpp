// Jossary's B and C normals and their shots: each action has the sequences and frames its handler
// times its steps by (the frame numbers below are the handler's); the frames take input from the
// shot on. The charged forms are sequence 1, the air shots land into their last sequence. The
// shots' objects: 800, 801 (shot 0..6, particles 7..13), 802, 805, 806 with its trail picture 993,
// and 809.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelShot = 30;

constexpr Hit kDashStamp{{20, -90, 240, 0}, 700, 800, 20, 10, 2, 600, kMid | kMayCounter};
constexpr Hit kDashSweep{{0, -40, 170, 0}, 500, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kAirStrike{{0, -80, 130, 40}, 450, 850, 16, 8, 1, 400, kOverhead};

constexpr ObjectHit kShort{{-40, -40, 40, 40}, 150, 12, 4};
constexpr ObjectHit kFan{{-14, -14, 14, 30}, 60, 8, 3};
constexpr ObjectHit kHeld{{-30, -60, 40, 60}, 200, 14, 5};
constexpr ObjectHit kHeavy{{-40, -40, 40, 120}, 90, 12, 4};
constexpr ObjectHit kHoming{{-20, -20, 20, 40}, 80, 10, 3};

// `frames` frames of 3 in the pose, those from `fireFrame` on taking input.
PatternSequence Fired(Pose pose, int frames, int fireFrame, bool loop = false) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(i >= fireFrame ? After(pose, 3) : PoseFrame(pose, 3));
    return loop ? Loop(std::move(list), kLevelShot) : Run(std::move(list), kLevelShot);
}

PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 3, 3}), kLevelShot);
}

void AddGroundShots(PatternManifest& manifest) {
    // 400: the branch at 3, the shot at 4; charged: the shot at 2.
    Put(manifest, 400, {Fired(kPoseStand, 7, 4), Fired(kPoseStand, 5, 2)});
    // 401: the fan at 5.
    Put(manifest, 401, {Fired(kPoseStand, 8, 5)});
    // 402: the held shot at 3.
    Put(manifest, 402, {Fired(kPoseCrouch, 8, 3)});
    // 410: the branch at 2, the shot at 4; charged: the shot at 3.
    Put(manifest, 410, {Fired(kPoseStand, 7, 4), Fired(kPoseStand, 6, 3)});
    // 411: the branch at 2, the shot at 4; charged: the shot at 8.
    Put(manifest, 411, {Fired(kPoseStand, 7, 4), Fired(kPoseStand, 11, 8)});
    // 412: the crouch, the rise with the shot at 2 (held up until 9), the fall, the landing.
    Put(manifest, 412, {Fired(kPoseCrouch, 4, 4), Fired(kPoseJump, 12, 2), Fired(kPoseJump, 2, 0, kLoop), Landing()});
    // 408, 418: the dash's stamp and sweep at 4.
    Put(manifest, 408, {Timed(kPoseStand, 8, 3, 4, 2, &kDashStamp, kLevelShot)});
    Put(manifest, 418, {Timed(kPoseCrouch, 8, 3, 4, 2, &kDashSweep, kLevelShot)});
    // 409: an air strike at 2.
    Put(manifest, 409, {Timed(kPoseJump, 6, 3, 2, 2, &kAirStrike, kLevelShot)});
}

void AddAirShots(PatternManifest& manifest) {
    // 404: the branch at 3, the shot at 4; charged: the shot at 2; the landing 2.
    Put(manifest, 404, {Fired(kPoseJump, 8, 4), Fired(kPoseJump, 6, 2), Landing()});
    // 405, 406: the fan at 5, lighter at 9; the landing 1.
    for (int32_t id : {405, 406})
        Put(manifest, id, {Fired(kPoseJump, 12, 5), Landing()});
    // 414: the shot at 3, lighter at 7; charged: the shot at 1, lighter at 5.
    Put(manifest, 414, {Fired(kPoseJump, 10, 3), Fired(kPoseJump, 8, 1), Landing()});
    // 415: the shot at 4, lighter at 13; charged: the shot at 8, lighter at 18.
    Put(manifest, 415, {Fired(kPoseJump, 15, 4), Fired(kPoseJump, 20, 8), Landing()});
    // 416: the branch at 4, the shot at 6, lighter at 9; charged: the shot at 3, lighter at 6.
    Put(manifest, 416, {Fired(kPoseJump, 11, 6), Fired(kPoseJump, 8, 3), Landing()});
}

void AddShotObjects(PatternManifest& manifest) {
    // 800: 0 and 1 the shot (each its whole life), 2 the expanding flash.
    manifest.actions.push_back(
        {800,
         {ObjectSequence({3, 3, 3, 3, 3, 3}, kOnce, &kShort), ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3}, kOnce, &kShort),
          ObjectSequence({3, 3, 3}, kLoop)}});
    // 801: 0..6 the shot, 7..13 the particles.
    std::vector<PatternSequence> fan;
    for (int i = 0; i < 7; ++i)
        fan.push_back(ObjectSequence({3, 3}, kLoop, &kFan));
    for (int i = 0; i < 7; ++i)
        fan.push_back(ObjectSequence({3, 3}, kLoop));
    manifest.actions.push_back({801, std::move(fan)});
    // 802: 0 the shot held out, 1 its active part, 2 its fading end, 3 a ring, 4 a puff.
    manifest.actions.push_back(
        {802,
         {ObjectSequence({3, 3, 3}, kOnce, &kHeld), ObjectSequence({3, 3}, kLoop, &kHeld),
          ObjectSequence({3, 3}, kLoop), ObjectSequence({3, 3}, kLoop), ObjectSequence({3, 3}, kLoop)}});
    // 805: 0, 1 and 3, 4 the shot, 2 and 5 their slowing ends; 6, 7 and 9, 10 the second form, 8
    // and 11 its ends; 12 the fading pieces.
    std::vector<PatternSequence> heavy;
    for (int form = 0; form < 4; ++form) {
        heavy.push_back(ObjectSequence({3, 3, 3, 3, 3}, kOnce, &kHeavy));
        heavy.push_back(ObjectSequence({3, 3, 3, 3, 3}, kOnce, &kHeavy));
        heavy.push_back(ObjectSequence({3, 3, 3, 3}, kOnce));
    }
    heavy.push_back(ObjectSequence({3, 3}, kLoop));
    manifest.actions.push_back({805, std::move(heavy)});
    // 806: 0 the homing shot, 1 its burst, 2 its halo, 3 a sparkle.
    manifest.actions.push_back({806,
                                {ObjectSequence({3, 3}, kLoop, &kHoming), ObjectSequence({3, 3}, kLoop),
                                 ObjectSequence({3, 3}, kLoop), ObjectSequence({3, 3}, kLoop)}});
    // 809 and the ribbon picture 993.
    manifest.actions.push_back({809, {ObjectSequence({4, 4}, kLoop)}});
    manifest.actions.push_back({993, {ObjectSequence({4}, kLoop)}});
}

}  // namespace

void AddJossaryShotActions(PatternManifest& manifest) {
    AddGroundShots(manifest);
    AddAirShots(manifest);
    AddShotObjects(manifest);
}
