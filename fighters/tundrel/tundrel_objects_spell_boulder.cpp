// Tundrel's great boulder 857 (spell card 607), of the family of the arcing boulder 821: 0 the
// great boulder, which lands into pieces, its impact cloud (5) and four second boulders (9); each
// of these lands into pieces, its cloud (10) and four rocks (6), which break where they land or
// once their hits are spent (their cloud 8). The pieces, dust (2, 7) and clouds are 821's, the
// thrown pieces fading from frame 30. No skill card scales it, and it has no off-stage rule.
//
// Fields: objectValues[0] the growth (or spin) of a piece, [1] its fall or its cloud's height
// growth.
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int16_t kFirstBoulder = 0;
constexpr int16_t kSecondBoulder = 9;
constexpr int32_t kThrownFadeFrom = 30;

// What a boulder leaves where it lands: its cloud's sequence and the four boulders or rocks it
// throws (angle, speed, sequence).
struct Landing {
    float cloud;
    float thrownSequence;
    TundrelObject::Throw thrown[4];
};
constexpr Landing kFirstLanding{5.0f, 9.0f, {{-80.0f, 22.0f}, {-100.0f, 22.0f}, {-60.0f, 22.0f}, {-120.0f, 22.0f}}};
constexpr Landing kSecondLanding{10.0f, 6.0f, {{-70.0f, 10.0f}, {-80.0f, 11.0f}, {-100.0f, 11.0f}, {-110.0f, 10.0f}}};

void SpawnGreatBoulder(TundrelObject& o, float atX, float atY, int32_t layer, float p0, float p1, float sequence) {
    shared_objects::Spawn(o, kGreatBoulder, atX, atY, o.direction, layer, p0, p1, sequence);
}

}  // namespace

void TundrelObject::StartGreatBoulder() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == kFirstBoulder || s == kSecondBoulder) {
        hitCounter = 1;
        VelocityFromParams();
        SpawnGreatBoulder(*this, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 1.0f);
        if (s == kSecondBoulder) {
            vx *= 0.6f;
            vy *= 0.8f;
        }
    }
    if (s == kSmallRock) {
        hitCounter = 1;
        VelocityFromParams();
        vx *= 0.6f;
        vy *= 0.8f;
    }
    if (s == 2 || s == 3 || s == 8) {
        rotationZ = P(0);
        const float scale = 1.0f + DiceF(25) * 0.01f;
        shared_objects::SetScale(*this, scale);
        objectValues[0] = 0.2f;
    }
    if (s == 4) {
        rotationZ = P(0);
        const float scale = 1.0f + DiceF(25) * 0.01f;
        shared_objects::SetScale(*this, scale);
        objectValues[0] = DiceF(10) - 5.0f;
    }
    if (s == 5 || s == 8 || s == 10) {
        objectValues[0] = 0.2f;
        objectValues[1] = 0.4f;
    }
}

// A boulder lands into seven thrown pieces, six rolling ones, one more thrown piece, its cloud and
// the four it throws.
void TundrelObject::LandGreatBoulder() {
    const Landing& landing = sequenceIndex == kFirstBoulder ? kFirstLanding : kSecondLanding;
    PlayOwnerSound(kVoiceBoulderLanding);
    for (int i = 0; i < 7; ++i)
        ThrowBoulderPiece();
    for (int32_t a = 30; a < 360; a += 60) {
        const auto speed = static_cast<float>(Dice(5) + 10);
        SpawnGreatBoulder(*this, x, y, a > 180 ? shared_objects::kLayerBehind : 1, static_cast<float>(a), speed, 4.0f);
    }
    ThrowBoulderPiece();
    SpawnGreatBoulder(*this, x, y, 1, 0.0f, 0.0f, landing.cloud);
    for (const Throw& thrown : landing.thrown)
        SpawnGreatBoulder(*this, x, y, 1, thrown.angle, thrown.speed, landing.thrownSequence);
    End(*this);
}

void TundrelObject::UpdateGreatBoulder() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case kFirstBoulder:
        case kSecondBoulder:
            rotationZ -= 2.0f;
            if (FallBoulder(5, 5, sequenceIndex == kFirstBoulder ? 0.8f : 0.35f))
                LandGreatBoulder();
            return;
        case kSmallRock:
            FlySmallRock(3, 0.15f, 4);
            return;
        default:
            UpdateBoulderPiece(kThrownFadeFrom);
            return;
    }
}
