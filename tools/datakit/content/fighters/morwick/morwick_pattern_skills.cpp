// Morwick's skills of her 214 and 2N2 slots, the stream 599, and their objects, with the sequences
// and frames their handlers time their steps by: the burst 500..503 (the waves at 10; the air ones
// fall again from 14 and land into 1), the rising rocks 505, 506 (at 10), the boomerang 510, 511
// (thrown at 7 from the frame's shot point, standing as 1 begins), the catch 514 (0 on the ground,
// 1 falling), the pillars 520..523 (at 6; the air ones fall from 13 and land into 1), the summoning
// 525 and the orders 526..529 (at 6), the boulder 530, 531 (made at 1 at the shot point, carried at
// the frame's first point, thrown after frame 9), and the stream of stones 599 (from frame 5).
// Objects: the rock wave 810, the quake 811, the boomerang 812, the pillar 815, the orbiting stones
// 816, the boulder 817, the stream's stones 807, and the ground mask 990.
#include <vector>

#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

PatternSequence Plain(std::initializer_list<int16_t> durations, Pose pose) {
    return Run(Frames(pose, durations), kLevelSkill);
}

PatternSequence Landing() {
    return Run(Frames(kPoseCrouch, {3, 5}), kLevelSkill);
}

namespace {

constexpr ObjectHit kWaveHit{{-40, -10, 40, 120}, 180, 14, 5};
constexpr ObjectHit kQuakeHit{{-60, -10, 60, 140}, 260, 18, 6};
constexpr ObjectHit kBoomerangHit{{-30, -30, 30, 60}, 90, 10, 3};
constexpr ObjectHit kPillarHit{{-40, -10, 40, 260}, 300, 18, 6};
constexpr ObjectHit kOrbitStoneHit{{-22, -22, 22, 44}, 80, 10, 3};
constexpr ObjectHit kBoulderHit{{-45, -10, 45, 90}, 320, 18, 6};
constexpr ObjectHit kStreamHit{{-20, -20, 20, 40}, 70, 8, 3};

// n frames of the pose, each of `duration`, frame `at` with its shot point (ahead, up).
PatternSequence WithPoint(Pose pose, int n, int16_t duration, int at, int32_t ahead, int32_t up) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(i == at ? WithSpawnPoint(PoseFrame(pose, duration), ahead, up) : PoseFrame(pose, duration));
    return Run(std::move(frames), kLevelSkill);
}

// The boulder's throw: made at frame 1 at the shot point, carried overhead at the first point up
// to frame 9, thrown from frame 10.
PatternSequence BoulderThrow() {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < 15; ++i) {
        PatternFrame frame = WithSpawnPoint(PoseFrame(i < 10 ? kPoseGuard : kPoseWalk, 3), 40, 150);
        frame.params[0] = i < 10 ? 30 : 90;
        frame.params[1] = i < 10 ? -170 : -120;
        frames.push_back(frame);
    }
    return Run(std::move(frames), kLevelSkill);
}

// The catch: its frames carry the flash's point (e2 ahead, e5 up).
PatternSequence Catch(Pose pose, bool loop) {
    std::vector<PatternFrame> frames = Frames(pose, {4, 4, 4});
    for (PatternFrame& frame : frames) {
        frame.params[2] = 60;
        frame.params[5] = -110;
    }
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

void AddSkillMoves(PatternManifest& manifest) {
    const std::initializer_list<int16_t> sixteen = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 6};
    const std::initializer_list<int16_t> eighteen = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 6, 12};
    for (int32_t id : {500, 501})
        manifest.actions.push_back({id, {Plain(sixteen, kPoseCrouch)}});
    for (int32_t id : {502, 503})
        manifest.actions.push_back({id, {Plain(eighteen, kPoseJump), Landing()}});
    for (int32_t id : {505, 506})
        manifest.actions.push_back({id, {Plain({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 6, 6}, kPoseCrouch)}});
    for (int32_t id : {510, 511})
        manifest.actions.push_back(
            {id, {WithPoint(kPoseGuard, 12, 3, 7, 80, 115), Plain({4, 6}, kPoseStand)}});
    manifest.actions.push_back({514, {Catch(kPoseGuard, false), Catch(kPoseJump, true)}});
    for (int32_t id : {520, 521, 525, 526, 527})
        manifest.actions.push_back({id, {Plain({3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 6, 6}, kPoseGuard)}});
    for (int32_t id : {522, 523, 528, 529})
        manifest.actions.push_back({id, {Plain(eighteen, kPoseJump), Landing()}});
    for (int32_t id : {530, 531})
        manifest.actions.push_back({id, {BoulderThrow()}});
    manifest.actions.push_back({599, {Plain({3, 3, 3, 3, 3, 4, 4, 4, 6, 6}, kPoseGuard)}});
}

// Her low jab smashes a planted boulder near its first point and calls the boomerang back to
// nothing: its hitting frames carry the mark.
void MarkSmashingFrames(PatternManifest& manifest) {
    for (PatternAction& action : manifest.actions) {
        if (action.id != 303)
            continue;
        for (PatternFrame& frame : action.sequences[0].frames) {
            if (frame.attackBoxes.empty())
                continue;
            frame.shortParams[0] = 1;
            frame.params[0] = 90;
            frame.params[1] = -20;
        }
    }
}

void AddSkillObjects(PatternManifest& manifest) {
    // 810: 0 the head, 1 a rising rock, 2..4 debris, 5 dust, 6 the hit box.
    manifest.actions.push_back(
        {810, {Flying(), Flying(), Flying(), Flying(), Flying(), Flying(), Flying(&kWaveHit)}});
    // 811: 2..4 debris, 5 dust, 6 the hit box, 7 the charge (0 and 1 unused).
    manifest.actions.push_back(
        {811, {Flying(), Flying(), Flying(), Flying(), Flying(), Flying(), Flying(&kQuakeHit), Flying()}});
    // 812: 0 the boomerang, 1 a spark, 2 its trail.
    manifest.actions.push_back({812, {Flying(&kBoomerangHit), Flying(), Flying()}});
    // 815: 0 and 8 falling, 1..3 debris, 4 dust, 5, 6 and 9, 10 standing, 7 and 11 sinking.
    manifest.actions.push_back({815,
                                {Flying(&kPillarHit), Flying(), Flying(), Flying(), Flying(), Flying(&kPillarHit),
                                 Flying(&kPillarHit), Flying(), Flying(&kPillarHit), Flying(&kPillarHit),
                                 Flying(&kPillarHit), Flying()}});
    // 816: 0 orbiting, 1 shot, 2 spinning, 3 and 4 debris.
    manifest.actions.push_back(
        {816, {Flying(&kOrbitStoneHit), Flying(&kOrbitStoneHit), Flying(&kOrbitStoneHit), Flying(), Flying()}});
    // 817: 1 held, 2 glow, 3 ring, 4 thrown, 5 planted, 6 its glow, 7 and 8 shards, 9 the quake,
    // 10 sparks, 11 and 12 the quake's hit boxes (0 unused).
    manifest.actions.push_back({817,
                                {Flying(), Flying(), ObjectSequence({3, 3, 3}, kLoop), Flying(), Flying(&kBoulderHit),
                                 Flying(&kBoulderHit), Flying(), Flying(), Flying(), Flying(), Flying(),
                                 Flying(&kQuakeHit), Flying(&kQuakeHit)}});
    // 807: the stream's stone.
    manifest.actions.push_back({807, {Flying(&kStreamHit)}});
    // 990: the ground mask (its first frame).
    manifest.actions.push_back({990, {ObjectSequence({4}, kLoop)}});
}

}  // namespace

void AddMorwickSkillActions(PatternManifest& manifest) {
    AddSkillMoves(manifest);
    MarkSmashingFrames(manifest);
    AddSkillObjects(manifest);
}
