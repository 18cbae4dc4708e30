// Drummel's spell cards of ground waves, the hand vortex and flames, with the sequences and frames
// their handlers time their steps by: the floor wave 607 (declared as 1 begins, the wave sent as the
// looping 3 begins, which his handler ends after 90 frames); the rushing strike 608 (declared at
// 0.3, the rush from 0.15 into the hitting, looping 1 that his handler ends after 6 frames, the
// vortex at 2.2, held through the looping 3 for 45 frames, the step back 4); the growing blade 613
// (declared as 1 begins, the blade at 2.0). Objects: the floor wave 857 (the pillar rising through 0
// into its top 1, held there by its handler, then 2 flowing into 3, where the pillar ends; the
// blast columns 3 and 4 hitting), the hand vortex 858 (its ring 1 flowing into 2, where it ends;
// the vortex 3 hitting) and the blade 863 (0 flowing into the held 1, both hitting); the leap and
// dive 609 and 659, the flame rush 610 and the mote stream 658 (their times below), the body glow
// 859 and the flames 860, held until their handlers end them.
#include <vector>

#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using namespace drummel_pattern;

namespace {

constexpr Hit kRush{{0, -150, 150, -20}, 400, 900, 14, 8, 1, 400, kMid};
// The dive reaches below his feet; the flame rush strikes his whole height.
constexpr Hit kLeapDive{{-20, -110, 130, 40}, 260, 950, 10, 6, 1, 300, kOverhead};
constexpr Hit kFlameRush{{-30, -150, 130, 0}, 450, 900, 14, 8, 1, 500, kMid};
constexpr ObjectHit kColumnHit{{-50, -260, 50, 0}, 120, 14, 5};
// The vortex at his hand and the blade at his shoulders reach down to the floor.
constexpr ObjectHit kVortexHit{{-70, -70, 70, 120}, 90, 12, 4};
constexpr ObjectHit kGrowingBladeHit{{-70, -50, 70, 135}, 80, 12, 4};

PatternSequence Striking(Pose pose, const Hit& hit, bool loop) {
    std::vector<PatternFrame> frames = {Active(pose, 3, hit), Active(pose, 3, hit)};
    return loop ? Loop(std::move(frames), kLevelSpell) : Run(std::move(frames), kLevelSpell);
}

}  // namespace

void AddDrummelWaveSpellCardActions(PatternManifest& manifest) {
    manifest.actions.push_back({607,
                                {Spell({4, 4, 4}, kPoseGuard), Spell(Ticks(6, 5), kPoseGuard),
                                 Spell({4, 4, 4}, kPoseCrouch), Spell({5, 5}, kPoseCrouch, kLoop),
                                 Spell({6, 6, 6}, kPoseStand)}});
    manifest.actions.push_back(
        {608,
         {Spell(Ticks(16, 3), kPoseGuard), Loop({Active(kPoseWalk, 2, kRush), Active(kPoseWalk, 2, kRush)}, kLevelSpell),
          Spell(Ticks(6, 3), kPoseStand), Spell({5, 5}, kPoseGuard, kLoop), Spell(Ticks(6, 4), kPoseStand)}});
    // 609 leaps at 0.2 (the card spent at 0.3) and 659 hangs through 0; both hang through 1 as they
    // are declared, dive through 2 and the looping 3 and land into 4.
    for (const int32_t id : {609, 659})
        manifest.actions.push_back({id,
                                    {Spell(id == 609 ? std::vector<int16_t>{2, 2, 2, 2, 2, 4, 4, 4}
                                                     : std::vector<int16_t>{4, 4, 4},
                                           kPoseJump),
                                     Spell(Ticks(4, 5), kPoseJump), Striking(kPoseJump, kLeapDive, false),
                                     Striking(kPoseJump, kLeapDive, kLoop), Spell({4, 4, 6, 6}, kPoseCrouch)}});
    // 610: declared at 0.1, moving off at 0.3, the rush through the looping 1 and the slowing 2
    // (both ended by his handler), falling through 3 and the looping 4.
    manifest.actions.push_back({610,
                                {Spell({2, 2, 2, 4, 4, 4}, kPoseGuard), Striking(kPoseWalk, kFlameRush, kLoop),
                                 Spell({4, 4}, kPoseJump, kLoop), Spell({4, 4, 4}, kPoseJump),
                                 Spell({4, 4}, kPoseJump, kLoop)}});
    // 658: hanging through 0 and the looping 1, the stream from 2.2 through the looping 3, the
    // fall of 4 (gravity from 4.5) and the landing 5.
    manifest.actions.push_back({658,
                                {Spell({4, 4}, kPoseJump), Spell({4, 4}, kPoseJump, kLoop), Spell({3, 3, 3}, kPoseJump),
                                 Spell({4, 4}, kPoseJump, kLoop), Spell(Ticks(8, 3), kPoseJump),
                                 Spell({4, 6}, kPoseCrouch)}});
    manifest.actions.push_back({613,
                                {Spell({4, 4, 4}, kPoseGuard), Spell(Ticks(6, 5), kPoseGuard),
                                 Spell(Ticks(6, 4), kPoseWalk), Spell({6, 6, 6}, kPoseStand)}});

    // 857: 0 the pillar rising into 1 (its top), 2 flowing into 3, where the pillar ends; 3 and 4
    // the blast column, 5 its glow, 6 a flash, 7 debris, 8 the wave.
    manifest.actions.push_back({857,
                                {ObjectSequence({3, 3, 3}, false), Held(), ObjectSequence({3, 3}, false),
                                 Held(&kColumnHit), Held(&kColumnHit), Held(), Held(), Held(), Held()}});
    // 858: 0 the body glow, 1 a ring flowing into 2, where it ends; 2 a spark, 3 the vortex.
    manifest.actions.push_back(
        {858, {Held(), ObjectSequence({3, 3, 3, 3}, false), Held(), Held(&kVortexHit)}});
    // 859: 0, 1, 2 the glow layers, 3 a mote.
    manifest.actions.push_back({859, {Held(), Held(), Held(), Held()}});
    // 860: 0 a circling flame, 1 a sweep, 2 an ember, 3 the stream's source, 4 the hand flame, 5
    // the gathering glow.
    manifest.actions.push_back({860, {Held(), Held(), Held(), Held(), Held(), Held()}});
    // 863: 0 the blade flowing into the held 1, 2 its flash, 3 a pulse.
    manifest.actions.push_back({863,
                                {ObjectSequence({3, 3}, false, &kGrowingBladeHit), Held(&kGrowingBladeHit), Held(),
                                 Held()}});
}
