// The objects of Elbrin's first spell cards: the charge marker, flashes and shots of the overhead
// volley 850 (600 / 650); the runner 851 of 601 with its orbiting particles, masked columns and
// marks (and the held piece of its sequence 0, which no move makes); the slow orb 852 of 602 / 652
// with its halo, rings, shots and fragments; the ring shots 855 of 605 / 655, which behave as 852's.
// The particles, flashes and bouncing fragments of sequences 1..4, 8 and 9 are those the skill
// objects share.
//
// Fields: V0 the charge marker's base scale, a column's length grown, the orb's shots thrown or a
// spin; C0 the fading flag (or the held piece's release).
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"

using namespace elbrin_ids;

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::kLayerBehind;

// 9 on a draw above `above` of `spread`, else 8.
float FragmentSequence(uint32_t spread, int32_t above) {
    return Dice(spread) > above ? 9.0f : 8.0f;
}

// The area the orbs and their shots live in.
bool InWideArea(const ElbrinObject& o) {
    return o.x <= 1580.0f && o.x >= -300.0f && o.y <= 1000.0f && o.y >= -100.0f;
}

}  // namespace

bool ElbrinObject::StartSpellCardObject() {
    if (StartSpellCardObjectB())
        return true;
    if (action != kVolleyObject && action != kRunner && action != kSpreadOrb && action != kRingShot)
        return false;
    shared_objects::EnterChosenSequence(*this);
    if (action == kVolleyObject)
        StartVolleyObject();
    else if (action == kRunner)
        StartRunnerObject();
    else
        StartOrbObject();
    return true;
}

bool ElbrinObject::UpdateSpellCardObject() {
    switch (action) {
        case kVolleyObject:
            UpdateVolleyObject();
            return true;
        case kRunner:
            UpdateRunnerObject();
            return true;
        case kSpreadOrb:
        case kRingShot:
            UpdateOrbObject();
            return true;
        default:
            return UpdateSpellCardObjectB();
    }
}

// ---- 850 ----

void ElbrinObject::StartVolleyObject() {
    // The marker, its flashes and their particles run on while the card stops the opponent.
    if (sequenceIndex <= 3)
        freezeExempt = 1;
    switch (sequenceIndex) {
        case 0:
            objectValues[0] = 0.5f;
            return;
        case 5:
            rotationZ = P(0);
            FlyAlongParams();
            hitCounter = 1;
            return;
        case 8:
        case 9:
            StartBouncingShard(0.8f, 80);
            return;
        default:
            StartSkillShard(kVolleyObject);
            return;
    }
}

void ElbrinObject::UpdateVolleyObject() {
    switch (sequenceIndex) {
        case 0:
            if (!RunChargeMarker())
                return;
            break;
        case 5:
            if (!RunVolleyShot())
                return;
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    if (!InArea())
        return;
    MoveAndStep();
}

// Pulsing and swelling on his effect point while 600 / 650 charges, a flash every 10th frame;
// then it shrinks and fades.
bool ElbrinObject::RunChargeMarker() {
    if (objectCounters[0] != 0) {
        return ShrinkAndFade(0.9f, 11, 10);
    }
    if (!OwnerInEither(ownerFighter, 600, 650) || ownerFighter->sequenceIndex >= 2) {
        objectCounters[0] = 1;
        return true;
    }
    x = OwnerPointX();
    y = OwnerPointY();
    shared_objects::SetScale(*this, SinDeg(2.0f * static_cast<float>(sequenceElapsed)) * 0.25f + objectValues[0]);
    objectValues[0] += 0.01f;
    if (sequenceElapsed % 10 == 0) {
        const float dy = DiceF(100);
        const float dx = DiceF(100);
        CreateAt(kVolleyObject, x + 50.0f - dx, y + 50.0f - dy, 0.0f, 0.0f, 1.0f);
    }
    return true;
}

// The shot: it ends when erased or when he is hurt; any other contact breaks it into four
// fragments with his sound 1.
bool ElbrinObject::RunVolleyShot() {
    if (hitResult == 5 || ShatterIfOwnerHurt(0, 0, 4)) {
        shared_objects::End(*this);
        return false;
    }
    if (hitResult != 0) {
        if (ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(1);
        ScatterFragments(4, 5, 5, action);
        shared_objects::End(*this);
        return false;
    }
    return true;
}

// `count` fragments of `piece`: {-(a draw of 180), a draw of `spread` + least, 9 or 8}.
void ElbrinObject::ScatterFragments(int count, uint32_t spread, int32_t least, int16_t piece) {
    for (int i = 0; i < count; ++i) {
        const auto angle = static_cast<float>(-Dice(180));
        const auto speed = static_cast<float>(Dice(spread) + least);
        const float sequence = FragmentSequence(10, 5);
        CreateAt(piece, x, y, angle, speed, sequence);
    }
}

bool ElbrinObject::InArea() {
    if (x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f) {
        shared_objects::End(*this);
        return false;
    }
    return true;
}

// ---- 851 ----

void ElbrinObject::StartRunnerObject() {
    switch (sequenceIndex) {
        case 0:
            objectValues[0] = 0.5f;
            return;
        case 5:
        case 6:
            StartMaskedPillar();
            return;
        case 8:
        case 9:
            StartBouncingShard(0.8f, 80);
            return;
        case 10:
            hitCounter = 1;
            return;
        case 11:
        case 12:
        case 13:
        case 14:
            shared_objects::SetScale(*this, 0.1f);
            return;
        default:
            StartSkillShard();
            return;
    }
}

void ElbrinObject::UpdateRunnerObject() {
    switch (sequenceIndex) {
        case 0:
            if (!RunHeldPiece())
                return;
            break;
        case 4:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeAt(21, 20))
                return;
            break;
        case 5:
        case 6:
            if (!RunMaskedColumn())
                return;
            break;
        case 8:
        case 9:
            vy -= 0.5f;
            rotationZ += objectValues[0];
            if (!FadeAt(11, 10) || !BounceFragment(0, false))
                return;
            break;
        case 10:
            if (!RunRunner())
                return;
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            if (!RunMark())
                return;
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    MoveAndStep();
}

// Sequence 0: above him while he holds 505..508, dropped when he reaches his sequence 2; on the
// floor it bursts into the trap's pieces. Dropped, it falls from that same frame on, as 811's orb.
bool ElbrinObject::RunHeldPiece() {
    if (objectCounters[0] == 0) {
        if (ownerFighter == nullptr || ownerFighter->action < 505 || ownerFighter->action > 508) {
            shared_objects::End(*this);
            return false;
        }
        x = ownerFighter->x;
        y = ownerFighter->y + 300.0f;
        shared_objects::SetScale(*this, SinDeg(2.0f * static_cast<float>(sequenceElapsed)) * 0.25f + objectValues[0]);
        objectValues[0] += 0.01f;
        if (ownerFighter->sequenceIndex < 2)
            return true;
        objectCounters[0] = 1;
    }
    FlyAlongParams();
    const float floor = GetFloorHeight();
    if (floor <= y)
        return true;
    CreateAt(kTrap, x, floor, 0.0f, 0.0f, 10.0f);
    CreateAt(kTrap, x, floor, 0.0f, 0.0f, 4.0f);
    for (int k = 0; k < 8; ++k) {
        const auto angle = static_cast<float>(45 * k + Dice(30));
        CreateAt(kTrap, x, floor, angle, 15.0f, 2.0f);
    }
    for (int i = 0; i < 15; ++i) {
        const float angle = DiceF(180);
        const auto speed = static_cast<float>(Dice(15) + 5);
        CreateAt(kTrap, x, floor, angle, speed, 3.0f);
    }
    shared_objects::End(*this);
    return false;
}

// Sequences 5 (up to 100 x scale) and 6 (up to 230 x scale): a column that grows out of the floor
// along P0, and after P1 frames breaks into fragments.
bool ElbrinObject::RunMaskedColumn() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    const bool tall = sequenceIndex == 6;
    if (objectValues[0] <= scaleX * (tall ? 230.0f : 100.0f)) {
        const float step = tall ? 50.0f : 20.0f;
        objectValues[0] += step;
        x += static_cast<float>(direction) * CosDeg(-P(0)) * step;
        y += SinDeg(-P(0)) * step;
    } else {
        hitCounter = 0;
    }
    if (static_cast<float>(sequenceElapsed) < P(1))
        return true;
    for (int i = 0, n = tall ? 4 : 3; i < n; ++i) {
        const auto angle = static_cast<float>(-Dice(180));
        const auto speed = static_cast<float>(Dice(10) + 10);
        const float sequence = Dice(100) < 50 ? 9.0f : 8.0f;
        const float dy = DiceF(tall ? 150 : 100);
        const float dx = DiceF(40);
        CreateAt(kRunner, x + 20.0f - dx, y + dy, angle, speed, sequence);
    }
    shared_objects::End(*this);
    return false;
}

// Sequence 10: along the floor at 30 a frame to the stage's edge, with a ring of particles round it
// and columns and marks behind it.
bool ElbrinObject::RunRunner() {
    x += 30.0f * static_cast<float>(direction);
    y = GetFloorHeight();
    if (x >= 1380.0f || x < -100.0f) {
        shared_objects::End(*this);
        return false;
    }
    const float facing = static_cast<float>(direction);
    if (sequenceElapsed % 4 == 0) {
        const auto a = static_cast<float>(4 * sequenceElapsed);
        const bool firstBehind = SinDeg(a) > 0.0f;
        for (const float angle : {a, a + 180.0f}) {
            const bool behind = angle == a ? firstBehind : !firstBehind;
            shared_objects::Spawn(*this, kRunner, x + facing * CosDeg(-angle) * 150.0f, y + SinDeg(-angle) * 25.0f,
                                  direction, behind ? kLayerBehind : kLayerFront, angle, 3.0f, 2.0f);
        }
    }
    if (sequenceElapsed % 3 == 0) {
        {
            const auto angle = static_cast<float>(-85 - Dice(10));
            const int32_t j = Dice(40) - 20;
            const float dx = DiceF(150);
            shared_objects::Spawn(*this, kRunner, x + dx - 75.0f, y + static_cast<float>(j) - 120.0f, direction,
                                  j > 0 ? kLayerBehind : kLayerFront, angle, 30.0f, 5.0f);
        }
        const auto angle = static_cast<float>(-85 - Dice(10));
        const int32_t k = Dice(20) - 10;
        const float dx = DiceF(100);
        shared_objects::Spawn(*this, kRunner, x + dx - 50.0f, y + static_cast<float>(k) - 240.0f, direction,
                              k > 0 ? kLayerBehind : kLayerFront, angle, 30.0f, 6.0f);
        const float scale = 1.0f + DiceF(5) * 0.1f;
        const auto sequence = static_cast<float>(11 + Dice(4));
        const float markDy = DiceF(10);
        const float markDx = DiceF(100);
        CreateAt(kRunner, x + markDx - 50.0f, y + markDy - 5.0f, angle, scale, sequence);
    }
    return true;
}

// Sequences 11..14: a mark that swells to P1 for 60 frames, then shrinks and fades.
bool ElbrinObject::RunMark() {
    if (sequenceElapsed < 60) {
        if (scaleX < P(1))
            shared_objects::SetScale(*this, std::fmin(P(1), scaleX + 0.1f));
        return true;
    }
    shared_objects::AddScale(*this, -0.005f);
    return FadeAt(7, 6);
}

// ---- 852, 855 ----

void ElbrinObject::StartOrbObject() {
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetAlpha(*this, 128);
            return;
        case 1: {
            for (int i = 0; i < 3; ++i) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(Dice(10) + 5);
                CreateAt(action, x, y, angle, speed, 3.0f);
            }
            const float cells[] = {0.0f, 0.0f, 0.0f};
            CreateChildObject(action, x, y, direction, static_cast<uint8_t>(kLayerBehind), cells, 3);
            return;
        }
        case 5:
            FlyAlongParams();
            vy *= 0.5f;
            rotationZ = -Atan2Deg(vy, vx);
            shared_objects::SetScale(*this, std::fabs(CosDeg(-P(0))) * 0.5f + 0.5f);
            hitCounter = 1;
            return;
        case 8:
        case 9:
        case 10:
        case 11:
            StartBouncingShard(0.8f, 80);
            return;
        default:
            StartCardShard(action);
            return;
    }
}

void ElbrinObject::UpdateOrbObject() {
    switch (sequenceIndex) {
        case 0:
            if (!RunHalo())
                return;
            break;
        case 1:
            if (!RunOrb())
                return;
            break;
        case 5:
            if (!RunOrbShot())
                return;
            break;
        case 6:
            // Sequence 6 is named a flash beside 4 ("4, 6 flash") and sent to the volley's pieces,
            // which have no sequence 6: it is read as a flash without 4's opening ring of
            // particles, fading as the flashes do (scale x 0.85, alpha -15, die at 15 or less).
            if (!ShrinkAndFade(0.85f, 16, 15))
                return;
            break;
        case 7:
            if (!GrowOnParent(0.05f))
                return;
            break;
        case 10:
        case 11:
            vy -= 0.2f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            if (!FadeAt(6, 5))
                return;
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    if (!InWideArea(*this)) {
        shared_objects::End(*this);
        return;
    }
    MoveAndStep();
}

// Sequence 0: on its orb, pulsing; once the orb is gone it keeps its place and fades.
bool ElbrinObject::RunHalo() {
    if (objectCounters[0] != 0) {
        return ShrinkAndFade(0.9f, 11, 10);
    }
    if (parent == nullptr) {
        objectCounters[0] = 1;
        return true;
    }
    x = parent->x;
    y = parent->y;
    shared_objects::SetScale(*this, 1.0f + 0.3f * SinDeg(static_cast<float>(sequenceElapsed)));
    return true;
}

// The orb's shot and its flash at angle a on the flat ellipse round it.
void ElbrinObject::ThrowOrbShot(float a) {
    const float atX = x + static_cast<float>(direction) * CosDeg(-a) * 80.0f;
    const float atY = y + SinDeg(-a) * 20.0f;
    CreateAt(action, atX, atY, a, 10.0f, 5.0f);
    CreateAt(action, atX, atY, a, 10.0f, 4.0f);
}

// Sequence 1: the orb drifts along P0, P1 and throws shots round itself; at its last frame a full
// ring of 18, and it ends. 855 throws from its first frame, fewer, and ends sooner in silence.
bool ElbrinObject::RunOrb() {
    const bool ringShot = action == kRingShot;
    const int32_t t = sequenceElapsed;
    FlyAlongParams();
    if (t % 6 == 0) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(Dice(3) + 1);
        CreateAt(action, x, y, angle, speed, 2.0f);
    }
    if (t % 12 == 0) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(Dice(10) + 8);
        const float sequence = Dice(10) > 4 ? 11.0f : 10.0f;
        CreateAt(action, x, y, angle, speed, sequence);
    }
    if (t % 15 == 0) {
        const float cells[] = {0.0f, 0.0f, 7.0f};
        CreateChildObject(kSpreadOrb, x, y, direction, kLayerFront, cells, 3);
    }
    const int32_t firstThrow = ringShot ? 0 : 15;
    const float lastThrow = ringShot ? 36.0f : 56.0f;
    if (t % 3 == 0 && t >= firstThrow && objectValues[0] <= lastThrow) {
        ThrowOrbShot(objectValues[0] * 20.0f);
        objectValues[0] += 1.0f;
    }
    if (t < (ringShot ? 120 : 180))
        return true;
    if (!ringShot && ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(15);
    for (int k = 0; k < 18; ++k)
        ThrowOrbShot(static_cast<float>(20 * k));
    shared_objects::End(*this);
    return false;
}

// Sequence 5: a shot that breaks into three fragments on contact, and after its flight (30 frames,
// 855's 12) stops hitting and fades. 855's breaks silently; 856's (which nothing throws) is 852's
// shot, its sound and its fragments of 852 included.
bool ElbrinObject::RunOrbShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    if (hitResult != 0) {
        if (action != kRingShot && ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(1);
        ScatterFragments(3, 5, 5, action == kDisc ? kSpreadOrb : action);
        shared_objects::End(*this);
        return false;
    }
    if (sequenceElapsed > (action == kRingShot ? 11 : 29)) {
        hitCounter = 0;
        return ShrinkAndFade(0.98f, 16, 15);
    }
    return true;
}
