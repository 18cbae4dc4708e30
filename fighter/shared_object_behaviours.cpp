#include "fighter/shared_object_behaviours.h"

#include "engine/util/math.h"
#include "fighter/character_ex.h"
#include "fighter/shared_object_conventions.h"

namespace shared_objects {
namespace {

// 1002, the time-stop overlay.
void StartTimeStopOverlay(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    object.freezeExempt = 1;
    SetAlpha(object, 0);
}

void UpdateTimeStopOverlay(CharacterObjectExBase& object) {
    int16_t& c0 = object.objectCounters[0];
    if (object.ownerFighter->timeStopTimer > 0 && c0 == 0)
        SetAlpha(object, Alpha(object) >= 220 ? 255 : Alpha(object) + 25);
    else
        c0 = 1;
    if (c0 == 1) {
        if (Alpha(object) <= 10)
            End(object);
        else
            SetAlpha(object, Alpha(object) - 10);
    }
}

// 1006, the aura.
void StartAura(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    if (object.sequenceIndex == 1)
        object.hitCounter = 1;
}

// The rules give the aura's behaviour case by case of its counter, so it runs one case a frame:
// the frame its 360 frames run out still follows its owner, and it fades from the next.
void UpdateAura(CharacterObjectExBase& object) {
    constexpr int32_t kAuraFrames = 360;
    int16_t& c0 = object.objectCounters[0];
    if (object.sequenceIndex == 1 && c0 == 0) {
        // It hits again after every hit.
        if (object.hitResult != 0) {
            object.hitResult = 0;
            object.hitCounter = 1;
        }
        if (object.sequenceElapsed >= kAuraFrames)
            c0 = 1;
        const CharacterEx& owner = *object.ownerFighter;
        object.x = owner.x;
        object.y = owner.y;
        object.direction = owner.direction;
    } else if (object.sequenceIndex == 1 && c0 == 1) {
        object.hitCounter = 0;
        if (!FadeOut(object, 15))
            return;
        // Blue and green fall by 15 each, wrapping: the aura shifts its colour as it fades.
        const uint32_t blue = (object.colour - 15u) & 0xFFu;
        const uint32_t green = ((object.colour >> 8) - 15u) & 0xFFu;
        object.colour = (object.colour & 0xFFFF0000u) | green << 8 | blue;
    }
    object.StepAnimation();
}

// 1010, the speed-up ring.
void UpdateSpeedUpRing(CharacterObjectExBase& object) {
    if (object.sequenceIndex == 1)
        AddScale(object, 0.15f);
    StepEndOnWrap(object);
}

// 1110, the drain column and its particles.
void StartDrainColumn(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    if (object.sequenceIndex == 0) {
        SetAlpha(object, 0);
        object.objectCounters[0] = 0;
    } else if (object.sequenceIndex == 1) {
        SetAlpha(object, 0);
        object.objectValues[0] = DiceF(30) * 0.1f - 1.5f;
        object.scaleX = DiceF(10) * 0.1f + 0.5f;
        object.scaleY = DiceF(10) * 0.1f + 0.5f;
    }
}

// The column's cases (by sequence and counter) run one a frame: it shrinks and fades from the
// frame after its owner's drain ended.
void UpdateDrainColumn(CharacterObjectExBase& object) {
    int16_t& c0 = object.objectCounters[0];
    float& v0 = object.objectValues[0];
    float& v1 = object.objectValues[1];
    if (object.sequenceIndex == 0 && c0 == 0) {
        // Fades in, then pulses between 129 and 255 (V1 is the pulse's phase).
        if (v1 == 0.0f) {
            if (Alpha(object) > 255 - 20) {
                SetAlpha(object, 255);
                v1 = 1.0f;
            } else {
                SetAlpha(object, Alpha(object) + 20);
            }
        }
        if (v1 != 0.0f) {
            SetAlpha(object, 192 + TruncToInt(63.0f * CosDeg(v1)));
            v1 += 2.0f;
        }
        const CharacterEx& owner = *object.ownerFighter;
        if (owner.weather14Active != 0) {
            object.x = owner.x;
            object.y = 0.0f;
        } else {
            c0 = 1;
        }
        if (object.sequenceElapsed % 20 == 0) {
            const float dy = DiceF(200);
            const float dx = DiceF(200);
            Spawn(object, kDrainColumn, object.x + 100.0f - dx, object.y + 150.0f + dy, object.direction, 1, 0.0f,
                  0.0f, 1.0f);
        }
    } else if (object.sequenceIndex == 0) {
        object.scaleX *= 0.98f;
        if (!FadeOut(object, 10))
            return;
    } else if (object.sequenceIndex == 1) {
        object.rotationZ += v0;
        object.vy -= 0.1f;
        MultiplyScale(object, 0.98f);
        FadeIn(object, 20);
        if (c0 == 1 && !FadeOut(object, 8))
            return;
        Move(object);
    }
    StepEndOnWrap(object);
}

// 1250 and 1251, timed fades: in by P0 per frame, held P1 frames (0: for ever), out by P2.
void StartTimedFade(CharacterObjectExBase& object) {
    if (ParamCell(object, 3) != 0.0f)
        EnterSequence(object, ParamCell(object, 3));
    object.screenSpace = 1;
    object.freezeExempt = 1;
    SetAlpha(object, 0);
}

// Listed case by case of its counter, the fade runs one case a frame: the hold counts from the
// frame after the picture is full, and the fade out starts the frame after the hold runs out.
void UpdateTimedFade(CharacterObjectExBase& object) {
    int16_t& c0 = object.objectCounters[0];
    switch (c0) {
        case 0: {
            const int32_t in = ParamInt(object, 0);
            if (Alpha(object) > 255 - in) {
                SetAlpha(object, 255);
                c0 = 1;
            } else {
                SetAlpha(object, Alpha(object) + in);
            }
            break;
        }
        case 1: {
            float& hold = ParamCell(object, 1);
            if (hold != 0.0f) {
                hold -= 1.0f;
                if (hold <= 0.0f)
                    c0 = 2;
            }
            break;
        }
        case 2: {
            const int32_t out = ParamInt(object, 2);
            if (Alpha(object) < out)
                End(object);
            else
                SetAlpha(object, Alpha(object) - out);
            break;
        }
        default:
            break;
    }
}

// 1260, the mark of the mark status.
void StartMark(CharacterObjectExBase& object) {
    SetAlpha(object, 0);
    SetScale(object, DiceF(50) * 0.01f + 0.75f);
    object.rotationY = DiceF(360);
    object.freezeExempt = 1;
}

void UpdateMark(CharacterObjectExBase& object) {
    object.rotationY += 4.0f;
    AddScale(object, 0.01f);
    FadeIn(object, 10);
    if (object.objectCounters[0] == 1)
        FadeOut(object, 10);
}

struct SharedBehaviour {
    int16_t action;
    void (*start)(CharacterObjectExBase&);
    void (*update)(CharacterObjectExBase&);
};

constexpr SharedBehaviour kSharedBehaviours[] = {
    {kTimeStopOverlay, StartTimeStopOverlay, UpdateTimeStopOverlay},
    {kAura, StartAura, UpdateAura},
    {kHomingShot, StartHomingShot, UpdateHomingShot},
    {kSpeedUpRing, EnterChosenSequence, UpdateSpeedUpRing},
    {kRisingColumn, StartRisingColumn, UpdateRisingColumn},
    {kFallingRock, StartFallingRock, UpdateFallingRock},
    {kDrainColumn, StartDrainColumn, UpdateDrainColumn},
    {kGaugeBar, StartGaugeBar, UpdateGaugeBar},
    {kGaugeOrnament, StartGaugeOrnament, UpdateGaugeOrnament},
    {kCounterDisplay, StartCounterDisplay, UpdateCounterDisplay},
    {kTimedFade, StartTimedFade, UpdateTimedFade},
    {kTimedFadeAlt, StartTimedFade, UpdateTimedFade},
    {kMark, StartMark, UpdateMark},
};

const SharedBehaviour* FindBehaviour(int16_t action) {
    for (const SharedBehaviour& behaviour : kSharedBehaviours)
        if (behaviour.action == action)
            return &behaviour;
    return nullptr;
}

}  // namespace
}  // namespace shared_objects

void CharacterObjectExBase::OnCommonActionStart() {
    for (int i = 0; i < 5; ++i) {
        objectValues[i] = 0.0f;
        objectCounters[i] = 0;
    }
    counterDamageFactor = 1.0f;
    shared_objects::SetScale(*this, 1.0f);
    forcedCounterHits = 0;
    hitCounter = 0;
    hitResult = 0;
    shared_objects::EnsureParams(*this);
    if (ownerFighter == nullptr)
        return;
    if (const shared_objects::SharedBehaviour* behaviour = shared_objects::FindBehaviour(action))
        behaviour->start(*this);
}

void CharacterObjectExBase::UpdateCommonAction() {
    // An object that ended while it started only waits for the sweep.
    if (alive == 0)
        return;
    const shared_objects::SharedBehaviour* behaviour = shared_objects::FindBehaviour(action);
    if (behaviour == nullptr || ownerFighter == nullptr) {
        // Nothing to play: the object must not linger or hit.
        hitCounter = 0;
        StepAnimation();
        shared_objects::End(*this);
        return;
    }
    behaviour->update(*this);
}
