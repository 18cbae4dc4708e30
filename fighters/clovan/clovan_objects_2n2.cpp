// The objects of Clovan's third move slot:
//   812 the pillar (540, 541): 0 a pillar falling from the sky (none of her moves makes it yet),
//       1 the pillar coming down onto her, 2 its body, 3 its glow, 4 debris.
//   817 the lightning (545, 546): 5 the bolt rising from her, 8 the cloud that waits while the
//       button is held, 6 the strike falling onto the opponent (the second button's) or onto her
//       (the third's) with its ground glow 9; where it lands its blast (1 strong, 2 normal), impact
//       flash 3, sparkle 7 and eight debris 4; 0 a flash.
//   822 the beam (550, 551): 1 the beam from her hand, which makes its backward twin and turns with
//       her stick; 2 the charge at her hand with its sparks 3.
//
// Fields: 812 objectValues[0] the descending pillar's height above its rest, objectCounters[0] its
// re-arm count; 817 objectCounters[0] the bolt's state (0 held, 1 owner hurt, 2 button released),
// objectValues[0] the impact flash's growth; 822 objectCounters[0] released, [1] the stick's hold
// count, [2] the re-arm count, objectValues[0] the texture's scroll.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::Alpha;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

// The effect thrown thirty times when a falling pillar is burst by its owner being hurt.
constexpr int32_t kBurstEffect = 201;

// The lightning's sequences.
constexpr int16_t kStrongBlast = 1;
constexpr int16_t kPlainBlast = 2;
constexpr int16_t kImpactFlash = 3;
constexpr int16_t kDebris = 4;
constexpr int16_t kRisingBolt = 5;
constexpr int16_t kStrike = 6;
constexpr int16_t kSparkle = 7;
constexpr int16_t kWaitingCloud = 8;
constexpr int16_t kStrikeGlow = 9;

// The bolt's and the cloud's states.
constexpr int16_t kBoltHeld = 0;
constexpr int16_t kBoltOwnerHurt = 1;
constexpr int16_t kBoltReleased = 2;

// Both the ray's drawn width and the length of its hit box come from this value, so what is seen
// and what hits change together.
constexpr float kBeamLength = 1680.0f;
constexpr int16_t kBeamStickFrames = 20;
constexpr float kBeamTurn = 15.0f;
constexpr int16_t kBeamReArm = 15;

// The button of the lightning's version (P1 0: the second, 1: the third) is up.
bool LightningReleased(const ClovanObject& o) {
    const CharacterEx* owner = o.ownerFighter;
    // A missing owner counts as a released button, so a bolt or cloud without her goes on to
    // strike instead of waiting for an input that cannot come.
    if (owner == nullptr)
        return true;
    const bool third = TruncToInt(o.Param(1)) == 1;
    return owner->buttons[third ? 2 : 1] == 0;
}

// A missing owner counts as not hurt, which lets callers use this without a null test of their
// own.
bool OwnerHurt(const ClovanObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->IsInHurtAction();
}

}  // namespace

// Sets up an object in its first sequence and returns false when the action is none of the three
// handled here, leaving it untouched.
bool ClovanObject::StartObject2N2() {
    switch (action) {
        case kPillar:
            rotationZ = P(0);
            hitCounter = 3;
            skillIndex = kPillarCard;
            shared_objects::EnterChosenSequence(*this);
            // Only sequence 1 reads this height. It loses 120 a frame before it is used, so the
            // pillar is 880 above its rest on the first update, 40 on the eighth and 0 on the
            // ninth.
            objectValues[0] = 1000.0f;
            // The body gets a single hit in place of the 3 set above, so this test has to follow
            // the call that enters the sequence.
            if (sequenceIndex == 2)
                hitCounter = 1;
            return true;
        case kLightning:
            StartLightning();
            return true;
        case kBeam:
            StartBeam();
            return true;
        default:
            return false;
    }
}

// Prepares size, hits and growth by sequence. Sequences without a case here, such as the rising
// bolt and the waiting cloud, keep what entering the sequence gave them.
void ClovanObject::StartLightning() {
    skillIndex = kLightningCard;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case kImpactFlash:
            objectValues[0] = 0.5f;
            break;
        case kStrongBlast:
            hitCounter = 1;
            scaleY = 5.0f;
            scaleX = 2.0f;
            break;
        case kPlainBlast:
            hitCounter = 1;
            scaleY = 4.0f;
            break;
        case kStrike:
            scaleY = 30.0f;
            // The glow lies on the ground line below the strike and is made as its child, because
            // RunStrikeGlow ends it as soon as it has no parent.
            shared_objects::SpawnChild(*this, kLightning, x, 0.0f, direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                                       static_cast<float>(kStrikeGlow));
            break;
        case kStrikeGlow:
            // The glow starts invisible and RunStrikeGlow raises its alpha step by step.
            shared_objects::SetAlpha(*this, 0);
            break;
        default:
            break;
    }
}

// The forward beam makes its backward twin, which shares its hits; a spark gets a random size.
void ClovanObject::StartBeam() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    skillIndex = 10;
    if (sequenceIndex == 1) {
        // The ray starts with a rectangle of no width and a scaleY of 0. UpdateBeamRay makes it
        // swell, and UpdateBeam gives it its full length after a step.
        SetSpriteRect(0.0f, 0.0f, 0.0f, 64.0f);
        scaleX = 1.0f;
        scaleY = 0.0f;
        hitCounter = 99;
        // Having a parent marks the backward twin. It joins the parent's hit group and makes no
        // child, which stops the chain at two rays. The forward ray passes on its growth speed
        // P(1) and puts 180 in P(3), the angle the twin keeps adding to its parent's.
        if (parentObject != nullptr) {
            JoinHitGroup(parentObject);
        } else {
            const float values[] = {P(0) + 180.0f, P(1), 1.0f, 180.0f};
            CreateChildObject(kBeam, x, y, direction, kLayerFront, values, 4);
        }
    } else if (sequenceIndex == 3) {
        scaleX = DiceF(10) * 0.1f + 1.0f;
        scaleY = DiceF(10) * 0.1f + 1.0f;
    }
}

bool ClovanObject::UpdateObject2N2() {
    switch (action) {
        case kPillar:
            UpdatePillar();
            return true;
        case kLightning:
            UpdateLightning();
            return true;
        case kBeam:
            UpdateBeam();
            return true;
        default:
            return false;
    }
}

// 812
void ClovanObject::UpdatePillar() {
    // In the fading branches a false result from the fade leaves the method at once, so the Step
    // at the end is skipped.
    switch (sequenceIndex) {
        case 0:
            // Her being hurt bursts the pillar into a column of thirty effects.
            if (OwnerHurt(*this)) {
                for (int32_t i = 0; i < 30; ++i) {
                    const float up = DiceF(15);
                    const float across = DiceF(30);
                    SpawnEffect(kBurstEffect, x + across - 15.0f,
                                y + 30.0f * static_cast<float>(i) * static_cast<float>(direction) + up, direction, 1);
                }
                End(*this);
                return;
            }
            // It falls 160 a frame and is clamped to the floor height, so a last step longer than
            // the remaining distance cannot carry it below the floor.
            y -= 160.0f;
            y = std::max(y, GetFloorHeight());
            CheckGuardedCount(0);
            ReArm(0, 10, false);
            if (sequenceElapsed >= 30) {
                scaleX *= 0.95f;
                if (!shared_objects::FadeOut(*this, 15))
                    return;
            }
            break;
        case 1:
            // This test comes first because the lines below read ownerFighter without a null
            // check. It also ties the pillar to her move: once she leaves actions 540 to 541 the
            // pillar ends without fading.
            if (!OwnerInRange(540, 541)) {
                End(*this);
                return;
            }
            objectValues[0] = std::max(0.0f, objectValues[0] - 120.0f);
            y = ownerFighter->y + 320.0f + objectValues[0];
            x = ownerFighter->x;
            CheckGuardedCount(0);
            ReArm(0, 10, false);
            if (sequenceElapsed >= 20)
                scaleX *= 0.95f;
            // The pillar narrows from frame 20 but can hit until frame 25, when its hits are
            // cleared and the fade begins.
            if (sequenceElapsed >= 25) {
                hitCounter = 0;
                if (!shared_objects::FadeOut(*this, 15))
                    return;
            }
            break;
        case 2:
        case 3:
            if (!OwnerInRange(540, 541)) {
                End(*this);
                return;
            }
            x = ownerFighter->x;
            y = ownerFighter->y;
            // Only the body counts contacts. The glow shares its position and its fade but never
            // reaches these checks.
            if (sequenceIndex == 2) {
                CheckGuardedCount(0);
                CheckClashCount(5);
            }
            if (sequenceElapsed >= 20) {
                if (!FadeBlue(15))
                    return;
                // Without card 102 the body stops hitting once it is half faded.
                if (sequenceIndex == 2 && OwnerSkillLevel(kPillarCard) == 0 && Alpha(*this) <= 128)
                    hitCounter = 0;
            }
            break;
        // The constant is listed with the lightning's sequences, but the pillar's debris is
        // sequence 4 too, so both objects share this case value and RunHeavyDebris. Renumbering it
        // for one would break the other.
        case kDebris:
            RunHeavyDebris();
            if (shared_objects::Ended(*this))
                return;
            break;
        default:
            break;
    }
    Step();
}

void ClovanObject::RunHeavyDebris() {
    // The velocity is taken before the speed drops, so debris thrown at 30 moves at 30 first, then
    // at 27 and 24.3. The floor of 0.5 keeps it drifting until it has faded.
    SetVelocityByAngle(P(0), P(1));
    P(1) = std::max(0.5f, P(1) * 0.9f);
    x += vx * static_cast<float>(direction);
    // Height changes at a fifth of the speed, which flattens the ring of debris: at speed 30 a
    // piece moves up to 30 sideways but at most 6 up or down.
    y += vy * 0.2f;
    shared_objects::SetScale(*this, scaleX * 0.99f);
    // The fade may end the object, and this method returns nothing, so callers must test Ended
    // before they step it.
    if (sequenceElapsed >= 12)
        FadeAbove(5);
}

void ClovanObject::StrikeLightning() {
    // P(1) is the same version flag LightningReleased reads: 1 strikes at her own position,
    // anything else at the target. If the one to be struck is missing, the strike falls at the
    // caller's own x.
    const bool onOwner = TruncToInt(P(1)) == 1;
    const Character* struck = onOwner ? static_cast<const Character*>(ownerFighter) : target;
    const float atX = struck != nullptr ? struck->x : x;
    shared_objects::Spawn(*this, kLightning, atX, 640.0f, direction, kLayerFront, 0.0f, 0.0f,
                          static_cast<float>(kStrike));
}

// The strike landed: it ends and leaves its blast (strong from card 106's level 4), flash, sparkle
// and eight pieces of debris; she plays her sound 13.
void ClovanObject::LandLightning() {
    // The position and objectValues[0] are still read below, so this relies on End leaving the
    // object's fields intact for the rest of the update.
    End(*this);
    const int16_t blast = OwnerSkillLevel(kLightningCard) >= 4 ? kStrongBlast : kPlainBlast;
    shared_objects::Spawn(*this, kLightning, x, 0.0f, direction, kLayerFront, 0.0f, 0.0f, blast);
    shared_objects::Spawn(*this, kLightning, x, 0.0f, direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                          kImpactFlash);
    shared_objects::Spawn(*this, kLightning, x, 0.0f, direction, kLayerFront, 0.0f, 0.0f, kSparkle);
    for (int32_t i = 0; i < 360; i += 45) {
        // The pieces are 45 degrees apart, starting half a step off the axis. With an offset of 0
        // the angles run 22.5, 67.5 and so on to 337.5, which puts the first four in front of the
        // fighters and the last four behind.
        const float a = static_cast<float>(i) + 22.5f + objectValues[0];
        const int32_t layer = a >= 0.0f && a <= 180.0f ? kLayerFront : shared_objects::kLayerBehind;
        shared_objects::Spawn(*this, kLightning, x, y, direction, layer, a, 30.0f, kDebris);
    }
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(13);
}

// 817
void ClovanObject::UpdateLightning() {
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case kRisingBolt:
            vy = 6.0f;
            y += 6.0f;
            // A release is noted only from the held state, while her being hurt overrides both
            // others. Once hurt, the bolt therefore stays cancelled even if the button comes up
            // later.
            if (state == kBoltHeld && LightningReleased(*this))
                state = kBoltReleased;
            if (OwnerHurt(*this))
                state = kBoltOwnerHurt;
            scaleX *= 0.95f;
            scaleY += 0.5f;
            // The shrinking width is the bolt's timer: from a scaleX of 1 it takes 90 updates to
            // get down to 0.01. Only then does the state decide: held leaves a cloud, released
            // strikes, and hurt ends with neither. The cloud is given P(1) so that it watches the
            // same button and strikes the same side.
            if (scaleX <= 0.01f) {
                if (state == kBoltHeld)
                    Create(kLightning, 0.0f, P(1), kWaitingCloud);
                else if (state == kBoltReleased)
                    StrikeLightning();
                End(*this);
                return;
            }
            break;
        case kWaitingCloud: {
            if (OwnerHurtEnds(0, 0, 0))
                return;
            // A missing or defeated target ends the cloud without a strike, even in the version
            // that would fall on her.
            if (target == nullptr || target->life < 1) {
                End(*this);
                return;
            }
            // The longest wait grows with the card: 180 frames at level 0, 340 at level 4. When it
            // runs out the strike falls although the button is still down.
            const int32_t wait = 180 + 40 * OwnerSkillLevel(kLightningCard);
            if (sequenceElapsed >= wait || LightningReleased(*this)) {
                StrikeLightning();
                End(*this);
                return;
            }
            break;
        }
        case kStrike:
            // In this sequence the state is only 0 for falling or 1 for cancelled. A cancelled
            // strike keeps sinking and thinning but fades out, and never reaches LandLightning.
            if (state == 0 && OwnerHurt(*this)) {
                state = 1;
                return;
            }
            // The height shrinks by a share of itself, fast at first and then slowly. From 640 it
            // is 544 after one update and under 1 after 45, so the strike is practically on the
            // ground when it lands.
            y *= 0.85f;
            scaleX *= 0.99f;
            scaleY *= 0.95f;
            if (state == 0) {
                if (sequenceElapsed >= 45) {
                    LandLightning();
                    return;
                }
            } else if (!FadeBlue(20)) {
                return;
            }
            break;
        case 0:
            shared_objects::SetScale(*this, scaleX * 0.9f);
            if (sequenceElapsed >= 10 && !FadeBlue(15))
                return;
            break;
        case kStrongBlast:
        case kPlainBlast:
            if (!RunLightningBlast(0.99f))
                return;
            break;
        case kImpactFlash:
            if (!RunImpactFlash(25))
                return;
            break;
        case kDebris:
            RunHeavyDebris();
            if (shared_objects::Ended(*this))
                return;
            break;
        case kSparkle:
            if (!RunLightningSparkle())
                return;
            break;
        case kStrikeGlow:
            if (!RunStrikeGlow())
                return;
            break;
        default:
            break;
    }
    Step();
}

// 822
void ClovanObject::UpdateBeam() {
    int16_t& released = objectCounters[0];
    const CharacterEx* owner = ownerFighter;
    // The range test stands first so that owner is read only after it has passed.
    const bool ownerHolds = OwnerInRange(550, 554) && owner->sequenceIndex == 1;
    switch (sequenceIndex) {
        case 1:
            UpdateBeamRay();
            // The value 2 marks the frame of release, in which the ray is neither stepped nor
            // given a new rectangle. UpdateBeamRay turns it into 1 on the next update.
            if (shared_objects::Ended(*this) || released == 2)
                return;
            break;
        case 2:
            if (sequenceElapsed % 4 == 0)
                rotationZ = DiceF(360);
            if (released == 0) {
                if (OwnerHurtEnds(0, 4, 5))
                    return;
                if (!ownerHolds) {
                    released = 1;
                } else {
                    x = OwnerHoldX();
                    y = OwnerHoldY();
                    if (sequenceElapsed % 3 == 0) {
                        const float angle = DiceF(360);
                        const float speed = DiceF(15) + 10.0f;
                        Create(kBeam, angle, speed, 3.0f);
                    }
                }
            }
            // This is a separate test, not an else, so the charge begins to shrink in the same
            // frame in which the release is noticed.
            if (released != 0) {
                shared_objects::MultiplyScale(*this, 0.85f);
                if (scaleX < 0.01f) {
                    End(*this);
                    return;
                }
            }
            break;
        case 3:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.9f;
            scaleX *= 1.02f;
            scaleY *= 0.925f;
            if (!FadeBlue(7))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // objectValues[0] falls by 20 each frame and is passed as the rectangle's left edge, which
    // makes the texture run along the ray while its length stays the same.
    if (sequenceIndex == 1)
        SetSpriteRect(objectValues[0], 0.0f, kBeamLength, 128.0f);
}

// 822, sequence 1: while she holds the move it swells, follows her hand (the backward one its
// twin) and turns with her stick; it hits once every 15 frames while it touches. Let go, it thins
// out. objectCounters[0] becomes 2 in the frame she lets go (no step in it).
void ClovanObject::UpdateBeamRay() {
    int16_t& released = objectCounters[0];
    const CharacterEx* owner = ownerFighter;
    objectValues[0] -= 20.0f;
    // The sprite takes the angle before the stick is read, while the hit box below takes it
    // afterwards, so a turn reaches the box first and the picture on the next update.
    rotationZ = P(0);
    if (released != 0) {
        released = 1;
        // With no hits left the ray is harmless while it thins. From a scaleY of 2 it needs 33
        // updates to fall to 0.01 and end.
        hitCounter = 0;
        scaleY *= 0.85f;
        if (scaleY <= 0.01f)
            End(*this);
        return;
    }
    // Each growth step is nine tenths of the one before, so the size levels off near ten times the
    // first P(1). Starting with 0.2 it goes 0.2, 0.38, 0.542 and approaches 2.
    scaleY += P(1);
    scaleX = scaleY;
    P(1) *= 0.9f;
    if (!OwnerInRange(550, 554) || owner->sequenceIndex != 1) {
        released = 2;
        return;
    }
    if (parentObject == nullptr) {
        x = OwnerHoldX();
        y = OwnerHoldY();
        int16_t& held = objectCounters[1];
        // The sign of the count is the stick's direction. Reversing the stick drops the old count,
        // so 12 becomes -1, while a centred stick leaves it as it is, so the 20 frames for a turn
        // of 15 degrees need not be consecutive.
        if (owner->stickY < 0) {
            held = static_cast<int16_t>(std::min<int16_t>(held, 0) - 1);
        } else if (owner->stickY > 0) {
            held = static_cast<int16_t>(std::max<int16_t>(held, 0) + 1);
        }
        if (held >= kBeamStickFrames) {
            held = 0;
            P(0) += kBeamTurn;
        } else if (held <= -kBeamStickFrames) {
            held = 0;
            P(0) -= kBeamTurn;
        }
    } else {
        // The twin copies its parent's angle and position every frame and ignores the stick, so
        // both rays stay in one line through her hand.
        P(0) = shared_objects::ParamCell(*parentObject, 0) + P(3);
        x = parentObject->x;
        y = parentObject->y;
    }
    // The box is as thick as the ray has swollen: at a scaleY of 2 it reaches 30 to either side of
    // the axis, and it turns with P(0).
    const int32_t half = TruncToInt(15.0f * scaleY);
    SetExtraHitBox(0, half, static_cast<int32_t>(kBeamLength), -half, static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
    CheckGuardedCount(0);
    int16_t& reArm = objectCounters[2];
    // A contact stays recorded for 15 updates and is then cleared, which lets the ray hit again.
    // Without this clearing it would keep its first result. With no contact recorded the count
    // goes back to 0, so each wait is a full one.
    if (hitResult != 0) {
        if (++reArm == kBeamReArm) {
            reArm = 0;
            hitResult = 0;
        }
    } else {
        reArm = 0;
    }
}

bool ClovanObject::RunLightningBlast(float shrinkX) {
    scaleX *= shrinkX;
    scaleY -= 0.001f;
    CheckGuardedCount(0);
    CheckClashCount(0);
    // The fade is called only from frame 10 on. The Run methods returning bool share this meaning:
    // false tells UpdateLightning to return without stepping.
    return sequenceElapsed < 10 || FadeBlue(15);
}

bool ClovanObject::RunImpactFlash(int32_t fade) {
    // The growth set to 0.5 at the start is added first and reduced afterwards, giving 0.5, 0.425,
    // 0.361 and so on. It is held at 0.05 from the fifteenth update, so the flash keeps widening
    // while it fades.
    shared_objects::SetScale(*this, scaleX + objectValues[0]);
    objectValues[0] *= 0.85f;
    if (objectValues[0] <= 0.05f)
        objectValues[0] = 0.05f;
    return sequenceElapsed < 3 || FadeBlue(fade);
}

bool ClovanObject::RunLightningSparkle() {
    if (sequenceElapsed % 4 == 0)
        rotationZ = DiceF(360);
    shared_objects::MultiplyScale(*this, 0.95f);
    return sequenceElapsed < 10 || FadeBlue(15);
}

bool ClovanObject::RunStrikeGlow() {
    // Stopping at 245 keeps the sum from passing 255. From 0 the alpha reaches 250 after 25
    // updates and 255 on the next.
    shared_objects::SetAlpha(*this, Alpha(*this) > 245 ? 255 : Alpha(*this) + 10);
    if (parentObject == nullptr) {
        End(*this);
        return false;
    }
    shared_objects::AddScale(*this, 0.02f);
    return true;
}
