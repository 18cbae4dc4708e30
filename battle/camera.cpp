/*
 * Follows both fighters by steering zoom, centre and height toward a target, then turns the result
 * into a translation and a visible rectangle. ComputeTarget works out where the view should be and
 * Update goes one step toward it, so the target has to be refreshed first for the step to follow
 * the fighters. The height depends on the current zoom, which is why Update settles the zoom
 * first.
 */
#include "battle/camera.h"

#include <cmath>

#include "engine/gfx/effect_sprite.h"
#include "engine/util/math.h"

CCamera CCameraInstance{};

namespace {

constexpr float kMinScale = 0.5f;
constexpr float kHighFighterY = 270.0f;
constexpr float kStageCentre = 640.0f;

// Moves value toward target by step, never past it.
float Approach(float value, float target, float step) {
    if (value < target)
        return value + step > target ? target : value + step;
    if (value > target)
        return value - step < target ? target : value - step;
    return value;
}

// Null position pointers (no fighter bound yet) read as a fighter in the middle of the floor.
float Read(const float* field, float fallback) { return field != nullptr ? *field : fallback; }

// g = 2 (scale - 0.5): 0 at the widest zoom and 1 at zoom 1; the view rises at most 420 g.
float Lift(float scale) { return 2.0f * (scale - kMinScale); }

}  // namespace

void CCamera::Init(float* x1, float* y1, float* x2, float* y2) {
    shakeX = 0.0f;
    shakeY = 0.0f;
    shakeAmplitude = 0.0f;
    shakePhaseX = 0.0f;
    shakePhaseY = 0.0f;
    forceXEnabled = 0;
    forceYEnabled = 0;
    forceScaleEnabled = 0;
    forcedX = 0.0f;
    forcedY = 0.0f;
    forcedScale = 0.0f;
    // ComputeTarget reads the current scale for the height, so the zoom is put at 1 before the
    // first call and the target is worked out again once the real zoom is known. The closing
    // Update fills in the translation and the view rectangle.
    scale = 1.0f;
    Bind(x1, y1, x2, y2);
    ComputeTarget();
    centreX = targetX;
    centreY = targetY;
    scale = targetScale;
    ComputeTarget();
    Update();
}

void CCamera::Bind(float* x1, float* y1, float* x2, float* y2) {
    fighter1X = x1;
    fighter1Y = y1;
    fighter2X = x2;
    fighter2Y = y2;
}

float CCamera::LowerFighterY() const {
    float y1 = Read(fighter1Y, 0.0f);
    float y2 = Read(fighter2Y, 0.0f);
    return y1 < y2 ? y1 : y2;
}

void CCamera::ComputeTarget() {
    float x1 = Read(fighter1X, kStageCentre);
    float x2 = Read(fighter2X, kStageCentre);
    float y1 = Read(fighter1Y, 0.0f);
    float y2 = Read(fighter2Y, 0.0f);

    // 1. Distances.
    float dx = std::fabs(x1 - x2) + 80.0f;
    // With the margin of 80 and this floor, level fighters up to 560 apart get zoom 1. At 640
    // apart dx is 720 and the zoom about 0.89; at 1200 apart it reaches 0.5.
    if (dx < 640.0f)
        dx = 640.0f;
    float dy = std::fabs(y1 - y2);

    // 2. Zoom.
    float wideDy = 1.5f * dy;
    float d = std::sqrt(wideDy * wideDy + dx * dx);
    targetScale = forceScaleEnabled ? forcedScale : 640.0f / d;
    if (targetScale < kMinScale)
        targetScale = kMinScale;

    // 3. Centre.
    targetX = forceXEnabled ? forcedX : (x1 + x2) / 2.0f;
    if (targetX > 960.0f)
        targetX = 960.0f;
    float leftmost = 320.0f / targetScale;
    if (targetX < leftmost)
        targetX = leftmost;

    // 4, 5. Height, from the current zoom.
    float g = Lift(scale);
    if (forceYEnabled) {
        targetY = -g * forcedY;
    } else {
        // At zoom 0.75 g is 0.5, so a height difference of 200 raises the view by 20, while a
        // lower fighter at 300 raises it by 150. At zoom 0.5 nothing raises it.
        targetY = -0.2f * g * dy;
        float lower = y1 < y2 ? y1 : y2;
        if (lower > kHighFighterY)
            targetY = -g * lower;
    }
    if (targetY < -420.0f * g)
        targetY = -420.0f * g;
}

void CCamera::Update() {
    // 1. Zoom: widens fast, narrows slowly.
    if (targetScale < scale) {
        // From 1 toward 0.5 the first step is 0.102, while the way back starts with 0.00825. The
        // added 0.002 makes the zoom arrive instead of creeping closer without end.
        scale -= (scale - targetScale) / 5.0f + 0.002f;
        if (scale < targetScale)
            scale = targetScale;
    } else if (targetScale > scale) {
        scale += (targetScale - scale) / 80.0f + 0.002f;
        if (scale > targetScale)
            scale = targetScale;
    }
    if (scale < kMinScale)
        scale = kMinScale;

    // 2. Centre x, kept so that the view never shows beyond the stage's ends.
    centreX = Approach(centreX, targetX, std::fabs(targetX - centreX) / 30.0f + 5.0f);
    float halfView = 320.0f / scale;
    if (centreX < halfView)
        centreX = halfView;
    if (centreX > 1280.0f - halfView)
        centreX = 1280.0f - halfView;

    // 3, 4. Height.
    float g = Lift(scale);
    float gap = targetY - centreY;
    // The gap is negative when the view has to rise, so the rising branches negate it to keep the
    // step positive.
    float step;
    if (forceYEnabled)
        step = std::fabs(gap) / 10.0f + 1.0f;
    else if (targetY > centreY)
        step = gap / 20.0f + 1.0f;
    else
        step = LowerFighterY() > kHighFighterY ? -gap / 10.0f + 1.0f : -gap / 30.0f + 1.0f;
    centreY = Approach(centreY, targetY, step);
    // The zoom may have widened in this same update and lowered the limit, so the height is cut
    // back at once.
    if (centreY < -420.0f * g)
        centreY = -420.0f * g;
    if (centreY > 0.0f)
        centreY = 0.0f;

    // 5. Shake.
    if (shakeAmplitude >= 1.0f) {
        shakeX = CosDeg(shakePhaseX) * shakeAmplitude;
        shakeY = SinDeg(shakePhaseY) * shakeAmplitude;
        shakePhaseX += 83.0f;
        if (shakePhaseX >= 360.0f)
            shakePhaseX -= 360.0f;
        shakePhaseY += 107.0f;
        if (shakePhaseY >= 360.0f)
            shakePhaseY -= 360.0f;
        // An amplitude of 10 gives 44 shaken updates; the 45th takes it below 1 and clears the
        // offsets at once.
        shakeAmplitude *= 0.95f;
        if (shakeAmplitude < 1.0f) {
            shakeAmplitude = 0.0f;
            shakeX = 0.0f;
            shakeY = 0.0f;
        }
    }

    // 6. Translation and the visible rectangle.
    translateX = 320.0f / scale - (centreX + shakeX);
    translateY = 420.0f / scale - (centreY + shakeY);
    viewLeft = -translateX;
    viewTop = translateY;
    viewRight = 640.0f / scale - translateX;
    viewBottom = translateY - 480.0f / scale;
}

void CCamera::Snap() {
    ComputeTarget();
    centreX = targetX;
    centreY = targetY;
    scale = targetScale;
    ComputeTarget();
}

// A pin changes the target only, so the view still glides there at Update's pace and within its
// limits.
void CCamera::ForceX(bool enable, float x) {
    forcedX = x;
    forceXEnabled = enable ? 1 : 0;
}

void CCamera::ForceY(bool enable, float y) {
    forcedY = y;
    forceYEnabled = enable ? 1 : 0;
}

void CCamera::ForceZoom(bool enable, float zoom) {
    forcedScale = zoom;
    forceScaleEnabled = enable ? 1 : 0;
}

void CCamera::SetShake(float amplitude) { shakeAmplitude = amplitude; }

void CCamera::Apply(CEffectSprite* sprite) const {
    // The translation is in stage units and already holds 320 / scale, so it must come before the
    // zoom: without shake, x = centreX becomes 320 / scale and then 320.
    sprite->Translate(translateX, translateY, 0.0f);
    sprite->ScaleX(scale);
    sprite->ScaleY(scale);
}

void CCamera::ApplyParallax(CEffectSprite* sprite, float fx, float fy) const {
    // Layer positions count from the stage centre at 640: with centreX 740, a factor of 0.5 shifts
    // a layer by -50 and a factor of 1 by -100.
    sprite->Translate((640.0f - (centreX + shakeX)) * fx + 320.0f / scale, 420.0f / scale - (centreY + shakeY) * fy,
                      0.0f);
    sprite->ScaleX(scale);
    sprite->ScaleY(scale);
}
