// Clovan's guard card 608 and the system-card actions 695 (the burst) and 696 (the counter out of a
// guard). 608 has three entries into one action: declared from the hand (sequence 0) it starts the
// guard-card state (guardCardTimer) with a ring of sparks and her ward (858); while that state
// runs, a card press in a guard starts its ground counter (sequence 3) or its air counter (sequence
// 4), which the move starter pays with one card and which declare nothing.
//
// Fields: actionCounters[0] the re-arm count of the air counter; actionValues[0] its rising speed.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/attack_motion.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr int32_t kCounterFlash = 69;
constexpr int32_t kVoiceGuardCard = 16;
constexpr int16_t kCounterFreeze = 10;

// 608 declared: the state, her ward and twelve sparks, each turned by a draw; those whose angle
// points up go behind her.
void StartGuardCardState(Clovan& f) {
    f.SpawnObject(kWard, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.25f, 0.0f);
    f.guardCardTimer = Clovan::kGuardCardFrames;
    f.tintPhase = 0.0f;
    f.PlayCharacterSE(kVoiceGuardCard);
    for (int32_t i = 0; i < 360; i += 30) {
        const auto angle = static_cast<float>(i + static_cast<int32_t>(RandomInt(20)));
        const uint8_t layer = SinDeg(-angle) > 0.0f ? kLayerBehind : kLayerFront;
        f.SpawnObject(kSpark, f.x, f.y, f.direction, layer, angle, 12.0f, 2.0f);
    }
}

// The air counter's rise (sequence 5), armed again every 4 frames after a contact.
void RiseInAirCounter(Clovan& f) {
    float& speed = f.actionValues[0];
    f.vx = speed * 0.3f;
    f.vy = speed;
    speed = std::max(4.0f, speed - 1.0f);
    if (f.hitCounter > 0 && f.hitResult != 0 && ++f.actionCounters[0] > 3) {
        f.hitResult = 0;
        f.actionCounters[0] = 0;
    }
    if (f.sequenceElapsed >= 15) {
        f.NextSequence();
        f.ay = 0.6f;
    }
}

void UpdateGuardCard(Clovan& f) {
    f.SetSpellBackground(kSpellPicture, 2);
    // 1.
    if (f.sequenceIndex <= kGroundCounter) {
        f.CheckGroundLost();
    } else {
        if (FallOrLand(f))
            return;
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    // 2.
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-20.0f), f.y + 180.0f);
    if (f.SequenceBegins(1))
        StartGuardCardState(f);
    if (f.SequenceBegins(kGroundCounter) || f.SequenceBegins(kAirCounter)) {
        f.SetAction(kActionStand);
        return;
    }
    // 3.
    if (f.sequenceIndex == kGroundCounter) {
        f.SlowBy(0.5f);
        if (f.FrameBegins(kGroundCounter, 5)) {
            f.PlaySE(kSoundHeavy);
            f.SpawnSparkBurst(125.0f, 11);
        }
    }
    // 4.
    if (f.SequenceBegins(kAirCounterRise)) {
        f.actionValues[0] = 15.0f;
        f.ay = 0.0f;
        f.PlaySE(kSoundHeavy);
    }
    if (f.sequenceIndex == kAirCounterRise)
        RiseInAirCounter(f);
}

// 696: a strike out of the guard.
void UpdateGuardStrike(Clovan& f) {
    f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.vx = std::max(0.0f, f.vx - 0.85f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.vx = 15.0f;
    if (f.FrameBegins(0, 4))
        f.PlaySE(kSoundHeavy);
}

// The card actions that have start values but no frames of their own (605, 612, 613, 615): no card
// of the hand starts them, and their frames fall back to the framework's.
bool StartUncodedCardValues(Clovan& f) {
    switch (f.action) {
        case 605:
            f.actionCounters[0] = 0;
            f.hitResult = 0;
            f.hitCounter = 6;
            f.ClearMotion();
            f.actionCounters[1] = 0;
            f.actionCounters[2] = 0;
            return true;
        case 612:
        case 615:
            f.hitResult = 1;
            f.ClearMotion();
            f.actionCounters[3] = f.actionCounters[4] = f.actionCounters[1] = f.actionCounters[0] = 0;
            f.actionFlags[0] = 1;
            return true;
        case 613:
            f.hitResult = 0;
            f.actionFlags[0] = 1;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Clovan::StartSpellCardValues() {
    if (StartStrikeCardValues() || StartStormCardValues() || StartUncodedCardValues(*this))
        return true;
    if (action != kGuardCard)
        return false;
    hitResult = 0;
    ClearMotion();
    if (sequenceIndex == kGroundCounter || sequenceIndex == kAirCounter) {
        hitCounter = sequenceIndex == kGroundCounter ? 1 : 4;
        SpawnEffect(kCounterFlash, x, y + 100.0f, direction, 1);
        opponentFreezeRequest = kCounterFreeze;
    }
    return true;
}

void Clovan::UpdateSpellCard() {
    if (UpdateStrikeCard() || UpdateStormCard())
        return;
    switch (action) {
        case kGuardCard:
            UpdateGuardCard(*this);
            return;
        case 695:
            UpdateCardBurstAction(9);
            return;
        case 696:
            UpdateGuardStrike(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
