// The knives of Lirrow's normals and the effects beside her: the volley knife 800, the fan knife
// 801, the pausing knife 802 (made by other objects), the bouncing knife 803, the effect 849 pinned
// to her strikes and the guard effect 998.
//
// A knife flies in its frame 0, shows a spark in frame 1 after a hit (800) and tumbles in its
// frame 2 (802: 4) after it is turned back; its glow child rides on it while it flies. Work value
// 1 of 803 is its fade-out value.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_manager_base.h"
#include "battle/camera.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/lirrow/lirrow_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

constexpr int16_t kSpark = 1;
constexpr int16_t kTumbling = 2;
// Frames 0 to 2 of 802 are all flight and entering 3 ends the knife, so its tumble sits at 4.
constexpr int16_t kPausingTumble = 4;
}  // namespace

// Two kinds of knife share this handler. Sequences 0..2 are aimed anew each frame while P1 grows,
// until they tumble, and pass into a fading spark frame on a hit; 4..6 keep the speeds from
// Start800 and carry a trail. 3 and 7 are their glows.
void LirrowObject::UpdateVolleyKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    // 1.
    if (s <= 2) {
        if (frameIndex == kFlying && ShatterIfOwnerHurt(0, 0, 2)) {
            Die();
            return;
        }
        // The spark frame is still aimed, so it keeps moving. In frame 2 this branch and Tumble
        // each take 0.5 off vy, a fall of 1.0 a frame against 0.5 for sequences 4..6.
        if (frameIndex <= kSpark)
            Aim();
        else
            vy -= 0.5f;
        // Raised after Aim, so it counts from the next frame: P1 20 flies at 20, then 20.5, then
        // 21.
        P(1) += 0.5f;
        if (frameIndex == kFlying && hitResult != 0) {
            if (IsOneOf(hitResult, {kHitGrazed, kHitGuarded, kHitClashLost, kHitClashHeld})) {
                PlayDeflectSound();
                SetFrame(kTumbling);
                ReboundA(0.1f);
            } else {
                NextFrame();
            }
            return;
        }
        if (frameIndex == kSpark && !FadeBy(15))
            return;
        if (frameIndex == kTumbling && !Tumble())
            return;
    }
    // 2.
    if ((s == 3 || s == 7) && !FollowParentInFrame(kFlying))
        return;
    // 3.
    if (s >= 4 && s <= 6) {
        if (frameIndex <= kSpark && ShatterIfOwnerHurt(0, 0, 4)) {
            Die();
            return;
        }
        if (AtFlightStart())
            KnifeTrail(5);
        // hitResult is not cleared, but frame 2 fails this test on the next update, so the rebound
        // is rolled once. There is no return, so the first Tumble follows in the same update.
        if (frameIndex <= kSpark && IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitClashHeld})) {
            PlayDeflectSound();
            SetFrame(kTumbling);
            DeleteTrail();
            ReboundA(0.1f);
        }
        if (frameIndex == kTumbling && !Tumble())
            return;
    }
    // 4.
    Move();
    if (LeftCullBoxA() || !Animate())
        return;
    // A deflected knife is put into frame 2 by SetFrame; arriving there through Animate means the
    // spark frame ran out.
    if (EnteredFrame(kTumbling))
        Die();
}

void LirrowObject::UpdateFanKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 1.
    if (sequenceIndex <= 2) {
        if (frameIndex <= kSpark && ShatterIfOwnerHurt(0, 0, 4)) {
            Die();
            return;
        }
        if (AtFlightStart())
            KnifeTrail(10);
        if (frameIndex <= kSpark) {
            CheckGuardedCount(10);
            if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld})) {
                hitCounter = 0;
                SetFrame(kTumbling);
                PlayDeflectSound();
                sequenceElapsed = 0;
                DeleteTrail();
                vx *= -0.5f;
                vy = 5.0f + DiceF(30) * 0.1f;
                return;
            }
        }
        if (frameIndex == kTumbling && !Tumble())
            return;
    }
    // 2.
    if (sequenceIndex == 3 && !FollowParentInFrame(kFlying))
        return;
    // 3.
    Move();
    if (LeftCullBoxA() || !Animate())
        return;
    if (EnteredFrame(kTumbling))
        Die();
}

// Flies at full speed in frame 0, creeps at a twentieth in frame 1 and resumes in frame 2: P1 20
// gives 20, 1 and 20.
void LirrowObject::UpdatePausingKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const bool knife = sequenceIndex <= 2;
    // 1.
    if (knife) {
        if (AtFlightStart())
            KnifeTrail(10);
        if (frameIndex <= 2) {
            if (ShatterIfOwnerHurt(0, 2, 5)) {
                Die();
                return;
            }
            CheckGuardedCount(5);
            if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld})) {
                hitCounter = 0;
                SetFrame(kPausingTumble);
                PlayDeflectSound();
                DeleteTrail();
                ReboundA(0.05f);
            }
            // A knife deflected just above is now in frame 4, so neither branch overwrites its
            // rebound speeds.
            if (frameIndex == 0 || frameIndex == 2)
                SetVelocityByAngle(P(0), P(1));
            else if (frameIndex == 1)
                SetVelocityByAngle(P(0), P(1) * 0.05f);
        }
        if (frameIndex == kPausingTumble && !Tumble())
            return;
    }
    // 2.
    if (sequenceIndex == 3 && !FollowParentInFrame(2))
        return;
    // 3.
    Move();
    if (LeftCullBoxA() || !Animate())
        return;
    if (EnteredFrame(3)) {
        Die();
        return;
    }
    // The glow dies unless its parent is in frame 2, so it can't be made sooner. The knife flag
    // keeps a glow from spawning glows of its own if it enters its own frame 2.
    if (knife && EnteredFrame(2)) {
        KnifeTrail(10);
        GlowChild(P(0), 3);
    }
}

// A knife in flight bounces at most once: sequence 0 off the floor into 1, sequence 3 off a side
// of the view into 4, and neither 1 nor 4 has a bouncing branch. Sequence 2 is the glow.
void LirrowObject::UpdateBouncingKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    const bool knife = s == 0 || s == 1 || s == 3 || s == 4;
    // 1.
    if (knife && frameIndex == kFlying) {
        if (ShatterIfOwnerHurt(0, 0, 3)) {
            Die();
            return;
        }
        if (AtFlightStart())
            KnifeTrail(10);
        if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitGrazed, kHitClashHeld})) {
            DeleteTrail();
            if (s <= 1)
                SetFrame(1);
            else
                NextFrame();
            PlayDeflectSound();
            sequenceElapsed = 0;
            vx = -vx;
            vy = 6.0f + DiceF(40) * 0.1f;
            return;
        }
        if (hitCounter == 0) {
            // Its hit is spent: it fades out over 13 frames.
            if (!FadeOutValue())
                return;
        } else if (s == 0 && vy < 0.0f && GetFloorHeight() >= y) {
            PlayDeflectSound();
            vy = -vy;
            hitResult = 0;
            NextSequence();
            TurnToFlight();
        } else if (s == 3) {
            // vx is relative to the facing, so this gives the direction on the stage: facing -1
            // with vx 12 is -12, tested against the left edge only. A knife outside the view but
            // flying inward is left alone.
            const float along = static_cast<float>(direction) * vx;
            if ((along > 0.0f && x >= CCameraInstance.viewRight) || (along < 0.0f && x <= CCameraInstance.viewLeft)) {
                PlayDeflectSound();
                vx = -vx;
                hitResult = 0;
                NextSequence();
                TurnToFlight();
            }
        }
    }
    // 2. Bounce tumble: it skips on the ground line and fades from sequence time 30.
    if (knife && frameIndex == 1 && !BounceTumble())
        return;
    // 3.
    if (s == 2) {
        if (parent == nullptr) {
            Die();
            return;
        }
        direction = parent->direction;
        x = parent->x;
        y = parent->y;
        rotationZ = parent->rotationZ;
        // Unlike the glows of 800 to 802, this one outlasts its parent's flight and fades at the
        // parent's place: 255 falls by 20 to 15 in twelve frames and the next frame ends it.
        if (parent->frameIndex == kFlying && parent->hitCounter > 0 && parent->alive != 0)
            SetAlpha(*this, 255);
        else if (Alpha(*this) < 20) {
            Die();
            return;
        } else {
            SetAlpha(*this, Alpha(*this) - 20);
        }
    }
    // 4.
    Move();
    Animate();
}

void LirrowObject::UpdatePinnedEffect() {
    Lirrow* owner = fighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    // 1, 2.
    if (s == 0 || s == 1) {
        x = owner->x;
        y = owner->y;
        const bool held = s == 0 ? owner->action == 308 : owner->action == 304 || owner->action == 309;
        if (!held) {
            Die();
            return;
        }
    }
    // 3. A drifting spark: two steps a frame.
    if (s == 2) {
        Aim();
        P(1) = std::max(0.5f, P(1) - 0.5f);
        // Two steps cover vx twice but vy only half, at 0.25 each: vx 4 and vy 4 move it 8 along
        // and 2 up. Turn, growth and fade happen once, between the steps.
        for (int step = 0; step < 2; ++step) {
            x += static_cast<float>(direction) * vx;
            y += vy * 0.25f;
            if (step == 0) {
                rotationZ += objectValues[1];
                shared_objects::AddScale(*this, 0.02f);
                if (!FadeBy(5))
                    return;
            }
        }
    }
    // 4. It pauses with her hit-stop.
    if (owner->hitStop > 0)
        return;
    // 5.
    if (!Animate())
        return;
    // Sequences 1 and 2 are effects of their own, so one that runs over into the next has
    // finished.
    if (shared_objects::SequenceJustBegun(*this) && (sequenceIndex == 1 || sequenceIndex == 2))
        Die();
}

// Holds its place beside the owner while her action is 150..158. On the first frame outside that
// range the next sequence begins where the effect last stood and, as sequenceIndex is read afresh
// below, fading starts in the same update.
void LirrowObject::UpdateGuardEffect() {
    Lirrow* owner = fighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    // 1.
    if (sequenceIndex == 0) {
        const int16_t a = owner->action;
        if (a >= 150 && a <= 158) {
            x = owner->x + static_cast<float>(direction) * 57.0f;
            y = owner->y + (a <= 153 ? 94.0f : a <= 157 ? 60.0f : 100.0f);
        } else {
            NextSequence();
            owner->guardEffectShown = 0;
        }
    }
    // 2.
    if (sequenceIndex == 1 && !shared_objects::FadeOut(*this, 10))
        return;
    // 3.
    Animate();
}
