// The objects of Elbrin's last two move slots: the block 820 held on his effect point and thrown,
// whose landing sends a ground wave of rising pillars (held field 540..542); the mine 821 that
// bursts into a ring of bullets when the opponent comes near (fan volley 545..548); the encasing
// shot 822, whose block holds the opponent and, struck away, crashes at the stage's edge for a fixed
// damage (counter burst 550); the short emitter 825 (orbit ring 560..563); the launched pillar 826
// and its copies of 811's orb, pillars and trap (rising scatter 565..568); the column 827 that
// follows the armoured leap (570..573) and throws out shards of 858; the column's pieces and its
// burst, which 857 and 858 share.
//
// Fields: V0 a spin or a pillar's travel, V1 a fall or the puffs' final scale; C0 the thrown or
// struck flag, the pillar pairs sent or a fade flag, C3 the launched pillar's armed flag.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/battle_link.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"

using namespace elbrin_ids;

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::kLayerBehind;

constexpr int16_t kEncasing = 822;
constexpr int16_t kShortEmitter = 825;
constexpr int16_t kLauncher = 826;
constexpr int16_t kColumn = 827;
constexpr int16_t kColumnShard = 858;
constexpr int16_t kHeldPose = 102;
constexpr int16_t kLaunchedPose = 71;
constexpr int16_t kWallCrashPose = 77;
// The weather under which the crash of 822's block strikes harder.
constexpr int32_t kHeavyCrashWeather = 4;

}  // namespace

bool ElbrinObject::StartSkillObjectB() {
    switch (action) {
        case kBlock:
            skillIndex = 2;
            hitCounter = 1;
            break;
        case kMine:
            skillIndex = 6;
            break;
        case kEncasing:
            skillIndex = 10;
            break;
        case kShortEmitter:
            skillIndex = 3;
            break;
        case kLauncher:
            skillIndex = 7;
            break;
        case kColumn:
            skillIndex = 11;
            break;
        default:
            return false;
    }
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    switch (action) {
        case kBlock:
        case kEncasing:
            if (s == 4 && action == kEncasing)
                return true;  // plays its pose only
            if (StartSkillShard())
                return true;
            if (s == 0) {
                if (action == kBlock) {
                    objectValues[0] = 0.5f;
                } else {
                    hitCounter = 1;
                    FlyAlongParams();
                }
            } else if (s == 5 && action == kBlock) {
                const int8_t level = OwnerSkillLevel(2);
                if (level >= 2)
                    SetFrame(level >= 4 ? 2 : 1);
                hitCounter = 0;
                shared_objects::SetScale(*this, 0.25f);
            } else if (s == 5) {
                StartEncasingBlock();
            } else if (s == 6) {
                hitCounter = 1;
                rotationZ = DiceF(360);
                FlyAlongParams();
            } else if (s == 8 || s == 9) {
                StartBouncingShard(0.25f, 125);
            } else if (s == 11 && action == kBlock) {
                hitCounter = 1;
                PlaceMaskSprite(*this, kMask, x, GetFloorHeight(), 10.0f, 10.0f);
                shared_objects::SetScale(*this, 0.8f + DiceF(20) * 0.01f);
            }
            return true;
        case kMine:
            switch (s) {
                case 0:
                    FlyAlongParams();
                    break;
                case 1:
                    rotationZ = P(0);
                    break;
                case 2:
                    shared_objects::SetScale(*this, 0.1f);
                    rotationZ = P(0);
                    break;
                case 3:
                    rotationZ = P(0);
                    FlyAlongParams();
                    hitCounter = 1;
                    break;
                case 4:
                case 5: {
                    FlyAlongParams();
                    rotationZ = DiceF(360);
                    objectValues[0] = static_cast<float>(Dice(20) - 10);
                    objectCounters[0] = static_cast<int16_t>(Dice(10));
                    const float scale = 0.8f + DiceF(80) * 0.01f;
                    shared_objects::SetScale(*this, scale);
                    break;
                }
                case 6:
                    StartRandomSpin(6, 0.7f, 60);
                    break;
                default:
                    break;
            }
            return true;
        case kShortEmitter:
            if (s == 0) {
                hitCounter = 1;
            } else if (s == 1 || s == 2) {
                shared_objects::SetScale(*this, 0.0f);
                rotationZ = DiceF(360);
                objectValues[0] = static_cast<float>(Dice(4) - 2);
                objectValues[1] = 0.5f + DiceF(15) * 0.1f;
            } else if (s == 3) {
                StartRandomSpin(10, 0.8f, 40);
            } else if (s == 4) {
                StartRandomSpin(6, 0.7f, 60);
            }
            return true;
        case kLauncher:
            if (s == 6) {
                hitCounter = 0;
                PlaceMaskSprite(*this, kMask, x, y + 120.0f, 10.0f, 10.0f);
                rotationZ = P(0);
                scaleX = 0.8f + DiceF(20) * 0.01f;
                scaleY = scaleX * 0.5f;
                return true;
            }
            if (StartSkillShard())
                return true;
            if (s == 0)
                objectValues[0] = 0.5f;
            else
                StartTrapSequence();
            return true;
        default:
            StartColumnShard();
            return true;
    }
}

// 822, sequence 5: the block closes round the opponent, who is held still inside it.
void ElbrinObject::StartEncasingBlock() {
    vy = 4.0f;
    StartFragmentRing();
    if (target == nullptr)
        return;
    target->SetAction(kHeldPose);
    target->ClearMotion();
    if (ownerFighter != nullptr)
        ownerFighter->StartHold();
}

// 827, sequences 1..4: the column's shards.
void ElbrinObject::StartColumnShard() {
    switch (sequenceIndex) {
        case 1:
        case 2: {
            objectValues[0] = static_cast<float>(Dice(11) - 5);
            rotationZ = DiceF(360);
            const float scale = 0.8f + DiceF(6) * 0.1f;
            shared_objects::SetScale(*this, scale);
            FlyAlongParams();
            return;
        }
        case 3: {
            objectValues[0] = static_cast<float>(Dice(5) - 2);
            rotationZ = DiceF(360);
            const float scale = 0.5f + DiceF(15) * 0.1f;
            shared_objects::SetScale(*this, scale);
            return;
        }
        case 4: {
            objectValues[0] = static_cast<float>(Dice(11) - 5);
            rotationZ = DiceF(360);
            const float scale = 0.9f + DiceF(3) * 0.1f;
            shared_objects::SetScale(*this, scale);
            return;
        }
        default:
            return;
    }
}

bool ElbrinObject::UpdateSkillObjectB() {
    switch (action) {
        case kBlock:
            UpdateBlock();
            return true;
        case kMine:
            UpdateMine();
            return true;
        case kEncasing:
            UpdateEncasingShot();
            return true;
        case kShortEmitter:
            UpdateShortEmitter();
            return true;
        case kLauncher:
            UpdateLauncher();
            return true;
        case kColumn:
            UpdateColumn();
            return true;
        default:
            return false;
    }
}

// The large burst of a block: `count` bouncing fragments and `motes` motes round a point 100 up.
void ElbrinObject::BurstBlock(int count, int motes) {
    for (int i = 0; i < count; ++i) {
        const auto a = static_cast<float>(-Dice(360));
        const auto s = static_cast<float>(8 + Dice(7));
        const float sequence = Dice(10) > 5 ? 9.0f : 8.0f;
        CreateAt(action, x + static_cast<float>(direction) * 5.0f * s * scaleX * CosDeg(-a),
                 y + 5.0f * s * scaleY * SinDeg(-a) + 100.0f, a, s, sequence);
    }
    for (int i = 0; i < motes; ++i) {
        const auto a = static_cast<float>(45 * i - Dice(30));
        const auto s = static_cast<float>(13 + Dice(2));
        CreateAt(action, x + static_cast<float>(direction) * 50.0f * CosDeg(-a), y + 50.0f * SinDeg(-a) + 100.0f, a,
                 s, 2.0f);
    }
    shared_objects::End(*this);
}

void ElbrinObject::UpdateBlock() {
    switch (sequenceIndex) {
        case 0: {
            const CharacterObjectExBase* followed = parentObject;
            if (followed == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = followed->x;
            y = followed->y;
            shared_objects::SetScale(*this, followed->scaleX);
            break;
        }
        case 5:
            if (objectCounters[0] == 0)
                RunHeldBlock();
            else
                RunThrownBlock();
            return;
        case 6:
            RunSmallBlock(true);
            return;
        case 10:
            UpdateGroundWave();
            return;
        case 11: {
            y += P(1);
            P(1) *= 0.9f;
            y = std::min(y, GetFloorHeight());
            if (sequenceElapsed >= 15 || hitResult == 8 || hitResult == 4 || hitResult == 6) {
                hitCounter = 0;
                scaleX -= 0.001f;
                scaleY -= 0.005f;
                if (!Fade(10))
                    return;
            }
            break;
        }
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    MoveAndStep();
}

// 820, sequence 5 while held: growing on his effect point until his throw at frame 1 of sequence 2,
// which gives it the frame's throw speeds.
void ElbrinObject::RunHeldBlock() {
    CharacterEx* owner = ownerFighter;
    shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.08f));
    if (!OwnerIn(owner, 540, 544)) {
        BurstBlock(12, 8);
        return;
    }
    x = OwnerPointX();
    y = OwnerPointY();
    // Any game frame of his throwing frame (a hit-stop of the block can hide its first one).
    if (owner->AtFrame(2, 1)) {
        objectCounters[0] = 1;
        vx = static_cast<float>(owner->FrameValue(kFrameValueA));
        vy = static_cast<float>(owner->FrameValue(kFrameValueB));
        hitCounter = 1;
        return;
    }
    MoteOnRim(0.0f);
    shared_objects::Move(*this);
    MoveAndStep();
}

// 820, sequence 5 thrown: it flies twice its speed a frame and bursts on the floor (leaving a ground
// wave) or on any contact but a guard.
void ElbrinObject::RunThrownBlock() {
    if (hitResult == 5 || ShatterIfOwnerHurt(0, 4, 3)) {
        shared_objects::End(*this);
        return;
    }
    CheckGuardedCount(0);
    CheckClashCount(2);
    vy -= 0.5f;
    const bool onFloor = BelowOrOnFloor();
    if (onFloor || hitResult != 0) {
        ShakeCamera(5.0f);
        if (ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(10);
        if (onFloor)
            shared_objects::Spawn(*this, kBlock, x, GetFloorHeight(), direction, kLayerBehind, 0.0f, 0.35f, 10.0f);
        BurstBlock(8, 6);
        return;
    }
    MoteOnRim(0.0f);
    shared_objects::Move(*this);
    MoveAndStep();
}

// 820 and 822, sequence 6: the small thrown block breaks on a contact or on the floor.
void ElbrinObject::RunSmallBlock(bool sounds) {
    vy -= 0.35f;
    if (hitResult != 0 || (BelowOrOnFloor() && vy < 0.0f)) {
        if (sounds && ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(4);
        for (int i = 0; i < 3; ++i) {
            const auto a = static_cast<float>(-Dice(360));
            const auto s = static_cast<float>(3 + Dice(7));
            const float sequence = Dice(10) > 5 ? 9.0f : 8.0f;
            CreateAt(kBlock, x + static_cast<float>(direction) * 5.0f * s * scaleX * CosDeg(-a),
                     y + 5.0f * s * scaleY * SinDeg(-a), a, s, sequence);
        }
        for (int i = 0; i < 2; ++i) {
            const auto a = static_cast<float>(45 * i - Dice(30));
            const auto s = static_cast<float>(3 + Dice(2));
            CreateAt(kBlock, x + static_cast<float>(direction) * 50.0f * CosDeg(-a), y + 50.0f * SinDeg(-a), a, s,
                     2.0f);
        }
        shared_objects::End(*this);
        return;
    }
    shared_objects::Move(*this);
    MoveAndStep();
}

// 820, sequence 10: every fifth frame a pair of pillars rises 70 further out to both sides, up to
// four pairs by the card's level (none at level 0).
void ElbrinObject::UpdateGroundWave() {
    if (sequenceElapsed % 5 == 0) {
        const int8_t level = OwnerSkillLevel(2);
        const int16_t pairs = level >= 4 ? 3 : level >= 3 ? 2 : level >= 1 ? 1 : 0;
        if (pairs > 0 && objectCounters[0] <= pairs) {
            ++objectCounters[0];
            const auto out = 70.0f * static_cast<float>(objectCounters[0]) + 25.0f;
            const float ahead = out + DiceF(10);
            shared_objects::Spawn(*this, kBlock, x + static_cast<float>(direction) * ahead, y - 150.0f, direction,
                                  kLayerFront, 0.0f, 25.0f, 11.0f);
            const float behind = out + DiceF(10);
            shared_objects::Spawn(*this, kBlock, x - static_cast<float>(direction) * behind, y - 150.0f, direction,
                                  kLayerFront, 0.0f, 25.0f, 11.0f);
        }
    }
    shared_objects::AddScale(*this, P(1));
    P(1) *= 0.9f;
    if (sequenceElapsed >= 20 && !FadeAt(15, 15))
        return;
    MoveAndStep();
}

// 821: the mine drifts, slowing, under its aura and rings, and bursts into a ring of bullets when
// the opponent comes within 180 of the point 100 below it.
void ElbrinObject::UpdateMine() {
    const int8_t level = OwnerSkillLevel(6);
    const CharacterObjectExBase* followed = parentObject;
    const auto follow = [this, followed] {
        x = followed->x + static_cast<float>(direction) * followed->vx;
        y = followed->y + followed->vy;
    };
    switch (sequenceIndex) {
        case 0: {
            rotationZ = DiceF(360);
            if (ShatterIfOwnerHurt(0, 3, 2)) {
                shared_objects::End(*this);
                return;
            }
            if (sequenceElapsed % 10 == 0) {
                const auto a = static_cast<float>(-Dice(360));
                CreateAt(kMine, x + static_cast<float>(direction) * 50.0f * CosDeg(-a), y + 50.0f * SinDeg(-a), a,
                         0.0f, 6.0f);
            }
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                const float size = 0.75f + DiceF(50) * 0.01f;
                shared_objects::SpawnChild(*this, kMine, x, y, direction, kLayerFront, angle, size, 2.0f);
            }
            if (sequenceElapsed % 15 == 0)
                shared_objects::SpawnChild(*this, kMine, x, y, direction, kLayerFront, DiceF(360), 0.0f, 1.0f);
            if (target != nullptr && sequenceElapsed >= 20) {
                const float dx = target->x - x;
                const float dy = target->y - (y - 100.0f);
                if (dx * dx + dy * dy < 180.0f * 180.0f) {
                    if (ownerFighter != nullptr)
                        ownerFighter->PlayCharacterSE(15);
                    const int32_t n = level >= 4 ? 16 : level >= 3 ? 15 : level >= 2 ? 14 : 12;
                    for (int32_t i = 0; i < n; ++i)
                        CreateAt(kMine, x, y, static_cast<float>(i * (360 / n) + 180 / n), 25.0f, 3.0f);
                    shared_objects::End(*this);
                    return;
                }
            }
            if (sequenceElapsed >= (level + 7) * 15) {
                shared_objects::End(*this);
                return;
            }
            P(1) = std::max(1.0f, P(1) * 0.98f);
            FlyAlongParams();
            break;
        }
        case 1:
            if (followed != nullptr)
                follow();
            shared_objects::AddScale(*this, 0.15f);
            if (!FadeAt(13, 13))
                return;
            break;
        case 2:
            if (followed == nullptr) {
                shared_objects::End(*this);
                return;
            }
            follow();
            if (objectCounters[0] == 0) {
                scaleX += 0.1f;
                if (scaleX > P(1)) {
                    scaleX = P(1);
                    objectCounters[0] = 1;
                }
                scaleY = scaleX;
            }
            // Full, it thins and fades from that very frame.
            if (objectCounters[0] != 0) {
                scaleX += 0.005f;
                scaleY *= 0.99f;
                if (!Fade(13))
                    return;
            }
            break;
        case 3:
            if (hitResult == 5 || ShatterIfOwnerHurt(0, 0, 2)) {
                shared_objects::End(*this);
                return;
            }
            if (hitResult != 0 || sequenceElapsed >= 2 * level + 10) {
                for (int i = 0; i < 4; ++i) {
                    const auto angle = static_cast<float>(-Dice(180));
                    const auto speed = static_cast<float>(5 + Dice(5));
                    const float sequence = Dice(10) > 5 ? 5.0f : 4.0f;
                    CreateAt(kMine, x, y, angle, speed, sequence);
                }
                shared_objects::End(*this);
                return;
            }
            break;
        case 4:
        case 5:
            vy -= 0.5f;
            rotationZ += objectValues[0];
            if (!FadeAt(11, 10) || !BounceFragment(0, false))
                return;
            break;
        case 6:
            if (!FloatMote())
                return;
            break;
        default:
            break;
    }
    MoveAndStep();
}

// Sequence 0's dust of 822: a mote at the shot, a fragment near it (angle, speed, then the
// height's and the reach's offsets).
void ElbrinObject::SowShotDust() {
    const float moteAngle = DiceF(360);
    const float moteSpeed = DiceF(3);
    CreateAt(kEncasing, x, y, moteAngle, moteSpeed, 2.0f);
    const float angle = DiceF(360);
    const float speed = DiceF(6);
    const float dy = DiceF(100);
    const float dx = DiceF(100);
    CreateAt(kEncasing, x - 50.0f + dx, y - 50.0f + dy, angle, speed, 3.0f);
}

void ElbrinObject::UpdateEncasingShot() {
    CharacterEx* owner = ownerFighter;
    switch (sequenceIndex) {
        case 0: {
            if (!OwnerIn(owner, 550, 551)) {
                shared_objects::End(*this);
                return;
            }
            CheckGuardedCount(0);
            if (hitResult == 1 && owner->sequenceIndex == 0)
                owner->actionCounters[0] = 1;
            SowShotDust();
            const int8_t level = OwnerSkillLevel(10);
            const int32_t lifetime = level >= 3 ? 13 : level >= 2 ? 11 : 10;
            if (sequenceElapsed >= lifetime) {
                shared_objects::End(*this);
                return;
            }
            break;
        }
        case 4:
            break;  // its pose only: no flash of 820's ring
        case 5:
            RunEncasingBlock();
            return;
        case 6:
            RunSmallBlock(false);
            return;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    MoveAndStep();
}

// The block's fragments as it breaks or crashes: twelve round it, then six nearer (angle, speed,
// sequence, then the height's and the reach's offsets).
void ElbrinObject::BreakEncasingBlock() {
    const auto scatter = [this](int count, int32_t least, uint32_t spread, uint32_t reach, uint32_t height) {
        for (int i = 0; i < count; ++i) {
            const float angle = DiceF(360);
            const auto speed = static_cast<float>(least + Dice(spread));
            const float sequence = Dice(100) > 50 ? 9.0f : 8.0f;
            const float up = DiceF(height);
            const float back = DiceF(reach);
            CreateAt(kEncasing, x + static_cast<float>(reach / 2) - back, y + up, angle, speed, sequence);
        }
    };
    scatter(12, 5, 6, 100, 250);
    scatter(6, 3, 4, 60, 200);
}

// 822, sequence 5: the block holding the opponent 20 above it; struck at frame 6 of his sequence
// 2 it flies back at 25 until it crashes at the stage's edge (or sinks below the floor) for a
// fixed damage. When he leaves the skill while holding, the block breaks and lets the opponent
// fall.
void ElbrinObject::RunEncasingBlock() {
    CharacterEx* owner = ownerFighter;
    Character* opponent = target;
    shared_objects::SetScale(*this, std::min(1.5f, scaleX + 0.1f));
    const auto fall = [this] {
        const float floor = GetFloorHeight();
        if (y > floor) {
            vy -= 0.5f;
            if (y + vy <= floor) {
                y = floor;
                vy = 0.0f;
            }
        }
    };
    // The opponent inside rides 20 above the block, in the held pose while he holds it: a second
    // shot of the same burst that lands as the block closes would otherwise leave it in that
    // hit's hurt action, falling about inside the block while the block carries it.
    const auto carry = [this, owner, opponent] {
        if (opponent == nullptr)
            return;
        const bool holding = owner != nullptr && owner->holdingOpponent != 0;
        if (holding && opponent->action != kHeldPose && opponent->life > 0) {
            opponent->SetAction(kHeldPose);
            opponent->ClearMotion();
        }
        opponent->x = x;
        opponent->y = y + 20.0f;
    };
    if (objectCounters[0] == 0) {
        carry();
        fall();
        if (owner != nullptr && owner->AtFrame(2, 6)) {
            owner->SpawnEffect(4, OwnerPointX(), OwnerPointY(), direction, 1);
            PlaySE(3);
            objectCounters[0] = 2;
        }
        if (!OwnerIn(owner, 550, 551)) {
            BreakEncasingBlock();
            if (opponent != nullptr) {
                opponent->knockbackX = 5.0f;
                opponent->knockbackY = 12.5f;
                opponent->SetAction(kLaunchedPose);
                opponent->airRecoveryDelay = 6000;
            }
            if (owner != nullptr) {
                owner->PlayCharacterSE(10);
                owner->ReleaseHold();
            }
            shared_objects::End(*this);
            return;
        }
        if (objectCounters[0] == 0) {
            MoveAndStep();
            return;
        }
    }
    // Struck (also in the frame of the strike, after that frame's hold), it flies back at 25.
    if (sequenceElapsed % 2 == 0)
        SowShotDust();
    carry();
    vx = -25.0f;
    fall();
    if (GetWallSide() != 0 || y < GetFloorHeight()) {
        BreakEncasingBlock();
        if (opponent != nullptr) {
            opponent->knockbackX = -3.0f;
            opponent->knockbackY = 17.5f;
            opponent->comboLimit = 100;
            opponent->SetAction(kWallCrashPose);
        }
        ShakeCamera(8.0f);
        if (owner != nullptr) {
            owner->PlayCharacterSE(10);
            owner->SpawnEffect(4, x, y + 125.0f, direction, 1);
            owner->ReleaseHold();
            const int32_t base = owner->weather == kHeavyCrashWeather ? 1250 : 1000;
            const float scale = 1.0f + 0.1f * static_cast<float>(OwnerSkillLevel(10));
            const int32_t damage = TruncToInt(static_cast<float>(base) * scale);
            battle_link::ApplyDamage(this, opponent, damage, 750, 1, true);
        }
        shared_objects::End(*this);
        return;
    }
    MoveAndStep();
}

// 825: the short emitter, slowing, hitting through guards, sowing puffs and motes for 14 frames.
void ElbrinObject::UpdateShortEmitter() {
    switch (sequenceIndex) {
        case 0: {
            if (hitResult == 5 || ShatterIfOwnerHurt(0, 0, 5)) {
                shared_objects::End(*this);
                return;
            }
            P(1) = std::max(1.0f, P(1) * 0.9f);
            FlyAlongParams();
            if (sequenceElapsed % 3 == 0) {
                const float sequence = Dice(100) <= 50 ? 2.0f : 1.0f;
                const float dy = DiceF(100);
                const float dx = DiceF(100);
                CreateAt(kShortEmitter, x - 50.0f + dx, y - 50.0f + dy, 0.0f, 0.0f, sequence);
            }
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                const float speed = 5.0f + DiceF(50) * 0.1f;
                CreateAt(kShortEmitter, x, y, angle, speed, 4.0f);
            }
            CheckGuardedCount(0);
            if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f || sequenceElapsed > 13) {
                shared_objects::End(*this);
                return;
            }
            MoveAndStep();
            return;
        }
        case 1:
        case 2:
            if (sequenceElapsed < 40) {
                shared_objects::SetScale(*this, std::min(objectValues[1], scaleX + 0.2f));
            } else {
                vy -= 0.3f;
                rotationZ += objectValues[0];
                if (!Fade(16))
                    return;
            }
            MoveAndStep();
            return;
        case 3:
            shared_objects::MultiplyScale(*this, 0.85f);
            if (Fade(40))
                Step();
            return;
        case 4:
            if (FloatMote())
                MoveAndStep();
            return;
        default:
            Step();
            return;
    }
}

// 826, sequence 6 and its trap 10 differ from 811; the rest is 811's.
void ElbrinObject::UpdateLauncher() {
    if (sequenceIndex != 6) {
        UpdateTrap(true);
        return;
    }
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    CharacterEx* owner = ownerFighter;
    if (objectCounters[0] == 0) {
        if (objectValues[0] <= 115.0f * scaleX) {
            x += static_cast<float>(direction) * 25.0f * CosDeg(-P(0));
            y += 25.0f * SinDeg(-P(0));
            objectValues[0] += 25.0f;
        } else if (objectCounters[3] == 0) {
            hitCounter = 1;
            objectCounters[3] = 1;
        }
        if (ShatterIfOwnerHurt(0, 1, 2)) {
            shared_objects::End(*this);
            return;
        }
        if (!OwnerIn(owner, 565, 569)) {
            BreakPillar();
            return;
        }
        // Any game frame of his launching frame (a hit-stop of the pillar can hide its first one).
        if (owner->AtFrame(2, 4)) {
            objectCounters[0] = 1;
            hitCounter = 1;
            hitResult = 0;
            P(1) = 35.0f + DiceF(25);
            return;
        }
    } else {
        FlyAlongParams();
        CheckGuardedCount(0);
        if (sequenceElapsed % 5 == 0) {
            const float angle = DiceF(360);
            const auto speed = static_cast<float>(5 + Dice(5));
            CreateAt(kLauncher, x, y, angle, speed, 3.0f);
        }
        if (hitResult != 0 && hitResult != 1) {
            BreakPillar();
            return;
        }
        if (y >= 1480.0f) {
            shared_objects::End(*this);
            return;
        }
    }
    MoveAndStep();
}

// 826's pillar breaks along its length into eight bouncing fragments.
void ElbrinObject::BreakPillar() {
    for (int i = 0; i < 8; ++i) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(5 + Dice(5));
        const float sequence = Dice(100) > 50 ? 9.0f : 8.0f;
        const auto along = 20.0f * static_cast<float>(i);
        CreateAt(kLauncher, x + static_cast<float>(direction) * along * CosDeg(-P(0)), y + along * SinDeg(-P(0)),
                 angle, speed, sequence);
    }
    shared_objects::End(*this);
}

// 827: the column and its shards follow the leap; the column stands still while he is in hit-stop
// in his landing, and throws out shards of 858 once.
void ElbrinObject::UpdateColumn() {
    CharacterEx* owner = ownerFighter;
    const auto die = [this] { shared_objects::End(*this); };
    switch (sequenceIndex) {
        case 7:
        case 8:
        case 10:
        case 11:
            if (!OwnerIn(owner, 570, 574) || (owner->sequenceIndex > 1 && owner->sequenceIndex != 3))
                return die();
            x = owner->x;
            y = owner->y;
            break;
        case 9:
        case 12:
            if (!OwnerIn(owner, 570, 574) || owner->sequenceIndex != 2)
                return die();
            x = owner->x;
            y = owner->y;
            if (owner->frameIndex > 4)
                return die();
            break;
        default:
            if (!RunColumnPiece())
                return;
            break;
    }
    // The column step.
    if (OwnerIn(owner, 570, 574) && owner->sequenceIndex == 2 && owner->hitStop > 0)
        return;
    Step();
    if (sequenceIndex == 0 && FrameBegun(1))
        ThrowColumnBurst(kColumnShard);
    if (Begun(13))
        die();
}

// The column's pieces (827, 857 and 858 alike): 1, 2 falling fragments, 3 a slowing particle, 4 a
// flat one, 5 a flash, 6 a quick flash; true for other sequences. False when the object ended.
bool ElbrinObject::RunColumnPiece() {
    switch (sequenceIndex) {
        case 1:
        case 2:
            scaleX -= 0.001f;
            scaleY -= 0.001f;
            rotationZ += objectValues[0];
            vy -= 0.5f;
            if (!Fade(4))
                return false;
            if (x > 1380.0f || x < -100.0f) {
                shared_objects::End(*this);
                return false;
            }
            shared_objects::Move(*this);
            break;
        case 3:
            shared_objects::MultiplyScale(*this, 0.995f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.99f;
            objectValues[1] -= 0.1f;
            FlyAlongParams();
            P(1) = std::max(1.0f, P(1) * 0.95f);
            if (P(1) == 1.0f && !Fade(10))
                return false;
            vy += objectValues[1];
            shared_objects::Move(*this);
            break;
        case 4:
            shared_objects::AddScale(*this, 0.001f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            FlyAlongParams();
            P(1) = std::max(1.0f, P(1) * 0.95f);
            if (P(1) == 1.0f && !Fade(10))
                return false;
            x += static_cast<float>(direction) * vx;
            y += 0.15f * vy;
            break;
        case 5:
            shared_objects::AddScale(*this, 0.3f);
            if (!Fade(20))
                return false;
            break;
        case 6:
            shared_objects::MultiplyScale(*this, 0.9f);
            if (!Fade(30))
                return false;
            break;
        default:
            return true;
    }
    return true;
}

// The burst 200 ahead of the burst point, all of `piece`: 16 falling fragments, 8 on a flat ring
// (behind on its far half) and a flash behind.
void ElbrinObject::ThrowColumnBurst(int16_t piece) {
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 16; ++i) {
        angle = static_cast<float>(-10 - Dice(160));
        speed = static_cast<float>(10 + Dice(4));
        const float sequence = Dice(100) > 50 ? 2.0f : 1.0f;
        CreateAt(piece, x + static_cast<float>(direction) * (200.0f + 135.0f * CosDeg(-angle)), y, angle,
                 speed, sequence);
    }
    for (int i = 0; i < 8; ++i) {
        angle = 45.0f * static_cast<float>(i) + 22.5f;
        speed = static_cast<float>(16 + Dice(4));
        const int32_t layer = SinDeg(-angle) <= 0.0f ? kLayerBehind : kLayerFront;
        shared_objects::Spawn(*this, piece, x + static_cast<float>(direction) * (200.0f + 80.0f * CosDeg(-angle)),
                              y + 15.0f * SinDeg(-angle), direction, layer, angle, speed, 4.0f);
    }
    shared_objects::Spawn(*this, piece, x + 200.0f * static_cast<float>(direction), y, direction,
                          kLayerBehind, angle, speed, 5.0f);
}
