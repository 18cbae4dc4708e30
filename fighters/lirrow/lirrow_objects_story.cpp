// The objects of Lirrow's story actions and her scenario prop: the bouncing story knife 900 (710,
// 711), the knives that wait in her time stop 920 (730) and 930 (740), and the prop 999 that drags
// her along in a scenario. The story clock 901 (720, 721) is with the clock faces in
// lirrow_objects_spell_cards_late.cpp. The story knives are harder with the battle's difficulty.
#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/lirrow/lirrow_object.h"

using shared_objects::DiceF;

namespace {

// A missing owner counts as down, so a knife whose fighter pointer is null turns back instead of
// flying on.
bool OwnerDown(const LirrowObject& o) {
    return o.fighter == nullptr || o.fighter->life < 1;
}

// Without an owner this reads 0, the same as a time stop that has ended.
int16_t OwnerTimeStop(const LirrowObject& o) {
    return o.fighter != nullptr ? o.fighter->ownTimeStopTimer : 0;
}

// A waiting knife turned back: no hits, owner sound 3, tumbling, rebound A.
void TurnBackWaiting(LirrowObject& o) {
    o.hitCounter = 0;
    o.PlayDeflectSound();
    // Both callers act only on frames 0 and 1, so moving to frame 2 keeps a knife from being
    // turned back twice. Frame 2 is also what WaitingKnifeTail looks for, so the tumble starts in
    // the same update.
    o.SetFrame(2);
    o.DeleteTrail();
    o.ReboundA(0.05f);
}

}  // namespace

// ---- 900: the story knife that bounces once, or twice at difficulty 2 and 3 ----

void LirrowObject::UpdateStoryKnife() {
    if (DiesOfClashOverrun() || LeftCullBoxB())
        return;
    // Sequences above 2 skip the hit and tumble steps and are just moved and animated.
    const bool knife = sequenceIndex <= 2;
    // 1.
    if (knife && frameIndex == kFlying) {
        CheckGuardedCount(3);
        if (OwnerDown(*this) ||
            IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitGrazed, kHitClashHeld})) {
            TurnBack(-0.5f);
            return;
        }
        // While hits remain the knife may bounce; once they are used up it fades, and a false from
        // FadeOutValue ends the update.
        if (hitCounter > 0) {
            const int32_t difficulty = sequenceIndex == 1 ? Lirrow::StoryDifficulty() : 0;
            // The sequence doubles as the bounce count: 0 can bounce at any difficulty, 1 only at
            // difficulty 2 or 3, and 2 flies on through the edge.
            const bool bounces = sequenceIndex == 0 || (sequenceIndex == 1 && (difficulty == 2 || difficulty == 3));
            const ViewEdge edge = bounces ? TouchedEdge() : ViewEdge::kNone;
            if (edge != ViewEdge::kNone) {
                TurnAtEdge(edge);
                // Tested before NextSequence, so only the first bounce halves the speed; the
                // second keeps what is left.
                if (sequenceIndex == 0) {
                    vx *= 0.5f;
                    vy *= 0.5f;
                }
                PlayDeflectSound();
                hitResult = 0;
                NextSequence();
                TurnToFlight();
            }
        } else if (!FadeOutValue()) {
            return;
        }
    }
    // 2.
    if (knife && frameIndex == 1 && !BounceTumble())
        return;
    // 4.
    Move();
    Animate();
}

// ---- 920, 930: the knives of the story time stops ----

void LirrowObject::StartWaitingKnife() {
    rotationZ = P(0);
    if (sequenceIndex <= 1) {
        // Extra launch speed, which UpdateCurtainKnife adds to P(1) and shrinks by 0.85 per
        // update.
        objectValues[1] = 10.0f;
        // Spin per update during the time stop. A first roll of 4 gives 24, and a second roll
        // under 50 makes it -24.
        objectValues[0] = 20.0f + DiceF(10);
        if (DiceF(100) < 50.0f)
            objectValues[0] = -objectValues[0];
        hitCounter = 1;
        freezeExempt = 1;
        Aim();
        GlowChild(P(0), 3);
    } else if (sequenceIndex == 2) {
        hitCounter = 1;
        Aim();
        GlowChild(P(0), 3);
    } else if (sequenceIndex == 3) {
        freezeExempt = 1;
        rotationZ = P(0);
    }
}

// The end of both waiting knives' updates: the glow child, the fired flight and the tumble.
// False when the update is over.
bool LirrowObject::WaitingKnifeTail() {
    if (sequenceIndex == 2) {
        freezeExempt = 0;
        Aim();
        rotationZ = P(0);
    }
    if (sequenceIndex <= 2 && frameIndex == 2) {
        freezeExempt = 0;
        if (!TumbleOut())
            return false;
    }
    // Sequence 3 is a rider that copies its parent's facing and rotation. It dies with the parent,
    // or as soon as the parent reaches tumbling frame 2, so it never follows a knife that was
    // turned back.
    if (sequenceIndex == 3) {
        if (parent == nullptr) {
            Die();
            return false;
        }
        direction = parent->direction;
        rotationZ = parent->rotationZ;
        if (parent->frameIndex == 2 || parent->alive == 0) {
            Die();
            return false;
        }
        if (!RideParent())
            return false;
    }
    return true;
}

void LirrowObject::UpdateCurtainKnife() {
    if (DiesOfClashOverrun())
        return;
    // 1.
    if (sequenceIndex <= 2 && frameIndex <= 1) {
        constexpr int16_t kGuardLimit[4] = {1, 10, 0, 0};
        const int32_t difficulty = Lirrow::StoryDifficulty();
        // The range check guards the table index: difficulty 1 passes 10, while 2, 3 and anything
        // outside 0 to 3 pass 0.
        CheckGuardedCount(difficulty >= 0 && difficulty <= 3 ? kGuardLimit[difficulty] : 0);
        if (OwnerDown(*this) || IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld}))
            TurnBackWaiting(*this);
    }
    // 2.
    if (sequenceIndex <= 1) {
        // A knife just turned back is on frame 2 and lands here, so the steering below cannot
        // overwrite its rebound.
        if (frameIndex > 0) {
            freezeExempt = 0;
        } else if (OwnerTimeStop(*this) <= 0) {
            // The speed is set before the decay, so with P(1) at 5 the updates run at 15, 13.5 and
            // then 12.225.
            SetVelocityByAngle(P(0), P(1) + objectValues[1]);
            objectValues[1] *= 0.85f;
            rotationZ = P(0);
        } else {
            vx = 0.0f;
            vy = 0.0f;
            const int16_t timer = OwnerTimeStop(*this);
            // Down to 31 the knife spins in place and cannot hit; at 30 it is armed and aimed
            // anew; from 29 to 1 it hangs still, keeping that angle.
            if (timer >= 31) {
                rotationZ += objectValues[0];
                hitCounter = 0;
            } else if (timer == 30) {
                hitCounter = 1;
                hitResult = 0;
                NextSequence();
                SteerTowardOpponent(0.0f, 360.0f, 100.0f);
                // Scatter around the aim: a roll of 20 shifts the angle by 5 and, in the speed
                // below, gives 5.
                P(0) += DiceF(30) - 15.0f;
                rotationZ = P(0);
                P(1) = 3.0f + DiceF(30) * 0.1f;
                return;
            }
        }
    }
    // 3.-5.
    if (!WaitingKnifeTail())
        return;
    // 6.
    Move();
    if (LeftBox(-500.0f, 1780.0f, -560.0f, 1400.0f) || !Animate())
        return;
    if (EnteredFrame(3))
        Die();
}

void LirrowObject::UpdateEncirclingKnife() {
    if (DiesOfClashOverrun())
        return;
    // 1.
    if (sequenceIndex <= 2 && frameIndex <= 1) {
        // The sequence index itself is the guard limit, 0 or 1; sequence 2 makes no such check.
        if (sequenceIndex <= 1)
            CheckGuardedCount(sequenceIndex);
        if (OwnerDown(*this) || IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitGrazed, kHitClashHeld}))
            TurnBackWaiting(*this);
    }
    // 2.
    if (sequenceIndex <= 1) {
        if (frameIndex > 0) {
            freezeExempt = 0;
        } else if (OwnerTimeStop(*this) > 0) {
            hitCounter = 0;
            if (OwnerTimeStop(*this) == 60) {
                NextSequence();
                return;
            }
            // The counter was cleared just above, so hits come back only on the last tick of the
            // stop, in time for the release.
            if (OwnerTimeStop(*this) == 1) {
                hitCounter = 1;
                hitResult = 0;
            }
        }
    }
    // 3.-5.
    if (!WaitingKnifeTail())
        return;
    // 6. It hangs where it was made until her time stop is over.
    if (OwnerTimeStop(*this) == 0)
        Move();
    if (LeftBox(-500.0f, 1780.0f, -560.0f, 1400.0f) || !Animate())
        return;
    if (EnteredFrame(3))
        Die();
}

// ---- 999: the scenario prop ----

void LirrowObject::StartScenarioProp() {
    // The third parameter picks the starting sequence; only sequence 4 also reads the first two,
    // as its velocity.
    SetSequence(static_cast<int16_t>(shared_objects::ParamInt(*this, 2)));
    if (sequenceIndex == 4) {
        vx = P(0);
        vy = P(1);
    }
}

void LirrowObject::UpdateScenarioProp() {
    Lirrow* owner = fighter;
    const int16_t s = sequenceIndex;
    if (s <= 2) {
        // Only x is copied, and before Move, so she sits where the prop stood at the end of its
        // last update.
        if (owner != nullptr)
            owner->x = x;
        if (x < -200.0f || x > 1480.0f) {
            Die();
            return;
        }
        if (s >= 1)
            vy -= ay;
    } else if (s == 4) {
        vy -= 0.35f;
        const float floor = GetFloorHeightAtX(x);
        // Tests the height the coming step would reach, so the prop never sinks in: at y 10 with
        // vy -12 and the floor at 0, it lands now at 0.
        if (floor >= y + vy) {
            if (owner != nullptr)
                owner->scenarioObjectLanded = 1;
            y = floor;
            vx = 0.0f;
            vy = 0.0f;
            ay = 0.0f;
            SetSequence(5);
            return;
        }
    } else if (s == 6) {
        // The prop idles in sequence 6 until her storySignal is 1; without an owner it stays
        // there.
        if (owner != nullptr && owner->storySignal == 1) {
            NextSequence();
            direction = 1;
            return;
        }
    } else if (s == 8) {
        vy -= ay;
    }
    Move();
    if (!Animate())
        return;
    // Reads sequenceIndex afresh, not s, because Animate may just have changed it. The launch
    // takes effect in the next update, where gravity first lowers vy from 15 to 14.8.
    if ((sequenceIndex == 1 || sequenceIndex == 8) && shared_objects::SequenceJustBegun(*this)) {
        vx = 15.0f;
        vy = 15.0f;
        ay = 0.2f;
    }
}
