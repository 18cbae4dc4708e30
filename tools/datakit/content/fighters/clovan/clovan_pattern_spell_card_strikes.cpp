// Clovan's spell cards of the ball, the lunge, the pillar and the great orb, with the sequences and
// frames their handlers time their steps by: 600 (declared at 4, the ball at 6) and 650 from the
// air (its gravity back at 9, landing into 1); 601 (declared at 4, the lunge from 7, its frames
// hitting through 11, the strike at 8); 602 (declared at 4, the pillar at 8 and 12, the rain of
// sequence 1 held until its handler moves on, the recovery 2); 603 (declared at 4, the orb at 12,
// sequence 1 held until its handler moves on, the recovery 2). Objects: the ball 850, the close
// strike 851, the pillar 852, the great orb 853.
#include "tools/datakit/content/fighters/clovan/clovan_pattern.h"

using namespace clovan_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kLungeCardHit{{20, -130, 190, -30}, 220, 950, 14, 5, 1, 300, kMid};
constexpr ObjectHit kCardBallHit{{-35, -35, 35, 120}, 300, 16, 6};
constexpr ObjectHit kSatelliteHit{{-30, -30, 30, 120}, 150, 12, 4};
constexpr ObjectHit kCardStrikeHit{{-60, -40, 60, 60}, 150, 12, 4};
constexpr ObjectHit kCardPillarHit{{-130, -300, 130, 330}, 300, 20, 8};
constexpr ObjectHit kCoreHit{{-80, -80, 80, 80}, 120, 12, 4};

void AddStrikeCards(PatternManifest& manifest) {
    manifest.actions.push_back({600, {CardRun(kPoseGuard, {3, 3, 3, 3, 4, 4, 6, 6, 8})}});
    manifest.actions.push_back(
        {650, {CardRun(kPoseJump, {3, 3, 3, 3, 4, 4, 6, 6, 6, 6, 8}), CardRun(kPoseCrouch, {3, 5})}});
    std::vector<PatternFrame> lunge = Frames(kPoseGuard, {3, 3, 3, 3, 4, 4, 4});
    for (int i = 7; i <= 11; ++i)
        lunge.push_back(Active(kPoseWalk, 3, kLungeCardHit));
    for (int16_t d : {4, 4, 6, 8})
        lunge.push_back(After(kPoseStand, d));
    manifest.actions.push_back({601, {Run(std::move(lunge), kLevelCard)}});
    for (int32_t id : {602, 603})
        manifest.actions.push_back({id,
                                    {CardRun(kPoseGuard, {3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6}),
                                     Loop(Frames(kPoseStand, {4, 4}), kLevelCard), CardRun(kPoseStand, {4, 6})}});
}

void AddStrikeCardObjects(PatternManifest& manifest) {
    const PatternSequence plain = ObjectSequence({3, 3}, kLoop);
    // 850: 0 the ball, 1 a satellite (hitting), 2 a burst running into 3 (which ends it), 3 sparks,
    // 4 the flash, 5 trail puffs.
    manifest.actions.push_back(
        {850,
         {ObjectSequence({3, 3}, kLoop, &kCardBallHit), ObjectSequence({3, 3}, kLoop, &kSatelliteHit),
          ObjectSequence({3, 3, 3}, kOnce), plain, plain, plain}});
    // 851: the strike in 0 and 1 (held until her frame 12), then 2, its end.
    manifest.actions.push_back({851,
                                {ObjectSequence({3, 3}, kOnce, &kCardStrikeHit),
                                 ObjectSequence({3, 3}, kLoop, &kCardStrikeHit), ObjectSequence({3, 3}, kOnce)}});
    // 852: 0 falling, 1 descending, 2 the body (hitting), 3 the glow, 4 debris, 5 a flash, 6 its ring.
    const PatternSequence pillar = ObjectSequence({3, 3}, kLoop, &kCardPillarHit);
    manifest.actions.push_back({852, {pillar, pillar, pillar, plain, plain, plain, plain}});
    // 853: 0 the orb, 1 its halo (fading from its frame 4), 2 the core (hitting), 3 rings, 4 debris.
    manifest.actions.push_back({853,
                                {plain, ObjectSequence({3, 3, 3, 3, 3, 3}, kLoop),
                                 ObjectSequence({3, 3}, kLoop, &kCoreHit), plain, plain}});
}

}  // namespace

void AddClovanStrikeCardActions(PatternManifest& manifest) {
    AddStrikeCards(manifest);
    AddStrikeCardObjects(manifest);
}
