// What Hollen's spell cards share: their start values, the frame every card runs in (her spell
// picture 0 kept behind her for two more frames, after the frame's grounding), the declaration
// and the dispatch to the card families. A card is spent only at its declaration: one hit before
// it uses no card and leaves the weather alone.
//
// Fields the cards keep: actionValues[0], actionValues[1] a running angle, radius or count;
// actionCounters[0], actionCounters[1] counts; actionFlags[0] the held button.
#include "engine/util/math.h"
#include "fighters/hollen/hollen.h"

namespace {

constexpr int8_t kSpellPicture = 0;
constexpr int16_t kPictureFrames = 2;

}  // namespace

bool Hollen::StartSpellCardValues() {
    switch (action) {
        case 600:
            hitResult = 1;
            actionValues[0] = 0.0f;
            dashMomentum = 0;
            actionValues[1] = 50.0f;
            ClearMotion();
            return true;
        case 601:
        case 651:
            actionValues[0] = 0.0f;
            ClearMotion();
            dashMomentum = 0;
            return true;
        case 602:
            actionValues[0] = 200.0f;
            ClearMotion();
            dashMomentum = 0;
            return true;
        case 603:
        case 604:
        case 606:
        case 607:
            ClearMotion();
            dashMomentum = 0;
            return true;
        case 605:
            ClearMotion();
            dashMomentum = 0;
            hitResult = 0;
            hitCounter = 1;
            return true;
        case 608:
        case 611:
        case 658:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 610:
            actionValues[0] = 0.0f;
            actionValues[1] = 0.0f;
            actionCounters[0] = 0;
            hitResult = 0;
            ClearMotion();
            damageTally = 0;
            return true;
        // 615 and 619 start as these say but have no frames of their own (the common actions play
        // them) and no card starts them.
        case 612:
        case 615:
            hitResult = 1;
            ClearMotion();
            for (const int i : {0, 1, 3, 4})
                actionCounters[i] = 0;
            actionFlags[0] = 1;
            return true;
        case 613:
            hitResult = 0;
            actionFlags[0] = 1;
            return true;
        case 619:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

bool Hollen::StepSpellCard(bool airborne) {
    if (!airborne)
        CheckGroundLost();
    SetSpellBackground(kSpellPicture, kPictureFrames);
    return StepAnimationInto(kActionStand);
}

bool Hollen::FallAndLand(int16_t landing) {
    vy -= ay;
    if (!HasLanded())
        return false;
    y = GetFloorHeight();
    ClearMotion();
    SetSequence(landing);
    return true;
}

void Hollen::DeclareAt(float atX, float atY) {
    DeclareSpellCardAt(atX, atY);
}

float Hollen::EffectPointXAt(float angle, float radius) const {
    return EffectPointX() + static_cast<float>(direction) * CosDeg(-angle) * radius;
}

float Hollen::EffectPointYAt(float angle, float radius) const {
    return EffectPointY() + SinDeg(-angle) * radius;
}

void Hollen::UpdateSpellCard() {
    switch (action) {
        case 600:
        case 601:
        case 602:
        case 603:
        case 651:
            UpdateFigureCard();
            return;
        case 604:
        case 605:
        case 606:
        case 607:
            UpdateStagewideCard();
            return;
        case 608:
        case 610:
        case 611:
        case 612:
        case 613:
        case 658:
            UpdateBandCard();
            return;
        default:
            UpdateFallback();
            return;
    }
}
