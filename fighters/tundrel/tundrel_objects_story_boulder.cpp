// Tundrel's final story boulder 940 (the slam 751), a form of the boulder 815 of its own:
//   7, 8, 9 the boulder held above him (small, medium, large by the difficulty), which grows
//       slowly, draws sparkles in (10), flings some out (11) and sends rings of shots (17) that
//       converge on it from 1800 away; thrown (0, 1, 2) at the opponent when he swings, it hits
//       every 10 frames, leaves dust (5) and bursts on the floor or at the stage's sides into a
//       ground shock wave (14) that swells and hits every 5 frames for a time by its size, a flash
//       (15), a glow (16) and pieces (4);
//   18 the aura above him while he holds it; 3, 6, 12, 13 as the boulder's.
// Once he is beaten the held boulder, the converging shots and the ground wave stop and the thrown
// boulder fades harmlessly.
//
// Fields: objectCounters[0] the state (thrown: 1 once fading; wave: 1 once stopped; glow: 1 once
// lit; shot: 1 once stopped; aura: 1 thrown, 2 let go), [1] the frames since the last hit;
// objectValues[0] the ring's turn (held), the growth (wave, glow), [0] and [1] the flung sparkle's
// offset.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int16_t kSlam = 751;

// The burst's ground wave, flash and glow, the converging shots and the aura.
constexpr int16_t kBurstWave = 14;
constexpr int16_t kBurstFlash = 15;
constexpr int16_t kBurstGlow = 16;
constexpr int16_t kConvergingShot = 17;
constexpr int16_t kAura = 18;

bool OwnerInSlam(const TundrelObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->action == kSlam;
}

// He swings the boulder: his slam past the first frame of its sequence 2.
bool OwnerThrows(const TundrelObject& o) {
    return OwnerInSlam(o) && o.ownerFighter->sequenceIndex == 2 && o.ownerFighter->frameIndex > 0;
}

void AboveHim(TundrelObject& o) {
    const CharacterEx& owner = *o.ownerFighter;
    o.x = owner.x - 10.0f * static_cast<float>(owner.direction);
    o.y = owner.y + 250.0f;
}

// The ring of converging shots of a held boulder: how many, by its size and the difficulty.
int ShotsInRing(int16_t held) {
    if (held != TundrelObject::kHeldSmall)
        return held == TundrelObject::kHeldMedium ? 5 : 6;
    const int32_t d = StoryDifficulty();
    return d == 0 ? 3 : d == 1 ? 4 : 0;
}

// The thrown boulder by its size: its speed, its dust's reach and its ground wave's time.
struct Thrown {
    float speed;
    int32_t dustReach;
    float waveFrames;
};
constexpr Thrown kThrown[3] = {{7.0f, 50, 90.0f}, {8.5f, 100, 180.0f}, {10.0f, 150, 210.0f}};

// A hit, then another once `every` frames have passed.
void HitEvery(TundrelObject& o, int16_t every) {
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    if (o.hitResult == 0 || ++o.objectCounters[1] < every)
        return;
    o.objectCounters[1] = 0;
    o.hitResult = 0;
    o.hitCounter = 1;
}

void SpawnFinalBoulder(TundrelObject& o, float atX, float atY, float p0, float p1, float sequence, float p3) {
    const float params[4] = {p0, p1, sequence, p3};
    o.CreateObject(kFinalBoulder, atX, atY, o.direction, 1, params, 4);
}

void SpawnFinalBoulderChild(TundrelObject& o, float atX, float atY, float p0, float p1, float sequence) {
    const float params[3] = {p0, p1, sequence};
    o.CreateChildObject(kFinalBoulder, atX, atY, o.direction, 1, params, 3);
}

// Sequences 7..9; false when it ended.
bool HoldBoulder(TundrelObject& o) {
    if (o.OwnerDown() || !OwnerInSlam(o)) {
        End(o);
        return false;
    }
    shared_objects::AddScale(o, 0.005f);
    AboveHim(o);
    const int16_t held = o.sequenceIndex;
    const int32_t t = o.sequenceElapsed;
    if (t % 2 == 0) {
        const float angle = DiceF(360);
        const auto reach = static_cast<float>(held == TundrelObject::kHeldMedium ? Dice(300) + 200 : Dice(200) + 50);
        SpawnFinalBoulderChild(o, o.x, o.y, angle, reach, TundrelObject::kSparkleIn);
    }
    const int shots = ShotsInRing(held);
    if (t % 4 == 0 && shots > 0) {
        const float step = 360.0f / static_cast<float>(shots);
        for (int k = 0; k < shots; ++k) {
            const float a = static_cast<float>(k) * step + o.objectValues[0];
            SpawnFinalBoulderChild(o, o.x + static_cast<float>(o.direction) * 1800.0f * CosDeg(180.0f - a),
                                   o.y + 1800.0f * SinDeg(180.0f - a), a, 30.0f, kConvergingShot);
        }
        o.objectValues[0] += 3.0f;
    }
    if (t % 8 == 0)
        SpawnFinalBoulderChild(o, o.x, o.y, DiceF(360), 15.0f, TundrelObject::kSparkleOut);
    if (OwnerThrows(o)) {
        const int16_t thrown = static_cast<int16_t>(held - TundrelObject::kHeldSmall);
        float angle = 0.0f;
        if (o.target != nullptr)
            angle = -Atan2Deg(o.target->y + 100.0f - o.y, (o.target->x - o.x) * static_cast<float>(o.direction));
        SpawnFinalBoulder(o, o.x, o.y, angle, kThrown[thrown].speed, static_cast<float>(thrown), 0.0f);
        o.PlayOwnerSound(kVoiceBoulderThrow);
        End(o);
        return false;
    }
    return true;
}

// Sequences 0..2 bursting where they land or at the stage's sides.
void BurstBoulder(TundrelObject& o) {
    const int16_t size = o.sequenceIndex;
    o.ShakeCamera(4.0f);
    o.PlayOwnerSound(kVoiceBoulderBurst);
    float waveFrames = kThrown[size].waveFrames;
    if (size == 0 && BattleStateInstance.difficulty == 1)
        waveFrames = 150.0f;
    SpawnFinalBoulder(o, o.x, o.y, 0.0f, 0.0f, kBurstWave, waveFrames);
    SpawnFinalBoulder(o, o.x, o.y, 0.0f, 0.0f, kBurstFlash, 1.0f);
    SpawnFinalBoulder(o, o.x, o.y, 0.0f, 0.0f, kBurstGlow, 1.0f);
    for (int k = 0; k < 6; ++k) {
        const auto angle = static_cast<float>(k * 60 - 20 + Dice(40));
        const auto speed = static_cast<float>(Dice(20) + 10);
        SpawnFinalBoulder(o, o.x, o.y, angle, speed, 4.0f, 1.0f);
    }
    End(o);
}

// Sequences 0..2; false when it ended or does nothing more this frame.
bool FlyBoulder(TundrelObject& o) {
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1460.0f || o.y < -100.0f) {
        End(o);
        return false;
    }
    o.rotationZ += 40.0f;
    int16_t& fading = o.objectCounters[0];
    if (fading == 0 && o.OwnerDown()) {
        fading = 1;
        return false;
    }
    if (fading == 1) {
        o.hitCounter = 0;
        shared_objects::MultiplyScale(o, 0.99f);
        if (!o.ThinBy(6, 0))
            return false;
        shared_objects::DarkenColour(o, 0, 5, 5);
    } else {
        if (o.sequenceElapsed % 4 == 0) {
            const int32_t reach = kThrown[o.sequenceIndex].dustReach;
            const auto dy = static_cast<float>(Dice(static_cast<uint32_t>(2 * reach)) - reach);
            const auto dx = static_cast<float>(Dice(static_cast<uint32_t>(2 * reach)) - reach);
            SpawnFinalBoulder(o, o.x + dx, o.y + dy, 0.0f, 0.0f, 5.0f, 1.0f);
        }
        HitEvery(o, 10);
    }
    if (o.y <= o.GetFloorHeight() || o.x < 0.0f || o.x > 1280.0f) {
        BurstBoulder(o);
        return false;
    }
    return true;
}

// Sequence 14; false when it ended.
bool SpreadGroundWave(TundrelObject& o) {
    int16_t& stopped = o.objectCounters[0];
    if (o.OwnerDown())
        stopped = 1;
    if (stopped == 1) {
        o.hitCounter = 0;
        return o.ThinBy(5, TundrelObject::kABG);
    }
    o.vy = std::min(o.vy, 0.0f);
    shared_objects::AddScale(o, o.objectValues[0] + 0.005f);
    o.objectValues[0] *= 0.85f;
    o.SetExtraHitBox(TruncToInt(-130.0f * o.scaleX), TruncToInt(130.0f * o.scaleY), TruncToInt(130.0f * o.scaleX),
                     TruncToInt(-130.0f * o.scaleY), 0, 0, 0);
    HitEvery(o, 5);
    if (static_cast<float>(o.sequenceElapsed) >= o.P(3))
        stopped = 1;
    return true;
}

// Sequence 17; false when it ended.
// It shrinks and thins "from then on": already in the frame it stops.
bool ConvergeShot(TundrelObject& o) {
    int16_t& stopped = o.objectCounters[0];
    if (stopped == 0) {
        const bool flies = o.hitResult == 0 && o.ownerFighter != nullptr && o.ownerFighter->life > 0 &&
                           o.parentObject != nullptr && o.sequenceElapsed < 55;
        if (flies)
            return true;
        stopped = 1;
        shared_objects::MultiplyScale(o, 2.0f);
        o.vx = o.vy = 0.0f;
        o.hitCounter = 0;
    }
    shared_objects::MultiplyScale(o, 0.9f);
    return o.ThinBy(10, TundrelObject::kABG);
}

// Sequence 18; false when it ended.
bool FollowAura(TundrelObject& o) {
    o.rotationZ -= 20.0f;
    int16_t& state = o.objectCounters[0];
    if (state == 1)
        return o.ThinBy(10, 0);
    if (state == 2) {
        shared_objects::AddScale(o, 0.1f);
        return o.ThinBy(5, 0);
    }
    if (o.ownerFighter == nullptr) {
        End(o);
        return false;
    }
    if (o.OwnerDown() || !OwnerInSlam(o))
        state = 2;
    o.scaleX = std::min(1.0f, o.scaleX + 0.1f);
    o.scaleY = o.scaleX;
    AboveHim(o);
    if (OwnerThrows(o))
        state = 1;
    return true;
}

}  // namespace

void TundrelObject::StartFinalBoulder() {
    rotationZ = P(0);
    VelocityFromParams();
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
            hitCounter = 1;
            break;
        case 4:
        case 5:
            StartBoulderDecoration();
            break;
        case kSparkleIn: {
            const float scale = 0.5f + DiceF(15) * 0.1f;
            StartBoulderDecoration();
            shared_objects::SetScale(*this, scale);
            break;
        }
        case kBurstWave:
            hitCounter = 1;
            objectValues[0] = 0.55f;
            shared_objects::SetScale(*this, 0.1f);
            break;
        case kBurstGlow:
            shared_objects::SetAlpha(*this, 0);
            objectValues[0] = 0.4f;
            shared_objects::SetScale(*this, 0.1f);
            break;
        case kConvergingShot:
            hitCounter = 1;
            scaleX = 2.0f;
            break;
        case kAura:
            shared_objects::SetScale(*this, 0.1f);
            break;
        default:
            break;
    }
}

void TundrelObject::UpdateFinalBoulder() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    bool goesOn = true;
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
            goesOn = FlyBoulder(*this);
            break;
        case kHeldSmall:
        case kHeldMedium:
        case 9:
            goesOn = HoldBoulder(*this);
            break;
        case kBurstWave:
            goesOn = SpreadGroundWave(*this);
            break;
        case kBurstFlash:
            shared_objects::AddScale(*this, 0.75f);
            goesOn = ThinBy(10, kABG);
            break;
        case kBurstGlow:
            // It thins "afterwards": from the frame after the one that ended its brightening.
            if (objectCounters[0] == 0) {
                shared_objects::AddScale(*this, objectValues[0]);
                objectValues[0] *= 0.9f;
                const int32_t alpha = shared_objects::Alpha(*this);
                if (alpha < 245) {
                    shared_objects::SetAlpha(*this, alpha + 10);
                } else {
                    shared_objects::SetAlpha(*this, 255);
                    objectCounters[0] = 1;
                }
            } else {
                goesOn = ThinBy(5, 0);
            }
            break;
        case kConvergingShot:
            goesOn = ConvergeShot(*this);
            break;
        case kAura:
            goesOn = FollowAura(*this);
            break;
        default:
            goesOn = UpdateBoulderDecoration();
            break;
    }
    if (goesOn)
        StandardStep();
}
