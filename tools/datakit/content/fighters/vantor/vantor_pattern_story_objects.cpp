// The objects of Vantor's story spell cards: 900 (aimed fan), 901 (chain), 910 (ring of orbs),
// 920-922 (beams, marks and shots of the wrapping dash), 930-933 (the barrage's orbs), 970
// (gathering particles) and 971 (debris).
//
// Every sequence a handler leaves by itself (fading, timing, contact) loops. The homing orbs of
// 910 switch their own frames, so each frame lasts long enough for the handler to finish with it.
// The orbs that can be shot down carry a hurt box and the damageable flag in the sequences in
// which they can be hit (such frames take part in no clash).
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

// First flag word: an object may be damaged in this frame.
constexpr uint32_t kStateDamageable = 0x40;

constexpr PatternBox kOrbBox{-16, -16, 16, 16};
constexpr PatternBox kBigOrbBox{-40, -40, 40, 40};

constexpr ObjectHit kFanShotHit{{-20, -20, 20, 20}, 90, 10, 4};
constexpr ObjectHit kFanShotHitStrong{{-24, -24, 24, 24}, 110, 12, 4};
constexpr ObjectHit kChainHit{{-24, -24, 24, 24}, 180, 14, 6};
constexpr ObjectHit kRingOrbHit{kOrbBox, 150, 12, 5};
constexpr ObjectHit kVolleyHit{{-10, -10, 10, 10}, 80, 8, 3};
constexpr ObjectHit kDashBeamHit{{}, 60, 10, 3};  // the beam hits with its extra box only
constexpr ObjectHit kScatterHit{{-10, -10, 10, 10}, 70, 8, 3};
constexpr ObjectHit kBigOrbHit{kBigOrbBox, 200, 16, 6};
constexpr ObjectHit kBarrageHits[] = {{{-30, -30, 30, 30}, 40, 10, 2},
                                      {{-34, -34, 34, 34}, 50, 10, 2},
                                      {{-38, -38, 38, 38}, 60, 12, 2}};

struct ObjectShape {
    const ObjectHit* hit = nullptr;
    bool damageable = false;
    bool loop = true;
    int frames = 2;
    int16_t duration = 4;
};

PatternSequence ShapedSequence(const ObjectShape& shape, const PatternBox& hurt = kOrbBox) {
    PatternFrame frame = ObjectFrame(shape.hit);
    frame.duration = shape.duration;
    if (shape.damageable) {
        frame.stateFlags |= kStateDamageable;
        frame.hurtBoxes = {hurt};
    }
    return Sequence(std::vector<PatternFrame>(static_cast<size_t>(shape.frames), frame), shape.loop ? 1 : 0);
}

PatternAction ShapedAction(int32_t id, std::initializer_list<ObjectShape> shapes, const PatternBox& hurt = kOrbBox) {
    PatternAction action{id, {}};
    for (const ObjectShape& shape : shapes)
        action.sequences.push_back(ShapedSequence(shape, hurt));
    return action;
}

constexpr ObjectShape kPlain{};

void AddFanObjects(PatternManifest& manifest) {
    // 900: the orb (it can be shot down), its trail emitter, the standing shot, the flash (which
    // runs into the puff), the puff, and the stronger standing shots of difficulties 2 and 3.
    manifest.actions.push_back(ShapedAction(900, {{.damageable = true},
                                                  kPlain,
                                                  {.hit = &kFanShotHit},
                                                  {.loop = false, .frames = 3},
                                                  kPlain,
                                                  {.hit = &kFanShotHitStrong},
                                                  {.hit = &kFanShotHitStrong}}));
    // 901: the chain piece and the rising piece.
    manifest.actions.push_back(ShapedAction(901, {{.hit = &kChainHit}, {.hit = &kChainHit}}));
}

void AddRingObjects(PatternManifest& manifest) {
    PatternAction ring{910, {}};
    // 0..2: the homing orbs; their handler moves them through their three frames.
    for (int k = 0; k < 3; ++k)
        ring.sequences.push_back(ShapedSequence({.hit = &kRingOrbHit, .loop = false, .frames = 3, .duration = 600}));
    // 3..5 moving out, 6..8 armed, 9..11 counting down (it can be shot down then), 12..14 the
    // flash of a volley, 15..17 its shots.
    for (const ObjectShape& shape : {kPlain, ObjectShape{.hit = &kRingOrbHit}, ObjectShape{.damageable = true}, kPlain,
                                     ObjectShape{.hit = &kVolleyHit}})
        for (int k = 0; k < 3; ++k)
            ring.sequences.push_back(ShapedSequence(shape));
    manifest.actions.push_back(std::move(ring));
}

void AddDashObjects(PatternManifest& manifest) {
    // 920: the emitter (0, 1), -, and the beam, whose attack box the handler lays along it.
    PatternAction beam = ShapedAction(920, {kPlain, kPlain, kPlain, {.hit = &kDashBeamHit}});
    for (PatternFrame& frame : beam.sequences[3].frames)
        frame.attackBoxes.clear();
    manifest.actions.push_back(std::move(beam));
    // 921: the fading mark.
    manifest.actions.push_back(ShapedAction(921, {kPlain}));
    // 922: the scattered shots in four looks.
    const ObjectShape shot{.hit = &kScatterHit};
    manifest.actions.push_back(ShapedAction(922, {shot, shot, shot, shot}));
}

void AddBarrageObjects(PatternManifest& manifest) {
    // 930: the big orb forming and held, the fade, and the side orb.
    const ObjectShape orb{.hit = &kBigOrbHit, .damageable = true};
    manifest.actions.push_back(
        ShapedAction(930, {{.hit = &kBigOrbHit, .damageable = true, .loop = false}, orb, kPlain, orb}, kBigOrbBox));
    // 931..933: the barrage orb of each difficulty band, forming, then held and thrown.
    for (int i = 0; i < 3; ++i)
        manifest.actions.push_back(
            ShapedAction(931 + i, {{.hit = &kBarrageHits[i], .loop = false}, {.hit = &kBarrageHits[i]}}));
}

}  // namespace

void AddVantorStoryObjects(PatternManifest& manifest) {
    AddFanObjects(manifest);
    AddRingObjects(manifest);
    AddDashObjects(manifest);
    AddBarrageObjects(manifest);
    // 970: gathering particles in three looks; 971: the stomp's debris and its sparks.
    manifest.actions.push_back(ShapedAction(970, {kPlain, kPlain, kPlain}));
    manifest.actions.push_back(ShapedAction(971, {kPlain, kPlain}));
}
