// Gessamy's special moves and their objects, with the sequences and frames their handlers time
// their steps by (the frame numbers below are the handler's): the 236 and 623 skills 500-531 with
// the pillar 810, the fan 811, the circle 812, the whirl 815, the ball 816 and the beam 817, the
// 214 and 421 skills 540-573 with the gap 820, the pair 821, the watcher 822, the sinking gap 825,
// the burrow's pillar 826 and the marker 827, and the masks 990-993 the objects cut their pictures with. The frames a
// level cut shortens are long enough for every cut to show. Most objects' sequences hold until their handler moves them
// on.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;

constexpr ObjectHit kPillarHit{{-40, -200, 40, 0}, 300, 16, 6};
constexpr ObjectHit kDebrisHit{{-20, -20, 20, 20}, 60, 8, 3};
// The shots and the ball fly at her chest: their boxes reach down to a standing opponent.
constexpr ObjectHit kShotHit{{-25, -25, 25, 110}, 120, 10, 4};
constexpr ObjectHit kBeamHit{{-60, -40, 60, 40}, 150, 12, 4};
constexpr ObjectHit kBallHit{{-50, -50, 50, 110}, 90, 10, 4};
constexpr ObjectHit kLongBeamHit{{0, -30, 1280, 30}, 400, 18, 6};
// The gap reaches down to a standing opponent when she places it from the air.
constexpr ObjectHit kGapHit{{-40, -60, 40, 140}, 100, 10, 4};
constexpr ObjectHit kJoinedHit{{-60, -80, 60, 100}, 80, 10, 4};
constexpr Hit kSpinHit{{-60, -180, 60, 0}, 120, 950, 10, 4, 0, 200, kMid};

// A skill sequence of these durations, cancellable from frame `from` on.
PatternSequence Skill(Pose pose, std::initializer_list<int16_t> durations, size_t from, bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

// A strike of the fighter's own body: every frame of the sequence hits.
PatternSequence Spinning(std::initializer_list<int16_t> durations, bool loop) {
    std::vector<PatternFrame> frames;
    for (int16_t d : durations)
        frames.push_back(Active(kPoseJump, d, kSpinHit));
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

void AddSkills236(PatternManifest& manifest) {
    // 500: the pillar at 3; 501 at 4; the stand as 1 begins.
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {3, 3, 3, 3, 3, 6, 8}, 5), Skill(kPoseStand, {4}, 0)}});
    // 502, 503: the pillar at 4, the fall from 7; the fall as 1 begins, the landing 2.
    for (int32_t id : {502, 503})
        manifest.actions.push_back({id,
                                    {Skill(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 6, 8}, 5), Skill(kPoseJump, {4}, 0),
                                     Skill(kPoseCrouch, {3, 5}, 0)}});
    // 505, 506: the wind-up frame 2 (cut short by card 104's level), the step at 3, the fan at 5.
    for (int32_t id : {505, 506})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {2, 2, 14, 3, 3, 3, 6, 8}, 5), Skill(kPoseStand, {4}, 0)}});
    // 510..513: held at 4 the second sequence; the circle at 5, or at frame 2 of sequence 1; the
    // air ones fall from 8 (or 1.5) and land into 2.
    for (int32_t id : {510, 511, 512, 513}) {
        const Pose pose = id >= 512 ? kPoseJump : kPoseGuard;
        PatternAction action{
            id, {Skill(pose, {3, 3, 3, 3, 3, 3, 3, 3, 6, 8}, 5), Skill(pose, {4, 4, 3, 3, 3, 3, 6, 8}, 2)}};
        if (id >= 512)
            action.sequences.push_back(Skill(kPoseCrouch, {3, 5}, 0));
        manifest.actions.push_back(action);
    }
}

void AddSkills623(PatternManifest& manifest) {
    // 520: the crouch, the rise in the whirl (1), the top (2), the fall (3) until the landing 4.
    manifest.actions.push_back(
        {520,
         {Skill(kPoseCrouch, {3, 3, 3}, kNever), Spinning({4, 4, 4, 4}, kOnce), Skill(kPoseJump, {4, 4}, kNever),
          Skill(kPoseJump, {6, 6}, kNever, kLoop), Skill(kPoseCrouch, {3, 6}, 0)}});
    // 521: the crouch, the dash in the whirl (1), the slide (2, cut by card 101's level), the rise.
    manifest.actions.push_back({521,
                                {Skill(kPoseCrouch, {3, 3, 3}, kNever), Spinning({4, 4, 4, 4}, kOnce),
                                 Spinning({30}, kOnce), Skill(kPoseStand, {3, 6}, 0)}});
    // 525..528: the wind-up, the spin with the ball (1) until the move lets go, the throw (2: frame
    // 8 on the floor, 7 in the air); the air ones land into 3.
    for (int32_t id : {525, 526, 527, 528}) {
        const Pose pose = id >= 527 ? kPoseJump : kPoseGuard;
        PatternAction action{id,
                             {Skill(pose, {3, 3, 3}, kNever), Skill(pose, {4, 4}, kNever, kLoop),
                              Skill(pose, {2, 2, 2, 2, 2, 2, 2, 2, 3, 6, 8}, 9)}};
        if (id >= 527)
            action.sequences.push_back(Skill(kPoseCrouch, {3, 5}, 0));
        manifest.actions.push_back(action);
    }
    // 530, 531: the wind-up frame 2 (cut short by card 109's level), the beam at 5.
    manifest.actions.push_back({530, {Skill(kPoseGuard, {3, 3, 20, 3, 3, 3, 6, 8}, 5)}});
    manifest.actions.push_back({531, {Skill(kPoseGuard, {3, 3, 60, 3, 3, 3, 6, 8}, 5)}});
}

void AddSkills214(PatternManifest& manifest) {
    // 540, 541, 550, 551: the object at 7.
    for (int32_t id : {540, 541, 550, 551})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 6, 8}, 8)}});
    // 542, 552, 553: the object at 7, the fall from 14; the landing 1.
    for (int32_t id : {542, 552, 553})
        manifest.actions.push_back(
            {id,
             {Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 8), Skill(kPoseCrouch, {3, 5}, 0)}});
    // 545, 546: held at 6 the second sequence; the end at 7, or at frame 2 of sequence 1.
    for (int32_t id : {545, 546})
        manifest.actions.push_back(
            {id, {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 3, 3, 6, 8}, 8), Skill(kPoseGuard, {3, 3, 3, 3, 6, 8}, 3)}});
    // 547, 548: the same in the air, falling from 14 (or 1.9) and landing into 2.
    for (int32_t id : {547, 548})
        manifest.actions.push_back(
            {id,
             {Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, 8),
              Skill(kPoseJump, {2, 2, 3, 3, 3, 3, 3, 3, 3, 3}, 3), Skill(kPoseCrouch, {3, 5}, 0)}});
}

void AddSkills421(PatternManifest& manifest) {
    // 560..563: the gap at 2, the costs at 5, shrinking from 5, the way out at 7; 560, 562 slide
    // out (1, struck from frame 3) until 35 frames have passed; 561, 563 drop spinning (1) and
    // recover (2, its frame 0 cut by card 103's level).
    const PatternSequence sink = Skill(kPoseStand, {2, 2, 3, 3, 3, 3, 3, 4}, kNever);
    for (int32_t id : {560, 562})
        manifest.actions.push_back({id, {sink, Spinning({3, 3, 3, 3, 4, 4}, kLoop), Skill(kPoseStand, {4, 8}, 0)}});
    for (int32_t id : {561, 563})
        manifest.actions.push_back({id, {sink, Spinning({4, 4}, kLoop), Skill(kPoseCrouch, {14, 6}, 0)}});
    // 565: the pillars at 1 and 5; under the floor from 1.0, travelling (frame 0, up to 85
    // ticks) and rising (frame 1); out spinning (2) until the landing 3. 566: the same with a
    // short way under the floor, then up under the opponent (frame 1, cut by card 107's level).
    const PatternSequence down = Skill(kPoseCrouch, {2, 3, 3, 3, 3, 3, 4}, kNever);
    const PatternSequence landing = Skill(kPoseCrouch, {3, 8}, 0);
    PatternSequence travel = Skill(kPoseCrouch, {100, 10}, kNever);
    travel.frames[1] = Active(kPoseJump, 10, kSpinHit);
    manifest.actions.push_back({565, {down, travel, Spinning({4, 4}, kLoop), landing}});
    manifest.actions.push_back({566, {down, Skill(kPoseCrouch, {1, 30}, kNever), Spinning({4, 4}, kLoop), landing}});
    // 570, 571: the mark at 7; 572 the same in the air, falling from 12 and landing into 1.
    manifest.actions.push_back({570, {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 3, 6, 8}, 8)}});
    manifest.actions.push_back(
        {572, {Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}, 8), Skill(kPoseCrouch, {3, 5}, 0)}});
    // 571, 573: the flash at 2, gone as sequence 1 begins (at the mark).
    for (int32_t id : {571, 573})
        manifest.actions.push_back({id, {Skill(kPoseGuard, {2, 3, 3, 3, 4}, kNever), Skill(kPoseStand, {3, 3, 6}, 0)}});
}

void AddSkillObjects(PatternManifest& manifest) {
    // 810: 0 the gap (frame 21 where it closes; the falling copy leaves at 6, 8 or 10), 1..3 the
    // falling pillar (falls in frame 0, fades in frame 1), 4 debris, 5 and 6 rings.
    PatternSequence gap =
        ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4}, kOnce);
    PatternSequence falling = ObjectSequence({200, 200}, kLoop, &kPillarHit);
    manifest.actions.push_back({810, {gap, falling, falling, falling, Held(&kDebrisHit), Held(&kDebrisHit), Held()}});
    // 811: 0 the launcher, 1 a shot.
    manifest.actions.push_back({811, {Held(), Held(&kShotHit)}});
    // 812: 0 the circle, 1 a far point, 2 the beam, 3 an echo, 4 the larger circle, 5 a flash.
    manifest.actions.push_back({812, {Held(), Held(), Held(&kBeamHit), Held(), Held(), Held()}});
    // 815: the whirl, turning one way (0) or the other (1, 2).
    manifest.actions.push_back({815, {Held(), Held(), Held()}});
    // 816: held (0, 2) and thrown (1, 3).
    manifest.actions.push_back({816, {Held(&kBallHit), Held(&kBallHit), Held(&kBallHit), Held(&kBallHit)}});
    // 817: the beam of 531 (0, into 1 where it ends) and of 530 (1, to its end).
    PatternSequence beam = ObjectSequence({4, 4, 4, 4, 4, 4, 4, 4}, kOnce, &kLongBeamHit);
    manifest.actions.push_back({817, {beam, beam}});
    // 820: 0 and 9 opening, 1 and 10 open, 2 and 11 closing, 3 letting shots out, 7 a shot let
    // out, 8 a spark; 4..6 unused.
    manifest.actions.push_back({820,
                                {Held(&kGapHit), Held(&kGapHit), Held(), Held(&kGapHit), Held(), Held(), Held(),
                                 Held(&kShotHit), Held(), Held(&kGapHit), Held(&kGapHit), Held()}});
    // 821: 0 an end, 1 and 3 closing, 2 the joined gap, 4 a swirl, 5 debris, 6 a ring.
    manifest.actions.push_back({821, {Held(), Held(), Held(&kJoinedHit), Held(), Held(), Held(), Held()}});
    // 822: 0 and 1 the seed, 2 the eye, 3 its ring, 4 the eye after firing, 5 the shot, 6 and 7
    // sparks, 8 a flash.
    manifest.actions.push_back(
        {822, {Held(), Held(), Held(), Held(), Held(), Held(&kShotHit), Held(), Held(), Held()}});
    // 825: 0 the gap she sinks into, 1 the way out along the floor, 2 the way out from above (frame
    // 21 where it closes, then gone).
    manifest.actions.push_back(
        {825,
         {Held(), Held(),
          ObjectSequence({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4}, kOnce)}});
    // 826: 0 the top piece, 1, 2, 6, 7 pieces on the floor, 4 sparks, 5 the rising piece, 8 a piece
    // closing (into 9, where it ends). The piece she sinks by (6) stands there once and runs into 7,
    // which closes it once she is out.
    const PatternSequence closing = ObjectSequence({3, 3, 3}, kOnce);
    manifest.actions.push_back(
        {826, {Held(), Held(), Held(), Held(), Held(), Held(), closing, Held(), closing, closing}});
    // 827: 0 and 1 a marker, 2 closing (into 3, where it ends), 3 the recall's flash.
    manifest.actions.push_back({827, {Held(), Held(), closing, ObjectSequence({3, 3, 3, 3}, kOnce)}});
    // The masks: 990 the falling pillar's, 991 the trails', 992 the floor's, 993 the fan's.
    for (int32_t id : {990, 991, 992, 993})
        PutAction(manifest, {id, {Held()}});
}

}  // namespace

void AddGessamySkillActions(PatternManifest& manifest) {
    AddSkills236(manifest);
    AddSkills623(manifest);
    AddSkills214(manifest);
    AddSkills421(manifest);
    AddSkillObjects(manifest);
}
