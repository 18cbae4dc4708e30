// The shots of Gorbul's hand spell cards and the marks they leave: the muzzle 851 (601, 651) on his
// hand spraying wavy shots; the draining shot 852 (602) that, hitting cleanly, becomes a mark on
// the opponent which drains its life and gathers satellites; the exploding shot 855 (605) whose
// mark is ringed by eight satellites spiralling out and bursting, and which explodes after 360
// frames. A guarded shot flies on; only a clean hit (1 or 7) makes the mark.
//
// Fields: 851 objectValues[1] a wave shot's swing, objectValues[0] a spark's climb or the muzzle's
// opening, objectCounters[0] the muzzle's state (0 opening, 1 open, 2 closing); 852 and 855
// objectCounters[0] the mark's state (0 on, 1 fading); 852's satellite objectValues[0] its orbit
// angle, objectValues[1] its turn a frame, objectCounters[0] its time; 855's satellite
// objectValues[2] its spiral factor, objectValues[1] its radius; 855's pieces and debris
// objectValues[0] their spin, the debris objectValues[1] its fall.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

// 851's muzzle itself (its wave shots and rising sparks as 801's).
constexpr int16_t kMuzzleLook = 4;
// 852's and 855's.
constexpr int16_t kShot = 0;
constexpr int16_t kShotSpark = 1;
constexpr int16_t kSatellite = 3;
constexpr int16_t kMark = 4;
// 855's alone.
constexpr int16_t kBurstPiece = 5;
constexpr int16_t kBurstShard = 6;
constexpr int16_t kBlast = 7;
constexpr int16_t kRing = 8;
constexpr int16_t kBlastDebris = 9;

constexpr int32_t kVoiceMarked = 53;
constexpr int32_t kVoiceExplosion = 54;

constexpr int32_t kDrainFrames = 300;
constexpr int32_t kExplosionFrames = 360;

bool HitCleanly(int32_t result) {
    return result == 1 || result == 7;
}

}  // namespace

// ---- what the marks share ----

bool GorbulObject::OutsideShotBounds() const {
    return x > 1480.0f || x < -200.0f;
}

void GorbulObject::StartSpark() {
    rotationZ = Roll(360);
    shared_objects::SetScale(*this, Roll(50) * 0.01f + 1.0f);
}

void GorbulObject::RunSpark(bool rising) {
    if (!FadeOut(13))
        return;
    AlongAngle();
    if (rising) {
        vy += objectValues[0];
        objectValues[0] += 0.2f;
    }
}

void GorbulObject::LeaveRisingSpark() {
    const float speed = Roll(7) + 7.0f;
    Create(action, x, y, 1, 360.0f, speed, kRisingSpark);
    Die();
}

bool GorbulObject::BecomeMark() {
    if (!HitCleanly(hitResult))
        return false;
    if (const Character* opponent = target) {
        x = opponent->x;
        y = opponent->y + 100.0f;
    }
    shared_objects::SetAlpha(*this, 0);
    layer = kLayerBehind;
    SetSequence(kMark);
    fighter->PlayCharacterSE(kVoiceMarked);
    return true;
}

void GorbulObject::SitOnOpponent() {
    if (const Character* opponent = target) {
        x = opponent->x;
        y = opponent->y + 100.0f;
    }
    const auto t = static_cast<float>(sequenceElapsed);
    scaleX = 1.0f + 0.25f * SinDeg(6.0f * t);
    scaleY = 1.0f + 0.25f * SinDeg(6.0f * t + 45.0f);
}

void GorbulObject::OrbitLayer(float angle) {
    const int32_t d = TruncToInt(angle);
    const int32_t r = d % 360;
    const bool front = d >= 0 ? r >= 0 && r <= 179 : r >= -359 && r <= -181;
    layer = front ? 1 : kLayerBehind;
}

void GorbulObject::OpenOrClose() {
    // His rules list the muzzle's states case by case, so it runs one state a frame here.
    int16_t& state = objectCounters[0];
    float& opening = objectValues[0];
    if (state == 0) {
        shared_objects::SetScale(*this, 1.0f - opening);
        opening *= 0.85f;
        if (opening <= 0.005f) {
            opening = 0.0f;
            state = 1;
        }
    } else if (state == 2) {
        shared_objects::MultiplyScale(*this, 0.8f);
    }
}

// ---- 851 ----

void GorbulObject::StartMuzzleShot() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kWaveShot:
            AttachTrail(990, 20.0f, 10, 1, 2);
            vx = P(1);
            hitCounter = 1;
            sequenceElapsed = TruncToInt(Roll(360));
            shared_objects::SetScale(*this, Roll(50) * 0.01f + 1.0f);
            objectValues[1] = Roll(5) + 3.0f;
            return;
        case kRisingSpark:
            StartSpark();
            return;
        case kMuzzleLook:
            shared_objects::SetScale(*this, 0.0f);
            objectValues[0] = 1.0f;
            return;
        default:
            return;
    }
}

void GorbulObject::UpdateMuzzleShot() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case kWaveShot:
            if (OutsideShotBounds()) {
                Die();
                return;
            }
            if (hitCounter > 0) {
                vx += 0.05f;
                vy = 5.0f * SinDeg(-P(0)) + objectValues[1] * SinDeg(3.0f * static_cast<float>(sequenceElapsed));
            }
            CheckGuardedCount(10);
            if (hitCounter <= 0) {
                LeaveRisingSpark();
                return;
            }
            break;
        case kRisingSpark:
            RunSpark(true);
            break;
        case kMuzzleLook:
            RunMuzzle();
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        TailM();
}

// The muzzle opens on his hand while he holds the card's firing sequence, spraying a wave shot
// every fifth frame, then closes.
void GorbulObject::RunMuzzle() {
    int16_t& state = objectCounters[0];
    OpenOrClose();
    if (state == 2)
        return;
    const Gorbul& owner = *fighter;
    if ((owner.action == 601 || owner.action == 651) && owner.sequenceIndex == 1)
        FollowOwner(105, 146);
    else
        state = 2;
    if (sequenceElapsed % 5 == 0) {
        const float angle = 30.0f - Roll(60);
        const float speed = Roll(40) * 0.1f + 2.0f;
        Create(action, x, y, 1, angle, speed, kWaveShot);
    }
}

// ---- 852 ----

void GorbulObject::StartDrainShot() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kShot:
            hitCounter = 1;
            return;
        case kShotSpark:
        case kRisingSpark:
            StartSpark();
            return;
        case kSatellite: {
            shared_objects::SetScale(*this, Roll(100) * 0.01f + 1.0f);
            objectCounters[0] = static_cast<int16_t>(shared_objects::Dice(180) + 60);
            objectValues[0] = Roll(360);
            objectValues[1] = Roll(20) * 0.1f + 1.0f;
            if (shared_objects::Dice(100) < 50)
                objectValues[1] = -objectValues[1];
            shared_objects::SetAlpha(*this, 0);
            return;
        }
        case kMark:
            shared_objects::SetAlpha(*this, 0);
            return;
        default:
            return;
    }
}

// The shot's flight, shared by 852 and 855: a spark every other frame, a guard given back, the mark
// at a clean hit (true, the frame ends), a rising spark when its hits are spent.
bool GorbulObject::RunMarkingShot() {
    if (OutsideShotBounds()) {
        Die();
        return true;
    }
    if (sequenceElapsed % 2 == 0) {
        const float angle = Roll(360);
        const float speed = Roll(10);
        Create(action, x, y, 1, angle, speed, kShotSpark);
    }
    CheckGuardedCount(0);
    if (BecomeMark())
        return true;
    if (hitCounter <= 0) {
        LeaveRisingSpark();
        return true;
    }
    AlongAngle();
    return false;
}

void GorbulObject::UpdateDrainShot() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case kShot:
            if (RunMarkingShot())
                return;
            break;
        case kShotSpark:
            RunSpark(false);
            break;
        case kRisingSpark:
            RunSpark(true);
            break;
        case kSatellite:
            RunDrainSatellite();
            break;
        case kMark:
            RunDrainMark();
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        TailM();
}

// A flat ellipse about the opponent, in front of it on the near half; it fades in for its time
// while the mark holds, then out.
void GorbulObject::RunDrainSatellite() {
    objectValues[0] += objectValues[1];
    if (parentObject == nullptr) {
        FadeOut(5);
        return;
    }
    if (const Character* opponent = target) {
        x = opponent->x + static_cast<float>(direction) * CosDeg(-objectValues[0]) * P(0);
        y = opponent->y + 0.2f * SinDeg(-objectValues[0]) * P(0) + P(1);
    }
    OrbitLayer(objectValues[0]);
    if (sequenceElapsed < objectCounters[0] && parentObject->objectCounters[0] != 1)
        FadeInTo255(10);
    else
        FadeOut(5);
}

// The mark drains 6 life a frame down to 1 and gathers a satellite every 15 frames, until the
// opponent is down to 1, he is hurt, 300 frames have run or he begins another spell card.
void GorbulObject::RunDrainMark() {
    int16_t& state = objectCounters[0];
    SitOnOpponent();
    Character* opponent = target;
    if (state == 0) {
        if (opponent != nullptr && opponent->life <= 0)
            state = 1;
        if (opponent != nullptr) {
            if (opponent->life >= 7)
                opponent->life = static_cast<int16_t>(opponent->life - 6);
            else if (opponent->life >= 1)
                opponent->life = 1;
        }
        FadeInTo255(20);
        const Gorbul& owner = *fighter;
        const bool newCard =
            owner.action >= 600 && owner.action <= 689 && owner.sequenceIndex == 0 && owner.frameIndex == 0;
        if ((opponent != nullptr && opponent->life <= 1) || owner.IsInHurtAction() || sequenceElapsed >= kDrainFrames ||
            newCard)
            state = 1;
        if (sequenceElapsed % 15 == 0) {
            const float radius = Roll(175) + 100.0f;
            const float height = Roll(150) + 50.0f;
            CreateChild(action, x, y, 1, radius, height, kSatellite);
        }
    }
    if (state == 1) {
        scaleX = scaleY;
        FadeOut(5);
    }
}

// ---- 855 ----

void GorbulObject::StartExplodingShot() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kShot:
        case kBlast:
            hitCounter = 1;
            return;
        case kShotSpark:
        case kRisingSpark:
            StartSpark();
            return;
        case kSatellite:
            Roll(360);
            Roll(20);
            Roll(100);
            objectValues[2] = 200.0f;
            shared_objects::SetAlpha(*this, 0);
            return;
        case kMark:
            shared_objects::SetAlpha(*this, 0);
            return;
        case kBurstPiece:
            objectValues[0] = Roll(100) * 0.1f - 5.0f;
            AlongAngle();
            shared_objects::SetScale(*this, Roll(10) * 0.1f + 0.5f);
            return;
        case kBurstShard:
            AlongAngle();
            shared_objects::SetScale(*this, Roll(10) * 0.1f + 0.5f);
            return;
        case kBlastDebris:
            objectValues[0] = Roll(100) * 0.1f - 5.0f;
            AlongAngle();
            shared_objects::SetScale(*this, Roll(15) * 0.1f + 1.0f);
            return;
        default:
            return;
    }
}

void GorbulObject::UpdateExplodingShot() {
    if (Struck())
        return;
    const auto t = sequenceElapsed;
    switch (sequenceIndex) {
        case kShot:
            if (!RunMarkingShot())
                break;
            // Marked: eight satellites spiral out from it.
            if (!shared_objects::Ended(*this))
                for (int k = 0; k < 8; ++k)
                    CreateChild(action, x, y, 1, 45.0f * static_cast<float>(k), 40.0f + 40.0f * static_cast<float>(k),
                                kSatellite);
            return;
        case kShotSpark:
            RunSpark(false);
            break;
        case kRisingSpark:
            RunSpark(true);
            break;
        case kSatellite:
            if (RunExplodingSatellite())
                return;
            break;
        case kMark:
            if (RunExplodingMark())
                return;
            break;
        case kBurstPiece:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            vx *= 0.97f;
            vy -= 0.15f;
            if (t >= 15)
                FadeOut(10);
            break;
        case kBurstShard:
            P(1) *= 0.95f;
            AlongAngle();
            if (t >= 15) {
                shared_objects::MultiplyScale(*this, 0.98f);
                FadeOut(10);
            }
            break;
        case kBlast:
            if (t >= 2)
                hitCounter = 0;
            shared_objects::AddScale(*this, -0.005f);
            if (t >= 20)
                FadeOut(2);
            break;
        case kRing:
            shared_objects::AddScale(*this, 0.2f);
            FadeOut(15);
            break;
        case kBlastDebris:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            vy += objectValues[1];
            if (t >= 60) {
                objectValues[1] -= 0.01f;
                FadeOut(2);
            }
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        TailM();
}

// The satellite spirals out from the mark to a radius of 200 and bursts at its time or when the
// mark fades. True when it burst (the frame ends).
bool GorbulObject::RunExplodingSatellite() {
    P(0) += 2.0f;
    if (parentObject == nullptr) {
        FadeOut(5);
        return false;
    }
    objectValues[2] *= 0.95f;
    objectValues[1] = 200.0f - objectValues[2];
    if (const Character* opponent = target) {
        x = opponent->x + static_cast<float>(direction) * CosDeg(-P(0)) * objectValues[1];
        y = opponent->y + 0.2f * SinDeg(-P(0)) * objectValues[1] + 100.0f;
    }
    OrbitLayer(P(0));
    if (static_cast<float>(sequenceElapsed) >= P(1) || parentObject->objectCounters[0] == 1) {
        for (int i = 0; i < 6; ++i) {
            const float angle = Roll(360);
            const float speed = Roll(50) * 0.1f + 5.0f;
            Create(action, x, y, 1, angle, speed, kBurstPiece);
        }
        for (int i = 0; i < 8; ++i) {
            const float angle = Roll(360);
            const float speed = Roll(125) * 0.1f + 5.0f;
            Create(action, x, y, 1, angle, speed, kBurstShard);
        }
        Die();
        return true;
    }
    FadeInTo255(10);
    return false;
}

// The mark holds on the opponent for 360 frames and explodes: a blast that hits, a ring and
// sixteen pieces of debris. A knocked-out opponent or a hurt owner makes it fade. True when it
// exploded (the frame ends).
bool GorbulObject::RunExplodingMark() {
    int16_t& state = objectCounters[0];
    SitOnOpponent();
    if (state == 0) {
        FadeInTo255(20);
        if (sequenceElapsed >= kExplosionFrames) {
            fighter->PlayCharacterSE(kVoiceExplosion);
            Create(action, x, y, 1, 0.0f, 0.0f, kBlast);
            Create(action, x, y, 1, 0.0f, 0.0f, kRing);
            for (int i = 0; i < 16; ++i) {
                const float angle = Roll(360);
                const float speed = Roll(25) + 7.0f;
                Create(action, x, y, 1, angle, speed, kBlastDebris);
            }
            Die();
            return true;
        }
        const Character* opponent = target;
        if ((opponent != nullptr && opponent->life <= 0) || fighter->IsInHurtAction())
            state = 1;
    }
    if (state == 1) {
        scaleX = scaleY;
        FadeOut(5);
    }
    return false;
}
