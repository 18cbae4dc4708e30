// The objects of Lirrow's skills: the knives 810-823 with their glows, sparks and companions.
// Every sequence is the variant a handler starts or enters; the frame numbers below are the
// handlers'. A knife flies in a long frame that hits and ends by leaving the stage or by its
// handler; effects and glows loop until their handler ends them.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

constexpr ObjectHit kSkillKnife{{-24, -8, 24, 8}, 140, 10, 3};
constexpr ObjectHit kHeavy{{-32, -12, 32, 12}, 220, 14, 5};
constexpr ObjectHit kRing{{-20, -20, 20, 20}, 120, 10, 3};
constexpr int16_t kWaiting = 30000;  // until the handler moves it on

// Flying (hits) and tumbling.
PatternSequence SkillKnife(const ObjectHit& hit) {
    return Seq({Frame(kLong, &hit), Frame(kLong)}, kOnce);
}

}  // namespace

void AddLirrowSkillObjectActions(PatternManifest& manifest) {
    // 810: held 0, 1; circling 2, 3 (no hits: the spin itself hits).
    PutAction(manifest, {810, {Effect(), Effect(), Effect(), Effect()}});
    // 811: the knife 0 -> 1 -> 2 (one sequence per bounce), the glow 3.
    PutAction(manifest, {811, {SkillKnife(kSkillKnife), SkillKnife(kSkillKnife), SkillKnife(kSkillKnife), Effect()}});
    // 812: the knife 0, the glow 1.
    PutAction(manifest, {812, {SkillKnife(kSkillKnife), Effect()}});
    // 813: debris 0..5, the jump's streaks 6, 7, the flash 8, the landing's streaks 9, 10.
    PatternAction debris{813, {}};
    for (int i = 0; i <= 10; ++i)
        debris.sequences.push_back(Effect(6));
    PutAction(manifest, std::move(debris));
    // 815: a ring knife 0 (out in frame 0, round in 1, falling in 2 and 3), its glow 1, sparks 2,
    // 3, 4, a sparkle 5.
    PutAction(manifest, {815,
                         {Seq({Frame(8, &kRing), Frame(900, &kRing), Frame(30), Frame(30)}, kOnce), Effect(), Effect(),
                          Effect(), Effect(), Effect()}});
    // 816: the knife 4 -> 5 -> 6 (one per bounce), its glows 3 and 7, afterimages 8; 0..2 unused.
    PutAction(manifest, {816,
                         {Effect(), Effect(), Effect(), Effect(), SkillKnife(kHeavy), SkillKnife(kHeavy),
                          SkillKnife(kHeavy), Effect(), Effect()}});
    // 817: placed 0, waiting 1, flying 2, gone 3, tumbling 4; the glow 3.
    const PatternSequence waiting =
        Seq({Frame(1), Frame(kWaiting), Frame(kLong, &kSkillKnife), Frame(1), Frame(kLong)}, kOnce);
    PutAction(manifest, {817, {waiting, waiting, waiting, Effect()}});
    // 818: aimed 0, halted 1, flying 2, hit spark 3, tumbling 4; the glow 1; the burst 2.
    PutAction(manifest, {818,
                         {Seq({Frame(1), Frame(kWaiting), Frame(kLong, &kSkillKnife), Frame(30), Frame(kLong)}, kOnce),
                          Effect(), Seq({Frame(30)}, kOnce)}});
    // 820: orbiting 0 (harmless until launched; frame 1 dropped), launched 1, 5, 6, 7; glows 2, 3; the companion 4.
    PutAction(manifest, {820,
                         {Seq({Frame(kWaiting), Frame(kLong)}, kLoop), SkillKnife(kSkillKnife), Effect(), Effect(),
                          Effect(), SkillKnife(kSkillKnife), SkillKnife(kSkillKnife), SkillKnife(kSkillKnife)}});
    // 821: the launcher 0, a fired knife 1, glows 2, 3.
    PutAction(manifest, {821,
                         {Seq({Frame(kWaiting, &kSkillKnife), Frame(kLong)}, kOnce), SkillKnife(kSkillKnife), Effect(),
                          Effect()}});
    // 822: the emitter 0, unused 1, an emitted knife 2 (flying, spark, tumbling), its glow 3, the
    // emitter's companion 4.
    PutAction(manifest, {822,
                         {Seq({Frame(kWaiting), Frame(30), Frame(kLong)}, kOnce), Effect(),
                          Seq({Frame(kLong, &kSkillKnife), Frame(20), Frame(kLong)}, kOnce), Effect(), Effect()}});
    // 823: 570's knife: thrown 0, waiting 1, shot 2 (flying from frame 2), in flight 3, slowing 4,
    // fading 5; 571's: shot 6, in flight 7, slowing 8 (the sound at frame 4), fading 9.
    const PatternSequence shot = Seq({Frame(3), Frame(3), Frame(6, &kSkillKnife)}, kOnce);
    const PatternSequence inFlight = Seq({Frame(4, &kSkillKnife), Frame(4, &kSkillKnife)}, kLoop);
    // Slowing, it still cuts in its first four frames: it reaches the opponent there.
    const PatternSequence slowing = Seq({Frame(3, &kSkillKnife), Frame(3, &kSkillKnife), Frame(3, &kSkillKnife),
                                         Frame(3, &kSkillKnife), Frame(3), Frame(3)},
                                        kOnce);
    PutAction(manifest, {823,
                         {Seq({Frame(4)}, kOnce), Effect(), shot, inFlight, slowing, Effect(), shot, inFlight, slowing,
                          Effect()}});
}
