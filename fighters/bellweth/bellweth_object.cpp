/*
 * Drives each of these objects from its action id: a table pairs the id with a start handler and a
 * per-frame handler, and ids without a row go to the spiral emitter or the framework. Handlers
 * keep their working state in the parameter cells, objectCounters and objectValues, whose meaning
 * changes with action and sequence. Fly turns angle and speed into vx and vy, and a separate move
 * applies them, so a changed parameter has no effect until Fly runs again. Helpers that may end
 * the object mostly report it, with true from Shatter but false from Fade and InBounds.
 */
#include "fighters/bellweth/bellweth_object.h"

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;
using shared_objects::Alpha;
using shared_objects::DiceF;

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr int16_t kSignalledSeal = 855;

using Handler = void (BellwethObject::*)();

// Both pointers are called without a null check, so a row needs a start and an update handler.
struct ObjectHandlers {
    int16_t action;
    Handler start;
    Handler update;
};

// The own actions with start values and per-frame code; the rest of 800..999 is left to the
// framework.
constexpr ObjectHandlers kObjects[] = {
    {800, &BellwethObject::StartCoin, &BellwethObject::UpdateCoin},
    {801, &BellwethObject::StartSpiritOrb, &BellwethObject::UpdateSpiritOrb},
    {810, &BellwethObject::StartGroundWave, &BellwethObject::UpdateGroundWave},
    {811, &BellwethObject::StartStandingHit, &BellwethObject::UpdateStandingHit},
    {812, &BellwethObject::StartDebrisWave, &BellwethObject::UpdateDebrisWave},
    {815, &BellwethObject::StartStone, &BellwethObject::UpdateStone},
    {817, &BellwethObject::StartParticles, &BellwethObject::UpdateParticles},
    {820, &BellwethObject::StartAura, &BellwethObject::UpdateAura},
    {821, &BellwethObject::StartColumn, &BellwethObject::UpdateColumn},
    {822, &BellwethObject::StartCirclingSpirit, &BellwethObject::UpdateCirclingSpirit},
    {825, &BellwethObject::StartWeavingOrb, &BellwethObject::UpdateWeavingOrb},
    {826, &BellwethObject::StartRemnant, &BellwethObject::UpdateRemnant},
    {827, &BellwethObject::StartHomingOrb, &BellwethObject::UpdateHomingOrb},
    {830, &BellwethObject::StartHarvester, &BellwethObject::UpdateHarvester},
    {850, &BellwethObject::StartRisingSpark, &BellwethObject::UpdateRisingSpark},
    {851, &BellwethObject::StartGatheringLight, &BellwethObject::UpdateGatheringLight},
    {852, &BellwethObject::StartSpellOrb, &BellwethObject::UpdateSpellOrb},
    {853, &BellwethObject::StartWaveOrb, &BellwethObject::UpdateWaveOrb},
    {854, &BellwethObject::StartSpirit, &BellwethObject::UpdateSpirit},
    {855, &BellwethObject::StartSignalOrb, &BellwethObject::UpdateSignalOrb},
    {856, &BellwethObject::StartDroppedStone, &BellwethObject::UpdateDroppedStone},
    {857, &BellwethObject::StartPillar, &BellwethObject::UpdatePillar},
    {861, &BellwethObject::StartHoldingColumn, &BellwethObject::UpdateHoldingColumn},
    {900, &BellwethObject::StartCharge, &BellwethObject::UpdateCharge},
    {901, &BellwethObject::StartColumnAndStone, &BellwethObject::UpdateColumnAndStone},
    {902, &BellwethObject::StartStoryBullet, &BellwethObject::UpdateStoryBullet},
    {930, &BellwethObject::StartAura, &BellwethObject::UpdateAura},
    {999, &BellwethObject::StartCarrier, &BellwethObject::UpdateCarrier},
};

// The sparkle emitter's id lies inside the range but has no row, so it gets null here and is
// caught by the callers' own test.
const ObjectHandlers* FindObject(int16_t action) {
    if (action < BellwethObject::kFirstOwnAction || action > BellwethObject::kLastOwnAction)
        return nullptr;
    for (const ObjectHandlers& row : kObjects)
        if (row.action == action)
            return &row;
    return nullptr;
}

}  // namespace

void BellwethObject::OnActionStart() {
    ClearActionState();
    // The parameter cells must exist before the start handler runs, since start handlers read P to
    // choose angles, speeds and sizes.
    shared_objects::EnsureParams(*this);
    if (const ObjectHandlers* row = FindObject(action)) {
        (this->*row->start)();
        return;
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void BellwethObject::Update() {
    if (const ObjectHandlers* row = FindObject(action)) {
        (this->*row->update)();
        return;
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        // The emitter may have ended itself in its update; an ended object is not stepped again.
        if (!shared_objects::Ended(*this))
            StepEnd();
        return;
    }
    UpdateCommonAction();
}

// The recall is tested before the signal, so a remnant that meets both becomes a spirit. This only
// emits the replacements: a caller that failed to end the object would emit them again on each
// frame the condition holds. For the remnant action the last parameter picks the sequence: 1
// flash, 2 ring, 3 recalled spirit.
bool BellwethObject::ReactToOwnerSignal() {
    // 1. The down C recalls the remnants as homing spirits.
    if (fighter != nullptr && fighter->action == kChargedScythe && fighter->sequenceIndex <= 1 && action == kRemnant) {
        EmitHere(kRemnant, 0.0f, 1.0f, 3.0f);
        return true;
    }
    // 2.
    if (!OwnerSignals())
        return false;
    // 3.
    if (action == kHarvester) {
        EmitHere(kHarvester, 0.0f, 1.0f, 6.0f);
        EmitHere(kHarvester, 0.0f, 0.2f, 7.0f);
    } else if (action == kSignalledSeal) {
        EmitHere(kSignalledSeal, 0.0f, 1.0f, 2.0f);
        EmitHere(kRemnant, 0.0f, 0.2f, 2.0f);
    } else {
        EmitHere(kRemnant, 0.0f, 0.2f, 2.0f);
        EmitHere(kRemnant, 0.0f, 0.2f, 1.0f);
    }
    return true;
}

// The index must not be negative: the cast would turn it into a huge one.
float& BellwethObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void BellwethObject::Fly() {
    SetVelocityByAngle(P(0), P(1));
}

void BellwethObject::Emit(int16_t newAction, float atX, float atY, int32_t layer, float p0, float p1, float p2) {
    shared_objects::Spawn(*this, newAction, atX, atY, direction, layer, p0, p1, p2);
}

void BellwethObject::EmitHere(int16_t newAction, float p0, float p1, float p2) {
    Emit(newAction, x, y, 1, p0, p1, p2);
}

// Angle and speed are drawn in separate statements because C++ leaves the order of evaluating call
// arguments open. With base 5, a spread draw of 25 gives speed 5.25.
void BellwethObject::Burst(int16_t newAction, float base, uint32_t spread, float sequence) {
    for (int i = 0; i < 8; ++i) {
        const float angle = DiceF(40) + 45.0f * static_cast<float>(i);
        const float speed = base + DiceF(spread) * 0.01f;
        EmitHere(newAction, angle, speed, sequence);
    }
}

void BellwethObject::Smoke(bool withHeight) {
    const float angle = DiceF(360);
    const float speed = DiceF(20) * 0.1f;
    // Without withHeight no height is drawn at all, so the x offset takes the next random number
    // instead.
    const float atY = withHeight ? y + 25.0f - DiceF(50) : y;
    const float atX = x + DiceF(100) - 50.0f;
    Emit(kGroundWave, atX, atY, 1, angle, speed, 2.0f);
}

// Mode 1 starts the range at action 71 instead of the first hurt action; any other mode, or no
// owner, gives false and leaves the object alone.
bool BellwethObject::Shatter(int32_t mode, int16_t a, int16_t b, int16_t burstAction, float burstSequence) {
    const int16_t first = mode == 0 ? kActionFirstHurt : 71;
    if (fighter == nullptr || mode < 0 || mode > 1 || fighter->action < first || fighter->action > kActionLastHurt)
        return false;
    if (burstAction != 0)
        Burst(burstAction, 5.0f, 50, burstSequence);
    ShatterIfOwnerHurt(mode, a, b);
    shared_objects::End(*this);
    return true;
}

bool BellwethObject::Fade(int32_t k) {
    return shared_objects::FadeOut(*this, k);
}

// A surviving object keeps an alpha of at least 1: with k = 15, alpha 16 drops to 1, while alpha
// 15 ends it.
bool BellwethObject::FadeStrict(int32_t k) {
    if (Alpha(*this) < k + 1) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, Alpha(*this) - k);
    return true;
}

bool BellwethObject::InBounds(float left, float right, float bottom, float top) {
    if (x > right || x < left || y > top || y < bottom) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

void BellwethObject::StandardEnd(std::initializer_list<int16_t> ends) {
    if (StepAnimation()) {
        shared_objects::End(*this);
        return;
    }
    // Without this check an object already running in a listed sequence, such as the disc 801 in
    // sequence 2, would end on its next step.
    if (!shared_objects::SequenceJustBegun(*this))
        return;
    for (const int16_t s : ends)
        if (sequenceIndex == s)
            shared_objects::End(*this);
}

void BellwethObject::StepEnd() {
    shared_objects::StepEndOnWrap(*this);
}

bool BellwethObject::OwnerHurt() const {
    return fighter != nullptr && fighter->IsInHurtAction();
}

// Holds for as long as the owner stays on that first frame, so a caller that reacts once must end
// itself or change state.
bool BellwethObject::OwnerStarts(int16_t ownerAction) const {
    return fighter != nullptr && fighter->action == ownerAction && fighter->sequenceIndex == 0 &&
           fighter->frameIndex == 0;
}

bool BellwethObject::OwnerSignals() const {
    return fighter != nullptr && fighter->objectSignal != 0;
}

int32_t BellwethObject::OwnerLevel(int k) const {
    return fighter != nullptr ? fighter->skillLevels[k] : 0;
}

void BellwethObject::RisingSparkStep() {
    if (!Fade(10))
        return;
    shared_objects::MultiplyScale(*this, 0.995f);
    objectValues[0] += 0.25f;
    // P0 is the flight angle in degrees; a start below 0.2 is raised to 0.2.
    P(0) -= 0.2f;
    if (P(0) < 0.2f)
        P(0) = 0.2f;
    Fly();
    // Fly has just rewritten vy, so the growing lift has to be added after it; by the fourth frame
    // it adds 1.0.
    vy += objectValues[0];
    shared_objects::Move(*this);
}

// Writes x and y directly from the anchor, so the object needs no separate move, and its start
// must have stored the anchor. The swing crosses the path every 45 frames; at frame 30 it is
// sin(120) * 22.5, about 19.5.
void BellwethObject::Weave(bool swingTurnsWithFacing) {
    Fly();
    objectValues[0] += vx * static_cast<float>(direction);
    objectValues[1] += vy;
    const auto e = static_cast<float>(sequenceElapsed);
    objectValues[2] = SinDeg(4.0f * e) * (e * 0.75f);
    // At right angles to the path: P0 = 0 gives -90, a purely vertical swing.
    const float across = -P(0) - 90.0f;
    const auto d = static_cast<float>(direction);
    // Facing left, the first form mirrors the swing's y and the second its x, because cosine
    // ignores the sign of the angle and sine does not.
    if (swingTurnsWithFacing) {
        x = objectValues[0] + CosDeg(d * across) * objectValues[2];
        y = objectValues[1] + SinDeg(d * across) * objectValues[2];
    } else {
        x = objectValues[0] + d * CosDeg(across) * objectValues[2];
        y = objectValues[1] + SinDeg(across) * objectValues[2];
    }
}

// The step shrinks before it is added: from 0.2 it adds 0.16, then 0.128. Fade's result is
// dropped, so the caller has to check for an ended object before stepping it.
void BellwethObject::Widen() {
    P(1) *= 0.8f;
    if (P(1) <= 0.001f)
        P(1) = 0.001f;
    shared_objects::AddScale(*this, P(1));
    Fade(6);
}

void BellwethObject::Flash(int32_t frames) {
    if (sequenceElapsed >= frames) {
        hitCounter = 0;
        shared_objects::MultiplyScale(*this, 0.95f);
        Fade(10);
    } else {
        CheckGuardedCount(0);
    }
}

// The anchor is stored only in sequence 0, because the sparks of sequence 1 use objectValues[0] as
// their growing lift.
bool BellwethObject::StartFlyingOrb(int16_t trailAction, bool anchored) {
    if (sequenceIndex == 0) {
        AttachTrail(trailAction, 20.0f, 30, 2, 2);
        if (anchored) {
            objectValues[0] = x;
            objectValues[1] = y;
        }
        Fly();
        return true;
    }
    if (sequenceIndex == 1) {
        Fly();
        rotationZ = shared_objects::DiceF(360);
        shared_objects::SetScale(*this, 1.25f);
        return true;
    }
    return false;
}

// The box is tested before the move, so an object that crosses the edge now ends on its next call.
// The first check lets handlers ignore the result of an earlier fade.
void BellwethObject::MoveWithin(float left, float right, float bottom, float top) {
    if (shared_objects::Ended(*this) || !InBounds(left, right, bottom, top))
        return;
    shared_objects::Move(*this);
    StepEnd();
}

// Only sets the speed; moving and stepping are left to the caller. The start handler must fill
// objectCounters[0], as zero would start the fade on the first frame.
void BellwethObject::SlowingSpark() {
    P(1) *= 0.9f;
    Fly();
    if (sequenceElapsed >= objectCounters[0]) {
        shared_objects::MultiplyScale(*this, 0.98f);
        Fade(5);
    }
}
