// Clovan's story actions, her scene poses and their objects. 710 sends its blades' charge at 7 and
// ends; 720 calls its storm as 1 begins (held 120 frames) and recovers in 2; 730 winds up (0),
// jumps (1), rises and falls (2, 3), lands (4), raises her cloud as 5 begins (held 60 frames), and
// chases from 7 on (8 held until her chase ends in the story fall); 740 leaps (1..3, held until its
// descent counts 60), declares in 4 and settles in 5, all at double speed; 770 declares at 10; 780
// circles (0..3, the half turns' sequences 1 and 3 held until its handler moves on); 781 drops its
// pictures in 0 and settles the background in 1; 795 falls until it lands into 1; 797 and 798
// leap in (0, 1), glide (2, 3) and come down (4, 5). Objects: 898 the orbit's aura; 900 the
// blades (0 the balls, 1 glows, 2 the blade, 3 sparks, 4 the launcher throwing at its frame 3 and
// running into 5, which ends it, 5 the charge, 6 a flash, 7 rays); 910 the storm (0 the emitter, 1
// the ground blast, 2 the impact flash, 3 debris, 4 the strike, 5 the sparkle, 6 the ground glow,
// 7 shots, 8 their bursts); 920 the story cloud, laid out as her thunder cloud 859; 930 the
// bullet phase's shots (0, bursting in 1, which runs into 2 and ends), warning lines (2), beams
// (3) and flashes (4); 995 the screen overlay (0 scrolling, 1 and 2 falling pictures).
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 40;

constexpr ObjectHit kStoryBladeHit{{-50, -10, 50, 10}, 90, 12, 4};
constexpr ObjectHit kStoryRayHit{{-10, -10, 10, 10}, 50, 8, 3};
constexpr ObjectHit kStoryBlastHit{{-60, -40, 60, 220}, 120, 14, 5};
constexpr ObjectHit kStoryShotHit{{-16, -16, 16, 16}, 60, 8, 3};
constexpr ObjectHit kStoryCloudHit{{-90, -60, 90, 60}, 100, 14, 5};
constexpr ObjectHit kStoryChargeHit{{-40, -200, 40, 200}, 60, 10, 3};
constexpr ObjectHit kStoryBeamHit{{-400, -12, 400, 12}, 80, 10, 3};

PatternSequence Pose(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelStory);
}

PatternSequence Held(stand_in_pattern::Pose pose) {
    return Loop(Frames(pose, {4, 4}), kLevelStory);
}

void AddStoryActions(PatternManifest& manifest) {
    const PatternSequence recovery = Pose(kPoseStand, {4, 8});
    manifest.actions.push_back({710, {Pose(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 4, 8, 8})}});
    manifest.actions.push_back({720, {Pose(kPoseGuard, {3, 3, 4}), Held(kPoseGuard), recovery}});
    manifest.actions.push_back({730,
                                {Pose(kPoseCrouch, {3, 3}), Pose(kPoseJump, {2}), Pose(kPoseJump, {10, 10}),
                                 Pose(kPoseJump, {10, 10}), Pose(kPoseStand, {4}), Held(kPoseGuard),
                                 Pose(kPoseGuard, {4}), Pose(kPoseJump, {4, 4}), Held(kPoseJump), Pose(kPoseJump, {4}),
                                 Pose(kPoseJump, {4}), recovery}});
    // 740 steps twice a frame and only the first step may end it or start its leap and its
    // settling: sequences 0 and 4 last an odd number of ticks, so 1 and 5 begin on a first step,
    // and 5 an even number, so the chain ends on one.
    manifest.actions.push_back({740,
                                {Pose(kPoseCrouch, {3, 4}), Pose(kPoseJump, {4}), Held(kPoseJump), Pose(kPoseJump, {4}),
                                 Pose(kPoseGuard, {6, 7}), Pose(kPoseGuard, {8, 8})}});
    manifest.actions.push_back({770, {Pose(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 8})}});
    manifest.actions.push_back(
        {780, {Pose(kPoseJump, {8}), Held(kPoseJump), Pose(kPoseJump, {8}), Held(kPoseJump)}});
    manifest.actions.push_back({781, {Held(kPoseGuard), Held(kPoseGuard)}});
    manifest.actions.push_back({795, {Held(kPoseJump), Pose(kPoseCrouch, {4, 6})}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back({id,
                                    {Pose(kPoseJump, {4, 4}), Held(kPoseJump), Pose(kPoseJump, {4, 4}),
                                     Held(kPoseJump), Pose(kPoseJump, {4}), Held(kPoseJump)}});
}

void AddStoryObjects(PatternManifest& manifest) {
    manifest.actions.push_back({898, {ObjectSequence({4, 4, 4, 4, 4, 4}, kLoop), PlainLoop(), PlainLoop()}});
    manifest.actions.push_back(
        {900,
         {PlainLoop(), PlainLoop(), HittingLoop(kStoryBladeHit), PlainLoop(), ObjectSequence({3, 3, 3, 3, 6}, kOnce),
          PlainLoop(), PlainLoop(), HittingLoop(kStoryRayHit)}});
    manifest.actions.push_back(
        {910,
         {PlainLoop(), HittingLoop(kStoryBlastHit), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop(),
          HittingLoop(kStoryShotHit), ObjectSequence({3, 3, 3}, kOnce)}});
    manifest.actions.push_back(
        {920,
         {PlainLoop(), ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce, &kStoryChargeHit), HittingLoop(kStoryCloudHit),
          PlainLoop(), PlainLoop(), ObjectSequence({2, 2, 2, 2, 2, 2}, kLoop), PlainLoop(), HittingLoop(kStoryShotHit),
          ObjectSequence({3, 3, 3}, kOnce), PlainLoop()}});
    manifest.actions.push_back({930,
                                {HittingLoop(kStoryShotHit), ObjectSequence({3, 3, 3}, kOnce), PlainLoop(),
                                 HittingLoop(kStoryBeamHit), PlainLoop()}});
    manifest.actions.push_back({995, {PlainLoop(), PlainLoop(), PlainLoop()}});
}

}  // namespace

void AddClovanStoryActions(PatternManifest& manifest) {
    AddStoryActions(manifest);
    AddStoryObjects(manifest);
}
