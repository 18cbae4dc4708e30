// Ombrel's spell card 619 (card 219): two rings of blades 869 spin round her while she stands grey,
// settle, and send four waves of shots from arms between them, with petals 859 rising all about.
// Each declaration raises spellUseLevel (L, at most 4): the rings grow wider and fuller, the waves
// get more arms and shots, the blades settle sooner and the card ends sooner.
//
// Fields the blades read: actionValues[0] the rings' turn (degrees), actionCounters[3] 1 once the
// spin has settled. actionValues[3] the spin's speed, actionCounters[0] the frames it has run at its
// slowest, actionCounters[4] the waves sent; the rings' set-up by L: actionCounters[1] the inner
// radius, actionValues[1] the blades a ring, actionCounters[2] the outer radius, actionValues[2] the
// outer ring's offset, actionValues[4] the arms of a wave.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_spell_card_steps.h"

namespace {

constexpr int16_t kBlade = 869;
constexpr int32_t kMaxLevel = 4;
constexpr float kFlatten = 0.15f;

struct RingSetUp {
    int16_t innerRadius;
    float perRing;
    int16_t outerRadius;
    float outerOffset;
    float arms;
};
// By L = 1..4.
constexpr RingSetUp kBladeRings[] = {
    {100, 6.0f, 150, 0.0f, 8.0f},
    {150, 8.0f, 200, 8.0f, 10.0f},
    {175, 10.0f, 225, 10.0f, 12.0f},
    {200, 12.0f, 250, 12.0f, 14.0f},
};

int32_t Level(const Ombrel& f) {
    return std::clamp(f.spellUseLevel, 1, kMaxLevel);
}

// 6. Grey, the spin's speed, and the two rings of blades by L.
void SetUpRings(Ombrel& f) {
    const int32_t level = Level(f);
    const RingSetUp& row = kBladeRings[level - 1];
    f.filterMode = kGreyscale;
    f.actionValues[3] = 5.0f;
    f.actionCounters[3] = 0;
    f.actionValues[0] = 0.0f;
    f.actionCounters[4] = 0;
    f.actionCounters[1] = row.innerRadius;
    f.actionValues[1] = row.perRing;
    f.actionCounters[2] = row.outerRadius;
    f.actionValues[2] = row.outerOffset;
    f.actionValues[4] = row.arms;
    const float turn = f.actionValues[0];
    const auto inner = static_cast<float>(row.innerRadius);
    const auto outer = static_cast<float>(row.outerRadius);
    const auto swing = static_cast<float>(5 * level + 20);
    const auto back = static_cast<int8_t>(-f.direction);
    const auto blades = static_cast<int>(row.perRing);
    for (int i = 0; i < blades; ++i) {
        const float p = static_cast<float>(i) * 360.0f / row.perRing + turn;
        const float a = -p - turn;
        const float b = -p - row.outerOffset;
        f.SpawnObject(kBlade, f.x + Dir(f) * inner * CosDeg(a), f.y + kFlatten * inner * SinDeg(a), f.direction,
                      kLayerFront, p, inner, 2.0f, swing);
        f.SpawnObject(kBlade, f.x - Dir(f) * outer * CosDeg(b), f.y + kFlatten * outer * SinDeg(b), back, kLayerFront,
                      p, outer, 4.0f, swing);
    }
    f.PlayCharacterSE(21);
}

// One wave: from each arm L shots and a flash, on even waves ahead of her, on odd ones mirrored.
void Wave(Ombrel& f) {
    const int32_t level = Level(f);
    const int16_t w = f.actionCounters[4];
    const auto r = static_cast<float>(f.actionCounters[1]);
    const float arms = f.actionValues[4];
    const bool mirrored = w % 2 != 0;
    const auto facing = static_cast<int8_t>(mirrored ? -f.direction : f.direction);
    const float shot = mirrored ? 9.0f : 6.0f;
    const auto count = static_cast<int>(arms);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * 360.0f / arms;
        const float across = Dir(f) * 0.75f * r * CosDeg(-t - f.actionValues[0]);
        const float atX = mirrored ? f.x - across : f.x + across;
        const float atY = f.y + kFlatten * 0.75f * r * SinDeg(-t - f.actionValues[0]);
        const float toward = 25.0f * Dir(f) * CosDeg(-t);
        const auto base = static_cast<float>(10 * w);
        const auto angle = [&](int j) {
            const auto step = static_cast<float>(20 * j);
            return mirrored ? base - (toward + 80.0f) - step : base + toward - 80.0f - step;
        };
        const auto speed = [](int j) { return static_cast<float>(9 - 2 * j); };
        for (int j = 0; j < level; ++j)
            f.SpawnObject(kBlade, atX, atY, facing, kLayerFront, angle(j), speed(j), shot);
        f.SpawnObject(kBlade, atX, atY, facing, kLayerFront, angle(level - 1), speed(level - 1), 5.0f);
    }
}

// A petal anywhere within 300 of her: the draws in the order angle, speed, facing, place.
void Petal(Ombrel& f) {
    const auto angle = -60.0f - static_cast<float>(RandomInt(60));
    const auto speed = static_cast<float>(RandomInt(7)) + 15.0f;
    const auto facing = static_cast<int8_t>(RandomInt(100) > 50 ? -1 : 1);
    const float atX = f.x - 300.0f + static_cast<float>(RandomInt(600));
    f.SpawnObject(kSpellAura, atX, f.y, facing, kLayerFront, angle, speed, 1.0f);
}

}  // namespace

void Ombrel::UpdateBladeSpellCard() {
    const int32_t level = Level(*this);
    // 1.
    CheckGroundLost();
    SetSpellBackground(kSpellPicture, kPictureFrames);
    // 2.
    if (sequenceIndex == 1 || sequenceIndex == 2) {
        actionValues[0] += actionValues[3];
        actionValues[3] *= 0.85f;
        if (actionValues[3] < 0.5f) {
            actionValues[3] = 0.5f;
            // The count starts on the frame after the spin first slows to 0.5: at L 4 the rings
            // settle on that very frame, at L 1 fifteen frames later (the count is looked at
            // before this frame adds to it).
            if (actionCounters[0] >= 5 * (kMaxLevel - level))
                actionCounters[3] = 1;
            ++actionCounters[0];
        }
    }
    // 3.
    if (sequenceIndex == 2) {
        if (sequenceElapsed >= 180) {
            NextSequence();
            filterMode = 0;
            return;
        }
        if (sequenceElapsed >= 60 && sequenceElapsed % 30 == 0 && actionCounters[4] < 4) {
            PlayCharacterSE(11);
            Wave(*this);
            ++actionCounters[4];
        }
        if (sequenceElapsed % 15 == 2 * level)
            Petal(*this);
    }
    // 4.
    if (sequenceIndex == 3 && sequenceElapsed >= 10 * (5 - level)) {
        NextSequence();
        return;
    }
    // 5.
    if (StepAnimation()) {
        SetAction(kActionStand);
        return;
    }
    // 6.
    if (SequenceBegins(1))
        SetUpRings(*this);
    // 7.
    if (FrameBegins(0, 2)) {
        DeclareSpellCardAt(x, y + 125.0f);
        spellUseLevel = std::min(spellUseLevel + 1, kMaxLevel);
    }
}
