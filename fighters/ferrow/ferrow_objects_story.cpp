// The objects of Ferrow's story actions and story computer player: the story missile 900 (0 the
// missile, 1 its ring, 2 sparks, 3 exhaust, 4 a flash, 5 a pop, 6 and 7 debris, 8 smoke), the ghost
// bullet 910 (4, armed only while her clone countdown runs; 1 a burst, 2 sparks, 3 its glow), the
// drifting trap 911 (as the clone trap, drifting toward where the opponent stood above difficulty
// 0), the harmless story beam 912 and the hopping gunner 920 (1 the leap, 3 and 4 drifting down, 12
// and 13 facing the opponent, 13 shooting, 10 landed, 11 vanishing; 14 its bullet, 15 the burst,
// 16 sparks, 17 the glow). All of them end at once on an outright lost clash.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::SetScale;

namespace {

// The story objects poll this every frame, so each of them reacts by itself when she is beaten.
bool OwnerDown(const FerrowObject& o) {
    return o.Owner().life < 1;
}

// A burst of sparks of `id` in sequence `sequence` (angle, then speed, for each).
void Sparks(FerrowObject& o, int16_t id, int count, float sequence) {
    // Angle and speed are rolled into locals to keep their order fixed, as call arguments have
    // none. Speeds run from 10 up to 24.
    for (int i = 0; i < count; ++i) {
        const float angle = DiceF(360);
        const float speed = 10.0f + DiceF(15);
        o.SpawnHere(id, angle, speed, sequence);
    }
}

// The walls the gunner keeps within: its x speed is cancelled beyond 60 and 1220.
void KeepOffTheWalls(FerrowObject& o) {
    // direction times vx is the real movement on the stage: facing left with vx 3 it is -3, which
    // is cancelled at x 50 but allowed at x 1230. Movement back toward the middle is thus left
    // alone.
    const float moving = static_cast<float>(o.direction) * o.vx;
    if ((o.x > 1220.0f && moving > 0.0f) || (o.x < 60.0f && moving < 0.0f))
        o.vx = 0.0f;
}

}  // namespace

// ---- 900: the story missile ----

void FerrowObject::StartStoryMissile() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            rotationZ = P(0);
            // Made at the launch point, so the pop stays behind as the missile flies off.
            SpawnHere(kStoryMissile, 0.0f, 0.0f, 5.0f);
            return;
        case 1:
            SetScale(*this, 0.2f);
            return;
        case 2:
            StartSpark();
            return;
        case 3:
            StartPuff();
            return;
        case 4:
            StartFlash();
            return;
        case 5:
            StartPop();
            return;
        case 6:
        case 7:
            StartSwirl(0.1f, 15);
            return;
        case 8:
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(10) - 5.0f;
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateStoryMissile() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            // With its owner down the missile just vanishes, without debris or explosion.
            if (OwnerDown(*this)) {
                End(*this);
                return;
            }
            // Limited to frame 0 because this case runs every frame; the flash needs the launch
            // heading from P(0).
            if (sequenceElapsed == 0)
                SpawnHere(kStoryMissile, P(0), 0.0f, 4.0f);
            if (sequenceElapsed % 4 == 0) {
                const float spread = DiceF(14) - 7.0f;
                shared_objects::Spawn(*this, kStoryMissile, BehindX(), BehindY(), direction, 1,
                                      P(0) + 180.0f + spread, 10.0f, 3.0f);
            }
            // A missile launched at speed 12 is down to 4 after eight frames and then holds that
            // speed.
            P(1) = std::max(4.0f, P(1) - 1.0f);
            // Steering comes ahead of the next lines so that the picture and the velocity both
            // follow the heading of this frame.
            SteerTowardOpponent(0.0f, 1.0f, 100.0f);
            rotationZ = P(0);
            Aim();
            shared_objects::Move(*this);
            CheckGuardedCount(0);
            CheckClashCount(4);
            // Broken by the opponent's attacks: debris, no explosion.
            if (life < -599) {
                // Taken at a life of -600 or lower. It returns before the burst test, so a missile
                // that is broken in the same frame as it hits leaves only the two pieces of
                // debris.
                SpawnHere(kStoryMissile, 0.0f, 0.0f, 6.0f);
                SpawnHere(kStoryMissile, 0.0f, 0.0f, 7.0f);
                End(*this);
                return;
            }
            // Any contact sets it off, whatever the result, and so does running for 300 frames.
            if (hitResult != 0 || sequenceElapsed >= 300) {
                Owner().PlayCharacterSE(6);
                SpawnHere(kStoryMissile, 0.0f, 0.0f, 1.0f);
                // Three sparks, with angle and speed rolled in a fixed order. The ring spawned
                // just before them takes over the explosion.
                for (int i = 0; i < 3; ++i) {
                    const float angle = DiceF(360);
                    const float speed = 15.0f + DiceF(50) * 0.1f;
                    SpawnHere(kStoryMissile, angle, speed, 2.0f);
                }
                SpawnHere(kStoryMissile, 0.0f, 0.0f, 6.0f);
                SpawnHere(kStoryMissile, 0.0f, 0.0f, 7.0f);
                End(*this);
                return;
            }
            break;
        case 1:
            // A clash, lost or won, re-arms the ring at once.
            if (hitResult == 4 || hitResult == 8)
                hitResult = 0;
            UpdateRing(4);
            break;
        case 2:
            UpdateSpark();
            break;
        case 3:
            UpdatePuff(0.25f, 15);
            break;
        case 4:
            UpdateFlash();
            break;
        case 5:
            UpdatePop();
            break;
        case 6:
        case 7:
            // The two debris pieces share one routine; the flag tells 7 from 6.
            UpdateSwirl(sequenceIndex == 7);
            break;
        case 8:
            P(1) *= 0.95f;
            Aim();
            // When the fade is over the smoke has ended, so nothing below may touch it.
            if (!Fade(4, false, false, false))
                return;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.9f;
            AddScale(*this, 0.005f);
            // Moved by hand rather than through Move, so that the smoke drifts at a quarter of its
            // vertical speed.
            x += vx * static_cast<float>(direction);
            y += vy * 0.25f;
            break;
        default:
            break;
    }
    // Some cases leave the switch by break after a helper that may have ended the object, so this
    // is tested before the step.
    if (!Ended(*this))
        Step();
}

// ---- 910: the ghost bullet ----

void FerrowObject::StartGhostBullet() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            Owner().PlayCharacterSE(2);
            rotationZ = DiceF(360);
            SetScale(*this, 0.8f + DiceF(20) * 0.1f);
            Sparks(*this, Ferrow::kBullet, 5, 2.0f);
            return;
        case 2:
            SetScale(*this, 0.5f + DiceF(50) * 0.01f);
            return;
        case 3:
            scaleX = 2.0f;
            return;
        case 4:
            // The glow is a child, tied to the bullet, while the burst is spawned free and stays
            // at the muzzle.
            ChildHere(kGhostBullet, rotationZ, 0.0f, 3.0f, shared_objects::kLayerBehind);
            SpawnHere(kGhostBullet, rotationZ, 0.0f, 1.0f, shared_objects::kLayerBehind);
            shared_objects::SetAlpha(*this, 128);
            // The bullet starts harmless and half transparent; the update arms it when the
            // countdown allows.
            hitCounter = 0;
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateGhostBullet() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 1:
            AddScale(*this, -0.1f);
            break;
        case 2:
            if (!UpdateBulletSpark())
                return;
            break;
        case 3:
            if (!UpdateBulletGlow())
                return;
            break;
        case 4: {
            // Checked first, so a bullet whose owner is down goes without sparks.
            if (OwnerDown(*this)) {
                End(*this);
                return;
            }
            const int32_t alpha = shared_objects::Alpha(*this);
            // Looks and danger change together. Unarmed, it dims by 10 a frame to 64, which takes
            // seven frames from the starting 128. Armed, it brightens to 255 in thirteen.
            // hitCounter is written every frame, so it can switch back and forth as the countdown
            // starts and stops.
            if (Owner().trapCloneFrames < 1) {
                hitCounter = 0;
                shared_objects::SetAlpha(*this, std::max(64, alpha - 10));
            } else {
                hitCounter = 1;
                shared_objects::SetAlpha(*this, std::min(255, alpha + 10));
            }
            // Loses 0.5 a frame down to 4; Aim then turns the new speed into this frame's
            // velocity.
            P(1) = std::max(4.0f, P(1) - 0.5f);
            Aim();
            if (!StayOnStage())
                return;
            // Contact or more than 420 frames end the bullet in three sparks.
            if (sequenceElapsed > 420 || hitResult != 0) {
                Sparks(*this, kGhostBullet, 3, 2.0f);
                End(*this);
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        default:
            break;
    }
    // A burst that runs out of 1 would go on as a spark in 2, so any object stepping into either
    // sequence ends.
    if (Step() && (Entered(1) || Entered(2)))
        End(*this);
}

// ---- 911: the drifting trap ----

void FerrowObject::StartDriftingTrap() {
    shared_objects::EnterChosenSequence(*this);
    // Picks the drift angle once, toward a point 100 above the opponent, so the trap does not
    // follow later movement. Multiplying by direction measures x along the facing, and the minus
    // fits the rule that negative angles rise: a point 200 ahead and 200 up gives -45. Without a
    // target the value is left as it is.
    if (sequenceIndex == 0 && target != nullptr)
        objectValues[1] = -Atan2Deg(target->y + 100.0f - y, (target->x - x) * static_cast<float>(direction));
    if (sequenceIndex == 3) {
        rotationZ = DiceF(360);
        StartPulse(P(0) - 0.3f);
    }
}

void FerrowObject::UpdateDriftingTrap() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    // The fade replaces whatever sequence was running. Leaving out 2 keeps the trap from
    // restarting its fade every frame and never finishing.
    if (OwnerDown(*this) && sequenceIndex != 2) {
        SetSequence(2);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (UpdateTrapAppear())
                return;
            break;
        case 1: {
            // The trap's hold depends on her clone countdown; when HoldTrap returns false, neither
            // drift nor step may follow.
            if (!HoldTrap(Owner().trapCloneFrames))
                return;
            // Above difficulty 0 it moves 3 units a frame, so 180 units in 60 frames.
            if (StoryDifficulty() != 0) {
                SetVelocityByAngle(objectValues[1], 3.0f);
                shared_objects::Move(*this);
            }
            break;
        }
        case 2:
            if (!Fade(10, false, false, false))
                return;
            break;
        case 3:
            UpdatePulse();
            // UpdatePulse gives no result, so its ending has to be asked for separately.
            if (Ended(*this))
                return;
            break;
        default:
            break;
    }
    Step();
}

// ---- 912: the story beam ----

void FerrowObject::StartStoryBeam() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    // Only the two beam sequences are stretched lengthwise; the glows keep their width.
    if (sequenceIndex == 0 || sequenceIndex == 4)
        scaleX = 35.0f;
}

void FerrowObject::UpdateStoryBeam() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const Ferrow& f = Owner();
    // True while she holds the beam, in sequences 0 and 1 of action 726. Sequence 2 is already the
    // release.
    const bool atHand = f.action == 726 && f.sequenceIndex <= 1;
    switch (sequenceIndex) {
        case 0:
            if (frameIndex == 0) {
                // Letting go turns the beam to frame 1, where it keeps its last place and angle
                // and fades.
                if (!atHand) {
                    NextFrame();
                    return;
                }
                x = f.x + 50.0f * static_cast<float>(direction);
                y = f.y + 110.0f;
                // P(1) serves as a switch here: any value but 0 mirrors the sweep, so two beams
                // can swing opposite ways from one sweepAngle.
                rotationZ = P(1) != 0.0f ? -f.sweepAngle : f.sweepAngle;
                // The thickness pulses every 36 frames, from 1.1 at frame 9 to 0.1 at frame 27.
                scaleY = 0.6f + 0.5f * SinDeg(10.0f * static_cast<float>(sequenceElapsed));
            } else if (!Fade(10, false, true, true)) {
                return;
            }
            break;
        case 2:
            rotationZ += 20.0f;
            AddScale(*this, 0.1f);
            if (!Fade(20, false, true, true))
                return;
            break;
        case 3:
            // The glow at the opponent as the beam lets go: it follows 726's hand while she holds it.
            if (f.action != 726 || f.sequenceIndex != 2) {
                // Only sequence 2 of 726 keeps the glow alive. This case sets no position.
                End(*this);
                return;
            }
            break;
        case 4:
            if (atHand) {
                x = f.x + 50.0f * static_cast<float>(direction);
                y = f.y + 110.0f;
                // Here P(1) is a factor, not a switch. The sine takes the angle from 0 to its full
                // value at frame 30 and through a whole swing in 120 frames.
                rotationZ = P(1) * f.sweepAngle * SinDeg(3.0f * static_cast<float>(sequenceElapsed));
            }
            if (!Fade(10, false, true, true))
                return;
            break;
        default:
            // Sequences without a rule of their own end here, among them any that a beam steps
            // into when its animation runs out.
            End(*this);
            return;
    }
    Step();
}

// ---- 920: the hopping gunner ----

void FerrowObject::StartGunner() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            // Aimed once at the start; the update then changes vx and vy directly to form the arc.
            Aim();
            shared_objects::SetAlpha(*this, 192);
            return;
        case 14:
            Owner().PlayCharacterSE(2);
            rotationZ = P(0);
            Aim();
            // The muzzle burst stays put, while the glow below is a child that belongs to the
            // bullet.
            SpawnHere(kGunner, P(0), 0.0f, 15.0f);
            hitCounter = 1;
            ChildHere(kGunner, P(0), 0.0f, 17.0f, shared_objects::kLayerBehind);
            return;
        case 15:
            rotationZ = DiceF(360);
            SetScale(*this, 0.8f + DiceF(20) * 0.1f);
            Sparks(*this, kGunner, 2, 16.0f);
            return;
        case 16:
            SetScale(*this, 0.5f + DiceF(50) * 0.01f);
            return;
        case 17:
            scaleX = 2.0f;
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateGunner() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 1) {
        if (objectCounters[0] == 0) {
            // vx is raised to at least 1 on every frame, even after a wall cancelled it, which is
            // why KeepOffTheWalls has to run after this and before Move.
            vx = std::max(1.0f, vx - 0.25f);
            // Gravity of the leap: a vy of 5 reaches about -3 after 20 frames, and just past that
            // the gunner changes to drifting down.
            vy -= 0.4f;
            if (vy < -3.0f) {
                SetSequence(3);
                return;
            }
            if (OwnerDown(*this))
                objectCounters[0] = 1;
        }
        // The leap fades from the very frame she goes down.
        if (objectCounters[0] == 1 && !Fade(10, false, false, false, true))
            return;
        KeepOffTheWalls(*this);
        shared_objects::Move(*this);
    } else if (s == 3 || s == 4) {
        // No gravity or slowing here, so the gunner sinks at the speed the leap left it with. Once
        // set, the counter keeps the fade going.
        if (OwnerDown(*this))
            objectCounters[0] = 1;
        if (objectCounters[0] == 1 && !Fade(10, false, false, false, true))
            return;
        KeepOffTheWalls(*this);
        shared_objects::Move(*this);
    } else if (s == 11) {
        if (!Fade(5, false, false, false))
            return;
    } else if (s == 12 || s == 13) {
        if (objectCounters[0] == 0) {
            if (OwnerDown(*this))
                objectCounters[0] = 1;
            // One shot every fifth frame, starting with frame 0 and only while she is up.
            if (s == 13 && sequenceElapsed % 5 == 0) {
                shared_objects::Spawn(*this, kGunner, x + 58.0f * static_cast<float>(direction), y + 110.0f, direction,
                                      1, objectValues[1] + objectValues[0], 15.0f, 14.0f);
                // The raised part of the angle loses 5% per shot, so -30 becomes -28.5 and then
                // about -27.1, and the shots sink toward objectValues[0]. At a start of 0 they all
                // share one angle.
                objectValues[1] *= 0.95f;
            }
        }
        if (objectCounters[0] == 1 && !Fade(5, false, false, false))
            return;
        KeepOffTheWalls(*this);
        shared_objects::Move(*this);
        // Looks one move ahead, then sets the gunner exactly on the floor with no speed left, so
        // it does not slide in sequence 10.
        if (y + vy <= GetFloorHeight()) {
            vx = 0.0f;
            vy = 0.0f;
            y = GetFloorHeight();
            SetSequence(10);
            return;
        }
    } else if (s == 14) {
        if (OwnerDown(*this)) {
            End(*this);
            return;
        }
        if (!StayOnStage())
            return;
        // Below difficulty 3 the guard count is not checked for these bullets.
        if (StoryDifficulty() == 3)
            CheckGuardedCount(0);
        // Any result spends the bullet, leaving two sparks.
        if (hitResult != 0) {
            Sparks(*this, kGunner, 2, 16.0f);
            End(*this);
            return;
        }
        shared_objects::Move(*this);
    } else if (s == 15) {
        AddScale(*this, -0.1f);
    } else if (s == 16) {
        if (!UpdateBulletSpark())
            return;
    } else if (s == 17) {
        if (!UpdateBulletGlow())
            return;
    }
    // Everything below answers a change made by the step; without one there is nothing to do.
    if (!Step())
        return;
    if (Entered(5)) {
        // Sequence 4 runs out into 5, and the gunner is sent on to 12 instead.
        SetSequence(12);
        if (target != nullptr) {
            const bool away = direction > 0 ? target->x < x : target->x > x;
            // Turning round flips vx as well, so the drift over the stage stays the same:
            // direction 1 with vx 2 becomes -1 with -2, still 2 to the right. An opponent at
            // exactly the same x causes no turn.
            if (away) {
                direction = static_cast<int8_t>(-direction);
                vx = -vx;
            }
        }
    } else if (Entered(11) && P(3) == 1.0f) {
        // The special gunner brings her back to its place.
        Ferrow& f = Owner();
        // Only a gunner created with P(3) at 1 does this and ends at once; others go into 11 and
        // fade there.
        f.x = x;
        f.y = y;
        f.SetAction(kActionStoryIdle);
        f.fighterCounters[2] = 60;
        End(*this);
    } else if (Entered(13)) {
        // Rolled once on entering 13, ahead of its first shot, so the whole volley shares one base
        // angle between 1 and 50, pointing down. From difficulty 2 on, the first shots are lifted
        // by 30 degrees.
        objectValues[0] = 50.0f - DiceF(50);
        objectValues[1] = StoryDifficulty() >= 2 ? -30.0f : 0.0f;
    } else if (Entered(16)) {
        // A burst running out of 15 would carry on as a spark in 16, so it ends here.
        End(*this);
    }
}
