// The objects of Gorbul's normals: the orbs 800 of the B fans and the rising burst with their
// glows, fragments, slowing orbs and fading pieces; the wave shots, puffs, mines, bubbles and
// arcing shots 801 of the C streams; the flashes 848 that ride on his blows and the dash trail of
// 305 with its sparks.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

// 801's other sequences.
constexpr int16_t kPuff = 0;
constexpr int16_t kBubble = 4;
constexpr int16_t kArcingShot = 5;
// 848's sparks of the dash trail.
constexpr int16_t kSpark = 11;

// The flashes bound to one of his blows: where they ride and the actions they live in.
struct BoundFlash {
    int16_t sequence;
    int32_t dx;
    int32_t dy;
    int16_t actions[3];  // 0 ends the list
};
constexpr BoundFlash kBoundFlashes[] = {
    {1, 0, 0, {300}}, {2, 0, 0, {303}},      {3, 30, 120, {301, 320}}, {4, 20, 100, {302, 408, 696}}, {5, 0, 0, {304}},
    {6, 0, 0, {306}}, {7, 0, 0, {307, 418}}, {8, 0, 0, {308}},         {12, 30, 120, {321}},
};

// Null for a sequence outside the table, which lets UpdateFlash go on to the dash trail and the
// sparks.
const BoundFlash* BoundFlashOf(int16_t sequence) {
    for (const BoundFlash& flash : kBoundFlashes)
        if (flash.sequence == sequence)
            return &flash;
    return nullptr;
}

}  // namespace

// ---- 800 ----

void GorbulObject::StartOrb() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    // These orbs start at a tenth of their size and swell in UpdateOrb; the glow is a child
    // because RunGlow reads its parent's position each frame.
    if (In(s, 0, 3)) {
        shared_objects::SetScale(*this, 0.1f);
        CreateChild(kOrb, x, y, kLayerBehind, 0.0f, 0.0f, static_cast<float>(s + kGlows));
    } else if (In(s, 4, 7)) {
        StartFragment();
    } else if (In(s, kSlowingOrbs, 15)) {
        // Slowing orb 15, for example, gets glow 11, and later bursts into fragment 15 - 8 = 7.
        CreateChild(kOrb, x, y, kLayerBehind, 0.0f, 0.0f, static_cast<float>(s - 4));
    }
}

void GorbulObject::StartFragment() {
    // A spin of -5.0 to 4.9 degrees a frame, kept for RunFragment. It is drawn before the size,
    // and swapping the two would change what the shared generator gives each.
    objectValues[0] = Roll(100) * 0.1f - 5.0f;
    // The velocity is set only here, so the drag and the fall in RunFragment can build up from
    // frame to frame.
    AlongAngle();
    shared_objects::SetScale(*this, Roll(10) * 0.1f + 0.5f);
}

void GorbulObject::RunFragment() {
    rotationZ += objectValues[0];
    vx *= 0.97f;
    vy -= 0.15f;
    shared_objects::AddScale(*this, -0.01f);
    if (sequenceElapsed >= 15)
        FadeOut(10);
}

// The glow has no motion of its own: its velocity is zeroed so that the move in TailA leaves it
// where it is put, one step ahead of the parent along the parent's velocity. Its size swings
// between 0.5 and 1.5 once every 60 frames.
void GorbulObject::RunGlow() {
    vx = 0.0f;
    vy = 0.0f;
    if (parentObject == nullptr) {
        Die();
        return;
    }
    x = parentObject->x + static_cast<float>(direction) * parentObject->vx;
    y = parentObject->y + parentObject->vy;
    shared_objects::SetScale(*this, 1.0f + 0.5f * SinDeg(6.0f * static_cast<float>(sequenceElapsed)));
}

void GorbulObject::Burst(int count, int16_t fragmentSequence) {
    Die();
    for (int i = 0; i < count; ++i) {
        // Named locals fix the order of the draws, angle first; as call arguments their order
        // would be unspecified. The speed comes out at 5.0 to 9.9.
        const float angle = Roll(360);
        const float speed = Roll(50) * 0.1f + 5.0f;
        Create(action, x, y, 1, angle, speed, static_cast<float>(fragmentSequence));
    }
}

void GorbulObject::UpdateOrb() {
    // Tested before the burst conditions, so an orb that is struck out leaves no fragments.
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        if (Shatter(0, 4))
            return;
        if (hitResult != 0 || sequenceElapsed >= 120) {
            Burst(4, static_cast<int16_t>(s + 4));
            return;
        }
        // From 0.1 the orb reaches full size in about 45 frames, held to exactly 1 there, then
        // keeps growing at half the rate until it bursts.
        const float scale = scaleX < 1.0f ? std::min(1.0f, scaleX + 0.02f) : scaleX + 0.01f;
        shared_objects::SetScale(*this, scale);
        // The speed cell carries the acceleration, so the velocity has to be rebuilt from it each
        // frame.
        P(1) += 0.2f;
        AlongAngle();
        rotationZ = P(0);
    } else if (In(s, 4, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        RunGlow();
    } else if (In(s, kSlowingOrbs, 15)) {
        if (Shatter(0, 4))
            return;
        if (hitResult != 0 || sequenceElapsed >= 60) {
            Burst(3, static_cast<int16_t>(s - 8));
            return;
        }
        // The speed decays toward zero without reaching it; the 60 frame limit above ends an orb
        // that hits nothing.
        P(1) *= 0.92f;
        AlongAngle();
        rotationZ = P(0);
    } else if (In(s, kFadingPieces, 19)) {
        shared_objects::MultiplyScale(*this, 0.98f);
        if (sequenceElapsed >= 15)
            FadeOut(10);
    }
    // Common end of all looks that did not return above: the bounds test, the move and the step.
    TailA();
}

// ---- 801 ----

void GorbulObject::StartWave() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kWaveShot:
        case kArcingShot:
            // For the wave shot this is the only time the angle sets the velocity; UpdateWave then
            // adds to vx and vy directly. The arcing shot rebuilds its velocity each frame.
            AlongAngle();
            hitCounter = 1;
            return;
        case kMine:
            hitCounter = 3;
            return;
        case kBubble:
            vy = 2.0f;
            return;
        default:
            return;
    }
}

// A wave shot or an arcing shot: its trail, a swelling look, and the end at its first hit that a
// guard below the limit does not give back.
bool GorbulObject::RunShotHead() {
    if (Shatter(0, 4))
        return false;
    if (sequenceElapsed == 0)
        AttachTrail(kTrailPicture, 20.0f, 10, 1, 2);
    // The size swings between 0.7 and 0.9 with a period of 60 frames.
    shared_objects::SetScale(*this, 0.8f + 0.1f * SinDeg(6.0f * static_cast<float>(sequenceElapsed)));
    return true;
}

void GorbulObject::UpdateWave() {
    switch (sequenceIndex) {
        case kPuff:
            shared_objects::AddScale(*this, -0.03f);
            if (!FadeOut(15))
                return;
            break;
        case kWaveShot: {
            if (!RunShotHead())
                return;
            vx += 0.3f;
            const Character* opponent = ownerFighter->Opponent();
            // The shot climbs while it is at or below the point 100 above the opponent and sinks
            // otherwise, by 0.3 a frame up to a speed of 8, so it weaves around that height.
            // Without an opponent it sinks.
            if (opponent != nullptr && y <= opponent->y + 100.0f)
                vy = std::min(vy + 0.3f, 8.0f);
            else
                vy = std::max(vy - 0.3f, -8.0f);
            // Has to run before hitResult is read, since a guarded hit may be given back here.
            CheckGuardedCount(5);
            if (hitResult != 0) {
                Die();
                return;
            }
            break;
        }
        case kRisingSpark:
            if (!FadeOut(13))
                return;
            AlongAngle();
            // AlongAngle overwrites vy, so the lift is gathered in objectValues[0] and added
            // afterwards: 0, then 0.2, then 0.4.
            vy += objectValues[0];
            objectValues[0] += 0.2f;
            break;
        case kMine:
            if (!RunMine())
                return;
            break;
        case kBubble:
            if (!FadeOut(10))
                return;
            shared_objects::MultiplyScale(*this, 0.97f);
            vy += 0.5f;
            break;
        case kArcingShot:
            if (!RunShotHead())
                return;
            CheckGuardedCount(5);
            if (hitResult != 0) {
                Die();
                return;
            }
            P(1) *= 0.98f;
            AlongAngle();
            // Raised before it is used, so the lift is 0.1 in the first frame, 0.2 in the second,
            // and the path bends upward ever faster.
            objectValues[0] += 0.1f;
            vy += objectValues[0];
            break;
        default:
            break;
    }
    TailA();
}

// The mine: it slows to a stop, then drifts toward the opponent; it hits up to three times, again
// on the fourth frame after a hit, and fades once its hits or its time are gone or the attack is
// cast again. False when it ended.
bool GorbulObject::RunMine() {
    // State 0 slows down, 1 drifts toward the opponent, 2 fades out. State 2 is final, as the
    // tests that set it run only in 0 and 1.
    int16_t& state = objectCounters[0];
    if (Shatter(3, 5))
        return false;
    const auto t = static_cast<float>(sequenceElapsed);
    if (state == 0 || state == 1) {
        shared_objects::SetScale(*this, 0.9f + 0.1f * SinDeg(10.0f * t));
        const Gorbul& owner = *fighter;
        const bool castAgain =
            (owner.action == 411 || owner.action == 415) && owner.sequenceIndex == 0 && owner.frameIndex == 0;
        if (hitCounter == 0 || sequenceElapsed >= 150 || castAgain)
            state = 2;
    }
    CheckGuardedCount(0);
    // hitResult stays set after a hit and blocks the next one while objectCounters[1] counts the
    // frames. The fourth clears both, unless no hits are left.
    if (hitResult != 0 && ++objectCounters[1] >= 4 && hitCounter > 0) {
        objectCounters[1] = 0;
        hitResult = 0;
    }
    if (sequenceElapsed % 5 == 0) {
        // The bubbles appear within -35 to +34 of the mine on both axes; dy is drawn first.
        const float dy = Roll(70);
        const float dx = Roll(70);
        Create(kWave, x + dx - 35.0f, y + dy - 35.0f, kLayerBehind, 0.0f, 0.0f, static_cast<float>(kBubble));
    }
    switch (state) {
        case 0:
            // A mine launched at speed 10 would stop after 20 frames; the clamp keeps the speed
            // from turning negative and sending it backward.
            P(1) -= 0.5f;
            if (P(1) <= 0.0f) {
                P(1) = 0.0f;
                state = 1;
            }
            break;
        case 1:
            SteerTowardOpponent(0.0f, 10.0f, 100.0f);
            P(1) = std::min(P(1) + 0.05f, 3.0f);
            break;
        default:
            // Takes away the remaining hits, so a mine that fades because of its age or a new cast
            // no longer strikes.
            hitCounter = 0;
            shared_objects::MultiplyScale(*this, 0.9f);
            if (!FadeOut(15))
                return false;
            break;
    }
    AlongAngle();
    return true;
}

// ---- 848 ----

void GorbulObject::StartFlash() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const Gorbul& owner = *fighter;
    const auto facing = static_cast<float>(direction);
    switch (sequenceIndex) {
        case 3:
            // The tilt takes the sign of the facing, so the flash mirrors when he faces left.
            rotationX = 60.0f * facing;
            return;
        case 4:
            rotationX = 20.0f * facing;
            return;
        case 12:
            rotationX = 70.0f * facing;
            return;
        case kDashTrail:
            // The place is kept as an offset from the owner, so the trail is carried along with
            // him while it also slides ahead on its own speed.
            objectValues[0] = x - owner.x;
            objectValues[1] = y - owner.y;
            vx = 25.0f;
            vy = -3.0f;
            return;
        case kSpark:
            shared_objects::SetScale(*this, Roll(5) * 0.1f + 0.75f);
            return;
        default:
            return;
    }
}

void GorbulObject::UpdateFlash() {
    const Gorbul& owner = *fighter;
    const int16_t s = sequenceIndex;
    if (const BoundFlash* bound = BoundFlashOf(s)) {
        FollowOwner(bound->dx, bound->dy);
        const bool inAction =
            std::find(std::begin(bound->actions), std::end(bound->actions), owner.action) != std::end(bound->actions);
        // Frame 0 returns whenever he enters a new sequence, so the flash does not outlast the
        // sequence it belongs to. It must therefore be spawned after frame 0.
        if (!inAction || owner.frameIndex == 0) {
            Die();
            return;
        }
    } else if (s == kDashTrail) {
        int16_t& state = objectCounters[0];
        if (state == 0) {
            if (sequenceElapsed % 2 == 0) {
                const float dy = Roll(60);
                const float dx = Roll(60);
                Create(kFlash, x + dx - 30.0f, y + dy - 30.0f, 1, 0.0f, 0.0f, static_cast<float>(kSpark));
            }
            direction = owner.direction;
            // The speed runs 23, 21, down to 1 and then 0, so the trail gains 144 on him in his
            // facing direction before it only rides along.
            vx = std::max(vx - 2.0f, 0.0f);
            vy = std::min(vy + 0.2f, 0.0f);
            objectValues[0] += static_cast<float>(direction) * vx;
            objectValues[1] += vy;
            x = owner.x + objectValues[0];
            y = owner.y + objectValues[1];
            if (owner.action != 305)
                state = 1;
        } else {
            shared_objects::MultiplyScale(*this, 0.9f);
            // The state doubles as the fade counter: it enters at 1 and passes 15 on the fifteenth
            // frame. The trail stays where it was left, since no position is written here.
            if (++state > 15) {
                Die();
                return;
            }
        }
    } else if (s == kSpark) {
        vy += 0.35f;
        shared_objects::MultiplyScale(*this, 0.98f);
        if (!FadeOut(12))
            return;
        // Moved by hand, because the frame end below only steps the animation and applies no
        // velocity.
        y += vy;
    }
    // The frame end: still while he is in hit-stop.
    if (owner.hitStop != 0)
        return;
    if (!Step())
        return;
    // Sequence 12 is a bound flash of its own, so a spark whose sequence 11 runs on into it has to
    // end here.
    const bool entered12 = sequenceIndex == 12 && shared_objects::SequenceJustBegun(*this);
    // Checked after the step: being back at the very start of a frame list means the animation has
    // played through, so these looks run once instead of looping.
    const bool wrapped = sequenceIndex <= 9 && frameIndex == 0 && frameTimer == 0;
    if (entered12 || wrapped)
        Die();
}
