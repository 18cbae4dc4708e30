// The objects of Drummel's spell cards of circling and heavy orbs.
// The orbiters 854 (604): 0 and 5 ten orbs swinging out to a flat ellipse about him that drifts up
// ever faster, turning either way, harmful once grown (99 hits, each hit suspending one for 15
// frames), shedding trail glows 1; 2, 3 the glows turning at his hand and 4 its sparkle.
// The lobbed orb 855 (605, 655): 0 the orb swelled above his hand, thrown at the opponent's chest
// at 30 to 75 degrees down, under its glow 1, with sparks 2, rings 3 and its shadow 5 on the ground
// line; 4 the glow gathering at his hand. Clipped below the floor line by its mask.
// The suction orb 856 (606): 0 the orb held before him, pulling the opponent in and spending a card
// of the hand every 60 frames for a size more (up to four); its glow 1, inflowing sparks 2 and rings
// 3; 4 the glow gathering at his hand; 5 its shadow.
// The gravity well 862 (612, 662): 5 the caster in the middle of the stage, raising the well 0 from
// below the floor with a flash 6 and debris 7; the well pulls the opponent and fires up to four
// rings of thirty shots 8 (bursting as 9); 2 its sparks, 3 its rings. The well's glow is the lobbed
// orb's (855 sequence 1).
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int16_t kFloorMask = 995;

// The floor mask: below the floor line (y 0) the orb is not drawn.
void PlaceFloorMask(DrummelObject& o) {
    PlaceMaskSprite(o, kFloorMask, o.x, 0.0f, 20.0f, 20.0f);
}

void MoveFloorMask(DrummelObject& o) {
    if (o.maskSprite)
        o.maskSprite->x = o.x;
}

// The opponent pulled toward the object by `speed`, whichever way it faces: the push is negated
// when the opponent stands on the object's right facing right, or on its left facing left.
void PullOpponent(Drummel& owner, float objectX, float speed) {
    const Character* opponent = owner.Opponent();
    if (opponent == nullptr)
        return;
    const bool negate = (objectX < opponent->x && opponent->direction == 1) ||
                        (opponent->x < objectX && opponent->direction == -1);
    owner.pushOpponentX = negate ? -speed : speed;
}

}  // namespace

bool DrummelObject::Dwindle() {
    vx *= 0.95f;
    vy *= 0.95f;
    objectValues[1] *= 0.95f;
    hitCounter = 0;
    shared_objects::MultiplyScale(*this, 0.98f);
    return FadeBlue(6);
}

bool DrummelObject::StartSpellHeavyObject() {
    switch (action) {
        case kOrbiters:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 5) {
                hitCounter = 0;
                shared_objects::SetScale(*this, 0.0f);
            }
            return true;
        case kLobbedOrb:
        case kSuctionOrb:
            StartHeavyOrbFamily();
            return true;
        case kGravityWell:
            StartGravityWell();
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateSpellHeavyObject() {
    switch (action) {
        case kOrbiters:
            UpdateOrbiters();
            return true;
        case kLobbedOrb:
            UpdateLobbedOrb();
            return true;
        case kSuctionOrb:
            UpdateSuctionOrb();
            return true;
        case kGravityWell:
            UpdateGravityWell();
            return true;
        default:
            return false;
    }
}

// 854
void DrummelObject::UpdateOrbiters() {
    const Drummel& owner = *fighter;
    const bool ownerCasts = owner.action == 604;
    switch (sequenceIndex) {
        case 0:
        case 5:
            if (!RunOrbiter())
                return;
            break;
        case 1: {
            shared_objects::AddScale(*this, 0.03f);
            if (!FadeRed(5))
                return;
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            layer = parentObject->layer;
            if (parentObject->objectCounters[1] != 0) {
                Die();
                return;
            }
            break;
        }
        case 2:
        case 3:
        case 4: {
            const bool turning = sequenceIndex == 2;
            if (sequenceIndex == 4)
                rotationZ = Roll(360);
            else
                rotationZ += turning ? 3.0f : -3.0f;
            if (!ownerCasts) {
                Die();
                return;
            }
            if (owner.sequenceIndex > 2)
                objectCounters[1] = 1;
            if (objectCounters[1] == 0) {
                if (sequenceIndex != 4 && scaleX < 1.0f)
                    shared_objects::AddScale(*this, 0.025f);
                x = HandPointX(direction);
                y = HandPointY();
            } else {
                shared_objects::MultiplyScale(*this, sequenceIndex == 4 ? 0.95f : 0.98f);
                if (!FadeRed(sequenceIndex == 2 ? 5 : 10))
                    return;
            }
            break;
        }
        default:
            break;
    }
    Step();
}

// 854 sequences 0 and 5: one orb of the ring. False when it ended.
bool DrummelObject::RunOrbiter() {
    const Drummel& owner = *fighter;
    const bool forward = sequenceIndex == 0;
    if (objectCounters[1] != 0) {
        hitCounter = 0;
        shared_objects::MultiplyScale(*this, 0.8f);
        return FadeRed(5);
    }
    CheckGuardedCount(0);
    CheckClashCount(0);
    if (hitResult != 0 && ++objectCounters[3] > 14) {
        objectCounters[3] = 0;
        hitResult = 0;
        if (forward)
            hitCounter = 1;
    }
    float& growth = objectValues[2];
    if (growth < 1.0f) {
        growth += 0.1f;
        if (growth > 1.0f) {
            growth = 1.0f;
            hitCounter = 99;
        }
    }
    shared_objects::SetScale(*this, (1.0f + 0.1f * SinDeg(4.0f * FramesAsFloat(*this))) * growth);
    float& turn = objectValues[0];
    P(0) += forward ? turn : -turn;
    turn = std::min(forward ? 10.0f : 8.0f, turn + 0.05f);
    objectCounters[0] = static_cast<int16_t>(std::min(90, objectCounters[0] + 2));
    objectValues[1] = (forward ? 270.0f : 450.0f) * SinDeg(static_cast<float>(objectCounters[0]));
    objectValues[3] += objectValues[4];
    objectValues[4] += 0.05f;
    const float radius = objectValues[1];
    x = owner.x + static_cast<float>(direction) * CosDeg(-P(0)) * radius;
    y = owner.y + 100.0f - 0.15f * radius * SinDeg(-P(0)) + objectValues[3];
    layer = SinDeg(P(0)) <= 0.0f ? 1 : kLayerBehind;
    if (owner.action != 604 || owner.sequenceIndex > 2)
        objectCounters[1] = 1;
    if (sequenceElapsed % 20 == 0)
        CreateChild(kOrbiters, x, y, layer, 0.0f, 0.0f, 1.0f);
    return true;
}

// 855, 856 start: the orb with its glow (and 856's shadow), sparks, rings, the hand glow, the
// shadow.
void DrummelObject::StartHeavyOrbFamily() {
    shared_objects::EnterChosenSequence(*this);
    const bool suction = action == kSuctionOrb;
    switch (sequenceIndex) {
        case 0:
            objectValues[1] = suction ? 10.0f : 3.0f;
            CreateChild(action, x, y, 1, 0.0f, 1.0f, 1.0f);
            hitCounter = 99;
            shared_objects::SetScale(*this, 0.1f);
            if (suction)
                CreateChild(action, x, 0.0f, kLayerBehind, 0.0f, 1.0f, 5.0f);
            else
                PlaceFloorMask(*this);
            break;
        case 2:
            if (suction) {
                if (parentObject != nullptr)
                    scaleX = parentObject->scaleX;
                scaleY = scaleX;
            } else {
                shared_objects::SetScale(*this, 0.5f * P(1));
            }
            break;
        case 3:
            rotationZ = Roll(360);
            shared_objects::SetScale(*this, P(1));
            break;
        case 4:
            freezeExempt = 1;
            shared_objects::SetScale(*this, 3.0f);
            break;
        case 5:
            SetAlphaGreenBlue(0);
            break;
        default:
            break;
    }
}

// 855 (and the glow, sparks, rings and shadow 856 shares)
void DrummelObject::UpdateLobbedOrb() {
    switch (sequenceIndex) {
        case 0:
            if (!RunLobbedOrb())
                return;
            break;
        case 1:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            scaleX = parentObject->scaleX;
            scaleY = parentObject->scaleY;
            if (parentObject->objectCounters[0] == 2 && !FadeBlue(12))
                return;
            break;
        case 2:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * objectValues[0];
            y = parentObject->y + SinDeg(-P(0)) * objectValues[0];
            objectValues[0] += P(1);
            P(1) *= 0.96f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeBlue(10))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.1f);
            if (!FadeOut(10))
                return;
            break;
        case 4:
            if (!RunHandGlow(0.95f, 1))
                return;
            break;
        case 5:
            if (!RunOrbShadow())
                return;
            break;
        default:
            break;
    }
    Step();
}

// 855 sequence 0. False when the frame ends here.
bool DrummelObject::RunLobbedOrb() {
    Drummel& owner = *fighter;
    rotationZ += objectValues[1];
    MoveFloorMask(*this);
    int16_t& state = objectCounters[0];
    switch (state) {
        case 0:
            if (owner.action != 605 && owner.action != 655) {
                state = 2;
                return false;
            }
            x = HandPointX(direction);
            y = HandPointY() + objectValues[0];
            scaleX += P(1);
            P(1) -= 0.065f;
            if (P(1) <= 0.015f)
                P(1) = 0.015f;
            scaleY = scaleX;
            objectValues[0] += 2.0f;
            if (owner.sequenceIndex == 3 && owner.frameIndex > 1) {
                state = 1;
                SteerTowardOpponent(0.0f, 180.0f, 100.0f);
                P(0) = std::clamp(P(0), 30.0f, 75.0f);
                P(1) = 3.5f;
                CreateChild(kLobbedOrb, x, 0.0f, kLayerBehind, 0.0f, 1.0f, 5.0f);
                owner.PlayCharacterSE(106);
            }
            break;
        case 1:
            SetVelocityByAngle(P(0), P(1));
            if (hitCounter < 1 || y <= 0.0f)
                state = 2;
            break;
        default:
            if (!Dwindle())
                return false;
            break;
    }
    if (state < 2) {
        CheckGuardedCount(0);
        ReArmAfter(objectCounters[1], 2);
        if (scaleX > 0.5f)
            SetSquareHitBox(65.0f);
        if (sequenceElapsed % 2 == 0) {
            const float angle = Roll(360);
            const float speed = 5.0f + Roll(5) * scaleX;
            CreateChild(kLobbedOrb, x, y, 1, angle, speed, 2.0f);
        }
        if (sequenceElapsed % 15 == 0)
            CreateChild(kLobbedOrb, x, y, kLayerBehind, 0.0f, scaleX, 3.0f);
    }
    Move();
    return true;
}

// 855, 856 sequence 4: the glow gathering at his hand, while the card runs up to `lastSequence`.
// False when it ended.
bool DrummelObject::RunHandGlow(float growth, int16_t lastSequence) {
    const Drummel& owner = *fighter;
    const bool suction = action == kSuctionOrb;
    const bool ownerCasts = suction ? owner.action == 606 : (owner.action == 605 || owner.action == 655);
    if (!ownerCasts) {
        Die();
        return false;
    }
    shared_objects::MultiplyScale(*this, growth);
    rotationZ = Roll(360);
    vx = static_cast<float>(direction) * (HandPointX(direction) - x) * 0.2f;
    vy = (HandPointY() - y) * 0.2f;
    if (owner.sequenceIndex > lastSequence) {
        Die();
        return false;
    }
    Move();
    return true;
}

// 855, 856 sequence 5: the shadow on the ground line, darkest and largest while its orb is 300 or
// less above it, gone from 555 up; never larger than its orb. False when it ended. The suction
// orb's shadow reads its orb as the lobbed orb's does (not his own size, which would keep it
// unseen), so that it darkens under the held orb.
bool DrummelObject::RunOrbShadow() {
    if (objectCounters[0] == 0) {
        const CharacterObjectExBase* orb = parentObject;
        if (orb == nullptr) {
            objectCounters[0] = 1;
            return true;
        }
        x = orb->x;
        y = 0.0f;
        const float h = orb->y;
        if (h >= 555.0f) {
            SetAlphaGreenBlue(0);
            shared_objects::SetScale(*this, 0.0f);
        } else if (h > 300.0f) {
            SetAlphaGreenBlue(555 - TruncToInt(h));
            shared_objects::SetScale(*this, (555.0f - h) / 255.0f * 4.0f);
        } else {
            SetAlphaGreenBlue(255);
            shared_objects::SetScale(*this, 4.0f);
        }
        if (orb->scaleX < scaleX) {
            scaleX = orb->scaleX;
            scaleY = orb->scaleY;
        }
        return true;
    }
    return FadeRed(15);
}

// A spark drawn in toward its parent along P0, P1 shrinking (856 and 864 sequence 2). False when it
// ended.
bool DrummelObject::RunInflowingSpark() {
    if (parentObject == nullptr) {
        Die();
        return false;
    }
    x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
    y = parentObject->y + SinDeg(-P(0)) * P(1);
    P(1) *= 0.96f;
    shared_objects::MultiplyScale(*this, 0.98f);
    return FadeBlue(10);
}

// 856
void DrummelObject::UpdateSuctionOrb() {
    switch (sequenceIndex) {
        case 0:
            if (!RunSuctionOrb())
                return;
            break;
        case 2:
            if (!RunInflowingSpark())
                return;
            break;
        case 3:
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
            }
            shared_objects::MultiplyScale(*this, 0.96f);
            if (!FadeOut(10))
                return;
            break;
        case 4:
            if (!RunHandGlow(1.02f, 2))
                return;
            break;
        default:
            // The glow 1 and the shadow 5 as the lobbed orb's.
            UpdateLobbedOrb();
            return;
    }
    Step();
}

// 856 sequence 0. False when the frame ends here.
bool DrummelObject::RunSuctionOrb() {
    Drummel& owner = *fighter;
    rotationZ += 3.0f;
    int16_t& state = objectCounters[0];
    int16_t& size = objectCounters[1];
    int16_t& waited = objectCounters[2];
    if (state == 0) {
        if (owner.action != 606) {
            state = 2;
            return false;
        }
        x = owner.x + static_cast<float>(direction) *
                          (static_cast<float>(owner.FramePointX(kFrameSpawnPoint)) + objectValues[0]);
        y = HandPointY();
        objectValues[1] *= 0.9f;
        scaleX = std::min(scaleX + 0.05f, static_cast<float>(size) + 1.0f);
        scaleY = scaleX;
        objectValues[0] += 1.0f + objectValues[1];
        PullOpponent(owner, x, 1.5f * scaleX);
        if (owner.sequenceIndex == 4)
            state = 2;
        ++waited;
        if (waited >= 60) {
            const bool spends = size < 4 && owner.cardsInHand >= 1;
            if (spends) {
                owner.UseCard(0, 1, 0);
                owner.PlayCharacterSE(108);
                SpawnEffect(115, x, y, direction, 1);
                ++size;
                waited = 0;
            } else if (waited >= (size + 6) * 10) {
                state = 2;
                owner.SetSequence(4);
                return false;
            }
        }
    } else {
        if (!Dwindle())
            return false;
    }
    if (state < 2) {
        CheckGuardedCount(0);
        ReArmAfter(objectCounters[3], 4);
        if (scaleX > 0.2f)
            SetSquareHitBox(65.0f);
        if (sequenceElapsed % 2 == 0) {
            const float a = Roll(360);
            const float r = 65.0f * scaleX + Roll(15) * scaleX;
            CreateChild(kSuctionOrb, x + static_cast<float>(direction) * CosDeg(-a) * r, y + SinDeg(-a) * r, 1, a, r,
                        2.0f);
        }
        if (sequenceElapsed % 15 == 0)
            CreateChild(kSuctionOrb, x, y, kLayerBehind, 0.0f, 2.0f * scaleX, 3.0f);
    }
    Move();
    return true;
}

// 862 start
void DrummelObject::StartGravityWell() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 5:
            SetAlphaGreenBlue(0);
            objectValues[0] = 0.2f;
            break;
        case 0:
            objectValues[1] = 3.0f;
            CreateChild(kLobbedOrb, x, y, 1, 0.0f, 1.0f, 1.0f);
            hitCounter = 99;
            PlaceFloorMask(*this);
            break;
        case 2:
            PlaceFloorMask(*this);
            shared_objects::SetScale(*this, 0.5f * P(1));
            break;
        case 3:
            rotationZ = Roll(360);
            shared_objects::SetScale(*this, P(1));
            break;
        case 6:
            objectValues[0] = 0.6f;
            break;
        case 7: {
            objectValues[0] = Roll(15) - 7.0f;
            shared_objects::SetScale(*this, 0.8f + 0.1f * Roll(5));
            break;
        }
        case 8:
            hitCounter = 1;
            break;
        default:
            break;
    }
}

// 862
void DrummelObject::UpdateGravityWell() {
    switch (sequenceIndex) {
        case 5:
            if (!RunWellCaster())
                return;
            break;
        case 0:
            if (!RunWell())
                return;
            break;
        case 2:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            MoveFloorMask(*this);
            x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * objectValues[0];
            y = parentObject->y + SinDeg(-P(0)) * objectValues[0];
            objectValues[0] += P(1);
            P(1) *= 0.96f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeBlue(10))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeRed(5))
                return;
            break;
        case 6:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.98f;
            if (objectValues[0] < 0.01f)
                objectValues[0] = 0.01f;
            if (!FadeRed(4))
                return;
            break;
        case 7:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            shared_objects::AddScale(*this, 0.01f);
            if (!FadeRed(6))
                return;
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.98f;
            objectValues[1] += 0.5f;
            vy += objectValues[1];
            x += static_cast<float>(direction) * vx;
            y += 0.2f * vy;
            break;
        case 8: {
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDegI(6 * static_cast<int32_t>(sequenceElapsed)));
            P(1) *= 1.02f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed < 181 && hitResult == 0 && GetFloorHeight() <= y) {
                if (x > 1380.0f || x < -100.0f) {
                    Die();
                    return;
                }
                Move();
            } else {
                NextSequence();
                rotationZ = Roll(360);
                vx = vy = 0.0f;
                shared_objects::SetScale(*this, 1.0f);
                return;
            }
            break;
        }
        case 9:
            shared_objects::MultiplyScale(*this, 0.98f);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if (Entered(10))
        Die();
}

// 862 sequence 5: the caster grows and brightens for 20 frames, raises the well with a flash and a
// ring of debris, throws debris up to frame 60 and fades from frame 80. False when it ended.
bool DrummelObject::RunWellCaster() {
    const auto f = static_cast<int32_t>(sequenceElapsed);
    if (f < 21) {
        shared_objects::AddScale(*this, objectValues[0]);
        objectValues[0] *= 0.9f;
        if (objectValues[0] <= 0.01f)
            objectValues[0] = 0.01f;
        BrightenAlphaGreenBlue();
    }
    const auto debrisLayer = [](float angle) { return SinDeg(angle) > 0.0f ? kLayerBehind : uint8_t{1}; };
    if (f == 20) {
        Create(kGravityWell, x, y - 300.0f, 1, -90.0f, 45.0f, 0.0f);
        Create(kGravityWell, x, y, kLayerBehind, -90.0f, 45.0f, 6.0f);
        for (int i = 0; i < 10; ++i) {
            const float angle = 36.0f * static_cast<float>(i);
            Create(kGravityWell, x, y, debrisLayer(angle), angle, 25.0f, 7.0f);
        }
    }
    if (f >= 20 && f <= 60) {
        const float angle = Roll(360);
        Create(kGravityWell, x, y, debrisLayer(angle), angle, 25.0f, 7.0f);
    }
    if (f >= 80) {
        shared_objects::MultiplyScale(*this, 1.01f);
        if (!FadeRed(5))
            return false;
    }
    return true;
}

// 862 sequence 0: the well rises, opens for 450 frames pulling the opponent and firing its rings,
// then fades. False when it ended.
bool DrummelObject::RunWell() {
    Drummel& owner = *fighter;
    rotationZ += objectValues[1];
    MoveFloorMask(*this);
    SetVelocityByAngle(P(0), P(1));
    int16_t& state = objectCounters[0];
    int16_t& rings = objectCounters[1];
    const Character* opponent = owner.Opponent();
    const auto pull = [&] {
        if (opponent != nullptr)
            PullOpponent(owner, x, std::min(7.0f, std::abs(x - opponent->x) / 50.0f));
    };
    switch (state) {
        case 0:
            P(1) *= 0.95f;
            if (P(1) <= 1.0f) {
                P(1) = 0.0f;
                state = 1;
                sequenceElapsed = 0;
            }
            pull();
            break;
        case 1:
            if (sequenceElapsed < 451) {
                if (sequenceElapsed % 60 == 0 && rings < 4) {
                    for (int i = 0; i < 30; ++i) {
                        const float angle = 12.0f * static_cast<float>(i);
                        Create(kGravityWell, x + static_cast<float>(direction) * CosDeg(-angle) * 100.0f,
                               y + SinDeg(-angle) * 100.0f, 1, angle, 6.0f, 8.0f);
                    }
                    ++rings;
                }
                pull();
            } else {
                state = 2;
                hitCounter = 0;
            }
            break;
        default:
            if (!Dwindle())
                return false;
            break;
    }
    if (state < 2) {
        CheckGuardedCount(0);
        CheckClashCount(0);
        ReArmAfter(rings, 14);
        SetSquareHitBox(200.0f);
        if (sequenceElapsed % 2 == 0) {
            const float angle = Roll(360);
            const float speed = 5.0f + Roll(5) * scaleX;
            CreateChild(kGravityWell, x, y, 1, angle, speed, 2.0f);
        }
        if (sequenceElapsed % 15 == 0)
            CreateChild(kGravityWell, x, y, kLayerBehind, 0.0f, scaleX, 3.0f);
    }
    Move();
    return true;
}
