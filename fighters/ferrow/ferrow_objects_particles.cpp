// The particle sequences Ferrow's objects share: the burst ring, the swirling debris, the
// afterimage, the spark, the puff, the flash, the pop, the pulse and the trap's opening. C0/C1 are objectCounters[0]/[1], V0/V1
// objectValues[0]/[1].
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::SetScale;

// The ring grows from 0.2 to full size, arms `hits` hits and pulses; a lost clash disarms it; a hit
// re-arms it every sixth frame while hits are left; with none left it shrinks away (frame 1).
void FerrowObject::UpdateRing(int16_t hits, bool lostClashUnarms) {
    if (frameIndex == 0) {
        if (scaleX < 1.0f) {
            AddScale(*this, 0.2f);
            if (scaleX >= 1.0f) {
                SetScale(*this, 1.0f);
                hitCounter = static_cast<int8_t>(hits);
                objectCounters[1] = 1;
            }
        }
        if (objectCounters[1] == 1)
            SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
        CheckGuardedCount(0);
        if (hitResult != 0) {
            if (hitResult == 4 && lostClashUnarms)
                hitCounter = 0;
            if (hitCounter > 0 && ++objectCounters[0] > 5) {
                objectCounters[0] = 0;
                hitResult = 0;
            }
        }
        if (hitCounter == 0 && scaleX >= 1.0f)
            SetFrame(1);
    }
    if (frameIndex == 1) {
        AddScale(*this, -0.1f);
        if (scaleX <= 0.0f)
            shared_objects::End(*this);
    }
}

// The draws in this order: turn, tilt x, tilt y, spin, growth, scale.
void FerrowObject::StartSwirl(float growthBase, uint32_t growthDraw) {
    rotationZ = DiceF(360);
    rotationX = 30.0f - DiceF(60);
    rotationY = 30.0f - DiceF(60);
    objectValues[0] = 4.0f + DiceF(8);
    objectValues[1] = growthBase + DiceF(growthDraw) * 0.01f;
    SetScale(*this, 1.0f + DiceF(100) * 0.01f);
}

// A spins forward and slows by a tenth, B spins back and slows by a twentieth; both fade by 5.
void FerrowObject::UpdateSwirl(bool turnsBack) {
    rotationZ += turnsBack ? -objectValues[0] : objectValues[0];
    objectValues[0] *= turnsBack ? 0.95f : 0.9f;
    AddScale(*this, objectValues[1]);
    objectValues[1] *= turnsBack ? 0.85f : 0.95f;
    Fade(5, false, false, false);
}

void FerrowObject::StartAfterimage() {
    SetScale(*this, 1.0f + DiceF(100) * 0.01f);
}

// It grows and turns red as it fades.
void FerrowObject::UpdateAfterimage() {
    AddScale(*this, 0.04f);
    Fade(10, false, true, true);
}

void FerrowObject::StartSpark() {
    SetScale(*this, 1.0f + DiceF(100) * 0.01f);
}

void FerrowObject::UpdateSpark(float slowing, int32_t fadeFrom) {
    P(1) = std::max(0.5f, P(1) - slowing);
    Aim();
    if (sequenceElapsed >= fadeFrom) {
        shared_objects::MultiplyScale(*this, 0.95f);
        if (!Fade(10, false, false, false))
            return;
    }
    shared_objects::Move(*this);
}

// The scale is drawn before the turn.
void FerrowObject::StartPuff() {
    SetScale(*this, 0.8f + DiceF(40) * 0.01f);
    rotationZ = DiceF(360);
}

void FerrowObject::UpdatePuff(float slowing, int32_t fade) {
    P(1) = std::max(1.0f, P(1) - slowing);
    Aim();
    shared_objects::Move(*this);
    AddScale(*this, 0.05f);
    Fade(fade, false, true, true, true);
}

// The scale, the tilt y, then the turn.
void FerrowObject::StartFlash() {
    SetScale(*this, 0.8f + DiceF(40) * 0.01f);
    rotationX = P(0);
    rotationY = 45.0f + DiceF(30);
    rotationZ = DiceF(360);
}

void FerrowObject::UpdateFlash() {
    rotationZ += 10.0f;
    AddScale(*this, 0.25f);
    Fade(10, false, true, true, true);
}

void FerrowObject::StartPop() {
    rotationZ = DiceF(360);
}

void FerrowObject::UpdatePop(int32_t frames) {
    shared_objects::MultiplyScale(*this, 0.5f);
    if (sequenceElapsed > frames)
        shared_objects::End(*this);
}

float FerrowObject::BehindX() const {
    return x - 35.0f * CosDeg(Param(0)) * static_cast<float>(direction);
}

float FerrowObject::BehindY() const {
    return y + 35.0f * SinDeg(Param(0));
}

void FerrowObject::StartPulse(float scale) {
    SetScale(*this, scale);
    shared_objects::SetAlpha(*this, 0);
}

// It grows and flares up and down over 30 frames.
void FerrowObject::UpdatePulse() {
    AddScale(*this, 0.02f);
    const int32_t degrees = 6 * sequenceElapsed;
    if (degrees >= 180) {
        shared_objects::End(*this);
        return;
    }
    shared_objects::SetAlpha(*this, static_cast<int32_t>(255.0f * SinDeg(static_cast<float>(degrees))));
}

bool FerrowObject::UpdateTrapAppear() {
    objectValues[0] = std::min(90.0f, objectValues[0] + 5.0f);
    SetScale(*this, SinDeg(objectValues[0]) * P(0));
    if (objectValues[0] < 90.0f)
        return false;
    NextSequence();
    return true;
}
