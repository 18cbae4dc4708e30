// The striker 849 of Nimbel's normal attacks: one action for eight attacks and the pieces around
// them, chosen by the start sequence P2:
//   1, 2, 3   the dart of far A 301 (out, striking, home)   19, 20    the dart of dash B 408
//   3         home flight                                  21, 23    the strikers circling him
//   4         knocked-away fall                                      in dash C 418, behind and in
//   5         streak of a striking dart                              front; 22 their glow
//   6 -> 7    satellite of forward A 302                   24 -> 25  burst-out striker of 309
//   8, 26     first and second strikers of 302             13        slash
//   9         flash of a satellite                         14 -> 15  satellite of 307
//   10        tether                                       16        main striker of 307
//   11 -> 12  thrusting striker of down-forward A 304      17 -> 18  burst-out striker of 308
// An attack striker keeps its place relative to Nimbel (or to its parent striker) through its
// anchor offset F0, F1, breaks off as soon as Nimbel is hurt (the fall 4) or leaves the attack
// that sent it (home 3), and copies its hit result into Nimbel, so that his attack counts as
// connected when the striker connects. F2 is the angle of the last streak.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// The values are sequence indices handed over as floats in P(2), and their order matters: DartStep
// takes everything from kDashDart up as a dash dart, and BreaksOff compares with kDartStriking.
enum Sequence : int16_t {
    kDartOut = 1,
    kDartStriking = 2,
    kHome = 3,
    kFall = 4,
    kStreak = 5,
    kSatellite = 6,
    kSatelliteFlash = 7,
    kFirstOf302 = 8,
    kFlash = 9,
    kTether = 10,
    kThrust = 11,
    kThrustBack = 12,
    kSlash = 13,
    kSatelliteOf307 = 14,
    kSatelliteOf307Flash = 15,
    kMainOf307 = 16,
    kBurstOf308 = 17,
    kBurstOf308Out = 18,
    kDashDart = 19,
    kDashDartStriking = 20,
    kCircleBehind = 21,
    kGlow = 22,
    kCircleFront = 23,
    kBurstOf309 = 24,
    kBurstOf309Out = 25,
    kSecondOf302 = 26,
};

// The attack that sent a striker of each sequence, and how it breaks off.
enum class BreakOff : uint8_t {
    kNone,
    kPlain,        // fall (F0 cleared) / home (F0, F1 cleared)
    kKeepOffsets,  // fall keeping the offsets / home clearing F0 only
    kFacing,       // as kKeepOffsets, and home turns toward Nimbel
    kLastFrame,    // jump to frame 2 (while still in frame 0 or 1) either way
    kUnturned,     // as kPlain, rotation 0
};
struct Attack {
    int16_t sequence;
    int16_t action;
    int16_t leavesAtSequence;  // Nimbel in this sequence of the attack counts as out of it (-1: none)
    BreakOff breakOff;
};
// A sequence without a row never breaks off: fall, streak, flash, tether, slash, glow and the
// outward half of 309 end by their own steps. The row of kHome serves strikers flying home from
// any attack. It only lets a hurt Nimbel turn the flight into a fall, since BreaksOff ignores his
// having left 301 for sequences past kDartStriking.
constexpr Attack kAttacks[] = {
    {kDartOut, 301, -1, BreakOff::kKeepOffsets},      {kDartStriking, 301, -1, BreakOff::kKeepOffsets},
    {kHome, 301, -1, BreakOff::kKeepOffsets},         {kSatellite, 302, -1, BreakOff::kPlain},
    {kSatelliteFlash, 302, -1, BreakOff::kPlain},     {kFirstOf302, 302, -1, BreakOff::kLastFrame},
    {kSecondOf302, 302, -1, BreakOff::kLastFrame},    {kThrust, 304, -1, BreakOff::kUnturned},
    {kThrustBack, 304, -1, BreakOff::kUnturned},      {kSatelliteOf307, 307, 1, BreakOff::kPlain},
    {kSatelliteOf307Flash, 307, 1, BreakOff::kPlain}, {kMainOf307, 307, 1, BreakOff::kLastFrame},
    {kBurstOf308, 308, -1, BreakOff::kPlain},         {kBurstOf308Out, 308, -1, BreakOff::kPlain},
    {kDashDart, 408, -1, BreakOff::kFacing},          {kDashDartStriking, 408, -1, BreakOff::kFacing},
    {kCircleBehind, 418, -1, BreakOff::kFacing},      {kCircleFront, 418, -1, BreakOff::kFacing},
    {kBurstOf309, 309, 4, BreakOff::kPlain},
};

const Attack* AttackOf(int16_t sequence) {
    for (const Attack& attack : kAttacks)
        if (attack.sequence == sequence)
            return &attack;
    return nullptr;
}

// A satellite is drawn in front of Nimbel on the far half of its circle.
uint8_t SatelliteLayer(float angle) {
    // Both bounds are exclusive. Of six satellites at 30, 90, 150, 210, 270 and 330 degrees, only
    // those at 150 and 210 go in front.
    return angle > 90.0f && angle < 270.0f ? NimbelObject::kFront : NimbelObject::kBehind;
}

// The old result must go together with the new hit, or the reports would pass the previous contact
// on to Nimbel as a fresh one.
void Rearm(NimbelObject& o) {
    o.hitCounter = 1;
    o.hitResult = 0;
}

// The angle arrives in the child as P(0), the sequence as P(2) and the spread as P(3). Eight
// satellites with step 45 stand at 30, 75, 120 and so on up to 345 degrees.
void Satellites(NimbelObject& o, int count, float step, float sequence, float spread) {
    for (int i = 0; i < count; ++i) {
        const float angle = 30.0f + step * static_cast<float>(i);
        o.MakeChild(kStriker, SatelliteLayer(angle), angle, 0.0f, sequence, spread);
    }
}

void CreateTether(NimbelObject& o) {
    o.MakeChild(kStriker, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kTether));
}

void Slash(NimbelObject& o, float angle, float speed) {
    o.Make(kStriker, o.x, o.y, o.direction, NimbelObject::kFront, angle, speed, static_cast<float>(kSlash));
}

// The striker's hit result becomes Nimbel's.
void Report(NimbelObject& o) {
    if (o.fighter != nullptr)
        o.fighter->hitResult = o.hitResult;
}
// Unlike Report, this leaves Nimbel's result alone while the striker has not hit, so a striker
// without contact can't wipe out a result he already has.
void ReportContact(NimbelObject& o) {
    if (o.hitResult != 0)
        Report(o);
}

// Without a Nimbel the striker's own position stands in, so the steps can add their offsets
// without a null test.
float OwnerX(const NimbelObject& o) {
    return o.fighter != nullptr ? o.fighter->x : o.x;
}
float OwnerY(const NimbelObject& o) {
    return o.fighter != nullptr ? o.fighter->y : o.y;
}

void GoHome(NimbelObject& o, bool keepF1) {
    o.SetSequence(kHome);
    o.objectValues[0] = 0.0f;
    if (!keepF1)
        o.objectValues[1] = 0.0f;
}

// The break-off rules; true when the striker broke off (the frame ends).
bool BreaksOff(NimbelObject& o) {
    // The row is looked up by the current sequence, so the rule can change when a striker's
    // animation runs on into its next sequence.
    const Attack* attack = AttackOf(o.sequenceIndex);
    if (attack == nullptr || attack->breakOff == BreakOff::kNone)
        return false;
    const bool hurt = o.OwnerHurt();
    // For 307 and 309 the action alone is not enough: the main striker of 307, for example, breaks
    // off as soon as Nimbel reaches sequence 1, though he is still in 307.
    const bool left = o.OwnerAction() != attack->action ||
                      (attack->leavesAtSequence >= 0 && o.OwnerSequence() == attack->leavesAtSequence);
    if (!hurt && !left)
        return false;
    switch (attack->breakOff) {
        case BreakOff::kLastFrame:
            // The test makes the jump happen once, so a striker already in frame 2 can run on to
            // timer 10, where MainStrikerStep removes it. For that reason the result is false: the
            // step must still run.
            if (o.frameIndex <= 1)
                o.SetFrame(2);
            return false;
        case BreakOff::kKeepOffsets:
        case BreakOff::kFacing:
            // Being hurt is tested before having left, because both can hold in the same frame and
            // the fall must win over the flight home.
            if (hurt) {
                o.SetSequence(kFall);
                return true;
            }
            // The dart of 301 comes home only from its first two sequences.
            if (attack->action == 301 && o.sequenceIndex > kDartStriking)
                return false;
            GoHome(o, true);
            if (attack->breakOff == BreakOff::kFacing)
                o.FaceOwner();
            return true;
        case BreakOff::kPlain:
        case BreakOff::kUnturned:
            // A thrusting striker was turned to its angle P(0) at the start, and neither the fall
            // nor the flight home should inherit that tilt.
            if (attack->breakOff == BreakOff::kUnturned)
                o.rotationZ = 0.0f;
            if (hurt) {
                o.SetSequence(kFall);
                o.objectValues[0] = 0.0f;
            } else {
                GoHome(o, false);
            }
            return true;
        case BreakOff::kNone:
            break;
    }
    return false;
}

// ---- The steps of the sequences ----

void DartStep(NimbelObject& o) {
    const bool dash = o.sequenceIndex >= kDashDart;
    const bool striking = o.sequenceIndex == kDartStriking || o.sequenceIndex == kDashDartStriking;
    // Only the first sequence sets the speed. The striking sequence goes on with what is left of
    // it, so the dart doesn't shoot out a second time.
    if (o.sequenceIndex == (dash ? kDashDart : kDartOut) && shared_objects::SequenceJustBegun(o)) {
        o.vx = 30.0f;
        o.vy = 5.0f;
    }
    const float d = static_cast<float>(o.direction);
    // The speed drops before it is used: 27, 24 and so on to 3, then 1 a frame. After ten frames,
    // facing right, F0 is 136 and F1 is 23, and from there the dart only creeps.
    o.vx = std::max(o.vx - 3.0f, 1.0f);
    o.vy = std::max(o.vy - 0.5f, 0.5f);
    o.objectValues[0] += d * o.vx;
    o.objectValues[1] += o.vy;
    // The position is rebuilt from Nimbel's in each frame, so the dart moves with him and a
    // lasting shift must go into F0 or F1. F0 already carries the sign of the facing here.
    o.x = OwnerX(o) + 30.0f * d + o.objectValues[0];
    o.y = OwnerY(o) + 100.0f + o.objectValues[1];
    // This also copies a result of 0, so after each Rearm Nimbel counts as not connected until the
    // dart hits again.
    Report(o);
    if (striking && o.frameIndex >= 1 && o.sequenceElapsed % 2 == 0) {
        const float a = DiceF(90) - 45.0f;
        o.objectValues[2] = a;
        // A positive rotation points downward while y grows upward, hence the negated angle. For a
        // = 30 the streak starts about 87 ahead of the dart and 50 below it.
        o.Make(kStriker, o.x + 100.0f * d * CosDeg(-a), o.y + 100.0f * SinDeg(-a), o.direction, NimbelObject::kFront, a,
               0.0f, static_cast<float>(kStreak));
    }
}

void SatelliteStep(NimbelObject& o) {
    // Without the striker it hangs on there is no anchor left, so the satellite gives up its
    // offsets and flies home.
    if (o.parent == nullptr) {
        GoHome(o, false);
        o.FaceOwner();
        return;
    }
    const float d = static_cast<float>(o.direction);
    // The position uses the offset of the previous frame, as the growth comes below. F0 has no
    // sign here; the facing is applied on use.
    o.x = o.parent->x + d * o.objectValues[0];
    o.y = o.parent->y + o.objectValues[1];
    const float a = o.P(0);
    switch (o.sequenceIndex) {
        case kSatellite:
            // The satellites spread outward along their angle, faster in height than in width.
            // With spread 1.25 and angle 30 a frame adds about 5.4 to F0 and 9.4 to F1.
            o.objectValues[0] += 5.0f * o.P(3) * CosDeg(a);
            o.objectValues[1] += 15.0f * o.P(3) * SinDeg(a);
            break;
        case kSatelliteOf307:
            // Satellites of 307 are made with spread 0, so multiplying by P(3) as above would keep
            // them from moving.
            o.objectValues[0] += 5.0f * CosDeg(a);
            o.objectValues[1] += 10.0f * SinDeg(a);
            break;
        default:
            // In the flash sequences the offset no longer grows, and the flash is made just once,
            // on the first frame.
            if (shared_objects::SequenceJustBegun(o))
                o.Make(kStriker, o.x + d * (135.0f + 5.0f * CosDeg(a)), o.y + 15.0f * SinDeg(a) + 3.0f, o.direction,
                       NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kFlash));
            break;
    }
}

void MainStrikerStep(NimbelObject& o) {
    const bool of302 = o.sequenceIndex != kMainOf307;
    // The second striker of 302 got its speed and its hit in StartNormalsStriker, so it is left
    // out here.
    if (o.sequenceIndex != kSecondOf302 && shared_objects::SequenceJustBegun(o)) {
        Rearm(o);
        o.vx = 30.0f;
        o.vy = 0.0f;
    }
    const float d = static_cast<float>(o.direction);
    // From 30 the speed falls through 27, 24 and so on to 3, then stays at 0.5: about 135 of
    // travel in the first nine frames.
    o.vx = std::max(o.vx - 3.0f, 0.5f);
    o.objectValues[0] += d * o.vx;
    o.objectValues[1] += o.vy;
    o.x = OwnerX(o) + (of302 ? 110.0f : 50.0f) * d + o.objectValues[0];
    o.y = OwnerY(o) + (of302 ? 105.0f : 140.0f) + o.objectValues[1];
    // The report is unconditional, so it is kept to the hitting part of the attack. Outside it, a
    // leftover result would overwrite that of whatever Nimbel does next.
    if (of302 ? o.frameIndex == 1 : (o.OwnerAction() == 307 && o.OwnerSequence() == 0))
        Report(o);
    if (o.frameIndex == 2 && o.frameTimer == 10)
        o.Die();
}

void FlashStep(NimbelObject& o) {
    // The flash widens as it flattens: after ten frames it is 0.5 wider in scale and at about a
    // fifth of its height.
    o.scaleX += 0.05f;
    o.scaleY *= 0.85f;
    if (!o.FadeBelow(15))
        return;
    o.vx = 10.0f;
    o.x += 10.0f * static_cast<float>(o.direction);
}

void ThrustStep(NimbelObject& o) {
    // The speed is taken before it is lowered, so the first frame moves at the full P(1); after
    // that it loses 4 a frame down to 1.
    o.SpeedsFrom(o.P(0), o.P(1));
    o.P(1) = std::max(o.P(1) - 4.0f, 1.0f);
    const float d = static_cast<float>(o.direction);
    o.objectValues[0] += d * o.vx;
    o.objectValues[1] += o.vy;
    o.x = OwnerX(o) + 30.0f * d + o.objectValues[0];
    o.y = OwnerY(o) + 100.0f + o.objectValues[1];
    ReportContact(o);
    if (o.sequenceIndex != kThrustBack)
        return;
    // On the way back the thrust can hit only during the first three frames; at frame 10 it is
    // straightened and sent home.
    if (o.sequenceElapsed >= 3)
        o.hitCounter = 0;
    if (o.sequenceElapsed == 10) {
        GoHome(o, false);
        o.rotationZ = 0.0f;
    }
}

void SlashStep(NimbelObject& o) {
    o.scaleX += 0.05f;
    o.scaleY *= 0.85f;
    if (!o.FadeBelow(15))
        return;
    o.SpeedsFrom(o.P(0), o.P(1));
    o.DirectionalMove();
}

void BurstOutStep(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    const bool of309 = s == kBurstOf309 || s == kBurstOf309Out;
    const bool out = s == kBurstOf308Out || s == kBurstOf309Out;
    const float d = static_cast<float>(o.direction);
    if ((s == kBurstOf308 || s == kBurstOf309) && shared_objects::SequenceJustBegun(o)) {
        o.hitCounter = 0;
        o.hitResult = 0;
    }
    // The anchor moves 5 ahead and 25 up when 24 runs on into 25; both halves of 308 share the
    // lower one. F0 is unsigned here, so the facing is multiplied in on use, unlike in DartStep.
    if (s == kBurstOf309Out) {
        o.x = OwnerX(o) + d * (o.objectValues[0] + 30.0f);
        o.y = OwnerY(o) + 120.0f + o.objectValues[1];
    } else {
        o.x = OwnerX(o) + d * (o.objectValues[0] + 25.0f);
        o.y = OwnerY(o) + 95.0f + o.objectValues[1];
    }
    // The outward half replaces the angle and speed it was made with: 45 sends the striker of 308
    // down and ahead, -45 that of 309 up and ahead. This must come before SpeedsFrom, which reads
    // both.
    if (out && shared_objects::SequenceJustBegun(o)) {
        const float angle = of309 ? -45.0f : 45.0f;
        Slash(o, angle, 2.0f);
        o.P(0) = angle;
        o.P(1) = 30.0f;
    }
    o.SpeedsFrom(o.P(0), o.P(1));
    o.objectValues[0] += o.vx;
    o.objectValues[1] += o.vy;
    if (!out)
        return;
    // Only the outward half slows down, from 30 by 3 a frame to 0.5; the first half keeps the
    // speed it was given.
    o.P(1) = std::max(o.P(1) - 3.0f, 0.5f);
    if (o.sequenceElapsed >= 8)
        o.hitCounter = 0;
    if (o.sequenceElapsed == (of309 ? 18 : 26))
        GoHome(o, false);
}

void CircleStep(NimbelObject& o) {
    const bool behind = o.sequenceIndex == kCircleBehind;
    // Ten degrees a frame make a full turn 36 frames long; the striker is removed at 350, in frame
    // 35.
    const int32_t t = o.sequenceElapsed * 10;
    if (o.sequenceElapsed == 0)
        o.MakeChild(kStriker, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kGlow));
    // Both strikers start at Nimbel's x, 50 above him, and run round in opposite senses. At t = 90
    // both are 150 ahead, the one behind at height 100 and the one in front at height 0; at t =
    // 180 they meet 300 ahead.
    const int32_t angle = behind ? 180 - t : 180 + t;
    const float d = static_cast<float>(o.direction);
    o.x = OwnerX(o) + d * (150.0f + 150.0f * CosDegI(angle));
    o.y = OwnerY(o) + 50.0f + 50.0f * SinDegI(angle);
    // The size follows the depth: at t = 90 the striker behind is at 0.85 and the one in front at
    // 1.15, and at t = 270 the other way round. The layers change places at 180, where both are at
    // 1.
    SetScale(o, 1.0f + 0.15f * SinDegI(behind ? t - 180 : -180 - t));
    if (t >= 180)
        o.layer = behind ? NimbelObject::kFront : NimbelObject::kBehind;
    // The striker is armed only around the far point of the circle, from frame 17 until frame 19
    // disarms it. The equality tests hold because t moves in steps of 10.
    if (t == 170)
        Rearm(o);
    if (t == 190)
        o.hitCounter = 0;
    ReportContact(o);
    if (t >= 350)
        o.Die();
}

void GlowStep(NimbelObject& o) {
    o.rotationZ += 25.0f;
    // A glow whose striker is gone widens and fades out. One whose striker still exists but has
    // left the circle, to fly home or to fall, dies at once below.
    if (o.parent == nullptr) {
        o.scaleX += 0.1f;
        o.FadeRedGreen(30, 30);
        return;
    }
    o.layer = o.parent->layer;
    if (o.parent->sequenceIndex != kCircleBehind && o.parent->sequenceIndex != kCircleFront) {
        o.Die();
        return;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    SetScale(o, 2.0f * o.parent->scaleX);
    SetAlpha(o, std::min(255, Alpha(o) + 30));
}

}  // namespace

void NimbelObject::StartNormalsStriker() {
    // This has to come first, as the switch reads the sequence it enters.
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kDartOut:
        case kSatellite:
        case kSatelliteOf307:
        case kDashDart:
            CreateTether(*this);
            break;
        case kStreak:
        case kSlash:
            rotationZ = P(0);
            break;
        case kFirstOf302:
            // The main strikers make their satellites as children, and each satellite makes its
            // own tether when it starts in turn.
            Satellites(*this, 6, 60.0f, kSatellite, 1.0f);
            break;
        case kSecondOf302:
            vx = 30.0f;
            vy = 0.0f;
            Rearm(*this);
            Satellites(*this, 8, 45.0f, kSatellite, 1.25f);
            break;
        case kMainOf307:
            Satellites(*this, 6, 60.0f, kSatelliteOf307, 0.0f);
            break;
        case kTether:
            if (parent != nullptr)
                StartTether();
            break;
        case kThrust:
            CreateTether(*this);
            Rearm(*this);
            rotationZ = P(0);
            break;
        case kGlow:
            StartGlow(2.0f);
            break;
        default:
            break;
    }
}

void NimbelObject::UpdateNormalsStriker() {
    // The break-off comes before the step, so a striker sent home or falling isn't moved by its
    // old attack in the same frame.
    if (BreaksOff(*this))
        return;
    switch (sequenceIndex) {
        case kDartOut:
        case kDartStriking:
        case kDashDart:
        case kDashDartStriking:
            DartStep(*this);
            break;
        case kHome:
            FlyHome();
            break;
        case kFall:
            KnockedAwayFall(20);
            break;
        case kStreak:
            StreakStep();
            break;
        case kSatellite:
        case kSatelliteFlash:
        case kSatelliteOf307:
        case kSatelliteOf307Flash:
            SatelliteStep(*this);
            break;
        case kFirstOf302:
        case kSecondOf302:
        case kMainOf307:
            MainStrikerStep(*this);
            break;
        case kFlash:
            FlashStep(*this);
            break;
        case kTether:
            Tether(kFall);
            break;
        case kThrust:
        case kThrustBack:
            ThrustStep(*this);
            break;
        case kSlash:
            SlashStep(*this);
            break;
        case kBurstOf308:
        case kBurstOf308Out:
        case kBurstOf309:
        case kBurstOf309Out:
            BurstOutStep(*this);
            break;
        case kCircleBehind:
        case kCircleFront:
            CircleStep(*this);
            break;
        case kGlow:
            GlowStep(*this);
            break;
        default:
            break;
    }
    if (Dead() || !Animate())
        return;
    const bool striking = sequenceIndex == kDartStriking || sequenceIndex == kDashDartStriking;
    // Each new animation frame from frame 1 on gives the dart another hit, so one striking
    // sequence can connect several times.
    if (striking && frameTimer == 0 && frameIndex >= 1) {
        PlaySE(27);
        Rearm(*this);
    }
    if (Entered(kCircleBehind) && sequenceElapsed == 0 && frameTimer == 0) {
        // The dash B dart runs on into 21 by its chain: it comes home from there.
        SetSequence(kHome);
    }
    // This stands after the test for 21, so that it also serves a dart just sent home there.
    if (sequenceIndex == kHome && sequenceElapsed == 0 && frameTimer == 0) {
        FaceOwner();
        objectValues[0] = 0.0f;
    }
    // The slash leaves at the moment the thrust turns back, along the thrust's own angle.
    if (Entered(kThrustBack)) {
        PlaySE(27);
        Slash(*this, P(0), 3.0f);
    }
}
