// Ombrel's spell cards 600-609, 619 and 651, 656, 657, the system-card actions 695 and 696, and the
// objects of the cards 850-859 and 869. Frame numbers below are the handlers': the ground cards
// declare in sequence 0 (600, 601, 602, 603, 605, 606, 619 at 2, 604 and 609 at 1, 607 at 3, 608 at
// 4) and fire at 4 (600, 603, 606), at 7 (602, 605) or as sequence 1 begins (601, 604, 608, 609,
// 619); the sequences a handler leaves by its own count loop (600, 603, 606 and 608 in 2, 601,
// 604, 607 and 609 in 1, 619 in 2 and 3), and each card ends through a short last sequence. 609
// loops its sequence 1 of six frames five times and dashes through 2, striking from its frame 1 to
// 6. The air cards hang, fall and land: 651 falls in 2 (into the fall as 3 begins) and lands in 4,
// 656 falls in 3 and 4 and lands in 5, 657 likewise. 695 bursts at 6, 696 strikes at 4.
//
// The objects loop in every sequence their handlers end, except those that end with their
// animation: 851's orb (4) and 854's emitter (4), 857's beam (12), which hits along the box its
// handler sets, and 859's flash (0), which ends as it passes into 1.
#include <vector>

#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kAuraDash{{-20, -170, 130, 0}, 160, 950, 12, 3, 1, 150, kMid};
constexpr Hit kGuardStrike{{0, -130, 140, -10}, 400, 850, 20, 8, 1, 500, kMid};

// The boxes reach further below an object than above it, so that objects at her hand's height meet
// a standing opponent.
constexpr ObjectHit kCardShot{{-14, -14, 14, 40}, 70, 8, 3};
constexpr ObjectHit kWaveShot{{-16, -16, 16, 40}, 80, 8, 3};
constexpr ObjectHit kSealShot{{-20, -20, 20, 80}, 150, 12, 4};
constexpr ObjectHit kSealBlast{{-120, -120, 120, 120}, 600, 20, 8};
constexpr ObjectHit kCardBeam{{0, -10, 20, 10}, 90, 8, 3};
constexpr ObjectHit kSpiralOrb{{-24, -24, 24, 40}, 100, 10, 4};
// The blades stand on the floor round her and reach up to a standing opponent's head.
constexpr ObjectHit kBlade{{-30, -170, 30, 10}, 100, 10, 4};

PatternSequence Still(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSpell);
}

PatternSequence Waiting(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelSpell);
}

// Frames of the durations, those from `first` to `last` striking with `hit`.
PatternSequence Striking(Pose pose, std::initializer_list<int16_t> durations, size_t first, size_t last,
                         const Hit& hit) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = first; i <= last && i < frames.size(); ++i)
        frames[i] = Active(pose, frames[i].duration, hit);
    return Run(std::move(frames), kLevelSpell);
}

PatternSequence SlowLoop(const ObjectHit* hit = nullptr) {
    return ObjectSequence({4, 4}, true, hit);
}

// 0..3 shots, 4..7 sparks, 8..11 glows.
PatternAction CardShotFamily(int32_t id, const ObjectHit* shot) {
    PatternAction action{id, {}};
    Repeat(action.sequences, 4, SlowLoop(shot));
    Repeat(action.sequences, 8, SlowLoop());
    return action;
}

void AddGroundCards(PatternManifest& manifest) {
    const PatternSequence recover = Still(kPoseStand, {4, 8});
    for (int32_t id : {600, 603, 606})
        manifest.actions.push_back(
            {id,
             {Still(kPoseGuard, {3, 3, 3, 3, 4, 6}), Still(kPoseGuard, {4, 4}), Waiting(kPoseGuard, {6}), recover}});
    manifest.actions.push_back({601, {Still(kPoseGuard, {3, 3, 3, 4}), Waiting(kPoseGuard, {6}), recover}});
    for (int32_t id : {602, 605})
        manifest.actions.push_back({id, {Still(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 4, 8, 8})}});
    manifest.actions.push_back({604, {Still(kPoseCrouch, {3, 3, 4}), Waiting(kPoseGuard, {6}), recover}});
    manifest.actions.push_back(
        {607, {Still(kPoseGuard, {3, 3, 3, 3, 4}), Waiting(kPoseGuard, {6}), Still(kPoseGuard, {2}), recover}});
    manifest.actions.push_back(
        {608,
         {Still(kPoseStand, {3, 3, 3, 3, 3, 4}), Still(kPoseGuard, {4, 4, 4}), Waiting(kPoseGuard, {6}), recover}});
    manifest.actions.push_back({609,
                                {Still(kPoseStand, {3, 3, 4, 4}), Waiting(kPoseGuard, {3, 3, 3, 3, 3, 3}),
                                 Striking(kPoseWalk, {2, 4, 4, 4, 4, 4, 4, 6, 8}, 1, 6, kAuraDash)}});
    manifest.actions.push_back({619,
                                {Still(kPoseGuard, {3, 3, 3, 4}), Still(kPoseGuard, {4, 4}), Waiting(kPoseGuard, {6}),
                                 Waiting(kPoseGuard, {6}), recover}});
}

void AddAirCards(PatternManifest& manifest) {
    const PatternSequence falling = Waiting(kPoseJump, {4});
    const PatternSequence landing = Still(kPoseCrouch, {3, 6});
    manifest.actions.push_back({651,
                                {Still(kPoseJump, {3, 3, 3, 4}), Waiting(kPoseGuard, {6}),
                                 Still(kPoseJump, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), Still(kPoseJump, {4}), landing}});
    manifest.actions.push_back({656,
                                {Still(kPoseJump, {3, 3, 3, 3, 4, 6}), Still(kPoseGuard, {4, 4}),
                                 Waiting(kPoseGuard, {6}), Still(kPoseJump, {4, 4}), falling, landing}});
    manifest.actions.push_back({657,
                                {Still(kPoseJump, {3, 3, 3, 3, 4}), Waiting(kPoseGuard, {6}), Still(kPoseJump, {2}),
                                 Still(kPoseJump, {3, 3, 3, 3}), falling, landing}});
}

void AddSystemCards(PatternManifest& manifest) {
    manifest.actions.push_back({695, {Still(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 6, 8, 8})}});
    manifest.actions.push_back({696, {Striking(kPoseWalk, {2, 2, 2, 2, 3, 3, 3, 6, 8}, 4, 6, kGuardStrike)}});
}

void AddCardObjects(PatternManifest& manifest) {
    // 850, 853: the curling shots.
    for (int32_t id : {850, 853})
        manifest.actions.push_back(CardShotFamily(id, &kCardShot));
    // 851: 1 the wave shot, 2 sparks, 4 the orb at her hand (one pass).
    manifest.actions.push_back(
        {851, {SlowLoop(), SlowLoop(&kWaveShot), SlowLoop(), SlowLoop(), ObjectSequence({70}, false)}});
    // 852: 0 the shot, 1 and 2 sparks, 3 motes, 4 the seal.
    PatternAction drain{852, {SlowLoop(&kSealShot)}};
    Repeat(drain.sequences, 4, SlowLoop());
    manifest.actions.push_back(drain);
    // 854: 1 the wave shot, 2 sparks, 3 puffs, 4 the emitter (one pass), 5 a spark it leaves.
    manifest.actions.push_back({854,
                                {SlowLoop(), SlowLoop(&kWaveShot), SlowLoop(), SlowLoop(), ObjectSequence({240}, false),
                                 ObjectSequence({1}, false)}});
    // 855: 0 the shot, 1 and 2 sparks, 3 motes, 4 the seal, 5 and 6 sparks, 7 the blast, 8 its ring,
    // 9 debris.
    PatternAction blast{855, {SlowLoop(&kSealShot)}};
    Repeat(blast.sequences, 6, SlowLoop());
    blast.sequences.push_back(SlowLoop(&kSealBlast));
    Repeat(blast.sequences, 2, SlowLoop());
    manifest.actions.push_back(blast);
    // 856: 12 the carrier, 13 its trail.
    PatternAction carriers = CardShotFamily(856, &kCardShot);
    Repeat(carriers.sequences, 2, SlowLoop());
    manifest.actions.push_back(carriers);
    // 857: 12 the beam (one pass), 13 its flash, 14 the charge, 15 the ring.
    PatternAction beams = CardShotFamily(857, &kCardShot);
    beams.sequences.push_back(ObjectSequence({40}, false, &kCardBeam));
    Repeat(beams.sequences, 3, SlowLoop());
    manifest.actions.push_back(beams);
    // 858: 1 the orb, 2 its fade, 3 its trail.
    manifest.actions.push_back({858, {SlowLoop(), SlowLoop(&kSpiralOrb), SlowLoop(), SlowLoop()}});
    // 859: 0 the flash (one pass into 1), 1 petals, 2 the aura.
    manifest.actions.push_back({859, {ObjectSequence({4, 4, 4}, false), SlowLoop(), SlowLoop()}});
    // 869: 2 and 4 the blades, 1 and 3 their glows, 5 and 8 flashes, 6 and 9 shots, 7 and 10 their
    // glows.
    manifest.actions.push_back({869,
                                {SlowLoop(), SlowLoop(), SlowLoop(&kBlade), SlowLoop(), SlowLoop(&kBlade), SlowLoop(),
                                 SlowLoop(&kCardShot), SlowLoop(), SlowLoop(), SlowLoop(&kCardShot), SlowLoop()}});
}

}  // namespace

void AddOmbrelSpellCardActions(PatternManifest& manifest) {
    AddGroundCards(manifest);
    AddAirCards(manifest);
    AddSystemCards(manifest);
    AddCardObjects(manifest);
}
