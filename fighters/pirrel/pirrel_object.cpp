/*
 * Drives the objects Pirrel spawns by looking each action up in one table of start and update
 * steps. OnActionStart clears the action state, makes sure the parameters exist and runs the start
 * step; Update then runs the update step on every call. An action without a row, or a row with a
 * null step, goes on to the sparkle emitter's check and then to the framework's common handler.
 * The helpers after them are the pieces those steps are built from, sharing the parameter cells
 * behind P. A helper that may end the object returns false once it has, so the caller can stop
 * there.
 */
#include "fighters/pirrel/pirrel_object.h"

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr float kGuardFlashSpin = 15.0f;
constexpr float kDustGrowth = 0.3f;

// 990, 998: upright, turned 60 degrees about the vertical.
void StartTurnedFlat(PirrelObject& o) {
    shared_objects::StartGuardFlash(o);
}

// Turns a method into a plain function at compile time, so methods and free functions such as
// StartTurnedFlat fit the same Step column.
template <void (PirrelObject::*method)()>
void Own(PirrelObject& o) {
    (o.*method)();
}

using Step = void (*)(PirrelObject&);

struct ObjectAction {
    int16_t action;
    Step start;   // null: no start values of its own
    Step update;  // null: the framework's
};

// Pirrel's own objects with start values or per-frame code; the rest of 800..999 is left to the
// framework (803 among them: armed by its start values, then disarmed, stepped and ended there).
constexpr ObjectAction kObjectActions[] = {
    {800, Own<&PirrelObject::StartBullet>, Own<&PirrelObject::UpdateBullet>},
    {801, Own<&PirrelObject::StartTurningBullet>, Own<&PirrelObject::UpdateTurningBullet>},
    {803, Own<&PirrelObject::StartArmedShard>, nullptr},
    {804, Own<&PirrelObject::StartStraightShot>, Own<&PirrelObject::UpdateStraightShot>},
    {807, Own<&PirrelObject::StartDisc>, Own<&PirrelObject::UpdateDisc>},
    {810, Own<&PirrelObject::StartSingleShot>, Own<&PirrelObject::UpdateSingleShot>},
    {811, Own<&PirrelObject::StartFanShot>, Own<&PirrelObject::UpdateFanShot>},
    {812, Own<&PirrelObject::StartColumn>, Own<&PirrelObject::UpdateColumn>},
    {815, Own<&PirrelObject::StartAura>, Own<&PirrelObject::UpdateStraightAura>},
    {816, Own<&PirrelObject::StartAura>, Own<&PirrelObject::UpdateTurningAura>},
    {817, Own<&PirrelObject::StartBackShot>, Own<&PirrelObject::UpdateBackShot>},
    {820, Own<&PirrelObject::StartSpiral>, Own<&PirrelObject::UpdateSpiral>},
    {821, Own<&PirrelObject::StartShockWave>, Own<&PirrelObject::UpdateShockWave>},
    {822, Own<&PirrelObject::StartFollowShot>, Own<&PirrelObject::UpdateFollowShot>},
    {825, Own<&PirrelObject::StartHomingOrb>, Own<&PirrelObject::UpdateHomingOrb>},
    {826, Own<&PirrelObject::StartBarrier>, Own<&PirrelObject::UpdateBarrier>},
    {827, Own<&PirrelObject::StartGathering>, Own<&PirrelObject::UpdateGathering>},
    {850, Own<&PirrelObject::StartGust>, Own<&PirrelObject::UpdateGust>},
    {851, Own<&PirrelObject::StartWhirlwind>, Own<&PirrelObject::UpdateWhirlwind>},
    {852, Own<&PirrelObject::StartStorm>, Own<&PirrelObject::UpdateStorm>},
    {853, Own<&PirrelObject::StartBolt>, Own<&PirrelObject::UpdateBolt>},
    {854, Own<&PirrelObject::StartHomingBullet>, Own<&PirrelObject::UpdateHomingBullet>},
    {855, Own<&PirrelObject::StartGroundRush>, Own<&PirrelObject::UpdateGroundRush>},
    {856, Own<&PirrelObject::StartBeam>, Own<&PirrelObject::UpdateBeam>},
    {857, Own<&PirrelObject::StartHasteAura>, Own<&PirrelObject::UpdateHasteAura>},
    {858, Own<&PirrelObject::StartShowerOrb>, Own<&PirrelObject::UpdateShowerOrb>},
    {861, Own<&PirrelObject::StartShard>, Own<&PirrelObject::UpdateShard>},
    {862, Own<&PirrelObject::StartChargeAura>, Own<&PirrelObject::UpdateChargeAura>},
    {900, Own<&PirrelObject::StartMount>, Own<&PirrelObject::UpdateMount>},
    {901, Own<&PirrelObject::StartArcingMissile>, Own<&PirrelObject::UpdateArcingMissile>},
    {902, Own<&PirrelObject::StartTornado>, Own<&PirrelObject::UpdateTornado>},
    {903, Own<&PirrelObject::StartBombardment>, Own<&PirrelObject::UpdateBombardment>},
    {990, StartTurnedFlat, Own<&PirrelObject::UpdateDust>},
    {997, Own<&PirrelObject::StartEntranceStreak>, Own<&PirrelObject::UpdateEntranceStreak>},
    {998, StartTurnedFlat, Own<&PirrelObject::UpdateGuardFlash>},
};

// The first matching row wins, so a second row for an action would never run, nor would a row
// outside the own-action range.
const ObjectAction* FindOwn(int16_t action) {
    if (action < PirrelObject::kFirstOwnAction || action > PirrelObject::kLastOwnAction)
        return nullptr;
    for (const ObjectAction& row : kObjectActions)
        if (row.action == action)
            return &row;
    return nullptr;
}

}  // namespace

void PirrelObject::OnActionStart() {
    ClearActionState();
    // Comes before the start steps because they may reach the parameters through P.
    shared_objects::EnsureParams(*this);
    const ObjectAction* own = FindOwn(action);
    if (own != nullptr && own->start != nullptr) {
        own->start(*this);
        return;
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void PirrelObject::Update() {
    const ObjectAction* own = FindOwn(action);
    // 803 has a row but a null update, so it passes this test and ends up in UpdateCommonAction.
    if (own != nullptr && own->update != nullptr) {
        own->update(*this);
        return;
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        // The emitter's own update may already have ended it; an ended object is not stepped
        // again.
        if (!shared_objects::Ended(*this))
            shared_objects::StepEndOnWrap(*this);
        return;
    }
    UpdateCommonAction();
}

// Returns a reference, so a step can change a parameter as well as read it. The index must not be
// negative: the cast would make it huge.
float& PirrelObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

bool PirrelObject::SurvivesResult5() {
    if (hitResult != 5)
        return true;
    shared_objects::End(*this);
    return false;
}

// P(0) is the angle and P(1) the speed. The velocity is rebuilt from them on each call, so a
// velocity set by hand is lost here; Drift keeps it.
void PirrelObject::Fly() {
    SetVelocityByAngle(P(0), P(1));
    Drift();
}

void PirrelObject::Drift() {
    shared_objects::Move(*this);
}

// The limits themselves still count as inside: x = 1380 stays, anything beyond ends the object.
bool PirrelObject::WithinBounds() {
    if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -160.0f) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

bool PirrelObject::SurvivesOwnerHurt(int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(0, a, b))
        return true;
    shared_objects::End(*this);
    return false;
}

bool PirrelObject::Step(int16_t entry) {
    if (!shared_objects::StepEndOnWrap(*this))
        return false;
    // Tested after the step, since the step is what enters a new sequence. With entry 2, an object
    // passing from sequence 1 into 2 ends on that tick; a negative entry turns the test off.
    if (entry >= 0 && sequenceIndex == entry && shared_objects::SequenceJustBegun(*this)) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

// With alpha 10 and n 10, the inclusive form ends the object now; the other leaves it at alpha 0
// and ends it on the next call.
bool PirrelObject::Fade(int32_t n, bool inclusive) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < n || (inclusive && alpha == n)) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, alpha - n);
    return true;
}

// The height is overwritten, not grown: scales 1 and 2 with a = 0.3 both become 1.3. The
// two-argument form keeps them apart.
void PirrelObject::Grow(float a) {
    scaleX += a;
    scaleY = scaleX;
}

void PirrelObject::Grow(float ax, float ay) {
    scaleX += ax;
    scaleY += ay;
}

void PirrelObject::Trail(int16_t a, float q, int32_t n) {
    // With n = 4 it spawns at elapsed 0, 4, 8 and so on; n must not be 0, as it divides.
    if (sequenceElapsed % n != 0)
        return;
    const float params[] = {P(0), 0.0f, q};
    CreateObject(a, x, y, direction, 1, params, 3);
}

// Takes the card's index, so card 102 is passed as 2. Without an owner the level counts as 0.
int8_t PirrelObject::OwnerLevel(int8_t card) const {
    return fighter != nullptr ? fighter->SkillLevel(card) : int8_t{0};
}

// Both ends belong to the range; without an owner the answer is false.
bool PirrelObject::OwnerIn(int16_t first, int16_t last) const {
    return fighter != nullptr && fighter->action >= first && fighter->action <= last;
}

// 990: the wake-up's dust grows as it plays once.
void PirrelObject::UpdateDust() {
    Grow(kDustGrowth);
    Step();
}

// 998: the guard flash beside her while she guards.
void PirrelObject::UpdateGuardFlash() {
    shared_objects::UpdateGuardFlash(*this, kGuardFlashSpin);
}
