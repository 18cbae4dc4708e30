#include "fighters/ombrel/ombrel_object.h"

#include "engine/util/random.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr int16_t kGuardFlash = 998;
constexpr float kGuardFlashSpin = 5.0f;

using StartValues = void (*)(OmbrelObject&);

struct ObjectStart {
    int16_t action;
    StartValues values;
};

// A spark: a random spin (W0), off along P0 at P1, a random size.
void StartSpark(OmbrelObject& o) {
    o.objectValues[0] = DiceF(100) * 0.1f - 5.0f;
    o.Fly();
    SetScale(o, DiceF(10) * 0.1f + 0.5f);
}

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
        StartSpark(o);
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

constexpr ObjectStart kObjectStarts[] = {
    {800, Start800},
    {801, Start801},
    {848, Start848},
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
    {848, &OmbrelObject::UpdateStrike},
};

}  // namespace

void OmbrelObject::OnActionStart() {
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
    OnCommonActionStart();
}

void OmbrelObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (handler.action == action) {
                (this->*handler.update)();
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
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void OmbrelObject::Fly() {
    SetVelocityByAngle(P(0), P(1));
}

void OmbrelObject::Finish() {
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
    if (sequenceElapsed < from)
        return true;
    return shared_objects::FadeOut(*this, n);
}

void OmbrelObject::Burst(int n, int16_t sequence) {
    shared_objects::End(*this);
    for (int i = 0; i < n; ++i) {
        const float angle = DiceF(360);
        const float speed = DiceF(50) * 0.1f + 5.0f;
        shared_objects::Spawn(*this, action, x, y, direction, 1, angle, speed, static_cast<float>(sequence));
    }
}

void OmbrelObject::RearmAfter(int16_t period) {
    if (hitResult == 0)
        return;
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
