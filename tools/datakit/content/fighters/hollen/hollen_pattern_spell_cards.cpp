// Hollen's spell cards and their objects, with the sequences and frames their handlers time their
// steps by (frame numbers are the handler's) and the effect point at her raised hand where the
// figures are drawn. The cards' own frames do not hit: their objects do.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

constexpr int16_t kLevelCard = 50;
constexpr bool kLoop = true;
constexpr int32_t kHandAhead = 50;
constexpr int32_t kHandUp = 120;

// `frames` frames of `duration` in the pose with the effect point at her hand.
PatternSequence CardRun(Pose pose, int frames, int16_t duration, bool loop = false) {
    using namespace stand_in_pattern::attacks;
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(WithSpawnPoint(PoseFrame(pose, duration), kHandAhead, kHandUp));
    return loop ? Loop(std::move(list), kLevelCard) : Run(std::move(list), kLevelCard);
}

PatternSequence Recovery() {
    return CardRun(kPoseStand, 3, 4);
}

void Put(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    PutAction(manifest, {id, std::move(sequences)});
}

void AddFigureCards(PatternManifest& manifest) {
    // 600: declared as 1 begins; the stream runs in 3 (held until its handler moves on).
    Put(manifest, 600,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 3, 4), CardRun(kPoseStand, 2, 4),
         CardRun(kPoseStand, 2, 5, kLoop), Recovery()});
    // 601: declared as 1 begins; the points at frames 6..18 of 2; 3 held until its handler moves on.
    Put(manifest, 601,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 3, 4), CardRun(kPoseStand, 20, 3),
         CardRun(kPoseStand, 2, 5, kLoop), Recovery()});
    // 651: the same in the air; 3 held until she falls, 5 falling, 6 the landing.
    Put(manifest, 651,
        {CardRun(kPoseJump, 4, 3), CardRun(kPoseJump, 3, 4), CardRun(kPoseJump, 20, 3), CardRun(kPoseJump, 2, 5, kLoop),
         CardRun(kPoseJump, 2, 4), CardRun(kPoseJump, 2, 4, kLoop), CardRun(kPoseCrouch, 3, 3)});
    // 602: declared as 1 begins; flashes at frames 3..15 of 1; 2 and 3 held until their handler
    // moves on.
    Put(manifest, 602,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 17, 2), CardRun(kPoseStand, 2, 5, kLoop),
         CardRun(kPoseStand, 2, 5, kLoop), Recovery()});
    // 603: declared at 3, the shells at 5, 9, 13 and 17.
    Put(manifest, 603, {CardRun(kPoseStand, 22, 3)});
}

constexpr ObjectHit kStreamHit{{-30, -30, 30, 60}, 140, 12, 4};
// The boxes of the star's shots and lines are their handlers'; the frames give the blow's values.
constexpr ObjectHit kStarShotHit{{-10, -10, 10, 20}, 160, 14, 5};
constexpr ObjectHit kLineHit{{-10, -10, 10, 20}, 90, 10, 3};
constexpr ObjectHit kShellHit{{-24, -24, 24, 48}, 150, 12, 4};
constexpr ObjectHit kBlastHit{{-80, -80, 80, 160}, 110, 12, 4};
constexpr ObjectHit kPieceHit{{-24, -24, 24, 48}, 130, 12, 4};

void AddFigureObjects(PatternManifest& manifest) {
    // 850: 0 the shot, 1 its glow, 2 and 3 flashes.
    manifest.actions.push_back({850, {Flying(&kStreamHit), Held(), Held(), Held()}});
    // 851: 0 and 1 gathering points, 2 a point left behind, 3 a ring, 4 the shot, 5 its flash, 6 a
    // ring it sheds, 7 particles.
    manifest.actions.push_back({851, {Held(), Held(), Held(), Held(), Flying(&kStarShotHit), Held(), Held(), Held()}});
    // 852: 0 and 1 the points, 2 a line, 3 particles, 4 a flash.
    manifest.actions.push_back({852, {Held(), Held(), Flying(&kLineHit), Held(), Held()}});
    // 853: 0 the shell, 1..4 marks, 5..8 blasts, 9..13 flashes, particles and a glow, 14 the homing
    // piece, 15 its particles, 16 a short blast.
    PatternAction shells{853, {Flying(&kShellHit)}};
    for (int s = 1; s <= 4; ++s)
        shells.sequences.push_back(Held());
    for (int s = 5; s <= 8; ++s)
        shells.sequences.push_back(Flying(&kBlastHit));
    for (int s = 9; s <= 13; ++s)
        shells.sequences.push_back(Held());
    shells.sequences.push_back(Flying(&kPieceHit));
    shells.sequences.push_back(Held());
    shells.sequences.push_back(Flying(&kBlastHit));
    manifest.actions.push_back(shells);
}

}  // namespace

void AddHollenSpellCardActions(PatternManifest& manifest) {
    AddFigureCards(manifest);
    AddFigureObjects(manifest);
}
