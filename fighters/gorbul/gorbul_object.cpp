/*
 * Routes the start and each frame of an object to the handler that owns its action id. The basic,
 * skill, story and spell card groups are asked in that order, and the first to return true ends
 * the search; the orbs, waves, flashes and the sparkle emitter come next, and the framework's
 * common handler takes the rest. Start and update use the same order, so an id must be claimed in
 * both. The small helpers below are shared by the handlers; after one reports that the object
 * ended, the handler should return.
 */
#include "fighters/gorbul/gorbul_object.h"

#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kSparkleEmitter = 980;

}  // namespace

void GorbulObject::OnActionStart() {
    // The prologue of every start: speeds, work words, hit counters and factors cleared.
    ClearActionState();
    // Must come before the start handlers, because they read P(0) to P(2) at once.
    shared_objects::EnsureParams(*this);
    if (StartBasicObject())
        return;
    if (StartSkillObject())
        return;
    if (StartStoryObject())
        return;
    if (StartSpellCardObject())
        return;
    switch (action) {
        case kOrb:
            StartOrb();
            return;
        case kWave:
            StartWave();
            return;
        case kFlash:
            StartFlash();
            return;
        default:
            break;
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void GorbulObject::Update() {
    if (UpdateBasicObject())
        return;
    if (UpdateSkillObject())
        return;
    if (UpdateStoryObject())
        return;
    if (UpdateSpellCardObject())
        return;
    switch (action) {
        case kOrb:
            UpdateOrb();
            return;
        case kWave:
            UpdateWave();
            return;
        case kFlash:
            UpdateFlash();
            return;
        default:
            break;
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

float& GorbulObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void GorbulObject::AlongAngle() {
    // Sets the velocity anew, so a handler that bends vy must do so after this call, in the same
    // frame.
    SetVelocityByAngle(P(0), P(1));
}

CharacterObjectExBase* GorbulObject::Create(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0,
                                            float p1, float p2) {
    const float params[] = {p0, p1, p2};
    return CreateObject(newAction, atX, atY, direction, drawLayer, params, 3);
}

CharacterObjectExBase* GorbulObject::CreateChild(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0,
                                                 float p1, float p2) {
    const float params[] = {p0, p1, p2};
    return CreateChildObject(newAction, atX, atY, direction, drawLayer, params, 3);
}

bool GorbulObject::Struck() {
    if (hitResult != 5)
        return false;
    Die();
    return true;
}

bool GorbulObject::Shatter(int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(0, a, b))
        return false;
    Die();
    return true;
}

void GorbulObject::TailA() {
    // The test comes before the move, so an object that crosses the edge in this frame lives until
    // the next one; exactly 1380 is still inside.
    if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
        Die();
        return;
    }
    Move();
    Step();
}

bool GorbulObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

void GorbulObject::Move() {
    shared_objects::Move(*this);
}

void GorbulObject::Die() {
    shared_objects::End(*this);
}

bool GorbulObject::FadeOut(int32_t k) {
    return shared_objects::FadeOut(*this, k);
}
