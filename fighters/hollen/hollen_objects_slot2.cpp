// Hollen's objects of her third move slot, which hold her cooldown A while they stand. Each begins
// as a thin sliver at her effect point that widens and fades in.
//   820 the held body of 540..543: 0..2 (4..6 the strong one) held at her effect point, in her own
//       hit group, moving on where her frame is marked; 3 and 7 fading.
//   821 the beam's post of 545..548: 3 rising, 4 standing, 5 its last frames (it calls the beam as
//       they begin), 6 fading; the beam 0 across the whole stage with its companion 1 and particles
//       2.
//   822 the block caller of 550..553: 0..2 held at her effect point (it calls the leading block at
//       frame 1 of 1), 3 fading; 4 a falling block (the leader brings up to four more beside it), 5
//       particles.
// The card level L of each is the owner's level of the card at its skillIndex.
// Fields: objectCounters[0] the phase, objectCounters[1] a re-hit or frame counter; objectValues[0]
// the fading growth or a spin, the beam's scroll.
#include <algorithm>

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

}  // namespace

// Gives the start state that GrowHeld works from: invisible, a twentieth of the normal width and
// three times the height.
void HollenObject::StartThin() {
    TakeFrameOffset();
    SetAlpha(*this, 0);
    scaleX = 0.05f;
    scaleY = 3.0f;
}

// Brings the thin shape to normal size in about 10 frames and to full alpha in 13. The clamps let
// it be called on after that without overshooting, so callers need not know when growth is
// complete.
void HollenObject::GrowHeld() {
    if (scaleY > 1.0f)
        scaleY = std::max(1.0f, scaleY - 0.2f);
    if (scaleX < 1.0f)
        scaleX = std::min(1.0f, scaleX + 0.1f);
    SetAlpha(*this, std::min(255, Alpha(*this) + 20));
}

// The reverse of the entrance: the width shrinks by a tenth each frame while the height grows by
// objectValues[0], which itself rises by 0.05 a frame. A false result means that the caller must
// stop for this frame.
bool HollenObject::FadeHeld() {
    TakeFrameOffset();
    scaleX *= 0.9f;
    scaleY += objectValues[0];
    objectValues[0] += 0.05f;
    return Fade(10, 10);
}

// Called on each held frame, so the object follows the owner's moving effect point. Passing false
// keeps the facing while still following the position.
void HollenObject::SitAtOwnerPoint(bool takeDirection) {
    if (takeDirection)
        direction = fighter->direction;
    x = EffectPointX(*fighter);
    y = EffectPointY(*fighter);
}

// Callers repeat this every frame they stand, which keeps writing the full cooldown back; it can
// only run down once the object stops calling. The margin lengthens the remaining time but not the
// recorded start length.
void HollenObject::HoldCooldownA(int32_t length, int32_t margin) {
    fighter->cooldownAStart = length;
    fighter->cooldownA = length + margin;
}

bool HollenObject::StartSlot2Object() {
    switch (action) {
        case kHeldBody:
            skillIndex = 2;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 4) {
                // Shares the owner's hit group, and only the first sequence of each form does so;
                // the later ones are reached by moving on and do not pass through here again.
                if (fighter != nullptr)
                    JoinHitGroup(fighter);
                hitCounter = 1;
                StartThin();
            }
            return true;
        case kBeamPost:
            skillIndex = 6;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                scaleY = 0.05f;
                // The companion is attached because its update copies position, height and alpha
                // from parentObject. Only its width of 16 is its own.
                Make(kBeamPost, x, y, kFront, {0.0f, 0.0f, 1.0f}, true);
                scaleX = 2.0f;
            } else if (sequenceIndex == 1) {
                scaleY = 0.05f;
                scaleX = 16.0f;
            } else if (sequenceIndex == 2) {
                rotationZ = DiceF(360);
                SetScale(*this, 0.75f + DiceF(75) * 0.01f);
                vx = 25.0f;
            } else if (sequenceIndex == 3) {
                StartThin();
            }
            return true;
        case kBlockCaller:
            skillIndex = 10;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                StartThin();
            } else if (sequenceIndex == 4) {
                ay = 0.5f;
                hitCounter = 1;
                vy = -45.0f;
                shadow = 1;
                shadowHeight = -6.0f;
                // Only the leader carries 1 in the fourth cell. The followers are given 0 there,
                // which keeps them from creating followers in turn.
                if (P(3) == 1.0f) {
                    const int8_t level = OwnLevel();
                    struct Follower {
                        float ahead;
                        int8_t minLevel;
                    };
                    // Offsets along the facing, each with the lowest level that brings it: one
                    // follower at levels 0 and 1, three at 2 and 3, five at 4. At level 4 the
                    // blocks stand at -350, -275, -200, 0, 75 and 150.
                    constexpr Follower kFollowers[] = {
                        {-200.0f, 0}, {75.0f, 2}, {-275.0f, 2}, {150.0f, 4}, {-350.0f, 4}};
                    const float cells[] = {0.0f, 0.0f, 4.0f, 0.0f};
                    for (const Follower& f : kFollowers) {
                        if (level < f.minLevel)
                            continue;
                        // Blocks placed behind the leader face the other way.
                        const auto facing = static_cast<int8_t>(f.ahead < 0.0f ? -direction : direction);
                        CreateChildObject(kBlockCaller, x + f.ahead * static_cast<float>(direction), y, facing, kFront,
                                          cells, 4);
                    }
                }
                // The followers join their leader's hit group, so the row of blocks counts as one
                // group.
                if (parentObject != nullptr)
                    JoinHitGroup(parentObject);
            } else if (sequenceIndex == 5) {
                rotationZ = DiceF(360);
                objectValues[0] = static_cast<float>(shared_objects::Dice(11) - 5);
                SetScale(*this, 0.75f + DiceF(75) * 0.01f);
            }
            return true;
        default:
            return false;
    }
}

bool HollenObject::UpdateSlot2Object() {
    if (action != kHeldBody && action != kBeamPost && action != kBlockCaller)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    if (action == kHeldBody)
        UpdateHeldBody();
    else if (action == kBeamPost)
        UpdateBeamPost();
    else
        UpdateBlockCaller();
    return true;
}

// ---- 820 ----

void HollenObject::UpdateHeldBody() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    // Level 0 has a cooldown of its own, 480 frames; from level 1 the formula gives 390 down to
    // 300 at level 4.
    const int32_t length = level == 0 ? 480 : (14 - level) * 30;
    const int16_t s = sequenceIndex;
    const bool inMove = OwnerIn(owner, 540, 544);
    switch (s) {
        case 0:
        case 4:
            if (!inMove) {
                // Both forms leave to their own fade from whichever part they are in: 0 goes to 3
                // and 4 goes to 7. Scale and alpha are set to full first, because the entrance may
                // have been cut short.
                SetSequence(static_cast<int16_t>(s + 3));
                SetScale(*this, 1.0f);
                SetAlpha(*this, 255);
                return;
            }
            SitAtOwnerPoint();
            // The owner's animation decides when the body is complete, by marking a frame; any
            // growth still lacking is made up at once.
            if (owner.FrameValue(kFrameMarker) == 1) {
                SetScale(*this, 1.0f);
                SetAlpha(*this, 255);
                NextSequence();
                return;
            }
            GrowHeld();
            HoldCooldownA(length, 30);
            break;
        case 1:
        case 5:
            if (!inMove) {
                SetSequence(static_cast<int16_t>(s + 2));
                return;
            }
            SitAtOwnerPoint();
            HoldCooldownA(length, 30);
            break;
        case 2:
        case 6:
            if (!inMove) {
                NextSequence();
                return;
            }
            SitAtOwnerPoint(false);  // its last part keeps the facing it has
            if (owner.sequenceIndex > 1) {
                NextSequence();
                return;
            }
            HoldCooldownA(length, 30);
            break;
        default:
            // While fading the body still holds the cooldown, but without the margin of 30, so the
            // countdown starts from the plain length.
            HoldCooldownA(length, 0);
            if (!FadeHeld())
                return;
            break;
    }
    Step();
}

// ---- 821 ----

void HollenObject::UpdateBeamPost() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    // Runs from 390 frames at level 0 to 270 at level 4.
    const int32_t length = (13 - level) * 30;
    switch (sequenceIndex) {
        case 0: {
            objectValues[0] -= 30.0f;
            int16_t& phase = objectCounters[0];
            if (phase == 0) {
                // The beam opens for 30 frames as a warning line without hits, reaching nearly
                // normal height before it is armed.
                scaleY += 0.03f;
                if (sequenceElapsed > 29) {
                    hitCounter = static_cast<int8_t>(level == 4 ? 6 : level >= 3 ? 5 : level >= 2 ? 4 : 3);
                    phase = 1;
                    // Restarted so that the limit of 69 in the next phase counts from the moment
                    // the beam can hit.
                    sequenceElapsed = 0;
                }
                if (ShatterIfOwnerHurt(0, 0, 0)) {
                    phase = 2;
                    hitCounter = 0;
                }
            } else if (phase == 1) {
                // The box spans the stage's 1280 and follows the drawn height: at scale 1 it
                // reaches 50 above and below, at scale 2 it reaches 100.
                SetExtraHitBox(0, static_cast<int32_t>(50.0f * scaleY), 1280, static_cast<int32_t>(-50.0f * scaleY), 0,
                               0, 0);
                // Covers 30 percent of the remaining way to 2 each frame, so from 1.0 it goes to
                // 1.3, then 1.51, and never overshoots.
                scaleY += (2.0f - scaleY) * 0.3f;
                CheckGuardedCount(0);
                // The contact is cleared after 12 updates, so the beam can hit again while
                // hitCounter lasts.
                if (hitResult != 0 && ++objectCounters[1] > 11) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
                if (ShatterIfOwnerHurt(0, 0, 0)) {
                    phase = 2;
                    hitCounter = 0;
                }
                if (hitCounter <= 0 || sequenceElapsed > 69)
                    phase = 2;
                if (sequenceElapsed % 2 == 0) {
                    // The particles spread along the beam, whichever way it faces.
                    const float along = DiceF(1280);
                    const float up = DiceF(40);
                    Make(kBeamPost, x + static_cast<float>(direction) * along, 20.0f - up, kFront, {0.0f, 0.0f, 2.0f});
                }
            } else {
                scaleY *= 0.98f;
                if (!Fade(10, 10))
                    return;
            }
            // The beam follows a quarter of the owner's vertical drift. Its x is left alone, as it
            // already reaches across the stage.
            const float rise = SinDeg(owner.driftAngle) * owner.driftSpeed;
            if (owner.driftSpeed != 0.0f && rise != 0.0f)
                y += rise * 0.25f;
            break;
        }
        case 1:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            scaleY = parentObject->scaleY;
            SetAlpha(*this, Alpha(*parentObject));
            break;
        case 2:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            SetScale(*this, scaleX + 0.0005f);
            if (!Fade(4, 4))
                return;
            vx *= 0.995f;
            shared_objects::Move(*this);
            break;
        case 3:
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                SetSequence(6);
                SetScale(*this, 1.0f);
                SetAlpha(*this, 255);
                return;
            }
            GrowHeld();
            HoldCooldownA(length, 0);
            break;
        case 4:
            SetScale(*this, 1.0f);
            SetAlpha(*this, 255);
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                SetSequence(6);
                return;
            }
            HoldCooldownA(length, 0);
            break;
        case 5:
            if (ShatterIfOwnerHurt(0, 0, 0)) {
                SetSequence(6);
                return;
            }
            // Moving on from 5 leads to the fade in 6, the same end that a shattered post takes
            // directly.
            if (sequenceElapsed > 119) {
                NextSequence();
                return;
            }
            HoldCooldownA(length, 0);
            break;
        default:
            HoldCooldownA(length, 0);
            if (!FadeHeld())
                return;
            break;
    }
    if (!Step())
        return;
    if (sequenceIndex == 0)
        SetSpriteRect(objectValues[0], 0.0f, 1280.0f, 128.0f);
    // Checked after Step, which is what carries the post into sequence 5, so the beam is made once
    // as that sequence begins. Its x is the stage edge at the owner's back, 0 when facing right
    // and 1280 when facing left, and it extends forward from there.
    if (Begun(5)) {
        owner.PlayCharacterSE(42);
        Make(kBeamPost, 640.0f - 640.0f * static_cast<float>(direction), y + 100.0f, kFront, {0.0f, 0.0f, 0.0f});
    }
}

// ---- 822 ----

void HollenObject::UpdateBlockCaller() {
    Hollen& owner = *fighter;
    const int8_t level = OwnLevel();
    // Runs from 330 frames at level 0 to 210 at level 4.
    const int32_t length = (11 - level) * 30;
    const bool inMove = OwnerIn(owner, 550, 554);
    switch (sequenceIndex) {
        case 0:
            if (!inMove) {
                SetSequence(3);
                SetScale(*this, 1.0f);
                SetAlpha(*this, 255);
                return;
            }
            SitAtOwnerPoint();
            if (owner.FrameValue(kFrameMarker) == 1) {
                SetScale(*this, 1.0f);
                SetAlpha(*this, 255);
                NextSequence();
                return;
            }
            GrowHeld();
            // Not used while growing: FadeHeld later takes it as its first stretch, so a higher
            // level shoots up faster as it vanishes.
            objectValues[0] = level == 4 ? 3.0f : level >= 2 ? 2.0f : 1.0f;
            HoldCooldownA(length, 0);
            break;
        case 1:
            if (!inMove) {
                SetSequence(3);
                return;
            }
            SitAtOwnerPoint();
            ++objectCounters[1];
            HoldCooldownA(length, 0);
            break;
        case 2:
            HoldCooldownA(length, 0);
            if (!inMove || sequenceElapsed > 39) {
                SetSequence(3);
                return;
            }
            ++objectCounters[1];
            break;
        case 3:
            HoldCooldownA(length, 0);
            if (!FadeHeld())
                return;
            break;
        case 4: {
            vy -= ay;
            CheckGuardedCount(0);
            CheckClashCount(0);
            const float stop = GetFloorHeight() - P(1);
            // The landing is tested before Move, so a block that dropped past its stop in the
            // previous frame is set back onto it here. A P(1) above 0 would let it sink that far
            // into the floor.
            if (objectCounters[0] == 0) {
                if (y <= stop) {
                    owner.PlayCharacterSE(44);
                    vx = 0.0f;
                    vy = 0.0f;
                    // Gravity must be cleared together with the speed, because vy -= ay and Move
                    // keep running after the landing and would pull the block down again.
                    ay = 0.0f;
                    y = stop;
                    hitCounter = 0;
                    ShakeCamera(5.0f);
                    objectCounters[0] = 1;
                    for (int k = 0; k < 8; ++k) {
                        const float a = static_cast<float>(45 * k) + DiceF(20);
                        const float speed = 15.0f + DiceF(30) * 0.1f;
                        Make(kBlockCaller, x, y, SinDeg(-a) >= 0.0f ? kBehind : kFront, {a, speed, 5.0f});
                    }
                    // The 30 frames that the block rests before fading count from the landing,
                    // however long the fall took.
                    sequenceElapsed = 0;
                }
            } else if (sequenceElapsed >= 30 && !Fade(10, 10)) {
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 5:
            P(1) *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            // The speed is rebuilt from the angle just before, so the quarter applies afresh each
            // frame and does not build up; it flattens the spray.
            vy *= 0.25f;
            AddScale(*this, 0.025f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            if (!Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // The timer test limits this to the moment when frame 1 begins; without it each update of that
    // frame would call another leader. The block starts 100 ahead and 600 above, and its fourth
    // cell of 1 makes it the leader.
    if (sequenceIndex == 1 && frameIndex == 1 && frameTimer == 0) {
        owner.PlayCharacterSE(43);
        Make(kBlockCaller, x + 100.0f * static_cast<float>(direction), y + 600.0f, kFront, {0.0f, 0.0f, 4.0f, 1.0f});
    }
}
