// The strikers of Nimbel's spell cards 208 and 209:
// - 858 (card 208), the striker the player steers with Nimbel's stick while he holds the card's
//   stance, attacking with A, B and C and chaining its attacks when they connect: 0 and 1 free
//   (slow, fast), 2 the lunge (A), 3-5 the thrust (A forward), 6-8 spin, dive and drift (A down),
//   9-10 the rising spin (A up), 11-12 bullets (B), 13-14 the beam (C), 15 knocked away (also when
//   the stance ends, with a burst), 16 home; its pieces: 20 tether, 21 streak, 22 trail, 23 glow,
//   24 companion, 26 bullet, 33 charger, 34 beam, 35 burst ring, 36 burst flare, 37 burst core;
// - 859 (card 209): what a placed striker (1 spinning, 2 throwing sparks, 3 knocked away) and its
//   tether (4, hitting along its whole length) become while Nimbel holds sequence 1 of the card;
//   5 the glow of a spinning striker, 6 a spark.
//
// 858: W0 the lunge's landed hits, the rising spin's frames since a hit, the shots fired and the
// beam's and charger's state; W1 the current attack connected (the beam: frames since a hit); W3
// the follow-ups made since the striker was last free; F2 the aim; F4 the rising spin's forward
// share. 859: W0 the frames since a hit, and the glow's state.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kSteered = 858;
constexpr int16_t kSparkle = 800;

constexpr int16_t kSteeredSlow = 0;
constexpr int16_t kSteeredFast = 1;
constexpr int16_t kSteeredLunge = 2;
constexpr int16_t kSteeredWindUp = 3;
constexpr int16_t kSteeredThrust = 4;
constexpr int16_t kSteeredThrustEnd = 5;
constexpr int16_t kSteeredSpin = 6;
constexpr int16_t kSteeredDive = 7;
constexpr int16_t kSteeredDrift = 8;
constexpr int16_t kSteeredCrouch = 9;
constexpr int16_t kSteeredRise = 10;
constexpr int16_t kSteeredAim = 11;
constexpr int16_t kSteeredShoot = 12;
constexpr int16_t kSteeredBeamAim = 13;
constexpr int16_t kSteeredBeamFire = 14;
constexpr int16_t kSteeredKnockedAway = 15;
constexpr int16_t kSteeredHome = 16;
constexpr int16_t kSteeredLastOfStriker = 19;
constexpr int16_t kSteeredTether = 20;
constexpr int16_t kSteeredStreak = 21;
constexpr int16_t kSteeredTrail = 22;
constexpr int16_t kSteeredGlow = 23;
constexpr int16_t kSteeredCompanion = 24;
constexpr int16_t kSteeredBullet = 26;
constexpr int16_t kSteeredLastBullet = 32;
constexpr int16_t kSteeredCharger = 33;
constexpr int16_t kSteeredBeam = 34;
constexpr int16_t kSteeredBurstRing = 35;
constexpr int16_t kSteeredBurstFlare = 36;
constexpr int16_t kSteeredBurstCore = 37;

// ---- The input as the striker reads it from Nimbel ----

struct Stick {
    int forward;  // 1 forward, -1 back, 0 neutral (in the striker's facing)
    int up;       // 1 up, -1 down, 0 neutral
};

Stick ReadStick(const NimbelObject& o) {
    const Nimbel* n = o.fighter;
    if (n == nullptr)
        return {0, 0};
    const int x = n->stickX * o.direction;
    return {x > 0 ? 1 : x < 0 ? -1 : 0, n->stickY < 0 ? 1 : n->stickY > 0 ? -1 : 0};
}

bool Pressed(const NimbelObject& o, int button) {
    const Nimbel* n = o.fighter;
    return n != nullptr && n->buttons[button] >= 1 && n->buttons[button] <= 3;
}

// The attack a served input leads to, with what it sets.
void BeginAttack(NimbelObject& o, int16_t sequence) {
    o.objectCounters[0] = 0;
    switch (sequence) {
        case kSteeredCrouch:
            o.hitCounter = 4;
            o.vx = 0.0f;
            o.vy = 0.0f;
            break;
        case kSteeredAim:
        case kSteeredBeamAim:
            o.hitCounter = 0;
            break;
        default:
            o.hitCounter = 1;
            break;
    }
    o.SetSequence(sequence);
}

// Which A inputs a sequence accepts; forward, down and up as the free table reads them.
struct AInputs {
    bool neutral;
    bool forwardOrBack;  // back turns the striker first
    bool forward;        // forward only (the free table)
    bool down;           // down or forward-down
    bool backDown;
    bool up;             // up: F4 kept (the free table: F4 0)
    bool upForward;      // forward-up or back-up: F4 1
};

// Serves an A input the table accepts; true when served (the frame ends).
bool ServeA(NimbelObject& o, const AInputs& accepted, bool free) {
    if (!Pressed(o, kButtonA))
        return false;
    const Stick s = ReadStick(o);
    int16_t target = -1;
    if (s.forward == 0 && s.up == 0) {
        if (accepted.neutral)
            target = kSteeredLunge;
    } else if (s.up == 0) {
        if (accepted.forwardOrBack || (accepted.forward && s.forward > 0))
            target = kSteeredWindUp;
    } else if (s.up < 0) {
        if ((s.forward >= 0 && accepted.down) || (s.forward < 0 && accepted.backDown))
            target = kSteeredSpin;
    } else if (s.forward == 0) {
        if (accepted.up) {
            if (free)
                o.objectValues[4] = 0.0f;
            target = kSteeredCrouch;
        }
    } else if (accepted.upForward) {
        o.objectValues[4] = 1.0f;
        target = kSteeredCrouch;
    }
    if (target < 0)
        return false;
    if (s.forward < 0)
        o.direction = static_cast<int8_t>(-o.direction);
    BeginAttack(o, target);
    return true;
}

// B then C, when allowed; true when served.
bool ServeBC(NimbelObject& o, bool allowB, bool allowC) {
    if (allowB && Pressed(o, kButtonB)) {
        BeginAttack(o, kSteeredAim);
        return true;
    }
    if (allowC && Pressed(o, kButtonC)) {
        BeginAttack(o, kSteeredBeamAim);
        return true;
    }
    return false;
}

// The follow-ups out of an attack sequence; true when one was served.
bool FollowUp(NimbelObject& o) {
    const bool hit = o.hitResult != 0;
    const bool connected = o.objectCounters[1] == 1;
    const bool fresh = o.objectCounters[3] <= 1;
    const int16_t s = o.sequenceIndex;
    AInputs a{};
    bool bc = false;
    bool counts = false;
    switch (s) {
        case kSteeredLunge:
            if (connected)
                a = {false, true, false, true, true, true, true};
            bc = connected;
            break;
        case kSteeredWindUp:
        case kSteeredThrust:
        case kSteeredThrustEnd:
            if (hit && fresh)
                a = {false, false, false, true, true, true, true};
            bc = hit;
            counts = true;
            break;
        case kSteeredDive:
            if (hit && fresh)
                a = {false, true, false, false, false, true, true};
            bc = hit;
            counts = true;
            break;
        case kSteeredDrift:
            bc = hit;
            break;
        case kSteeredRise:
            if (connected && fresh)
                a = {false, true, false, true, true, false, false};
            bc = connected;
            counts = true;
            break;
        case kSteeredShoot:
            return o.sequenceElapsed >= 18 && ServeBC(o, false, true);
        default:
            return false;
    }
    const int16_t before = o.objectCounters[3];
    if (!ServeA(o, a, false) && !ServeBC(o, bc, bc))
        return false;
    if (counts)
        o.objectCounters[3] = static_cast<int16_t>(before + 1);
    return true;
}

// x speed and y speed toward the stick by 1 a frame up to `limit`, 0 with the stick neutral.
void SteerSlowly(NimbelObject& o, float limit) {
    const Stick s = ReadStick(o);
    o.vx = s.forward > 0 ? std::min(o.vx + 1.0f, limit) : s.forward < 0 ? std::max(o.vx - 1.0f, -limit) : 0.0f;
    o.vy = s.up > 0 ? std::min(o.vy + 1.0f, limit) : s.up < 0 ? std::max(o.vy - 1.0f, -limit) : 0.0f;
}

// y speed toward 0 by `step`, stopping at 0.
void SettleY(NimbelObject& o, float step) {
    o.vy = o.vy > 0.0f ? std::max(o.vy - step, 0.0f) : std::min(o.vy + step, 0.0f);
}

// The striker's move: along its facing, kept on the stage.
void SteeredMove(NimbelObject& o) {
    o.x += Dir(o) * o.vx;
    o.y += o.vy;
    o.y = std::max(o.y, 0.0f);
    o.x = std::clamp(o.x, 20.0f, 1260.0f);
}

// Returns false when the frame ends.
bool FreeStep(NimbelObject& o) {
    const Nimbel* n = o.fighter;
    o.objectCounters[3] = 0;
    const int stickX = n != nullptr ? n->stickX : 0;
    if ((stickX > 0 && o.direction < 0) || (stickX < 0 && o.direction > 0)) {
        o.direction = static_cast<int8_t>(-o.direction);
        o.vx = -o.vx;
    }
    const Stick s = ReadStick(o);
    o.vx = s.forward > 0 ? std::min(o.vx + 2.0f, 10.0f) : std::max(o.vx - 2.0f, 0.0f);
    if (s.up > 0)
        o.vy = std::min(o.vy + 2.0f, 10.0f);
    else if (s.up < 0)
        o.vy = std::max(o.vy - 2.0f, -10.0f);
    else
        SettleY(o, 2.0f);
    if (o.sequenceIndex == kSteeredSlow && o.vx > 5.0f)
        o.SetSequence(kSteeredFast);
    else if (o.sequenceIndex == kSteeredFast && o.vx < 5.0f)
        o.SetSequence(kSteeredSlow);
    constexpr AInputs kFreeA = {true, false, true, true, false, true, true};
    if (ServeA(o, kFreeA, true) || ServeBC(o, true, true))
        return false;
    SteeredMove(o);
    return true;
}

void Shoot(NimbelObject& o) {
    o.OwnerSound(0);
    ++o.objectCounters[0];
    const Character* opponent = o.target;
    const float aim =
        opponent != nullptr ? -Atan2Deg(opponent->y + 100.0f - o.y, Dir(o) * (opponent->x - o.x)) : 0.0f;
    o.objectValues[2] = std::clamp(aim, -30.0f, 30.0f);
    const float b = o.objectValues[2] + DiceF(20) - 10.0f;
    o.Make(kSteered, o.AheadXOf(20.0f), o.y + 5.0f, o.direction, NimbelObject::kFront, b, 20.0f, kSteeredBullet);
    o.Make(kSparkle, o.AheadXOf(20.0f), o.y + 5.0f, o.direction, NimbelObject::kFront, b, 20.0f, 7.0f);
    o.OwnerSound(0);
}

// The attack sequences' own steps; false when the frame ends.
bool AttackStep(NimbelObject& o) {
    const int32_t e = o.sequenceElapsed;
    switch (o.sequenceIndex) {
        case kSteeredLunge:
            if (e == 0) {
                o.hitResult = 0;
                o.objectCounters[1] = 0;
                o.vx = 30.0f;
                o.vy = 2.0f;
            }
            o.vx = std::max(o.vx - 3.0f, 1.0f);
            o.vy = std::max(o.vy - 0.5f, 0.5f);
            if (o.frameIndex >= 2) {
                if (o.hitResult != 0)
                    o.objectCounters[1] = 1;
                if (o.frameIndex <= 7 && e % 2 == 0) {
                    const float a = DiceF(90) - 45.0f;
                    o.Make(kSteered, o.AheadXOf(100.0f * CosDeg(-a)), o.y + 100.0f * SinDeg(-a), o.direction,
                           NimbelObject::kFront, a, 0.0f, kSteeredStreak);
                }
            }
            break;
        case kSteeredWindUp:
            if (e == 0) {
                o.vx = o.vy = 0.0f;
                o.hitResult = 0;
            }
            break;
        case kSteeredThrust:
        case kSteeredThrustEnd:
            o.vx = std::max(o.vx - 3.0f, 0.5f);
            if (o.sequenceIndex == kSteeredThrust && e >= 16)
                o.NextSequence();
            break;
        case kSteeredSpin:
            if (e == 0) {
                o.vx = o.vy = 0.0f;
                o.hitResult = 0;
            }
            o.rotationZ += 40.0f;
            o.vx = std::max(o.vx - 1.0f, 0.0f);
            SettleY(o, 1.0f);
            if (e >= 9) {
                o.rotationZ = 0.0f;
                o.NextSequence();
                o.OwnerSound(7);
                o.Make(kSteered, o.AheadXOf(105.0f), o.y - 105.0f, o.direction, NimbelObject::kFront, 45.0f, 25.0f,
                       kSteeredTrail, 0.0f, true);
                o.P(0) = 45.0f;
                o.P(1) = 35.0f;
                o.hitCounter = 1;
                o.hitResult = 0;
                return false;
            }
            break;
        case kSteeredDive:
        case kSteeredDrift:
            o.P(1) -= o.sequenceIndex == kSteeredDive ? 2.0f : 5.0f;
            if (o.P(1) < -0.5f) {
                o.P(1) = -0.5f;
                o.hitCounter = 0;
            }
            o.SpeedsFrom(o.P(0), o.P(1));
            if (o.sequenceIndex == kSteeredDive && e >= 20)
                o.NextSequence();
            else if (o.sequenceIndex == kSteeredDrift && e >= 30)
                o.SetSequence(kSteeredSlow);
            break;
        case kSteeredCrouch:
            if (e == 0) {
                o.objectCounters[1] = 0;
                o.vx = o.vy = 0.0f;
                o.hitResult = 0;
            }
            o.vx = std::max(o.vx - 1.0f, 0.0f);
            SettleY(o, 1.0f);
            break;
        case kSteeredRise:
            if (e == 0)
                o.MakeChild(kSteered, NimbelObject::kFront, 0.0f, 0.0f, kSteeredGlow);
            if (e % 15 == 0)
                o.OwnerSound(4);
            if (o.hitResult != 0) {
                o.objectCounters[1] = 1;
                if (++o.objectCounters[0] >= 4) {
                    o.objectCounters[0] = 0;
                    o.hitResult = 0;
                }
            }
            if (e >= 45) {
                o.SetSequence(kSteeredSlow);
                if (o.fighter != nullptr)
                    o.direction = o.x > o.fighter->x ? 1 : o.x < o.fighter->x ? -1 : o.direction;
                return false;
            }
            o.vx *= 0.95f;
            o.vy *= 0.95f;
            break;
        case kSteeredAim:
        case kSteeredShoot:
            if (o.sequenceIndex == kSteeredAim)
                o.objectCounters[0] = 0;
            SteerSlowly(o, 4.0f);
            if (o.sequenceIndex == kSteeredShoot) {
                if (e % 2 == 0 && o.objectCounters[0] <= 9)
                    Shoot(o);
                if (e >= 40)
                    o.SetSequence(kSteeredSlow);
            }
            break;
        case kSteeredBeamAim:
        case kSteeredBeamFire:
            if (o.sequenceIndex == kSteeredBeamAim)
                o.objectCounters[0] = 0;
            SteerSlowly(o, 2.0f);
            if (o.sequenceIndex == kSteeredBeamFire) {
                if (e == 0) {
                    o.OwnerSound(9);
                    o.Make(kSteered, o.AheadXOf(20.0f), o.y + 5.0f, o.direction, NimbelObject::kFront, 0.0f, 0.0f,
                           kSteeredCharger, 0.0f, true);
                }
                if (e >= 75)
                    o.SetSequence(kSteeredSlow);
            }
            break;
        default:
            break;
    }
    SteeredMove(o);
    return true;
}

// What the animation step leads into.
void AfterAnimation(NimbelObject& o) {
    switch (o.sequenceIndex) {
        case kSteeredWindUp:       // out of the lunge
        case kSteeredSpin:         // out of the thrust
        case kSteeredCrouch:       // out of the drift
        case kSteeredAim:          // out of the rising spin
        case kSteeredBeamAim:      // out of the bullets
        case kSteeredKnockedAway:  // out of the beam
            if (o.Entered(o.sequenceIndex))
                o.SetSequence(kSteeredSlow);
            return;
        case kSteeredThrust:
            if (!o.Entered(kSteeredThrust))
                return;
            o.Make(kSteered, o.AheadXOf(40.0f), o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kSteeredTrail, 0.0f,
                   true);
            o.hitCounter = 1;
            o.hitResult = 0;
            o.OwnerSound(7);
            o.vx = 40.0f;
            o.vy = 0.0f;
            return;
        case kSteeredRise:
            if (!o.Entered(kSteeredRise))
                return;
            o.vy = 15.0f;
            o.vx = 15.0f * o.objectValues[4];
            o.objectCounters[0] = 0;
            return;
        case kSteeredHome:
            // Pattern data that runs the striker into its home flight sets the flight up as a
            // switch to it would: behind the fighters, facing Nimbel, from speed 0.
            if (o.Entered(kSteeredHome))
                o.HeadHome();
            return;
        default:
            return;
    }
}

// The lunge hits once on each of its frames 2..6 and keeps the follow-up open at frame 8.
void LungeFrames(NimbelObject& o) {
    if (o.frameTimer != 0)
        return;
    if (o.frameIndex >= 2 && o.frameIndex <= 6) {
        o.PlaySE(28);
        o.hitCounter = 1;
        if (o.hitResult != 0)
            o.objectCounters[0] = 1;
        o.hitResult = 0;
    } else if (o.frameIndex == 8 && o.objectCounters[0] > 0) {
        o.hitResult = 1;
    }
}

void StrikerFrame(NimbelObject& o) {
    const Nimbel* n = o.fighter;
    const int16_t s = o.sequenceIndex;
    if (o.OwnerHurt() && s != kSteeredKnockedAway) {
        o.SetSequence(kSteeredKnockedAway);
        o.vx = o.vy = 0.0f;
        return;
    }
    if (s != kSteeredKnockedAway && s != kSteeredHome && (n == nullptr || n->action != 608 || n->sequenceIndex >= 2)) {
        // The stance has ended: the striker bursts.
        o.SetSequence(kSteeredKnockedAway);
        o.vx = -10.0f;
        o.vy = 12.0f;
        o.filterMode = 1;
        o.Make(kSteered, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kSteeredBurstCore);
        o.OwnerSound(6);
        if (o.fighter != nullptr)
            o.fighter->ShakeCamera(8.0f);
        return;
    }
    bool goesOn = true;
    switch (s) {
        case kSteeredSlow:
        case kSteeredFast:
            goesOn = FreeStep(o);
            break;
        case kSteeredKnockedAway:
            o.KnockedAwayFall(20, true);
            goesOn = !o.Dead();
            break;
        case kSteeredHome:
            o.FlyHome();
            goesOn = !o.Dead();
            break;
        default:
            // Read as: an attack sequence serves its follow-ups before its own step, and a served
            // one ends the frame as a served input does in the free sequences; the attack's own
            // step (its first-tick values and its move) runs only when none is served, so the
            // follow-ups' conditions are those the attack left at the end of the frame before.
            goesOn = !FollowUp(o) && AttackStep(o);
            break;
    }
    if (!goesOn)
        return;
    const int16_t before = o.sequenceIndex;
    o.StepAnimation();
    if (before == kSteeredLunge && o.sequenceIndex == kSteeredLunge)
        LungeFrames(o);
    AfterAnimation(o);
}

// ---- The pieces of 858 ----

// While it charges on its striker Nimbel's being hurt removes it; once it shrinks it runs out by
// itself. Let go in a frame (its striker gone or out of the beam, or its 45 frames over), it
// shrinks in that same frame.
void SteeredChargerStep(NimbelObject& o) {
    int16_t& state = o.objectCounters[0];
    if (o.parent == nullptr) {
        state = 1;
    } else if (state == 0) {
        if (o.parent->sequenceIndex != kSteeredBeamFire)
            state = 1;
        if (o.sequenceElapsed < 45) {
            o.x = o.parent->x + 60.0f * Dir(o);
            o.y = o.parent->y + 5.0f;
            SetScale(o, 1.0f + 0.2f * static_cast<float>(o.sequenceElapsed & 2));
        } else {
            state = 1;
        }
        if (o.OwnerHurt()) {
            o.Die();
            return;
        }
    }
    if (state != 1)
        return;
    shared_objects::MultiplyScale(o, 0.85f);
    if (o.scaleX < 0.02f)
        o.Die();
}

// False when the frame ends (the beam fully open ends it, before the animation step).
bool SteeredBeamStep(NimbelObject& o) {
    int16_t& state = o.objectCounters[0];
    if (o.parent == nullptr)
        state = 2;
    else if (state < 2 && o.parent->objectCounters[0] == 1)
        state = 2;
    if (state == 0) {
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.scaleY += 0.1f;
        if (o.scaleY > 0.75f) {
            o.scaleY = 0.75f;
            state = 1;
            o.hitCounter = 10;
            return false;
        }
        return true;
    }
    if (state == 1) {
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.CheckGuardedCount(0);
        if (o.hitResult != 0 && ++o.objectCounters[1] > 2) {
            o.objectCounters[1] = 0;
            o.hitResult = 0;
        }
        return true;
    }
    o.hitCounter = 0;
    o.scaleY *= 0.85f;
    if (o.scaleY <= 0.01f)
        o.Die();
    return !o.Dead();
}

// False when the frame ends: removed, or its hit taken (it bursts from its next frame, with no
// animation step in this one).
bool BulletStep(NimbelObject& o) {
    if (o.frameIndex == 0) {
        o.SetHueColor(o.PInt(3) + 4 * o.sequenceElapsed);
        if (o.ShatterIfOwnerHurt(0, 0, 4)) {
            o.Die();
            return false;
        }
        if (o.hitResult != 0) {
            if (o.hitResult == 4)
                o.hitCounter = 0;
            o.NextFrame();
            o.Make(kSparkle, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, 7.0f,
                   o.P(3) + 4.0f * static_cast<float>(o.sequenceElapsed));
            return false;
        }
        if (o.LeftArea())
            return false;
        o.SpeedsFrom(o.P(0), o.P(1));
        o.DirectionalMove();
        return true;
    }
    shared_objects::MultiplyScale(o, 0.85f);
    return o.FadeAtMost(20);
}

// The piece's step; false when its frame ends there (no animation step).
bool PieceStep(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s >= kSteeredBullet && s <= kSteeredLastBullet)
        return BulletStep(o);
    switch (s) {
        case kSteeredTether:
            o.Tether(kSteeredKnockedAway);
            break;
        case kSteeredStreak:
            o.StreakStep();
            break;
        case kSteeredTrail:
            // Let go by its striker, it thins and fades from that very frame.
            if (o.objectCounters[0] == 0) {
                if (o.parent != nullptr &&
                    (o.parent->sequenceIndex == kSteeredThrust || o.parent->sequenceIndex == kSteeredDive)) {
                    o.direction = o.parent->direction;
                    o.x = o.parent->x;
                    o.y = o.parent->y;
                } else {
                    o.objectCounters[0] = 1;
                }
            }
            if (o.objectCounters[0] == 1) {
                o.scaleY *= 0.95f;
                o.FadeBelow(20);
            }
            break;
        case kSteeredGlow:
            if (o.parent != nullptr) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            o.UpdateGlow(kSteeredRise, 3.0f, 2.5f);
            break;
        case kSteeredCompanion:
            if (o.parent == nullptr || o.parent->sequenceIndex == kSteeredKnockedAway ||
                o.parent->sequenceIndex == kSteeredHome) {
                o.Die();
                break;
            }
            o.x = o.parent->x;
            o.y = o.parent->y;
            break;
        case kSteeredCharger:
            SteeredChargerStep(o);
            break;
        case kSteeredBeam:
            return SteeredBeamStep(o);
        case kSteeredBurstRing:
            o.BurstRingStep(0.02f, 20);
            break;
        case kSteeredBurstFlare:
            o.BurstFlareStep(0.1f, 30);
            break;
        case kSteeredBurstCore:
            o.BurstCoreStep(0.01f, 10);
            break;
        default:
            break;
    }
    return !o.Dead();
}

void StartSteered(NimbelObject& o) {
    shared_objects::EnterChosenSequence(o);
    const int16_t s = o.sequenceIndex;
    if (s >= kSteeredBullet && s <= kSteeredLastBullet) {
        o.hitCounter = 1;
        o.rotationZ = o.P(0);
        return;
    }
    switch (s) {
        case kSteeredFast:
        case kSteeredWindUp:
            o.vx = 10.0f;
            o.MakeChild(kSteered, NimbelObject::kBehind, 0.0f, 0.0f, kSteeredTether);
            o.MakeChild(kSteered, NimbelObject::kBehind, 0.0f, 0.0f, kSteeredCompanion);
            break;
        case kSteeredTether:
            o.StartTether();
            break;
        case kSteeredStreak:
        case kSteeredTrail:
            o.rotationZ = o.P(0);
            o.SpeedsFrom(o.P(0), o.P(1));
            break;
        case kSteeredGlow:
            o.StartGlow(2.5f);
            break;
        case kSteeredCharger:
            o.MakeChild(kSteered, NimbelObject::kFront, 0.0f, 0.0f, kSteeredBeam);
            break;
        case kSteeredBeam:
            o.OwnerSound(23);
            o.scaleX = 50.0f;
            o.scaleY = 0.1f;
            o.hitCounter = 0;
            break;
        case kSteeredBurstCore:
            o.hitCounter = 1;
            o.Make(kSteered, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kSteeredBurstFlare);
            o.Make(kSteered, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kSteeredBurstRing);
            break;
        default:
            break;
    }
}

void UpdateSteered(NimbelObject& o) {
    if (o.sequenceIndex <= kSteeredLastOfStriker) {
        StrikerFrame(o);
        return;
    }
    if (PieceStep(o))
        o.StepAnimation();
}

// ---- 859 ----

constexpr int16_t kSparking = 2;
constexpr int16_t kFallAway = 3;
constexpr int16_t kSpinGlow = 5;
constexpr int16_t kTetherSpark = 6;
constexpr float kTetherSprite = 256.0f;

bool NimbelHoldsCard(const NimbelObject& o) {
    const int16_t a = o.OwnerAction();
    return (a == 609 || a == 659) && o.OwnerSequence() == 1;
}

// Again after every fifth frame since a hit.
void RearmAfterFive(NimbelObject& o) {
    if (o.hitResult == 0 || ++o.objectCounters[0] < 5)
        return;
    o.objectCounters[0] = 0;
    o.hitResult = 0;
    o.hitCounter = 1;
}

void StartTetherStriker(NimbelObject& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == kTetherSpark)
        SetScale(o, 0.5f + 0.1f * DiceF(10));
}

void UpdateTetherStriker(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s == NimbelObject::kTetherCardStriker || s == kSparking) {
        if (!NimbelHoldsCard(o)) {
            o.SetSequence(kFallAway);
            return;
        }
        if (s == kSparking) {
            o.CheckGuardedCount(0);
            o.CheckClashCount(0);
            RearmAfterFive(o);
            if (o.sequenceElapsed % 3 == 0) {
                const float angle = DiceF(360);
                const float speed = DiceF(15) + 5.0f;
                o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kBehind, angle, speed, kTetherSpark);
            }
        }
    }
    switch (s) {
        case kFallAway:
            o.KnockedAwayFall(10);
            break;
        case NimbelObject::kTetherCardTether:
            o.CheckGuardedCount(0);
            o.CheckClashCount(0);
            if (!NimbelHoldsCard(o)) {
                o.Die();
                return;
            }
            o.SetExtraHitBox(0, -40, TruncToInt(o.scaleX * kTetherSprite), 40,
                             static_cast<int16_t>(TruncToInt(o.rotationZ)), 0, 0);
            if (o.Tether(kTetherSpark))
                return;
            RearmAfterFive(o);
            break;
        case kSpinGlow:
            // Let go by its striker, it shrinks and fades from that very frame.
            if (o.objectCounters[0] == 0) {
                if (o.parent != nullptr) {
                    o.x = o.parent->x;
                    o.y = o.parent->y;
                }
                if (o.parent == nullptr || o.parent->sequenceIndex != kSparking)
                    o.objectCounters[0] = 1;
            }
            if (o.objectCounters[0] == 1) {
                shared_objects::MultiplyScale(o, 0.98f);
                o.FadeGreenBlue(6);
            }
            break;
        case kTetherSpark:
            o.SpeedsFrom(o.P(0), o.P(1));
            o.P(1) *= 0.95f;
            shared_objects::MultiplyScale(o, 0.99f);
            o.FadeGreenBlue(6);
            if (!o.Dead())
                o.DirectionalMove();
            break;
        default:
            break;
    }
    if (o.Dead())
        return;
    if (o.Animate() && o.Entered(kSparking))
        o.Make(o.action, o.x, o.y, o.direction, NimbelObject::kBehind, 0.0f, 0.0f, kSpinGlow, 0.0f, true);
}

}  // namespace

void NimbelObject::StartSpellCardSteered() {
    if (action == kSteered)
        StartSteered(*this);
    else
        StartTetherStriker(*this);
}

void NimbelObject::UpdateSpellCardSteered() {
    if (action == kSteered)
        UpdateSteered(*this);
    else
        UpdateTetherStriker(*this);
}

void NimbelObject::JoinTetherCard(int16_t sequence) {
    SetAction(859);
    SetSequence(sequence);
    objectCounters[0] = 0;
    hitCounter = 1;
}
