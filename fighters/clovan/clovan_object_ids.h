#pragma once

// Clovan's own objects by name, as her moves spawn them and her objects' code runs them (the
// actions of her pool, see clovan_object.h), and the layers they are drawn on.

#include <cstdint>

// The shots of her normals.
constexpr int16_t kShot = 800;
constexpr int16_t kBolt = 801;
constexpr int16_t kLeapBolt = 802;
// The objects of her skills and the row of shots (599).
constexpr int16_t kRowShot = 807;
constexpr int16_t kCloseStrike = 810;
constexpr int16_t kDischargeBody = 811;
constexpr int16_t kPillar = 812;
constexpr int16_t kOrb = 813;
// One object: its sequences 0, 1, 3 and 4 are the claws, its sequence 2 a spark.
constexpr int16_t kClaws = 815;
constexpr int16_t kSpark = 815;
constexpr int16_t kFallingBall = 816;
constexpr int16_t kLightning = 817;
constexpr int16_t kHomingShot = 818;
constexpr int16_t kGroundGlow = 820;
constexpr int16_t kGrabSparks = 821;
constexpr int16_t kBeam = 822;
constexpr int16_t kBlade = 823;
// The objects of her spell cards.
constexpr int16_t kCardBall = 850;
constexpr int16_t kCardCloseStrike = 851;
constexpr int16_t kCardPillar = 852;
constexpr int16_t kGreatOrb = 853;
constexpr int16_t kChargingOrb = 856;
constexpr int16_t kEvasionAura = 857;
constexpr int16_t kWard = 858;
constexpr int16_t kThunderCloud = 859;
constexpr int16_t kSpiral = 860;
constexpr int16_t kStar = 861;
// The blasts that follow her strikes, and the guard flash.
constexpr int16_t kBlast = 899;
constexpr int16_t kGuardFlash = 998;
// The objects of her story.
constexpr int16_t kStoryAura = 898;
constexpr int16_t kStoryBlades = 900;
constexpr int16_t kStoryStorm = 910;
constexpr int16_t kStoryCloud = 920;
constexpr int16_t kStoryShot = 930;
constexpr int16_t kOverlay = 995;

// The draw layers: in front of the fighters, and behind them (-1 as a byte).
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;

// Private to each file that includes it: another fighter may well name a helper of this shape.
namespace {

// The layer of what is flung at that angle around her: in front from 0 to 180 degrees (downward),
// behind otherwise.
inline uint8_t LayerOfAngle(float angle) {
    return angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBehind;
}

}  // namespace
