// Kitterby's spell cards of the heal, the seed and the beam:
//   612  a long heal: 12 life a frame for 251 frames (never past 10000) with bubbles 862 rising.
//   613  a hop back that drops the seed 863, which sends columns along the ground both ways.
//   619  the beam 869 charged at her hand and fired as her sequence 4 begins, and a new stance
//        marker 990 behind her.
//
// Fields: actionValues[0] the swaying bubbles made (612).
#include <algorithm>

#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int16_t kLifeMost = 10000;
constexpr int16_t kHealPerFrame = 12;

// ---- 612 ----

void Heal(Kitterby& f) {
    const int32_t t = f.sequenceElapsed;
    if (t % 120 == 40)
        f.PlayCharacterSE(104);
    const int32_t phase = t % 80;
    if (phase == 15 || phase == 30 || phase == 45) {
        f.SpawnObject(kRisingBubble, f.x, f.y, 1, 1, 0.0f, 20.0f * f.actionValues[0], 0.0f);
        f.actionValues[0] += 1.0f;
    }
    if (t % 50 == 0) {
        const float size = Kitterby::Roll(10) * 0.1f + 1.0f;
        const float sway = Kitterby::Roll(360);
        f.SpawnObject(kRisingBubble, f.x, f.y, f.direction, 1, size, sway, 1.0f);
    }
    f.life = f.life > kLifeMost - kHealPerFrame ? kLifeMost : static_cast<int16_t>(f.life + kHealPerFrame);
}

void UpdateHealCard(Kitterby& f) {
    if (f.sequenceIndex == 0)
        f.ShowSpellBackground();
    if (f.sequenceIndex <= 2)
        f.y = f.GetFloorHeight();
    else
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        f.DeclareCard();
    if (f.sequenceIndex != 1)
        return;
    if (f.sequenceElapsed <= 250) {
        Heal(f);
    } else if (f.sequenceElapsed >= 320) {
        f.NextSequence();
        f.hitResult = 1;
    }
}

// ---- 613 ----

void UpdateSeedCard(Kitterby& f) {
    constexpr int16_t kLanding = 2;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.SetSequence(kLanding);
            f.y = f.GetFloorHeight();
            return;
        }
    }
    // The hop turns into a fall and the frame goes on: the fall takes its first animation step now.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 20)
        f.SetAction(kActionFall);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.vx = 0.0f;
        f.vy = 0.0f;
        f.ay = 0.0f;
        f.DeclareSpellCardAt(f.AheadX(-46.0f), f.y + 150.0f);
    }
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(7);
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        f.SpawnObject(kHealSeed, f.AheadX(30.0f), f.y + 62.0f, f.direction, 1, 0.0f, 0.0f, 1.0f, 0.0f);
    }
}

// ---- 619 ----

void UpdateBeamCard(Kitterby& f) {
    f.ShowSpellBackground();
    f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    if ((s == 1 && f.sequenceElapsed >= 45) || (s == 4 && f.sequenceElapsed >= 90) ||
        (s == 5 && f.sequenceElapsed >= 40)) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    // A stance marker of the kind her reset makes, made with no parameters.
    if (f.SequenceBegins(4))
        f.SpawnObject(Kitterby::kStanceMarker, f.AheadX(-80.0f), f.y + 130.0f, f.direction, 1, nullptr, 0);
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-16.0f), f.y + 100.0f);
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kBeam, f.AheadX(100.0f), f.y + 105.0f, f.direction, 1, 0.0f, 0.0f, 11.0f);
        f.PlayCharacterSE(10);
    }
}

}  // namespace

bool Kitterby::UpdateHealSeedBeamCard() {
    switch (action) {
        case 612:
            UpdateHealCard(*this);
            return true;
        case 613:
            UpdateSeedCard(*this);
            return true;
        case 619:
            UpdateBeamCard(*this);
            return true;
        default:
            return false;
    }
}
