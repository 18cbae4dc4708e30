// The hit window and the air spell cards.
//
// 619 arms the hit window (seven orbs 869 start circling the fighter, the timer runs 900 frames);
// the frame step of the fighter counts its hits and starts the finisher 669 at the seventh, which
// throws the orbs out in bursts and closes the window. The air cards 650, 651, 657 and 658 play the
// barrages of the ground cards 600, 601, 607 and 608 from the air: they hang while they fire, then
// fall under gravity into their landing sequence.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

namespace {

enum : int16_t {
    kHitWindow = 619,
    kAirOrbBarrage = 650,
    kAirHomingBarrage = 651,
    kAirSpiralBarrage = 657,
    kAirLeapingBarrage = 658,
};

using namespace vantor_spell_card_objects;

constexpr int32_t kDeclarationSound = 23;
constexpr int32_t kDeclarationEffect = 115;
constexpr int16_t kHitWindowFrames = 900;
constexpr int16_t kFinisherFreeze = 70;
constexpr float kHandHeight = 120.0f;

// Landing into the given sequence: on the floor, motion stopped.
void LandInto(Vantor& f, int16_t sequence) {
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.SetSequence(sequence);
}

// ySpeed minus gravity; true when that landed the fighter into the sequence.
bool Fall(Vantor& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    LandInto(f, landing);
    return true;
}

// ---- 619: the hit window is armed ----

void UpdateHitWindow(Vantor& f) {
    // 1.
    f.SpellCardFrame();
    // 2.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 20) {
        f.NextSequence();
        return;
    }
    // 3.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 4.
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCard(f.x, f.y + kHandHeight, true);
    // 5. Seven orbs spread round a flat ring; those on its far half start behind the fighter.
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(22);
        for (int i = 0; i < 7; ++i) {
            const float angle = 51.4f * static_cast<float>(i);
            const uint8_t layer = SinDeg(angle) <= 0.0f ? kLayerFront : kLayerBehind;
            f.SpawnObject(kOrbitingOrb, f.x, f.GetFloorHeight() + 150.0f, f.direction, layer, angle, 0.0f, 0.0f,
                          static_cast<float>(i));
        }
        f.hitWindowTimer = kHitWindowFrames;
        f.hitWindowCount = 0;
        f.hitWindowCounted = 0;
        return;
    }
}

// ---- 669: the finisher of the hit window ----

void SpawnFinisherOrb(Vantor& f, float atX, float atY, float p0, float p1, float p2) {
    f.SpawnObject(kOrbitingOrb, atX, atY, f.direction, kLayerFront, p0, p1, p2);
}

// Seven orbs on a circle of 80 round the body: three turning one way, four the other.
void RotatingBurst(Vantor& f) {
    const float v = f.actionValues[0];
    const auto orbAt = [&f](float a) {
        SpawnFinisherOrb(f, f.x + Dir(f) * CosDeg(-a) * 80.0f, f.y + kBodyCentre + SinDeg(-a) * 80.0f, a, 30.0f,
                         3.0f);
    };
    for (int i = 0; i < 3; ++i)
        orbAt(120.0f * static_cast<float>(i) + v);
    for (int i = 0; i < 4; ++i)
        orbAt(90.0f * static_cast<float>(i) - v);
    f.actionValues[0] = v + 4.0f;
}

void UpdateHitWindowFinisher(Vantor& f) {
    // 1. The card's picture stays up, without the floor check of the cards.
    f.SpellCardFrame(false);
    // 2.
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed > 239) {
            f.NextSequence();
            f.ay = 0.2f;
            return;
        }
        if (f.sequenceElapsed < 181) {
            if (f.sequenceElapsed % 2 == 0)
                RotatingBurst(f);
            if (f.sequenceElapsed % 8 == 0)
                SpawnFinisherOrb(f, f.x, f.y + kBodyCentre, 0.0f, 0.0f, 4.0f);
            if (f.sequenceElapsed % 10 == 0)
                SpawnFinisherOrb(f, f.x, f.y + kBodyCentre, static_cast<float>(RandomInt(360)), 0.0f, 5.0f);
        }
    }
    // 3.
    if ((f.sequenceIndex == 2 || f.sequenceIndex == 3) && Fall(f, 4))
        return;
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 5.
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(24);
        f.ShakeCamera(8.0f);
    }
    // 6. The window closes here, even if the finisher is cut short later.
    if (f.FrameBegins(0, 2)) {
        f.AdvanceWeatherForecast();
        f.FreezeOpponent(kFinisherFreeze);
        f.PlaySE(kDeclarationSound);
        f.SpawnEffect(kDeclarationEffect, f.x, f.y + kHandHeight, f.direction, kLayerFront);
        f.hitWindowTimer = 0;
        f.hitWindowCount = 0;
        f.hitWindowCounted = 0;
    }
}

// ---- The air spell cards ----

// What one air card does differently; the steps all four share are in UpdateAirSpellCard.
struct AirCard {
    int16_t action;
    int16_t landing;          // the landing sequence (the only one that checks for a lost floor)
    int16_t barrageLength;    // sequence 1 is left after more than this many frames
    int16_t declarationFrame; // of sequence 0
    bool fallsInEverySequence;  // else only in sequences 2 and 3
    bool fallsIntoAirFall;    // the animation reaching the landing sequence starts the fall 9
    void (*barrage)(Vantor&); // before the step, in sequence 1 (or every frame, for 658)
};

// 650 (as 600): every 5 frames, up to five volleys of two orbs 850 from the one point in front of
// the hand, their angles closing in from both sides.
void OrbBarrage(Vantor& f) {
    if (f.sequenceIndex != 1 || f.sequenceElapsed % 5 != 0 || f.actionCounters[0] >= 5)
        return;
    const int16_t c = f.actionCounters[0];
    f.PlayCharacterSE(8);
    const float colour = static_cast<float>(c % 3) + 3.0f;
    for (const float a : {30.0f * static_cast<float>(c) - 225.0f, 225.0f - 30.0f * static_cast<float>(c)})
        f.SpawnObject(kHomingOrb, f.AheadX(18.0f), f.y + kHandHeight, f.direction, kLayerFront, a, 15.0f, colour);
    f.actionCounters[0] = static_cast<int16_t>(c + 1);
}

// 651 (as 601, with 45 degrees between volleys): every 5 frames, up to ten homing orbs 853 with
// their pulse 890.
void HomingBarrage(Vantor& f) {
    if (f.sequenceIndex != 1 || f.sequenceElapsed % 5 != 0 || f.actionCounters[0] >= 10)
        return;
    const int16_t c = f.actionCounters[0];
    f.PlayCharacterSE(8);
    const float colour = static_cast<float>(c % 3);
    const float atX = f.AheadX(18.0f);
    const float atY = f.y + kHandHeight;
    f.SpawnObject(kFastOrb, atX, atY, f.direction, kLayerFront, static_cast<float>(c) * -45.0f, 0.0f, colour);
    f.SpawnObject(kBurst, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, colour);
    f.actionCounters[0] = static_cast<int16_t>(c + 1);
}

// 657 (as 607): every 5 frames, up to fifteen rounds of four emitters 857, each round turned
// further and thrown faster.
void SpiralBarrage(Vantor& f) {
    if (f.sequenceIndex != 1 || f.sequenceElapsed % 5 != 0 || f.actionValues[0] >= 15.0f)
        return;
    const float v = f.actionValues[0];
    f.PlayCharacterSE(kDeclarationSound);
    for (int i = 0; i < 4; ++i)
        f.SpawnObject(kEmitter, f.AheadX(18.0f), f.y + kHandHeight, f.direction, kLayerFront,
                      25.0f * v + 90.0f * static_cast<float>(i), 15.0f * v + 10.0f, 0.0f);
    f.actionValues[0] = v + 1.0f;
}

// 658 (as 608): once the counter runs, three volleys of two bouncing balls 858, 6 frames apart.
void LeapingBarrage(Vantor& f) {
    if (f.actionCounters[0] < 1)
        return;
    --f.actionCounters[1];
    const int16_t k = f.actionCounters[2];
    if (f.actionCounters[1] > 0 || k > 2)
        return;
    const float atX = f.AheadX(78.0f);
    const float atY = f.y + kHandHeight;
    f.SpawnObject(kBouncingBall, atX, atY, f.direction, kLayerFront, 10.0f * static_cast<float>(k) - 80.0f, 0.0f,
                  0.0f);
    f.SpawnObject(kBouncingBall, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
    f.PlayCharacterSE(11);
    f.actionCounters[1] = 6;
    f.actionCounters[2] = static_cast<int16_t>(k + 1);
}

constexpr AirCard kAirCards[] = {
    {kAirOrbBarrage, 4, 60, 2, false, true, OrbBarrage},
    {kAirHomingBarrage, 4, 60, 2, false, false, HomingBarrage},
    {kAirSpiralBarrage, 4, 100, 5, true, false, SpiralBarrage},
    {kAirLeapingBarrage, 3, 20, 4, true, true, LeapingBarrage},
};

const AirCard* FindAirCard(int16_t id) {
    for (const AirCard& card : kAirCards)
        if (card.action == id)
            return &card;
    return nullptr;
}

void UpdateAirSpellCard(Vantor& f, const AirCard& card) {
    const bool leaping = card.action == kAirLeapingBarrage;
    f.SpellCardFrame(f.sequenceIndex == card.landing);
    // The barrage leaves its sequence 1, and that ends the update as on the ground; the spiral then
    // falls faster.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > card.barrageLength) {
        f.NextSequence();
        if (card.action == kAirSpiralBarrage)
            f.ay = 0.5f;
        return;
    }
    // 658 falls under gravity every frame, landing only before its landing sequence.
    if (leaping) {
        f.vy -= f.ay;
        if (f.sequenceIndex < card.landing && f.HasLanded()) {
            LandInto(f, card.landing);
            return;
        }
    } else if (card.fallsInEverySequence ? f.sequenceIndex != card.landing
                                         : f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        if (Fall(f, card.landing))
            return;
    }
    if (!leaping)
        card.barrage(f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, card.declarationFrame)) {
        if (leaping)
            f.DeclareSpellCard(f.AheadX(24.0f), f.y + 144.0f, true);
        else
            f.DeclareSpellCard(f.AheadX(-2.0f), f.y + kHandHeight);
    }
    if (leaping) {
        if (f.FrameBegins(0, 5)) {
            f.vx = -2.0f;
            f.vy = 7.5f;
            f.ay = 0.3f;
        }
        if (f.FrameBegins(0, 10))
            f.actionCounters[0] = 1;
    }
    // Still in the air when the animation itself reached the landing sequence.
    if (f.SequenceBegins(card.landing) && card.fallsIntoAirFall) {
        f.SetAction(kActionFall);
        return;
    }
    if (leaping)
        card.barrage(f);
}

}  // namespace

void Vantor::UpdateWindowOrAirSpellCard() {
    if (action == kHitWindow) {
        UpdateHitWindow(*this);
        return;
    }
    if (action == kHitWindowFinisher) {
        UpdateHitWindowFinisher(*this);
        return;
    }
    if (const AirCard* card = FindAirCard(action)) {
        UpdateAirSpellCard(*this, *card);
        return;
    }
    UpdateFallback();
}

bool Vantor::CodesWindowOrAirSpellCard(int16_t id) const {
    return id == kHitWindow || id == kHitWindowFinisher || FindAirCard(id) != nullptr;
}
