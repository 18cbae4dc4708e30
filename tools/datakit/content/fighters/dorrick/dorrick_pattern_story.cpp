// Dorrick's story and scenario actions and their objects. 710 gathers in 0 and the loop 1 (left
// after its length) with the orb ring on its frame point, throws the ring at frame 3 of 2, holds
// in the loop 3 and recovers in 4; 720 gathers in 0 and 1, rises in 2, hovers in the loop 3, falls
// in the loops 4 and 5 and lands in 6; 730 declares as it starts, rises in the loop 1 and glides in
// 2; 770 declares at frame 7; 788 poses (401 starts its sequence 2); 795 falls in the loop 0 and
// lands in 1; 797 and 798 drop in the loop 0, bounce in 1 and 2 and land in 3. The objects: the
// orb ring 900 (orbs and shots hit), the emitters 910 (their shots hit; an emitter ends with its
// pattern), the particles 970 and the scenario prop 999.
#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr ObjectHit kRingOrb{{-24, -24, 24, 24}, 150, 12, 4};
constexpr ObjectHit kSlowShot{{-12, -12, 12, 12}, 80, 8, 2};
constexpr ObjectHit kSweptShot{{-10, -10, 10, 10}, 60, 8, 2};

PatternSequence Story(Pose pose, int count, int16_t duration, bool loop = false) {
    std::vector<PatternFrame> frames(static_cast<size_t>(count), PoseFrame(pose, duration));
    for (PatternFrame& frame : frames)
        frame = stand_in_pattern::attacks::WithSpawnPoint(frame, 40, 160);
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelStory, kLevelStory + 1);
}

}  // namespace

void AddDorrickStoryActions(PatternManifest& manifest) {
    Put(manifest, 710,
        {Story(kPoseStand, 4, 4), Story(kPoseGuard, 2, 4, true), Story(kPoseStand, 6, 4), Story(kPoseStand, 2, 4, true),
         Story(kPoseStand, 2, 6)});
    Put(manifest, 720,
        {Story(kPoseStand, 4, 4), Story(kPoseGuard, 2, 4, true), Story(kPoseJump, 3, 4), Story(kPoseJump, 2, 4, true),
         Story(kPoseJump, 2, 4, true), Story(kPoseJump, 2, 4, true), Story(kPoseCrouch, 2, 6)});
    Put(manifest, 730, {Story(kPoseStand, 3, 4), Story(kPoseJump, 2, 4, true), Story(kPoseJump, 6, 6)});
    Put(manifest, 770, {Story(kPoseStand, 10, 4), Story(kPoseGuard, 2, 6)});
    Put(manifest, 788, {Story(kPoseStand, 3, 6), Story(kPoseGuard, 3, 6), Story(kPoseStand, 3, 6)});
    Put(manifest, 795, {Story(kPoseJump, 2, 4, true), Story(kPoseCrouch, 2, 6)});
    for (int32_t id : {797, 798})
        Put(manifest, id,
            {Story(kPoseJump, 2, 4, true), Story(kPoseJump, 2, 4, true), Story(kPoseJump, 2, 4, true),
             Story(kPoseCrouch, 2, 6)});
    // 900: orb, spark, shot, hub.
    AddObject(manifest, 900,
              {ObjectRun({3, 3}, &kRingOrb, true), ObjectRun({3, 3}, nullptr, true),
               ObjectRun({3, 3}, &kSlowShot, true), ObjectRun({3, 3}, nullptr, true)});
    // 910: (unused), shot, spark, emitter (ends with its pattern).
    AddObject(manifest, 910,
              {ObjectRun({3, 3}, nullptr, true), ObjectRun({3, 3}, &kSweptShot, true), ObjectRun({3, 3}, nullptr, true),
               ObjectRun({420}, nullptr, false)});
    // 970: the gathering particles of 710 and 720.
    AddObject(manifest, 970, {ObjectRun({3, 3}, nullptr, true), ObjectRun({3, 3}, nullptr, true)});
    // 999: the prop that scenario code 8 puts down beside him.
    AddObject(manifest, 999, {ObjectRun({60}, nullptr, true)});
}
