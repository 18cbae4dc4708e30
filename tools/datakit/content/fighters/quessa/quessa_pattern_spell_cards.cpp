// Quessa's spell cards 600-607 and their objects 850-857 and the backdrop 990. Frame numbers below
// are the handlers': 600 and 601 declare at frame 2 of sequence 0 and pose in 1 (left after 60 or
// 90 frames); 602 declares at 3 and fires in 1 (left after 120); 603 declares at 3, leaps in 1
// (stopping at its frame 9), fires three lasers at frame 2 of 2, flies in 3 (left after 120) and
// falls through 4 and 5 into the landing 6; 604 declares as 1 begins, sends its orbs at frame 2 of
// 2 and spins in 3 and 4; 605 declares at 2, dashes in 1 (striking), rebounds in 2 and 3 and lands
// in 4; 606 declares at 3, rises in 1 (striking, left after 40), falls in 2 and 3 and lands in 4;
// 607 declares as 1 begins, runs off in 1, waits out of sight in 2 for the giant, drops in 3 and
// lands in 4. The frames where a card places its objects carry their spawn point.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpell = 60;

constexpr Hit kDashBody{{-20, -150, 110, -10}, 150, 900, 8, 3, 1, 300, kMid};
constexpr Hit kCardRisingBody{{-30, -220, 90, -20}, 120, 900, 10, 3, 1, 200, kMid};

constexpr ObjectHit kHandLaser{{0, -30, 700, 30}, 60, 10, 2};
constexpr ObjectHit kSweepingLaser{{0, -40, 700, 40}, 60, 10, 2};
constexpr ObjectHit kThickLaser{{0, -50, 700, 50}, 70, 10, 2};
constexpr ObjectHit kAimedLaser{{0, -40, 700, 40}, 60, 10, 2};
constexpr ObjectHit kOrbBeam{{0, -35, 60, 35}, 50, 10, 2};
constexpr ObjectHit kCirclingFlash{{-40, -40, 40, 40}, 80, 10, 3};
constexpr ObjectHit kGiant{{-160, -200, 160, 300}, 1200, 30, 10};

// A looping sequence whose every frame strikes.
PatternSequence Striking(Pose pose, int frames, const Hit& hit) {
    std::vector<PatternFrame> all;
    for (int i = 0; i < frames; ++i)
        all.push_back(Active(pose, 2, hit));
    return Loop(std::move(all), kLevelSpell);
}
PatternSequence PointedLoop(Pose pose, std::initializer_list<int16_t> durations, int32_t forward, int32_t up) {
    PatternSequence sequence = SpellPointed(pose, durations, forward, up);
    sequence.loop = 1;
    return sequence;
}

void AddCards(PatternManifest& manifest) {
    const Pose stand = kPoseStand;
    const Pose air = kPoseJump;
    for (int32_t id : {600, 601})
        manifest.actions.push_back(
            {id, {SpellOnce(stand, {3, 3, 3, 3}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {602, {SpellOnce(stand, {3, 3, 3, 3}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back({603,
                                {SpellOnce(stand, {3, 3, 3, 3, 3}), SpellOnce(air, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}),
                                 SpellOnce(air, {3, 3, 3, 3}), SpellLoop(air, {4, 4}), SpellOnce(air, {3, 3, 3}),
                                 SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back(
        {604,
         {SpellOnce(stand, {3, 3, 3}), SpellPointed(stand, {4, 4}, 0, 120), SpellPointed(stand, {3, 3, 3, 3}, 0, 120),
          PointedLoop(stand, {4, 4}, 0, 120), PointedLoop(stand, {4, 4}, 0, 120), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back({605,
                                {SpellOnce(stand, {3, 3, 3, 3}), Striking(stand, 2, kDashBody), SpellOnce(air, {4, 4}),
                                 SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({606,
                                {SpellOnce(kPoseCrouch, {3, 3, 3, 3, 3}), Striking(air, 2, kCardRisingBody),
                                 SpellOnce(air, {4, 4}), SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back(
        {607,
         {SpellOnce(stand, {3, 3, 3}), SpellLoop(air, {4, 4}), Loop({GoneFrame(air, 4)}, kLevelSpell),
          SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
}

// The frames of the action's sequence 0 turn their attack boxes with the object (the lasers aim
// by their rotation).
constexpr uint32_t kRotatedAttackBoxes = 0x400000;
void TurnFirstSequence(PatternManifest& manifest) {
    for (PatternFrame& frame : manifest.actions.back().sequences.front().frames)
        frame.stateFlags |= kRotatedAttackBoxes;
}

void AddObjects(PatternManifest& manifest) {
    const Shape fading{{3, 3}, kLoop, nullptr};
    const Shape once{{3, 3}, kOnce, nullptr};
    // 850: 0 the laser head, 1 its end, 2 the glow at the hand, 3 the glow left behind, 4 the
    // flash at the hand.
    manifest.actions.push_back(Object(850, {{{3, 3}, kLoop, &kHandLaser}, fading, fading, fading, fading}));
    TurnFirstSequence(manifest);
    // 851: 0 the sweeping head, 1 its end, 2 the glow, 3 the glow left behind.
    manifest.actions.push_back(Object(851, {{{3, 3}, kLoop, &kSweepingLaser}, fading, fading, fading}));
    TurnFirstSequence(manifest);
    // 852: 0 the thick head, 1 its end, 2 the glow, 3 the glow left behind, 4 the flash, 5 the
    // sparks flying up the laser.
    manifest.actions.push_back(Object(852, {{{3, 3}, kLoop, &kThickLaser}, fading, fading, fading, fading, fading}));
    TurnFirstSequence(manifest);
    // 853: 0 the aimed head, 1 its end, 2 the glow, 3 the glow left behind, 4 the flash, 5 sparks;
    // 10 the afterimage emitter riding with her, 11 an afterimage.
    manifest.actions.push_back(Object(853, {{{3, 3}, kLoop, &kAimedLaser},
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            fading,
                                            once,
                                            once,
                                            once,
                                            once,
                                            fading,
                                            fading}));
    TurnFirstSequence(manifest);
    // 854: 0..4 the circling orbs, 5 the ring they shed, 6 the flare at a beam's root, 7 the
    // beam, 8 the flare at its tip, 9 the thin beam beside it.
    manifest.actions.push_back(Object(
        854, {fading, fading, fading, fading, fading, fading, fading, {{3, 3}, kLoop, &kOrbBeam}, fading, fading}));
    // 855: 0 the glow on her body, 1 the glow at her hand.
    manifest.actions.push_back(Object(855, {fading, fading}));
    // 856: 0..5 the circling orbs (growing, striking and shrinking, each frame as long as its
    // handler keeps it), 6 and 7 the flashes on an orb (6 strikes), 8 the rings it sheds.
    const Shape circling{{600, 600, 600}, kOnce, nullptr};
    manifest.actions.push_back(Object(856, {circling,
                                            circling,
                                            circling,
                                            circling,
                                            circling,
                                            circling,
                                            {{3, 3, 3, 3}, kOnce, &kCirclingFlash},
                                            fading,
                                            fading}));
    // 857: 0 unused, 1 and 2 the giant leaving upward, 3 the giant running across the stage, 4
    // what strikes with it, 5 debris.
    manifest.actions.push_back(
        Object(857, {once, {{4, 4, 4}, kOnce, nullptr}, fading, fading, {{3, 3}, kLoop, &kGiant}, fading}));
    // 990: the backdrop behind her while a laser card runs.
    manifest.actions.push_back(Object(990, {fading}));
}

}  // namespace

void AddQuessaSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddObjects(manifest);
}

namespace quessa_pattern {

PatternSequence SpellOnce(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelSpell);
}

PatternSequence SpellLoop(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelSpell);
}

PatternSequence SpellPointed(Pose pose, std::initializer_list<int16_t> durations, int32_t forward, int32_t up) {
    std::vector<PatternFrame> frames;
    for (const int16_t d : durations)
        frames.push_back(WithSpawnPoint(PoseFrame(pose, d), forward, up));
    return Run(std::move(frames), kLevelSpell);
}

}  // namespace quessa_pattern
