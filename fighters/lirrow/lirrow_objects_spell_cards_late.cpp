// The objects of Lirrow's spell cards 607-612: the accelerating knives 857 (607), the knife that
// ricochets off the view 858 (608), the clock faces 859 (609) that hold the opponent, the big
// ricochet knife 860 (610) that turns into a many-hit finishing knife, the time-stop knives and
// their emitters 861 (611), and the time-stop clock 862 (612) that a knife leaves on the opponent.
#include <algorithm>
#include <cmath>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/lirrow/lirrow_ids.h"
#include "fighters/lirrow/lirrow_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

constexpr int16_t kRicochetTrailPicture = 990;
constexpr int32_t kSoundRicochet = 56;
constexpr int32_t kSoundFinisher = 57;
constexpr int32_t kSoundTimeStop = 53;
constexpr int16_t kPausingKnife = 802;

// The list's backing array lives only until the full call expression ends, so the pointer and
// count serve this one call. Callers here give the values in parameter order: angle, speed or
// growth step, then the number of the sequence the new object is to run, and sometimes a fourth
// value.
CharacterObjectExBase* Create(LirrowObject& o, int16_t action, float atX, float atY, int8_t facing, uint8_t layer,
                              std::initializer_list<float> params) {
    return o.CreateObject(action, atX, atY, facing, layer, params.begin(), static_cast<int32_t>(params.size()));
}

// Parts that read `parent` later, such as glows and clock hands, must be made through this one.
// Objects made with Create stand on their own and keep going when their maker dies.
void Child(LirrowObject& o, int16_t action, int8_t facing, uint8_t layer, std::initializer_list<float> params) {
    o.CreateChildObject(action, o.x, o.y, facing, layer, params.begin(), static_cast<int32_t>(params.size()));
}

// Rides on the parent with its speeds while the parent flies: false (and dead) otherwise.
bool RideFlyingParent(LirrowObject& o, bool copyAngle) {
    // Must come first: the lines below read `parent` without a null test and rely on the true
    // result here.
    if (!o.RideParent())
        return false;
    // A knife that starts to tumble leaves its flying frame, so its glow goes in that phase too
    // and not only at the knife's death.
    if (o.parent->frameIndex != LirrowObject::kFlying || o.parent->alive == 0) {
        o.Die();
        return false;
    }
    if (copyAngle)
        o.rotationZ = o.parent->rotationZ;
    return true;
}

// A burst that grows by V0 (slowing to 0.005) and fades by `fade`.
bool GrowAndFade(LirrowObject& o, int32_t fade) {
    shared_objects::AddScale(o, o.objectValues[0]);
    // Started at 0.4, the growth steps are about 0.4, 0.3, 0.2 and 0.1, together 1.0 in four
    // frames, and after that 0.005 a frame until the fade ends the burst.
    o.objectValues[0] = std::max(0.005f, o.objectValues[0] - 0.1f);
    return o.FadeBelow(fade, fade + 1);
}

// The hands of a clock: on the parent, with its scales and alpha.
bool HandOnClock(LirrowObject& o) {
    // A hand cannot outlive its clock: with no parent it dies, and the false result makes the
    // caller skip the rest of the frame.
    if (o.parent == nullptr) {
        o.Die();
        return false;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    o.scaleX = o.parent->scaleX;
    o.scaleY = o.parent->scaleY;
    // The hands have no fade of their own. Copying the alpha makes them fade in step with the
    // face.
    SetAlpha(o, Alpha(*o.parent));
    return true;
}

// Answers false for a missing owner, so a caller that must also end on that has to test for null
// itself.
bool OwnerInOtherSpellCard(const Lirrow* owner, int16_t card) {
    return owner != nullptr && owner->action >= 600 && owner->action <= 699 && owner->action != card;
}

// The keep-running right ends with the owner's freeze.
void KeepRunningWhileFrozen(LirrowObject& o) {
    // The right is only taken away here, never given back: a freeze that begins later stops this
    // object like the others.
    if (o.fighter == nullptr || o.fighter->opponentFreeze == 0)
        o.freezeExempt = 0;
}

}  // namespace

bool LirrowObject::TargetInClock() const {
    if (target == nullptr || scaleX <= 0.0f)
        return false;
    const float distance = std::sqrt(SquareF(target->y + 100.0f - y) + SquareF(target->x - x));
    return distance < scaleX * 90.0f;
}

// ---- 857: the accelerating knives of 607 ----

void LirrowObject::StartAcceleratingKnife() {
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex <= 1) {
        Aim();
        // The glow's sequence is tied to the knife's: knife 0 gets glow 2, knife 1 gets glow 3.
        // UpdateAcceleratingKnife runs both glows in the same branch.
        GlowChild(P(0), sequenceIndex == 0 ? 2 : 3);
    }
}

void LirrowObject::UpdateAcceleratingKnife() {
    if (DiesOfClashOverrun())
        return;
    if (sequenceIndex <= 1) {
        if (sequenceIndex == 1)
            CheckGuardedCount(0);
        // Only frame 0 is steered by angle and speed. In later frames Aim would overwrite the
        // rebound's velocity, so the knife just gains downward speed.
        if (frameIndex > 0)
            vy -= 0.5f;
        else
            Aim();
        P(1) += 0.5f;
        // The two knives differ in what turns them away: a graze deflects sequence 0, while
        // sequence 1 flies on through it.
        const bool deflected = sequenceIndex == 0
                                   ? IsOneOf(hitResult, {kHitGrazed, kHitGuarded, kHitClashLost, kHitThroughArmour})
                                   : IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour});
        // The frame test makes the rebound happen once. The hit result may stay set, but from
        // frame 2 on it is no longer acted on.
        if (frameIndex <= 1 && deflected) {
            SetFrame(2);
            ReboundA(0.1f);
        }
        if (frameIndex == 2 && !TumbleOut())
            return;
    } else if (sequenceIndex == 2 || sequenceIndex == 3) {
        // No angle is copied: the glow took the same P(0) as the knife at its start, and a flying
        // 857 is not turned afterwards.
        if (!RideFlyingParent(*this, false))
            return;
    }
    Move();
    if (LeftCullBoxA())
        return;
    Animate();
}

// ---- 858: the great knife of 608, ricocheting off the view for 150 frames ----

void LirrowObject::StartViewRicochet() {
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex == 0) {
        GlowChild(P(0), 1);
        Aim();
    } else if (sequenceIndex == 2) {
        // An edge contact makes only the shrinking burst 2, which brings the growing burst 3 with
        // it. Sequence 3 creates nothing, so the chain ends there.
        Create(*this, action, x, y, direction, kLayerFront, {0.0f, 0.0f, 3.0f, 0.0f});
    }
}

void LirrowObject::UpdateViewRicochet() {
    if (DiesOfClashOverrun())
        return;
    switch (sequenceIndex) {
        case 0:
            if (shared_objects::SequenceJustBegun(*this))
                KnifeTrail(10);
            if (frameIndex == kFlying) {
                // Edges count up to elapsed frame 150. From 151 on the knife passes through them
                // and flies on until the cull box removes it.
                const ViewEdge edge = sequenceElapsed < 151 ? TouchedEdge() : ViewEdge::kNone;
                if (edge != ViewEdge::kNone) {
                    Create(*this, action, x, y, direction, kLayerFront, {0.0f, 0.0f, 2.0f, 0.0f});
                    if (owner != nullptr)
                        owner->PlayCharacterSE(kSoundRicochet);
                    // The flip also prevents a second contact in the next frame. TouchedEdge wants
                    // motion toward the edge: facing right with vx 20 at the right edge, vx
                    // becomes -20, and a knife still beyond the edge no longer touches it.
                    TurnAtEdge(edge);
                    // Each ricochet clears the last result and gives the knife one hit again, so
                    // it can strike once per leg of its path.
                    hitResult = 0;
                    hitCounter = 1;
                    TurnToFlight();
                }
                if (LeftCullBoxA())
                    return;
            }
            if (frameIndex == 1 && !BounceTumble())
                return;
            break;
        case 1:
            // Here the angle is copied every frame, since the knife turns at each edge and the
            // glow has to turn with it.
            if (!RideFlyingParent(*this, true))
                return;
            break;
        case 2:
            shared_objects::AddScale(*this, -0.01f);
            if (!FadeBelow(20, 21))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.1f);
            if (!FadeBelow(30, 31))
                return;
            break;
        default:
            break;
    }
    Move();
    Animate();
}

// ---- 859: the clock faces of 609, and the hands of every clock ----

void LirrowObject::StartClockFace() {
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetScale(*this, 0.0f);
            SetAlpha(*this, 128);
            // The hands take the clock's own action, so the story clock, which calls this method
            // as well, gets hands that UpdateStoryClock runs.
            for (const int16_t s : {1, 2, 3})
                Child(*this, action, 1, kLayerBehind, {P(0), 0.0f, shared_objects::AsParam(s)});
            Aim();
            break;
        case 1:
            shared_objects::SetScale(*this, 0.0f);
            break;
        case 2:
        case 3:
            // These two hands start at a random angle, so clocks made together do not show the
            // same time.
            rotationZ = DiceF(360);
            shared_objects::SetScale(*this, 0.0f);
            break;
        case 4:
        case 5:
            objectValues[0] = 0.75f;
            break;
        case 6:
            objectValues[0] = 0.9f;
            break;
        default:
            break;
    }
}

void LirrowObject::UpdateClockFace() {
    if (DiesOfClashOverrun())
        return;
    switch (sequenceIndex) {
        case 0: {
            rotationZ += 1.0f;
            // A reference, since the steps below change the phase and test it again in the same
            // frame: 0 grows, 1 counts and holds, 2 shrinks and fades.
            int16_t& phase = objectCounters[0];
            const bool castAgain = fighter != nullptr && fighter->action == 609 && fighter->sequenceIndex == 0;
            // Another spell card of hers, or a new cast of 609, ends the clock early. A clock
            // already in phase 2 is left to finish, and one without an owner runs its full time.
            if (phase <= 1 && (OwnerInOtherSpellCard(fighter, 609) || castAgain))
                phase = 2;
            if (phase == 0) {
                // At 0.05 a frame the clock is full grown after about 20 frames. scaleY is copied
                // from scaleX afterwards, so the clamp to 1 holds for both.
                scaleX += 0.05f;
                if (scaleX >= 1.0f) {
                    scaleX = 1.0f;
                    phase = 1;
                }
                scaleY = scaleX;
            }
            // Its steps run one after the other in a frame: grown in, it counts and holds in that
            // frame; its time run out, it still holds an opponent inside it and starts to shrink.
            if (phase == 1) {
                if (++objectCounters[1] >= 360)
                    phase = 2;
                // The hold is set to 2 anew in each frame the opponent is inside, not added up, so
                // several clocks holding at once do not lengthen it.
                if (TargetInClock() && fighter != nullptr)
                    fighter->opponentHoldTimer = 2;
            }
            if (phase == 2) {
                // The fade ends the clock, not the shrinking: from alpha 128 at 10 a frame it
                // takes about a dozen frames, in which a full-grown clock only falls to a scale of
                // about 0.7.
                shared_objects::AddScale(*this, -0.025f);
                if (!FadeBelow(10, 11))
                    return;
            }
            Aim();
            // The speed drops by a tenth each frame and never below 1, for example 10, 9, 8.1, so
            // the clock keeps drifting. Aim has already run, so the new speed counts from the next
            // frame.
            P(1) = std::max(1.0f, P(1) * 0.9f);
            Move();
            if (LeftBox(-200.0f, 1480.0f, -260.0f, 1000.0f))
                return;
            break;
        }
        default:
            // Hands and sparks skip the move and the box test of the face and go straight to
            // Animate.
            if (!UpdateClockPart())
                return;
            break;
    }
    Animate();
}

// Shared by the clocks of 609 and of the story, so a change here shows in both. False means the
// caller must leave the object alone for the rest of the frame.
bool LirrowObject::UpdateClockPart() {
    switch (sequenceIndex) {
        case 1:
        case 2:
        case 3:
            // In degrees a frame: hand 2 makes a full turn in 60 frames, hand 1 turns the other
            // way in 180, and hand 3 goes at the pace of the face, which also turns by 1.
            rotationZ += sequenceIndex == 1 ? -2.0f : sequenceIndex == 2 ? 6.0f : 1.0f;
            return HandOnClock(*this);
        case 4:
            return UpdateSpark(Spark::kStreak);
        case 5:
        case 6:
            return UpdateSpark(Spark::kStar);
        default:
            return true;
    }
}

// ---- 901: the story clock of 720 and 721, and its knives ----

void LirrowObject::StartStoryClock() {
    // Sequences 0 to 6 start exactly as the clock of 609 does; only the knife 7 and its glow 8 are
    // the story's own.
    if (sequenceIndex <= 6) {
        StartClockFace();
    } else if (sequenceIndex == 7) {
        hitCounter = 1;
        rotationZ = P(0);
        Aim();
        GlowChild(P(0), 8);
    } else if (sequenceIndex == 8) {
        rotationZ = P(0);
    }
}

void LirrowObject::UpdateStoryClock() {
    switch (sequenceIndex) {
        case 0: {
            rotationZ += 1.0f;
            int16_t& phase = objectCounters[0];
            if (phase == 0) {
                scaleX += 0.05f;
                if (scaleX >= 1.0f) {
                    scaleX = 1.0f;
                    phase = 1;
                }
                scaleY = scaleX;
            }
            // Its steps run one after the other in a frame: grown in, it counts and holds in that
            // frame; its time run out, it still holds an opponent inside it and starts to shrink.
            if (phase == 1) {
                // Two limits end it: 600 frames of life or 181 frames of holding, which need not
                // be consecutive. The test comes before this frame's hold is counted, so an
                // opponent who stays inside is held for 182 frames: the frame that finds 181 holds
                // once more and then shrinks.
                if (++objectCounters[1] >= 600 || objectCounters[2] >= 181)
                    phase = 2;
                if (TargetInClock()) {
                    ++objectCounters[2];
                    // `target` needs no null test here, as TargetInClock answers false without
                    // one. The hit stop goes straight onto the opponent, where the clock of 609
                    // uses its owner's hold timer.
                    target->hitStop = 2;
                }
            }
            if (phase == 2) {
                shared_objects::AddScale(*this, -0.025f);
                if (!FadeBelow(10, 11))
                    return;
            }
            Aim();
            // This clock never drifts slower than 1.5. Its move comes after the switch, shared
            // with the knife.
            P(1) = std::max(1.5f, P(1) * 0.9f);
            break;
        }
        case 7:
            if (frameIndex <= 1) {
                CheckGuardedCount(10);
                // A missing or defeated owner makes her knives drop just as a guarded one does.
                const bool ownerDown = fighter == nullptr || fighter->life < 1;
                if (ownerDown || IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld})) {
                    // Without hits left the tumbling knife can no longer strike. Frame 2 also
                    // keeps this branch from running again, and the early return puts off the
                    // first step of the rebound to the next frame.
                    hitCounter = 0;
                    SetFrame(2);
                    PlayDeflectSound();
                    sequenceElapsed = 0;
                    ReboundA(0.1f);
                    return;
                }
            } else if (frameIndex == 2 && !TumbleOut()) {
                return;
            }
            break;
        case 8:
            // The glow takes its place straight from the knife and must be gone before the knife
            // tumbles. Its angle was set once from P(0), so only the facing is copied.
            if (parent == nullptr || parent->frameIndex != kFlying || parent->alive == 0) {
                Die();
                return;
            }
            direction = parent->direction;
            x = parent->x;
            y = parent->y;
            break;
        default:
            if (!UpdateClockPart())
                return;
            break;
    }
    // Only the clock and the knife are moved and box-tested here. Hands and the glow get their
    // position from their parent.
    if (sequenceIndex == 0 || sequenceIndex == 7) {
        Move();
        if (LeftBox(-200.0f, 1480.0f, -260.0f, 1000.0f))
            return;
    }
    Animate();
}

// ---- 860: the big ricochet knife of 610 ----

void LirrowObject::StartBigRicochet() {
    rotationZ = P(0);
    switch (sequenceIndex) {
        case 0:
            AttachTrail(kRicochetTrailPicture, 4.0f, 10, 1, 2);
            Aim();
            TurnToFlight();
            break;
        case 2:
            Create(*this, action, x, y, direction, kLayerFront, {0.0f, 0.0f, 3.0f});
            break;
        case 3:
        case 7:
            objectValues[0] = 0.4f;
            break;
        case 4:
        case 8:
            // The hit count tells the two finishing knives apart: 10 for sequence 4, 8 for the
            // early sequence 8. In flight they share all their code.
            hitCounter = sequenceIndex == 4 ? 10 : 8;
            AttachTrail(kRicochetTrailPicture, 15.0f, 20, 1, 2);
            for (const int16_t s : {1, 5, 6})
                Child(*this, action, direction, kLayerBehind, {P(0), 0.0f, shared_objects::AsParam(s)});
            Aim();
            rotationZ = P(0);
            break;
        case 5:
            shared_objects::SetScale(*this, 2.0f);
            break;
        case 6:
            shared_objects::SetScale(*this, 2.0f);
            objectValues[0] = 0.4f;
            break;
        default:
            break;
    }
}

void LirrowObject::UpdateBigRicochet() {
    if (DiesOfClashOverrun())
        return;
    switch (sequenceIndex) {
        case 0: {
            // Edges count only while the owner stands. After her knock-out the knife flies
            // straight on until the box below removes it.
            const ViewEdge edge = fighter != nullptr && fighter->life >= 1 ? TouchedEdge() : ViewEdge::kNone;
            if (edge != ViewEdge::kNone) {
                // The change to the finisher is decided only at an edge: from frame 60 if P(3) is
                // set, otherwise from frame 240. With P(3) set a late contact still counts as
                // early, so such a knife always becomes sequence 8.
                const bool early = sequenceElapsed >= 60 && P(3) != 0.0f;
                if (early || sequenceElapsed >= 240) {
                    if (owner != nullptr)
                        owner->PlayCharacterSE(kSoundFinisher);
                    Create(*this, action, x, y, direction, kLayerFront, {AngleToTarget(), 80.0f, early ? 8.0f : 4.0f});
                    Die();
                    return;
                }
                Create(*this, action, x, y, direction, kLayerFront, {0.0f, 0.0f, 2.0f});
                if (owner != nullptr)
                    owner->PlayCharacterSE(kSoundRicochet);
                // Angles are relative to the facing: 0 is forward and positive is down. The roll
                // gives up to 60 degrees either way, and the edge then turns that range back into
                // the view. At the top a roll of 90 gives 30, plus 90 makes 120: down and
                // backward. The edge behind her needs no turn, as forward already leads away from
                // it.
                float angle = DiceF(120) - 60.0f;
                const bool forwardEdge =
                    (edge == ViewEdge::kRight && direction > 0) || (edge == ViewEdge::kLeft && direction < 0);
                if (forwardEdge)
                    angle -= 180.0f;
                else if (edge == ViewEdge::kTop)
                    angle += 90.0f;
                else if (edge == ViewEdge::kGround)
                    angle -= 90.0f;
                P(0) = angle;
                rotationZ = P(0);
                Aim();
            }
            // Its box is tested every frame, not only at a contact: a knife flying on after her
            // knock-out would otherwise never leave.
            if (LeftBox(-300.0f, 1580.0f, -300.0f, 1260.0f))
                return;
            break;
        }
        case 1:
            if (!RideFlyingParent(*this, true))
                return;
            break;
        case 2:
            shared_objects::AddScale(*this, -0.01f);
            if (!FadeBelow(20, 21))
                return;
            break;
        case 3:
        case 6:
            if (!GrowAndFade(*this, 5))
                return;
            break;
        case 4:
        case 8: {
            CheckGuardedCount(0);
            // Each contact slows the knife to a fiftieth, 80 to 1.6, and its result is cleared on
            // the third frame so that the next hit can land. A single contact slows seven frames:
            // three while the result stands, each setting the counter to 5 and using one, then the
            // four left over.
            if (hitResult != 0) {
                objectCounters[0] = 5;
                if (++objectCounters[1] >= 3) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
            }
            float speed = P(1);
            if (objectCounters[0] > 0) {
                --objectCounters[0];
                speed *= 0.02f;
            }
            // The velocity is built anew from the untouched P(1), so full speed returns by itself
            // once the slowdown has run out.
            SetVelocityByAngle(P(0), speed);
            // One burst of sequence 7 is left behind in every frame. Slowed by a hit, the knife
            // therefore piles them up almost on one spot.
            Create(*this, action, x, y, direction, kLayerFront, {rotationZ, 0.0f, 7.0f});
            if (LeftBox(-300.0f, 1680.0f, -300.0f, 1200.0f))
                return;
            break;
        }
        case 5:
            shared_objects::MultiplyScale(*this, 0.99f);
            if (!FadeBelow(6, 7))
                return;
            break;
        case 7:
            if (!GrowAndFade(*this, 10))
                return;
            break;
        default:
            break;
    }
    Move();
    Animate();
}

// ---- 861: the time-stop knives of 611, their emitters and the overlay ----

void LirrowObject::StartTimeStopKnife() {
    rotationZ = P(0);
    switch (sequenceIndex) {
        case 0:
            freezeExempt = 1;
            SetAlpha(*this, 0);
            break;
        case 1:
            // The knife starts grey and half transparent, and no hit count is set here:
            // UpdateTimeStopKnife gives it one only when it is fully visible.
            filterMode = kFilterGrey;
            SetAlpha(*this, 128);
            GlowChild(P(0), 2);
            break;
        case 2:
            SetAlpha(*this, 0);
            break;
        case 3:
            freezeExempt = 1;
            SetAlpha(*this, 128);
            break;
        default:
            break;
    }
}

void LirrowObject::UpdateTimeStopKnife() {
    switch (sequenceIndex) {
        case 0:
            // Without an owner the timer reads 0. One such frame is enough to turn the overlay to
            // fading out for good, since FadeWithTimer remembers it in objectCounters[0].
            if (!FadeWithTimer(fighter != nullptr ? fighter->ownTimeStopTimer : 0))
                return;
            break;
        case 1:
            KeepRunningWhileFrozen(*this);
            if (frameIndex >= 2)
                vy -= 0.5f;
            if (frameIndex == kFlying) {
                // The counter is 0 while the knife hangs and fades in, 1 once it is armed. Then it
                // speeds up by 0.25 a frame from P(1), which its emitter sets to 0, reaching 5
                // after 20 frames.
                if (objectCounters[0] != 0) {
                    P(1) += 0.25f;
                    Aim();
                } else {
                    SetAlpha(*this, Alpha(*this) + 5);
                    // From 128 in steps of 5 the alpha reaches 253 on the 25th frame and is set to
                    // 255. Any value from 251 up must stop here, as another step would pass 255.
                    if (Alpha(*this) >= 251) {
                        SetAlpha(*this, 255);
                        objectCounters[0] = 1;
                        filterMode = kFilterNone;
                        hitCounter = 1;
                    }
                }
                if (EndFlightOnContact())
                    return;
            } else if (frameIndex == 1) {
                if (!FadeBelow(15, 16))
                    return;
            } else if (frameIndex == 2) {
                if (!TumbleOut())
                    return;
            }
            break;
        case 2:
            KeepRunningWhileFrozen(*this);
            if (!RideParent())
                return;
            rotationZ = parent->rotationZ;
            // The glow stays invisible until the knife is armed, as only then is the knife's alpha
            // 255. It then needs 13 frames to full: twelve steps make 240 and the cap does the
            // rest.
            if (Alpha(*parent) == 255)
                SetAlpha(*this, std::min(255, Alpha(*this) + 20));
            if (parent->frameIndex != kFlying || parent->alive == 0) {
                Die();
                return;
            }
            break;
        case 3:
            KeepRunningWhileFrozen(*this);
            if (frameIndex == kFlying) {
                if (fighter == nullptr || fighter->life < 1) {
                    Die();
                    return;
                }
                // P(3) is the emitter's turn per frame, so its path curves, and the knives it
                // drops every fifth frame each take the angle it has at that moment.
                P(0) += P(3);
                rotationZ = P(0);
                P(1) += 0.25f;
                Aim();
                if (sequenceElapsed % 5 == 0)
                    Create(*this, action, x, y, direction, kLayerFront,
                           {P(0), 0.0f, 1.0f, static_cast<float>(sequenceElapsed) * 0.04f});
            } else if (frameIndex == 1) {
                if (!FadeBelow(10, 10))
                    return;
            } else if (frameIndex == 2) {
                if (!TumbleSlowly())
                    return;
            }
            break;
        default:
            break;
    }
    if (LeftCullBoxB())
        return;
    Move();
    Animate();
}

// ---- 862: the time-stop clock of 612 ----

void LirrowObject::StartTimeStopClock() {
    // All parts of this clock run on through a freeze. The body starts the time stop itself and
    // must still fade out during it.
    freezeExempt = 1;
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetScale(*this, 0.0f);
            SetAlpha(*this, 128);
            // These hands are made as clock faces, not under this action: here sequences 1 to 3
            // are the clock body and its own two hands, which behave differently.
            for (const int16_t s : {1, 2, 3})
                Child(*this, kClockFace, 1, kLayerBehind, {P(0), 0.0f, shared_objects::AsParam(s)});
            Aim();
            break;
        case 1:
            shared_objects::SetScale(*this, 0.0f);
            // The two hands are children because they read the body's counter through `parent`.
            // The three sparks are not linked and fly off at random angles.
            Child(*this, action, 1, kLayerFront, {0.0f, 0.0f, 2.0f});
            Child(*this, action, 1, kLayerFront, {0.0f, 0.0f, 3.0f});
            Create(*this, action, x, y, 1, kLayerFront, {DiceF(360), 15.0f, 4.0f});
            Create(*this, action, x, y, 1, kLayerFront, {DiceF(360), 15.0f, 5.0f});
            Create(*this, action, x, y, 1, kLayerFront, {DiceF(360), -15.0f, 6.0f});
            break;
        case 2:
        case 3:
            rotationZ = 0.0f;
            shared_objects::SetScale(*this, 0.0f);
            break;
        case 4:
        case 5:
            objectValues[0] = 0.75f;
            break;
        case 6:
            objectValues[0] = 0.9f;
            break;
        case 7:
            rotationZ = P(0);
            Aim();
            hitCounter = 1;
            break;
        case 9:
            objectValues[0] = 3.0f - DiceF(7);
            objectValues[1] = 5.0f - DiceF(11);
            objectValues[2] = 5.0f - DiceF(11);
            rotationX = DiceF(360);
            rotationY = DiceF(360);
            rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

// With no target the object stays where it was. The callers here ignore the result, and SwingClock
// tests the target itself before it goes on.
bool LirrowObject::SitOnTarget() {
    if (target == nullptr)
        return false;
    x = target->x;
    y = target->y + 100.0f;
    return true;
}

// The clock body on the opponent: three swings of 30 frames, then her time stop; its work done, it
// grows as it fades, and goes at once on the same conditions as before.
bool LirrowObject::SwingClock() {
    Lirrow* owner = fighter;
    SitOnTarget();
    // Read once at the top, so the frame that stops time still ends as a swing; growing and fading
    // begin with the next frame.
    const bool done = objectCounters[1] != 0;
    if (done) {
        shared_objects::AddScale(*this, 0.15f);
        if (!FadeBelow(20, 20))
            return false;
    }
    const bool castAgain = owner != nullptr && owner->action == 612 && owner->frameIndex == 0;
    // The order matters: `owner` is tested for null before it is used, and the rest of the method
    // relies on it. These conditions also apply while the clock fades, so a defeated opponent or a
    // hurt owner cuts the fade short.
    if (target == nullptr || target->life <= 0 || owner == nullptr || owner->IsInHurtAction() ||
        OwnerInOtherSpellCard(owner, 612) || castAgain) {
        Die();
        return false;
    }
    // Each swing ends with the clock upright at full size, so a clock that swung on after its work
    // would never grow as it fades: it swings three times and no more.
    if (done)
        return true;
    float& swing = objectValues[0];
    if (swing < 90.0f) {
        swing += 3.0f;
        // The turn unwinds to upright: with the 720 passed by the knife it stands near 720 at
        // first, at 360 when the swing is at 60, and at 0 at 90.
        rotationZ = CosDeg(swing) * P(0);
        shared_objects::SetScale(*this, SinDeg(-swing));
    }
    // Not an else: the step that reaches 90 also completes the swing in that frame. Three swings
    // of 30 steps thus stop time on the 90th frame.
    if (swing >= 90.0f) {
        rotationZ = 0.0f;
        shared_objects::SetScale(*this, 1.0f);
        // Read as three swings of 30 frames each: a completed swing starts the next from the top.
        // (Held at 90, it would count a swing every frame and stop time two frames after the
        // first.)
        swing = 0.0f;
        if (++objectCounters[0] >= 3) {
            // This flag has two readers: SwingClock itself, and the hands, which start to spin and
            // fade when they see it on their parent.
            objectCounters[1] = 1;
            owner->PlayCharacterSE(kSoundTimeStop);
            // Set before the overlay is created, because an overlay that once found the timer at 0
            // would begin to fade out and never fade in.
            owner->ownTimeStopTimer = 210;
            owner->comboFactorTimer = 210;
            Create(*this, action, x, y, 1, kLayerFront, {0.0f, 0.0f, 10.0f});
            Create(*this, action, x, y, 1, kLayerFront, {0.0f, 0.5f, 8.0f});
            Create(*this, kTimeStopOverlay, 640.0f, 480.0f, 1, kLayerScreen, {0.0f, 0.0f, 0.0f});
        }
    }
    return true;
}

void LirrowObject::UpdateTimeStopClock() {
    if (DiesOfClashOverrun())
        return;
    switch (sequenceIndex) {
        case 1:
            if (!SwingClock())
                return;
            break;
        case 2:
        case 3:
            if (parent == nullptr) {
                Die();
                return;
            }
            x = parent->x;
            y = parent->y;
            if (fighter != nullptr) {
                scaleX = fighter->scaleX;
                scaleY = fighter->scaleY;
            }
            // The hands stay upright through the swings and spin apart in opposite directions only
            // once the body's work is done.
            if (parent->objectCounters[1] != 0) {
                rotationZ += sequenceIndex == 2 ? 33.0f : -23.0f;
                if (!FadeBelow(20, 20))
                    return;
            } else {
                rotationZ = 0.0f;
            }
            break;
        case 4:
            if (!UpdateSpark(Spark::kStreak))
                return;
            break;
        case 5:
        case 6:
            if (!UpdateSpark(Spark::kStar))
                return;
            break;
        case 7:
            // The counter lets one knife leave only one clock, even if the hit result stays set
            // for several frames. The clock is centred 100 above the target's y, where SitOnTarget
            // keeps it.
            if (IsOneOf(hitResult, {kHitLanded, kHitThroughArmour}) && objectCounters[0] == 0 && target != nullptr) {
                objectCounters[0] = 1;
                Create(*this, action, target->x, target->y + 100.0f, 1, kLayerBehind, {720.0f, 0.0f, 1.0f});
            }
            break;
        case 8:
            shared_objects::AddScale(*this, P(1));
            // The growth slows by a twentieth each frame: from 0.5 the steps are 0.5, 0.475 and
            // about 0.451, and together they can never pass 10.
            P(1) *= 0.95f;
            if (!FadeBelow(8, 8))
                return;
            break;
        case 9:
            rotationZ += objectValues[0];
            rotationY += objectValues[1];
            rotationX += objectValues[2];
            shared_objects::AddScale(*this, P(1));
            SitOnTarget();
            // Only the spins about x and y die down; the one about z goes on at its starting speed
            // until the piece is gone.
            objectValues[1] *= 0.9f;
            objectValues[2] *= 0.9f;
            P(1) *= 0.97f;
            // For the first 40 frames the alpha is left alone, and FadeBelow is not even called.
            if (sequenceElapsed >= 40 && !FadeBelow(12, 12))
                return;
            break;
        case 10:
            // The keeper lives while she holds the opponent (a clock face of 609 does); her time
            // stop ends a hold, so beside the clock's own time stop it goes at once.
            if (fighter == nullptr || fighter->opponentHoldTimer <= 0) {
                Die();
                return;
            }
            SitOnTarget();
            // Both counts run on the same clock, so every 60th frame makes a large ring and a
            // small one together. The small ring's random step varies its final size.
            if (sequenceElapsed % 60 == 0)
                Create(*this, action, x, y, 1, kLayerFront, {0.0f, 0.5f, 8.0f});
            if (sequenceElapsed % 20 == 0)
                Create(*this, action, x, y, 1, kLayerFront, {0.0f, 0.1f + DiceF(10) * 0.01f, 9.0f});
            break;
        default:
            break;
    }
    Move();
    if (LeftCullBoxA() || !Animate())
        return;
    // This must follow Animate, which may have just moved the object on to frame 3. Reaching that
    // frame ends any sequence of this action.
    if (EnteredFrame(3)) {
        Die();
        return;
    }
    if (sequenceIndex <= 2 && EnteredFrame(2)) {
        KnifeTrail(10);
        GlowChildOf(kPausingKnife, P(0), 3);
    }
}
