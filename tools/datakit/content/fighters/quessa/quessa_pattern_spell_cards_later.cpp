// Quessa's later spell cards 608-614 and 658 and their objects 858-864. Frame numbers below are the
// handlers': 608 and 658 declare as 1 begins (left after 40 frames), start their stream at frame 2
// of 2, stream on through 3 (left after 40) and 4 and end as 5 begins (658 falls from 4, gravity
// from its frame 5, and lands into 5); 609 declares as 1 begins and throws at frame 4 of 2; 610
// declares at frame 2, places its auras at 5, throws a wheel every frame of 1 (left after 60) and
// ends as 5 begins; 611 declares at frame 9, hops back in 1, falls in 2 and lands in 3; 612
// declares as 1 begins and throws at frame 2 of 2; 613 pauses and declares at frame 3, throws at 6,
// falls in 1 (after 21 frames into the fall) and lands in 2; 614 declares at frame 4 and throws at
// 7. The frames where a card places its objects carry their spawn point.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

namespace {

constexpr ObjectHit kHomingStar{{-14, -14, 14, 14}, 90, 10, 3};
constexpr ObjectHit kStarBlast{{-120, -160, 120, 20}, 900, 24, 10};
constexpr ObjectHit kFallingStar{{-40, -40, 40, 40}, 120, 10, 3};
constexpr ObjectHit kWheel{{-24, -24, 24, 24}, 110, 10, 3};
constexpr ObjectHit kBombBlast{{-60, -60, 60, 60}, 300, 14, 6};
constexpr ObjectHit kGiantBlast{{-150, -200, 150, 20}, 1000, 26, 10};
constexpr ObjectHit kThrownBomb{{-12, -12, 12, 12}, 80, 8, 3};

void AddCards(PatternManifest& manifest) {
    const Pose stand = kPoseStand;
    const Pose air = kPoseJump;
    manifest.actions.push_back({608,
                                {SpellOnce(stand, {3, 3, 3}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {3, 3, 3, 3}),
                                 SpellLoop(stand, {4, 4}), SpellOnce(stand, {4, 4, 4}), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {658,
         {SpellOnce(air, {3, 3, 3}), SpellLoop(air, {4, 4}), SpellOnce(air, {3, 3, 3, 3}), SpellLoop(air, {4, 4}),
          SpellOnce(air, {3, 3, 3, 3, 3, 3, 20}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({609,
                                {SpellOnce(stand, {3, 3, 3}), SpellPointed(stand, {4, 4}, 40, 160),
                                 SpellPointed(stand, {3, 3, 3, 3, 3, 4}, 40, 160), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {610,
         {SpellOnce(stand, {3, 3, 3, 3, 3, 3, 3}), SpellLoop(stand, {4, 4}), SpellOnce(stand, {4}),
          SpellOnce(stand, {4}), SpellOnce(stand, {4, 6}), SpellOnce(stand, {2})}});
    manifest.actions.push_back({611,
                                {SpellOnce(stand, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}), SpellOnce(air, {4, 4}),
                                 SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({612,
                                {SpellOnce(stand, {3, 3, 3}), SpellPointed(stand, {4, 4}, 50, 150),
                                 SpellPointed(stand, {3, 3, 3, 4}, 50, 150), SpellOnce(stand, {4, 6})}});
    manifest.actions.push_back(
        {613, {SpellOnce(air, {3, 3, 3, 3, 3, 3, 3, 4, 4}), SpellLoop(air, {4}), SpellOnce(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({614, {SpellPointed(stand, {3, 3, 3, 3, 3, 3, 3, 4, 6}, 60, 140)}});
}

void AddObjects(PatternManifest& manifest) {
    const Shape fading{{3, 3}, kLoop, nullptr};
    const Shape once{{3, 3}, kOnce, nullptr};
    // A star's look: frame 0 flies (hitting, below) for as long as its handler lets it, frame 1
    // is the fading copy it leaves behind.
    const Shape starLook{{300, 300}, kLoop, nullptr};
    // 858: 0..3 the stars (frame 0 flies and hits, frame 1 the fading copy), 4 the ring (one
    // frame per star look).
    manifest.actions.push_back(Object(858, {starLook, starLook, starLook, starLook, {{4, 4, 4, 4}, kOnce, nullptr}}));
    for (size_t s = 0; s < 4; ++s)
        manifest.actions.back().sequences[s].frames[0] = [] {
            PatternFrame frame = ObjectFrame(&kHomingStar);
            frame.duration = 300;
            return frame;
        }();
    // 859: 0 unused, 1 the blast where the star falls (14 frames, then gone), 2 sparks, 3 ring,
    // 4 the flash behind it, 5 the rising star, 6 the falling star, 7 to 9 debris.
    const Shape blast{{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, kOnce, &kStarBlast};
    const Shape star{{3, 3}, kLoop, &kFallingStar};
    manifest.actions.push_back(Object(859, {once, blast, fading, fading, fading, star, star, fading, fading, fading}));
    // 861: 0 the wheel, 1 its afterimage, 2 sparks, 3 ring, 4 the aura on the wheel.
    manifest.actions.push_back(Object(861, {{{3, 3}, kLoop, &kWheel}, fading, fading, fading, fading}));
    // 862: 0 the bomb, 1 the blast (running into 2, which fades), 3 ring (running into the
    // debris look, which fades), 4 debris.
    manifest.actions.push_back(Object(862, {{{3, 3}, kLoop, &kThrownBomb},
                                            {{6}, kOnce, &kBombBlast},
                                            {{3, 3}, kLoop, &kBombBlast},
                                            {{8, 8}, kOnce, nullptr},
                                            fading}));
    // 863: the bomb thrown from the pause.
    manifest.actions.push_back(Object(863, {{{3, 3}, kLoop, &kThrownBomb}}));
    // 864: 0 the giant bomb, 1 its blast (14 frames, then gone), 2 debris, 3 ring, 4 the flash.
    const Shape giantBlast{{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, kOnce, &kGiantBlast};
    manifest.actions.push_back(Object(864, {fading, giantBlast, fading, fading, fading}));
}

}  // namespace

void AddQuessaLaterSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddObjects(manifest);
}
