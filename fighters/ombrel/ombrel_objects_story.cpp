// The objects of Ombrel's story actions.
// 900, the rings of 710: 0 an orb of the ring closing on her hand, 1 the orb rolling with its ring
// toward the opponent (not on the lowest difficulty), 2 its fade, 3 a trail, 4 the glow at her
// hand, 5 a flash.
// 901, the blossom of 720: 0 an orb that bursts into three shots 902 where it meets an edge of the
// view or the floor line, 2 a fade, 3 a trail, 4 and 5 flashes.
// 902, the shots of 901: 0..3 shots that speed up until they hit, 4..7 sparks, 8..11 glows.
// 920, the waves' rings: 0 an orb closing in and fading in, 1 armed for 120 frames, 2 its fade.
// 922, the aura of 731: 0 the aura, 1 its pulse, 2 a glow, 3 a converging spark, 4 a burst ring.
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using shared_objects::Spawn;

namespace {

// Used by the blossom orb to spawn the shots, and by each shot to spawn its own glow.
constexpr int16_t kBlossomShot = 902;

// UpdateAura reads ownerFighter straight after this returns true, so it has to be false when there
// is no owner.
bool OwnerInHover(const OmbrelObject& o) {
    return o.OwnerIn(731, 731);
}

// Alpha up by `step`; once past `full` it is 255 and true.
bool FadeInPast(OmbrelObject& o, int32_t step, int32_t full) {
    // With step 10 and full 245, an orb starting at 0 reaches 250 on the 25th call, snaps to 255
    // and returns true. With step 4 and full 251 that takes 63 calls.
    const int32_t alpha = Alpha(o) + step;
    SetAlpha(o, alpha > full ? 255 : alpha);
    return alpha > full;
}

void TrailBehind(OmbrelObject& o, int16_t sequence) {
    // Held in locals so that NearX is called before NearY; as function arguments their order would
    // be unspecified.
    const float atX = o.NearX(25);
    const float atY = o.NearY(25);
    Spawn(o, o.action, atX, atY, o.direction, shared_objects::kLayerBehind, 0.0f, 0.0f, AsParam(sequence));
}

// The orb on its ring round the centre (W0, W1) at radius P1, angle P0.
void OnRing(OmbrelObject& o, float across) {
    // The angle is negated, so P0 = 90 with P1 = 200 puts the orb 200 below the centre. `across`
    // is 1 for 900, which turns the same way on either facing, and the direction for 920, which is
    // mirrored.
    o.x = o.objectValues[0] + across * o.P(1) * CosDeg(-o.P(0));
    o.y = o.objectValues[1] + o.P(1) * SinDeg(-o.P(0));
}

}  // namespace

void OmbrelObject::StartRingOrb() {
    // The ring's centre is fixed once, 50 ahead of her and 170 up, the same offset the glow
    // follows. It does not move with her while the ring closes. Without an owner W0 and W1 are
    // left as they are.
    if (ownerFighter != nullptr) {
        objectValues[0] = ownerFighter->x + 50.0f * static_cast<float>(direction);
        objectValues[1] = ownerFighter->y + 170.0f;
    }
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 4:
            // Both the orb and the glow are brought in by FadeInPast, which counts up from the
            // present alpha.
            SetAlpha(*this, 0);
            break;
        case 3:
            vy = 5.0f;
            break;
        case 5:
            rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateRingOrb() {
    int16_t& state = objectCounters[0];
    const int32_t e = sequenceElapsed;
    switch (sequenceIndex) {
        case 0:
            // The orb is armed on the frame it is fully shown. The state test comes first, so the
            // fade-in is not run again afterwards.
            if (state == 0 && FadeInPast(*this, 10, 245)) {
                state = 1;
                hitCounter = 1;
            }
            CheckGuardedCount(0);
            CheckClashCount(0);
            if (OwnerDown(*this)) {
                SetSequence(2);
                return;
            }
            P(0) -= 2.0f;
            // The ring closes by 3 and turns by 2 degrees a frame; from a radius of 450 it would
            // take 100 frames and 200 degrees to reach 150.
            P(1) -= 3.0f;
            if (P(1) <= 150.0f) {
                // On difficulty 0 the closed ring fades here and never rolls at the opponent.
                if (BattleStateInstance.difficulty == 0) {
                    SetSequence(2);
                    state = 0;
                    return;
                }
                // The radius is pinned at 150 and not reduced again, so the ring rolls at a
                // constant size. There is no return: this frame still places, trails and moves the
                // orb.
                P(1) = 150.0f;
                hitCounter = 1;
                NextSequence();
                // The aim is taken once, from the ring's centre to a point 100 above the target's
                // position. Facing -1 with the centre at (800, 170) and the target at (500, 0),
                // the inputs are -70 and 300, and W3 is about 13 degrees. Without a target W3
                // stays as it was.
                if (target != nullptr)
                    objectValues[3] = -Atan2Deg(target->y + 100.0f - objectValues[1],
                                                static_cast<float>(direction) * (target->x - objectValues[0]));
            }
            OnRing(*this, 1.0f);
            if (e % 6 == 0)
                TrailBehind(*this, 3);
            break;
        case 1:
            CheckGuardedCount(0);
            CheckClashCount(0);
            // The state now counts frames since a hit. hitResult is cleared along with it, so the
            // next count waits for a new hit instead of starting over at once.
            if (hitResult != 0 && ++state == 10) {
                hitCounter = 1;
                state = 0;
                hitResult = 0;
            }
            if (OwnerDown(*this)) {
                SetSequence(2);
                return;
            }
            // The roll gains 0.5 a frame, so from rest it needs ten frames to reach its top speed
            // of 5.
            objectValues[4] = std::min(objectValues[4] + 0.5f, 5.0f);
            SetVelocityByAngle(objectValues[3], objectValues[4]);
            // The velocity moves the centre, and OnRing then places the orb around it. Since x and
            // y are worked out afresh from the centre each frame, what Move adds at the end does
            // not build up.
            objectValues[0] += static_cast<float>(direction) * vx;
            objectValues[1] += vy;
            P(0) -= 4.0f;
            OnRing(*this, 1.0f);
            if (e >= 300) {
                SetSequence(2);
                return;
            }
            if (e % 6 == 0)
                TrailBehind(*this, 3);
            break;
        case 2:
            // A rolling orb arrives here with its velocity still set; without this, Move would
            // carry it on while it fades.
            vx = 0.0f;
            vy = 0.0f;
            if (!FadeFrom(13, 0))
                return;
            MultiplyScale(*this, 0.96f);
            break;
        case 3:
            if (!FadeFrom(13, 0))
                return;
            MultiplyScale(*this, 0.94f);
            vy += 0.1f;
            break;
        case 4:
            // Fully shown, it goes with her attack from that frame on.
            if (state == 0 && FadeInPast(*this, 10, 245))
                state = 1;
            // OwnerIn is tested first, so ownerFighter is read only when she is in action 710.
            // State 2 is final.
            if (state == 1 && (!OwnerIn(710, 710) || ownerFighter->sequenceIndex >= 2))
                state = 2;
            if (state == 2) {
                MultiplyScale(*this, 0.95f);
                if (!FadeFrom(13, 0))
                    return;
            } else {
                FollowOwner(50, 170);
            }
            break;
        default:
            if (!FadeFrom(15, 0))
                return;
            AddScale(*this, 0.2f);
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartBlossomOrb() {
    // Set for every sequence of 901, flashes and trail included, not only for the orb.
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 3)
        vy = 5.0f;
    else if (sequenceIndex == 5)
        rotationZ = DiceF(360);
}

void OmbrelObject::UpdateBlossomOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            // This end gives a single flash (sequence 5) and no shots.
            if (OwnerDown(*this) || life <= -700) {
                Spawn(*this, kBlossomOrb, x, y, direction, 1, 0.0f, 0.0f, 5.0f);
                End(*this);
                return;
            }
            if (sequenceElapsed % 7 == 0)
                TrailBehind(*this, 3);
            // The sides and the floor or top are tested apart, so an orb in a corner has both
            // parts of its velocity reversed.
            const bool side = x >= CCameraInstance.viewRight || x <= CCameraInstance.viewLeft;
            const bool topOrFloor = y >= CCameraInstance.viewTop || y <= 0.0f;
            if (side || topOrFloor) {
                if (side)
                    vx = -vx;
                if (topOrFloor)
                    vy = -vy;
                // The orb itself does not bounce; the reversed velocity only gives the heading of
                // the shots. Landing with vx 5 and vy -5, it turns vy to 5, P0 becomes -45, and
                // the three shots leave at -60, -45 and -30.
                P(0) = -Atan2Deg(vy, vx);
                if (fighter != nullptr)
                    fighter->PlayCharacterSE(11);
                // Declared outside the loop because both flashes below reuse the speed rolled for
                // the last shot.
                float speed = 0.0f;
                for (int i = 0; i <= 30; i += 15) {
                    speed = DiceF(50) * 0.1f;
                    Spawn(*this, kBlossomShot, x, y, direction, 1, P(0) - 15.0f + static_cast<float>(i), speed, 0.0f);
                }
                Spawn(*this, kBlossomOrb, x, y, direction, 1, P(0) + 15.0f, speed, 5.0f);
                Spawn(*this, kBlossomOrb, x, y, direction, 1, P(0) + 15.0f, speed, 4.0f);
                End(*this);
                return;
            }
            Fly();
            P(1) += 0.05f;
            break;
        }
        case 2:
            vx = 0.0f;
            vy = 0.0f;
            if (!FadeFrom(13, 0))
                return;
            MultiplyScale(*this, 0.96f);
            break;
        case 3:
            if (!FadeFrom(13, 0))
                return;
            MultiplyScale(*this, 0.94f);
            // The trail starts with vy 5 and loses 0.1 a frame, so it rises for about fifty frames
            // if it lasts that long; the trail of 900 speeds up instead.
            vy -= 0.1f;
            break;
        case 4:
            if (!FadeFrom(10, 0))
                return;
            MultiplyScale(*this, 0.98f);
            break;
        case 5:
            if (!FadeFrom(20, 0))
                return;
            AddScale(*this, 0.3f);
            break;
        default:
            break;
    }
    Finish();
}

void OmbrelObject::StartBlossomShot() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        // Each shot brings its own glow, 8..11 for 0..3. The glow passes through this method too
        // but matches neither branch, so it spawns nothing further.
        shared_objects::SpawnChild(*this, kBlossomShot, x, y, direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                                   AsParam(s + 8));
        hitCounter = 1;
    } else if (s <= 7) {
        objectValues[0] = DiceF(100) * 0.1f - 5.0f;
        StartSpark();
    }
}

void OmbrelObject::UpdateBlossomShot() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        // Unlike the split shots of 856, these have no frame limit of their own here.
        if (OwnerDown(*this) || hitResult != 0) {
            Burst(3, static_cast<int16_t>(s + 4));
            return;
        }
        P(1) += 0.05f;
        FlyTurned();
    } else if (s <= 7) {
        UpdateSpark();
    } else {
        UpdateGlow();
    }
    if (Ended(*this))
        return;
    Finish();
}

void OmbrelObject::StartWaveOrb() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        // The spawn point is the centre of the circle, so it must be saved before OnRing
        // overwrites x and y.
        objectValues[0] = x;
        objectValues[1] = y;
        OnRing(*this, static_cast<float>(direction));
        SetAlpha(*this, 0);
    }
}

void OmbrelObject::UpdateWaveOrb() {
    const int16_t s = sequenceIndex;
    // Places the orb first and then changes radius and angle, so the new values show on the next
    // frame. At 4 degrees a frame a full turn takes 90 frames, and the radius stops shrinking at
    // 100.
    const auto circle = [this] {
        OnRing(*this, static_cast<float>(direction));
        P(1) = std::max(P(1) - 3.0f, 100.0f);
        P(0) += 4.0f;
    };
    // Limited to sequences 0 and 1; otherwise an orb that is already fading would be sent back to
    // the start of its fade every frame.
    if (s <= 1 && OwnerDown(*this)) {
        SetSequence(2);
        vx = 0.0f;
        vy = 0.0f;
        return;
    }
    if (s == 0) {
        circle();
        // The orb becomes dangerous only when fully shown, after 63 frames, by which time the
        // radius may have shrunk by 189.
        if (FadeInPast(*this, 4, 251)) {
            hitCounter = 1;
            NextSequence();
            return;
        }
    } else if (s == 1) {
        if (sequenceElapsed % 10 == 0) {
            const float angle = DiceF(360);
            const float speed = DiceF(50) * 0.1f + 5.0f;
            Spawn(*this, kBullet, x, y, direction, 1, angle, speed, 4.0f);
        }
        CheckGuardedCount(0);
        CheckClashCount(0);
        circle();
        // Tested last, so a bullet due on frame 120 is still fired before the orb turns to its
        // fade.
        if (sequenceElapsed >= 120) {
            NextSequence();
            return;
        }
    } else {
        MultiplyScale(*this, 0.99f);
        if (!FadeFrom(10, 0))
            return;
    }
    // Move is not called: OnRing sets the position in sequences 0 and 1, and the fading orb stays
    // where it is.
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartAura() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            // 0.05 is what the formulas in UpdateAura give while W0 and W1 are 1, so there is no
            // jump on the first frame.
            SetScale(*this, 0.05f);
            pivotOffsetX = 0.0f;
            pivotOffsetY = 100.0f;
            objectValues[0] = 1.0f;
            objectValues[1] = 1.0f;
            break;
        case 1:
            objectValues[0] = 0.4f;
            pivotOffsetX = 0.0f;
            pivotOffsetY = 100.0f;
            break;
        case 3:
            SetScale(*this, DiceF(15) * 0.1f + 0.5f);
            break;
        case 4:
            objectValues[0] = 0.6f;
            rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateAura() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int32_t e = sequenceElapsed;
    float& w0 = objectValues[0];
    float& w1 = objectValues[1];
    switch (sequenceIndex) {
        case 0:
            if (!OwnerInHover(*this)) {
                End(*this);
                return;
            }
            x = ownerFighter->x;
            y = ownerFighter->y;
            // W1 drives the width and W0 the height. W0 shrinks from the start but W1 only from
            // frame 30, so the aura first stands up as a thin line and then opens sideways.
            scaleX = 0.05f + 0.95f * (1.0f - w1);
            scaleY = 0.05f + 0.95f * (1.0f - w0);
            if (w0 > 0.0f)
                w0 *= 0.9f;
            // Shrinking by a tenth each frame never reaches 0, and after 20 frames about 12
            // percent would be left; this brings the height to exactly 1.
            if (e >= 20)
                w0 = 0.0f;
            if (e >= 30 && w1 > 0.0f)
                w1 *= 0.9f;
            // True on frame 60, then 180, 300 and so on. Clearing W1 finishes the widening, which
            // is within about 4 percent by frame 60, and a pulse (sequence 1) goes out at the same
            // time.
            if (e % 120 == 60) {
                w1 = 0.0f;
                Spawn(*this, action, x, y, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 1.0f);
            }
            break;
        case 1:
            if (!OwnerInHover(*this)) {
                End(*this);
                return;
            }
            x = ownerFighter->x;
            y = ownerFighter->y;
            // The growth starts at 0.4 and loses a twentieth each frame, so however long the pulse
            // lasts it adds less than 8 to the scale (0.4 / 0.05).
            AddScale(*this, w0);
            w0 *= 0.95f;
            if (!FadeFrom(6, 0))
                return;
            break;
        case 2:
            // The glow needs her to be in sequence 0 of the action as well, so it ends sooner than
            // the aura and its pulse.
            if (!OwnerInHover(*this) || ownerFighter->sequenceIndex != 0) {
                End(*this);
                return;
            }
            AddScale(*this, 0.01f);
            break;
        case 3:
            if (ownerFighter != nullptr) {
                // Placed from her present position, so the spark closes on a point 100 above her
                // even while she moves. Its distance halves about every 23 frames. Without an
                // owner it stays where it is.
                x = ownerFighter->x + static_cast<float>(direction) * P(1) * CosDeg(-P(0));
                y = ownerFighter->y + 100.0f + P(1) * SinDeg(-P(0));
            }
            P(1) *= 0.97f;
            MultiplyScale(*this, 0.99f);
            if (!FadeFrom(10, 20))
                return;
            break;
        default:
            // The same slowing growth as the pulse, but from 0.6, so it adds less than 12 in all.
            AddScale(*this, w0);
            w0 *= 0.95f;
            if (!FadeFrom(10, 20))
                return;
            break;
    }
    shared_objects::StepEndOnWrap(*this);
}
