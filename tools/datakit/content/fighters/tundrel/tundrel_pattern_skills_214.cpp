// Tundrel's skills of his third move slot and their objects, with the sequences and frames their
// handlers time their steps by: the creature scatter 540..543 (the creatures at frame 6; the air
// forms hang to frame 9 and land into 1), the mist flight 545..548 (0 fading out, frame 2 cut short
// from the card's level 3, 1 travelling, 2 taking shape, 3 falling), the missile volley 550, 551
// (from frame 6, the missiles from each frame's box point), the airborne rapid fire 562 (0 and 1
// aiming, 2 and 3 firing, 4 falling, 5 landed) and the rock row 599 (frames 5 and 6). Objects: the
// creature 812, the mist 817, the missile 822, and the shots 807 and 808, which only play.
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr ObjectHit kCreatureHit{{-30, -30, 30, 70}, 150, 12, 4};
constexpr ObjectHit kMistShotHit{{-25, -25, 25, 60}, 120, 12, 4};
constexpr ObjectHit kMissileHit{{-30, -30, 30, 90}, 260, 16, 6};

void AddSlotTwoMoves(PatternManifest& manifest) {
    for (int32_t id : {540, 541})
        manifest.actions.push_back(
            {id, {SkillRun(kPoseGuard, {3, 3, 3, 3, 3, 3, 4, 6, 8}), SkillRun(kPoseStand, {4})}});
    for (int32_t id : {542, 543})
        manifest.actions.push_back(
            {id, {SkillRun(kPoseJump, {3, 3, 3, 3, 3, 3, 4, 4, 4, 6, 6}), SkillRun(kPoseCrouch, {3, 5})}});
    for (int32_t id : {545, 546, 547, 548})
        manifest.actions.push_back({id,
                                    {SkillRun(kPoseCrouch, {3, 3, 16, 8}), SkillLoop(kPoseJump, {4, 4}),
                                     SkillLoop(kPoseJump, {3, 3}), SkillLoop(kPoseJump, {4, 4})}});
    for (int32_t id : {550, 551})
        manifest.actions.push_back({id, {SkillRun(kPoseGuard, {3, 3, 3, 3, 3, 3, 6, 6, 6, 6, 6, 8})}});
    manifest.actions.push_back(
        {562,
         {SkillRun(kPoseJump, {3, 3}), SkillLoop(kPoseJump, {4, 4}), SkillRun(kPoseJump, {3, 3, 4, 4}),
          SkillLoop(kPoseJump, {3, 3}), SkillRun(kPoseJump, {3, 3, 3, 3, 3, 4, 4}), SkillRun(kPoseCrouch, {3, 5})}});
    manifest.actions.push_back({599, {SkillRun(kPoseGuard, {3, 3, 3, 3, 3, 6, 6, 6, 8})}});
}

void AddSlotTwoObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    const PatternSequence creature = ObjectSequence({4, 4}, kLoop, &kCreatureHit);
    // 812: 0, 1 hovering, 2 falling and 3 walking (hitting), 4, 5 tumbling, 6 lying (once, into
    // 7), 7 fading.
    manifest.actions.push_back(
        {812, {creature, creature, creature, creature, held, held, ObjectSequence({6, 6}, kOnce), held}});
    // 817: the circling spirit, rising motes, the shot (hitting), its trail and the mist's glow.
    manifest.actions.push_back(
        {817, {held, held, held, ObjectSequence({3, 3}, kLoop, &kMistShotHit), held, held}});
    // 822: the missile (hitting), its sparks running into 2, which ends them.
    manifest.actions.push_back({822,
                                {ObjectSequence({3, 3}, kLoop, &kMissileHit), ObjectSequence({4, 4, 4, 4, 4}, kOnce),
                                 ObjectSequence({2}, kOnce)}});
    manifest.actions.push_back({807, {ObjectSequence({3, 3}, kOnce)}});
    // 808: the rapid fire's shots in four looks and its muzzle flash 4, each playing once.
    const PatternSequence shot = ObjectSequence({3, 3}, kOnce);
    manifest.actions.push_back({808, {shot, shot, shot, shot, shot}});
}

}  // namespace

void AddTundrelSlotTwoSkillActions(PatternManifest& manifest) {
    AddSlotTwoMoves(manifest);
    AddSlotTwoObjects(manifest);
}
