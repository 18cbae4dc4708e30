#include "fighters/pirrel/pirrel_object.h"

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;
constexpr int16_t kDust = 990;
constexpr int16_t kGuardFlash = 998;
constexpr float kGuardFlashSpin = 15.0f;
constexpr float kDustGrowth = 0.3f;

using StartValues = void (*)(PirrelObject&);

struct ObjectStart {
    int16_t action;
    StartValues values;
};

// 990, 998: upright, turned 60 degrees about the vertical.
void StartTurnedFlat(PirrelObject& o) {
    shared_objects::StartGuardFlash(o);
}

constexpr ObjectStart kObjectStarts[] = {
    {kDust, StartTurnedFlat},
    {kGuardFlash, StartTurnedFlat},
};

// 990: the wake-up's dust grows as it plays once.
void UpdateDust(PirrelObject& o) {
    shared_objects::AddScale(o, kDustGrowth);
    shared_objects::StepEndOnWrap(o);
}

// 998: the guard flash beside her while she guards.
void UpdateGuardFlash(PirrelObject& o) {
    shared_objects::UpdateGuardFlash(o, kGuardFlashSpin);
}

using Handler = void (*)(PirrelObject&);

struct ObjectHandler {
    int16_t action;
    Handler update;
};

// The own actions with per-frame code; the rest of 800..999 is left to the framework.
constexpr ObjectHandler kObjectHandlers[] = {
    {kDust, UpdateDust},
    {kGuardFlash, UpdateGuardFlash},
};

}  // namespace

void PirrelObject::OnActionStart() {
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

void PirrelObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        for (const ObjectHandler& handler : kObjectHandlers) {
            if (handler.action == action) {
                handler.update(*this);
                return;
            }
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

float& PirrelObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}
