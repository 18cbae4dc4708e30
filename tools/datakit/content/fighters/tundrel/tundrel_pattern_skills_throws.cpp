// Tundrel's throwing skills and their objects, with the sequences and frames their handlers time
// their steps by: the boulder toss 505..508 (0 the reach up, whose frame 2 raises the boulder, 1 the
// lift held while the button is, 2 the throw at frame 2, the air forms' recoil to frame 8 and their
// landing 3) and the rock lob 530, 531 (the throw at frame 7). Objects: the boulder 815 (0..2
// thrown, hitting; 3..6 its burst, dust and sparks; 7..9 held; 10..13 its sparkles, flash and ring)
// and the arcing boulder 821 (0 the boulder and 6 a small rock, hitting; the rest its pieces, dust
// and clouds).
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr ObjectHit kThrownBoulderHit{{-55, -55, 55, 55}, 550, 18, 7};
constexpr ObjectHit kArcingBoulderHit{{-60, -60, 60, 60}, 650, 20, 8};
constexpr ObjectHit kSmallRockHit{{-25, -25, 25, 25}, 200, 12, 4};

void AddBoulderTosses(PatternManifest& manifest) {
    for (int32_t id : {505, 506, 507, 508}) {
        const Pose pose = id >= 507 ? kPoseJump : kPoseGuard;
        PatternAction toss{id,
                           {Run(Frames(pose, {3, 3, 4, 4}), kLevelSkill), Loop(Frames(pose, {4, 4}), kLevelSkill),
                            Run(Frames(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 3, 4, 6}), kLevelSkill)}};
        if (id >= 507)
            toss.sequences.push_back(Run(Frames(kPoseCrouch, {3, 5}), kLevelSkill));
        manifest.actions.push_back(toss);
    }
}

void AddRockLobs(PatternManifest& manifest) {
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id, {Run(Frames(kPoseGuard, {2, 2, 2, 3, 3, 3, 3, 4, 6, 8}), kLevelSkill)}});
}

void AddThrownObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    const PatternSequence thrown = ObjectSequence({3, 3}, kLoop, &kThrownBoulderHit);
    manifest.actions.push_back({815,
                                {thrown, thrown, thrown, held, held, held, held, held, held, held, held, held, held,
                                 held}});
    const PatternSequence lob = ObjectSequence({3, 3}, kLoop, &kArcingBoulderHit);
    manifest.actions.push_back(
        {821, {lob, held, held, held, held, held, ObjectSequence({3, 3}, kLoop, &kSmallRockHit), held, held}});
}

}  // namespace

void AddTundrelThrowSkillActions(PatternManifest& manifest) {
    AddBoulderTosses(manifest);
    AddRockLobs(manifest);
    AddThrownObjects(manifest);
}
