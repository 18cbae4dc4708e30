// The objects of Dorrick's story actions. 900: the hub of 710 (3) on his frame point with its ring
// of orbs (0) that widens and turns while he gathers, the orbs shedding sparks (1) and firing slow
// shots (2); when 710 reaches frame 3 of its sequence 2 the hub flies at the opponent with the ring
// (the orbs hit only then), slowing, and at difficulties 2 and 3 comes back and leaves the stage
// behind. An orb whose hub has gone fades as an afterimage. 910: the emitters of 720 (3) that
// sweep along a circle of radius 150 around a point 100 above him, from the far side toward the
// aim, firing a shot (1) along the radius every frame; each shot leaves one spark (2). 970: the
// particles that 710 and 720 gather toward his frame point. W0 is a state, W1 an orb's shot
// interval; F0 a growth or spin, F1 and F2 a flight's angle and speed, a spark's rise, or a
// particle's centre.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// A creator passes these as the third parameter of Make, and the update code finds them again in
// sequenceIndex, so the numbers must agree with the sequences of the animation data.
enum OrbRingSequence : int16_t { kRingOrb = 0, kOrbSpark = 1, kSlowShot = 2, kRingHub = 3 };
enum EmitterSequence : int16_t { kSweptShot = 1, kShotSpark = 2, kSweep = 3 };
// Kept in the hub's objectCounters[0], which the orbs also read through their parent pointer to
// choose between shooting, hitting and fading.
enum HubState : int16_t { kResting = 0, kFlying = 1, kGone = 2 };

// The difficulty, or -1 outside 0..3 (the values it chooses are then left as they were).
int32_t Difficulty() {
    const int32_t difficulty = BattleStateInstance.difficulty;
    return difficulty >= 0 && difficulty <= 3 ? difficulty : -1;
}

// The random part keeps the orbs of one ring from firing in step. At difficulty 2 an orb gets 30
// plus a roll of Dice(10).
void FirstShotInterval(DorrickObject& o) {
    constexpr int32_t kBase[] = {60, 40, 30, 20};
    constexpr uint32_t kSpread[] = {30, 20, 10, 5};
    const int32_t difficulty = Difficulty();
    if (difficulty >= 0)
        o.objectCounters[1] = static_cast<int16_t>(kBase[difficulty] + Dice(kSpread[difficulty]));
}

// At difficulty 0 the interval becomes 0, which RingOrbStep takes as no more shots, so an orb
// fires at most once there. The interval is a divisor of sequenceElapsed and not a wait since the
// last shot: after a shot at frame 40, a new interval of 70 gives the next one at frame 70, only
// 30 frames later.
void NextShotInterval(DorrickObject& o) {
    constexpr int32_t kBase[] = {0, 60, 50, 40};
    constexpr uint32_t kSpread[] = {0, 35, 30, 25};
    const int32_t difficulty = Difficulty();
    if (difficulty == 0)
        o.objectCounters[1] = 0;
    else if (difficulty > 0)
        o.objectCounters[1] = static_cast<int16_t>(kBase[difficulty] + Dice(kSpread[difficulty]));
}

// Handed to the slow shot as P(3), the age at which RingShotStep starts to fade it. A result of 0
// makes the shot fade from its first step.
float ShotFlightTime() {
    constexpr float kFlight[] = {0.0f, 60.0f, 120.0f, 210.0f};
    const int32_t difficulty = Difficulty();
    return difficulty >= 0 ? kFlight[difficulty] : 0.0f;
}

// A shot without an owner counts as unhurt and flies on.
bool OwnerHurt(const DorrickObject& o) {
    return o.fighter != nullptr && o.fighter->IsInHurtAction();
}

// The spark of 900 and 910: it drifts upward, slowing, and spins down.
bool SparkStep(DorrickObject& o, int fadeA, int fadeB, int32_t fade) {
    // The rise gains 0.2 a frame up to 2. It has to be added after SetVelocityByAngle, which sets
    // the velocity afresh from angle and speed; only a fifth of that vertical part is kept.
    o.objectValues[1] = std::min(o.objectValues[1] + 0.2f, 2.0f);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.vy = 0.2f * o.vy + o.objectValues[1];
    o.P(1) = std::max(o.P(1) * 0.92f, 1.0f);
    o.rotationZ += o.objectValues[0];
    o.objectValues[0] *= 0.95f;
    // A negative fadeA chooses the plain fade; otherwise fadeA and fadeB name the colour channels
    // handed to the tinted one.
    if (!(fadeA < 0 ? o.FadeOutBy(fade) : o.FadeTinted(fade, fadeA, fadeB)))
        return false;
    shared_objects::Move(o);
    return true;
}

// ---- 900 ----

// False when the hub ended.
bool HubStep(DorrickObject& o) {
    const Dorrick* d = o.fighter;
    int16_t& state = o.objectCounters[0];
    // This test comes first because the resting branch below uses d without checking it.
    if (d == nullptr || d->IsInHurtAction())
        state = kGone;
    if (state == kResting) {
        // P(1) is the ring's radius and P(0) its turn, both read by every orb. The growth loses 5%
        // a frame, so the widening has a limit of 20 times its first value: 8 adds nearly 160
        // pixels, 12 nearly 240.
        o.P(1) += o.objectValues[0];
        o.objectValues[0] *= 0.95f;
        o.P(0) -= 10.0f;
        // On his frame point in his own facing: he turns toward the opponent while it rests.
        o.x = d->x + static_cast<float>(d->direction) * static_cast<float>(d->FramePointX(kFrameSpawnPoint));
        o.y = o.FramePointY();
        if (d->action != 710) {
            state = kGone;
        } else if (d->sequenceIndex == 2 && d->frameIndex == 3) {
            state = kFlying;
            const Character* opponent = d->Opponent();
            const float tx = opponent != nullptr ? opponent->x : o.x;
            const float ty = opponent != nullptr ? opponent->y + 100.0f : o.y;
            // The aim is taken once, at launch, at a point 100 above the opponent's position.
            // Multiplying by direction makes forward positive for either facing, and the minus
            // sign fits the convention here that negative angles point up.
            o.objectValues[1] = -Atan2Deg(ty - o.y, static_cast<float>(o.direction) * (tx - o.x));
            o.objectValues[2] = 10.0f;
        }
    } else if (state == kFlying) {
        // From 10 the speed reaches zero after about 200 frames and then turns negative, which
        // carries the hub back along the same line without a new angle.
        o.objectValues[2] -= 0.05f;
        o.SetVelocityByAngle(o.objectValues[1], o.objectValues[2]);
        o.P(0) -= 20.0f;
        if (o.objectValues[2] < 0.0f) {
            const int32_t difficulty = BattleStateInstance.difficulty;
            // Tested only on the way back, so the side that counts is the one behind: a hub facing
            // left (direction below 0) leaves past x 1680. The vertical limits go by the current
            // sign of vy.
            const bool off = (o.direction < 0 && o.x > 1680.0f) || (o.direction > 0 && o.x < -400.0f) ||
                             (o.vy > 0.0f && o.y > 1280.0f) || (o.vy < 0.0f && o.y < -600.0f);
            if (difficulty == 0 || difficulty == 1 || off)
                state = kGone;
        }
    }
    // A separate test and not another else, so that a state set to kGone above ends the hub in the
    // same frame.
    if (state == kGone) {
        o.Die();
        return false;
    }
    shared_objects::Move(o);
    return true;
}

bool Fading(DorrickObject& o) {
    // Cleared on every step, so an orb that was hitting during the flight stops doing so as an
    // afterimage.
    o.hitCounter = 0;
    o.scaleX *= 0.98f;
    o.scaleY *= 0.98f;
    return o.FadeTinted(10, DorrickObject::kGreen, DorrickObject::kBlue);
}

void SparkDraw(DorrickObject& o, int32_t chance) {
    if (Dice(100) > chance)
        return;
    const float angle = DiceF(360);
    o.Make(kOrbRing, o.x, o.y, o.direction, 1, {angle, 1.0f, kOrbSpark});
}

// An orb has no motion of its own: its place is worked out each frame from the hub's centre,
// radius and turn plus its own slot angle P(0). With slot 90 and a hub turn of -90 the angle is 0,
// straight ahead at the full radius.
bool RingOrbStep(DorrickObject& o) {
    if (o.parent == nullptr)
        return Fading(o);
    DorrickObject& hub = *o.parent;
    const float angle = -(o.P(0) + hub.P(0));
    o.x = hub.x + static_cast<float>(o.direction) * hub.P(1) * CosDeg(angle);
    o.y = hub.y + hub.P(1) * SinDeg(angle);
    switch (hub.objectCounters[0]) {
        case kResting: {
            SparkDraw(o, 10);
            // Read before NextShotInterval overwrites it. The shot's angle starts from the orb's
            // slot and leaves out the hub's turn, so slot 90 fires from 160 degrees upward by the
            // roll of Dice(40), wherever the orb then stands.
            const int16_t interval = o.objectCounters[1];
            if (interval > 0 && o.sequenceElapsed % interval == 0) {
                const float turn = DiceF(40);
                const float speed = 2.0f + DiceF(10) * 0.1f;
                NextShotInterval(o);
                o.Make(kOrbRing, o.x, o.y, o.direction, 1, {o.P(0) + 70.0f + turn, speed, kSlowShot, ShotFlightTime()});
            }
            return true;
        }
        case kFlying:
            SparkDraw(o, 20);
            // Resting orbs start without a hit count. In flight a count that has fallen to 0 is
            // set to 1 again on the next step, so the orb can go on hitting.
            if (o.hitCounter == 0)
                o.hitCounter = 1;
            o.CheckGuardedCount(0);
            o.CheckClashCount(0);
            return true;
        default:
            return Fading(o);
    }
}

bool RingShotStep(DorrickObject& o) {
    if (o.x > 1580.0f || o.x < -300.0f || o.y > 1000.0f || o.y < -200.0f) {
        o.Die();
        return false;
    }
    // The first of three causes starts the fade: the hit count used up, the flight time over, or
    // the owner hurt. The state then stays 1, and the shot keeps moving while it shrinks.
    if (o.objectCounters[0] == 0 &&
        (o.hitCounter <= 0 || static_cast<float>(o.sequenceElapsed) >= o.P(3) || OwnerHurt(o))) {
        o.objectCounters[0] = 1;
        o.hitCounter = 0;
    }
    if (o.objectCounters[0] == 1) {
        o.scaleX *= 0.92f;
        o.scaleY *= 0.92f;
        if (!o.FadeTinted(15, DorrickObject::kGreen, DorrickObject::kBlue))
            return false;
    }
    shared_objects::Move(o);
    return true;
}

void UpdateOrbRing(DorrickObject& o) {
    if (o.Overrun())
        return;
    bool goesOn = true;
    switch (o.sequenceIndex) {
        case kRingHub:
            goesOn = HubStep(o);
            break;
        case kRingOrb:
            goesOn = RingOrbStep(o);
            break;
        case kOrbSpark:
            goesOn = SparkStep(o, -1, -1, 10);
            break;
        case kSlowShot:
            goesOn = RingShotStep(o);
            break;
        default:
            break;
    }
    // A step that returned false has ended its object or its frame, so the animation must not
    // advance after it.
    if (goesOn)
        o.StepDieAtEnd();
}

// ---- 910 ----

int32_t SweepFrames() {
    constexpr int32_t kSweep[] = {180, 180, 240, 300};
    const int32_t difficulty = Difficulty();
    return difficulty >= 0 ? kSweep[difficulty] : 180;
}

// State 0 sweeps and fires, state 1 fades. There is no way back to 0, so once Dorrick leaves
// sequences 3 to 5 of action 720 the emitter is finished even if he enters them again.
void EmitterStep(DorrickObject& o) {
    const Dorrick* d = o.fighter;
    if (o.objectCounters[0] == 0) {
        if (d != nullptr && d->action == 720 && d->sequenceIndex >= 3 && d->sequenceIndex <= 5) {
            o.scaleX = std::min(o.scaleX + 0.05f, 1.0f);
            o.scaleY = o.scaleX;
            // The position uses the angle stored on the previous step, while the shot below gets
            // the new one.
            const float angle = o.objectValues[0];
            o.x = d->x + static_cast<float>(o.direction) * o.P(1) * CosDeg(-angle);
            o.y = d->y + 100.0f + o.P(1) * SinDeg(-angle);
            o.objectValues[0] = o.P(0) + o.P(3);
            // P(3) is the offset still left from the aim P(0). Losing 3% a frame, an offset of 180
            // degrees is below 1 degree after 180 frames, so the sweep starts fast and settles on
            // the aim.
            o.P(3) *= 0.97f;
            o.Make(kEmitter, o.x, o.y, o.direction, 1, {o.objectValues[0], 25.0f, kSweptShot});
            if (o.sequenceElapsed >= SweepFrames())
                o.objectCounters[0] = 1;
        } else {
            o.objectCounters[0] = 1;
        }
    }
    // Reached in the same frame in which the sweep ends. Red and green go down with the alpha and
    // blue is left, so the emitter turns bluish as it fades.
    if (o.objectCounters[0] == 1) {
        o.scaleX *= 0.99f;
        o.scaleY *= 0.99f;
        // Below 10 it stays, faint, until its pattern ends.
        if (Alpha(o) >= 10) {
            SetAlpha(o, Alpha(o) - 10);
            o.LowerChannel(DorrickObject::kRed, 10);
            o.LowerChannel(DorrickObject::kGreen, 10);
        }
    }
}

// False when the shot ended.
bool EmitterShotStep(DorrickObject& o) {
    // No lower limit for y is needed, as the floor test below ends such a shot. A shot that leaves
    // by these limits gives no spark.
    if (o.x > 1580.0f || o.x < -300.0f || o.y > 1000.0f) {
        o.Die();
        return false;
    }
    o.SetVelocityByAngle(o.P(0), o.P(1));
    if (o.hitCounter <= 0 || o.GetFloorHeight() > o.y || OwnerHurt(o)) {
        const float angle = DiceF(360);
        const float speed = o.P(1) + DiceF(30) * 0.1f;
        o.Make(kEmitter, o.x, o.y, o.direction, 1, {angle, speed, kShotSpark});
        o.Die();
        return false;
    }
    shared_objects::Move(o);
    return true;
}

void UpdateEmitter(DorrickObject& o) {
    bool goesOn = true;
    switch (o.sequenceIndex) {
        case kSweep:
            EmitterStep(o);
            break;
        case kSweptShot:
            goesOn = EmitterShotStep(o);
            break;
        case kShotSpark:
            goesOn = SparkStep(o, DorrickObject::kRed, DorrickObject::kGreen, 15);
            break;
        default:
            break;
    }
    if (goesOn)
        o.StepDieAtEnd();
}

// ---- 970 ----

void UpdateParticle(DorrickObject& o) {
    // The particle circles nothing: its angle stays fixed and its radius shrinks 5% a frame, from
    // 100 to about 60 in ten frames, which draws it inward. The centre was stored at the start, so
    // it does not follow Dorrick.
    if (o.sequenceIndex <= 1) {
        o.P(1) *= 0.95f;
        o.scaleX *= 0.98f;
        o.scaleY *= 0.98f;
        o.rotationZ += o.objectValues[0];
        o.x = o.objectValues[1] + static_cast<float>(o.direction) * o.P(1) * CosDeg(-o.P(0));
        o.y = o.objectValues[2] + o.P(1) * SinDeg(-o.P(0));
        if (!o.FadeDownTo(5))
            return;
    }
    o.StepDieAtEnd();
}

}  // namespace

void DorrickObject::StartStoryObject() {
    switch (action) {
        case kOrbRing:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case kRingOrb:
                    FirstShotInterval(*this);
                    break;
                case kOrbSpark:
                    SetVelocityByAngle(P(0), P(1));
                    rotationZ = DiceF(360);
                    objectValues[0] = DiceF(10) - 5.0f;
                    SetScale(*this, 0.75f + DiceF(10) * 0.1f);
                    break;
                case kSlowShot:
                    // Must be above 0 from the start, because RingShotStep takes a count of 0 as a
                    // spent shot and fades it.
                    hitCounter = 1;
                    SetVelocityByAngle(P(0), P(1));
                    SetScale(*this, 0.75f + DiceF(5) * 0.1f);
                    break;
                case kRingHub: {
                    constexpr float kGrowth[] = {8.0f, 9.0f, 10.0f, 12.0f};
                    if (Difficulty() >= 0)
                        objectValues[0] = kGrowth[Difficulty()];
                    // P(3) of the hub is the number of orbs, spread evenly: 8 orbs stand 45
                    // degrees apart. With 0 the loop does not run, so nothing is divided by zero.
                    const int32_t orbs = TruncToInt(P(3));
                    for (int32_t i = 0; i < orbs; ++i)
                        Make(kOrbRing, x, y, direction, 1,
                             {360.0f * static_cast<float>(i) / static_cast<float>(orbs), 0.0f, kRingOrb}, true);
                    break;
                }
                default:
                    break;
            }
            return;
        case kEmitter:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kSweptShot) {
                SetVelocityByAngle(P(0), P(1));
                // EmitterShotStep turns a shot with no hit count left into a spark, so without
                // this it would end on its first step.
                hitCounter = 1;
            } else if (sequenceIndex == kShotSpark) {
                SetVelocityByAngle(P(0), P(1));
                rotationZ = DiceF(360);
                objectValues[0] = DiceF(10) - 5.0f;
                SetScale(*this, 0.75f + DiceF(10) * 0.1f);
            } else if (sequenceIndex == kSweep && fighter != nullptr) {
                x = fighter->x + static_cast<float>(direction) * P(1);
                y = fighter->y + 100.0f;
                // The first angle of the sweep, with the whole offset. EmitterStep reads it before
                // working out the next, and moves the emitter from this provisional place onto the
                // circle.
                objectValues[0] = P(0) + P(3);
                SetScale(*this, 0.1f);
            }
            return;
        default:
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(12) - 6.0f;
            SetScale(*this, 0.5f + DiceF(15) * 0.1f);
            objectValues[1] = FramePointX();
            objectValues[2] = FramePointY();
            shared_objects::EnterChosenSequence(*this);
            return;
    }
}

// The cases must match those of StartStoryObject, since each action gives the shared counters and
// values its own meaning. Any other action is handled as a particle in both.
void DorrickObject::UpdateStoryObject() {
    switch (action) {
        case kOrbRing:
            UpdateOrbRing(*this);
            return;
        case kEmitter:
            UpdateEmitter(*this);
            return;
        default:
            UpdateParticle(*this);
            return;
    }
}
