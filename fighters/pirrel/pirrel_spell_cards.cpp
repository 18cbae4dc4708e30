// Pirrel's spell cards: the gust 600, the whirlwind 601, the storm 602, the bolt 603 (air), the
// homing volley 604, the ground rush 605 (the storm grab 606 has a file of its own), the haste 607 (air 657), the
// shower 608 (air 658), the barrier 611 (air 661) and the charge 612 (air 662), and the system-card actions 695 and 696
// she runs herself. Each declares at its frame (the opponent frozen 40 frames, effect 115, the card used with its
// weather and forecast) and keeps her spell picture 2 behind the stage while it runs (some a while after).
//
// Fields: actionCounters[0] the volley's clock (604) or the shower's state (608, 658: 1 while it
// rains, 2 after), [1] the shower's clock.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_action_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kShownWhileRunning = 2;
constexpr float kAirEndGravity = 0.6f;

// The picture is asked for again on each update with a short time of 2, so it goes soon after a
// card stops calling this, unless a longer time is set at the end.
void KeepSpellPicture(Pirrel& f) {
    f.SetSpellBackground(kSpellPicture, kShownWhileRunning);
}

void Declare(Pirrel& f, Offset at) {
    f.DeclareSpellCardAt(f.AheadX(at.dx), f.y + at.dy);
}

// ---- The simple cards: a declaration, then one card object ----

struct SimpleCard {
    int16_t action;
    bool air;
    // Both declareFrame and objectFrame are frames of sequence 0, and in every row the declaration
    // comes before the object.
    int16_t declareFrame;
    Offset declareAt;
    int16_t objectFrame;
    int16_t object;
    // The dx of both offsets is measured ahead of her through AheadX, so it follows her facing; dy
    // is added to her height.
    Offset objectAt;
    int32_t sound;
    int16_t afterTime;  // frames the spell picture stays after the card (0: none)
};

constexpr Offset kHandDeclaration{44.0f, 138.0f};
constexpr Offset kRaisedDeclaration{32.0f, 144.0f};

// An action added here also needs a case in StartSpellCardValues, or its counters, hitResult and
// motion are not reset at the start. The air rows 657 and 661 differ from 607 and 611 only in the
// action and the air flag.
constexpr SimpleCard kSimpleCards[] = {
    {600, false, 3, kHandDeclaration, 6, 850, {80.0f, 0.0f}, 9, 0},
    {601, false, 3, kHandDeclaration, 6, 851, {0.0f, 0.0f}, 10, 0},
    {602, false, 3, kHandDeclaration, 6, 852, {0.0f, 0.0f}, 11, 360},
    {605, false, 3, kHandDeclaration, 6, 855, {0.0f, 100.0f}, 12, 60},
    {607, false, 2, kRaisedDeclaration, 8, 857, {0.0f, 0.0f}, 13, 60},
    {657, true, 2, kRaisedDeclaration, 8, 857, {0.0f, 0.0f}, 13, 60},
    {611, false, 2, kRaisedDeclaration, 8, 861, {0.0f, 100.0f}, 13, 60},
    {661, true, 2, kRaisedDeclaration, 8, 861, {0.0f, 100.0f}, 13, 60},
};

constexpr int16_t kHasteFrames = 360;
constexpr int16_t kAirHasteFrames = 450;
constexpr int16_t kLinkFrames = 300;

// The card's own rule before the step; true when the frame is over.
bool SimpleCardRule(Pirrel& f) {
    switch (f.action) {
        case 600:
            // The comparison is strict, so the sequence is left when the elapsed count reads 61.
            // Returning true skips the animation step and the frame tests for that update.
            if (f.sequenceIndex == 1 && f.sequenceElapsed > 60) {
                f.NextSequence();
                return true;
            }
            return false;
        case 601:
            if (f.sequenceIndex == 1)
                f.ShakeCamera(5.0f);
            // Sequences 1 and 2 are each cut off by their own elapsed count once it passes 90, but
            // the camera shakes only during the first.
            if ((f.sequenceIndex == 1 || f.sequenceIndex == 2) && f.sequenceElapsed > 90) {
                f.NextSequence();
                return true;
            }
            return false;
        case 602:
            if (f.sequenceIndex == 1) {
                f.ShakeCamera(2.0f);
                if (f.sequenceElapsed > 30) {
                    f.NextSequence();
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

void SpawnCardObject(Pirrel& f, const SimpleCard& card) {
    const float atX = f.AheadX(card.objectAt.dx);
    const float atY = f.y + card.objectAt.dy;
    switch (card.action) {
        case 602:
            f.SpawnObject(card.object, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
            // The link time is set together with the object, so a card broken off before its
            // object frame grants none; the haste below works the same way.
            f.linkFrames = kLinkFrames;
            break;
        case 607:
        case 657:
            f.SpawnObject(card.object, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
            f.hasteFrames = card.air ? kAirHasteFrames : kHasteFrames;
            break;
        case 611:
        case 661:
            // Only a fighter standing exactly at height 0 counts as on the ground.
            f.SpawnObject(card.object, atX, atY, f.direction, 1, f.y == 0.0f ? 0.0f : 1.0f, 0.0f, 0.0f);
            break;
        default:
            // The remaining cards, 600, 601 and 605, hand their object no values at all, rather
            // than zeros.
            f.SpawnObject(card.object, atX, atY, f.direction, 1, nullptr, 0);
            break;
    }
    f.PlayCharacterSE(card.sound);
}

void UpdateSimpleCard(Pirrel& f, const SimpleCard& card) {
    if (!card.air)
        f.CheckGroundLost();
    KeepSpellPicture(f);
    if (SimpleCardRule(f))
        return;
    if (f.StepAnimation()) {
        // There is no return after the end of the animation, so the two frame tests below still
        // run in this update.
        f.SetAction(card.air ? kActionFall : kActionStand);
        if (card.afterTime > 0)
            f.SetSpellBackground(kSpellPicture, card.afterTime);
        if (card.air)
            f.ay = kAirEndGravity;
    }
    if (f.FrameBegins(0, card.declareFrame))
        Declare(f, card.declareAt);
    if (f.FrameBegins(0, card.objectFrame))
        SpawnCardObject(f, card);
}

// ---- 603 (air): the charge and the bolt from above ----

void UpdateFallingStrike(Pirrel& f) {
    // 1, 2.
    KeepSpellPicture(f);
    // The charge is held until 40 frames have elapsed, then the next sequence is started by hand.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 40) {
        f.NextSequence();
        return;
    }
    // 3.
    if (f.sequenceIndex >= 2) {
        // StartSpellCardValues sets ay to 0, so this changes nothing in sequence 2; the fall
        // begins with the 0.75 given at the start of sequence 3.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetAction(kActionStandAlt);
            f.LandSnap();
            return;
        }
    }
    // 4.
    if (f.StepAnimationInto(kActionFall))
        return;
    // 5.
    if (f.SequenceBegins(1))
        Declare(f, {0.0f, 120.0f});
    // 6. The bolt comes down where she leaps up from.
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(24);
        f.SpawnObject(853, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 8.0f);
        f.SpawnObject(853, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 9.0f);
        f.vx = 0.0f;
        // Losing 0.75 per update, the leap turns downward on the 24th: 17.5 - 24 * 0.75 = -0.5.
        f.vy = 17.5f;
        f.ay = 0.75f;
    }
    // 7.
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(6);
        f.SpawnObject(853, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
}

// ---- 604: three pairs of homing bullets ----

void UpdateHomingBullets(Pirrel& f) {
    f.CheckGroundLost();
    // The card's end lets the rest of the frame run: the volley's clock still ticks (and fires a
    // pair that is due) as she stands.
    if (f.StepAnimation())
        f.SetAction(kActionStand);
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // 0 means no volley is running. The clock is set to 1 at the bottom of this function, so the
    // first pair is fired on the update after frame 5.
    int16_t& clock = f.actionCounters[0];
    if (clock > 0) {
        constexpr struct {
            int16_t clock;
            float angle;
        } kPairs[] = {{1, 30.0f}, {6, 45.0f}, {11, 60.0f}};
        // The pairs leave five updates apart, each mirrored about the horizontal with opposite
        // signs on both values. Past 11 the clock keeps counting but matches nothing.
        for (const auto& pair : kPairs) {
            if (clock != pair.clock)
                continue;
            f.PlayCharacterSE(2);
            f.SpawnObject(854, f.AheadX(116.0f), f.y + 105.0f, f.direction, 1, pair.angle, -4.0f, 0.0f);
            f.SpawnObject(854, f.AheadX(116.0f), f.y + 105.0f, f.direction, 1, -pair.angle, 4.0f, 0.0f);
        }
        ++clock;
    }
    if (f.FrameBegins(0, 2))
        Declare(f, {8.0f, 176.0f});
    if (f.FrameBegins(0, 5))
        clock = 1;
}

// ---- 608, 658: the shower of orbs over the opponent ----

constexpr int16_t kShowerLast = 180;

void Rain(Pirrel& f) {
    int16_t& clock = f.actionCounters[1];
    // An orb falls on each third count from 0 to 180 inclusive, 61 in a full shower. The sound
    // below comes at 0, 40, 80, 120 and 160.
    if (clock % 3 == 0 && clock <= kShowerLast) {
        const float speed = 40.0f + static_cast<float>(RandomSigned(8));
        const float height = 900.0f + static_cast<float>(RandomSigned(100));
        // The spread is measured against her facing. Facing right, a draw of 200 gives -800, so
        // that orb starts 800 to the left of the opponent, or of herself when there is no target.
        const float spread = static_cast<float>(RandomSigned(400)) - 1000.0f;
        const float overX = f.target != nullptr ? f.target->x : f.x;
        f.SpawnObject(858, overX + spread * static_cast<float>(f.direction), height, f.direction, 1, 45.0f, speed,
                      1.0f);
    }
    if (clock % 40 == 0)
        f.PlayCharacterSE(17);
}

void UpdateShower(Pirrel& f) {
    const bool air = f.action == 658;
    // 1.
    if (!air || f.sequenceIndex == 3) {
        f.CheckGroundLost();
    } else {
        // The start values clear her motion and ay is raised only at frame 4 of sequence 2, so the
        // air form stays up while it rains and comes down afterwards.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.LandSnap();
            f.SetSequence(3);
            return;
        }
    }
    // 2.
    KeepSpellPicture(f);
    // 3.
    if (f.actionCounters[0] == 1) {
        // Rain runs before the limit is tested, so the orb due at count 180 still falls.
        Rain(f);
        if (f.actionCounters[1] >= kShowerLast) {
            f.SetSequence(2);
            // State 2 keeps this block from running again while the closing sequences play; only
            // the declaration frame sets it back to 1.
            f.actionCounters[0] = 2;
            return;
        }
        ++f.actionCounters[1];
    }
    // 4.
    if (f.StepAnimationInto(kActionStand))
        return;
    // Reaching sequence 3 by animation means she has not touched the floor, so she goes into the
    // ordinary fall. A real landing sets 3 as well but returns before this test.
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    // 5.
    if (f.FrameBegins(0, 4)) {
        Declare(f, {21.0f, 142.0f});
        // Since the rain block lies above, the first orb falls on the next update, with the clock
        // at 0.
        f.actionCounters[0] = 1;
        f.actionCounters[1] = 0;
    }
    // 6.
    if (air && f.FrameBegins(2, 4))
        f.ay = 0.5f;
}

// ---- 612, 662: the charge wrapped in its aura ----

void UpdateAuraCharge(Pirrel& f) {
    // Sequence 0 declares and 1 is the charge. A hit or a wall sends her into the recoil of 2 and
    // 3, while a charge that meets nothing goes to 4. Sequence 5 on the ground, or 6 in the air
    // form, is the landing.
    const bool air = f.action == 662;
    // Steps 1 to 4 judge by the sequence the update began with. Step 8 reads sequenceIndex afresh,
    // because the animation step in between may have moved it on.
    const int16_t s = f.sequenceIndex;
    // 1.
    if ((!air && (s == 0 || s == 4 || s == 5)) || (air && s == 6))
        f.CheckGroundLost();
    if (s <= 1)
        KeepSpellPicture(f);
    // 2.
    if (s == 1) {
        if (f.sequenceElapsed % 5 == 0)
            f.SpawnEffect(127, f.x, 0.0f, f.direction, -1);
        // The recoil throws her back and up. The return keeps the later steps from acting on a
        // sequence that has just changed.
        if (f.hitResult == 2 || f.hitResult == 7 || f.GetWallSide() != 0) {
            f.NextSequence();
            f.vx = -10.0f;
            f.vy = 14.0f;
            return;
        }
    }
    // 3.
    if (s == 2 || s == 3)
        f.vx = std::min(0.0f, f.vx + 0.15f);
    if ((s == 2 || s == 3) || (air && (s == 4 || s == 5))) {
        // Gravity is a fixed 0.5 here and does not use ay: the recoil's upward 14 is used up after
        // 28 updates. The backward 10 shrinks by 0.15 each time and is stopped at 0, so she never
        // drifts forward again.
        f.vy -= 0.5f;
        if (f.HasLanded()) {
            f.SetSequence(air ? 6 : 5);
            f.LandSnap();
            return;
        }
    }
    // 4.
    if (!air && s == 4)
        f.SlowBy(2.5f);
    // 5.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 6.
    if (f.FrameBegins(0, 3))
        Declare(f, air ? Offset{0.0f, 115.0f} : Offset{-77.0f, 144.0f});
    // 7.
    if (f.SequenceBegins(1)) {
        f.SpawnObject(862, f.x, f.y + 45.0f, f.direction, 1, 0.0f, 0.0f);
        // In the air the floor effect appears only when she is at most 150 above the floor: at 120
        // it is drawn on the floor below her, at 200 it is left out.
        const float floor = f.GetFloorHeight();
        if (!air)
            f.SpawnEffect(127, f.x, f.y, f.direction, -1);
        else if (f.y - floor <= 150.0f)
            f.SpawnEffect(127, f.x, floor, f.direction, -1);
        f.SetVelocityByAngle(0.0f, 40.0f);
        f.PlayCharacterSE(5);
    }
    // 8.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 20) {
        // A charge without contact ends once its elapsed count passes 20. The ground form keeps
        // its speed and is braked by step 4 from the next update; the air form halves it and
        // begins to fall.
        f.SetSequence(4);
        if (air) {
            f.vx *= 0.5f;
            return;
        }
    }
    // 9.
    if (!air && f.SequenceBegins(5))
        f.SetAction(kActionStand);
}

// ---- 696 (695 is the framework's burst of system card 0, at its frame 7) ----

void UpdateSystemCardPose(Pirrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.PlaySE(29);
}

}  // namespace

// Returns true when the action is a card whose start values were set here, and false for the
// others, including 695 and 696, which get none from this function.
bool Pirrel::StartSpellCardValues() {
    switch (action) {
        case 600:
        case 601:
        case 602:
        case 604:
        case 605:
        case 607:
        case 608:
        case 611:
        case 657:
        case 658:
        case 661:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            // These cards start with hitResult 1. The group of 603, 606, 612 and 662 starts at 0,
            // and 606, 612 and 662 later read it to notice that their dash has struck.
            hitResult = 1;
            ClearMotion();
            return true;
        case 603:
            hitResult = 0;
            ClearMotion();
            ay = 0.0f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[3] = 0;
            actionCounters[4] = 0;
            return true;
        case 606:
            // The storm uses five of the counters, and the parity of its counts picks the side a
            // beam comes from, so a leftover value would change the pattern.
            for (int16_t& counter : actionCounters)
                counter = 0;
            // A leftover push direction would make the first push of the stick to that same side
            // count for nothing.
            actionValues[0] = 0.0f;
            hitResult = 0;
            hitCounter = 1;
            ClearMotion();
            return true;
        case 612:
        case 662:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            actionCounters[0] = 0;
            hitCounter = 1;
            return true;
        default:
            return false;
    }
}

void Pirrel::UpdateSpellCard() {
    // The table is searched first; its actions and the cases of the switch do not overlap, so each
    // card has a single handler.
    for (const SimpleCard& card : kSimpleCards) {
        if (card.action == action) {
            UpdateSimpleCard(*this, card);
            return;
        }
    }
    switch (action) {
        case 603:
            UpdateFallingStrike(*this);
            return;
        case 604:
            UpdateHomingBullets(*this);
            return;
        case 606:
            UpdateStormGrab();
            return;
        case 608:
        case 658:
            UpdateShower(*this);
            return;
        case 612:
        case 662:
            UpdateAuraCharge(*this);
            return;
        case 695:
            UpdateCardBurstAction(7);
            return;
        case 696:
            UpdateSystemCardPose(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
