/*
 * Steps, draws and tears down the objects of a fighter's pool, and gives their behaviour code the
 * calls to spawn further objects, reset per-action state and drag a trail. Spawning goes through
 * the owner fighter's pool, which links, places and starts the new object. The spawner is handed
 * on from object to object, so a whole family freezes with the same character. Trails come from
 * that same pool when there is one.
 */
#include "fighter/character_object.h"

#include <algorithm>

#include "fighter/character_ex.h"
#include "fighter/character_object_manager.h"
#include "fighter/fighter_log.h"

CharacterObject::CharacterObject() {
    life = 0;
    maxLife = 0;
}

CharacterObject::~CharacterObject() {
    params.clear();
    trail.reset();
}

void CharacterObject::UpdateStep() {
    // 1.
    if (spawner != nullptr && spawner->opponentFreeze != 0 && freezeExempt == 0)
        return;
    // 2.
    if (hitStop != 0) {
        // A hit-stop of 3 skips three steps and the behaviour runs again on the fourth. The freeze
        // is tested first, so hit-stop does not run down during a freeze unless the object is
        // exempt.
        --hitStop;
        return;
    }
    // 3. The trail is looked up after the behaviour, so a trail attached in this step moves.
    Update();
    if (trail)
        trail->Update();
}

void CharacterObject::DrawOnLayer(int32_t drawLayer) {
    if (layer != static_cast<uint8_t>(drawLayer))
        return;
    if (maskSprite) {
        // Trail and sprite both go between the begin and end calls, so the mask applies to both;
        // the return keeps them from being drawn again without it.
        maskSprite->BeginStencilMask();
        if (trail)
            trail->Draw();
        Draw();
        EndStencilMask();
        return;
    }
    if (trail)
        trail->Draw();
    Draw();
}

void CharacterObject::ReplaceTarget(Character* old, Character* now) {
    if (target == old)
        target = now;
}

CharacterObjectExBase* CharacterObjectExBase::CreateObject(int16_t newAction, float atX, float atY, int8_t facing,
                                                           uint8_t drawLayer, const float* values, int32_t count) {
    // Callers must be ready for null: it comes back without a fighter or pool, and also when the
    // pool is full.
    if (ownerFighter == nullptr || !ownerFighter->objects)
        return nullptr;
    // The new object takes its target from the spawner, not from this object, so a target changed
    // here alone is not inherited.
    return ownerFighter->objects->CreateObject(nullptr, spawner, newAction, atX, atY, facing, drawLayer, values, count);
}

CharacterObjectExBase* CharacterObjectExBase::CreateChildObject(int16_t newAction, float atX, float atY, int8_t facing,
                                                                uint8_t drawLayer, const float* values, int32_t count) {
    if (ownerFighter == nullptr || !ownerFighter->objects)
        return nullptr;
    // Passing this object makes the pool call SetParent before the new object's action starts, so
    // the child can already read its parent then.
    return ownerFighter->objects->CreateObject(this, spawner, newAction, atX, atY, facing, drawLayer, values, count);
}

void CharacterObjectExBase::ClearActionState() {
    vx = 0.0f;
    vy = 0.0f;
    for (int i = 0; i < 5; ++i) {
        objectValues[i] = 0.0f;
        objectCounters[i] = 0;
    }
    grazeCount = 0;
    clashCount = 0;
    hitCounter = 0;
    counterDamageFactor = 1.0f;
    forcedCounterHits = 0;
}

void CharacterObjectExBase::SetExtraHitBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t angle,
                                           int16_t pivotX, int16_t pivotY) {
    // Corners may come in either order: (30, -10) and (-20, 40) give left -20, top -10, right 30,
    // bottom 40.
    extraAttackBox = AttackBoxExtra{
        CharacterBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}, angle, pivotX, pivotY};
}

void CharacterObjectExBase::AttachTrail(int16_t trailAction, float width, int32_t maxPoints, int32_t subdivisions,
                                        uint32_t blendMode) {
    AttachTrailFrame(trailAction, 0, width, maxPoints, subdivisions, blendMode);
}

void CharacterObjectExBase::AttachTrailFrame(int16_t trailAction, int16_t frameIndex, float width, int32_t maxPoints,
                                             int32_t subdivisions, uint32_t blendMode) {
    // The old trail goes first, so a failed request ends with no trail instead of the previous
    // one.
    trail.reset();
    const CharacterSequence* sequence = actionMap != nullptr ? FindAction(*actionMap, trailAction) : nullptr;
    // A sequence of 3 frames accepts indexes 0 to 2; an empty one refuses even 0.
    if (sequence == nullptr || frameIndex < 0 || static_cast<size_t>(frameIndex) >= sequence->frames.size()) {
        LogFighterProblem("a trail asks for frame %d of action %d, which the pattern lacks; no trail is attached",
                          static_cast<int>(frameIndex), static_cast<int>(trailAction));
        return;
    }
    trail = ownerFighter != nullptr && ownerFighter->objects ? ownerFighter->objects->TakeTrail() : MakeRibbonTrail();
    trail->Init(this, sequence->frames[static_cast<size_t>(frameIndex)], width, maxPoints, subdivisions, blendMode);
}

void CharacterObjectExBase::SetTrailAlpha(uint8_t alpha) {
    // The cast comes before the shift, since a plain uint8_t would be widened to a signed int.
    // Alpha 128 gives 0x80FFFFFF.
    if (trail)
        trail->SetColor(static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu);
}
