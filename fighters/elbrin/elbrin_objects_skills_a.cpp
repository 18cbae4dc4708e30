// The objects of Elbrin's first two move slots: the charging orb and dart 810 (volley 500..503),
// the trap 811 that erupts in rising pillars (floor burst 505, 506), the beam 812 with its root and
// tip flashes (triple shot 510, 512); the pushed ball 815 (sliding charge 520, 521) and the shells
// 816, 817 (dash strike 525..528, rising dive 530..533). What their sparkle bursts, rings, motes and
// fragments share is in elbrin_objects_shards.cpp.
//
// Fields: V0 the orb's base scale, a spin, or the beam's full length / a pillar's travel; V1 a
// fall or the beam's current length; C0 a fade or thrown flag, C1 a re-arm count, C4 the beam's
// stop flag.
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

// The trap's eruption window: not while the opponent lies down or gets up.
bool OpponentLiesOrGetsUp(const Character& opponent) {
    return (opponent.action >= 95 && opponent.action <= 99) || (opponent.action >= 197 && opponent.action <= 199);
}

}  // namespace

bool ElbrinObject::StartSkillObjectA() {
    switch (action) {
        case kOrb:
            skillIndex = 0;
            break;
        case kTrap:
            skillIndex = 4;
            break;
        case kBeam:
            skillIndex = 8;
            rotationZ = P(0);
            break;
        case kBall:
            skillIndex = 1;
            break;
        case 816:
        case 817:
            break;
        default:
            return false;
    }
    shared_objects::EnterChosenSequence(*this);
    if (action == kBeam) {
        StartBeam();
        return true;
    }
    const int16_t s = sequenceIndex;
    if (StartSkillShard())
        return true;
    if (s == 0) {
        objectValues[0] = 0.5f;
        return true;
    }
    switch (action) {
        case kOrb:
            if (s == 5) {
                rotationZ = P(0);
                FlyAlongParams();
                hitCounter = 1;
            } else if (s == 8 || s == 9) {
                StartBouncingShard(0.8f, 80);
            }
            return true;
        case kTrap:
            StartTrapSequence();
            return true;
        case kBall:
            if (s == 5 || s == 6) {
                hitCounter = 0;
                constexpr int16_t kLives[] = {800, 1300, 1450, 1600, 1800};
                const int8_t level = OwnerSkillLevel(1);
                life = kLives[level < 0 ? 0 : level > 4 ? 4 : level];
            } else if (s == 8 || s == 9) {
                StartBouncingShard(1.0f, 100);
            }
            return true;
        default:
            if (s == 5 || s == 6)
                hitCounter = 0;
            else if (s == 8 || s == 9)
                StartBouncingShard(1.0f, 100);
            return true;
    }
}

void ElbrinObject::StartMaskedPillar() {
    hitCounter = 0;
    const float maskUp = sequenceIndex == 6 ? 240.0f : 120.0f;
    PlaceMaskSprite(*this, kMask, x, y + maskUp, 10.0f, 10.0f);
    rotationZ = P(0) + 90.0f;
    shared_objects::SetScale(*this, 0.8f + DiceF(20) * 0.01f);
}

// 811 (and 826) sequences 5, 6, 8, 9, 11: the pillars under their mask, the bouncing fragments,
// the eruption hit.
void ElbrinObject::StartTrapSequence() {
    switch (sequenceIndex) {
        case 5:
        case 6:
            StartMaskedPillar();
            return;
        case 8:
        case 9:
            StartBouncingShard(0.8f, 80);
            return;
        case 11:
            hitCounter = 1;
            return;
        default:
            return;
    }
}

void ElbrinObject::StartBeam() {
    if (sequenceIndex != 0)
        return;
    const int8_t level = OwnerSkillLevel(8);
    objectValues[0] = level >= 4 ? 600.0f : level >= 2 ? 450.0f : 300.0f;
    SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
    shared_objects::SetScale(*this, 1.0f);
    hitCounter = 1;
    shared_objects::SpawnChild(*this, kBeam, x, y, direction, kLayerFront, 0.0f, 0.0f, 1.0f);
    shared_objects::SpawnChild(*this, kBeam, x, y, direction, kLayerFront, 0.0f, 0.0f, 2.0f);
}

bool ElbrinObject::UpdateSkillObjectA() {
    switch (action) {
        case kOrb:
            UpdateOrb();
            return true;
        case kTrap:
            UpdateTrap(false);
            return true;
        case kBeam:
            UpdateBeam();
            return true;
        case kBall:
        case 816:
        case 817:
            UpdateBallOrShell();
            return true;
        default:
            return false;
    }
}

// 810: the orb over him while the volley charges (a sparkle burst every 17 - charges frames), the
// dart, the growing flash; every sequence dies outside the stage's margin.
void ElbrinObject::UpdateOrb() {
    CharacterEx* owner = ownerFighter;
    switch (sequenceIndex) {
        case 0:
            if (objectCounters[0] != 0) {
                if (!ShrinkAndFade(0.9f, 11, 10))
                    return;
            } else if (owner == nullptr || !OwnerIn(owner, 500, 503) || owner->sequenceIndex > 1) {
                objectCounters[0] = 1;
            } else {
                x = owner->x;
                y = owner->y + 220.0f;
                shared_objects::SetScale(*this,
                                         objectValues[0] + 0.25f * SinDeg(2.0f * static_cast<float>(sequenceElapsed)));
                objectValues[0] += 0.01f;
                const int32_t every = 17 - owner->actionCounters[0];
                if (every > 0 && sequenceElapsed % every == 0) {
                    const float dy = DiceF(100);
                    const float dx = DiceF(100);
                    CreateAt(kOrb, x + 50.0f - dx, y + 50.0f - dy, 0.0f, 0.0f, 1.0f);
                }
            }
            break;
        case 5:
            if (hitResult == 5 || ShatterIfOwnerHurt(0, 0, 4)) {
                shared_objects::End(*this);
                return;
            }
            if (hitResult != 0) {
                if (owner != nullptr)
                    owner->PlayCharacterSE(1);
                for (int i = 0; i < 4; ++i) {
                    const auto angle = static_cast<float>(-Dice(180));
                    const auto speed = static_cast<float>(5 + Dice(5));
                    const float sequence = Dice(10) > 5 ? 9.0f : 8.0f;
                    CreateAt(kOrb, x, y, angle, speed, sequence);
                }
                shared_objects::End(*this);
                return;
            }
            break;
        case 10:
            rotationZ += P(0);
            P(0) *= 0.95f;
            P(1) = std::max(0.025f, P(1) * 0.85f);
            shared_objects::AddScale(*this, P(1));
            if (!Fade(10))
                return;
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f) {
        shared_objects::End(*this);
        return;
    }
    MoveAndStep();
}

// 811 (and, with `launcher`, 826): the orb that drops onto the floor into a trap, the ring flash,
// the pillars, the trap, the eruption hit. No area bounds.
void ElbrinObject::UpdateTrap(bool launcher) {
    CharacterEx* owner = ownerFighter;
    switch (sequenceIndex) {
        case 0:
            if (ShatterIfOwnerHurt(0, 3, 5)) {
                shared_objects::End(*this);
                return;
            }
            if (objectCounters[0] == 0) {
                if (owner == nullptr || !OwnerIn(owner, 505, 508)) {
                    shared_objects::End(*this);
                    return;
                }
                x = owner->x;
                y = owner->y + 300.0f;
                shared_objects::SetScale(*this,
                                         objectValues[0] + 0.25f * SinDeg(2.0f * static_cast<float>(sequenceElapsed)));
                objectValues[0] += 0.01f;
                if (owner->sequenceIndex == 2)
                    objectCounters[0] = 1;
            }
            if (objectCounters[0] != 0) {
                FlyAlongParams();
                if (BelowOrOnFloor()) {
                    const float floor = GetFloorHeight();
                    CreateAt(kTrap, x, floor, 0.0f, 0.0f, 10.0f);
                    CreateAt(kTrap, x, floor, 0.0f, 0.0f, 4.0f);
                    for (int i = 0; i < 8; ++i)
                        CreateAt(kTrap, x, floor, static_cast<float>(45 * i + Dice(30)), 15.0f, 2.0f);
                    for (int i = 0; i < 15; ++i) {
                        const float angle = DiceF(180);
                        const auto speed = static_cast<float>(5 + Dice(15));
                        CreateAt(kTrap, x, floor, angle, speed, 3.0f);
                    }
                    shared_objects::End(*this);
                    return;
                }
            }
            break;
        case 1:
            if (!ShrinkAndFade(0.85f, 16, 15))
                return;
            break;
        case 4:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeAt(21, 20))
                return;
            break;
        case 5:
        case 6: {
            if (hitResult == 5) {
                shared_objects::End(*this);
                return;
            }
            const bool tall = sequenceIndex == 6;
            const float reach = scaleX * (tall ? 230.0f : 100.0f);
            const float stride = tall ? 50.0f : 20.0f;
            if (objectValues[0] <= reach) {
                x += static_cast<float>(direction) * stride * CosDeg(-P(0));
                y += stride * SinDeg(-P(0));
                objectValues[0] += stride;
            } else {
                hitCounter = 0;
            }
            if (static_cast<float>(sequenceElapsed) >= P(1)) {
                if (!ShrinkAndFade(tall ? 0.98f : 0.99f, 7, 7))
                    return;
            }
            break;
        }
        case 10:
            if (!RunTrap(launcher))
                return;
            break;
        case 11:
            if (sequenceElapsed >= 10) {
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    MoveAndStep();
}

// The trap on the floor, circled by sparkles; it erupts when the opponent comes within 150 across
// and 100 up or down. False when it ended.
bool ElbrinObject::RunTrap(bool launcher) {
    CharacterEx* owner = ownerFighter;
    const Character* opponent = target;
    if (owner == nullptr || ShatterIfOwnerHurt(0, 0, 0) || opponent == nullptr || opponent->life <= 0) {
        shared_objects::End(*this);
        return false;
    }
    const int32_t lifetime =
        launcher ? 300 : TruncToInt(P(3)) + (static_cast<int32_t>(OwnerSkillLevel(4)) + 4) * 60;
    const bool cardStartsAgain = (owner->action == 505 || owner->action == 506) && owner->sequenceIndex == 0;
    if (sequenceElapsed >= lifetime || cardStartsAgain) {
        shared_objects::End(*this);
        return false;
    }
    if (sequenceElapsed % 6 == 0) {
        const auto turn = static_cast<float>(4 * sequenceElapsed);
        const bool firstBehind = SinDeg(turn) > 0.0f;
        for (const float a : {turn, turn + 180.0f}) {
            const bool behind = (a == turn) == firstBehind;
            shared_objects::Spawn(*this, kTrap, x + static_cast<float>(direction) * 150.0f * CosDeg(-a),
                                  y + 25.0f * SinDeg(-a), direction, behind ? kLayerBehind : kLayerFront, a, 3.0f,
                                  2.0f);
        }
    }
    const bool near = std::abs(opponent->x - x) <= 150.0f && std::abs(opponent->y - y) <= 100.0f;
    if (!near || (!launcher && OpponentLiesOrGetsUp(*opponent)))
        return true;
    if (!launcher)
        owner->PlayCharacterSE(7);
    for (int i = 0; i < 6; ++i)
        RaiseEruptionPillar(-175.0f, 100, 50.0f * static_cast<float>(i), -120.0f, 40, 5.0f);
    for (int i = 0; i < 3; ++i)
        RaiseEruptionPillar(-130.0f, 60, 100.0f * static_cast<float>(i), -240.0f, 20, 6.0f);
    CreateAt(kTrap, x, y, 0.0f, 0.0f, 11.0f);
    shared_objects::End(*this);
    return false;
}

// A pillar of the eruption: its angle -85 less a draw below 10, then its depth (a draw below
// `depthSpread` less half of it), then its reach (a draw below `reachSpread` added to `ahead`, then
// its place in the row); behind the fighters when it stands lower than its row.
void ElbrinObject::RaiseEruptionPillar(float ahead, uint32_t reachSpread, float inRow, float down,
                                       uint32_t depthSpread, float sequence) {
    const auto angle = static_cast<float>(-85 - Dice(10));
    const auto d = static_cast<float>(Dice(depthSpread) - static_cast<int32_t>(depthSpread / 2));
    const float reach = DiceF(reachSpread);
    shared_objects::Spawn(*this, kTrap, x + ahead + reach + inRow, y + down + d, direction,
                          d > 0.0f ? kLayerBehind : kLayerFront, angle, 30.0f, sequence);
}

// 812: the beam grows by 15 a frame to its full length (shorter when the skill ends first) and then
// flies off; its hit re-arms 3 frames after a contact and, once spent, it shrinks away. Its root
// and tip flashes follow it.
void ElbrinObject::UpdateBeam() {
    CharacterEx* owner = ownerFighter;
    if (sequenceIndex == 1 || sequenceIndex == 2) {
        UpdateBeamFlash();
        return;
    }
    if (x > 1600.0f || x < -320.0f || y < -480.0f || y > 1280.0f || owner == nullptr) {
        shared_objects::End(*this);
        return;
    }
    float& fullLength = objectValues[0];
    float& length = objectValues[1];
    if (objectCounters[4] == 0 && (!OwnerIn(owner, 510, 514) || owner->sequenceIndex >= 5)) {
        fullLength = length;
        objectCounters[4] = 1;
    }
    length += 15.0f;
    if (length >= fullLength) {
        length = fullLength;
        FlyAlongParams();
    }
    if (objectCounters[0] == 0) {
        const auto turn = static_cast<int16_t>(TruncToInt(P(0)));
        SetExtraHitBox(0, TruncToInt(20.0f * scaleY), TruncToInt(length), TruncToInt(-20.0f * scaleY), turn, 0, 0);
        CheckGuardedCount(0);
        if (hitResult != 0 && ++objectCounters[1] >= 3) {
            hitResult = 0;
            objectCounters[1] = 0;
        }
        if (hitCounter <= 0) {
            objectCounters[0] = 1;
            return;
        }
        if (owner->action >= 50 && owner->action <= 149) {
            shared_objects::End(*this);
            return;
        }
    }
    if (objectCounters[0] != 0) {
        hitCounter = 0;
        scaleY *= 0.85f;
        if (scaleY <= 0.05f) {
            shared_objects::End(*this);
            return;
        }
    }
    if (!MoveAndStep())
        return;
    SetSpriteRect(0.0f, 0.0f, length, 256.0f);
}

// 812, sequences 1 (at the beam's root) and 2 (at its tip).
void ElbrinObject::UpdateBeamFlash() {
    rotationZ = DiceF(360);
    const CharacterObjectExBase* beam = parentObject;
    const bool tip = sequenceIndex == 2;
    if (ShatterIfOwnerHurt(0, tip ? 1 : 0, tip ? 4 : 2) || (tip && beam == nullptr)) {
        shared_objects::End(*this);
        return;
    }
    if (beam == nullptr) {
        shared_objects::MultiplyScale(*this, 0.85f);
        if (scaleX < 0.01f) {
            shared_objects::End(*this);
            return;
        }
    } else {
        const float length = beam->objectValues[1];
        x = beam->x;
        y = beam->y;
        if (tip) {
            x += static_cast<float>(beam->direction) * CosDeg(-beam->rotationZ) * length;
            y += SinDeg(-beam->rotationZ) * length;
        }
        if (beam->objectCounters[0] != 0) {
            shared_objects::MultiplyScale(*this, tip ? 0.8f : 0.85f);
            if (tip ? scaleX <= 0.05f : scaleX < 0.05f) {
                shared_objects::End(*this);
                return;
            }
        }
    }
    Step();
}

// 815, 816, 817: the overlay child, the shards, the pushed and released ball (815), the shell
// (816, 817).
void ElbrinObject::UpdateBallOrShell() {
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
        case 6:
            if (action == kBall)
                UpdatePushedBall();
            else
                UpdateShell();
            return;
        case 7:
            if (action == kBall) {
                UpdateReleasedBall();
                return;
            }
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    MoveAndStep();
}

// Every second frame a mote of its own action on the ball's rim.
void ElbrinObject::MoteOnRim(float up) {
    if (sequenceElapsed % 2 != 0)
        return;
    const auto a = static_cast<float>(-Dice(360));
    const auto speed = static_cast<float>(5 + Dice(5));
    CreateAt(action, x + static_cast<float>(direction) * 50.0f * CosDeg(-a), y + up + 50.0f * SinDeg(-a), a, speed,
             2.0f);
}

// The ball's or the shell's burst: twelve bouncing fragments round it and eight motes on its rim
// (the shell's `up` higher and faster).
void ElbrinObject::BurstShell(int32_t fragmentSpeed, int32_t moteSpeed, float up) {
    for (int i = 0; i < 12; ++i) {
        const auto a = static_cast<float>(-Dice(360));
        const auto s = static_cast<float>(fragmentSpeed + Dice(7));
        const float sequence = Dice(10) > 5 ? 9.0f : 8.0f;
        CreateAt(action, x + static_cast<float>(direction) * 5.0f * s * scaleX * CosDeg(-a),
                 y + 5.0f * s * scaleY * SinDeg(-a) + up, a, s, sequence);
    }
    for (int i = 0; i < 8; ++i) {
        const auto a = static_cast<float>(45 * i - Dice(30));
        const auto s = static_cast<float>(moteSpeed + Dice(2));
        CreateAt(action, x + static_cast<float>(direction) * 50.0f * CosDeg(-a), y + 50.0f * SinDeg(-a) + up, a, s,
                 2.0f);
    }
    shared_objects::End(*this);
}

void ElbrinObject::BurstPushedBall() {
    BurstShell(3, 8, 0.0f);
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(10);
}

// Its box as big as it is, turned by P0.
void ElbrinObject::SetBallBox() {
    const int32_t s = TruncToInt(50.0f * scaleX);
    SetExtraHitBox(-s, s, s, -s, static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
}

// 815, sequences 5 and 6: pushed ahead of him, growing while he moves forward; its hits are his.
void ElbrinObject::UpdatePushedBall() {
    CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        shared_objects::End(*this);
        return;
    }
    if (owner->hitStop <= 0 && scaleX != 0.0f)
        rotationZ += owner->vx / (310.0f * scaleX) * 360.0f;
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    const bool pushing = owner->action == 520 || owner->action == 521;
    if (pushing) {
        if (owner->sequenceIndex == 1 && objectCounters[0] == 0) {
            objectCounters[0] = 1;
            hitCounter = 99;
            shared_objects::SpawnChild(*this, kBall, x, y, direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        }
        if (owner->sequenceIndex == 3) {
            hitCounter = 1;
            hitResult = 0;
            SetSequence(7);
            vx = owner->vx + 2.0f;
            return;
        }
        if (owner->vx > 0.0f && owner->hitStop <= 0)
            scaleX += 0.02f;
    }
    scaleY = scaleX;
    SetBallBox();
    x = owner->x + static_cast<float>(direction) * (50.0f * scaleX + 40.0f);
    y = owner->y + 50.0f * scaleY;
    MoteOnRim(0.0f);
    if (hitResult != 0 && hitCounter > 0) {
        if (++objectCounters[1] > 15) {
            objectCounters[1] = 0;
            hitResult = 0;
        }
        owner->hitResult = hitResult;
    }
    const bool offStage = (x > 1280.0f || x < 0.0f) && owner->sequenceIndex == 1 && owner->sequenceElapsed >= 30;
    if (life <= 0 || y - 50.0f * scaleY < GetFloorHeight() || offStage || !pushing) {
        if (pushing)
            owner->actionCounters[0] = 1;
        BurstPushedBall();
        return;
    }
    MoveAndStep();
}

// 815, sequence 7: let go, it rolls on and falls onto the floor; it bursts on its first contact
// that is not a guard, shot down, or sinking into the floor.
void ElbrinObject::UpdateReleasedBall() {
    if (scaleX != 0.0f)
        rotationZ += vx / (310.0f * scaleX) * 360.0f;
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    SetBallBox();
    MoteOnRim(0.0f);
    const float floor = GetFloorHeight();
    const float lowest = y - 50.0f * scaleY;
    if (lowest > floor) {
        vy -= 0.5f;
    } else if (lowest >= floor - 5.0f) {
        y = floor + 50.0f * scaleY;
        vy = 0.0f;
    }
    CheckGuardedCount(0);
    if (life <= 0 || y - 50.0f * scaleY < floor - 5.0f || hitResult != 0) {
        BurstPushedBall();
        return;
    }
    MoveAndStep();
}

// 816, 817, sequences 5 and 6: on him through sequence 1 of the dash strike, then it bursts.
void ElbrinObject::UpdateShell() {
    CharacterEx* owner = ownerFighter;
    if (owner == nullptr || !OwnerIn(owner, 525, 528) || owner->sequenceIndex != 1) {
        BurstShell(8, 13, 100.0f);
        return;
    }
    x = owner->x;
    y = owner->y;
    MoteOnRim(0.0f);
    MoveAndStep();
}
