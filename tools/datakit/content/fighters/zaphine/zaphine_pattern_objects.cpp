// Zaphine's objects of the normal attacks: the B bullets 800, the C homing shots 801, the swing
// effects 848, the shot trails' texture 991 and the guard flash 998, with the sequences their
// handlers move between.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/zaphine/zaphine_pattern.h"

using namespace zaphine_pattern;

namespace {

// The boxes reach further below the shot than above it, so that shots fired at her own height meet
// a standing opponent.
constexpr ObjectHit kBullet{{-14, -14, 14, 40}, 120, 10, 4};
constexpr ObjectHit kHomingShot{{-20, -20, 20, 40}, 150, 12, 5};

constexpr ObjectHit kBurstShot{{-12, -12, 12, 30}, 80, 8, 3};
constexpr ObjectHit kRingShot{{-16, -16, 16, 40}, 150, 12, 5};
constexpr ObjectHit kLink{{-16, -16, 16, 16}, 100, 10, 4};
constexpr ObjectHit kLanceHit{{-30, -12, 30, 40}, 200, 14, 5};
constexpr ObjectHit kPillarHit{{-24, -24, 24, 40}, 150, 12, 5};
constexpr ObjectHit kGroundWave{{-24, -60, 24, 0}, 200, 14, 5};
constexpr ObjectHit kSpinningShot{{-20, -20, 20, 40}, 120, 10, 4};

// The objects of the special moves.
void AddSkillObjects(PatternManifest& manifest) {
    manifest.actions.push_back({810, {Shape({3, 3}, &kBurstShot, true)}});
    manifest.actions.push_back(
        {811, {Shape({3, 3, 3}, nullptr, false), Shape({3, 3, 3}, nullptr, false), Shape({3, 3, 3}, nullptr, false)}});
    manifest.actions.push_back(
        {815, {Shape({3, 3}, &kRingShot, true), Shape({3, 3}, &kRingShot, true), Held(), Held()}});
    // 816: the links hold each frame long enough to stay where the handler puts them (frame 0 until
    // the next link is made, frame 1 after).
    const PatternSequence link = Shape({200, 200}, &kLink, true);
    manifest.actions.push_back(
        {816, {Held(), link, link, Held(), Shape({4, 4}, &kLink, true), link, link, Shape({4, 4}, &kLink, true)}});
    manifest.actions.push_back({817, {Shape({3, 3}, &kLanceHit, true), Held(), Held()}});
    manifest.actions.push_back({820, {Held(), Held()}});
    manifest.actions.push_back({821,
                                {Shape({3, 3}, &kPillarHit, true), Held(), Held(), Shape({3, 3}, &kPillarHit, true),
                                 Shape({3, 3}, &kPillarHit, true)}});
    manifest.actions.push_back({825, {Held()}});
    manifest.actions.push_back({826,
                                {Held(), Held(), Held(), Held(), Shape({3, 3}, &kGroundWave, true), Held(),
                                 Shape({3, 3}, &kGroundWave, true), Held()}});
    manifest.actions.push_back({827,
                                {Shape({3, 3}, &kSpinningShot, true), Held(), Held(), Held(), Held(),
                                 Shape({3, 3}, &kSpinningShot, true), Held()}});
}

}  // namespace

PatternSequence zaphine_pattern::Shape(std::initializer_list<int16_t> durations, const ObjectHit* hit, bool loop) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations) {
        PatternFrame frame = ObjectFrame(hit);
        frame.duration = duration;
        frames.push_back(frame);
    }
    return Sequence(std::move(frames), loop ? 1 : 0);
}

PatternSequence zaphine_pattern::Held(const ObjectHit* hit) {
    return Shape({4, 4}, hit, true);
}

void AddZaphineObjectActions(PatternManifest& manifest) {
    // 800: 0 the bullet, whose one frame outlasts its 25 ticks; 1 its follower; 2 and 3 fragments.
    manifest.actions.push_back({800, {Shape({40}, &kBullet, true), Held(), Held(), Held()}});
    // 801: 0 and 2 the shots, 1 the burst flash.
    manifest.actions.push_back({801, {Shape({3, 3}, &kHomingShot, true), Held(), Shape({3, 3}, &kHomingShot, true)}});
    // 848: one swing shown once per attack (302 and 322, the two of 321, 303, 308).
    manifest.actions.push_back(
        {848,
         {Shape({2, 2, 2}, nullptr, false), Shape({2, 2}, nullptr, false), Shape({2, 2}, nullptr, false),
          Shape({2, 2}, nullptr, false), Shape({2, 2, 2}, nullptr, false)}});
    AddSkillObjects(manifest);
    manifest.actions.push_back({991, {Shape({1}, nullptr, false)}});
    // 998: the guard effect plays its one sequence once; as it runs out her next guard shows another.
    manifest.actions.push_back({998, {Shape({4, 4, 4, 4}, nullptr, false)}});
}
