// Jossary's spell cards 600..609 and 611 and their objects 850..861: each card has the sequences and
// frames its handler times its steps by (the frame numbers below are the handler's) and her hand
// as the effect point; the cards hit with her body where their Part arms it, the objects where
// theirs do.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelCard = 60;

constexpr Hit kCardBody{{0, -140, 130, -10}, 300, 900, 14, 6, 2, 300, kMid | kMayCounter};
constexpr Hit kCardBlow{{0, -160, 160, 0}, 600, 800, 20, 10, 2, 500, kMid | kMayCounter};
constexpr Hit kHold{{0, -140, 140, 0}, 200, 1000, 30, 4, 2, 0, kMid};

constexpr ObjectHit kChargedShot{{-50, -50, 50, 50}, 250, 14, 4};
constexpr ObjectHit kOrbit{{-30, -30, 30, 30}, 200, 12, 4};

PatternSequence Card(Pose pose, int frames, int hitFrom = 0, int hits = 0, const Hit* hit = nullptr,
                     bool loop = false) {
    PatternSequence sequence = Timed(pose, frames, 3, hitFrom, hits, hit, kLevelCard, loop);
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 60, 100);
    return sequence;
}

void AddCards(PatternManifest& manifest) {
    // 600: the declaration at 4, the rush of 1 (ended by its 61st frame), the slowing end.
    Put(manifest, 600, {Card(kPoseStand, 6), Card(kPoseWalk, 2, 0, 2, &kCardBody, kLoop), Card(kPoseStand, 6)});
    // 601: the declaration at 4, the rise (1, 2 held 120 frames), the fall (3, 4), the landing 5.
    Put(manifest, 601,
        {Card(kPoseStand, 6), Card(kPoseJump, 8, 0, 8, &kCardBody), Card(kPoseJump, 2, 0, 2, &kCardBody, kLoop),
         Card(kPoseJump, 2), Card(kPoseJump, 2, 0, 0, nullptr, kLoop), Card(kPoseCrouch, 4)});
    // 602: the charge in 1 (declared as it begins), the shot in 2 (sound at 1), the end 3.
    Put(manifest, 602, {Card(kPoseStand, 2), Card(kPoseGuard, 10), Card(kPoseStand, 4), Card(kPoseStand, 4)});
    // 603: the charge in 1 and 2, the release in 3 (sound at 2), the end 4.
    Put(manifest, 603,
        {Card(kPoseStand, 2), Card(kPoseGuard, 6), Card(kPoseGuard, 12), Card(kPoseStand, 5), Card(kPoseStand, 4)});
    // 604: the declaration at 4, the twin strike at 6.
    Put(manifest, 604, {Card(kPoseStand, 10, 6, 2, &kCardBlow)});
    // 605: the first strike (declared at 3, hitting from 3, shapes at 6), the lunge at 8 of 1, the
    // last stage at 6 of 2.
    Put(manifest, 605,
        {Card(kPoseWalk, 10, 3, 5, &kCardBody), Card(kPoseWalk, 12, 8, 2, &kCardBody),
         Card(kPoseStand, 10, 6, 2, &kCardBlow)});
    // 606: the declaration at 2, the barrage in 1 (90 frames), the end.
    Put(manifest, 606, {Card(kPoseStand, 4), Card(kPoseGuard, 2, 0, 2, &kCardBody, kLoop), Card(kPoseStand, 4)});
    // 607: the declaration at 2, the lunges at 5 and 6; the rush 1, the climb 2, the falls 3 and
    // 4, the landing 5.
    Put(manifest, 607,
        {Card(kPoseWalk, 8), Card(kPoseJump, 2, 0, 2, &kCardBody, kLoop), Card(kPoseJump, 2, 0, 0, nullptr, kLoop),
         Card(kPoseJump, 2), Card(kPoseJump, 2, 0, 0, nullptr, kLoop), Card(kPoseCrouch, 4)});
    // 608: the declaration at 3, the ring at 6.
    Put(manifest, 608, {Card(kPoseStand, 10)});
    // 609: the declaration at 4, the approach 1, the holding strike 2, the hold 3 (the blow at its
    // 180th frame), the end 4.
    Put(manifest, 609,
        {Card(kPoseStand, 6), Card(kPoseWalk, 2, 0, 0, nullptr, kLoop), Card(kPoseWalk, 6, 1, 4, &kHold),
         Card(kPoseGuard, 2, 0, 0, nullptr, kLoop), Card(kPoseStand, 6)});
    // 611: the gathering 2 (declared as it begins), the power-up 3, 4, the end 5.
    Put(manifest, 611,
        {Card(kPoseStand, 2), Card(kPoseStand, 2), Card(kPoseGuard, 8), Card(kPoseGuard, 6), Card(kPoseStand, 4),
         Card(kPoseStand, 3)});
}

std::vector<PatternSequence> HeldRun(int count, const ObjectHit* hit = nullptr) {
    return std::vector<PatternSequence>(static_cast<size_t>(count), Held(hit));
}

void AddCardObjects(PatternManifest& manifest) {
    // 850, 851: the glow on her (its own life), the drifting pieces, 851's particles 2..8.
    manifest.actions.push_back({850, {Once(20), Held()}});
    std::vector<PatternSequence> glow = {Once(20), Held()};
    for (int i = 2; i <= 8; ++i)
        glow.push_back(Held());
    manifest.actions.push_back({851, std::move(glow)});
    // 852, 853: charging 0, the shot 1, its flashes 2 and 3, trail flashes 4, 853's rings 5.
    manifest.actions.push_back({852, {Held(), Held(&kChargedShot), Held(), Held(), Held()}});
    manifest.actions.push_back({853, {Held(&kChargedShot), Held(&kChargedShot), Held(), Held(), Held(), Held()}});
    // 854, 855: shapes 0..2, 3, the colour piece 4.
    manifest.actions.push_back({854, HeldRun(5)});
    manifest.actions.push_back({855, HeldRun(5)});
    // 856: the fast shot 0..6, particles 7..13, the streak 14.
    manifest.actions.push_back({856, HeldRun(15)});
    // 857: the source and glow on her, the shapes 2..4, the colour piece 5.
    manifest.actions.push_back({857, HeldRun(6)});
    // 858: the orbiting piece 0, 1, its burst 2, particles 3..9, 10..13, the streak 14.
    std::vector<PatternSequence> orbit = {Held(&kOrbit)};
    for (int i = 1; i <= 14; ++i)
        orbit.push_back(Held());
    manifest.actions.push_back({858, std::move(orbit)});
    // 859: the shapes over the opponent 0, 1 (going on into 2, and 3, where they end), the
    // shapes and pieces 3..7.
    manifest.actions.push_back({859, {Held(), Held(), Once(6), Held(), Held(), Held(), Held(), Held()}});
    // 861: the power-up card's columns (each its own life; entering 2 ends the first two).
    manifest.actions.push_back({861, {Once(30), Once(30), Once(40)}});
}

}  // namespace

void AddJossarySpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
