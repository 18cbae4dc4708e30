// Drummel's skills of his first move slot and their objects, with the sequences and frames their
// handlers time their steps by: the pillar strike 500 / 501 (the suns at 5, the hand glow at 7; the
// pose of sequence 1 held until 20 frames, the recovery 2, the end 3), the rushes 505..508 (the orb
// at 1, the launch at 3; the rush of sequence 1 that hits, the return of 2, the landing 3 turning at
// its frame 4), the command grab 510 (0 the reach, grabbing on frames 3 to 6 with the cloud at 1;
// 1 the catch, 2 the hold, 3 the squeeze, 4 the throw; its frames carry the hold point and the
// opponent's held pose). Objects: the suns 810, the rush's orbs 811, the cloud 812.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr int16_t kHeldPose = 100;
constexpr int16_t kSqueezedPose = 101;
constexpr int16_t kThrownPose = 73;

constexpr Hit kRushHit{{0, -150, 120, 0}, 300, 900, 14, 6, 1, 300, kMid};
constexpr Hit kGrabHit{{20, -120, 110, -20}, 10, 1000, 10, 2, 1, 0, kMid};

// The suns fly around him at chest height and reach a standing opponent.
constexpr ObjectHit kSunHit{{-40, -40, 40, 120}, 60, 10, 3};
constexpr ObjectHit kHandGlowHit{{-30, -30, 30, 60}, 80, 10, 3};
constexpr ObjectHit kRushOrbHit{{-40, -40, 40, 110}, 120, 12, 4};

// A skill's sequence of frames in one pose, without the hand point.
PatternSequence Bare(std::initializer_list<int16_t> durations, Pose pose, bool loop = kOnce) {
    return loop ? Loop(Frames(pose, durations), kLevelSkill) : Run(Frames(pose, durations), kLevelSkill);
}

// The grab's frames: the hold point 90 ahead, and the opponent's pose.
PatternFrame Holding(PatternFrame frame, int16_t pose) {
    frame = WithSpawnPoint(std::move(frame), 90, 100);
    frame.shortParams[2] = pose;
    return frame;
}

PatternSequence HoldingRun(int n, int16_t duration, bool loop, int16_t pose) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(Holding(PoseFrame(kPoseGuard, duration), i % 2 == 0 ? pose : kHeldPose));
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelSkill, kLevelSkill + 1);
}

PatternSequence GrabReach() {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < 9; ++i) {
        // Standing frames carry the flag bit 1 the grab reaches on; its box reaches from frame 3 to 6.
        PatternFrame frame = i >= 3 && i <= 6 ? Active(kPoseWalk, 3, kGrabHit) : PoseFrame(kPoseWalk, 3);
        frame.stateFlags &= ~kTakesAttackInput;
        frames.push_back(Holding(frame, kHeldPose));
    }
    return Sequence(std::move(frames), 0, kLevelSkill, kLevelSkill + 1);
}

}  // namespace

void AddDrummelSkillActions(PatternManifest& manifest) {
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id,
                                    {Bare({3, 3, 3, 3, 3, 3, 3, 3, 4}, kPoseGuard), Bare({4, 4}, kPoseGuard, kLoop),
                                     Bare({4, 6}, kPoseStand), Bare({4}, kPoseStand)}});
    for (int32_t id : {505, 506, 507, 508}) {
        std::vector<PatternFrame> rush;
        for (int i = 0; i < 2; ++i)
            rush.push_back(Active(kPoseWalk, 3, kRushHit));
        manifest.actions.push_back({id,
                                    {Bare({3, 3, 3, 3, 3}, kPoseCrouch), Loop(std::move(rush), kLevelSkill),
                                     Bare({4, 4}, kPoseJump, kLoop), Bare({3, 3, 3, 3, 4, 6}, kPoseJump)}});
    }
    manifest.actions.push_back(
        {510,
         {GrabReach(), HoldingRun(6, 3, kOnce, kHeldPose), HoldingRun(2, 4, kLoop, kHeldPose),
          HoldingRun(2, 5, kLoop, kSqueezedPose), HoldingRun(6, 4, kOnce, kThrownPose)}});
    // 810: 0, 4, 5 suns, 1 their glow, 2 embers (into 3, where they end), 3 the shadow, 6 the hand
    // glow.
    const PatternSequence sun = ObjectSequence({3, 3}, kLoop, &kSunHit);
    manifest.actions.push_back({810,
                                {sun, ObjectSequence({3, 3}, kLoop), ObjectSequence({4, 4, 4}, kOnce),
                                 ObjectSequence({3, 3}, kLoop), sun, sun, ObjectSequence({3, 3}, kLoop, &kHandGlowHit)}});
    // 811: 0 at his hand, 1 circling his body, 2 the contact ball; each ends with its part of the rush.
    manifest.actions.push_back({811,
                                {ObjectSequence({3, 3}, kLoop), ObjectSequence({3, 3}, kLoop, &kRushOrbHit),
                                 ObjectSequence({3, 3}, kLoop, &kRushOrbHit)}});
    // 812: 0 the cloud, 1 motes (into 2), 2 rising sparks (into 3), 3 shards (into 4, where they
    // end), 4 a closing frame.
    manifest.actions.push_back({812,
                                {ObjectSequence({3, 3}, kLoop), ObjectSequence({4, 4, 4}, kOnce),
                                 ObjectSequence({4, 4, 4}, kOnce), ObjectSequence({3, 3, 3}, kOnce),
                                 ObjectSequence({3}, kOnce)}});
}
