// The objects of Vantor's spell cards: the homing orbs 850 and 853 with their impact burst 890
// and sparks 891, the sweeping beam 852, the pulsing field 854, the wall 855, the held field 856,
// the wandering emitter 857 with its beam, the bouncing ball 858 and the wave 859.
//
// The orbs keep their phase in the frame index: frame 0 flies out, frame 1 homes, frame 2 is the
// shrinking burst. The burst's frame is written directly on impact (without applying the frame),
// so the sprite keeps its picture and the animation keeps the old frame's length; the pattern
// gives frames 0 and 1 lengths the burst outlives.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using vantor_spell_card_objects::kBouncingBall;
using vantor_spell_card_objects::kWall;
using vantor_spell_card_objects::kWave;

namespace {

enum SpellObject : int16_t {
    kBarrageOrb = 850,
    kSweepBeam = 852,
    kStoppingOrb = 853,
    kPulseField = 854,
    kGuardField = 856,
    kBeamEmitter = 857,
    kImpactBurst = 890,
    kImpactSpark = 891,
};

// The owner's actions the held objects ride.
constexpr int16_t kActionSweep = 609;
constexpr int16_t kActionGuardField = 606;

// The orbs' frames.
enum OrbFrame : int16_t { kOrbOut = 0, kOrbHoming = 1, kOrbBurst = 2 };
// 850's sequences 0 to 2 accelerate from the start; 3 to 5 slow to a stop first. Each group holds
// the three colour variants.
constexpr int16_t kSlowingOrbs = 3;
constexpr int16_t kColourVariants = 3;
constexpr int16_t kBallTrailTexture = 992;

enum BeamSequence : int16_t { kBeamEnding = 2, kBeamRing = 3 };
enum FieldSequence : int16_t { kFieldGrowing = 0, kFieldHeld = 1, kFieldFading = 2, kFieldPartner = 3 };
enum GuardFieldSequence : int16_t { kGuardHeld = 1, kGuardAfterglow = 2 };
enum EmitterSequence : int16_t { kEmitterBeam = 3 };
enum EmitterPhase : int16_t { kEmitterSlowing = 0, kEmitterBeamOn = 1, kEmitterEnding = 2 };
enum BallSequence : int16_t { kBallFlight = 0, kBallFade = 1, kBallFlash = 2 };
enum BallFrame : int16_t { kBallBouncing = 0, kBallShrinking = 1 };

// The colour byte at `shift` plus n, held to 0..255.
void AddToChannel(VantorObject& o, int shift, int32_t n) {
    const auto value = static_cast<int32_t>((o.colour >> shift) & 0xFFu);
    const auto next = static_cast<uint32_t>(std::clamp(value + n, 0, 255));
    o.colour = (o.colour & ~(0xFFu << shift)) | next << shift;
}

void SetRedGreen(VantorObject& o, int32_t value) {
    const auto byte = static_cast<uint32_t>(std::clamp(value, 0, 255));
    o.colour = (o.colour & 0xFF0000FFu) | byte << 16 | byte << 8;
}

// Alpha, red and green down by n; dies (false) when alpha is below n, or at most n with `atMost`.
bool FadeRedGreen(VantorObject& o, int32_t n, bool atMost) {
    if (atMost ? Alpha(o) <= n : Alpha(o) < n) {
        o.Die();
        return false;
    }
    SetAlpha(o, Alpha(o) - n);
    AddToChannel(o, 16, -n);
    AddToChannel(o, 8, -n);
    return true;
}

bool OutOf(const VantorObject& o, float left, float right, float bottom, float top) {
    return o.x > right || o.x < left || o.y > top || o.y < bottom;
}

// ---- the orbs 850 and 853 ----

// Frame 2 of an orb: it stands, shrinks by 0.2 and fades by 10 a frame; false once it died.
bool ShrinkBurst(VantorObject& o) {
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.objectCounters[1] = 0;
    AddScale(o, -0.2f);
    SetAlpha(o, Alpha(o) - 10);
    if (o.scaleX < 0.0f) {
        o.Die();
        return false;
    }
    return true;
}

// Frame 0 of 850: grows by 0.1 a frame to full size and gets its trail there. The trail is
// attached once: at full size the growth keeps overshooting, and attaching again every frame would
// restart the ribbon so that it never shows.
void GrowWithTrail(VantorObject& o, int16_t variant, int32_t trailPoints) {
    AddScale(o, 0.1f);
    if (o.scaleX > 1.0f) {
        SetScale(o, 1.0f);
        if (!o.trail)
            o.AttachTrail(static_cast<int16_t>(kOrbTrailTexture - variant), 40.0f, trailPoints, 1, 2);
    }
}

void BarrageOrb(VantorObject& o) {
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    int16_t& speed = o.objectCounters[1];  // hundredths
    float& turn = o.objectValues[0];
    if (o.sequenceIndex >= 0 && o.sequenceIndex < kSlowingOrbs) {
        // 1. Accelerates from the start, turning harder as it goes.
        const int16_t variant = o.sequenceIndex;
        o.CheckGuardedCount(0);
        if (o.hitResult != kHitNone && o.frameIndex < kOrbBurst) {
            o.OrbImpact(variant, true);
            return;
        }
        if (o.frameIndex == kOrbOut) {
            o.SteerTowardOpponent(0.0f, turn + 1.0f, 100.0f);
            turn = std::min(turn + 0.05f, 2.5f);
            speed = static_cast<int16_t>(speed + 15);
            GrowWithTrail(o, variant, 5);
        } else if (o.frameIndex == kOrbHoming) {
            speed = static_cast<int16_t>(speed + 75);
            o.SteerTowardOpponent(0.0f, 2.0f, 100.0f);
        } else if (o.frameIndex == kOrbBurst && !ShrinkBurst(o)) {
            return;
        }
        o.SetVelocityByAngle(o.P(0), static_cast<float>(speed) * 0.01f);
    } else if (o.sequenceIndex >= kSlowingOrbs && o.sequenceIndex < kSlowingOrbs + kColourVariants) {
        // 2. Slows to a stop, faces the opponent in one turn, then accelerates after it.
        const auto variant = static_cast<int16_t>(o.sequenceIndex - kSlowingOrbs);
        o.CheckGuardedCount(0);
        o.CheckClashCount(2);
        if (o.hitResult != kHitNone && o.frameIndex < kOrbBurst) {
            o.OrbImpact(variant, true);
            return;
        }
        if (o.frameIndex == kOrbOut) {
            o.P(1) -= 0.6f;
            if (o.P(1) <= 0.0f) {
                o.P(1) = 0.0f;
                o.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
                SetScale(o, 1.0f);
                o.NextFrame();
                return;
            }
            GrowWithTrail(o, variant, 15);
            o.SetVelocityByAngle(o.P(0), o.P(1));
        } else if (o.frameIndex == kOrbHoming) {
            turn = std::min(turn + 0.05f, 2.0f);
            o.P(1) += 1.5f;
            o.SteerTowardOpponent(0.0f, turn, 100.0f);
            o.SetVelocityByAngle(o.P(0), o.P(1));
        } else if (o.frameIndex == kOrbBurst && !ShrinkBurst(o)) {
            return;
        }
    }
    // 3.
    o.Move();
    o.rotationZ += 10.0f;
    if (OutOf(o, -200.0f, 1480.0f, -640.0f, 1580.0f)) {
        o.Die();
        return;
    }
    o.StepDieAtEnd();
}

void StoppingOrb(VantorObject& o) {
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    const int16_t variant = o.sequenceIndex;
    // 1. The homing begins re-armed, with its trail.
    o.CheckGuardedCount(0);
    if (o.frameIndex == kOrbHoming && o.frameTimer == 0) {
        o.hitResult = kHitNone;
        o.AttachTrail(static_cast<int16_t>(kOrbTrailTexture - variant), 40.0f, 15, 1, 2);
    }
    // 2.
    if (o.hitResult != kHitNone && o.frameIndex < kOrbBurst) {
        o.OrbImpact(variant, true);
        return;
    }
    // 3. to 6.
    if (o.FlyStoppingOrb())
        o.StepDieAtEnd();
}

// A burst or spark ends when its animation moves on to the next colour's sequence.
void StepEndingAtNextColour(VantorObject& o) {
    if (o.StepDieAtEnd() && (o.FirstFrameOf(1) || o.FirstFrameOf(2)))
        o.Die();
}

void ImpactBurst(VantorObject& o) {
    SetScale(o, 2.0f * SinDeg(static_cast<float>(o.sequenceElapsed) * 6.0f) + 1.0f);
    if (!o.FadeOutBy(25))
        return;
    StepEndingAtNextColour(o);
}

void ImpactSpark(VantorObject& o) {
    o.rotationZ = o.P(0);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.scaleX += 0.1f;
    o.scaleY *= 0.8f;
    if (!o.FadeOutBy(10))
        return;
    o.Move();
    StepEndingAtNextColour(o);
}

// ---- 852: the beam held in front of the fighter during 609 ----

void SweepBeam(VantorObject& o) {
    CharacterEx* owner = o.ownerFighter;
    const bool sweeping = OwnerIn(o, kActionSweep);
    // 1.
    if (sweeping) {
        o.x = owner->x + static_cast<float>(o.direction) * 228.0f;
        o.y = owner->y + 93.0f;
    }
    // 2.
    if (o.sequenceIndex == 0 || o.sequenceIndex == 1) {
        if (!sweeping || owner->sequenceIndex >= 2 || o.hitCounter == 0) {
            // Tells the sweep to move on; an owner that has already left it gets the flag as well
            // (only the sweep reads it, and every other user clears it as it starts).
            if (owner != nullptr)
                owner->actionCounters[4] = 1;
            SetScale(o, 3.0f);
            o.SetSequence(kBeamEnding);
            return;
        }
        if (o.sequenceElapsed % 10 == 0)
            Create(o, kSweepBeam, {0.0f, 0.0f, static_cast<float>(kBeamRing)});
    }
    // 3. Hits again 8 frames after a contact.
    o.rotationZ -= 2.0f;
    o.CheckGuardedCount(0);
    if (o.hitResult != kHitNone && ++o.objectCounters[0] >= 8) {
        o.objectCounters[0] = 0;
        o.hitResult = kHitNone;
    }
    // 4.
    if (o.sequenceIndex == kBeamEnding) {
        MultiplyScale(o, 0.8f);
        if (!o.FadeOutBy(15))
            return;
    } else if (o.sequenceIndex == kBeamRing) {
        AddScale(o, 0.1f);
        if (!o.FadeOutBy(20))
            return;
    }
    // 5.
    if (o.StepDieAtEnd() && o.FirstFrameOf(kBeamRing))
        o.Die();
}

// ---- 854: the pulsing field ----

void PulseField(VantorObject& o) {
    // The field has four parts; one made with any other start sequence has nothing to do.
    if (o.sequenceIndex < kFieldGrowing || o.sequenceIndex > kFieldPartner) {
        o.hitCounter = 0;
        o.Die();
        return;
    }
    // 1.
    if (o.sequenceIndex == kFieldGrowing) {
        o.scaleX += 0.125f;
        o.scaleY = o.scaleX;
        if (o.scaleX > 1.0f)
            SetScale(o, 1.0f);
    }
    // 2.
    o.CheckGuardedCount(0);
    o.CheckClashCount(2);
    // 3.
    if (o.sequenceIndex == kFieldHeld) {
        SetRedGreen(o, TruncToInt(192.0f + 63.0f * CosDeg(static_cast<float>(o.sequenceElapsed) * 3.0f)));
        SetScale(o, 1.0f);
        if (o.hitResult != kHitNone && ++o.objectCounters[0] >= 8) {
            o.objectCounters[0] = 0;
            o.hitResult = kHitNone;
        }
        const bool ownerHurt = o.ownerFighter != nullptr && o.ownerFighter->IsInHurtAction();
        if (o.hitCounter < 1 || o.sequenceElapsed > 299 || ownerHurt) {
            o.NextSequence();
            return;
        }
    }
    // 4. and 5.
    if (o.sequenceIndex == kFieldFading) {
        AddScale(o, CosDeg(static_cast<float>(o.sequenceElapsed) * 3.0f) * 0.025f);
        if (!FadeRedGreen(o, 20, true))
            return;
    } else if (o.sequenceIndex == kFieldPartner) {
        AddScale(o, 0.4f);
        if (!FadeRedGreen(o, 30, true))
            return;
    }
    // 6.
    o.StepDieAtEnd();
}

// ---- 855: the wall that unrolls and pushes slowly forward ----

void Wall(VantorObject& o) {
    enum Phase : int16_t { kUnrolling = 0, kActive = 1, kFading = 2 };
    int16_t& phase = o.objectCounters[0];
    int16_t& activeFrames = o.objectCounters[1];
    int16_t& sinceContact = o.objectCounters[2];
    int16_t& unroll = o.objectCounters[3];
    // 1. Guarded contacts do not count.
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    if (o.hitResult == kHitGrazed)
        o.hitResult = kHitNone;
    // 2. From wide and flat to 1 x 1 in 18 frames.
    unroll = static_cast<int16_t>(std::min(unroll + 5, 90));
    o.scaleY = SinDeg(unroll);
    o.scaleX = 4.0f - SinDeg(unroll) * 3.0f;
    // 3.
    if (phase == kUnrolling) {
        o.vx = 1.5f;
        o.vy = 0.0f;
        if (o.sequenceElapsed > 10) {
            SetScale(o, 1.0f);
            sinceContact = 0;
            activeFrames = 0;
            phase = kActive;
        }
    }
    // 4. Hits again 11 frames after a contact, for 300 frames.
    if (phase == kActive) {
        o.hitCounter = 1;
        if (o.hitResult == kHitGrazed)
            o.hitResult = kHitNone;
        if (o.hitResult != kHitNone && ++sinceContact > 10) {
            sinceContact = 0;
            o.hitResult = kHitNone;
        }
        if (++activeFrames > 300)
            phase = kFading;
    }
    // 5.
    if (phase == kFading) {
        o.hitCounter = 0;
        if (!FadeRedGreen(o, 8, false))
            return;
    }
    // 6.
    o.Move();
    if (OutOf(o, -200.0f, 1480.0f, -320.0f, 1280.0f)) {
        o.Die();
        return;
    }
    o.StepDieAtEnd();
}

// ---- 856: the field held on the fighter during 606 ----

void GuardField(VantorObject& o) {
    CharacterEx* owner = o.ownerFighter;
    const bool holding = OwnerIn(o, kActionGuardField);
    // 1.
    if (holding) {
        o.x = owner->x;
        o.y = owner->y;
    }
    // 2. Hits again 3 frames after a contact.
    if (o.hitResult != kHitNone && ++o.objectCounters[0] >= 3) {
        o.objectCounters[0] = 0;
        o.hitResult = kHitNone;
    }
    // 3. Held for 120 frames, or until the move ends; then it shrinks away behind an afterglow.
    if (o.sequenceIndex == kGuardHeld) {
        if (o.sequenceElapsed == 120 || (!holding && o.sequenceElapsed < 120)) {
            o.sequenceElapsed = 121;
            if (owner != nullptr)
                owner->SpawnObject(kGuardField, o.x, o.y, o.direction, kLayerFront,
                                   static_cast<float>(kGuardAfterglow));
        }
        if (o.sequenceElapsed > 120) {
            o.hitCounter = 0;
            o.objectCounters[2] = static_cast<int16_t>(o.objectCounters[2] + 4);
            if (o.objectCounters[2] > 90) {
                o.Die();
                return;
            }
            o.scaleX *= 0.75f;
        }
    }
    // 4.
    if (o.sequenceIndex == kGuardAfterglow) {
        const float pulse = CosDeg(static_cast<float>(o.sequenceElapsed) * 3.0f) * 0.05f;
        o.scaleX += pulse;
        o.scaleY += pulse;
        if (Alpha(o) <= 10) {
            o.Die();
            return;
        }
        SetAlpha(o, Alpha(o) - 10);
    }
    // 5.
    o.StepDieAtEnd();
}

// ---- 857: the wandering emitter (sequences 0 and 1) and its beam (sequence 3) ----

void BeamEmitter(VantorObject& o) {
    int16_t& phase = o.objectCounters[0];
    float& length = o.objectValues[0];  // the emitter's distance flown; the beam's length
    if (o.sequenceIndex == 0 || o.sequenceIndex == 1) {
        // 1. The emitter slows for 15 frames, holds the beam on for 60, then shrinks away.
        if (o.sequenceElapsed % 4 == 0)
            o.rotationZ = DiceF(360);
        if (phase == kEmitterSlowing) {
            o.P(1) *= 0.85f;
            if (o.sequenceElapsed >= 15) {
                phase = kEmitterBeamOn;
                o.P(1) = std::min(o.P(1), 2.0f);
                o.sequenceElapsed = 0;
            }
        }
        if (phase == kEmitterBeamOn && o.sequenceElapsed >= 60)
            phase = kEmitterEnding;
        if (phase == kEmitterEnding) {
            SetScale(o, o.scaleX * 0.92f);
            if (!o.FadeOutBy(5))
                return;
        }
        o.SetVelocityByAngle(o.P(0), o.P(1));
        length += o.P(1);
    }
    if (o.sequenceIndex == kEmitterBeam) {
        // 2. The beam hangs from its emitter, as long as the diagonal of the distance it flew.
        o.objectValues[1] -= 6.0f;
        if (o.parent != nullptr) {
            length = SinDegI(45) * o.parent->objectValues[0] * 2.0f;
            o.x = o.parent->x;
            o.y = o.parent->y;
            if (o.parent->objectCounters[0] == kEmitterEnding && phase < kEmitterEnding)
                phase = kEmitterEnding;
        } else {
            // Orphaned: it ends as with an ending emitter. (Setting the phase back to the start of
            // the ending every frame would keep it from ever fading.)
            if (phase < kEmitterEnding)
                phase = kEmitterEnding;
            o.hitCounter = 0;
        }
        // It switches on with the emitter's second phase.
        if (phase == kEmitterSlowing && o.parent != nullptr && o.parent->objectCounters[0] == kEmitterBeamOn) {
            phase = kEmitterBeamOn;
            o.hitCounter = 1;
        }
        if (phase == kEmitterBeamOn) {
            o.scaleY = std::min(o.scaleY + 0.1f, 1.0f);
            o.SetExtraHitBox(0, TruncToInt(-20.0f * o.scaleY), TruncToInt(length), TruncToInt(20.0f * o.scaleY),
                             static_cast<int16_t>(TruncToInt(o.P(0))), 0, 0);
            o.CheckGuardedCount(0);
        }
        if (phase >= kEmitterEnding) {
            o.hitCounter = 0;
            o.scaleY *= 0.95f;
            phase = static_cast<int16_t>(phase + 1);
            if (phase >= 12 && !o.FadeOutBy(15))
                return;
        }
    }
    // 3.
    o.Move();
    if (!o.StepDieAtEnd())
        return;
    if (o.sequenceIndex == kEmitterBeam)
        o.SetSpriteRect(o.objectValues[1], 0.0f, length, 128.0f);
}

// ---- 858: the ball that bounces off the floor and the stage ends ----

void BouncingBall(VantorObject& o) {
    int16_t& landings = o.objectCounters[0];
    // 1.
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    o.CheckGuardedCount(0);
    if (o.hitResult == kHitClashLost)
        o.hitCounter = 0;
    // 2.
    if (o.sequenceIndex == kBallFlight) {
        if (o.FirstFrameOf(kBallFlight))
            o.SetVelocityByAngle(o.P(0), 15.0f);
        o.vy -= 0.5f;
        if (o.HasLanded()) {
            // Each bounce loses some height and starts a new trail; the second ends its hits.
            ++landings;
            o.DeleteTrail();
            o.vy = std::min(-o.vy * 0.7f, 17.5f);
            o.hitResult = kHitNone;
            if (landings >= 2 && o.frameIndex == kBallBouncing) {
                o.SetFrame(kBallShrinking);
                o.hitCounter = 0;
                o.sequenceElapsed = 0;
                return;
            }
            o.AttachTrail(kBallTrailTexture, 60.0f, 20, 1, 2);
        }
        if ((o.x > 1260.0f && o.direction == 1) || (o.x < 20.0f && o.direction == -1)) {
            o.direction = static_cast<int8_t>(-o.direction);
            o.hitResult = kHitNone;
        }
        if (o.frameIndex == kBallBouncing && o.hitCounter == 0) {
            o.NextFrame();
            o.sequenceElapsed = 0;
            o.DeleteTrail();
        }
        if (o.frameIndex == kBallShrinking) {
            MultiplyScale(o, 0.95f);
            if (!o.FadeOutBy(10))
                return;
        }
        o.Move();
        o.rotationZ += 10.0f;
    }
    // 3. and 4.
    if (o.sequenceIndex == kBallFade) {
        if (!FadeRedGreen(o, 12, false))
            return;
    } else if (o.sequenceIndex == kBallFlash) {
        AddScale(o, 0.25f);
        if (!FadeRedGreen(o, 20, false))
            return;
    }
    // 5.
    if (OutOf(o, -200.0f, 1480.0f, -320.0f, 1280.0f)) {
        o.Die();
        return;
    }
    if (!o.StepDieAtEnd())
        return;
    if (o.sequenceIndex == kBallFlight && o.frameIndex == kBallShrinking && o.frameTimer == 0)
        o.DeleteTrail();
}

// ---- 859: the wide slow wave ----

void Wave(VantorObject& o) {
    int16_t& sinceContact = o.objectCounters[0];
    if (o.sequenceIndex == 0) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        if (o.FirstFrameOf(0)) {
            o.hitCounter = 99;
            sinceContact = 0;
        }
    }
    if (o.sequenceIndex == 1)
        o.vx += 0.05f;
    // A guarded contact gives its hit back.
    if (o.hitResult == kHitGrazed) {
        ++o.hitCounter;
        o.hitResult = kHitNone;
    }
    if (o.hitResult != kHitNone && ++sinceContact >= 6) {
        sinceContact = 0;
        o.hitResult = kHitNone;
    }
    o.rotationZ -= 1.0f;
    o.Move();
    if (o.x > 1680.0f || o.x < -400.0f) {
        o.Die();
        return;
    }
    o.StepDieAtEnd();
}

}  // namespace

void VantorObject::UpdateSpellCardObject() {
    switch (action) {
        case kBarrageOrb:
            BarrageOrb(*this);
            return;
        case kSweepBeam:
            SweepBeam(*this);
            return;
        case kStoppingOrb:
            StoppingOrb(*this);
            return;
        case kPulseField:
            PulseField(*this);
            return;
        case kWall:
            Wall(*this);
            return;
        case kGuardField:
            GuardField(*this);
            return;
        case kBeamEmitter:
            BeamEmitter(*this);
            return;
        case kBouncingBall:
            BouncingBall(*this);
            return;
        case kWave:
            Wave(*this);
            return;
        case kImpactBurst:
            ImpactBurst(*this);
            return;
        case kImpactSpark:
            ImpactSpark(*this);
            return;
        default:
            // 851 has no behaviour of its own.
            UpdateCommonAction();
            return;
    }
}
