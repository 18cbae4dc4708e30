// Drummel's skills of his third move slot (cards 102, 106, 110): the overhead beams 540 (2N2 B) and
// 541 (2N2 C) on the floor and 542, 543 in the air, charging the orb 820 above his head while the
// button is held and bursting it as he lets go; 547 (started only from outside), a hop back that
// leaves an eruption 816 behind; the thrown orb 545, 546 (2N2 with card 106), gathered at his hand
// as 821 and thrown down at the floor, where it raises a pillar; and the spread shot 550..553 (2N2
// with card 110): four orbs 822 drift from his hand while he holds the button and fire together,
// as shots when he let go or as beams when he held to the end.
//
// Fields: actionFlags[0] the held button (cleared once the move's button is let go),
// actionCounters[0] the spread shot's hold limit.
#include <initializer_list>

#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"

namespace {

// The B version of a move reads B, the C version C.
int ButtonOf(int16_t action, std::initializer_list<int16_t> bVersions) {
    for (const int16_t b : bVersions)
        if (b == action)
            return Drummel::kButtonB;
    return Drummel::kButtonC;
}

// The first frame of sequence 1: the cost, the orb above his head, the voice.
void RaiseOverheadOrb(Drummel& f, int16_t orb) {
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
    f.hitResult = 1;
    f.SpawnObject(orb, f.AheadX(38.0f), f.y + 294.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    f.PlayCharacterSE(50);
}

// 540..543
void UpdateOverheadBeam(Drummel& f) {
    f.skillIndex = 2;
    const bool air = f.action >= 542;
    const bool held = f.AttackButtonHeld(ButtonOf(f.action, {540, 542}));
    if (air)
        f.vy -= f.ay;
    else
        f.CheckGroundLost();
    if (f.StepAnimationInto(air ? kActionFall : kActionStand))
        return;
    if (f.SequenceBegins(1))
        RaiseOverheadOrb(f, kOverheadOrb);
    if (f.sequenceIndex == 1) {
        const int32_t frames = f.sequenceElapsed;
        const bool goesOn = air ? (frames <= 19 || held) && frames <= 179 : frames < 20 || (held && frames < 150);
        if (!goesOn) {
            f.PlayCharacterSE(51);
            f.NextSequence();
        }
        return;
    }
    if (air && f.FrameBegins(2, 7))
        f.ay = 0.5f;
}

// 545, 546
void UpdateThrownOrb(Drummel& f) {
    f.skillIndex = 6;
    const bool held = f.AttackButtonHeld(f.action == 545 ? Drummel::kButtonB : Drummel::kButtonC);
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        RaiseOverheadOrb(f, kThrownOrb);
    if (f.sequenceIndex == 1) {
        if ((f.sequenceElapsed >= 3 && !held) || f.sequenceElapsed >= 150)
            f.NextSequence();
        return;
    }
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(52);
        f.NextSequence();
    }
}

// 547: a hop back out of the air that leaves an eruption where he was.
void UpdateHopBack(Drummel& f) {
    f.skillIndex = 2;
    constexpr int16_t kLanding = 2;
    if (f.sequenceIndex <= 1)
        f.AttackButtonHeld(Drummel::kButtonB);
    f.FallIntoLanding(kLanding);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 8) && f.actionFlags[0] != 0) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(7);
        f.hitResult = 1;
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        f.SpawnObject(kEruption, f.AheadX(30.0f), f.y + 62.0f, f.direction, 1, nullptr, 0);
        f.PaySkill();
    }
}

// The spread shot's four orbs: drift speeds, then the launch angle (B: level and 15 up and down; C:
// 10 and 45).
void SpreadOrbs(Drummel& f) {
    const bool strong = f.action == 551 || f.action == 553;
    const float aims[4] = {strong ? -10.0f : 0.0f, strong ? 10.0f : 0.0f, strong ? -45.0f : -15.0f,
                           strong ? 45.0f : 15.0f};
    const float drifts[4][3] = {{2.0f, 1.5f, 1.0f}, {2.0f, -1.5f, 1.0f}, {1.0f, 3.0f, 1.0f}, {1.0f, -3.0f, 1.0f}};
    for (int k = 0; k < 4; ++k) {
        const float params[] = {drifts[k][0], drifts[k][1], drifts[k][2], aims[k]};
        f.SpawnObject(kSpreadOrb, f.AheadX(55.0f), f.y + 176.0f, f.direction, 1, params, 4);
    }
}

// 550..553
void UpdateSpreadShot(Drummel& f) {
    f.skillIndex = kSpreadCard;
    const bool air = f.action >= 552;
    constexpr int16_t kLanding = 3;
    // 1.
    const bool held = f.sequenceIndex <= 1 ? f.AttackButtonHeld(ButtonOf(f.action, {550, 552})) : f.actionFlags[0] != 0;
    f.actionCounters[0] = static_cast<int16_t>((7 - f.SkillLevel(kSpreadCard)) * 20);
    // 2.
    if (f.sequenceIndex == 1 && f.sequenceElapsed == 1)
        f.hitResult = 1;
    // 3.
    if (f.StepSkill(air, kLanding))
        return;
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.PlayCharacterSE(63);
        SpreadOrbs(f);
    }
    if (f.sequenceIndex == 1) {
        if ((f.sequenceElapsed > 11 && !held) || f.sequenceElapsed >= f.actionCounters[0])
            f.NextSequence();
        return;
    }
    if (air && f.FrameBegins(2, 11))
        f.ay = 0.5f;
}

}  // namespace

void Drummel::UpdateThirdSlotSkill() {
    if (action >= 540 && action <= 543)
        UpdateOverheadBeam(*this);
    else if (action == 545 || action == 546)
        UpdateThrownOrb(*this);
    else if (action == 547)
        UpdateHopBack(*this);
    else if (action >= 550 && action <= 553)
        UpdateSpreadShot(*this);
    else
        UpdateFallback();
}
