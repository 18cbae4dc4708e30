// Hestra's slot-3 special moves (the 22 motion): she fires nothing herself but gives the companion
// an order. 560 / 561 send it dashing through the opponent (orders 4 and 7), 565 / 566 make it
// spread rings (order 5), 570 / 571 and the air forms 572 / 573 make it fire a fan of weaving
// shots (orders 6 and 8). An order given while the companion is busy is lost; the move has paid.
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_move_steps.h"

namespace {

struct CompanionSkill {
    int16_t action;
    int16_t order;
    int16_t heldSequence;  // the sequence held until `heldFrames` frames have passed; -1 none
    int32_t heldFrames;
    bool orderAtStartOf1;  // else at 0:5
};

constexpr CompanionSkill kSkills[] = {
    {560, 4, 1, 15, false}, {561, 7, 1, 15, false}, {565, 5, 2, 24, true}, {566, 5, 2, 24, true},
    {570, 6, 2, 24, true},  {571, 8, 2, 24, true},  {572, 6, -1, 0, true}, {573, 8, -1, 0, true},
};

void GiveOrder(Hestra& f, int16_t order) {
    f.OrderCompanion(order);
    f.ConsumeSpirit(kSkillCost, kSkillDelay);
    f.hitResult = 1;
    f.AddCardGaugeScaled(kSkillGauge);
}

void UpdateGroundOrder(Hestra& f, const CompanionSkill& skill) {
    f.CheckGroundLost();
    if (f.sequenceIndex == skill.heldSequence && f.sequenceElapsed >= skill.heldFrames) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (skill.orderAtStartOf1 ? f.SequenceBegins(1) : f.FrameBegins(0, 5))
        GiveOrder(f, skill.order);
}

// 572, 573: in the air, landing into sequence 4, which ends the move into a fall.
void UpdateAirOrder(Hestra& f, const CompanionSkill& skill) {
    constexpr int16_t kLanding = 4;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
        }
    }
    // The landing frame still steps (the sequence set directly has no start event).
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1))
        GiveOrder(f, skill.order);
    if (f.SequenceBegins(3))
        f.ay = 0.5f;
    if (f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

}  // namespace

void Hestra::UpdateCompanionSkill() {
    for (const CompanionSkill& skill : kSkills) {
        if (skill.action != action)
            continue;
        if (skill.heldSequence < 0)
            UpdateAirOrder(*this, skill);
        else
            UpdateGroundOrder(*this, skill);
        return;
    }
    UpdateFallback();
}
