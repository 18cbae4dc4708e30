// Tundrel's charged blow (236B 500, 236C 501): a charge (sequence 1) released when the button is
// let go after its least charge, or at 120 frames; charged 30 frames it is full. The blow sends a
// travelling shock wave (810) from sequence 2 (or 3 and 4 for the B form at card 100's levels 2
// and 4). The C form is armoured (tundrel_update.cpp).
//
// Fields: actionFlags[0] the button held; actionCounters[0] the charge frames, [1] 1 once full.
#include "fighters/tundrel/tundrel.h"

namespace {

constexpr int16_t kShockWave = 810;
constexpr int32_t kChargeFlash = 62;
constexpr int32_t kFloorBurst = 128;
constexpr int32_t kVoiceBlow = 10;
constexpr int16_t kFullCharge = 30;
constexpr int16_t kLongestCharge = 120;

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

}  // namespace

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
