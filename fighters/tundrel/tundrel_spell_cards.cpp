// What Tundrel's spell cards share (their start values, the dispatch, his spell picture kept up on
// every frame of a card, the rings of objects they throw) and the cards without a catch: the
// rising burst 600 (650 in the air, which becomes 600 once declared) with its rock 850, the giant
// stamp 602 (he swells toward double size and stamps: flash 852, debris 811), the orb blast 606
// (blast and homing orb 856, sparks), the great boulder 607 (857, debris 811); and the system-card
// actions 695 (the burst of light) and 696 (the step out of the guard).
//
// A card declares itself once, on one frame (the opponent's freeze, sound 23, effect 115, the head
// card used, its weather): a card left before that frame keeps its card. Each card's scale is back
// at 1 when it ends by itself; a card left any other way has it reset by the next action's start.
//
// Fields: 600 actionCounters[0] the frames hung in sequence 2; 602 actionValues[0] the part of the
// growth still to come.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int8_t kSpellPicture = 5;
constexpr int16_t kSpellPictureFrames = 2;
constexpr int32_t kBoulderDust = 127;
constexpr int32_t kVoiceBurst = 50;
constexpr int32_t kVoiceBlast = 19;
constexpr int32_t kVoiceBoulder = 59;
constexpr int32_t kSoundGuardStep = 29;

// The debris of the stamp and of the boulder.
constexpr Tundrel::Ring kStampDebris{kDebris, 8, -20, 45, 40, 30, 0, 1.0f};
constexpr Tundrel::Ring kBoulderDebris{kDebris, 10, 0, 36, 20, 30, 8, 1.0f};

// 600 and 650: the rock gathers in his hand as he shoots up.
void LaunchRisingBurst(Tundrel& f) {
    f.DeclareSpellCard(f.x, f.y + 100.0f);
    f.SpawnObject(kHurledRock, f.x, f.y + 100.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    f.PlayCharacterSE(kVoiceBurst);
    f.vy = 10.0f;
}

}  // namespace

void Tundrel::KeepSpellBackground() {
    SetSpellBackground(kSpellPicture, kSpellPictureFrames);
}

int16_t Tundrel::ThrowRing(const Ring& ring, float dx, float dy) {
    int16_t side = 1;
    for (int i = 0; i < ring.count; ++i) {
        const int32_t angle = ring.base + ring.step * i + (ring.spread > 0 ? RandomSigned(ring.spread) : 0);
        const int32_t speed = ring.speedBase + (ring.speedSpread > 0 ? RandomSigned(ring.speedSpread) : 0);
        const uint8_t layer = !ring.layerByAngle || (angle >= 0 && angle <= 180) ? kFront : kBehind;
        SpawnObject(ring.id, AheadX(dx), y + dy, direction, layer, static_cast<float>(angle), static_cast<float>(speed),
                    ring.sequence);
        side = layer == kFront ? 1 : -1;
    }
    return side;
}

bool Tundrel::StartSpellCardValues() {
    switch (action) {
        case 600:
        case 650:
            hitResult = 1;
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        case 601:
        case 604:
            hitCounter = 1;
            hitResult = 0;
            ClearMotion();
            return true;
        case 602:
            actionCounters[0] = 0;
            hitResult = 0;
            actionValues[0] = 1.0f;
            hitCounter = 1;
            ClearMotion();
            return true;
        case 603:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 0;
            hitCounter = 1;
            ClearMotion();
            return true;
        case 605:
            actionCounters[0] = 0;
            hitResult = 0;
            actionValues[0] = 2.0f;
            hitCounter = 1;
            ClearMotion();
            return true;
        case 606:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            return true;
        case 607:
            ClearMotion();
            dashMomentum = 0;
            actionCounters[0] = 0;
            return true;
        case 608:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitCounter = 0;
            hitResult = 0;
            ClearMotion();
            return true;
        case 612:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 0;
            hitCounter = 1;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

void Tundrel::UpdateSpellCard() {
    switch (action) {
        case 600:
            UpdateRisingBurst();
            return;
        case 650:
            UpdateAirRisingBurst();
            return;
        case 602:
            UpdateGiantStamp();
            return;
        case 606:
            UpdateOrbBlast();
            return;
        case 607:
            UpdateGreatBoulder();
            return;
        case 612:
            UpdateTripleRush();
            return;
        case 601:
        case 604:
            UpdateLongGrab();
            return;
        case 603:
            UpdateLeapingThrow();
            return;
        case 608:
            UpdateTripleSlam();
            return;
        case 605:
            UpdateGiantForm();
            return;
        case 695:
            UpdateCardBurstAction(4);
            return;
        case 696:
            UpdateGuardStep();
            return;
        default:
            UpdateFallback();
            return;
    }
}

void Tundrel::UpdateRisingBurst() {
    // 1. A fall begun here runs the rest of the frame's code (its animation steps once).
    KeepSpellBackground();
    if (sequenceIndex == 0 || sequenceIndex == 5)
        CheckGroundLost();
    // 2. He hangs at most 60 frames, still rising.
    if (sequenceIndex == 2) {
        vy = std::max(1.0f, vy - 0.4f);
        if (++actionCounters[0] >= 60) {
            NextSequence();
            return;
        }
    }
    // 3.
    if (sequenceIndex == 3 || sequenceIndex == 4) {
        vy -= ay;
        if (HasLanded()) {
            SetSequence(5);
            y = GetFloorHeight();
            ClearMotion();
            return;
        }
    }
    // 4.
    if (StepAnimationInto(kActionStand))
        return;
    // 5. Sequence 1 set by 650's code is not entered so, and does not declare again.
    if (SequenceBegins(1))
        LaunchRisingBurst(*this);
    // 6.
    if (FrameBegins(3, 2)) {
        vy = 6.0f;
        vx = -8.0f;
        ay = 0.5f;
    }
}

void Tundrel::UpdateAirRisingBurst() {
    KeepSpellBackground();
    if (StepAnimationInto(kActionStand))
        return;
    if (!SequenceBegins(1))
        return;
    SetAction(600);
    SetSequence(1);
    LaunchRisingBurst(*this);
}

void Tundrel::UpdateGiantStamp() {
    // 1.
    KeepSpellBackground();
    if (frameIndex == 19)
        CheckGroundLost();
    // 2.
    if (sequenceElapsed == 0 && frameTimer == 0 && frameIndex == 0 && sequenceIndex == 0)
        DeclareSpellCard(AheadX(20.0f), y + 50.0f);
    // 3. From 1.0 the scale grows 1.0, 1.25, 1.4375 ... toward 2.0.
    if (frameIndex >= 6 && frameIndex <= 17) {
        pivotOffsetX = 0.0f;
        pivotOffsetY = 0.0f;
        scaleX = scaleY = 2.0f - actionValues[0];
        actionValues[0] *= 0.75f;
    }
    // 4.
    if (frameIndex == 18) {
        scaleX = std::max(1.0f, scaleX - 0.1f);
        scaleY = scaleX;
    }
    // 5.
    if (StepAnimationInto(kActionStand))
        return;
    // 6. The events come on their frame in whichever sequence.
    if (FrameBegins(6)) {
        SpawnObject(kFlash, x, y, direction, kBehind, 0.0f, 0.0f, 0.0f);
        ThrowRing(kStampDebris, 40.0f, 0.0f);
        PlayCharacterSE(kVoiceStamp);
    }
    // 7.
    if (FrameBegins(18))
        PlayCharacterSE(kVoiceShrink);
    if (FrameBegins(19))
        scaleX = scaleY = 1.0f;
}

void Tundrel::UpdateOrbBlast() {
    KeepSpellBackground();
    if (StepAnimationInto(kActionStand))
        return;
    if (FrameBegins(0, 2))
        DeclareSpellCard(AheadX(-20.0f), y + 135.0f);
    if (!FrameBegins(0, 7))
        return;
    // The blast, the homing orb, and eight sparks thrown round them.
    const float atX = AheadX(140.0f), atY = y + 70.0f;
    SpawnObject(kOrbs, atX, atY, direction, kFront, 0.0f, 0.0f, 0.0f);
    PlayCharacterSE(kVoiceBlast);
    SpawnObject(kOrbs, atX, atY, direction, kFront, 0.0f, 2.0f, 1.0f);
    for (int i = 0; i < 8; ++i) {
        const auto angle = static_cast<float>(45 * i - 20);
        const uint8_t layer = angle < 90.0f || angle > 270.0f ? kBehind : kFront;
        SpawnObject(kOrbs, atX, atY, direction, layer, angle, 30.0f, 3.0f);
    }
}

void Tundrel::UpdateGreatBoulder() {
    // 1.
    CheckGroundLost();
    KeepSpellBackground();
    if (StepAnimationInto(kActionStand))
        return;
    // 2.
    if (FrameBegins(0, 3))
        DeclareSpellCard(AheadX(-50.0f), y + 130.0f);
    // 3.
    if (!FrameBegins(0, 7))
        return;
    ShakeCamera(8.0f);
    SpawnObject(kGreatBoulder, AheadX(100.0f), y, direction, kFront, -82.0f, 30.0f, 0.0f);
    SpawnEffect(kBoulderDust, x, y, direction, -1);
    PlayCharacterSE(kVoiceBoulder);
    ThrowRing(kBoulderDebris, 100.0f, 0.0f);
}

void Tundrel::UpdateGuardStep() {
    CheckGroundLost();
    vx -= 0.5f;
    if (vx < 0.0f) {
        vx = 0.0f;
        dashMomentum = 0;
    }
    if (StepAnimationInto(kActionStand))
        return;
    if (FrameBegins(0, 6)) {
        PlaySE(kSoundGuardStep);
        dashMomentum = 0;
    }
}
