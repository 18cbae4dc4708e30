// Nimbel's spell cards 200-211 from the floor (600-611) and in the air (652, 657, 659, 660), and
// his system-card actions 695 and 696:
// - 600, 603: a striker thrown to burst where it lands (850, 853);
// - 601, 604: the ring of six strikers 851, the double ring of twelve 854;
// - 602, 652: the beam striker 852 in front of him while he holds the card;
// - 605: six beam strikers 855 on a turning ellipse;
// - 606: sixteen strikers 856 flown out to both sides in pairs, each firing a swinging beam;
// - 607, 657: the striker 857 with its turning cross of beams;
// - 608: the stance in which he steers the striker 858 until D is held;
// - 609, 659: nothing of its own: his placed strikers and their tethers turn into 859 objects
//   while he holds sequence 1;
// - 610, 660: a scatter of lunging strikers 860 around him, on the floor ended by his own strike;
// - 611: thirty-one walking strikers 861.
//
// Every card keeps his spell picture 3 up while it runs and pays at its declaration: the card
// leaves the hand then, so a card broken off before it costs nothing. 601, 604 and 607 name their
// declaration by a frame of any sequence: they declare the first time only (actionFlags[1]).
//
// Fields: actionCounters[0] and [1] the objects of 606 launched to each side, the walkers of 611
// and the side of 610's scatter; actionValues[0] and [1] the speeds 660 keeps over its
// declaration.
#include "engine/util/random.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_action_steps.h"
#include "fighters/nimbel/nimbel_ids.h"

namespace {

constexpr int8_t kSpellPicture = 3;
constexpr int16_t kPictureFrames = 2;
constexpr int kDeclaredFlag = 1;

void Background(Nimbel& f) {
    f.SetSpellBackground(kSpellPicture, kPictureFrames);
}

// The ground check and the picture, the opening of most cards' ticks.
void CardFrame(Nimbel& f) {
    f.CheckGroundLost();
    Background(f);
}

void Declare(Nimbel& f, float ex, float ey) {
    f.DeclareSpellCard(f.x + ex * Dir(f), f.y + ey);
}

// The declaration of a card that names it by a frame of any sequence: the first time only.
void DeclareOnce(Nimbel& f, float ex, float ey) {
    if (f.actionFlags[kDeclaredFlag] != 0)
        return;
    f.actionFlags[kDeclaredFlag] = 1;
    Declare(f, ex, ey);
}

// The animation step; when the card ran through, standing and true.
bool Ends(Nimbel& f) {
    if (!f.StepAnimation())
        return false;
    f.SetAction(kActionStand);
    return true;
}

// In `sequence`, once its elapsed count has reached `elapsed`: the next sequence and true.
bool LeaveAt(Nimbel& f, int16_t sequence, int32_t elapsed) {
    if (f.sequenceIndex != sequence || f.sequenceElapsed < elapsed)
        return false;
    f.NextSequence();
    return true;
}

// The hold of 602, 652 and 605: sequence 1 for `holdFrames`, then 18 frames of sequence 2.
void LeaveHold(Nimbel& f, int32_t holdFrames) {
    if ((f.sequenceIndex == 1 && f.sequenceElapsed > holdFrames) || (f.sequenceIndex == 2 && f.sequenceElapsed > 18))
        f.NextSequence();
}

// A fall of the air cards: true when it landed into `landing` (the tick ends there).
bool FallsInto(Nimbel& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.SetSequence(landing);
    f.y = f.GetFloorHeight();
    return true;
}

// ---- 600, 603 ----

void UpdateThrownStrikerCard(Nimbel& f) {
    CardFrame(f);
    if (LeaveAt(f, 1, 39))
        return;
    if (Ends(f))
        return;
    if (f.SequenceBegins(1))
        Declare(f, -34.0f, 114.0f);
    if (f.FrameBegins(2, 2)) {
        const bool large = f.action == 603;
        f.PlayCharacterSE(large ? 24 : 20);
        f.SpawnObject(large ? 853 : 850, f.AheadX(125.0f), f.y + 120.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    }
}

// ---- 601, 604 ----

void UpdateRingCard(Nimbel& f) {
    CardFrame(f);
    if (LeaveAt(f, 1, 39))
        return;
    if (Ends(f))
        return;
    if (f.FrameBegins(2))
        DeclareOnce(f, -44.0f, 100.0f);
    if (!f.FrameBegins(6))
        return;
    if (f.action == 601) {
        f.PlayCharacterSE(22);
        for (int i = 0; i <= 300; i += 60)
            f.SpawnObject(851, f.AheadX(32.0f), f.y + 104.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f,
                          static_cast<float>(i));
        return;
    }
    f.PlayCharacterSE(26);
    for (int i = 0; i <= 660; i += 60)
        f.SpawnObject(854, f.x, f.y + 104.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f, static_cast<float>(i));
}

// ---- 602, 652, 605 ----

void SpawnBeamStriker(Nimbel& f) {
    f.SpawnObject(852, f.AheadX(-50.0f), f.y + 184.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
}

void UpdateBeamCard(Nimbel& f) {
    CardFrame(f);
    LeaveHold(f, 60);
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, -60.0f, 147.0f);
    if (f.FrameBegins(0, 4))
        SpawnBeamStriker(f);
}

void UpdateAirBeamCard(Nimbel& f) {
    constexpr int16_t kLanding = 5;
    if (f.sequenceIndex != kLanding) {
        if (FallsInto(f, kLanding))
            return;
    } else {
        f.CheckGroundLost();
    }
    Background(f);
    LeaveHold(f, 60);
    if (Ends(f))
        return;
    if (f.SequenceBegins(4))
        f.ay = 0.5f;
    if (f.FrameBegins(0, 5))
        Declare(f, -60.0f, 147.0f);
    if (f.FrameBegins(0, 6))
        SpawnBeamStriker(f);
}

void UpdateStationCard(Nimbel& f) {
    CardFrame(f);
    LeaveHold(f, 80);
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, -60.0f, 147.0f);
    if (f.FrameBegins(0, 4))
        for (int i = 0; i <= 5; ++i)
            f.SpawnObject(855, f.AheadX(-50.0f), f.y + 184.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f,
                          static_cast<float>(i));
}

// ---- 606 ----

// One striker of a fan: its counter c gives the angle 6 (c mod 4) - 60 and the speed 20 + 3 c.
void LaunchFanStriker(Nimbel& f, int16_t& launched, int8_t facing) {
    if (launched > 7)
        return;
    f.PlayCharacterSE(28);
    const auto c = static_cast<float>(launched);
    f.SpawnObject(856, f.x, f.y + 110.0f, facing, kBehind, 6.0f * static_cast<float>(launched % 4) - 60.0f,
                  20.0f + 3.0f * c, 0.0f, c);
    ++launched;
}

void UpdateFanCard(Nimbel& f) {
    CardFrame(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 2 == 0) {
            LaunchFanStriker(f, f.actionCounters[0], f.direction);
            LaunchFanStriker(f, f.actionCounters[1], static_cast<int8_t>(-f.direction));
        }
        if (f.sequenceElapsed >= 90)
            f.NextSequence();
    }
    if (Ends(f))
        return;
    if (f.SequenceBegins(1))
        f.PlayCharacterSE(28);
    if (f.FrameBegins(0, 2))
        Declare(f, 20.0f, 131.0f);
}

// ---- 607, 657 ----

void SpawnCrossStriker(Nimbel& f, float firstBeam) {
    f.PlayCharacterSE(5);
    f.SpawnObject(857, f.AheadX(20.0f), f.y + 110.0f, f.direction, kFront, -30.0f, 30.0f, 0.0f, firstBeam);
}

void UpdateCrossCard(Nimbel& f) {
    CardFrame(f);
    if (Ends(f))
        return;
    if (f.FrameBegins(4))
        DeclareOnce(f, -63.0f, 150.0f);
    if (f.FrameBegins(9))
        SpawnCrossStriker(f, -45.0f);
}

void UpdateAirCrossCard(Nimbel& f) {
    constexpr int16_t kLanding = 4;
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 1)
        Background(f);
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 40) {
        f.NextSequence();
        f.ay = 0.5f;
        return;
    }
    if ((f.sequenceIndex == 2 || f.sequenceIndex == 3) && FallsInto(f, kLanding))
        return;
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 2))
        Declare(f, -63.0f, 150.0f);
    if (f.SequenceBegins(1))
        SpawnCrossStriker(f, 0.0f);
}

// ---- 608 ----

void UpdateSteeringCard(Nimbel& f) {
    constexpr int kButtonD = 3;
    CardFrame(f);
    // The stance's own rule holds: it ends once its count in sequence 1 is above 480. The steered
    // striker's summary, "480 frames", is read as this same end and not as a frame sooner.
    if (f.sequenceIndex == 1 && (f.sequenceElapsed > 480 || f.buttons[kButtonD] != 0)) {
        f.NextSequence();
        return;
    }
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, -60.0f, 147.0f);
    if (f.SequenceBegins(1))
        f.SpawnObject(858, f.AheadX(30.0f), f.y + 130.0f, f.direction, kFront, 0.0f, 0.0f, 3.0f);
}

// ---- 609, 659: the placed strikers act while he holds sequence 1 ----

void UpdateTetherCard(Nimbel& f) {
    constexpr int16_t kLanding = 5;
    const bool air = f.action == 659;
    if (air && f.sequenceIndex != kLanding) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.sequenceIndex <= 2)
        Background(f);
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 2)) {
        if (air)
            Declare(f, 8.0f, 136.0f);
        else
            Declare(f, 13.0f, 110.0f);
    }
    if (f.SequenceBegins(1))
        f.PlayCharacterSE(35);
    if (LeaveAt(f, 2, 24) && air)
        f.ay = 0.5f;
}

// ---- 610, 660 ----

// One lunging striker at a random spot around him; the first of the scatter always 20 ahead and
// 100 up (the two draws still made), drawn in front of him or behind by a third draw.
void ScatterLungingStriker(Nimbel& f) {
    auto rx = static_cast<int32_t>(RandomU32() % 110u) - 60;
    auto ry = static_cast<int32_t>(RandomU32() % 170u) + 10;
    if (f.sequenceElapsed == 0) {
        rx = 20;
        ry = 100;
    }
    const uint32_t side = RandomInt(100);
    f.actionCounters[1] = side <= 50 ? 1 : -1;
    const auto fx = static_cast<float>(rx);
    const auto fy = static_cast<float>(ry);
    f.SpawnObject(860, f.AheadX(fx), f.y + fy, f.direction, static_cast<uint8_t>(f.actionCounters[1]), fx, fy, 0.0f);
}

void UpdateScatterCard(Nimbel& f) {
    CardFrame(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 5 == 0)
            ScatterLungingStriker(f);
        if (f.sequenceElapsed >= 120) {
            f.NextSequence();
            return;
        }
    }
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, -44.0f, 100.0f);
    if (f.SequenceBegins(1))
        f.vx = 5.0f;
    if (f.sequenceIndex == 2) {
        f.SlowBy(0.3f);
        if (f.FrameBegins(2, 4)) {
            // His own closing strike.
            f.hitResult = 0;
            f.hitCounter = 1;
            f.PlaySE(29);
        }
    }
}

void UpdateAirScatterCard(Nimbel& f) {
    constexpr int16_t kLanding = 4;
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    Background(f);
    const int16_t s = f.sequenceIndex;
    if ((s == 1 || s == 2) && f.sequenceElapsed % 5 == 0)
        ScatterLungingStriker(f);
    if (LeaveAt(f, 2, 100))
        return;
    if (s <= 2 && f.opponentFreeze == 0)
        f.vy -= 0.05f;
    if (s == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.NextSequence();
            return;
        }
    }
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 2)) {
        f.actionValues[0] = f.vx;
        f.actionValues[1] = f.vy;
        f.vx = 0.0f;
        f.vy = 0.0f;
        Declare(f, 8.0f, 136.0f);
    }
    if (f.FrameBegins(0, 3)) {
        f.vx = f.actionValues[0];
        f.vy = f.actionValues[1];
    }
    if (f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// ---- 611 ----

// A walker's speed: base + RandomInt(range) / 10, the division an integer one.
float WalkerSpeed(float base, uint32_t range) {
    return base + static_cast<float>(static_cast<int32_t>(RandomInt(range)) / 10);
}

void UpdateWalkerCard(Nimbel& f) {
    constexpr int16_t kSmallWalkers = 30;
    CardFrame(f);
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCard(f.x + Dir(f) * static_cast<float>(f.FramePointX(kFrameSpawnPoint)),
                           f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)));
    if (f.sequenceIndex != 1)
        return;
    int16_t& walkers = f.actionCounters[0];
    if (f.sequenceElapsed % 3 == 0 && walkers <= kSmallWalkers) {
        if (walkers < kSmallWalkers) {
            const float vx = WalkerSpeed(3.0f, 40);
            const float vy = WalkerSpeed(1.0f, 20);
            f.SpawnObject(861, f.x, f.y + 50.0f, f.direction, kBehind, vx, vy, 9.0f);
        } else {
            const float vx = WalkerSpeed(1.0f, 20);
            const float vy = WalkerSpeed(3.0f, 20);
            f.SpawnObject(861, f.x, f.y + 50.0f, f.direction, kBehind, vx, vy, 0.0f);
            f.PlayCharacterSE(3);
        }
        ++walkers;
    }
    if (f.sequenceElapsed % 5 != 0)
        f.PlayCharacterSE(40);
    if (f.sequenceElapsed >= 150)
        f.NextSequence();
}

// ---- 695, 696 ----

void UpdateGuardCounter(Nimbel& f) {
    f.CheckGroundLost();
    f.SlowBy(1.5f);
    if (Ends(f))
        return;
    if (f.FrameBegins(0, 8))
        f.vx = 15.0f;
    if (f.FrameBegins(0, 9)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

}  // namespace

bool Nimbel::StartSpellCard() {
    switch (action) {
        case 600:
        case 601:
        case 603:
        case 604:
        case 607:
        case 608:
        case 609:
        case 657:
        case 659:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionFlags[kDeclaredFlag] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 602:
        case 605:
        case 606:
        case 652:
            hitResult = 1;
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            releaseSignal = 1;
            return true;
        case 610:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            return true;
        case 660:
            hitResult = 0;
            vx *= 0.25f;
            vy *= 0.25f;
            ay = 0.5f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            return true;
        case 611:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        default:
            return false;
    }
}

void Nimbel::UpdateSpellCard() {
    switch (action) {
        case 600:
        case 603:
            UpdateThrownStrikerCard(*this);
            return;
        case 601:
        case 604:
            UpdateRingCard(*this);
            return;
        case 602:
            UpdateBeamCard(*this);
            return;
        case 652:
            UpdateAirBeamCard(*this);
            return;
        case 605:
            UpdateStationCard(*this);
            return;
        case 606:
            UpdateFanCard(*this);
            return;
        case 607:
            UpdateCrossCard(*this);
            return;
        case 657:
            UpdateAirCrossCard(*this);
            return;
        case 608:
            UpdateSteeringCard(*this);
            return;
        case 609:
        case 659:
            UpdateTetherCard(*this);
            return;
        case 610:
            UpdateScatterCard(*this);
            return;
        case 660:
            UpdateAirScatterCard(*this);
            return;
        case 611:
            UpdateWalkerCard(*this);
            return;
        case 695:
            UpdateCardBurstAction(7);
            return;
        case 696:
            UpdateGuardCounter(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
