// Hollen's skills of her first two move slots and their objects. Each skill has the sequences and
// frames its handler times its steps by (the frame numbers below are the handler's) and the skill
// level the move starter compares; the objects have the sequences their handlers move between,
// the flying and standing forms looping until their handlers end them.
#include "tools/datakit/content/fighters/hollen/hollen_pattern.h"

using namespace hollen_pattern;

namespace {

constexpr ObjectHit kColumnHit{{-60, -200, 60, 20}, 120, 12, 4};
constexpr ObjectHit kPillarHit{{-40, -160, 40, 10}, 150, 14, 5};
constexpr ObjectHit kShotHit{{-20, -20, 20, 40}, 110, 12, 4};
constexpr ObjectHit kPieceHit{{-24, -24, 24, 40}, 120, 12, 4};
constexpr ObjectHit kBurstHit{{-60, -60, 60, 100}, 80, 10, 3};
constexpr ObjectHit kChaserHit{{-24, -24, 24, 40}, 160, 14, 5};
constexpr ObjectHit kFragmentHit{{-24, -30, 24, 60}, 140, 14, 5};

// A skill's frames: `frames` of `duration` in the pose, cancellable from frame `freeFrom`, each
// with the effect point (ahead, up).
PatternSequence SkillRun(Pose pose, int frames, int16_t duration, int freeFrom, int32_t ahead, int32_t up,
                         bool loop = false) {
    using namespace stand_in_pattern::attacks;
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(WithSpawnPoint(i >= freeFrom ? After(pose, duration) : PoseFrame(pose, duration), ahead, up));
    return loop ? Loop(std::move(list), kLevelSkill) : Run(std::move(list), kLevelSkill);
}

PatternSequence SkillLanding() {
    return SkillRun(kPoseCrouch, 3, 3, 0, 0, 0);
}

void AddSlot0(PatternManifest& manifest) {
    // 500, 501: the column at 4; sequences 1 and 2 move on after 8 frames.
    for (int32_t id : {500, 501})
        Put(manifest, id,
            {SkillRun(kPoseStand, 7, 3, 7, 90, 0), SkillRun(kPoseWalk, 2, 5, 0, 90, 0, kLoop),
             SkillRun(kPoseStand, 2, 5, 2, 90, 0, kLoop)});
    // 505, 506: the crouch, a frame into the hop, the hop (the chains at its start; it runs into the
    // landing 3 when she does not land before), the landing.
    for (int32_t id : {505, 506})
        Put(manifest, id,
            {SkillRun(kPoseCrouch, 3, 3, 3, 0, 0), SkillRun(kPoseJump, 1, 2, 1, 0, 0),
             SkillRun(kPoseJump, 4, 3, 2, 0, 0), SkillLanding()});
    // 510..513: the call, the shots gathering while the button is held (looping), the release
    // (its first frame marked: the shots fly), 512 and 513 landing into 3.
    std::vector<PatternSequence> shots = {SkillRun(kPoseStand, 3, 3, 3, 0, 0),
                                          SkillRun(kPoseStand, 2, 4, 2, 0, 0, kLoop),
                                          SkillRun(kPoseWalk, 9, 3, 4, 0, 0)};
    shots[2].frames[0].shortParams[2] = 1;
    for (int32_t id : {510, 511})
        Put(manifest, id, shots);
    std::vector<PatternSequence> airShots = {SkillRun(kPoseJump, 3, 3, 3, 0, 0),
                                             SkillRun(kPoseJump, 2, 4, 2, 0, 0, kLoop),
                                             SkillRun(kPoseJump, 9, 3, 4, 0, 0), SkillLanding()};
    airShots[2].frames[0].shortParams[2] = 1;
    for (int32_t id : {512, 513})
        Put(manifest, id, airShots);
}

void AddSlot1(PatternManifest& manifest) {
    // 520, 521: the throw at 5 (520) or 4 (521).
    for (int32_t id : {520, 521})
        Put(manifest, id, {SkillRun(kPoseStand, 9, 3, 6, 0, 0)});
    // 525..528: the fan at 4; 527 and 528 lighter at 8 of sequence 0 and landing into 1.
    for (int32_t id : {525, 526})
        Put(manifest, id, {SkillRun(kPoseStand, 8, 3, 5, 0, 0)});
    for (int32_t id : {527, 528})
        Put(manifest, id, {SkillRun(kPoseJump, 12, 3, 5, 0, 0), SkillLanding()});
    // 530, 531: the throw at 4.
    for (int32_t id : {530, 531})
        Put(manifest, id, {SkillRun(kPoseStand, 8, 3, 5, 0, 0)});
}

void AddObjects(PatternManifest& manifest) {
    // 810: 0 the full column, 1 dissolving into 2 (where it ends), 2 particles, 3 the small column,
    // 4 the column riding the drift, 5 dissolving.
    manifest.actions.push_back({810,
                                {Flying(&kColumnHit), ObjectSequence({3, 3, 3, 3}, kOnce), Held(), Flying(&kColumnHit),
                                 Flying(&kColumnHit), ObjectSequence({3, 3, 3, 3}, kOnce)}});
    // 811: 0 a pillar (the next one at 5) that runs into 1, where it ends; 1 particles.
    manifest.actions.push_back({811, {ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kOnce, &kPillarHit), Held()}});
    // 812: 0 and 1 a shot, 2 fading, 3 the ring round it; 993 its trail's picture.
    manifest.actions.push_back({812, {Flying(&kShotHit), Flying(&kShotHit), Held(), Held()}});
    manifest.actions.push_back({993, {ObjectSequence({1}, kOnce)}});
    // 815: 0 the piece; 1..4 the outcomes' markers; 5 burst A, 6 B, 7 C, 8 D (16, 17 at higher
    // levels); 9 and 12 fades; 10 and 13 ring particles; 11 a small piece; 14 a homing shot; 15 its
    // trail.
    PatternAction chance{815, {Flying(&kPieceHit)}};
    for (int m = 1; m <= 4; ++m)
        chance.sequences.push_back(Held());
    chance.sequences.push_back(Flying(&kBurstHit));
    chance.sequences.push_back(Held());
    chance.sequences.push_back(Flying(&kBurstHit));
    chance.sequences.push_back(Flying(&kBurstHit));
    for (int k = 9; k <= 13; ++k)
        chance.sequences.push_back(Held());
    chance.sequences.push_back(Flying(&kShotHit));
    chance.sequences.push_back(Held());
    chance.sequences.push_back(Flying(&kBurstHit));
    chance.sequences.push_back(Flying(&kBurstHit));
    manifest.actions.push_back(chance);
    // 816: 0 the piece, 1 the chaser, 2 its weaving trail, 3 a fading copy, 4 a ring, 5 the chaser's
    // end; 992 the trail's picture.
    manifest.actions.push_back({816, {Flying(&kPieceHit), Flying(&kChaserHit), Held(), Held(), Held(), Held()}});
    manifest.actions.push_back({992, {ObjectSequence({1}, kOnce)}});
    // 817: 0 the piece, 1 the runner, 2 a rising fragment, 3 the impact mark (into 4, where it
    // ends), 4 a small fragment, 5 and 6 falling particles, 7 a smaller rising fragment.
    manifest.actions.push_back({817,
                                {Flying(&kPieceHit), Held(), Flying(&kFragmentHit), ObjectSequence({4, 4, 4}, kOnce),
                                 Held(), Held(), Held(), Flying(&kFragmentHit)}});
}

// The dash of 540..543: her own strike while she runs, the held body at her hand.
PatternSequence DashRun(Pose pose) {
    using namespace stand_in_pattern::attacks;
    constexpr Hit kDashStrike{{0, -120, 150, -20}, 500, 850, 16, 8, 1, 500, kMid};
    PatternSequence run = Loop({Active(pose, 3, kDashStrike), Active(pose, 3, kDashStrike)}, kLevelSkill);
    for (PatternFrame& frame : run.frames)
        frame = WithSpawnPoint(frame, 60, 100);
    return run;
}

// A frame of the held pieces' move whose mark (frame value 0) tells the held piece to move on.
PatternSequence Marked(PatternSequence sequence, size_t frame) {
    sequence.frames[frame].shortParams[0] = 1;
    return sequence;
}

void AddSlots23(PatternManifest& manifest) {
    // 540, 541: the body at 3, the dash at 7 (541 at 9), the run held 20 (30) frames, the slide.
    // The marked frames move the held body on.
    for (int32_t id : {540, 541})
        Put(manifest, id,
            {Marked(SkillRun(kPoseStand, 11, 3, 11, 60, 100), 10), Marked(DashRun(kPoseWalk), 0),
             SkillRun(kPoseStand, 6, 3, 0, 60, 100)});
    // 542, 543: the same in the air, falling in 2 and 3, landing into 4.
    for (int32_t id : {542, 543})
        Put(manifest, id,
            {Marked(SkillRun(kPoseJump, 11, 3, 11, 60, 100), 10), Marked(DashRun(kPoseJump), 0),
             SkillRun(kPoseJump, 4, 3, 0, 60, 100), SkillRun(kPoseJump, 2, 3, 0, 60, 100, kLoop), SkillLanding()});
    // 545, 546: the post at 4; 547, 548 in the air, lighter at 2 of 3, landing into 4.
    for (int32_t id : {545, 546})
        Put(manifest, id, {SkillRun(kPoseStand, 9, 3, 6, 0, 0)});
    for (int32_t id : {547, 548})
        Put(manifest, id,
            {SkillRun(kPoseJump, 8, 3, 6, 0, 0), SkillRun(kPoseJump, 2, 3, 0, 0, 0), SkillRun(kPoseJump, 2, 3, 0, 0, 0),
             SkillRun(kPoseJump, 4, 3, 0, 0, 0, kLoop), SkillLanding()});
    // 550, 551: the piece at 1 at her raised hand, moving on at the marked frame 6; 552, 553 in the
    // air, lighter at 9 (12), landing into 1.
    for (int32_t id : {550, 551})
        Put(manifest, id, {Marked(SkillRun(kPoseStand, 14, 3, 10, 40, 180), 6)});
    for (int32_t id : {552, 553})
        Put(manifest, id, {Marked(SkillRun(kPoseJump, 16, 3, 10, 40, 180), 6), SkillLanding()});
    // 560, 561: the post at 4; 562, 563 in the air, lighter at 2 of 2, landing into 3.
    for (int32_t id : {560, 561})
        Put(manifest, id, {SkillRun(kPoseStand, 8, 3, 6, 0, 0)});
    for (int32_t id : {562, 563})
        Put(manifest, id,
            {SkillRun(kPoseJump, 8, 3, 6, 0, 0), SkillRun(kPoseJump, 2, 3, 0, 0, 0),
             SkillRun(kPoseJump, 4, 3, 0, 0, 0, kLoop), SkillLanding()});
    // 565, 566: the rush at 4, the pause, the recovery 2 and 3. The card's level cuts 2 short (at
    // its frame 2) or skips it (at its start) by moving on to 3, so the recovery ends in a sequence
    // of its own: moving on from the last one would start the rush again.
    for (int32_t id : {565, 566})
        Put(manifest, id,
            {SkillRun(kPoseStand, 6, 3, 6, 0, 0), SkillRun(kPoseStand, 2, 3, 0, 0, 0),
             SkillRun(kPoseCrouch, 4, 3, 0, 0, 0), SkillRun(kPoseCrouch, 2, 3, 0, 0, 0)});
    // 570, 571: the trap at 4.
    for (int32_t id : {570, 571})
        Put(manifest, id, {SkillRun(kPoseStand, 8, 3, 6, 0, 0)});
}

constexpr ObjectHit kHeldHit{{-40, -60, 40, 60}, 150, 14, 5};
constexpr ObjectHit kBlockHit{{-60, -120, 60, 20}, 400, 18, 8};
constexpr ObjectHit kRushHit{{-60, -120, 60, 20}, 90, 10, 3};
constexpr ObjectHit kEruptHit{{-110, -160, 110, 20}, 200, 16, 6};
// The beam's reach is its handler's box; its frames give the blow's values.
constexpr ObjectHit kBeamHit{{0, -10, 10, 10}, 120, 12, 4};
constexpr ObjectHit kThrownHit{{-20, -20, 20, 20}, 120, 12, 4};

void AddSlot23Objects(PatternManifest& manifest) {
    // 820: 0..2 held (0 growing), 3 fading; 4..6 the strong form, 7 fading.
    manifest.actions.push_back({820,
                                {Flying(&kHeldHit), Flying(&kHeldHit), Flying(&kHeldHit), Held(), Flying(&kHeldHit),
                                 Flying(&kHeldHit), Flying(&kHeldHit), Held()}});
    // 821: 0 the beam (its box set by its handler), 1 its companion, 2 particles, 3 the post rising
    // into 4, standing into 5, held until its handler fades it in 6.
    manifest.actions.push_back({821,
                                {Flying(&kBeamHit), Held(), Held(), ObjectSequence({3, 3, 3, 3}, kOnce),
                                 ObjectSequence({4, 4, 4, 4, 4, 4}, kOnce), Held(), Held()}});
    // 822: 0 held growing, 1 held (the block called at its frame 1), 2 held, 3 fading, 4 a block, 5
    // particles.
    manifest.actions.push_back(
        {822, {Held(), ObjectSequence({4, 4, 4, 4}, kOnce), Held(), Held(), Flying(&kBlockHit), Held()}});
    // 825: 0 the post rising into 1, standing; 2 fading; 3..5 the sphere (it takes hits: a hurt box;
    // its frame 1 is its end); 6 particles; 7 a two-frame hit; 8 a thrown piece landing into 9,
    // which runs into 10, where it ends.
    PatternSequence sphere = ObjectSequence({120, 2}, kOnce);
    for (PatternFrame& frame : sphere.frames)
        frame.hurtBoxes = {{-50, -50, 50, 50}};
    manifest.actions.push_back(
        {825,
         {ObjectSequence({3, 3, 3, 3}, kOnce), Held(), Held(), sphere, sphere, sphere, Held(),
          ObjectSequence({1, 1}, kOnce, &kThrownHit), Flying(&kThrownHit), ObjectSequence({3, 3, 3}, kOnce), Held()}});
    // 826: 0 rising into 1, the rush start (its hit zone at its effect point from frame 1) into 2,
    // rushing, 3 stopping (fading in its frame 2); 4 and 5 the hit zone.
    PatternSequence start = ObjectSequence({3, 3, 3}, kOnce);
    for (PatternFrame& frame : start.frames)
        frame.params[4] = 40;
    manifest.actions.push_back({826,
                                {ObjectSequence({3, 3, 3, 3}, kOnce), start, Held(), ObjectSequence({3, 3, 40}, kLoop),
                                 Flying(&kRushHit), Flying(&kRushHit)}});
    // 827: 0 up, 1 down, 2 sinking, 3 waiting, 4 erupting (frame 0 rising), 5 fading, 6 markers, 7
    // particles, 8 and 9 bits, 10 erupting with its orbit into 11, where the orbit leaves it.
    PatternSequence erupting = ObjectSequence({900, 6, 6}, kOnce, &kEruptHit);
    manifest.actions.push_back(
        {827, {Held(), Held(), Held(), Held(), erupting, Held(), Held(), Held(), Held(), Held(), erupting, Held()}});
}

}  // namespace

void AddHollenSkillActions(PatternManifest& manifest) {
    // 504, 572, 573 and 599: start values and no frames of their own; a pose to play through (the
    // leap 504 and the air 572, 573 in the air pose).
    Put(manifest, 504, {SkillRun(kPoseJump, 4, 3, 4, 0, 0)});
    for (int32_t id : {572, 573})
        Put(manifest, id, {SkillRun(kPoseJump, 4, 3, 4, 0, 0)});
    Put(manifest, 599, {SkillRun(kPoseStand, 4, 3, 4, 0, 0)});
    AddSlot0(manifest);
    AddSlot1(manifest);
    AddSlots23(manifest);
    AddObjects(manifest);
    AddSlot23Objects(manifest);
}
