// Bellweth's skills of move slot 2 (2N2 with B or C; cards 102, 106, 110): the exchange of places
// 540, 541 and its air forms 542, 543 (auras 820 on both fighters, then the two swap places), the
// slowing column 545, 546 (objects 821) and the pull 550, 551 that draws the opponent in.
//
// Fields: 540..543 actionValues[0], [1] her place during the swap, actionCounters[4] 1 once the
// exchange has happened (it ends the auras); 550, 551 actionValues[0] the pull's speed.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

// The opponent's aura, rings and sparks stand 100 above its feet, as hers do.
void AuraPair(Bellweth& f, const Character& opponent, float sequence) {
    f.SpawnObject(kAura, f.x, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, sequence);
    f.SpawnObject(kAura, opponent.x, opponent.y + 100.0f, f.direction, kLayerFront, 0.0f, 1.0f, sequence);
}

// The exchange: rings on both, streaks where each stands on the floor, then the two swap places.
// An opponent in a spell card (600 and on) is not moved. The cost is paid either way.
void Exchange(Bellweth& f) {
    Character* opponent = f.target;
    if (opponent != nullptr && opponent->action < kActionFirstSpell) {
        AuraPair(f, *opponent, 1.0f);
        AuraPair(f, *opponent, 2.0f);
        if (f.IsGrounded())
            f.WideRing(f.x, f.y);
        if (f.IsGrounded())
            f.WideRing(opponent->x, opponent->y);
        f.actionValues[0] = f.x;
        f.actionValues[1] = f.y;
        f.x = opponent->x;
        f.y = opponent->y;
        opponent->x = f.actionValues[0];
        opponent->y = f.actionValues[1];
        f.TurnTowardOpponent();
    }
    f.PlayCharacterSE(13);
    f.PaySkill();
    f.actionCounters[4] = 1;
}

// 540..543: the auras at frame 2, the wait (540 and 542 after the exchange, 541 and 543 before
// it), the exchange as sequence 2 begins, and in the air the fall of sequence 4.
void UpdateExchange(Bellweth& f) {
    const bool waitsFirst = f.action == 541 || f.action == 543;
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionFall))
        return;
    const int8_t level = f.skillLevels[2];
    const int32_t wait = level >= 4 ? 10 : level >= 1 ? 25 : 40;
    if (f.sequenceIndex == (waitsFirst ? 1 : 2) && f.sequenceElapsed >= wait)
        f.NextSequence();
    if (f.FrameBegins(0, 2)) {
        f.SpawnObject(kAura, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kAura, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 1.0f, 0.0f);
    }
    if (f.SequenceBegins(2))
        Exchange(f);
    if (f.SequenceBegins(3) && !f.IsGrounded()) {
        f.SetSequence(4);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    if (waitsFirst && f.FrameBegins(4, 1))
        f.ay = 0.5f;
}

// The pair of columns: the column and its burst behind it.
void RaiseColumns(Bellweth& f, float atX, float size) {
    f.SpawnObject(kColumn, atX, f.y, f.direction, kLayerFront, size, 10.0f, 0.0f);
    f.SpawnObject(kColumn, atX, f.y, f.direction, kLayerBehind, size, 10.0f, 4.0f);
    f.PaySkill();
    f.PlayCharacterSE(19);
}

// 545, 546: the column ahead (546: under the opponent) at frame 10; held, a wider one.
void UpdateColumnSkill(Bellweth& f) {
    f.CheckGroundLost();
    if (f.buttons[f.action == 545 ? 1 : kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // The column's size by the card's level, 1.2 (held 2.0), 1.5 (2.25) from level 3, as the
    // skill's own steps give it; the column's description ("p0 1.5 or 2.25") names only the larger.
    const bool wide = f.skillLevels[6] >= 3;
    if (f.FrameBegins(0, 7) && f.actionFlags[0] != 0) {
        f.NextSequence();
        f.SpawnEffect(kHeldEffect, f.AheadX(-100.0f), f.y + 164.0f, f.direction, 1);
        return;
    }
    if (f.FrameBegins(0, 10)) {
        const float atX = f.action == 546 && f.target != nullptr ? f.target->x : f.AheadX(200.0f);
        RaiseColumns(f, atX, wide ? 1.5f : 1.2f);
    }
    if (f.FrameBegins(1, 4))
        RaiseColumns(f, f.AheadX(200.0f), wide ? 2.25f : 2.0f);
}

// The pull on the opponent toward her: along its own facing it moves by `pull`, so it is
// negated when it faces away from her.
void Pull(Bellweth& f, float pull, bool facesAway) {
    f.pushOpponentX = facesAway ? -pull : pull;
}

// 550, 551: the pull grows to its limit while spirits circle her; let go (or after 90 frames) it
// ends, C held goes on into the follow-up (sequence 3, 4 at level 2, 5 at level 3 of card 110).
void UpdatePull(Bellweth& f) {
    f.CheckGroundLost();
    if (f.buttons[f.action == 550 ? 1 : kButtonC] == 0)
        f.actionFlags[0] = 0;
    float& pull = f.actionValues[0];
    const int8_t level = f.skillLevels[10];
    const float limit = 4.0f + 1.5f * static_cast<float>(level);
    const Character* opponent = f.target;
    const int16_t s = f.sequenceIndex;
    if (opponent != nullptr && ((s == 0 && f.frameIndex >= 4) || s == 1)) {
        pull = std::min(limit, pull + 0.2f);
        const bool right = opponent->x > f.x;
        const bool left = opponent->x < f.x;
        Pull(f, pull, (right && opponent->direction > 0) || (left && opponent->direction < 0));
    }
    if (s == 1) {
        if (f.sequenceElapsed % 3 == 0) {
            const auto angle = static_cast<float>(RandomInt(360));
            const auto radius = static_cast<float>(RandomInt(150)) + 250.0f;
            f.SpawnObject(kCirclingSpirit, f.x, f.y, f.direction, kLayerFront, angle, radius, 0.0f);
        }
        if (f.sequenceElapsed > 3) {
            if (f.actionFlags[0] == 0 || f.sequenceElapsed > 89) {
                f.NextSequence();
                f.hitResult = 0;
                return;
            }
            if (f.buttons[kButtonC] != 0) {
                f.SetSequence(level >= 3 ? 5 : level >= 2 ? 4 : 3);
                f.hitResult = 0;
                return;
            }
        }
    }
    if (s == 2 && opponent != nullptr) {
        pull = std::max(0.0f, pull - 0.4f);
        Pull(f, pull, f.direction == opponent->direction);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3) || f.SequenceBegins(4) || f.SequenceBegins(5)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 5))
        f.PaySkill();
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(20);
        f.hitResult = 1;
    }
    if (f.FrameBegins(2, 3)) {
        f.PlayCharacterSE(16);
        f.Ring(f.AheadX(120.0f), f.y);
    }
}

}  // namespace

void Bellweth::UpdateSkillSlot2() {
    switch (action) {
        case 540:
        case 541:
        case 542:
        case 543:
            UpdateExchange(*this);
            return;
        case 545:
        case 546:
            UpdateColumnSkill(*this);
            return;
        case 550:
        case 551:
            UpdatePull(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
