// Pirrel's objects of the normals and skills (800..817), the wake-up dust 990 and the guard flash
// 998, with the sequences their handlers move between: the flying forms loop and hit until their
// handler ends them, bursts and trails play once.
#include "tools/datakit/content/fighters/pirrel/pirrel_pattern.h"

using namespace pirrel_pattern;

namespace {

constexpr ObjectHit kBullet{{-14, -14, 14, 40}, 60, 8, 3};
constexpr ObjectHit kTurning{{-16, -16, 16, 40}, 100, 10, 4};
constexpr ObjectHit kStraight{{-24, -24, 24, 40}, 180, 14, 5};
constexpr ObjectHit kDisc{{-30, -20, 30, 30}, 120, 12, 4};
constexpr ObjectHit kSkillShot{{-24, -24, 24, 40}, 200, 16, 6};
constexpr ObjectHit kColumn{{-40, -20, 40, 140}, 90, 10, 3};
constexpr ObjectHit kBackShot{{-20, -20, 20, 40}, 120, 12, 4};
constexpr ObjectHit kSpiralShot{{-20, -20, 20, 40}, 110, 12, 4};
constexpr ObjectHit kWave{{-40, -20, 40, 60}, 150, 14, 5};
constexpr ObjectHit kOrb{{-24, -24, 24, 40}, 100, 12, 4};
constexpr ObjectHit kBarrier{{-50, -50, 50, 50}, 90, 10, 4};
constexpr ObjectHit kRaindrop{{-10, -10, 10, 30}, 40, 8, 2};

}  // namespace

void AddPirrelObjectActions(PatternManifest& manifest) {
    // 800: 0 flying, 1 its burst.
    manifest.actions.push_back({800, {Flying(&kBullet), Once()}});
    // 801: 0 flying, 1 its burst (into 2, where it ends), 2 its trail.
    manifest.actions.push_back({801, {Flying(&kTurning), Once(), Once()}});
    // 803: a shard that plays out.
    manifest.actions.push_back({803, {ObjectSequence({3, 3}, kOnce, &kBullet)}});
    // 804: 0 flying, 1 its end.
    manifest.actions.push_back({804, {Flying(&kStraight), Once()}});
    // 807: 0 skimming (40 frames, then it turns into a trail disc), 1 a trail disc, 2 its burst.
    manifest.actions.push_back(
        {807, {ObjectSequence({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, kOnce, &kDisc), Held(), Once()}});
    // 810: 0 flying, 1 falling, 2 running along the ground, 3 its burst (into 4, where it ends),
    // 4 and 5 the stronger flying forms.
    manifest.actions.push_back({810,
                                {Flying(&kSkillShot), Flying(&kSkillShot), Flying(&kSkillShot), Once(),
                                 Flying(&kSkillShot), Flying(&kSkillShot)}});
    // 811: as 801.
    manifest.actions.push_back({811, {Flying(&kSkillShot), Once(), Once()}});
    // 812: 0 a segment, 1 its end (into 2, where it ends), 2 debris.
    manifest.actions.push_back({812, {Flying(&kColumn), Once(), Once()}});
    // 815, 816: 0 and 1 riding with her, 2 playing out.
    for (int32_t id : {815, 816})
        manifest.actions.push_back({id, {Held(), Held(), Once()}});
    // 817: 0 flying, 1 its companion glow, 2 its trail (both fading out), 3 the second flight.
    manifest.actions.push_back({817, {Flying(&kBackShot), Held(), Held(), Flying(&kBackShot)}});
    // 820: 0 the core, 1 its end, 2 and 3 sparks, 4 the diving shot, 5 its end (into 6, where it
    // ends), 6 the other diving shot.
    manifest.actions.push_back({820,
                                {Flying(&kSpiralShot), Held(), Held(), Held(), Flying(&kSpiralShot), Once(),
                                 Flying(&kSpiralShot)}});
    // 821: 0 a pulse (into 1, where it ends), 1 a particle, 2 sitting at her, 3 along the ground, 4
    // drifting (into 5, where it ends), 5 and 6 bursts, 7 a pulse.
    manifest.actions.push_back({821,
                                {ObjectSequence({3, 3, 3, 3}, kOnce, &kWave), Held(), Flying(&kWave), Flying(&kWave),
                                 Once(), Flying(&kWave), Flying(&kWave), ObjectSequence({3, 3, 3, 3}, kOnce, &kWave)}});
    // 822: 0 flying, 1 its glow, 2 its trail.
    manifest.actions.push_back({822, {Flying(&kBackShot), Held(), Held()}});
    // 825: 0 closing in, 1 diving, 2 drifting away.
    manifest.actions.push_back({825, {Flying(&kOrb), Flying(&kOrb), Held()}});
    // 826: 0 above her, 1 its end.
    manifest.actions.push_back({826, {Flying(&kBarrier), Once()}});
    // 827: 0 the burst (into 1, where it ends), 1 rising, 2 a spark, 3 a drop, 4 a splash, 5 the
    // rain's emitter.
    manifest.actions.push_back({827, {Once(), Flying(&kRaindrop), Held(), Flying(&kRaindrop), Held(), Held()}});
    manifest.actions.push_back({990, {ObjectSequence({2, 2, 2}, kOnce)}});
    manifest.actions.push_back({998, {Held(), Held()}});
}
