// Nimbel's objects: the bullets and sparkles 800 and 806, the field striker 801, the shooting
// striker 803 and its shards 804, the thrown striker 805 and its beam 807, the pursuing striker
// 825, the striker of the normals 849 and the guard flash 998, each with the sequences its handler
// moves between. Sequences a handler stays in until it moves the object on (a flight, a wait, a
// placed striker, a home flight, a fade) loop; the chains the handlers rely on (a dart's 1 -> 2 -> 3,
// a satellite's 6 -> 7 ...) run by themselves.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;

namespace {

// The boxes reach further below the object than above it, so that strikers level with his hands
// meet a standing opponent.
constexpr ObjectHit kBullet{{-14, -14, 14, 40}, 60, 8, 3};
constexpr ObjectHit kShard{{-14, -14, 14, 40}, 50, 8, 3};
constexpr ObjectHit kField{{-40, -40, 40, 60}, 80, 10, 4};
constexpr ObjectHit kThrownBeam{{0, -30, 520, 40}, 70, 10, 4};
constexpr ObjectHit kStriker{{-30, -30, 30, 60}, 200, 14, 5};
constexpr ObjectHit kDart{{-30, -30, 30, 60}, 350, 16, 6};
constexpr ObjectHit kCircling{{-40, -40, 40, 60}, 250, 14, 5};

PatternSequence Shape(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop) {
    return ObjectShape(durations, hit, loop);
}

// A flying shot: frame 0 flies (and hits) until its handler bursts it into frame 1.
PatternSequence Flying(const ObjectHit& hit) {
    PatternSequence sequence = Shape({200, 40}, &hit, kLoop);
    sequence.frames[1].attackBoxes.clear();
    return sequence;
}

void AddRepeated(PatternAction& action, int count, const PatternSequence& sequence) {
    for (int i = 0; i < count; ++i)
        action.sequences.push_back(sequence);
}

// 800, 806: seven bullet shapes, then their sparkles; 804: seven shard shapes, then fragments.
PatternAction Shots(int32_t id, const ObjectHit& hit) {
    PatternAction action{id, {}};
    AddRepeated(action, 7, Flying(hit));
    AddRepeated(action, 7, HeldShape());
    return action;
}

// 849 by sequence.
PatternAction NormalsStriker() {
    PatternAction action{849, {}};
    std::vector<PatternSequence>& s = action.sequences;
    s.push_back(HeldShape());                             // 0
    s.push_back(Shape({3, 3}, &kDart, kOnce));            // 1 dart out
    s.push_back(Shape({3, 3, 3, 3}, &kDart, kOnce));      // 2 dart striking
    s.push_back(HeldShape());                             // 3 home
    s.push_back(HeldShape());                             // 4 knocked away
    s.push_back(HeldShape());                             // 5 streak
    s.push_back(Shape({3, 3, 3}, nullptr, kOnce));        // 6 satellite
    s.push_back(HeldShape());                             // 7 satellite, flashed
    s.push_back(Shape({3, 6, 14}, &kStriker, kLoop));     // 8 first striker of 302
    s.push_back(HeldShape());                             // 9 flash
    s.push_back(HeldShape());                             // 10 tether
    s.push_back(Shape({3, 3}, &kStriker, kOnce));         // 11 thrust
    s.push_back(Shape({6, 6}, &kStriker, kLoop));         // 12 thrust back
    s.push_back(HeldShape());                             // 13 slash
    s.push_back(Shape({3, 3, 3}, nullptr, kOnce));        // 14 satellite of 307
    s.push_back(HeldShape());                             // 15 satellite of 307, flashed
    s.push_back(Shape({3, 6, 14}, &kStriker, kLoop));     // 16 main striker of 307
    s.push_back(Shape({3, 3}, &kStriker, kOnce));         // 17 burst-out of 308
    s.push_back(Shape({10, 10, 10}, &kStriker, kLoop));   // 18 burst out
    s.push_back(Shape({3, 3}, &kDart, kOnce));            // 19 dash dart
    s.push_back(Shape({3, 3, 3, 3}, &kDart, kOnce));      // 20 dash dart striking
    s.push_back(Shape({15, 15, 15}, &kCircling, kLoop));  // 21 circling behind
    s.push_back(HeldShape());                             // 22 glow
    s.push_back(Shape({15, 15, 15}, &kCircling, kLoop));  // 23 circling in front
    s.push_back(Shape({3, 3}, &kStriker, kOnce));         // 24 burst-out of 309
    s.push_back(Shape({10, 10}, &kStriker, kLoop));       // 25 burst out
    s.push_back(Shape({3, 6, 14}, &kStriker, kLoop));     // 26 second striker of 302
    return action;
}

}  // namespace

PatternSequence nimbel_pattern::ObjectShape(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop) {
    return ObjectSequence(durations, loop, hit);
}

PatternSequence nimbel_pattern::HeldShape(const ObjectHit* hit) {
    return ObjectShape({4, 4}, hit, true);
}

PatternSequence nimbel_pattern::Once(std::initializer_list<int16_t> durations, const ObjectHit* hit) {
    return ObjectShape(durations, hit, kOnce);
}

void AddNimbelObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back(Shots(800, kBullet));
    // 801: 0..4 unused, 5 home, 6 knocked away, 7 dash, 8 and 9 braking, 10 field, 11 ray, 12 pulse.
    PatternAction field{801, {}};
    AddRepeated(field, 5, HeldShape());
    field.sequences.insert(field.sequences.end(),
                           {HeldShape(), HeldShape(), Shape({4, 4}, nullptr, kOnce), Shape({3, 3}, nullptr, kOnce),
                            HeldShape(), Shape({4, 4}, &kField, kLoop), HeldShape(), HeldShape()});
    manifest.actions.push_back(field);
    // 803: 0 launch, 1 pause, 2 shooting, 3 after the shots, 4 home, 5 knocked away, 6 tether,
    // 7 launch.
    manifest.actions.push_back(
        {803,
         {Shape({4, 4}, &kStriker, kLoop), Shape({2, 2}, nullptr, kOnce), HeldShape(), Shape({4, 4}, nullptr, kOnce),
          HeldShape(), HeldShape(), HeldShape(), Shape({4, 4}, &kStriker, kLoop)}});
    manifest.actions.push_back(Shots(804, kShard));
    // 805: 0 flight, 1 wait, 2 turn, 3 fire, 4 after, 5 home, 6 knocked away, 7 tether, 8 placed,
    // 9 triggered, 10 after the trigger.
    manifest.actions.push_back({805,
                                {Shape({4, 4}, &kStriker, kLoop), HeldShape(), Shape({3, 3}, nullptr, kOnce),
                                 HeldShape(), Shape({4, 4}, nullptr, kOnce), HeldShape(), HeldShape(), HeldShape(),
                                 HeldShape(), Shape({4, 4}, nullptr, kOnce), HeldShape()}});
    manifest.actions.push_back(Shots(806, kBullet));
    // 807: frame 0 widening, 1 hitting, 2 narrowing away.
    PatternSequence beam = Shape({80, 60, 90}, &kThrownBeam, kOnce);
    beam.frames[0].attackBoxes.clear();
    beam.frames[2].attackBoxes.clear();
    beam.frames[1].stateFlags |= kRotatedAttackBoxes;
    manifest.actions.push_back({807, {beam}});
    // 825: 1 attack, 2 home, 3 knocked away, 5 its glow.
    manifest.actions.push_back(
        {825, {HeldShape(), Shape({4, 4}, &kStriker, kLoop), HeldShape(), HeldShape(), HeldShape(), HeldShape()}});
    manifest.actions.push_back(NormalsStriker());
    manifest.actions.push_back({998, {HeldShape(), HeldShape()}});
}
