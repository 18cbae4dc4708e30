// Ferrow's spell cards 600-611, 650, 652, 655, the system-card actions 695 and 696, and their
// objects 850-861, with the sequences and frames their handlers time their steps by: each card
// declares itself on a frame of its sequence 0, the cards that release a stream of objects hold a
// looping sequence 1, the air cards fall into a sequence of their own.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using ferrow_pattern::HitThenFade;
using ferrow_pattern::Hitting;
using ferrow_pattern::kLoop;
using ferrow_pattern::kOnce;
using ferrow_pattern::Plain;

namespace {

constexpr int16_t kLevelCard = 60;

PatternSequence Card(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations, int from = 99,
                     bool loop = kOnce) {
    return ferrow_pattern::Pose(pose, durations, kLevelCard, from, loop);
}

constexpr ObjectHit kCardDiscHit{{-35, -75, 35, 75}, 200, 16, 5};
constexpr ObjectHit kBurstBulletHit{{-18, -18, 18, 18}, 120, 12, 4};
constexpr ObjectHit kCardRingHit{{-50, -50, 50, 50}, 90, 12, 3};
constexpr ObjectHit kHandBeamHit{{0, -20, 600, 20}, 40, 10, 2};
constexpr ObjectHit kCardBlastHit{{-60, -60, 60, 60}, 160, 16, 5};
constexpr ObjectHit kBombHit{{-40, -40, 40, 40}, 200, 18, 6};
constexpr ObjectHit kShockHit{{-100, -100, 100, 100}, 300, 20, 8};
constexpr ObjectHit kCloneAuraHit{{-80, -80, 80, 80}, 60, 10, 3};


void AddCards(PatternManifest& manifest) {
    const PatternSequence recovery = Card(kPoseStand, {4, 8}, 0);
    // 600, 606, 607, 608: the declaration at 2 or 3, the release at 4 to 6.
    for (int32_t id : {600, 606, 607, 608})
        manifest.actions.push_back({id, {Card(kPoseGuard, {3, 3, 3, 4, 4, 4, 6, 8, 8}, 8)}});
    // 603: the declaration at 3, ten discs through the looping 1.
    manifest.actions.push_back({603, {Card(kPoseGuard, {3, 3, 3, 6}), Card(kPoseGuard, {4, 4}, 99, kLoop), recovery}});
    // 604: the declaration at 2, the beam at 4, held in 1 for 90 frames; 4 stands her up.
    manifest.actions.push_back({604,
                                {Card(kPoseGuard, {3, 3, 6, 3, 4}), Card(kPoseGuard, {4, 4}, 99, kLoop),
                                 Card(kPoseGuard, {4, 4}), Card(kPoseStand, {4, 4}), Card(kPoseStand, {4})}});
    // 610, 611: the declaration at 4 at her body's box, the aura or the ward as 1 begins.
    for (int32_t id : {610, 611})
        manifest.actions.push_back(
            {id,
             {Card(kPoseGuard, {3, 3, 3, 3, 6}), Card(kPoseGuard, {4, 4}, 99, kLoop), Card(kPoseStand, {4, 6}, 0)}});
    // 602, 605: the declaration at 7, the rings or the stream in 1.
    for (int32_t id : {602, 605})
        manifest.actions.push_back(
            {id, {Card(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 6}), Card(kPoseGuard, {4, 4}, 99, kLoop), recovery}});
    // 652, 655: the same in the air, falling in 2.
    for (int32_t id : {652, 655})
        manifest.actions.push_back({id,
                                    {Card(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 6}), Card(kPoseJump, {4, 4}, 99, kLoop),
                                     Card(kPoseJump, {4, 4}, 0, kLoop)}});
    // 609: the declaration at 3, the power-up as 1 begins (45 frames), 2 the recovery, 3 the blast.
    manifest.actions.push_back({609,
                                {Card(kPoseGuard, {3, 3, 3, 6}), Card(kPoseGuard, {4, 4}, 99, kLoop),
                                 Card(kPoseStand, {4, 6}, 0), Card(kPoseHurt, {4, 4}, 99, kLoop)}});
    // 650: the declaration at 4, the disc at 6; 2 falling until she lands.
    manifest.actions.push_back(
        {650, {Card(kPoseJump, {3, 3, 3, 3, 3, 3, 4, 6}), Card(kPoseJump, {4, 4}), Card(kPoseJump, {4, 4}, 0, kLoop)}});
    // 695: the burst at 5; 696: the dash out of the guard, 15 at 3 and 5 at 5.
    manifest.actions.push_back({695, {Card(kPoseGuard, {3, 3, 3, 3, 3, 6, 8}, 6)}});
    manifest.actions.push_back({696, {Card(kPoseWalk, {2, 2, 2, 3, 3, 3, 4, 6}, 6)}});
}

void AddCardObjects(PatternManifest& manifest) {
    // 850, 853: the discs (0; 853's tenth in 3), their satellites (1) and afterimages (2).
    manifest.actions.push_back({850, {HitThenFade(kCardDiscHit), Plain(), Plain()}});
    manifest.actions.push_back({853, {HitThenFade(kCardDiscHit), Plain(), Plain(), HitThenFade(kCardDiscHit)}});
    // 852: 0 the bullet, 1 its ring, 2 sparks, 3 exhaust, 4 a flash, 5 a pop.
    manifest.actions.push_back(
        {852, {Hitting(kBurstBulletHit), HitThenFade(kCardRingHit), Plain(), Plain(), Plain(), Plain()}});
    // 854: 0 and 1 the beam, 2 its fading into 3, where it ends; 3 and 4 its glows.
    manifest.actions.push_back(
        {854, {Hitting(kHandBeamHit), Hitting(kHandBeamHit), ObjectSequence({4, 4, 4}, kOnce), Plain(), Plain()}});
    // 855: the blast swelling, fading from frame 2, into 1, where it ends.
    manifest.actions.push_back(
        {855, {ObjectSequence({2, 2, 6, 6, 6}, kOnce, &kCardBlastHit), ObjectSequence({2}, kOnce)}});
    // 856, 857: 0 the bomb running into 1 its blast; 2 the shock ring, 3..6 debris, 7 sparks, 8
    // smoke; 857's 9 comet, 10 its rings, 11 a pop, 12 wisps.
    for (int32_t id : {856, 857}) {
        PatternAction bomb{id,
                           {ObjectSequence({10, 10, 10, 10}, kOnce, &kBombHit), Hitting(kCardBlastHit), Plain(),
                            Plain(), Plain(), Plain(), Plain(), Plain(), Plain()}};
        if (id == 857) {
            bomb.sequences.push_back(Hitting(kBombHit));
            for (int i = 0; i < 3; ++i)
                bomb.sequences.push_back(Plain());
        }
        manifest.actions.push_back(bomb);
    }
    // 858: 0 the seed, 1 the pillar, 2 motes, 3 the field.
    manifest.actions.push_back({858, {Plain(), Plain(), Plain(), Plain()}});
    // 859: 0 the burst, 1..5 and 7, 8, 10 its particles, 6 the blast's shock wave.
    PatternAction burst{859, {}};
    for (int s = 0; s <= 10; ++s)
        burst.sequences.push_back(s == 6 ? Hitting(kShockHit) : Plain());
    manifest.actions.push_back(burst);
    // 860: 0 the aura, 1 streaks, 2 its shock ring, 3 wisps.
    manifest.actions.push_back({860, {Hitting(kCloneAuraHit), Plain(), Plain(), Plain()}});
    // 861: 0 opening, 1 held, 2 fading, 3 pulses.
    manifest.actions.push_back({861, {Plain(), Plain(), Plain(), Plain()}});
}

}  // namespace

void AddFerrowSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
