// Tundrel's story barrage 910 (720), of the family of the arcing boulder 821: 9 the rolling
// launcher, which rolls along the ground and throws a boulder (0) up every 20 frames, steeper and
// faster the harder the battle; a boulder falls back and breaks where it lands into pieces (3
// thrown, 4 rolling), its impact cloud (5) and, from difficulty 1, four small rocks (6), which break
// in turn where they land or once their hits are spent (8 their cloud); 1 the launch flash, 2 and 7
// dust. Once he is beaten the launchers stop and the boulders and rocks break at once. No skill
// card scales it, and it has no off-stage rule but the launcher's.
//
// Fields: objectValues[0] the growth (or spin) of a piece, [1] its fall or its cloud's height
// growth.
#include "fighter/difficulty_table.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int32_t kVoiceLaunch = 23;
constexpr int16_t kLaunchedBoulder = 0;
constexpr int16_t kLauncher = 9;
constexpr int32_t kBarrageThrownFadeFrom = 10;

// A launched boulder by the difficulty: its angle 0..spread-1 - offset (no draw without a spread),
// its speed least + 0..4.9.
struct Launch {
    uint32_t spread;
    int32_t offset;
    float least;
};
constexpr Launch kLaunches[4] = {{0, 90, 10.0f}, {6, 93, 15.0f}, {10, 95, 20.0f}, {10, 95, 25.0f}};

// The small rocks a landing boulder throws from difficulty 1.
constexpr TundrelObject::Throw kRocks[4] = {{-50.0f, 12.0f}, {-70.0f, 13.0f}, {-110.0f, 13.0f}, {-130.0f, 12.0f}};

void SpawnBarrage(TundrelObject& o, int32_t layer, float p0, float p1, float sequence) {
    shared_objects::Spawn(o, kBarrage, o.x, o.y, o.direction, layer, p0, p1, sequence);
}

// The launcher rolls on and throws a boulder up every 20 frames; false when it ended.
bool RollLauncher(TundrelObject& o) {
    if (o.OwnerDown() || o.x < -100.0f || o.x > 1380.0f) {
        End(o);
        return false;
    }
    o.SetVelocityByAngle(0.0f, o.P(1));
    if (o.sequenceElapsed % 20 == 0) {
        const Launch& launch = AtDifficulty(kLaunches);
        const int32_t drawn = launch.spread > 0 ? Dice(launch.spread) : 0;
        const auto angle = static_cast<float>(drawn - launch.offset);
        const float speed = DiceF(50) * 0.1f + launch.least;
        SpawnBarrage(o, 1, angle, speed, kLaunchedBoulder);
        o.PlayOwnerSound(kVoiceLaunch);
        o.ShakeCamera(3.0f);
    }
    o.x += o.vx * static_cast<float>(o.direction);
    return shared_objects::StepEndOnWrap(o);
}

}  // namespace

void TundrelObject::StartBarrage() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s == kLaunchedBoulder) {
        hitCounter = 1;
        VelocityFromParams();
        SpawnBarrage(*this, shared_objects::kLayerBehind, 0.0f, 0.0f, 1.0f);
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
    if (s == 5 || s == 8) {
        objectValues[0] = 0.2f;
        objectValues[1] = 0.4f;
    }
    if (s == kSmallRock) {
        hitCounter = 1;
        VelocityFromParams();
    }
}

// A boulder lands into four thrown pieces, three rolling ones, one more thrown piece, its cloud and,
// from difficulty 1, the small rocks.
void TundrelObject::LandBarrageBoulder() {
    PlayOwnerSound(kVoiceBoulderLanding);
    for (int i = 0; i < 4; ++i)
        ThrowBoulderPiece();
    for (int32_t a = 30; a <= 150; a += 60) {
        const auto speed = static_cast<float>(Dice(5) + 10);
        SpawnBarrage(*this, 1, static_cast<float>(a), speed, 4.0f);
    }
    ThrowBoulderPiece();
    SpawnBarrage(*this, 1, 0.0f, 0.0f, 5.0f);
    if (StoryDifficulty() >= 1)
        for (const Throw& rock : kRocks)
            SpawnBarrage(*this, 1, rock.angle, rock.speed, static_cast<float>(kSmallRock));
    End(*this);
}

void TundrelObject::UpdateBarrage() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case kLauncher:
            RollLauncher(*this);
            return;
        case kLaunchedBoulder:
            rotationZ -= 2.0f;
            if (OwnerDown()) {
                for (int i = 0; i < 5; ++i)
                    ThrowBoulderPiece();
                End(*this);
                return;
            }
            if (FallBoulder(0, 10, 0.8f))
                LandBarrageBoulder();
            return;
        case kSmallRock:
            if (OwnerDown()) {
                BreakBoulderRock(3);
                End(*this);
                return;
            }
            FlySmallRock(5, 0.5f, 3);
            return;
        default:
            UpdateBoulderPiece(kBarrageThrownFadeFrom);
            return;
    }
}
