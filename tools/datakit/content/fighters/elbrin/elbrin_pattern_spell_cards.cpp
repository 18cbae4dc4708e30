// Elbrin's spell cards with the sequences and frames their handlers time their steps by: 600
// (the marker from frame 1, declared entering 1, the volley held in 3) and 650 (falling in 4,
// landing into 5); 601 (declared entering 1, the runners at 2 of sequence 2); 602 (one sequence:
// declared at 3, the orb at 5) and 652 (falling from frame 14 of 0, landing into 1); 603 (the rise
// in 1, declared at 3 of 2, the dive 3 and the point-blank phase 5 striking with his own frames,
// the landing 4, the bounce 6); 605 (declared entering 1, the rings held in 3) and 655 (its
// gravity back at 6 of 4, landing into 5); 604 / 654, 606, 607, 608, 610 / 660, 613 / 663, 695
// and 696 as their blocks below say. Objects: the volley's 850, the runner 851, the slow orb 852,
// the ring shots 855, the screen burst 854, the disc 856, the flight's 857, the slam's 858, the
// aura 860 and the beams 863.
#include <initializer_list>

#include "tools/datakit/content/fighters/elbrin/elbrin_pattern.h"

using namespace elbrin_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelCard = 50;

constexpr Hit kDiveHit{{-40, -110, 130, 30}, 300, 950, 16, 5, 1, 150, kMid};
constexpr Hit kPointBlankHit{{-20, -160, 150, 0}, 160, 970, 14, 3, 1, 50, kMid};
constexpr ObjectHit kVolleyShotHit{{-30, -30, 30, 80}, 110, 10, 3};
constexpr ObjectHit kRunnerHit{{-60, -170, 60, 10}, 320, 18, 6};
constexpr ObjectHit kOrbShotHit{{-25, -25, 25, 70}, 90, 10, 3};
constexpr ObjectHit kRingShotHit{{-30, -30, 30, 80}, 100, 10, 3};
constexpr Hit kFlightHit{{-60, -170, 90, 0}, 260, 950, 16, 5, 1, 100, kMid};
constexpr Hit kFlightLandingHit{{-80, -150, 140, 0}, 300, 950, 18, 6, 1, 300, kMid};
constexpr Hit kCardDashHit{{0, -150, 120, -20}, 200, 900, 16, 5, 1, 300, kMid};
constexpr ObjectHit kSprayShotHit{{-25, -25, 25, 70}, 80, 10, 3};
constexpr ObjectHit kCardFlashHit{{-120, -120, 120, 220}, 300, 18, 6};
constexpr ObjectHit kDiscHit{{-80, -30, 80, 30}, 110, 12, 4};
constexpr ObjectHit kSlamHit{{-60, -160, 320, 10}, 420, 20, 8};
constexpr ObjectHit kChargeHit{{-80, -40, 80, 200}, 200, 16, 5};
constexpr ObjectHit kCardBeamHit{{0, -30, 60, 30}, 90, 10, 3};

PatternSequence Plain(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelCard);
}

PatternSequence Looping(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelCard);
}

PatternSequence CardLanding() {
    return Run(Frames(kPoseCrouch, {3, 4}), kLevelCard);
}

// The sequences of the volley: the marker on his effect point 220 above him while it charges.
std::vector<PatternSequence> VolleySequences() {
    return {WithEffectPoint(Plain(kPoseGuard, {4, 4, 4}), 0, 220),
            WithEffectPoint(Plain(kPoseGuard, {4, 4, 4, 4}), 0, 220), Plain(kPoseGuard, {3, 3, 3}),
            Looping(kPoseGuard, {4, 4})};
}

void AddFirstCards(PatternManifest& manifest) {
    std::vector<PatternSequence> volley = VolleySequences();
    volley.push_back(Plain(kPoseStand, {4, 4, 6}));
    manifest.actions.push_back({600, volley});
    std::vector<PatternSequence> airVolley = VolleySequences();
    airVolley.push_back(Looping(kPoseJump, {4, 4}));
    airVolley.push_back(CardLanding());
    manifest.actions.push_back({650, airVolley});
    manifest.actions.push_back({601,
                                {Plain(kPoseGuard, {3, 3, 3}), Plain(kPoseGuard, {4, 4, 4}),
                                 Plain(kPoseWalk, {3, 3, 4, 4, 6}), Plain(kPoseStand, {4, 6})}});
    manifest.actions.push_back({602, {Plain(kPoseGuard, {3, 3, 3, 3, 3, 4, 6, 6, 8, 8})}});
    manifest.actions.push_back(
        {652, {Plain(kPoseJump, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6}), CardLanding()}});
    manifest.actions.push_back(
        {603,
         {Plain(kPoseCrouch, {3, 3, 4}), Plain(kPoseJump, {4, 4, 4, 4, 4, 4, 4, 4}),
          Plain(kPoseJump, {3, 3, 3, 4, 4, 4, 6, 6}), Timed(kPoseJump, 2, 4, 0, 2, &kDiveHit, kLevelCard, kLoop),
          CardLanding(), Timed(kPoseGuard, 2, 4, 0, 2, &kPointBlankHit, kLevelCard, kLoop),
          Looping(kPoseJump, {4, 4})}});
    const std::vector<PatternSequence> ring = {Plain(kPoseGuard, {3, 3, 3}), Plain(kPoseGuard, {4, 4, 4}),
                                               Plain(kPoseGuard, {3, 3}), Looping(kPoseGuard, {4, 4})};
    std::vector<PatternSequence> groundRing = ring;
    groundRing.push_back(Plain(kPoseStand, {4, 4, 6}));
    manifest.actions.push_back({605, groundRing});
    std::vector<PatternSequence> airRing = ring;
    airRing.push_back(Plain(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 6}));
    airRing.push_back(CardLanding());
    manifest.actions.push_back({655, airRing});
}

PatternSequence Piece() {
    return ObjectSequence({3, 3}, kLoop);
}

// An object of `count` looping sequences, the one of `hitting` with its hit.
PatternAction CardObject(int32_t id, int count, int hitting, const ObjectHit& hit) {
    PatternAction action{id, {}};
    for (int s = 0; s < count; ++s)
        action.sequences.push_back(s == hitting ? ObjectSequence({3, 3}, kLoop, &hit) : Piece());
    return action;
}

void AddSecondCards(PatternManifest& manifest) {
    // 604, 654: the charge on his effect point 300 above him, the spray held in 1, the signal at 10
    // of 2.
    const PatternSequence charge = WithEffectPoint(Plain(kPoseGuard, {3, 3, 3, 3, 4, 4}), 0, 300);
    const PatternSequence spray = WithEffectPoint(Looping(kPoseGuard, {4, 4}), 0, 300);
    manifest.actions.push_back(
        {604, {charge, spray, WithEffectPoint(Plain(kPoseStand, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6, 6, 8}), 0, 300),
               Plain(kPoseStand, {4, 6})}});
    std::vector<PatternFrame> hang = Frames(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    for (int i = 0; i < 16; ++i)
        hang.push_back(PoseFrame(kPoseJump, 4));
    manifest.actions.push_back({654,
                                {charge, spray, WithEffectPoint(Run(std::move(hang), kLevelCard), 0, 300),
                                 Looping(kPoseJump, {4, 4}), CardLanding()}});
    // 606: the disc at the start of 3, sequence 4 held 149 frames.
    manifest.actions.push_back(
        {606,
         {Plain(kPoseGuard, {3, 3, 3}), Plain(kPoseGuard, {4, 4, 4}), Plain(kPoseGuard, {4, 4}),
          Plain(kPoseGuard, {3, 3, 3}), Looping(kPoseGuard, {4, 4}), Plain(kPoseStand, {4, 6})}});
    // 607: the flight in 1 (striking, held 47 frames), its end in 2 (striking from 1, falling from
    // 11), the fall 3, the landing 4.
    std::vector<PatternFrame> flightEnd;
    for (int i = 0; i < 14; ++i)
        flightEnd.push_back(i >= 1 && i <= 3 ? Active(kPoseJump, 3, kFlightLandingHit) : PoseFrame(kPoseJump, 3));
    manifest.actions.push_back({607,
                                {Plain(kPoseGuard, {3, 3, 3, 3, 4}),
                                 WithEffectPoint(Timed(kPoseJump, 2, 4, 0, 2, &kFlightHit, kLevelCard, kLoop), 0, 100),
                                 Run(std::move(flightEnd), kLevelCard), Looping(kPoseJump, {4, 4}), CardLanding()}});
    // 608: the leap in 1 (held to the landing), the landing 2 (the burst point fades from 10).
    manifest.actions.push_back({608,
                                {Plain(kPoseCrouch, {3, 3, 3, 4}), WithEffectPoint(Looping(kPoseJump, {3, 3}), 0, 100),
                                 Plain(kPoseCrouch, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6})}});
    // 610, 660: declared at 3, the aura entering 1.
    for (int32_t id : {610, 660})
        manifest.actions.push_back(
            {id, {Plain(id == 610 ? kPoseGuard : kPoseJump, {3, 3, 3, 4}), Plain(kPoseGuard, {4, 4, 4, 4, 6, 6})}});
    // 613, 663: declared entering 1, the beams at 2 of 2 on his effect point, held through 3.
    for (int32_t id : {613, 663})
        manifest.actions.push_back(
            {id,
             {Plain(kPoseGuard, {3, 3, 3}), Plain(kPoseGuard, {4, 4, 4}),
              WithEffectPoint(Plain(kPoseGuard, {3, 3, 3, 4}), 60, 120),
              WithEffectPoint(Looping(kPoseGuard, {4, 4}), 60, 120), Plain(kPoseStand, {4, 6})}});
    // 695: the burst at 3. 696: the dash from 4, striking at 5 and 6, the glow at 6.
    manifest.actions.push_back({695, {Plain(kPoseGuard, {3, 3, 3, 4, 6, 6})}});
    std::vector<PatternFrame> dash = Frames(kPoseWalk, {2, 2, 2, 2, 3});
    dash.push_back(Active(kPoseWalk, 3, kCardDashHit));
    dash.push_back(Active(kPoseWalk, 3, kCardDashHit));
    dash.push_back(After(kPoseStand, 4));
    dash.push_back(After(kPoseStand, 4));
    manifest.actions.push_back({696, {WithEffectPoint(Run(std::move(dash), kLevelCard), 60, 80)}});
}

void AddFirstCardObjects(PatternManifest& manifest) {
    // 850: 0 the marker, 1 a flash, 2, 3 particles, 4 the burst, 5 the shot, 8, 9 fragments.
    manifest.actions.push_back(CardObject(850, 10, 5, kVolleyShotHit));
    // 851: 0 the held piece, 1, 4 flashes, 2, 3 particles, 5, 6 the masked columns, 8, 9
    // fragments, 10 the runner, 11..14 marks.
    manifest.actions.push_back(CardObject(851, 15, 10, kRunnerHit));
    // 852, 855: 0 the halo, 1 the orb, 2, 3 particles, 4, 6 flashes, 5 the shot, 7 a ring, 8..11
    // fragments.
    manifest.actions.push_back(CardObject(852, 12, 5, kOrbShotHit));
    manifest.actions.push_back(CardObject(855, 12, 5, kRingShotHit));
}

void AddSecondCardObjects(PatternManifest& manifest) {
    // 854: 0 the charge, 1 a ring, 2, 3 particles, 4 the shot, 5 stopped, 6 set off again, 7
    // breaking, 8..11 fragments, 12 the hit flash, 13 the burst, 14 the flash over the view, 15 a
    // shot's marker.
    PatternAction burst = CardObject(854, 16, 4, kSprayShotHit);
    burst.sequences[6] = ObjectSequence({3, 3}, kLoop, &kSprayShotHit);
    burst.sequences[12] = ObjectSequence({3, 3}, kLoop, &kCardFlashHit);
    manifest.actions.push_back(burst);
    // 856: 0 the disc (its box grows with it), 1 orbiting particles, 4, 6 flashes, 5 a shot, 7 a
    // ring, 10, 11 orbiting fragments.
    PatternAction disc = CardObject(856, 12, 0, kDiscHit);
    disc.sequences[5] = ObjectSequence({3, 3}, kLoop, &kOrbShotHit);
    manifest.actions.push_back(disc);
    // 857, 858: the pieces of the flight and the slam; 858's burst point 0 reaches its frame 1
    // once and lasts until it has faded.
    manifest.actions.push_back(CardObject(857, 10, -1, kSlamHit));
    PatternAction slam = CardObject(858, 10, -1, kSlamHit);
    slam.sequences[0] = ObjectSequence({3, 60}, kOnce, &kSlamHit);
    manifest.actions.push_back(slam);
    // 860: 0 the aura, 1, 4 flashes (4 hitting), 2, 3 particles, 6 a delayed charge, 8, 9
    // fragments.
    manifest.actions.push_back(CardObject(860, 10, 4, kChargeHit));
    // 863: 0 the beam (its box from root to tip), 1 the root, 2 the tip.
    manifest.actions.push_back(CardObject(863, 3, 0, kCardBeamHit));
}

}  // namespace

void AddElbrinSpellCardActions(PatternManifest& manifest) {
    AddFirstCards(manifest);
    AddSecondCards(manifest);
    AddFirstCardObjects(manifest);
    AddSecondCardObjects(manifest);
}
