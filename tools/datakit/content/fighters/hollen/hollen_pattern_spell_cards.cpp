// Hollen's spell cards and their objects, with the sequences and frames their handlers time their
// steps by (frame numbers are the handler's) and the effect point at her raised hand where the
// figures are drawn. The cards' own frames do not hit: their objects do.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

constexpr int16_t kLevelCard = 50;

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
constexpr ObjectHit kShellBlastHit{{-80, -80, 80, 160}, 110, 12, 4};
constexpr ObjectHit kShellHomingHit{{-24, -24, 24, 48}, 130, 12, 4};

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
        shells.sequences.push_back(Flying(&kShellBlastHit));
    for (int s = 9; s <= 13; ++s)
        shells.sequences.push_back(Held());
    shells.sequences.push_back(Flying(&kShellHomingHit));
    shells.sequences.push_back(Held());
    shells.sequences.push_back(Flying(&kShellBlastHit));
    manifest.actions.push_back(shells);
}

// 605's fall onto the opponent: her body strikes as she comes down.
PatternSequence DropRun() {
    using namespace stand_in_pattern::attacks;
    constexpr Hit kDropHit{{-60, -160, 60, 0}, 900, 800, 20, 10, 1, 600, kOverhead};
    return Loop({Active(kPoseJump, 3, kDropHit), Active(kPoseJump, 3, kDropHit)}, kLevelCard);
}

void AddStagewideCards(PatternManifest& manifest) {
    // 604: declared at 4; the sources as 2 begins.
    Put(manifest, 604, {CardRun(kPoseGuard, 6, 3), CardRun(kPoseStand, 2, 4), CardRun(kPoseStand, 4, 4), Recovery()});
    // 605: declared at 3; the rings as 1 begins, held 30 frames; the drop 2 (held until she
    // lands); the landing 3.
    Put(manifest, 605,
        {CardRun(kPoseGuard, 5, 3), CardRun(kPoseCrouch, 2, 5, kLoop), DropRun(), CardRun(kPoseCrouch, 4, 4)});
    // 606: declared as 1 begins; the sphere as 2 begins (held 30 frames); 3 turns it into rain; 4
    // held 16 frames.
    Put(manifest, 606,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 2, 4), CardRun(kPoseStand, 2, 5, kLoop),
         CardRun(kPoseStand, 3, 4), CardRun(kPoseStand, 2, 5, kLoop), Recovery()});
    // 607: declared as 1 begins; the riser as 2 begins, held 180 frames; 3 brings the great
    // object down.
    Put(manifest, 607,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 2, 4), CardRun(kPoseStand, 2, 5, kLoop),
         CardRun(kPoseStand, 4, 5)});
}

// The boxes of the columns, the sphere and the rain are their handlers'; the frames give the
// blow's values.
constexpr ObjectHit kCardColumnHit{{-10, -10, 10, 10}, 140, 14, 5};
constexpr ObjectHit kDebrisHit{{-16, -16, 16, 32}, 60, 10, 3};
constexpr ObjectHit kSphereHit{{-10, -10, 10, 20}, 110, 12, 4};
constexpr ObjectHit kRainHit{{-10, -10, 10, 20}, 120, 12, 4};
// The great object hangs at the top of the stage and strikes all the way down to the floor.
constexpr ObjectHit kGreatHit{{-320, -100, 320, 900}, 160, 14, 5};

void AddStagewideObjects(PatternManifest& manifest) {
    // 854: 0 a column that runs into 1 (where it ends), 1 debris, 2 the walking source.
    const PatternSequence column = ObjectSequence({2, 2, 2, 2, 2, 2, 2, 2}, false, &kCardColumnHit);
    manifest.actions.push_back({854, {column, Held(), Held()}});
    // 855: 0 a column into 1 and 2 a source into 3 (where they end), 1 debris, 3 a slow ring, 4
    // unused.
    const PatternSequence wave = ObjectSequence({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false, &kCardColumnHit);
    manifest.actions.push_back({855, {wave, Flying(&kDebrisHit), wave, Held(), Held()}});
    // 856: 0 and 1 the sphere, 2 the source, 3 rings, 4 a shot, 5 its flash, 6 rings, 7 particles.
    manifest.actions.push_back(
        {856, {Flying(&kSphereHit), Flying(&kSphereHit), Held(), Held(), Flying(&kRainHit), Held(), Held(), Held()}});
    // 857: 0 the riser, 1 particles, 2 the great object, 3 its last blow, 4 and 5 its companions,
    // 6 and 7 decorations.
    manifest.actions.push_back(
        {857, {Held(), Held(), Flying(&kGreatHit), Flying(&kGreatHit), Held(), Held(), Held(), Held()}});
}

void AddBandCards(PatternManifest& manifest) {
    // 608: declared as 1 begins (1 held 40 frames); the stream from frame 2 of 2 through 3 (held 40
    // frames); it ends as 5 begins. 658 hangs, falls in 4 and lands into 5.
    Put(manifest, 608,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 2, 5, kLoop), CardRun(kPoseStand, 4, 4),
         CardRun(kPoseStand, 2, 5, kLoop), CardRun(kPoseStand, 3, 4), CardRun(kPoseStand, 1, 4)});
    Put(manifest, 658,
        {CardRun(kPoseJump, 4, 3), CardRun(kPoseJump, 2, 5, kLoop), CardRun(kPoseJump, 4, 4),
         CardRun(kPoseJump, 2, 5, kLoop), CardRun(kPoseJump, 2, 4, kLoop), CardRun(kPoseCrouch, 3, 4)});
    // 610: declared as 1 begins; 2 plays five times (runners at its frames 1 and 8, the count at
    // 4); the bands fire at frame 10 of 3.
    Put(manifest, 610,
        {CardRun(kPoseGuard, 4, 3), CardRun(kPoseGuard, 2, 4), CardRun(kPoseStand, 10, 2, kLoop),
         CardRun(kPoseStand, 14, 3), Recovery()});
    // 611: declared at 9; the leap as 1 begins, falling on in 2, landing into 3.
    Put(manifest, 611,
        {CardRun(kPoseGuard, 11, 3), CardRun(kPoseJump, 3, 4), CardRun(kPoseJump, 2, 4, kLoop),
         CardRun(kPoseCrouch, 3, 4)});
    // 612: declared at 3, the object at 5.
    Put(manifest, 612, {CardRun(kPoseGuard, 10, 3)});
    // 613: declared at 3, the object and the hop at 6; falling on in 1, landing into 2.
    Put(manifest, 613, {CardRun(kPoseGuard, 9, 3), CardRun(kPoseJump, 2, 4, kLoop), CardRun(kPoseCrouch, 3, 4)});
    // 615 and 619: start values and no frames of their own; a pose to play through.
    for (int32_t id : {615, 619})
        Put(manifest, id, {CardRun(kPoseGuard, 4, 3), Recovery()});
}

// The band's reach is its handler's box; its frames give the blow's values.
constexpr ObjectHit kBandHit{{-10, -10, 10, 20}, 120, 12, 4};

void AddBandObjects(PatternManifest& manifest) {
    // 859: the stream's pieces in four forms, each played once.
    const PatternSequence piece = ObjectSequence({4, 4, 4, 4, 4, 4, 4, 4}, false);
    manifest.actions.push_back({859, {piece, piece, piece, piece}});
    // 860: 0 a runner, 1 particles, 2 its strip, 3 a band, 4 its companion.
    manifest.actions.push_back({860, {Held(), Held(), Held(), Flying(&kBandHit), Held()}});
    // 863: 0 falling, 1 hanging into 2 (where it ends), 2 the burst, 3 a pillar (its frame 1
    // widening), 4 a ring, 5 particles, 6 fading copies.
    manifest.actions.push_back({863,
                                {Held(), ObjectSequence({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, false), Held(),
                                 ObjectSequence({10, 30}, kLoop), Held(), Held(), Held()}});
}

}  // namespace

void AddHollenSpellCardActions(PatternManifest& manifest) {
    AddFigureCards(manifest);
    AddFigureObjects(manifest);
    AddStagewideCards(manifest);
    AddStagewideObjects(manifest);
    AddBandCards(manifest);
    AddBandObjects(manifest);
}
