// Elbrin's shots and their shards: the bullets 800 (one hit, its muzzle flash 1), 801 (six hits,
// shedding sparkles and rings), 802 (one hit, and the falling block 7 that shatters on the floor
// into a fan of bullets), their fragments (2 floating, 3 spinning, 4 and 5 bouncing, 6 slowing);
// the emitters 805 (three hits, slowing, sowing puffs and motes) and 806 (homing, sowing puffs
// that burst and delayed bursts into hitting flashes); the balls 807 and 808 held on his effect
// point while they grow and then thrown in an arc, bursting below the floor line into bouncing
// shards. 803, 804 and 809 have start values only (nothing of his spawns them).
//
// Fields: V0 the spin, V1 the floating shards' fall (805..808: the puffs' final scale), C0 the
// bouncing shards' fading frame and the multi-hit re-arm count.
#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"

using namespace elbrin_ids;

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::kLayerBehind;

constexpr int16_t kMultiBullet = 801;
constexpr int16_t kBlockBullet = 802;
constexpr int16_t kHeldBall = 807;
constexpr int16_t kThrownBall = 808;
constexpr int32_t kSoundBurst = 1;
constexpr int32_t kSoundThrow = 3;
constexpr int32_t kSoundBallBurst = 4;
// The tests are a strict greater-than, so a bullet whose frameTimer stands at exactly 180 still
// flies on and one at 181 bursts.
constexpr int32_t kLongestFrame = 180;

}  // namespace

// Standing exactly at floor height counts as contact. UpdateFlyingBall uses a strict less-than
// instead, so a thrown ball exactly at floor height does not burst yet.
bool ElbrinObject::BelowOrOnFloor() const {
    return y <= GetFloorHeight();
}

// P(0) is the flight angle and P(1) the speed. Objects that change their speed over time edit P(1)
// and call this again each frame, so anything to be added on top of the flight, such as a gathered
// fall, has to be applied after this call.
void ElbrinObject::FlyAlongParams() {
    SetVelocityByAngle(P(0), P(1));
}

// The fragments keep this bullet's own action, so StartBulletSequence sets them up: 2 of sequence
// 4, 3 of sequence 5 and 3 of sequence 6, eight in all.
void ElbrinObject::BurstIntoFragments() {
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(kSoundBurst);
    shared_objects::End(*this);
    for (const auto& [sequence, count] : {std::pair{4, 2}, std::pair{5, 3}, std::pair{6, 3}})
        for (int i = 0; i < count; ++i) {
            // Angle and speed are drawn in separate statements because C++ leaves the evaluation
            // order of call arguments open. Drawing both inside the call could swap the two draws
            // between builds.
            const float angle = DiceF(360);
            const float speed = DiceF(10);
            CreateAt(action, x, y, angle, speed, static_cast<float>(sequence));
        }
}

// Leaves the spin in V0, which the update code adds to rotationZ each frame, and sets a scale from
// `least` upward. With (10, 0.8f, 40) the scale lies between 0.8 and just under 1.2.
void ElbrinObject::StartRandomSpin(uint32_t spinSpread, float least, uint32_t scaleSpread) {
    rotationZ = DiceF(360);
    // Half the spread is taken off so that the spin can go either way: a spread of 10 turns a draw
    // of 2 into -3 and a draw of 8 into 3. The cast keeps the subtraction signed, since an
    // unsigned half would wrap on small draws.
    objectValues[0] = static_cast<float>(Dice(spinSpread) - static_cast<int32_t>(spinSpread / 2));
    const float scale = least + DiceF(scaleSpread) * 0.01f;
    shared_objects::SetScale(*this, scale);
}

// The velocity is taken from the parameters here and not again in the bouncing updates. That lets
// gravity and the bounces build up in vx and vy; calling FlyAlongParams each frame would wipe them
// out.
void ElbrinObject::StartBouncingShard(float least, uint32_t scaleSpread) {
    FlyAlongParams();
    rotationZ = DiceF(360);
    objectValues[0] = static_cast<float>(Dice(12) - 6);
    // The frame at which a bullet's shard begins to fade, drawn per shard so that a burst does not
    // vanish all at once. UpdateBouncingShard does not read it and fades from its first frame.
    objectCounters[0] = static_cast<int16_t>(Dice(10));
    const float scale = least + DiceF(scaleSpread) * 0.01f;
    shared_objects::SetScale(*this, scale);
}

// Tests before it subtracts, so the last faint frame is still shown. With (11, 10) an alpha of 15
// becomes 5 and the call returns true; the next call finds 5 below 11, ends the object and returns
// false. Keep `below` at least as large as `step`, or alpha can drop under zero.
bool ElbrinObject::FadeAt(int32_t below, int32_t step) {
    if (shared_objects::Alpha(*this) < below) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - step);
    return true;
}

bool ElbrinObject::ShrinkAndFade(float factor, int32_t below, int32_t step) {
    shared_objects::MultiplyScale(*this, factor);
    return FadeAt(below, step);
}

// Grows and fades in place on its parent. Without a parent it stays at its last position and still
// fades out. A false return means FadeAt has ended it, and the position is then left alone.
bool ElbrinObject::GrowOnParent(float growth) {
    shared_objects::AddScale(*this, growth);
    if (!FadeAt(11, 10))
        return false;
    if (parent != nullptr) {
        x = parent->x;
        y = parent->y;
    }
    return true;
}

// Returns false for actions outside the shot range, leaving them unhandled. 803, 804 and 809 are
// finished here with fixed values; the rest go by sequence to one of the two start methods.
bool ElbrinObject::StartShotObject() {
    if (action < kBullet || action > 809)
        return false;
    if (action == 803) {
        pivotOffsetX = -40.0f;
        hitCounter = 10;
        return true;
    }
    if (action == 804) {
        hitCounter = 1;
        return true;
    }
    if (action == 809) {
        shared_objects::SetScale(*this, P(1));
        shared_objects::SetAlpha(*this, 128);
        shared_objects::EnterChosenSequence(*this);
        rotationZ = P(0);
        return true;
    }
    // Has to come before the start methods, because both of them switch on sequenceIndex.
    shared_objects::EnterChosenSequence(*this);
    if (action <= kBlockBullet)
        StartBulletSequence();
    else
        StartEmitterSequence();
    return true;
}

void ElbrinObject::StartBulletSequence() {
    switch (sequenceIndex) {
        case 7:
            if (action == kBlockBullet) {
                // UpdateFallingBlock does not recompute the velocity, so this one call fixes the
                // block's whole fall. The early return also keeps it from taking the hit count and
                // rotation of a flying bullet.
                FlyAlongParams();
                return;
            }
            [[fallthrough]];
        case 0:
            hitCounter = action == kMultiBullet ? 6 : 1;
            rotationZ = P(0);
            if (action != kMultiBullet)
                shared_objects::SetScale(*this, 0.9f + DiceF(20) * 0.01f);
            return;
        case 1:
            // For 801 this sequence is a ring seen at a tilt: it starts at a tenth of its size,
            // and UpdateBullet adds 0.1 to its scale each frame while it fades. The other bullets
            // use the sequence as a shrinking flash.
            if (action == kMultiBullet) {
                shared_objects::SetScale(*this, 0.1f);
                rotationX = P(0);
                rotationY = 70.0f;
                return;
            }
            rotationZ = DiceF(360);
            if (action == kBullet) {
                // Two sets of sparks leave the muzzle flash: six slow ones of sequence 2 that
                // float, then six faster ones of sequence 6 that brake hard. 801 and 802 flashes
                // do not scatter any.
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    const auto speed = static_cast<float>(2 + Dice(5));
                    CreateAt(kBullet, x, y, angle, speed, 2.0f);
                }
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    const auto speed = static_cast<float>(6 + Dice(12));
                    CreateAt(kBullet, x, y, angle, speed, 6.0f);
                }
            }
            return;
        case 2:
            StartRandomSpin(10, 0.8f, 40);
            return;
        case 3:
        case 6:
            StartRandomSpin(6, 0.7f, 60);
            return;
        case 4:
        case 5:
            StartBouncingShard(0.8f, 40);
            return;
        default:
            return;
    }
}

void ElbrinObject::StartEmitterSequence() {
    const bool ball = action == kHeldBall || action == kThrownBall;
    switch (sequenceIndex) {
        case 0:
            if (action == kEmitter)
                hitCounter = 3;
            // A ball gets no velocity at the start, because UpdateHeldBall places it on its owner
            // each frame and sets vx and vy at the moment of the throw.
            if (ball)
                hitCounter = 1;
            else
                FlyAlongParams();
            return;
        case 1:
        case 2: {
            // A puff begins at no size and keeps its final scale in V1. UpdateEmitter and
            // UpdateHomingEmitter add 0.2 a frame up to that value, so one with a final scale of
            // 1.0 is full-grown after five steps.
            shared_objects::SetScale(*this, 0.0f);
            rotationZ = DiceF(360);
            objectValues[0] = static_cast<float>(Dice(4) - 2);
            const float least = action == kEmitter ? 0.5f : 1.0f;
            objectValues[1] = least + DiceF(15) * 0.1f;
            return;
        }
        case 3:
            // In 806 this flash can hit, so it needs a hit of its own; UpdateHomingEmitter takes
            // it back after the first frames.
            if (action == kHomingEmitter)
                hitCounter = 1;
            if (ball)
                StartRandomSpin(10, 0.7f, 60);
            else
                StartRandomSpin(10, 0.8f, 40);
            return;
        case 4:
            StartRandomSpin(6, 0.7f, 60);
            return;
        case 6:
        case 7:
            if (action != kEmitter)
                StartBouncingShard(0.8f, 80);
            return;
        default:
            return;
    }
}

// True means that the action belongs here, not that the object is still alive. Only the bullets go
// through PassesDeathTests; the emitters and balls make their own tests against the stage margins
// in their flying sequences.
bool ElbrinObject::UpdateShotObject() {
    switch (action) {
        case kBullet:
        case kMultiBullet:
        case kBlockBullet:
            if (PassesDeathTests())
                UpdateBullet();
            return true;
        case kEmitter:
            UpdateEmitter();
            return true;
        case kHomingEmitter:
            UpdateHomingEmitter();
            return true;
        case kHeldBall:
        case kThrownBall:
            UpdateBall();
            return true;
        default:
            return false;
    }
}

void ElbrinObject::UpdateBullet() {
    const int16_t s = sequenceIndex;
    if (s == 0 && action == kMultiBullet) {
        UpdateMultiBullet();
        return;
    }
    if (s == 0 || (s == 7 && action == kBullet)) {
        if (ShatterIfOwnerHurt(0, 0, 3)) {
            shared_objects::End(*this);
            return;
        }
        FlyAlongParams();
        // Raised after the velocity is set, so the gain counts from the next frame: a bullet at
        // speed 10 moves at 10 now and at 10.25 next.
        P(1) += 0.25f;
        // The floor test is limited to 800. The fan from UpdateFallingBlock is made of 802 bullets
        // created at or below floor height, and they would burst on their first update if they
        // were tested too.
        if (frameTimer > kLongestFrame || hitResult != 0 || (action == kBullet && BelowOrOnFloor())) {
            BurstIntoFragments();
            return;
        }
        MoveAndStep();
        return;
    }
    if (s == 7) {
        UpdateFallingBlock();
        return;
    }
    switch (s) {
        case 1:
            if (action == kMultiBullet) {
                shared_objects::AddScale(*this, 0.1f);
                rotationZ += 8.0f;
                if (!Fade(15))
                    return;
            } else {
                shared_objects::MultiplyScale(*this, 0.85f);
                if (!Fade(25))
                    return;
            }
            break;
        case 2:
            if (!FloatFragment(1.005f, action == kBlockBullet ? 0.25f : 1.0f, 0.05f))
                return;
            break;
        case 3:
        case 6:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            shared_objects::MultiplyScale(*this, 0.98f);
            FlyAlongParams();
            // Sequence 6 brakes harder than 3: after ten frames a speed of 10 is down to about
            // 3.5, against about 6 for sequence 3.
            P(1) *= s == 3 ? 0.95f : 0.9f;
            if (!Fade(10))
                return;
            break;
        case 4:
        case 5:
            rotationZ += objectValues[0];
            vy -= 0.5f;
            if (!BounceFragment(10, sequenceElapsed >= objectCounters[0]))
                return;
            break;
        default:
            break;
    }
    MoveAndStep();
}

// FlyAlongParams rewrites the velocity each frame, so the fall has to be gathered in V1 and added
// afterwards. `riseShare` scales just the vertical part of the flight and leaves the fall
// untouched. V1 stops at -5, which caps the sinking speed that the fall contributes.
bool ElbrinObject::FloatFragment(float growth, float riseShare, float fallStep) {
    rotationZ += objectValues[0];
    objectValues[0] *= 0.95f;
    shared_objects::MultiplyScale(*this, growth);
    FlyAlongParams();
    vy *= riseShare;
    P(1) *= 0.95f;
    vy += objectValues[1];
    objectValues[1] = std::max(-5.0f, objectValues[1] - fallStep);
    return Fade(5);
}

bool ElbrinObject::BounceFragment(int32_t fade, bool fading) {
    // Only a falling shard is turned round. Without the test on vy, one still under the floor
    // after its bounce would be flipped downward again on the next frame. A shard landing with vy
    // -8 and vx 4 leaves with 6 and 2.
    if (vy < 0.0f && BelowOrOnFloor()) {
        vy *= -0.75f;
        vx *= 0.5f;
    }
    return !fading || Fade(fade);
}

// The bullet speeds up by 0.75 a frame to 22.5 at most, but a contact drags it down to 3, so it
// lingers on the opponent while its hits are spent one after another.
void ElbrinObject::UpdateMultiBullet() {
    if (ShatterIfOwnerHurt(0, 2, 2)) {
        shared_objects::End(*this);
        return;
    }
    FlyAlongParams();
    P(1) = std::min(22.5f, P(1) + 0.75f);
    // A guard re-arms it before the contact test below, so a guarded bullet keeps its speed.
    CheckGuardedCount(0);
    // Emptying the hit count makes the burst test at the end of this method succeed in the same
    // frame.
    if (hitResult == 4)
        hitCounter = 0;
    if (hitResult != 0 && hitResult != 4)
        P(1) = 3.0f;
    // Re-arms the bullet on the second frame of a contact: the first raises C0 to 1, the second to
    // 2, which clears both C0 and hitResult. With no hits left nothing is cleared and the bullet
    // bursts below.
    if (hitResult != 0 && hitCounter > 0 && ++objectCounters[0] >= 2) {
        objectCounters[0] = 0;
        hitResult = 0;
    }
    if (sequenceElapsed % 4 == 0) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(10 + Dice(8));
        CreateAt(kMultiBullet, x, y, angle, speed, 3.0f);
    }
    // The ring is handed the flight angle, which its start code puts into rotationX rather than
    // into a direction of travel.
    if (sequenceElapsed % 5 == 0)
        CreateAt(kMultiBullet, x, y, P(0), static_cast<float>(sequenceElapsed * 6), 1.0f);
    if (sequenceElapsed % 3 == 0) {
        const float angle = DiceF(360);
        const float speed = DiceF(8);
        CreateAt(kMultiBullet, x, y, angle, speed, 2.0f);
    }
    if (frameTimer > kLongestFrame || hitCounter <= 0 || BelowOrOnFloor()) {
        BurstIntoFragments();
        return;
    }
    MoveAndStep();
}

// 802, sequence 7: the block falls on its straight line and shatters on the floor into a flash,
// a fan of five bullets centred on the way back up, and two rings of twelve fragments.
void ElbrinObject::UpdateFallingBlock() {
    if (ShatterIfOwnerHurt(0, 2, 3)) {
        shared_objects::End(*this);
        return;
    }
    if (y > GetFloorHeight()) {
        MoveAndStep();
        return;
    }
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(kSoundBurst);
    CreateAt(kBlockBullet, x, y, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 5; ++i) {
        const float turn = DiceF(8);
        const float speed = 17.5f + DiceF(6);
        // The fan mirrors the fall about the horizontal, with 10 degrees between bullets and a
        // jitter of up to 4 either way. For P(0) of 60 the centres run from -40 at i = 0 through
        // -60 at i = 2 to -80 at i = 4.
        const float angle = 20.0f - P(0) - 10.0f * static_cast<float>(i) + turn - 4.0f;
        CreateAt(kBlockBullet, x, y, angle, speed, 0.0f);
    }
    for (int i = 0; i < 12; ++i) {
        const auto angle = static_cast<float>(30 * i + Dice(8) - 4);
        // The sine splits the ring in depth so that it seems to surround the impact: near 90
        // degrees a fragment is drawn in front, near 270 behind.
        const int32_t layer = SinDeg(-angle) < 0.0f ? kLayerFront : kLayerBehind;
        shared_objects::Spawn(*this, kBlockBullet, x, y, direction, layer, angle, 25.0f, 2.0f);
    }
    for (int i = 0; i < 12; ++i) {
        const auto angle = static_cast<float>(-Dice(180));
        const auto speed = static_cast<float>(10 + Dice(15));
        CreateAt(kBlockBullet, x, y, angle, speed, 3.0f);
    }
    shared_objects::End(*this);
}

// 805..808, sequence 4: the floating mote.
bool ElbrinObject::FloatMote() {
    // From zero the gathered fall reaches its limit of -5 after 50 frames, twice as soon as with
    // the 0.05 step of the bullets' floating shards.
    return FloatFragment(1.005f, 1.0f, 0.1f);
}

// A puff of 805 or 806 at (x - 30 + a draw below 60, y - 30 + another): sequence 2 on a first draw
// of 50 or less, else 1; the draws in the order: the sequence's, the height's, the reach's. The
// place is summed left to right, x - 30 first: floats summed in another order can round apart.
void ElbrinObject::SowPuff() {
    const float sequence = Dice(100) <= 50 ? 2.0f : 1.0f;
    const float dy = DiceF(60);
    const float dx = DiceF(60);
    CreateAt(action, x - 30.0f + dx, y - 30.0f + dy, 0.0f, 0.0f, sequence);
}

void ElbrinObject::UpdateEmitter() {
    switch (sequenceIndex) {
        case 0: {
            if (hitResult == 5 || ShatterIfOwnerHurt(0, 1, 4)) {
                shared_objects::End(*this);
                return;
            }
            // Braking comes before FlyAlongParams here, so the lower speed already counts this
            // frame. It also sets the emitter's life, which ends at a speed of 3 or less: starting
            // from 20, that is the 23rd update.
            P(1) *= 0.92f;
            FlyAlongParams();
            if (sequenceElapsed % 3 == 0)
                SowPuff();
            if (sequenceElapsed % 4 == 0) {
                const float angle = DiceF(360);
                const float speed = 5.0f + DiceF(50) * 0.1f;
                CreateAt(kEmitter, x, y, angle, speed, 4.0f);
            }
            if (CheckGuardedCount(10)) {
                shared_objects::End(*this);
                return;
            }
            if (hitResult == 4) {
                hitCounter = 0;
            } else if (hitResult != 0 && ++objectCounters[0] >= 10) {
                hitResult = 0;
                objectCounters[0] = 0;
            }
            const bool outside = x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f;
            if (outside || sequenceElapsed > 45 || hitCounter <= 0 || P(1) <= 3.0f) {
                shared_objects::End(*this);
                return;
            }
            MoveAndStep();
            return;
        }
        case 1:
        case 2:
            // For its first 40 frames the puff grows to its final scale and holds it; after that
            // it sinks, spins and fades.
            if (sequenceElapsed < 40) {
                shared_objects::SetScale(*this, std::min(objectValues[1], scaleX + 0.2f));
            } else {
                vy -= 0.3f;
                rotationZ += objectValues[0];
                if (!Fade(16))
                    return;
            }
            MoveAndStep();
            return;
        case 3:
            shared_objects::MultiplyScale(*this, 0.65f);
            if (Fade(40))
                Step();
            return;
        case 4:
            if (FloatMote())
                MoveAndStep();
            return;
        default:
            Step();
            return;
    }
}

// The flying part has no limit on time or speed: unless it is shot down or shattered, it goes on
// sowing until it leaves the stage margins. Its puffs burst into bouncing shards, and its sequence
// 5 objects wait 40 frames before they turn into flashes.
void ElbrinObject::UpdateHomingEmitter() {
    switch (sequenceIndex) {
        case 0:
            if (hitResult == 5 || ShatterIfOwnerHurt(0, 2, 5)) {
                shared_objects::End(*this);
                return;
            }
            SteerTowardOpponent(0.0f, 1.0f, 100.0f);
            FlyAlongParams();
            if (sequenceElapsed % 3 == 0) {
                SowPuff();
                const float angle = DiceF(360);
                const float speed = 10.0f + DiceF(100) * 0.1f;
                CreateAt(kHomingEmitter, x, y, angle, speed, 4.0f);
            }
            if (sequenceElapsed % 2 == 0)
                CreateAt(kHomingEmitter, x, y, 0.0f, 0.0f, 5.0f);
            if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f) {
                shared_objects::End(*this);
                return;
            }
            MoveAndStep();
            return;
        case 1:
        case 2:
            // Two ways lead to the burst below: reaching frame 40, or ShatterIfOwnerHurt returning
            // true before that. From frame 40 on the call is skipped by the short-circuit.
            if (sequenceElapsed < 40 && !ShatterIfOwnerHurt(0, 0, 0)) {
                shared_objects::SetScale(*this, std::min(objectValues[1], scaleX + 0.2f));
                MoveAndStep();
                return;
            }
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(kSoundBurst);
            shared_objects::End(*this);
            for (const auto& [sequence, least, spread] : {std::tuple{6.0f, 3, 3u}, std::tuple{6.0f, 3, 3u},
                                                          std::tuple{7.0f, 4, 4u}, std::tuple{7.0f, 4, 4u}}) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(least + Dice(spread));
                CreateAt(kHomingEmitter, x, y, angle, speed, sequence);
            }
            return;
        case 3:
            shared_objects::AddScale(*this, 0.1f);
            // The flash can be seen for longer than it can hit: its hit is withdrawn from elapsed
            // frame 2 on, while it keeps growing and fading.
            if (sequenceElapsed >= 2)
                hitCounter = 0;
            if (Fade(40))
                Step();
            return;
        case 4:
            if (FloatMote())
                MoveAndStep();
            return;
        case 5:
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                shared_objects::End(*this);
                return;
            }
            if (sequenceElapsed >= 40) {
                shared_objects::End(*this);
                CreateAt(kHomingEmitter, x, y, DiceF(360), 0.0f, 3.0f);
                for (int i = 0; i < 3; ++i) {
                    const float angle = DiceF(360);
                    const auto speed = static_cast<float>(6 + Dice(4));
                    CreateAt(kHomingEmitter, x, y, angle, speed, 4.0f);
                }
                return;
            }
            Step();
            return;
        case 6:
        case 7:
            UpdateBouncingShard();
            return;
        default:
            Step();
            return;
    }
}

// 806..808, sequences 6 and 7.
void ElbrinObject::UpdateBouncingShard() {
    rotationZ += objectValues[0];
    vy -= 0.2f;
    // Passing true starts the fade at once, and a false return means that the shard has faded out
    // and must not be moved any more.
    if (BounceFragment(15, true))
        MoveAndStep();
}

void ElbrinObject::UpdateBall() {
    switch (sequenceIndex) {
        case 0:
            UpdateHeldBall();
            return;
        case 1:
        case 2:
            UpdateFlyingBall();
            return;
        case 3:
            // The same arithmetic as FloatFragment(0.95f, 1.0f, 0.05f), except that it fades by 10
            // instead of 5. A change to the floating motion there does not reach this copy.
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            shared_objects::MultiplyScale(*this, 0.95f);
            FlyAlongParams();
            P(1) *= 0.95f;
            vy += objectValues[1];
            objectValues[1] = std::max(-5.0f, objectValues[1] - 0.05f);
            if (Fade(10))
                MoveAndStep();
            return;
        case 4:
            if (FloatMote())
                MoveAndStep();
            return;
        case 6:
        case 7:
            UpdateBouncingShard();
            return;
        default:
            Step();
            return;
    }
}

// 807, 808 held on his effect point, growing, until his throw lets them go.
void ElbrinObject::UpdateHeldBall() {
    CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        shared_objects::End(*this);
        return;
    }
    if (action == kThrownBall) {
        if (sequenceElapsed % 6 == 0) {
            const float angle = DiceF(360);
            const CharacterFrameData* own = CurrentFrameData();
            // The spawn point's offset in the frame data is for an unscaled sprite, so it is
            // multiplied by scaleY to keep the motes at the same spot of the growing ball. Without
            // frame data they start at the ball's own position.
            const float down = own != nullptr ? static_cast<float>(own->frameParams[2 * kFrameSpawnPoint + 1]) : 0.0f;
            CreateAt(kThrownBall, x, y - down * scaleY, angle, 2.0f, 4.0f);
        }
        // 808 may be held through either of two owner actions but is dropped once he reaches
        // sequence 3; 807 below is tied to action 412 alone. Leaving those actions before the
        // throw ends the ball without a burst.
        if ((owner->action != 412 && owner->action != 416) || owner->sequenceIndex == 3) {
            shared_objects::End(*this);
            return;
        }
    } else if (owner->action != 412) {
        shared_objects::End(*this);
        return;
    }
    shared_objects::AddScale(*this, 0.05f);
    x = OwnerPointX();
    y = OwnerPointY();
    // Any game frame of his throwing frame: a hit-stop of the held ball can keep it from seeing
    // the frame's first one.
    const auto ownerAt = [owner](int16_t sequence, int16_t frame) { return owner->AtFrame(sequence, frame); };
    if (action == kHeldBall) {
        // The low throw, which goes on in sequence 1. Against a gravity of 0.5 a frame it climbs
        // for 35 frames; the high throw below, in sequence 2, climbs for 70 and covers half the
        // ground per frame.
        if (ownerAt(0, 4)) {
            NextSequence();
            owner->PlayCharacterSE(kSoundThrow);
            vx = 5.0f;
            vy = 17.5f;
            return;
        }
        if (ownerAt(4, 2)) {
            SetSequence(2);
            owner->PlayCharacterSE(kSoundThrow);
            vx = 2.5f;
            vy = 35.0f;
            return;
        }
    } else if (ownerAt(2, 1)) {
        owner->PlayCharacterSE(kSoundThrow);
        NextSequence();
        // His own velocity is added, so a ball let go while he moves carries his motion along.
        vx = owner->vx + 7.5f;
        vy = owner->vy + 10.0f;
        return;
    }
    // Step rather than MoveAndStep, because the position has just been copied from his effect
    // point.
    Step();
}

// 807, 808 thrown: their box grows with them; they burst below the floor line, with their hit
// used up, or shot down.
void ElbrinObject::UpdateFlyingBall() {
    if (hitResult == 5 || ShatterIfOwnerHurt(0, 2, 5)) {
        shared_objects::End(*this);
        return;
    }
    // Means action 807, not that the ball is still in his hand: by now both kinds have been
    // thrown. It selects the spin, the shape of the box and the gravity.
    const bool held = action == kHeldBall;
    if (held)
        rotationZ -= 12.0f;
    CheckGuardedCount(0);
    const auto turn = static_cast<int16_t>(TruncToInt(P(0)));
    // 807 has a square box centred on its position, reaching 30 each way at scale 1.5. The box of
    // 808 has one edge at the position and extends 50 x scaleY to one side of it.
    if (held) {
        const int32_t s = TruncToInt(20.0f * scaleX);
        SetExtraHitBox(-s, s, s, -s, turn, 0, 0);
    } else {
        SetExtraHitBox(TruncToInt(-25.0f * scaleX), TruncToInt(-50.0f * scaleY), TruncToInt(25.0f * scaleX), 0,
                       turn, 0, 0);
    }
    if (y < GetFloorHeight() || hitCounter <= 0 || life <= -1000) {
        BurstBall();
        return;
    }
    if (sequenceElapsed % 4 == 0) {
        const float angle = DiceF(360);
        const float speed = 2.0f + DiceF(10) * 0.1f;
        CreateAt(action, x, y, angle, speed, 4.0f);
    }
    if (sequenceElapsed % 5 == 0) {
        const float angle = DiceF(360);
        const float speed = 10.0f + DiceF(100) * 0.1f;
        CreateAt(action, x, y, angle, speed, 3.0f);
    }
    // There is no upper limit here, unlike in the emitters. The high throw of 807 climbs about
    // 1200 above its release point, so a limit at 1000 would remove it before it came down.
    if (x > 1380.0f || x < -100.0f || y < -100.0f) {
        shared_objects::End(*this);
        return;
    }
    vy -= held ? 0.5f : 0.75f;
    MoveAndStep();
}

// Four pairs of bouncing shards, each pair shaking the camera.
void ElbrinObject::BurstBall() {
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(kSoundBallBurst);
    // 808's shards start 24 x its scale higher, added after the shard's own reach.
    const float lift = action == kThrownBall ? 24.0f * scaleY : 0.0f;
    // Each round makes one shard of sequence 6 and one of 7 with the ball's own action, so
    // StartEmitterSequence sends both to StartBouncingShard. The object is ended after the loop,
    // once its position, scale and direction have been read.
    for (int i = 0; i < 4; ++i) {
        for (const float sequence : {6.0f, 7.0f}) {
            const auto angle = static_cast<float>(-Dice(180));
            const auto speed = static_cast<float>(8 + Dice(6));
            const float reach = 3.0f * speed * CosDeg(-angle);
            CreateAt(action, x + static_cast<float>(direction) * reach, y + reach + lift, angle, speed, sequence);
        }
        ShakeCamera(3.0f);
    }
    shared_objects::End(*this);
}
