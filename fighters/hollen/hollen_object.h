#pragma once

// Hollen's objects, character id 15, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Hollen's own (start values and dispatch in hollen_object.cpp),
// every other id is a shared object of the framework. So far her own are the burst particles 848,
// the drift overlay 950, the sparkle emitter 980, the scenario objects 981, 990 and 999, the
// cooldown gauges 996 and the guard markers 998; her other own ids play through in the framework
// until their handlers come.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed, P2
// the start sequence, further cells per action; the cells always exist (zero-filled when the
// spawner gave fewer).
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values, hitCounter the hits left, grazeCount the guarded count.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/hollen/hollen.h"

class HollenObject : public CharacterObjectEx<Hollen, HollenObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // The objects her moves spawn.
    static constexpr int16_t kRingShot = 800;       // the ring normals' waiting rings
    static constexpr int16_t kChargedShot = 805;    // 410, 414
    static constexpr int16_t kPillar = 806;         // 412, 416
    static constexpr int16_t kLowPieces = 807;      // 411, 415
    static constexpr int16_t kWave = 808;           // 413, 417
    static constexpr int16_t kBurstParticle = 848;  // charged 302, 304
    static constexpr int16_t kDriftOverlay = 950;   // the drift glide and the back dash
    static constexpr int16_t kSparkleEmitter = 980;
    static constexpr int16_t kScenarioFall = 981;  // scenario code 330
    static constexpr int16_t kScenarioHold = 990;  // scenario code 315
    static constexpr int16_t kCooldownGauge = 996;
    static constexpr int16_t kGuardMarker = 998;
    static constexpr int16_t kScenarioCarrier = 999;  // scenario code 8

    // The sequences of the cooldown gauge 996: the icons, the bars (full, then filling while the
    // cooldown runs) and the overlays of cooldowns A and B.
    static constexpr int16_t kGaugeIconA = 1;
    static constexpr int16_t kGaugeIconB = 2;
    static constexpr int16_t kGaugeBarA = 3;
    static constexpr int16_t kGaugeFillingA = 4;
    static constexpr int16_t kGaugeBarB = 5;
    static constexpr int16_t kGaugeFillingB = 6;
    static constexpr int16_t kGaugeOverlayA = 7;
    static constexpr int16_t kGaugeOverlayB = 8;
    // The bar's full width in pixels.
    static constexpr float kGaugeWidth = 79.0f;

    // ---- hollen_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The object's animation has just entered the sequence.
    bool Begun(int16_t sequence) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // Alpha down by n; the object ends instead once alpha is below `below`. False when it ended.
    bool Fade(int32_t n, int32_t below);

    // ---- hollen_objects_effects.cpp: particles, overlay, gauges, guard markers, scenario objects
    // ----
    // False for the ids they do not own.
    bool StartEffectObject();
    bool UpdateEffectObject();
    void UpdateBurstParticle();    // 848
    void UpdateDriftOverlay();     // 950
    void UpdateScenarioFall();     // 981
    void UpdateScenarioHold();     // 990
    void UpdateCooldownGauge();    // 996
    void UpdateGuardMarker();      // 998
    void UpdateScenarioCarrier();  // 999
};
