// The teleports, the counter stance and the rising attack of the third and fourth skill slots:
// the ground teleports 540 (back high up short of the opponent, then a dive) and 541 (back low in
// front, a sliding hit), the air teleports 545 and 546 (rise and fire a fan of air shots 821), the
// counter stance 550 / 551 (blades 822 around and in a star when an attack meets it) and the rising
// attack 560 (held effect 825).
//
// The teleports vanish in sequence 0 (the sprite squashes into a thin streak and fades), move in
// sequence 1 or at the start of sequence 2, and come back by the reverse in sequence 2.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_action_steps.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_handler_table.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

using shared_objects::Alpha;
using shared_objects::SetAlpha;
using vantor_spell_card_objects::kRisingEffect;

namespace {

enum : int16_t {
    kTeleportHigh = 540,
    kTeleportLow = 541,
    kAirTeleportForward = 545,
    kAirTeleportBack = 546,
    kCounterB = 550,
    kCounterC = 551,
    kRisingAttack = 560,
};

enum : int16_t {
    kHeldEffect = 820,
    kAirShot = 821,
    kCounterBlade = 822,
};

constexpr int8_t kTeleportCard = 2;     // skill card 102
constexpr int8_t kAirTeleportCard = 6;  // skill card 106
constexpr int8_t kCounterCard = 10;     // skill card 110

constexpr int32_t kSoundTeleport = 6;
constexpr int32_t kSoundAirShot = 14;
constexpr int32_t kSoundCounter = 18;
constexpr int32_t kHitClash = 3;

int32_t LearnedLevel(const Vantor& f, int8_t card) {
    return f.skillLevels[card];
}

// ---- Vanish and return ----

void Vanish(Vantor& f) {
    if (f.sequenceIndex != 0 || f.frameIndex < 4)
        return;
    if (f.frameIndex == 4 && f.frameTimer == 0) {
        f.PlayCharacterSE(kSoundTeleport);
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = kBodyCentre;
        f.scaleX = f.scaleY = 1.0f;
        f.colour = 0xFFFFFFFFu;
    }
    if (f.scaleX > 0.0f) {
        f.scaleX -= 0.1f;
        f.scaleY += 0.2f;
    }
    if (Alpha(f) > 25)
        SetAlpha(f, Alpha(f) - 25);
}

// ---- 540: back high up, 180 short of the opponent on this side, then a dive ----

void UpdateTeleportHigh(Vantor& f) {
    // 1.
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    f.skillIndex = kTeleportCard;
    // 2.
    Vanish(f);
    if (f.sequenceIndex == 2) {
        if (f.frameIndex < 5)
            ComeBackIntoView(f);
        if (f.frameIndex < 7)
            f.vy -= 0.7f;
    }
    // 3.
    if (f.sequenceIndex == 3 && f.HasLanded()) {
        LandOnFloor(f);
        f.NextSequence();
        return;
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    const float dir = static_cast<float>(f.direction);
    // 5.
    if (f.SequenceBegins(2)) {
        f.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
        if (f.target != nullptr)
            f.x = f.target->x - 180.0f * dir;
        f.y = 200.0f;
        f.vx = 6.0f;
        f.vy = 8.0f;
        f.PlayCharacterSE(kSoundTeleport);
    }
    // 6.
    if (f.SequenceBegins(3))
        f.SpawnObject(kHeldEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 3.0f);
    // 7. A higher level shortens the hover.
    if (f.sequenceIndex == 2 && f.frameIndex == 5) {
        const int32_t level = LearnedLevel(f, kTeleportCard);
        if ((level >= 1 && f.frameTimer > 3) || (level >= 3 && f.frameTimer > 1)) {
            f.NextFrame();
            return;
        }
    }
    // 8.
    if (f.FrameBegins(2, 7)) {
        f.vx = 7.5f;
        f.vy = -24.0f;
        f.AddCardGaugeScaled(kSkillCardGain);
    }
}

// ---- 541: back low in front, a sliding hit that re-arms every 6 frames after a contact ----

// After a contact the attack may hit again 6 frames later.
void ReArmAfterContact(Vantor& f) {
    if (f.hitResult == 0)
        return;
    if (++f.actionCounters[2] > 5) {
        f.hitResult = 0;
        f.actionCounters[2] = 0;
    }
}

void UpdateTeleportLow(Vantor& f) {
    // 1.
    if (f.sequenceIndex >= 3 && f.sequenceIndex <= 5)
        f.CheckGroundLost();
    f.skillIndex = kTeleportCard;
    // 2.
    Vanish(f);
    // 3.
    if (f.sequenceIndex == 2) {
        f.vy -= 1.0f;
        ComeBackIntoView(f);
        if (f.HasLanded()) {
            f.scaleX = f.scaleY = 1.0f;
            SetAlpha(f, 255);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.SetSequence(3);
            f.SpawnObject(kHeldEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        }
    }
    // 4. Each test reads the sequence as it is by then: the frame that moves on into sequence 4
    // counts its re-arm there too.
    if (f.sequenceIndex == 3) {
        ReArmAfterContact(f);
        if (f.sequenceElapsed > 7) {
            f.NextSequence();
            f.hitCounter = 1;
        }
    }
    if (f.sequenceIndex == 4)
        ReArmAfterContact(f);
    // 5.
    if (f.sequenceIndex >= 4)
        f.SlowBy(0.8f);
    // 6.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 7.
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
        f.x += 100.0f * static_cast<float>(f.direction);
        f.y = 50.0f;
        f.vx = 12.5f;
        f.vy = 6.0f;
        f.PlayCharacterSE(kSoundTeleport);
        f.AddCardGaugeScaled(kSkillCardGain);
    }
}

// ---- 545, 546: rise (546 far back first) and fire a fan of air shots ----

void FireAirFan(Vantor& f) {
    const bool forward = f.action == kAirTeleportForward;
    const float dir = static_cast<float>(f.direction);
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(forward ? 9 * k + 30 : 40 - 9 * k);
        f.SpawnObject(kAirShot, f.x + CosDeg(-a) * 50.0f * dir, f.y + kBodyCentre + SinDeg(-a) * 50.0f, f.direction,
                      kLayerFront, a, 25.0f, 0.0f);
    }
}

void UpdateAirTeleport(Vantor& f) {
    const bool forward = f.action == kAirTeleportForward;
    // 1.
    if (f.sequenceIndex == 6)
        f.CheckGroundLost();
    f.skillIndex = kAirTeleportCard;
    // 2.
    Vanish(f);
    if (f.sequenceIndex == 2 && f.frameIndex < 5)
        ComeBackIntoView(f);
    // 3.
    if (f.sequenceIndex >= 2 && f.sequenceIndex <= 5) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandOnFloor(f);
            f.SetSequence(6);
            return;
        }
    }
    // 4.
    if (f.sequenceIndex == 3 && f.sequenceElapsed > 7) {
        f.NextSequence();
        return;
    }
    // 5. Extra waves by the card's level.
    const int32_t level = LearnedLevel(f, kAirTeleportCard);
    const bool secondWave = f.sequenceIndex == 3 && f.sequenceElapsed == 6 && level > (forward ? 1 : 2);
    const bool thirdWave = f.sequenceIndex == 4 && f.sequenceElapsed == 4 && level > 3;
    if (secondWave || thirdWave) {
        f.PlayCharacterSE(kSoundAirShot);
        FireAirFan(f);
    }
    // 6.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 7.
    if (f.SequenceBegins(2)) {
        f.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
        if (!forward)
            f.x -= 320.0f * static_cast<float>(f.direction);
        f.y = std::min(f.y + 150.0f, 350.0f);
        f.vx = forward ? 5.0f : -5.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
        f.PlayCharacterSE(kSoundTeleport);
        f.SpawnObject(kAirShot, f.x, f.y + kBodyCentre, f.direction, kLayerBehind, 0.0f, 0.0f, 3.0f);
    }
    // 8.
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(kSoundAirShot);
        f.AddCardGaugeScaled(kSkillCardGain);
        FireAirFan(f);
        f.SpawnObject(kAirShot, f.x, f.y + kBodyCentre, f.direction, kLayerFront, 0.0f, 0.0f, 4.0f);
        f.hitResult = 1;
    }
    // 9.
    if (f.SequenceBegins(5))
        f.SetAction(kActionFall);
}

// ---- 550, 551: the counter stance ----

// A point at distance r and angle a (degrees, upward positive) from the body centre, a in the
// facing direction.
Point AroundBody(const Vantor& f, float a, float r) {
    return {f.x + static_cast<float>(f.direction) * CosDeg(a) * r, f.y + kBodyCentre + SinDeg(a) * r};
}

// The ring of eight blades at the distance frameTimer x 20, one angle draw per blade in ring order.
void BladeRing(Vantor& f) {
    const float r = static_cast<float>(f.frameTimer) * 20.0f;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(45 * k + static_cast<int32_t>(RandomInt(45)));
        const Point at = AroundBody(f, a, r);
        f.SpawnObject(kCounterBlade, at.x, at.y, f.direction, kLayerFront, a, 0.0f, 4.0f, 0.0f);
    }
}

// Five blades at each point of a star of radius 250; the fourth parameter is the launch delay.
void BladeStar(Vantor& f) {
    for (int i = 0; i < 5; ++i) {
        const Point at = AroundBody(f, static_cast<float>(90 - 72 * i), 250.0f);
        for (int j = 0; j < 5; ++j)
            f.SpawnObject(kCounterBlade, at.x, at.y, f.direction, kLayerFront, static_cast<float>(72 * i + 72),
                          static_cast<float>(18 * j + 8), 0.0f, static_cast<float>(j + 30));
    }
}

void UpdateCounter(Vantor& f) {
    // 1. The back jump's one-frame leap is over.
    f.skillIndex = kCounterCard;
    if (f.SequenceBegins(2))
        f.vx = -2.0f;
    // 2.
    switch (f.sequenceIndex) {
        case 0:
            f.CheckGroundLost();
            if (f.hitResult == kHitClash) {
                f.hitResult = 0;
                f.NextSequence();
                f.PlayCharacterSE(kSoundCounter);
                return;
            }
            break;
        case 1:
            if (f.frameTimer % 3 == 0) {
                if (f.frameTimer <= 9)
                    BladeRing(f);
                if (f.frameTimer == 0)
                    BladeStar(f);
            }
            break;
        case 2:
        case 3:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.SetAction(kActionStandAlt);
                LandOnFloor(f);
                SetAlpha(f, 255);
                return;
            }
            SetAlpha(f, Alpha(f) >= 245 ? 255 : Alpha(f) + 10);
            break;
        default:
            break;
    }
    // 3.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 4. Nothing met the stance.
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // 5. For this one frame the fighter jumps 200 back.
    if (f.SequenceBegins(2)) {
        f.vx = -200.0f;
        f.y += 100.0f;
        f.vy = 2.0f;
        SetAlpha(f, 0);
        f.ay = 0.5f;
    }
    // 6.
    if (f.FrameBegins(0, 3)) {
        f.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
        f.AddCardGaugeScaled(kSkillCardGain);
    }
}

// ---- 560: the rising attack ----

void UpdateRisingAttack(Vantor& f) {
    // 1.
    if (f.sequenceIndex == 0 || f.sequenceIndex == 3)
        f.CheckGroundLost();
    // 2. Invulnerable to melee attacks in the start-up once card 103 reached level 4.
    if (f.sequenceIndex == 0 && LearnedLevel(f, kRisingCard) >= 4)
        f.strikeInvulnerable = 2;
    // 3.
    f.skillIndex = kRisingCard;
    // 4.
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2)
        f.vy -= f.ay;
    // 5.
    if (f.sequenceIndex < 3 && f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetSequence(3);
        return;
    }
    // 6.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 7.
    if (f.FrameBegins(0, 3)) {
        f.SpawnObject(kRisingEffect, f.x, f.y, f.direction, kLayerFront, 0.0f, 12.0f, 0.0f);
        f.PlayCharacterSE(kSoundRising);
    }
    // 8.
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
        f.AddCardGaugeScaled(kSkillCardGain);
        f.vx = 4.5f;
        f.vy = 14.0f;
        f.ay = 0.75f;
    }
}

constexpr VantorActionHandler kTeleportHandlers[] = {
    {kTeleportHigh, UpdateTeleportHigh},   {kTeleportLow, UpdateTeleportLow}, {kAirTeleportForward, UpdateAirTeleport},
    {kAirTeleportBack, UpdateAirTeleport}, {kCounterB, UpdateCounter},        {kCounterC, UpdateCounter},
    {kRisingAttack, UpdateRisingAttack},
};

}  // namespace

void Vantor::UpdateTeleportSkill() {
    if (const VantorActionHandler* handler = FindActionHandler(kTeleportHandlers, action)) {
        handler->update(*this);
        return;
    }
    UpdateFallback();
}

bool Vantor::CodesTeleportSkill(int16_t id) const {
    return FindActionHandler(kTeleportHandlers, id) != nullptr;
}

void ComeBackIntoView(Vantor& f) {
    if (f.scaleX >= 1.0f) {
        f.scaleX = f.scaleY = 1.0f;
        SetAlpha(f, 255);
    } else {
        f.scaleX += 0.1f;
        f.scaleY -= 0.2f;
        SetAlpha(f, Alpha(f) + 25);
    }
}
