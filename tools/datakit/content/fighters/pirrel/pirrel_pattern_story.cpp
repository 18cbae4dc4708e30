// Pirrel's story actions, her entrances and their objects. 710 winds up (a ring at its frame 2),
// rides in 1 and 2 (left by her mount), waits in 3 for the leap, falls in 4 and 5 and lands in 6;
// 720 throws its volley at frame 8; 721 crouches (0), rises (1, 2), hovers with its volley at
// frame 8 of 3, falls (4) and lands (5); 730 spirals in the first frames of 0, sends the tornado at
// its frame 6, holds in 1 and recovers in 2; 740 starts in 0 and runs its two phases in 1 and 2 (the
// second until she is hit); 750 is the pose of the final cards, which she asks for from her story
// stand 700 (it takes input); 770 declares at 7; 791 poses with
// its dust at frame 5 of 0, turns in 1 and holds in 2 after its streak; 795 falls until it lands
// into 1; 797 and 798 fall until they land into 2.
// The objects: 900 the mount (0), its glow (1, 2), a fan shot (3) and its end (4, into 5, where it
// ends), the leap (5); 901 the arcing missile (0), its trail (1), burst (2, into 3, where it ends)
// and the straight missile (3); 902 the tornado rising (0), hitting (1) and playing out; 903 the
// flash (0), the volleys (1, 6), the heavy streaks (2, 3), the rings round her (4, 5), a shard (7),
// its spark (8) and a bomb (9); 997 the streak of her entrance.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 40;

constexpr ObjectHit kMountHit{{-60, -140, 60, 20}, 100, 12, 4};
constexpr ObjectHit kFanShot{{-16, -16, 16, 16}, 60, 10, 3};
constexpr ObjectHit kMissile{{-14, -14, 14, 14}, 50, 8, 3};
constexpr ObjectHit kTornado{{-60, -220, 60, 0}, 40, 8, 2};
constexpr ObjectHit kVolley{{-20, -20, 20, 20}, 50, 8, 3};
constexpr ObjectHit kStreak{{-40, -12, 40, 12}, 70, 10, 3};
constexpr ObjectHit kStoryShard{{-10, -10, 10, 10}, 40, 6, 2};

PatternSequence Play(Pose pose, std::initializer_list<int16_t> durations, bool loop = kOnce) {
    return Sequence(Frames(pose, durations), loop ? 1 : 0, kLevelStory, kLevelStory + 1);
}

void AddStoryActions(PatternManifest& manifest) {
    const PatternSequence airborne = Play(kPoseJump, {4, 4}, kLoop);
    const PatternSequence landing = Play(kPoseCrouch, {4, 6});
    PutAction(manifest, {710,
                         {Play(kPoseCrouch, {3, 3, 3, 4}), Play(kPoseWalk, {4, 4}, kLoop),
                          Play(kPoseWalk, {4, 4}, kLoop), airborne, airborne, airborne, landing}});
    PutAction(manifest, {720, {Play(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 4, 6, 8})}});
    PutAction(manifest, {721,
                         {Play(kPoseCrouch, {3, 3}), Play(kPoseJump, {4, 4, 4, 4, 4, 4}), Play(kPoseJump, {4, 4, 4}),
                          Play(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6}), airborne,
                          landing}});
    PutAction(manifest, {730,
                         {Play(kPoseGuard, {3, 3, 3, 3, 3, 4, 4, 6}), Play(kPoseGuard, {4, 4}, kLoop),
                          Play(kPoseStand, {4, 8})}});
    PutAction(manifest, {740,
                         {Play(kPoseGuard, {4, 4, 6}), Play(kPoseJump, {6, 6}, kLoop), Play(kPoseJump, {6, 6}, kLoop),
                          Play(kPoseJump, {4, 4}), Play(kPoseJump, {4, 4}), landing}});
    PutAction(manifest, {750, {Play(kPoseGuard, {6, 6}), Play(kPoseStand, {6, 6})}});
    // 700: her story stand, shaped as the shared one but taking input, so that the request of her
    // final cards (16..19) starts 750 once she stands in it.
    const PatternFrame standing = PoseFrame(kPoseStand, 4, kStateAcceptsInput);
    PutAction(manifest, {700, {Sequence({standing, standing}, 0, 1, 1), Sequence({standing, standing}, 0, 1, 1)}});
    PutAction(manifest, {770, {Play(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 8, 8, 8})}});
    PutAction(manifest, {791,
                         {Play(kPoseStand, {3, 3, 3, 3, 3, 3, 6}), Play(kPoseStand, {4, 4, 4}),
                          Play(kPoseGuard, {6, 6}, kLoop)}});
    PutAction(manifest, {795, {airborne, landing}});
    for (int32_t id : {797, 798})
        PutAction(manifest, {id, {airborne, Play(kPoseJump, {4}), Play(kPoseCrouch, {4, 8})}});
}

void AddStoryObjects(PatternManifest& manifest) {
    manifest.actions.push_back(
        {900, {Flying(&kMountHit), Held(), Held(), Flying(&kFanShot), Once(), Held()}});
    manifest.actions.push_back({901, {Flying(&kMissile), Held(), Once(), Flying(&kMissile)}});
    manifest.actions.push_back({902, {ObjectSequence({4, 4, 4}, kOnce), Flying(&kTornado), Once(), Once()}});
    manifest.actions.push_back({903,
                                {Held(), Flying(&kVolley), Flying(&kStreak), Flying(&kStreak), Held(), Held(), Held(),
                                 Flying(&kStoryShard), Held(), Held()}});
    manifest.actions.push_back({997, {Held(), Once()}});
}

}  // namespace

void AddPirrelStoryActions(PatternManifest& manifest) {
    AddStoryActions(manifest);
    AddStoryObjects(manifest);
}
