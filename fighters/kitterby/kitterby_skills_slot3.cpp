// Kitterby's skills of her fourth move slot (cards 103, 107 and 111; card 111's press is the
// surge's, Kitterby::RunSurge, so no input starts its fans 570-573):
//   560-563  the curse bubble 825: released before frame 4 a single shot; held through it, the
//            glint (effect 62) and two bubbles in the held sequence. Card 103's level chooses the
//            bubble's look and how long it lives; 562, 563 end crouching.
//   565, 566 the curse field 826 laid at her hand, wider when held through frame 4.
//   567, 568 the field laid with a stamp (the blast's smoke round her) and a hop forward.
//   570-573  a fan of seven orbiters 827 thrown from above her head (572, 573 from a hop that lands
//            in 5); 571, 573 wider and held longer. Paid with a regeneration delay of 60.
// Every shot pays once, on the frame it fires. A floor lost under a ground sequence starts her fall
// and the frame goes on in it.
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int32_t kGlint = 62;

// The held flag follows the move's button; true when the glint took the held branch this frame.
bool HeldThroughFrame4(Kitterby& f) {
    if (!f.FrameBegins(0, 4) || f.actionFlags[0] != 1)
        return false;
    f.SpawnEffect(kGlint, f.HandX(), f.HandY(), f.direction, 1);
    f.NextSequence();
    return true;
}

void Fire(Kitterby& f) {
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
    f.hitResult = 1;
}

// ---- 560-563 ----

struct Bubble {
    int16_t action;
    int button;
    float a1;
    float a2;
    int16_t end;
};
constexpr Bubble kBubbles[] = {
    {560, 1, -45.0f, -135.0f, kActionStand},
    {561, 2, 0.0f, 180.0f, kActionStand},
    {562, 1, 0.0f, 180.0f, kActionCrouching},
    {563, 2, 0.0f, 180.0f, kActionCrouching},
};

void UpdateCurseBubble(Kitterby& f, const Bubble& b) {
    f.CheckGroundLost();
    f.skillIndex = 3;
    if (f.buttons[b.button] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimationInto(b.end))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(b.end);
        return;
    }
    if (HeldThroughFrame4(f))
        return;
    const int8_t level = f.skillLevels[3];
    const float look = level >= 3 ? 9.0f : level >= 1 ? 0.0f : 8.0f;
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(50);
        Fire(f);
        f.SpawnObject(kCurseBubble, f.HandX(), f.HandY(), f.direction, 1, b.a1, 0.0f, look, 0.0f);
    }
    if (f.FrameBegins(1, 2)) {
        f.PlayCharacterSE(50);
        Fire(f);
        f.SpawnObject(kCurseBubble, f.HandX(), f.HandY(), f.direction, 1, b.a1, 0.0f, look, 1.0f);
        f.SpawnObject(kCurseBubble, f.HandX(), f.HandY(), f.direction, 1, b.a2, 0.0f, look, 1.0f);
    }
}

// ---- 565-568 ----

void LayField(Kitterby& f, float width) {
    Fire(f);
    f.SpawnObject(kCurseField, f.HandX(), f.HandY(), f.direction, 1, 0.0f,
                  width + 0.25f * static_cast<float>(f.skillLevels[7]), 0.0f);
}

void UpdateCurseField(Kitterby& f) {
    f.CheckGroundLost();
    f.skillIndex = 7;
    if (f.buttons[f.action == 565 ? 1 : 2] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (HeldThroughFrame4(f))
        return;
    if (f.FrameBegins(0, 8))
        LayField(f, 0.75f);
    if (f.FrameBegins(1, 5))
        LayField(f, 1.25f);
}

void UpdateStampedField(Kitterby& f) {
    constexpr int16_t kLanding = 3;
    const int16_t s = f.sequenceIndex;
    if (s == 1 || s == 2) {
        if (f.LandInto(kLanding))
            return;
    } else {
        f.CheckGroundLost();
    }
    f.skillIndex = 7;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return;
    }
    if (!f.SequenceBegins(1))
        return;
    LayField(f, 0.75f);
    f.PlayCharacterSE(8);
    f.ShakeCamera(8.0f);
    f.ThrowSmokeRing();
    const bool far = f.action == 568;
    f.vx = far ? 5.0f : 4.0f;
    f.vy = far ? 14.0f : 8.0f;
    f.ay = 0.5f;
}

// ---- 570-573 ----

struct Fan {
    int16_t action;
    bool hop;
    float angle;
    float spread;
    int32_t hold;  // frames of sequence 3
};
constexpr Fan kFans[] = {{570, false, 30.0f, 10.0f, 10}, {571, false, 45.0f, 20.0f, 20},
                         {572, true, 30.0f, 10.0f, 10},  {573, true, 45.0f, 20.0f, 20}};

void ThrowFan(Kitterby& f, const Fan& fan) {
    constexpr int16_t kOrbiter = 827;
    f.AddCardGaugeScaled(50);
    f.hitResult = 1;
    f.PlayCharacterSE(34);
    f.ConsumeSpirit(200, 60);
    f.SpawnObject(kOrbiter, f.AheadX(44.0f), f.y + 85.0f, f.direction, 1, fan.angle, 0.0f, 4.0f);
    const float atX = f.AheadX(fan.hop ? 48.0f : 44.0f);
    const float atY = f.y + (fan.hop ? 104.0f : 85.0f);
    const float look = f.skillLevels[11] == 4 ? 6.0f : 0.0f;
    for (const float side : {1.0f, -1.0f})
        for (int i = 0; i < 3; ++i)
            f.SpawnObject(kOrbiter, atX, atY, f.direction, 1, fan.angle,
                          side * (fan.spread + 5.0f * static_cast<float>(i)), look);
}

void UpdateFan(Kitterby& f, const Fan& fan) {
    constexpr int16_t kLanding = 5;
    if (!fan.hop || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.LandInto(kLanding, true)) {
        return;
    }
    f.skillIndex = 11;
    if (f.sequenceIndex == 2 && f.frameIndex == 2 && f.frameTimer == 0)
        ThrowFan(f, fan);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (fan.hop) {
        if (f.SequenceBegins(kLanding)) {
            f.SetAction(kActionFall);
            return;
        }
        if (f.FrameBegins(4, 5))
            f.ay = 0.6f;
    }
    if ((f.sequenceIndex == 1 && f.sequenceElapsed > 2) || (f.sequenceIndex == 3 && f.sequenceElapsed > fan.hold))
        f.NextSequence();
}

}  // namespace

void Kitterby::UpdateSkillSlot3() {
    for (const Fan& fan : kFans)
        if (fan.action == action) {
            UpdateFan(*this, fan);
            return;
        }
    for (const Bubble& b : kBubbles)
        if (b.action == action) {
            UpdateCurseBubble(*this, b);
            return;
        }
    switch (action) {
        case 565:
        case 566:
            UpdateCurseField(*this);
            return;
        case 567:
        case 568:
            UpdateStampedField(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
