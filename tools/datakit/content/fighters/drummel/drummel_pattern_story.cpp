// Drummel's story actions and their objects, with the sequences and frames their handlers time
// their steps by. Each story move's frames carry his hand 60 ahead and 120 up. The story dash 707
// (launched at 0.3, the run of 1 loops until its 30 frames are spent) and back dash 708 (the hop of
// 1 loops until he lands); the star barrage 710 (0 the rise, 1 the gathering, 2 the turn into the
// spirals of 3, 4 the rest); the rush 720 (0, 1 the gathering, 2 into the rush of 3, which hits;
// 4 the return, 5 into the bounce 6 that starts it over after 90 frames); the blade ring 730 (0, 1
// the gathering, 2 into the release 3, 4 the rest), its hop 731 and glide 732 (the glide of 1
// loops); the boss orbit 740 (0, 1 the gathering, 2 into the formations of 3, the wait 4, 5);
// the entrance 770 (declared at frame 5); the scene moves 780 (0 the fall, 1 the slide, 2 the
// sinking throw, 3 into the fall of 4, 5 a fall set by a code), 788 (the holds 1, 3 and 6), 791
// (the exit of 1), 795 (the drop of 0), 797 and 798 (0 the fall, 1 the slide, 2 into the hop of
// 3, 4 the landing); the lying pose 139 of the scenario's carrier. Objects: the star shots 900, the
// flames and strips 910, the ring shot 911, the blades 920 and the orbit formation 930.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr Hit kScreenRushHit{{-30, -150, 130, 0}, 300, 900, 14, 8, 1, 400, kMid};
constexpr ObjectHit kStarHit{{-20, -20, 20, 20}, 60, 10, 3};
constexpr ObjectHit kGreatStarHit{{-50, -50, 50, 50}, 200, 14, 5};
constexpr ObjectHit kStoryFlameHit{{-40, -40, 40, 40}, 50, 10, 3};
constexpr ObjectHit kRingShotHit{{-30, -30, 30, 30}, 80, 12, 4};
constexpr ObjectHit kOrbitingBladeHit{{-40, -30, 40, 30}, 100, 12, 4};
constexpr ObjectHit kBladePillarHit{{-40, -300, 40, 0}, 150, 14, 5};
constexpr ObjectHit kOrbitOrbHit{{-36, -36, 36, 36}, 120, 12, 4};

// `frames` frames of `duration` in the pose, his hand 60 ahead and 120 up.
PatternSequence Story(Pose pose, int frames, int16_t duration, bool loop) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(WithSpawnPoint(PoseFrame(pose, duration), 60, 120));
    return loop ? Loop(std::move(list), kLevelStory) : Run(std::move(list), kLevelStory);
}

PatternSequence Rush() {
    std::vector<PatternFrame> list;
    for (int i = 0; i < 2; ++i)
        list.push_back(WithSpawnPoint(Active(kPoseJump, 3, kScreenRushHit), 60, 120));
    return Loop(std::move(list), kLevelStory);
}

void AddStoryMoves(PatternManifest& manifest) {
    manifest.actions.push_back(
        {707, {Story(kPoseWalk, 4, 2, kOnce), Story(kPoseWalk, 2, 4, kLoop), Story(kPoseCrouch, 4, 3, kOnce)}});
    manifest.actions.push_back(
        {708, {Story(kPoseCrouch, 2, 3, kOnce), Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 4, 3, kOnce)}});
    manifest.actions.push_back({710,
                                {Story(kPoseGuard, 3, 4, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseStand, 3, 3, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseStand, 4, 4, kOnce)}});
    manifest.actions.push_back({720,
                                {Story(kPoseJump, 3, 4, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseJump, 3, 3, kOnce), Rush(), Story(kPoseJump, 2, 4, kLoop),
                                 Story(kPoseJump, 3, 3, kOnce), Story(kPoseJump, 25, 4, kOnce)}});
    manifest.actions.push_back({730,
                                {Story(kPoseJump, 3, 3, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseJump, 3, 3, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseJump, 4, 4, kOnce)}});
    manifest.actions.push_back({731, {Story(kPoseCrouch, 2, 3, kOnce), Story(kPoseJump, 6, 4, kOnce)}});
    manifest.actions.push_back({732, {Story(kPoseJump, 2, 3, kOnce), Story(kPoseJump, 2, 4, kLoop)}});
    manifest.actions.push_back({740,
                                {Story(kPoseJump, 3, 4, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseJump, 3, 3, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseJump, 2, 4, kLoop), Story(kPoseJump, 3, 4, kOnce)}});
    manifest.actions.push_back({770, {Story(kPoseGuard, 8, 4, kOnce)}});
}

void AddScenes(PatternManifest& manifest) {
    manifest.actions.push_back({780,
                                {Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 4, 4, kOnce),
                                 Story(kPoseGuard, 10, 4, kOnce), Story(kPoseJump, 2, 4, kOnce),
                                 Story(kPoseJump, 2, 4, kLoop), Story(kPoseJump, 2, 4, kLoop)}});
    manifest.actions.push_back({788,
                                {Story(kPoseStand, 3, 4, kOnce), Story(kPoseGuard, 2, 4, kLoop),
                                 Story(kPoseStand, 2, 4, kOnce), Story(kPoseStand, 2, 4, kLoop),
                                 Story(kPoseStand, 2, 4, kOnce), Story(kPoseCrouch, 3, 4, kOnce),
                                 Story(kPoseGuard, 2, 4, kLoop)}});
    manifest.actions.push_back({791, {Story(kPoseCrouch, 3, 3, kOnce), Story(kPoseJump, 15, 4, kOnce)}});
    manifest.actions.push_back({795, {Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 3, 4, kOnce)}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back({id,
                                    {Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 2, 4, kLoop),
                                     Story(kPoseJump, 2, 3, kOnce), Story(kPoseJump, 2, 4, kLoop),
                                     Story(kPoseCrouch, 4, 4, kOnce)}});
    // 139: lying on the scenario's carrier while it holds and carries him.
    manifest.actions.push_back({139, {PoseRun(kPoseDown, 30, 4, kOnce)}});
}

void AddStoryObjects(PatternManifest& manifest) {
    // 900: 0 a spiral shot, 1 a burst, 2 the hand orb, 3 the hand flash, 4 the great star, 5 a trail.
    manifest.actions.push_back(
        {900, {Held(&kStarHit), Held(), Held(), Held(), Held(&kGreatStarHit), Held()}});
    // 910: 0 a circling flame, 1 a sweep, 2 an ember, 3 the stream's source, 4 the hand flame, 5 the
    // gathering glow, 6, 7 the strips.
    manifest.actions.push_back(
        {910, {Held(&kStoryFlameHit), Held(), Held(), Held(), Held(&kStoryFlameHit), Held(), Held(), Held()}});
    // 911: 0 the ring shot, 1 its burst, 2, 3 its rings.
    manifest.actions.push_back({911, {Held(&kRingShotHit), Held(), Held(), Held()}});
    // 920: 0 a released blade, 1 the pillar rising (into 2), 2 held, 3 falling (into 4, where it
    // ends), 4 a flash, 5 debris, 6 a gathering blade, 7 a flash, 8 an aimed shot.
    manifest.actions.push_back({920,
                                {Held(&kOrbitingBladeHit), ObjectSequence({3, 3, 3}, kOnce, &kBladePillarHit),
                                 Held(&kBladePillarHit), ObjectSequence({3, 3, 3}, kOnce, &kBladePillarHit), Held(),
                                 Held(), Held(), Held(), Held(&kOrbitingBladeHit)}});
    // 930: 0 the lead orb opening, 1 the lead orb, 2 a satellite, 3 a flash, 4 debris, 5 the
    // formation's core, 6 a sparkle.
    manifest.actions.push_back({930,
                                {Held(&kOrbitOrbHit), Held(&kOrbitOrbHit), Held(&kOrbitOrbHit), Held(), Held(),
                                 Held(), Held()}});
}

}  // namespace

void AddDrummelStoryActions(PatternManifest& manifest) {
    AddStoryMoves(manifest);
    AddScenes(manifest);
    AddStoryObjects(manifest);
}
