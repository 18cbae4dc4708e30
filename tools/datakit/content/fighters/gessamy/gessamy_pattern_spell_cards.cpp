// Gessamy's spell cards, their objects and the system-card actions 695 and 696, with the frames
// the handlers time their steps by. 600 declares at 1 and holds its disc out to frame 5; 601
// declares at 3 and opens its cut to frame 6; 602 declares at 2, turns to its sequence 1 at 4 with
// back held, and sends its runners at 6 (and at 2 of sequence 1); 603 declares at 2 and pulls to
// frame 7; 604 declares at 3 and throws its ball at 6; 605 declares at 2 and sends its runners at
// 6; 606 and 608 (and 656, 658 in the air) declare at 3, gather in 1 and release in 2 (both
// looping while the handler counts), the air ones fall in 3 and 4 and land in 5; 607 (657) declares
// at 4 and places its circles from 5; 615 declares at 3, opens its gap at 6 and holds it through
// the long frame 6; 695 bursts at 4; 696 lunges at 3. The objects: 850 and 853 the discs (0
// hitting), 851 the cut (2 hitting) and 854 the ball (1 and 2 hitting), 852 the runner, 855 the
// runners (0 and the edge runners 3 hitting), 856 the beam sources (the beam 1 hitting), 857 the
// circles (the beam 2 hitting), 858 the watchers (the shot 5 hitting), 865 the wave (1 hitting).
#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpell = 60;

// The discs and the cut are held at her chest: their boxes reach down to the opponent's feet.
constexpr ObjectHit kDiscHit{{-40, -20, 40, 90}, 160, 12, 4};
constexpr ObjectHit kCutHit{{-40, -20, 40, 100}, 90, 10, 3};
constexpr ObjectHit kCardBallHit{{-30, -30, 30, 30}, 300, 16, 5};
constexpr ObjectHit kRunnerHit{{-20, -20, 20, 20}, 250, 14, 4};
constexpr ObjectHit kCardBeamHit{{-60, -12, 60, 12}, 150, 12, 4};
constexpr ObjectHit kCardShotHit{{-14, -14, 14, 14}, 300, 16, 5};
constexpr ObjectHit kWaveHit{{-60, -120, 60, 0}, 400, 20, 6};

PatternSequence Card(Pose pose, std::initializer_list<int16_t> durations, bool loop = kOnce) {
    return loop ? Loop(Frames(pose, durations), kLevelSpell) : Run(Frames(pose, durations), kLevelSpell);
}

void AddCards(PatternManifest& manifest) {
    // The discs stand still while the opponent is frozen by the declaration: the frames that hold
    // them out outlast that freeze.
    PutAction(manifest, {600, {Card(kPoseGuard, {3, 3, 3, 3, 30, 30, 10, 10})}});
    PutAction(manifest, {601, {Card(kPoseGuard, {3, 3, 3, 4, 4, 6, 10, 10})}});
    PutAction(manifest, {602, {Card(kPoseGuard, {3, 3, 3, 3, 4, 4, 6, 10}), Card(kPoseGuard, {3, 3, 6, 10})}});
    PutAction(manifest, {603, {Card(kPoseGuard, {3, 3, 3, 3, 3, 6, 30, 50, 20, 10})}});
    PutAction(manifest, {604, {Card(kPoseGuard, {3, 3, 3, 4, 4, 4, 10, 10})}});
    PutAction(manifest, {605, {Card(kPoseGuard, {3, 3, 3, 3, 3, 3, 6, 10}), Card(kPoseStand, {4})}});
    for (int32_t id : {606, 608})
        PutAction(manifest, {id,
                             {Card(kPoseGuard, {3, 3, 3, 6, 6}), Card(kPoseGuard, {5, 5}, kLoop),
                              Card(kPoseGuard, {5, 5}, kLoop), Card(kPoseStand, {6, 6})}});
    for (int32_t id : {656, 658})
        PutAction(manifest,
                  {id,
                   {Card(kPoseJump, {3, 3, 3, 6, 6}), Card(kPoseJump, {5, 5}, kLoop), Card(kPoseJump, {5, 5}, kLoop),
                    Card(kPoseJump, {3, 3, 3, 3, 4, 4}), Card(kPoseJump, {4, 4}, kLoop), Card(kPoseCrouch, {4, 8})}});
    PutAction(manifest, {607, {Card(kPoseGuard, {3, 3, 3, 3, 3, 6, 6, 6, 6, 6}), Card(kPoseStand, {4})}});
    PutAction(manifest, {657, {Card(kPoseJump, {3, 3, 3, 3, 3, 6, 6, 6, 6, 6, 6}), Card(kPoseCrouch, {4, 8})}});
    PutAction(manifest, {615, {Card(kPoseGuard, {3, 3, 3, 3, 3, 3, 110, 10, 10})}});
    PutAction(manifest, {695, {Card(kPoseGuard, {3, 3, 3, 3, 6, 10})}});
    PutAction(manifest, {696, {Card(kPoseWalk, {3, 3, 3, 4, 6, 10})}});
}

void AddCardObjects(PatternManifest& manifest) {
    for (int32_t id : {850, 853})
        PutAction(manifest, {id, {Held(&kDiscHit), Held(&kDiscHit), Held(), Held(), Held()}});
    PutAction(manifest, {851, {Held(), Held(), Held(&kCutHit), Held(), Held()}});
    PutAction(manifest,
              {854, {Held(), ObjectSequence({4, 4}, kOnce, &kCardBallHit), Held(&kCardBallHit), Held(), Held()}});
    PutAction(manifest, {852, {Held(&kRunnerHit), Held(&kRunnerHit), Held()}});
    PutAction(manifest, {855, {Held(&kRunnerHit), Held(), Held(), Held(&kRunnerHit), Held()}});
    PutAction(manifest, {856, {Held(), Held(&kCardBeamHit), Held()}});
    PutAction(manifest, {857, {Held(), Held(), Held(&kCardBeamHit), Held(), Held(), Held()}});
    PatternAction watchers{858, {}};
    for (int s = 0; s < 9; ++s)
        watchers.sequences.push_back(Held(s == 5 ? &kCardShotHit : nullptr));
    PutAction(manifest, watchers);
    PutAction(manifest, {865, {Held(), Held(&kWaveHit)}});
}

}  // namespace

void AddGessamySpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
