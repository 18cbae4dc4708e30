// Tundrel's start values: what his actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids he does not list take the common start values.
#include <algorithm>

#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr float kWalkSpeed = 5.5f;
constexpr float kStoryWalkSpeed = 6.0f;
constexpr float kFlightPivotY = 72.0f;
constexpr float kFlightSpeed = 9.0f;
constexpr float kCarriedSpeed = 0.2f;
constexpr int32_t kVoiceEntrance = 19;

// Counter masks (bit n clears actionCounters[n]).
constexpr uint8_t kCounters01 = 0x3;
constexpr uint8_t kCounters012 = 0x7;
constexpr uint8_t kCounters013 = 0xB;

// The A normal whose button is watched for a hold.
void WatchButton(Tundrel& f) {
    f.actionFlags[0] = 1;
}

// The air normals keep a fifth of the jump's speed and hang until their own gravity comes.
void Hang(Tundrel& f) {
    f.ay = 0.0f;
    KeepShareOfSpeed(f, kCarriedSpeed);
}

// The throws from the floor: still, the counters of the mask cleared, the button watched.
void StartThrow(Tundrel& f, uint8_t counters) {
    f.hitResult = 0;
    f.ClearMotion();
    ClearActionCounters(f, counters);
    WatchButton(f);
}

// The air throws 404..406 and 414..416: hanging, the counters of the mask cleared.
void StartAirThrow(Tundrel& f, uint8_t counters) {
    f.hitResult = 0;
    ClearActionCounters(f, counters);
    WatchButton(f);
    Hang(f);
}

// 797, 798: the entrance from above with eight sparks rising around him, each drawing its angle
// before its speed.
void StartDropEntrance(Tundrel& f) {
    f.vy = 3.0f;
    f.actionCounters[2] = 0;
    f.ay = 0.1f;
    f.PlayCharacterSE(kVoiceEntrance);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i * 45 - 20 + RandomSigned(40));
        const float speed = static_cast<float>(RandomSigned(12) + 16);
        f.SpawnObject(kSpark, f.x, f.y + 100.0f, f.direction, 1, angle, speed, 0.0f);
    }
}

// The basic, movement and normal-attack ids.
bool StartMoveValues(Tundrel& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 217:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case 214:
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case 300:
        case 301:
        case 330:
        case 303:
            WatchButton(f);
            StopUnlessSliding(f);
            StartAttack(f);
            return true;
        case 418:
            f.vx = 10.0f;
            StopUnlessSliding(f);
            StartAttack(f);
            return true;
        case 321:
        case 322:
            StopUnlessSliding(f);
            StartAttack(f);
            return true;
        case 302:
        case 304:
            f.ClearMotion();
            f.dashMomentum = 0;
            StartAttack(f);
            WatchButton(f);
            return true;
        case 305:
            f.vy = 0.0f;
            f.dashMomentum = 0;
            f.vx = 9.0f;
            StartAttack(f, 2);
            return true;
        case 306:
            f.actionCounters[0] = 0;
            StartAttack(f);
            return true;
        case 307:
            StartAttack(f);
            WatchButton(f);
            Hang(f);
            return true;
        case 308:
            StartAttack(f);
            WatchButton(f);
            return true;
        case 309:
            StartAttack(f);
            f.vx = std::clamp(f.vx, -8.0f, 8.0f);
            WatchButton(f);
            return true;
        case 310:
            f.vx = 0.0f;
            f.actionCounters[0] = 0;
            f.vy = 0.0f;
            StartAttack(f, 99);
            f.ay = 0.5f;
            return true;
        case 320:
            f.dashMomentum = 0;
            StartAttack(f);
            return true;
        case 400:
            StartThrow(f, kCounters012);
            return true;
        case 401:
            StartThrow(f, kCounters013);
            return true;
        case 402:
            f.hitCounter = 1;
            StartThrow(f, kCounters013);
            return true;
        case 404:
        case 405:
        case 406:
            StartAirThrow(f, kCounters012);
            return true;
        case 408:
            f.vx = 10.0f;
            f.dashMomentum = 0;
            f.vy = 0.0f;
            f.actionCounters[0] = 0;
            StartAttack(f, 3);
            return true;
        case 409:
            f.dashMomentum = 0;
            f.ay = 0.35f;
            f.actionCounters[0] = 0;
            StartAttack(f);
            return true;
        case 410:
            StartThrow(f, 0x2);
            return true;
        case 411:
        case 412:
            StartThrow(f, kCounters01);
            return true;
        case 414:
            StartAirThrow(f, 0x2);
            return true;
        case 415:
        case 416:
            StartAirThrow(f, kCounters01);
            return true;
        default:
            return false;
    }
}

// The story and scenario ids 700..798.
bool StartStoryValues(Tundrel& f) {
    switch (f.action) {
        case kActionStoryIdle:
            return true;
        case 701:
        case 702:
        case 703:
            StopUnlessSliding(f);
            return true;
        case 704:
        case 707:
        case 710:
        case 711:
        case 720:
            f.ClearMotion();
            return true;
        case 705:
            f.vx = kStoryWalkSpeed;
            return true;
        case 706:
            f.vx = -kStoryWalkSpeed;
            return true;
        case 708:
            f.actionCounters[0] = 0;
            f.vx = 0.0f;
            return true;
        case 709:
            f.actionCounters[0] = 0;
            return true;
        case 730:
            f.actionCounters[0] = 0;
            f.actionValues[0] = 2.0f;
            StartAttack(f);
            f.ClearMotion();
            return true;
        case 740:
            f.actionValues[0] = 0.0f;
            f.actionValues[1] = 0.0f;
            f.actionValues[3] = 0.0f;
            ClearActionCounters(f, kCounters012);
            StartAttack(f, 0);
            f.ClearMotion();
            return true;
        case 751:
            f.ClearMotion();
            f.actionValues[0] = 0.0f;
            StartAttack(f, 0);
            f.dashMomentum = 0;
            ClearActionCounters(f, kCounters01);
            return true;
        case 795:
            f.actionValues[0] = 200.0f;
            f.actionCounters[2] = 0;
            f.PlayCharacterSE(kVoiceEntrance);
            return true;
        case 797:
        case 798:
            StartDropEntrance(f);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Tundrel::OnActionStart() {
    // Only these actions change his size, and each is back at 1 when it ends by itself; one left
    // any other way (a hit in the middle of the growth) must not leave him drawn large.
    if (action != 602 && action != 605 && action != 612 && action != 730)
        scaleX = scaleY = 1.0f;
    if (!StartMoveValues(*this) && !StartSkillValues() && !StartSpellCardValues() && !StartStoryValues(*this))
        OnCommonActionStart();
}
