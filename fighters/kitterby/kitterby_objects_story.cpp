// Kitterby's objects of her story patterns:
//   900  the tornadoes of the summon barrages: a pair of 710 (8, 9) rises out of the ground on both
//        sides of the opponent and closes in until they meet, a pair of 711 (10, 11) runs in from
//        the stage's edges; where they meet the one facing right bursts into smoke (7) and debris
//        (5, 6), and under 711 into heavy debris (12, 13) by difficulty; then both sink away.
//   910  the blade on her hand during the bouncing flight 720 (0; by difficulty it swings in 1, 2 or
//        3), growing to its size and hitting every 15 frames while she flies.
//   911  the discs of 720's fan (0), bouncing off the floor, the view's edges and the ceiling at 860
//        while bounces are left; their afterimages (1), splashes (2) and the spent disc (3).
//   920  the seeds that circle her in the hovering barrages (6 at 100 above her feet, 7 at 300),
//        fall once the barrage moves on and raise a pillar of light where they land: its orb (0)
//        rises and sinks back, the beam (1) hits along its height; sparks (2); the glitter of the
//        beam card's after-emitter (12).
//   930  the leap and slam: the marker under her (0), bombs (1, large 5), sparks (2, 7), column
//        flashes (3, 6) and flashes (4).
// Fields: 900 objectCounters[0] its state (0 rising or running, 1 closing, 2 sinking), [1] the
// re-arm count, [2] the heavy debris of a 711 burst; objectValues[0] the meeting point, [2] the
// closing step (a pair's), or the heavy debris's spin. 910 objectCounters[0] the re-arm count.
// 911 objectCounters[1] the re-arm count. 920 objectCounters[0] the seed's state (0 circling, 1
// falling, 2 withering), the beam's re-arm count; [1] the orb is fading (copied by its beam);
// objectValues[0] the seed's size, the beam's scroll, [1] the beam's height. 930
// objectCounters[0] the marker has let go; objectValues[0], [1] the growth steps.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"
#include "fighters/kitterby/kitterby_object_steps.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kFlightAction = 720;
constexpr int16_t kSlamAction = 740;
constexpr int16_t kHopSlamAction = 741;

// These are sequence numbers: they are handed to Create as its last value and compared with
// sequenceIndex, so a changed number also changes which animation is played.
enum TornadoSequence : int16_t {
    kDebris = 5,
    kDebrisB = 6,
    kSmoke = 7,
    kPairA = 8,
    kPairB = 9,
    kLargeA = 10,
    kLargeB = 11,
    kHeavyDebris = 12,
    kHeavyDebrisB = 13,
};
enum TornadoState : int16_t { kRising = 0, kClosing = 1, kSinking = 2 };

// Angles in the upper half go behind and the rest in front: 270 gives a sine of 1 and the back
// layer, 90 gives -1 and layer 1.
int32_t LayerBySine(float angle) {
    return SinDeg(-angle) > 0.0f ? shared_objects::kLayerBehind : 1;
}

// ---- 900 ----

void PlaceOnTrack(KitterbyObject& o) {
    // P(1) is the distance still to go. With the meeting point at 640 and 200 left, the one facing
    // right stands at 440 and the one facing left at 840, and at 0 both stand on 640.
    o.x = o.objectValues[0] - static_cast<float>(o.direction) * o.P(1);
    o.y = 0.0f;
}

void SmokeOnEvenFrames(KitterbyObject& o) {
    if (o.sequenceElapsed % 2 != 0)
        return;
    const float angle = DiceF(360);
    const float speed = DiceF(4);
    o.Create(kStoryTornado, o.x, o.y, LayerBySine(angle), angle, speed, kSmoke);
}

// Where the pair meets: the smoke ring, then the debris thrown up out of the ground to `reach`.
void PairBurst(KitterbyObject& o, float smokeBase, uint32_t smokeSpread, uint32_t reach) {
    o.ShakeCamera(10.0f);
    o.OwnerSE(107);
    for (int i = 0; i < 12; ++i) {
        // Twelve puffs 30 degrees apart, each turned by up to 14 more, close the ring without a
        // gap wider than 44 degrees.
        const float angle = 30.0f * static_cast<float>(i) + DiceF(15);
        const float speed = smokeBase + 0.1f * DiceF(smokeSpread);
        o.Create(kStoryTornado, o.x, o.y, LayerBySine(angle), angle, speed, kSmoke);
    }
    for (int i = 0; i < 12; ++i) {
        const float angle = -60.0f - DiceF(60);
        const float speed = 5.0f + 0.1f * DiceF(60);
        // The draw of 0 or 1 picks sequence 5 or 6.
        const float sequence = static_cast<float>(kDebris) + DiceF(2);
        const float atY = o.y + DiceF(reach);
        o.Create(kStoryTornado, o.x, atY, 1, angle, speed, sequence);
    }
}

// Sinking back into the ground; false once it is gone below `depth`.
bool Sink(KitterbyObject& o, float depth) {
    o.hitCounter = 0;
    // The position moves before vy drops, so a tornado starting from rest does not move on its
    // first frame. It passes -200 on the 35th, as 0.35 * 34 * 35 / 2 is 208.
    o.y += o.vy;
    o.vy -= 0.35f;
    if (o.y < depth) {
        shared_objects::End(o);
        return false;
    }
    return true;
}

// Two of these run as a pair without knowing of each other. They meet because both work from the
// same kind of values: the point in objectValues[0], the distance left in P(1) and the rising time
// in P(3).
void RunPairTornado(KitterbyObject& o) {
    int16_t& state = o.objectCounters[0];
    const bool second = o.sequenceIndex == kPairB;
    // Her being hurt overrides the other states, and as it is tested first the tornado sinks in
    // this very frame, without a burst.
    if (OwnerHurt(o))
        state = kSinking;
    if (state == kRising) {
        o.x = o.objectValues[0] - static_cast<float>(o.direction) * o.P(1);
        // Each frame keeps nine tenths of the depth: -100 becomes -90, then -81. That comes near
        // the floor but does not reach it, which is why y is set to 0 when the rising time is
        // over.
        o.y *= 0.9f;
        if (static_cast<float>(o.sequenceElapsed) >= o.P(3)) {
            o.y = 0.0f;
            state = kClosing;
            o.OwnerSE(106);
            // The hit is given here and not in StartTornado, so a pair cannot hit while it is
            // rising.
            o.hitCounter = 1;
        }
    } else if (state == kClosing) {
        // The distance uses the step before the step grows. It gains 0.5 a frame up to 12.5, so
        // the pair closes slowly and then rushes.
        o.P(1) -= o.objectValues[2];
        o.objectValues[2] = std::min(12.5f, o.objectValues[2] + 0.5f);
        if (o.P(1) <= 0.0f) {
            // The last step may overshoot. Cutting the distance to 0 puts both exactly on the
            // meeting point instead of letting them pass each other.
            o.P(1) = 0.0f;
            state = kSinking;
            // Both of the pair come through here when they meet, so the burst is left to the one
            // facing right. Otherwise it would be thrown twice.
            if (o.direction == 1)
                PairBurst(o, second ? 20.0f : 15.0f, second ? 50 : 30, second ? 300 : 200);
            o.sequenceElapsed = 0;
        }
        PlaceOnTrack(o);
        SmokeOnEvenFrames(o);
    } else if (!Sink(o, second ? -300.0f : -200.0f)) {
        return;
    }
    o.Step();
}

// Unlike the smaller pair this one does not rise: it hits from the start and runs in by the fixed
// P(3). With 700 to go and a step of 7, it meets on the 100th frame.
void RunLargeTornado(KitterbyObject& o) {
    int16_t& state = o.objectCounters[0];
    if (OwnerHurt(o))
        state = kSinking;
    if (state == kRising) {
        o.ShakeCamera(3.0f);
        o.ReArm(o.objectCounters[1], 9, true);
        o.P(1) -= o.P(3);
        if (o.P(1) <= 0.0f) {
            o.P(1) = 0.0f;
            state = kSinking;
            if (o.direction == 1) {
                PairBurst(o, 15.0f, 30, 300);
                // The count was stored at the start by difficulty, and 0 throws none. It is inside
                // the test for the facing, so a meeting throws it once.
                for (int i = 0; i < o.objectCounters[2]; ++i) {
                    const float angle = -70.0f - DiceF(40);
                    const float speed = 10.0f + 0.1f * DiceF(70);
                    const float sequence = static_cast<float>(kHeavyDebris) + DiceF(2);
                    const float atY = o.y + DiceF(300);
                    o.Create(kStoryTornado, o.x, atY, 1, angle, speed, sequence);
                }
            }
            o.sequenceElapsed = 0;
        }
        PlaceOnTrack(o);
        SmokeOnEvenFrames(o);
    } else if (!Sink(o, -600.0f)) {
        return;
    }
    o.Step();
}

// Being hurt, a hit or the first landing sets the latch in objectCounters[0]. From then on the
// debris has no hits and fades while it keeps moving.
void RunHeavyDebris(KitterbyObject& o) {
    int16_t& falling = o.objectCounters[0];
    if (OwnerHurt(o) || o.hitResult != 0)
        falling = 1;
    o.rotationZ += o.objectValues[0];
    o.vy -= 0.35f;
    // Asking for a negative vy lets a piece that has just bounced leave the floor. Otherwise its
    // new upward speed would be turned round again.
    if (o.vy < 0.0f && o.y <= o.GetFloorHeight()) {
        falling = 1;
        o.hitCounter = 0;
        // A landing at -6 goes back up at 5.1, and the sideways speed drops to three quarters.
        o.vy *= -0.85f;
        o.vx *= 0.75f;
    }
    if (falling != 0) {
        o.hitCounter = 0;
        if (!o.Fade(7))
            return;
    }
    shared_objects::Move(o);
    o.Step();
}

void StartTornado(KitterbyObject& o) {
    static constexpr int16_t kHeavyDebrisByDifficulty[4] = {0, 3, 6, 12};
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case kPairA:
        case kPairB:
            // The opponent's place is taken once, so the pair closes on where the opponent stood
            // at this moment. Without a target the meeting point is 0.
            o.objectValues[0] = o.target != nullptr ? o.target->x : 0.0f;
            o.MaskFrom995(o.x, 0.0f, 100.0f, 10.0f);
            return;
        case kLargeA:
        case kLargeB:
            // The large pair meets in the middle of the stage, wherever the opponent is.
            o.objectValues[0] = 640.0f;
            o.MaskFrom995(o.x, 0.0f, 100.0f, 10.0f);
            o.hitCounter = 1;
            // The count is drawn from the table now and kept in the object, ready for the burst in
            // RunLargeTornado.
            o.objectCounters[2] = AtDifficulty(kHeavyDebrisByDifficulty);
            return;
        case kHeavyDebris:
        case kHeavyDebrisB:
            o.StartSpark();
            o.hitCounter = 1;
            return;
        case kDebris:
        case kDebrisB:
            o.StartSpark();
            return;
        case kSmoke:
            o.StartSmoke();
            return;
        default:
            return;
    }
}

// Pairs, large tornadoes and heavy debris step themselves. The debris and smoke helpers report
// whether the object goes on, and it is stepped here just in that case.
void UpdateTornadoObject(KitterbyObject& o) {
    switch (o.sequenceIndex) {
        case kPairA:
        case kPairB:
            RunPairTornado(o);
            return;
        case kLargeA:
        case kLargeB:
            RunLargeTornado(o);
            return;
        case kDebris:
        case kDebrisB:
            if (o.RunDebris(0.35f))
                o.Step();
            return;
        case kSmoke:
            if (o.RunSmoke())
                o.Step();
            return;
        case kHeavyDebris:
        case kHeavyDebrisB:
            RunHeavyDebris(o);
            return;
        default:
            shared_objects::Move(o);
            o.Step();
            return;
    }
}

// ---- 910 ----

constexpr int16_t kBladeHits[4] = {0, 5, 10, 20};

// The blade's size limit by difficulty.
float BladeLimit() {
    static constexpr float kLimits[4] = {1.0f, 1.0f, 1.25f, 1.5f};
    return AtDifficulty(kLimits);
}

// The blade on her hand while she flies 720: false once it ended.
bool BindBlade(KitterbyObject& o) {
    const Kitterby* owner = o.Owner();
    // The blade goes with the flight: without her, in another action or from sequence 7 on it
    // ends.
    if (owner == nullptr || owner->action != kFlightAction || owner->sequenceIndex >= 7) {
        shared_objects::End(o);
        return false;
    }
    // In these two closing sequences the hits are cleared on each frame. It runs after the
    // caller's ReArm, so a hit restored there does not stay.
    if (owner->sequenceIndex == 5 || owner->sequenceIndex == 6)
        o.hitCounter = 0;
    // Facing and place are taken anew on each frame, as she may turn or move between two of them.
    o.direction = owner->direction;
    o.x = owner->HandX();
    o.y = owner->HandY();
    if (owner->sequenceIndex == 6 && owner->frameIndex >= 2) {
        shared_objects::End(o);
        return false;
    }
    return true;
}

// The blade grows and re-arms, is then bound to her hand, and steps last. Binding it later would
// let it be animated at the place of the frame before.
void RunFlightBlade(KitterbyObject& o) {
    const Kitterby* owner = o.Owner();
    if (owner == nullptr || owner->action != kFlightAction) {
        shared_objects::End(o);
        return;
    }
    // The scale gains 0.1 a frame up to the limit, so growing from 0.5 to 1.25 takes 8 frames.
    shared_objects::SetScale(o, std::min(BladeLimit(), o.scaleX + 0.1f));
    if (o.sequenceIndex >= 1) {
        // At 22.5 degrees a frame it makes a full turn in 16 frames.
        o.rotationZ += 22.5f;
        o.CheckGuardedCount(0);
        o.ReArm(o.objectCounters[0], 14);
    }
    // The binding comes first, so the blade stays on her hand during her hit stop while its
    // animation waits. It also turns a missing owner away before owner is read.
    if (!BindBlade(o) || owner->hitStop != 0)
        return;
    // The step into sequence 1 is the moment the swing is chosen: difficulty 3 goes to 3,
    // difficulty 2 to 2, and the lower ones stay in 1.
    if (o.Step() && o.Begun(1)) {
        const int32_t difficulty = BattleStateInstance.difficulty;
        if (difficulty == 3)
            o.SetSequence(3);
        else if (difficulty == 2)
            o.SetSequence(2);
    }
}

// ---- 911 ----

void RunFlightDisc(KitterbyObject& o) {
    if (o.sequenceIndex != 0) {
        o.UpdateDisc();
        return;
    }
    if (o.Struck())
        return;
    // Her being hurt ends the disc outright here, without going through SpendDisc.
    if (OwnerHurt(o)) {
        shared_objects::End(o);
        return;
    }
    o.rotationZ += 33.0f;
    if (o.sequenceElapsed % 3 == 0)
        o.Create(kFlightDisc, o.x, o.y, 1, o.rotationZ, 0.0f, 1.0f);
    if (!o.WithinBoxB())
        return;
    // This has to come before ReArm, so the result is judged while it still stands.
    if (o.SpentKeepingResult(20, 2)) {
        o.SpendDisc();
        return;
    }
    // An unspent result stands 6 frames before the disc may hit again.
    o.ReArm(o.objectCounters[1], 5);
    if (o.P(3) > 0.0f) {
        o.BounceOffStage(kFlightDisc);
        // The upper rim is 63 above the centre, so the disc turns from y 797 on. The test for vy
        // above 0 keeps one crossing from being counted as two bounces.
        if (o.y + 63.0f >= 860.0f && o.vy > 0.0f) {
            o.OwnerSE(2);
            o.vy = -o.vy;
            o.P(3) -= 1.0f;
            // The splash is placed at the rim where the disc touched, not at its centre.
            o.Create(kFlightDisc, o.x, o.y + 63.0f, shared_objects::kLayerBehind, 0.0f, 0.0f, 2.0f);
        }
    }
    shared_objects::Move(o);
    o.Step();
}

// ---- 920 ----

constexpr int16_t kSeedSequenceLow = 6;

// A seed circling her at h above her feet: it launches when her hovering barrage has moved on,
// falls, and raises a light pillar where it lands; her being hurt withers it.
void RunSeed(KitterbyObject& o) {
    enum : int16_t { kCircling = 0, kFalling = 1, kWithering = 2 };
    int16_t& state = o.objectCounters[0];
    const bool low = o.sequenceIndex == kSeedSequenceLow;
    const Kitterby* owner = o.Owner();
    // This is not part of the chain below, so a hurt owner withers the seed in the same frame from
    // either other state.
    if (OwnerHurt(o))
        state = kWithering;
    // A circling seed without an owner is in none of the branches: it is not placed, faded in or
    // launched, but still runs through the box test, Move and Step.
    if (state == kCircling && owner != nullptr) {
        const float h = low ? 100.0f : 300.0f;
        // The path is a flat ellipse, a fifth as high as wide. With P(1) at 100 and h at 100, an
        // angle of 90 puts the seed under the centre at 80 above her feet, and 270 puts it at 120.
        o.x = owner->x + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
        o.y = owner->y + h + SinDeg(-o.P(0)) * o.P(1) * 0.2f;
        // The layer follows the same angle: the lower half passes in front of her and the upper
        // half behind, which makes the flat path look like a circle around her.
        o.layer = SinDegI(-TruncToInt(o.P(0))) > 0.0f ? uint8_t{255} : uint8_t{1};
        FadeInBy(o, 15);
        o.P(0) += 1.0f;
        // The radius widens by 0.25 a frame. At one degree a frame a full turn takes 360 frames
        // and adds 90.
        o.P(1) += 0.25f;
        shared_objects::SetScale(o, 0.1f * SinDeg(o.P(0)) + o.objectValues[0]);
        const int16_t barrage = low ? int16_t{730} : int16_t{731};
        // Low seeds wait for 730 and high ones for 731, past sequence 2. In another action of hers
        // they go on circling.
        if (owner->action == barrage && owner->sequenceIndex > 2) {
            // Low seeds fall at a random downward angle of 20 to 159. High ones are steered at the
            // opponent, and both are then turned by -15 to 14.
            if (low)
                o.P(0) = 20.0f + DiceF(140);
            else
                o.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
            state = kFalling;
            o.P(0) += DiceF(30) - 15.0f;
            // P(1) was the radius until now and is a speed from here on. It must be replaced
            // before Velocity, or the seed would shoot off at its radius.
            o.P(1) = 2.0f + DiceF(8);
            o.Velocity();
        }
    } else if (state == kFalling) {
        // A seed can launch before it has fully faded in, so the falling one is made opaque
        // outright.
        shared_objects::SetAlpha(o, 255);
        o.P(1) += 0.15f;
        o.Velocity();
        const float floor = o.GetFloorHeight();
        // Touching the floor counts while moving down, and y is put exactly on it, so the pillar
        // stands on the floor and not below.
        if (o.y <= floor && o.vy < 0.0f) {
            o.y = floor;
            o.OwnerSE(150);
            const float speed = 17.5f + DiceF(10);
            // The speed, 17.5 to 26.5, reaches the orb as P(1) and becomes its upward speed, so it
            // decides how tall the pillar grows.
            o.Create(kStorySeed, o.x, o.y, 1, -90.0f, speed, 0.0f);
            o.ShakeCamera(6.0f);
            shared_objects::End(o);
            return;
        }
    } else if (state == kWithering) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        shared_objects::MultiplyScale(o, 0.95f);
        if (!o.Fade(8))
            return;
    }
    if (!o.WithinBox(-100.0f, 1380.0f, -100.0f, 1000.0f))
        return;
    shared_objects::Move(o);
    o.Step();
}

// The light pillar's orb: it rises, slows, and sinks back to the floor, throwing sparks.
void RunPillarOrb(KitterbyObject& o) {
    int16_t& fading = o.objectCounters[1];
    if (fading == 0) {
        if (OwnerHurt(o))
            fading = 1;
        if (o.sequenceElapsed % 5 == 0) {
            const float angle = -20.0f - DiceF(140);
            const float speed = DiceF(5);
            o.Create(kStorySeed, o.x, o.y, 1, angle, speed, 2.0f);
        }
        if (o.vy > 0.0f) {
            // A start of 17.5 is used up in 24 frames. The sinking afterwards gains just 0.025 a
            // frame, so the pillar shoots up and comes down slowly.
            o.vy -= 0.75f;
            // From 0.1 the orb reaches its full size of 1 in 13 frames.
            o.scaleX = std::min(1.0f, o.scaleX + 0.07f);
        } else {
            o.vy -= 0.025f;
            o.scaleX *= 0.995f;
            // The floor is tested just in the sinking part. The orb starts on the floor, so a test
            // while it rises would end it at once.
            if (o.y <= o.GetFloorHeight()) {
                shared_objects::End(o);
                return;
            }
        }
    } else {
        o.scaleX *= 0.98f;
        // A fading orb ends on whichever comes first: too thin, on the floor, or faded out.
        if (o.scaleX < 0.01f || o.y <= o.GetFloorHeight()) {
            shared_objects::End(o);
            return;
        }
        if (!o.FadeWith(KitterbyObject::FadePair::kGreenRed, 5))
            return;
    }
    o.scaleY = o.scaleX;
    o.y += o.vy;
    shared_objects::Move(o);
    o.Step();
}

// The pillar of light between the orb and the floor: it hits along its height every 6 frames.
void RunPillarBeam(KitterbyObject& o) {
    // The orb is the parent. When it has ended there is nothing to measure the height from, so the
    // beam ends too.
    const CharacterObjectExBase* orb = o.parentObject;
    if (orb == nullptr) {
        shared_objects::End(o);
        return;
    }
    o.x = orb->x;
    // The beam's own y is its foot: with it at 100 and the orb at 400, the height is 300. The hit
    // box and the sprite below are both cut from this value.
    o.objectValues[1] = orb->y - o.y;
    o.objectValues[0] += 30.0f;
    o.scaleX = 3.0f * orb->scaleX;
    // The orb's fading is copied, so a pillar that is broken off loses its hits and fades together
    // with its orb.
    o.objectCounters[1] = orb->objectCounters[1];
    if (o.y < o.GetFloorHeight()) {
        shared_objects::End(o);
        return;
    }
    if (o.objectCounters[1] != 0) {
        o.hitCounter = 0;
        if (!o.FadeWith(KitterbyObject::FadePair::kGreenRed, 20))
            return;
        if (o.scaleX < 0.01f) {
            shared_objects::End(o);
            return;
        }
    } else {
        // The box is rebuilt on each frame as the pillar changes. With the orb at full size scaleX
        // is 3, so it reaches 96 to either side, and from the height of the orb down to the foot.
        o.SetExtraHitBox(TruncToInt(-32.0f * o.scaleX), TruncToInt(-o.objectValues[1]), TruncToInt(32.0f * o.scaleX), 0,
                         static_cast<int16_t>(TruncToInt(o.P(0))), 0, 0);
        o.CheckGuardedCount(0);
        o.ReArm(o.objectCounters[0], 5);
        if (o.sequenceElapsed % 3 == 0) {
            const float angle = -30.0f - DiceF(120);
            const float speed = DiceF(8);
            o.Create(kStorySeed, o.x, o.y, 1, angle, speed, 2.0f);
        }
    }
    shared_objects::Move(o);
    if (!o.Step())
        return;
    // The rectangle takes the scroll, which grows by 30 a frame, and the current height, so the
    // light runs along a beam that is as tall as the gap to the orb.
    o.SetSpriteRect(0.0f, o.objectValues[0], 64.0f, -o.objectValues[1]);
}

void RunSeedSpark(KitterbyObject& o) {
    o.vy -= 0.3f;
    shared_objects::AddScale(o, 0.005f);
    if (!o.FadeWith(KitterbyObject::FadePair::kGreenRed, 8))
        return;
    shared_objects::Move(o);
    o.Step();
}

void StartSeedObject(KitterbyObject& o) {
    o.skillIndex = 0;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            shared_objects::SetScale(o, 0.1f);
            // The beam must be a child, since it finds the orb through parentObject.
            o.CreateChild(kStorySeed, o.x, o.y, 1, 0.0f, 0.0f, 1.0f);
            // P(1) goes into vy directly and not through Velocity, so the orb rises straight up
            // whatever angle it was given.
            o.vy = o.P(1);
            return;
        case 1:
            // The beam starts as thin as the orb, and RunPillarBeam replaces this width by three
            // times the orb's on its first frame.
            o.scaleX = 0.1f;
            o.hitCounter = 8;
            o.scaleY = 1.0f;
            return;
        case 2:
            o.Velocity();
            shared_objects::SetScale(o, 0.75f + 0.1f * DiceF(5));
            o.rotationZ = DiceF(360);
            return;
        case 6:
        case 7:
            // The seed starts invisible and is faded in while it circles. Its drawn size, 0.75 to
            // 1.24, is the middle of the pulse in RunSeed.
            shared_objects::SetAlpha(o, 0);
            o.objectValues[0] = 0.75f + 0.01f * DiceF(50);
            return;
        default:
            return;
    }
}

void UpdateSeedObject(KitterbyObject& o) {
    switch (o.sequenceIndex) {
        case 6:
        case 7:
            RunSeed(o);
            return;
        case 0:
            RunPillarOrb(o);
            return;
        case 1:
            RunPillarBeam(o);
            return;
        case 2:
            RunSeedSpark(o);
            return;
        default:
            // The glitter of the beam card's after-emitter (12) plays in place.
            shared_objects::Move(o);
            o.Step();
            return;
    }
}

// ---- 930 ----

enum SlamSequence : int16_t {
    kMarker = 0,
    kSlamBomb = 1,
    kSlamSpark = 2,
    kColumnFlash = 3,
    kFlash = 4,
    kLargeBomb = 5,
    kLargeColumnFlash = 6,
    kLargeSpark = 7,
};

// Says whether the marker still belongs under her: up to sequence 5 of 740, or in 741 at 0 and
// from 3 on. A missing owner gives false, so RunSlamMarker can read Owner() after a true.
bool OwnerInSlam(const KitterbyObject& o) {
    const Kitterby* owner = o.Owner();
    if (owner == nullptr)
        return false;
    if (owner->action == kSlamAction)
        return owner->sequenceIndex <= 5;
    return owner->action == kHopSlamAction && (owner->sequenceIndex == 0 || owner->sequenceIndex >= 3);
}

// The marker follows her along the floor until objectCounters[0] is set. The latch is not taken
// back, so a marker let go in sequence 1 of 741 does not return to her in sequence 3.
void RunSlamMarker(KitterbyObject& o) {
    if (o.objectCounters[0] == 0) {
        FadeInBy(o, 20);
        if (OwnerInSlam(o)) {
            o.x = o.Owner()->x;
            o.y = o.GetFloorHeight();
        } else {
            o.objectCounters[0] = 1;
        }
    }
    // Let go, it shrinks and fades from that very frame.
    if (o.objectCounters[0] != 0) {
        shared_objects::MultiplyScale(o, 0.99f);
        if (!o.FadeGreenBlue(6))
            return;
    }
    o.Step();
}

// The angles cover the upper half, 0 to -179, and the start is spread by -9 to 10 in both
// directions around the bomb.
void ThrowBombSparks(KitterbyObject& o, int count, float speedBase, float sequence) {
    for (int i = 0; i < count; ++i) {
        const float angle = -DiceF(180);
        const float speed = speedBase + DiceF(3);
        const float atY = o.y + 10.0f - DiceF(20);
        const float atX = o.x + 10.0f - DiceF(20);
        o.Create(kSlam, atX, atY, 1, angle, speed, sequence);
    }
}

void RunSlamBomb(KitterbyObject& o) {
    const bool large = o.sequenceIndex == kLargeBomb;
    const float sparkSequence = large ? kLargeSpark : kSlamSpark;
    o.CheckGuardedCount(large ? 0 : 3);
    // Her being hurt is tested before the spent hit, so such a bomb vanishes without sparks.
    if (OwnerHurt(o)) {
        shared_objects::End(o);
        return;
    }
    // A bomb starts with a single hit, so the first one spent bursts it in the air, without the
    // column flash and the flash of a landing.
    if (o.hitCounter < 1) {
        ThrowBombSparks(o, large ? 15 : 4, large ? 6.0f : 5.0f, sparkSequence);
        shared_objects::End(o);
        return;
    }
    // With a speed of 0 these sparks start at rest, beginning on the bomb's first frame, and so
    // mark its path.
    if (o.sequenceElapsed % 20 == 0) {
        const float angle = DiceF(360);
        const float atY = o.y + 20.0f - DiceF(40);
        const float atX = o.x + 20.0f - DiceF(40);
        o.Create(kSlam, atX, atY, 1, angle, 0.0f, sparkSequence);
    }
    o.vy -= 0.2f;
    const float floor = o.GetFloorHeight();
    // The test looks one step ahead: at y 5 with vy -6 and the floor at 0, the next place would be
    // -1, so the bomb bursts now. Its flashes are put on the floor itself.
    if (floor >= o.y + o.vy && o.vy < 0.0f) {
        o.OwnerSE(151);
        o.Create(kSlam, o.x, floor, 1, 0.0f, 0.0f, large ? kLargeColumnFlash : kColumnFlash);
        o.Create(kSlam, o.x, floor, 1, 0.0f, 0.0f, kFlash);
        ThrowBombSparks(o, 4, 5.0f, sparkSequence);
        shared_objects::End(o);
        return;
    }
    shared_objects::Move(o);
    o.Step();
}

void RunSlamSpark(KitterbyObject& o) {
    shared_objects::AddScale(o, o.objectValues[0]);
    o.vy -= 0.1f;
    // The step is used before it is lowered: the first frame adds 0.2, and as 0.2 less 0.3 is
    // below the bound, each later one adds 0.05.
    o.objectValues[0] = std::max(0.05f, o.objectValues[0] - 0.3f);
    // Fade is not called until elapsed 30, so a spark keeps its full strength for its first 30
    // frames.
    if (o.sequenceElapsed > 29 && !o.Fade(15))
        return;
    shared_objects::Move(o);
    o.Step();
}

void RunSlamColumnFlash(KitterbyObject& o) {
    o.scaleX += o.objectValues[0];
    o.objectValues[0] = std::max(0.05f, o.objectValues[0] - 0.2f);
    o.scaleY += o.objectValues[1];
    // The height gains 0.4, 0.3, 0.2 and 0.1, a full 1.0, then stands for a frame and shrinks by
    // 0.025 a frame. The width gains 0.2 once and then 0.05 a frame.
    o.objectValues[1] = std::max(-0.025f, o.objectValues[1] - 0.1f);
    if (o.sequenceElapsed >= 10 && !o.Fade(15))
        return;
    o.Step();
}

void RunSlamFlash(KitterbyObject& o) {
    shared_objects::AddScale(o, 0.2f);
    // The flash grows from its first frame, but it begins to fade at elapsed 3.
    if (o.sequenceElapsed >= 3 && !o.Fade(15))
        return;
    o.Step();
}

void StartSlamObject(KitterbyObject& o) {
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case kMarker:
            // The marker starts invisible because RunSlamMarker fades it in while it follows her.
            shared_objects::SetAlpha(o, 0);
            return;
        case kSlamBomb:
        case kLargeBomb:
            // RunSlamBomb takes a hitCounter below 1 for a spent bomb, so without this it would
            // burst on its first frame.
            o.hitCounter = 1;
            o.Velocity();
            return;
        case kSlamSpark:
        case kLargeSpark:
            o.Velocity();
            o.rotationZ = o.P(0);
            shared_objects::SetScale(o, 1.0f + 0.01f * DiceF(25));
            o.objectValues[0] = 0.2f;
            return;
        case kColumnFlash:
        case kLargeColumnFlash:
            // These are the first growth steps of width and height, which RunSlamColumnFlash uses
            // and then lowers.
            o.objectValues[0] = 0.2f;
            o.objectValues[1] = 0.4f;
            return;
        case kFlash:
            o.rotationZ = o.P(0);
            shared_objects::SetScale(o, 1.0f + 0.01f * DiceF(25));
            o.objectValues[0] = DiceF(10) - 5.0f;
            return;
        default:
            return;
    }
}

void UpdateSlamObject(KitterbyObject& o) {
    switch (o.sequenceIndex) {
        case kMarker:
            RunSlamMarker(o);
            return;
        case kSlamBomb:
        case kLargeBomb:
            RunSlamBomb(o);
            return;
        case kSlamSpark:
        case kLargeSpark:
            RunSlamSpark(o);
            return;
        case kColumnFlash:
        case kLargeColumnFlash:
            RunSlamColumnFlash(o);
            return;
        case kFlash:
            RunSlamFlash(o);
            return;
        default:
            o.Step();
            return;
    }
}

}  // namespace

// Returns true when the action is one of the story patterns' objects, and false otherwise, leaving
// the object as it was.
bool KitterbyObject::StartStoryObject() {
    switch (action) {
        case kStoryTornado:
            StartTornado(*this);
            return true;
        // The blade does not enter a chosen sequence like the others: RunFlightBlade picks its
        // swing later, when sequence 1 begins.
        case kFlightBlade:
            skillIndex = 8;
            // The table's largest entry is 20, so the cast to int8_t loses nothing. A larger entry
            // has to stay within 127.
            hitCounter = static_cast<int8_t>(AtDifficulty(kBladeHits));
            // The tilt is mirrored by the facing, so the blade leans the same way relative to her
            // on both sides.
            rotationX = 65.0f * static_cast<float>(direction);
            rotationY = -25.0f;
            return true;
        case kFlightDisc:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 6;
                Velocity();
            } else if (sequenceIndex == 1 || sequenceIndex == 2) {
                rotationZ = P(0);
            }
            return true;
        case kStorySeed:
            StartSeedObject(*this);
            return true;
        case kSlam:
            StartSlamObject(*this);
            return true;
        default:
            return false;
    }
}

// Uses the same five actions as StartStoryObject. An action added to one of them needs its case in
// the other, or its objects would be set up and not run, or run without setup.
bool KitterbyObject::UpdateStoryObject() {
    switch (action) {
        case kStoryTornado:
            UpdateTornadoObject(*this);
            return true;
        case kFlightBlade:
            RunFlightBlade(*this);
            return true;
        case kFlightDisc:
            RunFlightDisc(*this);
            return true;
        case kStorySeed:
            UpdateSeedObject(*this);
            return true;
        case kSlam:
            UpdateSlamObject(*this);
            return true;
        default:
            return false;
    }
}
