/*
 * Gives an object its start values when its action is set, then runs one handler for that action
 * each frame. OnActionStart clears the old state and makes sure the parameter cells exist before
 * any start function reads or writes them. It then tries the table here, the starters of the
 * object families and finally the framework. Update picks the handler by the same action number.
 * The small methods at the end are the vocabulary of those handlers: several return a bool that
 * says whether the object has just ended, and the handler must stop when it has.
 */
#include "fighters/quessa/quessa_object.h"

#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/random.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

using StartValues = void (*)(QuessaObject&);

struct ObjectStart {
    int16_t action;
    StartValues values;
};

void EnterChosen(QuessaObject& o) {
    shared_objects::EnterChosenSequence(o);
}

// 800: the star shot; its spinning stars (2..5) and debris (7) come from its bursts.
void Start800(QuessaObject& o) {
    SetScale(o, 2.0f);
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    EnterChosen(o);
    // Read only after EnterChosen, which settles the sequence; the variant tests below depend on
    // it.
    const int16_t s = o.sequenceIndex;
    if (s == 0 && o.P(3) != 0.0f)
        o.AttachTrail(989, 15.0f, 5, 1, 2);
    if (s >= 2 && s <= 5)
        SetScale(o, 1.0f);
    if (s == 7) {
        // A roll of 50 gives a scale of 2.5. The roll for P1 replaces the spawner's value, while
        // P0 keeps the spawned angle, unlike the debris of 801, which rolls that too.
        SetScale(o, 2.0f + 0.01f * DiceF(200));
        o.rotationZ = DiceF(360);
        o.P(1) = 10.0f + 0.1f * DiceF(15);
    }
}

// 801: the homing orb, its puffs (2), bursts (3, 4), debris (5) and rings (6, 7).
void Start801(QuessaObject& o) {
    o.hitCounter = 1;
    EnterChosen(o);
    switch (o.sequenceIndex) {
        case 0:
        case 1:
            o.AttachTrail(989, 20.0f, 6, 2, 2);
            break;
        case 2:
            // Spreads the puff around the given angle: a roll of 0 turns it to P0 - 40, a roll of
            // 40 leaves it at P0.
            o.rotationZ = o.P(0) + DiceF(80) - 40.0f;
            break;
        case 3:
            o.hitCounter = 3;
            break;
        case 4:
            o.hitCounter = 5;
            break;
        case 5:
            SetScale(o, 2.0f + 0.01f * DiceF(200));
            o.rotationZ = DiceF(360);
            o.P(1) = 10.0f + 0.1f * DiceF(15);
            o.P(0) = DiceF(360);
            break;
        default:
            break;
    }
}

// 802: the flask, lobbed by its charge P1; its blast (1), debris (2, 3) and ring (4).
void Start802(QuessaObject& o) {
    o.hitCounter = 1;
    EnterChosen(o);
    const int16_t s = o.sequenceIndex;
    if (s == 0) {
        // Both speeds gain 6 per unit of charge, so a stronger throw is faster and flatter: charge
        // 0 gives (6, 12.5), charge 1 gives (12, 18.5).
        o.vx = 6.0f * o.P(1) + 6.0f;
        o.vy = 6.0f * o.P(1) + 12.5f;
    }
    if (s == 2 || s == 3) {
        // Centred on zero, so the value can take either sign: a roll of 5 gives 0, a roll of 2
        // gives -3.
        o.objectValues[0] = DiceF(10) - 5.0f;
        SetScale(o, 1.0f + 0.01f * DiceF(200));
        o.rotationZ = DiceF(360);
        // From here P1 is no longer the charge but a rolled value of 15 or a little more; a roll
        // of 10 gives 16.
        o.P(1) = 15.0f + 0.1f * DiceF(15);
        o.P(0) = DiceF(360);
    }
}

// 803: the beam; its body (4) makes its root and tip flares (3, 5) as children.
void Start803(QuessaObject& o) {
    o.hitCounter = 10;
    EnterChosen(o);
    const int16_t s = o.sequenceIndex;
    if (s <= 2)
        o.pivotOffsetX = -40.0f;
    // Only the body makes children. Their third parameter starts them in sequences 3 and 5, which
    // skip this branch, so the flares make no further objects.
    if (s == 4) {
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
        o.scaleX = 1.0f;
        o.hitCounter = 10;
        const float root[] = {0.0f, 0.0f, 3.0f};
        const float tip[] = {0.0f, 0.0f, 5.0f};
        o.CreateChildObject(803, o.x, o.y, o.direction, 1, root, 3);
        o.CreateChildObject(803, o.x, o.y, o.direction, 1, tip, 3);
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
        o.objectValues[2] = 35.0f;
    }
}

// Unlike the other start functions for thrown objects, this one does not call EnterChosen, so P2
// is not applied here.
void Start804(QuessaObject& o) {
    o.hitCounter = 1;
}

// 809: a half-clear still picture of the object pattern (no move of hers throws it, and it has no
// per-frame code of its own: it plays its sequence where it was put).
void Start809(QuessaObject& o) {
    // P1 serves as the scale here, not as a speed.
    SetScale(o, o.P(1));
    shared_objects::SetAlpha(o, 128);
    EnterChosen(o);
    o.rotationZ = o.P(0);
}

// 810: the dash skill's trailing star.
void Start810(QuessaObject& o) {
    o.rotationZ = DiceF(360);
    EnterChosen(o);
    // Sizes vary from half scale upward: a roll of 25 gives 0.75.
    SetScale(o, 0.5f + 0.01f * DiceF(50));
}

// 848: the hand glows; their sparks (2) spin one way or the other.
void Start848(QuessaObject& o) {
    o.rotationZ = o.P(0);
    EnterChosen(o);
    if (o.sequenceIndex == 2) {
        o.rotationZ = o.P(0);
        o.objectValues[1] = DiceF(100) >= 50.0f ? -1.0f : 1.0f;
    }
}

// 849: the dash skill's flare.
void Start849(QuessaObject& o) {
    o.rotationZ = o.P(0);
    EnterChosen(o);
    const int16_t s = o.sequenceIndex;
    if (s == 2)
        SetScale(o, 2.0f);
    // Only these three variants take the skill index and five hits here; the others leave both
    // fields as they were.
    if (s >= 3 && s <= 5) {
        o.skillIndex = 5;
        o.hitCounter = 5;
    }
}

// 998: the guard glint.
void Start998(QuessaObject& o) {
    shared_objects::StartGuardFlash(o);
}

// 999: the scenario object; its sequence 4 flies.
void Start999(QuessaObject& o) {
    EnterChosen(o);
    if (o.sequenceIndex == 4) {
        // P0 and P1 are the two velocity components here, not an angle and a speed.
        o.vx = o.P(0);
        o.vy = o.P(1);
    }
}

// Rows are reached only for actions within kFirstOwnAction..kLastOwnAction, since OnActionStart
// tests that range first.
constexpr ObjectStart kObjectStarts[] = {
    {800, Start800}, {801, Start801}, {802, Start802}, {803, Start803}, {804, Start804}, {809, Start809},
    {810, Start810}, {848, Start848}, {849, Start849}, {998, Start998}, {999, Start999},
};

// Returns a pointer into the constant table, so it stays valid. Null is an ordinary result: it
// sends OnActionStart on to the family starters.
const ObjectStart* FindStart(int16_t action) {
    for (const ObjectStart& row : kObjectStarts)
        if (row.action == action)
            return &row;
    return nullptr;
}

using Handler = void (QuessaObject::*)();

struct ObjectHandler {
    int16_t action;
    Handler update;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &QuessaObject::UpdateStarShot},
    {801, &QuessaObject::UpdateHomingOrb},
    {802, &QuessaObject::UpdateFlask},
    {803, &QuessaObject::UpdateBeam},
    {804, &QuessaObject::UpdateShard},
    {848, &QuessaObject::UpdateHandGlow},
    {810, &QuessaObject::UpdateSparkle},
    {811, &QuessaObject::UpdateBurstCannon},
    {812, &QuessaObject::UpdateBlade},
    {817, &QuessaObject::UpdateCanister},
    {849, &QuessaObject::UpdateSkillGlow},
    {820, &QuessaObject::UpdateBottle},
    {821, &QuessaObject::UpdatePillarFlask},
    {822, &QuessaObject::UpdateFusedBomb},
    {825, &QuessaObject::UpdateCurvingOrb},
    {826, &QuessaObject::UpdateGreatBeam},
    {827, &QuessaObject::UpdateBladeBall},
    {850, &QuessaObject::UpdateHandLaser},
    {851, &QuessaObject::UpdateSweepingLaser},
    {852, &QuessaObject::UpdateThickLaser},
    {853, &QuessaObject::UpdateAimedLaser},
    {854, &QuessaObject::UpdateOrbCircle},
    {855, &QuessaObject::UpdateDashGlow},
    {856, &QuessaObject::UpdateCirclingOrbs},
    {857, &QuessaObject::UpdateGiant},
    {858, &QuessaObject::UpdateHomingStar},
    {859, &QuessaObject::UpdateFallingStar},
    {861, &QuessaObject::UpdateWheel},
    {862, &QuessaObject::UpdateBomb},
    {863, &QuessaObject::UpdatePausedBomb},
    {864, &QuessaObject::UpdateGiantBomb},
    {865, &QuessaObject::UpdateSatellites},
    {869, &QuessaObject::UpdateGiantLaser},
    {900, &QuessaObject::UpdateStoryOrb},
    {910, &QuessaObject::UpdateComet},
    {920, &QuessaObject::UpdateStoryBeam},
    {970, &QuessaObject::UpdateChargeParticle},
    {998, &QuessaObject::UpdateGuardGlint},
    {999, &QuessaObject::UpdateScenarioCarrier},
    {990, &QuessaObject::UpdateBackdrop},
};

// This id lies inside the range of own actions yet has no row in either table, so it passes
// through both lookups and is caught by the separate tests after them. A row for it in
// kObjectHandlers would bypass the emitter.
constexpr int16_t kSparkleEmitter = 980;

}  // namespace

void QuessaObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        if (const ObjectStart* row = FindStart(action)) {
            row->values(*this);
            return;
        }
        // The starters are asked in turn and the first that returns true ends the search, so each
        // must return false for ids it does not own.
        if (StartRisingSkillObject() || StartHeldShotObject() || StartSpellCardObject() ||
            StartLaterSpellCardObject() || StartOrbitObject() || StartStoryObject())
            return;
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void QuessaObject::Update() {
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
        // The emitter's update can end the object, so the animation steps only while it is still
        // alive. Table handlers take care of their own animation step.
        if (alive != 0)
            Animate();
        return;
    }
    UpdateCommonAction();
}

// Returns a reference, so a handler's write stays for later frames, and a changed P0 or P1 steers
// the next Aim. The index is cast to size_t, so it must not be negative.
float& QuessaObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void QuessaObject::Die() {
    shared_objects::End(*this);
}

// Sets the velocity only; the position changes when Move is called afterwards.
void QuessaObject::Aim() {
    SetVelocityByAngle(P(0), P(1));
}

void QuessaObject::Aim(float speed) {
    SetVelocityByAngle(P(0), speed);
}

// Only x is mirrored by direction, so vx counts as forward speed: with direction -1 and vx 6, x
// drops by 6. The factor scales this step alone and leaves vy unchanged.
void QuessaObject::Move(float yFactor) {
    x += static_cast<float>(direction) * vx;
    y += yFactor * vy;
}

bool QuessaObject::Animate() {
    if (StepAnimation()) {
        Die();
        return false;
    }
    return true;
}

// Tests before it subtracts, so alpha cannot go below zero while b is no larger than a. With a and
// b both 20, an alpha of 50 goes to 30, then 10, and the third call ends the object.
bool QuessaObject::Fade(int32_t a, int32_t b) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < a) {
        Die();
        return false;
    }
    shared_objects::SetAlpha(*this, alpha - b);
    return true;
}

void QuessaObject::TakeColour(int32_t red, int32_t green, int32_t blue) {
    const auto byte = [this](int shift, int32_t amount) {
        // The mask keeps a borrow inside its own byte: 0x10 less 0x20 becomes 0xF0, and the
        // neighbouring channels and the top byte stay untouched.
        const uint32_t value = ((colour >> shift) - static_cast<uint32_t>(amount)) & 0xFFu;
        colour = (colour & ~(0xFFu << shift)) | value << shift;
    };
    byte(16, red);
    byte(8, green);
    byte(0, blue);
}

// Counts calls only while a contact is recorded. With n = 5 the fifth such call clears the result
// and restarts the count. The handler must keep counter c free for this use, or the interval
// shifts.
void QuessaObject::RearmEvery(int16_t n, int c, bool oneHit) {
    if (hitResult == 0)
        return;
    if (++objectCounters[c] < n)
        return;
    objectCounters[c] = 0;
    hitResult = 0;
    if (oneHit)
        hitCounter = 1;
}

// Reacts to kHitGrazed alone and gives one hit back to the counter; any other result stays for
// RearmEvery to clear.
void QuessaObject::RearmGuarded() {
    if (hitResult == kHitGrazed) {
        hitResult = 0;
        ++hitCounter;
    }
}

bool QuessaObject::Shatter(int32_t mode, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(mode, a, b))
        return false;
    Die();
    return true;
}

bool QuessaObject::CulledA() {
    // The limits themselves are still inside: x = 1380 survives, 1380.5 does not.
    if (x < -100.0f || x > 1380.0f || y < -100.0f || y > 1000.0f) {
        Die();
        return true;
    }
    return false;
}

bool QuessaObject::CulledB() {
    // Leaves 60 more units at the top than CulledA: at y = 1030 an object survives here but ends
    // there.
    if (x < -100.0f || x > 1380.0f || y < -100.0f || y > 1060.0f) {
        Die();
        return true;
    }
    return false;
}

bool QuessaObject::FloorReaches(float height) const {
    return GetFloorHeight() >= height;
}

bool QuessaObject::Entered(int16_t s) const {
    return sequenceIndex == s && shared_objects::SequenceJustBegun(*this);
}

int16_t QuessaObject::OwnerAction() const {
    return ownerFighter != nullptr ? ownerFighter->action : int16_t{-1};
}

int16_t QuessaObject::OwnerSequence() const {
    return ownerFighter != nullptr ? ownerFighter->sequenceIndex : int16_t{-1};
}

// Gives whole numbers from 0 to n - 1. n must not be zero, because the remainder would be
// undefined.
float QuessaObject::U32Mod(uint32_t n) {
    return static_cast<float>(RandomU32() % n);
}

void QuessaObject::SetRedGreen(int32_t value) {
    // Only the low byte counts, so 256 becomes 0 and 300 becomes 44. The mask below keeps the top
    // byte and blue.
    const uint32_t byte = static_cast<uint32_t>(value) & 0xFFu;
    colour = (colour & 0xFF0000FFu) | byte << 16 | byte << 8;
}

void QuessaObject::DimWhileGreen(int32_t step) {
    // Stops short of zero when step does not divide green: 25 with step 10 goes to 15, then 5, and
    // stays. Red is not tested, so it wraps if it is smaller than step.
    if (Green() >= step)
        TakeColour(step, step, 0);
}

void QuessaObject::PlayOwnerSound(int32_t slot) {
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(slot);
}

bool QuessaObject::Debris(float slow, float slowest, int32_t fade) {
    // The speed is set from P1 before P1 is lowered, so the slowdown shows from the next frame on.
    Aim();
    P(1) = std::max(slowest, P(1) - slow);
    Move(0.25f);
    shared_objects::AddScale(*this, 0.01f);
    return Fade(fade, fade);
}

void QuessaObject::PlaceAtOwner(float dx, float dy) {
    if (ownerFighter == nullptr)
        return;
    // Uses this object's direction, not the owner's, to mirror dx. Without an owner the object
    // stays where it is.
    x = ownerFighter->x + dx * static_cast<float>(direction);
    y = ownerFighter->y + dy;
}

bool QuessaObject::FadeWithRedGreen(int32_t a, int32_t b) {
    // A negative b stands for "same as a"; 0 is a real value that leaves alpha and colour alone
    // but still ends the object below a.
    if (b < 0)
        b = a;
    TakeColour(b, b, 0);
    return Fade(a, b);
}

void QuessaObject::MakeCopy(uint8_t layer, float p0, float p1, float p2, float p3) {
    // The third value is the sequence to start in, and since the action is the same, it is what
    // makes the copy a different variant.
    const float params[] = {p0, p1, p2, p3};
    CreateObject(action, x, y, direction, layer, params, 4);
}

void QuessaObject::MakeChild(uint8_t layer, float p0, float p1, float p2, float p3) {
    const float params[] = {p0, p1, p2, p3};
    CreateChildObject(action, x, y, direction, layer, params, 4);
}

void QuessaObject::MakeOwnerCopy(uint8_t layer, float p0, float p1, float p2, float p3) {
    // Without an owner no copy is made, and the caller is not told.
    if (ownerFighter != nullptr)
        ownerFighter->SpawnObject(action, x, y, direction, layer, p0, p1, p2, p3);
}
