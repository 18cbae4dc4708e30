// Tundrel's story actions and their objects, with the sequences and frames the handlers time their
// steps by: 707 the dash (the burst at frame 3 of 0, running in 1 until the code ends it, braking
// in 2); 708 the back hop (0, in the air in 1, landing in 2); 710 and 711 the vortices (0, held in
// 1 until the code moves on, 2); 720 the barrage (its launchers at frame 7 of 0; the start of 1
// stands him); 730 the giant form (sequences 0..14 as the giant form card's); 740 the chase (the
// fade on frame 3 of 0, the chase in 1 hitting, falling in 2..4, landing in 5); 750 the leap (0,
// rising in 1); 751 the slam (the boulder at frame 2 of 0, held in 1, the throw at 2 and the fall
// from its frame 9, falling in 3, landing in 4); 770 the entrance (the declaration at frame 4); 795
// the descent (0), waiting (1, 2), standing up (3); 797 and 798 the jump-ins (0, falling in 1,
// landing in 2, waiting in 3, standing up in 4).
// Objects: 900 and 901 the vortices (0 the vortex and 2 the shots hit, 1 the puffs, 3 the shots
// fading), 910 the barrage (0 the boulders and 6 the rocks hit, 9 the rolling launcher), 920 the
// giant's flash and debris, 921 the homing shock waves (0 the wave and 4 the shots hit), 930 the
// hunting orbs (4 hits) and 940 the final boulder (0..2 thrown, 14 the ground wave and 17 the
// converging shots hit).
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr Hit kLandingStomp{{-200, -120, 200, 20}, 1000, 800, 24, 12, 2, 700, kOverhead};
constexpr Hit kChaseHit{{-60, -170, 60, 0}, 300, 850, 14, 6, 1, 400, kMid};
constexpr ObjectHit kVortexHit{{-80, -80, 80, 80}, 150, 10, 3};
constexpr ObjectHit kShotHit{{-14, -14, 14, 14}, 120, 10, 3};
constexpr ObjectHit kBoulderHit{{-50, -50, 50, 50}, 400, 16, 6};
constexpr ObjectHit kRockHit{{-25, -25, 25, 25}, 200, 12, 4};
constexpr ObjectHit kWaveHit{{-50, -60, 50, 60}, 300, 14, 5};
constexpr ObjectHit kOrbHit{{-30, -30, 30, 30}, 250, 12, 4};
constexpr ObjectHit kGreatHit{{-90, -90, 90, 90}, 500, 18, 7};
constexpr ObjectHit kBurstWaveHit{{-130, -130, 130, 130}, 300, 14, 5};

PatternSequence StoryRun(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelStory);
}

PatternSequence StoryLoop(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelStory);
}

PatternSequence Moving(const ObjectHit* hit = nullptr) {
    return ObjectSequence({3, 3}, kLoop, hit);
}

// An object action of `count` flying sequences, those listed hitting with `hit`.
PatternAction Objects(int32_t id, int count, std::initializer_list<std::pair<int, const ObjectHit*>> hits) {
    PatternAction action{id, {}};
    for (int s = 0; s < count; ++s) {
        const ObjectHit* hit = nullptr;
        for (const auto& [sequence, h] : hits)
            if (sequence == s)
                hit = h;
        action.sequences.push_back(Moving(hit));
    }
    return action;
}

void AddActions(PatternManifest& manifest) {
    manifest.actions.push_back(
        {707, {StoryRun(kPoseCrouch, {2, 2, 2, 3}), StoryLoop(kPoseWalk, {4, 4}), StoryRun(kPoseWalk, {4, 4, 6})}});
    manifest.actions.push_back(
        {708, {StoryRun(kPoseCrouch, {2, 3}), StoryLoop(kPoseJump, {4, 4}), StoryRun(kPoseCrouch, {4, 6})}});
    for (int32_t id : {710, 711})
        manifest.actions.push_back(
            {id, {StoryRun(kPoseGuard, {3, 3, 4}), StoryLoop(kPoseGuard, {6, 6}), StoryRun(kPoseStand, {6, 8})}});
    manifest.actions.push_back(
        {720, {StoryRun(kPoseCrouch, {3, 3, 3, 3, 3, 3, 3, 6, 8, 8}), StoryRun(kPoseStand, {4})}});
    std::vector<PatternSequence> giant = TundrelGiantFormSequences();
    giant.resize(15);
    giant[6] = Run({Active(kPoseCrouch, 4, kLandingStomp), PoseFrame(kPoseCrouch, 6)}, kLevelStory);
    manifest.actions.push_back({730, giant});
    std::vector<PatternFrame> chase = {Active(kPoseJump, 4, kChaseHit), Active(kPoseJump, 4, kChaseHit)};
    manifest.actions.push_back(
        {740,
         {StoryRun(kPoseGuard, {3, 3, 3, 20, 4}), Loop(chase, kLevelStory), StoryRun(kPoseJump, {4, 4}),
          StoryRun(kPoseJump, {4, 4}), StoryLoop(kPoseJump, {4, 4}), StoryRun(kPoseCrouch, {4, 8})}});
    manifest.actions.push_back({750, {StoryRun(kPoseCrouch, {3, 4}), StoryLoop(kPoseJump, {4, 4})}});
    manifest.actions.push_back({751,
                                {StoryRun(kPoseGuard, {3, 3, 4}), StoryLoop(kPoseGuard, {8, 8}),
                                 StoryRun(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}), StoryLoop(kPoseJump, {4, 4}),
                                 StoryRun(kPoseCrouch, {4, 8})}});
    manifest.actions.push_back({770, {StoryRun(kPoseGuard, {3, 3, 3, 3, 6, 8, 10})}});
    manifest.actions.push_back({795,
                                {StoryLoop(kPoseJump, {4, 4}), StoryLoop(kPoseCrouch, {8, 8}),
                                 StoryLoop(kPoseStand, {8, 8}), StoryRun(kPoseStand, {6, 8})}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back(
            {id,
             {StoryRun(kPoseJump, {2}), StoryLoop(kPoseJump, {4, 4}), StoryRun(kPoseCrouch, {4, 6}),
              StoryLoop(kPoseStand, {8, 8}), StoryRun(kPoseStand, {6, 8})}});
}

void AddObjects(PatternManifest& manifest) {
    for (int32_t id : {900, 901})
        manifest.actions.push_back(Objects(id, 4, {{0, &kVortexHit}, {2, &kShotHit}}));
    manifest.actions.push_back(Objects(910, 10, {{0, &kBoulderHit}, {6, &kRockHit}}));
    manifest.actions.push_back(Objects(920, 3, {}));
    manifest.actions.push_back(Objects(921, 6, {{0, &kWaveHit}, {4, &kShotHit}}));
    manifest.actions.push_back(Objects(930, 5, {{4, &kOrbHit}}));
    manifest.actions.push_back(
        Objects(940, 19, {{0, &kGreatHit}, {1, &kGreatHit}, {2, &kGreatHit}, {14, &kBurstWaveHit}, {17, &kShotHit}}));
}

}  // namespace

void AddTundrelStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddObjects(manifest);
}
