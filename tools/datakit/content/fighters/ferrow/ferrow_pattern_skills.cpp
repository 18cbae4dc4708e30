// Ferrow's skills 500-573 and their objects 810-827, with the sequences and frames their handlers
// time their steps by: the shots fire at frame 4 of sequence 0 and stand again as sequence 1
// begins, the flames release at frame 8 (520) or 4 (521) and hold in a sequence 2, the beams
// release at frame 8 (6 in the air) and hold in a looping sequence 1, the discs charge into a
// sequence 1, the traps, the aura, the puppet, the beams around her and the teleport act as their
// sequence 1 begins, the air forms land into a sequence of their own.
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

constexpr int16_t kLevelSkill = 40;

PatternSequence Skill(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations, int from = 99,
                      bool loop = kOnce) {
    return ferrow_pattern::Pose(pose, durations, kLevelSkill, from, loop);
}

constexpr ObjectHit kMissileHit{{-24, -16, 24, 16}, 180, 16, 5};
constexpr ObjectHit kSkillRingHit{{-50, -50, 50, 50}, 70, 12, 3};
constexpr ObjectHit kShardBoltHit{{-20, -20, 20, 20}, 150, 14, 4};
constexpr ObjectHit kFragmentHit{{-16, -16, 16, 16}, 60, 10, 3};
constexpr ObjectHit kSkillBlastHit{{-45, -45, 45, 45}, 70, 12, 3};
constexpr ObjectHit kFlameHit{{-10, -40, 110, 40}, 50, 10, 3};
constexpr ObjectHit kBeamHit{{0, -8, 40, 8}, 60, 10, 3};
constexpr ObjectHit kImpactHit{{-50, -60, 50, 60}, 50, 10, 3};
constexpr ObjectHit kDiscHit{{-20, -50, 20, 50}, 160, 16, 5};
constexpr ObjectHit kAuraHit{{-70, -70, 70, 70}, 40, 10, 3};
constexpr ObjectHit kPuppetBulletHit{{-16, -16, 16, 16}, 70, 10, 3};
constexpr ObjectHit kRadialBeamHit{{-30, -30, 30, 30}, 90, 12, 4};


void AddShotSkills(PatternManifest& manifest) {
    // 500, 501, 505, 506, 510, 511: the shot at 4 of sequence 0; sequence 1 stands her up.
    for (int32_t id : {500, 501, 505, 506, 510, 511})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {3, 3, 3, 3, 4, 8, 8}, 5), Skill(kPoseStand, {4}, 0)}});
    // 507, 508: the shot at 4, falling again from 13; 1 the fall, 2 the landing.
    for (int32_t id : {507, 508})
        manifest.actions.push_back({id,
                                    {Skill(kPoseJump, {2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, 5),
                                     Skill(kPoseJump, {4}, 0), Skill(kPoseCrouch, {3, 5}, 0)}});
}

void AddBeamSkills(PatternManifest& manifest) {
    // 520: the release at 8 (level 1 cuts frame 6 after 5 ticks); 2 held, 4 ends it.
    manifest.actions.push_back(
        {520,
         {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 8, 2, 4, 6}), Skill(kPoseGuard, {4, 4}),
          Skill(kPoseGuard, {4, 4}, 99, kLoop), Skill(kPoseStand, {4, 4}), Skill(kPoseStand, {4})}});
    // 521: the release at 4 (level 2 cuts frame 2 after 6 ticks).
    manifest.actions.push_back(
        {521,
         {Skill(kPoseCrouch, {2, 2, 9, 2, 4, 6}), Skill(kPoseCrouch, {4, 4}), Skill(kPoseCrouch, {4, 4}, 99, kLoop),
          Skill(kPoseCrouch, {4, 4}), Skill(kPoseCrouch, {4})}});
    // 525, 526: the release at 8, 1 held while the button is, 2 the strike at the opponent.
    for (int32_t id : {525, 526})
        manifest.actions.push_back({id,
                                    {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 4}),
                                     Skill(kPoseGuard, {4, 4}, 99, kLoop), Skill(kPoseGuard, {4, 4, 6, 8}, 2)}});
    // 527, 528: the release at 6; 3 the fall; 529 the landing.
    for (int32_t id : {527, 528})
        manifest.actions.push_back({id,
                                    {Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 4}), Skill(kPoseJump, {4, 4}, 99, kLoop),
                                     Skill(kPoseJump, {4, 4, 6}, 2), Skill(kPoseJump, {4, 4}, 0, kLoop)}});
    manifest.actions.push_back({529, {Skill(kPoseCrouch, {3, 5}, 0)}});
    // 530, 531: the charge check at 4 (3), the plain disc at 6 (5); 1 the charged disc at 3 (2).
    manifest.actions.push_back(
        {530, {Skill(kPoseGuard, {2, 2, 2, 2, 3, 3, 4, 8, 6}, 7), Skill(kPoseGuard, {3, 3, 3, 4, 8, 6}, 4)}});
    manifest.actions.push_back(
        {531, {Skill(kPoseCrouch, {2, 2, 2, 3, 3, 4, 8, 6}, 6), Skill(kPoseCrouch, {3, 3, 4, 8, 6}, 3)}});
    // 532, 533: the charge check at 5, the plain disc at 6, falling from 9; charged at 2, falling
    // from 5; 2 the landing.
    for (int32_t id : {532, 533})
        manifest.actions.push_back({id,
                                    {Skill(kPoseJump, {2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 8}, 7),
                                     Skill(kPoseJump, {3, 3, 3, 3, 3, 4, 8}, 3), Skill(kPoseCrouch, {3, 5}, 0)}});
}

void AddShotSkillObjects(PatternManifest& manifest) {
    // 810: 0 the missile, 1 and 8 its rings, 2 sparks, 3 exhaust, 4 the flash, 5 the pop, 6 and 7
    // debris.
    manifest.actions.push_back({810,
                                {Hitting(kMissileHit), HitThenFade(kSkillRingHit, 40, 400), Plain(), Plain(), Plain(),
                                 Plain(), Plain(), Plain(), HitThenFade(kSkillRingHit, 50, 400)}});
    // 811: 0 the bolt, 1 and 6 hit flashes, 2 the shock flash, 3 a flash, 4 the pop, 5 exhaust, 7 a
    // shard, 8, 10 and 11 the shards' rings, 9 sparks.
    manifest.actions.push_back(
        {811,
         {Hitting(kShardBoltHit), HitThenFade(kSkillBlastHit, 6, 400), Plain(), Plain(), Plain(), Plain(),
          HitThenFade(kSkillBlastHit, 6, 400), Plain(), HitThenFade(kSkillRingHit, 400, 400), Plain(),
          HitThenFade(kSkillRingHit, 400, 400), HitThenFade(kSkillRingHit, 400, 400)}});
    // 812: 0 the orb, 1 a fragment, 2 the fizzle, 3 a fragment's blast, 4 a flash, 5 the pop, 6 a
    // glow, 7 exhaust.
    manifest.actions.push_back({812,
                                {Plain(), Hitting(kFragmentHit), HitThenFade(kSkillBlastHit, 20, 400),
                                 HitThenFade(kSkillBlastHit, 20, 400), Plain(), Plain(), Plain(), Plain()}});
}

void AddBeamSkillObjects(PatternManifest& manifest) {
    // 815: 0 the flame (into 1, held), 2 its fading into 3, where it ends; 3 the glow; 4 the stronger
    // flame (into 5), 6 its fading, the last sequence.
    manifest.actions.push_back({815,
                                {ObjectSequence({4, 4}, kOnce, &kFlameHit), ObjectSequence({4, 4}, kLoop, &kFlameHit),
                                 ObjectSequence({4, 4, 4}, kOnce), Plain(), ObjectSequence({4, 4}, kOnce, &kFlameHit),
                                 ObjectSequence({4, 4}, kLoop, &kFlameHit), ObjectSequence({4, 4, 4}, kOnce)}});
    // 816: 0 the beam (held at frame 0, fading in 1), 1 the impact, 2 sparks, 3 the hand's glow, 4
    // a swaying beam.
    manifest.actions.push_back({816,
                                {HitThenFade(kBeamHit, 400, 400), Hitting(kImpactHit), Plain(), Plain(),
                                 HitThenFade(kBeamHit, 400, 400)}});
    // 817: 0 thrown and 1 charged (flying at frame 0, fading at 1), 2 an afterimage, 3 an armed one.
    manifest.actions.push_back({817,
                                {HitThenFade(kDiscHit, 400, 400), HitThenFade(kDiscHit, 400, 400), Plain(),
                                 HitThenFade(kDiscHit, 400, 400)}});
}

void AddTrapSkills(PatternManifest& manifest) {
    // 540, 541, 545, 546: the trap laid as 1 begins, 2 held 12 frames, 4 ends it.
    for (int32_t id : {540, 541, 545, 546})
        manifest.actions.push_back(
            {id,
             {Skill(kPoseGuard, {3, 3, 4}), Skill(kPoseGuard, {4, 4}), Skill(kPoseGuard, {4, 4}, 99, kLoop),
              Skill(kPoseStand, {4, 4}), Skill(kPoseStand, {4})}});
    // 550, 551: the wind-up (550 skips frame 3 from level 2), the aura as 1 begins (held 18 or 25
    // frames), the recovery.
    for (int32_t id : {550, 551})
        manifest.actions.push_back(
            {id,
             {Skill(kPoseGuard, {3, 3, 3, 6, 3}), Skill(kPoseGuard, {4, 4}, 99, kLoop), Skill(kPoseStand, {4, 6}, 0)}});
}

void AddPuppetSkills(PatternManifest& manifest) {
    // 560: the puppet as 1 begins and her hop back through 1 and 2 until she lands; 561: in place.
    manifest.actions.push_back(
        {560, {Skill(kPoseCrouch, {3, 3, 3}), Skill(kPoseJump, {4, 4}), Skill(kPoseJump, {4, 4}, 0, kLoop)}});
    manifest.actions.push_back(
        {561, {Skill(kPoseCrouch, {3, 3, 3}), Skill(kPoseGuard, {4, 4}), Skill(kPoseStand, {4, 6}, 0)}});
    // 565, 566: the beams as 1 begins, held until they are back; 567, 568 likewise in the air,
    // falling from 6 of sequence 2, 4 the landing.
    for (int32_t id : {565, 566})
        manifest.actions.push_back(
            {id, {Skill(kPoseGuard, {3, 3, 3}), Skill(kPoseGuard, {4, 4}, 99, kLoop), Skill(kPoseStand, {4, 6}, 0)}});
    for (int32_t id : {567, 568})
        manifest.actions.push_back({id,
                                    {Skill(kPoseJump, {3, 3, 3}), Skill(kPoseJump, {4, 4}, 99, kLoop),
                                     Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 4}, 6), Skill(kPoseJump, {4, 4}, 0, kLoop),
                                     Skill(kPoseCrouch, {3, 5}, 0)}});
    // 570..573: the charge as 1 begins, held until she jumps, then 2 into the fall.
    for (int32_t id : {570, 571, 572, 573})
        manifest.actions.push_back(
            {id, {Skill(kPoseJump, {3, 3}), Skill(kPoseJump, {4, 4}, 99, kLoop), Skill(kPoseJump, {4, 6}, 0)}});
}

void AddTrapSkillObjects(PatternManifest& manifest) {
    // 820, 821: 0 opening, 1 armed, 2 fading, 3 the pulses.
    for (int32_t id : {820, 821})
        manifest.actions.push_back({id, {Plain(), Plain(), Plain(), Plain()}});
    // 822: 0 the aura, 1 sparks, 2 a pulse, 3 wisps.
    manifest.actions.push_back({822, {Hitting(kAuraHit), Plain(), Plain(), Plain()}});
}

// A sequence of `count` frames of two ticks, played once.
PatternSequence Ticks(int count, bool loop = kOnce) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < count; ++i) {
        PatternFrame frame = ObjectFrame(nullptr);
        frame.duration = 2;
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

void AddPuppetSkillObjects(PatternManifest& manifest) {
    // 825: 0 standing, 1 the fan (frames 2..20, the last at 21), 2 thrown (where the standing one
    // ends), 3 the fan in the air (4..22, the last at 23), 4 and 6 the aimed shots at 4, 5 and 7
    // their pauses (7 falling until it leaves the stage or withdraws); 8 a bullet, 9 a homing bolt,
    // 10 its ring.
    manifest.actions.push_back(
        {825,
         {Ticks(6), Ticks(24), Ticks(8), Ticks(26), Ticks(8), Ticks(6), Ticks(8), Ticks(4, kLoop),
          Hitting(kPuppetBulletHit), Hitting(kShardBoltHit), HitThenFade(kSkillRingHit, 40, 400)}});
    // 826: 1..3 a beam going out, holding and coming back (0 and 4 unused), 5 a flash.
    manifest.actions.push_back({826,
                                {Plain(), Hitting(kRadialBeamHit), Hitting(kRadialBeamHit), Hitting(kRadialBeamHit),
                                 Plain(), Plain()}});
    // 827: the ring pieces (1 and 2, 0 unused).
    manifest.actions.push_back({827, {Plain(), Plain(), Plain()}});
}

}  // namespace

void AddFerrowSkillActions(PatternManifest& manifest) {
    AddShotSkills(manifest);
    AddBeamSkills(manifest);
    AddTrapSkills(manifest);
    AddPuppetSkills(manifest);
    AddShotSkillObjects(manifest);
    AddBeamSkillObjects(manifest);
    AddTrapSkillObjects(manifest);
    AddPuppetSkillObjects(manifest);
}
