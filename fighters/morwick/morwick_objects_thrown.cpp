// Morwick's objects that leave her hand and come back to it or stay near her:
//   812 the boomerang of 510, 511: 0 the boomerang (flying out, then back to her: caught, it puts
//       her into the catch 514), 1 a spark, 2 its trail;
//   816 the orbiting stones of 525: 0 a stone circling her while her summoning lasts, 1 a stone
//       sent at the opponent (order 1), 2 a stone spinning forward with the others (order 2), 3
//       and 4 the debris of a stone that burst;
//   817 the boulder of 530, 531: 1 held at her carry point, 4 thrown, 5 planted and growing in
//       four stages until it breaks into a quake (9) under the opponent or she smashes it; 2 and 3
//       its glow and ring, 6 the glow of the planted boulder, 7 and 8 shards, 10 sparks, 11 and 12
//       the quake's hit boxes.
//
// Fields: objectCounters[0] the stage (step), objectCounters[1] the frames of contact (step2),
// objectCounters[4] a spinning stone's frames (step5); objectValues[0..3] the orbit's flattening,
// the stone's sinking (or the debris' spin), the centre of the spin.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;
using shared_objects::DiceF;

namespace {

// Levels 0 and 1 give 3 hits, 2 and 3 give 4, and 4 or more give 5. The count is loaded at the
// start and again at the turn, so a level 3 boomerang has 4 hits for the way out and 4 for the way
// back.
int16_t BoomerangHits(int8_t level) {
    return level >= 4 ? 5 : level >= 2 ? 4 : 3;
}

// The owner's carry point: the first point of the owner's frame (ahead, up).
float CarryX(const CharacterEx& owner) {
    return owner.AheadX(static_cast<float>(owner.FramePointX(kFrameAnchorPoint)));
}

// World y grows upwards while the frame point's y is subtracted, so a point with a negative y lies
// above her origin. The owner is taken by reference: callers have to rule out a null owner first.
float CarryY(const CharacterEx& owner) {
    return owner.y - static_cast<float>(owner.FramePointY(kFrameAnchorPoint));
}

}  // namespace

// Sets up the values that the update methods below count on. The sequence has to be entered before
// the branches on sequenceIndex, since each sequence reads P(0) and P(1) in its own way. An action
// outside these three returns false with the object untouched.
bool MorwickObject::StartThrownObject() {
    switch (action) {
        case kBoomerang:
            skillIndex = kBoomerangCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = BoomerangHits(OwnerSkillLevel(kBoomerangCard));
            } else if (sequenceIndex == 1) {
                shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.75f);
                rotationZ = DiceF(360);
            } else if (sequenceIndex == 2) {
                // A trail piece keeps the tilt the boomerang had when it dropped the piece;
                // UpdateBoomerang passes its rotationZ as P(0).
                rotationZ = P(0);
            }
            return true;
        case kOrbitStone:
            skillIndex = kSummonCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                // The stone starts unseen, 100 units too low and on a flat orbit (a quarter of its
                // height). UpdateOrbitStone fades it in, lifts it and opens the orbit frame by
                // frame.
                shared_objects::SetAlpha(*this, 0);
                objectValues[0] = 0.25f;
                hitCounter = 1;
                objectValues[1] = 100.0f;
            } else if (sequenceIndex == 3 || sequenceIndex == 4) {
                shared_objects::SetScale(*this, DiceF(20) * 0.01f + 0.75f);
                SetVelocityByAngle(P(0), P(1));
                objectValues[1] = DiceF(20) - 10.0f;
            }
            return true;
        case kBoulder:
            rotationZ = P(0);
            skillIndex = kBoulderCard;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 1:
                    // Replaces the P(0) rotation set above for all boulders. The hit count of 0
                    // keeps the held boulder from hitting until UpdateBoulder throws it and sets
                    // 1.
                    rotationZ = 90.0f;
                    hitCounter = 0;
                    CreateAt(kBoulder, x, y, 0.0f, 0.0f, 2.0f);
                    CreateAt(kBoulder, x, y, 0.0f, 0.0f, 3.0f);
                    PlaceGroundMask();
                    break;
                case 3:
                    rotationX = 60.0f;
                    break;
                case 4:
                    // Holds for a boulder created directly in sequence 4. One thrown out of
                    // sequence 1 gets its count of 1 in UpdateBoulder, and already has its glow
                    // and ring from there.
                    hitCounter = P(3) != 0.0f ? 8 : 6;
                    CreateAt(kBoulder, x, y, 0.0f, 0.0f, 2.0f);
                    CreateAt(kBoulder, x, y, 0.0f, 0.0f, 3.0f);
                    break;
                case 6:
                    shared_objects::SetAlpha(*this, 0);
                    break;
                case 7:
                case 8:
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 10:
                    shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.75f);
                    rotationZ = DiceF(360);
                    break;
                case 11:
                case 12:
                    hitCounter = 1;
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

bool MorwickObject::UpdateThrownObject() {
    switch (action) {
        case kBoomerang:
            UpdateBoomerang();
            return true;
        case kOrbitStone:
            UpdateOrbitStone();
            return true;
        case kBoulder:
            UpdateBoulder();
            return true;
        default:
            return false;
    }
}

// Only sequence 0 leaves the switch and reaches the flight code below; sparks and trail pieces are
// finished inside it.
void MorwickObject::UpdateBoomerang() {
    switch (sequenceIndex) {
        case 0:
            break;
        case 1:
            shared_objects::AddScale(*this, 0.02f);
            if (!Fade(5, false))
                return;
            SetVelocityByAngle(P(0), P(1));
            // The velocity is rebuilt from P(0) and P(1) on each frame, so this cut to a fifth
            // does not add up over time. It leaves the spark drifting mostly up or down.
            vx *= 0.2f;
            MoveAndStep();
            return;
        case 2:
            shared_objects::AddScale(*this, 0.02f);
            if (Fade(15, false))
                Step();
            return;
        default:
            Step();
            return;
    }
    Morwick* owner = Owner();
    if (OwnerHurtEnds(0, 4, 5))
        return;
    // Her frames that cancel the boomerang carry a mark.
    if (owner != nullptr && owner->FrameValue(kFrameMarker) >= 1) {
        shared_objects::End(*this);
        return;
    }
    // Rocks the boomerang 20 degrees to either side, one full swing in 45 frames (8 * 45 = 360).
    // The course is kept apart from this, in P(0).
    rotationZ = 20.0f * SinDeg(8.0f * static_cast<float>(sequenceElapsed));
    // The trail is dropped on every third frame, and only while hits are left; a spent boomerang
    // flies on without one.
    if (hitCounter >= 1 && sequenceElapsed % 3 == 0)
        CreateAt(kBoomerang, x, y, rotationZ, 0.0f, 2.0f);
    int16_t& stage = objectCounters[0];
    if (stage == 0) {
        CheckGuardedCount(0);
        RearmAfterContact(3);
        // P(1) is the speed. Thrown at 20, for example, it would run out after about 50 frames. In
        // the frame of the turn the speed is exactly 0, so the boomerang hangs still once before
        // it heads back.
        P(1) -= 0.4f;
        if (P(1) <= 0.0f) {
            P(1) = 0.0f;
            stage = 1;
            hitCounter = BoomerangHits(OwnerSkillLevel(kBoomerangCard));
        }
    } else if (owner != nullptr) {
        const float homeX = owner->x;
        const float homeY = owner->y + 100.0f;
        // Aims anew each frame at a point 100 above her feet, so the boomerang follows her as she
        // moves. Multiplying by direction turns the world distance into one ahead of the
        // boomerang, and the minus sign is there because positive angles point down. With home 300
        // behind at the same height, Atan2Deg gives 180 and P(0) becomes -180: straight back.
        P(0) = -Atan2Deg(homeY - y, static_cast<float>(direction) * (homeX - x));
        // From a standstill the return reaches its top speed of 25 after 34 frames.
        P(1) = std::min(25.0f, P(1) + 0.75f);
        const float dx = homeX - x;
        const float dy = homeY - y;
        // Compares squares to do without a root: the catch radius is 50. A step of at most 25
        // cannot carry the boomerang across that circle unnoticed while she stands still.
        if (dx * dx + dy * dy <= 2500.0f) {
            // Caught: she slides back from the catch, on the ground or in the air, whatever she
            // was doing.
            if (owner->IsGrounded())
                owner->SetAction(kCatch);
            else
                owner->SetActionSequence(kCatch, 1);
            shared_objects::End(*this);
            return;
        }
        RearmAfterContact(3);
    }
    SetVelocityByAngle(P(0), P(1));
    MoveAndStep();
}

// The stone is ended here, so callers return right after it and do not move or step it again.
void MorwickObject::BurstStone() {
    ScatterDebris(kOrbitStone, 3, 3.0f);
    ScatterDebris(kOrbitStone, 4, 4.0f);
    shared_objects::End(*this);
}

// P(0) and P(1) are the angle and radius of the orbit in sequences 0 and 2, but the heading and
// speed in sequence 1.
void MorwickObject::UpdateOrbitStone() {
    Morwick* owner = Owner();
    switch (sequenceIndex) {
        case 0: {
            if (owner == nullptr) {
                shared_objects::End(*this);
                return;
            }
            const Character* opponent = owner->Opponent();
            int16_t& leaving = objectCounters[0];
            // The summoning timer, the opponent's defeat or a hit on her ends the orbit. The
            // owner's count is set to 0, not lowered, so several stones bursting together cannot
            // take it below zero.
            if (owner->summonTimer <= 0 || (opponent != nullptr && opponent->life <= 0) ||
                ShatterIfOwnerHurt(0, 0, 0))
                leaving = 1;
            P(0) -= 3.0f;
            if (leaving != 0) {
                owner->summonCount = 0;
                BurstStone();
                return;
            }
            if (FadeIn(10))
                hitCounter = 1;
            // An orbiting stone ignores its contacts: it keeps circling and hitting.
            hitResult = 0;
            // The stone runs on an ellipse: P(1) is the half width, P(1) times the flattening the
            // half height. With radius 80, flattening 0.25 and P(0) at -90 it stands directly
            // above the centre, by 20.
            x = owner->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
            y = owner->y + 100.0f - objectValues[1] + SinDeg(-P(0)) * P(1) * objectValues[0];
            // The remainder keeps the sign of P(0), which falls by 3 a frame, so it runs from 0
            // down to -359. At -90 the stone is on the upper half and drawn behind her; at -270 it
            // is on the lower half and drawn in front.
            layer = static_cast<uint8_t>(TruncToInt(P(0)) % 360 < -180 ? 1 : shared_objects::kLayerBehind);
            // The factor alone would only approach zero, so the rest is cut off at 0.01. Starting
            // from 100, that takes about 180 frames.
            objectValues[1] *= 0.95f;
            if (objectValues[1] <= 0.01f)
                objectValues[1] = 0.0f;
            objectValues[0] = std::min(1.0f, objectValues[0] + 0.05f);
            if (owner->summonCommand == 1) {
                // One stone flies at the opponent.
                direction = owner->direction;
                // The first stone to read the order takes it away, so the others keep circling and
                // one order sends one stone.
                owner->summonCommand = 0;
                hitCounter = 1;
                hitResult = 0;
                SetSequence(1);
                // Aims at 100 above the opponent's feet. From (400, 200) facing right, an opponent
                // at (700, 0) gives an angle of about 18 degrees down. One standing behind would
                // give a far larger angle, which the clamp cuts to 45, so the stone still flies
                // forward.
                if (opponent != nullptr)
                    P(0) = std::clamp(-Atan2Deg(opponent->y + 100.0f - y,
                                                static_cast<float>(direction) * (opponent->x - x)),
                                      -45.0f, 45.0f);
                P(1) = 15.0f;
                shared_objects::SetAlpha(*this, 255);
                layer = 1;
                --owner->summonCount;
                return;
            }
            if (owner->summonCommand == 2) {
                // All spin forward around a centre that leaves her.
                direction = owner->direction;
                hitCounter = 1;
                hitResult = 0;
                SetSequence(2);
                // From here on this value no longer means the sinking: it shrinks from 1 and
                // drives the flattening in sequence 2. The centre is a copy of her position and no
                // longer follows her.
                objectValues[1] = 1.0f;
                objectValues[2] = owner->x;
                objectValues[3] = owner->y + 100.0f;
                shared_objects::SetAlpha(*this, 255);
                layer = 1;
                --owner->summonCount;
                return;
            }
            Step();
            return;
        }
        case 1:
            if (OwnerHurtEnds(0, 2, 5))
                return;
            CheckGuardedCount(0);
            if (hitResult != 0) {
                BurstStone();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            shared_objects::Move(*this);
            if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
                Step();
            return;
        case 2: {
            if (OwnerHurtEnds(0, 2, 5))
                return;
            P(0) -= 10.0f;
            CheckGuardedCount(5);
            int16_t& spun = objectCounters[4];
            ++spun;
            // The stone's time grows with the skill level: 30 frames at level 0, 120 at level 3.
            if (hitResult != 0 || spun >= (OwnerSkillLevel(kSummonCard) + 1) * 30) {
                BurstStone();
                return;
            }
            // The velocity moves the centre, 5 units ahead per frame, and not the stone itself,
            // whose position is worked out from the centre below.
            SetVelocityByAngle(0.0f, 5.0f);
            objectValues[2] += vx * static_cast<float>(direction);
            objectValues[3] += vy;
            objectValues[1] *= 0.9f;
            // Opens the orbit again from flat to round: the first frame has 0.9 left and gives
            // 0.325, and the value then nears 1.
            objectValues[0] = (1.0f - objectValues[1]) * 0.75f + 0.25f;
            x = objectValues[2] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
            y = objectValues[3] + SinDeg(-P(0)) * P(1) * objectValues[0];
            if (WithinBounds(-300.0f, 1580.0f, -300.0f, 1200.0f))
                Step();
            return;
        }
        case 3:
        case 4:
            if (UpdateDebris(0.25f, true, 10))
                Step();
            return;
        default:
            Step();
            return;
    }
}

// Sends out eight sparks 45 degrees apart, each turned a little by chance. Those heading upwards
// go behind the boulder, the others in front. Sequence 10 then cuts their vertical speed to a
// tenth, which lays the ring flat on the ground.
void MorwickObject::BoulderRing() {
    for (int i = 0; i < 8; ++i) {
        const auto angle = static_cast<float>(45 * i + Dice(20));
        const float speed = DiceF(20) * 0.1f + 12.5f;
        CreateOn(SinDeg(-angle) > 0.0f ? shared_objects::kLayerBehind : 1, kBoulder, x, y, angle, speed, 10.0f);
    }
}

// Returns false when UpdateBoulder must not go on to step the boulder in this frame, as after it
// was ended here.
bool MorwickObject::UpdatePlantedBoulder() {
    Morwick* owner = Owner();
    if (owner == nullptr)
        return false;
    const Character* opponent = owner->Opponent();
    if (opponent != nullptr && opponent->life < 1) {
        ScatterShardsOf(kBoulder, 8, 10);
        shared_objects::End(*this);
        return false;
    }
    const int32_t level = OwnerSkillLevel(kBoulderCard);
    int16_t& stage = objectCounters[0];
    const auto stageChange = [&] {
        owner->PlayCharacterSE(11);
        ShakeCamera(3.0f);
        BoulderRing();
    };
    // All stage times run on the one clock of sequenceElapsed. Level 0 changes at 120, 240 and 420
    // frames and breaks at 480; level 4 changes at 80, 180 and 340 and breaks at 720. A higher
    // level thus ripens sooner and stays ripe longer.
    if (stage == 0 && sequenceElapsed >= (12 - level) * 10) {
        stage = 1;
        stageChange();
    } else if (stage == 1 && sequenceElapsed >= (16 - level) * 15) {
        stage = 2;
        stageChange();
    } else if (stage == 2) {
        shared_objects::SetScale(*this, std::min(1.25f, scaleX + 0.05f));
        if (sequenceElapsed >= (21 - level) * 20) {
            stage = 3;
            stageChange();
        }
    } else if (stage == 3) {
        shared_objects::SetScale(*this, std::min(1.5f, scaleX + 0.05f));
        // This returns before the smash is looked at, so on the last frame the boulder breaks
        // where it stands even if she strikes it.
        if (sequenceElapsed >= (level + 8) * 60) {
            // It breaks by itself into a quake hit box where it stands.
            stageChange();
            CreateAt(kBoulder, x, y, 0.0f, 0.0f, 12.0f);
            shared_objects::End(*this);
            return false;
        }
    }
    // Her smashing frames (marked) near her carry point break it into a quake under the opponent.
    if (owner->FrameValue(kFrameMarker) == 1 && std::abs(x - CarryX(*owner)) <= 75.0f &&
        std::abs(y - CarryY(*owner)) <= 100.0f) {
        owner->PlayCharacterSE(23);
        ScatterShardsOf(kBoulder, 8, 10);
        SpawnEffect(3, x, y + 25.0f, direction, 1);
        // A boulder smashed in stage 0 only leaves shards. The strength is passed as P(1) and
        // becomes the number of strikes in sequence 9: 1, 2 or 4.
        if (stage >= 1 && opponent != nullptr) {
            const float strength = stage == 1 ? 1.0f : stage == 2 ? 2.0f : 4.0f;
            CreateAt(kBoulder, opponent->x, opponent->GetFloorHeight(), 0.0f, strength, 9.0f);
            if (stage == 3)
                ShakeCamera(3.0f);
        }
        shared_objects::End(*this);
        return false;
    }
    return true;
}

void MorwickObject::UpdateBoulder() {
    Morwick* owner = Owner();
    // P(3) tells which move made the boulder, 0 for 530 and 1 for 531. When she begins that same
    // move again, her earlier boulder in flight or planted breaks; one from the other move stays.
    const bool restarted = owner != nullptr && ((P(3) == 0.0f && OwnerBegins(530, 530)) ||
                                                (P(3) == 1.0f && OwnerBegins(531, 531)));
    switch (sequenceIndex) {
        case 1:
            if (owner == nullptr || !OwnerInRange(530, 531)) {
                ScatterShardsOf(kBoulder, 8, 10);
                shared_objects::End(*this);
                return;
            }
            if (owner->frameIndex > 9) {
                // Thrown: down and ahead, steeper from 530.
                P(0) = owner->action == 530 ? 70.0f : 45.0f;
                P(1) = 40.0f;
                SetSequence(4);
                hitCounter = 1;
                rotationZ = P(0);
                // The velocity is set once here; sequence 4 only moves along it, so the boulder
                // flies in a straight line.
                SetVelocityByAngle(P(0), P(1));
                owner->PlayCharacterSE(0);
                return;
            }
            // Closes 30 percent of the gap to her hand per frame: from 100 away it moves 30, then
            // 21. vx counts ahead of the boulder, hence the factor direction, while vy is plain
            // world height.
            vx = static_cast<float>(direction) * (CarryX(*owner) - x) * 0.3f;
            vy = (CarryY(*owner) - y) * 0.3f;
            GroundMaskFollows(false);
            shared_objects::Move(*this);
            break;
        case 2:
        case 3:
            if (!UpdateShotDecoration())
                return;
            break;
        case 4:
            if (restarted) {
                ScatterShardsOf(kBoulder, 8, 10);
                shared_objects::End(*this);
                return;
            }
            if (OwnerHurtEnds(0, 2, 5))
                return;
            GroundMaskFollows(false);
            shared_objects::Move(*this);
            // Tested after the move, which may have carried the boulder below the floor, so y is
            // put back on it before the glow and the sparks are created there.
            if (y <= GetFloorHeight()) {
                // Planted.
                y = GetFloorHeight();
                vx = vy = 0.0f;
                NextSequence();
                shared_objects::SpawnChild(*this, kBoulder, x, y, direction, 1, 0.0f, 0.0f, 6.0f);
                if (owner != nullptr)
                    owner->PlayCharacterSE(11);
                ShakeCamera(5.0f);
                BoulderRing();
                return;
            }
            if (x > 1340.0f || x < -60.0f) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 5:
            if (restarted) {
                ScatterShardsOf(kBoulder, 8, 10);
                shared_objects::End(*this);
                return;
            }
            // The order matters: the growth must not run on a boulder that her being hurt has just
            // ended.
            if (OwnerHurtEnds(1, 2, 5) || !UpdatePlantedBoulder())
                return;
            break;
        case 6: {
            // The cast is unchecked, so a glow may only be spawned as the child of a boulder, as
            // sequence 4 does on landing. It reads the boulder's stage directly and stays unseen
            // through stage 0.
            const auto* planted = static_cast<const MorwickObject*>(parentObject);
            if (planted == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = planted->x;
            y = planted->y;
            const int16_t stage = planted->objectCounters[0];
            if (stage == 1) {
                // From 0 the glow is fully visible after 26 frames.
                shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 10));
            } else if (stage == 2) {
                shared_objects::SetAlpha(*this, 255);
                shared_objects::SetScale(*this, std::min(1.5f, scaleX + 0.1f));
            } else if (stage == 3) {
                shared_objects::SetAlpha(*this, 255);
                shared_objects::SetScale(*this, std::min(2.0f, scaleX + 0.1f));
            }
            break;
        }
        case 7:
        case 8:
            // The fall adds up because the shard's velocity is set only at its start, unlike the
            // sparks of sequence 10.
            vy -= 0.35f;
            rotationZ = objectValues[0];
            if (!Fade(5, false))
                return;
            shared_objects::Move(*this);
            break;
        case 9:
            if (P(1) <= 0.0f) {
                shared_objects::End(*this);
                return;
            }
            // P(1) holds the strikes left, one every 7 frames. The opponent's place is read afresh
            // for each, so the quake follows them.
            if (sequenceElapsed % 7 == 0) {
                // One strike of the quake: a hit box under the opponent and the stage-wide rocks.
                P(1) -= 1.0f;
                const Character* opponent = owner != nullptr ? owner->Opponent() : nullptr;
                if (opponent != nullptr)
                    CreateAt(kBoulder, opponent->x, opponent->GetFloorHeight(), P(1), P(1), 11.0f);
                StrikeAcrossTheStage(kQuake);
                if (owner != nullptr)
                    owner->PlayCharacterSE(18);
                ShakeCamera(10.0f);
            }
            break;
        case 10:
            shared_objects::AddScale(*this, 0.02f);
            if (!Fade(5, false))
                return;
            SetVelocityByAngle(P(0), P(1));
            vy *= 0.1f;
            shared_objects::Move(*this);
            break;
        case 11:
        case 12:
            CheckGuardedCount(0);
            if (sequenceElapsed >= 2) {
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            break;
    }
    // Sequences that leave the switch by break end up here. The height limits are wide enough to
    // play no part, so only leaving the stage sideways counts.
    if (!WithinBounds(-100.0f, 1380.0f, -1.0e9f, 1.0e9f) || !Step())
        return;
    if (sequenceIndex == 12 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}
