#pragma once

#include <cstdint>

class CEffectSprite;

// The battle camera: follows both fighters, zooms out as they part or rise, lifts the view when
// they are high, shakes on request, and maps the 1280-unit stage onto the 640 x 480 screen. At
// zoom 1 with the view not raised, stage x = centreX is drawn at screen x 320 and the floor at
// screen y 420. There is one, CCameraInstance; the battle manager recomputes its target and
// steps it once per battle frame. Game thread only.
class CCamera {
public:
    // Start of every battle: clears the shake and the pins (flags and values), binds the fighters
    // and jumps to the target.
    void Init(float* x1, float* y1, float* x2, float* y2);
    // Rebinds the fighters' position fields (after a fighter was replaced); nothing else.
    void Bind(float* x1, float* y1, float* x2, float* y2);
    void ComputeTarget();
    void Update();
    // Jumps to the target. The translation and the view rectangle follow at the next Update.
    void Snap();
    void ForceX(bool enable, float x);
    void ForceY(bool enable, float y);
    void ForceZoom(bool enable, float scale);
    void SetShake(float amplitude);
    // Places a stage object's sprite (its corners already at (x, -y)) on the screen: moved by the
    // translation, then zoomed.
    void Apply(CEffectSprite* sprite) const;
    // The same for background tiles and layers scrolling by the factors (1, 1 on every stage).
    void ApplyParallax(CEffectSprite* sprite, float fx, float fy) const;

    float targetX;
    float targetY;      // 0 or negative: the view rises by its magnitude
    float targetScale;
    float translateX;   // 320 / scale - (centreX + shakeX)
    float translateY;   // 420 / scale - (centreY + shakeY)
    float scale;        // at least 0.5; 1.0 = one pixel per stage unit
    float centreX;
    float centreY;      // between -420 * g and 0
    float forcedX;
    float forcedY;
    float forcedScale;
    uint8_t forceXEnabled;
    uint8_t forceYEnabled;
    uint8_t forceScaleEnabled;
    float shakeX;
    float shakeY;
    float shakePhaseX;  // degrees, 0 <= phase < 360
    float shakePhaseY;
    float shakeAmplitude;  // below 1 no shake
    float* fighter1X;
    float* fighter2X;
    float* fighter1Y;
    float* fighter2Y;
    // The visible part of the stage in stage units.
    float viewLeft;
    float viewTop;
    float viewRight;
    float viewBottom;

private:
    // The height of the lower of the two fighters.
    float LowerFighterY() const;
};

// A plain object without construction work: Init at battle start gives it its values.
extern CCamera CCameraInstance;
