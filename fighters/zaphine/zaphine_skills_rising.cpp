// Zaphine's skills of move slot 2 (the 623 motion): the rising claw 540 / 541 with its effect 820
// (hitting again every fourth frame, untouchable by strikes in its start-up from level 1 of card
// 102), the pillar 545 / 546 of card 106 (a projectile 821 and its glow), and the draining grab
// 550 / 551 of card 110, which holds a grounded opponent, drains it for 90 frames and throws it.
//
// Fields: actionCounters[0] the rising claw's re-arm count.
#include <algorithm>

#include "fighters/zaphine/zaphine.h"

namespace {

constexpr int16_t kRisingEffect = 820;
constexpr int16_t kPillar = 821;
constexpr int32_t kOwnSoundRise = 12;
constexpr int32_t kOwnSoundPillar = 23;
constexpr int32_t kOwnSoundGrab = 26;
constexpr int32_t kOwnSoundDrain = 25;
constexpr int32_t kWeatherThrow = 4;

// ---- 540, 541 ----

void UpdateRisingClaw(Zaphine& f) {
    const bool second = f.action == 541;
    const int8_t level = f.skillLevels[2];
    // 1.
    if (f.sequenceIndex == 0 || f.sequenceIndex == 6)
        f.CheckGroundLost();
    // Renewed on each tick of sequence 0 instead of being set once for a fixed length, so it
    // follows the start-up however long that sequence lasts.
    if (f.sequenceIndex == 0 && level >= 1)
        f.strikeInvulnerable = 2;
    // 2.
    if (f.sequenceIndex < 6) {
        f.vy -= f.ay;
        // Landing moves on to sequence 6, which lies outside this block, so gravity and the
        // landing test stop there. There is no return: the same tick still steps the landing
        // sequence.
        if (f.HasLanded()) {
            f.ClearMotion();
            f.SetSequence(6);
            f.y = f.GetFloorHeight();
        }
    }
    // 3. It hits again every fourth frame while hits remain.
    if ((f.sequenceIndex == 2 || f.sequenceIndex == 3) && f.hitCounter >= 1 && f.hitResult != 0) {
        // Counts ticks since a contact, and only while hitResult is still set. The fourth tick
        // clears hitResult, which lets the claw connect again; once hitCounter drops below 1 the
        // re-arming ends.
        ++f.actionCounters[0];
        if (f.actionCounters[0] >= 4) {
            f.actionCounters[0] = 0;
            f.hitResult = 0;
        }
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.PlayCharacterSE(kOwnSoundRise);
        // 541 travels further at a similar height: after 32 ticks of gravity both versions start
        // to fall (12.5 - 32 * 0.4 = -0.3 and 11 - 32 * 0.35 = -0.2), but 541 moves 15 a tick
        // against 10.
        f.vx = second ? 15.0f : 10.0f;
        f.vy = second ? 11.0f : 12.5f;
        f.ay = second ? 0.35f : 0.4f;
        f.SpawnObject(kRisingEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, second ? 1.0f : 0.0f);
    }
    if (f.SequenceBegins(4))
        f.vx *= 0.5f;
}

// ---- 545, 546 ----

void UpdatePillar(Zaphine& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // Everything below runs once, on frame 4 of sequence 0, so the cost and both spawns cannot
    // repeat.
    if (!f.FrameBegins(0, 4))
        return;
    const int8_t level = f.skillLevels[6];
    // Levels 0 and 1 give form 0, levels 2 and 3 form 3, and level 4 up form 4. Form 2 is kept for
    // the second object spawned below under the same id.
    const float form = level >= 4 ? 4.0f : level >= 2 ? 3.0f : 0.0f;
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(Zaphine::kSkillCost, Zaphine::kSkillDelay);
    f.hitResult = 1;
    f.SpawnObject(kPillar, f.AheadX(110.0f), f.y + 227.0f, f.direction, 1, f.action == 545 ? -70.0f : -50.0f, 20.0f,
                  form);
    f.SpawnObject(kPillar, f.AheadX(80.0f), f.y, f.direction, 255, 0.0f, 0.5f, 2.0f);
    f.PlayCharacterSE(kOwnSoundPillar);
}

// ---- 550, 551 ----

constexpr int16_t kHeld = 100;
// Far longer than the drain, so the opponent stays frozen until Throw overwrites the value.
constexpr int16_t kHoldFrames = 600;
constexpr int16_t kThrown = 74;
constexpr int32_t kDrainFrames = 90;

float DrainFactorOf(int8_t level) {
    return level >= 4 ? 0.8f : level == 3 ? 0.75f : level == 2 ? 0.65f : 0.5f;
}

// 3. The grab connects only on a grounded opponent: it is held in place in front of her.
bool Grab(Zaphine& f, Character& opponent) {
    f.hitCounter = opponent.IsGrounded() ? 1 : 0;
    if (f.hitResult != 1 && f.hitResult != 7)
        return false;
    f.ClearMotion();
    f.NextSequence();
    f.StartHold();
    opponent.SetAction(kHeld);
    opponent.hitStop = kHoldFrames;
    // Placed 50 short of the opponent on her own side: with the opponent at 400 she stands at 350
    // facing 1, or at 450 facing -1.
    f.x = opponent.x - 50.0f * static_cast<float>(f.direction);
    f.y = opponent.y;
    return true;
}

// 6. The throw: the damage by the card's level (551 a fixed 300), a quarter more under weather 4.
void Throw(Zaphine& f, Character& opponent, int8_t level) {
    // Only 550 scales with level and skillFactorB: level 2 at factor 1 gives 120. Weather 4
    // applies to both, so the fixed 300 of 551 becomes 375.
    int32_t damage = f.action == 550 ? static_cast<int32_t>((1.0f + static_cast<float>(level) * 0.1f) * 100.0f *
                                                            f.skillFactorB)
                                     : 300;
    if (f.weather == kWeatherThrow)
        damage = static_cast<int32_t>(static_cast<float>(damage) * 1.25f);
    f.DamageOpponent(damage, 850, 1, true);
    f.SpawnEffect(2, f.FrameSpawnX(), f.FrameSpawnY(), f.direction, 1);
    f.PlaySE(3);
    f.ReleaseHold();
    opponent.knockbackX = 24.5f;
    opponent.knockbackY = 12.5f;
    opponent.comboLimit = 100;
    opponent.SetAction(kThrown);
    // Replaces the long hold with a 5 frame pause; left at the old value, the opponent would hang
    // in place instead of flying off.
    opponent.hitStop = 5;
    f.vx = -12.0f;
    f.vy = 12.5f;
    f.ay = 0.75f;
}

void UpdateDrainingGrab(Zaphine& f) {
    const bool quick = f.action == 551;
    const int8_t level = f.skillLevels[10];
    // Taken before the step, so the movement below belongs to the sequence the tick began in; the
    // later stages read f.sequenceIndex afresh.
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 0 || s == 5)
        f.CheckGroundLost();
    if (s >= 1 && s <= 4) {
        f.vy -= f.ay;
        // Eases the backward recoil from -12 by 0.1 a tick, but never past -2, so she keeps
        // drifting away until she lands.
        if (s == 4 || (s == 3 && f.frameIndex >= 3))
            f.vx = std::min(f.vx + 0.1f, -2.0f);
        if (s == 4 && f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(5);
            return;
        }
    }
    // 2.
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    Character* opponent = f.Opponent();
    // 3.
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 5)) {
            f.PaySkill();
            f.vx = quick ? 22.5f : 10.0f;
            f.PlayCharacterSE(kOwnSoundGrab);
        }
        if (f.frameIndex >= (quick ? 13 : 11))
            f.SlowBy(0.5f);
        if (opponent != nullptr && Grab(f, *opponent))
            return;
    }
    // 4.
    if (f.FrameBegins(1, 4)) {
        f.SpawnEffect(6, f.FrameSpawnX(), f.FrameSpawnY(), f.direction, 1);
        f.PlaySE(6);
    }
    // 5. The drain.
    if (f.SequenceBegins(2))
        f.PlayCharacterSE(kOwnSoundDrain);
    if (f.sequenceIndex == 2) {
        f.drainFactor = DrainFactorOf(level);
        // Dealt on each tick of sequence 2 and truncated each time: level 0 at factor 0.95 gives
        // 9, not 9.5.
        const auto d = static_cast<int32_t>((1.0f + static_cast<float>(level) * 0.1f) * 10.0f * f.skillFactorB);
        f.DamageOpponent(d, 1000, 0, true);
        if (f.sequenceElapsed >= kDrainFrames)
            f.NextSequence();
    }
    // 6.
    if (f.FrameBegins(3, 2) && opponent != nullptr)
        Throw(f, *opponent, level);
}

}  // namespace

void Zaphine::UpdateRisingSkill() {
    switch (action) {
        case 540:
        case 541:
            UpdateRisingClaw(*this);
            return;
        case 545:
        case 546:
            UpdatePillar(*this);
            return;
        case 550:
        case 551:
            UpdateDrainingGrab(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
