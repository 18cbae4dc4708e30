// The objects of Quessa's skills of move slots 0 and 1: the sparkle 810 (shed by 500, 520-526 and
// by the bottle and the orbs), the burst cannon 811 (505, 506), the blade in her hand 812
// (510-513), the rocket canister 817 (530, 531) and the hand glows 849 (500, 520-526). Each
// handler runs its sequence's rules in their order, then its tail. Random draws in the order
// written.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/quessa/quessa_ids.h"
#include "fighters/quessa/quessa_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// Sets up and drives the short-lived objects that a fighter's skills spawn, with the action number
// choosing the handler. StartRisingSkillObject first enters the sequence asked for and then fills
// counters, angles and scales by that sequence, so the same action can be a shot, its blast, a
// ring or a spark. On later frames the matching handler switches on sequenceIndex, moves or fades
// the object and ends in Animate. Parents pass angle, speed and sequence through the parameters,
// while objectValues and objectCounters hold what an object must remember between frames. Several
// handlers also read the owner's action and sequence to decide when to end.
constexpr int32_t kOwnSoundCanisterBlast = 31;

// Six pieces thrown out through the owner, in front of the fighters when they fly upward: the
// angle from -180 to 179 first, then the speed.
void ThrowPieces(QuessaObject& o, int16_t action, float atX, float sequence) {
    // Leaving here also skips the random draws, so an object without an owner does not advance the
    // random sequence.
    if (o.ownerFighter == nullptr)
        return;
    for (int i = 0; i < 6; ++i) {
        const float angle = QuessaObject::U32Mod(360) - 180.0f;
        // The two draws stand in separate statements because C++ does not fix the order in which
        // function arguments are evaluated. A draw of 30 gives a speed of 18; the range is 15.0 to
        // 19.9.
        const float speed = 15.0f + 0.1f * QuessaObject::U32Mod(50);
        o.ownerFighter->SpawnObject(action, atX, o.y, o.direction, angle < 0.0f ? kFront : kBehind, angle, speed,
                                    sequence);
    }
}

}  // namespace

// Returns false for an action it does not know, so a caller can tell that nothing was set up. In
// each case the sequence is entered before sequenceIndex is read, since the setup depends on it.
bool QuessaObject::StartRisingSkillObject() {
    switch (action) {
        case 811:
            skillIndex = 4;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    objectValues[0] = 5.0f;
                    hitCounter = 1;
                    // The sparks are copies in sequence 3, whose own setup makes no copies, so the
                    // spawning does not repeat itself. A first draw of 30 aims a spark at 50
                    // degrees and a second of 100 gives it speed 20. The last draw becomes P(3),
                    // the number of frames before the spark starts to fade.
                    for (int i = 0; i < 16; ++i) {
                        const float angle = 80.0f - DiceF(160);
                        const float speed = 10.0f + 0.1f * DiceF(250);
                        MakeCopy(kFront, angle, speed, 3.0f, DiceF(45));
                    }
                    MakeCopy(kFront, 0.0f, 0.0f, 4.0f, 0.0f);
                    Aim();
                    rotationZ = P(0);
                    break;
                case 2:
                case 4:
                    objectValues[0] = 1.0f;
                    break;
                case 3:
                    rotationZ = DiceF(360);
                    SetScale(*this, 1.0f + 0.04f * DiceF(100));
                    objectValues[0] = DiceF(20) - 10.0f;
                    objectValues[1] = DiceF(20) + 5.0f;
                    break;
                case 5:
                    SetScale(*this, 1.0f + 0.01f * U32Mod(100));
                    rotationZ = U32Mod(360);
                    break;
                default:
                    break;
            }
            return true;
        case 812:
            skillIndex = 8;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                case 2:
                    hitCounter = 4;
                    break;
                case 3:
                    rotationZ = DiceF(360);
                    // This is the spin per frame that UpdateBlade adds to the spark. A draw of 0
                    // gives -5 and a draw of 8 gives 3, so sparks turn either way.
                    objectValues[0] = DiceF(11) - 5.0f;
                    SetScale(*this, 0.5f + 0.1f * DiceF(10));
                    break;
                case 4:
                case 6:
                    hitCounter = 4;
                    rotationZ = P(0);
                    break;
                default:
                    break;
            }
            return true;
        case 817:
            skillIndex = 9;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                Aim();
            // Sequences 1 and 6 are the two blasts that UpdateCanister chooses between by skill
            // level; both start with six hits.
            if (sequenceIndex == 1 || sequenceIndex == 6)
                hitCounter = 6;
            if (sequenceIndex == 5) {
                SetScale(*this, 1.0f + 0.01f * U32Mod(100));
                rotationZ = U32Mod(360);
            }
            return true;
        default:
            return false;
    }
}

// ---- 810: the sparkle ----

void QuessaObject::UpdateSparkle() {
    Aim();
    // The speed stops at zero instead of turning negative: from 5 it takes ten frames.
    P(1) = std::max(0.0f, P(1) - 0.5f);
    rotationZ += 8.0f;
    if (!Fade(11, 10) || CulledA())
        return;
    Move();
    Animate();
}

// ---- 811: the burst cannon, its ring, pieces, flash and sparks ----

void QuessaObject::UpdateBurstCannon() {
    switch (sequenceIndex) {
        case 0:
            if (hitResult == kHitClashOverrun || Shatter(1, 3, 7)) {
                Die();
                return;
            }
            CheckGuardedCount(0);
            // From level 4 on, clashes are checked as well as guarded hits. The owner is tested
            // first because the level is read through it.
            if (ownerFighter != nullptr && ownerFighter->skillLevels[4] >= 4)
                CheckClashCount(1);
            // The pieces start further ahead each time: 20 * 5 = 100 px in front at frame 5 and
            // 200 px at frame 10.
            if (sequenceElapsed == 5 || sequenceElapsed == 10)
                ThrowPieces(*this, 811, x + 20.0f * static_cast<float>(direction * sequenceElapsed), 5.0f);
            if (sequenceElapsed > 120 || hitCounter <= 0) {
                NextSequence();
                return;
            }
            Move();
            break;
        case 1:
            P(1) *= 0.9f;
            Aim();
            Move();
            break;
        case 2:
        case 4:
            // The growth itself shrinks from its start value of 1.0: the scale gains 1.0, 0.8,
            // 0.6, 0.4, 0.2 and then 0.1 per frame.
            AddScale(*this, objectValues[0]);
            objectValues[0] = std::max(0.1f, objectValues[0] - 0.2f);
            // Sequence 4 fades from its first frame in steps of 20, while sequence 2 stays at full
            // strength until frame 11 and then uses steps of 8.
            if (sequenceIndex == 4 || sequenceElapsed >= 11) {
                const int32_t fade = sequenceIndex == 4 ? 20 : 8;
                if (!Fade(fade + 1, fade))
                    return;
                TakeColour(fade, fade, 0);
            }
            break;
        case 3:
            Aim();
            P(1) = std::max(0.0f, P(1) - 0.5f);
            MultiplyScale(*this, 0.95f);
            if (static_cast<float>(sequenceElapsed) > P(3)) {
                if (!Fade(16, 15))
                    return;
                TakeColour(15, 15, 0);
            }
            Move();
            break;
        case 5:
            if (!Debris(0.5f, 0.5f, 10))
                return;
            DimWhileGreen(20);
            break;
        default:
            break;
    }
    if (!Animate())
        return;
    // Sequence 2 is a ring spawned on its own, so a shot whose animation runs on from sequence 1
    // must end here. The test follows Animate because that is what can change the sequence.
    if (Entered(2))
        Die();
}

// ---- 812: the blade in Quessa's hand, its sparks and swing arcs ----

namespace {

bool OwnerDives(const QuessaObject& o) {
    const int16_t action = o.OwnerAction();
    return action >= 510 && action <= 513;
}

// The blade's contact is the fighter's: she learns that her move connected.
void PassHitToOwner(QuessaObject& o) {
    o.CheckGuardedCount(0);
    // A result of zero is not copied, so a blade that touched nothing leaves the owner's own
    // result alone. The copy comes before RearmEvery, while the result is still as
    // CheckGuardedCount left it.
    if (o.hitResult != 0 && o.ownerFighter != nullptr)
        o.ownerFighter->hitResult = o.hitResult;
    o.RearmEvery(10, 0);
}

}  // namespace

void QuessaObject::UpdateBlade() {
    const CharacterEx* owner = ownerFighter;
    const int16_t s = sequenceIndex;
    if (s <= 2) {
        if (owner == nullptr || (s != 1 && !OwnerDives(*this))) {
            Die();
            return;
        }
        // The blade sits on a circle of radius 58 around a point 100 above the owner. With the
        // owner unrotated and facing right the angle is -30, which puts it about 50 px ahead and
        // 71 px up.
        const float angle = -owner->rotationZ - 30.0f;
        x = owner->x + 58.0f * static_cast<float>(direction) * CosDeg(angle);
        y = owner->y + 100.0f + 58.0f * SinDeg(angle);
        if (s != 1) {
            rotationZ = owner->rotationZ;
            if (sequenceElapsed % 8 == 0) {
                const float sparkAngle = U32Mod(20) + rotationZ - 10.0f;
                MakeCopy(kFront, sparkAngle, 20.0f + 0.1f * DiceF(150), 3.0f, 0.0f);
            }
            PassHitToOwner(*this);
        }
        // This test comes after the contact is passed on, so a hit on the blade's last frame still
        // reaches the owner.
        if (owner->sequenceIndex != 1) {
            Die();
            return;
        }
    } else if (s == 3) {
        rotationZ += objectValues[0];
        AddScale(*this, 0.01f);
        if (!Fade(7, 7))
            return;
        TakeColour(7, 7, 0);
        P(1) *= 0.9f;
        Aim();
        Move();
    } else if (s <= 7) {
        // A nonzero counter means the arc has been let go: it no longer follows the owner, turns
        // by itself and loses 30 alpha per frame. From 255 it is down to 15 after eight frames and
        // dies on the ninth.
        if (objectCounters[1] != 0) {
            rotationZ -= 25.0f;
            if (Alpha(*this) < 30) {
                Die();
                return;
            }
            SetAlpha(*this, Alpha(*this) - 30);
            TakeColour(20, 30, 0);
        } else {
            if (owner == nullptr || !OwnerDives(*this)) {
                Die();
                return;
            }
            x = owner->x;
            y = owner->y + 135.0f;
            rotationZ = owner->rotationZ + 75.0f;
            PassHitToOwner(*this);
            if (owner->sequenceIndex != 1) {
                objectCounters[1] = 2;
                hitCounter = 0;
            }
        }
    }
    if (owner != nullptr && owner->hitStop != 0)
        return;
    Animate();
}

// ---- 817: the rocket canister, its explosions, ring and sparks ----

void QuessaObject::UpdateCanister() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const int8_t level = ownerFighter != nullptr ? ownerFighter->skillLevels[9] : int8_t{0};
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 3, 7))
                return;
            CheckGuardedCount(0);
            if (sequenceElapsed % 3 == 0) {
                // Exhaust sparks leave opposite to the flight angle, spread about 15 degrees to
                // each side; a draw of 15 points straight back.
                const float angle = DiceF(30) - 15.0f + P(0) + 180.0f;
                MakeCopy(kFront, angle, DiceF(15) + 15.0f, 5.0f, 0.0f);
            }
            if (sequenceElapsed < 15) {
                P(1) *= 0.9f;
                Aim();
                Move();
                break;
            }
            PlayOwnerSound(kOwnSoundCanisterBlast);
            // From level 3 on the blast is sequence 6 instead of 1. Both run through the same case
            // below, so changes there affect both.
            MakeCopy(kFront, 0.0f, 0.0f, level < 3 ? 1.0f : 6.0f, 0.0f);
            MakeCopy(kFront, 0.0f, 0.0f, 2.0f, 0.0f);
            ThrowPieces(*this, 820, x, 5.0f);
            Die();
            return;
        case 1:
        case 6:
            if (objectCounters[1] != 0) {
                hitCounter = 0;
                AddScale(*this, 0.02f);
                if (!Fade(11, 10))
                    return;
                DimWhileGreen(20);
                break;
            }
            // Red and green pulse around 160 with a period of 30 frames: 195 at frame 0, 125 at
            // frame 15.
            SetRedGreen(160 - TruncToInt(-35.0f * CosDeg(12.0f * static_cast<float>(sequenceElapsed))));
            if (ShatterIfOwnerHurt(1, 4, 5))
                objectCounters[1] = 1;
            // When the owner begins one of these moves again, the old blast goes into its fade.
            if (OwnerAction() >= 530 && OwnerAction() <= 534 && ownerFighter->sequenceIndex == 0)
                objectCounters[1] = 1;
            // The blast lasts 60 frames, or 80 from level 4 on, unless its hits run out first.
            // Restoring 255 ends the pulse at full colour before the fade starts to dim it.
            if (hitCounter < 1 || sequenceElapsed > (level < 4 ? 60 : 80)) {
                objectCounters[1] = 1;
                SetRedGreen(255);
            } else {
                CheckGuardedCount(0);
                if (hitResult == kHitClashLost)
                    hitCounter = 0;
                RearmEvery(5, 0);
            }
            break;
        case 2:
            AddScale(*this, 0.25f);
            if (!Fade(21, 20))
                return;
            TakeColour(20, 20, 0);
            break;
        case 5:
            Aim();
            P(1) = std::max(0.5f, P(1) - 0.5f);
            x += CosDeg(-P(0)) * static_cast<float>(direction) * vx;
            y += SinDeg(-P(0)) * 0.25f * vy;
            AddScale(*this, 0.01f);
            if (!Fade(10, 10))
                return;
            DimWhileGreen(20);
            break;
        default:
            break;
    }
    if (!Animate())
        return;
    if (Entered(2))
        Die();
}

// ---- 849: the glows on Quessa's hands during her skills ----

namespace {

// The glow of sequence s rides the hand while the owner's move is in its sequence 1.
struct SkillGlow {
    int16_t firstAction;
    int16_t lastAction;
    float dx;
    float dy;
};
// Rows are indexed by sequenceIndex, so their order matters, and a fourth row would also need the
// bound in UpdateSkillGlow raised.
constexpr SkillGlow kSkillGlows[] = {
    {500, 500, 109.0f, 84.0f},
    {520, 521, 61.0f, 232.0f},
    {606, 606, 61.0f, 232.0f},
};

}  // namespace

void QuessaObject::UpdateSkillGlow() {
    const CharacterEx* owner = ownerFighter;
    const int16_t ownerAction = OwnerAction();
    const bool ownerInSequence1 = owner != nullptr && owner->sequenceIndex == 1;
    if (sequenceIndex <= 2) {
        const SkillGlow& glow = kSkillGlows[sequenceIndex];
        if (owner != nullptr) {
            x = owner->x + glow.dx * static_cast<float>(owner->direction);
            y = owner->y + glow.dy;
        }
        if (!ownerInSequence1 || ownerAction < glow.firstAction || ownerAction > glow.lastAction) {
            Die();
            return;
        }
    } else {
        skillIndex = 5;
        RearmGuarded();
        RearmEvery(6, 0);
        FollowOwner(38, 54);
        if (!ownerInSequence1 || (ownerAction != 525 && ownerAction != 526)) {
            Die();
            return;
        }
    }
    // While the owner is frozen by a hit the glow's picture freezes too, though its position has
    // already been updated.
    if (owner != nullptr && owner->hitStop != 0)
        return;
    Animate();
}
