// Kitterby's skills of her first move slot and their objects: 500-503 the light pillar (500/501
// rise in sequences 1 and 2, fall in 3 and land in 4; 502/503 hover in 1, fire as 3 begins and
// come down from frame 3 of 4), 505-508 the mine thrown at frame 7, 510-513 the volley held in its
// looping sequence 3, 599 the row; the pillar 810 (its beams 1 and 4 carry the hit), the mine 811
// (explosions 7..9, the third re-armed at frame 30) and the seed bomb 812. Skills stand at level
// 30: a normal cancels into them, they cancel into nothing lighter.
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kSkillLevel = 30;

PatternSequence Posed(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    return Timed(pose, frames, duration, 0, 0, nullptr, kSkillLevel, loop);
}

// Frames whose shot point is at her hand (70 ahead, 80 up).
PatternSequence AtHand(PatternSequence sequence) {
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 70, 80);
    return sequence;
}

PatternSequence HandPose(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    return AtHand(Posed(pose, frames, duration, loop));
}

void AddSkillActions(PatternManifest& manifest) {
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id,
                                    {Posed(kPoseCrouch, 3), Posed(kPoseJump, 2, 3), Posed(kPoseJump, 2, 4, kLoop),
                                     Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {502, 503})
        manifest.actions.push_back({id,
                                    {Posed(kPoseJump, 2), Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseJump, 2),
                                     Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseJump, 6, 2), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {505, 506, 507, 508})
        manifest.actions.push_back({id, {HandPose(id <= 506 ? kPoseStand : kPoseCrouch, 11, 2)}});
    for (int32_t id : {510, 511, 512, 513}) {
        const Pose pose = id <= 511 ? kPoseStand : kPoseCrouch;
        manifest.actions.push_back({id,
                                    {HandPose(pose, 3), HandPose(pose, 3), HandPose(pose, 3),
                                     HandPose(pose, 2, 3, kLoop), HandPose(pose, 4)}});
    }
    manifest.actions.push_back({599, {HandPose(kPoseStand, 12, 2)}});
}

// The second slot: the aura 520/522 (wind-up 1, the flash at frame 1 of 2, the aura held in 3
// where her body hits with it, the release 4 and 5, then 6, where her first stance starts it),
// the spins 525-528 (the blade out in the looping 1, the fall 2, the landing 3) and the ring of
// orbs 532/533 (thrown as 1 begins, falling from frame 2 of 2, the landing 3).
constexpr Hit kAuraBody{{-70, -170, 70, 0}, 160, 950, 14, 6, 0, 250, kMid};
constexpr Hit kSpinBody{{-40, -160, 100, -10}, 120, 950, 12, 5, 0, 250, kMid};

void AddSecondSlotActions(PatternManifest& manifest) {
    for (int32_t id : {520, 522}) {
        const Pose pose = id == 520 ? kPoseStand : kPoseCrouch;
        manifest.actions.push_back({id,
                                    {Posed(pose, 2), Posed(pose, 2, 3, kLoop), HandPose(pose, 3),
                                     Timed(pose, 2, 4, 0, 2, &kAuraBody, kSkillLevel, kLoop), Posed(pose, 2, 4, kLoop),
                                     Posed(pose, 2), HandPose(pose, 2)}});
    }
    for (int32_t id : {525, 526, 527, 528})
        manifest.actions.push_back({id,
                                    {HandPose(kPoseJump, 2), Timed(kPoseJump, 2, 3, 0, 2, &kSpinBody, kSkillLevel, kLoop),
                                     Posed(kPoseJump, 2, 4, kLoop), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {532, 533})
        manifest.actions.push_back({id,
                                    {HandPose(kPoseJump, 2), HandPose(kPoseJump, 3), Posed(kPoseJump, 3, 4, kLoop),
                                     Posed(kPoseCrouch, 3)}});
}

// The third slot: the leaps 540-543 (540, 541: wind-up 0, air 1 and 2, slam 3, slide 4, rise 5;
// 542, 543: air wind-up 0 whose long frame 1 card 102 cuts short, air 1, slam 2, slide 3, rise 4,
// plain landing 5), the bursts 545-548 (the shards fly at the angle of the release frame's second
// mark, 40 below the level) and the drill dash 550-553 (550, 551: the dash 1 where her body hits,
// the hop back 2, 3 and the landing 4; 552, 553 the gathering cloud, then the drop).
constexpr Hit kDrillBody{{0, -150, 130, 0}, 140, 950, 12, 5, 0, 300, kMid};
constexpr int16_t kShardAngle = 40;

PatternSequence WithBreakMark(PatternSequence sequence, size_t frame, int16_t mark) {
    sequence.frames[frame].shortParams[2] = mark;
    return sequence;
}

void AddThirdSlotActions(PatternManifest& manifest) {
    for (int32_t id : {540, 541})
        manifest.actions.push_back({id,
                                    {Posed(kPoseCrouch, 3), Posed(kPoseJump, 2), Posed(kPoseJump, 2, 3, kLoop),
                                     Posed(kPoseCrouch, 3), Posed(kPoseCrouch, 3), Posed(kPoseStand, 2)}});
    for (int32_t id : {542, 543}) {
        PatternSequence windUp = Posed(kPoseJump, 3);
        windUp.frames[1].duration = 8;
        manifest.actions.push_back({id,
                                    {windUp, Posed(kPoseJump, 2, 3, kLoop), Posed(kPoseCrouch, 3), Posed(kPoseCrouch, 3),
                                     Posed(kPoseStand, 2), Posed(kPoseCrouch, 3)}});
    }
    for (int32_t id : {545, 546})
        manifest.actions.push_back({id,
                                    {HandPose(kPoseStand, 5), Posed(kPoseJump, 2), Posed(kPoseJump, 2, 3, kLoop),
                                     WithBreakMark(Posed(kPoseJump, 3), 1, kShardAngle), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {547, 548})
        manifest.actions.push_back({id,
                                    {Posed(kPoseJump, 2), HandPose(kPoseJump, 2, 3, kLoop),
                                     WithBreakMark(Posed(kPoseJump, 3), 1, kShardAngle), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {550, 551})
        manifest.actions.push_back({id,
                                    {HandPose(kPoseStand, 5), AtHand(Timed(kPoseWalk, 2, 3, 0, 2, &kDrillBody, kSkillLevel, kLoop)),
                                     Posed(kPoseJump, 2), Posed(kPoseJump, 2, 3, kLoop), Posed(kPoseCrouch, 3)}});
    for (int32_t id : {552, 553})
        manifest.actions.push_back({id, {Posed(kPoseJump, 8)}});
}

// The fourth slot: the bubble shots 560-563 (the plain shot 0 fires at frame 5, the held one 1 at
// frame 2), the fields 565, 566 (laid at frame 8 of 0, or frame 5 of the held 1) and the stamp 567,
// 568 (the hop 1, 2 and its landing 3).
void AddFourthSlotActions(PatternManifest& manifest) {
    for (int32_t id : {560, 561, 562, 563}) {
        const Pose pose = id <= 561 ? kPoseStand : kPoseCrouch;
        manifest.actions.push_back({id, {HandPose(pose, 8), HandPose(pose, 5)}});
    }
    for (int32_t id : {565, 566})
        manifest.actions.push_back({id, {HandPose(kPoseStand, 11), HandPose(kPoseStand, 8)}});
    for (int32_t id : {567, 568})
        manifest.actions.push_back({id,
                                    {HandPose(kPoseCrouch, 3), HandPose(kPoseJump, 2), Posed(kPoseJump, 2, 3, kLoop),
                                     Posed(kPoseCrouch, 3)}});
    // The fans 570-573: the wind-up 0, 1 (held until the handler moves on), the throw at frame 2
    // of 2, the hold 3, the recovery 4 (572, 573 in the air, heavier from its frame 5), 5 the
    // landing (570, 571: the end).
    for (int32_t id : {570, 571, 572, 573}) {
        const Pose pose = id <= 571 ? kPoseStand : kPoseJump;
        manifest.actions.push_back({id,
                                    {Posed(pose, 3), Posed(pose, 2, 3, kLoop), Posed(pose, 4), Posed(pose, 2, 3, kLoop),
                                     Posed(pose, 6, 2), Posed(kPoseCrouch, 3)}});
    }
}

constexpr ObjectHit kBeamHit{{-32, -300, 32, 0}, 120, 10, 3};
constexpr ObjectHit kBlastHit{{-80, -200, 80, 0}, 400, 16, 6};
constexpr ObjectHit kSeedHit{{-30, -30, 30, 30}, 200, 12, 4};

PatternSequence Run(int frames, bool loop, const ObjectHit* hit = nullptr, int16_t duration = 3) {
    PatternSequence sequence;
    sequence.loop = loop ? 1 : 0;
    for (int i = 0; i < frames; ++i) {
        sequence.frames.push_back(ObjectFrame(hit));
        sequence.frames.back().duration = duration;
    }
    return sequence;
}

void AddSkillObjects(PatternManifest& manifest) {
    manifest.actions.push_back({810, {Run(2, kLoop), Run(2, kLoop, &kBeamHit), Run(4, kOnce), Run(2, kLoop),
                                      Run(2, kLoop, &kBeamHit), Run(2, kLoop)}});
    manifest.actions.push_back({811,
                                {Run(2, kLoop), Run(2, kLoop), Run(4, kOnce), Run(6, kOnce, &kBlastHit), Run(4, kOnce),
                                 Run(6, kOnce, &kBlastHit), Run(6, kOnce, &kBlastHit), Run(8, kOnce, &kBlastHit),
                                 Run(10, kOnce, &kBlastHit), Run(34, kOnce, &kBlastHit, 1), Run(1, kOnce)}});
    PatternAction seed{812, {Run(2, kLoop, &kSeedHit), Run(4, kOnce), Run(3, kOnce), Run(8, kOnce)}};
    for (int s = 4; s <= 8; ++s)
        seed.sequences.push_back(Run(2, kLoop, &kSeedHit));
    manifest.actions.push_back(seed);
}

constexpr ObjectHit kAuraHit{{-90, -110, 90, 110}, 160, 14, 6};
constexpr ObjectHit kBladeHit{{-20, -40, 110, 40}, 120, 12, 5};
constexpr ObjectHit kRainbowHit{{-30, -30, 30, 30}, 300, 16, 6};

// The aura 815 (groups 0, 3, 6, 9 of growing, held and ending sequences, then the hand flash 12),
// the blade 816 (drawn out, then turning) and the rainbow orb 817 (charge, colour ring, an
// unused 2 that ends the ring, flash ring, the homing shot, the trail).
constexpr ObjectHit kSlamHit{{-120, -160, 120, 20}, 450, 18, 8};
constexpr ObjectHit kSkillShardHit{{-25, -25, 25, 25}, 120, 10, 4};
constexpr ObjectHit kBoltHit{{-30, -40, 30, 40}, 200, 12, 5};

// A piece that lives for its one frame.
PatternSequence OneFrame(int16_t duration, const ObjectHit* hit = nullptr) {
    return Run(1, kOnce, hit, duration);
}

// The blast 820 (the core 0 and its faster 5 and 6, the flame column 1, debris 2, 3, smoke 4), the
// shards 821 (round her 0, 1, 4, 5, fragments 2, 3, sparkle 6, bolts 7, 8) and the drill cloud 822
// (riding 0..3, chips 6, 7).
void AddThirdSlotObjects(PatternManifest& manifest) {
    manifest.actions.push_back({820, {Run(8, kOnce, &kSlamHit, 4), OneFrame(45), OneFrame(50), OneFrame(50), OneFrame(50),
                                      OneFrame(30, &kSlamHit), OneFrame(30, &kSlamHit)}});
    manifest.actions.push_back({821,
                                {Run(2, kLoop, &kSkillShardHit), Run(2, kLoop, &kSkillShardHit), Run(2, kLoop),
                                 Run(2, kLoop), Run(2, kLoop, &kSkillShardHit), Run(2, kLoop, &kSkillShardHit),
                                 Run(2, kLoop), Run(2, kLoop, &kBoltHit), Run(2, kLoop, &kBoltHit)}});
    manifest.actions.push_back({822, {Run(2, kLoop), Run(2, kLoop), Run(2, kLoop), Run(2, kLoop), Run(1, kOnce),
                                      Run(1, kOnce), Run(2, kLoop), Run(2, kLoop)}});
}

constexpr ObjectHit kBubbleHit{{-40, -40, 40, 40}, 150, 12, 5};

// The curse bubble 825 (the bubble 0, 8, 9, its sparkles 1..3, the timed effect's drips 4..7 that
// run into each other's end), the curse field 826 (the emitter 0, a puff 1, the field 2 that lasts
// 500 frames, its end 3) and the surge's orbiters 827 (the spark 4 that ends as it runs into the
// orbiter 5, which circles until it fades; the fans' pieces 0..3 run into the spark, 6 plays
// through).
void AddFourthSlotObjects(PatternManifest& manifest) {
    PatternAction bubble{825, {Run(2, kLoop, &kBubbleHit)}};
    for (int s = 1; s <= 3; ++s)
        bubble.sequences.push_back(Run(2, kLoop));
    for (int s = 4; s <= 7; ++s)
        bubble.sequences.push_back(Run(4, kOnce, nullptr, 4));
    bubble.sequences.push_back(Run(2, kLoop, &kBubbleHit));
    bubble.sequences.push_back(Run(2, kLoop, &kBubbleHit));
    manifest.actions.push_back(bubble);
    manifest.actions.push_back({826, {Run(2, kLoop), Run(2, kLoop), Run(10, kOnce, nullptr, 50), Run(1, kOnce)}});
    manifest.actions.push_back({827, {Run(2, kOnce), Run(2, kOnce), Run(2, kOnce), Run(2, kOnce),
                                      Run(8, kOnce, nullptr, 4), Run(2, kLoop), Run(8, kOnce, nullptr, 4)}});
}

void AddSecondSlotObjects(PatternManifest& manifest) {
    PatternAction aura{815, {}};
    for (int group = 0; group < 4; ++group) {
        aura.sequences.push_back(Run(3, kOnce, &kAuraHit));
        aura.sequences.push_back(Run(2, kLoop, &kAuraHit));
        aura.sequences.push_back(Run(4, kOnce));
    }
    aura.sequences.push_back(Run(8, kOnce));
    manifest.actions.push_back(aura);
    manifest.actions.push_back({816, {Run(2, kOnce, &kBladeHit), Run(2, kLoop, &kBladeHit)}});
    manifest.actions.push_back({817, {Run(2, kLoop), Run(2, kLoop), Run(1, kOnce), Run(2, kLoop),
                                      Run(2, kLoop, &kRainbowHit), Run(2, kLoop)}});
}

}  // namespace

void AddKitterbySkillActions(PatternManifest& manifest) {
    AddSkillActions(manifest);
    AddSkillObjects(manifest);
    AddSecondSlotActions(manifest);
    AddSecondSlotObjects(manifest);
    AddThirdSlotActions(manifest);
    AddThirdSlotObjects(manifest);
    AddFourthSlotActions(manifest);
    AddFourthSlotObjects(manifest);
}
