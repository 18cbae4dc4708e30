// Lirrow's system-card looks 695 and 696, her story actions 710-740 and 770 and the entrances 795,
// 797 and 798, with the objects they make: the story knives 900, 920 and 930, the story clock 901
// and the scenario prop 999. Held sequences loop until their handler leaves them; the story jumps
// rise in 1 and 2, throw in 3 and 4 and fall in 5.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

constexpr int16_t kLevelStory = 100;
constexpr ObjectHit kStoryKnife{{-24, -8, 24, 8}, 100, 10, 3};

PatternSequence Once(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelStory);
}
PatternSequence StoryHold(Pose pose) {
    return Loop(Frames(pose, {kHeld}), kLevelStory);
}
PatternSequence Even(Pose pose, int frames) {
    return Run(std::vector<PatternFrame>(static_cast<size_t>(frames), PoseFrame(pose, 3)), kLevelStory);
}

// Wind-up 0, rise 1 and 2, the throw 3, the held throw 4, the fall 5.
std::vector<PatternSequence> StoryJump() {
    return {Once(kPoseCrouch, {3, 3}), Once(kPoseJump, {6, 6}), Once(kPoseJump, {6, 6}),
            Even(kPoseJump, 9),        StoryHold(kPoseJump),    Once(kPoseJump, {3, 20})};
}

// Flying (hits), a short frame, tumbling, and the frame it ends in.
PatternSequence StoryKnife() {
    return Sequence({Frame(kLong, &kStoryKnife), Frame(1), Frame(kLong), Frame(1)}, 0);
}

}  // namespace

void AddLirrowStoryActions(PatternManifest& manifest) {
    PutAction(manifest, {695, {Even(kPoseStand, 12)}});
    PutAction(manifest, {696, {Even(kPoseGuard, 6)}});
    PutAction(manifest, {710, {Even(kPoseStand, 8), StoryHold(kPoseStand), Once(kPoseStand, {8, 8})}});
    PutAction(manifest, {711, StoryJump()});
    PutAction(manifest, {720,
                         {Once(kPoseStand, {4, 4, 4}), StoryHold(kPoseStand), Once(kPoseStand, {5, 5}),
                          StoryHold(kPoseStand), Once(kPoseStand, {8, 8})}});
    PutAction(manifest, {721, StoryJump()});
    PutAction(manifest, {722,
                         {Once(kPoseCrouch, {4, 4}), StoryHold(kPoseCrouch), Once(kPoseJump, {2}), StoryHold(kPoseJump),
                          Once(kPoseCrouch, {6, 6})}});
    PutAction(manifest, {730,
                         {Once(kPoseStand, {4, 4}), StoryHold(kPoseStand), Once(kPoseStand, {5, 5}),
                          Once(kPoseStand, {5, 5}), StoryHold(kPoseStand), Once(kPoseStand, {8, 8})}});
    PutAction(manifest, {740,
                         {Once(kPoseStand, {4, 4}), StoryHold(kPoseStand), Once(kPoseStand, {5, 5}),
                          StoryHold(kPoseStand), StoryHold(kPoseStand), Once(kPoseStand, {8, 8})}});
    PutAction(manifest, {770, {Even(kPoseStand, 9), Once(kPoseStand, {6, 6})}});
    PutAction(manifest, {795, {StoryHold(kPoseJump), Once(kPoseCrouch, {6, 6})}});
    PutAction(manifest,
              {797, {Once(kPoseJump, {4}), Once(kPoseJump, {4}), StoryHold(kPoseJump), Once(kPoseCrouch, {6, 6})}});
    PutAction(manifest, {798, {Even(kPoseStand, 3), StoryHold(kPoseStand), Once(kPoseStand, {6})}});

    // 900: the knife 0 -> 1 -> 2 (one sequence per bounce); its glow is an 856.
    PutAction(manifest, {900, {StoryKnife(), StoryKnife(), StoryKnife()}});
    // 901: the clock body 0, hands 1-3, sparks 4-6, the knife 7 and its glow 8.
    PatternAction clock{901, {}};
    for (int i = 0; i <= 6; ++i)
        clock.sequences.push_back(Effect());
    clock.sequences.push_back(StoryKnife());
    clock.sequences.push_back(Effect());
    PutAction(manifest, std::move(clock));
    // 920, 930: waiting 0 and 1, fired 2, the glow 3.
    for (int32_t id : {920, 930})
        PutAction(manifest, {id, {StoryKnife(), StoryKnife(), StoryKnife(), Effect()}});
    // 999: thrown 0 -> 1 -> 2 -> 3, dropped 4 (falling), landed 5, waiting 6, thrown again 7 -> 8.
    PutAction(manifest, {999,
                         {Sequence({Frame(30)}, 0), Sequence({Frame(30)}, 0), Sequence({Frame(10)}, 0),
                          Sequence({Frame(10)}, 0), Effect(), Effect(), Effect(), Sequence({Frame(30)}, 0), Effect()}});
}
