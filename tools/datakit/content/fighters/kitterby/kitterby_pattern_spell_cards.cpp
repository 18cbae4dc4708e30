// Kitterby's spell cards 600-606, 608, 609, 612, 613, 619 with their second forms 651-657, 659,
// the system cards' actions 695, 696 and the cards' objects, with the sequences and frames their
// handlers time their steps by (each card's own comment below). Every frame of a card has its hand
// point. Objects: the blade 850, the drops 851, the tornadoes 852, the seed bombs 853, the bouncing
// discs 854, the blade stream 855, the comets 856, the hue orbs 857, the bubbles 858 of the
// sinking throw, the homing orbs 859, the rising bubbles 862, the seed 863 and the beam 869.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelCard = 40;

PatternSequence Card(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    PatternSequence sequence = Timed(pose, frames, duration, 0, 0, nullptr, kLevelCard, loop);
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 70, 80);
    return sequence;
}

constexpr Hit kGuardStrike{{10, -130, 160, -40}, 300, 900, 14, 6, 0, 400, kMid};

// 600: declared as 1 begins, the flash at frame 1 of 2, the blade as 3 begins, 3 and 4 held until
// the handler moves on, the recovery 5. 601, 651: declared at frame 5 of 0, the glide from frame
// 7, held in 1, the fall 2, the landing 4. 603: declared as 1 begins, the volley held in 3,
// crouching in 4; 653: declared at frame 4 of 0, the volley held in 1, 2 and 3, the landing 4.
// 604: frame 2 of 0 long enough for its cut at 10, declared as 1 begins, the jump 3 firing at its
// frame 1, the fall 4, the landing 5; 654: jumping at frame 1 of 0, declared as 1 begins, firing
// at frame 2 of 2, the fall 3, the landing 4. 695: the burst at frame 4; 696: the strike from
// frame 4.
void AddCards(PatternManifest& manifest) {
    manifest.actions.push_back({600,
                                {Card(kPoseStand, 3), Card(kPoseStand, 3), Card(kPoseStand, 3),
                                 Card(kPoseStand, 2, 4, kLoop), Card(kPoseStand, 2, 4, kLoop), Card(kPoseStand, 3)}});
    for (int32_t id : {601, 651})
        manifest.actions.push_back({id,
                                    {Card(id == 601 ? kPoseStand : kPoseJump, 8), Card(kPoseJump, 2, 4, kLoop),
                                     Card(kPoseJump, 2, 4, kLoop), Card(kPoseJump, 2, 4, kLoop), Card(kPoseCrouch, 3)}});
    manifest.actions.push_back({603,
                                {Card(kPoseStand, 3), Card(kPoseStand, 3), Card(kPoseStand, 3),
                                 Card(kPoseStand, 2, 4, kLoop), Card(kPoseCrouch, 4)}});
    // 653's start clears her motion and nothing gives her gravity back: 2 and 3 play once into
    // the landing 4, whose ground check starts her fall when she is still in the air.
    manifest.actions.push_back({653,
                                {Card(kPoseJump, 6), Card(kPoseJump, 2, 4, kLoop), Card(kPoseJump, 2, 4),
                                 Card(kPoseJump, 2, 4), Card(kPoseCrouch, 3)}});
    PatternSequence windUp = Card(kPoseStand, 4);
    windUp.frames[2].duration = 14;
    manifest.actions.push_back({604,
                                {windUp, Card(kPoseStand, 3), Card(kPoseCrouch, 3), Card(kPoseJump, 3),
                                 Card(kPoseJump, 2, 4, kLoop), Card(kPoseCrouch, 3)}});
    manifest.actions.push_back({654,
                                {Card(kPoseJump, 3), Card(kPoseJump, 3), Card(kPoseJump, 4), Card(kPoseJump, 2, 4, kLoop),
                                 Card(kPoseCrouch, 3)}});
    // 602, 652: declared as 1 begins, the tornadoes out as 2 begins (held until the handler moves
    // on), the closing 3 whose first frame turns the tops into bases (its break mark 1), the wait
    // for the crash 4, the recovery 5.
    for (int32_t id : {602, 652}) {
        PatternSequence closing = Card(kPoseGuard, 13, 3);
        closing.frames[0].shortParams[2] = 1;
        manifest.actions.push_back({id,
                                    {Card(kPoseStand, 3), Card(kPoseStand, 3), Card(kPoseGuard, 2, 4, kLoop), closing,
                                     Card(kPoseGuard, 2, 4, kLoop), Card(kPoseStand, 4)}});
    }
    // 605 (declared at frame 4 of 0, the stream at 5), 655 (declared at frame 9, the stream as 1
    // begins); 1 held 150 frames, the recovery 2. 606, 656: declared at frame 4, the launcher at 5,
    // 1 held, the ending 2.
    manifest.actions.push_back({605, {Card(kPoseStand, 7), Card(kPoseStand, 2, 4, kLoop), Card(kPoseCrouch, 4)}});
    manifest.actions.push_back({655, {Card(kPoseStand, 10), Card(kPoseStand, 2, 4, kLoop), Card(kPoseCrouch, 4)}});
    for (int32_t id : {606, 656})
        manifest.actions.push_back({id, {Card(kPoseStand, 7), Card(kPoseStand, 2, 4, kLoop),
                                         Card(id == 606 ? kPoseStand : kPoseCrouch, 4)}});
    // 608: declared at frame 3 of 0, the spray at 8; the catcher flies in 1; a miss runs through 2
    // into 3 (where she stands); the hold is 3, the throw's recovery 4.
    manifest.actions.push_back({608,
                                {Card(kPoseStand, 10), Card(kPoseStand, 2, 4, kLoop), Card(kPoseStand, 4),
                                 Card(kPoseGuard, 2, 4, kLoop), Card(kPoseStand, 4)}});
    // 609, 659: declared as 1 begins, the two orbs at frame 1 of 2, the pulses through 3 (held 180
    // frames), the wait 4 (40 frames), the recovery 5.
    for (int32_t id : {609, 659}) {
        const Pose pose = id == 609 ? kPoseStand : kPoseJump;
        manifest.actions.push_back({id,
                                    {Card(pose, 3), Card(pose, 3), Card(pose, 3), Card(pose, 2, 4, kLoop),
                                     Card(pose, 2, 4, kLoop), Card(id == 609 ? kPoseCrouch : kPoseJump, 3)}});
    }
    // 612: declared at frame 1 of 0, the heal held in 1 (320 frames), the recovery 2. 613: declared
    // at frame 3 of 0, the hop from frame 6, the air 1, the landing 2. 619: declared at frame 3 of
    // 0, the beam's charge at 5; 1 held 45 frames, 2 and 3, the beam fired as 4 begins (90
    // frames), 5 (40 frames), the recovery 6.
    manifest.actions.push_back({612, {Card(kPoseStand, 3), Card(kPoseGuard, 2, 4, kLoop), Card(kPoseStand, 4)}});
    manifest.actions.push_back({613, {Card(kPoseJump, 8), Card(kPoseJump, 2, 4, kLoop), Card(kPoseCrouch, 3)}});
    manifest.actions.push_back({619,
                                {Card(kPoseStand, 7), Card(kPoseStand, 2, 4, kLoop), Card(kPoseStand, 3),
                                 Card(kPoseStand, 3), Card(kPoseGuard, 2, 4, kLoop), Card(kPoseStand, 2, 4, kLoop),
                                 Card(kPoseStand, 4)}});
    // 657: declared at frame 3 of 0, drifting from 4; the arms in 1 (130 frames), the fall 2, 3,
    // the landing 4.
    manifest.actions.push_back({657,
                                {Card(kPoseJump, 6), Card(kPoseJump, 2, 4, kLoop), Card(kPoseJump, 2, 4, kLoop),
                                 Card(kPoseJump, 2, 4, kLoop), Card(kPoseCrouch, 3)}});
    manifest.actions.push_back({695, {Card(kPoseStand, 8)}});
    manifest.actions.push_back({696, {Timed(kPoseWalk, 9, 3, 4, 3, &kGuardStrike, kLevelCard)}});
}

constexpr ObjectHit kCardBladeHit{{-90, -60, 90, 60}, 150, 12, 5};
constexpr ObjectHit kCardDropHit{{-25, -25, 25, 25}, 120, 10, 4};
constexpr ObjectHit kCardSeedHit{{-30, -30, 30, 30}, 150, 12, 4};
constexpr ObjectHit kCardDiscHit{{-40, -40, 40, 40}, 180, 12, 5};
constexpr ObjectHit kCatchHit{{-40, -40, 40, 40}, 100, 12, 4};
constexpr ObjectHit kCardTornadoHit{{-70, -300, 70, 0}, 150, 12, 5};
constexpr ObjectHit kCrashHit{{-150, -150, 150, 150}, 400, 16, 6};
constexpr ObjectHit kStreamBladeHit{{-60, -120, 60, 0}, 120, 10, 4};
constexpr ObjectHit kCometHit{{-50, -60, 50, 60}, 200, 12, 5};
constexpr ObjectHit kCardHueOrbHit{{-30, -30, 30, 30}, 120, 10, 4};
constexpr ObjectHit kHomingOrbHit{{-50, -50, 50, 50}, 250, 14, 5};
constexpr ObjectHit kCardColumnHit{{-40, -200, 40, 0}, 200, 12, 5};
constexpr ObjectHit kCardBeamHit{{0, -40, 600, 40}, 150, 12, 4};

// 850: the blade 0 running into its pulse 1, the last swing 2 running into 3 (which ends it), the
// flash 3 and the ring 4 (fading). 851: the drop 0 and the droplet 1. 853: the seed 0, fragments
// 1, the pop 2, the column flash 3, then the single's seed 4, fragments 5 and flash 6. 854: the
// disc 0, afterimage 1, splash 2, spent disc 3.
void AddCardObjects(PatternManifest& manifest) {
    manifest.actions.push_back({850,
                                {Runs(3, kOnce, &kCardBladeHit), Runs(2, kLoop, &kCardBladeHit),
                                 Runs(4, kOnce, &kCardBladeHit), Runs(2, kLoop), Runs(2, kLoop)}});
    manifest.actions.push_back({851, {Runs(2, kLoop, &kCardDropHit), Runs(2, kLoop)}});
    manifest.actions.push_back({853,
                                {Runs(2, kLoop, &kCardSeedHit), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop),
                                 Runs(2, kLoop, &kCardSeedHit), Runs(2, kLoop), Runs(2, kLoop)}});
    manifest.actions.push_back({854, {Runs(2, kLoop, &kCardDiscHit), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
    // 852: the top 0, the base 1, the crash's flashes 2 (hitting) and 3, the flame column 4,
    // debris 5, 6, smoke 7.
    manifest.actions.push_back(
        {852,
         {Runs(2, kLoop, &kCardTornadoHit), Runs(2, kLoop, &kCardTornadoHit), Runs(2, kLoop, &kCrashHit),
          Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
    // 855: the blades 0, 1 (hitting), sparks 2, the large blades 3, 4, the emitter 5 (which leads
    // the blades' hit group, so it has a box of its own). 856: the
    // comets 0, 1 (hitting), debris 2..7, sparks 8, the launcher 9, the flash 10 (hitting).
    manifest.actions.push_back({855, {Runs(2, kLoop, &kStreamBladeHit), Runs(2, kLoop, &kStreamBladeHit),
                                      Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop),
                                      Runs(2, kLoop, &kStreamBladeHit)}});
    PatternAction comets{856, {Runs(2, kLoop, &kCometHit), Runs(2, kLoop, &kCometHit)}};
    for (int s = 2; s <= 9; ++s)
        comets.sequences.push_back(Runs(2, kLoop));
    comets.sequences.push_back(Runs(2, kLoop, &kCrashHit));
    manifest.actions.push_back(comets);
    // 857: the hue orb 0 (hitting), its companions 1, 2, the glow 3. 859: the homing orb 0 (hitting
    // as it flies), at rest 1 running into 2 (hitting), sparks 3, the ring 4, pulses 5, the aura
    // 6, the flash 7.
    manifest.actions.push_back(
        {857, {Runs(2, kLoop, &kCardHueOrbHit), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
    manifest.actions.push_back({859, {Runs(2, kLoop, &kHomingOrbHit), Runs(1, kOnce), Runs(2, kLoop, &kHomingOrbHit),
                                      Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
    // 862: the bubbles 0, 1. 863: 0 unused, the seed 1, the runner 2, the column 3 (its hitting
    // frame 0, then the fading 1), the landing flash 4, sparks 5, trail puffs 6.
    manifest.actions.push_back({862, {Runs(2, kLoop), Runs(2, kLoop)}});
    PatternSequence column;
    column.frames = {ObjectFrame(&kCardColumnHit), ObjectFrame(nullptr)};
    column.frames[0].duration = 6;
    column.frames[1].duration = 60;
    manifest.actions.push_back({863, {Runs(1, kOnce), Runs(2, kLoop), Runs(2, kLoop), column, Runs(2, kLoop),
                                      Runs(2, kLoop), Runs(2, kLoop)}});
    // 869: 0..4 unused, the beam 5 (hitting), its flash 6, the after-emitter 7, 8 unused, the rings
    // 9, the core 10 (hitting), the charge 11, sparks 12. Its sparkles are 920's sequence 12 (with
    // the story objects).
    PatternAction beam{869, {}};
    for (int s = 0; s <= 12; ++s)
        beam.sequences.push_back(Runs(2, kLoop, s == 5 || s == 10 ? &kCardBeamHit : nullptr));
    manifest.actions.push_back(beam);
    // 858: the catcher 0 (its reach an extra box along it), the spray 1, the bubbles beside the
    // held opponent 2, 3, the catcher's shell 4, the rising bubble 5, the pool 6.
    manifest.actions.push_back({858, {Runs(2, kLoop, &kCatchHit), Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop),
                                      Runs(2, kLoop), Runs(2, kLoop), Runs(2, kLoop)}});
}

}  // namespace

void AddKitterbySpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
