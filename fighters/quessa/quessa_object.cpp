#include "fighters/quessa/quessa_object.h"

#include "fighter/shared_object_conventions.h"

namespace {

using StartValues = void (*)(QuessaObject&);

struct ObjectStart {
    int16_t action;
    StartValues values;
};

// 998: the guard glint.
void Start998(QuessaObject& o) {
    o.rotationZ = 0.0f;
    o.rotationY = 60.0f;
}

// 999: the scenario object; its sequence 4 flies.
void Start999(QuessaObject& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 4) {
        o.vx = o.Param(0);
        o.vy = o.Param(1);
    }
}

constexpr ObjectStart kObjectStarts[] = {
    {998, Start998},
    {999, Start999},
};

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
    {0, nullptr},
};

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
            if (handler.update != nullptr && action == handler.action) {
                (this->*handler.update)();
                return;
            }
        }
    }
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        if (alive != 0 && StepAnimation())
            shared_objects::End(*this);
        return;
    }
    UpdateCommonAction();
}
