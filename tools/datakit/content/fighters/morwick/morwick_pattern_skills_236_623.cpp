// Morwick's skills of her 236 and 623 slots and their objects, with the sequences and frames their
// handlers time their steps by: the beam fan 540..543 (the emitter at 8, the held sequences 1 and 2,
// the recovery 3 and 4; the air ones fall in 4 and land into 5), the pair of stones 545..548 (at 8,
// the hold 1, the swing 2; the air ones fall in 3 and land into 4), the charged burst 550, 551 (at
// 2, 7 and 8), the rush 560, 561 (off at 1, running in 1, striking in 2), the strikes 565, 566
// (frames 2 to 14), the hovering volley 567 (the hold 1, the shot at 2 of 2, the hover 3, the fall
// 4, the landing 5), the leap 570..573 (at 7 or 5, rising 1, falling 2 and 3, landing 4).
// Objects: the beam fan 820, the stones 821, the burst's body 822, the volley 824, the smoke 825,
// the leap's sparks 827.
#include <vector>

#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kRushHit{{10, -140, 170, -30}, 700, 800, 18, 8, 2, 600, kMid | kMayCounter};
constexpr Hit kStrikeHit{{10, -150, 160, -20}, 300, 900, 14, 6, 1, 350, kMid};
constexpr Hit kLeapHit{{-40, -150, 90, 10}, 450, 850, 16, 7, 1, 400, kMid};

constexpr ObjectHit kFanBeamHit{{-16, -8, 16, 8}, 60, 10, 3};
constexpr ObjectHit kRingHit{{-30, -30, 30, 30}, 40, 8, 2};
constexpr ObjectHit kRisingStoneHit{{-28, -28, 28, 56}, 160, 14, 5};
constexpr ObjectHit kStoneBlast{{-60, -60, 60, 60}, 220, 18, 6};
constexpr ObjectHit kBodyHit{{-20, -150, 160, -10}, 260, 16, 6};
constexpr ObjectHit kVolleyShotHit{{-18, -18, 18, 36}, 120, 10, 4};
constexpr ObjectHit kLeapSparkHit{{-14, -14, 14, 28}, 50, 8, 2};

PatternSequence Held(Pose pose) {
    return Loop(Frames(pose, {4, 4}), kLevelSkill);
}

// n frames of `duration` in the pose; those listed hit with `hit`.
PatternSequence Striking(Pose pose, int n, int16_t duration, std::initializer_list<int> hitting, const Hit& hit,
                         bool loop = false) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < n; ++i) {
        bool hits = false;
        for (int h : hitting)
            hits = hits || h == i;
        frames.push_back(hits ? Active(kPoseWalk, duration, hit) : After(pose, duration));
    }
    return loop ? Loop(std::move(frames), kLevelSkill) : Run(std::move(frames), kLevelSkill);
}

void AddSkillMoves236And623(PatternManifest& manifest) {
    const std::initializer_list<int16_t> lead = {3, 3, 3, 3, 3, 3, 3, 3, 3, 4};
    for (int32_t id : {540, 541})
        manifest.actions.push_back({id,
                                    {Plain(lead, kPoseGuard), Held(kPoseGuard), Held(kPoseGuard),
                                     Plain({3, 3, 3}, kPoseStand), Plain({4, 6}, kPoseStand)}});
    for (int32_t id : {542, 543})
        manifest.actions.push_back({id,
                                    {Plain(lead, kPoseJump), Held(kPoseJump), Plain({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kPoseJump),
                                     Plain({3, 3}, kPoseJump), Held(kPoseJump), Landing()}});
    for (int32_t id : {545, 546})
        manifest.actions.push_back({id,
                                    {Plain(lead, kPoseGuard), Held(kPoseGuard), Plain({3, 3, 3, 3, 4}, kPoseWalk),
                                     Plain({4, 6}, kPoseStand)}});
    for (int32_t id : {547, 548})
        manifest.actions.push_back({id,
                                    {Plain(lead, kPoseJump), Held(kPoseJump), Plain({3, 3, 3, 4}, kPoseJump),
                                     Loop(Frames(kPoseJump, {2, 2, 3, 3}), kLevelSkill), Landing()}});
    for (int32_t id : {550, 551})
        manifest.actions.push_back({id, {Plain({3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 6, 6}, kPoseGuard)}});
    for (int32_t id : {560, 561})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3, 3}, kPoseCrouch), Held(kPoseWalk),
                                     Striking(kPoseStand, 6, 3, {1, 2, 3}, kRushHit), Plain({4, 6}, kPoseStand)}});
    for (int32_t id : {565, 566})
        manifest.actions.push_back(
            {id, {Striking(kPoseGuard, 16, 3, {2, 3, 7, 8, 9, 12, 13}, kStrikeHit)}});
    manifest.actions.push_back({567,
                                {Plain({3, 3, 3}, kPoseJump), Held(kPoseJump), Plain({3, 3, 3, 3, 3}, kPoseJump),
                                 Held(kPoseJump), Plain({3, 3, 3, 3, 3, 6}, kPoseJump), Landing()}});
    for (int32_t id : {570, 571})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3, 3, 3, 3, 3, 2, 2}, kPoseCrouch),
                                     Striking(kPoseJump, 2, 3, {0, 1}, kLeapHit), Striking(kPoseJump, 3, 3, {0}, kLeapHit),
                                     Held(kPoseJump), Landing()}});
    for (int32_t id : {572, 573})
        manifest.actions.push_back({id,
                                    {Plain({3, 3, 3, 3, 3, 2, 2}, kPoseJump), Striking(kPoseJump, 2, 3, {0, 1}, kLeapHit),
                                     Striking(kPoseJump, 3, 3, {0}, kLeapHit), Held(kPoseJump), Landing()}});
}

// A beam of the fan: opening (frame 0, longer than its opening takes), open and hitting (1),
// closing (2).
PatternSequence FanBeam() {
    PatternSequence beam = ObjectSequence({30, 20, 60}, kOnce);
    beam.frames[1] = ObjectFrame(&kFanBeamHit);
    beam.frames[1].duration = 20;
    return beam;
}

void AddSkillObjects236And623(PatternManifest& manifest) {
    // 820: 0 and 4 glows, 1 and 5 beams, 2 rings, 3 the emitter.
    manifest.actions.push_back({820, {Flying(), FanBeam(), Flying(&kRingHit), Flying(), Flying(), FanBeam()}});
    // 821: 1 and 9 rising, 2, 3, 10, 11 swinging, 4..6 debris, 7 and 12 the blast, 8 sparks (0
    // unused).
    manifest.actions.push_back({821,
                                {Flying(), Flying(&kRisingStoneHit), Flying(&kRisingStoneHit), Flying(&kRisingStoneHit),
                                 Flying(), Flying(), Flying(), Flying(&kStoneBlast), Flying(), Flying(&kRisingStoneHit),
                                 Flying(&kRisingStoneHit), Flying(&kRisingStoneHit), Flying(&kStoneBlast)}});
    // 822: 0 and 4 the strike (running on into 1 and 5, where it ends), 8 the flash (into 9), 12 and
    // 13 the multi-hit part; 2, 6, 9..11 the timed parts, 3 and 7 endings.
    const PatternSequence strike = ObjectSequence({2, 2, 2, 2, 2, 2, 2, 2, 2, 3}, kOnce, &kBodyHit);
    manifest.actions.push_back({822,
                                {strike, Flying(&kBodyHit), Flying(&kBodyHit), Flying(), strike, Flying(&kBodyHit),
                                 Flying(&kBodyHit), Flying(), ObjectSequence({3, 3, 3}, kOnce), Flying(&kBodyHit),
                                 Flying(&kBodyHit), Flying(&kBodyHit), Flying(&kBodyHit), Flying(&kBodyHit)}});
    // 824: 0 the shot, 4 the glow (1..3 unused).
    manifest.actions.push_back({824, {Flying(&kVolleyShotHit), Flying(), Flying(), Flying(), Flying()}});
    // 825: the smoke, on its first frame.
    manifest.actions.push_back({825, {ObjectSequence({4}, kLoop)}});
    // 827: the leap's sparks.
    manifest.actions.push_back({827, {Flying(&kLeapSparkHit)}});
}

}  // namespace

void AddMorwickSkillActions236And623(PatternManifest& manifest) {
    AddSkillMoves236And623(manifest);
    AddSkillObjects236And623(manifest);
}
