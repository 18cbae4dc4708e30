// Hollen's objects of her second move slot. Each begins as a piece thrown in an arc (sequence 0).
//   815 the piece of chance of 520/521: it lands (or hits) and draws one of four outcomes, each
//       with its sound, bursts (5..8, 16, 17), fades (9, 12), ring particles (10, 13), small pieces
//       (11), for the second outcome homing shots (14) with their trail (15), and a marker (1..4).
//   816 the chasers of 525..528: after 20 frames the piece lets go a chaser (1) with its weaving
//       trail (2), a fading copy (3) and a ring (4); the chaser turns straight up or down once it has
//       passed the opponent, and ends (5) on a contact.
//   817 the runner of 530/531: it lands and runs along the floor (1), throwing particles (5, 6),
//       and erupts in rising fragments (2, 7), small fragments (4) and an impact mark (3) under an
//       opponent ahead and near.
// Fields: objectCounters[0] the phase, objectCounters[1] a re-hit counter, objectCounters[4] the
// trail's alpha; objectValues[0] growth or spin, objectValues[1] a rising speed.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

// Thrown pieces, the burst 5 and the floor runner test this to give way when the same move starts
// again. A chaser's piece or a runner that was created while the owner still showed that first
// frame would end on its own first update.
bool NewCast(const Hollen& owner, int16_t a, int16_t b) {
    return (owner.action == a || owner.action == b) && owner.sequenceIndex == 0 && owner.frameIndex == 0;
}

// Lowers colour bytes (red 16, green 8, blue 0) by n each, wrapping as bytes.
void LowerBytes(AnimationObjectBase& o, uint32_t n, bool red, bool green, bool blue) {
    // The subtraction is unsigned and masked to eight bits before it is put back, so a borrow
    // cannot reach the neighbouring colour or the alpha: a byte of 5 lowered by 30 becomes 231 and
    // the other bytes stay as they were.
    const auto lower = [&o, n](int shift) {
        const uint32_t byte = ((o.colour >> shift) & 0xFFu) - n;
        o.colour = (o.colour & ~(0xFFu << shift)) | ((byte & 0xFFu) << shift);
    };
    if (red)
        lower(16);
    if (green)
        lower(8);
    if (blue)
        lower(0);
}

// 815's outcomes by the draw below 100.
struct Outcome {
    int32_t sound;
    // For 8 this is only the starting choice, since DrawOutcome replaces it with 16 or 17 at
    // higher card levels.
    int16_t burst;
    int16_t seconds[2];  // -1: none
    int ringCount;
    // The particles lose 0.5 of this each frame, down to 0.5: after 20 frames one thrown at 30
    // still flies at 20, one thrown at 15 at 5.
    float ringSpeed;
    int16_t ringSequence;
    bool homing;
    int16_t marker;
};
// DrawOutcome picks a row by index, so the order of the rows sets the odds: the draws 0..25,
// 26..50, 51..75 and 76..99 give them 26, 25, 25 and 24 chances in 100.
constexpr Outcome kOutcomes[] = {
    {31, 5, {12, -1}, 10, 30.0f, 13, false, 1},
    {32, 6, {12, -1}, 8, 15.0f, 13, true, 2},
    {33, 7, {9, -1}, 8, 15.0f, 10, false, 3},
    {34, 8, {9, 11}, 10, 30.0f, 10, false, 4},
};

}  // namespace

// Sets up a newly created object from its cells and returns false for an action of another slot.
// The third cell carries the sequence, so EnterChosenSequence has to run before sequenceIndex is
// tested. The meaning of P(0) and P(1) depends on the sequence: velocities for a thrown piece,
// angle and speed for most particles, a growth or a scale elsewhere.
bool HollenObject::StartSlot1Object() {
    switch (action) {
        case kChancePiece:
            // Has to be set before OwnLevel is asked, because the level is that of the card at
            // this index.
            skillIndex = 1;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 1;
                    // A thrown piece takes its cells as plain velocities, unlike the particles,
                    // whose cells are an angle and a speed.
                    vx = P(0);
                    vy = P(1);
                    break;
                case 5:
                    // This burst hits repeatedly, so it gets a budget of 10 hits at level 0 up to
                    // 14 at level 4. UpdateChancePiece ends its active phase once the budget is
                    // used up.
                    hitCounter = static_cast<int8_t>(10 + OwnLevel());
                    break;
                case 7:
                case 8:
                case 16:
                case 17:
                    hitCounter = 1;
                    break;
                case 9:
                case 12:
                    // First growth per frame. The update multiplies it by 0.9 each time, so the
                    // scale gains 0.5, then 0.45, then 0.405, and the swelling slows while the
                    // object fades.
                    objectValues[0] = 0.5f;
                    break;
                case 10:
                case 13:
                    rotationZ = DiceF(360);
                    objectValues[0] = static_cast<float>(shared_objects::Dice(10) - 5);
                    break;
                case 11:
                    rotationZ = DiceF(360);
                    objectValues[0] = 0.2f;
                    break;
                case 14:
                    // A homing shot starts small and gets no hitCounter here; UpdateChancePiece
                    // arms it once it has grown to full size.
                    SetScale(*this, 0.1f);
                    break;
                default:
                    break;
            }
            return true;
        case kChaser:
            skillIndex = 5;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 1;
            } else if (sequenceIndex == 1) {
                hitCounter = 1;
                // The chaser makes its own trail as an attached child, because the trail reads
                // position, heading and weaving side from parentObject on each update.
                Make(kChaser, x, y, kFront, {0.0f, 0.0f, 2.0f}, true);
            } else if (sequenceIndex == 2) {
                objectCounters[4] = 255;
                AttachTrail(992, 40.0f, 20, 1, 2);
            } else if (sequenceIndex == 4) {
                // The ring is turned to the heading in the first cell, so the ring made at the
                // chaser's turn lies at 90 or -90 degrees.
                rotationZ = P(0);
                objectValues[0] = 0.2f;
            }
            return true;
        case kFloorRunner:
            skillIndex = 9;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 1;
                    vx = P(0);
                    vy = P(1);
                    break;
                case 2:
                case 7:
                    hitCounter = 1;
                    SetVelocityByAngle(P(0), P(1));
                    SetScale(*this, 0.75f + DiceF(50) * 0.01f);
                    break;
                case 3:
                    // For the impact mark the second cell is a scale, not a speed: 1.5 under an
                    // eruption, or a size derived from the fragment that fell.
                    SetScale(*this, P(1));
                    break;
                case 4:
                    rotationZ = DiceF(360);
                    SetScale(*this, 0.75f + DiceF(50) * 0.01f);
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 5:
                case 6: {
                    // The two draws are separate statements so that growth is always drawn before
                    // turn. Swapping them would give other results from the same random stream.
                    const uint32_t grow = RandomU32() % 100;
                    const uint32_t turn = RandomU32() % 360;
                    SetScale(*this, 1.0f + static_cast<float>(grow) * 0.01f);
                    rotationZ = static_cast<float>(turn);
                    SetVelocityByAngle(P(0), P(1));
                    break;
                }
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

// Returns true for each of the three actions, even when the object has just died, so true means
// handled and not alive. The null test must come first, since all three update methods dereference
// fighter.
bool HollenObject::UpdateSlot1Object() {
    if (action != kChancePiece && action != kChaser && action != kFloorRunner)
        return false;
    if (fighter == nullptr || hitResult == 5) {
        Die();
        return true;
    }
    if (action == kChancePiece)
        UpdateChancePiece();
    else if (action == kChaser)
        UpdateChaser();
    else
        UpdateFloorRunner();
    return true;
}

// ---- 815 ----

void HollenObject::DrawOutcome() {
    Hollen& owner = *fighter;
    // One draw decides the whole row; a draw of 50 is still the second outcome and 51 the third.
    const auto r = static_cast<int32_t>(RandomInt(100));
    const Outcome& o = kOutcomes[r <= 25 ? 0 : r <= 50 ? 1 : r <= 75 ? 2 : 3];
    const int8_t level = OwnLevel();
    owner.PlayCharacterSE(o.sound);
    int16_t burst = o.burst;
    // The fourth outcome has three forms of its burst: 8 at level 0, 16 at levels 1 and 2, 17
    // above. They share one update branch but start as separate sequences.
    if (o.burst == 8)
        burst = level == 0 ? 8 : level <= 2 ? 16 : 17;
    // The 0.15 is the first growth per frame. It is halved after each use, so a burst gains 0.15,
    // 0.075, 0.0375 and so on, approaching 0.3 in all.
    Make(kChancePiece, x, y, kFront, {0.0f, 0.15f, static_cast<float>(burst)});
    for (const int16_t second : o.seconds)
        if (second >= 0)
            Make(kChancePiece, x, y, kFront, {0.0f, 0.15f, static_cast<float>(second)});
    for (int k = 0; k < o.ringCount; ++k) {
        // The division is done in whole numbers, which is exact for the counts in the table: 10
        // particles stand 36 degrees apart, 8 stand 45 apart. Another count that does not divide
        // 360 would leave an uneven gap.
        const float a = static_cast<float>(k * 360 / o.ringCount);
        // The sign of the sine splits the ring, with one half drawn behind and the other in front,
        // so that it seems to surround the spot.
        Make(kChancePiece, x, y, SinDeg(a) >= 0.0f ? kBehind : kFront,
             {a, o.ringSpeed, static_cast<float>(o.ringSequence)});
    }
    if (o.homing) {
        const float a = DiceF(180);
        const int shots = level == 0 ? 2 : level <= 2 ? 3 : 4;
        // The step is 360 divided by the number of shots, which keeps them evenly spread from the
        // random first angle. With a = 50 at level 0 they leave at 50 and 230 degrees. Count and
        // step must be changed together.
        const float step = level == 0 ? 180.0f : level <= 2 ? 120.0f : 90.0f;
        for (int k = 0; k < shots; ++k)
            Make(kChancePiece, x, y, kFront, {a + static_cast<float>(k) * step, 6.0f, 14.0f});
    }
    const float cells[] = {0.0f, 0.0f, static_cast<float>(o.marker)};
    CreateObject(kChancePiece, x, y, 1, kFront, cells, 3);
    Die();
}

// Runs the common life of a burst in three phases: it swells and can hit, shrinks slightly with
// its hits switched off, then fades. activeFrames ends the first phase, clashes adds the clash
// test to it, and darkens lowers red and green during the fade.
void HollenObject::RunBurst(int32_t activeFrames, bool clashes, bool darkens) {
    // Her rules list a burst's states case by case, so it runs one state a frame: a state set
    // here is first run in the next frame.
    int16_t& phase = objectCounters[0];
    if (phase == 0) {
        AddScale(*this, P(1));
        P(1) *= 0.5f;
        CheckGuardedCount(0);
        if (clashes)
            CheckClashCount(0);
        if (sequenceElapsed >= activeFrames) {
            phase = 1;
            // Clearing the counter ends the burst's hits before it begins to shrink.
            hitCounter = 0;
        }
    } else if (phase == 1) {
        AddScale(*this, -0.005f);
        // The limit counts from the start of the sequence, not of this phase. A burst 8 active for
        // 6 frames therefore shrinks until frame 12, while a burst 7 active for 15 is already past
        // 11 and spends a single update here.
        if (sequenceElapsed > (sequenceIndex == 6 ? 3 : 11))
            phase = 2;
    } else {
        MultiplyScale(*this, 0.95f);
        if (!Fade(10, 10))
            return;
        // The test on green stops the darkening before that byte wraps: from 255 it falls in steps
        // of 20 to 15 and stays there.
        if (darkens && ((colour >> 8) & 0xFFu) >= 20)
            LowerBytes(*this, 20, true, true, false);
    }
    Step();
}

// Dispatches on the sequence. Most branches return as soon as a helper reports that the object has
// ended, so that nothing moves or steps it afterwards.
void HollenObject::UpdateChancePiece() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    const int16_t s = sequenceIndex;
    if (s == 0) {
        if (OwnerHurtEnds(0, 4, 3))
            return;
        if (!FlyThrownPiece(NewCast(owner, 520, 521)))
            return;
        // Height grows upward, so the piece has landed once the floor is level with or above it. A
        // contact in the air draws an outcome at that point too.
        if (GetFloorHeight() >= y || hitResult != 0) {
            DrawOutcome();
            return;
        }
        Step();
        return;
    }
    if (s >= 1 && s <= 4) {
        RiseAndFade(3.0f);
        return;
    }
    switch (s) {
        case 5: {
            // This is the same counter RunBurst uses. The first phase is handled here, so RunBurst
            // is entered at phase 1 and its activeFrames of 0 has no effect.
            int16_t& phase = objectCounters[0];
            if (phase == 0) {
                AddScale(*this, P(1));
                P(1) *= 0.5f;
                // After a contact the result is held for four updates and then cleared, which lets
                // the burst hit again. The counter goes back to 0 with it, so each further hit has
                // the same wait.
                if (hitResult != 0 && ++objectCounters[1] > 3) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
                // The longest active time is 40 frames at level 0 and 56 at level 4. A new cast of
                // the move or a used-up hit budget ends it sooner.
                if (NewCast(owner, 520, 521) || sequenceElapsed >= 40 + 4 * level || hitCounter <= 0) {
                    phase = 1;
                    hitCounter = 0;
                }
                Step();
                return;
            }
            RunBurst(0, false, false);
            return;
        }
        case 6:
            RunBurst(2, false, false);
            return;
        case 7: {
            const int32_t active = level == 0 ? 15 : level <= 2 ? 40 : level == 3 ? 50 : 60;
            RunBurst(active, false, true);
            return;
        }
        case 8:
        case 16:
        case 17:
            RunBurst(6, true, true);
            return;
        case 9:
        case 12:
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.9f;
            if (!Fade(30, 30))
                return;
            LowerBytes(*this, 30, true, true, false);
            Step();
            return;
        case 10:
        case 13:
            // Velocity is rebuilt from angle and speed on each update, so the slowing of P(1)
            // takes effect in the next one.
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) - 0.5f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            objectValues[1] += 0.1f;
            x += static_cast<float>(direction) * vx;
            // Moved by hand instead of through Move: only a quarter of the vertical speed is used,
            // which flattens the ring into an ellipse, and objectValues[1] adds a lift that grows
            // by 0.1 a frame.
            y += vy * 0.25f + objectValues[1];
            AddScale(*this, 0.01f);
            if (!Fade(6, 6))
                return;
            LowerBytes(*this, 6, false, true, true);
            Step();
            return;
        case 11:
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.85f;
            // Fade is not called before frame 30 because the first condition fails, so the piece
            // stays fully visible until then.
            if (sequenceElapsed >= 30 && !Fade(8, 8))
                return;
            Step();
            return;
        case 14: {
            if (OwnerHurtEnds(0, 2, 4))
                return;
            SteerTowardOpponent(0.0f, 1.0f, 100.0f);
            if (objectCounters[0] == 0) {
                // From 0.1 the shot needs about a dozen frames to reach full size. Clamping at 1
                // and arming happen together, so a shot that is still growing has no hits.
                scaleX += 0.075f;
                if (scaleX > 1.0f) {
                    scaleX = 1.0f;
                    hitCounter = 1;
                    objectCounters[0] = 1;
                }
                scaleY = scaleX;
            }
            // Grown, it trails and may hit from that very frame.
            if (objectCounters[0] != 0) {
                if (sequenceElapsed % 3 == 0) {
                    const float a = DiceF(360);
                    const float speed = 5.0f + DiceF(5);
                    Make(kChancePiece, x, y, kFront, {a, speed, 15.0f});
                }
                CheckGuardedCount(5);
                // A contact and the time limit end the shot alike, with eight particles 45 degrees
                // apart, each turned by a random amount drawn from 20 degrees.
                if (hitResult != 0 || sequenceElapsed > 239) {
                    for (int k = 0; k < 8; ++k) {
                        const float a = static_cast<float>(45 * k) + DiceF(20);
                        const float speed = 10.0f + DiceF(6);
                        Make(kChancePiece, x, y, kFront, {a, speed, 15.0f});
                    }
                    Die();
                    return;
                }
            }
            SetVelocityByAngle(P(0), P(1));
            shared_objects::Move(*this);
            if (!WithinArea(-100.0f, 1380.0f, -250.0f, 1280.0f))
                return;
            Step();
            return;
        }
        case 15:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) * 0.9f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            AddScale(*this, 0.01f);
            if (!Fade(6, 6))
                return;
            MoveAndStep();
            return;
        default:
            Step();
            return;
    }
}

// ---- 816 ----

void HollenObject::UpdateChaser() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    switch (sequenceIndex) {
        // The thrown piece slows by a tenth each frame, and after its 20 frames is replaced by the
        // chaser, a fading copy and a ring.
        case 0: {
            if (OwnerHurtEnds(0, 1, 4))
                return;
            rotationZ += 16.0f;
            if (x > 1380.0f || x < -100.0f || NewCast(owner, 525, 526)) {
                Die();
                return;
            }
            RideOwnerDrift();
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed > 19) {
                // Keeps the vertical side of the throw as a sign. Negative angles point up here,
                // so a piece thrown at -30 passes on 1 and one thrown at 30 passes on -1. The
                // chaser reads it as P(3) to decide which way it may turn, and the trail to choose
                // the side it weaves to first.
                const float turn = SinDeg(-P(0)) < 0.0f ? -1.0f : 1.0f;
                for (const float sequence : {1.0f, 3.0f, 4.0f})
                    Make(kChaser, x, y, kFront, {0.0f, 5.0f, sequence, turn});
                Die();
                return;
            }
            MoveAndStep();
            return;
        }
        case 1: {
            if (OwnerHurtEnds(0, 1, 3))
                return;
            CheckGuardedCount(level == 4 ? 10 : level >= 3 ? 8 : 5);
            // Sequence 5 is also the signal for the trail, which watches its parent's sequence and
            // begins to fade when it sees it.
            if (hitResult != 0) {
                objectCounters[4] = 255;
                vx = 0.0f;
                vy = 0.0f;
                SetSequence(5);
                return;
            }
            // Speed builds from 5 by 0.75 a frame and reaches the cap of 40 after 47 frames.
            P(1) = std::min(40.0f, P(1) + 0.75f);
            const Character* opponent = owner.Opponent();
            // P(0) is 0 only while the chaser flies level. Turning sets it to 90 or -90, so this
            // test allows a single turn.
            if (opponent != nullptr && P(0) == 0.0f) {
                const bool passed = (direction > 0 && opponent->x < x) || (direction < 0 && opponent->x > x);
                const float line = opponent->y + 100.0f;
                float turnTo = 0.0f;
                if (passed && P(3) == 1.0f && y < line)
                    turnTo = -90.0f;
                else if (passed && P(3) == -1.0f && y > line)
                    turnTo = 90.0f;
                if (turnTo != 0.0f) {
                    // Speed restarts from 0, so the chaser halts at the corner and gathers pace
                    // again in the new direction.
                    P(1) = 0.0f;
                    P(0) = turnTo;
                    Make(kChaser, x, y, kFront, {turnTo, 0.0f, 3.0f});
                    Make(kChaser, x, y, kFront, {turnTo, 0.0f, 4.0f});
                }
            }
            if (!WithinArea(-500.0f, 1780.0f, -600.0f, 1480.0f))
                return;
            rotationZ = P(0);
            SetVelocityByAngle(P(0), P(1));
            MoveAndStep();
            return;
        }
        case 2: {
            // The trail lives only as long as its parent pointer is set, and this test must
            // precede every use of the parent below.
            if (parentObject == nullptr) {
                Die();
                return;
            }
            if (parentObject->sequenceIndex == 5) {
                SetTrailAlpha(static_cast<uint8_t>(objectCounters[4]));
                // Goes down from 255 by 20 and stops at 0, reached in 13 updates. The return
                // leaves out Step and the weaving, so the trail rests where it was.
                objectCounters[4] = static_cast<int16_t>(std::max(0, objectCounters[4] - 20));
                return;
            }
            // At 30 degrees a frame one full weave takes 12 frames. The offset, at most 10, lies
            // at right angles to the parent's heading, so the trail swings up and down in level
            // flight and sideways after the turn. P(3) mirrors the swing.
            const float phase = 30.0f * static_cast<float>(sequenceElapsed);
            const float w = (parentObject->Param(3) == -1.0f ? SinDeg(-phase) : SinDeg(phase)) * 10.0f;
            objectValues[0] = w;
            x = parentObject->x + static_cast<float>(direction) * CosDeg(parentObject->Param(0) + 90.0f) * w;
            y = parentObject->y + SinDeg(parentObject->Param(0) + 90.0f) * w;
            Step();
            return;
        }
        case 3:
            scaleX *= 0.99f;
            scaleY = scaleX;
            if (sequenceElapsed >= 15 && !Fade(10, 10))
                return;
            Step();
            return;
        case 4:
            scaleX += objectValues[0];
            // Growth falls by 0.025 a frame from 0.2 but never below 0.025, so the ring keeps
            // widening while it fades.
            objectValues[0] = std::max(0.025f, objectValues[0] - 0.025f);
            scaleY = scaleX;
            if (sequenceElapsed >= 15 && !Fade(10, 10))
                return;
            Step();
            return;
        case 5:
            MultiplyScale(*this, 0.995f);
            if (sequenceElapsed >= 10 && !Fade(10, 10))
                return;
            Step();
            return;
        default:
            Step();
            return;
    }
}

// ---- 817 ----

void HollenObject::BreakFragment(int count, int32_t angleSpan, int32_t angleBase, int32_t speedSpan, float speedBase) {
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(-angleBase) - DiceF(static_cast<uint32_t>(angleSpan));
        const float speed = speedBase + DiceF(static_cast<uint32_t>(speedSpan));
        Make(kFloorRunner, x, y, kFront, {a, speed, 4.0f});
    }
}

void HollenObject::UpdateFloorRunner() {
    Hollen& owner = *fighter;
    const int16_t s = sequenceIndex;
    switch (s) {
        case 0:
            if (OwnerHurtEnds(0, 4, 3))
                return;
            rotationZ += 16.0f;
            vy -= 0.75f;
            if (x > 1380.0f || x < -100.0f || NewCast(owner, 530, 531)) {
                Die();
                return;
            }
            RideOwnerDrift();
            if (GetFloorHeight() >= y) {
                // The runner starts exactly on the floor and inherits P(3), which later sets its
                // reach and the steepness of its eruption.
                Make(kFloorRunner, x, GetFloorHeight(), kFront, {0.0f, 0.0f, 1.0f, P(3)});
                Die();
                return;
            }
            shared_objects::Move(*this);
            break;
        case 1: {
            y = GetFloorHeight();
            // The runner covers 7.5 a frame at level 0 and 17.5 at level 4.
            x += static_cast<float>(direction) * (7.5f + 2.5f * static_cast<float>(OwnLevel()));
            if (NewCast(owner, 530, 531)) {
                Die();
                return;
            }
            if (sequenceElapsed == 0)
                owner.PlayCharacterSE(37);
            if (sequenceElapsed % 3 == 0) {
                const float a = -60.0f - DiceF(60);
                const float speed = 10.0f + DiceF(50) * 0.1f;
                // Adds 0 or 1 to the sequence number below, so each particle is a 5 or a 6 with
                // nearly equal chance.
                const float bit = RandomInt(100) > 50 ? 1.0f : 0.0f;
                const float along = DiceF(30);
                Make(kFloorRunner, x - 15.0f + along, y, kFront, {a, speed, 5.0f + bit});
            }
            const Character* opponent = owner.Opponent();
            const float reach = P(3) > 0.0f ? 350.0f : 200.0f;
            // Distance measured along the facing, so an opponent behind gives a negative value.
            // Having no opponent gives -1, which fails the range test in the same way.
            const float ahead = opponent != nullptr ? (opponent->x - x) * static_cast<float>(direction) : -1.0f;
            if (ahead >= 0.0f && ahead <= reach) {
                // With P(3) at 0 the fragments rise steeply, from -60 toward -80 degrees;
                // otherwise they leave flatter, from -30 toward -50, which goes with the longer
                // reach.
                const auto risingAngle = [this] { return P(3) == 0.0f ? -60.0f - DiceF(20) : -30.0f - DiceF(20); };
                float a = 0.0f;
                for (int i = 0; i < 6; ++i) {
                    a = risingAngle();
                    const float speed = 15.0f + DiceF(100) * 0.1f;
                    const float along = DiceF(100);
                    Make(kFloorRunner, x - 50.0f + along, y, kFront, {a, speed, 2.0f});
                }
                for (int i = 0; i < 6; ++i) {
                    a = risingAngle();
                    const float speed = 10.0f + DiceF(150) * 0.1f;
                    const float along = DiceF(100);
                    Make(kFloorRunner, x - 50.0f + along, y, kFront, {a, speed, 7.0f});
                }
                BreakFragment(6, 100, 40, 4, 7.0f);
                // The mark takes the angle drawn for the last fragment, which is why a is declared
                // outside the loops.
                Make(kFloorRunner, x, y, kFront, {a, 1.5f, 3.0f});
                owner.PlayCharacterSE(38);
                Die();
                return;
            }
            if (x > 1380.0f || x < -100.0f) {
                Die();
                return;
            }
            break;
        }
        case 2:
        case 7: {
            const bool small = s == 7;
            if (OwnerHurtEnds(0, 0, small ? 2 : 4))
                return;
            vy -= 0.75f;
            const int pieces = small ? 2 : 3;
            // A fragment that hits breaks into pieces without a mark; one that falls back to the
            // floor leaves a mark scaled to its own size as well.
            if (hitResult != 0) {
                BreakFragment(pieces, 140, 20, 10, 10.0f);
                Die();
                return;
            }
            // The comparison has to be strict. Fragments are created exactly at floor height, and
            // with an equal height counting as landed they would break on their first update,
            // before rising.
            if (y < GetFloorHeight()) {
                BreakFragment(pieces, 160, 10, 4, 3.0f);
                Make(kFloorRunner, x, y, kFront, {P(0), small ? scaleX * 0.75f : scaleX, 3.0f});
                Die();
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 4:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.995f;
            vy -= 0.5f;
            AddScale(*this, 0.025f);
            if (!Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        case 5:
        case 6:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.995f;
            vy -= 0.75f;
            if (sequenceElapsed >= 15 && !Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // The impact mark has no case above and merely steps. An object whose animation moves on into
    // sequence 4 ends here instead of carrying on as a small fragment.
    if (Begun(4))
        Die();
}
