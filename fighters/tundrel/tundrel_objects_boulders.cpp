// Tundrel's boulders:
//   815 the boulder of the boulder toss (505..508): held above him it grows from small (7) to medium
//       (8) to large (9) while he lifts it, drawing sparkles in (10) and flinging them out (11) with
//       a flash (12) and a ring (13) at each growth; thrown (0, 1, 2 by its size) at the opponent it
//       bursts on a contact or on the floor into a flash (3) and pieces (4), leaving dust (5) on its
//       way; 6 a spark.
//   821 the arcing boulder of the rock lob (530, 531): 0 the boulder, which falls in an arc and
//       breaks where it lands into pieces (3 thrown, 4 rolling), an impact cloud (5) and, from card
//       109's level 2, small rocks (6) that break in turn (8 their cloud); 1 the launch flash, 2 and
//       7 dust.
//
// Fields: 815 objectValues[0] the spin of a piece, [0] and [1] the flung sparkle's offset; 821
// objectValues[0] the growth (or spin) of a piece, [1] its fall or its cloud's height growth.
#include <algorithm>
#include <initializer_list>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int kBoulderCard = 4;  // skill card 104
constexpr int kLobCard = 9;      // skill card 109
constexpr float kBoulderCeiling = 1460.0f;

// The boulder's growth flash and ring (its held sizes and sparkles: tundrel_object.h).
constexpr int16_t kGrowthFlash = 12;
constexpr int16_t kGrowthRing = 13;

void SpawnWith(TundrelObject& o, int16_t action, float atX, float atY, int32_t layer,
               std::initializer_list<float> values) {
    o.CreateObject(action, atX, atY, o.direction, static_cast<uint8_t>(layer), values.begin(),
                   static_cast<int32_t>(values.size()));
}

void SpawnChildWith(TundrelObject& o, int16_t action, float atX, float atY, std::initializer_list<float> values) {
    o.CreateChildObject(action, atX, atY, o.direction, 1, values.begin(), static_cast<int32_t>(values.size()));
}

uint32_t Channel(uint32_t colour, int shift) {
    return (colour >> shift) & 0xFFu;
}

// Green and blue drop by k a frame; once green is below k (both set to 0 when `zero`) alpha drops
// by a instead and the object ends once alpha is below a. False when it ended.
bool DrainThenThin(TundrelObject& o, int32_t k, int32_t a, bool zero) {
    if (Channel(o.colour, 8) >= static_cast<uint32_t>(k)) {
        const uint32_t green = Channel(o.colour, 8) - static_cast<uint32_t>(k);
        const uint32_t blue = Channel(o.colour, 0) >= static_cast<uint32_t>(k) ? Channel(o.colour, 0) - static_cast<uint32_t>(k) : 0u;
        o.colour = (o.colour & 0xFFFF0000u) | green << 8 | blue;
        return true;
    }
    if (zero)
        o.colour &= 0xFFFF0000u;
    return o.ThinBy(a, 0);
}

// A piece of the burst spins by its own spin, which slows.
void SpinPiece(TundrelObject& o) {
    o.objectValues[0] *= 0.995f;
    o.rotationZ += o.objectValues[0];
}

// The held boulder's sizes: sparkles drawn in (every frame step, their reach), sparkles flung out
// (every, speed), the frames to grow on (and at card 104's level 4), the thrown sequence.
struct HeldSize {
    int32_t drawnEvery;
    int32_t drawnReach;
    int32_t flungEvery;
    float flungSpeed;
    int32_t growAfter;
    int32_t growAfterAtFour;
};
constexpr HeldSize kHeldSizes[3] = {{2, 50, 8, 15.0f, 45, 30}, {2, 75, 4, 17.0f, 60, 40}, {2, 100, 2, 19.0f, 0, 0}};

// The thrown boulder's speed: small always 30; medium and large by card 104's level and by the
// boulder's kind (P3 0: the B forms', else the C forms').
float ThrowSpeed(int16_t thrown, bool big, int8_t level) {
    if (thrown == 0 || level <= 1)
        return 30.0f;
    const int row = level >= 4 ? 2 : level - 2;
    constexpr float kMedium[2][3] = {{20.0f, 15.0f, 12.5f}, {32.0f, 35.0f, 37.5f}};
    constexpr float kLarge[2][3] = {{15.0f, 13.0f, 12.0f}, {35.0f, 37.5f, 40.0f}};
    return thrown == 1 ? kMedium[big ? 1 : 0][row] : kLarge[big ? 1 : 0][row];
}

// The thrown boulder by its size: shatter counts, dust reach, burst scale, pieces, their spread and
// speed reach.
struct ThrownSize {
    int16_t shatterA;
    int16_t shatterB;
    int32_t dustReach;
    float scale;
    int pieces;
    int32_t step;
    uint32_t speedReach;
};
constexpr ThrownSize kThrownSizes[3] = {
    {2, 2, 50, 1.0f, 6, 60, 20}, {2, 5, 75, 1.5f, 8, 45, 25}, {3, 5, 100, 2.0f, 10, 36, 30}};

// The boulder's stage reaches higher than the others' (it is thrown from high above him); false
// when it left and ended.
bool WithinBoulderStage(TundrelObject& o) {
    if (o.x > 1380.0f || o.x < -100.0f || o.y > kBoulderCeiling || o.y < -100.0f) {
        End(o);
        return false;
    }
    return true;
}

// The small rocks left from card 109's level 2, more at 3 and 4.
struct SmallRock {
    float angle;
    float speed;
    int8_t level;
};
constexpr SmallRock kSmallRocks[] = {{-50.0f, 12.0f, 2},  {-70.0f, 13.0f, 2},  {-110.0f, 13.0f, 2}, {-130.0f, 12.0f, 2},
                                     {-150.0f, 11.0f, 3}, {-30.0f, 11.0f, 3},  {-165.0f, 11.0f, 4}, {-15.0f, 11.0f, 4}};

}  // namespace

// ---- 815 ----

void TundrelObject::StartBoulder() {
    skillIndex = kBoulderCard;
    hitCounter = 1;
    rotationZ = P(0);
    VelocityFromParams();
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 3)
        shared_objects::SetScale(*this, P(3));
    StartBoulderDecoration();
}

void TundrelObject::StartBoulderDecoration() {
    switch (sequenceIndex) {
        case 4:
        case 5: {
            objectValues[0] = DiceF(100) * 0.1f - 5.0f;
            rotationZ = DiceF(360);
            const float scale = P(3) + DiceF(10) * 0.1f;
            shared_objects::SetScale(*this, scale);
            break;
        }
        case kSparkleIn:
            vx = vy = 0.0f;
            if (parentObject != nullptr) {
                x = parentObject->x + CosDeg(P(0)) * P(1);
                y = parentObject->y + SinDeg(P(0)) * P(1);
            }
            break;
        default:
            break;
    }
}

// Sequences 7..9: it rides above him while he lifts it, grows, and is thrown when he lets go.
void TundrelObject::UpdateHeldBoulder() {
    if (ShatterIfOwnerHurt(0, 2, 5)) {
        End(*this);
        return;
    }
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr || owner->action < 505 || owner->action > 508 || owner->sequenceIndex > 2) {
        End(*this);
        return;
    }
    x = owner->x - 10.0f * static_cast<float>(owner->direction);
    y = owner->y + 250.0f;
    const int16_t size = static_cast<int16_t>(sequenceIndex - kHeldSmall);
    const HeldSize& held = kHeldSizes[size];
    const int32_t t = sequenceElapsed;
    if (t % held.drawnEvery == 0) {
        const float angle = DiceF(360);
        const auto reach = static_cast<float>(Dice(200) + held.drawnReach);
        float atX = x;
        float atY = y;
        if (sequenceIndex == kHeldLarge) {
            atY += static_cast<float>(Dice(400) - 200);
            atX += static_cast<float>(Dice(400) - 200);
        }
        SpawnChildWith(*this, kBoulder, atX, atY, {angle, reach, static_cast<float>(kSparkleIn)});
    }
    if (t % held.flungEvery == 0)
        SpawnChildWith(*this, kBoulder, x, y, {DiceF(360), held.flungSpeed, static_cast<float>(kSparkleOut)});
    // It grows; a boulder that grew is thrown the next frame at the soonest, but still takes its
    // step in this one.
    bool grew = false;
    if (sequenceIndex != kHeldLarge) {
        const bool strong = ownerFighter->skillLevels[kBoulderCard] >= 4;
        if (t >= (strong ? held.growAfterAtFour : held.growAfter)) {
            SpawnWith(*this, kBoulder, x, y, 1, {0.0f, 0.0f, static_cast<float>(kGrowthFlash)});
            SpawnWith(*this, kBoulder, x, y, 1, {0.0f, 0.0f, static_cast<float>(kGrowthRing)});
            NextSequence();
            grew = true;
        }
    }
    // He throws it: at a point 100 above the opponent, held to 0..60 degrees down.
    if (!grew && owner->actionCounters[1] == 1) {
        float angle = 0.0f;
        if (target != nullptr)
            angle = -Atan2Deg(target->y + 100.0f - y, (target->x - x) * static_cast<float>(direction));
        angle = std::clamp(angle, 0.0f, 60.0f);
        const float speed = ThrowSpeed(size, P(3) != 0.0f, owner->skillLevels[kBoulderCard]);
        SpawnWith(*this, kBoulder, x, y, 1, {angle, speed, static_cast<float>(size)});
        PlayOwnerSound(kVoiceBoulderThrow);
        End(*this);
        return;
    }
    if (WithinBoulderStage(*this))
        StandardStep();
}

// Sequences 0..2: it spins, leaves dust and bursts on a contact or on the floor.
void TundrelObject::UpdateThrownBoulder() {
    const ThrownSize& size = kThrownSizes[sequenceIndex];
    rotationZ += 40.0f;
    if (ShatterIfOwnerHurt(1, size.shatterA, size.shatterB)) {
        End(*this);
        return;
    }
    if (sequenceElapsed % 3 == 0) {
        const auto dy = static_cast<float>(Dice(static_cast<uint32_t>(2 * size.dustReach)) - size.dustReach);
        const auto dx = static_cast<float>(Dice(static_cast<uint32_t>(2 * size.dustReach)) - size.dustReach);
        SpawnWith(*this, kBoulder, x + dx, y + dy, 1, {0.0f, 0.0f, 5.0f, size.scale});
    }
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(5);
            break;
        case 1:
            CheckGuardedCount(10);
            CheckClashCount(3);
            break;
        default:
            CheckGuardedCount(0);
            CheckClashCount(10);
            break;
    }
    if (hitResult != 0 || y <= GetFloorHeight()) {
        ShakeCamera(4.0f);
        PlayOwnerSound(kVoiceBoulderBurst);
        SpawnWith(*this, kBoulder, x, y, 1, {0.0f, 0.0f, 3.0f, size.scale});
        for (int k = 0; k < size.pieces; ++k) {
            const auto angle = static_cast<float>(k * size.step - 20 + Dice(40));
            const auto speed = static_cast<float>(Dice(size.speedReach) + 10);
            SpawnWith(*this, kBoulder, x, y, 1, {angle, speed, 4.0f, size.scale});
        }
        End(*this);
        return;
    }
    if (WithinBoulderStage(*this))
        StandardStep();
}

void TundrelObject::UpdateBoulder() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
            UpdateThrownBoulder();
            return;
        case 7:
        case 8:
        case 9:
            UpdateHeldBoulder();
            return;
        default:
            break;
    }
    if (UpdateBoulderDecoration() && WithinBoulderStage(*this))
        StandardStep();
}

bool TundrelObject::UpdateBoulderDecoration() {
    switch (sequenceIndex) {
        case 3:
            shared_objects::AddScale(*this, 0.4f);
            if (!FadeBy(15, kABG))
                return false;
            break;
        case 4:
        case 5:
            P(1) *= 0.85f;
            SpinPiece(*this);
            shared_objects::AddScale(*this, 0.01f);
            if (!FadeBy(10, kABG))
                return false;
            if (sequenceIndex == 4)
                VelocityFromParams();
            else
                vy -= 0.1f;
            break;
        case 6:
            P(1) = std::max(1.0f, P(1) - 0.25f);
            VelocityFromParams();
            if (P(1) <= 6.0f && !DrainThenThin(*this, 15, 15, true))
                return false;
            break;
        case kSparkleIn:
            if (parentObject == nullptr) {
                End(*this);
                return false;
            }
            P(1) *= 0.9f;
            x = parentObject->x + CosDeg(P(0)) * P(1);
            y = parentObject->y + SinDeg(P(0)) * P(1);
            if (!DrainThenThin(*this, 20, 20, false))
                return false;
            break;
        case kSparkleOut:
            if (parentObject == nullptr) {
                End(*this);
                return false;
            }
            VelocityFromParams();
            objectValues[0] += vx * static_cast<float>(direction);
            objectValues[1] += vy;
            x = parentObject->x + objectValues[0];
            y = parentObject->y + objectValues[1];
            vx = vy = 0.0f;
            scaleX += 0.1f;
            if (!DrainThenThin(*this, 30, 20, false))
                return false;
            break;
        case kGrowthFlash:
            shared_objects::AddScale(*this, -0.05f);
            if (!DrainThenThin(*this, 128, 80, true))
                return false;
            break;
        case kGrowthRing:
            shared_objects::AddScale(*this, 0.5f);
            if (!DrainThenThin(*this, 30, 30, true))
                return false;
            break;
        default:
            break;
    }
    return true;
}

// ---- 821 ----

void TundrelObject::StartArcingBoulder() {
    skillIndex = kLobCard;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            VelocityFromParams();
            SpawnWith(*this, kArcingBoulder, x, y, shared_objects::kLayerBehind, {0.0f, 0.0f, 1.0f});
            break;
        case 2:
        case 3:
        case 7: {
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(25) * 0.01f;
            shared_objects::SetScale(*this, scale);
            objectValues[0] = 0.2f;
            break;
        }
        case 4: {
            rotationZ = P(0);
            const float scale = 1.0f + DiceF(25) * 0.01f;
            shared_objects::SetScale(*this, scale);
            objectValues[0] = DiceF(10) - 5.0f;
            break;
        }
        case 5:
        case 8:
            objectValues[0] = 0.2f;
            objectValues[1] = 0.4f;
            break;
        case 6:
            hitCounter = 1;
            VelocityFromParams();
            break;
        default:
            break;
    }
}

// Sequence 0: where it lands it breaks into seven thrown pieces, six rolling ones, one more thrown
// piece, its cloud and, from card 109's level 2, small rocks.
void TundrelObject::LandArcingBoulder() {
    PlayOwnerSound(kVoiceBoulderLanding);
    for (int i = 0; i < 7; ++i)
        ThrowBoulderPiece();
    for (int32_t a = 30; a < 360; a += 60) {
        const auto speed = static_cast<float>(Dice(5) + 10);
        SpawnWith(*this, kArcingBoulder, x, y, a > 180 ? shared_objects::kLayerBehind : 1,
                  {static_cast<float>(a), speed, 4.0f});
    }
    ThrowBoulderPiece();
    SpawnWith(*this, kArcingBoulder, x, y, 1, {0.0f, 0.0f, 5.0f});
    const int8_t level = ownerFighter != nullptr ? ownerFighter->skillLevels[kLobCard] : int8_t{0};
    for (const SmallRock& rock : kSmallRocks)
        if (level >= rock.level)
            SpawnWith(*this, kArcingBoulder, x, y, 1, {rock.angle, rock.speed, 6.0f});
    End(*this);
}

void TundrelObject::UpdateArcingBoulder() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            rotationZ -= 2.0f;
            if (ShatterIfOwnerHurt(1, 4, 4)) {
                End(*this);
                return;
            }
            if (FallBoulder(1, 5, 0.8f))
                LandArcingBoulder();
            return;
        case 6:
            if (ShatterIfOwnerHurt(0, 0, 4)) {
                End(*this);
                return;
            }
            FlySmallRock(3, 0.4f, 4);
            return;
        default:
            UpdateBoulderPiece(5);
            return;
    }
}

// ---- what the boulders 821 and 857 share ----

void TundrelObject::ThrowBoulderPiece() {
    const float angle = -DiceF(180);
    const auto speed = static_cast<float>(Dice(3) + 10);
    const auto offset = static_cast<float>(100 - Dice(200));
    SpawnWith(*this, action, x + offset, y, 1, {angle, speed, 3.0f});
}

void TundrelObject::BreakBoulderRock(int pieces) {
    for (int i = 0; i < pieces; ++i) {
        const float angle = -DiceF(180);
        const auto speed = static_cast<float>(Dice(3) + 5);
        const float dy = static_cast<float>(Dice(20) - 10);
        const float dx = static_cast<float>(Dice(20) - 10);
        SpawnWith(*this, action, x + dx, y + dy, 1, {angle, speed, 3.0f});
    }
}

bool TundrelObject::FallBoulder(int16_t clashes, int32_t dustEvery, float fall) {
    CheckGuardedCount(0);
    CheckClashCount(clashes);
    if (sequenceElapsed % dustEvery == 0)
        RaiseBoulderDust(100, 2.0f);
    vy -= fall;
    if (y + vy <= GetFloorHeight() && sequenceElapsed > 1)
        return true;
    StandardStep();
    return false;
}

void TundrelObject::FlySmallRock(int16_t grazes, float fall, int pieces) {
    CheckGuardedCount(grazes);
    CheckClashCount(1);
    if (hitCounter < 1) {
        BreakBoulderRock(pieces);
        End(*this);
        return;
    }
    if (sequenceElapsed % 10 == 0)
        RaiseBoulderDust(20, 7.0f);
    vy -= fall;
    if (y + vy <= GetFloorHeight() && sequenceElapsed > 1) {
        PlayOwnerSound(kVoiceBoulderLanding);
        SpawnWith(*this, action, x, y, 1, {0.0f, 0.0f, 8.0f});
        BreakBoulderRock(pieces);
        End(*this);
        return;
    }
    StandardStep();
}

void TundrelObject::RaiseBoulderDust(int32_t reach, float sequence) {
    const float angle = DiceF(360);
    const auto dy = static_cast<float>(Dice(static_cast<uint32_t>(2 * reach)) - reach);
    const auto dx = static_cast<float>(Dice(static_cast<uint32_t>(2 * reach)) - reach);
    SpawnWith(*this, action, x + dx, y + dy, 1, {angle, 0.0f, sequence});
}

void TundrelObject::UpdateBoulderPiece(int32_t thrownFadeFrom) {
    switch (sequenceIndex) {
        case 1:
            shared_objects::AddScale(*this, 0.2f);
            if (sequenceElapsed >= 3 && !ThinBy(15, 0))
                return;
            shared_objects::StepEndOnWrap(*this);
            return;
        case 2:
        case 3:
        case 7: {
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] = std::max(0.05f, objectValues[0] - 0.3f);
            const bool thrown = sequenceIndex == 3;
            vy -= thrown ? 0.2f : 0.1f;
            if (sequenceElapsed >= (thrown ? thrownFadeFrom : 30) && !ThinBy(15, 0))
                return;
            StandardStep();
            return;
        }
        case 4:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            objectValues[1] += 0.05f;
            shared_objects::AddScale(*this, 0.005f);
            P(1) = std::max(0.0f, P(1) - 0.25f);
            VelocityFromParams();
            vy += objectValues[1];
            if (!ThinBy(8, 0))
                return;
            x += vx * static_cast<float>(direction);
            y += vy * 0.2f;
            shared_objects::StepEndOnWrap(*this);
            return;
        case 5:
        case 8:
        case 10:
            scaleX += objectValues[0];
            objectValues[0] = std::max(0.05f, objectValues[0] - 0.2f);
            scaleY += objectValues[1];
            objectValues[1] = std::max(-0.025f, objectValues[1] - 0.1f);
            if (sequenceElapsed >= 10 && !ThinBy(15, 0))
                return;
            shared_objects::StepEndOnWrap(*this);
            return;
        default:
            shared_objects::StepEndOnWrap(*this);
            return;
    }
}
