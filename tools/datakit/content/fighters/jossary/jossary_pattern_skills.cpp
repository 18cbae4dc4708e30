// Jossary's skills 500..573 and 599 and their objects 810..827 and 849, with the floor mask 995:
// each skill has the sequences and frames its handler times its steps by (the frame numbers below
// are the handler's), her hand as the frames' effect point and, for the barrage, a second point.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSkill = 40;
// The frames (3 steps each) of 810's burst at the dashing strike's launch.
constexpr int kLaunchBurstFrames = 6;

constexpr Hit kStrike{{0, -120, 120, -20}, 400, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kBurst{{0, -160, 140, 0}, 500, 800, 18, 9, 2, 500, kMid | kMayCounter};

constexpr ObjectHit kShape{{-60, -60, 60, 60}, 250, 14, 5};
constexpr ObjectHit kSmallShot{{-16, -16, 16, 30}, 80, 10, 3};
constexpr ObjectHit kWave{{-50, -120, 50, 0}, 300, 16, 6};
constexpr ObjectHit kFloor{{-40, -60, 40, 0}, 200, 14, 5};
constexpr ObjectHit kBarrageShot{{-24, -24, 24, 40}, 120, 12, 4};

// `frames` frames of `duration` in the pose, hitting with `hit` from `hitFrom` for `hits` frames;
// every frame has her hand at (60 ahead, 100 up) and the barrage's second point at (40, 160).
PatternSequence Hand(Pose pose, int frames, int16_t duration, int hitFrom, int hits, const Hit* hit,
                     bool loop = false) {
    PatternSequence sequence = Timed(pose, frames, duration, hitFrom, hits, hit, kLevelSkill, loop);
    for (PatternFrame& frame : sequence.frames) {
        frame = WithSpawnPoint(frame, 60, 100);
        frame.params[2] = 40;
        frame.params[3] = -160;
    }
    return sequence;
}

PatternSequence Plain(Pose pose, int frames, bool loop = false) {
    return Hand(pose, frames, 3, 0, 0, nullptr, loop);
}

void AddFirstSlot(PatternManifest& manifest) {
    // 500, 501: the lunges at 2 and 3, the glow at 6, the launch at 7; airborne in 1, landing 2,
    // the strong strike 3.
    for (int32_t id : {500, 501})
        Put(manifest, id,
            {Hand(kPoseWalk, 9, 3, 2, 6, &kStrike), Hand(kPoseJump, 2, 3, 0, 2, &kStrike, kLoop), Plain(kPoseCrouch, 4),
             Hand(kPoseWalk, 9, 3, 6, 3, &kStrike)});
    // 505, 506: the wind-up, the volley (held until 21 frames), the finish with its flash at 2.
    for (int32_t id : {505, 506})
        Put(manifest, id, {Plain(kPoseStand, 3), Plain(kPoseStand, 2, kLoop), Hand(kPoseStand, 6, 3, 2, 2, &kStrike)});
    // 510, 511: the orb at 5, the launch at 6, the second orb at 10, armed from 10 or 11; the
    // flight in 1, the landing 2.
    for (int32_t id : {510, 511})
        Put(manifest, id,
            {Hand(kPoseJump, 14, 3, 10, 4, &kStrike), Hand(kPoseJump, 2, 3, 0, 2, &kStrike, kLoop),
             Plain(kPoseCrouch, 4)});
    // 512, 513: the launch and orb at 1, the second orb at 5, armed from 5 or 6.
    for (int32_t id : {512, 513})
        Put(manifest, id,
            {Hand(kPoseJump, 9, 3, 5, 4, &kStrike), Hand(kPoseJump, 2, 3, 0, 2, &kStrike, kLoop),
             Plain(kPoseCrouch, 4)});
    Put(manifest, 504, {Plain(kPoseJump, 6)});
}

void AddSecondSlot(PatternManifest& manifest) {
    // 520, 521: the burst at 5, the launched shape armed at 7, let go at 11.
    for (int32_t id : {520, 521})
        Put(manifest, id, {Hand(kPoseStand, 14, 3, 5, 3, &kBurst)});
    // 525, 526: the sound at 1, the hold of frame 2 (cut short by the level), the burst at 3.
    for (int32_t id : {525, 526}) {
        PatternSequence held = Hand(kPoseStand, 14, 3, 3, 3, &kBurst);
        held.frames[2].duration = 60;
        Put(manifest, id, {std::move(held)});
    }
    // 530, 531: the power-up in sequence 1, the end 2.
    for (int32_t id : {530, 531})
        Put(manifest, id, {Plain(kPoseStand, 3), Plain(kPoseGuard, 12), Plain(kPoseStand, 4)});
}

void AddThirdAndFourthSlots(PatternManifest& manifest) {
    // 540, 541, 545, 546: the branch at 3, the strike at 4; charged: the strike at 2.
    for (int32_t id : {540, 541, 545, 546})
        Put(manifest, id, {Plain(kPoseStand, 8), Plain(kPoseStand, 6)});
    // 550, 551: the start, the take-off, the rush (20 frames), 3, 4 (left at once or at 2 by the
    // level), the fall, the landing 6.
    for (int32_t id : {550, 551})
        Put(manifest, id,
            {Plain(kPoseCrouch, 3), Plain(kPoseJump, 2), Hand(kPoseJump, 2, 3, 0, 2, &kStrike, kLoop),
             Plain(kPoseJump, 3), Plain(kPoseJump, 4), Plain(kPoseJump, 2, kLoop), Plain(kPoseCrouch, 4)});
    // 560: the cost at 8, frame 15 held (cut short by the level); 561: the cost at 15, five shapes
    // in the 30 frames of its frame 15.
    for (int32_t id : {560, 561}) {
        PatternSequence pulse = Plain(kPoseStand, 18);
        pulse.frames[15].duration = 30;
        Put(manifest, id, {std::move(pulse)});
    }
    // 565, 566: the wind-up, the barrage held in 1, the shot at 2 of 2.
    for (int32_t id : {565, 566})
        Put(manifest, id, {Plain(kPoseStand, 3), Plain(kPoseGuard, 2, kLoop), Plain(kPoseStand, 6)});
    // 570, 571: the spray in 1 (30 frames), the end 2; 572, 573 the same in the air with the
    // landing 3, lighter at 5 of 2.
    for (int32_t id : {570, 571})
        Put(manifest, id, {Plain(kPoseStand, 3), Hand(kPoseStand, 10, 3, 0, 0, nullptr), Plain(kPoseStand, 4)});
    for (int32_t id : {572, 573})
        Put(manifest, id,
            {Plain(kPoseJump, 3), Hand(kPoseJump, 10, 3, 0, 0, nullptr), Plain(kPoseJump, 8, kLoop),
             Plain(kPoseCrouch, 4)});
    for (int32_t id : {567, 568})
        Put(manifest, id, {Plain(kPoseJump, 6)});
    // 599: the row from 5 on.
    Put(manifest, 599, {Plain(kPoseStand, 12)});
}

void AddSkillObjects(PatternManifest& manifest) {
    // 810: 0 the glow, 1..7 particles, 8 rings (fading from their third frame on), 9 the launch's
    // burst. The burst only grows and
    // ends when its animation runs through: it plays once (18 frames, to about three times its
    // size), or it would grow over the whole stage and stay for the rest of the match.
    std::vector<PatternSequence> glow(8, Held());
    glow.push_back(Ring());
    glow.push_back(Once(kLaunchBurstFrames));
    manifest.actions.push_back({810, std::move(glow)});
    // 811: 0..6 the shot, 7..13 particles, 14 the last shot's flash, which grows and fades only in
    // its frame 2 (long enough to fade out there).
    std::vector<PatternSequence> volley;
    for (int i = 0; i < 7; ++i)
        volley.push_back(Held(&kSmallShot));
    for (int i = 0; i < 7; ++i)
        volley.push_back(Held());
    volley.push_back(ObjectSequence({2, 2, 30}, kOnce));
    manifest.actions.push_back({811, std::move(volley)});
    // 812: 0 the glow on her, 1 the orb, 2 sparks.
    manifest.actions.push_back({812, {Held(), Held(&kShape), Held()}});
    // 815: 0 and 5 the launched shape, 1..3 the held ones, 4.
    manifest.actions.push_back({815, {Held(&kShape), Held(), Held(), Held(), Held(), Held(&kShape)}});
    // 816: 0..2 the held shapes, 3 debris.
    manifest.actions.push_back({816, {Held(), Held(), Held(), Held()}});
    // 817: 0 and 1 the rising column, 2 the one left standing.
    manifest.actions.push_back({817, {Once(30), Once(30), Once(40)}});
    // 849: 0..2 shapes at her, 3..5 the hitting ones.
    manifest.actions.push_back({849, {Held(), Held(), Held(), Held(&kShape), Held(&kShape), Held(&kShape)}});
    // 820: 0..5 the expanding shapes (each its own life), 6 the thrown pieces.
    manifest.actions.push_back({820,
                                {Once(12, &kWave), Once(12, &kWave), Once(22, &kWave), Once(22, &kWave),
                                 Once(22, &kWave), Once(22, &kWave), Held()}});
    // 821: 0, 2, 3 the floor wave, 1 its dust.
    manifest.actions.push_back({821, {Held(&kFloor), Held(), Held(&kFloor), Held(&kFloor)}});
    // 822: 0 the particle source, 1 the glow.
    manifest.actions.push_back({822, {Held(), Held()}});
    // 825: 0..2 the pulse's shape.
    manifest.actions.push_back({825, {Once(10, &kShape), Once(10, &kShape), Once(10, &kShape)}});
    // 826: 0, 1 homing pieces, 2 and 5 trails, 3 the shot, 4 its ring, 6 the piece in front, 7
    // rings.
    manifest.actions.push_back(
        {826, {Held(), Held(), Held(), Held(&kBarrageShot), Held(), Held(), Held(&kSmallShot), Held()}});
    // 827: 0..6 the falling shots, 7..13 particles, 14 the piece riding on her.
    std::vector<PatternSequence> spray;
    for (int i = 0; i < 7; ++i)
        spray.push_back(Held(&kSmallShot));
    for (int i = 0; i < 8; ++i)
        spray.push_back(Held());
    manifest.actions.push_back({827, std::move(spray)});
    // 995: the floor mask of 821's dust.
    manifest.actions.push_back({995, {Held()}});
}

}  // namespace

void AddJossarySkillActions(PatternManifest& manifest) {
    AddFirstSlot(manifest);
    AddSecondSlot(manifest);
    AddThirdAndFourthSlots(manifest);
    AddSkillObjects(manifest);
}
