// Kitterby's normals of buttons B and C (400-418) and their shots: each action has the sequences
// and frames its handler times its events by (the held branch at frame 4, the volleys' fire frames
// 6 and 2, the discs' charge held in a looping sequence 1, the air sequences that last until the
// landing), the fire frames with their shot point at the hand, and the level the move starter
// compares (20: they cancel into nothing lighter). The shots: the orb 800 (0 flies, 1, 2 its
// pieces), the disc 801 (0 flies; 1..3), the ground wave 805 (0 runs, 1 the burst, 2, 3 the
// eruptions), the shards 806 (0, 1 circle; 2, 3 fragments), the bomb 807 (0 falls; 1..4), the drop
// 808 (0; 1) and the ball 809 (0..2 fly; 5..9 the pieces), the orb's trail picture 991.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kShotLevel = 20;

constexpr Hit kBodyHit{{0, -140, 150, -20}, 450, 850, 16, 8, 1, 450, kMid | kMayCounter};

// `frames` frames of two ticks, their shot point at the hand (70 ahead, 80 up).
PatternSequence Hand(Pose pose, int frames, bool loop = false, int16_t duration = 2) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(WithSpawnPoint(After(pose, duration), 70, 80));
    return loop ? Loop(std::move(list), kShotLevel) : Run(std::move(list), kShotLevel);
}

void AddShotActions(PatternManifest& manifest) {
    // The volleys: the held branch at frame 4, the fire at 6 (or 2 of sequence 1), then the shots.
    for (int32_t id : {400, 402})
        manifest.actions.push_back({id, {Hand(id == 400 ? kPoseStand : kPoseCrouch, 14), Hand(kPoseStand, 12)}});
    manifest.actions.push_back({404, {Hand(kPoseJump, 14), Hand(kPoseJump, 12), Hand(kPoseCrouch, 3)}});
    // The discs: 401 on the ground, then its hop with the throw; 403 leaping; 405, 406 in the air.
    manifest.actions.push_back({401,
                                {Hand(kPoseStand, 3), Hand(kPoseStand, 2, kLoop, 3), Hand(kPoseStand, 2),
                                 Hand(kPoseJump, 4), Hand(kPoseJump, 2, kLoop, 3), Hand(kPoseCrouch, 3)}});
    manifest.actions.push_back({403, {Hand(kPoseCrouch, 3), Hand(kPoseJump, 14), Hand(kPoseCrouch, 3)}});
    for (int32_t id : {405, 406})
        manifest.actions.push_back({id,
                                    {Hand(kPoseJump, 3), Hand(kPoseJump, 2, kLoop, 3), Hand(kPoseJump, 10),
                                     Hand(kPoseCrouch, 3)}});
    // The dash leap 408 (its body strikes while it rises) and the fall 409.
    std::vector<PatternFrame> leap;
    for (int i = 0; i < 4; ++i)
        leap.push_back(Active(kPoseJump, 3, kBodyHit));
    manifest.actions.push_back({408,
                                {Hand(kPoseWalk, 3), Run(std::move(leap), kShotLevel), Hand(kPoseJump, 2, kLoop, 3),
                                 Hand(kPoseCrouch, 3)}});
    manifest.actions.push_back({409, {Hand(kPoseJump, 2, kLoop, 4)}});
    // C: the wave at frame 8 (held: frame 5 of sequence 1); the ball's hop from sequence 3.
    manifest.actions.push_back({410, {Hand(kPoseCrouch, 12), Hand(kPoseCrouch, 8)}});
    manifest.actions.push_back({411,
                                {Hand(kPoseStand, 3), Hand(kPoseStand, 8), Hand(kPoseStand, 2), Hand(kPoseJump, 4),
                                 Hand(kPoseJump, 2, kLoop, 3), Hand(kPoseCrouch, 3)}});
    // The shards: made in 0 and the held 1, let go at frame 1 of sequence 2 (414: falling from 10).
    manifest.actions.push_back({412, {Hand(kPoseGuard, 3), Hand(kPoseGuard, 2, kLoop, 3), Hand(kPoseStand, 8)}});
    manifest.actions.push_back(
        {414, {Hand(kPoseJump, 3), Hand(kPoseJump, 2, kLoop, 3), Hand(kPoseJump, 14), Hand(kPoseCrouch, 3)}});
    // The drops from frame 6; the dive and its landing; the dash's drops from frame 10.
    manifest.actions.push_back({415, {Hand(kPoseJump, 20), Hand(kPoseCrouch, 3)}});
    manifest.actions.push_back(
        {416, {Hand(kPoseJump, 3), Hand(kPoseJump, 2, kLoop, 3), Hand(kPoseCrouch, 4), Hand(kPoseStand, 2)}});
    manifest.actions.push_back({418, {Hand(kPoseWalk, 22)}});
}

constexpr ObjectHit kOrbHit{{-24, -24, 24, 24}, 180, 10, 3};
constexpr ObjectHit kDiscHit{{-40, -40, 40, 40}, 160, 10, 3};
constexpr ObjectHit kWaveHit{{-40, -60, 40, 0}, 250, 12, 4};
constexpr ObjectHit kEruptionHit{{-60, -220, 60, 0}, 140, 14, 4};
constexpr ObjectHit kShardHit{{-20, -20, 20, 20}, 120, 10, 3};
constexpr ObjectHit kBombHit{{-50, -50, 50, 50}, 300, 14, 4};
constexpr ObjectHit kDropHit{{-20, -20, 20, 20}, 150, 10, 3};
constexpr ObjectHit kBallHit{{-50, -50, 50, 50}, 350, 14, 5};

PatternSequence Flying(const ObjectHit* hit) {
    return ObjectSequence({3, 3}, kLoop, hit);
}
PatternSequence Piece(int frames = 4) {
    PatternSequence sequence;
    for (int i = 0; i < frames; ++i) {
        sequence.frames.push_back(ObjectFrame(nullptr));
        sequence.frames.back().duration = 4;
    }
    return sequence;
}
PatternSequence Hitting(int frames, const ObjectHit* hit) {
    PatternSequence sequence;
    for (int i = 0; i < frames; ++i) {
        sequence.frames.push_back(ObjectFrame(hit));
        sequence.frames.back().duration = 2;
    }
    return sequence;
}

void AddShotObjects(PatternManifest& manifest) {
    manifest.actions.push_back({800, {Flying(&kOrbHit), Piece(), Piece()}});
    manifest.actions.push_back({801, {Flying(&kDiscHit), Piece(), Piece(), Piece(8)}});
    manifest.actions.push_back({805, {Flying(&kWaveHit), Hitting(10, &kWaveHit), Hitting(22, &kEruptionHit),
                                      Hitting(22, &kEruptionHit)}});
    manifest.actions.push_back({806, {Flying(&kShardHit), Flying(&kShardHit), Piece(), Piece()}});
    manifest.actions.push_back({807, {Flying(&kBombHit), Piece(), Piece(), Piece(), Piece(1)}});
    manifest.actions.push_back({808, {Flying(&kDropHit), Piece()}});
    manifest.actions.push_back({809, {Flying(&kBallHit), Flying(&kOrbHit), Flying(&kOrbHit), Piece(1), Piece(1),
                                      Piece(), Piece(), Piece(), Piece(), Piece()}});
    manifest.actions.push_back({991, {ObjectSequence({8}, kLoop)}});
}

}  // namespace

void AddKitterbyShotActions(PatternManifest& manifest) {
    AddShotActions(manifest);
    AddShotObjects(manifest);
}
