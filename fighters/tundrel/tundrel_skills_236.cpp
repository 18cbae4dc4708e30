// Tundrel's charged blow (236B 500, 236C 501): a charge (sequence 1) released when the button is
// let go after its least charge, or at 120 frames; charged 30 frames it is full. The blow sends a
// travelling shock wave (810) from sequence 2 (or 3 and 4 for the B form at card 100's levels 2
// and 4). The C form is armoured (tundrel_update.cpp).
// His boulder toss (with card 104: 236B 505, 236C 506, air 507, 508): a boulder (815) grows above
// him while the button is held (sequence 1, at most 180 frames) and is thrown at frame 2 of
// sequence 2 with a burst of debris; the air forms hang, recoil backward at the throw and land into
// sequence 3.
// His leap and quake (with card 108: 236B 510, 236C 511, air 512, 513): a leap (sequences 1, 2)
// that lands in a quake of debris (820), larger with the card's level, into the landing 3, 4 or 5.
//
// Fields: actionFlags[0] the button held; actionCounters[0] the charge (or lifting) frames, [1] 1
// once full (the boulder: 1 once thrown).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int32_t kFloorBurst = 128;
constexpr int32_t kVoiceBlow = 10;
constexpr int16_t kFullCharge = 30;
constexpr int16_t kLongestCharge = 120;
constexpr int16_t kLongestLift = 180;
constexpr int32_t kVoiceQuake = 12;

// The blow: a full charge sends a fast wave that lasts 120 frames, a short one a slow wave whose
// length grows with the card's level.
void Blow(Tundrel& f) {
    const bool full = f.actionCounters[1] == 1;
    const float speed = full ? 25.0f : 8.0f;
    const auto lifetime = static_cast<float>(full ? 120 : 15 + 5 * f.Lv(0));
    if (f.SkillIsC())
        f.SpawnObject(kShockWave, f.AheadX(80.0f), f.y + 166.0f, f.direction, 1, -60.0f, speed, 4.0f, lifetime);
    else
        f.SpawnObject(kShockWave, f.AheadX(140.0f), f.y + 70.0f, f.direction, 1, 0.0f, speed, 0.0f, lifetime);
    f.SpawnEffect(kFloorBurst, f.AheadX(200.0f), f.y, f.direction, -1);
    f.PaySkill();
    f.PlayCharacterSE(kVoiceBlow);
    f.ShakeCamera(full ? 12.0f : 8.0f);
}

// 4. The charge; true when the blow was released this frame.
bool Charge(Tundrel& f) {
    int16_t& n = f.actionCounters[0];
    const int16_t least = f.SkillIsC() ? 20 : 14;
    if (n >= least && (f.actionFlags[0] == 0 || n >= kLongestCharge)) {
        const int8_t level = f.Lv(0);
        if (f.SkillIsC() || level <= 1)
            f.NextSequence();
        else
            f.SetSequence(level >= 4 ? 4 : 3);
        return true;
    }
    if (n == kFullCharge) {
        if (f.SkillIsC())
            f.SpawnEffect(kChargeFlash, f.AheadX(13.0f), f.y + 142.0f, f.direction, 1);
        else
            f.SpawnEffect(kChargeFlash, f.AheadX(-5.0f), f.y + 90.0f, f.direction, 1);
        f.actionCounters[1] = 1;
    }
    ++n;
    return false;
}

// The quake by card 108's level: a ring of debris, six bursts, the closing ring (and at level 4 a
// flash), then the landing it goes on in.
struct Quake {
    int ring;
    int32_t step;
    float base;
    float closing;
    bool flash;
    int16_t landing;
    float shake;
};
constexpr Quake kQuakes[] = {
    {10, 36, 10.0f, 1.0f, false, 3, 10.0f},  // levels 0, 1
    {15, 24, 15.0f, 1.5f, false, 4, 12.0f},  // levels 2, 3
    {15, 24, 15.0f, 2.0f, true, 5, 15.0f},   // level 4
};

// A piece drawn behind when it flies upward on the screen (its angle's sine below 0).
uint8_t LayerBySine(float angle) {
    return SinDeg(-angle) > 0.0f ? 255 : 1;
}

void SpawnDebris(Tundrel& f, float angle, float speed, float sequence, uint8_t layer) {
    f.SpawnObject(kQuakeDebris, f.x, f.y, f.direction, layer, angle, speed, sequence);
}

void Shake(Tundrel& f) {
    const int8_t level = f.Lv(8);
    const Quake& q = kQuakes[level >= 4 ? 2 : level >= 2 ? 1 : 0];
    for (int i = 0; i < q.ring; ++i) {
        const auto angle = static_cast<float>(RandomSigned(20) + q.step * i);
        const float speed = static_cast<float>(RandomSigned(25)) * 0.1f + q.base;
        SpawnDebris(f, angle, speed, 1.0f, LayerBySine(angle));
    }
    float last = 0.0f;
    for (int i = 0; i < 6; ++i) {
        last = static_cast<float>(RandomSigned(160) + 10);
        const float speed = static_cast<float>(RandomSigned(25)) * 0.1f + 10.0f;
        SpawnDebris(f, last, speed, 3.0f, LayerBySine(last));
    }
    SpawnDebris(f, last, q.closing, 0.0f, 1);
    if (q.flash)
        SpawnDebris(f, last, 0.5f, 2.0f, 255);
    f.SetSequence(q.landing);
    f.PlayCharacterSE(kVoiceQuake);
    f.ShakeCamera(q.shake);
}

}  // namespace

void Tundrel::UpdateBoulderToss() {
    const bool air = action >= 507;
    // 1. The ground forms fall when the floor goes; the air forms only once landed. A fall begun
    // here runs the rest of the frame's code (its animation steps once).
    if (!air || sequenceIndex == 3)
        CheckGroundLost();
    // 2.
    WatchSkillButton();
    // 3.
    if (air && sequenceIndex <= 2) {
        vy -= ay;
        if (HasLanded()) {
            ClearMotion();
            y = GetFloorHeight();
            SetSequence(3);
        }
    }
    // 4.
    if (SkillStepStands())
        return;
    if (air && SequenceBegins(3)) {
        SetAction(kActionFall);
        return;
    }
    // 5. The boulder above him; the C forms' grows into its larger throws.
    if (FrameBegins(0, 2)) {
        const float big = action == 506 || action == 508 ? 1.0f : 0.0f;
        SpawnObject(kBoulder, AheadX(-10.0f), y + 250.0f, direction, 1, 0.0f, 0.0f, 7.0f, big);
        PaySkill();
    }
    // 6. Lifting while the button is held.
    if (sequenceIndex == 1) {
        if (actionFlags[0] == 0 || actionCounters[0] >= kLongestLift)
            NextSequence();
        else
            ++actionCounters[0];
    }
    // 7. The throw.
    if (FrameBegins(2, 2)) {
        actionCounters[1] = 1;
        DebrisBurst(6, 40.0f, 0.0f);
        if (air) {
            ay = 0.5f;
            vx = -6.0f;
            vy = 7.5f;
        }
    }
    // 8.
    if (air && FrameBegins(2, 8))
        ay = 0.5f;
}

void Tundrel::UpdateLeapAndQuake() {
    const bool air = action >= 512;
    // 1, 2.
    if ((!air && sequenceIndex == 0) || sequenceIndex >= 3)
        CheckGroundLost();
    // 3.
    if (sequenceIndex == 1 || sequenceIndex == 2) {
        vy -= ay;
        if (HasLanded()) {
            ClearMotion();
            y = GetFloorHeight();
            Shake(*this);
            return;
        }
    }
    // 4.
    if (SkillStepStands())
        return;
    // 5.
    if (SequenceBegins(1)) {
        vx = SkillIsC() ? 12.5f : 7.5f;
        vy = SkillIsC() ? 15.0f : 13.5f;
        ay = 1.25f;
        PaySkill();
    }
    // 6.
    if (SequenceBegins(4) || SequenceBegins(5))
        SetAction(kActionStand);
}

void Tundrel::UpdateChargedBlow() {
    // 1.
    CheckGroundLost();
    WatchSkillButton();
    // 2, 3. The releases 2, 3 and 4 are alternatives: running on from one into the next ends it.
    if (SkillStepStands())
        return;
    if (SequenceBegins(3) || SequenceBegins(4)) {
        SetAction(kActionStand);
        return;
    }
    // 4.
    if (sequenceIndex == 1 && Charge(*this))
        return;
    // 5.
    const int16_t blowFrame = SkillIsC() ? 4 : 2;
    for (const int16_t release : {2, 3, 4})
        if (FrameBegins(release, blowFrame))
            Blow(*this);
}
