// Hollen's objects of her fourth move slot, which hold her cooldown B while they stand.
//   825 the sphere's post of 560..563: 0 rising, 1 standing (it raises the sphere 100 above itself
//       as it begins), 2 fading; 3..5 the sphere by card 103's level, which takes hits for her and
//       bursts (particles 6, burst particles 848 near the floor, and from level 1 thrown pieces 8
//       that land into 9).
//   826 the rush of 565/566: 0 rising beside her, 1 and 2 rushing along the floor with its hit
//       zone 4 (5 spinning), 3 stopping.
//   827 the buried trap of 570/571: 0 and 1 up and down, 2 sinking 200 below the floor (clipped
//       at the floor by the mask 995), 3 waiting there with its markers 6 until the opponent comes
//       near or its time is up, 4 (10 from level 3, with its orbiting pieces 11) erupting, 5 fading;
//       particles 7 and bouncing bits 8, 9.
// The card level L of each is the owner's level of the card at its skillIndex.
// Fields: objectCounters[0] the phase (1 once stopped and fading), objectCounters[1] a second
// phase or re-hit counter, objectCounters[4] a re-hit counter; objectValues[0] a growth or spin,
// objectValues[1] a rising speed.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

constexpr int16_t kFloorMask = 995;
// The length StoppedFade writes each frame, the same at every card level, whereas the running
// phases derive theirs from the level.
constexpr int32_t kStoppedCooldown = 180;

}  // namespace

// Gives the rising sequence 0 its first shape: invisible, a twentieth of its width and three times
// its height. GrowHeld works on from there, so a phase that cuts the rise short has to put the
// scale back to 1 first, or the fade would begin from this sliver.
void HollenObject::StartThinPost() {
    SetAlpha(*this, 0);
    pivotOffsetX = 0.0f;
    pivotOffsetY = 100.0f;
    scaleX = 0.05f;
    scaleY = 3.0f;
}

// The standing phases call this every frame, so both values are written afresh and the cooldown
// gets past this length only once the object stops calling. The margin goes on the remaining time
// alone: the rush at level 0 writes a start of 320 and a remainder of 350. It reads fighter
// unchecked and relies on the test in UpdateSlot3Object.
void HollenObject::HoldCooldownB(int32_t length, int32_t margin) {
    fighter->cooldownBStart = length;
    fighter->cooldownB = length + margin;
}

// Called with true once, as the object starts, and with false on later frames to keep the mask
// under it. Only x follows the object; y stays at the floor, so a body that sinks is cut at the
// floor line instead of taking its mask down with it. Size and direction are set at creation only.
void HollenObject::MaskAtFloor(bool create) {
    if (create) {
        CreateMaskSprite(kFloorMask);
        if (maskSprite) {
            maskSprite->scaleX = 10.0f;
            maskSprite->scaleY = 10.0f;
            maskSprite->direction = direction;
        }
    }
    if (maskSprite) {
        maskSprite->x = x;
        maskSprite->y = GetFloorHeight();
    }
}

// Takes over the whole frame once a stop has set objectCounters[0] to 1. The rush and the trap
// call it first and return on true, so none of their phases run again. The post narrows by a tenth
// a frame while its height grows by a rising step: starting from 0, three frames add 0, 0.05 and
// 0.10. The result of Fade is not needed, since nothing follows it in the frame.
bool HollenObject::StoppedFade() {
    if (objectCounters[0] != 1)
        return false;
    hitCounter = 0;
    scaleX *= 0.9f;
    scaleY += objectValues[0];
    objectValues[0] += 0.05f;
    HoldCooldownB(kStoppedCooldown, 0);
    Fade(10, 10);
    return true;
}

bool HollenObject::StartSlot3Object() {
    switch (action) {
        case kSpherePost:
            skillIndex = 3;
            // This has to come before the switch, which reads the sequence it enters. The sequence
            // is the third value given to Make, as in {a, s, 6.0f}; the first two stay readable as
            // P(0) and P(1).
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    StartThinPost();
                    break;
                case 3:
                case 4:
                case 5:
                    objectValues[0] = 0.7f;
                    SetAlpha(*this, 0);
                    break;
                case 6:
                    rotationZ = DiceF(360);
                    SetScale(*this, 0.75f + DiceF(50) * 0.01f);
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 7:
                    hitCounter = 1;
                    break;
                case 8:
                    hitCounter = 1;
                    // These two values are already velocity components, worked out by the bursting
                    // sphere, unlike the angle and speed the particles of sequence 6 receive.
                    vx = P(0);
                    vy = P(1);
                    break;
                default:
                    break;
            }
            return true;
        case kRushBody:
            skillIndex = 7;
            hitCounter = 99;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                StartThinPost();
            return true;
        case kBuriedTrap:
            skillIndex = 11;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    // UpdateBuriedTrap takes 1 off before each move, so the rise runs 14, 13, 12
                    // and so on down to 0 and tops out 105 above the starting point before the
                    // trap falls back.
                    vy = 15.0f;
                    StartThinPost();
                    MaskAtFloor(true);
                    break;
                case 6:
                    rotationX = 80.0f;
                    SetAlpha(*this, 0);
                    // The value is the trap's elapsed time when it made the marker, so markers
                    // made 20 frames apart start turned by 0, 20, 40 degrees and do not lie
                    // exactly on each other.
                    rotationZ = P(0);
                    break;
                case 7:
                case 8:
                case 9:
                    rotationZ = DiceF(360);
                    // A whole spin from -5 to 4 degrees a frame, so pieces turn either way and one
                    // in ten does not turn.
                    objectValues[0] = static_cast<float>(shared_objects::Dice(10) - 5);
                    SetScale(*this, 0.75f + DiceF(5) * 0.1f);
                    // Sequence 7 is left out because its update works out the velocity anew each
                    // frame from a shrinking P(1).
                    if (sequenceIndex != 7)
                        SetVelocityByAngle(P(0), P(1));
                    break;
                case 11:
                    // The upper half of the orbit counts as the far side and is drawn behind. The
                    // update repeats this test as the angle advances.
                    layer = SinDeg(-P(0)) > 0.0f ? kBehind : kFront;
                    SetScale(*this, 0.5f + DiceF(10) * 0.1f);
                    rotationZ = DiceF(360);
                    MaskAtFloor(true);
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

// True means the action belongs to this slot, even if the object has just died. The null test on
// fighter is made once here, and the three update methods dereference it without testing again.
bool HollenObject::UpdateSlot3Object() {
    if (action != kSpherePost && action != kRushBody && action != kBuriedTrap)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    if (action == kSpherePost)
        UpdateSpherePost();
    else if (action == kRushBody)
        UpdateRushBody();
    else
        UpdateBuriedTrap();
    return true;
}

// ---- 825 ----

void HollenObject::BurstSphere(bool fromFading) {
    fighter->PlayCharacterSE(52);
    for (int i = 0; i < 15; ++i) {
        const float a = DiceF(360);
        // The one draw sets both the speed and the starting distance, ten times the speed, so
        // faster particles also begin farther out: a speed of 3 starts 30 from the centre. A burst
        // caused by the fading post draws from 8 up to below 15 instead of 3 up to below 10.
        const float s = (fromFading ? 8.0f : 3.0f) + DiceF(7);
        Make(kSpherePost, x + static_cast<float>(direction) * 10.0f * s * CosDeg(-a), y + 10.0f * s * SinDeg(-a),
             kFront, {a, s, 6.0f});
    }
    // The sphere sits 100 above its post, so this holds while the post is at most 100 above the
    // floor.
    if (y <= GetFloorHeight() + 200.0f)
        ThrowFloorBurst(x);
}

// Carries the object along by half of her drift for this frame. At speed 4, angle 30 and direction
// 1 that is 1 up and about 1.73 sideways. A drift with no vertical part moves nothing, not even
// sideways. With floorLimit the height is held at the floor, but the sideways part still applies.
void HollenObject::RideHalfDrift(bool floorLimit) {
    const Hollen& owner = *fighter;
    const float rise = SinDeg(owner.driftAngle) * owner.driftSpeed;
    if (owner.driftSpeed == 0.0f || rise == 0.0f)
        return;
    y += 0.5f * rise;
    if (floorLimit && y <= GetFloorHeight())
        y = GetFloorHeight();
    x += 0.5f * static_cast<float>(owner.driftDirection) * CosDeg(owner.driftAngle) * owner.driftSpeed;
}

// The post and its sphere end each other through two signals. The sphere reads the post's sequence
// and bursts once it is above 1; the post reads its own objectCounters[0], which the sphere sets
// to 1 when it bursts from damage or time. Cases that return skip the shared step at the bottom,
// so the tests for a newly begun sequence run only after a real step.
void HollenObject::UpdateSpherePost() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    // Gives 330, 270, 250 and 230 for levels 0 to 3; level 0 stands outside the formula, which
    // would give 290.
    const int32_t length = level == 0 ? 330 : 290 - 20 * level;
    const int16_t s = sequenceIndex;
    switch (s) {
        case 0:
            if (owner.IsInHurtAction()) {
                SetSequence(2);
                // The rise may be cut off while the post is still thin and stretched, and the fade
                // multiplies whatever scale it finds.
                SetScale(*this, 1.0f);
                return;
            }
            GrowHeld();
            HoldCooldownB(length, 0);
            break;
        case 1:
            RideHalfDrift(true);
            SetScale(*this, 1.0f);
            SetAlpha(*this, 255);
            if (owner.IsInHurtAction()) {
                SetSequence(2);
                SetScale(*this, 1.0f);
                return;
            }
            // Set by the sphere when it has burst, so the post fades with it.
            if (objectCounters[0] != 0) {
                SetSequence(2);
                return;
            }
            HoldCooldownB(length, 0);
            break;
        case 2:
            scaleX *= 0.9f;
            scaleY += objectValues[0];
            objectValues[0] += 0.05f;
            HoldCooldownB(length, 0);
            if (!Fade(10, 10))
                return;
            break;
        case 3:
        case 4:
        case 5: {
            // A burst advances the animation and returns, which leaves the sphere one more frame;
            // this test removes it on the next update, before it can burst again.
            if (frameIndex != 0) {
                Die();
                return;
            }
            objectValues[0] = std::min(1.0f, objectValues[0] + 0.05f);
            // The pulse advances 3 degrees a frame, a full beat in 120 frames, with the height a
            // quarter beat ahead of the width: at frame 0 the factors are 1.0 wide and 1.1 high,
            // at frame 30 they are 1.1 and 1.0. Both are multiplied by the growth, which goes from
            // 0.7 to 1 in six frames.
            const auto beat = static_cast<float>(3 * sequenceElapsed);
            scaleX = (1.0f + 0.1f * SinDeg(beat)) * objectValues[0];
            scaleY = (1.0f + 0.1f * SinDeg(beat + 90.0f)) * objectValues[0];
            SetAlpha(*this, std::min(255, Alpha(*this) + 20));
            // Must stay ahead of the lines below, which read the post's position and sequence.
            if (parentObject == nullptr) {
                BurstSphere(false);
                NextFrame();
                return;
            }
            x = parentObject->x;
            y = parentObject->y + 100.0f;
            if (parentObject->sequenceIndex > 1) {
                BurstSphere(true);
                NextFrame();
                return;
            }
            // P(1) is the damage the sphere can take, and life counts down to its negative: at
            // level 0 it bursts at -1500 or lower.
            if (life <= -static_cast<int32_t>(P(1))) {
                BurstSphere(false);
                parentObject->objectCounters[0] = 1;
                NextFrame();
                return;
            }
            if (!Step())
                return;
            // The first frame of the animation has run out, so the sphere's time is up. Only this
            // ending throws pieces, and only from level 1; a sphere broken by hits, or one that
            // lost its post, throws none.
            if (frameIndex == 1 && frameTimer == 0) {
                parentObject->objectCounters[0] = 1;
                BurstSphere(false);
                if (level >= 1) {
                    const bool eight = level >= 3;
                    const int pieces = eight ? 8 : 6;
                    for (int k = 0; k < pieces; ++k) {
                        // Eight pieces are 45 degrees apart and offset by half a step, six are 60
                        // apart starting level. The six get 5 added to their upward speed, so even
                        // the lower ones rise first: at -60 degrees the speed is 1 sideways and
                        // -1.73 + 5 = 3.27 up. The eight get no lift, and the lower four start
                        // downward.
                        const float a = eight ? 22.5f - 45.0f * static_cast<float>(k) : -60.0f * static_cast<float>(k);
                        const float reach = eight ? 75.0f : 60.0f;
                        const float speed = eight ? 3.0f : 2.0f;
                        Make(kSpherePost, x + static_cast<float>(direction) * reach * CosDeg(a), y + reach * SinDeg(a),
                             kFront, {speed * CosDeg(a), speed * SinDeg(a) + (eight ? 0.0f : 5.0f), 8.0f});
                    }
                    Die();
                }
            }
            return;
        }
        case 6:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.995f;
            vy -= 0.5f;
            AddScale(*this, 0.025f);
            if (!Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        case 7:
            if (sequenceElapsed > 1) {
                Die();
                return;
            }
            break;
        case 8:
            if (OwnerHurtEnds(0, 1, 2))
                return;
            vy -= 0.5f;
            if (hitResult != 0) {
                for (int i = 0; i < 4; ++i) {
                    const float a = DiceF(360);
                    const float sp = 3.0f + DiceF(4);
                    Make(kSpherePost, x + static_cast<float>(direction) * 10.0f * sp * CosDeg(-a),
                         y + 10.0f * sp * SinDeg(-a), kFront, {a, sp, 6.0f});
                }
                Die();
                return;
            }
            // The test on vy keeps a piece thrown from at or below the floor from landing while it
            // is still on its way up.
            if (vy < 0.0f && y <= GetFloorHeight()) {
                y = GetFloorHeight();
                vx = 0.0f;
                vy = 0.0f;
                NextSequence();
                return;
            }
            RideHalfDrift(false);
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Sequence 10 has no case of its own here; an object whose animation runs on into it is
    // finished.
    if (Begun(10)) {
        Die();
        return;
    }
    // True on the step that brings the post into standing, so one sphere is made per post. The
    // damage it can take is 1500, 2250, 3000 and 3750 for levels 0 to 3, and the final true makes
    // the post its parent, which the sphere's update depends on.
    if (Begun(1)) {
        const int16_t q = level == 0 ? 3 : level <= 2 ? 4 : 5;
        Make(kSpherePost, x, y + 100.0f, kFront,
             {0.0f, 1500.0f + 750.0f * static_cast<float>(level), static_cast<float>(q)}, true);
        owner.PlayCharacterSE(51);
    }
}

// ---- 826 ----

void HollenObject::UpdateRushBody() {
    Hollen& owner = *fighter;
    if (StoppedFade())
        return;
    const int8_t level = OwnLevel();
    // Only marks the stop and restores full size and opacity, since the post may still be thin and
    // half transparent; the fade itself starts on the next update, in StoppedFade.
    const auto stop = [this] {
        objectCounters[0] = 1;
        SetScale(*this, 1.0f);
        SetAlpha(*this, 255);
    };
    const bool hurt = owner.IsInHurtAction() || life < 0;
    switch (sequenceIndex) {
        case 0:
            if (hurt) {
                stop();
                return;
            }
            GrowHeld();
            HoldCooldownB((16 - level) * 20, 30);
            break;
        case 1:
            SetScale(*this, 1.0f);
            SetAlpha(*this, 255);
            if (hurt) {
                objectCounters[0] = 1;
                return;
            }
            HoldCooldownB((16 - level) * 20, 30);
            break;
        case 2:
            if (sequenceElapsed % 8 == 0)
                owner.PlayCharacterSE(53);
            if (hurt) {
                stop();
                return;
            }
            // It slows by 0.75 a frame but keeps creeping forward at 1, so it neither halts nor
            // turns back before sequence 3.
            vx = std::max(1.0f, vx - 0.75f);
            // The counter moves only while a hit is registered, and the eighth such frame clears
            // the result so that the rush can hit again.
            if (hitResult != 0 && ++objectCounters[1] > 7) {
                objectCounters[1] = 0;
                hitResult = 0;
            }
            // Lasts 32, 40, 48 or 56 frames for levels 0 to 3, so each level adds one more
            // eight-frame interval.
            if (sequenceElapsed == 32 + 8 * level) {
                NextSequence();
                return;
            }
            HoldCooldownB((16 - level) * 20, 30);
            break;
        case 3:
            vx = 0.0f;
            // The post stands still at full size through the earlier frames and thins out only
            // from frame 2.
            if (frameIndex == 2) {
                scaleX *= 0.9f;
                scaleY += objectValues[0];
                objectValues[0] += 0.05f;
                if (!Fade(10, 10))
                    return;
            }
            HoldCooldownB(230 - 20 * level, 0);
            break;
        case 4:
        case 5:
            if (sequenceIndex == 5)
                rotationZ += 22.5f;
            if (parentObject == nullptr) {
                Die();
                return;
            }
            // The hit zone rides on the body's effect point until the body reaches its stopping
            // sequence, then fades in place. A body stopped by a hurt keeps its sequence below 3,
            // so the zone stays with it and dies once the parent is gone.
            if (parentObject->sequenceIndex < 3) {
                x = EffectPointX(*parentObject);
                y = EffectPointY(*parentObject);
            } else if (!Fade(30, 30)) {
                return;
            }
            break;
        default:
            break;
    }
    if (!MoveAndStep())
        return;
    if (Begun(1)) {
        vx = P(1);
        ThrowFloorBurst(x);
    }
    // The zone appears one animation frame after the rush has begun, not together with the burst
    // at its start.
    if (sequenceIndex == 1 && frameIndex == 1 && frameTimer == 0)
        Make(kRushBody, EffectPointX(*this), EffectPointY(*this), kFront, {0.0f, 0.0f, 4.0f}, true);
    // Quarters the speed on entering the second stretch, with 1 as the least: 40 becomes 10, and 2
    // becomes 1.
    if (Begun(2))
        vx = std::max(1.0f, vx * 0.25f);
}

// ---- 827 ----

void HollenObject::EruptTrap() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    const float floor = GetFloorHeight();
    owner.PlayCharacterSE(55);
    // From sequence 3 the next one is 4, the plain eruption. From level 3 it goes to 10, and ten
    // children are spread 36 degrees apart, each shifted by a draw below 20, so their order around
    // the trap is kept.
    if (level < 3) {
        NextSequence();
    } else {
        SetSequence(10);
        for (int k = 0; k < 10; ++k) {
            const float a = static_cast<float>(36 * k) + DiceF(20);
            const float reach = 75.0f + DiceF(50);
            Make(kBuriedTrap, x, y, SinDeg(-a) > 0.0f ? kBehind : kFront, {a, reach, 11.0f}, true);
        }
    }
    // The launch speed is the trap's second value; the first is how long it waits.
    vy = P(1);
    ShakeCamera(6.0f);
    for (int k = 0; k < 10; ++k) {
        const float a = static_cast<float>(36 * k) + DiceF(20);
        const float speed = 10.0f + DiceF(5);
        Make(kBuriedTrap, x, floor, SinDeg(a) > 0.0f ? kBehind : kFront, {a, speed, 7.0f});
    }
    for (int k = 0; k < 7; ++k) {
        // Negated when used, this is an upward throw between 40 and 140 degrees. The bit starts
        // along the floor by 100 times its cosine, so those thrown more to the side also start
        // farther out.
        const float angle = -40.0f - DiceF(100);
        const float speed = 15.0f + DiceF(5);
        const float bit = RandomInt(100) > 49 ? 1.0f : 0.0f;
        Make(kBuriedTrap, x + static_cast<float>(direction) * 100.0f * CosDeg(-angle), floor, kFront,
             {angle, speed, 8.0f + bit});
    }
}

void HollenObject::UpdateBuriedTrap() {
    Hollen& owner = *fighter;
    if (StoppedFade())
        return;
    const int8_t level = OwnLevel();
    const int32_t length = (13 - level) * 30;
    const float floor = GetFloorHeight();
    const bool hurt = owner.IsInHurtAction() || life < 0;
    const auto stop = [this] {
        objectCounters[0] = 1;
        SetScale(*this, 1.0f);
        SetAlpha(*this, 255);
        vx = 0.0f;
        vy = 0.0f;
    };
    switch (sequenceIndex) {
        case 0:
        case 1:
            MaskAtFloor(false);
            if (hurt) {
                stop();
                return;
            }
            GrowHeld();
            HoldCooldownB(length, 30);
            vy -= 1.0f;
            // Without the test on vy, a trap raised from the floor would count as landed on its
            // first frame.
            if (vy < 0.0f && y <= floor) {
                owner.PlayCharacterSE(54);
                SetSequence(2);
                return;
            }
            break;
        case 2:
            MaskAtFloor(false);
            if (hurt) {  // "owner hurt: as above" read as the whole test above, its life as well
                stop();
                return;
            }
            HoldCooldownB(length, 30);
            vy -= 1.0f;
            if (y <= floor - 200.0f) {
                SetSequence(3);
                vy = 0.0f;
                y = floor - 200.0f;
                return;
            }
            break;
        case 3: {
            MaskAtFloor(false);
            // Buried, it is below the line where the mask cuts it, so it is removed at once with
            // no fade. Unlike the earlier phases, this one does not look at its life.
            if (owner.IsInHurtAction()) {
                Die();
                return;
            }
            y = floor - 200.0f;
            HoldCooldownB(length, 30);
            const Character* opponent = owner.Opponent();
            const int16_t theirs = opponent != nullptr ? opponent->action : int16_t{0};
            // While the opponent is in one of these actions neither nearness nor time sets the
            // trap off, so the wait can run beyond P(0). With no opponent the action counts as 0
            // and near is false, which leaves time alone to decide.
            const bool down = theirs == 98 || theirs == 99 || (theirs >= 197 && theirs <= 199);
            // Only the horizontal distance counts, so an opponent high above the trap sets it off
            // too.
            const bool near = opponent != nullptr && std::fabs(opponent->x - x) <= 100.0f;
            if (!down && (sequenceElapsed >= static_cast<int32_t>(P(0)) || near)) {
                EruptTrap();
                return;
            }
            if (sequenceElapsed % 20 == 0)
                Make(kBuriedTrap, x, floor, kBehind, {static_cast<float>(sequenceElapsed), 0.0f, 6.0f});
            break;
        }
        case 4:
        case 5:
        case 10:
            // Its fading sequence 5 only holds the cooldown at the length the eruption last wrote.
            if (sequenceIndex == 5)
                owner.cooldownB = owner.cooldownBStart;
            else
                HoldCooldownB(length, 30);
            MaskAtFloor(false);
            // Leaves the rising frame as soon as the body falls. The orbiting pieces watch this
            // frame index, so at level 3 this is also what releases them.
            if (sequenceIndex != 5 && frameIndex == 0 && vy < 0.0f)
                NextFrame();
            // Runs once, when the body first clears the floor. Until then it climbs at constant
            // speed; afterwards the counter lets the pull apply and keeps the three hits from
            // being refilled. At speed 20 from 200 below, ten moves reach the floor exactly and
            // the eleventh passes it.
            if (objectCounters[1] == 0 && y > floor) {
                hitCounter = 3;
                objectCounters[1] = 1;
            }
            CheckGuardedCount(0);
            // The second frame with a registered hit clears the result, so the hits follow each
            // other closely.
            if (hitResult != 0 && ++objectCounters[4] > 1) {
                objectCounters[4] = 0;
                hitResult = 0;
            }
            // Rising is read as moving up: at the top of the rise, where a whole eruption speed
            // (20, 25, 30, 35) comes down to exactly 0, the body is no longer rising and takes the
            // falling pull of 0.35.
            if (objectCounters[1] == 1)
                vy -= vy > 0.0f ? 1.0f : 0.35f;
            // The comparison has to be strict: the trap erupts from exactly 200 below the floor
            // and would otherwise die before it moved.
            if (y < floor - 200.0f) {
                Die();
                return;
            }
            if (sequenceIndex == 5 && !Fade(10, 10))
                return;
            break;
        case 6:
            SetHueColor(sequenceElapsed * 12);
            AddScale(*this, 0.05f);
            rotationZ += 2.0f;
            // "Afterwards" it fades: from the frame after the one that made it full.
            if (objectCounters[1] == 0) {
                SetAlpha(*this, std::min(255, Alpha(*this) + 10));
                if (Alpha(*this) == 255)
                    objectCounters[1] = 1;
            } else if (!Fade(10, 10)) {
                return;
            }
            break;
        case 7:
            // The stored speed itself loses 5 percent a frame, while a separate rise grows by 0.25
            // a frame. With the vertical part cut to a fifth, the ring spreads out flat and then
            // drifts upward. At angle 0 and speed 10 the first frame moves 9.5 sideways and 0.25
            // up.
            P(1) *= 0.95f;
            objectValues[1] += 0.25f;
            SetVelocityByAngle(P(0), P(1));
            vy = 0.2f * vy + objectValues[1];
            rotationZ += objectValues[0];
            objectValues[0] *= 0.995f;
            AddScale(*this, 0.02f);
            if (!Fade(6, 6))
                return;
            break;
        case 8:
        case 9:
            rotationZ += objectValues[0];
            vy -= 0.5f;
            // A bounce keeps three quarters of the speed, so -8 becomes 6. Testing vy first stops
            // a bit that is still below the floor from being turned down again while it climbs
            // out.
            if (vy < 0.0f && y <= floor)
                vy *= -0.75f;
            if (!Fade(6, 6))
                return;
            break;
        case 11: {
            if (parentObject == nullptr) {
                Die();
                return;
            }
            // The orbit turns 10 degrees a frame, a full circle in 36 frames, around a point 100
            // above the trap, and its height is a quarter of its width so that it looks tilted.
            if (parentObject->sequenceIndex == 10 && parentObject->frameIndex == 0) {
                P(0) += 10.0f;
                x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
                y = parentObject->y + 100.0f + 0.25f * SinDeg(-P(0)) * P(1);
            } else if (objectCounters[1] == 0) {
                // On release the piece takes over the trap's vertical speed for one frame; from
                // the next it falls by itself and fades. The angle no longer changes, so its layer
                // stays as it was.
                vy = parentObject->vy;
                objectCounters[1] = 1;
            } else {
                vy -= 0.5f;
                if (!Fade(10, 10))
                    return;
            }
            layer = SinDeg(-P(0)) > 0.0f ? kBehind : kFront;
            break;
        }
        default:
            break;
    }
    if (!MoveAndStep())
        return;
    // Sequence 11 belongs to the orbiting pieces, so a level 3 eruption whose animation runs on
    // past 10 is sent to the fading sequence 5.
    if (Begun(11))
        SetSequence(5);
}
