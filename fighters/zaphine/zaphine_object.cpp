/*
 * Gives each of her objects its start values when an action is set, sends the per-frame update to
 * the right handler, and holds the small steps those handlers are built from. Both paths look the
 * action up in a table and fall through to the emitter 980, then to the framework. A spawner's
 * values arrive as the cells read by P(), so a new object's first sequence, heading and speed are
 * data of the spawn call. Start functions run once per action and the handlers rely on what they
 * leave in hitCounter, skillIndex, rotations and objectValues.
 */
#include "fighters/zaphine/zaphine_object.h"

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// This id lies inside 800..999, yet neither table has a row for it. A row added there would win,
// because the tables are searched before this id is tested.
constexpr int16_t kSparkleEmitter = 980;

using StartValues = void (*)(ZaphineObject&);

struct ObjectStart {
    int16_t action;
    StartValues values;
};

// R(10) x 0.05 + 1 for both scales.
void RandomScale(ZaphineObject& o) {
    SetScale(o, DiceF(10) * 0.05f + 1.0f);
}

// The sequence has to be entered first, since the switch reads the sequenceIndex it sets.
void Start800(ZaphineObject& o) {
    o.EnterChosenSequence();
    switch (o.sequenceIndex) {
        case 0:
            o.hitCounter = 1;
            o.Fly();
            o.rotationZ = o.P(0);
            // The third value is P2, so the child starts in sequence 1, the follower that copies
            // this bullet's position and speed through its parent pointer.
            o.SpawnChild(800, o.x, o.y, o.direction, -1, {o.P(0), 0.0f, 1.0f});
            o.AttachTrail(ZaphineObject::kTrailTexture, 5.0f, 5, 1, 2);
            break;
        case 1:
            o.rotationZ = o.P(0);
            break;
        case 2:
        case 3:
            // The random turn affects only how the fragment is drawn; its path comes from P0 and
            // P1 through Fly().
            o.rotationZ = DiceF(360);
            RandomScale(o);
            o.Fly();
            break;
        default:
            break;
    }
}

void Start801(ZaphineObject& o) {
    o.EnterChosenSequence();
    // Sequence 1, the burst flash, needs no speed, trail or hit count. UpdateHomingShot bursts a
    // shot once hitCounter is 0 or less, so the two shot sequences must get a positive count here.
    if (o.sequenceIndex != 0 && o.sequenceIndex != 2)
        return;
    o.hitCounter = o.sequenceIndex == 0 ? 10 : 7;
    o.Fly();
    o.rotationZ = o.P(0);
    o.AttachTrail(ZaphineObject::kTrailTexture, 20.0f, 20, 1, 2);
}

void Start848(ZaphineObject& o) {
    o.rotationZ = o.P(0);
    o.EnterChosenSequence();
}

void Start810(ZaphineObject& o) {
    o.skillIndex = 0;
    o.EnterChosenSequence();
    if (o.sequenceIndex == 0) {
        o.rotationZ = DiceF(360);
        RandomScale(o);
    }
}

void Start811(ZaphineObject& o) {
    o.EnterChosenSequence();
}

void Start815(ZaphineObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    o.skillIndex = 1;
    o.EnterChosenSequence();
    switch (o.sequenceIndex) {
        case 0:
            o.rotationY = 70.0f;
            o.objectValues[0] = 1.0f;
            o.objectValues[1] = DiceF(360) - 180.0f;
            // The sign of the angle just drawn picks this value: a draw of 90 gives -90 and stores
            // 2, a draw of 270 gives 90 and stores 0.
            o.objectValues[3] = o.objectValues[1] < 0.0f ? 2.0f : 0.0f;
            o.objectValues[4] = 10.0f;
            break;
        case 1:
            o.AttachTrail(ZaphineObject::kTrailTexture, 10.0f, 20, 1, 2);
            o.hitCounter = 2;
            o.Fly();
            o.rotationZ = o.P(0);
            break;
        case 2:
            o.rotationY = 70.0f;
            o.objectValues[0] = 0.15f;
            break;
        case 3:
            o.rotationY = 70.0f;
            o.objectValues[0] = 0.2f;
            o.objectValues[1] = 12.0f;
            break;
        default:
            break;
    }
}

// A later link of the grabbing chain is armed only while the link that made it still held its
// hit (the first one, made by her with four values, always).
void Start816(ZaphineObject& o) {
    o.rotationZ = o.P(0);
    o.skillIndex = 5;
    o.EnterChosenSequence();
    // Sequence 7 matches neither test and keeps the hitCounter it already has. A link of sequence
    // 5 or 6 with P3 = 2 and P4 = 0 starts at 0, which makes UpdateGrabbingLink retract instead of
    // spawning another link.
    if (o.sequenceIndex <= 4)
        o.hitCounter = 1;
    else if (o.sequenceIndex == 5 || o.sequenceIndex == 6)
        o.hitCounter = o.P(3) == 0.0f || o.P(4) != 0.0f ? 1 : 0;
}

void Start817(ZaphineObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    o.skillIndex = 9;
    o.EnterChosenSequence();
    if (o.sequenceIndex == 0)
        o.Fly();
}

void Start820(ZaphineObject& o) {
    o.EnterChosenSequence();
}

void Start821(ZaphineObject& o) {
    o.skillIndex = 6;
    o.rotationZ = o.P(0);
    o.EnterChosenSequence();
    if (o.sequenceIndex == 0 || o.sequenceIndex == 3 || o.sequenceIndex == 4)
        o.hitCounter = 4;
}

void Start825(ZaphineObject& o) {
    o.skillIndex = 3;
    o.EnterChosenSequence();
    if (o.sequenceIndex == 0) {
        o.pivotOffsetX = 0.0f;
        o.pivotOffsetY = 80.0f;
        o.rotationZ = o.P(0);
    }
}

void Start826(ZaphineObject& o) {
    o.skillIndex = 7;
    o.EnterChosenSequence();
    // Sequences 5 and 7 both start as the trail. StartDebris refuses 2, 4 and 6, and of these only
    // 4 and 6 are then armed.
    if (o.StartDebris(o.sequenceIndex == 7 ? ZaphineObject::kDebrisTrail : o.sequenceIndex))
        return;
    if (o.sequenceIndex == 4 || o.sequenceIndex == 6)
        o.hitCounter = 1;
}

void Start827(ZaphineObject& o) {
    o.skillIndex = 11;
    o.EnterChosenSequence();
    switch (o.sequenceIndex) {
        case 0:
        case 5: {
            o.Fly();
            // Without an owner the level counts as 0, giving 3 hits; level 2 gives 4, and level 3
            // or more gives 5.
            const int8_t level = o.fighter != nullptr ? o.fighter->skillLevels[11] : int8_t{0};
            o.hitCounter = level >= 3 ? 5 : level >= 2 ? 4 : 3;
            break;
        }
        case 2:
            o.rotationZ = DiceF(360);
            SetScale(o, DiceF(50) * 0.01f + 0.75f);
            break;
        case 4:
            o.rotationZ = o.P(0);
            break;
        default:
            break;
    }
}

// 998 takes the shared start values alone.
void Start998(ZaphineObject&) {}

// 850 to 859 and 900 to 903 have no rows because OnActionStart offers them to their own start
// functions first. 999 has none either and takes the framework's shared start.
constexpr ObjectStart kObjectStarts[] = {
    {800, Start800}, {801, Start801}, {810, Start810}, {811, Start811}, {815, Start815},
    {816, Start816}, {817, Start817}, {820, Start820}, {821, Start821}, {825, Start825},
    {826, Start826}, {827, Start827}, {848, Start848}, {998, Start998},
};

using Handler = void (ZaphineObject::*)();

struct ObjectHandler {
    int16_t action;
    Handler update;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &ZaphineObject::UpdateBullet},      {801, &ZaphineObject::UpdateHomingShot},
    {810, &ZaphineObject::UpdateBurstShot},   {811, &ZaphineObject::UpdateRushEffect},
    {815, &ZaphineObject::UpdateRingShot},    {816, &ZaphineObject::UpdateChain},
    {817, &ZaphineObject::UpdateLance},       {820, &ZaphineObject::UpdateRisingEffect},
    {821, &ZaphineObject::UpdatePillar},      {825, &ZaphineObject::UpdateDiveEffect},
    {826, &ZaphineObject::UpdateStompPiece},  {827, &ZaphineObject::UpdateSpinningShot},
    {848, &ZaphineObject::UpdateSwingEffect}, {850, &ZaphineObject::UpdateRisePillar},
    {851, &ZaphineObject::UpdateSpear},       {852, &ZaphineObject::UpdateSpinPiece},
    {853, &ZaphineObject::UpdateRainPillar},  {854, &ZaphineObject::UpdateSpear},
    {855, &ZaphineObject::UpdateSpinPiece},   {856, &ZaphineObject::UpdateSpinPiece},
    {857, &ZaphineObject::UpdateLanceChain},  {858, &ZaphineObject::UpdateContractAura},
    {859, &ZaphineObject::UpdateBurst},       {900, &ZaphineObject::UpdateStoryLanceChain},
    {901, &ZaphineObject::UpdateDivePiece},   {902, &ZaphineObject::UpdateBarrageShot},
    {903, &ZaphineObject::UpdateHoverPiece},  {998, &ZaphineObject::UpdateGuardEffect},
    {999, &ZaphineObject::UpdateScenery},
};

// Keeps the low byte, so layer -1 becomes 255 while 1 stays 1.
uint8_t LayerByte(int32_t layer) {
    return static_cast<uint8_t>(layer & 0xFF);
}

}  // namespace

// The parameter cells must exist before any start function calls P(), so EnsureParams comes ahead
// of them all. The first start function that claims the action ends the search.
void ZaphineObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (StartSpellCardObject() || StartStoryObject())
        return;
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
    OnCommonActionStart();
}

// A handler from the table does its own stepping, and nothing is run after it. A new handler must
// therefore call Step() itself or its animation stands still.
void ZaphineObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (handler.action == action) {
                (this->*handler.update)();
                return;
            }
        }
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        // The emitter may have ended during its update, and an ended object is not stepped.
        if (!Ended())
            Step();
        return;
    }
    UpdateCommonAction();
}

// Returns a reference, so a write lasts into later frames. The index must not be negative, as the
// cast would turn it into a huge one.
float& ZaphineObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

// Returning false leaves the object untouched, which lets Start826 go on with its other sequences.
bool ZaphineObject::StartDebris(int16_t form) {
    const auto dir = static_cast<float>(direction);
    switch (form) {
        case 0:
            rotationZ = DiceF(360);
            // Multiplying by the direction mirrors the tilt: 85 when it is 1, -85 when it is -1.
            rotationX = dir * 85.0f;
            return true;
        case 1:
            rotationZ = DiceF(360);
            objectValues[1] = DiceF(20) * 0.1f - 1.0f;
            return true;
        case 3:
            rotationZ = DiceF(360);
            rotationX = (DiceF(20) + 50.0f) * dir;
            if (DiceF(100) < 50.0f)
                rotationY = 180.0f;
            SetScale(*this, DiceF(40) * 0.01f + 0.8f);
            return true;
        case kDebrisTrail:
            scaleX = DiceF(200) * 0.01f + 1.0f;
            scaleY = DiceF(100) * 0.01f + 1.0f;
            return true;
        default:
            return false;
    }
}

void ZaphineObject::EnterChosenSequence() {
    shared_objects::EnterChosenSequence(*this);
}

void ZaphineObject::End() {
    shared_objects::End(*this);
}

void ZaphineObject::Move() {
    shared_objects::Move(*this);
}

// Velocity is computed only at this call. A handler that changes P0 or P1, as UpdateHomingShot
// does, must call it again for the change to reach vx and vy.
void ZaphineObject::Fly() {
    SetVelocityByAngle(P(0), P(1));
}

bool ZaphineObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

// The limits themselves still count as inside, so x = 1380 stays. After true the object has ended
// and the caller should stop handling it.
bool ZaphineObject::LeftStage() {
    if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
        End();
        return true;
    }
    return false;
}

// The test comes before the subtraction, so alpha never drops below 0. With n = 10, an alpha of 25
// goes to 15, then 5, and the third call ends the object. An alpha of exactly 10 falls to 0 and
// ends one call later, or at once with atN.
bool ZaphineObject::AlphaFade(int32_t n, bool atN) {
    const int32_t alpha = Alpha(*this);
    if (alpha < n || (atN && alpha == n)) {
        End();
        return false;
    }
    SetAlpha(*this, alpha - n);
    return true;
}

bool ZaphineObject::Fade(int32_t n, bool atN) {
    if (!AlphaFade(n, atN))
        return false;
    // Green and blue lose n by byte arithmetic (they may wrap).
    const auto amount = static_cast<uint32_t>(n);
    // The mask keeps a borrow out of the neighbouring channels: green 5 less 10 becomes 251, and
    // red is unaffected.
    const uint32_t green = ((colour >> 8) - amount) & 0xFFu;
    const uint32_t blue = (colour - amount) & 0xFFu;
    colour = (colour & 0xFFFF0000u) | green << 8 | blue;
    return true;
}

void ZaphineObject::Grow(float d) {
    shared_objects::AddScale(*this, d);
}

void ZaphineObject::ScaleBy(float factor) {
    shared_objects::MultiplyScale(*this, factor);
}

// True means the object has already ended, so handlers return at once without moving or stepping
// it.
bool ZaphineObject::Shatter(int32_t mode, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(mode, a, b))
        return false;
    End();
    return true;
}

// The pointer handed on refers to the caller's temporary list, which lasts only until the calling
// expression ends. The cast is unchecked and relies on the created object being a ZaphineObject.
ZaphineObject* ZaphineObject::Spawn(int16_t newAction, float atX, float atY, int8_t facing, int32_t drawLayer,
                                    std::initializer_list<float> values) {
    return static_cast<ZaphineObject*>(CreateObject(newAction, atX, atY, facing, LayerByte(drawLayer), values.begin(),
                                                    static_cast<int32_t>(values.size())));
}

// Differs from Spawn in making a child; the bullet's follower needs this, since it ends when its
// parent is null.
ZaphineObject* ZaphineObject::SpawnChild(int16_t newAction, float atX, float atY, int8_t facing, int32_t drawLayer,
                                         std::initializer_list<float> values) {
    return static_cast<ZaphineObject*>(CreateChildObject(newAction, atX, atY, facing, LayerByte(drawLayer),
                                                         values.begin(), static_cast<int32_t>(values.size())));
}

// A missing owner counts as running none of the actions. UpdateSwingEffect depends on that: it
// reads fighter only after this check has succeeded.
bool ZaphineObject::OwnerRuns(std::initializer_list<int16_t> actions) const {
    if (fighter == nullptr)
        return false;
    for (int16_t a : actions)
        if (fighter->action == a)
            return true;
    return false;
}
