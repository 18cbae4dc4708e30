// Bellweth's skills of move slot 3 (214 with B or C; cards 103, 107, 111): the volleys of weaving
// orbs 560, 561 (objects 825), the homing orbs 565, 566 (objects 827), the harvester 570, 571
// (object 830, with the signal to her objects), and the air forms 562 and 567 that no input starts.
//
// Fields: actionCounters[0] firing, [1] frames fired, [2] orbs of the first volley, [3] of the
// second; actionValues[2] the aim.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int16_t kInertShot = 808;
constexpr int16_t kInertMark = 824;
constexpr int32_t kSoundOrb = 14;
constexpr int16_t kSignalFrames = 2;

// The ground orb skills of the slot: on the floor, the held mark following B (560, 565) or C (561,
// 566) in sequences 0 and 1.
void TrackHeldOnFloor(Bellweth& f) {
    f.CheckGroundLost();
    const int button = f.action == 560 || f.action == 565 ? kButtonB : kButtonC;
    if (f.sequenceIndex <= 1 && f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

// Their step: out of the action, or into sequence 1 by itself, she stands; still held at frame 3
// the held form takes sequence 1. True when the frame ended.
bool EndsOrHolds(Bellweth& f) {
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return true;
    }
    if (f.FrameBegins(0, 3) && f.actionFlags[0] != 0) {
        f.NextSequence();
        f.SpawnEffect(kHeldEffect, f.AheadX(10.0f), f.y + 135.0f, f.direction, 1);
        return true;
    }
    return false;
}

void LaunchOrb(Bellweth& f, int16_t orb, float angle) {
    f.PlayCharacterSE(kSoundOrb);
    f.SpawnObject(orb, f.AheadX(90.0f), f.y + 180.0f, f.direction, kLayerFront, angle, 7.0f, 0.0f);
}

// 560, 561: every sixth frame from the frame after the firing frame an orb, three (four at level 4
// of card 103) fanned 25 apart; in the held form a second volley of two (three) between them.
void FireOrbVolley(Bellweth& f) {
    if (f.actionCounters[0] != 1)
        return;
    if (f.actionCounters[1] % 6 == 0) {
        f.hitResult = 1;
        const bool strong = f.skillLevels[3] >= 4;
        const float aim = f.actionValues[2];
        const float shift = f.action == 560 ? 0.0f : -50.0f;
        int16_t& first = f.actionCounters[2];
        int16_t& second = f.actionCounters[3];
        if (first < (strong ? 4 : 3)) {
            LaunchOrb(f, kWeavingOrb, aim - 25.0f * static_cast<float>(first) + 25.0f + shift);
            ++first;
        } else if (f.sequenceIndex > 0 && second < (strong ? 3 : 2)) {
            LaunchOrb(f, kWeavingOrb, aim - 25.0f * static_cast<float>(second) + 12.5f + shift);
            ++second;
        }
    }
    ++f.actionCounters[1];
}

void UpdateVolley(Bellweth& f) {
    TrackHeldOnFloor(f);
    FireOrbVolley(f);
    if (EndsOrHolds(f))
        return;
    if (f.FrameBegins(0, 5) || f.FrameBegins(1, 2)) {
        f.PaySkill();
        f.actionCounters[0] = 1;
        f.TakeAim(-20.0f, 10.0f);
    }
}

// 565, 566: every fifth frame of sequence 0 one homing orb, of sequence 1 (held) two.
void FireHomingOrbs(Bellweth& f) {
    if (f.actionCounters[0] != 1 || f.sequenceIndex > 1)
        return;
    if (f.actionCounters[1] % 5 == 0) {
        int16_t& n = f.actionCounters[2];
        const auto k = static_cast<float>(n);
        if (f.sequenceIndex == 0 && n < 1) {
            LaunchOrb(f, kHomingOrb, -60.0f * k);
            ++n;
        } else if (f.sequenceIndex == 1 && n < 2) {
            LaunchOrb(f, kHomingOrb, 45.0f - 90.0f * k);
            ++n;
        }
    }
    ++f.actionCounters[1];
}

void UpdateHomingOrbs(Bellweth& f) {
    TrackHeldOnFloor(f);
    FireHomingOrbs(f);
    if (EndsOrHolds(f))
        return;
    if (f.FrameBegins(0, 4) || f.FrameBegins(1, 2)) {
        f.PaySkill();
        f.actionCounters[0] = 1;
    }
}

// 570, 571: the harvester and the signal that turns her other objects into flashes.
void UpdateHarvest(Bellweth& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand) || !f.FrameBegins(0, f.action == 570 ? 7 : 11))
        return;
    f.PaySkill();
    f.hitResult = 1;
    f.PlayCharacterSE(21);
    f.Ring(f.AheadX(180.0f), f.y);
    f.SpawnObject(kHarvester, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, f.action == 570 ? 0.0f : 5.0f);
    f.objectSignal = kSignalFrames;
    f.ThrowReleaseDecorations();
}

// 562: a volley of inert shots (808) every fourth frame of sequences 2 and 3, aimed at the
// opponent within 10 degrees and scattered by 30 either way. Read as 560's volley: the count runs
// before the frame's step and grows before it is tested, so the first shot leaves on the fourth
// frame after the frame-2 start.
void FireAirShots(Bellweth& f) {
    if (f.actionCounters[0] <= 0 || (f.sequenceIndex != 2 && f.sequenceIndex != 3))
        return;
    ++f.actionCounters[0];
    if (f.actionCounters[0] % 4 != 1)
        return;
    f.AddCardGaugeScaled(10);
    f.hitResult = 1;
    float aim = 0.0f;
    if (f.target != nullptr)
        aim = -Atan2Deg(f.target->y - f.y, static_cast<float>(f.direction) * (f.target->x - f.x));
    f.actionCounters[2] = static_cast<int16_t>(std::clamp(static_cast<int32_t>(aim), -10, 10));
    f.PlayCharacterSE(9);
    const auto scatter = static_cast<float>(f.actionCounters[2] + 30 - static_cast<int32_t>(RandomU32() % 60u));
    const auto sequence = static_cast<float>(RandomInt(4));
    f.SpawnObject(kInertShot, f.AheadX(44.0f), f.y + 85.0f, f.direction, kLayerFront, scatter, 15.0f, sequence);
}

// 562, 567: the air forms fall, land into sequence 5 and fall when their step leaves the air poses.
void UpdateAirForm(Bellweth& f) {
    const bool volley = f.action == 562;
    f.skillIndex = volley ? 3 : 7;
    f.vy -= f.ay;
    if (f.sequenceIndex <= 4 && f.y + f.vy <= f.GetFloorHeight() && f.vy < 0.0f) {
        f.SetSequence(5);
        f.ay = 0.0f;
        f.airActionCount = 0;
        f.airDashCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    if (f.sequenceIndex == 5)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 1 && f.buttons[kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (volley)
        FireAirShots(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(5)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(4, 5))
        f.ay = 0.6f;
    const int32_t e = f.sequenceElapsed;
    const bool held = f.actionFlags[0] != 0;
    if (f.SequenceBegins(1)) {
        if (volley && held)
            f.SpawnEffect(kHeldEffect, f.AheadX(-23.0f), f.y + 107.0f, f.direction, 1);
        f.SpawnObject(volley ? kInertShot : kInertMark, f.AheadX(volley ? -23.0f : -48.0f),
                      f.y + (volley ? 107.0f : 104.0f), f.direction, kLayerFront, 0.0f, 0.0f, 4.0f);
    }
    if (f.sequenceIndex == 1 && ((e > (volley ? 4 : 10) && !held) || e > 25)) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(2, 2)) {
        if (volley) {
            f.ConsumeSpirit(200, 120);
            f.actionCounters[0] = 1;
        } else {
            f.PlayCharacterSE(29);
            f.hitResult = 1;
            f.ConsumeSpirit(200, 60);
            f.AddCardGaugeScaled(50);
            f.SpawnObject(kInertMark, f.AheadX(48.0f), f.y + 104.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        }
    }
    if (f.sequenceIndex == 3 && ((volley && ((e > 10 && !held) || e > 25)) || (!volley && e > 40)))
        f.NextSequence();
}

}  // namespace

void Bellweth::UpdateSkillSlot3() {
    switch (action) {
        case 560:
        case 561:
            UpdateVolley(*this);
            return;
        case 565:
        case 566:
            UpdateHomingOrbs(*this);
            return;
        case 570:
        case 571:
            UpdateHarvest(*this);
            return;
        case 562:
        case 567:
            UpdateAirForm(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
