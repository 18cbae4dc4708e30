// The objects of Hestra's story: the slash beam 900 of 710 (the beam 0, the tip shot 1, ring
// bullets 2, flashes 3 and 4, debris 5), the flowers 901 of 720 (flash 0, petals 1 and 2, the
// bloom's hits 3 and 4, flowers 5 and 8, the homing emitter 6, bullets 7), the ground runner and
// rush 902 of 730 and 731 (flash 0, sparks 1, slash lines 2, dust 3, the runner's hit 4, the runner
// 5, the rush 6 to 8, flash 9, debris 10), the companion's story states 11 (the flight to the middle
// of the stage) and 12 (the barrage) with its barrage 930, the shared sparkle emitter 980, and the
// scenario prop 999 that carries her.
//
// Every story object that attacks stops when Hestra is knocked out.
//
// Fields: objectCounters[0] a beam's phase (0 opening, 1 live, 2 closing), a flower's petals, the
// emitter's flowers, the rush's frames, the barrage bullet's state (1 spent); objectCounters[1]
// the frames since a hit of a beam or rush, the emitter's interval; objectCounters[2] 1 once the
// beam has fired its tip, the emitter's count; objectValues[0] a spin, objectValues[1] the debris'
// spin.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_object.h"
#include "fighters/hestra/hestra_story_steps.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using namespace hestra_story;

namespace {

constexpr int16_t kBeam = 900;
constexpr int16_t kFlower = 901;
constexpr int16_t kRunner = 902;
constexpr int16_t kBarrage = 930;
constexpr int16_t kMask = 991;

// A missing owner counts as fallen, so a false result also proves that `fighter` is not null. The
// barrage's marking step relies on this when it writes through the owner's pointer.
bool OwnerDown(const HestraObject& o) {
    return o.fighter == nullptr || o.fighter->life < 1;
}

// A won clash re-arms the object, a lost one leaves it without hits.
void ClashCheck(HestraObject& o) {
    o.CheckClashCount(0);
}

// After a contact the object may hit again `frames` frames later.
void RearmAfter(HestraObject& o, int16_t frames) {
    // Without a contact the count stands still, so the wait is measured from the hit and not from
    // the object's start.
    if (o.hitResult == 0)
        return;
    // The call that first sees the contact already counts as 1. With `frames` at 10, the tenth
    // such call arms the hit again and clears the result, nine frames after the first.
    if (++o.objectCounters[1] >= frames) {
        o.objectCounters[1] = 0;
        o.hitCounter = 1;
        o.hitResult = 0;
    }
}

// A spent barrage bullet: no hit, shrinking where it stopped, fading. False when it ended.
bool BarrageSpent(HestraObject& o) {
    o.hitCounter = 0;
    shared_objects::MultiplyScale(o, 0.95f);
    o.vx = 0.0f;
    o.vy = 0.0f;
    return o.AlphaFade(5);
}

// A bullet of frame 0 that drops its hit when she is down or it struck, and fades in its
// later frames. False when it ended.
bool BulletFrame(HestraObject& o, float speedFactor, float minimum, float add) {
    // Past frame 0 the bullet no longer flies or checks the stage's edge; it shrinks and fades
    // where it stopped.
    if (o.frameIndex != 0) {
        o.Grow(-0.01f);
        return o.Fade(15);
    }
    if (OwnerDown(o)) {
        o.NextFrame();
        o.hitCounter = 0;
    }
    // There are two speed modes. A nonzero `add` accelerates and ignores the factor and the
    // minimum: 2.0 becomes 2.01. With `add` at 0 the speed decays towards the minimum: 5.0 at
    // factor 0.98 becomes 4.9, and with a minimum of 1.0 it settles there after about 80 frames.
    o.P(1) = add != 0.0f ? o.P(1) + add : std::max(o.P(1) * speedFactor, minimum);
    if (o.hitResult != 0) {
        o.NextFrame();
        o.hitCounter = 0;
    }
    if (o.OffStage())
        return false;
    o.Fly();
    return true;
}

}  // namespace

// ---- 900: the slash beam ----

void HestraObject::StartSlashBeam() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        // No hit is armed here. The beam and its tip shot get theirs in the update once they have
        // opened to full thickness.
        case 1:
            vy = 0.0f;
            rotationZ = P(0);
            return;
        case 2:
            hitCounter = 1;
            rotationZ = P(0);
            return;
        case 5:
            rotationZ = DiceF(360);
            // The size falls between about 0.75 and 1.25, and the spin below between about -2.5
            // and 2.5 degrees a frame, so pieces turn both ways.
            SetScale(*this, DiceF(50) * 0.01f + 0.75f);
            objectValues[1] = DiceF(50) * 0.1f - 2.5f;
            return;
        default:
            return;
    }
}

// Leaving the switch by `break` leads to the shared Step at the end. A `return` skips it, either
// because the object has ended or because a change of phase uses up the frame.
void HestraObject::UpdateSlashBeam() {
    const bool tip = sequenceIndex == 1;
    switch (sequenceIndex) {
        case 0:
        case 1: {
            if (!tip)
                scaleX += 0.01f;
            else
                scaleX += 0.1f;
            // This is a reference, so assigning to `phase` writes the stored counter and the new
            // phase survives into the next frame.
            int16_t& phase = objectCounters[0];
            if (phase == 0) {
                // An owner who falls during the opening sends the beam straight to closing,
                // without its hit ever being armed.
                if (OwnerDown(*this)) {
                    phase = 2;
                    return;
                }
                scaleY += tip ? 0.2f : 0.1f;
                if (scaleY >= 1.0f) {
                    // The clamp gives closing a fixed starting thickness of 1.0, since neither
                    // step size need land exactly on it.
                    scaleY = 1.0f;
                    phase = 1;
                    hitCounter = 1;
                }
            }
            // Its phases run on in a frame: opened, it is live in that frame; its tip spent by a
            // hit, it closes in that frame. Only a phase 2 reached by the owner's fall or its time
            // ends the frame.
            if (phase == 1) {
                if (OwnerDown(*this) || sequenceElapsed > 89) {
                    phase = 2;
                    return;
                }
                // The length keeps growing with scaleX, so the box is set anew in each live frame:
                // scaleX 1.5 gives 495. The angle is cut to whole degrees, so 12.7 becomes 12 for
                // the box while the sprite keeps its own rotation.
                SetExtraHitBox(0, 10, TruncToInt(scaleX * 330.0f), -10, static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
                Rearm();
                ClashCheck(*this);
                if (tip) {
                    // The tip shot is used up by its first contact. The slash beam instead stays
                    // open and can hit again after ten frames.
                    if (hitResult != 0) {
                        phase = 2;
                        hitCounter = 0;
                    }
                } else {
                    RearmAfter(*this, 10);
                    // This is polled through the live phase because the cue comes from her action;
                    // the latch inside keeps it to one volley.
                    FireTip();
                }
            }
            if (phase == 2) {
                hitCounter = 0;
                scaleY *= tip ? 0.99f : 0.98f;
                if (!AlphaFade(tip ? 5 : 15))
                    return;
            }
            if (tip)
                Fly();
            break;
        }
        case 2:
            if (!BulletFrame(*this, 1.0f, 0.0f, 0.01f))
                return;
            break;
        case 3:
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!Fade(15))
                return;
            break;
        case 4:
            // The growth shrinks by 5% a frame, so its sum approaches twenty times the first
            // value: a flash created with 0.5 gains at most 10, one created with 0.75 at most 15.
            SetScale(*this, scaleX + P(1));
            P(1) *= 0.95f;
            if (!Fade(10))
                return;
            break;
        case 5:
            // The velocity is rebuilt from angle and speed before the speed drops, so the first
            // frame uses the full value. From 10 the speed loses 0.5 a frame and reaches its floor
            // of 0.5 after 19 frames. Vertical travel is cut to a quarter, which flattens the
            // spray.
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(P(1) - 0.5f, 0.5f);
            x += static_cast<float>(direction) * vx;
            y += vy * 0.25f;
            rotationZ += objectValues[1];
            Grow(0.02f);
            if (!AlphaFadeOut(5))
                return;
            break;
        default:
            break;
    }
    Step();
}

// The beam's tip shot and, above the lowest difficulty, a ring of bullets, once, when 710 cues
// them.
void HestraObject::FireTip() {
    if (objectCounters[2] != 0 || fighter == nullptr || fighter->action != 710 || fighter->actionCounters[0] != 1)
        return;
    // The latch is set before anything is created, because her counter may stay at 1 for several
    // frames and would otherwise fire again in each.
    objectCounters[2] = 1;
    const auto dir = static_cast<float>(direction);
    // The muzzle lies 300 units along the beam for each unit of scaleX. Angles are negated because
    // a negative P(0) points up: at -30 degrees, scaleX 1 and facing right, the tip is about 260
    // units ahead and 150 above.
    const float tipX = x + dir * CosDeg(-P(0)) * scaleX * 300.0f;
    const float tipY = y + SinDeg(-P(0)) * scaleX * 300.0f;
    // Without a target the shot goes straight ahead. Otherwise the horizontal distance is
    // multiplied by the facing, so the angle is relative to it: a point 300 ahead and 300 above
    // the tip gives -45. The aim point is 100 above the target's position.
    float aim = 0.0f;
    if (target != nullptr)
        aim = -Atan2Deg(target->y + 100.0f - tipY, dir * (target->x - tipX));
    // The last three values become P(0), P(1) and the sequence to enter. Here that is an angle, a
    // speed and the tip shot; the next two calls pass a growth in the second place, for two
    // flashes of different size.
    Create(kBeam, tipX, tipY, kLayerFront, aim, 2.0f, 1.0f);
    Create(kBeam, tipX, tipY, kLayerFront, aim, 0.5f, 4.0f);
    Create(kBeam, tipX, tipY, kLayerFront, aim, 0.75f, 4.0f);
    if (Difficulty() == 0)
        return;
    // One roll turns the whole ring, so the gaps stay even while their position varies. Ten
    // bullets stand 36 degrees apart, eighteen stand 20 apart.
    objectValues[1] = DiceF(9);
    const int n = Difficulty() == 1 ? 10 : 18;
    for (int i = 0; i < n; ++i)
        Create(kBeam, tipX, tipY, kLayerFront, static_cast<float>(i) * 360.0f / static_cast<float>(n) + objectValues[1],
               5.0f, 2.0f);
    Create(kBeam, tipX, tipY, kLayerFront, 0.0f, 0.0f, 3.0f);
}

// ---- 901: the flowers ----

void HestraObject::StartFlower() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            rotationZ = DiceF(360);
            SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            SetVelocityByAngle(P(0), P(1));
            // The spin starts between about -3 and 3 degrees a frame and dies away in the update.
            objectValues[0] = 3.0f - DiceF(6);
            return;
        case 2:
            rotationZ = P(0);
            return;
        case 3:
        case 4:
            rotationX = static_cast<float>(direction) * (DiceF(80) - 40.0f);
            rotationY = DiceF(80) - 40.0f;
            hitCounter = 1;
            return;
        case 6: {
            constexpr int16_t kInterval[] = {30, 25, 20, 15};
            constexpr int16_t kCount[] = {4, 7, 10, 12};
            // Difficulty indexes both tables and must stay within 0 to 3. From first flower to
            // last, the lowest setting takes 3 x 30 = 90 frames and the highest 11 x 15 = 165.
            objectCounters[1] = kInterval[Difficulty()];
            objectCounters[2] = kCount[Difficulty()];
            return;
        }
        case 7:
            hitCounter = 1;
            rotationZ = P(0);
            return;
        default:
            return;
    }
}

// A flower (sequences 5 and 8): it opens petal by petal, then blooms into its hits and bullets.
void HestraObject::Bloom() {
    const auto dir = static_cast<float>(direction);
    // A petal comes on every second frame. The bound of 8 is also the size of the angle table, so
    // the two must change together.
    if (sequenceElapsed % 2 == 0 && objectCounters[0] < 8) {
        constexpr float kPetals[] = {90.0f, -90.0f, 0.0f, 180.0f, 45.0f, 135.0f, -45.0f, -135.0f};
        const float a = P(0) + kPetals[objectCounters[0]];
        if (objectCounters[0] % 2 == 0)
            OwnerSound(1);
        // The petal stands 100 units from the centre and is turned a quarter circle from its own
        // spoke. With P(0) at 0 the first spoke is 90, which puts it 100 below the centre at an
        // angle of 180.
        Create(kFlower, x + dir * CosDeg(-a) * 100.0f, y + SinDeg(-a) * 100.0f, kLayerFront, a + 90.0f, 0.5f, 2.0f);
        ++objectCounters[0];
    }
    // P(1) is the delay before the bloom. The emitter passes 20, which leaves time for the eight
    // petals; a delay shorter than their opening would bloom with some missing.
    if (static_cast<float>(sequenceElapsed) < P(1))
        return;
    const bool barrage = sequenceIndex == 8;
    Create(kFlower, x, y, kLayerFront, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        // The angle is rolled in its own statement, which fixes the order of the two rolls. As
        // arguments of one call they would have no set order in C++.
        const float angle = DiceF(360);
        Create(kFlower, x, y, kLayerFront, angle, DiceF(50) * 0.1f + 10.0f, 1.0f);
    }
    const float hit = barrage ? 4.0f : 3.0f;
    Create(kFlower, x, y, kLayerFront, 0.0f, 0.5f, hit);
    Create(kFlower, x, y, kLayerFront, 0.0f, 1.0f, hit);
    // Flower 5 scatters its four bullets at any difficulty, flower 8 at the highest alone.
    if (!barrage || Difficulty() == 3)
        for (int i = 0; i < 4; ++i) {
            const float angle = DiceF(360);
            Create(kFlower, x, y, kLayerFront, angle, DiceF(50) * 0.1f + 5.0f, 7.0f);
        }
    OwnerSound(4);
    End();
}

void HestraObject::UpdateFlower() {
    switch (sequenceIndex) {
        case 0:
            Grow(0.35f);
            if (!AlphaFade(15))
                return;
            break;
        case 1:
            vy -= 0.2f;
            vx *= 0.98f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            Grow(0.001f);
            if (!AlphaFade(5))
                return;
            Move();
            break;
        case 2:
            Fly();
            scaleX += 0.1f;
            scaleY *= 0.98f;
            // The fade is not called at all until frame 10, so the petal keeps its full opacity
            // while it stretches.
            if (sequenceElapsed >= 10 && !AlphaFade(20))
                return;
            break;
        case 3:
        case 4:
            SetScale(*this, scaleX + P(1));
            P(1) *= 0.95f;
            Rearm();
            if (!AlphaFade(10))
                return;
            break;
        case 5:
        case 8:
            if (OwnerDown(*this)) {
                End();
                return;
            }
            Bloom();
            // Bloom ends the flower itself when it bursts, so this check keeps Step from running
            // on an ended object.
            if (alive == 0)
                return;
            break;
        case 6:
            if (OwnerDown(*this)) {
                End();
                return;
            }
            // The test for a positive interval comes first because it guards the remainder against
            // division by zero.
            if (objectCounters[1] > 0 && sequenceElapsed % objectCounters[1] == 0 &&
                objectCounters[0] < objectCounters[2]) {
                // The flower is left where the emitter stands before this frame's move. It opens
                // in a random orientation, blooms after 20 frames and does not follow the emitter.
                Create(kFlower, x, y, kLayerFront, DiceF(360), 20.0f, 5.0f);
                if (++objectCounters[0] >= objectCounters[2]) {
                    End();
                    return;
                }
            }
            SteerTowardOpponent(0.0f, 360.0f, 100.0f);
            Fly();
            break;
        case 7:
            if (!BulletFrame(*this, 0.98f, 1.0f, 0.0f))
                return;
            break;
        default:
            break;
    }
    Step();
}

// ---- 902: the ground runner and the rush ----

void HestraObject::StartRunner() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 10:
            rotationZ = DiceF(360);
            SetScale(*this, DiceF(100) * 0.01f + 0.5f);
            SetVelocityByAngle(P(0), P(1));
            objectValues[0] = sequenceIndex == 1 ? 3.0f - DiceF(6) : 5.0f - DiceF(10);
            // For sequences 1 and 10 this is also a sign of life: their update starts the fade as
            // soon as it reads zero.
            hitCounter = 1;
            return;
        case 2:
            rotationZ = P(0);
            // This is the line's growth in thickness per frame. Losing 5% each time, it adds at
            // most 0.2 / 0.05 = 4 in total.
            objectValues[0] = 0.2f;
            scaleX = DiceF(15) * 0.1f + 0.5f;
            scaleY = DiceF(5) * 0.1f + 0.1f;
            PlaceMaskSprite(*this, kMask, x, y, 10.0f, 10.0f);
            return;
        case 4:
        case 6:
            hitCounter = 1;
            return;
        default:
            return;
    }
}

void HestraObject::UpdateRunnerTrail() {
    if (sequenceElapsed % 4 == 0) {
        const float angle = 10.0f - DiceF(45);
        const float lineY = y + 20.0f - DiceF(40);
        objectValues[0] = lineY;
        const float dx = DiceF(100) - 50.0f;
        // Lines at or below the runner's height are drawn in front and higher ones behind, so the
        // trail seems to wrap around it.
        Create(kRunner, x + dx, lineY, lineY <= y ? kLayerFront : kLayerBehind, angle, 0.0f, 2.0f);
    }
    if (sequenceElapsed % 5 == 0) {
        // The runner arms no hit of its own. It drops a short-lived hit object here every fifth
        // frame, and those do the striking.
        Create(kRunner, x, y, kLayerFront, 0.0f, 0.0f, 4.0f);
        const float dy = DiceF(200);
        const float dx = 100.0f - DiceF(200);
        Create(kRunner, x + dx, y + dy, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
    if (sequenceElapsed % 10 == 0) {
        const float growth = DiceF(15) * 0.01f + 0.2f;
        const float dx = 100.0f - DiceF(200);
        Create(kRunner, x + dx, y, kLayerFront, 0.0f, growth, 3.0f);
    }
}

void HestraObject::UpdateRunner() {
    const auto dir = static_cast<float>(direction);
    switch (sequenceIndex) {
        case 0:
            Grow(0.2f);
            if (frameIndex >= 1 && !AlphaFade(15))
                return;
            // The flash steps here and returns, so it doesn't reach the shared Step below and
            // advance twice in a frame. The timer test lets the three sparks out once, on the
            // frame that opens frame 1.
            if (!Step())
                return;
            if (frameIndex == 1 && frameTimer == 0)
                for (int i = 0; i < 3; ++i) {
                    const float angle = -DiceF(90) - 45.0f;
                    Create(kRunner, x, y, kLayerFront, angle, DiceF(70) * 0.1f + 10.0f, 1.0f);
                }
            if (Entered(9))
                End();
            return;
        case 1:
            vy -= 0.1f;
            vx *= 0.98f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            Grow(0.001f);
            // A spark fades after 119 frames or once its hit is used up, whichever comes first.
            if ((sequenceElapsed > 119 || hitCounter == 0) && !AlphaFade(5))
                return;
            Move();
            break;
        case 2:
            scaleY += objectValues[0];
            objectValues[0] *= 0.95f;
            scaleX *= 0.98f;
            if (sequenceElapsed >= 5 && !AlphaFade(5))
                return;
            break;
        case 3:
            scaleX += P(1);
            P(1) *= 0.95f;
            scaleY *= 0.99f;
            if (sequenceElapsed >= 10 && !AlphaFade(10))
                return;
            break;
        case 4:
            Rearm();
            Grow(0.2f);
            if (!AlphaFade(10))
                return;
            break;
        case 5:
            if (OwnerDown(*this)) {
                End();
                return;
            }
            UpdateRunnerTrail();
            Fly();
            // The runner may go 100 units past either side of a 1280-wide span before it ends.
            if (x < -100.0f || x > 1380.0f) {
                End();
                return;
            }
            break;
        case 6:
        case 7:
        case 8: {
            // This counter runs on through sequences 6 to 8, so the flashes keep their 20-frame
            // rhythm across the change from 6 to 7. Sequence 8 makes none.
            if (objectCounters[0] % 20 == 0 && sequenceIndex <= 7)
                Create(kRunner, x + dir * 110.0f, y, kLayerFront, 0.0f, 0.0f, 9.0f);
            ++objectCounters[0];
            Rearm();
            ClashCheck(*this);
            RearmAfter(*this, 15);
            if (sequenceIndex == 7) {
                if (sequenceElapsed % 5 == 0) {
                    const float angle = DiceF(20) - 90.0f;
                    const float speed = DiceF(15) + 20.0f;
                    const float ahead = DiceF(150) + 25.0f;
                    Create(kRunner, x + dir * ahead, y + 50.0f, kLayerFront, angle, speed, 10.0f);
                }
                // P(1) is the length of sequence 7 in frames. The time limit and the owner's fall
                // are both tested in this sequence, not in 6 or 8.
                if (static_cast<float>(sequenceElapsed) >= P(1) || OwnerDown(*this)) {
                    hitCounter = 0;
                    NextSequence();
                    return;
                }
            }
            break;
        }
        case 9:
            Grow(0.2f);
            if (!AlphaFade(15))
                return;
            break;
        case 10: {
            // The fall gains 0.4 a frame but is held at 3 downwards, so the debris sinks evenly
            // after its first arc.
            vy = std::max(vy - 0.4f, -3.0f);
            vx *= 0.99f;
            float& spin = objectValues[0];
            // The spin never settles below half a degree a frame.
            if (spin != 0.0f && spin > -0.5f && spin < 0.5f)
                spin = spin < 0.0f ? -0.5f : 0.5f;
            rotationZ += spin;
            spin *= 0.98f;
            if (sequenceElapsed > 299 || hitCounter == 0 || OwnerDown(*this)) {
                // Clearing the hit also makes the condition above true from now on, so a fade once
                // begun carries through to the end.
                hitCounter = 0;
                if (!AlphaFade(5))
                    return;
            }
            Move();
            break;
        }
        default:
            break;
    }
    if (Step() && Entered(9))
        End();
}

// ---- 899, states 11 and 12: the story flight and barrage ----

void HestraObject::UpdateStoryFlight() {
    // The owner is used without a test here and in the barrage state, so both need a living
    // pointer.
    Hestra& f = *fighter;
    skillIndex = -1;
    f.companionBusy = 0;
    direction = -1;
    // The distance is negated because the companion faces -1, which mirrors horizontal speed. At x
    // 340 the value is -10 and moves it 10 to the right. Each frame covers a thirtieth of what is
    // left, so it slows as it nears (640, 350).
    vx = Within30(-(640.0f - x) / 30.0f);
    vy = Within30((350.0f - y) / 30.0f);
    PulseAndTrail();
    if (f.action != 740) {
        f.companionOrder = 0;
        SetSequence(0);
    } else if (f.sequenceIndex == 2) {
        // Her sequence 2 is the cue that moves the companion on from the flight to the barrage.
        NextSequence();
    }
    Move();
    Step();
}

void HestraObject::UpdateStoryBarrage() {
    Hestra& f = *fighter;
    PulseAndTrail();
    if (f.action != 740) {
        f.companionOrder = 0;
        SetSequence(0);
    }
    const auto dir = static_cast<float>(direction);
    // The companion drifts after her by a thirtieth of the gap per frame. Multiplying by the
    // facing cancels the mirroring, so it closes in whichever way it looks.
    vx = Within30(dir * (f.x - x) / 30.0f);
    vy = Within30((f.y - y) / 30.0f);
    struct Rate {
        int n;
        int32_t ringEvery;
        int32_t lineEvery;
    };
    // Rows go by difficulty, 0 to 3: bullets in a ring, frames between rings, frames between
    // lines. The lowest sends 8 bullets, 45 degrees apart, every 150 frames.
    constexpr Rate kRates[] = {{8, 150, 180}, {12, 120, 120}, {16, 90, 120}, {20, 90, 120}};
    const Rate& rate = kRates[Difficulty()];
    if (sequenceElapsed % rate.ringEvery == 0) {
        float angle = 0.0f;
        float speed = 0.0f;
        for (int i = 0; i < rate.n; ++i) {
            angle = static_cast<float>(i) * 360.0f / static_cast<float>(rate.n);
            speed = DiceF(15) * 0.1f + 3.0f;
            Create(kBarrage, x, y, kLayerFront, angle, speed, 3.0f);
        }
        // The flash is handed the last bullet's angle and speed, but sequence 7 uses neither; it
        // just grows and fades.
        Create(kBarrage, x, y, kLayerFront, angle, speed, 7.0f);
        OwnerSound(1);
    }
    if (sequenceElapsed % rate.lineEvery == 0 && target != nullptr) {
        // The line is laid through the target's place at this moment, tilted up to about 40
        // degrees either way, and does not follow it afterwards.
        Create(kBarrage, target->x, target->y + 100.0f, kLayerFront, DiceF(80) - 40.0f, 0.0f, 0.0f);
        OwnerSound(50);
    }
    Move();
    Step();
}

// ---- 930: the story barrage ----

void HestraObject::StartStoryBarrage() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            // The line begins long and very thin, with no hit armed: this stage is the warning.
            rotationZ = P(0);
            scaleX = 20.0f;
            scaleY = 0.1f;
            return;
        case 2:
        case 3:
            rotationZ = P(0);
            SetVelocityByAngle(P(0), P(1));
            hitCounter = 1;
            return;
        case 6:
            objectValues[0] = 0.5f;
            return;
        default:
            return;
    }
}

void HestraObject::UpdateStoryBarrageShot() {
    Hestra* f = fighter;
    // This is judged before the frame's move, so a bullet that crosses the edge ends on its next
    // update.
    const bool outside = x < -100.0f || x > 1380.0f || y < -200.0f || y > 1000.0f;
    switch (sequenceIndex) {
        case 0:
            // A line whose owner fell during the warning fades from here and never strikes.
            if (objectCounters[0] == 1) {
                scaleY *= 0.99f;
                if (!AlphaFade(15))
                    return;
            } else if (OwnerDown(*this)) {
                objectCounters[0] = 1;
            } else {
                scaleX += 0.2f;
                scaleY += 0.005f;
                // After about 60 frames the warning has thickened from 0.1 to about 0.4. It then
                // jumps to 3.0, arms its hit and passes to sequence 1.
                if (sequenceElapsed > 59) {
                    Create(kBarrage, x, y, kLayerFront, rotationZ, 0.0f, 6.0f);
                    OwnerSound(51);
                    scaleY = 3.0f;
                    hitCounter = 1;
                    NextSequence();
                }
            }
            break;
        case 1:
            vy *= 0.9f;
            vx *= 0.98f;
            // For its first ten frames the striking line publishes its place and angle through
            // her, which is how bullets of sequence 3 learn of it. Afterwards the mark is
            // withdrawn while the line fades.
            if (sequenceElapsed <= 9 && !OwnerDown(*this)) {
                f->markSet = 1;
                f->markX = x;
                f->markY = y;
                f->markAngle = rotationZ;
            } else {
                if (f != nullptr)
                    f->markSet = 0;
                if (!AlphaFade(15))
                    return;
            }
            break;
        case 3:
            if (objectCounters[0] == 0) {
                if (Difficulty() != 0 && f != nullptr && f->markSet == 1) {
                    const float dx = x - f->markX;
                    const float dy = y - f->markY;
                    const float along = CosDeg(f->markAngle) * dx + SinDeg(f->markAngle) * dy;
                    // By Pythagoras the left side is the squared distance to the line, and 2500 is
                    // 50 squared. With the line at angle 0, an offset of (200, 30) gives 40900 -
                    // 40000 = 900 and bursts; (200, 60) gives 3600 and does not. The line counts
                    // as endless here.
                    if (dx * dx + dy * dy - along * along <= 2500.0f) {
                        Create(kBarrage, x, y, kLayerFront, 0.0f, 0.0f, 4.0f);
                        const int m = Difficulty() == 1 ? 3 : Difficulty() == 2 ? 5 : 7;
                        for (int i = 0; i < m; ++i) {
                            const float angle = DiceF(360);
                            // The fragments are sequence 2, which does not look at the mark, so a
                            // burst cannot set off further bursts.
                            Create(kBarrage, x, y, kLayerFront, angle, DiceF(20) * 0.1f + 3.0f, 2.0f);
                        }
                        End();
                        return;
                    }
                }
                if (sequenceElapsed > 299 || hitCounter == 0 || OwnerDown(*this)) {
                    Create(kBarrage, x, y, kLayerFront, 0.0f, 0.0f, 4.0f);
                    objectCounters[0] = 1;
                    // The spent bullet jumps to double size first, and the shrinking below then
                    // works down from there.
                    SetScale(*this, 2.0f);
                }
            }
            // Spent, it stops and fades from that very frame.
            if (objectCounters[0] == 1 && !BarrageSpent(*this))
                return;
            if (outside) {
                End();
                return;
            }
            Move();
            break;
        case 2:
            if (frameIndex == 0) {
                if (sequenceElapsed > 299 || hitCounter == 0 || OwnerDown(*this)) {
                    NextFrame();
                    hitCounter = 0;
                    // Unlike sequence 3, this bullet starts shrinking and fading on the following
                    // update.
                    return;
                }
            } else if (!BarrageSpent(*this)) {
                return;
            }
            if (outside) {
                End();
                return;
            }
            Move();
            break;
        case 4:
        case 7:
            Grow(0.2f);
            if (!AlphaFade(sequenceIndex == 4 ? 10 : 15))
                return;
            break;
        case 6:
            scaleX += 0.5f;
            scaleY += objectValues[0];
            objectValues[0] *= 0.95f;
            if (sequenceElapsed >= 15 && !AlphaFade(5))
                return;
            break;
        default:
            break;
    }
    Step();
}

// ---- 980: the shared sparkle emitter ----

void HestraObject::StartSparkle() {
    InitSpiralEmitter();
}

void HestraObject::UpdateSparkle() {
    UpdateSpiralEmitter();
    // The emitter's update may end the object, and an ended object must not be stepped.
    if (alive != 0)
        Step();
}

// ---- 999: the scenario prop ----

void HestraObject::StartScenarioProp() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = P(0);
        vy = P(1);
    } else if (sequenceIndex == 3) {
        vy = -3.0f;
    }
}

void HestraObject::UpdateScenarioProp() {
    Hestra* f = fighter;
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
            // It carries her along.
            if (f != nullptr)
                f->x = x;
            if (x > 1480.0f || x < -200.0f) {
                End();
                return;
            }
            // ay counts downwards, so it is subtracted. Sequence 0 keeps the vertical speed it was
            // created with.
            if (sequenceIndex != 0)
                vy -= ay;
            break;
        case 3: {
            vy -= 0.1f;
            const float floor = GetFloorHeight();
            // The test looks at where the next move would lead, so the prop never sinks below the
            // floor. With the floor at 0, y at 4 and vy at -5, it lands now and is set exactly on
            // 0.
            if (floor >= y + vy) {
                if (f != nullptr)
                    f->scenarioObjectLanded = 1;
                y = floor;
                vx = 0.0f;
                vy = 0.0f;
                ay = 0.0f;
                SetSequence(4);
                return;
            }
            break;
        }
        case 5:
            // The prop waits in sequence 5 until her story signal is 1, then turns to face right
            // and moves on.
            if (f != nullptr && f->storySignal == 1) {
                NextSequence();
                direction = 1;
                return;
            }
            break;
        case 7:
            vy -= ay;
            break;
        default:
            break;
    }
    Move();
    if (!Step())
        return;
    // The launch speeds are given once, on the step that enters the sequence. With 15 up and a
    // pull of 0.2 the prop climbs for 75 frames; the later launch, 14 against 0.05, would climb
    // for 280.
    if (Entered(1)) {
        vx = 17.5f;
        vy = 15.0f;
        ay = 0.2f;
    }
    if (Entered(7)) {
        vx = 10.0f;
        vy = 14.0f;
        ay = 0.05f;
    }
}
