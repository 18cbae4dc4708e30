// Hestra's system-card actions 695 and 696, her story actions and their objects. 695 bursts at 5;
// 696 dashes at 4; 710 slashes at 7 and cues the beam's tip at 5 of 1; 720 dashes off at 7, waits
// off the stage in 1 (one homing emitter) or 2 (the barrage), runs back in 3 and ends at the start
// of 4; 730 sends its runner at 11, 731 its rush at 6; 740 dashes at 7, flies to the middle in 1
// and hangs there in 2; 770 declares at 7; 795, 797 and 798 fall (0, looping until they land) and
// land (1). The objects: 900 the beam 0, the tip shot 1, ring bullets 2, flashes 3, 4 and debris
// 5; 901 the flash 0, petals 1, 2, the bloom's hits 3, 4, flowers 5 and 8, the emitter 6 and
// bullets 7; 902 the flash 0, sparks 1, slash lines 2, dust 3, the runner's hit 4, the runner 5,
// the rush 6 to 8 (its opening 6 plays into 7, held until its time is up: the handler times only
// 7, so a held opening would stand and hit for good), flash 9 and debris 10; 930 the warning line
// 0, the beam 1, bullets 2 and 3, flashes 4, 6, 7; 999 the prop, which leaps away (1 and 2,
// passing on into the fall), falls (3), lands (4), waits (5) and leaves (6, 7).
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr ObjectHit kStoryBeamHit{{-20, -20, 20, 20}, 300, 14, 4};
constexpr ObjectHit kBulletHit{{-12, -12, 12, 12}, 150, 10, 3};
constexpr ObjectHit kBloomHit{{-60, -60, 60, 60}, 350, 14, 4};
constexpr ObjectHit kRunnerHit{{-60, -120, 60, 20}, 200, 10, 3};
constexpr ObjectHit kGroundRushHit{{-80, -140, 120, 40}, 250, 12, 3};
constexpr ObjectHit kSparkHit{{-16, -16, 16, 16}, 120, 8, 2};

PatternSequence Story(Pose pose, std::initializer_list<int16_t> durations, bool loop = false) {
    return Moves(pose, durations, kLevelStory, loop);
}

void AddActions(PatternManifest& manifest) {
    manifest.actions.push_back({695, {Story(kPoseGuard, {3, 3, 3, 3, 3, 6, 6, 6})}});
    manifest.actions.push_back({696, {Story(kPoseWalk, {3, 3, 3, 3, 3, 3, 4, 4}), Story(kPoseStand, {4})}});
    manifest.actions.push_back(
        {710, {Story(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 6, 6, 6}), Story(kPoseGuard, {4, 4, 4, 4, 4, 6, 20, 20})}});
    manifest.actions.push_back(
        {720,
         {Story(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 6, 6, 6}), Story(kPoseStand, {4}, true), Story(kPoseStand, {4}, true),
          Story(kPoseWalk, {3, 3, 3, 6, 6, 6}), Story(kPoseStand, {4})}});
    manifest.actions.push_back({730, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 6, 6, 6})}});
    manifest.actions.push_back({731, {Story(kPoseWalk, {3, 3, 3, 3, 3, 3, 6, 6, 6, 6, 6})}});
    manifest.actions.push_back({740,
                                {Story(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 6, 6, 6}), Story(kPoseJump, {4}, true),
                                 Story(kPoseJump, {60, 60, 60, 60, 60})}});
    manifest.actions.push_back({770, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 10, 10, 10})}});
    for (int32_t id : {795, 797, 798})
        manifest.actions.push_back({id, {Story(kPoseJump, {4}, true), Story(kPoseCrouch, {6, 6})}});
}

void AddStoryObjects(PatternManifest& manifest) {
    manifest.actions.push_back(
        {900, {Held(&kStoryBeamHit), Held(&kStoryBeamHit), Bullet(kBulletHit), Held(), Held(), Held()}});
    manifest.actions.push_back(
        {901,
         {Held(), Held(), Held(), Held(&kBloomHit), Held(&kBloomHit), Held(), Held(), Bullet(kBulletHit), Held()}});
    manifest.actions.push_back(
        {902,
         {Sequence({Frame(3), Frame(kLong)}, 1), Held(&kSparkHit), SlashLine(), Held(), Held(&kRunnerHit), Held(),
          Played({4, 4, 4}, &kGroundRushHit), Held(&kGroundRushHit), Played({4, 4, 4}), Held(), Held(&kSparkHit)}});
    manifest.actions.push_back(
        {930, {Held(), Held(&kStoryBeamHit), Bullet(kBulletHit), Held(&kBulletHit), Held(), Held(), Held(), Held()}});
    manifest.actions.push_back(
        {999, {Played({30}), Played({20}), Played({20}), Held(), Played({20}), Held(), Played({20}), Held()}});
}

}  // namespace

void AddHestraStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddStoryObjects(manifest);
}
