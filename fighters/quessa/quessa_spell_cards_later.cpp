// Quessa's later spell cards: the stream of homing stars 608 (658 in the air), the star that
// leaves the screen and falls on the opponent 609, the turning stream of wheels 610, the hop back
// with one aimed wheel 611 (also in the air), the five thrown bombs 612, the bomb thrown from a
// pause in the air 613, the giant fused bomb 614, the orbit of four satellites 615 (a second use
// while it lasts sends out the orbit orb instead) and the charged giant laser 619.
//
// As the first cards: picture 5 while the card runs (610 keeps none), one declaration at the frame
// named (610 leaves the weather forecast as it is), bookkeeping before the animation step and the
// timed events after it. A card that loses the floor goes on with its frame as the fall it became.
//
// Fields: actionCounters[0] the stream's frame count (608, 658) and the wheels' count (610),
// actionCounters[1] the wheels' turn (610); actionValues[0] the stream's wave. The orbit of 615
// lives in Quessa's orbit fields and outlives the card.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_action_steps.h"
#include "fighters/quessa/quessa_ids.h"

using namespace quessa_steps;

namespace {

constexpr int16_t kHomingStar = 858;
constexpr int16_t kFallingStar = 859;
constexpr int16_t kWheel = 861;
constexpr int16_t kBomb = 862;
constexpr int16_t kPausedBomb = 863;
constexpr int16_t kGiantBomb = 864;
constexpr int16_t kSatellite = 865;
constexpr int16_t kGiantLaser = 869;

// Sequence `sequence` is left once its time exceeds `frames`; true when it was.
bool LeaveSequenceAfter(Quessa& f, int16_t sequence, int32_t frames) {
    if (f.sequenceIndex != sequence || f.sequenceElapsed <= frames)
        return false;
    f.NextSequence();
    return true;
}

// ---- 608, 658: the stream of homing stars in a wave ----

void Stream(Quessa& f, float atY) {
    int16_t& count = f.actionCounters[0];
    float& wave = f.actionValues[0];
    if (count <= 0 || f.sequenceIndex >= 5)
        return;
    if (f.sequenceIndex < 4 && count % 4 == 1) {
        f.PlayCharacterSE(19);
        const float look = static_cast<float>(RandomInt(4));
        f.SpawnObject(kHomingStar, f.AheadX(25.0f), f.y + atY, f.direction, kFront, SinDeg(wave) * 20.0f, 10.0f, look,
                      0.0f);
    }
    ++count;
    wave = wave >= 0.0f ? -(wave + 30.0f) : -(wave - 30.0f);
}

void UpdateStarStream(Quessa& f) {
    f.CheckGroundLost();
    ShowPicture(f);
    Stream(f, 87.0f);
    if (LeaveSequenceAfter(f, 1, 40) || LeaveSequenceAfter(f, 3, 40))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.AheadX(-23.0f), f.y + 94.0f);
    if (f.FrameBegins(2, 2))
        f.actionCounters[0] = 1;
    if (f.SequenceBegins(5))
        f.SetAction(kActionStand);
}

void UpdateAirStarStream(Quessa& f) {
    if (f.sequenceIndex == 5) {
        f.CheckGroundLost();
    } else {
        ShowPicture(f);
    }
    Stream(f, 107.0f);
    // Unlike the ground stream, the frame goes on: a sequence 4 entered here falls at once.
    if (!LeaveSequenceAfter(f, 1, 40))
        LeaveSequenceAfter(f, 3, 40);
    if (f.sequenceIndex == 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(5);
            LandOnFloor(f);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(f.AheadX(-23.0f), f.y + 106.0f);
    if (f.FrameBegins(2, 2))
        f.actionCounters[0] = 1;
    if (f.FrameBegins(4, 5))
        f.ay = 0.3f;
    // Still in the air when the animation reaches the landing: she falls.
    if (f.SequenceBegins(5))
        f.SetAction(kActionFall);
}

// ---- 609: the falling star and its ring of pieces ----

void UpdateFallingStar(Quessa& f) {
    f.CheckGroundLost();
    ShowPicture(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(PointX(f), PointY(f));
    if (!f.FrameBegins(2, 4))
        return;
    f.PlayCharacterSE(20);
    f.SpawnObject(kFallingStar, PointX(f), PointY(f), f.direction, kFront, -90.0f, 60.0f, 5.0f);
    f.SpawnEffect(kEffectDust, f.AheadX(200.0f), f.y, f.direction, -1);
    f.SpawnEffect(kEffectDust, f.AheadX(-200.0f), f.y, -f.direction, -1);
    for (int k = 0; k < 18; ++k) {
        const float a = 20.0f * static_cast<float>(k) + static_cast<float>(RandomInt(10));
        const float speed = 15.0f + 0.1f * static_cast<float>(RandomInt(75));
        f.SpawnObject(kFallingStar, PointX(f), f.y, f.direction, SinDeg(-a) > 0.0f ? kBehind : kFront, a, speed, 8.0f);
    }
}

// ---- 610: a wheel on every frame, turning ----

void UpdateWheelStream(Quessa& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1) {
        int16_t& count = f.actionCounters[0];
        int16_t& turn = f.actionCounters[1];
        const float angle = static_cast<float>(turn * 15 + count) * 6.0f;
        f.SpawnObject(kWheel, f.AheadX(28.0f), f.y + 185.0f, f.direction, kFront, angle, 10.0f,
                      static_cast<float>(turn % 4), 0.0f);
        ++count;
        ++turn;
        // Unlike the ground stream's and the laser's, this sequence change lets the step follow.
        LeaveSequenceAfter(f, 1, 60);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.AheadX(-20.0f), f.y + 80.0f, false);
    if (f.FrameBegins(0, 5)) {
        f.actionCounters[0] = 1;
        f.SpawnObject(kWheel, f.AheadX(28.0f), f.y + 185.0f, f.direction, kFront, 0.0f, 0.0f, 4.0f, 0.0f);
        f.SpawnObject(kWheel, f.AheadX(28.0f), f.y + 185.0f, f.direction, kFront, 0.0f, 0.0f, 5.0f, 0.0f);
    }
    if (f.SequenceBegins(5))
        f.SetAction(kActionStand);
}

// ---- 611: the hop back and one aimed wheel ----

void UpdateAimedWheel(Quessa& f) {
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    ShowPicture(f);
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy -= f.ay;
        f.vx = std::min(-1.0f, f.vx + 0.75f);
        if (f.HasLanded()) {
            LandOnFloor(f);
            f.SetSequence(3);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 9))
        f.DeclareSpellCardAt(f.AheadX(-23.0f), f.y + 94.0f);
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(20);
        f.AimAtOpponent(20.0f, -20.0f);
        f.vx = -25.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
        f.SpawnObject(kWheel, f.AheadX(73.0f), f.y + 95.0f, f.direction, kFront, f.aimAngle, 25.0f, 0.0f, 0.0f);
        f.SpawnEffect(kEffectDust, f.AheadX(200.0f), f.y, f.direction, -1);
    }
}

// ---- 612: five thrown bombs ----

void UpdateBombThrow(Quessa& f) {
    ShowPicture(f);
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(PointX(f), PointY(f));
    if (!f.FrameBegins(2, 2))
        return;
    f.PlayCharacterSE(36);
    for (int k = 0; k < 5; ++k) {
        const float kf = static_cast<float>(k);
        const float forward = 4.5f * kf + 2.0f + 0.1f * static_cast<float>(RandomInt(20));
        f.SpawnObject(kBomb, PointX(f), PointY(f), f.direction, kFront, forward, 1.5f * kf + 3.0f, 0.0f, 0.0f);
    }
}

// ---- 613: the pause in the air and the thrown bomb ----

void UpdatePausedThrow(Quessa& f) {
    ShowPicture(f);
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.SetSequence(2);
            f.y = f.GetFloorHeight();
            return;
        }
        // Still up: she falls, and the step that follows is the fall's first.
        if (f.sequenceIndex == 1 && f.sequenceElapsed >= 21)
            f.SetAction(kActionFall);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        f.ClearMotion();
        f.ay = 0.0f;
        f.DeclareSpellCardAt(f.AheadX(-46.0f), f.y + 150.0f);
    }
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(7);
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        f.SpawnObject(kPausedBomb, f.AheadX(30.0f), f.y + 62.0f, f.direction, kFront, 0.0f, 0.0f, 1.0f, 0.0f);
    }
}

// ---- 614: the giant fused bomb ----

void UpdateGiantBombThrow(Quessa& f) {
    f.CheckGroundLost();
    ShowPicture(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    // Frame 4 of the first sequence only: the card declares once.
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCardAt(PointX(f), PointY(f));
    if (f.FrameBegins(7)) {
        f.SpawnObject(kGiantBomb, PointX(f), PointY(f), f.direction, kFront, 3.0f, 6.0f, 0.0f);
        f.PlayCharacterSE(36);
    }
}

// ---- 615: the orbit, and its second form while the orbit lasts ----

void UpdateOrbit(Quessa& f) {
    SpellFrame(f);
    const bool firstForm = f.sequenceIndex == 0;
    if (f.StepAnimationInto(kActionStand))
        return;
    // The first form ends where the second begins.
    if (firstForm && f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-36.0f), f.y + 83.0f);
    if (f.FrameBegins(0, 7)) {
        f.PlayCharacterSE(24);
        f.orbitTimer = 600;
        f.orbitMode = Quessa::kOrbitIdle;
        for (int k = 0; k < 4; ++k)
            f.SpawnObject(kSatellite, f.x, f.y + 100.0f, f.direction, kBehind, 90.0f * static_cast<float>(k), 0.0f,
                          static_cast<float>(k));
        for (int a = 0; a < 360; a += 45) {
            const float p = static_cast<float>(a + 30 + RandomInt(40));
            f.SpawnObject(kHandGlow, f.x, f.y, f.direction, p >= 0.0f && p <= 180.0f ? kFront : kBehind, p, 13.0f,
                          2.0f);
        }
    }
    if (f.FrameBegins(1, 3))
        f.DeclareSpellCardAt(f.AheadX(61.0f), f.y + 95.0f);
    if (f.FrameBegins(1, 5)) {
        f.PlayCharacterSE(24);
        f.orbitMode = Quessa::kOrbitSecondForm;
        f.AimAtOpponent(20.0f, -20.0f);
        f.SpawnObject(kSatellite, f.x, f.y + 100.0f, f.direction, kBehind, f.aimAngle, 15.0f, 22.0f);
        f.spellAnchorX = f.x;
        f.spellAnchorY = f.y + 100.0f;
    }
}

// ---- 619: the charged giant laser ----

void UpdateGiantLaser(Quessa& f) {
    SpellFrame(f);
    if (LeaveSequenceAfter(f, 1, 44) || LeaveSequenceAfter(f, 4, 89) || LeaveSequenceAfter(f, 5, 39))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(-16.0f), f.y + 100.0f);
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kGiantLaser, f.AheadX(100.0f), f.y + 105.0f, f.direction, kFront, 0.0f, 0.0f, 11.0f);
        f.PlayCharacterSE(10);
    }
    if (f.SequenceBegins(4))
        f.SpawnObject(kBackdrop, f.AheadX(-80.0f), f.y + 130.0f, f.direction, kFront, nullptr, 0);
}

}  // namespace

bool Quessa::StartLaterSpellCard() {
    switch (action) {
        case 608:
        case 658:
            actionValues[0] = 0.0f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 609:
            ClearMotion();
            dashMomentum = 0;
            return true;
        case 610:
        case 611:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 612:
            hitResult = 1;
            ClearMotion();
            return true;
        case 613:
            // She starts from the floor: a fall left over from the move before would land her
            // into the end before the card is declared.
            hitResult = 0;
            ClearMotion();
            ay = 0.0f;
            return true;
        case 614:
            ClearMotion();
            hitResult = 0;
            return true;
        case 615:
            hitResult = 1;
            ClearMotion();
            actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
            // An orbit from an earlier use still runs: the second form at once.
            if (orbitTimer > 0)
                SetSequence(1);
            return true;
        case 619:
            actionCounters[0] = actionCounters[1] = 0;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

void Quessa::UpdateLaterSpellCard() {
    switch (action) {
        case 608:
            UpdateStarStream(*this);
            return;
        case 658:
            UpdateAirStarStream(*this);
            return;
        case 609:
            UpdateFallingStar(*this);
            return;
        case 610:
            UpdateWheelStream(*this);
            return;
        case 611:
            UpdateAimedWheel(*this);
            return;
        case 612:
            UpdateBombThrow(*this);
            return;
        case 613:
            UpdatePausedThrow(*this);
            return;
        case 614:
            UpdateGiantBombThrow(*this);
            return;
        case 615:
            UpdateOrbit(*this);
            return;
        case 619:
            UpdateGiantLaser(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
