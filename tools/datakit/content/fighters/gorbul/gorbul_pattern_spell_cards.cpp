// Gorbul's spell cards 600-608, 651, 657 and the system-card actions 695, 696, with the sequences
// and frames their handlers time their steps by: each declares in sequence 0 (602 and 605, one
// sequence each, at frame 2; 604 at frame 1; 607 and 657 at 3; 608 at 4; the others at 2); the
// sequences that the handlers end after a number of frames loop (600, 606: 2; 601, 651, 604, 607,
// 657: 1; 603's 2 until its waves are done; 608: 2); the rings fly at frame 4 of sequence 0, the
// shots of 602 and 605 at frame 7, the muzzle, the cloud and the spiral as sequence 1 begins; 651
// falls through 2 and 3 into its landing 4, 657 through 3 and 4 into 5. 695 bursts at frame 6,
// 696 lunges at frame 4.
//
// Objects (each sequence held until its handler ends it, unless said): 850 and 853 the curling and
// rushing orbs (0..3 orbs that hit, 4..7 fragments, 8..11 glows); 851 the muzzle's wave shots (1,
// hitting), rising sparks (2) and the muzzle (4, which runs out once); 852 the draining shot (0,
// hitting), its sparks (1, 2), satellites (3) and mark (4); 854 the cloud's bolts (1, hitting),
// sparks (2, 3), the cloud (4, running out once after its 210 frames of work) and a fragment (5);
// 855 the exploding shot (0, hitting), sparks (1, 2), satellites (3), mark (4), burst pieces (5,
// 6), the blast (7, hitting), its ring (8) and debris (9); 856 the launchers' orbs (0..3, hitting),
// fragments, glows, the launcher (12) and its particles (13); 857 the lances' orbs (0..3,
// hitting), fragments, the beam (12, hitting along its length), its flashes (13, 15) and the aura
// (14); 858 the spiralling orb (1, hitting), its fading (2) and particles (3).
#include <vector>

#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpell = 60;

constexpr ObjectHit kCardOrbHit{{-24, -24, 24, 24}, 110, 12, 4};
constexpr ObjectHit kWaveShotHit{{-20, -20, 20, 20}, 90, 10, 3};
// His shots leave his hand above a smaller fighter's head: their boxes reach down to its chest.
constexpr ObjectHit kMarkingShotHit{{-28, -28, 28, 90}, 300, 16, 6};
constexpr ObjectHit kBoltHit{{-18, -30, 18, 30}, 80, 10, 3};
constexpr ObjectHit kBlastHit{{-120, -120, 120, 120}, 1200, 24, 10};
// The beam's own box at its root, reaching down as the shots' do; the box along its length is laid
// by its handler.
constexpr ObjectHit kLanceBeamHit{{0, -10, 60, 70}, 150, 14, 4};
constexpr ObjectHit kSpiralHit{{-26, -26, 26, 26}, 100, 12, 4};

PatternSequence Card(std::initializer_list<int16_t> durations, Pose pose, bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    return loop ? Loop(std::move(frames), kLevelSpell) : Run(std::move(frames), kLevelSpell);
}

// The orb kit: 0..3 orbs with `hit`, 4..7 fragments, 8..11 glows, then `more`.
PatternAction CardOrbKit(int32_t id, const ObjectHit* hit, std::initializer_list<PatternSequence> more = {}) {
    PatternAction action{id, {}};
    for (int s = 0; s < 12; ++s)
        action.sequences.push_back(Held(s < 4 ? hit : nullptr));
    for (const PatternSequence& sequence : more)
        action.sequences.push_back(sequence);
    return action;
}

void AddCardActions(PatternManifest& manifest) {
    // 600, 606: the rings at 0.4, the hold of 48 frames in 2.
    for (int32_t id : {600, 606})
        manifest.actions.push_back({id,
                                    {Card({4, 4, 4, 4, 4, 4}, kPoseGuard), Card({6, 6}, kPoseGuard),
                                     Card({4, 4}, kPoseGuard, kLoop), Card({6, 6}, kPoseStand)}});
    // 601: the muzzle through the looping 1.
    manifest.actions.push_back(
        {601, {Card({4, 4, 4, 4}, kPoseGuard), Card({4, 4}, kPoseWalk, kLoop), Card({6, 6}, kPoseStand)}});
    // 651: as 601, then the fall of 2 (gravity at 2.1) and the looping 3, the landing 4.
    manifest.actions.push_back(
        {651,
         {Card({4, 4, 4, 4}, kPoseJump), Card({4, 4}, kPoseJump, kLoop), Card({4, 4, 4}, kPoseJump),
          Card({4, 4}, kPoseJump, kLoop), Card({4, 6}, kPoseCrouch)}});
    // 602, 605: one sequence; declared at 2, the shot at 7.
    for (int32_t id : {602, 605})
        manifest.actions.push_back({id, {Card({3, 3, 4, 4, 4, 4, 4, 3, 6, 6, 6}, kPoseWalk)}});
    // 603: begun at 0.4; the looping 2 until both waves are out.
    manifest.actions.push_back({603,
                                {Card({4, 4, 4, 4, 4, 4}, kPoseGuard), Card({6, 6}, kPoseGuard),
                                 Card({4, 4}, kPoseGuard, kLoop), Card({6, 6}, kPoseStand)}});
    // 604: declared at 0.1; the cloud as the looping 1 begins.
    manifest.actions.push_back(
        {604, {Card({4, 4, 4}, kPoseGuard), Card({4, 4}, kPoseCrouch, kLoop), Card({6, 6}, kPoseStand)}});
    // 607: declared (and the aura) at 0.3; the lances through the looping 1; 2 is left at once.
    manifest.actions.push_back({607,
                                {Card({4, 4, 4, 4, 4}, kPoseGuard), Card({5, 5}, kPoseGuard, kLoop),
                                 Card({2}, kPoseGuard), Card({6, 6}, kPoseStand)}});
    // 657: as 607, then the fall of 3 (gravity at 3.2) and the looping 4, the landing 5.
    manifest.actions.push_back(
        {657,
         {Card({4, 4, 4, 4, 4}, kPoseJump), Card({5, 5}, kPoseJump, kLoop), Card({2}, kPoseJump),
          Card({4, 4, 4}, kPoseJump), Card({4, 4}, kPoseJump, kLoop), Card({4, 6}, kPoseCrouch)}});
    // 608: declared at 0.4; the spiral as 1 begins; the hold of 32 frames in 2.
    manifest.actions.push_back({608,
                                {Card({4, 4, 4, 4, 4, 4}, kPoseGuard), Card({6, 6}, kPoseGuard),
                                 Card({4, 4}, kPoseGuard, kLoop), Card({6, 6}, kPoseStand)}});
    manifest.actions.push_back({695, {Card({3, 3, 3, 3, 3, 3, 4, 6, 6}, kPoseStand)}});
    manifest.actions.push_back({696, {Card({2, 2, 2, 2, 3, 3, 4, 4, 6}, kPoseWalk)}});
}

void AddCardObjects(PatternManifest& manifest) {
    manifest.actions.push_back(CardOrbKit(850, &kCardOrbHit));
    manifest.actions.push_back(CardOrbKit(853, &kCardOrbHit));
    manifest.actions.push_back(CardOrbKit(856, &kCardOrbHit, {Held(), Held()}));
    manifest.actions.push_back(CardOrbKit(857, &kCardOrbHit, {Held(&kLanceBeamHit), Held(), Held(), Held()}));
    // The muzzle runs out once, well after the card's 48 frames of firing.
    manifest.actions.push_back({851,
                                {ObjectSequence({2}, kOnce), Held(&kWaveShotHit), Held(), ObjectSequence({2}, kOnce),
                                 ObjectSequence({20, 20, 20, 20, 20}, kOnce)}});
    manifest.actions.push_back({852, {Held(&kMarkingShotHit), Held(), Held(), Held(), Held()}});
    // The cloud runs out once, after its 210 frames of work and its closing.
    manifest.actions.push_back({854,
                                {ObjectSequence({2}, kOnce), Held(&kBoltHit), Held(), Held(),
                                 ObjectSequence({48, 48, 48, 48, 48}, kOnce), ObjectSequence({1}, kOnce)}});
    manifest.actions.push_back(
        {855,
         {Held(&kMarkingShotHit), Held(), Held(), Held(), Held(), Held(), Held(), Held(&kBlastHit), Held(), Held()}});
    manifest.actions.push_back({858, {ObjectSequence({2}, kOnce), Held(&kSpiralHit), Held(), Held()}});
}

}  // namespace

void AddGorbulSpellCardActions(PatternManifest& manifest) {
    AddCardActions(manifest);
    AddCardObjects(manifest);
}
