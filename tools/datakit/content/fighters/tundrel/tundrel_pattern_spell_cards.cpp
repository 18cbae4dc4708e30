// Tundrel's spell cards and their objects, with the sequences and frames their handlers time their
// steps by:
//   600 the rising burst: 0 the wind-up, 1 shooting up (the declaration as it begins), 2 hanging
//       (the rock's hand points on frames 0..6, left by the code after 60 frames), 3 the hurl at
//       frame 2 and the drop back, 4 falling until he lands, 5 the landing; 650 its air start (0,
//       then 1, where it becomes 600).
//   602 the giant stamp: one sequence, the declaration on its first frame, the growth on frames
//       6..17 with the stamp hitting at 6..9, the shrinking on 18 and the end on 19.
//   606 the orb blast (the declaration at 2, the blast at 7); 607 the great boulder (3, 7).
//   612 the triple rush: 0 the wind-up, 1 the declaration and 40 frames of gathering, 2, 3, 4 the
//       three rushes (their fans at frames 2, 3 and 3), 5 the shrinking (its frame 0 left by code).
//   695 the burst of light at frame 4; 696 the step out of the guard (the sound at 6).
// Objects: the rock 850 (0 held on frame 0, hurled on the hitting frame 1; 1 its debris), the flash
// 852, the orbs 856 (0 the blast and 1 the homing orb hit), the great boulder 857 (0, 9 the
// boulders and 6 the rocks hit) and the rush's shock wave 862 (0, 4 the wave and 6 the dust hit).
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kStamp{{-120, -260, 260, 0}, 1800, 700, 24, 12, 2, 700, kMid};
constexpr Hit kRush{{-10, -170, 170, 0}, 700, 800, 20, 10, 1, 600, kMid};
constexpr ObjectHit kHurledRockHit{{-45, -45, 45, 45}, 2200, 24, 10};
constexpr ObjectHit kOrbBlastHit{{-90, -90, 90, 90}, 280, 14, 5};
constexpr ObjectHit kSeekingOrbHit{{-30, -30, 30, 30}, 600, 18, 7};
constexpr ObjectHit kGreatBoulderHit{{-110, -110, 110, 110}, 1500, 24, 10};
constexpr ObjectHit kSecondBoulderHit{{-60, -60, 60, 60}, 700, 18, 7};
constexpr ObjectHit kGreatBoulderRockHit{{-30, -30, 30, 30}, 300, 12, 5};
constexpr ObjectHit kRushWaveHit{{-60, -80, 60, 80}, 500, 18, 7};
constexpr ObjectHit kRushDustHit{{-25, -25, 25, 25}, 90, 10, 3};

// A rush: frames before the hit, the hitting frames, and the frames after.
PatternSequence RushSequence(std::initializer_list<int16_t> before, int hits, std::initializer_list<int16_t> after) {
    std::vector<PatternFrame> frames = Frames(kPoseWalk, before);
    for (int i = 0; i < hits; ++i)
        frames.push_back(Active(kPoseGuard, 3, kRush));
    for (const PatternFrame& frame : Frames(kPoseGuard, after))
        frames.push_back(frame);
    return Run(frames, kLevelCard);
}

void AddCards(PatternManifest& manifest) {
    manifest.actions.push_back({600,
                                {CardRun(kPoseCrouch, {3, 3, 4, 6}), CardRun(kPoseJump, {3, 3, 3, 3}),
                                 CardLoop(kPoseJump, {4, 4, 4, 4, 4, 4, 4}), CardRun(kPoseJump, {4, 4, 4, 6}),
                                 CardLoop(kPoseJump, {4, 4}), CardRun(kPoseCrouch, {4, 8})}});
    manifest.actions.push_back({650, {CardRun(kPoseJump, {3, 3, 4}), CardRun(kPoseJump, {3, 3})}});
    std::vector<PatternFrame> stamp = Frames(kPoseCrouch, {3, 3, 3, 3, 3, 3});
    for (int i = 0; i < 4; ++i)
        stamp.push_back(Active(kPoseGuard, 3, kStamp));
    for (const PatternFrame& frame : Frames(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 12, 4, 8}))
        stamp.push_back(frame);
    manifest.actions.push_back({602, {Run(stamp, kLevelCard)}});
    manifest.actions.push_back({606, {CardRun(kPoseGuard, {3, 3, 4, 4, 4, 4, 4, 6, 10, 8})}});
    manifest.actions.push_back({607, {CardRun(kPoseGuard, {3, 3, 3, 4, 4, 4, 4, 8, 10, 8})}});
    manifest.actions.push_back(
        {612,
         {CardRun(kPoseCrouch, {4, 4}), CardLoop(kPoseGuard, {4, 4}), RushSequence({2, 3}, 3, {3, 8, 6}),
          RushSequence({2, 3, 3}, 3, {3, 8, 6}), RushSequence({2, 3, 3}, 3, {8}), CardRun(kPoseStand, {40, 6})}});
    manifest.actions.push_back({695, {CardRun(kPoseGuard, {3, 3, 3, 3, 6, 8})}});
    manifest.actions.push_back({696, {CardRun(kPoseWalk, {2, 2, 2, 3, 3, 3, 6, 8})}});
}

void AddCardObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    // 850: frame 0 held long enough for the whole hang, frame 1 the hurled rock.
    PatternSequence rock = ObjectSequence({300, 300}, kLoop);
    rock.frames[1] = ObjectFrame(&kHurledRockHit);
    rock.frames[1].duration = 300;
    manifest.actions.push_back({850, {rock, held}});
    manifest.actions.push_back({852, {ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce)}});
    manifest.actions.push_back(
        {856,
         {ObjectSequence({3, 3}, kLoop, &kOrbBlastHit), ObjectSequence({3, 3}, kLoop, &kSeekingOrbHit), held, held}});
    const PatternSequence once = ObjectSequence({3, 3, 3}, kOnce);
    manifest.actions.push_back({857,
                                {ObjectSequence({3, 3}, kLoop, &kGreatBoulderHit), once, held, held, held, held,
                                 ObjectSequence({3, 3}, kLoop, &kGreatBoulderRockHit), held, held,
                                 ObjectSequence({3, 3}, kLoop, &kSecondBoulderHit), held}});
    const PatternSequence wave = ObjectSequence({3, 3}, kLoop, &kRushWaveHit);
    manifest.actions.push_back(
        {862, {wave, held, held, held, wave, held, ObjectSequence({3, 3}, kLoop, &kRushDustHit)}});
}

}  // namespace

void AddTundrelSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
