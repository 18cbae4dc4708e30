// The objects of Drummel's second move slot: the skill beam 815 (1 straight, with its origin glow 0
// and far end 2; 5 the beam that sweeps down across the floor, with its origin glow 4 and far end 6,
// its flash 8 where it strikes and the ground blasts 7, 9 it leaves; 3 its sparks), the eruption 816
// (0..5 the eruption behind a mask, throwing up debris 7; 6 the column at his feet, 8 the glow, 9 the
// burst) and the charging grab's orb 817 (0 the glow at his feet, 1 a ring flash, 2 sparks, 3 a shot,
// 4..6 the orb held at his hand). Each carries its card's index (815 and 816 again every frame).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// Action of the flash and debris made by BurstOnFloor; this slot's own start and update do not
// handle it.
constexpr int16_t kGroundBlast = 821;
constexpr int16_t kEruptionMask = 995;

// Red and green down by `by` (8-bit, wrapping); alpha and blue kept.
void LowerRedGreen(AnimationObjectBase& object, uint32_t by) {
    // The arithmetic is unsigned and masked to a byte, so a channel smaller than `by` wraps to a
    // high value: 10 lowered by 20 becomes 246. Callers that need a floor have to test first.
    const uint32_t red = (((object.colour >> 16) & 0xFFu) - by) & 0xFFu;
    const uint32_t green = (((object.colour >> 8) & 0xFFu) - by) & 0xFFu;
    object.colour = (object.colour & 0xFF0000FFu) | red << 16 | green << 8;
}

// Used by the glow at his feet and the orb in his hand. Shots, rings and sparks do not ask it, so
// they carry on after the move ends.
bool OwnerInChargingGrab(const Drummel& owner) {
    return owner.action >= 530 && owner.action <= 534;
}

}  // namespace

bool DrummelObject::StartSecondSlotObject() {
    switch (action) {
        case kSkillBeam:
            skillIndex = 1;
            // Set for every sequence first; the cases that want a random or fixed turn overwrite
            // it afterwards.
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 1:
                case 5:
                    SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                    scaleX = 1.0f;
                    // The straight beam starts wide and gets ten hits. The sweep starts as a thin
                    // line and is given no hits here; the blasts 7 and 9 it leaves on the floor
                    // carry one each.
                    scaleY = sequenceIndex == 1 ? 1.25f : 0.05f;
                    if (sequenceIndex == 1)
                        hitCounter = 10;
                    // Each beam brings its own pair of children, origin and far end: 0 and 2 for
                    // the straight one, 4 and 6 for the sweep.
                    CreateChild(kSkillBeam, x, y, 1, 0.0f, 0.0f, sequenceIndex == 1 ? 0.0f : 4.0f);
                    CreateChild(kSkillBeam, x, y, 1, 0.0f, 0.0f, sequenceIndex == 1 ? 2.0f : 6.0f);
                    break;
                case 3: {
                    // Separate statements fix the order of the two random draws.
                    const float sx = Roll(10) * 0.1f + 1.0f;
                    const float sy = Roll(10) * 0.1f + 1.0f;
                    scaleX = sx;
                    scaleY = sy;
                    break;
                }
                case 7:
                case 9:
                    hitCounter = 1;
                    break;
                default:
                    break;
            }
            return true;
        case kEruption:
            skillIndex = 5;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            // 0 and 3 are the opening sequences of the two eruption variants, which run 0, 1, 2
            // and 3, 4, 5. Mask, glow and hit are set up only here, so the later sequences inherit
            // them.
            if (sequenceIndex == 0 || sequenceIndex == 3) {
                hitCounter = 1;
                PlaceMaskSprite(*this, kEruptionMask, x, y, 10.0f, 10.0f);
                CreateChild(kEruption, x, y, kLayerBehind, 0.0f, 0.0f, 8.0f);
            } else if (sequenceIndex == 7) {
                rotationZ = Roll(360);
                objectValues[0] = Roll(12) - 6.0f;
            }
            return true;
        case kChargeOrb:
            skillIndex = 9;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 1:
                    rotationY = 80.0f;
                    shared_objects::SetScale(*this, 0.5f);
                    break;
                case 2: {
                    rotationZ = Roll(360);
                    shared_objects::SetScale(*this, Roll(50) * 0.01f + 0.75f);
                    objectValues[0] = Roll(9) - 4.0f;
                    objectValues[1] = 10.0f;
                    break;
                }
                case 3:
                    hitCounter = 5;
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 4:
                case 5:
                case 6:
                    Create(kChargeOrb, x, y, 1, 0.0f, 0.3f, 1.0f);
                    // Twelve sparks, one for each 30 degrees, shifted by a small roll so the
                    // circle does not look regular. Their speeds start at 10.
                    for (int k = 0; k < 12; ++k) {
                        const float angle = Roll(10) + 30.0f * static_cast<float>(k);
                        const float speed = Roll(30) * 0.1f + 10.0f;
                        Create(kChargeOrb, x, y, 1, angle, speed, 2.0f);
                    }
                    // Nearly invisible at first; UpdateChargeOrb grows the orb and gives it its
                    // hits only at full size.
                    shared_objects::SetScale(*this, 0.1f);
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateSecondSlotObject() {
    switch (action) {
        case kSkillBeam:
            skillIndex = 1;
            UpdateSkillBeam();
            return true;
        case kEruption:
            skillIndex = 5;
            UpdateEruption();
            return true;
        case kChargeOrb:
            UpdateChargeOrb();
            return true;
        default:
            return false;
    }
}

// Where the skill beam starts while his move fires (his sequences 1, 2, 6 and 7); false outside.
bool DrummelObject::SkillBeamOrigin(bool sweep, float& atX, float& atY) const {
    const Drummel& owner = *fighter;
    const int16_t s = owner.sequenceIndex;
    // The two outputs are written only when the result is true, so a caller must test it before
    // using them.
    if (owner.action < 520 || owner.action > 523 || !(s == 1 || s == 2 || s == 6 || s == 7))
        return false;
    const bool air = owner.action >= 522;
    atX = owner.x + static_cast<float>(direction) * 137.0f;
    // The muzzle height depends on the stance: 136 on the ground, and in the air (522 and 523) 146
    // for the sweep or 149 for the straight beam.
    atY = owner.y + (!air ? 136.0f : sweep ? 146.0f : 149.0f);
    return true;
}

// The ground blast's burst: a flash and eight pieces of debris (821) on the floor.
void DrummelObject::BurstOnFloor() {
    ShakeCamera(8.0f);
    // Flash and debris start at the floor's height and not at the blast's own y.
    const float floor = GetFloorHeight();
    Create(kGroundBlast, x, floor, kLayerBehind, 0.0f, 0.0f, 8.0f);
    for (int k = 0; k < 8; ++k) {
        // One piece for each 45 degrees plus a small roll. Those whose angle has a positive sine
        // go behind the fighters: k = 2 starts at 90 and is drawn behind, k = 6 at 270 in front.
        const float a = Roll(20) + 45.0f * static_cast<float>(k);
        const float speed = Roll(5) + 25.0f;
        Create(kGroundBlast, x, floor, SinDeg(a) > 0.0f ? kLayerBehind : uint8_t{1}, a, speed, 9.0f);
    }
}

void DrummelObject::UpdateSkillBeam() {
    // The beams' ending flag. Once set, the hit test, the hurt test and the placement below are
    // skipped, and only FinishBeamFrame still runs.
    int16_t& fading = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            RunBeamOrigin(1, 4, true);
            return;
        case 1:
        case 5: {
            const bool sweep = sequenceIndex == 5;
            objectValues[0] -= 20.0f;
            if (sweep) {
                // The angle below the horizontal loses a tenth each frame, which carries the
                // strike point outwards. From height 146 at 45 degrees the reach is 146 and the
                // beam about 206 long; at 5 degrees the reach is already about 1669, so the sweep
                // ends below that.
                P(0) *= 0.9f;
                rotationZ = P(0);
                // The height is last frame's, because the origin is only refreshed further down.
                const float reach = y * TanDeg(90.0f - P(0));
                objectValues[2] = reach;
                objectValues[1] = SqrtF(y * y + reach * reach);
                if (P(0) < 5.0f)
                    fading = 1;
            } else {
                objectValues[1] += 45.0f;
            }
            if (fading == 0) {
                if (!sweep) {
                    // Renewed every frame because the beam grows by 45 a frame; the box runs from
                    // 100 behind the origin to the current length and turns with P(0).
                    SetExtraHitBox(-100, 80, TruncToInt(objectValues[1]), -80, static_cast<int16_t>(TruncToInt(P(0))),
                                   0, 0);
                    CheckGuardedCount(0);
                    ReArmOnReaching(objectCounters[1], 3);
                    // With its hits spent the beam starts to fade; the return leaves
                    // FinishBeamFrame for the next update.
                    if (hitCounter <= 0) {
                        fading = 1;
                        return;
                    }
                }
                // A hit on him ends the beam; tested before his move's window, which a hurt action
                // is always outside of.
                if (fighter->IsInHurtAction()) {
                    if (sweep)
                        Die();
                    else
                        BreakBeam(objectValues[1]);
                    return;
                }
                float atX = 0.0f, atY = 0.0f;
                // Outside the firing window the beam lets go and stays where it was; inside it,
                // the origin follows him.
                if (!SkillBeamOrigin(sweep, atX, atY)) {
                    fading = 1;
                    return;
                }
                x = atX;
                y = atY;
                if (sweep) {
                    // The flash is renewed every frame, but a blast is left only every third one,
                    // and none beyond a reach of 1280. From card level 3 the blasts are sequence 9
                    // instead of 7.
                    const float strikeX = x + static_cast<float>(direction) * objectValues[2];
                    Create(kSkillBeam, strikeX, 0.0f, 1, 0.0f, 0.0f, 8.0f);
                    if (sequenceElapsed % 3 == 0 && objectValues[2] <= 1280.0f)
                        Create(kSkillBeam, strikeX, 0.0f, 1, 0.0f, 0.2f, fighter->SkillLevel(1) >= 3 ? 9.0f : 7.0f);
                }
            }
            FinishBeamFrame();
            return;
        }
        case 2:
            RunBeamEnd(kBeam);
            return;
        case 3:
            RunBeamSpark();
            return;
        case 4:
            RunBeamOrigin(4, 5, false);
            return;
        case 6:
            // Matches the sweep itself, which dies outright when he is hurt, so the far end does
            // not linger without its beam.
            if (fighter->IsInHurtAction()) {
                Die();
                return;
            }
            RunBeamEnd(kBeam);
            return;
        case 7:
        case 9:
            CheckGuardedCount(0);
            if (frameIndex >= 1)
                shared_objects::AddScale(*this, 0.01f);
            // The blast can shatter only up to frame 11; after that it plays out regardless.
            if (frameIndex <= 11 && Shatter(1, 2))
                return;
            if (!Step())
                return;
            if (Entered(8)) {
                Die();
                return;
            }
            // Asked after Step so that it is true just once, on the first tick of frame 1. Asked
            // on the frame index alone it would burst again for as long as that frame lasts.
            if (frameIndex == 1 && frameTimer == 0)
                BurstOnFloor();
            return;
        case 8:
            shared_objects::AddScale(*this, 0.025f);
            if (!FadeRed(8))
                return;
            if (Step() && Entered(8))
                Die();
            return;
        default:
            Step();
            return;
    }
}

void DrummelObject::UpdateEruption() {
    const Drummel& owner = *fighter;
    const auto f = static_cast<int32_t>(sequenceElapsed);
    int16_t& ending = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            CheckGuardedCount(0);
            // Sequences 2 and 5 are the dying parts of the two variants: they throw no debris and
            // can no longer shatter.
            const bool erupting = sequenceIndex != 2 && sequenceIndex != 5;
            if (erupting) {
                if (Shatter(3, 5))
                    return;
                if (f % 2 == 0) {
                    const float r = Roll(360);
                    const float speed = Roll(3) + 15.0f;
                    Create(kEruption, x, GetFloorHeightAt(x), SinDeg(r) < 0.0f ? uint8_t{1} : kLayerBehind, r, speed,
                           7.0f);
                }
            }
            if (sequenceIndex == 1 || sequenceIndex == 4) {
                const int8_t level = fighter->SkillLevel(5);
                // How long the middle part holds: 2 frames at levels 0 and 1, 8 at levels 2 and 3,
                // 20 from level 4. Spending its hit cuts it short.
                const int32_t frames = level >= 4 ? 20 : level >= 2 ? 8 : 2;
                if (f >= frames || hitCounter <= 0) {
                    NextSequence();
                    return;
                }
            }
            break;
        }
        case 6:
            // The column stays on him until frame 14 of his animation or until he leaves the move,
            // then shrinks and fades where it last stood.
            if (ending == 0) {
                if (owner.action == 525 || owner.action == 526) {
                    x = owner.x;
                    y = owner.y;
                    if (owner.frameIndex >= 14)
                        ending = 1;
                } else {
                    ending = 1;
                }
            } else {
                shared_objects::AddScale(*this, -0.05f);
                if (!FadeBlue(15))
                    return;
            }
            break;
        case 7:
            rotationZ += objectValues[0];
            // Together with the addition below this pulls the value towards 10: from 0 it goes 1,
            // 1.9, 2.71. It serves as both spin and lift. The lift does not build up in vy, as
            // SetVelocityByAngle sets that anew each frame.
            objectValues[0] *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(2.0f, P(1) * 0.94f);
            objectValues[0] += 1.0f;
            vy += objectValues[0];
            if (!FadeRed(8))
                return;
            // Moved by hand instead of through Move, so that the vertical part counts only a fifth
            // and the debris spreads flat.
            x += static_cast<float>(direction) * vx;
            y += 0.2f * vy;
            break;
        case 8:
            if (ending != 0) {
                shared_objects::AddScale(*this, -0.05f);
                if (!FadeBlue(15))
                    return;
            } else if (parentObject == nullptr) {
                ending = 1;
            } else {
                x = parentObject->x;
                y = parentObject->y;
                if (parentObject->sequenceIndex == 2 || parentObject->sequenceIndex == 5)
                    ending = 1;
            }
            break;
        case 9:
            shared_objects::AddScale(*this, 0.15f);
            if (!FadeBlue(15))
                return;
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Sequence 3 follows the end of the first variant and 6 the end of the second; stopping here
    // keeps the one from running on into the other.
    if (Entered(3) || Entered(6))
        Die();
}

void DrummelObject::UpdateChargeOrb() {
    if (Struck())
        return;
    const Drummel& owner = *fighter;
    switch (sequenceIndex) {
        case 0:
            x = owner.x;
            y = owner.y;
            if (!OwnerInChargingGrab(owner) || owner.sequenceIndex >= 2) {
                Die();
                return;
            }
            break;
        case 1:
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.95f;
            if (!FadeOut(10))
                return;
            // Tested so that green cannot wrap round to a bright value; below 20 the colour is
            // left alone.
            if (((colour >> 8) & 0xFFu) >= 20)
                LowerRedGreen(*this, 20);
            break;
        case 2:
            shared_objects::AddScale(*this, 0.01f);
            rotationZ = objectValues[0];
            objectValues[0] *= 0.99f;
            P(1) *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            // Only a quarter of the spark's own sideways speed counts; the rest is a forward push
            // that fades by 8 percent a frame. A spark launched straight ahead at 10 first moves
            // at 0.25 * 9.8 + 10 = 12.45.
            vx = 0.25f * vx + objectValues[1];
            objectValues[1] *= 0.92f;
            if (!FadeOut(7))
                return;
            Move();
            break;
        case 3:
            if (Shatter(3, 5))
                return;
            SetVelocityByAngle(P(0), P(1));
            // The shot loses 0.5 a frame but keeps creeping at 2.
            P(1) = std::max(2.0f, P(1) - 0.5f);
            Move();
            CheckGuardedCount(0);
            ReArmOnReaching(objectCounters[0], 3);
            if (sequenceElapsed >= 30) {
                // Spent, it turns about its own frame's third point as it shrinks.
                if (const CharacterFrameData* frame = CurrentFrameData()) {
                    pivotOffsetX = static_cast<float>(frame->frameParams[2 * kFrameSpawnPoint]);
                    pivotOffsetY = -static_cast<float>(frame->frameParams[2 * kFrameSpawnPoint + 1]);
                }
                // Cleared on every frame of the fade, because the counting and re-arming above
                // still run.
                hitCounter = 0;
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!FadeOut(10))
                    return;
                LowerRedGreen(*this, 20);
            }
            break;
        case 4:
        case 5:
        case 6: {
            if (!OwnerInChargingGrab(owner)) {
                Die();
                return;
            }
            int16_t& ending = objectCounters[0];
            if (ending == 0) {
                // Placed by its own facing, which takes his only after.
                x = HandPointX(direction);
                y = HandPointY();
                // From 0.1 the orb passes 0.3, 0.5, 0.7 and 0.9 and is full on the fifth update.
                scaleX += 0.2f;
                if (scaleX > 1.0f) {
                    scaleX = 1.0f;
                    // This branch is taken on every later frame too, since the growth is added
                    // before the cap. The latch gives the three hits once instead of refilling
                    // them each frame.
                    if (objectCounters[1] == 0) {
                        objectCounters[1] = 1;
                        hitCounter = 3;
                    }
                }
                scaleY = scaleX;
                direction = owner.direction;
                // His sequence 4 lets the orb go: from the next update it stops following the
                // hand, has no hits and shrinks by a tenth a frame.
                if (owner.sequenceIndex >= 4)
                    ending = 1;
                CheckGuardedCount(0);
                if (hitResult == 4)
                    hitCounter = 0;
                ReArmOnReaching(objectCounters[2], 3);
            } else {
                hitCounter = 0;
                shared_objects::MultiplyScale(*this, 0.9f);
                if (!FadeBlue(20))
                    return;
            }
            break;
        }
        default:
            break;
    }
    if (!Step())
        return;
    if (Entered(2))
        Die();
}
