/*
 * Starts and steps the knives, clocks and effects of one fighter, choosing the code by action
 * number alone. OnActionStart resets the object, makes its parameter cells, enters the sequence
 * asked for in P2 and fills in the start values; Update then runs the matching handler from a
 * second table. An action missing from a table falls through to the framework. The rest are small
 * steps the handlers chain together: many report by their bool that they have ended the object,
 * and the handler must then return at once.
 */
#include "fighters/lirrow/lirrow_object.h"

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

constexpr int32_t kSoundDeflect = 3;
constexpr float kFadeOutStart = 255.0f;  // work value 1 of knives that fade once their hit is spent

using StartValues = void (*)(LirrowObject&);

struct ObjectStart {
    int16_t action;
    bool takesSequence;  // SetSeq: P2 above 0 chooses the start sequence
    StartValues values;
};

bool InSequences(const LirrowObject& o, int16_t first, int16_t last) {
    return o.sequenceIndex >= first && o.sequenceIndex <= last;
}

// 800: sequences 0..2 and their glow 3; the second variant 4..6 and its glow 7.
void Start800(LirrowObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    // A glow starts this same action in sequence 3 or 7, outside both ranges, so it is not aimed
    // and spawns no glow of its own.
    if (InSequences(o, 0, 2) || InSequences(o, 4, 6)) {
        o.Aim();
        o.GlowChild(o.P(0), o.sequenceIndex <= 2 ? 3 : 7);
    }
}

void Start801(LirrowObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    if (InSequences(o, 0, 2)) {
        o.Aim();
        o.GlowChild(o.P(0), 3);
    }
}

void Start802(LirrowObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    if (InSequences(o, 0, 2))
        o.Aim();
}

void Start803(LirrowObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    // FadeOutValue counts down from here by 20 a call: 255 reaches 15 after twelve calls and the
    // thirteenth, at -5, ends the knife.
    o.objectValues[1] = kFadeOutStart;
    if (o.sequenceIndex == 0 || o.sequenceIndex == 3) {
        o.Aim();
        o.GlowChild(o.rotationZ, 2);
    }
}

void Start849(LirrowObject& o) {
    o.freezeExempt = 1;
}

void StartNothingMore(LirrowObject&) {}

// FindStart searches from the top, so if an action were listed twice the first row would win. A
// row covers the start only; per-frame code needs its own entry in kObjectHandlers.
constexpr ObjectStart kObjectStarts[] = {
    {800, true, Start800},
    {801, true, Start801},
    {802, true, Start802},
    {803, true, Start803},
    {810, true, [](LirrowObject& o) { o.StartSpiralKnife(); }},
    {811, true, [](LirrowObject& o) { o.StartVolleyBouncer(); }},
    {812, true, [](LirrowObject& o) { o.StartFastKnife(); }},
    {813, true, [](LirrowObject& o) { o.StartDebris(); }},
    {815, true, [](LirrowObject& o) { o.StartRingKnife(); }},
    {816, true, [](LirrowObject& o) { o.StartHeavyKnife(); }},
    {817, true, [](LirrowObject& o) { o.StartWallKnife(); }},
    {818, true, [](LirrowObject& o) { o.StartParryKnife(); }},
    {820, true, [](LirrowObject& o) { o.StartOrbitKnife(); }},
    {821, true, [](LirrowObject& o) { o.StartLauncher(); }},
    {822, true, [](LirrowObject& o) { o.StartEmitter(); }},
    {823, true, [](LirrowObject& o) { o.StartDashKnife(); }},
    {849, true, Start849},
    {850, true, [](LirrowObject& o) { o.StartHoveringKnife(); }},
    {851, true, [](LirrowObject& o) { o.StartTimeOverlay(); }},
    {852, true, [](LirrowObject& o) { o.StartStreamEffect(); }},
    {853, true, [](LirrowObject& o) { o.StartTripleSeed(); }},
    {854, true, [](LirrowObject& o) { o.StartTimeOverlay(); }},
    {855, true, [](LirrowObject& o) { o.StartSlashEffect(); }},
    {856, true, [](LirrowObject& o) { o.StartOnceBouncer(); }},
    {857, true, [](LirrowObject& o) { o.StartAcceleratingKnife(); }},
    {858, true, [](LirrowObject& o) { o.StartViewRicochet(); }},
    {859, true, [](LirrowObject& o) { o.StartClockFace(); }},
    {860, true, [](LirrowObject& o) { o.StartBigRicochet(); }},
    {861, true, [](LirrowObject& o) { o.StartTimeStopKnife(); }},
    {862, true, [](LirrowObject& o) { o.StartTimeStopClock(); }},
    {900, true, [](LirrowObject& o) { o.StartOnceBouncer(); }},
    {901, true, [](LirrowObject& o) { o.StartStoryClock(); }},
    {920, true, [](LirrowObject& o) { o.StartWaitingKnife(); }},
    {930, true, [](LirrowObject& o) { o.StartWaitingKnife(); }},
    {999, false, [](LirrowObject& o) { o.StartScenarioProp(); }},
    {998, false, StartNothingMore},
};

const ObjectStart* FindStart(int16_t action) {
    for (const ObjectStart& row : kObjectStarts)
        if (row.action == action)
            return &row;
    return nullptr;
}

using Handler = void (LirrowObject::*)();

struct ObjectHandler {
    int16_t action;
    Handler update;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &LirrowObject::UpdateVolleyKnife},     {801, &LirrowObject::UpdateFanKnife},
    {802, &LirrowObject::UpdatePausingKnife},    {803, &LirrowObject::UpdateBouncingKnife},
    {810, &LirrowObject::UpdateSpiralKnife},     {811, &LirrowObject::UpdateVolleyBouncer},
    {812, &LirrowObject::UpdateFastKnife},       {813, &LirrowObject::UpdateDebris},
    {815, &LirrowObject::UpdateRingKnife},       {816, &LirrowObject::UpdateHeavyKnife},
    {817, &LirrowObject::UpdateWallKnife},       {818, &LirrowObject::UpdateParryKnife},
    {820, &LirrowObject::UpdateOrbitKnife},      {821, &LirrowObject::UpdateLauncher},
    {822, &LirrowObject::UpdateEmitter},         {823, &LirrowObject::UpdateDashKnife},
    {849, &LirrowObject::UpdatePinnedEffect},    {998, &LirrowObject::UpdateGuardEffect},
    {850, &LirrowObject::UpdateHoveringKnife},   {851, &LirrowObject::UpdateSlowTimeOverlay},
    {852, &LirrowObject::UpdateStreamEffect},    {853, &LirrowObject::UpdateTripleSeed},
    {854, &LirrowObject::UpdateTimeStopOverlay}, {855, &LirrowObject::UpdateSlashEffect},
    {856, &LirrowObject::UpdateOnceBouncer},     {857, &LirrowObject::UpdateAcceleratingKnife},
    {858, &LirrowObject::UpdateViewRicochet},    {859, &LirrowObject::UpdateClockFace},
    {860, &LirrowObject::UpdateBigRicochet},     {861, &LirrowObject::UpdateTimeStopKnife},
    {862, &LirrowObject::UpdateTimeStopClock},   {900, &LirrowObject::UpdateStoryKnife},
    {901, &LirrowObject::UpdateStoryClock},      {920, &LirrowObject::UpdateCurtainKnife},
    {930, &LirrowObject::UpdateEncirclingKnife}, {999, &LirrowObject::UpdateScenarioProp},
};

// 980 lies inside 800..999 but has no row in either table, so both lookups miss and control
// reaches the separate tests for it.
constexpr int16_t kSparkleEmitter = 980;

}  // namespace

// The order matters: clearing comes first so it can't wipe the new values, the cells must exist
// before P(2) is read, and the sequence must be entered before the start values, which branch on
// sequenceIndex. With action 800 and P2 = 3, sequence 3 is set first and Start800 then skips
// aiming and the glow.
void LirrowObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);

    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        if (const ObjectStart* row = FindStart(action)) {
            if (row->takesSequence && P(2) > 0.0f)
                shared_objects::EnterChosenSequence(*this);
            row->values(*this);
            return;
        }
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void LirrowObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (action == handler.action) {
                (this->*handler.update)();
                return;
            }
        }
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        if (alive != 0)
            Animate();
        return;
    }
    UpdateCommonAction();
}

float& LirrowObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void LirrowObject::Die() {
    shared_objects::End(*this);
}

bool LirrowObject::DiesOfClashOverrun() {
    if (hitResult != kHitClashOverrun)
        return false;
    Die();
    return true;
}

// Unlike in the cull tests, true does not mean dead here: the knife lives on in its tumbling or
// next frame, and the caller returns to skip the rest of its update. A result of 0 changes
// nothing.
bool LirrowObject::EndFlightOnContact() {
    if (IsOneOf(hitResult, {kHitGrazed, kHitGuarded, kHitClashLost, kHitClashHeld})) {
        DeleteTrail();
        PlayDeflectSound();
        SetFrame(2);
        ReboundA(0.1f);
        return true;
    }
    if (hitResult == 0)
        return false;
    DeleteTrail();
    NextFrame();
    return true;
}

void LirrowObject::Aim() {
    SetVelocityByAngle(P(0), P(1));
}

// The minus turns upward speed into a negative angle, the sign P0 uses: vx 10 and vy 10 give -45.
// Speeds are relative to the facing, so direction plays no part.
void LirrowObject::TurnToFlight() {
    rotationZ = -Atan2Deg(vy, vx);
}

void LirrowObject::GlowChildOf(int16_t childAction, float angle, int16_t s) {
    shared_objects::SpawnChild(*this, childAction, x, y, direction, shared_objects::kLayerBehind, angle, 0.0f,
                               shared_objects::AsParam(s));
}

void LirrowObject::PlayDeflectSound() {
    if (owner != nullptr)
        owner->PlayCharacterSE(kSoundDeflect);
}

// Makes two separate rolls. A roll of 10 turns vx 20 into -8, as 0.5 - 0.1 leaves 0.4 of the
// speed, reversed; with yStep 0.1 a second roll of 10 gives vy 6.
void LirrowObject::ReboundA(float yStep) {
    vx *= -(0.5f - DiceF(30) * 0.01f);
    vy = 5.0f + DiceF(30) * yStep;
}

bool LirrowObject::Tumble() {
    rotationZ -= 30.0f;
    vy -= 0.5f;
    return FadeBy(10);
}

bool LirrowObject::TumbleOut() {
    rotationZ -= 30.0f;
    vy -= 0.5f;
    return FadeBelow(10, 11);
}

// Dying at n or below means an alpha of 2n is already too low: with n = 10, 21 becomes 11 but 20
// ends the object. From 255 the twenty-fifth call is the last.
bool LirrowObject::FadeBy(int32_t n) {
    const int32_t next = Alpha(*this) - n;
    if (next <= n) {
        Die();
        return false;
    }
    SetAlpha(*this, next);
    return true;
}

void LirrowObject::Move() {
    shared_objects::Move(*this);
}

bool LirrowObject::LeftCullBoxA() {
    if (x < -100.0f || x > 1380.0f || y < -160.0f || y > 1000.0f) {
        Die();
        return true;
    }
    return false;
}

bool LirrowObject::Animate() {
    return shared_objects::StepEndOnWrap(*this);
}

bool LirrowObject::FollowParentInFrame(int16_t parentFrame) {
    if (parent == nullptr) {
        Die();
        return false;
    }
    direction = parent->direction;
    if (parent->frameIndex != parentFrame || parent->alive == 0) {
        Die();
        return false;
    }
    x = parent->x;
    y = parent->y;
    return true;
}

// Keep the threshold at least as large as the step, or the new alpha can go below 0: with step 10
// and threshold 11 the lowest alpha let through, 11, becomes 1.
bool LirrowObject::FadeBelow(int32_t step, int32_t threshold) {
    if (Alpha(*this) < threshold) {
        Die();
        return false;
    }
    SetAlpha(*this, Alpha(*this) - step);
    return true;
}

bool LirrowObject::LeftBox(float left, float right, float bottom, float top) {
    if (x < left || x > right || y < bottom || y > top) {
        Die();
        return true;
    }
    return false;
}

// The factor carries the sign: the 0.5 passed by UpdateOrbitKnife slows the knife and leaves its x
// direction as it was.
void LirrowObject::ReboundB(float xFactor) {
    vx *= xFactor;
    vy = 6.0f + DiceF(40) * 0.1f;
}

void LirrowObject::TurnBack(float xFactor) {
    DeleteTrail();
    NextFrame();
    PlayDeflectSound();
    sequenceElapsed = 0;
    ReboundB(xFactor);
}

bool LirrowObject::TumbleSlowly() {
    rotationZ -= 30.0f;
    vy -= 0.35f;
    return FadeBelow(10, 11);
}

void LirrowObject::KnifeTrail(int32_t length) {
    AttachTrail(kTrailPicture, 4.0f, length, 2, 2);
}

void LirrowObject::MoveInBoxBAndAnimate() {
    Move();
    if (LeftCullBoxB() || !Animate())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        Die();
}

bool LirrowObject::BounceTumble() {
    rotationZ += 30.0f;
    vy -= 0.5f;
    // Looks one step ahead, because the caller moves the knife afterwards: at y 3 with vy -8 the
    // next step would reach -5, so vy becomes 4. Testing vy first keeps a rising knife from being
    // turned down again.
    if (vy < 0.0f && y + vy <= 0.0f)
        vy = -vy * 0.5f;
    return sequenceElapsed < 30 || FadeBy(20);
}

bool LirrowObject::FadeOutValue() {
    float& fade = objectValues[1];
    fade -= 20.0f;
    // Must stay ahead of the casts, as a float of -1 or less has no defined conversion to uint8_t.
    // Exactly 0 still passes and sets alpha 0.
    if (fade < 0.0f) {
        Die();
        return false;
    }
    SetAlpha(*this, static_cast<int32_t>(fade));
    SetTrailAlpha(static_cast<uint8_t>(fade));
    return true;
}

bool LirrowObject::RideParent() {
    if (parent == nullptr) {
        Die();
        return false;
    }
    direction = parent->direction;
    x = parent->x + static_cast<float>(direction) * parent->vx;
    y = parent->y + parent->vy;
    return true;
}

void LirrowObject::DimChannel(int shift, int32_t n) {
    // Clamped at 0 because a negative value, cast to unsigned and shifted, would set bits of
    // higher channels. For shift 16 and n = 20, colour 0xFF643200 has red 100, which becomes 80
    // and gives 0xFF503200.
    const int32_t value = std::max(0, Channel(shift) - n);
    colour = (colour & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
}

int8_t LirrowObject::OwnerLevel(int index) const {
    if (fighter == nullptr)
        return 0;
    return std::max<int8_t>(0, fighter->skillLevels[index]);
}
