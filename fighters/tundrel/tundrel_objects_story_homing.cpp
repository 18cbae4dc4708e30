// Tundrel's homing story objects:
//   921 the shock waves of the story giant's strikes (730): 0 the wave, which steers toward the
//       opponent the harder the battle (straight at the easiest), leaves the shock wave's rings (1),
//       flashes (2) and puffs (3) behind it every fifth frame, and lasts P3 frames unless he is
//       beaten first; 4 a shot flying straight, bursting (5) where it hits or once he is beaten.
//   930 the orbs of the chase (740): 0 and 2 rising motes, 1 a glow, 3 a mote emitter, 4 the
//       hunting orb, which appears, drifts straight at the opponent and bursts on contact, when he
//       is beaten, or after a hunt of 120..300 frames by the difficulty.
//
// Fields: 930 objectCounters[0] the glow's and the orb's state, [1] the frames the orb hunted;
// objectValues[0] the glow's and the motes' spin.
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

// 921's sequences: the steering wave and the straight shot.
constexpr int16_t kSteeringWave = 0;
constexpr int16_t kStraightShot = 4;

// 930's sequences and the orb's states.
constexpr int16_t kOrbGlow = 1;
constexpr int16_t kMote = 2;
constexpr int16_t kMoteEmitter = 3;
constexpr int16_t kHunter = 4;
enum OrbState : int16_t { kAppearing = 0, kHunting = 1, kBursting = 2 };

// The wave's turn toward the opponent by the difficulty (none at the easiest).
constexpr float kWaveTurn[4] = {0.0f, 0.3f, 0.6f, 1.0f};
// How long an orb hunts by the difficulty.
constexpr int16_t kHuntFrames[4] = {120, 180, 240, 300};

// 921, sequence 0; false when it ended.
bool RunHomingWave(TundrelObject& o) {
    const float turn = AtDifficulty(kWaveTurn);
    if (turn > 0.0f) {
        o.SteerTowardOpponent(0.0f, turn, 100.0f);
        o.VelocityFromParams();
    }
    if (o.OwnerDown()) {
        End(o);
        return false;
    }
    if (o.sequenceElapsed % 5 == 0) {
        shared_objects::Spawn(o, kHomingWave, o.x, o.y, o.direction, 1, 0.0f, 0.0f, 1.0f);
        shared_objects::Spawn(o, kHomingWave, o.x, o.y, o.direction, 1, 0.0f, 0.0f, 2.0f);
    }
    if (static_cast<float>(o.sequenceElapsed) >= o.P(3)) {
        End(o);
        return false;
    }
    return true;
}

void Burst(TundrelObject& o) {
    shared_objects::MultiplyScale(o, 2.0f);
    o.objectCounters[0] = kBursting;
    shared_objects::SetAlpha(o, 255);
    o.hitCounter = 0;
}

// 930, sequence 4: it appears, hunts and bursts; false when it ended.
bool RunHuntingOrb(TundrelObject& o) {
    int16_t& state = o.objectCounters[0];
    switch (state) {
        case kAppearing: {
            if (o.OwnerDown()) {
                Burst(o);
                break;
            }
            shared_objects::AddScale(o, -0.02f);
            const int32_t alpha = shared_objects::Alpha(o);
            if (alpha < 252) {
                shared_objects::SetAlpha(o, alpha + 3);
            } else {
                shared_objects::SetAlpha(o, 255);
                state = kHunting;
                o.hitCounter = 1;
            }
            break;
        }
        case kHunting:
            if (o.OwnerDown() || o.hitResult != 0) {
                Burst(o);
                break;
            }
            o.P(1) = 0.1f;
            o.SteerTowardOpponent(0.0f, 360.0f, 100.0f);
            o.VelocityFromParams();
            if (++o.objectCounters[1] >= AtDifficulty(kHuntFrames))
                Burst(o);
            break;
        default:
            shared_objects::MultiplyScale(o, 0.9f);
            return o.ThinBy(10, 0);
    }
    return true;
}

}  // namespace

// ---- 921 ----

void TundrelObject::StartHomingWave() {
    hitCounter = 1;
    rotationZ = P(0);
    VelocityFromParams();
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            StartWavePiece(kWaveRing, kHomingWave);
            break;
        case 2:
            StartWavePiece(kWaveFlash, kHomingWave);
            break;
        case 3:
            StartWavePiece(kWavePuff, kHomingWave);
            break;
        case kStraightShot: {
            const float scale = 0.85f + DiceF(30) * 0.01f;
            shared_objects::SetScale(*this, scale);
            break;
        }
        default:
            break;
    }
}

void TundrelObject::UpdateHomingWave() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case kSteeringWave:
            if (!RunHomingWave(*this))
                return;
            break;
        case 1:
            UpdateWavePiece(kWaveRing);
            break;
        case 2:
            UpdateWavePiece(kWaveFlash);
            break;
        case 3:
            UpdateWavePiece(kWavePuff);
            break;
        case kStraightShot:
            CheckGuardedCount(5);
            // As his other story shots, it stops once he is beaten: it must not strike the winner.
            if (hitResult != 0 || OwnerDown()) {
                NextSequence();
                vx = 0.0f;
                vy = 1.0f;
            }
            break;
        default:
            shared_objects::MultiplyScale(*this, 0.92f);
            FadeBy(10, kABG);
            break;
    }
    if (!shared_objects::Ended(*this) && StayOnStage())
        StandardStep();
}

// ---- 930 ----

void TundrelObject::StartHuntingOrb() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kOrbGlow: {
            objectValues[0] = DiceF(60) * 0.1f - 3.0f;
            const float scale = 1.0f + DiceF(75) * 0.01f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            break;
        }
        case kMote: {
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(50) * 0.01f;
            shared_objects::SetScale(*this, scale);
            objectValues[0] = static_cast<float>(Dice(10) - 5);
            break;
        }
        case kHunter:
            shared_objects::SetScale(*this, 3.0f);
            shared_objects::SetAlpha(*this, 0);
            break;
        default:
            break;
    }
}

void TundrelObject::UpdateHuntingOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case kMote:
            RiseAsSpark(true);
            return;
        case kOrbGlow:
            // It thins "afterwards": from the frame after the one that ended its brightening.
            if (objectCounters[0] == 0) {
                const int32_t alpha = shared_objects::Alpha(*this);
                if (alpha < 221) {
                    shared_objects::SetAlpha(*this, alpha + 35);
                } else {
                    shared_objects::SetAlpha(*this, 255);
                    objectCounters[0] = 1;
                }
            } else if (!ThinBy(4, 0)) {
                return;
            }
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            shared_objects::StepEndOnWrap(*this);
            return;
        case kMoteEmitter:
            if (sequenceElapsed % 3 == 0) {
                const int32_t angle = Dice(360);
                const auto speed = static_cast<float>(Dice(7) + 3);
                const auto back = static_cast<float>(-angle);
                shared_objects::Spawn(*this, kHuntingOrb, x + CosDeg(back) * speed * 5.0f,
                                      y + SinDeg(back) * speed * 5.0f, direction, 1, static_cast<float>(angle), speed,
                                      kMote);
            }
            VelocityFromParams();
            P(1) *= 0.96f;
            if (sequenceElapsed > 44) {
                End(*this);
                return;
            }
            break;
        case kHunter:
            if (!RunHuntingOrb(*this))
                return;
            break;
        default:
            break;
    }
    StandardStep();
}
