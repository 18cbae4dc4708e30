#pragma once

// The numbers more than one of Elbrin's files names: the object actions his moves spawn and his
// objects run, his own actions that several files start or test, the layers, the buttons' places,
// the story memory's places and the trail effect. A file takes them with
// `using namespace elbrin_ids;`; what only one file names stays in that file.

#include <cstdint>

namespace elbrin_ids {

// His spell picture, behind his spell cards and his declared story card.
constexpr int8_t kSpellPicture = 0;

// ---- Object actions (elbrin_object.h says which file runs each) ----
constexpr int16_t kBullet = 800;
constexpr int16_t kEmitter = 805;  // the spreads of his normals and skills
constexpr int16_t kHomingEmitter = 806;
constexpr int16_t kOrb = 810;  // slot 0
constexpr int16_t kTrap = 811;
constexpr int16_t kBeam = 812;
constexpr int16_t kBall = 815;   // slot 1
constexpr int16_t kBlock = 820;  // slot 2
constexpr int16_t kMine = 821;
constexpr int16_t kSparks = 848;
constexpr int16_t kVolleyObject = 850;  // the spell cards'
constexpr int16_t kRunner = 851;
constexpr int16_t kSpreadOrb = 852;
constexpr int16_t kScreenBurst = 854;
constexpr int16_t kRingShot = 855;
constexpr int16_t kDisc = 856;
constexpr int16_t kFlightPiece = 857;
constexpr int16_t kSlamPoint = 858;
constexpr int16_t kAura = 860;
constexpr int16_t kTripleBeam = 863;
constexpr int16_t kStoryShot = 900;  // the story moves'
constexpr int16_t kVolleyShot = 910;
constexpr int16_t kStrikeGlow = 990;
constexpr int16_t kMask = 995;
constexpr int16_t kGuardEffect = 998;

// ---- His own actions ----
constexpr int16_t kActionDrop = 11;    // out of the glide, down held
constexpr int16_t kActionRowOfPairs = 599;  // the row of paired throws nothing of his starts
constexpr int16_t kDeclaration = 770;  // the story card's declaration
constexpr int16_t kScenarioPose = 788;

// ---- Layers: in front of the fighters, and behind them as a layer byte (the objects' -1 is
// shared_objects::kLayerBehind) ----
constexpr int32_t kLayerFront = 1;
constexpr uint8_t kLayerBehindByte = 255;

// The buttons' places in the hold counters.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// The story memory's places in fighterCounters: the timer and the pattern's state.
constexpr int kStoryTimer = 2;
constexpr int kStoryState = 3;

// A start row's gravity that leaves the gravity as it was.
constexpr float kKeep = -1.0f;

// The trail his dashes and story moves raise.
constexpr int32_t kTrail = 124;

}  // namespace elbrin_ids
