/*
 * Writes the start values of an action into the fighter, by single steps or from one table row.
 * ApplyActionStartRow sets the row's speeds, passes them through ApplyStartMotion, which hands
 * over to the stop or share step, and then writes the hit, slide, counter, flag and skill fields.
 * All state is the fighter's, so the order of the writes decides the result.
 */
#include "fighter/action_start_steps.h"

namespace {

constexpr float kFlightGravity = 0.6f;

}  // namespace

void BeginFlight(CharacterEx& f, float pivotY, float speed) {
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.ay = kFlightGravity;
    f.pivotOffsetX = 0.0f;
    f.pivotOffsetY = pivotY;
    f.actionValues[0] = speed;
    f.actionCounters[3] = 0;
    f.actionValues[4] = 0.0f;
}

void StartAttack(CharacterEx& f, int8_t hits) {
    f.hitResult = 0;
    f.hitCounter = hits;
}

void StopUnlessSliding(CharacterEx& f) {
    if (f.dashMomentum == 0)
        f.ClearMotion();
}

void KeepShareOfSpeed(CharacterEx& f, float share) {
    f.vx *= share;
    f.vy *= share;
}

void ApplyStartMotion(CharacterEx& f, StartMotion motion, float share) {
    switch (motion) {
        case StartMotion::kKeep:
            break;
        case StartMotion::kStop:
            f.ClearMotion();
            break;
        case StartMotion::kStopUnlessSliding:
            StopUnlessSliding(f);
            break;
        case StartMotion::kScale:
            KeepShareOfSpeed(f, share);
            break;
    }
}

void ClearActionCounters(CharacterEx& f, uint8_t mask) {
    // Mask 0x09 clears counters 0 and 3; bits 5 to 7 have no effect.
    for (int n = 0; n < 5; ++n)
        if ((mask & (1u << n)) != 0)
            f.actionCounters[n] = 0;
}

void ApplyActionStartRow(CharacterEx& f, const ActionStartRow& row) {
    if (row.xSpeed != kStartSame)
        f.vx = row.xSpeed;
    if (row.ySpeed != kStartSame)
        f.vy = row.ySpeed;
    if (row.gravity != kStartSame)
        f.ay = row.gravity;
    // Must run before dashMomentum is written below, because kStopUnlessSliding tests the slide
    // the fighter arrived with. kScale also scales a speed set just above: xSpeed 10 with share
    // 0.2 leaves 2.
    ApplyStartMotion(f, row.motion, row.share);
    if (row.hitResult != kStartKeep)
        f.hitResult = row.hitResult;
    if (row.hitCounter != kStartKeep)
        f.hitCounter = row.hitCounter;
    if (row.sliding != kStartKeep)
        f.dashMomentum = static_cast<uint8_t>(row.sliding);
    ClearActionCounters(f, row.counters);
    if (row.buttonHeld != kStartKeep)
        f.actionFlags[0] = static_cast<uint8_t>(row.buttonHeld);
    if (row.skillIndex != kStartKeep)
        f.skillIndex = row.skillIndex;
}
