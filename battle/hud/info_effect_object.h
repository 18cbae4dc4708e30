#pragma once

#include <cstdint>

#include "battle/effect/effect_colour.h"
#include "engine/effect/effect_object_base.h"

// A pooled, pattern-animated piece of the battle HUD: the round and fight calls, the round-end
// and match-end notices, the orb marks, the card highlights, the weather notices and the music
// title. Its pattern id selects its set-up and its per-frame behaviour. Positions are screen
// pixels of the 640 x 480 view, y downward.
//
// Two behaviours reach outside the HUD: the fight call raises the battle manager's fight signal,
// and the weather notices stay exactly as long as their weather is the shown (or forecast) one.
// HUD effects draw no random numbers.
class InfoEffectObject : public EffectObjectBase {
public:
    void OnCreate() override;
    void Update() override;
    // The frame's transform, then the HUD's slide-out: the effect moves with the bar it belongs
    // to (slide factor +1 the lower bar, -1 the upper bar, 0 not at all).
    void BuildTransform() override;

    // A HUD effect without a parent, from the HUD's pool; null when there is no HUD or the
    // pattern lacks the id.
    InfoEffectObject* SpawnEffect(int32_t patternId, float atX, float atY, int32_t facing, int32_t onLayer);

    float slideFactor = 0.0f;
    // 0 while a notice builds up; afterwards 1, or for the announcement a hold counter from 1.
    float phase = 0.0f;

private:
    uint8_t Alpha() const { return AlphaOf(colour); }
    void SetAlpha(int32_t alpha) { colour = WithAlpha(colour, alpha); }
    void End() { alive = 0; }
    void Step();
    // Ends the effect (false) when alpha is at or below step (or below it, when below is set);
    // otherwise lowers alpha by step.
    bool Fade(int32_t step, bool below = false);
    // Raises alpha by step, straight to 255 once it is at or above 255 - step.
    void FadeIn(int32_t step);
    void SetScaleFromX(float scale);
    // Both scales become max(scale x - 0.1, 1.0).
    void ShrinkToOne();

    void UpdateRoundCall();
    // The fight call and the round-end and match-end notices: their scale grows fast up to limit,
    // then slowly; from fadeFrom on they swell and fade out.
    void UpdateMatchNotice(float limit, int32_t fadeFrom);
    void UpdateMusicTitle();
    // The notices of weather w whose block starts at base (offset 0 to 9 into it).
    void UpdateWeatherNotice(int32_t weather, int32_t base, int32_t offset);
    void UpdateNoWeatherNotice(int32_t base, int32_t offset);
    // The shown-weather notice and the labels build up while their weather holds and leave once
    // it does not. A latching one leaves for good (phase 1) the first time its weather is gone;
    // the others (weather 20's) follow the weather frame by frame.
    void UpdateShownNotice(int32_t weather, int32_t base, bool latches);
    void UpdateWeatherLabel(bool holds, bool latches);
    void UpdatePulse();
    void UpdateStartFlash();
    void UpdateAnnouncement(bool shown);
};
