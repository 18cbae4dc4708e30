// Quessa's system-card looks 695 and 696, her story actions 710-733 and 770, the scripted pose 788
// and entrances 795, 797 and 798, with the objects they make: the barrage's orbs 900, the comet
// 910, the great beams 920 and the charge particles 970. Held sequences loop until their handler
// leaves them (a charge or attack phase, a recovery, a hover, a spin, a fall until it lands); the
// others run through once. Frame numbers are the handlers': 695 flashes at frame 4, 696 dashes at
// 4 and slows from 6; 720 throws at frame 2 of 2; 730 fires at frame 2 of 2 and hovers in 3, and
// its 5 hands over to 733 at 2; 733 charges in 2, aims in 3, fires and spins in 5 and falls in 6
// and 7 into 8; 721 jumps back in 1, charges in 3 and throws in 5; 770 declares at frame 5. Every
// frame of the story attacks carries the spawn point where the charge gathers.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 100;
constexpr int16_t kHeld = 30;
constexpr int32_t kHandForward = 60;
constexpr int32_t kHandUp = 120;

PatternSequence StoryOnce(Pose pose, std::initializer_list<int16_t> durations) {
    std::vector<PatternFrame> frames;
    for (const int16_t d : durations)
        frames.push_back(WithSpawnPoint(PoseFrame(pose, d), kHandForward, kHandUp));
    return Run(std::move(frames), kLevelStory);
}
PatternSequence Hold(Pose pose) {
    PatternSequence sequence = StoryOnce(pose, {kHeld});
    sequence.loop = 1;
    return sequence;
}

constexpr ObjectHit kStoryOrb{{-20, -20, 20, 20}, 100, 10, 3};
constexpr ObjectHit kBigOrb{{-60, -60, 60, 60}, 300, 14, 5};
constexpr ObjectHit kComet{{-24, -24, 24, 24}, 150, 12, 4};
constexpr ObjectHit kCometBlast{{-80, -160, 80, 10}, 250, 14, 5};
constexpr ObjectHit kPiece{{-12, -12, 12, 12}, 60, 8, 2};
// The beam bodies strike with the box their handler sets along the beam.
constexpr ObjectHit kBeamBody{{0, -30, 50, 30}, 60, 10, 2};

void AddActions(PatternManifest& manifest) {
    const Pose stand = kPoseStand;
    const Pose air = kPoseJump;
    const Pose low = kPoseCrouch;
    PutAction(manifest, {695, {StoryOnce(stand, {3, 3, 3, 3, 3, 10})}});
    PutAction(manifest, {696, {StoryOnce(stand, {3, 3, 3, 3, 3, 3, 3, 3, 6})}});
    PutAction(manifest, {710,
                         {StoryOnce(stand, {10, 10, 10, 10}), Hold(stand), StoryOnce(stand, {6}), Hold(stand),
                          StoryOnce(stand, {6, 10})}});
    PutAction(manifest, {720,
                         {StoryOnce(stand, {10, 10, 10, 10}), Hold(stand), StoryOnce(stand, {4, 4, 4, 8}), Hold(stand),
                          StoryOnce(stand, {6, 10})}});
    PutAction(manifest,
              {721,
               {StoryOnce(low, {4, 4}), StoryOnce(air, {6, 6}), StoryOnce(air, {6, 6}), Hold(air),
                StoryOnce(air, {4, 4}), Hold(air), StoryOnce(air, {6, 6}), Hold(air), StoryOnce(low, {4, 10})}});
    PutAction(manifest, {730,
                         {StoryOnce(stand, {10, 10, 10, 10}), Hold(stand), StoryOnce(air, {4, 4, 4, 8}), Hold(air),
                          StoryOnce(air, {6, 6}), StoryOnce(air, {2})}});
    PutAction(manifest,
              {733,
               {StoryOnce(air, {2}), StoryOnce(air, {2}), StoryOnce(air, {10, 10, 10, 10, 10, 10}), Hold(air),
                StoryOnce(air, {6, 6}), Hold(air), StoryOnce(air, {6, 6}), Hold(air), StoryOnce(low, {4, 10})}});
    PutAction(manifest, {770, {StoryOnce(stand, {3, 3, 3, 3, 3, 30})}});
    // Four poses of two steps each; the scenario starts it at 0, 2, 4 or 6.
    PutAction(manifest, {788,
                         {StoryOnce(stand, {8}), StoryOnce(stand, {8}), StoryOnce(stand, {8}), StoryOnce(stand, {8}),
                          StoryOnce(stand, {8}), StoryOnce(stand, {8}), StoryOnce(stand, {8}), StoryOnce(stand, {8})}});
    PutAction(manifest, {795, {Hold(air), StoryOnce(low, {6, 10})}});
    for (const int32_t id : {797, 798})
        PutAction(manifest, {id, {Hold(air), Hold(stand), StoryOnce(air, {6}), Hold(air), StoryOnce(low, {6, 10})}});
}

void AddStoryObjects(PatternManifest& manifest) {
    const Shape fading{{3, 3}, kLoop, nullptr};
    const Shape once{{3, 3}, kOnce, nullptr};
    // 900: 0..3 the orbs, 4..7 their fading copies, 8..11 rings on a parent, 12 the burst, 13 a
    // flash, 14..17 trail sparks, 18 the big orb.
    const Shape orb{{3, 3}, kLoop, &kStoryOrb};
    manifest.actions.push_back(Object(900, {orb,
                                            orb,
                                            orb,
                                            orb,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            {{3, 3}, kLoop, &kBigOrb}}));
    // 910: 0 the comet, 1 and 2 debris, 3 and 4 rings, 5..7 the blasts on the floor by difficulty
    // (5 runs into 6, 6 into 7, where it is gone; 7 itself runs into its fade 8), 9 a flash.
    const Shape blast{{8, 8}, kOnce, &kCometBlast};
    manifest.actions.push_back(
        Object(910, {{{3, 3}, kLoop, &kComet}, fading, fading, fading, fading, blast, blast, blast, fading, fading}));
    // 920: 0 unused, 1 sparks, 2 stopping pieces (they strike), 3 and 5 rings on a parent, 4 the
    // charge orb, 6 a flare, 7 and 8 unused, 9 the root flare, 10 the horizontal beam, 11 the flare
    // at its tip, 12 the aimed beam.
    const Shape beam{{3, 3}, kLoop, &kBeamBody};
    manifest.actions.push_back(Object(920, {once,
                                            fading,
                                            {{3, 3}, kLoop, &kPiece},
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            once,
                                            once,
                                            fading,
                                            beam,
                                            fading,
                                            beam}));
    // 921: a flying piece that plays one look and is gone.
    manifest.actions.push_back(Object(921, {{{3, 3}, kOnce, &kPiece}}));
    // 995: the mask the aimed beam is cut to.
    manifest.actions.push_back(Object(995, {{{1}, kOnce, nullptr}}));
    // 970: the charge particles in eight looks.
    manifest.actions.push_back(Object(970, {fading, fading, fading, fading, fading, fading, fading, fading}));
}

}  // namespace

void AddQuessaStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddStoryObjects(manifest);
}
