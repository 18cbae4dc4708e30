#pragma once

#include <cstdint>

#include "battle/effect/effect_colour.h"
#include "engine/effect/effect_manager.h"

// A battle effect: hit sparks and the fragments they throw, markers above a fighter, the
// discarded-card burst and the weather orbs. Its pattern id (its action) selects both its set-up
// and its per-frame behaviour.
//
// Effects are part of the simulation, not decoration: they draw from the shared generator and
// the weather orbs (200, 201) move the weather gauge, so every peer and every replay must create,
// update and end them alike. Each random draw below is made exactly where its behaviour says.
class EffectObject : public EffectObjectBase {
public:
    void OnCreate() override;
    void Update() override;

    // Two work values whose meaning depends on the pattern id (scale base, growth rate, fade
    // step, pulse phase, spin); set by OnCreate where an id uses them.
    float workA = 0.0f;
    float workB = 0.0f;

private:
    // How a fade decides that the effect is gone: alpha at or below the step, or below it.
    enum class FadeEnd { AtOrBelow, Below };

    uint8_t Alpha() const { return AlphaOf(colour); }
    void SetAlpha(int32_t alpha) { colour = WithAlpha(colour, alpha); }
    void End() { alive = 0; }
    // One animation step; the effect ends when its action has run out.
    void Step();
    // Ends the effect (false) when alpha has reached the end test; otherwise lowers alpha and the
    // colour bytes of alsoBytes (a mask of the ARGB word) by step.
    bool Fade(int32_t step, FadeEnd end, uint32_t alsoBytes = 0);
    // Lowers the colour bytes of the mask by step, each stopping at 0.
    void LowerColourBytes(uint32_t bytes, int32_t step);
    void GrowScale(float d);            // scale x and scale y each grow by d
    void SetScaleFromX(float scale);    // both scales take the value
    // The children and sound an effect starts with, from the table of first-update bursts.
    void RunFirstUpdateBurst();

    // The effects that only grow (or shrink), fade and step; false for any other id.
    bool UpdateGrowAndFade();
    void UpdateFollowMarker();
    void UpdateCardBurst();
    void UpdateWeatherOrb(float spin, float gravity, uint32_t sparkleChance);
    // The weather gauge's share of an orb that has faded out, then the orb ends.
    void SettleWeatherGauge();
};

// The battle's effect pool, made at battle-system start; null until then (and after shut-down).
extern CEffectManager<EffectObject>* BattleEffectManager;
