// Morwick's B and C normals 400-416 and their objects 800, 801 and 848, with the sequences and
// frames their handlers time their steps by: the aimed shots fire at frame 6 (402 at 3) and, held
// through frame 3, from frame 4 of sequence 1; the air ones land into sequence 2. The volleys send
// their anchor at frame 8 and hold in sequences 1 and 2 while it rides; 412 and 416 fire their ring
// at frame 6.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelShot = 30;

constexpr ObjectHit kSmallShotHit{{-20, -20, 20, 40}, 110, 10, 4};
constexpr ObjectHit kLargeShotHit{{-36, -36, 36, 72}, 70, 8, 3};
constexpr ObjectHit kMediumShotHit{{-26, -26, 26, 52}, 160, 12, 5};
constexpr ObjectHit kVolleyHit{{-16, -16, 16, 32}, 60, 8, 3};

// A shot normal's sequence: the frames of those durations in the pose, cancellable from `from` on,
// the hold frame (when there is one) with the hold effect's point.
PatternSequence Shot(Pose pose, std::initializer_list<int16_t> durations, size_t from, int holdFrame = -1) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    if (holdFrame >= 0)
        frames[static_cast<size_t>(holdFrame)] = WithSpawnPoint(frames[static_cast<size_t>(holdFrame)], 60, 120);
    return Run(std::move(frames), kLevelShot);
}

PatternSequence Hold(Pose pose) {
    return Sequence(Frames(pose, {4, 4}), 1, kLevelShot, kLevelShot);
}

PatternSequence ShotLanding() {
    return Run(Frames(kPoseCrouch, {3, 5}), kLevelShot);
}

PatternSequence Hitting(const ObjectHit& hit) {
    return ObjectSequence({3, 3}, kLoop, &hit);
}

void AddAimedShots(PatternManifest& manifest) {
    // 400: the shot at 6.
    manifest.actions.push_back({400, {Shot(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 4, 6}, 6), Shot(kPoseGuard, {2}, 0)}});
    // 401: the hold at 3, the shot at 6; held, the large shot at 4 of sequence 1.
    manifest.actions.push_back(
        {401, {Shot(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 4, 6}, 6, 3), Shot(kPoseGuard, {2, 2, 2, 2, 3, 4, 6}, 4)}});
    // 402: the low shot at 3, then the recovery of sequence 1, still crouched.
    manifest.actions.push_back({402, {Shot(kPoseCrouch, {2, 2, 2, 3}, 3), Shot(kPoseCrouch, {4, 6}, 0)}});
    // 404: the shot at 6, falling again from 13; the landing 2.
    manifest.actions.push_back(
        {404,
         {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 4, 6}, 6), Shot(kPoseJump, {2}, 0), ShotLanding()}});
    // 405, 406: the hold at 3, the shot at 6, falling from 15 (held: the large shot at 4 of
    // sequence 1, falling from 13); the landing 2.
    for (int32_t id : {405, 406})
        manifest.actions.push_back(
            {id,
             {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 6, 3),
              Shot(kPoseJump, {2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 4), ShotLanding()}});
}

void AddVolleys(PatternManifest& manifest) {
    // 410, 411: the anchor at 8, the holds 1 and 2 while it rides, the recovery 3.
    for (int32_t id : {410, 411})
        manifest.actions.push_back({id,
                                    {Shot(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 3}, 8), Hold(kPoseGuard),
                                     Hold(kPoseGuard), Shot(kPoseGuard, {3, 4, 6}, 0)}});
    // 412: the ring at 6.
    manifest.actions.push_back({412, {Shot(kPoseCrouch, {2, 2, 2, 2, 2, 2, 3, 4, 6}, 6)}});
    // 414, 415: as 410 in the air, falling in 2 and 3 (again from 3.2); the landing 4.
    for (int32_t id : {414, 415})
        manifest.actions.push_back(
            {id,
             {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 3}, 8), Hold(kPoseJump), Hold(kPoseJump),
              Sequence(Frames(kPoseJump, {3, 3, 4}), 1, kLevelShot, kLevelShot), ShotLanding()}});
    // 416: the ring at 6, falling from 8; the landing 1.
    manifest.actions.push_back({416, {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 6, 6}, 6), ShotLanding()}});
}

}  // namespace

void AddMorwickShotActions(PatternManifest& manifest) {
    AddAimedShots(manifest);
    AddVolleys(manifest);
    // 800: 0 the small shot, 1 its fall, 2 and 3 its glow and ring, 4 and 5 the large shot, 6 the
    // medium shot, 7 and 8 shards; each held until its handler ends it.
    manifest.actions.push_back({800,
                                {Hitting(kSmallShotHit), Flying(), Flying(), Flying(), Hitting(kLargeShotHit),
                                 Hitting(kLargeShotHit), Hitting(kMediumShotHit), Flying(), Flying()}});
    // 801: 0 the shot, 1 and 2 its flashes, 3 its sparks, 4 the anchor.
    manifest.actions.push_back({801, {Hitting(kVolleyHit), Flying(), Flying(), Flying(), Flying()}});
    // 848: 0 the spark circling her in 307 (ending as its run ends), 1 and 3 drifting sparks, 2 the
    // aura.
    manifest.actions.push_back(
        {848, {ObjectSequence({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, kOnce), Flying(), Flying(), Flying()}});
}
