// Tundrel's skills of his fourth move slot and their objects, with the sequences and frames their
// handlers time their steps by: the whirlwind 560, 561 (the whirlwind at frame 6; 1 a second one
// at frame 3, entered by no move of his), the whirlwind with shots 565, 566 (the held choice at
// frame 4, the whirlwind at frame 6, or at frame 3 of the held sequence 1) and the vortex throw
// 570, 571 (0 the wind-up, whose frame 4 the card's level cuts short; 1 the vortex, its frames
// catching; 2 the miss; 3 the hold; 4 the leap and 5 the spin, airborne; 6 the slam at frame 2;
// 7 the hop back and 8 its fall). Objects: the whirlwinds 813 (hitting) and 818 (its shots 7
// hitting), the vortex 823 (no hits).
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

// The vortex catches what comes within its reach about him.
constexpr Hit kCatch{{-40, -160, 110, 0}, 10, 1000, 10, 2, 1, 0, kMid};
constexpr ObjectHit kWhirlwindHit{{-50, -60, 50, 120}, 160, 14, 5};
constexpr ObjectHit kWhirlwindShotHit{{-25, -25, 25, 90}, 90, 10, 3};

void AddSlotThreeMoves(PatternManifest& manifest) {
    for (int32_t id : {560, 561, 565, 566})
        manifest.actions.push_back(
            {id, {SkillRun(kPoseGuard, {3, 3, 3, 3, 4, 3, 4, 6, 8}), SkillRun(kPoseGuard, {3, 3, 3, 4, 6, 8})}});
    std::vector<PatternFrame> vortex;
    for (int i = 0; i < 4; ++i)
        vortex.push_back(Active(kPoseGuard, 4, kCatch));
    for (int32_t id : {570, 571})
        manifest.actions.push_back(
            {id,
             {SkillRun(kPoseCrouch, {3, 3, 3, 3, 30, 3}), Loop(vortex, kLevelSkill), SkillRun(kPoseStand, {6, 8}),
              SkillRun(kPoseGuard, {4, 4}), SkillRun(kPoseJump, {4, 4, 4}),
              Loop(Frames(kPoseJump, {3, 3, 3, 3, 3, 3, 3}), kLevelSkill), SkillRun(kPoseCrouch, {4, 4, 6, 6, 8}),
              SkillRun(kPoseJump, {4, 4}), Loop(Frames(kPoseJump, {4, 4}), kLevelSkill)}});
}

void AddWhirlwindObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    const PatternSequence whirling = ObjectSequence({3, 3}, kLoop, &kWhirlwindHit);
    manifest.actions.push_back({813, {whirling, whirling, held, whirling, whirling, held}});
    manifest.actions.push_back({818,
                                {held, held, held, held, held, held, held,
                                 ObjectSequence({3, 3}, kLoop, &kWhirlwindShotHit), held}});
    manifest.actions.push_back({823, {held, held, held}});
}

}  // namespace

void AddTundrelSlotThreeSkillActions(PatternManifest& manifest) {
    AddSlotThreeMoves(manifest);
    AddWhirlwindObjects(manifest);
}
