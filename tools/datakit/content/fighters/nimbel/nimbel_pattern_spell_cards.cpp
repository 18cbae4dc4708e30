// Nimbel's spell cards 600-611, the air cards 652, 657, 659 and 660, the system-card actions 695
// and 696, and the strikers of the cards 850-861. Frame numbers below are the handlers':
// - 600, 603 declare as sequence 1 begins (held 39 frames) and throw at frame 2 of sequence 2;
// - 601, 604 declare at frame 2 and send their ring at 6; their hold (1) passes frame 2 again
//   every loop, which must not declare again; 607 declares at 4 and sends its striker at 9, its
//   recovery passing frame 4 again;
// - 602, 605 declare at 3 and send at 4, hold in 1 and 2; 652 the same at 5 and 6, falling from
//   sequence 4 and landing in 5;
// - 606 declares at 2 and launches its pairs through the hold of 1;
// - 657 declares at 2, sends its striker as 1 begins, falls in 2 and 3 and lands in 4;
// - 608 declares at 3 and holds its stance in 1; 609 and 659 declare at 2 and hold 1 for 120
//   frames (659 falls in 3 and 4 and lands in 5);
// - 610 declares at 3, scatters through 1 and strikes at frame 4 of 2; 660 declares at 2, scatters
//   through 1 and 2, falls in 3 and lands in 4;
// - 611 declares at 3 on its frame point and drops its walkers through 1.
// 695 bursts at 7; 696 slides out at 8 and strikes at 9. Cards are level 100: nothing cancels them.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpellCard = 100;
constexpr int16_t kLevelSystemCard = 60;

constexpr Hit kClosingStrike{{0, -140, 130, -20}, 400, 850, 18, 8, 2, 600, kMid};
constexpr Hit kCardBurst{{-70, -130, 70, 10}, 600, 800, 18, 8, 2, 600, kMid};
constexpr Hit kGuardStrike{{10, -110, 120, -30}, 500, 800, 18, 8, 1, 600, kMid};

constexpr ObjectHit kBurstCore{{-60, -60, 60, 80}, 260, 16, 6};
constexpr ObjectHit kCardRingStriker{{-30, -30, 30, 60}, 160, 12, 4};
constexpr ObjectHit kWideBeam{{0, -60, 960, 120}, 40, 8, 2};
constexpr ObjectHit kCardBeam{{0, -30, 520, 30}, 60, 10, 3};
constexpr ObjectHit kCrossCore{{-40, -40, 40, 40}, 120, 10, 4};
constexpr ObjectHit kStrike{{-40, -40, 40, 60}, 180, 14, 5};
constexpr ObjectHit kSmallBullet{{-14, -14, 14, 40}, 60, 8, 3};
constexpr ObjectHit kTetherLine{{0, -10, 10, 10}, 90, 10, 3};
constexpr ObjectHit kWalkerHit{{-20, -20, 20, 40}, 120, 12, 4};

PatternSequence Card(std::vector<PatternFrame> frames, bool loop = false, int16_t level = kLevelSpellCard) {
    return Sequence(std::move(frames), loop ? 1 : 0, level, static_cast<int16_t>(level + 1));
}

// `count` frames of the pose, each `duration` long.
PatternSequence Poses(Pose pose, int count, int16_t duration, bool loop = false) {
    return Card(std::vector<PatternFrame>(static_cast<size_t>(count), PoseFrame(pose, duration)), loop);
}

// A pose held until the handler moves on; four frames, so that a frame 2 begins again each loop.
PatternSequence Held(Pose pose) {
    return Poses(pose, 4, 4, true);
}

void Put(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    PutAction(manifest, {id, std::move(sequences)});
}

void AddCards(PatternManifest& manifest) {
    for (int32_t id : {600, 603})
        Put(manifest, id, {Poses(kPoseStand, 4, 3), Held(kPoseGuard), Poses(kPoseStand, 5, 4)});
    for (int32_t id : {601, 604})
        Put(manifest, id, {Poses(kPoseGuard, 8, 3), Held(kPoseGuard), Poses(kPoseStand, 2, 6)});
    for (int32_t id : {602, 605})
        Put(manifest, id,
            {Poses(kPoseStand, 6, 3), Held(kPoseGuard), Held(kPoseGuard), Poses(kPoseStand, 2, 6)});
    Put(manifest, 652,
        {Poses(kPoseJump, 8, 3), Held(kPoseJump), Held(kPoseJump), Poses(kPoseJump, 2, 4), Held(kPoseJump),
         Poses(kPoseCrouch, 2, 5)});
    Put(manifest, 606, {Poses(kPoseGuard, 4, 3), Held(kPoseGuard), Poses(kPoseStand, 2, 6)});
    Put(manifest, 607, {Poses(kPoseGuard, 12, 3), Poses(kPoseStand, 6, 4)});
    Put(manifest, 657,
        {Poses(kPoseJump, 4, 3), Held(kPoseJump), Poses(kPoseJump, 2, 4), Held(kPoseJump), Poses(kPoseCrouch, 2, 5)});
    Put(manifest, 608, {Poses(kPoseGuard, 5, 3), Held(kPoseGuard), Poses(kPoseStand, 2, 6)});
    // 609: the placed strikers act through the 120 frames of sequence 1.
    Put(manifest, 609, {Poses(kPoseGuard, 4, 3), Poses(kPoseGuard, 6, 20), Held(kPoseStand), Poses(kPoseStand, 2, 6)});
    Put(manifest, 659,
        {Poses(kPoseJump, 4, 3), Poses(kPoseJump, 6, 20), Held(kPoseJump), Poses(kPoseJump, 2, 4), Held(kPoseJump),
         Poses(kPoseCrouch, 2, 5)});
    std::vector<PatternFrame> strike(7, PoseFrame(kPoseStand, 3));
    strike[4] = Active(kPoseStand, 4, kClosingStrike);
    Put(manifest, 610, {Poses(kPoseGuard, 5, 3), Held(kPoseGuard), Card(strike)});
    // 660: the scatter's first part (40 frames) and its hold; a fall that runs out in the air ends
    // in the ordinary fall.
    Put(manifest, 660,
        {Poses(kPoseJump, 5, 3), Poses(kPoseJump, 4, 10), Held(kPoseJump), Poses(kPoseJump, 3, 10),
         Poses(kPoseCrouch, 2, 5)});
    PatternSequence declaration = Poses(kPoseGuard, 5, 3);
    for (PatternFrame& frame : declaration.frames)
        frame = WithSpawnPoint(frame, 20, 120);
    Put(manifest, 611, {declaration, Held(kPoseGuard), Poses(kPoseStand, 2, 6)});
    // The system cards.
    std::vector<PatternFrame> burst(10, PoseFrame(kPoseStand, 3));
    burst[7] = Active(kPoseStand, 4, kCardBurst);
    Put(manifest, 695, {Card(burst, false, kLevelSystemCard)});
    std::vector<PatternFrame> counter(12, PoseFrame(kPoseGuard, 3));
    counter[9] = Active(kPoseStand, 3, kGuardStrike);
    counter[10] = Active(kPoseStand, 3, kGuardStrike);
    Put(manifest, 696, {Card(counter, false, kLevelSystemCard)});
}

// ---- The strikers ----

PatternSequence Hitting(const ObjectHit& hit) {
    return HeldShape(&hit);
}

// A beam: frame 0 opens (without hitting), 1 fires along its angle, 2 closes; the handler moves it
// from frame to frame.
PatternSequence BeamFrames(const ObjectHit& hit) {
    PatternSequence beam = ObjectShape({400, 400, 400}, &hit, kLoop);
    beam.frames[0].attackBoxes.clear();
    beam.frames[2].attackBoxes.clear();
    for (PatternFrame& frame : beam.frames)
        frame.stateFlags |= kRotatedAttackBoxes;
    return beam;
}

// A beam that fires while it is open (its handler disarms it while it opens and closes).
PatternSequence OpenBeam(const ObjectHit& hit) {
    PatternSequence beam = HeldShape(&hit);
    for (PatternFrame& frame : beam.frames)
        frame.stateFlags |= kRotatedAttackBoxes;
    return beam;
}

void AddStrikers(PatternManifest& manifest) {
    // 850: 0 flight, 1 spent, 2 the core (it fades), 3 ring, 4 flare, 5 fragment; 853 the same, its
    // core gone when its pattern runs out into 3.
    manifest.actions.push_back(
        {850, {HeldShape(), HeldShape(), Hitting(kBurstCore), HeldShape(), HeldShape(), HeldShape()}});
    manifest.actions.push_back({853,
                                {HeldShape(), HeldShape(), ObjectShape({10, 10, 10, 10}, &kBurstCore, kOnce),
                                 HeldShape(), HeldShape(), HeldShape()}});
    // 851: 0 ride, 1 spin, 2 home, 3 knocked away, 4 tether, 5 glow; 854 adds the outer glow 6.
    manifest.actions.push_back(
        {851,
         {Hitting(kCardRingStriker), Hitting(kCardRingStriker), HeldShape(), HeldShape(), HeldShape(), HeldShape()}});
    manifest.actions.push_back({854,
                                {Hitting(kCardRingStriker), Hitting(kCardRingStriker), HeldShape(), HeldShape(),
                                 HeldShape(), HeldShape(), HeldShape()}});
    // 852, 855: 0 approach, 1 hold, 2 leaving, 3 home, 4 knocked away, 5 charger, 6 beam, 7 spark.
    for (int32_t id : {852, 855})
        manifest.actions.push_back({id,
                                    {HeldShape(), HeldShape(), Once({4, 4}), HeldShape(), HeldShape(), HeldShape(),
                                     OpenBeam(kWideBeam), HeldShape()}});
    // 856: 0 out, 1 turn, 2 into the fire, 3 fire, 4 leaving, 5 home, 6 knocked away, 7 tether,
    // 8 beam, 9 its glow.
    manifest.actions.push_back({856,
                                {HeldShape(), HeldShape(), Once({4, 4}), HeldShape(), Once({4, 4}), HeldShape(),
                                 HeldShape(), HeldShape(), BeamFrames(kCardBeam), HeldShape()}});
    // 857: 0 out, 1 fire, 2 a beam of the cross, 3 core, 4 ring, 5 knocked away, 6 home, 7 tether,
    // 8 closing.
    manifest.actions.push_back({857,
                                {HeldShape(), HeldShape(), OpenBeam(kCardBeam), Hitting(kCrossCore), HeldShape(),
                                 HeldShape(), HeldShape(), HeldShape(), HeldShape()}});
    // 858: the striker 0..16 (the attacks run through their chains: 2 -> 3, 3 -> 4, 5 -> 6, 9 -> 10,
    // 11 -> 12, 13 -> 14), its pieces 20..37.
    PatternAction steered{858, {}};
    std::vector<PatternSequence>& s = steered.sequences;
    s.push_back(HeldShape());                                                         // 0 slow
    s.push_back(HeldShape());                                                         // 1 fast
    s.push_back(ObjectShape({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, &kStrike, kOnce));        // 2 lunge
    s.push_back(Once({3, 3, 3}));                                                     // 3 wind-up
    s.push_back(Hitting(kStrike));                                                    // 4 thrust
    s.push_back(Once({4, 4}));                                                        // 5 recovery
    s.push_back(HeldShape());                                                         // 6 spin
    s.push_back(Hitting(kStrike));                                                    // 7 dive
    s.push_back(HeldShape());                                                         // 8 drift
    s.push_back(Once({3, 3, 3}));                                                     // 9 crouch
    s.push_back(Hitting(kStrike));                                                    // 10 rising spin
    s.push_back(Once({3, 3}));                                                        // 11 aim
    s.push_back(HeldShape());                                                         // 12 shoot
    s.push_back(Once({3, 3}));                                                        // 13 beam aim
    s.push_back(HeldShape());                                                         // 14 beam
    s.push_back(HeldShape());                                                         // 15 knocked away
    s.push_back(HeldShape());                                                         // 16 home
    for (int i = 17; i <= 25; ++i)
        s.push_back(HeldShape());  // 17-19 unused, 20 tether, 21 streak, 22 trail, 23 glow, 24 companion, 25
    for (int i = 26; i <= 32; ++i) {
        PatternSequence bullet = ObjectShape({200, 40}, &kSmallBullet, kLoop);
        bullet.frames[1].attackBoxes.clear();
        s.push_back(bullet);  // 26-32 bullets
    }
    s.push_back(HeldShape());                 // 33 charger
    s.push_back(OpenBeam(kWideBeam));         // 34 beam
    s.push_back(HeldShape());                 // 35 burst ring
    s.push_back(HeldShape());                 // 36 burst flare
    s.push_back(Hitting(kBurstCore));         // 37 burst core
    manifest.actions.push_back(steered);
    // 859: 1 spinning (into 2 by itself), 2 throwing sparks, 3 knocked away, 4 thick tether (its
    // length is an extra box of the handler's), 5 glow, 6 spark.
    manifest.actions.push_back({859,
                                {HeldShape(), ObjectShape({10, 10}, &kStrike, kOnce), Hitting(kStrike), HeldShape(),
                                 Hitting(kTetherLine), HeldShape(), HeldShape()}});
    // 860: 0 backing off (into the lunge by itself), 1 lunge, 2 fade, 3 knocked away, 4 streak,
    // 5 flash.
    manifest.actions.push_back(
        {860, {Once({4, 4}), Hitting(kStrike), HeldShape(), HeldShape(), HeldShape(), HeldShape()}});
    // 861: 0 and 1 the large walker, 2 burst core, 3 ring, 4 flare, 5 column, 6 spent, 7 leap,
    // 8 hop, 9 and 10 the small walkers.
    manifest.actions.push_back(
        {861,
         {Hitting(kWalkerHit), Hitting(kWalkerHit), Hitting(kBurstCore), HeldShape(), HeldShape(), HeldShape(),
          HeldShape(), Hitting(kWalkerHit), Hitting(kWalkerHit), Hitting(kWalkerHit), Hitting(kWalkerHit)}});
}

}  // namespace

void AddNimbelSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddStrikers(manifest);
}
