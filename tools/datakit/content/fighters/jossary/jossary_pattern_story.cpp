// Jossary's system-card actions 695 and 696, her story moves and their objects, and her scenario
// poses: the story dash 707 and jump 708, the rush 710, the leap 711, the multi-hit rush 712, the
// bursts 720 and 721 and the opening 770; the objects 900, 901, 902, 910, 970, 980, 989, 990 and
// 999; 788 in sixteen sequences (the walks 7, 8, 11, 12 and the waits 1, 2, 6 hold until a code or
// the walk moves on; the stamp 4 runs into 5, which ends the pose), the drop 795, and the slides 797
// and 798. The story moves' opening sequence 1 loops: the move leaves it by its own count.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 40;

constexpr Hit kRushHit{{0, -170, 130, 0}, 350, 850, 16, 6, 1, 450, kMid | kMayCounter};
constexpr ObjectHit kVolleyShot{{-18, -18, 18, 34}, 90, 10, 3};
constexpr ObjectHit kGlowHit{{-50, -50, 50, 50}, 120, 10, 3};
constexpr ObjectHit kShapeHit{{-60, -120, 60, 0}, 300, 16, 6};

// A sequence of her story moves: frames in a pose with her hand as the effect point (60 ahead, 100
// up), hitting with `hit` on every frame when given.
PatternSequence Move(Pose pose, int frames, bool loop, const Hit* hit = nullptr) {
    PatternSequence sequence = Timed(pose, frames, 3, 0, hit != nullptr ? frames : 0, hit, kLevelStory, loop);
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 60, 100);
    return sequence;
}

void AddStoryMoves(PatternManifest& manifest) {
    // 707: the start, the run (until its frames are spent), the stop.
    PutAction(manifest, {707, {Move(kPoseWalk, 2, kOnce), Move(kPoseWalk, 2, kLoop), Move(kPoseCrouch, 4, kOnce)}});
    // 708: the crouch, the launch, the flight, the landing.
    PutAction(manifest, {708,
                         {Move(kPoseCrouch, 2, kOnce), Move(kPoseJump, 2, kOnce), Move(kPoseJump, 2, kLoop),
                          Move(kPoseCrouch, 4, kOnce)}});
    // 710: 0 and 1 the opening, 2 the wind-up, 3 the rush (hitting), 4 and 5 the fall, 6 the landing.
    PutAction(manifest, {710,
                         {Move(kPoseGuard, 6, kOnce), Move(kPoseGuard, 2, kLoop), Move(kPoseCrouch, 3, kOnce),
                          Move(kPoseWalk, 2, kLoop, &kRushHit), Move(kPoseJump, 2, kOnce), Move(kPoseJump, 2, kLoop),
                          Move(kPoseCrouch, 4, kOnce)}});
    // 711: 0 and 1 the opening, 2 the leap at frame 2, 3 the rise, 4 the turn, 5 the spray and the
    // fall, 6 the landing.
    PutAction(manifest, {711,
                         {Move(kPoseGuard, 6, kOnce), Move(kPoseGuard, 2, kLoop), Move(kPoseCrouch, 4, kOnce),
                          Move(kPoseJump, 2, kLoop), Move(kPoseJump, 3, kOnce), Move(kPoseJump, 2, kLoop),
                          Move(kPoseCrouch, 4, kOnce)}});
    // 712: 0 and 1 the opening, 2 the glow at frame 2, 3 the rush (hitting until its count is
    // spent), 4 the slide to a stop.
    PutAction(manifest, {712,
                         {Move(kPoseGuard, 6, kOnce), Move(kPoseGuard, 2, kLoop), Move(kPoseCrouch, 4, kOnce),
                          Move(kPoseJump, 2, kLoop, &kRushHit), Move(kPoseCrouch, 6, kOnce)}});
    // 720 (rising) and 721: 0 and 1 the opening, 2 the wind-up, 3 the burst (until its frames are
    // spent); 720's 4 and 5 the fall, 6 the landing; 721's 4 the slide to a stop.
    PutAction(manifest, {720,
                         {Move(kPoseGuard, 6, kOnce), Move(kPoseGuard, 2, kLoop), Move(kPoseCrouch, 3, kOnce),
                          Move(kPoseJump, 2, kLoop), Move(kPoseStand, 3, kOnce), Move(kPoseJump, 2, kLoop),
                          Move(kPoseCrouch, 4, kOnce)}});
    PutAction(manifest, {721,
                         {Move(kPoseGuard, 6, kOnce), Move(kPoseGuard, 2, kLoop), Move(kPoseCrouch, 3, kOnce),
                          Move(kPoseGuard, 2, kLoop), Move(kPoseStand, 8, kOnce)}});
    // 770: the declaration at frame 3.
    PutAction(manifest, {770, {Move(kPoseGuard, 10, kOnce)}});
}

void AddStoryObjects(PatternManifest& manifest) {
    const PatternSequence held = ObjectSequence({3, 3}, kLoop);
    // 900: 0 on her, 1 the orb, 2 sparks, 3 and 4 on her during the rush, 5..11 the volley shots.
    std::vector<PatternSequence> volley(5, held);
    for (int i = 5; i <= 11; ++i)
        volley.push_back(ObjectSequence({3, 3}, kLoop, &kVolleyShot));
    manifest.actions.push_back({900, std::move(volley)});
    // 901: 0 the glow (hitting), 1..7 particles, 8 rings, 9 the rush's burst, 10 its own rings.
    // The burst only grows and ends when its animation enters 10: it plays once, as 810's.
    std::vector<PatternSequence> glow{ObjectSequence({3, 3}, kLoop, &kGlowHit)};
    for (int i = 1; i <= 7; ++i)
        glow.push_back(held);
    glow.push_back(Ring());
    glow.push_back(Once(6));
    glow.push_back(held);
    manifest.actions.push_back({901, std::move(glow)});
    // 902: 0 and 1 the expanding shapes (played once), 2 a thrown piece.
    const PatternSequence shape = ObjectSequence({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kOnce, &kShapeHit);
    manifest.actions.push_back({902, {shape, shape, held}});
    // 910: 0..6 the falling shots, 7..13 particles.
    std::vector<PatternSequence> shots;
    for (int i = 0; i < 7; ++i)
        shots.push_back(ObjectSequence({3, 3}, kLoop, &kVolleyShot));
    for (int i = 7; i < 14; ++i)
        shots.push_back(held);
    manifest.actions.push_back({910, std::move(shots)});
    // 970: 0 and 1 the converging pieces.
    manifest.actions.push_back({970, {held, held}});
    // 980: the spiral emitter.
    manifest.actions.push_back({980, {held}});
    // 989: 0 the marker, 1 its ring, 2 and 3 fading.
    manifest.actions.push_back({989, {held, held, held, held}});
    // 990: the marker behind her.
    manifest.actions.push_back({990, {held}});
    // 999: 0 the prop she lies on, 1 flying off, 2..4.
    manifest.actions.push_back({999, {ObjectSequence({60}, kOnce), held, held, held, held}});
}

}  // namespace

void AddJossaryStoryActions(PatternManifest& manifest) {
    AddStoryMoves(manifest);
    AddStoryObjects(manifest);
    // 695: the burst at 3; 696: the push at 4, slowing from 6.
    PutAction(manifest, {695, {PoseRun(kPoseGuard, 6, 3, kOnce)}});
    PutAction(manifest, {696, {PoseRun(kPoseWalk, 9, 3, kOnce)}});
    std::vector<PatternSequence> pose;
    for (int sequence = 0; sequence < 16; ++sequence) {
        const bool holds = sequence == 1 || sequence == 2 || sequence == 6 || sequence == 7 || sequence == 8 ||
                           sequence == 9 || sequence == 11 || sequence == 12;
        const Pose look = sequence >= 7 && sequence <= 12 ? kPoseWalk : kPoseStand;
        pose.push_back(PoseRun(look, sequence == 4 ? 6 : 2, 4, holds ? kLoop : kOnce));
    }
    PutAction(manifest, {788, std::move(pose)});
    PutAction(manifest, {795, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 3, 4, kOnce)}});
    PutAction(manifest, {797, {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 6, 4, kOnce)}});
    PutAction(manifest,
              {798,
               {PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kLoop), PoseRun(kPoseJump, 2, 3, kOnce),
                PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 4, kOnce)}});
}
