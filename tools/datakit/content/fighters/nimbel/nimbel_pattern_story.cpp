// Nimbel's story and scenario actions and their objects, with the sequences their handlers move
// between. The story attacks gather in a short sequence and a held one (left after the length
// the handler sets), act as the next held one begins and recover in a short last one; the final
// card jumps in 1..3 and lands in 4, declares as 751's held sequence 1 begins, and 752 settles the
// round 240 ticks into its sequence 1. Every frame of the story actions carries the point the
// gathering sparks close in on. The scenario's pose 788 has seven sequences; its landing 795 and
// run-ins 797 and 798 fall in held sequences until they land. Objects: the held sequences loop
// until their handler moves the object on; the chains the handlers rely on run by themselves
// (910's streak 7 -> 8 -> 9, where it is removed; 930's 8 -> 9 and 11 -> 12, which lead back to
// circling; 940's 6 -> 7 -> 8 -> 9 ...).
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr ObjectHit kVolleyStriker{{-30, -30, 30, 30}, 200, 14, 5};
constexpr ObjectHit kVolleyShot{{-16, -8, 16, 8}, 60, 8, 3};
constexpr ObjectHit kDiveBurst{{-60, -60, 60, 60}, 250, 16, 6};
constexpr ObjectHit kRingStriker{{-24, -24, 24, 24}, 120, 12, 4};
constexpr ObjectHit kRingBurst{{-70, -70, 70, 70}, 150, 14, 5};
constexpr ObjectHit kBeamRay{{0, -24, 960, 24}, 40, 8, 3};
constexpr ObjectHit kSwarm{{-20, -20, 20, 20}, 80, 10, 4};
constexpr ObjectHit kFinalStrike{{-120, -20, 120, 20}, 180, 14, 5};
constexpr ObjectHit kFallingShot{{-14, -14, 14, 14}, 70, 8, 3};

// A story sequence of `count` frames of one pose, each with the gathering point ahead and above.
PatternSequence Story(Pose pose, int count, int16_t duration, bool loop = kOnce) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(stand_in_pattern::attacks::WithSpawnPoint(PoseFrame(pose, duration), 40, 160));
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelStory, kLevelStory + 1);
}

// A shot: frame 0 flies and hits until its handler moves it into frame 1, where it fades.
PatternSequence Shot(const ObjectHit& hit) {
    PatternSequence sequence = ObjectShape({200, 40}, &hit, kLoop);
    sequence.frames[1].attackBoxes.clear();
    return sequence;
}

void AddHeld(std::vector<PatternSequence>& sequences, int count, const ObjectHit* hit = nullptr) {
    for (int i = 0; i < count; ++i)
        sequences.push_back(HeldShape(hit));
}

void AddStoryActions(PatternManifest& manifest) {
    const PatternSequence gather = Story(kPoseGuard, 4, 4);
    const PatternSequence hold = Story(kPoseGuard, 2, 4, kLoop);
    const PatternSequence act = Story(kPoseStand, 3, 4);
    const PatternSequence recover = Story(kPoseStand, 3, 6);
    // 710: wind-up, the held pause (the striker as it begins), recovery.
    PutAction(manifest, {710, {gather, hold, recover}});
    // 711, 720, 740: gather (0, 1), act (2), hold (3, the objects as it begins), recover (4).
    for (int32_t id : {711, 720, 740})
        PutAction(manifest, {id, {gather, hold, act, hold, recover}});
    // 730: crouch (0), the jump back (1), gather (2, 3), the rings as the held 5 begins, then 7
    // hands over to the relocation 731: wind-up (0), the flight (1), arrival (2).
    PutAction(manifest, {730,
                         {Story(kPoseCrouch, 2, 4), Story(kPoseJump, 5, 4), gather, hold, act, hold, recover,
                          Story(kPoseJump, 2, 4)}});
    PutAction(manifest, {731, {Story(kPoseJump, 2, 4), Story(kPoseJump, 2, 4, kLoop), Story(kPoseJump, 2, 6)}});
    // 750: crouch (0), the jump (1..3, 3 held until the landing), the landing (4).
    PutAction(manifest, {750,
                         {Story(kPoseCrouch, 3, 4), Story(kPoseJump, 2, 4), Story(kPoseJump, 2, 4),
                          Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 3, 6)}});
    // 751: raise (0), the card held (1) until the countdown runs out; 752: a bow (0), the long
    // pose of the end (1, 300 ticks), then held.
    PutAction(manifest, {751, {Story(kPoseStand, 4, 4), Story(kPoseGuard, 2, 8, kLoop)}});
    PutAction(manifest, {752, {Story(kPoseStand, 3, 6), Story(kPoseCrouch, 3, 100), Story(kPoseCrouch, 2, 20, kLoop)}});
    // 770, 771: the declaration at frame 6.
    for (int32_t id : {770, 771})
        PutAction(manifest, {id, {Story(kPoseGuard, 10, 4), Story(kPoseStand, 2, 6)}});
    // 788: the scene's poses; scenario codes 401..403 enter it at its sequences 2, 4 and 6.
    PutAction(manifest,
              {788,
               {Story(kPoseStand, 3, 6), Story(kPoseGuard, 3, 6), Story(kPoseStand, 3, 6), Story(kPoseGuard, 3, 6),
                Story(kPoseCrouch, 3, 6), Story(kPoseGuard, 3, 6), Story(kPoseStand, 3, 6)}});
    PutAction(manifest, {795, {Story(kPoseJump, 2, 4, kLoop), Story(kPoseCrouch, 2, 6)}});
    // 797, 798: the leap in (0..2, 2 held until the landing), the run to the mark (3).
    for (int32_t id : {797, 798})
        PutAction(manifest, {id,
                             {Story(kPoseJump, 2, 3), Story(kPoseJump, 2, 3), Story(kPoseJump, 2, 4, kLoop),
                              Story(kPoseWalk, 6, 4)}});
}

void AddObject(PatternManifest& manifest, int32_t id, std::vector<PatternSequence> sequences) {
    manifest.actions.push_back({id, std::move(sequences)});
}

void AddStoryObjects(PatternManifest& manifest) {
    // 900: out, turn, (2), volley, dive, knocked away, tether, pushed back.
    AddObject(
        manifest, 900,
        {HeldShape(&kVolleyStriker), HeldShape(&kVolleyStriker), Once({4, 4}, &kVolleyStriker),
         HeldShape(&kVolleyStriker), HeldShape(&kVolleyStriker), HeldShape(), HeldShape(), HeldShape(&kVolleyStriker)});
    // 901: seven shots, seven flashes.
    std::vector<PatternSequence> shots;
    for (int i = 0; i < 7; ++i)
        shots.push_back(Shot(kVolleyShot));
    AddHeld(shots, 7);
    AddObject(manifest, 901, shots);
    // 902: thrown, spent, burst, the two glows (4 then 5 and the trail's fade end them), trail.
    AddObject(manifest, 902,
              {HeldShape(&kDiveBurst), HeldShape(), HeldShape(&kDiveBurst), Once({10, 10}), Once({6, 6}), Once({2}),
               HeldShape()});
    // 910: ring strikers 0..6, the streak 7 -> 8 -> 9, the large striker 9 (its whole life).
    AddObject(manifest, 910,
              {HeldShape(&kVolleyStriker), HeldShape(&kVolleyStriker), HeldShape(&kVolleyStriker),
               HeldShape(&kVolleyStriker), HeldShape(&kVolleyStriker), HeldShape(), HeldShape(), HeldShape(),
               Once({4, 4}), ObjectShape({300, 300, 300}, &kVolleyStriker, kOnce)});
    // 920: expanding, glowing, knocked away, spent, burst, halo, debris.
    AddObject(manifest, 920,
              {HeldShape(&kRingStriker), HeldShape(&kRingStriker), HeldShape(), HeldShape(), HeldShape(&kRingBurst),
               HeldShape(), HeldShape()});
    // 930: out, stopping, settling, swelling, waiting, circling, the beam (6, 7, 8), the swarm (9,
    // 10, 11), 12..15, debris 16.
    std::vector<PatternSequence> patrol;
    AddHeld(patrol, 8);
    patrol.push_back(Once({6, 6}));
    AddHeld(patrol, 2);
    patrol.push_back(Once({6, 6}));
    AddHeld(patrol, 5);
    for (PatternFrame& frame : patrol[6].frames)
        frame = stand_in_pattern::attacks::WithSpawnPoint(frame, 30, 0);
    AddObject(manifest, 930, patrol);
    // 931: (0), three beams, (4), glow, (6), spark.
    AddObject(manifest, 931,
              {HeldShape(), HeldShape(&kBeamRay), HeldShape(&kBeamRay), HeldShape(&kBeamRay), HeldShape(), HeldShape(),
               HeldShape(), HeldShape()});
    // 932: scattering, charging, (2), knocked away, (4), glow.
    AddObject(manifest, 932,
              {HeldShape(&kSwarm), HeldShape(&kSwarm), HeldShape(), HeldShape(), HeldShape(), HeldShape()});
    std::vector<PatternSequence> sparks;
    AddHeld(sparks, 7);
    AddObject(manifest, 933, sparks);
    AddObject(manifest, 970, sparks);
    // 940: 0..4 unused, growing (5), hovering (6, 60 ticks), marking (7), the volley (8: ring at
    // frame 1, strikes and shower at frame 2), waiting (9), (10), 11 round again.
    std::vector<PatternSequence> striker;
    AddHeld(striker, 6);
    striker.push_back(Once({30, 30}));
    striker.push_back(HeldShape());
    striker.push_back(Once({10, 10, 30}));
    striker.push_back(HeldShape());
    striker.push_back(Once({10}));
    striker.push_back(HeldShape());
    AddObject(manifest, 940, striker);
    // 941: particle, mark, three strikes, falling shot.
    AddObject(manifest, 941,
              {HeldShape(), HeldShape(), HeldShape(&kFinalStrike), HeldShape(&kFinalStrike), HeldShape(&kFinalStrike),
               HeldShape(&kFallingShot)});
    // 942: burst, ring flash, debris.
    AddObject(manifest, 942, {HeldShape(), HeldShape(), HeldShape()});
    // 999: falling, lying, waiting, rising, flying off (for 240 ticks).
    AddObject(manifest, 999, {HeldShape(), Once({30}), HeldShape(), Once({10}), Once({120, 120})});
}

}  // namespace

void AddNimbelStoryActions(PatternManifest& manifest) {
    AddStoryActions(manifest);
    AddStoryObjects(manifest);
}
