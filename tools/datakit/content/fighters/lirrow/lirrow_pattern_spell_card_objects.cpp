// The objects of Lirrow's spell cards: the knives 850, 853, 856-858, 860-862 with their glows,
// bursts and flashes, the time overlays 851 and 854, the stream effects 852 and 855 and the clock
// faces 859 and 862 with their hands and sparks. A knife flies in a long frame that hits; it ends
// by leaving the stage, by its handler, or (tumbling after a deflection) by fading. Effects, glows
// and overlays loop until their handler ends them.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

constexpr ObjectHit kCardKnife{{-24, -8, 24, 8}, 110, 10, 3};
constexpr ObjectHit kGreatKnife{{-60, -16, 60, 16}, 300, 16, 6};
constexpr ObjectHit kFinisher{{-60, -20, 60, 20}, 90, 8, 2};
constexpr ObjectHit kClock{{-40, -40, 40, 40}, 60, 8, 2};

// Flying (hits) in frame 0, then `more` frames without hits (tumbling, fading).
PatternSequence CardKnife(const ObjectHit& hit, std::initializer_list<int16_t> more = {kLong}) {
    std::vector<PatternFrame> frames = {Frame(kLong, &hit)};
    for (int16_t duration : more)
        frames.push_back(Frame(duration));
    return Seq(std::move(frames), kOnce);
}

PatternSequence Flying(const ObjectHit& hit) {
    return Seq({Frame(kLong, &hit)}, kLoop);
}

PatternAction Object(int32_t id, std::vector<PatternSequence> sequences) {
    return {id, std::move(sequences)};
}

}  // namespace

void AddLirrowSpellCardObjectActions(PatternManifest& manifest) {
    // 850: braking 0, hovering 1, fired 2 (all hit), unused 3, glows 4 and 5.
    PutAction(manifest,
              Object(850, {Flying(kCardKnife), Flying(kCardKnife), Flying(kCardKnife), Effect(), Effect(), Effect()}));
    PutAction(manifest, Object(851, {Effect()}));
    // 852: the growing flash 0 (ends by itself), the flying cut 1.
    PutAction(manifest, Object(852, {Seq({Frame(10), Frame(10)}, kOnce), Flying(kCardKnife)}));
    // 853: seed 0, hovering 1 and fired 2 knives, unused 3, glows 4 and 5, bursts 6 and 7, the second
    // seed 8, its flight 9, the homing shot 10, the glow of 9 in 11.
    PutAction(manifest, Object(853, {Effect(), Flying(kCardKnife), Flying(kCardKnife), Effect(), Effect(), Effect(),
                                     Effect(), Effect(), Effect(), Effect(), Flying(kCardKnife), Effect()}));
    PutAction(manifest, Object(854, {Effect()}));
    // 855: the stretching flash 0 (dies as it runs out), the slash 1, the flying cut 2.
    PutAction(manifest, Object(855, {Seq({Frame(10), Frame(10)}, kOnce), Effect(), Flying(kCardKnife)}));
    // 856: the knife 0 -> 1 (one bounce; 2 spare), glows 3 and 4.
    PutAction(manifest,
              Object(856, {CardKnife(kCardKnife), CardKnife(kCardKnife), CardKnife(kCardKnife), Effect(), Effect()}));
    // 857: slow 0 and fast 1 knives (flying, a spare frame, tumbling), their glows 2 and 3.
    PutAction(manifest,
              Object(857, {CardKnife(kCardKnife, {1, kLong}), CardKnife(kCardKnife, {1, kLong}), Effect(), Effect()}));
    // 858: the great knife 0, its glow 1, flashes 2 and 3.
    PutAction(manifest, Object(858, {CardKnife(kGreatKnife), Effect(), Effect(), Effect()}));
    // 859: the clock body 0 (it holds; it does not hit), hands 1-3, sparks 4-6.
    PatternAction clock{859, {}};
    for (int i = 0; i <= 6; ++i)
        clock.sequences.push_back(Effect());
    PutAction(manifest, std::move(clock));
    // 860: the ricochet knife 0, its glow 1, flash 2, bursts 3, 5, 6, the finishing knives 4 (ten
    // hits) and 8 (eight), the afterimage 7.
    PutAction(manifest, Object(860, {CardKnife(kGreatKnife), Effect(), Effect(), Effect(), Flying(kFinisher), Effect(),
                                     Effect(), Effect(), Flying(kFinisher)}));
    // 861: the overlay 0, the waiting knife 1 (flying, fading, tumbling), its glow 2, the emitter 3
    // (emitting for 30 frames, then fading).
    PutAction(manifest, Object(861, {Effect(), CardKnife(kCardKnife, {20, kLong}), Effect(),
                                     Seq({Frame(30), Frame(30), Frame(kLong)}, kOnce)}));
    // 862: a spare 0, the clock body 1, hands 2 and 3, sparks 4-6, the knife 7 that leaves a clock,
    // bursts 8 and 9, the keeper 10.
    PutAction(manifest,
              Object(862, {Seq({Frame(10), Frame(10), Frame(10), Frame(1)}, kOnce), Flying(kClock), Effect(), Effect(),
                           Effect(), Effect(), Effect(), Flying(kCardKnife), Effect(), Effect(), Effect()}));
}
