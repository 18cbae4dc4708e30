// The objects of Quessa's later spell cards: the homing stars 858 (608, 658), the star that leaves
// the screen and falls on the opponent 859 (609), the accelerating wheel 861 (610, 611), the thrown
// bomb 862 (612), the bomb thrown from a pause 863 (613) and the giant fused bomb 864 (614), which
// rolls as the skill's bomb 822 and bursts as the falling star. Each handler runs its sequence's rules
// in their order, then its tail. Random draws in the order written.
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
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// A blast on the floor: dust both ways, the blast and its ring through the owner, the camera
// shaken, and twenty pieces all round (in front when they fly upward).
void BurstOnTheFloor(QuessaObject& o) {
    o.SpawnEffect(kEffectDust, o.x, o.y, o.direction, -1);
    o.SpawnEffect(kEffectDust, o.x, o.y, -o.direction, -1);
    o.MakeOwnerCopy(kFront, 0.0f, 0.0f, 1.0f);
    o.MakeOwnerCopy(kFront, 0.0f, 0.0f, 3.0f);
    o.ShakeCamera(20.0f);
    o.PlayOwnerSound(40);
    for (int k = 0; k < 20; ++k) {
        // Twenty steps of 18 degrees make the full 360, and each piece adds its own draw, so
        // neighbours may overlap or swap places. The angle is drawn before the speed for every
        // piece.
        const float a = QuessaObject::U32Mod(30) + 18.0f * static_cast<float>(k);
        const float speed = 15.0f + 0.1f * QuessaObject::U32Mod(100);
        // The layer follows the sign of the negated angle's sine: a = 90 gives -1 and goes in
        // front, a = 270 gives +1 and goes behind.
        o.MakeCopy(SinDeg(-a) > 0.0f ? kBehind : kFront, a, speed, 2.0f);
    }
    o.Die();
}

}  // namespace

// ---- start values ----

bool QuessaObject::StartLaterSpellCardObject() {
    // Parameters are read the same way by most of these objects: P(0) is the heading or tilt, P(1)
    // the speed, the third picks the sequence and P(3), where used, the frame. True means the
    // action was handled here.
    switch (action) {
        case 858: {
            // The spin direction is drawn before the sequence is looked at, so a trail copy, which
            // never turns, uses up this draw too. Moving it into the branch below would shift
            // every later random draw.
            objectValues[0] = DiceF(100) <= 50.0f ? 8.0f : -8.0f;
            shared_objects::EnterChosenSequence(*this);
            // Frame 0 is the flying star and frame 1 the trail it sheds, so the frame has to be
            // set before the tests below choose between them.
            SetFrame(static_cast<int16_t>(TruncToInt(P(3))));
            if (sequenceIndex < 4 && frameIndex == 0) {
                rotationZ = DiceF(360);
                hitCounter = 1;
                hitResult = 0;
                // The launch flash is a separate object in sequence 4. It carries the star's
                // sequence number as its frame, so star 2 gets flash frame 2.
                MakeOwnerCopy(kFront, 0.0f, 0.0f, 4.0f, static_cast<float>(sequenceIndex));
            } else if (sequenceIndex < 4 && frameIndex == 1) {
                // The trail copy was given the star's rotation as P(0), so it stays at the angle
                // the star had when it shed it.
                rotationZ = P(0);
            }
            return true;
        }
        case 859:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 1:
                    hitCounter = 1;
                    break;
                case 2:
                    SetScale(*this, 1.0f + 0.01f * U32Mod(100));
                    rotationZ = U32Mod(360);
                    break;
                case 5:
                    Aim();
                    rotationZ = P(0);
                    hitCounter = 1;
                    MakeCopy(kFront, 0.0f, 0.0f, 7.0f);
                    SetScale(*this, 1.5f);
                    break;
                case 8:
                case 9:
                    // This is the spin per update that UpdateFallingStar adds to rotationZ, and
                    // subtracting 4 lets pieces turn either way.
                    objectValues[1] = DiceF(9) - 4.0f;
                    SetScale(*this, (sequenceIndex == 8 ? 0.75f : 0.25f) + 0.01f * DiceF(50));
                    rotationZ = DiceF(360);
                    break;
                default:
                    break;
            }
            return true;
        case 861:
            shared_objects::EnterChosenSequence(*this);
            SetFrame(static_cast<int16_t>(TruncToInt(P(3))));
            switch (sequenceIndex) {
                case 0: {
                    // The aura in sequence 4 starts from the same 5.0 and gains the same 0.1 per
                    // update, which keeps the two turning at matching rates in opposite
                    // directions. Change both together.
                    objectValues[0] = 5.0f;
                    hitCounter = 6;
                    MakeCopy(kFront, P(0), 0.0f, 3.0f);
                    // Made as a child so that it can read the wheel's position and hit stop
                    // through parent; the third value selects sequence 4.
                    const float aura[] = {P(0), 0.0f, 4.0f, 0.0f};
                    CreateChildObject(861, x, y, direction, kFront, aura, 4);
                    break;
                }
                case 1:
                case 3:
                    rotationZ = P(0);
                    break;
                case 2:
                    rotationZ = DiceF(360);
                    SetScale(*this, 0.5f + 0.01f * DiceF(100));
                    // The twelve sparks are all made with heading 0 and speed 0, so they spread
                    // only because each one overwrites both parameters with its own draws here.
                    P(0) = DiceF(360);
                    P(1) = DiceF(30) + 10.0f;
                    objectValues[0] = DiceF(20) - 10.0f;
                    objectValues[1] = DiceF(20) + 5.0f;
                    break;
                case 4:
                    objectValues[0] = 5.0f;
                    break;
                default:
                    break;
            }
            return true;
        case 862:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    rotationZ = DiceF(360);
                    objectValues[0] = 4.0f + 0.1f * DiceF(20);
                    // Here the two parameters are the horizontal and vertical speed themselves,
                    // not a heading and a speed, and Aim is not used in this sequence.
                    vx = P(0);
                    vy = P(1);
                    shadow = 1;
                    shadowHeight = -6.0f;
                    break;
                case 1: {
                    hitCounter = 1;
                    rotationZ = P(0);
                    float a = 0.0f;
                    for (int k = 0; k < 8; ++k) {
                        // Eight pieces 45 degrees apart, each with its own draw added; piece 3,
                        // for example, starts from 135.
                        a = DiceF(20) + 45.0f * static_cast<float>(k);
                        const float speed = DiceF(5) + 20.0f;
                        MakeCopy(SinDeg(-a) > 0.0f ? kBehind : kFront, a, speed, 4.0f);
                    }
                    // The ring takes the angle left over from the last piece, which is why a is
                    // declared outside the loop. Its 0.75 is not a speed: sequence 3 uses P(1) as
                    // growth per update.
                    MakeCopy(kBehind, a, 0.75f, 3.0f);
                    break;
                }
                case 3:
                    rotationX = 80.0f;
                    break;
                case 4:
                    SetScale(*this, 1.0f + 0.01f * U32Mod(100));
                    rotationZ = U32Mod(360);
                    objectValues[1] = DiceF(10) - 5.0f;
                    break;
                default:
                    break;
            }
            return true;
        case 864:
            StartFusedBomb();
            return true;
        case 863:
            // The bomb thrown from the pause: forward and down, bursting like 862 where it lands.
            hitCounter = 1;
            rotationZ = DiceF(360);
            vx = 10.0f;
            vy = 5.0f;
            shadow = 1;
            shadowHeight = -6.0f;
            return true;
        default:
            return false;
    }
}

// ---- 858: the homing star ----

void QuessaObject::UpdateHomingStar() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    if (sequenceIndex < 4 && frameIndex == 0) {
        rotationZ += objectValues[0];
        // The star gains 1 speed each update, and Aim turns the new speed into velocity before the
        // steering acts on it. The rotation above is only for show and does not affect the
        // heading.
        P(1) += 1.0f;
        Aim();
        SteerTowardOpponent(0.0f, 0.4f, 100.0f);
        if (CulledA())
            return;
        if (frameTimer % 2 == 0)
            MakeOwnerCopy(kFront, rotationZ, 0.0f, static_cast<float>(sequenceIndex), 1.0f);
        RearmGuarded();
        // It ends after 241 ticks or on any hit result, leaving one last trail copy to fade where
        // it stood. This update does not move it again.
        if (frameTimer >= 241 || hitResult != 0) {
            MakeOwnerCopy(kFront, rotationZ, 0.0f, static_cast<float>(sequenceIndex), 1.0f);
            Die();
            return;
        }
        Move();
    } else if (sequenceIndex < 4) {
        if (!Fade(31, 30))
            return;
        AddScale(*this, -0.05f);
    } else {
        if (!Fade(41, 40))
            return;
        AddScale(*this, 0.1f);
    }
    Animate();
}

// ---- 859: the falling star ----

namespace {

// Shared by the rise and the fall: every second update it leaves a spark in sequence 9 on the
// star's own layer, then rearms the hit.
void StarSparks(QuessaObject& o) {
    o.CheckGuardedCount(0);
    if (o.sequenceElapsed % 2 == 0) {
        const float angle = DiceF(360);
        const float speed = DiceF(10) + 10.0f;
        o.MakeCopy(o.layer, angle, speed, 9.0f);
    }
    o.RearmEvery(2, 1, true);
}

}  // namespace

// The star rises in sequence 5, falls in 6 and bursts through BurstOnTheFloor into a blast (1), a
// ring (3) and debris (2); the blast adds the flash (4). The giant bomb 864 also runs its
// sequences other than 0 through here.
void QuessaObject::UpdateFallingStar() {
    if (hitResult == kHitClashOverrun)
        return;
    switch (sequenceIndex) {
        case 1:
            CheckGuardedCount(0);
            CheckClashCount(0);
            break;
        case 2:
            if (!Debris(0.5f, 0.5f, 3))
                return;
            break;
        case 3:
            AddScale(*this, 0.5f);
            if (!FadeWithRedGreen(15))
                return;
            break;
        case 4:
            // The flash behind the blast fades out: animated only, it would stay on screen, or run
            // on into the rising star's sequence once played through.
            if (!Fade(15, 15))
                return;
            break;
        case 5:
            StarSparks(*this);
            if (y > 1280.0f) {
                // It comes down 960 above the opponent, straight down.
                y = 960.0f;
                if (target != nullptr)
                    x = target->x;
                // The fall keeps the speed P(1) of the rise and changes only the heading, so Aim
                // must come after P(0) is set. Returning here leaves the first downward step to
                // the next update. Without a target, x stays where the star left the screen.
                NextSequence();
                P(0) = rotationZ = 90.0f;
                Aim();
                return;
            }
            Move();
            break;
        case 6:
            StarSparks(*this);
            if (FloorReaches(y)) {
                BurstOnTheFloor(*this);
                return;
            }
            Move();
            break;
        case 7:
        case 8:
        case 9:
            // The sparks the rising and falling star leave (sequence 9) have no rule of their own:
            // they fly and fade as the debris of sequence 8 rather than stay on the stage.
            P(1) = std::max(1.0f, P(1) * 0.95f);
            // Aim rebuilds the velocity from P(0) and P(1) every update, so the flattening of vy
            // for sequence 7 below applies once to a fresh value and does not compound.
            Aim();
            if (sequenceIndex == 7)
                vy *= 0.2f;
            rotationZ += objectValues[1];
            AddScale(*this, 0.01f);
            if (!Fade(8, 8))
                return;
            Move();
            break;
        default:
            break;
    }
    if (!Animate())
        return;
    // Debris is made as separate objects, so a blast that plays on into sequence 2 is finished and
    // must go, not become debris itself.
    if (Entered(2)) {
        Die();
        return;
    }
    // Testing frameTimer for 0 limits the flash to the first tick of frame 13; without it a copy
    // would appear on every tick the frame is held.
    if (sequenceIndex == 1 && frameIndex == 13 && frameTimer == 0)
        MakeCopy(kBehind, 0.0f, 0.0f, 4.0f);
}

// ---- 861: the accelerating wheel ----

void QuessaObject::UpdateWheel() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            // The turn grows from 5.0 to 5.1, 5.2 and so on, while the travel speed gains 1 per
            // update.
            rotationZ += objectValues[0];
            objectValues[0] += 0.1f;
            P(1) += 1.0f;
            Aim();
            if (CulledB())
                return;
            if (sequenceElapsed % 10 == 0) {
                const float afterimage[] = {P(0), 0.0f, 1.0f, 0.0f};
                CreateChildObject(861, x, y, direction, kFront, afterimage, 4);
            }
            CheckGuardedCount(0);
            if (hitResult != 0) {
                // A contact with hits left only clears hitResult so that the wheel can hit again.
                // A lost clash empties the counter but spares the wheel this time: with 3 hits
                // left it rolls on, and the next contact destroys it.
                if (hitCounter <= 0) {
                    Die();
                    PlayOwnerSound(21);
                    for (int i = 0; i < 12; ++i)
                        MakeCopy(kFront, 0.0f, 0.0f, 2.0f);
                    return;
                }
                if (hitResult == kHitClashLost)
                    hitCounter = 0;
                hitResult = 0;
            }
            Move();
            break;
        }
        case 1:
            // While the wheel lives, its afterimage stays on it and shares its hit stop; once the
            // wheel is gone, it grows faster where it is and fades on a different timing.
            if (parent != nullptr) {
                x = parent->x;
                y = parent->y;
                hitStop = parent->hitStop;
                AddScale(*this, 0.1f);
                if (!Fade(20, 20))
                    return;
            } else {
                AddScale(*this, 0.25f);
                if (!Fade(31, 30))
                    return;
            }
            break;
        case 2:
            // A spark drawn at speed 12 loses 0.5 per update and would need 24 updates to stop;
            // the clamp keeps it from flying backwards.
            P(1) = std::max(0.0f, P(1) - 0.5f);
            Aim();
            rotationZ += objectValues[0];
            AddScale(*this, 0.005f);
            if (!Fade(11, 10))
                return;
            Move();
            break;
        case 3:
            // Growth slows as the cosine falls: 0.25 at update 0, about 0.22 at update 10, and
            // nothing at update 30.
            AddScale(*this, 0.25f * CosDeg(3.0f * static_cast<float>(sequenceElapsed)));
            if (!Fade(9, 8))
                return;
            break;
        case 4:
            if (parent == nullptr) {
                Die();
                return;
            }
            hitStop = parent->hitStop;
            rotationZ -= objectValues[0];
            objectValues[0] += 0.1f;
            // Opacity drops by 20 per update and holds at 128, so the aura stays half visible for
            // as long as the wheel lives.
            SetAlpha(*this, std::max(128, Alpha(*this) - 20));
            x = parent->x;
            y = parent->y;
            // The size swings between 1.1 and 1.3, one full pulse every 18 updates. It is set
            // outright, so nothing accumulates.
            SetScale(*this, 1.2f + 0.1f * CosDeg(20.0f * static_cast<float>(sequenceElapsed)));
            break;
        default:
            Die();
            return;
    }
    Animate();
}

// ---- 862: the thrown bomb; 863: the bomb thrown from the pause ----

namespace {

// On the floor (or, for 863, on any contact): the blast of 862 and its sound; true when it burst
// (and is gone).
bool BurstWhereItLands(QuessaObject& o, bool contact = false) {
    if (!contact && !o.FloorReaches(o.y))
        return false;
    // The third value starts the new 862 in its blast sequence, whose start code throws the eight
    // pieces and the ring. The first value is only its tilt.
    const float params[] = {DiceF(15) + 10.0f, 0.0f, 1.0f};
    o.CreateObject(862, o.x, o.y, o.direction, kFront, params, 3);
    o.PlayOwnerSound(38);
    o.Die();
    return true;
}

}  // namespace

void QuessaObject::UpdateBomb() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            rotationZ += objectValues[0];
            // Gravity acts before the landing test, and the move comes last. A bomb thrown up at
            // 10 starts to fall on the 14th update, when vy reaches -0.5.
            vy -= 0.75f;
            if (BurstWhereItLands(*this))
                return;
            if (x < -100.0f || x > 1380.0f) {
                Die();
                return;
            }
            Move();
            break;
        case 1:
        case 2:
            CheckGuardedCount(0);
            CheckClashCount(2);
            if (sequenceIndex == 2 && sequenceElapsed >= 2) {
                // From its second update on, sequence 2 can no longer hit; it narrows by 5 percent
                // per update while it fades.
                hitCounter = 0;
                scaleX *= 0.95f;
                if (!FadeWithRedGreen(15))
                    return;
            }
            Move();
            break;
        case 3:
            // The growth is applied before it decays, so the ring gains the full 0.75 first, then
            // 0.69, and never less than 0.05 per update.
            AddScale(*this, P(1));
            P(1) = std::max(0.05f, P(1) * 0.92f);
            break;
        case 4:
            P(1) = std::max(1.0f, P(1) * 0.95f);
            Aim();
            objectValues[0] += 0.05f;
            // Aim has just reset vy, so only a fifth of the aimed rise or fall remains, plus a
            // lift that grows by 0.05 per update and makes the debris drift upward.
            vy = 0.2f * vy + objectValues[0];
            rotationZ += objectValues[1];
            AddScale(*this, 0.01f);
            if (!FadeWithRedGreen(8))
                return;
            Move();
            break;
        default:
            break;
    }
    Animate();
}

void QuessaObject::UpdatePausedBomb() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    rotationZ += 8.0f;
    vy -= 0.5f;
    // An overrun clash has already returned above, so any other hit result counts as contact and
    // bursts the bomb in the air. The burst is tried before the culling test, which is skipped
    // once the bomb has burst.
    if (BurstWhereItLands(*this, hitResult != 0) || CulledB())
        return;
    Move();
    Animate();
}

// ---- 864: the giant fused bomb ----

void QuessaObject::UpdateGiantBomb() {
    // Built like the skill's fused bomb, it goes at once on a clash it overran, in every sequence.
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // Its blast, sparks, ring and flash are the falling star's.
    if (sequenceIndex != 0) {
        UpdateFallingStar();
        return;
    }
    RollFusedBomb(true);
    // After its fuse it waits until it touches the floor.
    if (sequenceElapsed >= 180 && FloorReaches(y)) {
        vx = vy = 0.0f;
        BurstOnTheFloor(*this);
        return;
    }
    Move();
    Animate();
}
