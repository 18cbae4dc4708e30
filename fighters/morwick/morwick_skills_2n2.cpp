// Morwick's skills of her 2N2 slot: the two stone pillars 520..523 (card 101) dropped from above on
// both sides of her, near (B) or far (C); the four orbiting stones 525 (card 105, object 816) and
// the orders she gives them while they stay, 526..529 (one flies at the opponent, or all spin
// forward); the boulder 530, 531 (card 109, object 817) that she carries, throws and plants.
//
// Fields: actionFlags[0] the held B.
#include "engine/util/math.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

// 520..523 at frame 6: a pillar high above each side of her.
void DropPillars(Morwick& f) {
    const bool far = f.action == 521 || f.action == 523;
    const float d = far ? 300.0f : 150.0f;
    const float kind = far ? 8.0f : 0.0f;
    f.SpawnObject(MorwickObject::kPillar, f.x - d * static_cast<float>(f.direction), 1000.0f, f.direction, kLayerFront,
                  90.0f, 30.0f, kind);
    f.SpawnObject(MorwickObject::kPillar, f.x + d * static_cast<float>(f.direction), 1000.0f, f.direction, kLayerFront,
                  90.0f, 30.0f, kind);
    f.PaySkill(120, 50);
    f.PlayCharacterSE(11);
}

void UpdatePillars(Morwick& f) {
    if (!f.RunSkillShape(f.action >= 522, 13) && f.FrameBegins(0, 6))
        DropPillars(f);
}

int16_t SummonFrames(const Morwick& f) {
    return static_cast<int16_t>(150 + 90 * f.SkillLevel(kSummonCard));
}

// 525: four stones a quarter turn apart on a flat ring around her; the timer holds while the
// summoning runs.
void UpdateSummon(Morwick& f) {
    if (f.RunSkillShape(false, 0))
        return;
    if (f.FrameBegins(0, 6)) {
        for (int32_t i = 0; i < 4; ++i) {
            const auto a = static_cast<float>(-90 * i);
            const float atX = f.x + CosDeg(-a) * 100.0f * static_cast<float>(f.direction);
            const float atY = f.y + SinDeg(-a) * 100.0f * 0.25f;
            f.SpawnObject(MorwickObject::kOrbitStone, atX, atY, f.direction, kLayerFront, a, 100.0f, 0.0f);
            ++f.summonCount;
        }
        f.summonTimer = SummonFrames(f);
        f.PaySkill(120, 50);
        f.PlayCharacterSE(16);
    }
    if (f.sequenceIndex == 0 && f.frameIndex >= 6)
        f.summonTimer = SummonFrames(f);
}

// 526..529 at frame 6: the order (1 one stone flies, 2 all spin forward), read by the stones in
// this frame.
void GiveOrder(Morwick& f) {
    const bool all = f.action == 527 || f.action == 529;
    f.hitResult = 1;
    f.summonCommand = all ? int16_t{2} : int16_t{1};
    const int16_t delay = f.action == 527 ? 120 : f.action == 529 ? 60 : 45;
    f.PaySkill(delay, all ? 50 : 25);
    f.PlayCharacterSE(11);
}

void UpdateOrder(Morwick& f) {
    if (!f.RunSkillShape(f.action >= 528, 13) && f.FrameBegins(0, 6))
        GiveOrder(f);
}

// 530, 531: the boulder at the frame anchor at frame 1 (it knows which throw made it), paid at 10.
void UpdateBoulder(Morwick& f) {
    if (f.RunSkillShape(false, 0))
        return;
    if (f.FrameBegins(0, 1))
        f.SpawnObject(MorwickObject::kBoulder, f.AnchorX(), f.AnchorY(), f.direction, kLayerFront, 0.0f, 0.0f, 1.0f,
                      f.action == 530 ? 0.0f : 1.0f);
    if (f.FrameBegins(0, 10))
        f.PaySkill(120, 50);
}

}  // namespace

void Morwick::StartSkill2N2() {
    if (action < 530)
        dashMomentum = 0;
    switch (action) {
        case 520:
        case 521:
            actionCounters[0] = 0;
            ClearMotion();
            hitCounter = 99;
            hitResult = 1;
            return;
        case 522:
        case 523:
            actionCounters[0] = 0;
            ClearMotion();
            hitCounter = 1;
            hitResult = 1;
            SpawnObject(MorwickObject::kAuraSpark, x, y, direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
            return;
        case 525:
        case 526:
        case 527:
            actionCounters[0] = 0;
            ClearMotion();
            hitCounter = 0;
            hitResult = 1;
            return;
        case 528:
        case 529:
            // The order from the air slows her to a drift and holds her up.
            actionCounters[0] = 0;
            hitCounter = 0;
            hitResult = 1;
            vx *= 0.15f;
            vy *= 0.15f;
            ay = 0.0f;
            SpawnObject(MorwickObject::kAuraSpark, x, y, direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
            return;
        default:  // 530, 531
            ClearMotion();
            return;
    }
}

void Morwick::UpdateSkill2N2() {
    AttackButtonHeld(kButtonB);
    switch (action) {
        case 520:
        case 521:
        case 522:
        case 523:
            UpdatePillars(*this);
            return;
        case 525:
            UpdateSummon(*this);
            return;
        case 526:
        case 527:
        case 528:
        case 529:
            UpdateOrder(*this);
            return;
        case 530:
        case 531:
            UpdateBoulder(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
