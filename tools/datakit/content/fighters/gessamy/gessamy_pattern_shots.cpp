// Gessamy's B and C normals 400-416 and their bullets 800 and 801, with the sequences and frames
// their handlers time their steps by: the volleys of 400-406 need fifteen frames after their
// firing key, the held 400 and 404 fire again from frame 2 of their sequence 1, the air ones land
// into a sequence of their own.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelShot = 30;

constexpr ObjectHit kBulletHit{{-20, -20, 20, 60}, 90, 10, 4};
constexpr ObjectHit kSpreadHit{{-20, -20, 20, 60}, 110, 12, 4};

PatternSequence Shot(Pose pose, std::initializer_list<int16_t> durations, size_t from) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return Run(std::move(frames), kLevelShot);
}

// A bullet flying (frame 0, hitting) and fading (frame 1) until its handler ends it.
PatternSequence Flying(const ObjectHit& hit) {
    PatternFrame flying = ObjectFrame(&hit);
    flying.duration = 200;
    PatternFrame fading = ObjectFrame(nullptr);
    fading.duration = 200;
    return Sequence({flying, fading}, 1);
}

}  // namespace

void AddGessamyShotActions(PatternManifest& manifest) {
    // 400: held at 2 the second sequence; the volleys from 3 (or 1.2).
    manifest.actions.push_back({400, {Shot(kPoseGuard, {2, 2, 2, 20, 6}, 4), Shot(kPoseGuard, {2, 2, 20, 6}, 3)}});
    // 402: the volleys from 5; the stand as 1 begins.
    manifest.actions.push_back({402, {Shot(kPoseCrouch, {2, 2, 2, 2, 2, 18, 6}, 6), Shot(kPoseCrouch, {4}, 0)}});
    // 404: as 400 in the air, falling from 8 (or 1.7); the landing 2.
    manifest.actions.push_back({404,
                                {Shot(kPoseJump, {2, 2, 2, 4, 4, 4, 4, 4, 4, 8}, 4),
                                 Shot(kPoseJump, {2, 2, 4, 4, 4, 4, 4, 4, 8}, 3), Shot(kPoseCrouch, {3, 5}, 0)}});
    // 406: the volleys from 5, the fall from 12; the landing 2.
    manifest.actions.push_back({406,
                                {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 8}, 6),
                                 Shot(kPoseJump, {4}, 0), Shot(kPoseCrouch, {3, 5}, 0)}});
    // 410, 411: the throw at 4; 412 at 3, held low (1) for 21 frames.
    for (int32_t id : {410, 411})
        manifest.actions.push_back({id, {Shot(kPoseGuard, {3, 3, 3, 3, 4, 6, 8}, 5)}});
    PatternSequence low = Shot(kPoseCrouch, {4, 4}, kNever);
    low.loop = 1;
    manifest.actions.push_back({412, {Shot(kPoseCrouch, {3, 3, 3, 4, 6}, 4), low, Shot(kPoseCrouch, {4, 6}, 0)}});
    // 414..416: the throw at 4 in the air; the landing 1.
    for (int32_t id : {414, 415, 416})
        manifest.actions.push_back({id, {Shot(kPoseJump, {3, 3, 3, 3, 6, 8, 8}, 5), Shot(kPoseCrouch, {3, 5}, 0)}});
    // 800: 0 flying, 1 out of the floor, 2 out of her gate, 3 the gate (frame 21 where it closes,
    // into 4 where it ends); 4..6 the ends.
    const PatternSequence end = ObjectSequence({2}, false);
    manifest.actions.push_back(
        {800,
         {Flying(kBulletHit), Flying(kBulletHit), Flying(kBulletHit),
          ObjectSequence({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4}, false), end, end,
          end}});
    // 801: 0 flying out, 1 gliding, 2 the trail's fade, 3 a spark, 4 a splinter, 5 and 6 the split
    // ones, 7 and 8 turned back.
    const PatternSequence hitting = ObjectSequence({4, 4}, kLoop, &kSpreadHit);
    const PatternSequence plain = ObjectSequence({4, 4}, kLoop);
    manifest.actions.push_back({801, {hitting, hitting, plain, plain, plain, hitting, hitting, hitting, hitting}});
}
