// Dorrick's skills 500-591: the sequences and frames their handlers time their steps by. A skill
// is level 40 and cancels only into higher levels (the spell cards); from its firing frame on it
// takes attack input. The loops are the sequences a handler leaves by itself (the streams, holds,
// rises and falls); the air skills end in a landing pose.
#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;

// The rise of 540 / 541 and the gathering of 590 / 591 before its burst hit with Dorrick's own
// body (their rings, dust and shards do not).
constexpr Hit kRise{{-20, -160, 90, 0}, 350, 850, 18, 8, 2, 500, kMid};
constexpr Hit kProtectionBurst{{-110, -180, 110, 0}, 300, 850, 20, 10, 2, 900, kMid};

// Frames of the pose; from `from` on they take attack input.
std::vector<PatternFrame> Body(Pose pose, std::initializer_list<int16_t> durations, size_t from = 99) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return frames;
}

PatternSequence Once(Pose pose, std::initializer_list<int16_t> durations, size_t from = 99) {
    return Run(Body(pose, durations, from), kLevelSkill);
}

PatternSequence Held(Pose pose, std::initializer_list<int16_t> durations = {4, 4}) {
    return Loop(Body(pose, durations), kLevelSkill);
}

PatternSequence Landing() {
    return Once(kPoseCrouch, {4, 6}, 0);
}

// Every frame of the sequence with its effect point `forward` ahead and `up` above the feet.
PatternSequence WithPoint(PatternSequence sequence, int32_t forward, int32_t up) {
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, forward, up);
    return sequence;
}

void Add(PatternManifest& manifest, std::initializer_list<int32_t> ids, const std::vector<PatternSequence>& sequences) {
    for (int32_t id : ids)
        manifest.actions.push_back({id, sequences});
}

void Add236(PatternManifest& manifest) {
    // 500, 501: the shot at frame 7; sequence 1 ends the move.
    Add(manifest, {500, 501}, {Once(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 4, 6, 8}, 7), Once(kPoseStand, {4})});
    // 502, 503: the shot and hop at frame 3; sequence 1 (still in the air) ends it; 2 the landing.
    Add(manifest, {502, 503}, {Once(kPoseJump, {3, 3, 3, 6, 8, 8, 8, 8}, 3), Once(kPoseJump, {4}), Landing()});
    // 505, 506: the wind-up, the stream (left by the handler), the recovery.
    Add(manifest, {505, 506}, {Once(kPoseStand, {3, 3, 3}), Held(kPoseWalk), Once(kPoseStand, {4, 6, 6}, 0)});
    // 507, 508: the same in the air; gravity at frame 6 of the recovery, then the fall (3 begun by
    // itself) or the landing.
    Add(manifest, {507, 508},
        {Once(kPoseJump, {3, 3, 3}), Held(kPoseJump), Once(kPoseJump, {3, 3, 3, 3, 3, 3, 6, 8, 8}, 0), Landing()});
    // 510, 511: bursts at frames 4, 11 and 22 of the lunge.
    Add(manifest, {510, 511},
        {Once(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 23),
         Once(kPoseStand, {4})});
}

void Add22(PatternManifest& manifest) {
    // 520, 521: the marker at frame 5.
    Add(manifest, {520, 521}, {Once(kPoseCrouch, {3, 3, 3, 3, 3, 4, 6, 8}, 5), Once(kPoseStand, {4})});
    // 525, 526: the orb at frame 5.
    Add(manifest, {525, 526}, {Once(kPoseStand, {3, 3, 3, 3, 3, 4, 6, 8}, 5)});
    // 527, 528: the orb at frame 5, gravity at 15, the landing.
    Add(manifest, {527, 528}, {Once(kPoseJump, {3, 3, 3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 8}, 5), Landing()});
    // 530, 531: the stream of small orbs from frame 5 while the frame index is 12 or less.
    Add(manifest, {530, 531}, {Once(kPoseStand, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 6, 8}, 13)});
    // 532, 533: the same in the air (sequence 0 only), gravity at 15, the landing.
    Add(manifest, {532, 533}, {Once(kPoseJump, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 8}, 13), Landing()});
}

void Add623(PatternManifest& manifest) {
    // 540, 541: the crouch, the rise (left at elapsed 34), the top, the fall, the landing.
    Add(manifest, {540, 541},
        {Once(kPoseCrouch, {3, 3, 3}), Loop({Active(kPoseJump, 4, kRise), Active(kPoseJump, 4, kRise)}, kLevelSkill),
         Once(kPoseJump, {4, 4, 4}, 0), Held(kPoseJump), Landing()});
    // 545, 546: the orb at frame 4, the hold, the release (2), the cancel (3, ending at frame 4).
    Add(manifest, {545, 546},
        {Once(kPoseStand, {3, 3, 3, 3, 4}), Held(kPoseGuard), Once(kPoseWalk, {3, 3, 3, 6, 8}, 0),
         Once(kPoseStand, {4, 4, 4, 4, 4, 6})});
    // 547, 548: the same in the air, gravity at frame 9 of the release and 1 of the cancel; then the
    // fall or the landing (4).
    Add(manifest, {547, 548},
        {Once(kPoseJump, {3, 3, 3, 3, 4}), Held(kPoseJump), Once(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 8, 8}, 0),
         Once(kPoseJump, {4, 4, 4, 4, 4, 6}), Landing()});
    // 550, 551: the crouch, the leap with the beams' point (left at elapsed 35), the top, the fall,
    // the landing.
    Add(manifest, {550, 551},
        {Once(kPoseCrouch, {3, 3, 3, 4}), WithPoint(Held(kPoseJump), 40, 120), Once(kPoseJump, {4, 4}, 0),
         Held(kPoseJump), Landing()});
}

void Add214(PatternManifest& manifest) {
    // 560, 561: the emission from frame 2, the charge (left by the handler), the release at frame 1.
    Add(manifest, {560, 561}, {Once(kPoseStand, {3, 3, 3, 4}), Held(kPoseGuard), Once(kPoseWalk, {3, 3, 4, 6, 8}, 1)});
    // 565, 566: the discs at frame 5; sequence 1 ends the move.
    Add(manifest, {565, 566}, {Once(kPoseStand, {3, 3, 3, 3, 3, 4, 6, 8}, 5), Once(kPoseStand, {4})});
    // 567, 568: the discs at frame 5, gravity at 9; then the fall or the landing (1).
    Add(manifest, {567, 568}, {Once(kPoseJump, {3, 3, 3, 3, 3, 4, 3, 3, 3, 6, 8, 8}, 5), Landing()});
    // 570, 571: the blades in sequence 1 (left at elapsed 24); the plain ending 2, 3 (4 begun by
    // itself ends the move); the held ending 4 (16 ticks) and its recovery 5.
    Add(manifest, {570, 571},
        {Once(kPoseStand, {3, 3, 4}), Held(kPoseGuard), Once(kPoseWalk, {4, 4}, 0), Once(kPoseStand, {4, 6}, 0),
         Held(kPoseGuard), Once(kPoseStand, {6}, 0)});
}

void Add421(PatternManifest& manifest) {
    // 580, 581: the rocks from frame 3, one a tick; sequence 1 ends the move.
    Add(manifest, {580, 581}, {Once(kPoseCrouch, {3, 3, 3, 4, 4, 4, 4, 4, 4, 6}, 3), Once(kPoseStand, {4})});
    // 585, 586: frame 2 (cut to 4 ticks from level 2), the columns at 3, the hold of 40, recovery.
    Add(manifest, {585, 586}, {Once(kPoseCrouch, {3, 3, 8, 4, 4, 4}), Held(kPoseGuard), Once(kPoseStand, {4, 6}, 0)});
    // 590, 591: frame 5 (cut by the level), the flash at 6 on the frame point, the burst (1), the
    // recovery (the flash goes at its frame 3).
    Add(manifest, {590, 591},
        {WithPoint(Run(Join(Frames(kPoseGuard, {3, 3, 3, 3, 3, 12}),
                            {Active(kPoseStand, 4, kProtectionBurst), Active(kPoseStand, 4, kProtectionBurst)}),
                       kLevelSkill),
                   20, 110),
         Held(kPoseStand), Once(kPoseStand, {3, 3, 3, 4, 6}, 0)});
}

}  // namespace

void AddDorrickSkillActions(PatternManifest& manifest) {
    Add236(manifest);
    Add22(manifest);
    Add623(manifest);
    Add214(manifest);
    Add421(manifest);
}
