// Drummel's B and C normals 400-416 and the orbs they throw (800-803), with the sequences and
// frames their handlers time their steps by: the charged B shots put the orb in the hand at frame
// 1, decide at their hold frame 4 and let go at frame 6 or 7 (held: charge in sequence 1, let go
// early in sequence 2); the forward B shots fire at 7; the heavy C throws decide at 5 and throw at
// 6 (held: again at 4 of sequence 1); the lobs throw at 7. The air ones land into their landing
// sequence (3, or 2 for 414).
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr int16_t kLevelShot = 30;

// The orbs leave his hand 150 to 180 above his feet: their boxes reach down to a standing opponent.
constexpr ObjectHit kShotOrbHit{{-24, -24, 24, 150}, 110, 12, 4};
constexpr ObjectHit kFanHit{{-20, -20, 20, 150}, 60, 8, 3};
constexpr ObjectHit kHeavyHit{{-32, -32, 32, 150}, 160, 14, 5};
constexpr ObjectHit kSatelliteHit{{-20, -20, 20, 40}, 50, 8, 3};
constexpr ObjectHit kLobBeamHit{{0, -60, 300, 140}, 70, 10, 3};

// A shot normal's sequence: the frames of those durations in the pose, cancellable from `from` on,
// the orb's hand point on every frame.
PatternSequence Shot(Pose pose, std::initializer_list<int16_t> durations, size_t from, bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i >= from)
            frames[i].stateFlags |= kTakesAttackInput;
        frames[i] = WithSpawnPoint(frames[i], 53, 181);
    }
    return loop ? Loop(std::move(frames), kLevelShot) : Run(std::move(frames), kLevelShot);
}

PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 5}), kLevelShot);
}

PatternSequence Hitting(const ObjectHit& hit) {
    return ObjectSequence({3, 3}, kLoop, &hit);
}

}  // namespace

void AddDrummelShotActions(PatternManifest& manifest) {
    // 400, 402: the orb at 1, the hold at 4, the release at 7 (402: 6); the charge of 1; the charged
    // release at 2.3 (402: 2.1), with time after it for the orb's nine shots.
    for (int32_t id : {400, 402}) {
        const Pose pose = id == 402 ? kPoseCrouch : kPoseGuard;
        manifest.actions.push_back({id,
                                    {Shot(pose, {2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 7), Shot(pose, {3, 3}, 2, true),
                                     Shot(pose, {2, 2, 2, 2, 4, 6, 6, 6}, 3)}});
    }
    // 401: the orb 801 at 7.
    manifest.actions.push_back({401, {Shot(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 7)}});
    // 404, 406: as 400 in the air, falling from 14 (or 2.10); the landing 3.
    for (int32_t id : {404, 406})
        manifest.actions.push_back({id,
                                    {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 7),
                                     Shot(kPoseJump, {3, 3}, 2, true),
                                     Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 3), Landing()}});
    // 405: as 401 in the air, falling from 14; the landing 3.
    manifest.actions.push_back({405,
                                {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 7),
                                 Shot(kPoseJump, {3}, 0), Shot(kPoseJump, {3}, 0), Landing()}});
    // 410: the hold at 5, the orb 802 at 6; held, again at 1.4.
    manifest.actions.push_back(
        {410, {Shot(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 4, 6}, 6), Shot(kPoseGuard, {2, 2, 2, 2, 3, 4, 6}, 4)}});
    // 411, 412: the lob 803 at 7.
    for (int32_t id : {411, 412})
        manifest.actions.push_back(
            {id, {Shot(id == 412 ? kPoseCrouch : kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 3, 4, 6}, 7)}});
    // 414: as 410 in the air, falling from 14 (or 1.12); the landing 2.
    manifest.actions.push_back({414,
                                {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 6),
                                 Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 4), Landing()}});
    // 415, 416: the lob at 7, falling from 18; the landing 3.
    for (int32_t id : {415, 416})
        manifest.actions.push_back(
            {id,
             {Shot(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 6}, 7),
              Shot(kPoseJump, {3}, 0), Shot(kPoseJump, {3}, 0), Landing()}});
    // 800: 0 the orb shot, 1 its burst (into 2, where it ends), 2, 3 its rings, 4 the fan shot, 5 the
    // held orb, 6 the firing orb, 7 a spark.
    manifest.actions.push_back({800,
                                {Hitting(kShotOrbHit), ObjectSequence({3, 3, 3, 3}, kOnce), Held(), Held(),
                                 Hitting(kFanHit), Held(), Held(), Held()}});
    // 801: 0 the ring orb, 1 its burst, 2, 3 its rings, 4, 5 its satellites.
    manifest.actions.push_back({801,
                                {Hitting(kShotOrbHit), ObjectSequence({3, 3, 3, 3}, kOnce), Held(), Held(),
                                 Hitting(kSatelliteHit), Hitting(kSatelliteHit)}});
    // 802: 0 the heavy orb, 1 its launch flash (into 2, where it ends), 2, 3 sparks, 4 glints, 5 the
    // halo, 6 a satellite.
    manifest.actions.push_back({802,
                                {Hitting(kHeavyHit), ObjectSequence({3, 3}, kOnce), Held(), Held(), Held(), Held(),
                                 Hitting(kSatelliteHit)}});
    // 809: the same orb thrown down by his scene move 780, without satellites.
    manifest.actions.push_back({809,
                                {Hitting(kHeavyHit), ObjectSequence({3, 3}, kOnce), Held(), Held(), Held(), Held()}});
    // 803: 0 the beam's origin glow, 1 the beam (its frames hit along its first 300 units; the object
    // adds a box as long as the beam), 2 its far end, 3 a spark.
    manifest.actions.push_back({803, {Held(), Hitting(kLobBeamHit), Held(), Held()}});
    // 991, 992: the pictures the satellites' and the orbs' trails are drawn with.
    manifest.actions.push_back({991, {ObjectSequence({4}, kLoop)}});
    manifest.actions.push_back({992, {ObjectSequence({4}, kLoop)}});
}
