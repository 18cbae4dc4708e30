// Tundrel's spell cards that catch the opponent, and his giant form, with the sequences and frames
// their handlers time their steps by:
//   601, 604 the long grab: 0 the declaration at frame 4, 1 the reach stretching out, 2 the reach
//       that catches (its end, uncaught, stands him), 3 the drag (frames 2..5) and the letting go
//       at 6.
//   603 the leaping throw: 0 the declaration at 3, 1 and 2 the leap (2 catches), 3 the rise, 4 the
//       spin at the top (left by the code after 120 frames), 5 the hurl at 2 and the fall from 4, 6
//       falling into his landing, 7 the landing of a leap that caught nothing.
//   608 the triple slam: 0 the declaration at 3, the catch at 7..9; 1 the miss; 2 the hold; 3, 4,
//       6, 7, 9, 10 the leaps (4, 7 and 10 falling until he lands); 5, 8 the slams at frame 2; 11
//       the last slam at 2; 12, 13 the hop away.
//   605 the giant form: 0 the growth (frames 6..15), 1 standing, 2 walking (footfalls at 3 and 7),
//       3 the jump's start, 4 rising, 5 falling, 6 landing, 7, 8, 9 the ground attacks (their
//       stamps at 10, 6 and 7), 10 the air attack on A and 11 its landing, 12 the stomp and 13 its
//       landing, 14 the shrinking (its frame 0 left by the code), 15 the attack with the stick down
//       (the wave at 7), 16 and 17 the air attack on C.
// Objects: the glows 851, 854, the crushing rock 853 (it deals its damage itself), the ground wave
// 855 (3 the wave and 6 the blasts hit) and the smoke 858.
#include "tools/datakit/content/fighters/tundrel/tundrel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

// The catches deal almost nothing themselves: the cards' holds and slams do.
constexpr Hit kLongReach{{0, -170, 540, 0}, 10, 1000, 10, 2, 1, 0, kMid};
constexpr Hit kLeapCatch{{-20, -170, 140, 20}, 10, 1000, 10, 2, 1, 0, kMid};
constexpr Hit kCloseCatch{{0, -160, 130, 0}, 10, 1000, 10, 2, 1, 0, kMid};
constexpr Hit kGiantStep{{-60, -60, 160, 0}, 300, 900, 14, 6, 1, 400, kLowHit};
constexpr Hit kGiantSwing{{0, -320, 460, 0}, 900, 800, 22, 10, 2, 700, kMid};
constexpr Hit kGiantStamp{{200, -200, 460, 0}, 1100, 800, 24, 12, 2, 700, kLowHit};
constexpr Hit kGiantAir{{-40, -200, 260, 80}, 800, 800, 20, 10, 2, 600, kOverhead};
constexpr Hit kGiantStomp{{-200, -120, 200, 20}, 1000, 800, 24, 12, 2, 700, kOverhead};
constexpr ObjectHit kGroundWaveHit{{-70, -90, 70, 90}, 600, 20, 8};
constexpr ObjectHit kBlastHit{{-60, -60, 60, 60}, 350, 16, 6};

// Frames of the pose, those from `hitFrom` for `hits` frames hitting with `hit`.
PatternSequence Hitting(Pose pose, std::initializer_list<int16_t> durations, size_t hitFrom, size_t hits, const Hit& hit,
                        bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = hitFrom; i < hitFrom + hits && i < frames.size(); ++i)
        frames[i] = Active(pose, frames[i].duration, hit);
    return loop ? Loop(frames, kLevelCard) : Run(frames, kLevelCard);
}

void AddGrabs(PatternManifest& manifest) {
    for (int32_t id : {601, 604})
        manifest.actions.push_back(
            {id,
             {CardRun(kPoseGuard, {3, 3, 3, 3, 4, 4}), CardRun(kPoseGuard, {3, 3}),
              Hitting(kPoseGuard, {4, 4, 4, 4}, 0, 4, kLongReach), CardRun(kPoseGuard, {4, 4, 6, 6, 6, 6, 6, 10, 8})}});
    manifest.actions.push_back({603,
                                {CardRun(kPoseCrouch, {3, 3, 3, 4, 4}), CardRun(kPoseJump, {3, 3, 3}),
                                 Hitting(kPoseJump, {3, 3}, 0, 2, kLeapCatch, kLoop), CardRun(kPoseJump, {4, 4, 4, 4}),
                                 CardLoop(kPoseJump, {3, 3, 3, 3, 3, 3, 3}), CardRun(kPoseJump, {4, 4, 4, 4, 6, 6}),
                                 CardLoop(kPoseJump, {4, 4}), CardRun(kPoseCrouch, {4, 4, 8})}});
    const PatternSequence leap = CardRun(kPoseJump, {4, 4});
    const PatternSequence falling = CardLoop(kPoseJump, {4, 4});
    const PatternSequence slam = CardRun(kPoseCrouch, {4, 4, 6, 4, 4, 4});
    manifest.actions.push_back({608,
                                {Hitting(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4}, 7, 3, kCloseCatch),
                                 CardRun(kPoseStand, {6, 8}), CardRun(kPoseGuard, {4, 4, 4}), leap, falling, slam, leap,
                                 falling, slam, leap, CardLoop(kPoseJump, {3, 3, 3, 3, 3, 3, 3}),
                                 CardRun(kPoseCrouch, {4, 4, 6, 8, 8}), CardRun(kPoseJump, {4, 4}), falling}});
}

}  // namespace

std::vector<PatternSequence> TundrelGiantFormSequences() {
    std::vector<PatternSequence> form;
    form.push_back(CardRun(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}));
    form.push_back(CardLoop(kPoseStand, {6, 6, 6, 6}));
    form.push_back(Hitting(kPoseWalk, {4, 4, 4, 4, 4, 4, 4, 4}, 6, 2, kGiantStep, kLoop));
    form.push_back(CardRun(kPoseCrouch, {3, 3, 3, 3, 4}));
    form.push_back(CardRun(kPoseJump, {4, 4, 4, 4}));
    form.push_back(CardLoop(kPoseJump, {4, 4}));
    form.push_back(CardRun(kPoseCrouch, {4, 6}));
    form.push_back(Hitting(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 8, 8}, 10, 2, kGiantStamp));
    form.push_back(Hitting(kPoseGuard, {3, 3, 3, 3, 3, 3, 4, 8, 8}, 6, 2, kGiantSwing));
    form.push_back(Hitting(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 4, 8, 8}, 7, 2, kGiantSwing));
    form.push_back(Hitting(kPoseJump, {3, 3, 3, 3, 4, 6, 6}, 4, 2, kGiantAir, kLoop));
    form.push_back(CardRun(kPoseCrouch, {4, 6}));
    form.push_back(Hitting(kPoseJump, {4, 4}, 0, 2, kGiantStomp, kLoop));
    form.push_back(Hitting(kPoseCrouch, {4, 6}, 0, 1, kGiantStomp));
    form.push_back(CardRun(kPoseStand, {40, 6}));
    form.push_back(CardRun(kPoseCrouch, {3, 3, 3, 3, 3, 3, 3, 4, 8}));
    form.push_back(Hitting(kPoseJump, {3, 3, 3, 4, 4}, 3, 2, kGiantAir));
    form.push_back(Hitting(kPoseJump, {4, 4}, 0, 2, kGiantAir, kLoop));
    return form;
}

namespace {

void AddGiantForm(PatternManifest& manifest) {
    manifest.actions.push_back({605, TundrelGiantFormSequences()});
}

void AddGrabCardObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({4, 4}, kLoop);
    manifest.actions.push_back({851, {held, held}});
    manifest.actions.push_back({853, {ObjectSequence({300, 300}, kLoop), held}});
    manifest.actions.push_back({854, {held, held}});
    manifest.actions.push_back({855,
                                {held, held, held, ObjectSequence({4, 4}, kLoop, &kGroundWaveHit), held, held,
                                 ObjectSequence({3, 3}, kLoop, &kBlastHit), held, held}});
    manifest.actions.push_back({858, {held, held, held, held, held}});
}

}  // namespace

void AddTundrelGrabCardActions(PatternManifest& manifest) {
    AddGrabs(manifest);
    AddGiantForm(manifest);
    AddGrabCardObjects(manifest);
}
