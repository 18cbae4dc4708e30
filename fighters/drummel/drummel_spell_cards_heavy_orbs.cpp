// Drummel's spell cards of circling and heavy orbs: the orbiting orbs 604 (204), ten orbs 854 on a
// flat ellipse about him; the lobbed orb 605 (205; 655 from the air), swelled above his hand for
// 120 frames and thrown at the opponent's chest; the suction orb 606 (206), held before him,
// pulling the opponent in and spending the hand's cards for its size; and the gravity well 612
// (212; 662 from the air), raised in the middle of the stage.
#include "fighter/attack_motion.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// 604
void UpdateOrbiters(Drummel& f) {
    f.ShowSpellBackground();
    if (f.StepSpellCard(false, 0))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareSpell(40, f.x, f.y + 111.0f, false);
    const float atY = f.y + 100.0f;
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kOrbiters, f.x, atY, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 2.0f);
        f.SpawnObject(kOrbiters, f.x, atY, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 3.0f);
    }
    if (!f.FrameBegins(1, 0))
        return;
    f.PlayCharacterSE(104);
    f.SpawnObject(kOrbiters, f.x, atY, f.direction, 1, 0.0f, 0.0f, 4.0f);
    for (const float sequence : {0.0f, 5.0f})
        for (int k = 0; k < 5; ++k)
            f.SpawnObject(kOrbiters, f.x, atY, f.direction, 1, 72.0f * static_cast<float>(k), 0.0f, sequence);
}

// 605, 655
void UpdateLobbedOrb(Drummel& f) {
    const bool air = f.action == 655;
    f.ShowSpellBackground();
    if (f.BeginSpellCardFrame(air, 4))
        return;
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 120) {
        f.NextSequence();
        return;
    }
    if (f.StepSpellCardAnimation(air, 4))
        return;
    if (f.SequenceBegins(1)) {
        f.DeclareSpell(40, f.HandX(), f.HandY(), true);
        f.SpawnObject(kLobbedOrb, f.AheadX(40.0f), f.y + 220.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
        f.PlayCharacterSE(105);
    }
    if (f.SequenceBegins(2))
        f.SpawnObject(kLobbedOrb, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.4f, 0.0f);
    if (air && f.FrameBegins(3, 10))
        f.ay = 0.5f;
}

// 606: the orb sends the card on to its sequence 4 when it lets go.
void UpdateSuctionOrb(Drummel& f) {
    if (f.sequenceIndex <= 3)
        f.ShowSpellBackground();
    if (f.StepSpellCard(false, 0))
        return;
    if (f.FrameBegins(0, 1))
        f.SpawnObject(kSuctionOrb, f.AheadX(40.0f), f.y + 220.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    if (f.SequenceBegins(1))
        f.DeclareSpell(40, f.HandX(), f.HandY(), true);
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(107);
        f.SpawnObject(kSuctionOrb, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
}

// 612, 662: the well rises in the middle of the stage, wherever he is.
void UpdateGravityWell(Drummel& f) {
    const bool air = f.action == 662;
    f.ShowSpellBackground();
    if (air) {
        if (FallOrLand(f, CharacterEx::LandingOrder::kStopFirst))
            return;
        if (f.StepAnimationInto(kActionFall))
            return;
    } else if (f.StepSpellCard(false, 0)) {
        return;
    }
    if (f.FrameBegins(0, air ? 5 : 4))
        f.DeclareSpell(40, f.x, f.y + 111.0f, false);
    if (f.FrameBegins(0, air ? 8 : 7)) {
        f.PlayCharacterSE(114);
        f.SpawnObject(kGravityWell, 640.0f, 0.0f, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 5.0f);
    }
}

}  // namespace

bool Drummel::UpdateHeavyOrbSpellCard() {
    switch (action) {
        case 604:
            UpdateOrbiters(*this);
            return true;
        case 605:
        case 655:
            UpdateLobbedOrb(*this);
            return true;
        case 606:
            UpdateSuctionOrb(*this);
            return true;
        case 612:
        case 662:
            UpdateGravityWell(*this);
            return true;
        default:
            return false;
    }
}
