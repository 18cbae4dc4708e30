// The objects of Quessa's normal attacks (800-804, 848), of the dash skill (810, 849), the still
// picture 809 and the trail picture 989. Each object action has the sequences its handler plays: the shots fly in looping
// sequences until they burst; bursts, debris and rings loop until they have faded; a sequence that
// may end by running out runs once.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

namespace {

constexpr ObjectHit kStar{{-12, -12, 12, 12}, 120, 8, 4};
constexpr ObjectHit kSpinningStar{{-10, -10, 10, 10}, 80, 8, 3};
constexpr ObjectHit kOrb{{-16, -16, 16, 16}, 300, 14, 6};
constexpr ObjectHit kOrbBurst{{-40, -40, 40, 40}, 100, 10, 4};
constexpr ObjectHit kFlaskBlast{{-60, -60, 60, 60}, 400, 18, 8};
constexpr ObjectHit kBeam{{0, -20, 40, 20}, 60, 10, 3};
constexpr ObjectHit kShard{{-14, -14, 14, 14}, 500, 16, 8};
constexpr ObjectHit kDashFlare{{-30, -30, 30, 30}, 150, 12, 4};

}  // namespace

PatternAction quessa_pattern::Object(int32_t id, std::initializer_list<Shape> shapes) {
    PatternAction action{id, {}};
    for (const Shape& shape : shapes) {
        std::vector<PatternFrame> frames;
        for (const int16_t duration : shape.durations) {
            PatternFrame frame = ObjectFrame(shape.hit);
            frame.duration = duration;
            frames.push_back(frame);
        }
        action.sequences.push_back(Sequence(std::move(frames), shape.loop ? 1 : 0));
    }
    return action;
}

void AddQuessaObjectActions(PatternManifest& manifest) {
    // 800: 0, 1 the shot; 2..5 the spinning stars (gone at 10 frames); 6 flash; 7 debris; 8 ring.
    const Shape star{{3, 3}, kLoop, &kStar};
    const Shape spinning{{3, 3}, kLoop, &kSpinningStar};
    const Shape fading{{3, 3}, kLoop, nullptr};
    manifest.actions.push_back(
        Object(800, {star, star, spinning, spinning, spinning, spinning, fading, fading, fading}));
    // 801: 0, 1 the orb; 2 puff; 3, 4 the bursts (frame 0 strikes, frame 1 fades); 5 debris; 6, 7
    // rings.
    const Shape orb{{3, 3}, kLoop, &kOrb};
    const Shape burst{{120, 60}, kOnce, &kOrbBurst};
    manifest.actions.push_back(Object(801, {orb, orb, fading, burst, burst, fading, fading, fading}));
    // 802: 0 the flask; 1 the blast; 2, 3 debris; 4 ring.
    manifest.actions.push_back(
        Object(802, {{{3, 3}, kLoop, &kFlask}, {{60, 60}, kOnce, &kFlaskBlast}, fading, fading, fading}));
    // 803: 0, 1 the muzzle; 2 its end; 3 the root flare; 4 the beam body; 5 the tip flare.
    const Shape beam{{3, 3}, kLoop, &kBeam};
    manifest.actions.push_back(Object(803, {beam, beam, fading, fading, beam, fading}));
    // 804: 0 the shard; 1 its burst.
    manifest.actions.push_back(Object(804, {{{3, 3}, kLoop, &kShard}, fading}));
    // 809: a half-clear still picture, one look that plays once.
    const Shape twinkle{{3, 3}, kOnce, nullptr};
    manifest.actions.push_back(Object(809, {twinkle}));
    // 810: the sparkles, six looks that play once (the charge orbs shed look 5).
    manifest.actions.push_back(Object(810, {twinkle, twinkle, twinkle, twinkle, twinkle, twinkle}));
    // 848: 0 the aura; 1 the hand flash (a spark at frame 3); 2 the spark.
    manifest.actions.push_back(Object(848, {fading, {{3, 3, 3, 3, 3, 3}, kOnce, nullptr}, fading}));
    // 849: the dash skill's flare: 0..2 without a hit, 3..5 with one.
    const Shape flare{{3, 3}, kOnce, &kDashFlare};
    manifest.actions.push_back(Object(849, {twinkle, twinkle, twinkle, flare, flare, flare}));
    // 989: the trails' picture.
    manifest.actions.push_back(Object(989, {twinkle}));
}
