// The objects of Pirrel's spell cards: the gust 850 (0 gathering, 1 hitting, then fading), the
// whirlwind 851 round her, the storm 852, the bolt 853 (0 the charge round her, 2 and 3 its sparks,
// 9 the bolt's segments, 12 its impact, 13 and 14 the impact's waves) (0 the controller that pushes the opponent while her link
// time lasts, 1 streaks, 2 and 3 debris), the homing bullets 854 (0 flying, 1 the burst, 2 the
// trail), the ground rush 855, the haste aura 857 (0 round her, 1 and 2 its particles), the shower's
// orbs 858, the barrier 861 (0 above her, 1 its end; also the shards of object 826) and the
// charge's aura 862.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel_object.h"

using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {


// A hit spent is armed again every sixth frame.
void RearmEverySixth(PirrelObject& o) {
    // hitResult stays set after a contact, so this frame count starts with the contact itself and
    // stands still while nothing has been struck.
    if (o.hitResult == 0)
        return;
    if (++o.objectCounters[0] >= 6) {
        // Both fields must be restored: hitCounter gives the next hit and clearing hitResult ends
        // the old contact. Contact counted as 1, the hit is back on count 6.
        o.hitCounter = 1;
        o.hitResult = 0;
        o.objectCounters[0] = 0;
    }
}

// Gusts of effect 129 at the two points, every tenth frame one facing on and five frames later
// one facing back.
void Gusts(PirrelObject& o, float frontX, float backX) {
    // With the second test this alternates the two points: elapsed 0, 10, 20 at frontX, then 5,
    // 15, 25 at backX.
    if (o.sequenceElapsed % 10 == 0)
        o.SpawnEffect(129, frontX, o.y, o.direction, 1);
    if (o.sequenceElapsed % 10 == 5)
        o.SpawnEffect(129, backX, o.y, -o.direction, 1);
}

}  // namespace

// ---- 850 ----

void PirrelObject::StartGust() {
    scaleX = 1.0f;
    scaleY = 2.0f;
    hitCounter = 1;
    // vx is kept as an unsigned pace here; UpdateGust applies the facing when it moves x.
    vx = 10.0f;
}

void PirrelObject::UpdateGust() {
    if (sequenceIndex <= 1) {
        // From 10 the pace loses 0.4 a frame and settles at 1 after 23 frames, so the gust keeps
        // creeping while it can still hit. In the later sequences the floor is 0 and it comes to
        // rest.
        vx = std::max(1.0f, vx - 0.4f);
        Gusts(*this, x, x);
    } else {
        vx = std::max(0.0f, vx - 0.2f);
    }
    x += vx * static_cast<float>(direction);
    if (sequenceIndex == 1) {
        CheckGuardedCount(0);
        // Runs after the guard check so that a contact that is six frames old is cleared before
        // the next frame, letting one gust hit repeatedly until its 90 frames are over.
        RearmEverySixth(*this);
        if (sequenceElapsed > 90) {
            NextSequence();
            return;
        }
    }
    Step();
}

// ---- 851 ----

void PirrelObject::StartWhirlwind() {
    hitCounter = 1;
    SetScale(*this, 1.2f);
}

void PirrelObject::UpdateWhirlwind() {
    // She is followed only in sequences 0 and 1; once the whirlwind plays out it stays where she
    // last was.
    if (sequenceIndex <= 1 && fighter != nullptr) {
        x = fighter->x;
        y = fighter->y;
        const float d = static_cast<float>(direction);
        Gusts(*this, x - 100.0f * d, x + 100.0f * d);
    }
    if (sequenceIndex == 1) {
        CheckGuardedCount(0);
        // The hit is renewed on a fixed beat of five frames whether or not anything was struck,
        // unlike RearmEverySixth, which counts from the contact.
        if (sequenceElapsed % 5 == 0) {
            hitCounter = 1;
            hitResult = 0;
        }
        // Tied to action 601 and its sequences 0 and 1: leaving either, for whatever reason, sends
        // the whirlwind into its ending.
        if (!OwnerIn(601, 601) || fighter->sequenceIndex > 1) {
            NextSequence();
            return;
        }
    }
    Step();
}

// ---- 852 ----

void PirrelObject::StartStorm() {
    hitCounter = 1;
    SetScale(*this, DiceF(50) * 0.01f + 1.0f);
    rotationZ = DiceF(360);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    // Replaces the scale drawn above, so streaks vary over a wider range than debris.
    if (s == 1)
        SetScale(*this, DiceF(100) * 0.01f + 1.0f);
    if (s >= 2)
        SetVelocityByAngle(P(0), P(1));
    // objectValues[0] is the spin in degrees a frame, in either direction; UpdateStorm adds it to
    // rotationZ.
    if (s == 2)
        objectValues[0] = DiceF(20) - 10.0f;
    else if (s == 3)
        objectValues[0] = DiceF(14) - 7.0f;
}

// The controller sends debris and streaks across the stage and blows the opponent the way the
// storm goes while her link time lasts.
void PirrelObject::UpdateStorm() {
    const int16_t s = sequenceIndex;
    if (s == 0) {
        // Debris enters at the edge behind the storm's facing: the left one when it faces right,
        // else the right one.
        const float fromX = direction == 1 ? -100.0f : 1380.0f;
        // The three spawners run on separate periods of 9, 25 and 15 frames, so they coincide only
        // at elapsed 0 and every 225 frames after it.
        if (sequenceElapsed % 9 == 0) {
            const float a = 20.0f - DiceF(40);
            const float speed = DiceF(10) + 50.0f;
            const float atY = DiceF(640);
            const float debris[] = {a, speed, 2.0f};
            CreateObject(852, fromX, atY, direction, 1, debris, 3);
        }
        if (sequenceElapsed % 25 == 0) {
            const float a = 15.0f - DiceF(30);
            const float speed = DiceF(10) + 35.0f;
            const float atY = DiceF(640);
            const float debris[] = {a, speed, 3.0f};
            CreateObject(852, fromX, atY, direction, 1, debris, 3);
        }
        if (sequenceElapsed % 15 == 0) {
            // Drawn into named values first because the order in which the arguments of one call
            // are evaluated is not fixed; the sequence of random draws would otherwise depend on
            // the compiler.
            const float atY = DiceF(640) - 180.0f;
            const float atX = direction == 1 ? -400.0f - DiceF(128) : 1680.0f + DiceF(128);
            const float streak[] = {0.0f, 0.0f, 1.0f};
            CreateObject(852, atX, atY, direction, 1, streak, 3);
        }
        if (fighter == nullptr) {
            shared_objects::End(*this);
            return;
        }
        float& wind = objectValues[1];
        // The wind builds by 0.5 a frame to 7, which takes 14 frames, and falls at the same rate
        // once fewer than 14 link frames are left. If these count down by one a frame, 13 left
        // gives 6.5 and 1 left gives 0.5, so the push dies away with the card instead of stopping
        // abruptly.
        wind = fighter->linkFrames >= 14 ? std::min(7.0f, wind + 0.5f) : std::max(0.0f, wind - 0.5f);
        const Character* opponent = fighter->target;
        if (fighter->linkFrames <= 0 || fighter->life <= 0 || opponent == nullptr || opponent->life <= 0) {
            shared_objects::End(*this);
            return;
        }
        // The push is signed relative to the opponent's own facing: positive when storm and
        // opponent face the same way, negative when they face each other. With wind 7, storm -1
        // and opponent 1 it is -7; with both at -1 it is 7.
        const float push = static_cast<float>(opponent->direction) * wind;
        fighter->pushOpponentX = direction == -1 ? -push : push;
    }
    if (s == 1) {
        // Streaks ignore P0 and P1 and take this fixed, slightly rising course each frame.
        SetVelocityByAngle(-10.0f, 100.0f);
        rotationZ = -10.0f;
        // Only the side it flies towards is tested. Streaks start well outside the stage, from
        // -400 or 1680 outward, where WithinBounds would remove them at once.
        if ((direction == 1 && x > 1880.0f) || (direction == -1 && x < -600.0f)) {
            shared_objects::End(*this);
            return;
        }
    }
    if (s == 2 || s == 3) {
        rotationZ += objectValues[0];
        // Debris has no bounds test; its age alone removes it.
        if (sequenceElapsed == 120) {
            shared_objects::End(*this);
            return;
        }
    }
    Drift();
    Step();
}

// ---- 853 ----

void PirrelObject::StartBolt() {
    // The growth a frame of the sparks 2 and 3, which UpdateBolt lowers as they swell.
    objectValues[0] = 0.5f;
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == 0)
        freezeExempt = 1;
    if (s == 2 || s == 3) {
        freezeExempt = 1;
        // Sparks start between 0 and 0.49 of full size and tilted at random, then grow quickly.
        SetScale(*this, static_cast<float>(RandomU32() % 50u) * 0.01f);
        rotationX = static_cast<float>(RandomU32() % 60u) + 60.0f;
        rotationY = static_cast<float>(RandomU32() % 60u) - 30.0f;
        rotationZ = static_cast<float>(RandomU32() % 360u);
    }
    if (s == 4 || s == 6)
        SetVelocityByAngle(P(0), P(1));
    if (s >= 4 && s <= 7) {
        hitCounter = 1;
        scaleX = DiceF(35) * 0.01f + 0.85f;
        rotationZ = P(0);
    }
    if (s == 8)
        rotationZ = 180.0f;
    if (s == 9) {
        hitCounter = 1;
        rotationZ = P(0);
        SetScale(*this, DiceF(50) * 0.01f + 1.25f);
    }
    if (s == 12)
        hitCounter = 1;
    if (s == 13 || s == 14) {
        rotationZ = P(0);
        SetScale(*this, DiceF(50) * 0.01f + 0.75f);
    }
}

// A shot of the bolt's family: a hit or the floor ends its flight in `end`.
bool PirrelObject::BoltShotFlies(int16_t guarded, int16_t end) {
    CheckGuardedCount(guarded);
    if (hitResult != 0 || IsOnFloor()) {
        // False tells the caller to leave the frame at once, as the object has either changed
        // sequence or been removed. There is no lower limit among the bounds because the floor
        // already ends the flight.
        SetSequence(end);
        return false;
    }
    if (x > 1380.0f || x < -100.0f || y > 1000.0f) {
        shared_objects::End(*this);
        return false;
    }
    Drift();
    return true;
}

// The charge round her sparks until her card moves on; the bolt builds itself down from where she
// leapt, 75 a segment, to its impact on the ground, whose waves spread.
void PirrelObject::UpdateBolt() {
    if (!SurvivesResult5())
        return;
    // The sequence as the frame began. Step 2 reads sequenceIndex afresh, so a charge that ends in
    // step 1 starts fading in the same frame, while the later steps go by this value.
    const int16_t s = sequenceIndex;
    // 1.
    if (s == 0) {
        rotationZ += 10.0f;
        if (fighter != nullptr) {
            x = fighter->x;
            y = fighter->y;
        }
        if (sequenceElapsed % 5 == 0) {
            // The low random bit picks start sequence 2 or 3.
            const float spark[] = {0.0f, 0.0f, static_cast<float>(RandomU32() & 1u) + 2.0f};
            CreateObject(853, x, y, direction, 1, spark, 3);
        }
        if (!OwnerIn(603, 603) || fighter->sequenceIndex > 1)
            NextSequence();
    }
    // 2.
    if (sequenceIndex == 1) {
        rotationZ += 10.0f;
        Grow(0.3f);
        if (!Fade(15, true))
            return;
    } else if (sequenceIndex == 2 || sequenceIndex == 3) {
        rotationZ += 30.0f;
        // Grows first, then lowers the rate: 0.5, 0.45 and 0.4 add 1.35 in three frames. The rate
        // stops at 0.01, so a spark never shrinks.
        scaleX += objectValues[0];
        objectValues[0] = std::max(0.01f, objectValues[0] - 0.05f);
        scaleY = scaleX;
        if (!Fade(15, true))
            return;
    }
    // 3, 4.
    if (s == 4 || s == 6) {
        // The two shots share their flight but only 4 is checked for clashes, and their guard
        // arguments differ. Each bursts into the sequence after its own.
        if (s == 4)
            CheckClashCount(3);
        if (!BoltShotFlies(s == 4 ? 20 : 5, static_cast<int16_t>(s + 1)))
            return;
    } else if (s == 5 || s == 7) {
        Grow(0.05f);
        P(1) = std::max(1.0f, P(1) - 3.0f);
        Fly();
    }
    // 5.
    if (s == 8)
        Grow(0.2f, 0.1f);
    // 6.
    if (s == 9) {
        Grow(0.05f);
        // Each segment makes exactly one successor, on this frame alone, so the bolt grows as a
        // single chain. Begun at y 200, it has segments at 200, 125 and 50; the last is under 75
        // and makes the impact at 0 instead.
        if (sequenceElapsed == 2) {
            if (y < 75.0f) {
                const float impact[] = {0.0f, 0.0f, 12.0f};
                CreateObject(853, x, 0.0f, direction, 1, impact, 3);
            } else {
                const float segment[] = {DiceF(20) - 10.0f, 75.0f, 9.0f};
                CreateObject(853, x, y - 75.0f, direction, 1, segment, 3);
            }
        }
        CheckGuardedCount(0);
        if (sequenceElapsed >= 10) {
            NextSequence();
            return;
        }
    }
    // 7.
    if (s == 10)
        Grow(0.05f);
    // 8.
    if (s == 12) {
        if (sequenceElapsed % 26 == 0) {
            // For waves P1 is not a speed but the first growth a frame, used in step 9.
            const float wave[] = {0.0f, DiceF(25) * 0.02f + 0.2f, 13.0f};
            CreateObject(853, x, y, direction, 1, wave, 3);
        }
        if (sequenceElapsed % 10 == 0) {
            const float a = DiceF(50) - 25.0f;
            const float growth = DiceF(25) * 0.01f + 0.1f;
            const float wave[] = {a, growth, 14.0f};
            CreateObject(853, x, y, direction, 1, wave, 3);
        }
        CheckGuardedCount(0);
        // The same six-frame rearming as RearmEverySixth, so the impact can strike several times
        // in its 70 frames.
        if (hitResult != 0 && ++objectCounters[0] >= 6) {
            objectCounters[0] = 0;
            hitResult = 0;
            hitCounter = 1;
        }
        if (sequenceElapsed >= 70) {
            shared_objects::End(*this);
            return;
        }
    }
    // 9.
    if (s == 13 || s == 14) {
        // Growth shrinks by 8 percent a frame, so a wave gains at most 12.5 times its first P1:
        // 0.2 adds 2.5 to the scale in the end.
        Grow(P(1));
        P(1) *= 0.92f;
    }
    // 10.
    if (!Step())
        return;
    // Sequences of different objects lie next to each other in one chain. Running on into one of
    // these means the object's own animation is over, so it is removed. 5 and 10 are absent
    // because 4 and 9 go on into them; changes made by BoltShotFlies return before this test.
    constexpr int16_t kEndsOnEntering[] = {6, 7, 8, 9, 11, 12, 13, 14};
    for (const int16_t entry : kEndsOnEntering) {
        if (sequenceIndex == entry && shared_objects::SequenceJustBegun(*this)) {
            shared_objects::End(*this);
            return;
        }
    }
}

// ---- 854 ----

void PirrelObject::StartHomingBullet() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
}

void PirrelObject::UpdateHomingBullet() {
    if (sequenceIndex == 0) {
        Trail(854, 2.0f, 2);
        // Result 6 does not stop the bullet: the hit is given back and the contact forgotten
        // before the test below could burst it.
        if (hitResult == 6) {
            ++hitCounter;
            hitResult = 0;
        }
        if (hitResult != 0)
            NextSequence();
        // The turn is a constant P1 degrees a frame at speed 40, without looking at the opponent:
        // at P1 2 a quarter turn takes 45 frames. A bullet that has just burst still makes this
        // last move.
        P(0) += P(1);
        SetVelocityByAngle(P(0), 40.0f);
        rotationZ = P(0);
        Drift();
    }
    // Called in flight too, as it holds the only Step of this handler.
    UpdateBulletRemains();
}

// ---- 855 ----

void PirrelObject::StartGroundRush() {
    hitCounter = 7;
    vx = 30.0f;
    SetScale(*this, 2.0f);
}

// It stops for four frames at each of its seven hits.
void PirrelObject::UpdateGroundRush() {
    if (sequenceIndex == 1) {
        if (sequenceElapsed % 5 == 0)
            SpawnEffect(127, x, 0.0f, direction, -1);
        CheckGuardedCount(0);
        if (hitResult != 0) {
            ++objectCounters[0];
            // Counts 1 to 3 hold it still; on count 4 the pace is back before the move below, the
            // contact is cleared and the next hit can land.
            vx = 0.0f;
            if (objectCounters[0] > 3) {
                hitResult = 0;
                vx = 30.0f;
                objectCounters[0] = 0;
            }
        }
        // If the last contact is still being counted, vx is 0 here and the rush collapses on the
        // spot.
        if (hitCounter <= 0) {
            NextSequence();
            return;
        }
    }
    if (sequenceIndex == 2) {
        hitCounter = 0;
        scaleY *= 0.9f;
        scaleX += 0.2f;
    }
    if (x <= -300.0f || x >= 1680.0f) {
        shared_objects::End(*this);
        return;
    }
    x += vx * static_cast<float>(direction);
    Step();
}

// ---- 857 ----

void PirrelObject::StartHasteAura() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1 || sequenceIndex == 2) {
        SetVelocityByAngle(P(0), P(1));
        rotationZ = DiceF(360);
        SetScale(*this, DiceF(10) * 0.1f + 0.75f);
        // Particles start invisible and are lit up by UpdateHasteAura.
        shared_objects::SetAlpha(*this, 0);
        objectValues[0] = DiceF(40) * 0.1f - 2.0f;
    }
}

// Also used by the beam's head 856. The particle appears within 100 to either side and up to 100
// above the object that calls this.
void PirrelObject::SpawnAuraParticle() {
    const float a = DiceF(360);
    const float speed = DiceF(6);
    const float kind = DiceF(2) + 1.0f;
    const float dy = DiceF(100);
    const float dx = DiceF(200);
    const float particle[] = {a, speed, kind};
    CreateObject(857, x + 100.0f - dx, y + dy, direction, 1, particle, 3);
}

void PirrelObject::UpdateHasteAura() {
    if (sequenceIndex == 0) {
        if (fighter == nullptr || fighter->hasteFrames <= 0) {
            shared_objects::End(*this);
            return;
        }
        x = fighter->x;
        y = fighter->y;
        if (DiceF(100) <= 10.0f)
            SpawnAuraParticle();
    } else {
        rotationZ += objectValues[0];
        // objectCounters[0] is the phase: 0 brightening, 1 fading. From 0 in steps of 20 the
        // twelfth reaches 240, which is past 235 and is raised to the full 255.
        if (objectCounters[0] == 0) {
            const int32_t alpha = shared_objects::Alpha(*this) + 20;
            shared_objects::SetAlpha(*this, alpha > 235 ? 255 : alpha);
            if (alpha > 235)
                objectCounters[0] = 1;
        }
        // Lit up, it fades from the very frame it got there.
        if (objectCounters[0] == 1 && !Fade(5))
            return;
        vy -= 0.1f;
        vx *= 0.99f;
    }
    Drift();
    Step();
}

// ---- 858 ----

void PirrelObject::StartShowerOrb() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1)
        SetVelocityByAngle(P(0), P(1));
}

// As the volley's orb, but its dive ends on the floor or with its hit spent.
void PirrelObject::UpdateShowerOrb() {
    if (sequenceIndex == 1 && SurvivesResult5()) {
        // The dive ends in sequence 2 with a tenth of its speed, so the ending still drifts a
        // little the same way.
        if (life < 0 || IsOnFloor() || hitCounter <= 0) {
            SetSequence(2);
            vx *= 0.1f;
            vy *= 0.1f;
            return;
        }
        Drift();
        Step();
        return;
    }
    // Every sequence other than the dive runs in the shared orb handler.
    UpdateHomingOrb();
}

// ---- 861 ----

void PirrelObject::StartShard() {
    hitCounter = 10;
    objectValues[0] = 0.3f;
    SetScale(*this, 0.25f);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        // In sequence 1 the parameters carry the tilt about two axes, not an angle and a speed.
        rotationX = P(0);
        rotationY = P(1);
    }
}

// Above her while she stands as she stood when it came (on the floor or not) and is not hurt;
// shards fly off every 15 frames; a hit re-arms it after 6 frames.
void PirrelObject::UpdateShard() {
    if (sequenceIndex == 0) {
        if (!HoldBarrierAbove(false, 15))
            return;
        // Only the contact is cleared; hitCounter is not refilled, so the ten hits given at the
        // start are all the barrier has.
        if (hitResult != 0 && ++objectCounters[0] >= 6) {
            hitResult = 0;
            objectCounters[0] = 0;
        }
    } else {
        FadeOutAbove();
    }
    Step();
}

// ---- 862 ----

void PirrelObject::StartChargeAura() {
    scaleX = 3.0f;
    scaleY = 2.0f;
    rotationZ = P(0);
    // The start sequence comes from P1 here, not from P2 as with EnterChosenSequence.
    shared_objects::EnterSequence(*this, P(1));
}

void PirrelObject::UpdateChargeAura() {
    if (sequenceIndex <= 1) {
        const bool charging = OwnerIn(612, 612) || OwnerIn(662, 662);
        // Once she leaves the charge the aura stays at its last place and plays sequence 2, which
        // ends when the chain enters 3.
        if (!charging || fighter->sequenceIndex > 1) {
            SetSequence(2);
            return;
        }
        x = fighter->x;
        y = fighter->y + 90.0f;
    }
    Step(3);
}
