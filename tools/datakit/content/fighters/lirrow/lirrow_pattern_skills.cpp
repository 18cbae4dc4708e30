// Lirrow's skills 500-571: the 623 spiral, ring and orbiting knives, the 214 shots, the 236 fans,
// walls and curving knives, and the 22 teleports, parry stance and knife dashes. Each action has
// the sequences and frames its handler times its steps by (the frame numbers below are the
// handler's); the recoveries take attack input, so a skill chains into the next slot's skill.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

constexpr int16_t kLevelSkill = 40;
using stand_in_pattern::attacks::kTakesAttackInput;
// The stance's frames parry attacks of kinds 3 and 4.
constexpr uint32_t kParries = 0x20000 | 0x40000;

struct BodyHit {
    PatternBox box;
    int16_t damage;
    int16_t hitStun;
    int16_t hitStop;
};

constexpr BodyHit kSpin{{-70, -170, 70, 0}, 180, 14, 4};
constexpr BodyHit kBodyDashCut{{0, -90, 80, -10}, 350, 16, 6};

PatternFrame Hitting(Pose pose, int16_t duration, const BodyHit& hit) {
    PatternFrame frame = PoseFrame(pose, duration, kTakesAttackInput);
    GiveHit(frame, hit.box, hit.damage, hit.hitStun, hit.hitStop, stand_in_pattern::attacks::kMid);
    return frame;
}

PatternSequence Skill(std::vector<PatternFrame> frames, bool loop = false) {
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

// The last frames of a move: it may be cancelled into the next skill.
std::vector<PatternFrame> Recovery(Pose pose, std::initializer_list<int16_t> durations) {
    return Frames(pose, durations, kTakesAttackInput);
}

std::vector<PatternFrame> With(std::vector<PatternFrame> frames, std::initializer_list<PatternFrame> more) {
    frames.insert(frames.end(), more);
    return frames;
}

// 500-503: wind-up 0, the spin 1 and 2 (its frames hit; 2 runs until the handler ends it), the
// fall 3 and 4, the landing 5 (frame 1 long enough for the level's early stand).
void AddSpirals(PatternManifest& manifest) {
    for (int32_t id = 500; id <= 503; ++id)
        PutAction(manifest, {id,
                             {Skill(Frames(kPoseCrouch, {3, 3, 3})),
                              Skill({Hitting(kPoseJump, 3, kSpin), Hitting(kPoseJump, 3, kSpin)}),
                              Skill({Hitting(kPoseJump, 4, kSpin), Hitting(kPoseJump, 4, kSpin)}, kLoop),
                              Skill(Frames(kPoseJump, {4})), Skill(Frames(kPoseJump, {4, 4}), kLoop),
                              Skill(Recovery(kPoseCrouch, {10, 10}))}});
}

// 505, 506, 510: wind-up 0, the throw at the start of 1. 511: the release at frame 3 of 0, where
// the frame orders every orbiting knife off (object command 4).
void AddRingsAndOrbits(PatternManifest& manifest) {
    for (int32_t id : {505, 506, 510})
        PutAction(manifest, {id, {Skill(Frames(kPoseStand, {3, 3, 3})), Skill(Recovery(kPoseStand, {8, 6}))}});
    std::vector<PatternFrame> release = Frames(kPoseStand, {3, 3, 3, 6, 6});
    release[3].shortParams[0] = 4;
    PutAction(manifest, {511, {Skill(std::move(release))}});
}

// 520-531: sequence 0 holds the hold test at frame 4 and the tapped throw at frame 5 (long enough
// for five volleys after it); sequence 1 is the held form with its throw at frame 2.
void AddUpwardShots(PatternManifest& manifest) {
    for (int32_t id : {520, 521, 525, 526, 530, 531})
        PutAction(manifest,
                  {id,
                   {Skill(With(Frames(kPoseStand, {3, 3, 3, 3, 3}), {PoseFrame(kPoseStand, 6, kTakesAttackInput),
                                                                     PoseFrame(kPoseStand, 6, kTakesAttackInput)})),
                    Skill(With(Frames(kPoseStand, {3, 3}), {PoseFrame(kPoseStand, 12, kTakesAttackInput),
                                                            PoseFrame(kPoseStand, 4, kTakesAttackInput)}))}});
}

// 540-543, 550-553: sequence 0 throws at frame 7 (ground) or 5 (air, the hover ends at 7); 1 is
// the air landing. 545-548: the wind-up 0 (frame 8 sends the earlier wall flying), the wall at the
// start of 1, 2 and 3 the recovery, 4 the air landing.
void AddFans(PatternManifest& manifest) {
    const std::vector<PatternFrame> throwFrames =
        With(Frames(kPoseStand, {2, 2, 2, 2, 2, 2, 2}),
             {PoseFrame(kPoseStand, 6, kTakesAttackInput), PoseFrame(kPoseStand, 6, kTakesAttackInput)});
    const std::vector<PatternFrame> airThrowFrames =
        With(Frames(kPoseJump, {2, 2, 2, 2, 2}),
             {PoseFrame(kPoseJump, 4, kTakesAttackInput), PoseFrame(kPoseJump, 4, kTakesAttackInput),
              PoseFrame(kPoseJump, 12, kTakesAttackInput)});
    const PatternSequence landing = Skill(Recovery(kPoseCrouch, {4, 4}));
    for (int32_t id : {540, 541})
        PutAction(manifest, {id, {Skill(throwFrames)}});
    for (int32_t id : {542, 543})
        PutAction(manifest, {id, {Skill(airThrowFrames), landing}});
    // The curving knives' emitters live while the move runs: a longer follow-through.
    std::vector<PatternFrame> curving = throwFrames;
    curving.back().duration = 30;
    std::vector<PatternFrame> airCurving = airThrowFrames;
    airCurving.back().duration = 30;
    for (int32_t id : {550, 551})
        PutAction(manifest, {id, {Skill(curving)}});
    for (int32_t id : {552, 553})
        PutAction(manifest, {id, {Skill(airCurving), landing}});
    const PatternSequence windUp = Skill(Frames(kPoseStand, {2, 4, 2, 2, 2, 2, 2, 2, 3}));
    const PatternSequence place = Skill(Frames(kPoseStand, {4, 4}));
    const PatternSequence hold = Skill(Frames(kPoseStand, {6}));
    for (int32_t id : {545, 546})
        PutAction(manifest, {id, {windUp, place, hold, Skill(Recovery(kPoseStand, {4, 4}))}});
    for (int32_t id : {547, 548})
        PutAction(manifest, {id, {windUp, place, hold, Skill(Frames(kPoseJump, {20})), landing}});
}

// 560-563: wind-up 0, vanished 1 (the jump after ten frames), back and hanging 2, the fall 3
// (long enough to land from the jump's height), the landing 4.
void AddTeleports(PatternManifest& manifest) {
    for (int32_t id = 560; id <= 563; ++id)
        PutAction(manifest, {id,
                             {Skill(Frames(kPoseCrouch, {3, 3, 3})), Skill({GoneFrame(kPoseJump, 14)}),
                              Skill({GoneFrame(kPoseJump, 4), PoseFrame(kPoseJump, 4)}), Skill(Frames(kPoseJump, {40})),
                              Skill(Recovery(kPoseCrouch, {4, 4}))}});
}

// 565-568: the stance 0 (frames 2..8 parry; the air forms fall from frame 9), the parry 1 (within
// the opponent's freeze), the reappearance 2, the air landing 3.
void AddStances(PatternManifest& manifest) {
    std::vector<PatternFrame> stance = Frames(kPoseGuard, {3, 4});
    for (int i = 2; i <= 8; ++i)
        stance.push_back(PoseFrame(kPoseGuard, 4, kParries));
    stance.push_back(PoseFrame(kPoseJump, 16));
    const PatternSequence parry = Skill(Frames(kPoseStand, {8, 8, 8}));
    const PatternSequence behind = Skill(Recovery(kPoseStand, {6, 6}));
    for (int32_t id : {565, 566})
        PutAction(manifest, {id, {Skill(stance), parry, behind}});
    for (int32_t id : {567, 568})
        PutAction(manifest, {id, {Skill(stance), parry, behind, Skill(Recovery(kPoseCrouch, {4, 4}))}});
}

// 570: the knife at frame 2 of 0 and the dash from frame 4, the dash 1, the stop 2 (it slides on
// into the opponent and cuts in its first four frames; the sound at frame 4, frame 7 long enough
// for the level's cut, which moves on to the last frame 8: were 7 the last, the cut would wrap to
// the stop's first frame and the stop would never end; 7 and 8 last as long as the uncut frame 7
// did). 571: wind-up 0, the throw 1 (long enough for the knife to reach the opponent), the
// follow-up 2 (the dash at its frame 2), the dash 3, the stop 4 (as 570's).
std::vector<PatternFrame> DashStop(int16_t frame7) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(Hitting(kPoseWalk, 3, kBodyDashCut));
    return With(std::move(frames), {PoseFrame(kPoseStand, 3), PoseFrame(kPoseStand, 3), PoseFrame(kPoseStand, 3),
                                    PoseFrame(kPoseStand, frame7, kTakesAttackInput),
                                    PoseFrame(kPoseStand, 1, kTakesAttackInput)});
}

void AddKnifeDashes(PatternManifest& manifest) {
    PutAction(manifest, {570,
                         {Skill(Frames(kPoseStand, {3, 3, 3, 3, 3, 3})), Skill(Frames(kPoseWalk, {4, 4}), kLoop),
                          Skill(DashStop(35))}});
    PutAction(manifest,
              {571,
               {Skill(Frames(kPoseStand, {3, 3, 3})), Skill(Frames(kPoseStand, {8, 8, 8, 8})),
                Skill(Frames(kPoseStand, {3, 3, 3})), Skill(Frames(kPoseWalk, {4, 4}), kLoop), Skill(DashStop(11))}});
}

}  // namespace

void AddLirrowSkillActions(PatternManifest& manifest) {
    AddSpirals(manifest);
    AddRingsAndOrbits(manifest);
    AddUpwardShots(manifest);
    AddFans(manifest);
    AddTeleports(manifest);
    AddStances(manifest);
    AddKnifeDashes(manifest);
}
