// The shots of Ombrel's spell cards.
// 850 (600) and 853 (603): 0..3 shots that curl as they slow; 850 bursts after 90 frames, 853 then
// speeds up straight on until it hits or leaves the stage. 4..7 sparks, 8..11 glows.
// 851 (601, 651): 4 the orb at her hand that sends wave shots (1) while she holds it, 2 the sparks
// of a spent shot.
// 854 (604): 4 the emitter that drifts under the opponent sending rising wave shots (1) and puffs
// (3) for 210 frames, 2 the sparks.
// 856 (606, 656): 12 carriers that split at the edge of the view into three aimed shots (0..3),
// 4..7 sparks, 8..11 glows, 13 the carriers' trail.
// A clash lost to a stronger bullet ends each of them at once.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

// Actions 851 and 854 share these sequence numbers, and both of their handlers switch on them;
// kPuff has a case only in 854's.
constexpr int16_t kWaveShot = 1;
constexpr int16_t kWaveFallingSpark = 2;
constexpr int16_t kPuff = 3;
constexpr int16_t kHeld = 4;
constexpr int16_t kCurlFrames = 90;

// A missing target counts as not down, so an emitter without an opponent runs on until its other
// limits.
bool OpponentDown(const OmbrelObject& o) {
    return o.target != nullptr && o.target->life <= 0;
}

// The spark of a spent wave shot: it falls ever faster as it fades.
void UpdateFallingSpark(OmbrelObject& o) {
    // This step returns nothing, so its callers test Ended after it before they move or step the
    // spark.
    if (!o.FadeFrom(13, 0))
        return;
    o.Fly();
    o.vy += o.objectValues[0];
    // The pull itself grows by 0.2 a frame: if 1.0 is added to vy now, 1.2 is added next frame and
    // 1.4 after that.
    o.objectValues[0] += 0.2f;
}

void SpentShotSparks(OmbrelObject& o) {
    const auto speed = DiceF(7) + 7.0f;
    // Spawned before the shot ends, so the spark starts at the shot's last position. The caller
    // must return straight after this helper.
    Spawn(o, o.action, o.x, o.y, o.direction, 1, 360.0f, speed, AsParam(kWaveFallingSpark));
    End(o);
}

// The curl: P0 turns by W0, both the turn and the speed fading by a hundredth a frame.
void Curl(OmbrelObject& o) {
    // With W0 starting at 2, ninety calls turn the shot by about 119 degrees (200 * (1 - 0.99^90))
    // and leave it about 40 percent of its speed.
    o.P(0) += o.objectValues[0];
    o.objectValues[0] *= 0.99f;
    o.P(1) *= 0.99f;
    o.FlyTurned();
}

// The start of a held shape (851's orb, 854's emitter): it grows from nothing while W0 runs out.
bool Grow(OmbrelObject& o, float by) {
    // W0 must start at 1, as the kHeld start cases set it; the first call then gives scale 0. At
    // 0.85 a frame it drops below 0.005 on the 33rd call, which returns true. Further calls keep
    // W0 at 0 and set the scale to exactly `by`.
    float& left = o.objectValues[0];
    SetScale(o, (1.0f - left) * by);
    left *= 0.85f;
    if (left > 0.005f)
        return false;
    left = 0.0f;
    return true;
}

// The emitter under the opponent; false when nothing more happens this frame.
bool RunEmitter(OmbrelObject& o, int16_t& state) {
    const int32_t e = o.sequenceElapsed;
    float& size = o.objectValues[1];
    if (state < 2) {
        // Grow is called in state 1 too, unlike for 851's orb. Once W0 is 0 it simply copies size
        // into the scale, so the shape goes on swelling by 0.01 a frame, from 1.0 to about 3.1
        // over 210 frames.
        if (Grow(o, size))
            state = 1;
        size += 0.01f;
    }
    if (state == 2)
        MultiplyScale(o, 0.8f);
    if (state < 2) {
        // Counts only the frames before the shrinking state. On the 210th the first test is
        // already true, so ShatterIfOwnerHurt is not called. Returning false makes UpdateEmitter
        // skip the drift, Move and step for that frame.
        ++o.objectCounters[1];
        if (o.objectCounters[1] >= 210 || o.ShatterIfOwnerHurt(0, 0, 0)) {
            state = 2;
            return false;
        }
        // This changes the state but does not leave the block, so a shot and puff due this frame
        // still appear; shrinking starts on the next one.
        if (OwnerDown(o) || OpponentDown(o))
            state = 2;
        // The first frame that passes both tests is 21, then 24, 27 and so on.
        if (e >= 20 && e % 3 == 0) {
            // StartEmitter takes the rise straight from the speed, so the angle only sets a steady
            // sideways drift of 5 * cos: 2.5 at -60 degrees, none at -90. The named locals also
            // fix the order of the dice rolls, which function arguments would not.
            const auto angle = -60.0f - DiceF(60);
            const auto speed = DiceF(120) * 0.1f + 10.0f;
            const auto spread = 100.0f - DiceF(200);
            // The spread is multiplied by size, so the column of shots widens along with the
            // emitter.
            Spawn(o, o.action, o.x + spread * size, o.y, o.direction, 1, angle, speed, AsParam(kWaveShot));
            // The puff angle advances 5 degrees a frame, so successive puffs circle the emitter.
            // Near frame 21 it is about 105 and the puff goes in front; at frame 39 it is at least
            // 195 and the puff goes behind.
            const auto q = DiceF(6) + 5.0f * static_cast<float>(e);
            Spawn(o, o.action, o.x, o.y, o.direction, q >= 0.0f && q <= 180.0f ? 1 : shared_objects::kLayerBehind, q,
                  25.0f, AsParam(kPuff));
        }
    }
    // It drifts toward the opponent, never faster than 2.
    if (o.target != nullptr) {
        // vx counts along the facing, so the push is multiplied by direction: facing -1 with the
        // opponent to the left, vx gains 0.1.
        const auto along = static_cast<float>(o.direction);
        if (o.target->x < o.x)
            o.vx -= 0.1f * along;
        else if (o.target->x > o.x)
            o.vx += 0.1f * along;
    }
    o.vx = std::clamp(o.vx, -2.0f, 2.0f);
    return true;
}

// 850: it curls until it bursts after 90 frames. False when it ended.
bool CurlOn(OmbrelObject& o) {
    if (o.sequenceElapsed >= kCurlFrames) {
        // Adding 4 turns shot 0..3 into its matching spark sequence 4..7. False tells the caller
        // to do nothing more with this shot.
        o.Burst(3, static_cast<int16_t>(o.sequenceIndex + 4));
        return false;
    }
    Curl(o);
    return true;
}

// 853: it curls for 90 frames, then speeds up straight on until it is spent or leaves the stage.
bool SpiralOn(OmbrelObject& o) {
    if (o.sequenceElapsed < kCurlFrames) {
        Curl(o);
        return true;
    }
    // The curl has stopped, so P0 keeps its last heading while the speed, worn down to about 40
    // percent, climbs again by 0.3 a frame.
    o.P(1) += 0.3f;
    if (o.hitCounter < 1) {
        o.Burst(3, static_cast<int16_t>(o.sequenceIndex + 4));
        return false;
    }
    // The limits are tested only after the curl, so a shot that curls outside them for a moment
    // can still come back.
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1060.0f || o.y < -100.0f) {
        End(o);
        return false;
    }
    o.FlyTurned();
    return true;
}

}  // namespace

void OmbrelObject::StartCurlingShot() {
    StartShotFamily(1);
    if (sequenceIndex <= 3) {
        // Only the shots get the 30 degree lead and the starting turn that Curl wears down; sparks
        // and glows keep the angle they were given. rotationZ is set afterwards so that it
        // includes the lead.
        P(0) += 30.0f;
        objectValues[0] = 2.0f;
    }
    rotationZ = P(0);
}

void OmbrelObject::UpdateCurlingShot() {
    if (ClashLost(*this))
        return;
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        // Both helpers return false once they have burst or ended the shot, and it must not be
        // moved or stepped after that.
        if (!(action == 853 ? SpiralOn(*this) : CurlOn(*this)))
            return;
    } else if (s <= 7) {
        UpdateSpark();
    } else {
        UpdateGlow();
    }
    // UpdateSpark and UpdateGlow hand no result back here, so an object that ended in them is
    // caught by this test.
    if (Ended(*this))
        return;
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartWaveShot() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kWaveShot: {
            AttachTrail(990, 20.0f, 10, 1, 2);
            // The speed goes wholly into vx; the angle matters only for the vertical drift added
            // in UpdateWaveShot.
            vx = P(1);
            hitCounter = 1;
            // The elapsed count serves as the phase of the sway, not as an age. At 3 degrees a
            // frame one wave takes 120 frames, so a random start keeps the shots from swaying in
            // step.
            sequenceElapsed = static_cast<int32_t>(RandomInt(360));
            SetScale(*this, DiceF(50) * 0.01f + 1.0f);
            objectValues[1] = DiceF(5) + 3.0f;
            break;
        }
        case kWaveFallingSpark:
            rotationZ = DiceF(360);
            SetScale(*this, DiceF(50) * 0.01f + 1.0f);
            break;
        case kHeld:
            SetScale(*this, 0.0f);
            objectValues[0] = 1.0f;
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateWaveShot() {
    if (ClashLost(*this))
        return;
    int16_t& state = objectCounters[0];
    const auto e = static_cast<float>(sequenceElapsed);
    switch (sequenceIndex) {
        case kWaveShot:
            if (x > 1480.0f || x < -200.0f) {
                End(*this);
                return;
            }
            if (hitCounter > 0) {
                vx += 0.05f;
                // The sway, of height W1, is added to a steady drift taken from the angle. With W1
                // = 4, e = 30 and P0 = 30 this gives 4 * sin 90 + 5 * sin -30 = 4 - 2.5 = 1.5.
                vy = objectValues[1] * SinDeg(3.0f * e) + 5.0f * SinDeg(-P(0));
            }
            CheckGuardedCount(10);
            // Tested after CheckGuardedCount, so a shot whose count has run out by then breaks up
            // in the same frame.
            if (hitCounter < 1) {
                SpentShotSparks(*this);
                return;
            }
            break;
        case kWaveFallingSpark:
            UpdateFallingSpark(*this);
            if (Ended(*this))
                return;
            break;
        case kHeld:
            // Growth runs only in state 0; in state 1 the orb keeps the scale of the last call,
            // about 0.99.
            if (state == 0 && Grow(*this, 1.0f))
                state = 1;
            if (state == 2)
                MultiplyScale(*this, 0.8f);
            if (state < 2) {
                const Character* owner = ownerFighter;
                // The orb stays at her hand only through frame 48 of her sequence 1. A missing
                // owner also fails the test, and state 2 is final: nothing here sets it back.
                if (owner != nullptr && (owner->action == 601 || owner->action == 651) && owner->sequenceIndex == 1 &&
                    owner->sequenceElapsed <= 48)
                    FollowOwner(105, 146);
                else
                    state = 2;
                if (sequenceElapsed % 5 == 0) {
                    const auto angle = 30.0f - DiceF(60);
                    const auto speed = DiceF(40) * 0.1f + 2.0f;
                    Spawn(*this, action, x, y, direction, 1, angle, speed, AsParam(kWaveShot));
                }
            }
            // The orb returns here so that it is stepped by StepWithinSequence and does not reach
            // the StepEndOnWrap that the other sequences share.
            shared_objects::Move(*this);
            StepWithinSequence();
            return;
        default:
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartEmitter() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kWaveShot: {
            const auto width = DiceF(10) + 10.0f;
            const auto length = shared_objects::Dice(10) + 5;
            AttachTrail(990, width, length, 1, 2);
            // The axes are swapped against 851: here the speed goes into the rise, and the sway of
            // height W1 goes into vx.
            vy = P(1);
            hitCounter = 1;
            sequenceElapsed = static_cast<int32_t>(RandomInt(360));
            SetScale(*this, DiceF(100) * 0.01f + 1.0f);
            objectValues[1] = DiceF(5) + 3.0f;
            break;
        }
        case kWaveFallingSpark:
            rotationZ = DiceF(360);
            SetScale(*this, DiceF(50) * 0.01f + 1.0f);
            break;
        case kPuff:
            rotationZ = DiceF(360);
            // The sign of the puff's spin, one degree a frame, with even odds for either way.
            objectValues[1] = RandomInt(100) <= 49 ? 1.0f : -1.0f;
            break;
        case kHeld:
            SetScale(*this, 0.0f);
            // W0 is the growth still to come and W1 the size; RunEmitter needs both at 1 before
            // its first call.
            objectValues[0] = 1.0f;
            objectValues[1] = 1.0f;
            break;
        case 5:
            StartSpark();
            StartSpark();
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateEmitter() {
    if (ClashLost(*this))
        return;
    int16_t& state = objectCounters[0];
    const int32_t e = sequenceElapsed;
    switch (sequenceIndex) {
        case kWaveShot:
            if (y > 1000.0f) {
                End(*this);
                return;
            }
            if (hitCounter > 0) {
                vy += 0.05f;
                // With direction -1, W1 = 4, e = 30 and P0 = -60 the sum is 4 + 2.5, so vx is
                // -6.5. Once hitCounter is 0 the block is skipped and the shot coasts on its last
                // velocity.
                vx = static_cast<float>(direction) *
                     (objectValues[1] * SinDeg(3.0f * static_cast<float>(e)) + 5.0f * CosDeg(-P(0)));
                // The sway widens as the shot climbs, by 6 over 60 frames.
                objectValues[1] += 0.1f;
            }
            CheckGuardedCount(10);
            break;
        case kWaveFallingSpark:
            UpdateFallingSpark(*this);
            if (Ended(*this))
                return;
            break;
        case kPuff: {
            Fly();
            // Starting from 25, the speed reaches its floor of 0.5 after 49 frames, so the puff
            // slows but never stops or reverses.
            P(1) = std::max(P(1) - 0.5f, 0.5f);
            // The scaling has to follow Fly. It flattens the circle of puffs into an ellipse a
            // fifth as high as it is wide, which suits their split between front and back layers.
            vy *= 0.2f;
            rotationZ += objectValues[1];
            AddScale(*this, 0.02f);
            const int32_t alpha = shared_objects::Alpha(*this);
            // From 255 the alpha takes fifty steps down to 5, and the next update ends the puff,
            // so it is never set below 5.
            if (alpha <= 5) {
                End(*this);
                return;
            }
            SetAlpha(*this, alpha - 5);
            break;
        }
        case kHeld:
            if (!RunEmitter(*this, state))
                return;
            shared_objects::Move(*this);
            StepWithinSequence();
            return;
        default:
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartCarrier() {
    StartShotFamily(shared_objects::kLayerBehind);
}

void OmbrelObject::UpdateCarrier() {
    if (ClashLost(*this))
        return;
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        // The split shots also burst when she is knocked out, or after 180 frames without a hit;
        // by then they have gained 36 in speed.
        if (OwnerDown(*this) || hitResult != 0 || sequenceElapsed >= 180) {
            Burst(3, static_cast<int16_t>(s + 4));
            return;
        }
        P(1) += 0.2f;
        FlyTurned();
    } else if (s <= 7) {
        UpdateSpark();
    } else if (s <= 11) {
        UpdateGlow();
    } else if (s == kCarrier) {
        // When she is knocked out the carrier just ends, with no burst and no split.
        if (OwnerDown(*this)) {
            End(*this);
            return;
        }
        if (sequenceElapsed % 3 == 0)
            SpawnTrail(kTrail);
        if (AtViewEdge()) {
            // After the split the carrier does nothing more this frame: no flight, move or step
            // follows.
            SplitAimed(DiceF(4));
            return;
        }
        Fly();
    } else if (!UpdateTrailPuff(-0.1f)) {
        return;
    }
    if (Ended(*this))
        return;
    Finish();
}
