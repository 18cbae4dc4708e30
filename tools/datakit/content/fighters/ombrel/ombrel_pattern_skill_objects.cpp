// The objects of Ombrel's special moves, 810-827, with the sequences their handlers move between.
// The boxes reach further below an object than above it, so that objects thrown at her hand's
// height meet a standing opponent. Every sequence runs until its handler ends it, except the few whose handler waits for the
// animation: the beams of 815 withdraw through their frames 2 and on, the sparks of 826 and the
// flare of 827 play through once.
#include <vector>

#include "tools/datakit/content/fighters/ombrel/ombrel_pattern.h"

using namespace ombrel_pattern;

namespace {

constexpr ObjectHit kSkillShot{{-14, -14, 14, 40}, 90, 8, 3};
constexpr ObjectHit kTether{{-16, -16, 16, 16}, 60, 8, 3};
constexpr ObjectHit kSmallBlast{{-40, -40, 40, 60}, 150, 12, 4};
constexpr ObjectHit kMediumBlast{{-60, -60, 60, 80}, 200, 14, 5};
constexpr ObjectHit kLargeBlast{{-90, -90, 90, 110}, 260, 16, 6};
// The beam is drawn ten times its picture's length; its box reaches as far.
constexpr ObjectHit kBeam{{0, -20, 640, 100}, 80, 8, 3};
constexpr ObjectHit kSphere{{-50, -50, 50, 100}, 120, 10, 4};
constexpr ObjectHit kBall{{-18, -18, 18, 40}, 120, 10, 4};
constexpr ObjectHit kSkillOrb{{-24, -24, 24, 40}, 100, 10, 4};
constexpr ObjectHit kSeeker{{-14, -14, 14, 30}, 80, 8, 3};
constexpr ObjectHit kSummon{{-60, -60, 60, 100}, 150, 12, 4};

// A looping sequence of two object frames, hitting with `hit` unless it is null.
PatternSequence Looping(const ObjectHit* hit) {
    return Sequence({ObjectFrame(hit), ObjectFrame(hit)}, 1);
}

// One pass through object frames of these durations, not hitting.
PatternSequence Once(std::initializer_list<int16_t> durations) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations) {
        PatternFrame frame = ObjectFrame(nullptr);
        frame.duration = duration;
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), 0);
}

PatternAction ShotFamily(int32_t id, const ObjectHit* shot, const ObjectHit* glow) {
    PatternAction action{id, {}};
    Repeat(action.sequences, 4, Looping(shot));
    Repeat(action.sequences, 4, Looping(nullptr));
    Repeat(action.sequences, 4, Looping(glow));
    return action;
}

}  // namespace

void AddOmbrelSkillObjectActions(PatternManifest& manifest) {
    // 810: 0..3 the shots, 4..7 sparks, 8..11 glows, 12 the carrier, 13 its trail.
    PatternAction fan = ShotFamily(810, &kSkillShot, nullptr);
    Repeat(fan.sequences, 2, Looping(nullptr));
    manifest.actions.push_back(fan);
    // 811: 0..3 the falling shots, 4..7 sparks, 8..11 the tethers that hit, 12 the carrier, 13 its
    // trail, 14 the node.
    PatternAction tethers = ShotFamily(811, nullptr, &kTether);
    Repeat(tethers.sequences, 3, Looping(nullptr));
    manifest.actions.push_back(tethers);
    // 812: 0 the shot, 1 the small blast, 2 and 3 sparks, 4 the medium blast, 5 the large one, 6 the
    // sinking shot.
    manifest.actions.push_back({812,
                                {Looping(nullptr), Looping(&kSmallBlast), Looping(nullptr), Looping(nullptr),
                                 Looping(&kMediumBlast), Looping(&kLargeBlast), Looping(nullptr)}});
    // 815: 0 the hub, 1..3 the beams: held out in frames 0 and 1, withdrawn through 2 and on.
    PatternAction beams{815, {Looping(nullptr)}};
    PatternFrame out = ObjectFrame(&kBeam);
    out.duration = 2;
    PatternFrame held = ObjectFrame(&kBeam);
    held.duration = 600;
    PatternFrame withdrawn = ObjectFrame(nullptr);
    withdrawn.duration = 12;
    Repeat(beams.sequences, 3, Sequence({out, held, withdrawn, withdrawn}, 0));
    manifest.actions.push_back(beams);
    // 816: 0..3 orbit shots, 4..7 sparks, 8..11 glows, 12 the sphere, 13 its core, 14 its ring,
    // 15 a flash, 16 the sphere's orbit shot.
    PatternAction sphere = ShotFamily(816, &kSkillShot, nullptr);
    sphere.sequences.push_back(Looping(&kSphere));
    Repeat(sphere.sequences, 3, Looping(nullptr));
    sphere.sequences.push_back(Looping(&kSkillShot));
    manifest.actions.push_back(sphere);
    // 817: 0 the puff, 1 the ball, 2 and 3 sparks, 4 unused, 5 the pause between hops.
    manifest.actions.push_back({817,
                                {Looping(nullptr), Looping(&kBall), Looping(nullptr), Looping(nullptr),
                                 Looping(nullptr), Looping(nullptr)}});
    // 820: 0 and 4 the gathering, 1 and 5 the circling that hits, 2 the fade, 3 the trail.
    manifest.actions.push_back({820,
                                {Looping(nullptr), Looping(&kSkillOrb), Looping(nullptr), Looping(nullptr),
                                 Looping(nullptr), Looping(&kSkillOrb)}});
    // 821: 0 the core, 1 a seeker, 2 unused, 3 a sparkle.
    manifest.actions.push_back(
        {821, {Looping(nullptr), Looping(&kSeeker), Looping(nullptr), Looping(nullptr)}});
    // 822: 0 the held shape, 1 sparks, 2 the hand glow, 3 the circling summon, 4 and 6 the attack,
    // 5 a flash.
    manifest.actions.push_back({822,
                                {Looping(nullptr), Looping(nullptr), Looping(nullptr), Looping(nullptr),
                                 Looping(&kSummon), Looping(nullptr), Looping(&kSummon)}});
    // 825: 0 the petal at the hand (gone as its pass ends), 1 sparks, 2 falling petals.
    manifest.actions.push_back({825, {Once({3, 3, 3, 3}), Looping(nullptr), Looping(nullptr)}});
    // 826: 0 and 5 the bursts, 1..4 sparks.
    PatternAction bursts{826, {}};
    Repeat(bursts.sequences, 6, Looping(nullptr));
    manifest.actions.push_back(bursts);
    // 827: 0, 2, 3 the flare, one pass each (1 and 3 end it as they begin), 1 sparks.
    manifest.actions.push_back({827, {Once({3, 3, 3, 3}), Looping(nullptr), Once({3, 3, 3, 3}), Once({3, 3, 3, 3})}});
}
