// Kitterby's objects of her third move slot:
//   820  the blast of the slam 540-543 (also of her dives and her hop 567, 568): its core (0; 5
//        growing faster, 6) throws up smoke (4), debris (2, 3) and six flame columns (1) on a flat
//        ellipse below it; the pieces live for their first frame.
//   821  the shards of 545-548 that circle her (0, 1; 4, 5 round her working height) and fly out
//        when she lets them go, breaking into fragments (2, 3), sparkles (6) and, at card 106's
//        level 3, falling bolts (7, 8).
//   822  the drill cloud of 550-553 that rides on her while she dashes (0..3), throwing chips and
//        drops, then drifts away and fades; the chips of the gathering cloud (6, 7).
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

// Behind the fighters when the angle points down (or level, with `level` true).
int32_t LayerOfAngle(float angle, bool level) {
    // The sine is positive for angles from 0 to 180, which point down here. `level` settles only
    // the edge where the sine is 0: an angle of 0 goes behind with `level` true and on layer 1
    // with it false.
    const float s = SinDeg(angle);
    return (level ? s >= 0.0f : s > 0.0f) ? shared_objects::kLayerBehind : 1;
}

// The blast's pieces: ten smoke puffs round it, twelve debris, six flame columns on a flat
// ellipse 150 below it, two of each facing thrown back and one forward.
void ThrowBlastPieces(KitterbyObject& o) {
    for (int i = 0; i < 10; ++i) {
        // The puffs are spaced evenly, 360 / 10 = 36 degrees apart, and the draw only adds to
        // that. Puff 3 starts from 108 degrees. The draws go into named values first because C++
        // leaves the evaluation order of call arguments open, and the order of the draws must stay
        // fixed.
        const float angle = 36.0f * static_cast<float>(i) + DiceF(20);
        const float speed = 15.0f + DiceF(5);
        o.Create(kBlast, o.x, o.y, LayerOfAngle(angle, true), angle, speed, 4.0f);
    }
    for (int i = 0; i < 12; ++i) {
        // Negative angles point up, so the debris leaves in a fan from -60 towards -120, centred
        // on straight up.
        const float angle = -60.0f - DiceF(60);
        const float speed = 10.0f + DiceF(10);
        // A draw above 3 gives look 3, the rest look 2, so the two looks are not equally common.
        const float sequence = Dice(10) > 3 ? 3.0f : 2.0f;
        o.Create(kBlast, o.x, o.y, 1, angle, speed, sequence);
    }
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const bool back : {true, true, false}) {
            // The sign of the angle decides the side of the ellipse. At -40 with facing 1 the
            // column stands 76.6 to the side and 12.9 above the ellipse's centre; a positive angle
            // puts it below the centre.
            const float angle = back ? -40.0f - DiceF(30) : 40.0f + DiceF(30);
            const float speed = 35.0f + DiceF(6);
            const float atX = o.x + static_cast<float>(facing) * 100.0f * CosDeg(-angle);
            const float atY = o.y + 20.0f * SinDeg(-angle) - 150.0f;
            const float values[] = {angle, speed, 1.0f};
            // The layer test takes the negated angle, so the columns on the upper half of the
            // ellipse (negative angles) are drawn behind and the lower ones on layer 1. The three
            // values keep the order Create uses for the other pieces: angle, speed, sequence.
            o.CreateObject(kBlast, atX, atY, facing, static_cast<uint8_t>(LayerOfAngle(-angle, true)), values, 3);
        }
}

// ---- 821 ----

bool IsShardRing(int16_t sequence) {
    // These four sequences share the circling, launch and drop states in UpdateShardRing; the
    // other shard sequences have a simple motion of their own.
    return sequence <= 1 || sequence == 4 || sequence == 5;
}

void Sparkle(KitterbyObject& o, int32_t chance) {
    // `chance` is compared with a fresh draw at each call, so a caller that runs every frame gets
    // sparkles at irregular intervals. The position is then drawn within 20 of the object on both
    // axes.
    if (Dice(100) >= chance)
        return;
    const float angle = DiceF(360);
    const float speed = 0.1f * DiceF(30);
    const float atY = o.y + 20.0f - DiceF(40);
    const float atX = o.x + 20.0f - DiceF(40);
    o.Create(kShards, atX, atY, 1, angle, speed, 6.0f);
}

// Fragments thrown up: `pieces` of the two looks, then `sparkles`.
void Fragments(KitterbyObject& o, int pieces, int sparkles) {
    // The pieces use sequences 2 and 3 and the sparkles 6. None of these calls Fragments again, so
    // the breaking stops there.
    for (int i = 0; i < pieces; ++i) {
        const float angle = -DiceF(180);
        const float speed = 10.0f + DiceF(4);
        const float look = Dice(100) > 49 ? 3.0f : 2.0f;
        o.Create(kShards, o.x, o.y, 1, angle, speed, look);
    }
    for (int i = 0; i < sparkles; ++i) {
        const float angle = -DiceF(180);
        const float speed = 10.0f + DiceF(4);
        o.Create(kShards, o.x, o.y, 1, angle, speed, 6.0f);
    }
}

void PlayOwnerSE(KitterbyObject& o, int32_t slot) {
    if (o.ownerFighter != nullptr)
        o.ownerFighter->PlayCharacterSE(slot);
}

}  // namespace

// The result tells the caller whether the action belongs to this slot. EnterChosenSequence has to
// run before the tests on sequenceIndex, since they pick the setup for the sequence just entered.
bool KitterbyObject::StartSlot2Object() {
    switch (action) {
        case kBlast:
            skillIndex = 2;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                case 5:
                case 6:
                    // This is the growth per frame that UpdateBlast adds to the scale and then
                    // shrinks by 5%. From 0.5 the steps run 0.5, 0.475, 0.451, and the total
                    // growth stays below 10; from 1.0 it stays below 20.
                    objectValues[0] = sequenceIndex == 5 ? 1.0f : 0.5f;
                    hitCounter = 1;
                    // Only the core sequences throw pieces. The pieces have the same action but
                    // sequences 1 to 4, which throw nothing, so a blast cannot multiply.
                    ThrowBlastPieces(*this);
                    break;
                case 1:
                    StartFlameColumn();
                    if (ownerFighter != nullptr && ownerFighter->skillLevels[2] > 0) {
                        scaleX = 0.75f + 0.01f * DiceF(30);
                        scaleX = 0.75f + 0.01f * DiceF(30);
                    }
                    break;
                case 4:
                    StartSmoke();
                    break;
                case 2:
                case 3:
                    StartSpark();
                    break;
                default:
                    break;
            }
            return true;
        case kShards:
            skillIndex = 6;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 6) {
                rotationZ = DiceF(360);
                Velocity();
                shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(5));
                // The offset lets the spin go either way: a draw of 0 turns the sparkle by -4 each
                // frame, a draw of 4 leaves it still.
                objectValues[0] = DiceF(9) - 4.0f;
            } else {
                StartShard(IsShardRing(sequenceIndex));
                if (sequenceIndex == 7 || sequenceIndex == 8)
                    hitCounter = 1;
            }
            return true;
        case kDrillCloud:
            skillIndex = 10;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 6 || sequenceIndex == 7) {
                objectValues[0] = DiceF(7) - 3.0f;
                rotationZ = DiceF(360);
                Velocity();
                // P(3) is a size factor from whoever creates the chip. It multiplies the whole
                // scale, so a value of 0 makes the chip invisible.
                shared_objects::SetScale(*this, (1.2f + 0.01f * DiceF(30)) * P(3));
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateSlot2Object() {
    switch (action) {
        case kBlast:
            UpdateBlast();
            return true;
        case kShards:
            UpdateShardRing();
            return true;
        case kDrillCloud:
            UpdateDrillCloud();
            return true;
        default:
            return false;
    }
}

// ---- 820 ----

void KitterbyObject::UpdateBlast() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    switch (s) {
        case 0:
        case 5:
        case 6:
            // The core can hit only in its opening frames. Once more than 2 have passed it loses
            // its hits and starts to fade, while it goes on growing.
            if (sequenceElapsed > 2) {
                hitCounter = 0;
                if (!Fade(10))
                    return;
            }
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.95f;
            break;
        case 1:
            if (!RunFlameColumn())
                return;
            break;
        case 2:
        case 3:
            if (!RunDebris())
                return;
            break;
        case 4:
            if (!RunSmoke())
                return;
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Sequence 0 is left out, so that core stays until its fade ends it. The test must follow
    // Step, which is what moves the frame timer on.
    if (s >= 1 && s <= 6 && frameTimer == 0)
        shared_objects::End(*this);
}

// ---- 821 ----

void KitterbyObject::UpdateShardRing() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    // The cast is unchecked, so the owner of a shard must be a Kitterby. A null owner stays null
    // and is tested before each use.
    const auto* owner = static_cast<const Kitterby*>(ownerFighter);
    if (IsShardRing(s)) {
        const bool aroundHeight = s >= 4;
        // Counter 0 is the shard's state: 0 circles her, 1 flies out, and 2 falls and fades. It
        // never goes back to 0, so a shard is launched or dropped once.
        switch (objectCounters[0]) {
            case 0: {
                Sparkle(*this, 5);
                rotationZ += objectValues[1];
                if (Shatter(0, 4))
                    return;
                // The drop ends this frame's circling: going on, a later move of hers could launch it.
                if (owner == nullptr || owner->action < 545 || owner->action > 549) {
                    objectCounters[0] = 2;
                    hitCounter = 0;
                    break;
                }
                const float centreY = aroundHeight
                                          ? owner->actionValues[0]
                                          : owner->y - static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
                // P(0) is the angle and P(1) the radius of an orbit flattened to a fifth in
                // height. With a radius of 100, angle 0 lies 100 ahead at the centre's height, 90
                // lies 20 below it in front, and 270 lies 20 above it behind her.
                x = owner->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
                y = centreY + objectValues[0] + SinDeg(-P(0)) * P(1) * 0.2f;
                layer = SinDeg(-P(0)) >= 0.0f ? static_cast<uint8_t>(shared_objects::kLayerBehind) : uint8_t{1};
                // At 10 degrees a frame a full circle takes 36 frames.
                P(0) += 10.0f;
                const int16_t launchSequence = aroundHeight ? 2 : 3;
                if (owner->sequenceIndex == launchSequence && owner->frameIndex == 1) {
                    objectCounters[0] = 1;
                    hitCounter = 1;
                    // From here P(0) and P(1) change meaning, from orbit angle and radius to
                    // flight angle and speed. The draw spreads the shards about 15 degrees to
                    // either side of her frame's value. Velocity must come after both are set, and
                    // the Move at the end already uses it this frame.
                    P(0) = static_cast<float>(owner->FrameValue(kFrameValueB)) + 15.0f - DiceF(30);
                    P(1) = 20.0f + DiceF(5);
                    Velocity();
                    shared_objects::SetAlpha(*this, 255);
                }
                shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 30));
                break;
            }
            case 1: {
                Sparkle(*this, 10);
                rotationZ += 3.0f * objectValues[1];
                if (Shatter(0, 4))
                    return;
                // The speed lives in P(1), so Velocity has to run again each frame for the gain to
                // reach vx and vy.
                P(1) += 0.25f;
                Velocity();
                CheckGuardedCount(1);
                const bool grounded = y <= GetFloorHeight();
                if (hitResult != 0 || grounded) {
                    if (aroundHeight)
                        PlayOwnerSE(*this, 43);
                    Fragments(*this, 4, 6);
                    // Bolts need a shard that reached the floor; one that broke only on the
                    // opponent gives fragments alone. The first bolt starts from -50 degrees and
                    // the second from -65.
                    if (aroundHeight && grounded && owner != nullptr && owner->skillLevels[6] > 2)
                        for (int i = 0; i < 2; ++i) {
                            const float angle = -50.0f - 15.0f * static_cast<float>(i) + DiceF(10);
                            const float speed = 15.0f + DiceF(7);
                            const float look = Dice(100) > 49 ? 8.0f : 7.0f;
                            Create(kShards, x, y, 1, angle, speed, look);
                        }
                    shared_objects::End(*this);
                    return;
                }
                if (!WithinBoxC())
                    return;
                break;
            }
            default:
                vy -= 0.5f;
                rotationZ += objectValues[1];
                if (!Fade(10))
                    return;
                break;
        }
    } else if (s == 2 || s == 3) {
        vx *= 0.98f;
        vy -= 0.5f;
        rotationZ += objectValues[0];
        if (!Fade(10))
            return;
    } else if (s == 6) {
        rotationZ += objectValues[0];
        vy -= 0.2f;
        vx *= 0.99f;
        shared_objects::MultiplyScale(*this, 0.98f);
        if (!Fade(6))
            return;
    } else if (s == 7 || s == 8) {
        vx *= 0.98f;
        vy -= 0.75f;
        rotationZ += objectValues[0];
        // The bolts start where a shard met the floor, so the height test alone could break them
        // at once. Asking for a falling vy lets them rise first.
        if (hitResult != 0 || (vy < 0.0f && y <= GetFloorHeight())) {
            PlayOwnerSE(*this, 43);
            Fragments(*this, 3, 2);
            shared_objects::End(*this);
            return;
        }
    }
    // Circling shards had their position set outright above; the launched, dropped and broken ones
    // depend on this call to move.
    shared_objects::Move(*this);
    Step();
}

// ---- 822 ----

void KitterbyObject::UpdateDrillCloud() {
    const CharacterEx* owner = ownerFighter;
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (objectCounters[0] == 0) {
            if (sequenceElapsed % 3 == 0) {
                const float angle = -36.0f - DiceF(60);
                const float speed = 5.0f + DiceF(10);
                const float look = Dice(10) > 5 ? 4.0f : 3.0f;
                const float ahead = 20.0f + DiceF(200);
                Create(kSplashPiece, x + ahead * static_cast<float>(direction), y, 1, angle, speed, look);
            }
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                const float speed = 2.0f + DiceF(2);
                float atX = x + 150.0f * static_cast<float>(direction);
                float atY = y;
                // Sequences 2 and 3 scatter the drops along the drill: a draw of 0 puts one 150
                // ahead, a draw of 200 puts it 50 behind. The earlier sequences release them all
                // at the tip.
                if (s >= 2) {
                    atY = y + 15.0f - DiceF(30);
                    atX = x + (150.0f - DiceF(250)) * static_cast<float>(direction);
                }
                Create(kSplashPiece, atX, atY, LayerOfAngle(angle, false), angle, speed, 2.0f);
            }
            if (owner != nullptr && owner->action >= 550 && owner->action <= 554 && owner->sequenceIndex <= 1) {
                // Her speed is copied while the cloud rides although its position is set directly,
                // so that it drifts on with her last speed when she lets go.
                vx = owner->vx;
                direction = owner->direction;
                x = owner->AheadX(static_cast<float>(owner->FramePointX(kFrameSpawnPoint)));
                y = owner->y - static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
            } else {
                objectCounters[0] = 1;
                MaskFrom995(x, y, 10.0f);
            }
        } else {
            if (!Fade(10))
                return;
            vy -= 0.4f;
            // The drift slows to a stop and never reverses. From a vx of 10 it takes 29 frames; a
            // negative vx becomes 0 at once.
            vx = std::max(0.0f, vx - 0.35f);
            shared_objects::Move(*this);
        }
    } else if (s == 6 || s == 7) {
        rotationZ += objectValues[0];
        vy -= 0.5f;
        // The chip keeps three quarters of its speed at each bounce: falling at 4, it rises at 3.
        // The vy test stops a chip still below the floor from being turned down again while it
        // rises.
        if (vy < 0.0f && y <= GetFloorHeight())
            vy *= -0.75f;
        if (!Fade(8))
            return;
        shared_objects::Move(*this);
    }
    // Her hit-stop holds only the animation step; the movement and fading above go on.
    if (owner == nullptr || owner->hitStop == 0)
        Step();
}
