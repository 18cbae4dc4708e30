/*
 * Routes each object by its action number through one table to a start and a per-frame member
 * function, and hands actions without a row to the framework. The start runs once the state is
 * cleared and the parameter cells exist; from then on the update runs from the same row. The
 * remaining methods are small steps the handlers combine. Those that may end the object report it,
 * and the handler must then return at once: the fades and Step answer false when it ended,
 * OffStage and Shatter answer true.
 */
#include "fighters/hestra/hestra_object.h"

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::Alpha;
using shared_objects::SetAlpha;

namespace {

using Handler = void (HestraObject::*)();

// The own actions with start values and per-frame code; the rest of 800..999 is left to the
// framework. Every own start then enters the sequence P2 chose.
struct ObjectHandler {
    int16_t action;
    Handler start;  // null: the sequence alone
    // Must be set in each row, since Update calls it without a null check.
    Handler update;
};

// Searched from the top, so row order is free but an action may appear only once: a second row for
// it would never be reached.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &HestraObject::StartVolley, &HestraObject::UpdateVolley},
    {801, &HestraObject::StartSpiralShot, &HestraObject::UpdateSpiralShot},
    {810, &HestraObject::StartOrb, &HestraObject::UpdateOrb},
    {811, nullptr, &HestraObject::UpdateRisingSlashBox},
    {812, nullptr, &HestraObject::UpdateChainSlashBox},
    {813, &HestraObject::StartPetal, &HestraObject::UpdatePetal},
    {815, &HestraObject::StartWave, &HestraObject::UpdateWave},
    {817, &HestraObject::StartBladeWave, &HestraObject::UpdateBladeWave},
    {818, &HestraObject::StartRing, &HestraObject::UpdateRing},
    {820, &HestraObject::StartBoomerang, &HestraObject::UpdateBoomerang},
    {821, &HestraObject::StartCounterBeam, &HestraObject::UpdateCounterBeam},
    {822, &HestraObject::StartDiveObject, &HestraObject::UpdateDiveObject},
    {823, &HestraObject::StartWeavingShot, &HestraObject::UpdateWeavingShot},
    {848, nullptr, &HestraObject::UpdateThrustEffect},
    {850, &HestraObject::StartSpellObject, &HestraObject::UpdateSpellObject},
    {851, &HestraObject::StartSpellObject, &HestraObject::UpdateSpellObject},
    {852, &HestraObject::StartSpellObject, &HestraObject::UpdateSpellObject},
    {853, &HestraObject::StartSpellObject, &HestraObject::UpdateSpellObject},
    {854, &HestraObject::StartSpellObject, &HestraObject::UpdateSpellObject},
    {855, &HestraObject::StartSpellObject, &HestraObject::UpdateSpellObject},
    {856, &HestraObject::StartSlash, &HestraObject::UpdateSlash},
    {857, &HestraObject::StartRushBox, &HestraObject::UpdateRushBox},
    {858, &HestraObject::StartBlade, &HestraObject::UpdateBlade},
    {862, &HestraObject::StartChargeSpark, &HestraObject::UpdateChargeSpark},
    {899, &HestraObject::StartCompanion, &HestraObject::UpdateCompanion},
    {900, &HestraObject::StartSlashBeam, &HestraObject::UpdateSlashBeam},
    {901, &HestraObject::StartFlower, &HestraObject::UpdateFlower},
    {902, &HestraObject::StartRunner, &HestraObject::UpdateRunner},
    {930, &HestraObject::StartStoryBarrage, &HestraObject::UpdateStoryBarrageShot},
    {980, &HestraObject::StartSparkle, &HestraObject::UpdateSparkle},
    {999, &HestraObject::StartScenarioProp, &HestraObject::UpdateScenarioProp},
};

const ObjectHandler* FindHandler(int16_t action) {
    for (const ObjectHandler& row : kObjectHandlers)
        if (row.action == action)
            return &row;
    return nullptr;
}

}  // namespace

void HestraObject::OnActionStart() {
    // Clearing and parameter setup come before the start handler, which may read P at once, as
    // StartPetal does for its rotation.
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (const ObjectHandler* row = FindHandler(action)) {
        if (row->start != nullptr)
            (this->*row->start)();
        else
            shared_objects::EnterChosenSequence(*this);
        return;
    }
    OnCommonActionStart();
}

void HestraObject::Update() {
    if (const ObjectHandler* row = FindHandler(action)) {
        (this->*row->update)();
        return;
    }
    UpdateCommonAction();
}

bool HestraObject::ApplyOwnerSnapshot(int32_t framesBack) {
    // Early in a battle the history may hold fewer records than asked for: the object then keeps
    // its own pose for the frame.
    const HestraSnapshot* record =
        fighter != nullptr && framesBack >= 0 ? fighter->SnapshotAt(static_cast<size_t>(framesBack)) : nullptr;
    if (record == nullptr)
        return false;
    if (record->frame != CurrentFrameData()) {
        currentFrame = record->frame;
        UpdateSpriteFromFrame();
    }
    // A record without an attack event leaves the counter and result alone, so a strike armed by
    // an earlier record stays armed on the frames that follow it.
    if (record->attackEvent != 0) {
        hitCounter = static_cast<int8_t>(record->attackEvent);
        hitResult = 0;
    }
    // Alpha, layer and velocity are not taken over: the companion's mirror keeps the alpha of 128
    // set before it.
    x = record->x;
    y = record->y;
    pivotOffsetX = record->pivotOffsetX;
    pivotOffsetY = record->pivotOffsetY;
    scaleX = record->scaleX;
    scaleY = record->scaleY;
    rotationX = record->rotationX;
    rotationY = record->rotationY;
    rotationZ = record->rotationZ;
    direction = record->direction;
    return true;
}

// The reference is live state kept between frames: the spiral shot speeds up by adding 0.5 to P(1)
// on each update.
float& HestraObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void HestraObject::End() {
    shared_objects::End(*this);
}

void HestraObject::Move() {
    shared_objects::Move(*this);
}

bool HestraObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool HestraObject::Entered(int16_t s) const {
    return sequenceIndex == s && shared_objects::SequenceJustBegun(*this);
}

// From opaque white with n 15, the first call gives alpha, red and green 240 and blue 255. The
// 17th reaches alpha 0 and still returns true; the 18th ends the object.
bool HestraObject::Fade(int32_t n) {
    const int32_t alpha = Alpha(*this);
    if (alpha < n) {
        End();
        return false;
    }
    // Unsigned on purpose of the mask below: a channel smaller than n wraps within its own byte
    // and cannot borrow from its neighbour.
    const uint32_t red = ((colour >> 16) & 0xFFu) - static_cast<uint32_t>(n);
    const uint32_t green = ((colour >> 8) & 0xFFu) - static_cast<uint32_t>(n);
    colour = static_cast<uint32_t>(alpha - n) << 24 | (red & 0xFFu) << 16 | (green & 0xFFu) << 8 | (colour & 0xFFu);
    return true;
}

bool HestraObject::AlphaFade(int32_t n) {
    const int32_t alpha = Alpha(*this);
    if (alpha < n) {
        End();
        return false;
    }
    SetAlpha(*this, alpha - n);
    return true;
}

// With alpha 40 and n 20 this ends on the second call, where AlphaFade would show alpha 0 and end
// on the third.
bool HestraObject::AlphaFadeOut(int32_t n) {
    const int32_t alpha = Alpha(*this);
    if (alpha <= n) {
        End();
        return false;
    }
    SetAlpha(*this, alpha - n);
    return true;
}

// The height is overwritten with the width, so an uneven scale is lost.
void HestraObject::Grow(float d) {
    scaleX += d;
    scaleY = scaleX;
}

// An object exactly on a limit stays. Weaving shots test wider limits of their own instead.
bool HestraObject::OffStage() {
    if (x > kStageRight || x < kStageLeft || y > kStageTop || y < kStageBottom) {
        End();
        return true;
    }
    return false;
}

bool HestraObject::Shatter(int32_t m, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(m, a, b))
        return false;
    End();
    return true;
}

// Velocity is rebuilt from P on each call, so a changed angle or speed acts at once and values put
// in vx or vy beforehand are lost.
void HestraObject::Fly() {
    SetVelocityByAngle(P(0), P(1));
    Move();
}

float HestraObject::AimAngle() const {
    if (target == nullptr)
        return 0.0f;
    // Multiplying by direction makes 0 mean forward for both facings, and the minus turns upward
    // negative. A target 100 ahead at the same height gives -45.
    return -Atan2Deg(target->y - y + 100.0f, static_cast<float>(direction) * (target->x - x));
}

void HestraObject::Create(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0, float p1, float p2,
                          float p3, float p4) {
    const float values[] = {p0, p1, p2, p3, p4};
    // The new object inherits this one's facing, and all five cells are passed even when p3 and p4
    // are left at 0.
    CreateObject(newAction, atX, atY, direction, drawLayer, values, 5);
}

void HestraObject::OwnerSound(int32_t slot) {
    if (owner != nullptr)
        owner->PlayCharacterSE(slot);
}
