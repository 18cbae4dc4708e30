// Ombrel's spell cards 600-609 (cards 200-209; 601, 606 and 607 also in the air as 651, 656 and
// 657) and the system-card actions 695 (the burst) and 696 (the strike out of a guard): the rings of
// curling shots 600 and the two volleys of spiral shots 603, the orb at her hand that sends wave
// shots 601 and 651, the seal shots 602 (it drains) and 605 (it blasts), the emitter under the
// opponent 604, the ring of carriers 606 and 656, the beams in pairs from a charge at her hand 607
// and 657, the orbs spiralling onto the opponent 608 and the aura 609 whose dash hits seven times.
// The blades 619 are in ombrel_spell_card_blades.cpp.
//
// Every ground card checks the floor and keeps her spell picture up first (the air cards too, in
// their early sequences, before they fall or land); each declares once at a frame of its sequence 0
// (the card leaves the hand then) and ends standing. A card that loses the floor runs the rest of its
// frame in the fall it became.
//
// Fields: actionCounters[0] 603's volleys switched on, 607's pairs fired, 609's loops;
// actionCounters[1] 603's frames since; actionCounters[2] 609's frames of its dash; actionValues[0]
// and [1] the speeds 651 keeps across its declaration, 603's speed step in [1].
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_spell_card_steps.h"

namespace {

constexpr int16_t kCurlingShot = 850;
constexpr int16_t kWaveOrb = 851;
constexpr int16_t kDrainSeal = 852;
constexpr int16_t kSpiralShot = 853;
constexpr int16_t kEmitter = 854;
constexpr int16_t kBlastSeal = 855;
constexpr int16_t kSpellCarrier = 856;
constexpr int16_t kSpellBeam = 857;
constexpr int16_t kSpiralOrb = 858;
constexpr int16_t kStrikeVisual = 848;

void Picture(Ombrel& f) {
    f.SetSpellBackground(kSpellPicture, kPictureFrames);
}

// The shared start of a ground card's frame.
void GroundFrame(Ombrel& f) {
    f.CheckGroundLost();
    Picture(f);
}

// Before the step: once sequence `sequence` has run `frames`, on to the next one. True then.
bool LeaveAfter(Ombrel& f, int16_t sequence, int32_t frames) {
    if (f.sequenceIndex != sequence || f.sequenceElapsed < frames)
        return false;
    f.NextSequence();
    return true;
}

// The gravity step of a card's fall; on landing she stands still on the floor in `landing`.
bool FallInto(Ombrel& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(landing);
    return true;
}

// The point at angle a on the ring of radius 100 round her body, and its mirror behind her.
float RingX(const Ombrel& f, float a) {
    return f.x + Dir(f) * 100.0f * CosDeg(-a);
}
float MirrorX(const Ombrel& f, float a) {
    return f.x - Dir(f) * 100.0f * CosDeg(-a);
}
float RingY(const Ombrel& f, float a) {
    return f.y + 100.0f + 100.0f * SinDeg(-a);
}

// Twelve steps of four shots: at a and a + 15 degrees, each with its mirror facing the other way.
void CurlingRing(Ombrel& f, int16_t object, float slow, float fast) {
    const auto back = static_cast<int8_t>(-f.direction);
    for (int k = 0; k < 12; ++k) {
        const float a = 30.0f * static_cast<float>(k);
        const float b = a + 15.0f;
        f.SpawnObject(object, RingX(f, a), RingY(f, a), f.direction, kLayerFront, a, slow, 0.0f);
        f.SpawnObject(object, MirrorX(f, a), RingY(f, a), back, kLayerFront, a, slow, 0.0f);
        f.SpawnObject(object, RingX(f, b), RingY(f, b), f.direction, kLayerFront, b, fast, 2.0f);
        f.SpawnObject(object, MirrorX(f, b), RingY(f, b), back, kLayerFront, b, fast, 2.0f);
    }
    f.PlayCharacterSE(50);
}

void CarrierRing(Ombrel& f) {
    for (int k = 0; k < 12; ++k) {
        const float a = 30.0f * static_cast<float>(k);
        f.SpawnObject(kSpellCarrier, RingX(f, a), RingY(f, a), f.direction, kLayerFront, a, 4.0f, 12.0f);
    }
    f.PlayCharacterSE(10);
}

void WaveOrb(Ombrel& f) {
    f.SpawnObject(kWaveOrb, f.AheadX(105.0f), f.y + 146.0f, f.direction, kLayerFront, 0.0f, 0.0f, 4.0f);
    f.PlayCharacterSE(51);
}

// ---- 600, 601, 602, 604, 605, 606, 608: a declaration and one volley ----

void SealShot(Ombrel& f) {
    f.SpawnObject(f.action == 602 ? kDrainSeal : kBlastSeal, f.AheadX(85.0f), f.y + 140.0f, f.direction, kLayerFront,
                  0.0f, 25.0f, 0.0f);
    f.PlayCharacterSE(52);
}

void EmitterUnderOpponent(Ombrel& f) {
    const float atX = f.Opponent() != nullptr ? f.Opponent()->x : f.x;
    f.SpawnObject(kEmitter, atX, 0.0f, f.direction, kLayerFront, 0.0f, 0.0f, 4.0f);
    f.PlayCharacterSE(54);
}

void CurlingShots(Ombrel& f) {
    CurlingRing(f, kCurlingShot, 4.0f, 7.0f);
}

void SpiralOrbs(Ombrel& f) {
    f.PlayCharacterSE(13);
    f.hitResult = 1;
    const Character* opponent = f.Opponent();
    const float atX = opponent != nullptr ? opponent->x : f.x;
    const float atY = (opponent != nullptr ? opponent->y : f.y) + 100.0f;
    for (int k = 0; k < 9; ++k)
        f.SpawnObject(kSpiralOrb, atX, atY, f.direction, kLayerFront, 40.0f * static_cast<float>(k), 600.0f, 1.0f);
}

constexpr int16_t kAsSequence1Begins = -1;
constexpr int16_t kNoSequence = -1;

struct VolleyCard {
    int16_t action;
    int16_t leaveSequence;  // left by NextSequence once it has run `leaveAfter` frames; kNoSequence none
    int32_t leaveAfter;
    int16_t declareFrame;  // of sequence 0
    float declareAhead;    // the flash's point from her
    float declareUp;
    int16_t fireFrame;  // of sequence 0 (of any sequence with `anySequence`), or kAsSequence1Begins
    bool anySequence;
    void (*fire)(Ombrel&);
};

constexpr VolleyCard kVolleyCards[] = {
    {600, 2, 72, 2, 0.0f, 125.0f, 4, false, CurlingShots},
    {601, 1, 48, 2, -40.0f, 150.0f, kAsSequence1Begins, false, WaveOrb},
    {602, kNoSequence, 0, 2, -80.0f, 145.0f, 7, true, SealShot},
    {604, 1, 24, 1, 10.0f, 130.0f, kAsSequence1Begins, false, EmitterUnderOpponent},
    {605, kNoSequence, 0, 2, -80.0f, 145.0f, 7, true, SealShot},
    {606, 2, 48, 2, 0.0f, 125.0f, 4, false, CarrierRing},
    {608, 2, 32, 4, 0.0f, 150.0f, kAsSequence1Begins, false, SpiralOrbs},
};

bool FiresNow(const Ombrel& f, const VolleyCard& card) {
    if (card.fireFrame == kAsSequence1Begins)
        return f.SequenceBegins(1);
    return card.anySequence ? f.FrameBegins(card.fireFrame) : f.FrameBegins(0, card.fireFrame);
}

void UpdateVolleyCard(Ombrel& f, const VolleyCard& card) {
    GroundFrame(f);
    if (LeaveAfter(f, card.leaveSequence, card.leaveAfter))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, card.declareFrame))
        f.DeclareSpellCardAt(f.AheadX(card.declareAhead), f.y + card.declareUp);
    if (FiresNow(f, card))
        card.fire(f);
}

const VolleyCard* VolleyCardOf(int16_t action) {
    for (const VolleyCard& card : kVolleyCards)
        if (card.action == action)
            return &card;
    return nullptr;
}

// ---- 603: two volleys 30 frames apart, the second 5 faster (the step fails the test after it) ----

void UpdateSpiralVolleys(Ombrel& f) {
    GroundFrame(f);
    if (f.actionCounters[0] == 1) {
        float& step = f.actionValues[1];
        if (f.actionCounters[1] % 30 == 0 && step < 6.0f) {
            CurlingRing(f, kSpiralShot, step + 4.0f, step + 7.0f);
            step += 5.0f;
        }
        ++f.actionCounters[1];
    }
    if (f.sequenceIndex == 2 && f.actionCounters[1] >= 120) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.x, f.y + 125.0f);
    if (f.FrameBegins(0, 4))
        f.actionCounters[0] = 1;
}

// ---- 651 ----

// She hangs in the air while she declares, and keeps her speed across it.
void UpdateAirWaveOrb(Ombrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 4)
        f.CheckGroundLost();
    if (s < 3)
        Picture(f);
    if ((s == 2 || s == 3) && FallInto(f, 4))
        return;
    if (LeaveAfter(f, 1, 63))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2)) {
        f.actionValues[0] = f.vx;
        f.actionValues[1] = f.vy;
        f.ClearMotion();
        f.DeclareSpellCardAt(f.AheadX(-40.0f), f.y + 150.0f);
    }
    if (f.FrameBegins(0, 3)) {
        f.vx = f.actionValues[0];
        f.vy = f.actionValues[1];
    }
    if (f.SequenceBegins(1))
        WaveOrb(f);
    if (f.FrameBegins(2, 1))
        f.ay = 0.2f;
    if (f.SequenceBegins(3))
        f.SetAction(kActionFall);
}

// ---- 656 ----

void UpdateAirCarriers(Ombrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 5)
        f.CheckGroundLost();
    if (s < 4)
        Picture(f);
    if (s == 2 && f.sequenceElapsed >= 40) {
        f.ay = 0.5f;
        f.NextSequence();
        return;
    }
    if ((s == 3 || s == 4) && FallInto(f, 5))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.x, f.y + 125.0f);
    if (f.FrameBegins(0, 4))
        CarrierRing(f);
}

// ---- 607, 657 ----

struct BeamPair {
    float angle;
    float along;
    float height;
};
constexpr BeamPair kBeamPairs[] = {
    {9.0f, 125.0f, 100.0f}, {3.0f, 150.0f, 160.0f}, {-3.0f, 170.0f, 220.0f}, {-9.0f, 180.0f, 280.0f}};

// Pair n at stage heights on the ground, at heights above her in the air: one behind her ahead,
// one in front of her behind.
void FireBeamPair(Ombrel& f, bool air) {
    const BeamPair& pair = kBeamPairs[f.actionCounters[0]];
    const float angle = pair.angle - static_cast<float>(RandomInt(30)) * 0.1f;
    const float atY = air ? f.y + pair.height : pair.height;
    f.SpawnObject(kSpellBeam, f.AheadX(pair.along), atY, f.direction, kLayerBehind, angle, 35.0f, 12.0f);
    f.SpawnObject(kSpellBeam, f.AheadX(-pair.along), atY, f.direction, kLayerFront, angle, 35.0f, 12.0f);
    f.PlayCharacterSE(16);
    ++f.actionCounters[0];
}

// Before the step: the pairs 15 frames apart in sequence 1, which ends after 60; sequence 2 is
// passed at once. True when the frame ends there.
bool BeamPairs(Ombrel& f, bool air) {
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 15 == 0 && f.actionCounters[0] < 4)
            FireBeamPair(f, air);
        return LeaveAfter(f, 1, 60);
    }
    if (f.sequenceIndex == 2) {
        f.NextSequence();
        return true;
    }
    return false;
}

void DeclareBeams(Ombrel& f) {
    f.DeclareSpellCardAt(f.AheadX(-40.0f), f.y + 153.0f);
    f.SpawnObject(kSpellBeam, f.AheadX(-20.0f), f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 14.0f);
}

void UpdateBeams(Ombrel& f) {
    GroundFrame(f);
    if (BeamPairs(f, false))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        DeclareBeams(f);
}

void UpdateAirBeamCard(Ombrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 5)
        f.CheckGroundLost();
    if (s < 3)
        Picture(f);
    if ((s == 3 || s == 4) && FallInto(f, 5))
        return;
    if (BeamPairs(f, true))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        DeclareBeams(f);
    if (f.FrameBegins(3, 2))
        f.ay = 0.25f;
}

// ---- 609 ----

// Sequence 1 loops five times under the aura; in sequence 2 she dashes, her hit re-armed every
// second frame while hits are left, with a flash at its frames 1, 11 and 21.
void UpdateAuraDash(Ombrel& f) {
    GroundFrame(f);
    if (f.vx > 0.0f)
        f.vx = std::max(f.vx - 0.5f, 0.0f);
    if (f.hitResult != 0 && f.hitCounter >= 1 && ++f.actionCounters[1] == 2) {
        f.actionCounters[1] = 0;
        f.hitResult = 0;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        f.DeclareSpellCardAt(f.AheadX(5.0f), f.y + 100.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kSpellAura, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
        f.PlayCharacterSE(58);
    }
    if (f.FrameBegins(1, 5)) {
        if (f.actionCounters[0] >= 4) {
            f.NextSequence();
            return;
        }
        ++f.actionCounters[0];
    }
    if (f.sequenceIndex != 2)
        return;
    int16_t& dash = f.actionCounters[2];
    ++dash;
    f.PlayCharacterSE(59);
    if (f.FrameBegins(2, 1)) {
        f.vx = 8.0f;
        f.PlayCharacterSE(22);
        f.SpawnEffect(127, f.x, f.y, f.direction, -1);
    }
    if (dash % 10 == 1 && dash < 22)
        f.SpawnObject(kSpellAura, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
}

// ---- 695, 696 ----

void UpdateCardBurst(Ombrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 6))
        f.ShowCardZeroBurst();
}

void UpdateGuardStrike(Ombrel& f) {
    f.CheckGroundLost();
    f.vx -= 0.5f;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.SpawnObject(kStrikeVisual, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 4.0f);
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 5))
        f.PlayCharacterSE(0);
    if (f.frameIndex >= 6)
        f.vx = std::max(f.vx - 1.2f, 0.0f);
}

}  // namespace

bool Ombrel::StartSpellCardValues() {
    switch (action) {
        case 600:
        case 602:
        case 605:
        case 606:
        case 656:
            hitResult = 1;
            ClearMotion();
            return true;
        case 601:
        case 604:
        case 608:
        case 607:
        case 657:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 603:
            actionCounters[0] = 0;
            actionValues[1] = 0.0f;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 609:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[2] = 0;
            hitResult = 0;
            hitCounter = 7;
            ClearMotion();
            return true;
        case 619:
            actionCounters[0] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 651:
            ay = 0.0f;
            actionCounters[0] = 0;
            vy *= 0.2f;
            actionCounters[1] = 0;
            hitResult = 1;
            vx *= 0.2f;
            return true;
        default:
            return false;
    }
}

void Ombrel::UpdateSpellCard() {
    if (const VolleyCard* card = VolleyCardOf(action)) {
        UpdateVolleyCard(*this, *card);
        return;
    }
    switch (action) {
        case 603:
            UpdateSpiralVolleys(*this);
            return;
        case 607:
            UpdateBeams(*this);
            return;
        case 609:
            UpdateAuraDash(*this);
            return;
        case 619:
            UpdateBladeSpellCard();
            return;
        case 651:
            UpdateAirWaveOrb(*this);
            return;
        case 656:
            UpdateAirCarriers(*this);
            return;
        case 657:
            UpdateAirBeamCard(*this);
            return;
        case 695:
            UpdateCardBurst(*this);
            return;
        case 696:
            UpdateGuardStrike(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
