// What Morwick's skills share: their skill cards, start values and dispatch, the cost, the frame
// anchor, the spark burst, the falling-and-landing shape of the air skills; and the stream of
// stones 599 that walks forward from her (the framework's WalkObjectRow with her stone 807 thrown
// in an arc and her volley's flash 801).
#include "fighters/morwick/morwick.h"

#include "engine/util/random.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

constexpr int16_t kStoneStream = 599;
constexpr int16_t kStreamStone = MorwickObject::kStreamStone;

}  // namespace

int8_t Morwick::SkillCardOf(int16_t id) {
    // Slot by the family of 20 ids, variant by the family of 5 within it: 500-503 card 100, 505,
    // 506 card 104, 510, 511 card 108, 520-523 card 101, ...; the catch 514 is no card's.
    if (id < 500 || id > 579 || id == 514)
        return -1;
    const int32_t slot = (id - 500) / 20;
    const int32_t variant = (id - 500) % 20 / 5;
    return variant > 2 ? int8_t{-1} : static_cast<int8_t>(slot + 4 * variant);
}

int8_t Morwick::SkillLevel(int8_t index) const {
    return index >= 0 && index < 32 ? skillLevels[index] : int8_t{0};
}

void Morwick::PaySkill(int16_t delay, int32_t gauge) {
    ConsumeSpirit(200, delay);
    AddCardGaugeScaled(gauge);
}

float Morwick::AnchorX() const {
    return AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint)));
}

float Morwick::AnchorY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}

void Morwick::SparkBurst(float atX, float atY, float speed) {
    SparkRing(atX, atY, 8, 45, speed, 3.0f);
}

float Morwick::SparkRing(float atX, float atY, int32_t count, int32_t spacing, float speed, float sequence) {
    float angle = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        angle = static_cast<float>(static_cast<int32_t>(RandomInt(30)) + spacing * i);
        const uint8_t layer = angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBehind;
        SpawnObject(MorwickObject::kAuraSpark, atX, atY, direction, layer, angle, speed, sequence);
    }
    return angle;
}

void Morwick::SkillFlash(float atX, float atY) {
    SpawnEffect(kSkillFlash, atX, atY, direction, -1);
    SpawnEffect(kSkillFlash, atX, atY, -direction, -1);
}

// A landing goes on with its frame, as in her normals: the landing sequence 1 takes its first
// animation step in the frame it lands.
bool Morwick::RunAirSkillWithLanding() {
    if (sequenceIndex != 1) {
        vy -= ay;
        if (HasLanded()) {
            y = GetFloorHeight();
            ClearMotion();
            NextSequence();
        }
    } else {
        if (CheckGroundLost())
            return true;
    }
    if (StepAnimationInto(kActionStand))
        return true;
    if (SequenceBegins(1)) {
        SetAction(kActionFall);
        return true;
    }
    return false;
}

bool Morwick::RunSkillShape(bool air, int16_t fallFrame) {
    if (!air)
        return CheckGroundLost() || StepAnimationInto(kActionStand);
    if (RunAirSkillWithLanding())
        return true;
    if (FrameBegins(0, fallFrame))
        ay = 0.5f;
    return false;
}

bool Morwick::StartSkillValues() {
    if (FamilyOf(action) != HandlerFamily::kSkill)
        return false;
    if (action == kStoneStream) {
        hitResult = 1;
        ClearMotion();
        actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
        return true;
    }
    // The catch 514 is no card's, and the hovering volley 567 takes only the common start values
    // (its frames set its card).
    if (action != 514 && action != 567)
        skillIndex = SkillCardOf(action);
    if (action < 520)
        StartSkill214();
    else if (action < 540)
        StartSkill2N2();
    else if (action < 560)
        StartSkill236();
    else
        StartSkill623();
    return true;
}

void Morwick::UpdateSkill() {
    if (action == kStoneStream) {
        WalkObjectRow(kStreamStone, MorwickObject::kVolley);
        return;
    }
    if (action != 514)
        skillIndex = SkillCardOf(action);
    if (action < 520)
        UpdateSkill214();
    else if (action < 540)
        UpdateSkill2N2();
    else if (action < 560)
        UpdateSkill236();
    else
        UpdateSkill623();
}
