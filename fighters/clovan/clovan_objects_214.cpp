// The objects of Clovan's fourth move slot:
//   813 the orb (560..563): 0 the orb in flight (6 its second form, from card 103's level 2, which
//       glints 7), which stops and charges (3) while she holds the button, then fires at a point
//       above the target (with two side orbs 5 from level 4); 1 a flash, 2 an afterimage,
//       4 a spark.
//   818 the homing shot (565..568): 0 the shot, which drifts 12 frames with its spawn speed, then
//       aims once; 1 the carrier of its trail, 2 sparks, 3 the launch flash with its ring 4.
//   823 the spinning blade (570..573): 2 the blade, which spins forward and stands still after
//       each contact; 0 the two balls riding its ends with their glows 1; 3 sparks.
//
// Fields: 813 objectCounters[0] set once she let go of the move (no charging then); 818
// objectCounters[0] the trail's alpha, objectValues[0] the ring's growth; 823 objectCounters[0]
// the contact pause and re-arm count.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::DiceF;
using shared_objects::End;

constexpr int16_t kStoryRay = 7;
constexpr int16_t kTrailPicture = 990;
constexpr int32_t kOrbLifetime = 180;
constexpr int32_t kOrbChargeFrames = 10;

// The orb's sequences.
constexpr int16_t kOrbFlying = 0;
constexpr int16_t kOrbFlash = 1;
constexpr int16_t kOrbAfterimage = 2;
constexpr int16_t kOrbCharged = 3;
constexpr int16_t kOrbSpark = 4;
constexpr int16_t kSideOrb = 5;
constexpr int16_t kOrbSecondForm = 6;
constexpr int16_t kOrbGlint = 7;

// The blade's sequences.
constexpr int16_t kBladeBall = 0;
constexpr int16_t kBallGlow = 1;
constexpr int16_t kBladeItself = 2;
constexpr int16_t kBladeSpark = 3;

bool Every(int32_t frames, int32_t n) {
    return frames % n == 0;
}

}  // namespace

bool ClovanObject::StartObject214() {
    switch (action) {
        case kOrb:
            StartOrb();
            return true;
        case kHomingShot:
            StartHomingShot();
            return true;
        case kBlade:
            StartBlade();
            return true;
        default:
            return false;
    }
}

void ClovanObject::StartOrb() {
    rotationZ = P(0);
    hitCounter = 1;
    skillIndex = kOrbCard;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == kOrbFlying || sequenceIndex == kOrbSecondForm) {
        Create(kOrb, DiceF(360), 0.0f, kOrbFlash);
    } else if (sequenceIndex == kOrbGlint) {
        rotationZ = DiceF(360);
        shared_objects::SetScale(*this, DiceF(5) * 0.1f + 1.25f);
    }
}

void ClovanObject::StartHomingShot() {
    skillIndex = kVolleyCard;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            vx = P(0);
            vy = P(1);
            CreateChild(kHomingShot, 0.0f, 0.0f, 1.0f);
            Create(kHomingShot, 0.0f, 0.0f, 3.0f);
            break;
        case 1:
            objectCounters[0] = 255;
            AttachTrail(kTrailPicture, 15.0f, 30, 1, 2);
            break;
        case 2:
            shared_objects::SetScale(*this, DiceF(5) * 0.1f + 0.75f);
            break;
        case 3:
            Create(kHomingShot, 0.0f, 0.0f, 4.0f);
            break;
        case 4:
            objectValues[0] = DiceF(10) * 0.01f + 0.25f;
            rotationX = DiceF(120) - 60.0f;
            rotationY = DiceF(120) - 60.0f;
            break;
        default:
            break;
    }
}

// The blade carries more hits with card 111's level and two balls at its ends.
void ClovanObject::StartBlade() {
    rotationZ = P(0);
    skillIndex = kBladeCard;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == kBladeItself) {
        scaleX = 0.0f;
        const int8_t level = OwnerSkillLevel(kBladeCard);
        hitCounter = level >= 4 ? 4 : level >= 2 ? 3 : 2;
        CreateChild(kBlade, 0.0f, 1.0f, kBladeBall);
        CreateChild(kBlade, 0.0f, -1.0f, kBladeBall);
    } else if (sequenceIndex == kBladeSpark) {
        shared_objects::SetScale(*this, DiceF(5) * 0.1f + 0.75f);
    }
}

bool ClovanObject::UpdateObject214() {
    switch (action) {
        case kOrb:
            UpdateOrb();
            return true;
        case kHomingShot:
            UpdateHomingShot();
            return true;
        case kBlade:
            UpdateBlade();
            return true;
        default:
            return false;
    }
}

// 813
void ClovanObject::UpdateOrb() {
    switch (sequenceIndex) {
        case kOrbFlying:
        case kOrbSecondForm:
            UpdateOrbInFlight();
            break;
        case kOrbFlash:
            shared_objects::SetScale(*this, scaleX + 0.01f);
            break;
        case kOrbAfterimage:
            if (sequenceElapsed >= 20)
                FadeAfterimage();
            break;
        case kOrbCharged:
            UpdateChargedOrb();
            break;
        case kOrbSpark:
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            scaleX += 0.1f;
            scaleY *= 0.9f;
            if (sequenceElapsed >= 5 && !FadeBlue(5))
                return;
            shared_objects::Move(*this);
            break;
        case kSideOrb:
            if (hitCounter < 1) {
                vx = vy = 0.0f;
                shared_objects::SetScale(*this, scaleX * 0.96f);
                if (!FadeBlue(5))
                    return;
            } else {
                if (OwnerHurtEnds(0, 1, 2))
                    return;
                if (sequenceElapsed >= kOrbLifetime) {
                    End(*this);
                    return;
                }
                CheckGuardedCount(0);
                CheckClashCount(1);
                SetVelocityByAngle(P(0), P(1));
                if (Every(sequenceElapsed, 5))
                    Create(kOrb, P(0), 0.0f, kOrbAfterimage);
                if (Every(sequenceElapsed, 10)) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(10) + 2.0f;
                    Create(kOrb, angle, speed, kOrbSpark);
                }
            }
            shared_objects::Move(*this);
            break;
        case kOrbGlint:
            if (!FadeBlue(20))
                return;
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    if (Step() && (Begun(kOrbAfterimage) || Begun(kOrbCharged)))
        End(*this);
}

// 813, sequences 0 and 6: it flies, leaving afterimages and sparks; 25 frames on, while she still
// holds the button of the move that threw it, it stops and charges.
void ClovanObject::UpdateOrbInFlight() {
    const bool secondForm = sequenceIndex == kOrbSecondForm;
    // 1.
    if (OwnerHurtEnds(0, 3, 5))
        return;
    // 2.
    if (!OwnerInRange(560, 563) || OwnerRestarted(560, 563))
        objectCounters[0] = 1;
    // 3.
    CheckGuardedCount(0);
    CheckClashCount(3);
    // 4.
    if (Every(sequenceElapsed, 5))
        Create(kOrb, P(0), 0.0f, kOrbAfterimage);
    if (secondForm && shared_objects::Dice(100) < 11)
        Create(kOrb, 0.0f, 0.0f, kOrbGlint);
    // 5.
    if (Every(sequenceElapsed, 2)) {
        const float angle = DiceF(360);
        const float speed = DiceF(10) + 2.0f;
        Create(kOrb, angle, speed, kOrbSpark);
    }
    // 6.
    if (sequenceElapsed >= 25 && ownerFighter != nullptr && ownerFighter->actionFlags[0] != 0 &&
        objectCounters[0] == 0) {
        hitCounter = 0;
        hitResult = 0;
        SetSequence(kOrbCharged);
        vx = vy = 0.0f;
        return;
    }
    // 7.
    if (sequenceElapsed >= kOrbLifetime) {
        End(*this);
        return;
    }
    // 8.
    SetVelocityByAngle(P(0), P(1));
    shared_objects::Move(*this);
}

// 813, sequence 3: it charges 10 frames unarmed (at once from card 103's level 4), aims at a point
// 100 above the target and flies on, with two side orbs 20 degrees apart from level 4. Spent, it
// stops, shrinks and fades.
void ClovanObject::UpdateChargedOrb() {
    if (hitCounter <= 0 && sequenceElapsed > kOrbChargeFrames) {
        vx = vy = 0.0f;
        shared_objects::SetScale(*this, scaleX * 0.93f);
        if (!FadeBlue(15))
            return;
        shared_objects::Move(*this);
        return;
    }
    if (OwnerHurtEnds(0, 3, 5))
        return;
    if (sequenceElapsed >= kOrbLifetime) {
        End(*this);
        return;
    }
    CheckGuardedCount(0);
    CheckClashCount(3);
    const bool strong = OwnerSkillLevel(kOrbCard) >= 4;
    if (sequenceElapsed <= kOrbChargeFrames) {
        hitCounter = 0;
        if (strong)
            sequenceElapsed = kOrbChargeFrames;
        if (sequenceElapsed == kOrbChargeFrames) {
            if (target != nullptr) {
                const float dy = target->y + 100.0f - y;
                const float dx = static_cast<float>(direction) * (target->x - x);
                P(0) = -Atan2Deg(dy, dx);
            }
            hitCounter = 1;
            Create(kOrb, DiceF(360), 0.0f, kOrbFlash);
            if (strong) {
                Create(kOrb, P(0) + 20.0f, P(1), kSideOrb);
                Create(kOrb, P(0) - 20.0f, P(1), kSideOrb);
            }
        }
    } else {
        SetVelocityByAngle(P(0), P(1));
        if (Every(sequenceElapsed, 5))
            Create(kOrb, P(0), 0.0f, kOrbAfterimage);
        if (Every(sequenceElapsed, 2)) {
            const float angle = DiceF(360);
            const float speed = DiceF(10) + 2.0f;
            Create(kOrb, angle, speed, kOrbSpark);
        }
    }
    shared_objects::Move(*this);
}

// 818
void ClovanObject::UpdateHomingShot() {
    switch (sequenceIndex) {
        case 0: {
            const int8_t level = OwnerSkillLevel(kVolleyCard);
            // 1. It aims once, within the angle band of the card's level.
            if (sequenceElapsed == 12) {
                SteerTowardOpponent(0.0f, 360.0f, 100.0f);
                float& angle = P(0);
                if (level <= 1) {
                    angle = std::clamp(angle, -30.0f, 30.0f);
                } else if (level <= 3) {
                    angle = angle > 45.0f ? 35.0f : angle < -45.0f ? -35.0f : angle;
                } else {
                    angle = angle > 60.0f ? 40.0f : angle < -60.0f ? -40.0f : angle;
                }
                P(1) = level >= 4 ? 30.0f : level >= 2 ? 27.5f : 25.0f;
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
            }
            // 2. From level 4 it bounces on the ground line.
            if (sequenceElapsed >= 12 && level >= 4 && vy < 0.0f && y <= 0.0f) {
                vy = -vy;
                vx *= 0.5f;
            }
            // 3.
            CheckGuardedCount(static_cast<int16_t>(level + 1));
            CheckClashCount(1);
            // 4. A clash or a guard ends it in a burst; a hit bursts and disarms it.
            if (hitResult == 4 || hitResult == 8 || hitResult == 6) {
                Create(kBolt, DiceF(360), 0.0f, 2.0f);
                hitResult = 0;
                End(*this);
                return;
            }
            if (hitResult != 0) {
                Create(kBolt, DiceF(360), 0.0f, 2.0f);
                hitResult = 0;
                hitCounter = 0;
            }
            // 5.
            if (OwnerHurtEnds(0, 3, 5))
                return;
            // 6.
            if (x > 1480.0f || x < -200.0f || y > 1060.0f || y < -100.0f) {
                End(*this);
                return;
            }
            break;
        }
        case 1: {
            int16_t& trailAlpha = objectCounters[0];
            if (parentObject != nullptr) {
                const float dx = DiceF(60);
                x = parentObject->x + dx - 30.0f;
                const float dy = DiceF(60);
                y = parentObject->y + dy - 30.0f;
                if (Every(sequenceElapsed, 3) && parentObject->sequenceElapsed >= 12) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(7) + 4.0f;
                    Create(kHomingShot, angle, speed, 2.0f);
                }
            } else {
                shared_objects::SetAlpha(*this, 0);
                trailAlpha = static_cast<int16_t>(trailAlpha - 5);
                if (trailAlpha < 1) {
                    End(*this);
                    return;
                }
                SetTrailState(0, 1);
                SetTrailAlpha(static_cast<uint8_t>(trailAlpha));
            }
            break;
        }
        case 2:
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= 25 && !FadeBlue(5))
                return;
            break;
        case 3:
            shared_objects::SetScale(*this, scaleX * 0.7f);
            if (scaleX < 0.1f && !FadeBlue(10))
                return;
            break;
        case 4:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.95f;
            if (sequenceElapsed >= 12 && !FadeBlue(10))
                return;
            break;
        default:
            break;
    }
    if (MoveAndStep() && Begun(3))
        End(*this);
}

// 823
void ClovanObject::UpdateBlade() {
    switch (sequenceIndex) {
        case kBladeItself:
            UpdateBladeItself();
            return;
        case kBladeBall:
            UpdateBladeBall();
            break;
        case kBallGlow:
            if (!RunBallGlow())
                return;
            break;
        case kBladeSpark:
            if (!RunBallSpark())
                return;
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        Step();
}

// 823, sequence 2: spent (hits used, ten guarded contacts, 360 frames, she is hurt or starts the
// move again) it flattens and fades; after a contact it stands still 11 frames and may hit again
// 20 frames after it.
void ClovanObject::UpdateBladeItself() {
    const int8_t level = OwnerSkillLevel(kBladeCard);
    int16_t& pause = objectCounters[0];
    // 1. Her being hurt spends it instead of bursting it.
    if (ShatterIfOwnerHurt(0, 0, 0))
        hitCounter = 0;
    // 2.
    if (CheckGuardedCount(10) || sequenceElapsed >= 360 || OwnerRestarted(570, 573))
        hitCounter = 0;
    // 3.
    if (hitResult != 0) {
        CheckClashCount(static_cast<int16_t>(level >= 4 ? 3 : level >= 2 ? 2 : 1));
        if (pause <= 10) {
            ++pause;
            return;
        }
        if (hitCounter > 0 && ++pause == 20) {
            pause = 0;
            hitResult = 0;
        }
    }
    if (hitCounter <= 0) {
        // 4.
        scaleY *= 0.9f;
        if (scaleY <= 0.5f && !FadeBlue(10))
            return;
    } else {
        // 5.
        rotationZ += P(0);
        scaleX = std::min(5.0f, scaleX + 0.05f);
        const int32_t reach = TruncToInt(50.0f * scaleX);
        SetExtraHitBox(-reach, 10, reach, -10, static_cast<int16_t>(TruncToInt(rotationZ)), 0, 0);
        x += 4.0f * static_cast<float>(direction);
    }
    Step();
}

// 823, sequence 0: it rides one end of the blade, leaving a glow every 60 frames and sparks every
// 5 while the blade can hit; without its blade, or with the blade spent, it shrinks and fades.
// The story blades' balls (900) are these, made of 900s: they do not burst when she is hurt, follow
// their blade only while it can hit, and under difficulty 3 send a ray across it every 10th frame.
void ClovanObject::UpdateBladeBall() {
    const bool story = action == kStoryBlades;
    if (!story && OwnerHurtEnds(0, 2, 3))
        return;
    shared_objects::AddScale(*this, 0.005f);
    const CharacterObjectExBase* blade = parentObject;
    if (blade != nullptr) {
        if (Every(sequenceElapsed, 60))
            CreateChild(action, 0.0f, 0.0f, kBallGlow);
        if (!story || blade->hitCounter != 0) {
            const float arm = 50.0f * blade->scaleX * P(1);
            x = blade->x + static_cast<float>(direction) * CosDeg(-blade->rotationZ) * arm;
            y = blade->y + SinDeg(-blade->rotationZ) * arm;
        }
        if (blade->hitCounter > 0 && Every(sequenceElapsed, 5)) {
            const float angle = DiceF(360);
            const float speed = DiceF(7) + 4.0f;
            Create(action, angle, speed, kBladeSpark);
        }
        if (story && BattleStateInstance.difficulty >= 3 && Every(sequenceElapsed, 10))
            Create(kStoryBlades, blade->rotationZ + 90.0f, 0.0f, kStoryRay);
    }
    if (blade == nullptr || blade->hitCounter <= 0) {
        shared_objects::MultiplyScale(*this, 0.9f);
        if (scaleX <= 0.5f)
            FadeBlue(10);
    }
}
