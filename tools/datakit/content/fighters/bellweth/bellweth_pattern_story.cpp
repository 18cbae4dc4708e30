// Bellweth's story actions: the card attacks 710, 711, 720, 730 and 732, the declaration 770 and the
// entrances 795, 797 and 798, and their objects 900, 901, 902, 930 and the scenario's carrier 999,
// with the sequences and frames their handlers time their steps by. The attacks' sequence 1 holds
// until its handler moves on; the objects run until their handlers end them.
#include <vector>

#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;
constexpr ObjectHit kChargeHit{{-50, -50, 50, 80}, 120, 12, 4};
constexpr ObjectHit kBullet{{-16, -16, 16, 30}, 80, 8, 3};
constexpr ObjectHit kStoryColumn{{-50, -20, 50, 300}, 100, 10, 4};
constexpr ObjectHit kStoryStone{{-60, -40, 60, 200}, 500, 20, 8};

PatternSequence Story(Pose pose, int count, int16_t duration = 3) {
    return Run(Ticks(pose, count, duration), kLevelStory);
}

PatternSequence Holding(Pose pose) {
    return Loop(Ticks(pose, 2, 4), kLevelStory);
}

}  // namespace

void AddBellwethStoryActions(PatternManifest& manifest) {
    // 710, 730: the raise (0), the two seconds of charges or the ring (1), the recovery (2); 720
    // the same with the stone at frame 3 of its sequence 2.
    for (int32_t id : {710, 720, 730})
        manifest.actions.push_back(
            {id, {Story(kPoseGuard, 3), Holding(kPoseGuard), Story(kPoseStand, id == 720 ? 6 : 3, 4)}});
    // 711: the cue at frame 10.
    manifest.actions.push_back({711, {Story(kPoseGuard, 14)}});
    // 732: the auras at 2 (0), the wait (1), the exchange as 2 begins, the end as 3 begins on the
    // floor, the fall (4) in the air.
    manifest.actions.push_back({732,
                                {Story(kPoseGuard, 4), Story(kPoseGuard, 8), Story(kPoseStand, 4), Story(kPoseStand, 2),
                                 Story(kPoseJump, 4, 6)}});

    // 770: the declaration at frame 8; 795: the drop (0, until the landing) and the landing (1);
    // 797, 798: the leap in (0..2, the last until the landing) and the slide (3).
    // 700: her story stand, shaped as the shared one but taking input, so that the request of her
    // routine E starts its move once she stands in it.
    const PatternFrame standing = PoseFrame(kPoseStand, 4, kStateAcceptsInput);
    manifest.actions.push_back(
        {700, {Sequence({standing, standing}, 0, 1, 1), Sequence({standing, standing}, 0, 1, 1)}});
    // The declaration takes no input: a story request waits for its end.
    manifest.actions.push_back({770, {Run(std::vector<PatternFrame>(12, PoseFrame(kPoseGuard, 3)), kLevelStory)}});
    // 740 and 750: the poses of the shared story actions her routines D and E start.
    for (int32_t id : {740, 750})
        manifest.actions.push_back({id, {Story(kPoseGuard, 6, 4)}});
    manifest.actions.push_back({795, {Holding(kPoseJump), Story(kPoseCrouch, 3, 4)}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back(
            {id, {Story(kPoseJump, 2), Story(kPoseJump, 2), Holding(kPoseJump), Story(kPoseCrouch, 6, 4)}});

    // 900: 0 the charge, 1 and 5 sparks, 2 its hit, 3 the flash, 4 the homing bullets, 6 the ring.
    manifest.actions.push_back({900,
                                {Looping(nullptr), Looping(nullptr), Looping(&kChargeHit), Looping(nullptr),
                                 Looping(&kBullet), Looping(nullptr), Looping(nullptr)}});
    // 901: 0 the gathering light, 1 the opening column, 2 the column, 3 its glow, 4 a glow, 5
    // unused, 6 and 7 debris, 8 and 9 rings, 10..13 the falling stones.
    PatternAction column{901, {}};
    for (int s = 0; s <= 13; ++s)
        column.sequences.push_back(Looping(s == 1 ? &kStoryColumn : s >= 10 ? &kStoryStone : nullptr));
    manifest.actions.push_back(column);
    // 902: 0 the bullet, 1 pieces, 2 the ring, 3 the flash.
    manifest.actions.push_back({902, {Looping(&kBullet), Looping(nullptr), Looping(nullptr), Looping(nullptr)}});
    // 999: the carrier: 0 and 1 carrying, 2 falling, 3 landed, 4 waiting for the script, 5 and 6
    // flying off (sequences 0, 1, 3 and 5 pass once into the next).
    manifest.actions.push_back(
        {999,
         {ObjectSequence({3, 3}, false), ObjectSequence({3, 3}, false), Looping(nullptr), ObjectSequence({3, 3}, false),
          Looping(nullptr), ObjectSequence({3, 3}, false), Looping(nullptr)}});
    // 930: 0 the aura, 1 and 2 rings, 3 sparks.
    manifest.actions.push_back({930, {Looping(nullptr), Looping(nullptr), Looping(nullptr), Looping(nullptr)}});
}
