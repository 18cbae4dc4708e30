// Zaphine's spell cards 600-609, the system-card actions 695 and 696, the objects of the cards
// 850-859 and the pillar mask 990. Frame numbers below are the handlers': 600 rises through 1 and 2
// (the floor pillar as 2 begins), hovers in 3 and falls through 4 and 5 into 6; 601 and 604 throw at
// frame 12; 602 declares at 3, rushes up through 1 to 3 (striking) and falls in 4 and 5; 603
// declares at 3, hovers in 1 to 3 (the rain in 2) and falls as 600; 605 declares at 1, charges in 1
// (striking) and falls in 2 and 3 into 4; 606 leaps in 1 and 2 to the wall, declares at frame 3 of
// 3, dives in 4 (striking) and lands in 5; 607 declares at 3 and throws its lances in 1; 608
// declares at 3 and signs at 4; 609 declares at 6, charges in 1 and bursts at frame 2 of 2.
// Sequences a handler waits in loop.
#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

using namespace zaphine_pattern;
using namespace stand_in_pattern::attacks;

PatternSequence zaphine_pattern::Still(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSpell);
}

PatternSequence zaphine_pattern::Waiting(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelSpell);
}

PatternSequence zaphine_pattern::Striking(Pose pose, std::initializer_list<int16_t> durations, const Hit& hit,
                                          bool loop) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (PatternFrame& frame : frames)
        frame = Active(pose, frame.duration, hit);
    return loop ? Loop(std::move(frames), kLevelSpell) : Run(std::move(frames), kLevelSpell);
}

namespace {

constexpr Hit kSpin{{-20, -160, 110, -10}, 90, 950, 14, 3, 1, 200, kMid};
constexpr Hit kWallDive{{-30, -80, 130, 30}, 1200, 800, 24, 10, 1, 600, kOverhead};
constexpr Hit kBurst{{0, -130, 150, -10}, 1500, 800, 30, 12, 1, 900, kMid};
constexpr Hit kCounter{{0, -110, 120, -20}, 400, 850, 20, 8, 1, 500, kMid};

constexpr ObjectHit kFloorPillar{{-40, -220, 40, 0}, 120, 10, 4};
// The spears fly 160 above her feet: their boxes reach down to a standing opponent.
constexpr ObjectHit kSpear{{-50, -20, 50, 150}, 500, 20, 8};
constexpr ObjectHit kRainPillar{{-30, -200, 30, 0}, 150, 12, 5};
constexpr ObjectHit kLanceLink{{-16, -16, 16, 16}, 140, 10, 4};
constexpr ObjectHit kCardBurstShot{{-16, -16, 16, 30}, 160, 12, 5};

void AddCards(PatternManifest& manifest) {
    const PatternSequence fall = Still(kPoseJump, {3, 3});
    const PatternSequence falling = Waiting(kPoseJump, {4});
    const PatternSequence landing = Still(kPoseCrouch, {3, 3, 4});
    manifest.actions.push_back({600,
                                {Still(kPoseStand, {3, 3, 3}), Still(kPoseJump, {4, 4, 4}), Still(kPoseGuard, {4, 4}),
                                 Waiting(kPoseGuard, {6}), fall, falling, landing}});
    for (int32_t id : {601, 604})
        manifest.actions.push_back({id, {Still(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 6, 8})}});
    manifest.actions.push_back(
        {602,
         {Still(kPoseCrouch, {3, 3, 3, 4, 2}), Striking(kPoseJump, {3, 3}, kSpin, false),
          Striking(kPoseJump, {3, 3}, kSpin, false), Striking(kPoseJump, {4}, kSpin, true), fall, falling, landing}});
    manifest.actions.push_back({603,
                                {Still(kPoseStand, {3, 3, 3, 4, 4}), Still(kPoseJump, {4, 4}), Waiting(kPoseGuard, {6}),
                                 Waiting(kPoseGuard, {6}), fall, falling, landing}});
    manifest.actions.push_back(
        {605, {Still(kPoseCrouch, {3, 4, 4}), Striking(kPoseWalk, {4}, kSpin, true), fall, falling, landing}});
    manifest.actions.push_back({606,
                                {Still(kPoseCrouch, {3, 3}), Still(kPoseJump, {3, 3}), Waiting(kPoseJump, {4}),
                                 Still(kPoseGuard, {3, 3, 3, 4, 4, 6}), Striking(kPoseWalk, {4}, kWallDive, true),
                                 Still(kPoseCrouch, {3, 3, 4, 6})}});
    manifest.actions.push_back(
        {607, {Still(kPoseStand, {3, 3, 3, 4, 4}), Waiting(kPoseGuard, {6}), Still(kPoseStand, {4, 4, 6})}});
    manifest.actions.push_back({608, {Still(kPoseGuard, {3, 3, 3, 4, 6, 6, 8, 10, 10})}});
    manifest.actions.push_back(
        {609,
         {WithPoint(Still(kPoseStand, {3, 3, 3, 3, 3, 3, 4, 4}), 60, 110), WithPoint(Waiting(kPoseGuard, {6}), 60, 110),
          Run(Join(Frames(kPoseWalk, {3}),
                   {Active(kPoseWalk, 3, kBurst), Active(kPoseWalk, 3, kBurst), Active(kPoseWalk, 3, kBurst),
                    After(kPoseWalk, 6), After(kPoseStand, 8), After(kPoseStand, 8)}),
              kLevelSpell)}});
    manifest.actions.push_back({695, {Still(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 6, 8, 8})}});
    manifest.actions.push_back({696,
                                {Run(Join(Frames(kPoseWalk, {2, 2, 2, 2, 2, 2}),
                                          {Active(kPoseWalk, 3, kCounter), Active(kPoseWalk, 3, kCounter),
                                           After(kPoseStand, 6), After(kPoseStand, 8)}),
                                     kLevelSpell)}});
}

void AddCardObjects(PatternManifest& manifest) {
    manifest.actions.push_back({850, {Held(&kFloorPillar), Held(&kFloorPillar), Shape({4, 4, 4, 4}, nullptr, false)}});
    manifest.actions.push_back({851, {Held(), Held(), Held(&kSpear), Held(), Shape({4, 4, 4}, nullptr, false)}});
    manifest.actions.push_back({852, {Held(), Held()}});
    // 853: the floor pillars end with the card. Sequence 2 (the card over) plays once into 3, which
    // no spawn asks for: it plays once too, into 4, which fades a pillar out while the card is over.
    manifest.actions.push_back(
        {853,
         {Held(&kRainPillar), Held(&kRainPillar), Shape({4, 4, 4, 4}, nullptr, false), Shape({4}, nullptr, false),
          Held(),
          Shape({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 60}, &kRainPillar, false), Held(&kRainPillar)}});
    manifest.actions.push_back(
        {854, {Held(), Held(), Held(&kSpear), Held(), Shape({4, 4, 4}, nullptr, false), Held(), Held(), Held()}});
    for (int32_t id : {855, 856})
        manifest.actions.push_back({id, {Held(), Held(), Held()}});
    // 857: the links hold each frame long enough to stay where the handler puts them.
    const PatternSequence link = Shape({200, 200}, &kLanceLink, true);
    manifest.actions.push_back({857, {Held(), link, link, Held(), Held(&kLanceLink)}});
    manifest.actions.push_back({858, {Held()}});
    // 859: the charge at her plays once and ends as it would enter 1.
    manifest.actions.push_back({859, {Shape({4, 4, 4, 8}, nullptr, false), Held(), Held(&kCardBurstShot), Held()}});
    manifest.actions.push_back({990, {Shape({1}, nullptr, false)}});
}

}  // namespace

void AddZaphineSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
