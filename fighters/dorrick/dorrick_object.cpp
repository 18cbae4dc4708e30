/*
 * Starts and drives the objects Dorrick puts on the stage, picking the code by action number.
 * OnActionStart resets the object, makes sure its parameter cells exist and runs the matching row
 * of a start table; Update looks the number up in a second table and calls the handler found
 * there. Numbers without a row fall through to a few special cases and then to the shared
 * behaviour. The other methods are tools for those handlers, and several can end the object. Their
 * results differ: true from LeftStage or Overrun means it has ended, while false means so from the
 * fades and RideOwnerIn.
 */
#include "fighters/dorrick/dorrick_object.h"

#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

using StartValues = void (*)(DorrickObject&);

// Every own action with start values takes its start sequence from P2 first.
struct ObjectStart {
    int16_t action;
    StartValues values;
};

// 1 + RandomInt(50) hundredths, one draw for both scales.
void RandomGrowth(DorrickObject& o) {
    // A draw of 25 gives a scale of 1.25, so the object is never smaller than its normal size.
    SetScale(o, 1.0f + 0.01f * DiceF(50));
}

void Start800(DorrickObject& o) {
    o.rotationZ = o.P(0);
    // Must come before the tests below, since they branch on the sequence it selects.
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0)
        o.hitCounter = 1;
    else if (o.sequenceIndex == 1)
        RandomGrowth(o);
    else if (o.sequenceIndex == 2)
        o.hitCounter = 3;
}

void Start801(DorrickObject& o) {
    // The default for every sequence; only 12 replaces it, with 3.
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 2:
            o.objectValues[0] = 0.7f;
            break;
        case 6:
            o.SetVelocityByAngle(o.P(0), o.P(1));
            break;
        case 8:
            o.objectValues[0] = 0.5f;
            o.SetVelocityByAngle(o.P(0), o.P(1));
            RandomGrowth(o);
            break;
        case 10:
            RandomGrowth(o);
            // Shifts the draw so that it can fall on either side of zero: a 2 gives -3.0 and a 7
            // gives 2.0.
            o.objectValues[0] = DiceF(10) - 5.0f;
            break;
        case 12:
            o.ay = 1.0f;
            o.hitCounter = 3;
            // Here P0 and P1 are the two velocity components themselves, not an angle and a speed
            // as in sequences 6 and 8.
            o.vx = o.P(0);
            o.vy = o.P(1);
            break;
        default:
            break;
    }
}

void Start848(DorrickObject& o) {
    shared_objects::EnterChosenSequence(o);
    const Dorrick* owner = o.fighter;
    switch (o.sequenceIndex) {
        case 5:
        case 8:
            SetScale(o, 0.2f);
            // Records where the object stands relative to its owner at the start. Without an owner
            // the two cells keep what they held before.
            if (owner != nullptr) {
                o.objectValues[0] = o.x - owner->x;
                o.objectValues[1] = o.y - owner->y;
            }
            o.hitCounter = o.sequenceIndex == 5 ? 4 : 0;
            break;
        case 7:
            // P1 serves as a switch here: only exactly 1.0 enlarges the object, any other value
            // leaves the scale alone.
            if (o.P(1) == 1.0f)
                SetScale(o, 1.5f);
            break;
        case 9:
        case 12:
            o.hitCounter = 0;
            o.objectCounters[0] = 1;
            break;
        case 10:
            o.objectCounters[0] = 1;
            // The third parameter is the start sequence, so the child is another 848 that begins
            // in sequence 11. That case creates nothing, which ends the chain after one child.
            o.Child(848, 0.0f, 0.0f, 11.0f);
            break;
        case 11:
            o.rotationY = 70.0f;
            o.objectCounters[0] = 1;
            break;
        case 13:
            o.objectCounters[0] = 1;
            o.objectValues[0] = 5.0f + DiceF(10);
            o.rotationX = 50.0f + DiceF(80);
            // Centred on zero: a draw of 0 gives -40 degrees, a draw of 40 gives 0.
            o.rotationY = DiceF(80) - 40.0f;
            o.rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

void Start998(DorrickObject& o) {
    shared_objects::StartGuardFlash(o);
}

// The rows hold plain function pointers, so member functions are wrapped in lambdas that capture
// nothing. The search stops at the first match, so a second row with the same number would never
// run.
constexpr ObjectStart kObjectStarts[] = {
    {800, Start800},
    {801, Start801},
    {810, [](DorrickObject& o) { o.Start236Object(); }},
    {811, [](DorrickObject& o) { o.Start236Object(); }},
    {812, [](DorrickObject& o) { o.Start236Object(); }},
    {815, [](DorrickObject& o) { o.Start22Object(); }},
    {816, [](DorrickObject& o) { o.Start22Object(); }},
    {817, [](DorrickObject& o) { o.Start22Object(); }},
    {820, [](DorrickObject& o) { o.Start623Object(); }},
    {821, [](DorrickObject& o) { o.Start623Object(); }},
    {822, [](DorrickObject& o) { o.Start623Object(); }},
    {825, [](DorrickObject& o) { o.Start214Object(); }},
    {826, [](DorrickObject& o) { o.Start214Object(); }},
    {827, [](DorrickObject& o) { o.Start214Object(); }},
    {830, [](DorrickObject& o) { o.Start421Object(); }},
    {831, [](DorrickObject& o) { o.Start421Object(); }},
    {832, [](DorrickObject& o) { o.Start421Object(); }},
    {848, Start848},
    {850, [](DorrickObject& o) { o.StartSpell200Object(); }},
    {851, [](DorrickObject& o) { o.StartSpell200Object(); }},
    {852, [](DorrickObject& o) { o.StartSpell202Object(); }},
    {853, [](DorrickObject& o) { o.StartSpell202Object(); }},
    {854, [](DorrickObject& o) { o.StartSpell204Object(); }},
    {855, [](DorrickObject& o) { o.StartSpell204Object(); }},
    {856, [](DorrickObject& o) { o.StartSpell206Object(); }},
    {857, [](DorrickObject& o) { o.StartSpell206Object(); }},
    {860, [](DorrickObject& o) { o.StartSpell210Object(); }},
    {861, [](DorrickObject& o) { o.StartSpell210Object(); }},
    {862, [](DorrickObject& o) { o.StartSpell210Object(); }},
    {863, [](DorrickObject& o) { o.StartSpell210Object(); }},
    {890, [](DorrickObject& o) { o.StartSpell200Object(); }},
    {900, [](DorrickObject& o) { o.StartStoryObject(); }},
    {910, [](DorrickObject& o) { o.StartStoryObject(); }},
    {970, [](DorrickObject& o) { o.StartStoryObject(); }},
    {998, Start998},
};

using Handler = void (DorrickObject::*)();

// Unlike the start rows, these hold pointers to member functions without parameters, which Update
// calls on the object itself.
struct ObjectHandler {
    int16_t action;
    Handler update;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &DorrickObject::UpdateShotB},          {801, &DorrickObject::UpdateShotC},
    {810, &DorrickObject::Update236Object},      {811, &DorrickObject::Update236Object},
    {812, &DorrickObject::Update236Object},      {815, &DorrickObject::Update22Object},
    {816, &DorrickObject::Update22Object},       {817, &DorrickObject::Update22Object},
    {820, &DorrickObject::Update623Object},      {821, &DorrickObject::Update623Object},
    {822, &DorrickObject::Update623Object},      {825, &DorrickObject::Update214Object},
    {826, &DorrickObject::Update214Object},      {827, &DorrickObject::Update214Object},
    {830, &DorrickObject::Update421Object},      {831, &DorrickObject::Update421Object},
    {832, &DorrickObject::Update421Object},      {848, &DorrickObject::UpdateNormalsObject},
    {850, &DorrickObject::UpdateSpell200Object}, {851, &DorrickObject::UpdateSpell200Object},
    {852, &DorrickObject::UpdateSpell202Object}, {853, &DorrickObject::UpdateSpell202Object},
    {854, &DorrickObject::UpdateSpell204Object}, {855, &DorrickObject::UpdateSpell204Object},
    {856, &DorrickObject::UpdateSpell206Object}, {857, &DorrickObject::UpdateSpell206Object},
    {860, &DorrickObject::UpdateSpell210Object}, {861, &DorrickObject::UpdateSpell210Object},
    {862, &DorrickObject::UpdateSpell210Object}, {863, &DorrickObject::UpdateSpell210Object},
    {890, &DorrickObject::UpdateSpell200Object}, {900, &DorrickObject::UpdateStoryObject},
    {910, &DorrickObject::UpdateStoryObject},    {970, &DorrickObject::UpdateStoryObject},
};

// This number lies inside the range of own actions but has no row in either table, so both
// searches run through without a match and the later test for it is reached. Adding a row for it
// would cut the emitter code off.
constexpr int16_t kSparkleEmitter = 980;
constexpr int16_t kScenarioProp = 999;
constexpr float kGuardFlashSpin = 1.0f;

}  // namespace

void DorrickObject::OnActionStart() {
    // The order matters: clearing comes first so that it cannot wipe the start values, and the
    // parameter cells must exist before a start row reads them through P.
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectStart& row : kObjectStarts) {
            if (row.action == action) {
                row.values(*this);
                return;
            }
        }
    }
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    // Also reached by own actions without a start row, such as the scenario prop.
    OnCommonActionStart();
}

void DorrickObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (handler.action == action) {
                (this->*handler.update)();
                // Returns at once because the handler may have ended the object; nothing here
                // touches it afterwards.
                return;
            }
        }
        // Its update takes a spin argument, so it does not fit the handler table and is called by
        // hand, although its start values come from the start table.
        if (action == kGuardFlash) {
            shared_objects::UpdateGuardFlash(*this, kGuardFlashSpin);
            return;
        }
        if (action == kScenarioProp) {
            // Scenery a scenario puts down: it stays where it was put until the objects are
            // released.
            return;
        }
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        // The emitter's own update may have ended the object, in which case its animation must not
        // be stepped again.
        if (alive != 0)
            StepDieAtEnd();
        return;
    }
    // The framework's shared objects; an own action without behaviour (819, which attack 322 asks
    // for, 941 of story cards 16..19) is disarmed and ends there at once instead of standing on
    // the stage until the next reset.
    UpdateCommonAction();
}

// The index must not be negative: the cast to size_t would turn -1 into a huge index.
float& DorrickObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void DorrickObject::Die() {
    shared_objects::End(*this);
}

bool DorrickObject::FadeOutBy(int32_t n) {
    // The test is strict, so alpha equal to n drops to 0 and the object lives until the next call.
    // With n at 10, an alpha of 20 goes to 10, then 0, and the third call ends it.
    if (Alpha(*this) < n) {
        SetAlpha(*this, 0);
        Die();
        return false;
    }
    SetAlpha(*this, Alpha(*this) - n);
    return true;
}

bool DorrickObject::StepDieAtEnd() {
    return shared_objects::StepEndOnWrap(*this);
}

void DorrickObject::Child(int16_t childAction, float p0, float p1, float p2) {
    shared_objects::Spawn(*this, childAction, x, y, direction, 1, p0, p1, p2);
}

DorrickObject* DorrickObject::Make(int16_t newAction, float atX, float atY, int8_t facing, int32_t layer,
                                   std::initializer_list<float> values, bool child) {
    // The values are passed as a pointer and a count into the caller's list, which lives only as
    // long as the calling expression. The layer is cut to a byte, so 256 would become 0.
    const auto count = static_cast<int32_t>(values.size());
    const auto drawLayer = static_cast<uint8_t>(layer);
    CharacterObjectExBase* made = child
                                      ? CreateChildObject(newAction, atX, atY, facing, drawLayer, values.begin(), count)
                                      : CreateObject(newAction, atX, atY, facing, drawLayer, values.begin(), count);
    // A null result stays null through the cast, so callers must test it before use. The cast
    // itself does not check the object's type.
    return static_cast<DorrickObject*>(made);
}

int32_t DorrickObject::CardLevel() const {
    // A negative skill index stands for no card and must be caught before it is used as an array
    // index.
    if (fighter == nullptr || skillIndex < 0)
        return 0;
    return fighter->skillLevels[skillIndex];
}

void DorrickObject::OwnerSound(int32_t slot) const {
    if (fighter != nullptr)
        fighter->PlayCharacterSE(slot);
}

bool DorrickObject::LeftStage() {
    // The limits themselves are still inside: an x of exactly 1380 stays, anything beyond it ends
    // the object.
    if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
        Die();
        return true;
    }
    return false;
}

bool DorrickObject::FadeDownTo(int32_t n) {
    // Ends one call sooner than FadeOutBy when alpha is a multiple of n: with n at 10, an alpha of
    // 20 goes to 10 and the second call ends it. Alpha is not set to 0 first.
    if (Alpha(*this) <= n) {
        Die();
        return false;
    }
    SetAlpha(*this, Alpha(*this) - n);
    return true;
}

int32_t DorrickObject::Channel(int shift) const {
    return static_cast<int32_t>((colour >> shift) & 0xFFu);
}

void DorrickObject::LowerChannel(int shift, int32_t n) {
    // Masking after the subtraction keeps the result within one byte: 5 lowered by 10 gives 251.
    // The line below clears only that byte before putting it back, so no borrow reaches the
    // neighbouring channels.
    const uint32_t lowered = static_cast<uint32_t>(Channel(shift) - n) & 0xFFu;
    colour = (colour & ~(0xFFu << shift)) | lowered << shift;
}

bool DorrickObject::Overrun() {
    if (hitResult != kHitClashOverrun)
        return false;
    Die();
    return true;
}

void DorrickObject::MaskAt(float atX, float atY, float maskScaleX, float maskScaleY) {
    constexpr int16_t kMaskAction = 990;
    // Overwrites value cell 4, so a handler that calls this cannot keep anything else there.
    objectValues[4] = atY;
    PlaceMaskSprite(*this, kMaskAction, atX, atY, maskScaleX, maskScaleY);
}

float DorrickObject::FramePointX() const {
    if (fighter == nullptr)
        return x;
    // Mirrored by this object's facing, not the owner's: with the owner at 400, a point of 30 and
    // a direction of -1, the result is 370.
    return fighter->x + static_cast<float>(direction) * static_cast<float>(fighter->FramePointX(kFrameSpawnPoint));
}

float DorrickObject::FramePointY() const {
    if (fighter == nullptr)
        return y;
    // Subtracted because the frame's y runs opposite to the stage's: a point of -90 lies 90 above
    // the owner's y.
    return fighter->y - static_cast<float>(fighter->FramePointY(kFrameSpawnPoint));
}

bool DorrickObject::FadeTinted(int32_t n, int shiftA, int shiftB) {
    // Alpha goes first, so the colour stays untouched when the object ends. A channel that starts
    // no lower than alpha cannot wrap, since alpha runs out before it does.
    if (!FadeOutBy(n))
        return false;
    LowerChannel(shiftA, n);
    LowerChannel(shiftB, n);
    return true;
}

bool DorrickObject::RideOwnerIn(int16_t ownerAction, int32_t dx, int32_t dy) {
    // The owner is tested for null before its action is read. The position is taken from him anew
    // on each call, so a handler has to call this every update to keep the object attached.
    if (fighter == nullptr || fighter->action != ownerAction) {
        Die();
        return false;
    }
    FollowOwner(dx, dy);
    return true;
}
