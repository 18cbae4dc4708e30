/*
 * Drives the objects that Nimbel's moves create: a table pairs each action number with a start
 * routine and a per-frame routine, and both entry points look the action up there first. Actions
 * outside the table fall to the guard flash, the sparkle emitter or the common handling. The rest
 * is the toolkit those routines share: moving, fading, aiming, spawning, the tether and the flight
 * back to the owner. Helpers that may end the object report it in their result, so the caller can
 * stop there. The objectValues cells are shared working storage, so a routine using the tether or
 * the flight home must leave 0 to 2 to them.
 */
#include "fighters/nimbel/nimbel_object.h"

#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/state_hasher.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::Alpha;
using shared_objects::Dice;
using shared_objects::SetAlpha;

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr float kHomeHeight = 100.0f;
constexpr float kTetherSpriteScale = 0.00390625f;  // the tether's sprite is 256 long
constexpr float kHomeTop = 20.0f;
constexpr float kHomeReach = 20.0f;
constexpr float kFallSpeedLimit = 5.0f;

using StartValues = void (NimbelObject::*)();
using Handler = void (NimbelObject::*)();

// One row of the dispatch table. The start routine runs when the action begins and the update
// routine on later steps, so the two must agree on what each counter and value cell holds.
struct ObjectFamily {
    int16_t action;
    StartValues start;
    Handler update;
};

// The own actions with code; the rest of 800..999 is left to the framework.
constexpr ObjectFamily kObjectFamilies[] = {
    {800, &NimbelObject::StartShootingObject, &NimbelObject::UpdateBullet},
    {801, &NimbelObject::StartShootingObject, &NimbelObject::UpdateFieldStriker},
    {803, &NimbelObject::StartShootingObject, &NimbelObject::UpdateShootingStriker},
    {804, &NimbelObject::StartShootingObject, &NimbelObject::UpdateShard},
    {805, &NimbelObject::StartPlacedObject, &NimbelObject::UpdateThrownStriker},
    {806, &NimbelObject::StartPlacedObject, &NimbelObject::UpdateThrownBullet},
    {807, &NimbelObject::StartPlacedObject, &NimbelObject::UpdateBeam},
    {810, &NimbelObject::StartHoveringObject, &NimbelObject::UpdateHoveringStriker},
    {811, &NimbelObject::StartHoveringObject, &NimbelObject::UpdateReturningStriker},
    {812, &NimbelObject::StartHoveringObject, &NimbelObject::UpdateCirclingStriker},
    {815, &NimbelObject::StartBurstObject, &NimbelObject::UpdateBurstStriker},
    {816, &NimbelObject::StartBurstObject, &NimbelObject::UpdateBurstStriker},
    {817, &NimbelObject::StartBurstObject, &NimbelObject::UpdateBurstStriker},
    {820, &NimbelObject::StartDivingObject, &NimbelObject::UpdateDivingStriker},
    {821, &NimbelObject::StartDivingObject, &NimbelObject::UpdateChargingStriker},
    {822, &NimbelObject::StartDivingObject, &NimbelObject::UpdateThrowingStriker},
    {825, &NimbelObject::StartPlacedObject, &NimbelObject::UpdatePursuingStriker},
    {827, &NimbelObject::StartChainingObject, &NimbelObject::UpdateChainingStriker},
    {830, &NimbelObject::StartOrbitingObject, &NimbelObject::UpdateOrbitingStriker},
    {831, &NimbelObject::StartOrbitingObject, &NimbelObject::UpdateLaunchedStriker},
    {834, &NimbelObject::StartOrbitingObject, &NimbelObject::UpdateFormationStriker},
    {849, &NimbelObject::StartNormalsStriker, &NimbelObject::UpdateNormalsStriker},
    {850, &NimbelObject::StartSpellCardObject, &NimbelObject::UpdateSpellCardObject},
    {851, &NimbelObject::StartSpellCardObject, &NimbelObject::UpdateSpellCardObject},
    {852, &NimbelObject::StartSpellCardBeam, &NimbelObject::UpdateSpellCardBeam},
    {853, &NimbelObject::StartSpellCardObject, &NimbelObject::UpdateSpellCardObject},
    {854, &NimbelObject::StartSpellCardObject, &NimbelObject::UpdateSpellCardObject},
    {855, &NimbelObject::StartSpellCardBeam, &NimbelObject::UpdateSpellCardBeam},
    {856, &NimbelObject::StartSpellCardBeam, &NimbelObject::UpdateSpellCardBeam},
    {857, &NimbelObject::StartSpellCardBeam, &NimbelObject::UpdateSpellCardBeam},
    {858, &NimbelObject::StartSpellCardSteered, &NimbelObject::UpdateSpellCardSteered},
    {859, &NimbelObject::StartSpellCardSteered, &NimbelObject::UpdateSpellCardSteered},
    {860, &NimbelObject::StartSpellCardWalker, &NimbelObject::UpdateSpellCardWalker},
    {861, &NimbelObject::StartSpellCardWalker, &NimbelObject::UpdateSpellCardWalker},
    {900, &NimbelObject::StartStoryVolleyObject, &NimbelObject::UpdateStoryVolleyObject},
    {901, &NimbelObject::StartStoryVolleyObject, &NimbelObject::UpdateStoryVolleyObject},
    {902, &NimbelObject::StartStoryVolleyObject, &NimbelObject::UpdateStoryVolleyObject},
    {910, &NimbelObject::StartStoryVolleyObject, &NimbelObject::UpdateStoryVolleyObject},
    {970, &NimbelObject::StartStoryVolleyObject, &NimbelObject::UpdateStoryVolleyObject},
    {920, &NimbelObject::StartStoryPatrolObject, &NimbelObject::UpdateStoryPatrolObject},
    {930, &NimbelObject::StartStoryPatrolObject, &NimbelObject::UpdateStoryPatrolObject},
    {931, &NimbelObject::StartStoryPatrolObject, &NimbelObject::UpdateStoryPatrolObject},
    {932, &NimbelObject::StartStoryPatrolObject, &NimbelObject::UpdateStoryPatrolObject},
    {933, &NimbelObject::StartStoryPatrolObject, &NimbelObject::UpdateStoryPatrolObject},
    {940, &NimbelObject::StartStoryFinalObject, &NimbelObject::UpdateStoryFinalObject},
    {941, &NimbelObject::StartStoryFinalObject, &NimbelObject::UpdateStoryFinalObject},
    {942, &NimbelObject::StartStoryFinalObject, &NimbelObject::UpdateStoryFinalObject},
    {999, &NimbelObject::StartStoryFinalObject, &NimbelObject::UpdateStoryFinalObject},
};

// Linear search; null means the action has no row, and both callers then try their own special
// cases before the common code.
const ObjectFamily* FamilyOf(int16_t action) {
    for (const ObjectFamily& family : kObjectFamilies)
        if (family.action == action)
            return &family;
    return nullptr;
}

// Takes one colour channel and subtracts n. The cast keeps the low eight bits, so a channel
// smaller than n wraps round: 10 - 20 gives 246.
uint8_t LowerByte(uint32_t colour, int shift, int32_t n) {
    return static_cast<uint8_t>(static_cast<int32_t>((colour >> shift) & 0xFFu) - n);
}

}  // namespace

void NimbelObject::HashOwnState(StateHasher& hasher) const {
    hasher.Add(placedIndex);
}

// The old action's state is cleared and the parameters are ensured before the start routine runs,
// because that routine fills the state and may read parameters through P.
void NimbelObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (const ObjectFamily* family = FamilyOf(action)) {
        (this->*family->start)();
        return;
    }
    // The guard flash needs no start values, but it must return here or it would get the common
    // start.
    if (action == kGuardFlash)
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

// Tests in the same order as OnActionStart, so an action is updated by the same branch that
// started it.
void NimbelObject::Update() {
    if (const ObjectFamily* family = FamilyOf(action)) {
        (this->*family->update)();
        return;
    }
    if (action == kGuardFlash) {
        shared_objects::UpdateGuardFlash(*this, 0.0f, Nimbel::kNimbelGuardFlash, true);
        return;
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        // The emitter can end itself in its own step, and an ended object must not be animated
        // further.
        if (!Dead())
            Animate();
        return;
    }
    UpdateCommonAction();
}

// Returns a reference, so assigning to P(i) changes the stored parameter for later frames too.
float& NimbelObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

int32_t NimbelObject::PInt(int i) {
    return shared_objects::ParamInt(*this, static_cast<size_t>(i));
}

void NimbelObject::Die() {
    shared_objects::End(*this);
}

bool NimbelObject::Dead() const {
    return shared_objects::Ended(*this);
}

bool NimbelObject::Animate() {
    return shared_objects::StepEndOnWrap(*this);
}

bool NimbelObject::Entered(int16_t s) const {
    return sequenceIndex == s && shared_objects::SequenceJustBegun(*this);
}

void NimbelObject::DirectionalMove() {
    shared_objects::Move(*this);
}

// Adds the speeds as they are, without regard to direction. Use it with angles measured in world
// coordinates, such as those of ReturnHome.
void NimbelObject::WorldMove() {
    x += vx;
    y += vy;
}

void NimbelObject::SpeedsFrom(float angle, float speed) {
    SetVelocityByAngle(angle, speed);
}

// The limits themselves still count as inside: x = 1380 stays, anything beyond ends the object.
// True tells the caller that it has ended.
bool NimbelObject::LeftArea() {
    if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -160.0f) {
        Die();
        return true;
    }
    return false;
}

bool NimbelObject::Overrun() {
    if (hitResult != 5)
        return false;
    Die();
    return true;
}

bool NimbelObject::OwnerHurt() const {
    return fighter != nullptr && fighter->IsInHurtAction();
}

// Without an owner the answer is 0, so callers can compare it without a null check of their own.
int16_t NimbelObject::OwnerAction() const {
    return fighter != nullptr ? fighter->action : int16_t{0};
}

int16_t NimbelObject::OwnerSequence() const {
    return fighter != nullptr ? fighter->sequenceIndex : int16_t{0};
}

// Ends the object at n or less, so a live object keeps an alpha of at least 1: with n = 20, 21
// becomes 1 and 20 ends it.
bool NimbelObject::FadeAtMost(int32_t n) {
    if (Alpha(*this) <= n) {
        Die();
        return false;
    }
    SetAlpha(*this, Alpha(*this) - n);
    return true;
}

bool NimbelObject::FadeBelow(int32_t n) {
    return shared_objects::FadeOut(*this, n);
}

// Blue is kept while red, green and alpha drop by n. Only alpha is tested, so below must be at
// least n to keep alpha from wrapping; red and green may wrap when they start lower than alpha.
bool NimbelObject::FadeRedGreen(int32_t n, int32_t below) {
    if (Alpha(*this) < below) {
        Die();
        return false;
    }
    const uint8_t red = LowerByte(colour, 16, n);
    const uint8_t green = LowerByte(colour, 8, n);
    const uint8_t alpha = LowerByte(colour, 24, n);
    colour = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
             (colour & 0xFFu);
    return true;
}

// The horizontal distance is multiplied by direction, making the angle relative to the facing: a
// point level with the object and 100 ahead gives 0 on either side, one 100 ahead and 100 up gives
// -45. Without a target the result is 0 as well.
float NimbelObject::AimAtOpponentPoint() const {
    if (target == nullptr)
        return 0.0f;
    return -Atan2Deg(target->y + kHomeHeight - y, (target->x - x) * static_cast<float>(direction));
}

// The cast is unchecked and relies on both creation calls yielding Nimbel's own object type; a
// null result passes through it as null.
NimbelObject* NimbelObject::Make(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer, float p0,
                                 float p1, float p2, float p3, bool child) {
    const float values[] = {p0, p1, p2, p3};
    CharacterObjectExBase* made = child ? CreateChildObject(newAction, atX, atY, facing, layer, values, 4)
                                        : CreateObject(newAction, atX, atY, facing, layer, values, 4);
    return static_cast<NimbelObject*>(made);
}

NimbelObject* NimbelObject::MakeChild(int16_t newAction, uint8_t layer, float p0, float p1, float p2, float p3) {
    return Make(newAction, x, y, direction, layer, p0, p1, p2, p3, true);
}

// Counts only while a hit is registered. With period 5 the fifth call after the hit clears
// hitResult, letting the object hit again, and the count restarts from 0.
void NimbelObject::RearmEvery(int16_t period, int counter) {
    if (hitResult == 0)
        return;
    if (++objectCounters[counter] >= period) {
        objectCounters[counter] = 0;
        hitResult = 0;
    }
}

void NimbelObject::OwnerSound(int32_t slot) const {
    if (fighter != nullptr)
        fighter->PlayCharacterSE(slot);
}

// The index counts from card 100, so kCard214 (2) reads the level of card 102. Without an owner
// the level is 0.
int32_t NimbelObject::CardLevel(int index) const {
    return fighter != nullptr ? fighter->skillLevels[index] : 0;
}

// ---- The striker's shared steps ----

void NimbelObject::StartTether() {
    // This first rotation points at the opponent; Tether replaces it with the direction to the
    // parent on its first full step.
    if (target != nullptr)
        rotationZ = -Atan2Deg(target->y + kHomeHeight - y, target->x - x);
    if (parent == nullptr)
        return;
    objectValues[0] = SquareF(parent->x - x);
    objectValues[1] = SquareF(parent->y - y);
    objectValues[2] = SqrtF(objectValues[0] + objectValues[1]);
    // The length becomes a scale: a parent 512 away gives 2.0.
    scaleX = objectValues[2] * kTetherSpriteScale;
}

// Pins one end 100 above the owner's position and stretches the sprite to the parent. It ends,
// returning true, once the parent is gone or has reached endSequence.
bool NimbelObject::Tether(int16_t endSequence) {
    if (fighter != nullptr) {
        x = fighter->x;
        y = fighter->y + kHomeHeight;
    }
    if (parent == nullptr) {
        Die();
        return true;
    }
    const float dx = parent->x - x;
    const float dy = parent->y - y;
    // Facing left, the angle is mirrored and turned by 180, so a parent level and straight ahead
    // gives 360, a full turn, just as it gives 0 facing right.
    rotationZ = direction > 0 ? -Atan2Deg(dy, dx) : Atan2Deg(dy, dx) + 180.0f;
    objectValues[0] = SquareF(dx);
    objectValues[1] = SquareF(dy);
    objectValues[2] = SqrtF(objectValues[0] + objectValues[1]);
    scaleX = objectValues[2] * kTetherSpriteScale;
    if (parent->sequenceIndex == endSequence) {
        Die();
        return true;
    }
    return false;
}

void NimbelObject::FaceOwner() {
    if (fighter == nullptr)
        return;
    // At exactly the owner's x neither branch applies and the old facing stays.
    if (x - fighter->x > 0.0f)
        direction = -1;
    else if (x - fighter->x < 0.0f)
        direction = 1;
}

// Call once when the return begins: it zeroes the speed that ReturnHome builds up, so repeating it
// each frame would hold the object back.
void NimbelObject::HeadHome() {
    layer = kBehind;
    FaceOwner();
    objectValues[0] = 0.0f;
}

// Aims afresh on each call, so it follows a moving owner. It only sets the speeds; the caller
// moves the object, and only if the result is false.
bool NimbelObject::ReturnHome() {
    if (fighter == nullptr) {
        Die();
        return true;
    }
    const float homeX = fighter->x;
    const float homeY = fighter->y + kHomeHeight;
    const float angle = -Atan2Deg(homeY - y, homeX - x);
    objectValues[2] = angle;
    // The speed grows by 2 per call from HeadHome's 0 and reaches the limit of 20 on the tenth.
    objectValues[0] = std::min(objectValues[0] + 2.0f, kHomeTop);
    SpeedsFrom(angle, objectValues[0]);
    FaceOwner();
    if (AbsF(homeX - x) < kHomeReach && AbsF(homeY - y) < kHomeReach) {
        Die();
        return true;
    }
    return false;
}

void NimbelObject::FlyHome() {
    if (!ReturnHome())
        WorldMove();
}

void NimbelObject::KnockedAwayFall(int32_t fade, bool directional) {
    // The clamp comes before gravity, so the object can move down at 5.5 in a step though the
    // limit is 5.
    vx = std::clamp(vx, -kFallSpeedLimit, kFallSpeedLimit);
    vy = std::clamp(vy, -kFallSpeedLimit, kFallSpeedLimit);
    vy -= 0.5f;
    if (directional)
        DirectionalMove();
    else
        WorldMove();
    rotationZ += 15.0f;
    FadeBelow(fade);
}

void NimbelObject::StreakStep() {
    scaleX += 0.01f;
    scaleY *= 0.8f;
    // From a scaleY of 1.0 this is reached on the fourteenth call; the object then ends without
    // moving.
    if (scaleY <= 0.05f) {
        Die();
        return;
    }
    SpeedsFrom(P(0), 15.0f);
    DirectionalMove();
}

// Unlike FadeAtMost, an alpha equal to n still drops to 0, and the object ends on the next call.
bool NimbelObject::FadeGreenBlue(int32_t n) {
    if (Alpha(*this) < n) {
        Die();
        return false;
    }
    shared_objects::DarkenColour(*this, 0, n, n);
    SetAlpha(*this, Alpha(*this) - n);
    return true;
}

void NimbelObject::StartGlow(float scale) {
    shared_objects::SetScale(*this, scale);
    rotationX = 70.0f + static_cast<float>(Dice(5));
    rotationZ = static_cast<float>(Dice(360));
    // Starts invisible; UpdateGlow brings the alpha up by 30 a call, reaching 255 on the ninth.
    SetAlpha(*this, 0);
}

// While the parent is in activeSequence the glow follows it and pulses, growing by 0.1 and falling
// back to drop once past limit. A missing parent ends it at once, without a fade.
void NimbelObject::UpdateGlow(int16_t activeSequence, float limit, float drop) {
    rotationZ += 25.0f;
    if (parent == nullptr) {
        Die();
        return;
    }
    if (parent->sequenceIndex == activeSequence) {
        x = parent->x;
        y = parent->y;
        scaleX += 0.1f;
        if (scaleX > limit)
            scaleX = drop;
        scaleY = scaleX;
        SetAlpha(*this, std::min(255, Alpha(*this) + 30));
        return;
    }
    // Once the parent leaves that sequence the glow stays where it is and widens in x only. From
    // full alpha twelve calls leave 15, and the thirteenth ends it.
    scaleX += 0.1f;
    FadeRedGreen(20, 20);
}
