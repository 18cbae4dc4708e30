#include "fighters/jossary/jossary_object.h"

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr float kGuardFlashSpin = -10.0f;

// 998: upright, turned 60 degrees about the vertical.
void StartGuardFlash(JossaryObject& o) {
    shared_objects::StartGuardFlash(o);
}

// 809 is a still picture by design: it keeps its first frame, hits nothing and stays until the
// round's reset empties the pool (not one of the ids without behaviour, which play out and end).
void HoldStill(JossaryObject&) {}

template <void (JossaryObject::*method)()>
void Own(JossaryObject& o) {
    (o.*method)();
}

using Step = void (*)(JossaryObject&);

struct ObjectAction {
    int16_t action;
    Step start;   // null: no start values of its own
    Step update;  // null: the framework's
};

// Jossary's own objects with start values or per-frame code; the rest of 800..999 is left to the
// framework.
constexpr ObjectAction kObjectActions[] = {
    {800, Own<&JossaryObject::StartShortShot>, Own<&JossaryObject::UpdateShortShot>},
    {801, Own<&JossaryObject::StartParticleOrShot>, Own<&JossaryObject::UpdateFanShotOrParticle>},
    {802, Own<&JossaryObject::StartHeldShot>, Own<&JossaryObject::UpdateHeldShot>},
    {805, Own<&JossaryObject::StartHeavyShot>, Own<&JossaryObject::UpdateHeavyShot>},
    {806, Own<&JossaryObject::StartHomingShot>, Own<&JossaryObject::UpdateHomingShot>},
    {809, Own<&JossaryObject::StartStillPiece>, HoldStill},
    {810, Own<&JossaryObject::StartGlow>, Own<&JossaryObject::UpdateGlow>},
    {811, Own<&JossaryObject::StartVolleyShot>, Own<&JossaryObject::UpdateVolleyShot>},
    {812, Own<&JossaryObject::StartOrb>, Own<&JossaryObject::UpdateOrb>},
    {815, Own<&JossaryObject::StartBurstShape>, Own<&JossaryObject::UpdateBurstShape>},
    {816, Own<&JossaryObject::StartHeldShape>, Own<&JossaryObject::UpdateHeldShape>},
    {817, Own<&JossaryObject::StartPowerColumn>, Own<&JossaryObject::UpdatePowerColumn>},
    {820, Own<&JossaryObject::StartWaveShape>, Own<&JossaryObject::UpdateWaveShape>},
    {821, Own<&JossaryObject::StartFloorWave>, Own<&JossaryObject::UpdateFloorWave>},
    {822, Own<&JossaryObject::StartRushPiece>, Own<&JossaryObject::UpdateRushPiece>},
    {825, Own<&JossaryObject::StartPulseShape>, Own<&JossaryObject::UpdatePulseShape>},
    {826, Own<&JossaryObject::StartBarragePiece>, Own<&JossaryObject::UpdateBarragePiece>},
    {827, Own<&JossaryObject::StartSprayShot>, Own<&JossaryObject::UpdateSprayShot>},
    {848, Own<&JossaryObject::StartPiece>, Own<&JossaryObject::UpdatePiece>},
    {850, Own<&JossaryObject::StartCardGlow>, Own<&JossaryObject::UpdateCardGlow>},
    {851, Own<&JossaryObject::StartCardGlow>, Own<&JossaryObject::UpdateCardGlow>},
    {852, Own<&JossaryObject::StartChargedShot>, Own<&JossaryObject::UpdateChargedShot>},
    {853, Own<&JossaryObject::StartChargedShot>, Own<&JossaryObject::UpdateChargedShot>},
    {854, Own<&JossaryObject::StartCardShape>, Own<&JossaryObject::UpdateCardShape>},
    {855, Own<&JossaryObject::StartCardShape>, Own<&JossaryObject::UpdateCardShape>},
    {856, Own<&JossaryObject::StartStreak>, Own<&JossaryObject::UpdateStreak>},
    {857, Own<&JossaryObject::StartRushShape>, Own<&JossaryObject::UpdateRushShape>},
    {858, Own<&JossaryObject::StartOrbitPiece>, Own<&JossaryObject::UpdateOrbitPiece>},
    {859, Own<&JossaryObject::StartHoldShape>, Own<&JossaryObject::UpdateHoldShape>},
    {861, Own<&JossaryObject::StartCardColumn>, Own<&JossaryObject::UpdateCardColumn>},
    {849, Own<&JossaryObject::StartMoveShape>, Own<&JossaryObject::UpdateMoveShape>},
    {900, Own<&JossaryObject::StartStoryVolley>, Own<&JossaryObject::UpdateStoryVolley>},
    {901, Own<&JossaryObject::StartRushGlow>, Own<&JossaryObject::UpdateRushGlow>},
    {902, Own<&JossaryObject::StartRushShapes>, Own<&JossaryObject::UpdateRushShapes>},
    {910, Own<&JossaryObject::StartFallingShot>, Own<&JossaryObject::UpdateFallingShot>},
    {970, Own<&JossaryObject::StartConvergingPiece>, Own<&JossaryObject::UpdateConvergingPiece>},
    {980, Own<&JossaryObject::StartSpiral>, Own<&JossaryObject::UpdateSpiral>},
    {989, Own<&JossaryObject::StartMarker>, Own<&JossaryObject::UpdateMarker>},
    {990, Own<&JossaryObject::StartHeldMarker>, Own<&JossaryObject::UpdateHeldMarker>},
    {998, StartGuardFlash, Own<&JossaryObject::UpdateGuardFlash>},
    {999, Own<&JossaryObject::StartCarrier>, Own<&JossaryObject::UpdateCarrier>},
};

const ObjectAction* FindOwn(int16_t action) {
    if (action < JossaryObject::kFirstOwnAction || action > JossaryObject::kLastOwnAction)
        return nullptr;
    for (const ObjectAction& row : kObjectActions)
        if (row.action == action)
            return &row;
    return nullptr;
}

}  // namespace

void JossaryObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    const ObjectAction* own = FindOwn(action);
    if (own != nullptr && own->start != nullptr) {
        own->start(*this);
        return;
    }
    OnCommonActionStart();
}

void JossaryObject::Update() {
    const ObjectAction* own = FindOwn(action);
    if (own != nullptr && own->update != nullptr) {
        own->update(*this);
        return;
    }
    UpdateCommonAction();
}

float& JossaryObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void JossaryObject::EnterChosenSequence() {
    shared_objects::EnterChosenSequence(*this);
}

bool JossaryObject::Begun(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool JossaryObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

int16_t JossaryObject::OwnerAction() const {
    return fighter != nullptr ? fighter->action : int16_t{-1};
}

bool JossaryObject::OwnerRuns(int16_t first, int16_t last) const {
    const int16_t a = OwnerAction();
    return a >= first && a <= last;
}

bool JossaryObject::OwnerInHitStop() const {
    return fighter != nullptr && fighter->hitStop != 0;
}

// The standard tests of a flying object: erased in a clash, or out of the play area. (The shots of
// 800, 802 and 805 are read as taking both, as most flying objects do, though only the first is
// named for them.)
bool JossaryObject::PassesDeathTests() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    return WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f);
}

bool JossaryObject::WithinArea(float minX, float maxX, float minY, float maxY) {
    if (x > maxX || x < minX || y > maxY || y < minY) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

bool JossaryObject::MoveAndStep() {
    shared_objects::Move(*this);
    return Step();
}

bool JossaryObject::FadeAndDarken(int32_t k, int32_t red, int32_t green, int32_t blue) {
    if (!shared_objects::FadeOut(*this, k))
        return false;
    shared_objects::DarkenColour(*this, red, green, blue);
    return true;
}

// 998: the guard flash beside her while she guards, turning back by 10 degrees a frame; once her
// guard ends it sets its counter and fades in the sequence it shows.
void JossaryObject::UpdateGuardFlash() {
    shared_objects::UpdateGuardFlash(*this, kGuardFlashSpin, CharacterEx::kGuardFlashPoints, false, true);
}
