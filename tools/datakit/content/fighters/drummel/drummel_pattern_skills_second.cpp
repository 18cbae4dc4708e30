// Drummel's skills of his second move slot and their objects, with the sequences and frames their
// handlers time their steps by: the charged shot 520 / 521 (the sweep fired as sequence 1 begins,
// firing through sequences 1 and 2, standing at the start of 4) and its air forms 522 / 523
// (falling from 3.4 or 8.4, into the fall at the start of 4, the landing 9); the eruption 525 / 526
// (the point at 4, the eruption and the column at 7, fifteen frames of sequence 0); the charging
// grab 530 / 531 (the run at 1, the run of sequence 1, the orb thrown at 2.2, the leap back of 3,
// the landing 4; its frames carry the hand point). Objects: the skill beam 815, the eruption 816
// with its mask picture 995, the charging orb 817.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr ObjectHit kBeamHit{{-100, -80, 300, 80}, 60, 10, 3};
// The ground blasts and the eruption stand on the floor and reach up through a standing opponent.
constexpr ObjectHit kGroundBlastHit{{-50, -150, 50, 0}, 150, 14, 5};
constexpr ObjectHit kEruptionHit{{-50, -200, 50, 0}, 140, 14, 5};
constexpr ObjectHit kOrbHit{{-40, -40, 40, 100}, 150, 14, 5};
constexpr ObjectHit kTurretShotHit{{-24, -24, 24, 60}, 90, 10, 3};

}  // namespace

PatternSequence DrummelSkillSequence(std::vector<int16_t> durations, Pose pose, bool loop) {
    std::vector<PatternFrame> frames;
    for (const int16_t d : durations)
        frames.push_back(WithSpawnPoint(PoseFrame(pose, d), 60, 120));
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

void AddDrummelSecondSlotActions(PatternManifest& manifest) {
    for (int32_t id : {520, 521})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseGuard), Plain({4, 4, 4, 4, 4}, kPoseGuard),
                                     Plain({4, 4, 4}, kPoseGuard), Plain({4, 6}, kPoseStand), Plain({2}, kPoseStand)}});
    for (int32_t id : {522, 523})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseJump), Plain({4, 4, 4, 4, 4}, kPoseJump),
                                     Plain({4, 4, 4}, kPoseJump), Plain({3, 3, 3, 3, 3, 6}, kPoseJump),
                                     Plain({3}, kPoseJump), Plain({3}, kPoseJump), Plain({3}, kPoseJump),
                                     Plain({3}, kPoseJump), Plain({3, 3, 3, 3, 3}, kPoseJump),
                                     Plain({3, 5}, kPoseCrouch)}});
    for (int32_t id : {525, 526})
        manifest.actions.push_back(
            {id,
             {Plain({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4}, kPoseGuard), Plain({2}, kPoseStand)}});
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseCrouch), Plain({3, 3}, kPoseWalk, kLoop),
                                     Plain({3, 3, 3, 4}, kPoseGuard), Plain({3, 3}, kPoseJump, kLoop),
                                     Plain({4, 4, 6}, kPoseCrouch)}});
    // 815: 0 the origin glow, 1 the straight beam, 2 its far end, 3 a spark, 4 the sweep's origin
    // glow, 5 the sweep, 6 its far end, 7 a ground blast (into 8, where it ends), 8 a flash, 9 the
    // stronger ground blast.
    manifest.actions.push_back({815,
                                {Held(), ObjectSequence({3, 3}, kLoop, &kBeamHit), Held(), Held(), Held(), Held(),
                                 Held(), ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kOnce, &kGroundBlastHit),
                                 Held(), ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kOnce, &kGroundBlastHit)}});
    // 816: 0..2 and 3..5 the two eruptions (into 1 and 4 by themselves, 2 and 5 flowing into 3 and
    // 6, where they end), 6 the column, 7 debris, 8 the glow, 9 the burst.
    manifest.actions.push_back({816,
                                {ObjectSequence({3, 3}, kOnce, &kEruptionHit), ObjectSequence({3, 3}, kLoop, &kEruptionHit),
                                 ObjectSequence({3, 3, 3}, kOnce), ObjectSequence({3, 3}, kOnce, &kEruptionHit),
                                 ObjectSequence({3, 3}, kLoop, &kEruptionHit), ObjectSequence({3, 3, 3}, kOnce), Held(),
                                 Held(), Held(), Held()}});
    // 817: 0 the glow at his feet, 1 a ring flash (into 2, where it ends), 2 a spark, 3 a shot (its
    // frames' third point the pivot it turns about once spent), 4..6 the held orb.
    PatternSequence chargeShot = ObjectSequence({3, 3}, kLoop, &kOrbHit);
    for (PatternFrame& frame : chargeShot.frames)
        frame = WithSpawnPoint(frame, 24, 8);
    manifest.actions.push_back({817,
                                {Held(), ObjectSequence({3, 3, 3, 3}, kOnce), Held(),
                                 chargeShot, ObjectSequence({3, 3}, kLoop, &kOrbHit),
                                 ObjectSequence({3, 3}, kLoop, &kOrbHit), ObjectSequence({3, 3}, kLoop, &kOrbHit)}});
    // 570..573, the hand orb: the marker at 1 (570, 572), the turret or the signal as sequence 1
    // begins; the air forms fall from the start of 3 (572) or 2.3 (573) and land into 4 (572) or 3
    // (573).
    for (int32_t id : {570, 571})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3}, kPoseGuard), Plain({3, 3, 3, 3}, kPoseGuard),
                                     Plain({4, 6}, kPoseStand)}});
    manifest.actions.push_back({572,
                                {Plain({3, 3, 3}, kPoseJump), Plain({3, 3, 3, 3}, kPoseJump), Plain({4}, kPoseJump),
                                 Plain({4, 4}, kPoseJump, kLoop), Plain({3, 5}, kPoseCrouch)}});
    manifest.actions.push_back({573,
                                {Plain({3, 3, 3}, kPoseJump), Plain({3, 3, 3, 3}, kPoseJump),
                                 Plain({3, 3, 3, 3, 3}, kPoseJump), Plain({3, 5}, kPoseCrouch)}});
    // 827: 0 the turret, 1 its shot, 2 the shot's end, 3 its muzzle flash, 4 the hand marker, 5 the
    // signal's flash, 6 the turret's rings, 7 its sparks.
    manifest.actions.push_back({827,
                                {Held(), ObjectSequence({3, 3}, kLoop, &kTurretShotHit), Held(), Held(), Held(), Held(),
                                 Held(), Held()}});
    // 995: the mask picture the eruption hides behind.
    manifest.actions.push_back({995, {ObjectSequence({4}, kLoop)}});
}
