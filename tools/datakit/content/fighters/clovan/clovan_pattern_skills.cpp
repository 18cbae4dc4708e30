// Clovan's skills of her first two move slots and their objects, with the sequences and frames
// their handlers time their steps by: the lunge 500 / 501 (frames 7 to 13), the claws 505 / 506
// (the hold at 7, the throw at 10; held, at 4 of sequence 1), the dash 510 / 511 (the wind-up, the
// dash of sequence 1, the brake of sequence 2), the discharge 520 / 521 in three sequences (the
// cost at 3, the body at 10), the orb 525..528 (the throw at 4; the air ones land into 1), the grab
// 530 / 531 (0 the attempt, 1 the catch, 2 the hold, 3 the throw, 4 the far reach; its frames carry
// the hold point and the held pose). Objects: the close strike 810, the discharge 811, the falling
// ball 816, the ground glow 820, the grab's sparks 821.
#include <vector>

#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kHeldPose = 100;

constexpr Hit kLungeHit{{20, -130, 180, -40}, 250, 900, 14, 6, 1, 300, kMid};
constexpr Hit kDischargeHit{{-60, -220, 90, 0}, 700, 800, 20, 9, 2, 500, kMid};
constexpr Hit kGrabHit{{20, -120, 110, -20}, 10, 1000, 10, 2, 1, 0, kMid};

constexpr ObjectHit kStrikeHit{{-60, -40, 60, 60}, 120, 12, 4};
constexpr ObjectHit kBodyHit{{-60, -60, 60, 60}, 200, 16, 6};
constexpr ObjectHit kFallingBallHit{{-30, -30, 30, 60}, 500, 20, 8};

// n frames of the pose, the hitting ones (from `from` to `to`) with the attack.
PatternSequence Striking(Pose pose, int n, int from, int to, const Hit& hit, int16_t duration = 3) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(i >= from && i <= to ? Active(kPoseWalk, duration, hit) : After(pose, duration));
    return Run(std::move(frames), kLevelSkill);
}

// The grab's frames carry the hold point (ahead, up) and the held pose of the opponent.
PatternFrame Holding(PatternFrame frame, int32_t ahead, int32_t up) {
    frame = WithSpawnPoint(std::move(frame), ahead, up);
    frame.shortParams[2] = kHeldPose;
    return frame;
}

PatternSequence HoldingRun(Pose pose, int n, int16_t duration, bool loop, int32_t ahead, int32_t up) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(Holding(PoseFrame(pose, duration), ahead, up));
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelSkill, kLevelSkill + 1);
}

PatternSequence GrabAttempt(int n) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(Holding(i >= 4 && i <= 6 ? Active(kPoseWalk, 3, kGrabHit) : PoseFrame(kPoseGuard, 3), 90, 0));
    return Sequence(std::move(frames), 0, kLevelSkill, kLevelSkill + 1);
}

void AddSkillMoves(PatternManifest& manifest) {
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id, {Striking(kPoseStand, 16, 8, 13, kLungeHit)}});
    for (int32_t id : {505, 506})
        manifest.actions.push_back({id,
                                    {SkillRun({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 6}, kPoseGuard),
                                     SkillRun({3, 3, 3, 3, 4, 4, 6}, kPoseGuard)}});
    for (int32_t id : {510, 511})
        manifest.actions.push_back({id,
                                    {SkillRun({3, 3}, kPoseCrouch), SkillRun({3, 3, 3, 3}, kPoseWalk),
                                     SkillRun({3, 3, 3, 4, 6}, kPoseStand)}});
    for (int32_t id : {520, 521}) {
        PatternAction discharge{id, {}};
        for (int s = 0; s < 3; ++s)
            discharge.sequences.push_back(Striking(kPoseJump, 14, 10, 11, kDischargeHit));
        manifest.actions.push_back(discharge);
    }
    for (int32_t id : {525, 526})
        manifest.actions.push_back({id, {SkillRun({3, 3, 3, 3, 3, 4, 6}, kPoseGuard)}});
    for (int32_t id : {527, 528})
        manifest.actions.push_back(
            {id, {SkillRun({3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}, kPoseJump), SkillRun({3, 5}, kPoseCrouch)}});
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id,
                                    {GrabAttempt(10), HoldingRun(kPoseGuard, 3, 3, kOnce, 90, 0),
                                     HoldingRun(kPoseGuard, 2, 4, kLoop, 90, 0), HoldingRun(kPoseWalk, 4, 4, kOnce, 90, 0),
                                     GrabAttempt(12)}});
}

void AddSkillObjects(PatternManifest& manifest) {
    // 810: the strike in 0 and 1 (held until her frame 13), then 2, its end.
    manifest.actions.push_back({810,
                                {ObjectSequence({3, 3}, kOnce, &kStrikeHit), HittingLoop(kStrikeHit),
                                 ObjectSequence({3, 3}, kOnce)}});
    // 811: the flash, then the bodies 1..3, each ending as it runs on.
    manifest.actions.push_back({811,
                                {PlainLoop(), ObjectSequence({4, 4, 4, 4}, kOnce, &kBodyHit),
                                 ObjectSequence({4, 4, 4, 4, 4}, kOnce, &kBodyHit),
                                 ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce, &kBodyHit), ObjectSequence({2}, kOnce)}});
    // 816: 0 the ball, 1 its impact, 2 and 5 debris, 3 its ring, 4 a wave, 6 the short ball.
    manifest.actions.push_back({816,
                                {HittingLoop(kFallingBallHit), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop(),
                                 PlainLoop(), HittingLoop(kFallingBallHit)}});
    // 820: the glow grows through 0 and ends as 1 begins.
    manifest.actions.push_back({820, {ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3}, kOnce), ObjectSequence({2}, kOnce)}});
    // 821: 0 the burst (ends as 1 begins), 1 the flash, 2 sparks, 3 the hand glow, 4 the body glow,
    // 5 a shrinking flash, 6 the big ring.
    manifest.actions.push_back({821,
                                {ObjectSequence({2}, kOnce), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop(),
                                 PlainLoop(), PlainLoop()}});
}

}  // namespace

void AddClovanSkillActions(PatternManifest& manifest) {
    AddSkillMoves(manifest);
    AddSkillObjects(manifest);
}
