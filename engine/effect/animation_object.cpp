/*
 * Turns an animation frame and an object's placement into a drawn quad. StepAnimation advances the
 * timer, UpdateSpriteFromFrame loads the frame's picture and own scaling into the sprite, and Draw
 * adds the object's mirroring, scale, rotation and position before choosing blend, colour and
 * filter. A mask sprite, when present, is drawn first with stencil references taken from a counter
 * shared by all masks. UpdateSpriteFromFrame and the transform builders need a non-null
 * currentFrame, which Draw and DrawShadow check first.
 */
#include "engine/effect/animation_object.h"

#include "engine/effect/animation_world.h"
#include "engine/gfx/renderer.h"
#include "engine/util/math.h"
#include "engine/util/random.h"

// Advances by 2 after each masked draw, so successive masks use different stencil references and
// the stencil needs clearing only when the counter nears the top of its 8-bit range.
uint8_t MaskStencilCounter = 0;

namespace {

// Stencil modes of the renderer. kStencilMask with reference 1 starts writing a mask, with 0 it
// ends masking.
constexpr int32_t kStencilMask = 1;
constexpr int32_t kStencilWriteMask = 2;
constexpr int32_t kStencilTest = 3;
constexpr int32_t kStencilClear = 4;
constexpr uint8_t kStencilCounterLimit = 250;

constexpr int32_t kBlendAlpha = 1;

// Extracts one 8-bit channel as 0 to 1: 0xFF804000 with shift 16 gives 0x80, so 128 / 255, about
// 0.5.
float Channel(uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; }

}  // namespace

void AnimationObjectBase::ResetRenderState() {
    colour = 0xFFFFFFFFu;
    filterMode = 0;
    pivotOffsetX = 0.0f;
    pivotOffsetY = 0.0f;
    scaleX = 1.0f;
    scaleY = 1.0f;
    rotationX = 0.0f;
    rotationY = 0.0f;
    rotationZ = 0.0f;
}

void AnimationObjectBase::SetVelocityByAngle(float degrees, float speed) {
    vx = CosDeg(degrees) * speed;
    // The sine is negated: 90 degrees at speed 5 gives vx about 0 and vy -5.
    vy = -SinDeg(degrees) * speed;
}

void CMaskSprite::BeginStencilMask() {
    // Counting in twos from 0, 250 still passes and uses references 252 and 251; at 252 the
    // stencil is cleared and counting restarts, so the casts below never wrap.
    if (MaskStencilCounter > kStencilCounterLimit) {
        CRendererInstance.SetStencilMode(kStencilClear, 0);
        MaskStencilCounter = 0;
    }
    CRendererInstance.SetStencilMode(kStencilMask, 1);
    CRendererInstance.SetStencilMode(kStencilWriteMask, static_cast<uint8_t>(MaskStencilCounter + 2));

    // Mirroring flips the quad about x = 0, so the pivot must flip with it: direction -1 and
    // pivotX 10 give -10.
    const float mirroredPivotX = direction * pivotX;
    quad.ResetCorners();
    quad.ScaleX(direction);
    quad.ScaleXAbout(scaleX, mirroredPivotX);
    quad.ScaleYAbout(scaleY, pivotY);
    quad.Rotate(0.0f, 0.0f, direction * angle, mirroredPivotX, pivotY, 0.0f);
    // Scaling and rotation leave the pivot in place, so this shift puts it exactly at (x, -y).
    quad.Translate(x - mirroredPivotX, -y - pivotY, 0.0f);
    animation_world::ApplyCamera(&quad);
    quad.Draw();

    CRendererInstance.SetStencilMode(kStencilTest, static_cast<uint8_t>(MaskStencilCounter + 1));
}

void AnimationObject::SetActionSequence(int16_t newAction, int16_t sequence) {
    action = newAction;
    SetSequence(sequence);
}

void AnimationObject::SetAction(int16_t newAction) {
    action = newAction;
    ResetSequence();
}

bool AnimationObject::StepAnimation() {
    if (currentFrame == nullptr)
        return false;
    ++sequenceElapsed;
    ++frameTimer;
    // With frameDuration 3 and the timer at 0, two calls keep the frame and the third asks for the
    // next one.
    if (frameTimer < frameDuration)
        return false;
    if (!NextFrame())
        return false;
    // Reached only when NextFrame returns true, so a true result here means that NextSequence
    // returned true as well.
    return NextSequence();
}

void AnimationObject::UpdateSpriteFromFrame() {
    const FrameData& frame = *currentFrame;
    // A texture index outside the owner's list draws the picture untextured.
    ManagedHandle texture = 0;
    if (textureList != nullptr && frame.textureIndex >= 0 &&
        static_cast<size_t>(frame.textureIndex) < textureList->size())
        texture = (*textureList)[static_cast<size_t>(frame.textureIndex)];
    sprite.Create(texture, frame.rectX, frame.rectY, frame.rectWidth, frame.rectHeight, 0, 0);

    sprite.ResetCorners();
    if (frame.renderKind == kRenderDoubleSize) {
        sprite.ScaleX(2.0f);
        sprite.ScaleY(2.0f);
    } else if (frame.renderKind == kRenderWithBlock && frame.renderState) {
        const FrameRenderState& block = *frame.renderState;
        // The frame's own scale and rotation turn about the frame offset and ignore direction;
        // BuildFrameTransform applies the object's mirroring separately.
        sprite.ScaleXAbout(block.scaleX, frame.offsetX);
        sprite.ScaleYAbout(block.scaleY, frame.offsetY);
        sprite.Rotate(block.rotationX, block.rotationY, block.rotationZ, frame.offsetX, frame.offsetY, 0.0f);
    }
    sprite.CommitCorners();
}

void AnimationObject::BuildFrameTransform() {
    const FrameData& frame = *currentFrame;
    sprite.ResetCorners();
    sprite.ScaleX(direction);
    const float pivotX = direction * (pivotOffsetX + frame.offsetX);
    const float pivotY = frame.offsetY - pivotOffsetY;
    sprite.ScaleXAbout(scaleX, pivotX);
    sprite.ScaleYAbout(scaleY, pivotY);
    sprite.Rotate(rotationX, rotationY, direction * rotationZ, pivotX, pivotY, 0.0f);
    // Moves the frame offset, not the pivot, to the origin. With direction -1, offsetX 10 and
    // pivotOffsetX 5 the pivot is at -15 and ends at -5, so a pivot offset shifts the centre of
    // rotation without moving the unrotated, unscaled picture.
    sprite.Translate(-direction * frame.offsetX, -frame.offsetY, 0.0f);
}

void AnimationObject::BuildTransform() {
    BuildFrameTransform();
    if (screenSpace) {
        // Screen-space objects use y as given and skip the camera; the others have y negated
        // first.
        sprite.Translate(x, y, 0.0f);
    } else {
        sprite.Translate(x, -y, 0.0f);
        animation_world::ApplyCamera(&sprite);
    }
}

void AnimationObject::Draw() {
    if (currentFrame == nullptr)
        return;
    if (maskSprite)
        maskSprite->BeginStencilMask();
    BuildTransform();
    const FrameData& frame = *currentFrame;
    if (frame.renderKind == kRenderDoubleSize || frame.renderKind == kRenderStoredSize ||
        (frame.renderKind == kRenderWithBlock && !frame.renderState)) {
        CRendererInstance.SetBlendMode(kBlendAlpha);
        sprite.SetColor(colour);
    } else if (frame.renderKind == kRenderWithBlock) {
        // The render block exists here, since the branch above took the frames of this kind that
        // lack one.
        CRendererInstance.SetBlendMode(frame.renderState->blendMode);
        sprite.SetColor(frame.renderState->colour);
        // Must follow SetColor, which replaces the colour left by the previous draw; otherwise the
        // modulation would build up from draw to draw.
        sprite.ModulateColor(colour);
    }
    RenderSprite();
    if (maskSprite)
        EndStencilMask();
}

void AnimationObject::RenderSprite() {
    switch (filterMode) {
    case 0:
        sprite.Draw();
        break;
    case 1:
        // The weights sum to 1, so white stays white.
        sprite.DrawGreyscale(0.299f, 0.587f, 0.114f);
        break;
    case 2:
        sprite.DrawTintARGB(Channel(filterColour, 24), Channel(filterColour, 16), Channel(filterColour, 8),
                            Channel(filterColour, 0));
        break;
    case 3:
        sprite.DrawTintRGB(Channel(filterColour, 16), Channel(filterColour, 8), Channel(filterColour, 0));
        break;
    // An unknown filter mode draws nothing.
    default:
        break;
    }
}

void AnimationObject::DrawShadow() {
    if (!shadow || currentFrame == nullptr)
        return;
    // Starts again from reset corners, so the shadow does not inherit the placement an earlier
    // Draw left in the sprite.
    BuildFrameTransform();
    sprite.Translate(x, -y - shadowHeight, 0.0f);
    animation_world::SetupShadow(sprite);
    animation_world::ApplyCamera(&sprite);
    sprite.Draw();
}

EffectObject* AnimationObject::SpawnEffect(int32_t patternId, float atX, float atY, int32_t facing, int32_t layer) {
    return animation_world::SpawnEffect(patternId, atX, atY, facing, layer, this);
}

void AnimationObject::SetSpriteRect(float u, float v, float w, float h) {
    if (currentFrame == nullptr)
        return;
    sprite.SetRect(u, v, w, h, -currentFrame->rectX, -currentFrame->rectY);
}

void AnimationObject::SetSpriteTextureOffset(float u, float v) { sprite.SetTextureOffset(u, v); }

int32_t AnimationObject::RandomRange(int32_t a, int32_t b) {
    // Widened to 64 bits because the difference can exceed int32: -2000000000 to 2000000000 spans
    // 4000000000, which still fits the unsigned argument below.
    const int64_t span = int64_t{b} - int64_t{a};
    // Still one draw for an empty range, so the generator stays in step.
    const uint32_t drawn = RandomInt(span > 0 ? static_cast<uint32_t>(span) : 0);
    return span > 0 ? static_cast<int32_t>(int64_t{a} + drawn) : a;
}

void AnimationObject::EndStencilMask() {
    CRendererInstance.SetStencilMode(kStencilMask, 0);
    // Moves past both references this mask used, so after 2 and 1 the next mask gets 4 and 3.
    MaskStencilCounter = static_cast<uint8_t>(MaskStencilCounter + 2);
}

float AnimationObject::GetFloorHeightAt(float atX) const { return animation_world::FloorHeightAt(atX); }

int8_t AnimationObject::GetWallSide() const { return animation_world::WallSideAt(x); }

void AnimationObject::PlaySE(int32_t id) { animation_world::PlaySE(id); }

void AnimationObject::ShakeCamera(float amplitude) { animation_world::ShakeCamera(amplitude); }
