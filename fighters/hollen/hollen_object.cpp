/*
 * Starts and runs an object by offering it to groups of handlers in turn: the first group to
 * answer true owns the object's action, and an action no group claims goes to the framework's
 * common handling. The start and update chains name the same groups in the same order, so a new
 * group belongs in both. The remaining methods are steps from which a handler builds its frame.
 * Where a step's result reports that the object ended, mind its sense: Fade, WithinArea and
 * FlyThrownPiece return false for it, OwnerHurtEnds true.
 */
#include "fighters/hollen/hollen_object.h"

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"

void HollenObject::OnActionStart() {
    ClearActionState();
    // The parameter cells have to exist before the start chain, whose handlers may read them
    // through P.
    shared_objects::EnsureParams(*this);
    if (StartNormalObject() || StartPieceObject() || StartSkillObject() || StartSlot1Object() || StartSlot2Object() || StartSlot3Object() ||
        StartStarObject() || StartShellObject() || StartColumnObject() || StartOverheadObject() || StartBandObject() ||
        StartPillarObject() || StartStoryObject() || StartEffectObject())
        return;
    OnCommonActionStart();
}

void HollenObject::Update() {
    if (UpdateNormalObject() || UpdatePieceObject() || UpdateSkillObject() || UpdateSlot1Object() || UpdateSlot2Object() ||
        UpdateSlot3Object() || UpdateStarObject() || UpdateShellObject() || UpdateColumnObject() ||
        UpdateOverheadObject() || UpdateBandObject() || UpdatePillarObject() || UpdateStoryObject() || UpdateEffectObject())
        return;
    UpdateCommonAction();
}

float& HollenObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

bool HollenObject::Begun(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool HollenObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool HollenObject::MoveAndStep() {
    shared_objects::Move(*this);
    return Step();
}

bool HollenObject::Fade(int32_t n, int32_t below) {
    const int32_t alpha = shared_objects::Alpha(*this);
    // The test comes before the subtraction, so alpha cannot go below 0 as long as `below` is at
    // least n. With Fade(10, 10) from 255, 25 calls bring alpha to 5 and the 26th ends the object.
    if (alpha < below) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, alpha - n);
    return true;
}

void HollenObject::Die() {
    shared_objects::End(*this);
}

bool HollenObject::WithinArea(float left, float right, float bottom, float top) {
    if (x > right || x < left || y > top || y < bottom) {
        Die();
        return false;
    }
    return true;
}

bool HollenObject::OwnerHurtEnds(int32_t mode, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(mode, a, b))
        return false;
    Die();
    return true;
}

void HollenObject::RideOwnerDrift() {
    if (fighter == nullptr || fighter->driftSpeed == 0.0f)
        return;
    y += SinDeg(fighter->driftAngle) * fighter->driftSpeed;
    // The drift is mirrored by its own direction, not by the object's facing: angle 180 at speed
    // 12 with driftDirection 1 moves x by -12.
    x += static_cast<float>(fighter->driftDirection) * CosDeg(fighter->driftAngle) * fighter->driftSpeed;
}

int16_t HollenObject::OwnerAction() const {
    return fighter != nullptr ? fighter->action : int16_t{-1};
}

float HollenObject::EffectPointX(const AttackObject& of) {
    const CharacterFrameData* frame = of.CurrentFrameData();
    const float ahead = frame != nullptr ? static_cast<float>(frame->frameParams[2 * kFrameSpawnPoint]) : 0.0f;
    return of.x + static_cast<float>(of.direction) * ahead;
}

float HollenObject::EffectPointY(const AttackObject& of) {
    const CharacterFrameData* frame = of.CurrentFrameData();
    const float up = frame != nullptr ? static_cast<float>(frame->frameParams[2 * kFrameSpawnPoint + 1]) : 0.0f;
    // Frame points count y downward while the world counts it upward, hence the subtraction.
    return of.y - up;
}

void HollenObject::TakeFrameOffset() {
    const CharacterFrameData* frame = CurrentFrameData();
    if (frame == nullptr)
        return;
    pivotOffsetX = static_cast<float>(frame->frameParams[2 * kFrameSpawnPoint]);
    pivotOffsetY = -static_cast<float>(frame->frameParams[2 * kFrameSpawnPoint + 1]);
}

void HollenObject::ClearColourBytes(bool red, bool green, bool blue) {
    if (red)
        colour &= ~0x00FF0000u;
    if (green)
        colour &= ~0x0000FF00u;
    if (blue)
        colour &= ~0x000000FFu;
}

CharacterObjectExBase* HollenObject::Make(int16_t newAction, float atX, float atY, uint8_t drawLayer,
                                          std::initializer_list<float> cells, bool child) {
    const auto count = static_cast<int32_t>(cells.size());
    return child ? CreateChildObject(newAction, atX, atY, direction, drawLayer, cells.begin(), count)
                 : CreateObject(newAction, atX, atY, direction, drawLayer, cells.begin(), count);
}

void HollenObject::ThrowFloorBurst(float atX) {
    const float floor = GetFloorHeightAt(atX);
    for (int i = 0; i < 10; ++i) {
        const auto jitter = static_cast<float>(RandomInt(15));
        const auto speed = static_cast<float>(RandomInt(30));
        const float a = static_cast<float>(36 * i) + jitter;
        // A positive angle points down, so sin(-a) is positive for an upward flight: i = 6 gives
        // 216 to 230 degrees and layer 255, i = 2 gives 72 to 86 and layer 1.
        Make(kBurstParticle, atX, floor, SinDeg(-a) >= 0.0f ? uint8_t{255} : uint8_t{1},
             {a, 20.0f + speed * 0.1f, 2.0f});
    }
}

bool HollenObject::FlyThrownPiece(bool recalled) {
    rotationZ += 16.0f;
    vy -= 0.5f;
    // Tested before the move, so a piece that crosses a side is still there for that frame and
    // ends in the next.
    if (x > 1380.0f || x < -100.0f || recalled) {
        Die();
        return false;
    }
    shared_objects::Move(*this);
    RideOwnerDrift();
    return true;
}

void HollenObject::RiseAndFade(float rise) {
    shared_objects::AddScale(*this, 0.005f);
    // Fading starts at frame 30; once it ends the object, the rise and the step must not run.
    if (sequenceElapsed >= 30 && !Fade(10, 10))
        return;
    y += rise;
    Step();
}
