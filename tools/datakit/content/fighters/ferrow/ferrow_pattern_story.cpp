// Ferrow's story actions, her entrances and their objects. 710 fires its pairs of missiles in 1
// (left by the handler) and recovers in 2; 725 lays its trap as 1 begins (48 frames); 726 sweeps
// from 8 of sequence 0, holds in 1 (180 frames) and lets go in 2; 730 sends its gunners out in 1
// while she fades, and waits out of sight in 2 until one brings her back; 770 declares at 5; 795
// falls until it lands into 1; 797 and 798 walk on. The objects: 900 the story missile (0) and its
// ring (1) and particles; 910 the ghost bullet (4), its burst (1), sparks (2) and glow (3); 911 the
// drifting trap; 912 the story beam; 920 the gunner (1 leaping, 3 and 4 drifting down, 5 turning,
// 10 landed, 11 vanishing, 12 and 13 drifting and shooting), its bullet (14), burst (15), sparks
// (16) and glow (17).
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

constexpr int16_t kLevelStory = 40;

constexpr ObjectHit kStoryMissileHit{{-20, -16, 20, 16}, 120, 12, 4};
constexpr ObjectHit kStoryRingHit{{-50, -50, 50, 50}, 60, 10, 3};
constexpr ObjectHit kGhostHit{{-16, -16, 16, 16}, 80, 10, 3};
constexpr ObjectHit kGunnerShotHit{{-14, -14, 14, 14}, 60, 8, 3};

PatternSequence Story(stand_in_pattern::Pose pose, std::initializer_list<int16_t> durations, bool loop = kOnce) {
    return ferrow_pattern::Pose(pose, durations, kLevelStory, 99, loop);
}

// Object sequences of `count` frames of `duration`, played once or looping.
PatternSequence Timed(int count, int16_t duration, bool loop) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < count; ++i) {
        PatternFrame frame = ObjectFrame(nullptr);
        frame.duration = duration;
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

void AddStoryActions(PatternManifest& manifest) {
    const PatternSequence recovery = Story(kPoseStand, {4, 8});
    manifest.actions.push_back({710, {Story(kPoseGuard, {3, 3, 4}), Story(kPoseGuard, {4, 4}, kLoop), recovery}});
    manifest.actions.push_back({725, {Story(kPoseGuard, {3, 3, 4}), Story(kPoseGuard, {4, 4}, kLoop), recovery}});
    manifest.actions.push_back({726,
                                {Story(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 4}), Story(kPoseGuard, {4, 4}, kLoop),
                                 Story(kPoseGuard, {4, 4, 6}), recovery}});
    // 730: 2 waits out of sight (at most 300 frames) for the gunner that brings her back.
    PatternSequence away = Story(kPoseStand, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30});
    for (PatternFrame& frame : away.frames)
        frame = GoneFrame(kPoseStand, 30);
    manifest.actions.push_back({730, {Story(kPoseGuard, {3, 3, 4}), Story(kPoseGuard, {4, 4}, kLoop), away}});
    manifest.actions.push_back({770, {Story(kPoseGuard, {3, 3, 3, 3, 3, 8, 8, 8})}});
    manifest.actions.push_back({795, {Story(kPoseJump, {4, 4}, kLoop), Story(kPoseCrouch, {4, 6})}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back({id, {Story(kPoseWalk, {6, 6}, kLoop)}});
}

void AddStoryObjects(PatternManifest& manifest) {
    PatternAction missile{900, {Hitting(kStoryMissileHit), HitThenFade(kStoryRingHit, 40, 400)}};
    for (int s = 2; s <= 8; ++s)
        missile.sequences.push_back(Plain());
    manifest.actions.push_back(missile);
    manifest.actions.push_back(
        {910, {Plain(), Timed(3, 3, kOnce), Plain(), Plain(), Hitting(kGhostHit)}});
    manifest.actions.push_back({911, {Plain(), Plain(), Plain(), Plain()}});
    manifest.actions.push_back({912, {Timed(2, 400, kLoop), Plain(), Plain(), Plain(), Timed(2, 400, kLoop)}});
    PatternAction gunner{920,
                         {Plain(), Timed(2, 4, kLoop), Plain(), Timed(3, 4, kOnce), Timed(3, 4, kOnce), Timed(1, 2, kOnce),
                          Plain(), Plain(), Plain(), Plain(), Timed(5, 4, kOnce), Timed(2, 4, kLoop), Timed(3, 4, kOnce),
                          Timed(2, 4, kLoop), Hitting(kGunnerShotHit), Timed(3, 3, kOnce), Plain(), Plain()}};
    manifest.actions.push_back(gunner);
}

}  // namespace

void AddFerrowStoryActions(PatternManifest& manifest) {
    AddStoryActions(manifest);
    AddStoryObjects(manifest);
}
