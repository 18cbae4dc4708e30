// Clovan's B and C normals 400-417 and their shots 800, 801 and 802, with the sequences and frames
// their handlers time their steps by: the holdable ones decide at their hold frame (4 for B, 5 for
// the C bolts, 3 for the air down C) and fire later in sequence 0 or early in the held sequence 1;
// the air ones land into sequence 2; down C (412) leaps at frame 2 and throws at frame 9.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelShot = 30;

// The shots fly at chest height and reach down to a standing opponent's head.
constexpr ObjectHit kShotHit{{-20, -20, 20, 70}, 90, 10, 4};
constexpr ObjectHit kBoltHit{{-30, -30, 30, 100}, 140, 14, 5};
constexpr ObjectHit kSplitHit{{-16, -16, 16, 60}, 60, 8, 3};
constexpr ObjectHit kSparkHit{{-10, -10, 10, 10}, 30, 6, 2};
constexpr ObjectHit kLeapBoltHit{{-30, -30, 30, 100}, 160, 14, 5};


// A shot normal's sequence: the frames of those durations in the pose, cancellable from `from` on.
PatternSequence Shot(Pose pose, std::initializer_list<int16_t> durations, size_t from) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return Run(std::move(frames), kLevelShot);
}

PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 5}), kLevelShot);
}

// One long frame (a shot flying until its handler lets it go) that hits.
PatternSequence LongFlight(const ObjectHit& hit) {
    PatternFrame flying = ObjectFrame(&hit);
    flying.duration = 250;
    return Sequence({flying}, 1);
}

}  // namespace

void AddClovanShotActions(PatternManifest& manifest) {
    // 400, 401, 402: the hold at 4, the volley at 7; held, the volley at 4 of sequence 1.
    for (int32_t id : {400, 401, 402}) {
        const Pose pose = id == 402 ? kPoseCrouch : kPoseGuard;
        manifest.actions.push_back({id,
                                    {Shot(pose, {2, 2, 2, 2, 2, 2, 2, 3, 4, 6}, 7),
                                     Shot(pose, {2, 2, 2, 2, 3, 4, 6}, 4)}});
    }
    // 404, 406: as 400 in the air, falling again from 14 (or 1.11); the landing 2.
    for (int32_t id : {404, 406})
        manifest.actions.push_back({id,
                                    {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 7),
                                     Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 4), Landing()}});
    // 410, 411: the hold at 5, the bolts at 6; held, at 2 of sequence 1.
    for (int32_t id : {410, 411})
        manifest.actions.push_back(
            {id, {Shot(kPoseGuard, {2, 2, 2, 2, 2, 3, 4, 6, 6}, 6), Shot(kPoseGuard, {2, 2, 3, 4, 6}, 2)}});
    // 414, 415: as 410 in the air, falling from 9 (or 1.5); the landing 2.
    for (int32_t id : {414, 415})
        manifest.actions.push_back({id,
                                    {Shot(kPoseJump, {2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 6}, 6),
                                     Shot(kPoseJump, {2, 2, 3, 3, 3, 4, 6}, 2), Landing()}});
    // 416, 417: the hold at 3, the bolts down at 4, falling from 7 (or 1.6); the landing 2.
    for (int32_t id : {416, 417})
        manifest.actions.push_back({id,
                                    {Shot(kPoseJump, {2, 2, 2, 3, 3, 3, 3, 4, 6}, 4),
                                     Shot(kPoseJump, {2, 2, 3, 3, 3, 3, 4, 6}, 2), Landing()}});
    // 412: the leap at 2, the bolt at 9; in the air (1) until the landing (2).
    manifest.actions.push_back({412,
                                {Shot(kPoseCrouch, {2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 6}, 9),
                                 Sequence(Frames(kPoseJump, {4, 4}), 1, kLevelShot, kLevelShot + 1), Landing()}});
    // 800: 0 flying, 1 its burst (into 2, where it ends).
    manifest.actions.push_back({800, {LongFlight(kShotHit), ObjectSequence({3, 3, 3}, kOnce), PlainLoop()}});
    // 801: 0 the main bolt, 1 a split bolt, 2 a burst (into 3, where it ends), 3 the orbiting bolt,
    // 4 its trail carrier, 5 the bouncing bolt, 6 its sparks.
    manifest.actions.push_back({801,
                                {HittingLoop(kBoltHit), HittingLoop(kSplitHit), ObjectSequence({3, 3, 3}, kOnce),
                                 HittingLoop(kBoltHit), PlainLoop(), HittingLoop(kBoltHit), HittingLoop(kSparkHit)}});
    // 802: 0 the falling bolt, 1 its impact, 2 and 5 debris, 3 its ring, 4 a ring wave; each held
    // until its handler ends it.
    manifest.actions.push_back(
        {802, {HittingLoop(kLeapBoltHit), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop(), PlainLoop()}});
    // 991: the picture the orbiting bolt's trail is drawn with.
    manifest.actions.push_back({991, {ObjectSequence({4}, kLoop)}});
}
