// The objects of Nimbel's story rings and patrol:
// - 920, the expanding strikers of 730: 0 expanding, 1 glowing until they all burst at once, 2
//   knocked away, 3 spent; 4 the burst (it hits), 5 its halo, 6 debris;
// - 930, the patrol strikers of 740: 0 out, 1 stopping, 2 settling, 3 swelling, 4 waiting, 5
//   circling the middle of the stage on a flat ellipse; on the story player's signal (Nimbel's
//   first action counter) 1 the beam (6 charging, 7 firing, 8) or 2 the swarm (9 charging, 10
//   throwing, 11), then circling again; 16 debris;
// - 931, the beam (1..3) with its glow (5) and sparks (7);
// - 932, the swarm strikers (0 scattering, 1 charging, 3 knocked away) and their glows (5);
// - 933, the sparks gathering on a patrol striker.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kPatrolBeam = 931;
constexpr int16_t kSwarmStriker = 932;
constexpr int16_t kPatrolSpark = 933;

// Each axis is limited by itself, so a diagonal speed can still be about 1.4 times the limit.
void ClampSpeeds(NimbelObject& o, float limit) {
    o.vx = std::clamp(o.vx, -limit, limit);
    o.vy = std::clamp(o.vy, -limit, limit);
}

// ---- 920 ----

enum RingSequence : int16_t {
    kExpanding = 0,
    kGlowing = 1,
    kRingKnocked = 2,
    kRingSpent = 3,
    kRingBurst = 4,
    kHalo = 5
};

// Both tables are indexed by difficulty. The first is how many frames the burst may hit, the
// second how many frames the striker glows before it bursts, so higher entries give less warning
// and a longer blast.
constexpr int16_t kBurstTime[4] = {15, 30, 45, 60};
constexpr int32_t kBurstAt[4] = {300, 240, 180, 180};

void RingStep(NimbelObject& o) {
    // The position is set outright from a centre, an angle in P(0) and a radius in P(1), so the
    // branches using this step call no move. The radius grows by P(3), which loses 3 percent a
    // frame, so the ring opens fast and then levels off: a P(3) of 3 adds at most 100.
    o.P(0) += 0.25f;
    o.P(1) += o.P(3);
    o.P(3) *= 0.97f;
    o.x = o.objectValues[1] + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
    o.y = o.objectValues[2] + SinDeg(-o.P(0)) * o.P(1);
}

// Glowing white toward the burst, then the burst; true when the frame ends.
bool Glowing(NimbelObject& o) {
    const int32_t t = AtDifficulty(kBurstAt);
    const int32_t elapsed = o.sequenceElapsed;
    if (elapsed >= t - 127) {
        o.filterMode = 3;
        // The cast relies on wrapping at 256. With t at 300, elapsed 173 gives -256, which becomes
        // 0, and elapsed 299 gives -4, which becomes 252, so the tint climbs by 2 a frame over the
        // last 127 frames.
        const auto tint = static_cast<uint8_t>((elapsed - t) * 2 - 2);
        // The top byte of the colour is kept and the tint is copied into the three lower ones.
        o.filterColour = (o.filterColour & 0xFF000000u) | static_cast<uint32_t>(tint) * 0x010101u;
    }
    if (elapsed >= t) {
        // The blast is an object of its own. The striker that made it lives on as kRingSpent,
        // tossed upwards with a random sideways speed, and turns and fades while it falls.
        o.Make(kRingStriker, o.x, o.y, o.direction, kFront, 0.0f, 0.1f, static_cast<float>(kRingBurst));
        o.OwnerSound(21);
        o.ShakeCamera(6.0f);
        o.vx = DiceF(10) - 5.0f;
        o.vy = 12.5f + 0.1f * DiceF(50);
        o.filterMode = 1;
        o.SetSequence(kRingSpent);
        return true;
    }
    o.rotationZ = 0.0f;
    RingStep(o);
    return false;
}

void BurstStep(NimbelObject& o) {
    // objectCounters[0] is 0 while the burst can hit and 1 while it fades. The growth in P(1)
    // starts at 0.1 and loses 8 percent a frame, so the burst gains at most 1.25 in scale.
    if (o.objectCounters[0] == 0) {
        o.CheckGuardedCount(0);
        o.CheckClashCount(3);
        shared_objects::AddScale(o, o.P(1));
        o.P(1) *= 0.92f;
        // The blast ends when its hit is used up, when Nimbel is hurt or when the time for this
        // difficulty, stored at the start in objectCounters[1], has passed. The next test is
        // separate, so the fade begins in the same frame.
        if (o.hitCounter == 0 || o.OwnerHurt() || o.sequenceElapsed > o.objectCounters[1]) {
            o.hitCounter = 0;
            o.objectCounters[0] = 1;
        }
    }
    if (o.objectCounters[0] == 1) {
        o.hitCounter = 0;
        MultiplyScale(o, 0.98f);
        o.FadeGreenBlue(7, 7);
    }
}

void UpdateRingStriker(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    // Only strikers still in the ring can be knocked away; bursts, halos and debris have higher
    // sequences and are left alone. A life of exactly 0 does not count as beaten here.
    if (s <= kGlowing && (o.OwnerHurt() || o.life < 0)) {
        o.SetSequence(kRingKnocked);
        return;
    }
    switch (s) {
        case kExpanding:
            if (o.sequenceElapsed >= 120) {
                o.rotationZ = 0.0f;
                o.NextSequence();
                return;
            }
            o.rotationZ += 20.0f;
            RingStep(o);
            break;
        case kGlowing:
            if (Glowing(o))
                return;
            break;
        case kRingKnocked:
        case kRingSpent:
            // The limit is for knocked strikers alone. A spent one leaves its burst with an upward
            // speed of at least 12.5, which a limit of 5 would cut short.
            if (s == kRingKnocked)
                ClampSpeeds(o, 5.0f);
            o.vy -= 0.5f;
            o.rotationZ += s == kRingKnocked ? 15.0f : 30.0f;
            if (!o.FadeBelow(20))
                return;
            o.DirectionalMove();
            break;
        case kRingBurst:
            BurstStep(o);
            break;
        case kHalo:
            shared_objects::AddScale(o, o.P(1));
            o.P(1) = std::max(o.P(1) * 0.92f, 0.05f);
            o.FadeGreenBlue(7, 7);
            break;
        default:
            shared_objects::AddScale(o, 0.01f);
            o.P(1) = std::max(o.P(1) * 0.92f, 0.05f);
            o.SpeedsFrom(o.P(0), o.P(1));
            o.rotationZ += o.objectValues[0];
            if (!o.FadeGreenBlue(7, 7))
                return;
            o.DirectionalMove();
            break;
    }
    // The burst and the halo ignore the answer of their fade, so this test is what keeps a
    // finished object from being animated.
    if (!o.Dead())
        o.Animate();
}

// ---- 930 ----

enum PatrolSequence : int16_t {
    kFlyOut = 0,
    kStopping = 1,
    kSettling = 2,
    kSwelling = 3,
    kPatrolWait = 4,
    kCircling = 5,
    kBeamCharge = 6,
    kBeamFire = 7,
    kSwarmCharge = 9,
    kThrowing = 10,
    kDebris = 16
};

// The frames of kBeamFire after which the striker tells its beam to close. The last entry equals
// the full 180 frames of that sequence, so there the beam lasts as long as the striker fires.
constexpr int32_t kBeamClose[4] = {40, 80, 120, 180};
constexpr float kBeamLook[4] = {1, 1, 2, 3};
struct SwarmValues {
    int16_t period;
    int16_t shots;
};
// At 15 frames and 6 shots the last throw comes at frame 75 of the 150 that kThrowing lasts, so
// the number of shots is the limit and not the time.
constexpr SwarmValues kSwarmValues[4] = {{30, 3}, {20, 4}, {15, 5}, {15, 6}};

// The effect point of the object's current frame, in its facing.
float PointX(const NimbelObject& o) {
    // Without frame data the offset is 0 and the object's own position serves as the point.
    const CharacterFrameData* frame = o.CurrentFrameData();
    return o.x + static_cast<float>(o.direction) *
                     static_cast<float>(frame != nullptr ? frame->frameParams[2 * kFrameSpawnPoint] : 0);
}
float PointY(const NimbelObject& o) {
    const CharacterFrameData* frame = o.CurrentFrameData();
    // The offset is subtracted because frame data counts downwards while heights in the stage
    // count upwards.
    return o.y - static_cast<float>(frame != nullptr ? frame->frameParams[2 * kFrameSpawnPoint + 1] : 0);
}

// Nimbel hurt: twelve pieces fly apart and the striker is gone. True when it shattered.
bool Shatter(NimbelObject& o) {
    if (!o.OwnerHurt())
        return false;
    const float d = static_cast<float>(o.direction);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        // Eight pieces start on a circle of radius 100 and fly outwards at speed 8, and the four
        // from the centre follow at 4. Angle and speed go along as P(0) and P(1), which the start
        // of kDebris turns into a velocity.
        o.Make(kPatrolStriker, o.x + 100.0f * d * CosDeg(-a), o.y + 100.0f * SinDeg(-a), o.direction, kFront, a, 8.0f,
               static_cast<float>(kDebris));
    }
    for (int i = 0; i < 4; ++i)
        o.Make(kPatrolStriker, o.x, o.y, o.direction, kFront, 90.0f * static_cast<float>(i), 4.0f,
               static_cast<float>(kDebris));
    o.Die();
    return true;
}

// The centre closes in on (640, 300); the striker heads for its point of the ellipse.
void PatrolStep(NimbelObject& o) {
    // The centre moves 2 percent of the remaining way each frame, so the orbit glides to the
    // middle of the stage instead of jumping there. It starts from the place that Arrive stored
    // when the striker finished waiting.
    o.objectValues[0] += (640.0f - o.objectValues[0]) * 0.02f;
    o.objectValues[1] += (300.0f - o.objectValues[1]) * 0.02f;
    // The striker goes round at half speed while it charges or attacks, 720 frames for a full turn
    // instead of 360.
    o.P(0) += o.sequenceIndex == kCircling ? 1.0f : 0.5f;
    if (o.P(0) > 360.0f)
        o.P(0) -= 360.0f;
    const float sine = SinDeg(-o.P(0));
    const float ex = o.objectValues[0] + CosDeg(-o.P(0)) * o.P(1);
    const float ey = o.objectValues[1] + 0.3f * o.P(1) * sine;
    // The striker covers a hundredth of the gap to its point each frame, so it trails behind the
    // ellipse and smooths out sudden changes. These are stage speeds, not speeds along the facing,
    // which is why Patrol uses WorldMove.
    o.vx = (ex - o.x) * 0.01f;
    o.vy = (ey - o.y) * 0.01f;
    // The upper half of the ellipse counts as the far side. At an angle of 90 the sine is -1: the
    // striker is low, in front and heading left, so it faces -1. Outside kCircling the facing is
    // left alone, so an attack keeps the side it began with.
    o.layer = sine > 0.0f ? kBehind : kFront;
    if (o.sequenceIndex == kCircling)
        o.direction = sine > 0.0f ? 1 : -1;
}

void GatherOn(NimbelObject& o) {
    // A spark appears every second frame up to frame 44, 23 of them if the count starts at 0. The
    // charge lasts 60 frames, which leaves the last sparks time to reach the striker.
    if (o.sequenceElapsed % 2 != 0 || o.sequenceElapsed > 45)
        return;
    const float a = DiceF(360);
    const float r = 200.0f + DiceF(400);
    const float k = DiceF(7);
    o.MakeChild(kPatrolSpark, kFront, a, r, k);
}

// One frame of circling or attacking; true when the frame ends before the move.
bool Patrol(NimbelObject& o) {
    if (Shatter(o))
        return true;
    PatrolStep(o);
    const int16_t signal = o.fighter != nullptr ? o.fighter->actionCounters[0] : int16_t{0};
    const int32_t elapsed = o.sequenceElapsed;
    switch (o.sequenceIndex) {
        case kCircling:
            // Circling moves here and returns, so the WorldMove at the end of the function does
            // not move it a second time.
            o.WorldMove();
            if (signal == 1) {
                // The side is chosen once, before the charge, since PatrolStep stops turning the
                // striker outside kCircling. Without an opponent it faces right.
                o.direction = o.target != nullptr && o.target->x < o.x ? -1 : 1;
                o.SetSequence(kBeamCharge);
                return true;
            }
            if (signal == 2) {
                o.SetSequence(kSwarmCharge);
                return true;
            }
            return false;
        case kBeamCharge:
            GatherOn(o);
            if (elapsed >= 60) {
                // The beam and the step to kBeamFire belong to the same frame: the beam closes
                // itself as soon as it sees its striker in any other sequence.
                o.Make(kPatrolBeam, PointX(o), PointY(o), o.direction, kFront, 0.0f, 0.0f, AtDifficulty(kBeamLook),
                       0.0f, true);
                o.NextSequence();
                // This counter is the striker's signal to its beam, 1 meaning close. It has to be
                // cleared for each attack, or the flag left from the last one would shut the new
                // beam.
                o.objectCounters[0] = 0;
                return true;
            }
            break;
        case kBeamFire:
            // The flag is raised before the sequence ends, so on the lower entries the beam is
            // already closing while the striker holds its pose up to frame 180.
            if (elapsed >= AtDifficulty(kBeamClose))
                o.objectCounters[0] = 1;
            if (elapsed >= 180) {
                o.NextSequence();
                return true;
            }
            break;
        case kSwarmCharge:
            GatherOn(o);
            if (elapsed >= 60) {
                o.NextSequence();
                o.objectCounters[0] = 0;
                const SwarmValues& v = AtDifficulty(kSwarmValues);
                o.objectCounters[1] = v.period;
                o.objectCounters[2] = v.shots;
                return true;
            }
            break;
        case kThrowing:
            // The test for a positive period comes first and guards the remainder against division
            // by zero. With a period of 20 and 4 shots, throws fall on frames 0, 20, 40 and 60.
            if (o.objectCounters[1] > 0 && elapsed % o.objectCounters[1] == 0 && o.objectCounters[2] > 0) {
                const float a = DiceF(360);
                o.Make(kSwarmStriker, o.x, o.y, o.direction, kBehind, a, 8.0f + 0.1f * DiceF(70), 0.0f);
                o.OwnerSound(3);
                --o.objectCounters[2];
            }
            if (elapsed >= 150) {
                o.NextSequence();
                return true;
            }
            break;
        default:
            break;
    }
    o.WorldMove();
    return false;
}

// Flying out, stopping, settling, swelling and waiting; true when the frame ends.
bool Arrive(NimbelObject& o) {
    const int32_t elapsed = o.sequenceElapsed;
    switch (o.sequenceIndex) {
        case kFlyOut:
            o.rotationZ += 20.0f;
            if (o.rotationZ > 360.0f)
                o.rotationZ -= 360.0f;
            o.vx = std::max(0.0f, o.vx - 0.4f);
            if (elapsed >= 30) {
                o.NextSequence();
                return true;
            }
            o.DirectionalMove();
            return false;
        case kStopping:
            // The turn is held at 360 instead of wrapping, so the striker comes to rest upright.
            // At 20 degrees a frame it needs at most 18 frames from 0, less than the sequence
            // lasts.
            o.rotationZ = std::min(o.rotationZ + 20.0f, 360.0f);
            if (elapsed >= 20) {
                o.NextSequence();
                return true;
            }
            o.vx = std::max(0.0f, o.vx - 0.5f);
            return false;
        case kSettling:
            if (elapsed >= 30) {
                o.NextSequence();
                o.OwnerSound(36);
                o.ShakeCamera(10.0f);
                return true;
            }
            o.vx = std::max(0.0f, o.vx - 0.5f);
            return false;
        case kSwelling:
            // From a scale of 1 the seventh step makes 4.5 and passes the limit; the size then
            // snaps back to 1 in that frame and the wait begins.
            o.scaleX += 0.5f;
            if (o.scaleX > 4.0f) {
                SetScale(o, 1.0f);
                o.NextSequence();
                return true;
            }
            o.scaleY = o.scaleX;
            return false;
        default:
            if (elapsed >= 90) {
                // The centre of the orbit must be set before kCircling starts, because PatrolStep
                // eases it on from whatever value it holds. Beginning at the striker's own place
                // avoids a sudden pull.
                o.objectValues[0] = o.x;
                o.objectValues[1] = o.y;
                o.NextSequence();
                return true;
            }
            return false;
    }
}

void UpdatePatrolStriker(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s <= kPatrolWait) {
        if (Arrive(o))
            return;
    } else if (s <= 11) {
        if (Patrol(o))
            return;
    } else if (s == kDebris) {
        if (!o.FadeGreenBlue(3, 3))
            return;
        o.DirectionalMove();
    }
    // Animate can run on into the next sequence by itself. The end of the beam would lead from 8
    // into the swarm's charge, and the end of the swarm from 11 into 12, so both are sent back to
    // circling. A charge started by the signal is not caught, since Patrol ended that frame before
    // this point and the sequence no longer changes on the next.
    const int16_t before = o.sequenceIndex;
    if (!o.Animate() || o.sequenceIndex == before)
        return;
    if (o.sequenceIndex == kSwarmCharge || o.sequenceIndex == 12 || o.sequenceIndex == kDebris)
        o.SetSequence(kCircling);
}

// ---- 931 ----

enum BeamPart : int16_t { kBeamGlow = 5, kBeamSpark = 7 };
// The state is kept in the beam's objectCounters[0], where its glow reads it to know when to
// shrink.
enum BeamState : int16_t { kRayOpening = 0, kRayFiring = 1, kRayClosing = 2 };

void Anchor(NimbelObject& o, const NimbelObject& striker) {
    o.direction = striker.direction;
    o.x = PointX(striker);
    o.y = PointY(striker);
}

void UpdateBeamRay(NimbelObject& o) {
    int16_t& state = o.objectCounters[0];
    const auto* striker = static_cast<const NimbelObject*>(o.parentObject);
    // 1.
    if (state != kRayClosing) {
        // Nimbel being hurt removes an opening or firing beam at once; a beam that is already
        // closing finishes its shrinking.
        if (o.OwnerHurt()) {
            o.Die();
            return;
        }
        if (striker != nullptr && striker->sequenceIndex != kBeamFire)
            state = kRayClosing;
    }
    // 2. The frame ends when the beam is fully open; a beam that has lost its striker closes in
    // that same frame, and never opens into firing without it (it would be armed with nothing to
    // hold it).
    if (state == kRayOpening) {
        if (striker == nullptr)
            state = kRayClosing;
        else
            Anchor(o, *striker);
        o.scaleY += 0.15f;
        if (o.scaleY > 1.0f) {
            o.scaleY = 1.0f;
            if (state == kRayOpening) {
                state = kRayFiring;
                // The beam is armed only at full height. Its start set the hit count to 0, so the
                // thin ray of the opening serves as a warning.
                o.hitCounter = 20;
                return;
            }
        }
    }
    // 3.
    if (state == kRayFiring) {
        if (o.sequenceElapsed % 2 == 0)
            o.Make(kPatrolBeam, o.x + static_cast<float>(o.direction) * DiceF(960), o.y, o.direction, kFront, 0.0f,
                   0.0f, static_cast<float>(kBeamSpark), 0.0f, true);
        // The beam is placed again on the striker's effect point each frame, because the striker
        // keeps drifting along its ellipse while it fires.
        if (striker != nullptr)
            Anchor(o, *striker);
        if (striker == nullptr || striker->objectCounters[0] == 1)
            state = kRayClosing;
        o.CheckGuardedCount(0);
        // A hit result is left standing for three frames and then cleared, so the beam can
        // register hits again while the opponent stays in it.
        if (o.hitResult != 0 && ++o.objectCounters[1] >= 3) {
            o.objectCounters[1] = 0;
            o.hitResult = 0;
        }
    }
    // 4.
    if (state == kRayClosing) {
        o.hitCounter = 0;
        // From full height, 15 percent less each frame passes 0.01 after 29 frames, and only then
        // does the beam go.
        o.scaleY *= 0.85f;
        if (o.scaleY <= 0.01f) {
            o.Die();
            return;
        }
    }
    o.Animate();
}

void UpdateBeamGlow(NimbelObject& o) {
    // While this counter is 0 the glow depends on its beam and dies without it. Once it is 1 the
    // parent is no longer read, so the glow can finish shrinking after the beam has gone.
    if (o.objectCounters[0] == 0) {
        const CharacterObjectExBase* beam = o.parentObject;
        if (beam == nullptr) {
            o.Die();
            return;
        }
        o.x = beam->x;
        o.y = beam->y;
        if (beam->objectCounters[0] == kRayClosing)
            o.objectCounters[0] = 1;
        // The bit test gives 0 or 2, so the scale flickers between 1.0 and 1.4, two frames each.
        SetScale(o, 1.0f + 0.2f * static_cast<float>(o.sequenceElapsed & 2));
        if (o.OwnerHurt()) {
            o.Die();
            return;
        }
    }
    // The glow that sees its beam close shrinks in that same frame.
    if (o.objectCounters[0] == 1) {
        MultiplyScale(o, 0.85f);
        if (o.scaleX < 0.02f) {
            o.Die();
            return;
        }
    }
    o.Animate();
}

void UpdateBeamSpark(NimbelObject& o) {
    shared_objects::AddScale(o, 0.05f);
    o.rotationZ += 30.0f;
    // The spark takes its height from the beam each frame and so stays on it as the beam drifts;
    // its own motion is along x only, 25 a frame in its facing.
    if (o.parentObject != nullptr)
        o.y = o.parentObject->y;
    if (o.OwnerHurt() || Alpha(o) < 10) {
        o.Die();
        return;
    }
    o.FadeGreenBlue(10, 0);
    o.x += 25.0f * static_cast<float>(o.direction);
    if (o.x > 1380.0f || o.x < -100.0f) {
        o.Die();
        return;
    }
    o.Animate();
}

// ---- 932 ----

enum SwarmSequence : int16_t { kScatter = 0, kSwarmRush = 1, kSwarmKnocked = 3, kSwarmGlow = 5 };

void UpdateSwarmStriker(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    // Scattering and rushing strikers can be knocked away; those already knocked and the glows
    // have higher sequences and are passed over.
    if (s <= 2 && (o.OwnerHurt() || o.life < 0)) {
        o.SetSequence(kSwarmKnocked);
        return;
    }
    if (s == kScatter) {
        o.rotationZ += 30.0f;
        if (o.sequenceElapsed >= 120) {
            o.NextSequence();
            o.layer = kBehind;
            // A striker to the right of Nimbel turns left and one to his left turns right. This is
            // settled before the steering call below.
            o.direction = o.fighter != nullptr && o.x - o.fighter->x > 0.0f ? -1 : 1;
            o.OwnerSound(8);
            o.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
            o.rotationZ = 0.0f;
            return;
        }
        o.SpeedsFrom(o.P(0), o.P(1));
        // The speed loses 5 percent a frame, so the scatter covers about 20 times the starting
        // speed, 160 for a speed of 8, and the striker is almost still when its 120 frames end.
        o.P(1) *= 0.95f;
        o.DirectionalMove();
    } else if (s == kSwarmRush) {
        // The glow is made on the first frame of the rush alone; without this test a new one would
        // be added on each frame.
        if (o.sequenceElapsed == 0)
            o.MakeChild(kSwarmStriker, kFront, 0.0f, 0.0f, static_cast<float>(kSwarmGlow));
        o.CheckGuardedCount(0);
        o.RearmEvery(4);
        o.SpeedsFrom(o.P(0), o.P(1));
        // The rush gains 0.2 a frame up to 15, and the velocity is rebuilt from P(0) and P(1) each
        // time, so a change to either acts on the next frame.
        o.P(1) = std::min(o.P(1) + 0.2f, 15.0f);
        o.DirectionalMove();
        if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -300.0f) {
            o.Die();
            return;
        }
    } else if (s == kSwarmKnocked) {
        o.KnockedAwayFall(20);
    } else if (s == kSwarmGlow) {
        o.UpdateGlow(kSwarmRush, 3.0f, 2.5f);
    }
    // Some of the branches above can end the object inside a helper without returning, so it is
    // checked before it is animated.
    if (!o.Dead())
        o.Animate();
}

}  // namespace

void NimbelObject::StartStoryPatrolObject() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    switch (action) {
        case kRingStriker:
            if (s == kExpanding) {
                // The place where the striker was made becomes the fixed centre of its ring;
                // RingStep overwrites x and y, so it has to be saved here first.
                objectValues[1] = x;
                objectValues[2] = y;
            } else if (s == kRingBurst) {
                hitCounter = 1;
                objectCounters[1] = AtDifficulty(kBurstTime);
                // The halo is sequence 5 of the same action and matches none of the branches here,
                // so it makes no further objects.
                Make(kRingStriker, x, y, direction, kBehind, 0.0f, 0.2f, static_cast<float>(kHalo));
            } else if (s == 6) {
                objectValues[0] = 0.1f * DiceF(100) - 5.0f;
            }
            return;
        case kPatrolStriker:
            if (s == kFlyOut)
                vx = 14.5f;
            else if (s == kDebris)
                SpeedsFrom(P(0), P(1));
            return;
        case kPatrolBeam:
            hitCounter = 1;
            if (s >= 1 && s <= 3) {
                // The glow is made as a child because it follows the beam's position and reads its
                // state through the parent.
                MakeChild(kPatrolBeam, kFront, 0.0f, 0.0f, static_cast<float>(kBeamGlow));
                OwnerSound(23);
                scaleX = 50.0f;
                scaleY = 0.1f;
                // This overrides the 1 set above for the other parts: the ray stays unarmed until
                // UpdateBeamRay has opened it fully.
                hitCounter = 0;
            } else if (s == kBeamSpark) {
                rotationY = 70.0f;
            }
            return;
        case kSwarmStriker:
            if (s == kScatter)
                hitCounter = 4;
            else if (s == kSwarmGlow)
                StartGlow(2.5f);
            return;
        default:
            if (s <= 6)
                StartGatheringSpark(false);
            return;
    }
}

void NimbelObject::UpdateStoryPatrolObject() {
    switch (action) {
        case kRingStriker:
            UpdateRingStriker(*this);
            return;
        case kPatrolStriker:
            UpdatePatrolStriker(*this);
            return;
        case kPatrolBeam:
            // The glow and the spark are picked out by sequence, and what remains, the three looks
            // of the beam, shares one update.
            if (sequenceIndex == kBeamGlow)
                UpdateBeamGlow(*this);
            else if (sequenceIndex == kBeamSpark)
                UpdateBeamSpark(*this);
            else
                UpdateBeamRay(*this);
            return;
        case kSwarmStriker:
            UpdateSwarmStriker(*this);
            return;
        default:
            if (sequenceIndex <= 6)
                GatheringSparkStep();
            // The gathering step may have ended the spark, so it is animated only if it is still
            // there.
            if (!Dead())
                Animate();
            return;
    }
}
