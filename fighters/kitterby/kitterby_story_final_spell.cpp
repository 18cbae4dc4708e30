// Kitterby's way into her final spell and the spell itself, a survival spell of 60 seconds:
//   771  the transformation a scenario plays: a rumble, sparkles gathering as the backdrop rises
//        (2), a flash into white (4) under which both fighters are placed and the stage pieces
//        come, the fade back, then she gets up as the next card's opponent;
//   772  the lead-in a scenario plays: once the opponent stands, the backdrop rises, the screen
//        whitens, both are lifted off the floor and placed for 750;
//   773  the story control's shortcut: at its end both are placed for 750, the screen whitening
//        from its frame 4;
//   750  the opening: the fade back at 30, the declaration with her music and the countdown at
//        150, the loop from 210 with the countdown keeper 949;
//   759  the reposition to a point on the other half of the stage, then 751 after its frames;
//   751  the attack loop: a barrage (1), then the fan of hue orbs 940 (3), more of them as her
//        life runs down, back to 759;
//   758  the spell survived: she drifts away, the result shows at 60, she counts as knocked out
//        (3) and her music fades.
// Fields: actionCounters[0] the opening's gate (750) or the lead-in's count (772), [1] the
// barrage's (or the reposition's) length, [2] the fan's interval; actionValues[0] the rumble
// (771), the target x (759) or the fan's spread (751), [1] the target y.
#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "game/game_system.h"
#include "game/music_front.h"

namespace {

constexpr int16_t kOpening = 750;
constexpr int16_t kAttackLoop = 751;
constexpr int16_t kSurvived = 758;
constexpr int16_t kReposition = 759;
constexpr int16_t kCounterDisplay = 1203;
constexpr int16_t kResultFade = 1250;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint8_t kScreen = 2;
constexpr uint8_t kScreenTop = 3;
constexpr uint8_t kBackdrop = 254;  // layer -2
constexpr int16_t kCountdownSeconds = 60;
constexpr const char* kFinalMusic = "data/bgm/st36.ogg";

bool OpponentStandsReady(const Kitterby& f) {
    return f.target != nullptr && (f.target->action == kActionStand || f.target->action == kActionStoryIdle);
}

void SpawnStagePiece(Kitterby& f, float atX, float atY, uint8_t layer, int16_t piece) {
    f.SpawnObject(kStagePiece, atX, atY, 1, layer, 0.0f, 0.0f, static_cast<float>(piece));
}

// Both fighters placed for the opening 750: she at 800 facing left, the opponent at 480, both 240
// up; the scrolling panels and the cloud maker behind them.
void PlaceForTheOpening(Kitterby& f, bool turnOpponent) {
    f.SetAction(kOpening);
    f.actionCounters[0] = 0;
    f.y = 240.0f;
    f.x = 800.0f;
    f.direction = -1;
    if (f.target != nullptr) {
        f.target->SetAction(9);
        f.target->y = 240.0f;
        f.target->x = 480.0f;
        if (turnOpponent)
            f.target->direction = 1;
        f.target->ClearMotion();
    }
    SpawnStagePiece(f, 0.0f, 0.0f, kBackdrop, kFirstPanel);
    SpawnStagePiece(f, 0.0f, 0.0f, kBackdrop, kCloudMaker);
}

// ---- 771 ----

void UpdateTransformation(Kitterby& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    const int16_t s = f.sequenceIndex;
    if (s == 2 || s == 3) {
        f.actionValues[0] += 0.1f;
        if (f.sequenceElapsed % 5 == 0)
            f.ShakeCamera(f.actionValues[0]);
    }
    if (s == 0 && f.sequenceElapsed >= 60 && OpponentStandsReady(f))
        f.NextSequence();
    if (s == 2) {
        if (f.SequenceBegins(2))
            SpawnStagePiece(f, 0.0f, f.y - 200.0f, 1, kRisingBackdrop);
        if (f.RunBarrage(90))
            f.NextSequence();
    }
    if (f.SequenceBegins(4)) {
        f.ShakeCamera(20.0f);
        FadeScreenToColour(kWhite, 15);
    }
    if (s != 4)
        return;
    if (f.sequenceElapsed == 20) {
        if (f.target != nullptr) {
            f.target->SetAction(kActionStand);
            f.target->ClearMotion();
            f.target->y = f.target->GetFloorHeight();
            f.target->x = 480.0f;
        }
        f.x = 800.0f;
        f.direction = -1;
        f.y = f.GetFloorHeight();
        SpawnStagePiece(f, 0.0f, 960.0f, kBackdrop, kScrollingWall);
        SpawnStagePiece(f, 640.0f, 0.0f, kBehind, kRisingFloor);
    } else if (f.sequenceElapsed == 60) {
        FadeScreenFromColour(kWhite, 120);
    } else if (f.sequenceElapsed == 180) {
        f.NextSequence();
        f.knockedOut = 0;
        f.readyForNextRound = 1;
    }
}

// ---- 772, 773 ----

void UpdateLeadIn(Kitterby& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    int16_t& count = f.actionCounters[0];
    if (f.sequenceIndex == 0 && f.sequenceElapsed >= 60 && OpponentStandsReady(f) && count == 0)
        count = 1;
    if (count <= 0)
        return;
    ++count;
    if (count == 60) {
        SpawnStagePiece(f, 0.0f, 0.0f, kBackdrop, kRisingBackdrop);
    } else if (count == 180) {
        FadeScreenToColour(kWhite, 50);
    } else if (count == 240) {
        f.floorExempt = 1;
        if (f.target != nullptr)
            f.target->floorExempt = 1;
    } else if (count == 270) {
        PlaceForTheOpening(f, true);
    }
}

void UpdateShortcut(Kitterby& f) {
    if (f.StepAnimation()) {
        PlaceForTheOpening(f, false);
        if (f.target != nullptr)
            f.target->floorExempt = 1;
        return;
    }
    if (f.FrameBegins(0, 4))
        FadeScreenToColour(kWhite, 15);
}

// ---- 750 ----

struct LoopRow {
    int16_t barrage;
    int16_t fanInterval;
    float spread;
};
constexpr LoopRow kLoopRows[4] = {{210, 15, 135.0f}, {180, 10, 180.0f}, {150, 5, 360.0f}, {120, 3, 520.0f}};

void DeclareFinalSpell(Kitterby& f) {
    PlayBgm(kFinalMusic);
    f.knockedOut = 0;
    f.readyForNextRound = 1;
    f.DeclareStoryCard(3, true, kSpellPicture);
    f.damageTally = 0;
    f.storyEngaged = 1;
    f.counterDisplayValue = kCountdownSeconds;
    f.storyCountdownFrames = 60;
    f.SpawnObject(kCounterDisplay, 180.0f, 130.0f, 1, kScreenTop, 0.0f, 0.0f, 0.0f);
    const LoopRow& row = AtDifficulty(kLoopRows);
    f.actionCounters[1] = row.barrage;
    f.actionCounters[2] = row.fanInterval;
}

void UpdateOpening(Kitterby& f) {
    f.floorExempt = 1;
    if (f.sequenceIndex == 0 && f.actionCounters[0] == 0) {
        switch (f.sequenceElapsed) {
            case 30:
                FadeScreenFromColour(kWhite, 120);
                break;
            case 150:
                DeclareFinalSpell(f);
                break;
            case 210:
                // The frame goes on: the reposition takes its first animation step now.
                f.SetAction(kReposition);
                f.SpawnObject(kCountdownKeeper, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
                break;
            default:
                break;
        }
    }
    f.StepAnimationInto(kActionStand);
}

// ---- 759, 751, 758 ----

// The spell's time is up: the call-out of its end and 758, in the order the move gives (the
// reposition calls it out first, the attack loop goes to 758 first).
bool TimeIsUp(Kitterby& f, bool callOutFirst) {
    if (f.counterDisplayValue > 0)
        return false;
    if (!callOutFirst)
        f.SetAction(kSurvived);
    f.SpawnObject(kCounterDisplay, 320.0f, 240.0f, 1, kScreen, 0.0f, 0.0f, 5.0f);
    if (callOutFirst)
        f.SetAction(kSurvived);
    return true;
}

void UpdateReposition(Kitterby& f) {
    if (TimeIsUp(f, true))
        return;
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 0) {
            f.TurnTowardOpponent();
            const float r = shared_objects::DiceF(320);
            f.actionValues[0] = f.x > 640.0f ? 640.0f - r : 640.0f + r;
            f.actionValues[1] = shared_objects::DiceF(200) + 200.0f;
        }
        if (f.sequenceElapsed >= f.actionCounters[1] && f.OpponentAlive()) {
            f.SetAction(kAttackLoop);
            return;
        }
        f.vx = 0.04f * (f.actionValues[0] - f.x) * static_cast<float>(f.direction);
        f.vy = 0.04f * (f.actionValues[1] - f.y);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.TurnTowardOpponent();
        f.actionCounters[1] = 90;
    }
}

// One orb 940 on the circle of 100 about her at angle a.
void ThrowOrb(Kitterby& f, float a, float speed, float sequence) {
    const float words[] = {a, speed, sequence, 6.0f * static_cast<float>(f.sequenceElapsed)};
    f.SpawnObject(kFinalOrb, f.x + static_cast<float>(f.direction) * 100.0f * CosDeg(-a), f.y + 100.0f * SinDeg(-a),
                  f.direction, 1, words, 4);
}

// A pair of orbs on either side of her aim, spread by actionValues[0].
void ThrowOrbPair(Kitterby& f, float sequence, uint32_t firstSpeedSpread, float firstSpeedBase) {
    using shared_objects::DiceF;
    f.PlayCharacterSE(103);
    const float a1 = f.aimAngle + f.actionValues[0] + DiceF(10) - 5.0f;
    const float s1 = DiceF(firstSpeedSpread) * 0.1f + firstSpeedBase;
    ThrowOrb(f, a1, s1, sequence);
    const float a2 = f.aimAngle - f.actionValues[0] + DiceF(10) - 5.0f;
    const float s2 = DiceF(15) * 0.1f + 6.0f;
    ThrowOrb(f, a2, s2, sequence);
}

void OrbFan(Kitterby& f) {
    using shared_objects::DiceF;
    f.actionValues[0] *= 0.98f;
    const int32_t elapsed = f.sequenceElapsed;
    const int32_t interval = f.actionCounters[2];
    const float ratio = LifeRatio(f);
    if (interval > 0 && elapsed % interval == 0) {
        ThrowOrbPair(f, 0.0f, 50, 10.0f);
        if (ratio <= 0.6f)
            ThrowOrbPair(f, 4.0f, 20, 2.0f);
    }
    if (elapsed >= 60 && ratio <= 0.3f && interval - 1 > 0 && elapsed % (interval - 1) == 0) {
        f.PlayCharacterSE(103);
        const float a = f.aimAngle + DiceF(20) - 10.0f;
        const float s = DiceF(100) * 0.1f + 25.0f;
        ThrowOrb(f, a, s, 5.0f);
    }
    if (elapsed == 180)
        f.NextSequence();
}

void UpdateAttackLoop(Kitterby& f) {
    if (TimeIsUp(f, false))
        return;
    if (f.sequenceIndex == 1) {
        if (f.RunBarrage(f.actionCounters[1])) {
            f.NextSequence();
            f.TurnTowardOpponent();
            return;
        }
    } else if (f.sequenceIndex == 3) {
        OrbFan(f);
    }
    if (f.StepAnimationInto(kReposition))
        return;
    if (f.SequenceBegins(1)) {
        const LoopRow& row = AtDifficulty(kLoopRows);
        f.actionValues[0] = row.spread;
        f.actionCounters[1] = row.barrage;
        f.actionCounters[2] = row.fanInterval;
        const float ratio = LifeRatio(f);
        if (ratio <= 0.25f)
            f.actionCounters[1] = static_cast<int16_t>(TruncToInt(static_cast<float>(f.actionCounters[1]) * 0.5f));
        else if (ratio <= 0.5f)
            f.actionCounters[1] = static_cast<int16_t>(TruncToInt(static_cast<float>(f.actionCounters[1]) * 0.75f));
    } else if (f.SequenceBegins(3)) {
        f.AimAtOpponent(180.0f, -180.0f);
    }
}

void UpdateSurvived(Kitterby& f) {
    f.storyCardDeclared = 0;
    if (f.sequenceIndex == 1) {
        f.vx *= 0.98f;
        f.vy += 0.1f;
        if (f.sequenceElapsed == 60) {
            f.SpawnObject(kResultFade, 1.0f, 1.0f, 1, kScreen, 1.0f, 1.0f, 1.0f);
            f.knockedOut = 3;
            FadeBgm(3000, 0);
        }
    }
    f.StepAnimationInto(kActionStand);
}

}  // namespace

bool Kitterby::UpdateFinalSpell() {
    switch (action) {
        case 771:
            UpdateTransformation(*this);
            return true;
        case 772:
            UpdateLeadIn(*this);
            return true;
        case 773:
            UpdateShortcut(*this);
            return true;
        case kOpening:
            UpdateOpening(*this);
            return true;
        case kReposition:
            UpdateReposition(*this);
            return true;
        case kAttackLoop:
            UpdateAttackLoop(*this);
            return true;
        case kSurvived:
            UpdateSurvived(*this);
            return true;
        default:
            return false;
    }
}
