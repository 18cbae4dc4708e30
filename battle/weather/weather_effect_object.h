#pragma once

#include <cstdint>

#include "engine/effect/effect_object_base.h"

// A piece of the weather drawn over the stage: rain, splashes, leaves, sparks, mist, scrolling
// sky layers and the swirling sky of the random weather. The weather-effect driver creates the
// pieces by id into the weather manager's pool; the id chooses the set-up (OnCreate) and the
// per-frame behaviour (Update). A piece belongs to one weather and fades out on its own once the
// driver runs another weather or the stage shows no weather pieces.
//
// Pieces live in battle space and draw from the shared random generator at creation (and rain
// drops while they fall), so they are part of the deterministic battle frame. Game thread only.
//
// When a behaviour ends the piece (a fade, a timer, its animation running out) the rest of that
// update is skipped: a piece ends at most once per update.
class WeatherEffectObject : public EffectObjectBase {
public:
    void OnCreate() override;
    void Update() override;

    int32_t leaving = 0;       // 1 once the piece no longer belongs to the weather shown; never cleared
    int32_t spawnWeather = 0;  // the driver's weather at creation (the swirling sky's back layer)
    float scroll = 0.0f;       // texture scroll position, or spin per frame, by id

private:
    int32_t Alpha() const { return static_cast<int32_t>(colour >> 24); }
    void SetAlpha(int32_t alpha);
    void End() { alive = 0; }
    // The words of the behaviour table; those that can end the piece return true when they did.
    bool FadeBelow(int32_t n);   // ends when alpha < n, else alpha -= n
    bool FadeAtMost(int32_t n);  // ends when alpha <= n, else alpha -= n
    void FadeIn(int32_t n, int32_t ceiling);
    bool Step();  // one animation step; ends the piece when its action has run out
    // Staying: fade in by n to the ceiling; leaving: fade below the leaving step. True when ended.
    bool FadeByStay(int32_t n, int32_t ceiling, int32_t leavingStep);

    void ApplyLeavingRule();

    void UpdateHalfSineLife(float dx, bool swirl);
    void UpdateFullLayer(int32_t fadeInStep, int32_t stepKind);
    void UpdateSideDrift();
    void UpdateRainDrop(bool lowDrop);
    void UpdateScrollingLayer(int32_t leavingStep, float scrollStep, bool stepped);
    void UpdateDriftingCloud(int32_t ceiling, float dx);
    void UpdateSnowflake(float sway);
    void UpdateFallingStreak(float degrees, float speed, float facing);
    void UpdateCrossingPiece();
    void UpdateBlownPiece(bool spinning);
};

// The stage class that decides whether weather pieces may stay: 1 for stages 4, 6, 14 and 16,
// 2 for stage 5, 0 for every other stage.
int32_t WeatherPieceStageClass(uint8_t stageId);
