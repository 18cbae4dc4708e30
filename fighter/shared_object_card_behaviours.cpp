// The objects of the system cards: the homing shot (card 7), the rising column (card 16) and the
// falling rock (card 20), each with its particles. Every random draw is taken into a local
// before it is used, so the order of draws is the order written here.
#include "fighter/hit_result.h"
#include "engine/util/math.h"
#include "fighter/character_ex.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "game/music_front.h"

namespace shared_objects {
namespace {

// The spawner passes one of these as the last parameter, so a shot, its trail and its burst share
// one action and differ by sequence.
enum ShotSequence : int16_t { kShot = 1, kShotTrail = 2, kShotBurst = 3 };
enum ColumnSequence : int16_t { kColumn = 1, kColumnRing = 2, kColumnChip = 3 };
// Sequences 2, 4 and 6 have no case in UpdateFallingRock: there the rock only moves and animates.
enum RockSequence : int16_t {
    kRock = 1,
    kRockSettled = 3,
    kRockSinking = 5,
    kRockShock = 7,
    kRockDebris = 8,
};

// Angles between 180 and 360 are the far half of a ring: 270 gives SinDeg(-270) = 1 and goes
// behind, 90 gives -1 and gets layer 1.
int32_t LayerAbove(float angle) { return SinDeg(-angle) > 0.0f ? kLayerBehind : 1; }

// The middle draw of a spread of 50 gives 25 * 0.01 + 0.75 = 1; another spread would move the
// centre away from 1.
float RandomScaleAround1(uint32_t spread) { return DiceF(spread) * 0.01f + 0.75f; }

// A ring particle or a piece of debris: fades in by 10 and then out, grows, spins down and slows
// along its angle P0. False when it faded away.
bool FlyOutSpinning(CharacterObjectExBase& object, int32_t fadeOutBy) {
    float& spin = object.objectValues[0];
    // Spin and speed are references into the object, so the damping carries over: a speed of 12 is
    // about 8.8 after ten frames (12 * 0.97^10).
    float& speed = ParamCell(object, 1);
    FadeIn(object, 10);
    if (object.objectCounters[0] == 1 && !FadeOut(object, fadeOutBy))
        return false;
    AddScale(object, 0.005f);
    object.rotationZ += spin;
    spin *= 0.98f;
    speed *= 0.97f;
    // Velocity is rebuilt here from the angle and speed each frame, so what a caller does to vx or
    // vy afterwards lasts for that frame only.
    object.SetVelocityByAngle(ParamCell(object, 0), speed);
    return true;
}

}  // namespace

void StartHomingShot(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    if (object.sequenceIndex == kShot) {
        object.rotationZ = DiceF(360);
        object.hitCounter = 1;
        SetScale(object, DiceF(20) * 0.01f + 0.9f);
    } else if (object.sequenceIndex == kShotTrail || object.sequenceIndex == kShotBurst) {
        object.rotationZ = DiceF(360);
        SetScale(object, RandomScaleAround1(50));
    }
}

void UpdateHomingShot(CharacterObjectExBase& object) {
    constexpr int16_t kGrazesAbsorbed = 5;
    int16_t& c0 = object.objectCounters[0];
    float& speed = ParamCell(object, 1);
    switch (object.sequenceIndex) {
        case kShot: {
            if (c0 == 0) {
                object.SteerTowardOpponent(0.0f, 2.0f, 100.0f);
                // The shot brakes first: a speed of 10 falls below 1 after 45 frames, then it
                // turns and gains 0.25 a frame with no upper limit here.
                speed *= 0.95f;
                if (speed <= 1.0f) {
                    c0 = 1;
                    object.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
                }
            } else if (c0 == 1) {
                // The shot's counter cases run one a frame: it speeds up from the frame after it
                // turned round.
                object.SteerTowardOpponent(0.0f, 1.0f, 100.0f);
                speed += 0.25f;
            }
            if (object.sequenceElapsed % 3 == 0) {
                const float s = DiceF(30) * 0.1f + 4.0f;
                const float dy = DiceF(40);
                const float dx = DiceF(40);
                Spawn(object, kHomingShot, object.x + 20.0f - dx, object.y + 20.0f - dy, object.direction, 1, 0.0f, s,
                      AsParam(kShotTrail));
            }
            object.SetVelocityByAngle(ParamCell(object, 0), speed);
            // With the count starting at 0, the first four grazes are absorbed: each gives the hit
            // back and clears the result. The fifth leaves the result set, so the shot bursts
            // below as after any other hit.
            if (object.hitResult == kHitGrazed) {
                ++object.grazeCount;
                if (object.grazeCount < kGrazesAbsorbed) {
                    ++object.hitCounter;
                    object.hitResult = 0;
                }
            }
            if (object.hitResult != 0) {
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    const float burstSpeed = DiceF(7) + 4.0f;
                    Spawn(object, kHomingShot, object.x, object.y, object.direction, 1, angle, burstSpeed, AsParam(kShotBurst));
                }
                End(object);
                return;
            }
            break;
        }
        case kShotTrail:
            object.vy += 0.5f;
            MultiplyScale(object, 0.98f);
            if (!FadeOut(object, 10))
                return;
            break;
        case kShotBurst: {
            float& v0 = object.objectValues[0];
            speed *= 0.97f;
            // SetVelocityByAngle rewrites vy, so the added speed has to build up in V0: after four
            // frames it adds 1.0, after eight 2.0.
            v0 += 0.25f;
            object.SetVelocityByAngle(ParamCell(object, 0), speed);
            object.vy += v0;
            MultiplyScale(object, 0.98f);
            if (!FadeOut(object, 10))
                return;
            break;
        }
        default:
            break;
    }
    // This covers all three sequences and tests the position before the move, so an object that
    // crosses the edge ends on the next frame.
    if (object.x > 1580.0f || object.x < -300.0f || object.y > 1280.0f || object.y < -300.0f) {
        End(object);
        return;
    }
    Move(object);
    object.StepAnimation();
    if (object.sequenceIndex == kShot && object.sequenceElapsed % 4 == 0)
        SetScale(object, DiceF(20) * 0.01f + 0.9f);
}

void StartRisingColumn(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    switch (object.sequenceIndex) {
        case kColumn:
            object.objectCounters[0] = 0;
            SetScale(object, 0.0f);
            for (int i = 0; i < 12; ++i) {
                const float angle = static_cast<float>(-Dice(180));
                const float speed = DiceF(75) * 0.1f + 13.0f;
                Spawn(object, kRisingColumn, object.x, object.y, object.direction, 1, angle, speed, AsParam(kColumnChip));
            }
            break;
        case kColumnRing:
            SetAlpha(object, 0);
            object.objectValues[0] = static_cast<float>(Dice(9) - 4);
            object.rotationZ = DiceF(360);
            SetScale(object, RandomScaleAround1(50));
            break;
        case kColumnChip:
            object.rotationZ = DiceF(360);
            SetScale(object, RandomScaleAround1(50));
            // Chips get their velocity once; the update then bends it by gravity and drag, where
            // the rings rebuild theirs each frame.
            object.SetVelocityByAngle(ParamCell(object, 0), ParamCell(object, 1));
            break;
        default:
            break;
    }
}

namespace {

// The column throws a fighter standing in it into the air, once.
bool LiftFighter(CharacterObjectExBase& column, Character* fighter) {
    constexpr float kLiftRange = 150.0f;
    constexpr int16_t kLiftedAction = 77;
    if (fighter == nullptr)
        return false;
    if (AbsF(column.x - fighter->x) > kLiftRange || !fighter->IsOnFloor() || fighter->IsInHurtAction() ||
        fighter->IsInAction197To199() || fighter->IsInGuardAction() || fighter->action < 6 || fighter->action > 299)
        return false;
    fighter->knockbackX = fighter->vx * -0.75f;
    fighter->knockbackY = 10.0f;
    fighter->comboLimit = 100;
    fighter->SetAction(kLiftedAction);
    fighter->airRecoveryDelay = 6000;
    PlaySE(1);
    column.SpawnEffect(2, fighter->x, fighter->y, column.direction, 1);
    // Both fighters count towards the same total, so it can rise by two in a frame; the limit is
    // therefore tested with >=.
    ++column.objectCounters[1];
    return true;
}

}  // namespace

void UpdateRisingColumn(CharacterObjectExBase& object) {
    constexpr int32_t kColumnFrames = 600;
    constexpr int16_t kMaxLifts = 3;
    int16_t& c0 = object.objectCounters[0];
    float& v0 = object.objectValues[0];
    switch (object.sequenceIndex) {
        case kColumn:
            if (c0 == 0) {
                // V0 is an angle: it gains 2 a frame and the size is its sine, so the column is
                // half open at 30 (frame 15) and full at 90 (frame 45). The hit comes on only when
                // V0 passes 90, on frame 46, and is set again every frame while C0 stays 0.
                v0 += 2.0f;
                if (v0 > 90.0f) {
                    v0 = 90.0f;
                    object.hitCounter = 1;
                }
                LiftFighter(object, object.target);
                LiftFighter(object, object.ownerFighter);
                // A graze never ends the column: the result is cleared before the test below, and
                // unlike the shot's there is no limit on them.
                if (object.hitResult == kHitGrazed) {
                    ++object.grazeCount;
                    ++object.hitCounter;
                    object.hitResult = 0;
                }
                if (object.sequenceElapsed >= kColumnFrames || object.hitResult != 0 ||
                    object.objectCounters[1] >= kMaxLifts) {
                    c0 = 1;
                    object.hitCounter = 0;
                }
                // The twelve rings sit 30 degrees apart plus a draw: i = 3 with a draw of 10 gives
                // 100, in front, and i = 9 gives 280, behind. This still runs on the frame that
                // closes the column.
                if (object.sequenceElapsed % 60 == 0) {
                    for (int i = 0; i < 12; ++i) {
                        const float angle = static_cast<float>(Dice(20) + 30 * i);
                        const float speed = DiceF(30) * 0.1f + 12.0f;
                        Spawn(object, kRisingColumn, object.x, object.y, object.direction, LayerAbove(angle), angle,
                              speed, AsParam(kColumnRing));
                    }
                }
                SetScale(object, SinDeg(v0));
            } else {
                // The column's numbered cases run one a frame: it fades from the frame after it
                // stopped lifting.
                MultiplyScale(object, 0.99f);
                if (!FadeOut(object, 7))
                    return;
            }
            break;
        case kColumnRing:
            if (!FlyOutSpinning(object, 10))
                return;
            // The rings skip Move: taking a fifth of vy flattens their spread into an ellipse, as
            // if seen from the side.
            object.x += static_cast<float>(object.direction) * object.vx;
            object.y += object.vy * 0.2f;
            break;
        case kColumnChip:
            object.rotationZ += v0;
            object.vy -= 0.2f;
            object.vx *= 0.99f;
            MultiplyScale(object, 0.98f);
            if (!FadeOut(object, 6))
                return;
            Move(object);
            break;
        default:
            break;
    }
    StepEndOnWrap(object);
}

void StartFallingRock(CharacterObjectExBase& object) {
    EnterChosenSequence(object);
    if (object.sequenceIndex == kRockShock) {
        object.hitCounter = 1;
    } else if (object.sequenceIndex == kRockDebris) {
        object.objectValues[0] = static_cast<float>(Dice(9) - 4);
        object.rotationZ = DiceF(360);
        SetScale(object, RandomScaleAround1(50));
    }
}

namespace {

// The rock hits the floor: it settles, and the shock and a ring of debris go off.
void LandRock(CharacterObjectExBase& rock, float floorHeight) {
    rock.y = floorHeight;
    rock.vy = 0.0f;
    rock.NextSequence();
    // The shock appears at x 640 wherever the rock fell, but at the rock's height.
    Spawn(rock, kFallingRock, 640.0f, rock.y, rock.direction, 1, 0.0f, 0.0f, AsParam(kRockShock));
    for (int i = 0; i < 18; ++i) {
        const float angle = static_cast<float>(Dice(10) + 20 * i);
        const float speed = static_cast<float>(Dice(7) + 15);
        // The debris starts on an ellipse reaching 200 sideways and 40 up and down from the rock:
        // angle 270 starts 40 above and behind it, 90 starts 40 below and in front.
        Spawn(rock, kFallingRock, rock.x + CosDeg(angle) * 200.0f, rock.y + SinDeg(-angle) * 40.0f, rock.direction,
              LayerAbove(angle), angle, speed, AsParam(kRockDebris));
    }
    rock.ShakeCamera(20.0f);
    PlaySE(71);
}

}  // namespace

void UpdateFallingRock(CharacterObjectExBase& object) {
    int16_t& c0 = object.objectCounters[0];
    switch (object.sequenceIndex) {
        case kRock: {
            object.vy -= 0.15f;
            const float floorHeight = object.GetFloorHeight();
            // C0 keeps the falling sound to one play, on the first frame the rock is less than 640
            // above the floor.
            if (c0 == 0 && object.y - floorHeight < 640.0f) {
                PlaySE(70);
                c0 = 1;
            }
            // The next position is tested, so the rock lands before it would pass the floor: y 10
            // with vy -12 over a floor at 0 lands now. While the owner is floorExempt the rock
            // falls on, down to -800.
            if (floorHeight >= object.y + object.vy && object.ownerFighter->floorExempt == 0) {
                LandRock(object, floorHeight);
                return;
            }
            if (object.y <= -800.0f) {
                End(object);
                return;
            }
            break;
        }
        case kRockSettled:
            if (object.sequenceElapsed >= 60) {
                object.NextSequence();
                return;
            }
            break;
        case kRockSinking:
            object.vy -= object.ay;
            // With vy 10 and ay 0.5 the rock first hops: vy reaches 0 on the 20th frame and turns
            // negative on the 21st, when the mask is first needed.
            if (object.vy < 0.0f) {
                // The part below the floor is hidden as it sinks.
                object.CreateMaskSprite(kRockMask);
                if (object.maskSprite) {
                    object.maskSprite->x = object.x + static_cast<float>(object.direction) * 640.0f;
                    object.maskSprite->y = 0.0f;
                    object.maskSprite->scaleX = 40.0f;
                    object.maskSprite->scaleY = 20.0f;
                    object.maskSprite->direction = object.direction;
                }
            }
            if (object.y <= -600.0f) {
                End(object);
                return;
            }
            break;
        case kRockShock:
            if (object.sequenceElapsed >= 10) {
                End(object);
                return;
            }
            break;
        case kRockDebris:
            if (!FlyOutSpinning(object, 6))
                return;
            object.vy *= 0.2f;
            break;
        default:
            break;
    }
    Move(object);
    if (!StepEndOnWrap(object))
        return;
    // Sequences entered by the step are set up here; the cases that call NextSequence have
    // returned before this. A rock that steps on into the shock's sequence ends instead of playing
    // it.
    if (SequenceJustBegun(object)) {
        if (object.sequenceIndex == kRockSinking) {
            object.vy = 10.0f;
            object.ay = 0.5f;
        } else if (object.sequenceIndex == kRockShock) {
            End(object);
        }
    }
}

}  // namespace shared_objects
