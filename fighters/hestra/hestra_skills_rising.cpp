// Hestra's skill slot 1, the 623 moves beside the grab: the rising slash 520 (card 101; with the
// card's level she rises higher, through sequence 4 from level 2 and 5 from level 4, and is proof
// against strikes early on), the running rising slash 521 (its run speeds up with the level), and
// the counter stance 530 / 531 (card 109), which answers an attack its frames catch with a dash,
// a strike and the beam 821.
//
// Fields: actionFlags[0] button B still held.
#include "fighter/character_common_rules.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_move_steps.h"

using common_actions::kEffectLayerBack;

namespace {

constexpr int32_t kCounterGauge = 30;

constexpr int16_t kRisingSlashBox = 811;

constexpr int8_t kRisingCard = 1;   // skill card 101
constexpr int8_t kCounterCard = 9;  // skill card 109

void Pay(Hestra& f, int32_t gauge) {
    f.ConsumeSpirit(kSkillCost, kSkillDelay);
    f.AddCardGaugeScaled(gauge);
}

void WatchB(Hestra& f) {
    if (f.buttons[kButtonB] == 0)
        f.actionFlags[0] = 0;
}

// The air part of a rising slash: slowing, falling, and on the floor into the landing 3. True
// when it landed.
bool RiseAndFall(Hestra& f) {
    f.SlowBy(0.4f);
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(3);
    return true;
}

void ArmStrike(Hestra& f) {
    f.hitResult = 0;
    f.hitCounter = 1;
    f.MarkAttackEvent(1);
}

// 520.
void UpdateRisingSlash(Hestra& f) {
    const int16_t s = f.sequenceIndex;
    const int32_t level = f.skillLevels[kRisingCard];
    if (s == 0 || s == 3)
        f.CheckGroundLost();
    f.skillIndex = kRisingCard;
    WatchB(f);
    if (level > 0 && (s == 0 || ((s == 1 || s == 4 || s == 5) && f.frameIndex < 2)))
        f.strikeInvulnerable = 2;
    if ((s == 1 || s == 2 || s == 4 || s == 5) && RiseAndFall(f))
        return;
    // The rise ends into the fall 2; the landing's end (the start of 4) ends the move.
    if (f.StepAnimation() || f.SequenceBegins(5)) {
        f.SetSequence(2);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3))
        f.SpawnObject(kRisingSlashBox, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    if (f.SequenceBegins(1)) {
        Pay(f, kSkillGauge);
        f.PlayCharacterSE(4);
        f.vx = 15.0f;
        f.vy = 15.0f;
        f.ay = 0.75f;
        f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, kEffectLayerBack);
        if (level >= 4)
            f.SetSequence(5);
        else if (level > 1)
            f.SetSequence(4);
    }
}

// 521: a run into two slashes, then the rise.
void UpdateRunningRisingSlash(Hestra& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 3)
        f.CheckGroundLost();
    f.skillIndex = kRisingCard;
    WatchB(f);
    if (s == 0 && f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0) {
        Pay(f, kSkillGauge);
        f.vx = static_cast<float>(f.skillLevels[kRisingCard]) + 14.0f;
        f.SpawnEffect(kEffectRush, f.AheadX(200.0f), f.y, f.direction, kEffectLayerBack);
    }
    if (s == 0)
        f.SlowBy(0.75f);
    if ((s == 1 || s == 2) && RiseAndFall(f))
        return;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.PlayCharacterSE(4);
        f.SpawnObject(kRisingSlashBox, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
    }
    if (f.FrameBegins(0, 14))
        f.SpawnObject(kRisingSlashBox, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(4);
        ArmStrike(f);
        f.vx = 15.0f;
        f.vy = 17.5f;
        f.ay = 0.75f;
        f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, kEffectLayerBack);
    }
}

// 530, 531: the stance pays at its frame 2; an attack its frames catch (hit result 3 on both
// sides) moves it on into the answer, sequence 1, which the stance never reaches by itself.
void UpdateCounterStance(Hestra& f) {
    constexpr int32_t kCaught = 3;
    f.CheckGroundLost();
    f.skillIndex = kCounterCard;
    if (f.sequenceIndex == 0) {
        if (f.frameIndex == 2 && f.frameTimer == 0) {
            Pay(f, kCounterGauge);
            f.PlayCharacterSE(10);
        }
        if (f.hitResult == kCaught) {
            f.hitCounter = 1;
            f.hitResult = 0;
            f.NextSequence();
            f.PlayCharacterSE(11);
            return;
        }
    }
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex != 1)
        return;
    if (f.FrameBegins(1, 10))
        f.vx = 20.0f;
    if (f.FrameBegins(1, 11)) {
        f.vx = 0.0f;
        f.PlayCharacterSE(12);
        ArmStrike(f);
    }
    if (f.FrameBegins(1, 12))
        f.SpawnObject(kCounterBeam, f.AheadX(150.0f), f.y + 115.0f, f.direction, kLayerFront, 60.0f, 0.0f, 0.0f);
}

}  // namespace

void Hestra::UpdateRisingSkill() {
    switch (action) {
        case 520:
            UpdateRisingSlash(*this);
            return;
        case 521:
            UpdateRunningRisingSlash(*this);
            return;
        case 530:
        case 531:
            UpdateCounterStance(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
