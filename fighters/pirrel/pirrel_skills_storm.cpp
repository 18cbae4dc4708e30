// Pirrel's skills of move slot 3: the volley 560..563 of card 103 (orbs 825 flying in from the
// stage edge behind her toward points above her or the opponent), the barrier 565 / 567 of card
// 107 (object 826), and card 111's gathering 570 (particles 827 rising off the stage that fill
// her gatherCount) and rain 571 / 573 (an emitter over the opponent that spends it).
//
// Fields: actionCounters[0] 1 while the volley runs, [1] its frames.
#include "engine/util/random.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr int16_t kOrb = 825;
constexpr int16_t kBarrier = 826;
constexpr int16_t kGathering = 827;
constexpr int8_t kCardVolley = 3;
constexpr int8_t kCardGathering = 11;
constexpr float kStageLeftOut = -100.0f;
constexpr float kStageRightOut = 1380.0f;

// An air form hangs until it falls; landed it goes on in its next sequence (the landing 1).
bool FallFrame(Pirrel& f) {
    // While ay is 0 this leaves vy unchanged, which keeps an air form hanging; the callers set ay
    // to 0.5 only at a later frame of sequence 0 (14 in the volley, 10 in the rain).
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    // A true result tells the caller to stop for this update, because the sequence it was working
    // on has just been left.
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.NextSequence();
    return true;
}

// ---- 560..563 ----

int VolleyCount(int8_t level) {
    // The result is the highest orb index, counted from 0 in UpdateVolley. Level 0, 1 or anything
    // above 4 takes the default of 5.
    switch (level) {
        case 2:
            return 7;
        case 3:
            return 9;
        case 4:
            return 11;
        default:
            return 5;
    }
}

void UpdateVolley(Pirrel& f) {
    const bool air = f.action >= 562;
    const bool atOpponent = f.action == 561 || f.action == 563;
    // 1.
    if (!air || f.sequenceIndex == 1)
        f.CheckGroundLost();
    else if (FallFrame(f))
        return;
    // 2.
    f.skillIndex = kCardVolley;
    // This block stands before the step that arms it, so the first orb comes on the update after
    // frame 1 of sequence 0, not on that frame itself.
    if (f.actionCounters[0] == 1) {
        const int n = VolleyCount(f.SkillLevel(kCardVolley));
        int16_t& frames = f.actionCounters[1];
        // An orb is due on every fourth count up to and including 4 * n. Counting from 0 with n =
        // 5, that is 0, 4, 8, 12, 16 and 20; later counts spawn nothing.
        if (frames % 4 == 0 && frames / 4 <= n) {
            const float r1 = static_cast<float>(RandomSigned(400));
            const float r2 = static_cast<float>(RandomSigned(300));
            const float fromX = f.direction > 0 ? kStageLeftOut : kStageRightOut;
            float tx = f.x + r1 - 200.0f;
            float ty = f.y + 350.0f;
            if (atOpponent && f.target != nullptr) {
                // The sideways offset is mirrored by her facing here, unlike the one around
                // herself. Facing right with r1 = 100 and the opponent at 700, the point is 700 +
                // (100 - 400) = 400. Without a target the point above her stays in use.
                tx = f.target->x + static_cast<float>(f.direction) * (r1 - 400.0f);
                ty = f.target->y + 350.0f;
            }
            f.SpawnObject(kOrb, fromX, f.y + 300.0f + r2, f.direction, 1, tx, ty, 0.0f);
        }
        ++frames;
    }
    // 3.
    if (f.StepAnimationInto(kActionStand))
        return;
    // This catches the animation itself running into sequence 1 while she is still aloft. A
    // landing also moves to sequence 1, but FallFrame has then already ended that update.
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // 4.
    if (f.FrameBegins(0, 1)) {
        f.PlayCharacterSE(17);
        f.actionCounters[0] = 1;
        f.hitResult = 1;
        f.SpendSkill();
    }
    // 5.
    if (air && f.FrameBegins(0, 14))
        f.ay = 0.5f;
}

// ---- 565, 567 ----

void UpdateBarrier(Pirrel& f) {
    // 1. The air form hangs for the whole action.
    if (f.action == 565) {
        f.CheckGroundLost();
        if (f.StepAnimationInto(kActionStand))
            return;
    } else if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        f.ay = 0.6f;
        return;
    }
    // 2.
    if (f.FrameBegins(0, 8)) {
        // The object is told her real height against the floor, not which action was used;
        // standing exactly on the floor counts as grounded.
        const float airborne = f.GetFloorHeight() < f.y ? 1.0f : 0.0f;
        f.SpawnObject(kBarrier, f.x, f.y + 100.0f, f.direction, 1, airborne, 0.0f, 0.0f);
        f.PlayCharacterSE(13);
        f.SpendSkill();
    }
}

// ---- 570, 571, 573 ----

void Gather(Pirrel& f) {
    f.SpawnObject(kGathering, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    const int n = f.SkillLevel(kCardGathering) + 3;
    for (int i = 0; i < n; ++i) {
        // Each draw goes into its own local because C++ leaves the evaluation order of call
        // arguments open; drawing inside the call could change which value gets which random
        // number.
        const int32_t r1 = RandomSigned(10);
        const int32_t r2 = RandomSigned(10);
        const int32_t r3 = RandomSigned(20);
        const int32_t r4 = RandomSigned(200);
        f.SpawnObject(kGathering, f.x + 100.0f - static_cast<float>(r4), f.y - static_cast<float>(r3), f.direction, 1,
                      static_cast<float>(-85 - r1), static_cast<float>(35 + r2), 1.0f);
    }
    f.hitResult = 1;
    f.PlayCharacterSE(7);
    // The gathering pays its spirit and card gauge here directly, while the volley, the barrier
    // and the rain go through SpendSkill.
    f.ConsumeSpirit(200, 60);
    f.AddCardGaugeScaled(50);
}

void StartRain(Pirrel& f) {
    // Without a target the emitter is placed over her own x.
    const float overX = f.target != nullptr ? f.target->x : f.x;
    f.SpawnObject(kGathering, overX, 0.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
    for (int c = 0; c < 10; ++c) {
        const int32_t r1 = RandomSigned(10);
        const int32_t r2 = RandomSigned(10);
        // The ten particles are spaced 36 apart with a random shift, closing a full circle: c = 3
        // and r1 = 4 give 112.
        f.SpawnObject(kGathering, f.x, f.y, f.direction, 1, static_cast<float>(36 * c + r1),
                      static_cast<float>(35 + r2), 2.0f);
    }
    f.hitResult = 1;
    // An empty gatherCount silences only the sound; the emitter and the particles are spawned and
    // the skill is spent all the same.
    if (f.gatherCount != 0)
        f.PlayCharacterSE(25);
    f.SpendSkill();
}

void UpdateGathering(Pirrel& f) {
    const bool air = f.action == 573;
    // 1.
    if (!air || f.sequenceIndex == 1)
        f.CheckGroundLost();
    else if (FallFrame(f))
        return;
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3, 4.
    if (f.action == 570 && f.FrameBegins(0, 6))
        Gather(f);
    if (f.action != 570 && f.FrameBegins(0, 4))
        StartRain(f);
    // 5.
    if (air && f.FrameBegins(0, 10))
        f.ay = 0.5f;
}

}  // namespace

void Pirrel::UpdateSkillStorm() {
    if (action >= 560 && action <= 563) {
        UpdateVolley(*this);
        return;
    }
    if (action == 565 || action == 567) {
        UpdateBarrier(*this);
        return;
    }
    // Numbers between the handled ones, such as 564 or 572, match no branch and end in
    // UpdateFallback.
    if (action == 570 || action == 571 || action == 573) {
        UpdateGathering(*this);
        return;
    }
    UpdateFallback();
}
