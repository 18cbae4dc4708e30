// Elbrin's B and C normals 400-416 with the dash B 408 and its air follow-up 409, with the
// sequences and frames their handlers time their steps by: the charged B shots wind up (0), charge
// in the looping sequence 1 and launch at frame 1 of sequence 2 (the air ones land into 3); the
// lobbed 402 / 406 throw at frame 5; the C spreads fire at frame 3 (the air ones land into 2); the
// held C 412 / 416 put their shot on the effect point at frame 1, hold in sequence 1 and release
// at frame 1 of sequence 2 (the air one lands into 3); the dash B streams sparks through sequence 1.
// Their objects 800-809 fly, hit and break into their shards.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kStream{{10, -140, 190, -50}, 120, 950, 10, 4, 0, 250, kMid};
constexpr Hit kFollowUp{{0, -80, 140, 40}, 400, 900, 14, 6, 0, 300, kOverhead};

// A shot's sequence: frames of `duration` in the pose, cancellable from frame `from` on (never
// with -1).
PatternSequence Shot(Pose pose, int frames, int16_t duration, int from, bool loop = false) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(PoseFrame(pose, duration, from >= 0 && i >= from ? kTakesAttackInput : 0u));
    return loop ? Loop(std::move(list), kLevelShot) : Run(std::move(list), kLevelShot);
}

PatternSequence Landing() {
    return Shot(kPoseCrouch, 3, 3, 1);
}

constexpr int kNever = -1;

// The shots fly at chest height and reach down to a standing opponent's head.
constexpr ObjectHit kBulletHit{{-16, -16, 16, 60}, 80, 10, 3};
constexpr ObjectHit kMultiBulletHit{{-20, -20, 20, 70}, 60, 8, 2};
constexpr ObjectHit kBlockBulletHit{{-18, -18, 18, 50}, 90, 10, 3};
constexpr ObjectHit kEmitterHit{{-30, -30, 30, 80}, 90, 10, 3};
constexpr ObjectHit kFlashHit{{-40, -40, 40, 80}, 70, 8, 3};
constexpr ObjectHit kBallHit{{-30, -30, 30, 60}, 150, 14, 5};

// One long frame (a shot flying until its handler lets it go) that hits; a shot that keeps one
// frame more than 180 ticks bursts.
PatternSequence LongFlight(const ObjectHit* hit) {
    PatternFrame flying = ObjectFrame(hit);
    flying.duration = 250;
    return Sequence({flying}, 1);
}

PatternSequence Flash() {
    return ObjectSequence({3, 3, 3, 3}, true);
}

// 800..809: the bullets with their flashes and fragments, the emitters with their puffs and motes,
// the balls with their shards.
void AddShotObjects(PatternManifest& manifest) {
    const auto fragments = [](PatternAction action) {
        for (int s = 0; s < 5; ++s)
            action.sequences.push_back(Shard());
        return action;
    };
    manifest.actions.push_back(fragments({800, {LongFlight(&kBulletHit), Flash()}}));
    manifest.actions.back().sequences.push_back(LongFlight(&kBulletHit));
    manifest.actions.push_back(fragments({801, {LongFlight(&kMultiBulletHit), Flash()}}));
    manifest.actions.push_back(fragments({802, {LongFlight(&kBlockBulletHit), Flash()}}));
    manifest.actions.back().sequences.push_back(ObjectSequence({4, 4}, true));
    manifest.actions.push_back({803, {Shard()}});
    manifest.actions.push_back({804, {Shard()}});
    manifest.actions.push_back(
        {805, {ObjectSequence({3, 3}, true, &kEmitterHit), Shard(), Shard(), Flash(), Shard(), Shard()}});
    manifest.actions.push_back({806,
                                {Shard(), Shard(), Shard(), ObjectSequence({3, 3}, true, &kFlashHit), Shard(),
                                 Shard(), Shard(), Shard()}});
    for (int32_t id : {807, 808}) {
        const PatternSequence thrown = ObjectSequence({3, 3}, true, &kBallHit);
        manifest.actions.push_back({id, {thrown, thrown, thrown, Shard(), Shard(), Shard(), Shard(), Shard()}});
    }
    manifest.actions.push_back({809, {Shard()}});
}

}  // namespace

void AddElbrinShotActions(PatternManifest& manifest) {
    // 400, 401: the wind-up, the charge, the launch at 1 of sequence 2.
    for (int32_t id : {400, 401})
        manifest.actions.push_back({id,
                                    {Shot(kPoseGuard, 3, 3, kNever), Shot(kPoseGuard, 2, 4, kNever, true),
                                     Shot(kPoseGuard, 8, 3, 2)}});
    // 404, 405: the same in the air, falling again from 6 of sequence 2; the landing 3.
    for (int32_t id : {404, 405})
        manifest.actions.push_back({id,
                                    {Shot(kPoseJump, 3, 3, kNever), Shot(kPoseJump, 2, 4, kNever, true),
                                     Shot(kPoseJump, 8, 3, 2), Landing()}});
    // 402, 406: the lob at 5; 406 lands into sequence 1.
    manifest.actions.push_back({402, {Shot(kPoseCrouch, 9, 3, 6)}});
    manifest.actions.push_back({406, {Shot(kPoseJump, 9, 3, 6), Landing()}});
    // 410, 411: the spread at 3; sequence 1 is never reached on the ground.
    for (int32_t id : {410, 411})
        manifest.actions.push_back({id, {Shot(kPoseGuard, 8, 3, 4), Shot(kPoseGuard, 2, 3, kNever)}});
    // 414, 415: the spread at 3, falling again from 12; the landing 2.
    for (int32_t id : {414, 415})
        manifest.actions.push_back(
            {id, {Shot(kPoseJump, 15, 2, 4), Shot(kPoseJump, 2, 3, kNever), Landing()}});
    // 412, 416: the shot on the effect point at 1, the hold, the release at 1 of sequence 2; 416
    // falls again from 6 of sequence 2 and lands into 3.
    manifest.actions.push_back({412,
                                {WithEffectPoint(Shot(kPoseGuard, 3, 3, kNever), 60, 120),
                                 Shot(kPoseGuard, 2, 4, kNever, true), Shot(kPoseGuard, 6, 3, 2)}});
    manifest.actions.push_back({416,
                                {WithEffectPoint(Shot(kPoseJump, 3, 3, kNever), 60, 120),
                                 Shot(kPoseJump, 2, 4, kNever, true), Shot(kPoseJump, 8, 3, 2), Landing()}});
    // 408: the lead, the stream of sequence 1 (hitting, re-armed by its handler), the recovery.
    manifest.actions.push_back({408,
                                {Timed(kPoseWalk, 2, 3, 0, 0, nullptr, kLevelHeavy),
                                 Timed(kPoseGuard, 10, 3, 0, 10, &kStream, kLevelHeavy),
                                 Timed(kPoseGuard, 3, 3, 0, 0, nullptr, kLevelHeavy)}});
    // 409: the air follow-up.
    manifest.actions.push_back({409, {Timed(kPoseJump, 6, 3, 2, 2, &kFollowUp, kLevelHeavy)}});
    AddShotObjects(manifest);
}
