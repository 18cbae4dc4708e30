/*
 * Runs Drummel's objects by handing each start and each frame to groups of handlers, asked in turn
 * until one returns true. What no group claims is either the spiral emitter handled here or falls
 * through to the framework's common action. The remaining methods are the toolkit those handlers
 * build on: thin wrappers over the shared object conventions, plus colour, hit box and ellipse
 * arithmetic. Object state lives in the parameter cells, the position and the packed colour.
 */
#include "fighters/drummel/drummel_object.h"

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;

}  // namespace

void DrummelObject::OnActionStart() {
    // The prologue of every start: speeds, work words, hit counters and factors cleared.
    ClearActionState();
    // Comes before the start handlers, which may use any P cell even when the spawner passed fewer
    // values.
    shared_objects::EnsureParams(*this);
    if (StartShotObject() || StartFirstSlotObject() || StartSecondSlotObject() || StartThirdSlotObject() ||
        StartFourthSlotObject() || StartSpellOrbObject() || StartSpellHeavyObject() || StartSpellWaveObject() || StartSpellAuraObject() ||
        StartStoryObject() || StartSupportObject())
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void DrummelObject::Update() {
    if (UpdateShotObject() || UpdateFirstSlotObject() || UpdateSecondSlotObject() || UpdateThirdSlotObject() ||
        UpdateFourthSlotObject() || UpdateSpellOrbObject() || UpdateSpellHeavyObject() || UpdateSpellWaveObject() || UpdateSpellAuraObject() ||
        UpdateStoryObject() || UpdateSupportObject())
        return;
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

bool DrummelObject::Struck() {
    if (hitResult != 5)
        return false;
    // The object has already ended when this returns true, so a handler should leave its frame
    // there.
    Die();
    return true;
}

float& DrummelObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

bool DrummelObject::Entered(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool DrummelObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

void DrummelObject::Move() {
    shared_objects::Move(*this);
}

void DrummelObject::Die() {
    shared_objects::End(*this);
}

bool DrummelObject::FadeOut(int32_t k) {
    return shared_objects::FadeOut(*this, k);
}

// The cap keeps alpha within its byte: 250 with k = 10 gives 255, not 260.
void DrummelObject::FadeIn(int32_t k) {
    shared_objects::SetAlpha(*this, std::min(shared_objects::Alpha(*this) + k, 255));
}

float DrummelObject::HandPointX(int8_t facing) const {
    return fighter->x + static_cast<float>(facing) * static_cast<float>(fighter->FramePointX(kFrameSpawnPoint));
}

// Stage y grows downward while the frame point counts upward, hence the subtraction: a point y of
// 90 lies 90 above the owner's y.
float DrummelObject::HandPointY() const {
    return fighter->y - static_cast<float>(fighter->FramePointY(kFrameSpawnPoint));
}

CharacterObjectExBase* DrummelObject::Create(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0,
                                             float p1, float p2) {
    const float params[] = {p0, p1, p2};
    return CreateObject(newAction, atX, atY, direction, drawLayer, params, 3);
}

CharacterObjectExBase* DrummelObject::CreateChild(int16_t newAction, float atX, float atY, uint8_t drawLayer,
                                                  float p0, float p1, float p2) {
    const float params[] = {p0, p1, p2};
    return CreateChildObject(newAction, atX, atY, direction, drawLayer, params, 3);
}

// Red stays as it was: 128 on 0xFFFFFFFF gives 0x80FF8080.
void DrummelObject::SetAlphaGreenBlue(int32_t value) {
    const auto byte = static_cast<uint32_t>(value) & 0xFFu;
    colour = byte << 24 | (colour & 0x00FF0000u) | byte << 8 | byte;
}

void DrummelObject::BrightenAlphaGreenBlue() {
    const int32_t alpha = shared_objects::Alpha(*this);
    // 245 still reaches 255 by adding, but 246 would overflow the byte. Green and blue step from
    // their own values and wrap if out of step with alpha: 250 becomes 4.
    if (alpha >= 246) {
        SetAlphaGreenBlue(255);
        return;
    }
    const uint32_t green = ((colour >> 8) & 0xFFu) + 10u;
    const uint32_t blue = (colour & 0xFFu) + 10u;
    colour = static_cast<uint32_t>(alpha + 10) << 24 | (colour & 0x00FF0000u) | (green & 0xFFu) << 8 | (blue & 0xFFu);
}

void DrummelObject::DimAlphaGreenBlue() {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < 10) {
        SetAlphaGreenBlue(0);
        return;
    }
    const uint32_t green = ((colour >> 8) & 0xFFu) - 10u;
    const uint32_t blue = (colour & 0xFFu) - 10u;
    colour = static_cast<uint32_t>(alpha - 10) << 24 | (colour & 0x00FF0000u) | (green & 0xFFu) << 8 | (blue & 0xFFu);
}

// With half 20.5 and scales 1.5 and 1 the box runs 30 to each side and 20 up and down.
void DrummelObject::SetSquareHitBox(float half) {
    const int32_t right = TruncToInt(half * scaleX);
    const int32_t top = TruncToInt(half * scaleY);
    SetExtraHitBox(-right, top, right, -top, 0, 0, 0);
}

void DrummelObject::EllipsePlace(float radius, float angle, float tilt, float centreX, float centreY,
                                 float ellipseScaleX, float ellipseScaleY) {
    // 1.
    float px = radius * ellipseScaleX * CosDeg(angle);
    float py = radius * ellipseScaleY * SinDeg(angle);
    // 2.
    if (tilt != 0.0f) {
        // Both results need the unturned px and py, so neither is overwritten until both exist. An
        // offset of (0, 50) tilted by 90 becomes (-50, 0).
        const float turnedX = px * CosDeg(tilt) - py * SinDeg(tilt);
        const float turnedY = px * SinDeg(tilt) + py * CosDeg(tilt);
        px = turnedX;
        py = turnedY;
    }
    // 3.
    x = centreX + static_cast<float>(direction) * px;
    // Mirroring comes after the tilt, so facing left flips the tilted ellipse as a whole.
    y = centreY + py;
}
