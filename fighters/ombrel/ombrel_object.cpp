/*
 * Starts and drives the objects by looking the action number up in two tables, one of start values
 * and one of per-frame handlers. Setting an action first clears the old state and makes sure the
 * parameter cells exist, because the start functions read them at once. Each frame the matching
 * handler runs only while the object is alive, with a check for an ended summon before and after
 * it. The remaining methods are the steps handlers are built from; several can end the object and
 * say so by their result, and the handler then has to return before it moves or steps.
 */
#include "fighters/ombrel/ombrel_object.h"

#include <algorithm>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr float kGuardFlashSpin = 5.0f;

using StartValues = void (*)(OmbrelObject&);

struct ObjectStart {
    int16_t action;
    StartValues values;
};

// Sequences 0..3 and 12..15 both bring a child in 8..11 (2 gives 10, and so does 14). A child in
// 8..11 matches no branch here and spawns nothing itself, which ends the chain.
void Start800(OmbrelObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    const int16_t s = o.sequenceIndex;
    if (s <= 3) {
        SetScale(o, 0.1f);
        shared_objects::SpawnChild(o, 800, o.x, o.y, o.direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                                   static_cast<float>(s + 8));
    } else if (s <= 7) {
        o.StartSpark();
    } else if (s >= 12 && s <= 15) {
        shared_objects::SpawnChild(o, 800, o.x, o.y, o.direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                                   static_cast<float>(s - 4));
    }
}

void Start801(OmbrelObject& o) {
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 1:
        case 5:
            o.Fly();
            o.hitCounter = 1;
            break;
        case 3:
            o.hitCounter = 3;
            break;
        case 4:
            o.vy = 2.0f;
            break;
        default:
            break;
    }
}

void Start848(OmbrelObject& o) {
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    const auto d = static_cast<float>(o.direction);
    switch (o.sequenceIndex) {
        case 3:
        case 12:
            o.rotationX = 60.0f * d;
            break;
        case 4:
            o.rotationX = 20.0f * d;
            break;
        case 10:
            if (o.ownerFighter != nullptr) {
                // The starting offset from the owner is kept in W0 and W1; without an owner
                // neither is written.
                o.objectValues[0] = o.x - o.ownerFighter->x;
                o.objectValues[1] = o.y - o.ownerFighter->y;
            }
            o.vx = 25.0f;
            o.vy = -3.0f;
            break;
        case 11:
            SetScale(o, DiceF(5) * 0.1f + 0.75f);
            break;
        default:
            break;
    }
}

void Start998(OmbrelObject& o) {
    shared_objects::StartGuardFlash(o);
}

// Wraps a member function as a plain function, so that member starts and the free ones above fit
// the same table column.
template <void (OmbrelObject::*start)()>
void Own(OmbrelObject& o) {
    (o.*start)();
}

// The first matching row wins. 998 has a row here but none in the handler table, since Update
// passes it to the framework itself.
constexpr ObjectStart kObjectStarts[] = {
    {800, Start800},
    {801, Start801},
    {810, Own<&OmbrelObject::StartFanShot>},
    {811, Own<&OmbrelObject::StartTetherShot>},
    {812, Own<&OmbrelObject::StartStreamShot>},
    {815, Own<&OmbrelObject::StartBeam>},
    {816, Own<&OmbrelObject::StartSphere>},
    {817, Own<&OmbrelObject::StartBall>},
    {820, Own<&OmbrelObject::StartOrb>},
    {821, Own<&OmbrelObject::StartCore>},
    {822, Own<&OmbrelObject::StartSummon>},
    {825, Own<&OmbrelObject::StartPetal>},
    {826, Own<&OmbrelObject::StartSparks>},
    {827, Own<&OmbrelObject::StartFlare>},
    {848, Start848},
    {850, Own<&OmbrelObject::StartCurlingShot>},
    {851, Own<&OmbrelObject::StartWaveShot>},
    {852, Own<&OmbrelObject::StartDrainSeal>},
    {853, Own<&OmbrelObject::StartCurlingShot>},
    {854, Own<&OmbrelObject::StartEmitter>},
    {855, Own<&OmbrelObject::StartBlastSeal>},
    {856, Own<&OmbrelObject::StartCarrier>},
    {857, Own<&OmbrelObject::StartSpellBeam>},
    {858, Own<&OmbrelObject::StartSpiralOrb>},
    {859, Own<&OmbrelObject::StartSpellAura>},
    {869, Own<&OmbrelObject::StartBlade>},
    {900, Own<&OmbrelObject::StartRingOrb>},
    {901, Own<&OmbrelObject::StartBlossomOrb>},
    {902, Own<&OmbrelObject::StartBlossomShot>},
    {920, Own<&OmbrelObject::StartWaveOrb>},
    {922, Own<&OmbrelObject::StartAura>},
    {998, Start998},
};

using Handler = void (OmbrelObject::*)();

struct ObjectHandler {
    int16_t action;
    Handler update;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {800, &OmbrelObject::UpdateBullet},
    {801, &OmbrelObject::UpdateShot},
    {810, &OmbrelObject::UpdateFanShot},
    {811, &OmbrelObject::UpdateTetherShot},
    {812, &OmbrelObject::UpdateStreamShot},
    {815, &OmbrelObject::UpdateBeam},
    {816, &OmbrelObject::UpdateSphere},
    {817, &OmbrelObject::UpdateBall},
    {820, &OmbrelObject::UpdateOrb},
    {821, &OmbrelObject::UpdateCore},
    {822, &OmbrelObject::UpdateSummon},
    {825, &OmbrelObject::UpdatePetal},
    {826, &OmbrelObject::UpdateSparks},
    {827, &OmbrelObject::UpdateFlare},
    {848, &OmbrelObject::UpdateStrike},
    {850, &OmbrelObject::UpdateCurlingShot},
    {851, &OmbrelObject::UpdateWaveShot},
    {852, &OmbrelObject::UpdateDrainSeal},
    {853, &OmbrelObject::UpdateCurlingShot},
    {854, &OmbrelObject::UpdateEmitter},
    {855, &OmbrelObject::UpdateBlastSeal},
    {856, &OmbrelObject::UpdateCarrier},
    {857, &OmbrelObject::UpdateSpellBeam},
    {858, &OmbrelObject::UpdateSpiralOrb},
    {859, &OmbrelObject::UpdateSpellAura},
    {869, &OmbrelObject::UpdateBlade},
    {900, &OmbrelObject::UpdateRingOrb},
    {901, &OmbrelObject::UpdateBlossomOrb},
    {902, &OmbrelObject::UpdateBlossomShot},
    {920, &OmbrelObject::UpdateWaveOrb},
    {922, &OmbrelObject::UpdateAura},
};

}  // namespace

void OmbrelObject::OnActionStart() {
    // The order matters: clearing comes first so that it can't wipe what the start functions
    // write, and the parameters come before the row because many starts read P(0) straight away.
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
    // 980 lies within the own range but has no row, so the search above falls through to this
    // test.
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void OmbrelObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (handler.action == action) {
                // Catches a summon that was ended from outside since its last update; its handler
                // is then skipped.
                NoteSummonEnd();
                if (alive != 0)
                    (this->*handler.update)();
                // Catches a summon that its own handler has just ended. The mark keeps the two
                // calls from counting it twice.
                NoteSummonEnd();
                return;
            }
        }
        if (action == kGuardFlash) {
            shared_objects::UpdateGuardFlash(*this, kGuardFlashSpin);
            return;
        }
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        if (!shared_objects::Ended(*this))
            shared_objects::StepEndOnWrap(*this);
        return;
    }
    UpdateCommonAction();
}

float& OmbrelObject::P(int i) {
    // A reference, so writing to P(1) changes the stored parameter itself. A negative i would
    // become a huge index in the cast.
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void OmbrelObject::Fly() {
    // Overwrites both speeds, so anything added to them, such as a fall, has to be added after
    // this call.
    SetVelocityByAngle(P(0), P(1));
}

void OmbrelObject::Finish() {
    // The place is tested before the move, so an object that crosses the border in this frame ends
    // in the next one. Exactly on the border it stays.
    if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
        shared_objects::End(*this);
        return;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

bool OmbrelObject::Shatter(int32_t mode, int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(mode, a, b))
        return false;
    shared_objects::End(*this);
    return true;
}

bool OmbrelObject::FadeFrom(int32_t n, int16_t from) {
    // True means still alive: before `from` the alpha is left alone, and with `from` 0 the fade
    // starts at once.
    if (sequenceElapsed < from)
        return true;
    return shared_objects::FadeOut(*this, n);
}

void OmbrelObject::Burst(int n, int16_t sequence) {
    shared_objects::End(*this);
    for (int i = 0; i < n; ++i) {
        // Angle and speed are drawn into locals because C++ leaves the order of argument
        // evaluation open; this way the angle is the first draw. A speed roll of 20 gives 7.
        const float angle = DiceF(360);
        const float speed = DiceF(50) * 0.1f + 5.0f;
        shared_objects::Spawn(*this, action, x, y, direction, 1, angle, speed, static_cast<float>(sequence));
    }
}

bool OmbrelObject::BulletEnds(int16_t shards, int16_t lifetime, int burst) {
    // The hurt owner is tested first and so wins over a hit in the same frame. The burst sequence
    // is the bullet's own plus 4: a bullet in 2 leaves sparks in 6, so only sequences 0..3 land in
    // the spark range 4..7.
    if (Shatter(0, 0, shards))
        return true;
    if (hitResult == 0 && sequenceElapsed < lifetime)
        return false;
    Burst(burst, static_cast<int16_t>(sequenceIndex + 4));
    return true;
}

void OmbrelObject::FlyTurned() {
    Fly();
    rotationZ = P(0);
}

void OmbrelObject::RearmAfter(int16_t period) {
    if (hitResult == 0)
        return;
    // Counts only the frames with a hit result set. With period 10 the tenth such call clears the
    // result and the object can hit again; with no hits left the result stays.
    ++objectCounters[1];
    if (objectCounters[1] >= period && hitCounter > 0) {
        objectCounters[1] = 0;
        hitResult = 0;
    }
}

float OmbrelObject::NearX(uint32_t n) const {
    return x + static_cast<float>(RandomSigned(2 * n)) - static_cast<float>(n);
}

float OmbrelObject::NearY(uint32_t n) const {
    return y + static_cast<float>(RandomSigned(2 * n)) - static_cast<float>(n);
}

void OmbrelObject::UpdateSpark() {
    // Changes speed, turn and size only; the caller still has to move the object. The fade's
    // result is dropped, so a caller that goes on must check whether the spark has ended.
    rotationZ += objectValues[0];
    vx *= 0.97f;
    vy -= 0.15f;
    shared_objects::AddScale(*this, -0.01f);
    FadeFrom(10, 15);
}

void OmbrelObject::UpdateGlow() {
    vx = 0.0f;
    vy = 0.0f;
    if (parent == nullptr) {
        shared_objects::End(*this);
        return;
    }
    // The glow's own speeds are zeroed above, so a later move doesn't carry it past this predicted
    // place.
    x = parent->x + static_cast<float>(direction) * parent->vx;
    y = parent->y + parent->vy;
    // The size swings once every 60 frames: 1.5 at frame 15, 1 at 30 and 0.5 at 45.
    SetScale(*this, 1.0f + 0.5f * SinDeg(6.0f * static_cast<float>(sequenceElapsed)));
}

bool OmbrelObject::OwnerHurt() const {
    return ownerFighter != nullptr && ownerFighter->action >= kActionFirstHurt &&
           ownerFighter->action <= kActionLastHurt;
}

bool OmbrelObject::OwnerIn(int16_t first, int16_t last) const {
    // True also proves that the owner exists, so callers may use the pointer after it.
    return ownerFighter != nullptr && ownerFighter->action >= first && ownerFighter->action <= last;
}

bool OmbrelObject::AtViewEdge() const {
    return x >= CCameraInstance.viewRight || x <= CCameraInstance.viewLeft || y >= CCameraInstance.viewTop;
}

void OmbrelObject::MoveToward(float pointX, float pointY, float step, float limit) {
    // Negative while the point lies ahead along the facing. Facing right at x 100 with the point
    // at 300, it is -200 and vx rises. A speed already beyond the limit is cut to it at once, and
    // on an exact match that speed is left as it is.
    const float along = static_cast<float>(direction) * (x - pointX);
    if (along < 0.0f)
        vx = std::min(vx + step, limit);
    else if (along > 0.0f)
        vx = std::max(vx - step, -limit);
    if (y > pointY)
        vy = std::max(vy - step, -limit);
    else if (y < pointY)
        vy = std::min(vy + step, limit);
}

void OmbrelObject::Shards(int n) {
    for (int i = 0; i < n; ++i)
        SpawnEffect(201, x, y, direction, 1);
}

void OmbrelObject::SpawnTrail(int16_t sequence) {
    // Two locals keep the x draw before the y draw.
    const float atX = NearX(25);
    const float atY = NearY(25);
    shared_objects::Spawn(*this, action, atX, atY, direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                          shared_objects::AsParam(sequence));
}

bool OmbrelObject::UpdateTrailPuff(float drift) {
    if (!FadeFrom(13, 0))
        return false;
    shared_objects::MultiplyScale(*this, 0.94f);
    vy += drift;
    return true;
}

void OmbrelObject::SplitAimed(float kind) {
    shared_objects::End(*this);
    if (fighter != nullptr)
        fighter->PlayCharacterSE(11);
    float aim = 0.0f;
    // The angle is taken relative to the facing and negated because P0 counts downward. A point
    // 100 ahead and 100 up gives -45, so the shots leave at -60, -45 and -30. Without a target
    // they spread round straight ahead.
    if (target != nullptr)
        aim = -Atan2Deg(target->y + 100.0f - y, static_cast<float>(direction) * (target->x - x));
    for (const float offset : {-15.0f, 0.0f, 15.0f})
        shared_objects::Spawn(*this, action, x, y, direction, 1, aim + offset, 0.0f, kind);
}

bool OmbrelObject::StepWithinSequence() {
    // Remembered before the step, which can itself change sequenceIndex.
    const int16_t sequence = sequenceIndex;
    if (StepAnimation() || sequenceIndex != sequence) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

void OmbrelObject::NoteSummonEnd() {
    if (alive != 0 || objectCounters[kSummonMark] != 1)
        return;
    // Set even when there is no fighter to tell, so one end is handled once. The mark stays
    // nonzero, and IsSummon stays true.
    objectCounters[kSummonMark] = 2;
    if (fighter != nullptr)
        fighter->SummonEnded();
}

void OmbrelObject::StartShotFamily(int32_t glowLayer) {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        // The glow has the same action and comes through this function too, but its sequence 8..11
        // takes neither branch.
        shared_objects::SpawnChild(*this, action, x, y, direction, glowLayer, 0.0f, 0.0f,
                                   shared_objects::AsParam(static_cast<int16_t>(s + 8)));
    } else if (s <= 7) {
        // The spin is drawn twice; the second draw holds.
        objectValues[0] = DiceF(100) * 0.1f - 5.0f;
        StartSpark();
    }
}

void OmbrelObject::StartSpark() {
    // Spin is drawn before size. A roll of 50 gives no spin, lower rolls turn it one way and
    // higher ones the other.
    objectValues[0] = DiceF(100) * 0.1f - 5.0f;
    Fly();
    SetScale(*this, DiceF(10) * 0.1f + 0.5f);
}
