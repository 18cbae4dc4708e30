// Zaphine's skills of move slot 0 (the 236 motion): the jumping dash 500 / 501 with its burst of
// shots 810 (501 jumps twice), the three-stage rush 505 / 506 of card 104 with its hit effects 811
// (a 236 late in a stage goes on into the next), and the turning dashes 510 / 511 of card 108
// (511 does not turn), whose wind-up shortens with the card's level.
//
// Fields: actionCounters[0] a hit was made (500, 501) or the stage the 236 follow-up chose (505);
// actionFlags[0] B still held (505, 506).
#include <algorithm>

#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_commands.h"
#include "fighters/zaphine/zaphine_effect_ids.h"

namespace {

constexpr int16_t kRush = 505;
constexpr int16_t kRushEffect = 811;
constexpr int32_t kDashFlash = 127;
constexpr int32_t kOwnSoundJump = 10;
constexpr int32_t kOwnSoundRush = 21;
constexpr int32_t kOwnSoundRushEnd = 22;
constexpr int32_t kOwnSoundTurn = 24;

bool Connected(int32_t result) {
    return result == 2 || result == 7;
}

void DashFlash(Zaphine& f) {
    f.SpawnEffect(kDashFlash, f.x, f.y, f.direction, -1);
}

// ---- 500, 501 ----

// The level cut of the landing's frame 3: the wait ends early by the card's level, unless a hit
// was made.
void LevelCut(Zaphine& f, int16_t landing) {
    if (f.sequenceIndex != landing || f.frameIndex != 3 || f.actionCounters[0] != 0)
        return;
    const int8_t level = f.skillLevels[0];
    const bool cut = (f.frameTimer >= 15 && level >= 1) || (f.frameTimer >= 10 && level >= 3) ||
                     (f.frameTimer >= 5 && level >= 4);
    if (cut)
        f.NextFrame();
}

void LandOnTheMove(Zaphine& f) {
    f.y = f.GetFloorHeight();
    f.vy = 0.0f;
    f.ay = 0.0f;
}

void UpdateJumpingDash(Zaphine& f) {
    const bool twice = f.action == 501;
    const int16_t s = f.sequenceIndex;
    if ((s == 0 && f.frameIndex < 4) || s == 2 || (twice && s == 5))
        f.CheckGroundLost();
    if (f.hitResult != 0)
        f.actionCounters[0] = 1;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        LandOnTheMove(f);
        if (!twice) {
            f.vx = 20.0f;
            f.SetSequence(2);
        } else if (s <= 1) {
            f.SetSequence(2);
        } else {
            f.vx = 20.0f;
            f.SetSequence(5);
        }
    }
    // The landing frame goes on: the slide of the landing sequence starts after this frame's step.
    const int16_t airborne = f.sequenceIndex;
    if ((airborne == 1 || (twice && airborne == 4)) && Connected(f.hitResult)) {
        f.vx = 20.0f;
        f.NextSequence();
        LandOnTheMove(f);
        return;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.BurstOf810();
        f.vx = twice ? 17.5f : 30.0f;
        f.vy = 12.0f;
        f.ay = 2.0f;
        f.PaySkill();
        f.PlayCharacterSE(kOwnSoundJump);
    }
    if (twice && f.SequenceBegins(4)) {
        f.hitResult = 0;
        f.hitCounter = 1;
        f.BurstOf810();
        f.vx = 27.5f;
        f.vy = 15.0f;
        f.ay = 2.0f;
        f.PlayCharacterSE(kOwnSoundJump);
    }
    const int16_t landing = f.sequenceIndex;
    if (f.SequenceBegins(2) || (twice && f.SequenceBegins(5))) {
        f.SetAction(kActionFall);
        return;
    }
    if (landing == 2 || (twice && landing == 5)) {
        f.SlowBy(2.0f);
        LevelCut(f, twice ? 5 : 2);
    }
}

// ---- 505, 506 ----

struct RushEvent {
    int16_t action;
    int16_t sequence;
    int16_t frame;
    float vx;           // below 0: unchanged
    int32_t sound;      // -1 none
    int32_t gauge;      // 0 none
    bool pays;          // the spirit
    int16_t effect811;  // its sequence; -1 none
    bool flash;         // effect 127
};
// clang-format off
constexpr RushEvent kRushEvents[] = {
    {505, 0, 4, 10.0f, -1, 0, false, -1, true},
    {505, 0, 5, 4.0f, kOwnSoundRush, 30, true, 0, false},
    {505, 1, 5, 30.0f, -1, 0, false, 1, true},
    {505, 1, 6, 5.0f, kOwnSoundRush, 30, false, -1, false},
    {505, 2, 8, 5.0f, kOwnSoundRushEnd, 30, false, -1, false},
    {505, 3, 7, 20.0f, -1, 0, false, -1, false},
    {505, 3, 9, -1.0f, kOwnSoundRushEnd, 30, false, -1, false},
    {505, 4, 1, 20.0f, -1, 0, false, 2, true},
    {505, 4, 3, 5.0f, kOwnSoundRushEnd, 30, false, -1, false},
    {506, 0, 4, 30.0f, -1, 0, false, -1, true},
    {506, 0, 5, 5.0f, kOwnSoundRush, 30, true, 0, false},
};
// clang-format on

void RunRushEvent(Zaphine& f, const RushEvent& e) {
    if (e.vx >= 0.0f)
        f.vx = e.vx;
    if (e.flash)
        DashFlash(f);
    if (e.sound >= 0)
        f.PlayCharacterSE(e.sound);
    if (e.pays)
        f.ConsumeSpirit(Zaphine::kSkillCost, Zaphine::kSkillDelay);
    if (e.gauge > 0)
        f.AddCardGaugeScaled(e.gauge);
    if (e.effect811 >= 0)
        f.SpawnObject(kRushEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, static_cast<float>(e.effect811));
}

// 2, 3: a 236 late in a stage goes on into the next one (506 into 505's second). Without a 236
// the stage plays on: only a follow-up ends the frame here (a wait for it would hold the rush in
// its stage for ever).
bool FollowUp(Zaphine& f) {
    const uint32_t commands = f.specialCommands;
    if (f.sequenceIndex == 0 && f.frameIndex >= 7 && (commands & (k236B | k236C)) != 0) {
        f.ResetCommandHistory();
        f.actionCounters[0] = 1;
        f.SetActionSequence(kRush, 1);
        return true;
    }
    if (f.action != kRush || f.sequenceIndex != 1 || f.frameIndex < 7)
        return false;
    if ((commands & k236B) != 0) {
        f.ResetCommandHistory();
        f.actionCounters[0] = 2;
        f.SetActionSequence(kRush, 2);
        return true;
    }
    if ((commands & k236C) != 0) {
        f.ResetCommandHistory();
        f.actionCounters[0] = 3;
        f.SetActionSequence(kRush, 3);
        return true;
    }
    return false;
}

void UpdateRush(Zaphine& f) {
    f.CheckGroundLost();
    if (f.buttons[kButtonB] == 0)
        f.actionFlags[0] = 0;
    // 1.
    if (f.action == kRush) {
        if (f.sequenceIndex == 3) {
            if (f.vx > 0.0f && f.frameIndex >= 9)
                f.SlowBy(0.7f);
        } else if (f.vx > 0.0f) {
            f.SlowBy(0.4f);
        }
    }
    if (FollowUp(f))
        return;
    if (f.StepAnimation() || (f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0 &&
                              f.sequenceIndex >= 1 && f.sequenceIndex <= 4)) {
        f.SetAction(kActionStand);
        return;
    }
    // 4. The held B turns the third stage into its longer form.
    if (f.action == kRush && f.FrameBegins(2, 6)) {
        if (f.actionFlags[0] != 0) {
            f.SetSequence(4);
            f.SpawnEffect(kChargeEffect, f.FrameSpawnX(), f.FrameSpawnY(), f.direction, 1);
            return;
        }
        f.vx = 20.0f;
        DashFlash(f);
        f.SpawnObject(kRushEffect, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 2.0f);
    }
    for (const RushEvent& e : kRushEvents)
        if (e.action == f.action && f.FrameBegins(e.sequence, e.frame))
            RunRushEvent(f, e);
}

// ---- 510, 511 ----

void Turn(Zaphine& f) {
    f.direction = static_cast<int8_t>(-f.direction);
}

// The dash itself: 510 turns first.
void Dash(Zaphine& f, bool turns) {
    if (turns)
        Turn(f);
    f.vx = 25.0f;
    f.PlayCharacterSE(kOwnSoundTurn);
    f.BurstOf810();
}

void UpdateTurningDash(Zaphine& f) {
    const bool turns = f.action == 510;
    // 1.
    f.CheckGroundLost();
    // 2. The last wind-up played out: the dash.
    if (f.StepAnimation()) {
        Dash(f, turns);
        f.SetSequence(1);
        return;
    }
    const int16_t s = f.sequenceIndex;
    // 3. The wind-ups.
    if (s == 0 || s == 3 || s == 4) {
        if (f.FrameBegins(2)) {
            f.vx = turns ? 40.0f : -30.0f;
            f.PaySkill();
            f.PlayCharacterSE(kOwnSoundJump);
            f.BurstOf810();
        }
        if (f.FrameBegins(4))
            f.vx *= 0.5f;
        if (f.frameIndex >= 4)
            f.vx = turns ? std::max(0.0f, f.vx - 1.0f) : std::min(0.0f, f.vx + 1.0f);
    }
    // 4.
    if (f.SequenceBegins(1))
        Dash(f, turns);
    // 5.
    if (s == 1) {
        if (f.frameIndex >= 3)
            f.SlowBy(1.0f);
        if (f.hitResult != 0) {
            f.NextSequence();
            f.hitResult = 0;
            f.hitCounter = 1;
            f.vx = 15.0f;
            return;
        }
    }
    // 6.
    if (f.SequenceBegins(2) || f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    // 7.
    if (f.SequenceBegins(4)) {
        Dash(f, turns);
        f.SetSequence(1);
        return;
    }
    // 8.
    if (s == 2) {
        if (f.frameIndex >= 2)
            f.SlowBy(1.0f);
        if (f.FrameBegins(3)) {
            f.PlayCharacterSE(kOwnSoundRush);
            f.BurstOf810();
        }
    }
}

}  // namespace

void Zaphine::UpdateRushSkill() {
    switch (action) {
        case 500:
        case 501:
            UpdateJumpingDash(*this);
            return;
        case 505:
        case 506:
            UpdateRush(*this);
            return;
        case 510:
        case 511:
            UpdateTurningDash(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
