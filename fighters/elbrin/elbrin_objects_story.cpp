// The objects of Elbrin's story moves: 900 for the barrages 710..712 and 910 for the ring volleys
// 720 and 721. By sequence: 0 the charge point on his charge (900: 220 above him while a barrage
// 710..714 is in its sequences 0..2; 910: 100 above him while a volley 720..724 is in 0 or 1), 14
// the charge point of 712 (100 above him in its sequences 0..3); 1, 4 and 910's 15 flashes; 2, 3
// particles; 5..7 falling shots of one hit (900: gravity 0.35, 0.1 for 6; 910: 0.05), 910's 6 the
// large slow shot that bursts after 180 frames into shots by the difficulty; 8, 9 (910 also 16,
// 17) bouncing fragments; 10..13 particles gathering to the charge while it lasts (10, 11 about
// 220 above him in a barrage's sequence 1, 12, 13 about 100 above him in 712 below its sequence 2).
//
// Fields: V0 the charge point's base scale or a spin; C0 the charge point's fading flag or the
// gathering particle's phase (0 appearing, 1 following, 2 fading), C1 the frames it followed.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"

using namespace elbrin_ids;

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

bool OwnerInRange(const CharacterEx* owner, int16_t first, int16_t last, int16_t firstSequence,
                  int16_t lastSequence) {
    return owner != nullptr && owner->action >= first && owner->action <= last &&
           owner->sequenceIndex >= firstSequence && owner->sequenceIndex <= lastSequence;
}

}  // namespace

bool ElbrinObject::StartStoryObject() {
    if (action != kStoryShot && action != kVolleyShot)
        return false;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 14:
            objectValues[0] = 0.5f;
            return true;
        case 5:
        case 6:
        case 7:
            rotationZ = P(0);
            FlyAlongParams();
            hitCounter = 1;
            return true;
        case 8:
        case 9:
        case 16:
        case 17:
            StartBouncingShard(0.8f, 80);
            return true;
        case 10:
        case 11:
        case 12:
        case 13: {
            rotationZ = DiceF(360);
            objectValues[0] = static_cast<float>(Dice(12) - 6);
            shared_objects::SetScale(*this, 0.5f + DiceF(15) * 0.1f);
            return true;
        }
        case 15:
            if (action == kVolleyShot)
                rotationZ = DiceF(360);
            return true;
        default:
            StartCardShard(action);
            return true;
    }
}

bool ElbrinObject::UpdateStoryObject() {
    if (action != kStoryShot && action != kVolleyShot)
        return false;
    bool alive = true;
    switch (sequenceIndex) {
        case 0:
        case 14:
            alive = RunChargePoint();
            break;
        case 5:
        case 7:
            alive = RunFallingShot();
            break;
        case 6:
            alive = action == kVolleyShot ? RunLargeShot() : RunFallingShot();
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            alive = RunGatheringParticle();
            break;
        case 15:
            if (action == kVolleyShot) {
                shared_objects::AddScale(*this, P(1));
                P(1) *= 0.92f;
                alive = FadeAt(16, 15);
            }
            break;
        case 16:
        case 17:
            alive = RunBouncingFragment();
            break;
        default:
            alive = RunSkillShard();
            break;
    }
    if (!alive)
        return true;
    if (x > 1380.0f || x < -100.0f || y > 900.0f || y < -100.0f) {
        shared_objects::End(*this);
        return true;
    }
    MoveAndStep();
    return true;
}

bool ElbrinObject::OwnerHoldsCharge(float& centreX, float& centreY) const {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr)
        return false;
    const int16_t s = sequenceIndex;
    bool holds = false;
    float up = 100.0f;
    if (s == 0 && action == kStoryShot) {
        holds = OwnerInRange(owner, 710, 714, 0, 2);
        up = 220.0f;
    } else if (s == 0) {
        holds = OwnerInRange(owner, 720, 724, 0, 1);
    } else if (s == 14) {
        holds = OwnerInRange(owner, 712, 712, 0, 3);
    } else if (s == 10 || s == 11) {
        holds = OwnerInRange(owner, 710, 714, 1, 1);
        up = 220.0f;
    } else if (s == 12 || s == 13) {
        holds = OwnerInRange(owner, 712, 712, 0, 1);
    }
    centreX = owner->x;
    centreY = owner->y + up;
    return holds;
}

// Pulsing and swelling on its centre while the charge lasts, then shrinking and fading.
bool ElbrinObject::RunChargePoint() {
    if (objectCounters[0] != 0) {
        return ShrinkAndFade(0.9f, 11, 10);
    }
    float centreX = x, centreY = y;
    if (!OwnerHoldsCharge(centreX, centreY)) {
        objectCounters[0] = 1;
        return true;
    }
    x = centreX;
    y = centreY;
    shared_objects::SetScale(*this, SinDeg(2.0f * static_cast<float>(sequenceElapsed)) * 0.25f + objectValues[0]);
    objectValues[0] += sequenceIndex == 14 ? 0.005f : 0.01f;
    return true;
}

// Drawn in to its centre on a shrinking circle: it appears, follows the charge for 20 frames
// (longer only while appearing), then fades, still following while the charge lasts. Each phase
// runs on from the frame it begins: its 20 frames count from the frame it is fully shown, and it
// fades from the frame it stops following.
bool ElbrinObject::RunGatheringParticle() {
    P(1) *= 0.95f;
    shared_objects::MultiplyScale(*this, 0.98f);
    rotationZ += objectValues[0];
    float centreX = x, centreY = y;
    const bool holds = OwnerHoldsCharge(centreX, centreY);
    int16_t& phase = objectCounters[0];
    if (phase == 0) {
        shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 15));
        if (shared_objects::Alpha(*this) >= 255)
            phase = 1;
        if (!holds)
            phase = 2;
    }
    if (phase == 1) {
        ++objectCounters[1];
        if (!holds || objectCounters[1] >= 20)
            phase = 2;
    }
    if (holds) {
        x = centreX + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
        y = centreY + SinDeg(-P(0)) * P(1);
    }
    return phase != 2 || FadeAt(6, 5);
}

// Falls along its path, pointing the way it flies; it breaks into two fragments on any contact, on
// the floor, or as soon as he is hurt. The fragments are 900's, 910's shots' too.
bool ElbrinObject::RunFallingShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    float gravity = 0.05f;
    if (action == kStoryShot)
        gravity = sequenceIndex == 6 ? 0.1f : 0.35f;
    vy -= gravity;
    rotationZ = -Atan2Deg(vy, vx);
    const bool ownerHurt = ownerFighter != nullptr && ownerFighter->IsInHurtAction();
    if (hitResult == 0 && !ownerHurt && !BelowOrOnFloor())
        return true;
    if (action == kStoryShot && ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(1);
    ScatterFragments(2, 5, 5, kStoryShot);
    shared_objects::End(*this);
    return false;
}

// 910's large shot slows to 1, sheds a particle every 15 frames and bursts after 180 frames; shot
// down, or with him hurt, it breaks without the burst.
bool ElbrinObject::RunLargeShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    rotationZ = P(0);
    P(1) = std::max(1.0f, P(1) - 0.5f);
    FlyAlongParams();
    if (sequenceElapsed % 15 == 0) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(Dice(5) + 2);
        CreateAt(kVolleyShot, x, y, angle, speed, 2.0f);
    }
    const bool ownerHurt = ownerFighter != nullptr && ownerFighter->IsInHurtAction();
    if (ownerHurt || life < 0) {
        if (ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(1);
        ScatterLargeFragments(4);
        shared_objects::End(*this);
        return false;
    }
    if (sequenceElapsed > 179) {
        BurstLargeShot();
        shared_objects::End(*this);
        return false;
    }
    return true;
}

// Four fragments of the large shot: {-(a draw of 180), a draw of 5 + 5, 17 on a draw of 10 above
// 5, else 16}.
void ElbrinObject::ScatterLargeFragments(int count) {
    for (int i = 0; i < count; ++i) {
        const auto angle = static_cast<float>(-Dice(180));
        const auto speed = static_cast<float>(Dice(5) + 5);
        const float sequence = Dice(10) > 5 ? 17.0f : 16.0f;
        CreateAt(kVolleyShot, x, y, angle, speed, sequence);
    }
}

void ElbrinObject::BurstLargeShot() {
    struct BurstRow {
        int near, middle, far;
    };
    constexpr BurstRow kBursts[4] = {{3, 1, 0}, {4, 2, 1}, {3, 2, 2}, {3, 3, 3}};
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(1);
    ScatterLargeFragments(4);
    const BurstRow& row = kBursts[Elbrin::StoryDifficulty()];
    ScatterLargeFragments(4);
    struct Spread {
        int count;
        float half;
        uint32_t width;
        float least;
    };
    const Spread spreads[] = {{row.near, 15.0f, 30, 10.0f}, {row.middle, 20.0f, 40, 6.5f}, {row.far, 25.0f, 50, 3.0f}};
    float lastAngle = P(0);
    for (const Spread& spread : spreads) {
        for (int i = 0; i < spread.count; ++i) {
            const float angle = P(0) - spread.half + DiceF(spread.width);
            const float speed = spread.least + DiceF(30) * 0.1f;
            CreateAt(kVolleyShot, x, y, angle, speed, 5.0f);
            lastAngle = angle;
        }
    }
    CreateAt(kVolleyShot, x, y, lastAngle, 0.3f, 15.0f);
}
