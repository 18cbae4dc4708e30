// The shots of Jossary's B and C normals and the pieces they shed:
//   800  the short shot of 400 and 404 (sequences 0, 1), and an expanding flash (2);
//   801  the shot of the fans (0..6: accelerating, then slowing to 3, bursting after 40 frames or
//        at a contact) and the drifting particles (7..13) that several objects throw off;
//   802  the shot held by 402 (0, 1), its fading end (2), ring (3) and puff (4);
//   805  the slow three-hit shot of 410, 412, 414 and 416 (0, 1, 3, 4; second form 6, 7, 9, 10)
//        shedding particles along an arc, its slowing ends (2, 5, 8, 11) and fading pieces (12);
//   806  the homing shot of 411 and 415 with its ribbon trail and halo (0), burst (1), halo (2)
//        and sparkles (3);
//   809  a still picture that no move throws: it stays as made until the reset.
//
// Work fields: objectValues[0] growth step, spin or particle sequence counter; objectCounters[0]
// the arc step and re-arm counter (805) or re-arm counter (806).
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kShot801 = 801;
constexpr int16_t kShot802 = 802;
constexpr int16_t kShot805 = 805;
constexpr int16_t kShot806 = 806;
// Splits the sequences of 801: below 7 is a shot, from 7 up a particle. It is also the base for
// picking a shed particle's look, so changing it moves both the branch and the pieces.
constexpr int16_t kFirstParticle = 7;
constexpr int16_t kTrailAction = 993;

// The flying sequences of the first form. Sequences 2 and 5 are left out because they are the
// slowing ends, which neither shed particles nor run the hit tests.
bool IsLargeForm(int16_t sequence) {
    return sequence == 0 || sequence == 1 || sequence == 3 || sequence == 4;
}
// The flying sequences of the second form; 8 and 11 are its slowing ends and stay out for the same
// reason.
bool IsSecondForm(int16_t sequence) {
    return sequence == 6 || sequence == 7 || sequence == 9 || sequence == 10;
}

}  // namespace

// ---- 800 ----

void JossaryObject::StartShortShot() {
    EnterChosenSequence();
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex == 2) {
        // In sequence 2, P(1) is a scale rather than a speed. The scale has to be set first
        // because the first growth step is taken as half of it.
        shared_objects::SetScale(*this, P(1));
        objectValues[0] = scaleX * 0.5f;
    }
}

void JossaryObject::UpdateShortShot() {
    // False from PassesDeathTests, FadeAndDarken or MoveAndStep means the object has already
    // ended, so the handler returns at once. ShatterIfOwnerHurt works the other way: true only
    // reports the case, and the caller decides whether the object ends.
    if (!PassesDeathTests())
        return;
    if (sequenceIndex <= 1) {
        CheckGuardedCount(0);
        CheckClashCount(6);
        if (ShatterIfOwnerHurt(0, 2, 5)) {
            shared_objects::End(*this);
            return;
        }
    } else if (sequenceIndex == 2) {
        shared_objects::AddScale(*this, objectValues[0]);
        // Growth slows down but does not stop. From a scale of 1 the steps are 0.5, 0.4, 0.32 and
        // so on, until the floor of 0.02 takes over.
        objectValues[0] = std::max(0.02f, objectValues[0] * 0.8f);
        if (sequenceElapsed >= 5 && !FadeAndDarken(10, 10, 10, 0))
            return;
    }
    if (!MoveAndStep())
        return;
    // Sequences 0, 1 and 2 are separate objects that follow one another in the same action.
    // Stepping into the next one means this one has played out, so it ends instead of turning into
    // the other.
    if (Begun(1) || Begun(2))
        shared_objects::End(*this);
}

// ---- 801 ----

void JossaryObject::StartParticleOrShot() {
    EnterChosenSequence();
    // The sequence must already be entered here, since it alone decides between shot and particle.
    if (sequenceIndex < kFirstParticle) {
        hitCounter = 1;
        rotationZ = P(0);
        return;
    }
    StartParticle();
}

void JossaryObject::StartParticle() {
    rotationZ = DiceF(360);
    // P(0) and P(1) are used once, at the start. After that the particle keeps its own vx and vy,
    // which is what lets UpdateParticle bend the path.
    SetVelocityByAngle(P(0), P(1));
    shared_objects::SetScale(*this, 1.0f + DiceF(20) * 0.1f);
    // The spin per frame can come out positive or negative, so neighbouring particles turn in
    // different directions.
    objectValues[0] = 10.0f - DiceF(20);
}

void JossaryObject::UpdateParticle() {
    rotationZ += objectValues[0];
    shared_objects::MultiplyScale(*this, 0.99f);
    vy -= 0.05f;
    if (sequenceElapsed >= 6) {
        // This comes on top of the 0.99 above, so from frame 6 the scale is multiplied by about
        // 0.94 a frame. With alpha at 255, twelve fades of 20 leave 15, and the next one ends the
        // particle.
        shared_objects::MultiplyScale(*this, 0.95f);
        if (!shared_objects::FadeOut(*this, 20))
            return;
    }
    MoveAndStep();
}

// One particle of `particle` in the sequence, scattered within 25 of the shot (cells first, then
// the y offset, then the x offset).
void JossaryObject::ShedParticle(int16_t particle, int16_t sequenceOffset) {
    // The draws go into named locals because C++ does not fix the order in which call arguments
    // are evaluated; inside the call, the random numbers could be used up in another order. The
    // angle lies around rotationZ plus 180, so particles trail behind the shot.
    const float angle = DiceF(60) + rotationZ + 150.0f;
    const float speed = DiceF(60) * 0.1f;
    const float dy = DiceF(50) - 25.0f;
    const float dx = DiceF(50) - 25.0f;
    shared_objects::Spawn(*this, particle, x + dx, y + dy, direction, 1, angle, speed,
                          static_cast<float>(sequenceIndex + sequenceOffset));
}

// Six particles out of the shot, then it ends.
void JossaryObject::Burst(int16_t particle, int16_t sequenceOffset) {
    for (int i = 0; i < 6; ++i) {
        const float angle = DiceF(360);
        const float speed = 3.0f + DiceF(70) * 0.1f;
        shared_objects::Spawn(*this, particle, x, y, direction, 1, angle, speed,
                              static_cast<float>(sequenceIndex + sequenceOffset));
    }
    shared_objects::End(*this);
}

// The shot of 801 and 811: slowing to 3, shedding a particle every 4th frame, bursting once it
// flew longer than `burstAfter` frames or made contact.
void JossaryObject::UpdateFanShot(int16_t particle, int32_t burstAfter) {
    // A clash or her being hurt ends the shot here without pieces. The burst further down is kept
    // for other contacts and for a flight that ran its full time.
    if (hitResult == 5 || ShatterIfOwnerHurt(0, 0, 2)) {
        shared_objects::End(*this);
        return;
    }
    // P(1) holds the current speed between frames, and the velocity is rebuilt from it each time.
    // From 12 it takes 12 frames to reach 3; a shot thrown slower than 3 is raised to 3 in its
    // first frame.
    P(1) = std::max(3.0f, P(1) - 0.75f);
    SetVelocityByAngle(P(0), P(1));
    if (sequenceElapsed % 4 == 0)
        ShedParticle(particle);
    // Tested before the burst, so a shot that has left the area disappears without throwing
    // particles.
    if (!WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        return;
    if (sequenceElapsed > burstAfter || hitResult != 0) {
        Burst(particle);
        return;
    }
    MoveAndStep();
}

void JossaryObject::UpdateFanShotOrParticle() {
    // The shot sheds objects of its own action, with sequences 7 higher, so they come back through
    // this handler and take the particle branch.
    if (sequenceIndex < kFirstParticle)
        UpdateFanShot(kShot801, 40);
    else
        UpdateParticle();
}

// ---- 802 ----

void JossaryObject::StartHeldShot() {
    EnterChosenSequence();
    if (sequenceIndex == 0)
        hitCounter = 1;
    if (sequenceIndex == 3)
        objectValues[0] = 0.5f;
}

void JossaryObject::UpdateHeldShot() {
    if (!PassesDeathTests())
        return;
    switch (sequenceIndex) {
        case 0:
        case 1:
            CheckGuardedCount(0);
            CheckClashCount(6);
            // Her hurt does not end the shot: it fades out.
            if (ShatterIfOwnerHurt(0, 2, 5)) {
                // Returns without a step, so the fade starts on the next frame, stretching from a
                // scale of 1.
                SetSequence(2);
                shared_objects::SetScale(*this, 1.0f);
                return;
            }
            // Only sequence 1 depends on her still running 402; in sequence 0 the shot carries on
            // even if she has left the move.
            if (sequenceIndex == 1 && (sequenceElapsed > 5 || OwnerAction() != 402)) {
                NextSequence();
                return;
            }
            break;
        case 2:
            scaleX *= 0.8f;
            scaleY += 0.05f;
            if (!FadeAndDarken(10, 10, 0, 10))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, objectValues[0]);
            // The ring opens fast and then creeps: steps of 0.5, 0.3, 0.18, 0.108 and on down to
            // 0.02.
            objectValues[0] = std::max(0.02f, objectValues[0] * 0.6f);
            if (!FadeAndDarken(30, 30, 0, 30))
                return;
            break;
        case 4:
            scaleX *= 0.98f;
            scaleY += 0.05f;
            if (!FadeAndDarken(25, 25, 0, 25))
                return;
            y += 15.0f;
            break;
        default:
            break;
    }
    if (!MoveAndStep())
        return;
    // True on the frame sequence 0 runs into 1, so the ring and the puff are thrown once. They
    // start at 3 and 4, past this point, and do not throw a pair of their own.
    if (Begun(1)) {
        shared_objects::Spawn(*this, kShot802, x, y, direction, 1, 0.0f, 0.0f, 3.0f);
        shared_objects::Spawn(*this, kShot802, x, y, direction, 1, 0.0f, 0.0f, 4.0f);
    }
}

// ---- 805 ----

void JossaryObject::StartHeavyShot() {
    EnterChosenSequence();
    hitCounter = 3;
}

// One particle 801 on the arc of the shot (its cell first, then the y offset, then the x offset).
void JossaryObject::ShedArcParticle(bool secondForm) {
    ++objectCounters[0];
    // Each call moves 24 degrees along the arc, so 15 calls make a full turn. The first call gives
    // 156 degrees: for the first form facing direction 1, about 95 behind x and 134 above y in
    // value, before the random offsets.
    const float a = 180.0f - 24.0f * static_cast<float>(objectCounters[0]);
    const float speed = 2.0f + DiceF(4);
    const float dy = DiceF(40) - 20.0f;
    const float dx = DiceF(40) - 20.0f;
    const float dir = static_cast<float>(direction);
    const float atX = secondForm ? x + dir * (95.0f * CosDeg(a) - 30.0f - 70.0f * SinDeg(a)) + dx
                                 : x + dir * (60.0f * CosDeg(a) - 20.0f - 50.0f * SinDeg(a)) + dx;
    const float atY = secondForm ? y + 135.0f + 145.0f * SinDeg(a) + dy : y + 95.0f + 95.0f * SinDeg(a) + dy;
    shared_objects::Spawn(*this, kShot801, atX, atY, direction, 1, P(0) - 180.0f, speed,
                          objectValues[0] + static_cast<float>(kFirstParticle));
    // Cycles 0 to 6, so successive particles take sequences 7 to 13 in turn and then start again
    // at 7.
    objectValues[0] += 1.0f;
    if (objectValues[0] > 6.0f)
        objectValues[0] -= 7.0f;
}

void JossaryObject::UpdateHeavyShot() {
    if (!PassesDeathTests())
        return;
    const int16_t sequence = sequenceIndex;
    const bool large = IsLargeForm(sequence);
    const bool second = IsSecondForm(sequence);
    if (large || second) {
        // 1..3.
        if (second) {
            // From a speed of 10 this takes 16 frames to reach 2. A lower starting speed is raised
            // to 2.
            P(1) = std::max(2.0f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
        }
        ShedArcParticle(second);
        if (large) {
            P(1) = std::max(2.0f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
        }
        // 4.
        if (second && (sequence == 7 || sequence == 10) && sequenceElapsed % 15 == 0)
            shared_objects::Spawn(*this, kShot805, x, y, direction, 1, 0.0f, 0.0f, 12.0f);
        // 5.
        CheckGuardedCount(0);
        if (hitResult == 4) {
            NextSequence();
            return;
        }
        // 6.
        if (hitResult != 0 && ++objectCounters[0] > 9) {
            // The counter is shared with the arc, which already raises it once a frame, so it
            // climbs by two during contact. Counting from 0, the fifth contact frame reaches 10
            // and lets the shot hit again; after a longer flight the first contact frame does so
            // at once. The reset also restarts the arc.
            objectCounters[0] = 0;
            hitResult = 0;
        }
        // 7.
        if (hitCounter <= 0) {
            // Jumps straight to the slowing end of the current group: 0 and 1 to 2, 3 and 4 to 5,
            // 6 and 7 to 8, 9 and 10 to 11. NextSequence would take 0 only to 1, which still flies
            // and hits.
            SetSequence(sequence <= 1 ? 2 : sequence <= 4 ? 5 : sequence <= 7 ? 8 : 11);
            return;
        }
        // 8.
        if (ShatterIfOwnerHurt(0, 2, 5)) {
            shared_objects::End(*this);
            return;
        }
        // 9.
        if (sequenceElapsed == 45) {
            NextSequence();
            return;
        }
    } else if (sequence == 12) {
        // Movement is multiplied by direction, so the negative speed carries the piece backwards
        // against its facing.
        vx = -10.0f;
        shared_objects::AddScale(*this, 0.05f);
        if (!shared_objects::FadeOut(*this, 10))
            return;
    } else {
        vx = std::max(1.0f, vx - 0.5f);
    }
    if (!MoveAndStep())
        return;
    // Each of these opens a new group, so entering one means the slowing end before it has
    // finished.
    if (Begun(3) || Begun(6) || Begun(9) || Begun(12))
        shared_objects::End(*this);
}

// ---- 806 ----

void JossaryObject::StartHomingShot() {
    EnterChosenSequence();
    if (sequenceIndex == 0) {
        hitCounter = 3;
        const float halo[] = {0.0f, 0.0f, 2.0f, 0.0f};
        // Created as a child so that the halo can read this shot's position and sequence. The
        // sparkles are plain objects because they stay where they were dropped.
        CreateChildObject(kShot806, x, y, direction, 1, halo, 4);
        AttachTrail(kTrailAction, 40.0f, 20, 2, 2);
    } else if (sequenceIndex == 3) {
        shared_objects::SetScale(*this, 1.0f + DiceF(10) * 0.1f);
        rotationZ = DiceF(360);
        rotationY = DiceF(360);
        rotationX = DiceF(360);
    }
}

void JossaryObject::UpdateHomingShot() {
    switch (sequenceIndex) {
        case 0: {
            if (ShatterIfOwnerHurt(0, 2, 5)) {
                shared_objects::End(*this);
                return;
            }
            SteerTowardOpponent(0.0f, P(3), 100.0f);
            SetVelocityByAngle(P(0), P(1));
            // Pulses between 1.0 and 1.6 over 30 frames, starting at 1.3 and shrinking first.
            shared_objects::SetScale(*this, 1.3f - 0.3f * SinDeg(12.0f * static_cast<float>(sequenceElapsed)));
            if (sequenceElapsed % 3 == 0) {
                const float sparkle[] = {0.0f, 0.0f, 3.0f, 0.0f};
                CreateObject(kShot806, x, y, direction, 1, sparkle, 4);
            }
            if (CheckGuardedCount(10) || hitResult == 4 || sequenceElapsed > 59 || hitCounter <= 0) {
                NextSequence();
                DeleteTrail();
                // The burst in sequence 1 still goes through MoveAndStep, so without clearing the
                // velocity it would drift on along the flight path.
                vx = 0.0f;
                vy = 0.0f;
                return;
            }
            if (hitResult != 0 && ++objectCounters[0] > 3) {
                // Here the counter rises only on contact frames, so the fourth one clears the
                // result and allows another hit.
                objectCounters[0] = 0;
                hitResult = 0;
            }
            break;
        }
        case 1:
            rotationZ = DiceF(360);
            shared_objects::MultiplyScale(*this, 0.9f);
            if (!FadeAndDarken(10, 10, 10, 0))
                return;
            break;
        case 2: {
            if (parentObject == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            rotationZ = DiceF(360);
            // The halo pulses between 0.9 and 1.5 while the shot flies. Once the shot enters its
            // burst, the halo swells and fades by itself.
            if (parentObject->sequenceIndex != 1) {
                const float wave = SinDeg(6.0f * static_cast<float>(sequenceElapsed));
                shared_objects::SetScale(*this, 1.2f + 0.3f * wave);
                shared_objects::SetAlpha(*this, 64 * (2 + static_cast<int32_t>(wave)));
            } else {
                shared_objects::AddScale(*this, 0.1f);
                if (!FadeAndDarken(25, 25, 25, 0))
                    return;
            }
            break;
        }
        case 3:
            rotationZ += 5.0f;
            shared_objects::AddScale(*this, 0.15f);
            if (!FadeAndDarken(25, 25, 25, 0))
                return;
            break;
        default:
            break;
    }
    MoveAndStep();
}

// ---- 809 ----

void JossaryObject::StartStillPiece() {
    // P(1) is the scale, so a spawner that leaves it out gets a scale of 0. Nothing changes these
    // values later, as the per-frame handler is empty.
    shared_objects::SetScale(*this, P(1));
    shared_objects::SetAlpha(*this, 128);
    EnterChosenSequence();
    rotationZ = P(0);
}
