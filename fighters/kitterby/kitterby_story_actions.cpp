// Kitterby's story actions: the declaration of the story card at the head of her hand (770), the
// dispatch to her story patterns, her final spell and her scene actions, and the steps they share
// (the barrage of sparkles gathering into her hand, the fall).
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int16_t kDeclarationSparkle = 970;

// 770: the card declared at frame 4 with her own spell picture behind her, at full life, its gauge
// and ornament up; her story routine's switch (fighterFlag) is left as it was.
void UpdateDeclaration(Kitterby& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.DeclareStoryCardWithGauge(kSpellPicture, false);
        f.storyEngaged = 1;
    }
}

}  // namespace

bool Kitterby::RunBarrage(int32_t length) {
    if (sequenceElapsed % 2 == 0 && sequenceElapsed <= length - 30) {
        const float a = shared_objects::DiceF(360);
        const float r = shared_objects::DiceF(400) + 200.0f;
        const float s = shared_objects::DiceF(2);
        SpawnObject(kDeclarationSparkle, HandX() + static_cast<float>(direction) * r * CosDeg(-a),
                    HandY() + r * SinDeg(-a), direction, 1, a, r, s);
    }
    return sequenceElapsed >= length;
}

bool Kitterby::FallToFloor() {
    vy -= ay;
    if (!HasLanded())
        return false;
    ClearMotion();
    y = GetFloorHeight();
    return true;
}

void Kitterby::UpdateStoryAction() {
    if (action == kDeclaration) {
        UpdateDeclaration(*this);
        return;
    }
    if (!UpdateStoryPattern() && !UpdateFinalSpell() && !UpdateStoryScene())
        UpdateFallback();
}
