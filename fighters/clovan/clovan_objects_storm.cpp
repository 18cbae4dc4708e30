// The objects of Clovan's spell cards 606..609 (none carries a skill card's factor):
//   856 the charging orb of 606: 0 the orb flying 30 frames, 1 a flash, 2 afterimages, 3 the orb
//       stopped, charging 5 frames, aiming 100 above the opponent and flying on (three aims in all,
//       the last flying until that sequence has run 180 frames), 4 sparks, 5 a fading puff.
//   857 the aura of 607 while her evasion lasts, bright only while she stands on the floor: 0 the
//       aura, 1 its rings.
//   858 the ward of 608: 0 a flash that grows by a shrinking step, 1 a ring as 857's.
//   859 the thunder cloud of 609: 1 the charge above her, 2 the cloud that follows her and hits
//       (15 guarded contacts or one hit, then 40 frames of recharge) for up to 300 frames or until
//       she plays a spell card again, 3 its shadow, 4 sparks, 5 its flicker, 6 flash rings, 7 bolts
//       with their bursts 8, 9 its glow.
//
// Fields: 856 objectCounters[0] the aims made; 857 objectCounters[0] fading; 859 objectCounters[0]
// the state (0 active, 1 recharging, 2 ending), [1] the contact count, [2] the cloud's lifetime,
// [3] the recharge count.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

enum CloudState : int16_t { kActive = 0, kRecharging = 1, kEnding = 2 };

int16_t StateOf(const CharacterObjectExBase* object) {
    return object != nullptr ? object->objectCounters[0] : kEnding;
}

// A ring of the aura or the ward: a random size and tilt (the draws in this order).
void StartAuraRing(ClovanObject& o) {
    shared_objects::SetScale(o, DiceF(5) * 0.1f + 0.5f);
    o.rotationZ = DiceF(360);
    o.rotationY = DiceF(90) - 45.0f;
    o.rotationX = DiceF(90) - 45.0f;
}

void AddAlpha(ClovanObject& o, int32_t delta) {
    shared_objects::SetAlpha(o, std::min(255, shared_objects::Alpha(o) + delta));
}

}  // namespace

bool ClovanObject::StartObjectStorm() {
    switch (action) {
        case kChargingOrb:
            rotationZ = P(0);
            hitCounter = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                Create(kChargingOrb, DiceF(360), 0.0f, 1.0f);
            return true;
        case kEvasionAura:
        case kWard:
            if (action == kEvasionAura)
                freezeExempt = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1)
                StartAuraRing(*this);
            return true;
        case kThunderCloud:
        case kStoryCloud:
            StartThunderCloud();
            return true;
        default:
            return false;
    }
}

bool ClovanObject::UpdateObjectStorm() {
    switch (action) {
        case kChargingOrb:
            UpdateChargingOrb();
            return true;
        case kEvasionAura:
            if (sequenceIndex == 0)
                UpdateEvasionAura();
            else
                UpdateAuraRing();
            if (!shared_objects::Ended(*this))
                Step();
            return true;
        case kWard:
            if (sequenceIndex == 0) {
                shared_objects::AddScale(*this, P(1));
                P(1) *= 0.96f;
            } else if (sequenceIndex == 1) {
                UpdateAuraRing();
            }
            if (!shared_objects::Ended(*this))
                Step();
            return true;
        case kThunderCloud:
        case kStoryCloud:
            UpdateThunderCloud();
            return true;
        default:
            return false;
    }
}

// 856: an afterimage every 5th frame and a spark every 2nd while flying; now and then a glint.
void ClovanObject::TrailChargingOrb() {
    if (sequenceElapsed % 5 == 0)
        Create(kChargingOrb, P(0), 0.0f, 2.0f);
    if (sequenceElapsed % 2 == 0) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(Dice(10) + 2);
        Create(kChargingOrb, angle, speed, 4.0f);
    }
}

void ClovanObject::GlintChargingOrb() {
    if (Dice(100) < 11)
        Create(kOrb, 0.0f, 0.0f, 7.0f);
}

// 856: the orb stops and charges again (sequence 3).
void ClovanObject::StopChargingOrb() {
    hitCounter = 0;
    hitResult = 0;
    SetSequence(3);
    clashCount = 0;
    vx = vy = 0.0f;
}

// 856, sequence 3: five frames of charge unarmed, then the aim 100 above the opponent.
void ClovanObject::ChargeAndAim() {
    hitCounter = 0;
    if (sequenceElapsed != 5)
        return;
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(13);
    if (target != nullptr)
        P(0) = -Atan2Deg(target->y + 100.0f - y, static_cast<float>(direction) * (target->x - x));
    hitCounter = 1;
    Create(kChargingOrb, DiceF(360), 0.0f, 1.0f);
}

// 856
void ClovanObject::UpdateChargingOrb() {
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            CheckClashCount(3);
            TrailChargingOrb();
            GlintChargingOrb();
            if (sequenceElapsed >= 30) {
                StopChargingOrb();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            shared_objects::Move(*this);
            break;
        case 1:
            shared_objects::AddScale(*this, 0.01f);
            break;
        case 2:
            if (sequenceElapsed > 19 && !FadeAfterimage())
                return;
            break;
        case 3: {
            if (sequenceElapsed >= 180) {
                End(*this);
                return;
            }
            CheckGuardedCount(0);
            CheckClashCount(3);
            GlintChargingOrb();
            if (sequenceElapsed < 6) {
                ChargeAndAim();
            } else {
                SetVelocityByAngle(P(0), P(1));
                TrailChargingOrb();
                int16_t& aims = objectCounters[0];
                if (sequenceElapsed >= 30 && aims < 2) {
                    ++aims;
                    StopChargingOrb();
                    return;
                }
            }
            shared_objects::Move(*this);
            break;
        }
        case 4:
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            scaleX += 0.1f;
            scaleY *= 0.9f;
            if (sequenceElapsed > 24 && !FadeBlue(5))
                return;
            shared_objects::Move(*this);
            break;
        case 5:
            if (sequenceElapsed > 5 && !FadeBlue(10))
                return;
            break;
        default:
            break;
    }
    if (Step() && (Begun(2) || Begun(3)))
        End(*this);
}

// 857, sequence 0: with her while the evasion lasts, a ring every 10th frame facing a random way;
// it brightens (with six ground sparks a second) while she stands on the floor and dims above it.
void ClovanObject::UpdateEvasionAura() {
    const auto* owner = static_cast<const Clovan*>(ownerFighter);
    if (owner == nullptr) {
        End(*this);
        return;
    }
    x = owner->x;
    y = owner->y;
    int16_t& fading = objectCounters[0];
    if (owner->evasionFrames < 1)
        fading = 1;
    if (fading == 1) {
        FadeAbove(10);
        return;
    }
    if (sequenceElapsed % 10 == 0) {
        const float angle = DiceF(360);
        const int32_t side = Dice(100);
        const auto facing = static_cast<int8_t>(side >= 51 ? direction : -direction);
        shared_objects::Spawn(*this, kEvasionAura, x, y + 100.0f, facing, kLayerFront, angle, 0.0f, 1.0f);
    }
    if (GetFloorHeight() == owner->y) {
        AddAlpha(*this, 10);
        if (sequenceElapsed % 60 == 0) {
            for (int32_t i = 0; i < 360; i += 60) {
                const auto b = static_cast<float>(i + 30 + Dice(30));
                shared_objects::Spawn(*this, kSpark, x, y, direction, LayerOfAngle(b), b, 12.0f, 2.0f);
            }
        }
    } else {
        shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) <= 10 ? 0 : shared_objects::Alpha(*this) - 10);
    }
}

// 857 and 858, sequence 1: a ring round her middle that turns, widens and fades.
void ClovanObject::UpdateAuraRing() {
    if (ownerFighter != nullptr) {
        x = ownerFighter->x;
        y = ownerFighter->y + 100.0f;
    }
    rotationZ += 15.0f;
    shared_objects::AddScale(*this, 0.05f);
    FadeAbove(15);
}

void ClovanObject::StartThunderCloud() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            hitCounter = 1;
            scaleY = 4.0f;
            break;
        case 2:
            if (action == kThunderCloud)
                hitResult = 0;
            hitCounter = 1;
            shared_objects::SpawnChild(*this, action, x, GetFloorHeight(), direction, shared_objects::kLayerBehind,
                                       0.0f, 0.0f, 3.0f);
            CreateChild(action, 0.0f, 0.0f, 5.0f);
            CreateChild(action, 0.0f, 0.0f, 6.0f);
            shared_objects::SpawnChild(*this, action, x, y, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 9.0f);
            break;
        case 3:
            shared_objects::SetAlpha(*this, 0);
            break;
        case 4:
            shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.5f);
            break;
        case 7:
            shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.5f);
            rotationZ = DiceF(360);
            hitCounter = 1;
            break;
        default:
            break;
    }
}

// 859, and the story cloud 920 of her chase 730, which lives by the difficulty and never
// recharges.
void ClovanObject::UpdateThunderCloud() {
    const bool story = action == kStoryCloud;
    int16_t& state = objectCounters[0];
    if (ownerFighter != nullptr && ownerFighter->life < 1 && state == kActive)
        state = kRecharging;
    switch (sequenceIndex) {
        case 1:
            if (!OwnerIn(story ? 730 : 609) && state == kActive)
                state = kRecharging;
            if (state != kRecharging)
                FollowOwner(0, 275);
            shared_objects::MultiplyScale(*this, 0.9f);
            if (state == kRecharging && !FadeBlue(10))
                return;
            break;
        case 2:
            if (!(story ? RunStoryCloud() : RunCloud()))
                return;
            break;
        case 3:
            if (!RunCloudShadow())
                return;
            break;
        case 4:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.98f;
            if (!WithinBounds())
                return;
            if (sequenceElapsed > 9 && !FadeBlue(10))
                return;
            shared_objects::Move(*this);
            break;
        case 5:
            if (StateOf(parentObject) != kActive) {
                End(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            if (frameIndex == 4 && frameTimer == 0)
                rotationZ = DiceF(360);
            break;
        case 6:
            shared_objects::AddScale(*this, 0.35f);
            if (sequenceElapsed > 9 && !FadeBlue(10))
                return;
            break;
        case 7:
            SetVelocityByAngle(P(0), P(1));
            if (!WithinBounds())
                return;
            if (hitResult != 0 || y <= 0.0f || state == kRecharging) {
                rotationZ = DiceF(360);
                NextSequence();
                vx = vy = 0.0f;
                return;
            }
            shared_objects::Move(*this);
            break;
        case 8:
            shared_objects::AddScale(*this, 0.05f);
            break;
        case 9:
            if (story && parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
                state = parentObject->objectCounters[0];
            } else if (story) {
                state = kRecharging;
            } else if (StateOf(parentObject) != kActive)
                state = kRecharging;
            if (state != kActive) {
                shared_objects::MultiplyScale(*this, 0.995f);
                if (!FadeBlue(10))
                    return;
            } else {
                AddAlpha(*this, 5);
                shared_objects::SetScale(*this, SinDeg(static_cast<float>(sequenceElapsed * 3)) * 0.3f + 1.2f);
            }
            break;
        default:
            break;
    }
    // The story cloud 920 ends here as 859 does, also as its charge runs on into the cloud's
    // sequence 2: going on there would make a second cloud, without its shadow and glow, over the
    // one the story action made.
    if (Step() && (Begun(1) || Begun(2) || Begun(9)))
        End(*this);
}

// 859, sequence 2: the cloud over her head. It ends after 300 frames, with a knock-out on either
// side, or once she plays a spell card again; active, it takes 15 guarded contacts or one hit and
// then recharges for 40 frames. False when the frame ends here (no step).
bool ClovanObject::RunCloud() {
    int16_t& state = objectCounters[0];
    int16_t& contacts = objectCounters[1];
    int16_t& lifetime = objectCounters[2];
    int16_t& recharge = objectCounters[3];
    FollowOwner(0, 100);
    ++lifetime;
    if (state < kEnding) {
        const CharacterEx* owner = ownerFighter;
        const bool knockedOut = (owner != nullptr && owner->life < 1) || (target != nullptr && target->life < 1);
        const bool otherCard = OwnerInRange(600, 689) && !OwnerIn(609);
        const bool cardAgain = OwnerIn(609) && owner->sequenceIndex == 0;
        if (lifetime >= 300 || knockedOut || otherCard || cardAgain) {
            state = kEnding;
            hitCounter = 0;
        }
    }
    if (state == kActive) {
        if (sequenceElapsed % 4 == 0) {
            rotationZ = DiceF(360);
            shared_objects::SetScale(*this, DiceF(75) * 0.01f + 0.75f);
            const float angle = DiceF(360);
            const auto speed = static_cast<float>(Dice(15) + 10);
            Create(action, angle, speed, 4.0f);
        }
        if (hitResult == 6) {
            hitCounter = 1;
            hitResult = 0;
            ++contacts;
        } else if (hitResult != 0) {
            contacts = static_cast<int16_t>(contacts + 15);
        }
        if (contacts > 14) {
            contacts = 0;
            hitCounter = 0;
            state = kRecharging;
            recharge = 0;
            return false;
        }
    } else if (state == kRecharging) {
        scaleX -= 0.1f;
        if (scaleX < 0.5f)
            scaleX = 1.0f;
        scaleY = scaleX;
        hitCounter = 0;
        if (++recharge == 40) {
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(0);
            recharge = 0;
            state = kActive;
            contacts = 0;
            hitCounter = 1;
            hitResult = 0;
            CreateChild(kThunderCloud, 0.0f, 0.0f, 6.0f);
            CreateChild(kThunderCloud, 0.0f, 0.0f, 5.0f);
            shared_objects::SpawnChild(*this, kThunderCloud, x, y, direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                                       9.0f);
            return false;
        }
    } else {
        hitCounter = 0;
        shared_objects::MultiplyScale(*this, 0.95f);
        if (!FadeBlue(10))
            return false;
    }
    return true;
}

// 859, sequence 3: the shadow on the floor under the cloud, fully opaque and up to twice its size
// as the cloud comes down, unseen while it is higher than 405. A shadow whose cloud is gone fades as
// when the cloud ends, instead of staying on the floor. False when the frame ends here (no step).
bool ClovanObject::RunCloudShadow() {
    int16_t& state = objectCounters[0];
    const CharacterObjectExBase* cloud = parentObject;
    if (state <= kRecharging && cloud == nullptr)
        state = kEnding;
    const int16_t cloudEnds = action == kStoryCloud ? kRecharging : kEnding;
    if (state < cloudEnds || (action != kStoryCloud && state == kRecharging)) {
        if (cloud->objectCounters[0] == cloudEnds) {
            state = kEnding;
            return false;
        }
        x = cloud->x;
        y = GetFloorHeight();
        const float h = cloud->y;
        if (h < 150.0f) {
            shared_objects::SetScale(*this, (150.0f - h) / 150.0f + 1.0f);
            shared_objects::SetAlpha(*this, 255);
        } else {
            shared_objects::SetScale(*this, 1.0f);
            shared_objects::SetAlpha(*this, h <= 405.0f ? TruncToInt(405.0f - h) : 0);
        }
        return true;
    }
    return FadeBlue(10);
}

// 920, sequence 2: the story cloud over her while she chases; any contact arms it again (a guarded
// one, a lost or a won clash at once, other hits after 10), and its life by the difficulty is
// shortened by those contacts. False when the frame ends here (no step).
bool ClovanObject::RunStoryCloud() {
    constexpr int32_t kLifetimes[4] = {360, 480, 540, 600};
    int16_t& state = objectCounters[0];
    int16_t& contacts = objectCounters[1];
    if (OwnerIn(730))
        FollowOwner(0, 100);
    else
        state = kRecharging;
    if (state != kActive) {
        hitCounter = 0;
        shared_objects::MultiplyScale(*this, 0.95f);
        return FadeBlue(10);
    }
    if (sequenceElapsed % 4 == 0) {
        rotationZ = DiceF(360);
        shared_objects::SetScale(*this, DiceF(75) * 0.01f + 0.75f);
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(Dice(15) + 10);
        Create(kStoryCloud, angle, speed, 4.0f);
    }
    const auto armAgain = [this, &contacts](int16_t weight) {
        hitCounter = 1;
        hitResult = 0;
        contacts = static_cast<int16_t>(contacts + weight);
    };
    if (hitResult == 6) {
        armAgain(1);
    } else if (hitResult == 4) {
        armAgain(2);
    } else if (hitResult == 8) {
        armAgain(20);
    } else if (hitResult != 0 && ++contacts >= 10) {
        contacts = 0;
        hitResult = 0;
        hitCounter = 1;
    }
    const int32_t lifetime = kLifetimes[std::clamp(BattleStateInstance.difficulty, 0, 3)];
    if (contacts + sequenceElapsed >= lifetime || !OwnerIn(730))
        state = kRecharging;
    return true;
}
