// Pirrel's skills (500..573): the sequences and frames each handler times its
// steps by. The shots and the leap hit through their objects; the rushes hit with their bodies.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kRushHit{{-20, -120, 110, -20}, 700, 800, 20, 9, 2, 600, kMid};

PatternSequence SkillStill(Pose pose, int frames, int16_t duration = 3, bool loop = false) {
    return Timed(pose, frames, duration, 0, 0, nullptr, kLevelSkill, loop);
}

// A throw: the frames after `fire` take input.
PatternSequence Throw(Pose pose, int frames, int fire) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i)
        list.push_back(i >= fire ? After(pose, 3) : PoseFrame(pose, 3));
    return Run(std::move(list), kLevelSkill);
}

PatternSequence Rushing(bool loop = kLoop) {
    return Timed(kPoseWalk, 2, 3, 0, 2, &kRushHit, kLevelSkill, loop);
}

void AddShotSkills(PatternManifest& manifest) {
    // 500: the shot at 4; 502 in the air, landing into 1.
    Put(manifest, 500, {Throw(kPoseStand, 8, 4), SkillStill(kPoseStand, 1)});
    Put(manifest, 502, {Throw(kPoseJump, 8, 4), SkillStill(kPoseCrouch, 2)});
    // 505, 506: the fan at 4; 507, 508 in the air, falling from 8, landing into 2.
    for (int32_t id : {505, 506})
        Put(manifest, id, {Throw(kPoseStand, 8, 4), SkillStill(kPoseStand, 1)});
    for (int32_t id : {507, 508})
        Put(manifest, id, {Throw(kPoseJump, 12, 4), SkillStill(kPoseJump, 2, 3, kLoop), SkillStill(kPoseCrouch, 2)});
    // 510, 511: the column at 5.
    for (int32_t id : {510, 511})
        Put(manifest, id, {Throw(kPoseStand, 9, 5), SkillStill(kPoseStand, 1)});
}

void AddRushes(PatternManifest& manifest) {
    // 520: wind-up (the rush at 1, a frame sooner with the card), rebound 2 and 3, stop 4, landing 5.
    Put(manifest, 520,
        {SkillStill(kPoseCrouch, 6), Rushing(), SkillStill(kPoseJump, 2), SkillStill(kPoseJump, 2, 3, kLoop),
         SkillStill(kPoseStand, 3), SkillStill(kPoseCrouch, 3)});
    // 521..523: the same with a fall after the stop (5) and the landing 6.
    for (int32_t id : {521, 522, 523})
        Put(manifest, id,
            {SkillStill(kPoseCrouch, 6), Rushing(), SkillStill(kPoseJump, 2), SkillStill(kPoseJump, 2, 3, kLoop),
             SkillStill(kPoseJump, 3), SkillStill(kPoseJump, 2, 3, kLoop), SkillStill(kPoseCrouch, 3)});
    // 525..528: wind-up, rush, after contact, stop 3 and 4 (4 lasts until the landing in the forms
    // that rise, 526..528; 525 stays on the floor and runs on through it), landing 5.
    for (int32_t id : {525, 526, 527, 528})
        Put(manifest, id,
            {SkillStill(kPoseCrouch, 4), Rushing(), Rushing(), SkillStill(kPoseJump, 2),
             SkillStill(kPoseJump, 2, 3, id != 525), SkillStill(kPoseCrouch, 3)});
    // 529: wind-up, three per direction (rush, continuation, stop), the ground stop 16, the fall
    // 17 and 18, the landing 19.
    std::vector<PatternSequence> redirected = {SkillStill(kPoseCrouch, 2, 2)};
    for (int direction = 0; direction < 5; ++direction) {
        redirected.push_back(Rushing(false));
        redirected.push_back(Rushing());
        redirected.push_back(SkillStill(kPoseJump, 2, 3, kLoop));
    }
    redirected.push_back(SkillStill(kPoseStand, 3));
    redirected.push_back(SkillStill(kPoseJump, 2));
    redirected.push_back(SkillStill(kPoseJump, 2, 3, kLoop));
    redirected.push_back(SkillStill(kPoseCrouch, 3));
    Put(manifest, 529, std::move(redirected));
}

void AddLeaps(PatternManifest& manifest) {
    // 530..533: take-off (the leap at 5 or 6), rising 1, airborne 2 (the shot at 5) and 3,
    // landing 4.
    for (int32_t id : {530, 531, 532, 533})
        Put(manifest, id,
            {SkillStill(kPoseCrouch, 8), SkillStill(kPoseJump, 2), Throw(kPoseJump, 7, 5),
             SkillStill(kPoseJump, 2, 3, kLoop), SkillStill(kPoseCrouch, 3)});
}

void AddSlotTwo(PatternManifest& manifest) {
    // 540: the stance (the core at 5), the hover 1, the leaps 2 (forward), 3 (up), 4 (back), each
    // running on into a fall, and the fall 5.
    Put(manifest, 540,
        {Throw(kPoseJump, 7, 5), SkillStill(kPoseJump, 2, 4, kLoop), SkillStill(kPoseJump, 4), SkillStill(kPoseJump, 4),
         SkillStill(kPoseJump, 4), SkillStill(kPoseJump, 4)});
    // 545, 546: the dive at 4, diving in 1 until the landing 2.
    for (int32_t id : {545, 546})
        Put(manifest, id, {Throw(kPoseJump, 6, 4), Rushing(), SkillStill(kPoseCrouch, 4)});
    // 550..553: crouch, rising 1 and 2, descent 3 and 4, recoil 5 and 6, landing 7. The descent 4
    // plays once into the recoil, whose start gives her speed and gravity back: a contact while
    // she rises clears her motion, and a descent held until the landing would hang her in the air.
    // It lasts long enough for a leap that touched nothing to land in it.
    for (int32_t id : {550, 551, 552, 553})
        Put(manifest, id,
            {SkillStill(kPoseCrouch, 3), Rushing(false), Rushing(false), Rushing(false),
             Timed(kPoseWalk, 12, 3, 0, 12, &kRushHit, kLevelSkill, false),
             SkillStill(kPoseJump, 3), SkillStill(kPoseJump, 2, 3, kLoop), SkillStill(kPoseCrouch, 3)});
    // 554: the dive (0, diving in 1, landing 2), the drop (3, falling in 4, landing 5), the aimed
    // shot 6, after which she falls in 4.
    Put(manifest, 554,
        {Throw(kPoseJump, 6, 4), Rushing(), SkillStill(kPoseCrouch, 3), SkillStill(kPoseJump, 6),
         SkillStill(kPoseJump, 2, 3, kLoop), SkillStill(kPoseCrouch, 3), Throw(kPoseJump, 6, 3)});
}

void AddSlotThree(PatternManifest& manifest) {
    // 560..563: the volley from 1 over 48 ticks (the air forms fall from 14), landing 1.
    for (int32_t id : {560, 561, 562, 563})
        Put(manifest, id, {Throw(kPoseStand, 16, 1), SkillStill(kPoseCrouch, 3)});
    // 565, 567: the barrier at 8.
    for (int32_t id : {565, 567})
        Put(manifest, id, {Throw(kPoseStand, 11, 8)});
    // 570: the gathering at 6; 571, 573: the rain at 4 (573 falls from 10), landing 1.
    for (int32_t id : {570, 571, 573})
        Put(manifest, id, {Throw(kPoseStand, 12, 4), SkillStill(kPoseCrouch, 3)});
}

}  // namespace

void AddPirrelSkillActions(PatternManifest& manifest) {
    AddShotSkills(manifest);
    AddRushes(manifest);
    AddLeaps(manifest);
    AddSlotTwo(manifest);
    AddSlotThree(manifest);
}
