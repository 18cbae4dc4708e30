// Hestra's skill slot 2, the 214 moves: the chain of dashing slashes 540 / 541 (card 102; the move
// starter sends a second 214 on into its next part: sequence 1, then the leap 2, or with card
// 102's level 2 and C the high leap 6; each level cuts frames out of the recoveries), the lunge
// 545 / 546 (card 106) with its blade wave, and the leap and dive 550 / 551 (card 110), which
// hangs in the air while the button is held and sprays sparks where it lands.
//
// Fields: actionFlags[0] the button still held (B; C for 551).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character_common_rules.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_move_steps.h"

using common_actions::kEffectLayerBack;

namespace {

constexpr int32_t kEffectHaltFlash = 62;

constexpr int16_t kChainSlashBox = 812;

constexpr int8_t kChainCard = 2;  // skill card 102
constexpr int8_t kLungeCard = 6;  // skill card 106
constexpr int8_t kDiveCard = 10;  // skill card 110

void WatchButton(Hestra& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

void EffectAtFeet(Hestra& f, int32_t effect) {
    f.SpawnEffect(effect, f.x, f.y, f.direction, kEffectLayerBack);
}

void SpawnSlashBox(Hestra& f, float sequence) {
    f.SpawnObject(kChainSlashBox, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, sequence);
}

// The cuts of a recovery: at the first tick of frame `skipFrom` with the level above `skipAbove`
// it jumps to frame `skipTo`; at the first tick of `nextFrom` with the level above `nextAbove` it
// skips one frame.
struct FrameCut {
    int16_t sequence;
    int16_t skipFrom;
    int32_t skipAbove;
    int16_t skipTo;
    int16_t nextFrom;
    int32_t nextAbove;
};

constexpr FrameCut kChainCuts[] = {
    {0, 8, 2, 10, 9, 0},
    {1, 7, 2, 9, 8, 0},
    {4, 1, 2, 3, 2, 0},
    {8, 2, 3, 4, 3, 2},
};

void CutFrames(Hestra& f, int32_t level) {
    for (const FrameCut& cut : kChainCuts) {
        if (cut.sequence != f.sequenceIndex)
            continue;
        if (f.FrameBegins(cut.sequence, cut.skipFrom) && level > cut.skipAbove)
            f.SetFrame(cut.skipTo);
        else if (f.FrameBegins(cut.sequence, cut.nextFrom) && level > cut.nextAbove)
            f.NextFrame();
    }
}

// An air part of the chain: falling, and on the floor into its landing sequence (the landing
// sequence itself looks too: it falls only when the chain reached it in the air).
void ChainFall(Hestra& f, bool falls, int16_t landing) {
    if (falls)
        f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.SetSequence(landing);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// 540, 541: the ground checks before the step; the cuts, the motion and the events after it, on
// the sequence and frame the step shows.
void UpdateSlashChain(Hestra& f) {
    const int16_t s = f.sequenceIndex;
    const int32_t level = f.skillLevels[kChainCard];
    if (s == 0 || s == 1 || s == 4 || (s == 2 && f.frameIndex < 3))
        f.CheckGroundLost();
    f.skillIndex = kChainCard;
    WatchButton(f, kButtonB);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // A part reached by the chain itself ends the move: the move starter sends it on.
    if (f.SequenceBegins(1) || f.SequenceBegins(2) || f.SequenceBegins(5) || f.SequenceBegins(9)) {
        f.SetAction(kActionStand);
        return;
    }
    CutFrames(f, level);
    const int16_t now = f.sequenceIndex;
    if (now == 0)
        DecayFrom(f, 6, 0.5f);
    if (now == 1)
        DecayFrom(f, 3, 1.0f);
    if (now >= 2 && now <= 4)
        ChainFall(f, now != 4, 4);
    else if (now >= 6 && now <= 8)
        ChainFall(f, now != 8, 8);
    if (f.FrameBegins(0, 4)) {
        f.ConsumeSpirit(kSkillCost, kSkillDelay);
        f.AddCardGaugeScaled(25);
        SpawnSlashBox(f, 0.0f);
        f.vx = f.action == 540 ? 12.5f : 17.5f;
        f.SpawnEffect(kEffectRush, f.AheadX(100.0f), f.y, f.direction, kEffectLayerBack);
        f.PlayCharacterSE(5);
    }
    if (f.FrameBegins(1, 3)) {
        SpawnSlashBox(f, 1.0f);
        f.vx = 12.5f;
        EffectAtFeet(f, kEffectDust);
        f.AddCardGaugeScaled(25);
        f.PlayCharacterSE(5);
    }
    const struct {
        int16_t sequence;
        float vx, vy, gravity;
    } leaps[] = {{2, 12.5f, 10.0f, 0.75f}, {6, 5.0f, 21.0f, 1.5f}};
    for (const auto& leap : leaps) {
        if (f.FrameBegins(leap.sequence, 3)) {
            f.vx = leap.vx;
            f.vy = leap.vy;
            f.ay = leap.gravity;
            EffectAtFeet(f, kEffectDust);
        }
        if (f.FrameBegins(leap.sequence, 7)) {
            f.PlayCharacterSE(6);
            f.AddCardGaugeScaled(25);
            SpawnSlashBox(f, 2.0f);
        }
    }
}

// 545, 546: the lunge; a connected blade goes on into the follow-through (sequence 1).
void UpdateLunge(Hestra& f) {
    const bool fast = f.action == 546;
    const float decay = fast ? 0.35f : 0.5f;
    const float speed = fast ? 45.0f : 30.0f;
    const float keep = fast ? 0.35f : 0.5f;
    f.CheckGroundLost();
    f.skillIndex = kLungeCard;
    WatchButton(f, kButtonB);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // The slowing belongs to the frame the step shows.
    if (f.sequenceIndex == 0) {
        if (f.frameIndex > 7)
            f.SlowBy(decay);
        if (f.FrameBegins(0, 5)) {
            f.ConsumeSpirit(kSkillCost, kSkillDelay);
            f.AddCardGaugeScaled(50);
            f.vx = speed;
            EffectAtFeet(f, kEffectDust);
            f.PlayCharacterSE(9);
            f.SpawnObject(kBladeWave, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f, 1.0f);
        }
        if (f.FrameBegins(0, 7))
            f.vx *= keep;
        if (f.hitResult != 0)
            f.NextSequence();
        return;
    }
    if (f.FrameBegins(1))
        f.vx *= keep;
    DecayFrom(f, 2, 0.5f);
}

// 550, 551: the leap (sequence 1), the hang (2), the dive (3 to 5), or with the button held at the
// dive's start the halt (7) and the second dive (8 to 10); the landing (6) sprays ten sparks.
void UpdateLeapAndDive(Hestra& f) {
    const bool c = f.action == 551;
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 6)
        f.CheckGroundLost();
    f.skillIndex = kDiveCard;
    WatchButton(f, c ? kButtonC : kButtonB);
    // Before the step.
    if (s == 1 && f.sequenceElapsed > (c ? 11 : 5)) {
        f.NextSequence();
        f.vx *= 0.25f;
        f.vy *= 0.25f;
    }
    if (f.sequenceIndex == 2) {
        f.vx *= 0.95f;
        f.vy *= 0.95f;
    }
    const int16_t now = f.sequenceIndex;
    if (now == 3 || now == 4 || now == 5 || now == 9 || now == 10) {
        f.vy -= 0.5f;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(6);
            for (int i = 0; i < 10; ++i) {
                const float angle = static_cast<float>(RandomInt(20)) + 36.0f * static_cast<float>(i);
                const float speed = static_cast<float>(RandomInt(20)) * 0.1f + 10.0f;
                const uint8_t layer = SinDeg(-angle) > 0.0f ? kLayerBehind : kLayerFront;
                f.SpawnObject(kDiveObject, f.x, f.y, f.direction, layer, angle, speed, 0.0f);
            }
            return;
        }
    }
    if (f.StepAnimation() || f.SequenceBegins(7)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(kSkillCost, kSkillDelay);
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(5);
        f.vx = 25.0f;
        f.vy = 25.0f;
        f.SpawnEffect(kEffectRush, f.AheadX(100.0f), f.y, f.direction, kEffectLayerBack);
    }
    if (f.SequenceBegins(3)) {
        if (f.actionFlags[0] == 0) {
            f.PlayCharacterSE(9);
            f.vx = 0.0f;
            f.vy = c ? -40.0f : -30.0f;
        } else {
            f.SpawnEffect(kEffectHaltFlash, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                          f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, kLayerFront);
            f.SetSequence(7);
            f.vx = 0.0f;
            f.vy = 0.0f;
        }
    }
    if (f.SequenceBegins(4) || f.SequenceBegins(9)) {
        float kind = 1.0f;
        if (f.skillLevels[kDiveCard] >= 3) {
            f.NextSequence();
            kind = 2.0f;
        }
        f.SpawnObject(kDiveObject, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, kind);
    }
    if (f.SequenceBegins(8)) {
        f.PlayCharacterSE(9);
        f.vx = 0.0f;
        f.vy = -40.0f;
    }
}

}  // namespace

void Hestra::UpdateDashSkill() {
    switch (action) {
        case 540:
        case 541:
            UpdateSlashChain(*this);
            return;
        case 545:
        case 546:
            UpdateLunge(*this);
            return;
        case 550:
        case 551:
            UpdateLeapAndDive(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
