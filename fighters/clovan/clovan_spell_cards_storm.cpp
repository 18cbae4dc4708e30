// Clovan's spell cards of the charging orb, the evasion, the thunder cloud and the spiral: 606
// fires an orb (856) that stops, charges and aims at the opponent three times; 607 starts her
// evasion (evasionFrames) with its aura (857) once its animation is over; 609 raises a thunder
// cloud (859) that follows her; 610 (and 660 in the air, hovering) charges at her hand (860) and
// fires triples of spiralling shots every 10 frames for 120 frames. Each declares itself at its
// frame and keeps her spell picture behind her.
#include "engine/util/random.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

// 606: the orb at frame 7; the move ends as its sequence 1 begins.
void UpdateChargingOrbCard(Clovan& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCardAt(f.x, f.y + 155.0f);
    if (f.FrameBegins(0, 7)) {
        f.SpawnObject(kChargingOrb, f.AheadX(99.0f), f.y + 145.0f, f.direction, kLayerFront, 0.0f, 20.0f, 0.0f);
        f.hitResult = 1;
        f.PlayCharacterSE(13);
    }
}

// 607: the evasion and its aura start once the animation is over, not at the declaration.
void UpdateEvasionCard(Clovan& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand)) {
        f.SpawnObject(kEvasionAura, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.evasionFrames = Clovan::kEvasionFrames;
        f.PlayCharacterSE(16);
        return;
    }
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(12.0f), f.y + 138.0f);
}

// 609: the charge and the cloud as sequence 1 begins; sequence 1 holds 20 frames.
void UpdateThunderCloudCard(Clovan& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 20) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-20.0f), f.y + 180.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kThunderCloud, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kThunderCloud, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
        f.PlayCharacterSE(13);
    }
}

// 610 and 660, sequence 1: a triple of spiralling shots every 10 frames from her raised hand, one
// draw turning each; the first shot of the triples at 10, 30, 50, ... faces away as the others do.
void FireSpiralTriple(Clovan& f) {
    const int32_t phase = f.sequenceElapsed % 20;
    if (phase != 0 && phase != 10)
        return;
    if (phase == 0)
        f.PlayCharacterSE(14);
    const auto angle = static_cast<float>(RandomInt(360));
    const auto away = static_cast<int8_t>(-f.direction);
    const float handY = f.y + 275.0f;
    f.SpawnObject(kSpiral, f.x, handY, phase == 0 ? f.direction : away, kLayerFront, angle, 12.0f, 0.0f);
    f.SpawnObject(kSpiral, f.x, handY, away, kLayerFront, angle, 12.0f, 5.0f);
    f.SpawnObject(kSpiral, f.x, handY, away, kLayerFront, angle, 12.0f, 6.0f);
}

// 610 on the ground, 660 hovering in the air (its start cleared the motion; it falls at the end).
void UpdateSpiralCard(Clovan& f) {
    const bool air = f.action == 660;
    if (!air)
        f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 120) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimation()) {
        if (air) {
            f.SetAction(kActionFall);
            f.ay = 0.5f;
        } else {
            f.SetAction(kActionStand);
        }
        return;
    }
    if (f.FrameBegins(0, air ? 3 : 4))
        f.DeclareSpellCardAt(f.AheadX(-20.0f), f.y + 180.0f);
    if (f.FrameBegins(0, air ? 5 : 6)) {
        const auto angle = static_cast<float>(RandomInt(360));
        f.SpawnObject(kSpiral, f.x, f.y + 275.0f, f.direction, kLayerFront, angle, 0.0f, 4.0f);
    }
    if (f.sequenceIndex == 1)
        FireSpiralTriple(f);
}

}  // namespace

bool Clovan::StartStormCardValues() {
    switch (action) {
        case 606:
            hitResult = 0;
            ClearMotion();
            return true;
        case 607:
            ClearMotion();
            dashMomentum = 0;
            actionCounters[0] = 0;
            return true;
        case 609:
        case 610:
        case 660:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

bool Clovan::UpdateStormCard() {
    switch (action) {
        case 606:
            SetSpellBackground(kSpellPicture, 2);
            UpdateChargingOrbCard(*this);
            return true;
        case 607:
            SetSpellBackground(kSpellPicture, 2);
            UpdateEvasionCard(*this);
            return true;
        case 609:
            SetSpellBackground(kSpellPicture, 2);
            UpdateThunderCloudCard(*this);
            return true;
        case 610:
        case 660:
            SetSpellBackground(kSpellPicture, 2);
            UpdateSpiralCard(*this);
            return true;
        default:
            return false;
    }
}
