// Bellweth's story card attacks 710, 711, 720, 730 and 732 and their objects 900, 901, 902 and 930,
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
constexpr ObjectHit kColumn{{-50, -20, 50, 300}, 100, 10, 4};
constexpr ObjectHit kStone{{-60, -40, 60, 200}, 500, 20, 8};

std::vector<PatternFrame> Ticks(Pose pose, int count, int16_t duration) {
    return std::vector<PatternFrame>(static_cast<size_t>(count), After(pose, duration));
}

PatternSequence Once(Pose pose, int count, int16_t duration = 3) {
    return Run(Ticks(pose, count, duration), kLevelStory);
}

PatternSequence Holding(Pose pose) {
    return Loop(Ticks(pose, 2, 4), kLevelStory);
}

PatternSequence Looping(const ObjectHit* hit) {
    return Sequence({ObjectFrame(hit), ObjectFrame(hit)}, 1);
}

}  // namespace

void AddBellwethStoryActions(PatternManifest& manifest) {
    // 710, 730: the raise (0), the two seconds of charges or the ring (1), the recovery (2); 720
    // the same with the stone at frame 3 of its sequence 2.
    for (int32_t id : {710, 720, 730})
        manifest.actions.push_back(
            {id, {Once(kPoseGuard, 3), Holding(kPoseGuard), Once(kPoseStand, id == 720 ? 6 : 3, 4)}});
    // 711: the cue at frame 10.
    manifest.actions.push_back({711, {Once(kPoseGuard, 14)}});
    // 732: the auras at 2 (0), the wait (1), the exchange as 2 begins, the end as 3 begins on the
    // floor, the fall (4) in the air.
    manifest.actions.push_back(
        {732,
         {Once(kPoseGuard, 4), Once(kPoseGuard, 8), Once(kPoseStand, 4), Once(kPoseStand, 2), Once(kPoseJump, 4, 6)}});

    // 900: 0 the charge, 1 and 5 sparks, 2 its hit, 3 the flash, 4 the homing bullets, 6 the ring.
    manifest.actions.push_back({900,
                                {Looping(nullptr), Looping(nullptr), Looping(&kChargeHit), Looping(nullptr),
                                 Looping(&kBullet), Looping(nullptr), Looping(nullptr)}});
    // 901: 0 the gathering light, 1 the opening column, 2 the column, 3 its glow, 4 a glow, 5
    // unused, 6 and 7 debris, 8 and 9 rings, 10..13 the falling stones.
    PatternAction column{901, {}};
    for (int s = 0; s <= 13; ++s)
        column.sequences.push_back(Looping(s == 1 ? &kColumn : s >= 10 ? &kStone : nullptr));
    manifest.actions.push_back(column);
    // 902: 0 the bullet, 1 pieces, 2 the ring, 3 the flash.
    manifest.actions.push_back({902, {Looping(&kBullet), Looping(nullptr), Looping(nullptr), Looping(nullptr)}});
    // 930: 0 the aura, 1 and 2 rings, 3 sparks.
    manifest.actions.push_back({930, {Looping(nullptr), Looping(nullptr), Looping(nullptr), Looping(nullptr)}});
}
