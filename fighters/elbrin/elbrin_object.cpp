/*
 * Routes an object's start and its frame by action id. OnActionStart clears the old state and
 * makes the parameter cells exist, then offers the action to the family handlers until one returns
 * true; Update asks them in the same order. What no family claims falls to the sparkle emitter or
 * the framework's common action. The remaining methods are shared steps, whose false result mostly
 * means the object has ended and must not be worked on further.
 */
#include "fighters/elbrin/elbrin_object.h"

#include <algorithm>

#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;

}  // namespace

void ElbrinObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (StartShotObject() || StartSkillObjectA() || StartSkillObjectB() || StartSpellCardObject() ||
        StartStoryObject() || StartEffectObject())
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void ElbrinObject::Update() {
    if (UpdateShotObject() || UpdateSkillObjectA() || UpdateSkillObjectB() || UpdateSpellCardObject() ||
        UpdateStoryObject() || UpdateEffectObject())
        return;
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

float& ElbrinObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

bool ElbrinObject::PassesDeathTests() {
    // The limits themselves are inside: x 1380 lives on, 1380.5 ends.
    if (hitResult == 5 || x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

bool ElbrinObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool ElbrinObject::MoveAndStep() {
    shared_objects::Move(*this);
    return Step();
}

bool ElbrinObject::Fade(int32_t n) {
    return shared_objects::FadeOut(*this, n);
}

bool ElbrinObject::Begun(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool ElbrinObject::FrameBegun(int16_t frame) const {
    // The timer test makes this true on a frame's first tick, not for as long as the frame is
    // held.
    return frameIndex == frame && frameTimer == 0;
}

int16_t ElbrinObject::OwnerAction() const {
    return ownerFighter != nullptr ? ownerFighter->action : int16_t{-1};
}

float ElbrinObject::OwnerPointX() const {
    if (ownerFighter == nullptr)
        return x;
    return ownerFighter->AheadX(static_cast<float>(ownerFighter->FramePointX(kFrameSpawnPoint)));
}

float ElbrinObject::OwnerPointY() const {
    if (ownerFighter == nullptr)
        return y;
    // Subtracted because the frame point's y counts downward while stage y grows upward.
    return ownerFighter->y - static_cast<float>(ownerFighter->FramePointY(kFrameSpawnPoint));
}

CharacterObjectExBase* ElbrinObject::CreateAt(int16_t newAction, float atX, float atY, float p0, float p1, float p2) {
    return shared_objects::Spawn(*this, newAction, atX, atY, direction, 1, p0, p1, p2);
}

int8_t ElbrinObject::OwnerSkillLevel(int card) const {
    if (ownerFighter == nullptr || card < 0 || card >= 32)
        return 0;
    // A negative stored level counts as 0, so callers can use the result as a plain level.
    return std::max<int8_t>(0, ownerFighter->skillLevels[card]);
}
