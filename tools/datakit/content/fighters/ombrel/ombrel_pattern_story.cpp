// Ombrel's story actions and their objects, with the sequences and frames the handlers time their
// steps by. 707 dashes at 3 and runs in 1 (looping until 31 frames), brakes in 2; 708 hops back as 1
// begins and slides in 2; 709 falls in 0, stops in 1, hops in 2 and lands in 3; 710 shows the hand
// glow as 1 begins, whose rings run until the handler moves on to 2; 720 leaps at 2, blossoms in 1
// (looping), falls in 2 and 3 and lands in 4; 725 and 726 fade out in 1, move as 3 begins and fade
// in there; 730 crouches, then jumps in 1 (looping); 731 gathers in 0, declares as 1 begins and
// hovers in 2 (looping); 770 declares at 7; 795, 797 and 798 fall (looping) and land. The objects:
// 900 ring orbs 0 and 1 (hitting), fade 2, trail 3, hand glow 4, flash 5; 901 the orb 0 (hitting),
// fade 2, trail 3, flashes 4 and 5; 902 shots 0..3 (hitting), sparks 4..7, glows 8..11; 920 the
// closing orb 0, the armed orb 1 (hitting), fade 2; 922 the aura 0, pulse 1, glow 2, sparks 3, burst
// ring 4; 999 the scenario's prop.
#include <vector>

#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;
constexpr int16_t kLong = 240;

constexpr ObjectHit kStoryOrb{{-20, -20, 20, 40}, 150, 10, 3};
constexpr ObjectHit kStoryShot{{-12, -12, 12, 30}, 120, 8, 3};

PatternSequence Story(Pose pose, std::initializer_list<int16_t> durations, bool loop = false) {
    return loop ? Loop(Frames(pose, durations), kLevelStory) : Run(Frames(pose, durations), kLevelStory);
}

PatternSequence LongHeld(const ObjectHit* hit = nullptr) {
    PatternFrame frame = ObjectFrame(hit);
    frame.duration = kLong;
    return Sequence({frame}, 1);
}

void AddActions(PatternManifest& manifest) {
    manifest.actions.push_back(
        {707, {Story(kPoseWalk, {3, 3, 3, 3}), Story(kPoseWalk, {4, 4}, true), Story(kPoseStand, {4, 8})}});
    manifest.actions.push_back(
        {708, {Story(kPoseCrouch, {3}), Story(kPoseJump, {4, 4}, true), Story(kPoseCrouch, {4, 8})}});
    manifest.actions.push_back({709,
                                {Story(kPoseJump, {4, 4}, true), Story(kPoseCrouch, {4, 4}, true),
                                 Story(kPoseJump, {4, 4}, true), Story(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back(
        {710, {Story(kPoseGuard, {3, 3, 3, 6}), Story(kPoseGuard, {4, 4}, true), Story(kPoseStand, {6, 10})}});
    manifest.actions.push_back({720,
                                {Story(kPoseCrouch, {3, 3, 20, 4}), Story(kPoseJump, {4, 4}, true),
                                 Story(kPoseJump, {10}), Story(kPoseJump, {4, 4}, true), Story(kPoseCrouch, {4, 8})}});
    for (int32_t id : {725, 726})
        manifest.actions.push_back({id,
                                    {Story(kPoseGuard, {4, 4}), Story(kPoseGuard, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}),
                                     Story(kPoseGuard, {4}), Story(kPoseGuard, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4})}});
    manifest.actions.push_back({730, {Story(kPoseCrouch, {3, 3, 3}), Story(kPoseJump, {4, 4}, true)}});
    manifest.actions.push_back(
        {731, {Story(kPoseGuard, {4, 4, 4, 20}), Story(kPoseGuard, {4, 4}, true), Story(kPoseGuard, {4, 4}, true)}});
    manifest.actions.push_back({770, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 10, 10, 10})}});
    for (int32_t id : {795, 797, 798})
        manifest.actions.push_back(
            {id, {Story(kPoseJump, {4, 4}, true), Story(kPoseCrouch, {4, 8}), Story(kPoseCrouch, {4, 8})}});
}

void AddObjects(PatternManifest& manifest) {
    manifest.actions.push_back(
        {900, {LongHeld(&kStoryOrb), LongHeld(&kStoryOrb), LongHeld(), LongHeld(), LongHeld(), LongHeld()}});
    manifest.actions.push_back(
        {901, {LongHeld(&kStoryOrb), LongHeld(), LongHeld(), LongHeld(), LongHeld(), LongHeld()}});
    PatternAction shots{902, {}};
    for (int s = 0; s < 12; ++s)
        shots.sequences.push_back(LongHeld(s < 4 ? &kStoryShot : nullptr));
    manifest.actions.push_back(shots);
    manifest.actions.push_back({920, {LongHeld(), LongHeld(&kStoryOrb), LongHeld()}});
    manifest.actions.push_back({922, {LongHeld(), LongHeld(), LongHeld(), LongHeld(), LongHeld()}});
    manifest.actions.push_back({999, {LongHeld()}});
}

}  // namespace

void AddOmbrelStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddObjects(manifest);
}
