#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/effect_sprite.h"
#include "engine/effect/frame_data.h"

class EffectObject;

// The sprite of a drawn object and its transform.
class AnimationObjectBase {
public:
    // The sprite starts without a texture; the render state as after ResetRenderState.
    AnimationObjectBase() { ResetRenderState(); }

    // Colour white, no filter, no pivot offset, scale 1, no rotation. Position, velocity,
    // accelerations, direction and filter colour keep their values.
    void ResetRenderState();
    // vx = cos(degrees) x speed, vy = -sin(degrees) x speed: in stage space (y upward) 0 degrees
    // points right and 90 degrees straight down.
    void SetVelocityByAngle(float degrees, float speed);

    CEffectSprite sprite;
    float x = 0.0f;  // stage units, or screen pixels for an object in screen space
    float y = 0.0f;  // stage units upward, or screen pixels downward in screen space
    float vx = 0.0f;
    float vy = 0.0f;
    float ax = 0.0f;
    float ay = 0.0f;
    int8_t direction = 1;  // +1 faces right, -1 faces left
    float pivotOffsetX = 0.0f;  // moves the centre of scaling and rotation, in the facing direction
    float pivotOffsetY = 0.0f;  // upward
    uint32_t colour = 0xFFFFFFFFu;
    int32_t filterMode = 0;  // 0 none, 1 greyscale, 2 ARGB tint, 3 RGB tint
    uint32_t filterColour = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationX = 0.0f;  // degrees
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
};

// Advanced by 2 after every masked draw, so that each mask hides only its own owner; the stencil
// is cleared once it would pass 250. Touched only while a scene is drawn.
extern uint8_t MaskStencilCounter;

// A clip mask: its owner is drawn only outside it.
class CMaskSprite {
public:
    // Writes the mask into the stencil and sets the test for the owner drawn next.
    void BeginStencilMask();

    CEffectSprite quad;  // the mask picture, origin (0, 0)
    float x = 0.0f;       // stage x at which the pivot is drawn
    float y = 0.0f;       // stage y, upward
    float pivotX = 0.0f;  // the point of the quad drawn at (x, y)
    float pivotY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float angle = 0.0f;  // degrees
    int8_t direction = 1;
};

// The base of everything drawn from a pattern: effects, the select screen's stand pictures,
// fighters and their objects. Two families step it over their own pattern stores with one
// contract (SetSequence to PrevFrame): the effect objects and the fighters' attack objects.
// The world it lives in (camera, stage, effect pool, sounds) it reaches through
// engine/effect/animation_world.h.
class AnimationObject : public AnimationObjectBase {
public:
    AnimationObject() = default;
    virtual ~AnimationObject() = default;
    AnimationObject(const AnimationObject&) = delete;
    AnimationObject& operator=(const AnimationObject&) = delete;

    virtual void SetActionSequence(int16_t newAction, int16_t sequence);
    virtual void SetAction(int16_t newAction);
    virtual void SetSequence(int16_t n) = 0;
    virtual void ResetSequence() = 0;
    // True when the sequence now current is the action's first.
    virtual bool NextSequence() = 0;
    virtual void PrevSequence() = 0;
    virtual void SetFrame(int16_t n) = 0;
    // True when the frame index wrapped to 0 in a sequence that does not loop.
    virtual bool NextFrame() = 0;
    virtual void PrevFrame() = 0;
    virtual void Update() = 0;
    virtual void Draw();
    virtual void DrawShadow();
    virtual void BuildTransform();
    virtual void RenderSprite();

    // One animation step; true when the action has run through once and is back at its first
    // sequence.
    bool StepAnimation();
    // Rebuilds the sprite's base corners from the current frame.
    void UpdateSpriteFromFrame();
    // A battle effect with this object as its parent; null while the battle has no effect pool.
    EffectObject* SpawnEffect(int32_t patternId, float atX, float atY, int32_t facing, int32_t layer);
    // Shows the texture window (u, v, w, h) of the current frame's picture.
    void SetSpriteRect(float u, float v, float w, float h);
    void SetSpriteTextureOffset(float u, float v);
    // A value from a to b - 1 from the shared generator (one draw); a when b <= a.
    int32_t RandomRange(int32_t a, int32_t b);
    // Ends a mask for an owner that drew more than its sprite inside it.
    void EndStencilMask();

    // World queries of the stage (floor heights, walls) at this object's position.
    float GetFloorHeightAt(float atX) const;
    float GetFloorHeight() const { return GetFloorHeightAt(x); }
    // The object stands on or below the floor.
    bool IsOnFloor() const { return GetFloorHeight() >= y; }
    // The floor dx ahead rises more than 5 units above the object's feet: a step too high to walk
    // into.
    bool IsBlockedByFloor(float dx) const { return GetFloorHeightAt(x + dx) > y + 5.0f; }
    // +1 against the left wall, -1 against the right wall, else 0.
    int8_t GetWallSide() const;
    // System sound effect id (ids above 127 are ignored).
    void PlaySE(int32_t id);
    // Shakes the battle camera with the amplitude.
    void ShakeCamera(float amplitude);

    const TextureList* textureList = nullptr;  // the owner's; not owned
    uint8_t screenSpace = 0;  // 1: x and y are screen pixels, no camera
    uint8_t shadow = 0;       // 1: DrawShadow draws
    float shadowHeight = 0.0f;
    int16_t action = 0;
    int16_t sequenceIndex = 0;
    int16_t frameIndex = 0;
    int16_t frameTimer = 0;
    int32_t sequenceElapsed = 0;
    int16_t frameCount = 0;
    int16_t frameDuration = 0;
    const FrameData* currentFrame = nullptr;  // null while the object has no frame to show
    // The mask the object is drawn outside of, null without one; not owned (a fighter's object
    // keeps its own inside itself).
    CMaskSprite* maskSprite = nullptr;

protected:
    // Steps 1 to 6 of BuildTransform: the frame's corners mirrored, scaled and rotated about the
    // pivot, with the anchor at the origin.
    void BuildFrameTransform();
};
