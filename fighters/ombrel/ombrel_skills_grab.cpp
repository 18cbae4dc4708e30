// Ombrel's special moves of skill slot 2: the six orbs circling a rising centre 540..543 (card
// 102), the core she steers with the stick while she holds the button 545, 546 (card 106), and the
// rising grab 550, 551 (card 110) that carries an opponent in the air up, hurls it and leaves a
// summoned shape circling it.
//
// Fields: actionFlags[0] the button still held (545, 546); actionValues[0] the grab's climbing
// speed.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kOpponentHeld = 101;
constexpr int16_t kOpponentHurled = 71;
constexpr int32_t kWeatherThrow = 4;
constexpr float kClimbAngle = -45.0f;

// Six orbs 60 degrees apart on a circle of 300 around a point ahead of her, almost level.
void Orbs(Ombrel& f) {
    const float kind = f.action == 540 || f.action == 542 ? 4.0f : 0.0f;
    for (int i = 0; i < 6; ++i) {
        const auto angle = static_cast<float>(60 * i);
        f.SpawnObject(kOrb, f.AheadX(300.0f * CosDeg(angle) + 50.0f),
                      f.y + 170.0f + 300.0f * SinDeg(static_cast<float>(i - 6)), f.direction, 1, angle, 300.0f, kind);
    }
}

void CastOrbs(Ombrel& f) {
    f.PaySkill();
    f.PlayCharacterSE(13);
    f.hitResult = 1;
    Orbs(f);
}

// 540, 541
void UpdateGroundOrbs(Ombrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1))
        CastOrbs(f);
}

// 542, 543: landing in any sequence but 4 goes on in the landing 4.
void UpdateAirOrbs(Ombrel& f) {
    if (f.sequenceIndex == 4) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(4);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1))
        CastOrbs(f);
    if (f.SequenceBegins(3))
        f.ay = 0.5f;
    if (f.SequenceBegins(4))
        f.SetAction(kActionFall);
}

// 545, 546: sequence 1 holds while the button does, at least 24 frames and at most 60 + 20 x the
// level of card 106.
void UpdateSteeredCore(Ombrel& f) {
    f.CheckGroundLost();
    if (f.buttons[f.action == 545 ? kButtonB : kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.PlayCharacterSE(18);
        f.hitResult = 1;
        f.SpawnObject(kCore, f.AheadX(55.0f), f.y + 180.0f, f.direction, 1, f.action == 545 ? 0.0f : -90.0f, 10.0f,
                      0.0f);
    }
    // The hold is timed by the frames the step has counted in sequence 1.
    if (f.sequenceIndex == 1) {
        const int32_t longest = 60 + 20 * f.skillLevels[6];
        if ((f.sequenceElapsed >= 24 && f.actionFlags[0] == 0) || f.sequenceElapsed >= longest)
            f.NextSequence();
    }
}

// ---- The grab 550, 551 ----

// The opponent at the point the frame gives (ahead and up from her feet).
void HoldAtPoint(Ombrel& f, Character& opponent) {
    opponent.x = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
    opponent.y = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
}

void Catch(Ombrel& f, Character* opponent) {
    f.SetSequence(3);
    f.PlayCharacterSE(21);
    f.ClearMotion();
    // Interrupted before the throw, she lets the opponent fall and the camera go.
    f.StartHold();
    if (opponent != nullptr) {
        opponent->SetAction(kOpponentHeld);
        HoldAtPoint(f, *opponent);
    }
    CharacterEx::ForceCameraY(true, f.y);
    f.SpawnObject(kSummon, f.AheadX(67.0f), f.y - 150.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
}

// 9. At 4:1 the opponent flies, hurt, and a new summon joins the others (eight at most); the
// summons attack for a while, longer the more there are.
void Hurl(Ombrel& f, Character* opponent) {
    const int8_t level = f.skillLevels[10];
    f.ReleaseHold();
    if (opponent != nullptr) {
        opponent->clampToStage = 1;
        opponent->knockbackX = 3.0f;
        opponent->knockbackY = 7.5f;
        opponent->airRecoveryDelay = 6000;
        opponent->comboLimit = 100;
        opponent->SetAction(kOpponentHurled);
        HoldAtPoint(f, *opponent);
    }
    CharacterEx::ForceCameraY(false, 0.0f);
    const float base = f.weather == kWeatherThrow ? 1250.0f : 1000.0f;
    f.DamageOpponent(TruncToInt(base * (1.0f + 0.1f * static_cast<float>(level))), 850, 1, true);
    f.vx = -3.0f;
    f.vy = 2.0f;
    f.ay = 0.3f;
    if (f.summonCount < Ombrel::kMaxSummons) {
        f.SpawnObject(kSummon, f.AheadX(63.0f), f.y + 145.0f, f.direction, 1, 0.0f, 0.0f, 3.0f,
                      45.0f * static_cast<float>(f.summonCount));
        ++f.summonCount;
    }
    f.PlayCharacterSE(11);
    f.summonTimer = 20 + 20 * f.summonCount + 30 * level;
}

void UpdateGrab(Ombrel& f) {
    Character* opponent = f.Opponent();
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 0 || s == 6)
        f.CheckGroundLost();
    // 2.
    if (s == 1 && (f.hitResult == 1 || f.hitResult == 7)) {
        Catch(f, opponent);
        return;
    }
    // 3.
    if (s == 2 || s == 4 || s == 5) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.SetSequence(6);
            f.ClearMotion();
            return;
        }
    }
    // 4.
    if (s == 3) {
        f.actionValues[0] = std::max(0.0f, f.actionValues[0] - 0.5f);
        f.SetVelocityByAngle(kClimbAngle, f.actionValues[0]);
        if (opponent != nullptr) {
            opponent->clampToStage = 0;
            HoldAtPoint(f, *opponent);
        }
        if (f.sequenceElapsed >= 60) {
            f.NextSequence();
            if (opponent != nullptr) {
                opponent->SetAction(kOpponentHeld);
                HoldAtPoint(f, *opponent);
            }
            return;
        }
    }
    // 5.
    f.skillIndex = 10;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 6.
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.actionValues[0] = f.action == 550 ? 10.0f : 15.0f;
        f.SetVelocityByAngle(kClimbAngle, f.actionValues[0]);
        f.ay = 0.4f;
        f.PlayCharacterSE(20);
        f.SpawnObject(kSummon, f.AheadX(51.0f), f.y - 157.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
    }
    // 7.
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    // 8. The reach takes only an opponent in the air.
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed >= 30) {
            f.vx *= 0.75f;
            f.vy *= 0.8f;
            f.NextSequence();
        } else {
            f.hitCounter = opponent != nullptr && opponent->y > opponent->GetFloorHeight() ? 1 : 0;
        }
    }
    // 9.
    if (f.sequenceIndex == 4 && f.frameIndex == 0 && opponent != nullptr) {
        opponent->clampToStage = 0;
        HoldAtPoint(f, *opponent);
    }
    if (f.FrameBegins(4, 1))
        Hurl(f, opponent);
}

}  // namespace

void Ombrel::UpdateSkillSlot2() {
    switch (action) {
        case 540:
        case 541:
            UpdateGroundOrbs(*this);
            return;
        case 542:
        case 543:
            UpdateAirOrbs(*this);
            return;
        case 545:
        case 546:
            UpdateSteeredCore(*this);
            return;
        default:
            UpdateGrab(*this);
            return;
    }
}
