// Zaphine's story actions, her entrances and their objects. 710 aims as 1 begins, throws its
// lances in 1 and waits in 2 (both left by the handler), then recovers in 3; 720 leaps in 1 until
// off the screen, waits there in 2, dives in 3 (striking), bounces back in 4 and 5 and lands in 6;
// 721 leaps back in 1 and 2 to the wall, clings in 3, rushes in 4 (striking), bounces off the far
// wall in 5 and 6 and lands in 7; 730 and 731 leap in 1 and 2 until faded, wait out of sight in 3
// and land in 4; 740 rises in 1, falls in 2 and 3 and lands in 4; 741 rises in 1, hovers for two
// rounds of its barrage in 2, falls in 3 and lands in 4; 770 declares at 7; 795, 797 and 798 fall
// (looping until they land) and land, 797 and 798 walking on in 3. The objects: 900 as the lance
// chains 857; 901 the flash 0, debris 1 and 3, followers 2 and 9, ground waves 4 and their trails
// 5, the mark 6, shots 7 and trails 8, sparks 10; 902 shots 0, 1 and 5, the flash 2, sparks 3, a
// burst 4; 903 the gathering pieces 0, the released shot 1 and its sparks 2, shots 3 fading in 4,
// drawn-in pieces 5, the flash 6 and the light 7; 999 the prop of a scenario.
#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

using namespace zaphine_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kDiveHit{{-40, -120, 60, 20}, 1100, 800, 24, 10, 1, 600, kOverhead};
constexpr Hit kRushHit{{-20, -140, 140, -20}, 900, 850, 20, 8, 1, 500, kMid};

constexpr ObjectHit kStoryLanceLink{{-16, -16, 16, 16}, 130, 10, 4};
constexpr ObjectHit kWave{{-40, -60, 40, 0}, 150, 10, 4};
constexpr ObjectHit kShot{{-14, -14, 14, 14}, 120, 8, 3};
constexpr ObjectHit kBigShot{{-30, -30, 30, 30}, 300, 14, 5};

void AddActions(PatternManifest& manifest) {
    const PatternSequence jump = Waiting(kPoseJump, {4});
    const PatternSequence landing = Still(kPoseCrouch, {3, 3, 4});
    manifest.actions.push_back({710,
                                {Still(kPoseStand, {3, 3, 3, 4, 4}), Waiting(kPoseGuard, {6}),
                                 Waiting(kPoseStand, {6}), Still(kPoseStand, {4, 6})}});
    manifest.actions.push_back({720,
                                {Still(kPoseCrouch, {3, 3, 4}), jump, jump, Striking(kPoseJump, {4}, kDiveHit, true),
                                 Still(kPoseJump, {3, 3}), jump, landing}});
    manifest.actions.push_back({721,
                                {Still(kPoseCrouch, {3, 3}), Still(kPoseJump, {3, 3}), jump, Still(kPoseGuard, {4, 4, 6}),
                                 Striking(kPoseWalk, {4}, kRushHit, true), Still(kPoseJump, {3, 3}), jump, landing}});
    for (int32_t id : {730, 731})
        manifest.actions.push_back(
            {id, {Still(kPoseCrouch, {3, 3, 4}), Still(kPoseJump, {3, 3}), jump, Waiting(kPoseStand, {6}), landing}});
    manifest.actions.push_back(
        {740, {Still(kPoseCrouch, {3, 3, 4}), jump, Still(kPoseJump, {3, 3}), jump, landing}});
    manifest.actions.push_back({741,
                                {Still(kPoseCrouch, {3, 3}), Still(kPoseJump, {6, 6, 6, 6}),
                                 Still(kPoseGuard, {60, 60, 60, 60, 60, 60}), jump, landing}});
    manifest.actions.push_back({770, {Still(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 10, 10, 10})}});
    manifest.actions.push_back({795, {jump, landing}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back(
            {id, {Still(kPoseJump, {3}), Still(kPoseJump, {3}), jump, Still(kPoseWalk, {6, 6, 6, 6})}});
}

void AddObjects(PatternManifest& manifest) {
    const PatternSequence link = Shape({200, 200}, &kStoryLanceLink, true);
    manifest.actions.push_back({900, {Held(), link, link, Held(), Held(&kStoryLanceLink)}});
    manifest.actions.push_back({901,
                                {Held(), Held(), Held(), Held(), Held(&kWave), Held(), Held(), Held(&kShot), Held(),
                                 Held(), Held()}});
    manifest.actions.push_back({902, {Held(&kShot), Held(&kShot), Held(), Held(), Held(), Held(&kShot)}});
    manifest.actions.push_back(
        {903, {Held(), Held(&kBigShot), Held(), Held(&kShot), Held(), Held(), Held(), Held()}});
    manifest.actions.push_back({999, {Held()}});
}

}  // namespace

void AddZaphineStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddObjects(manifest);
}
