// What Morwick's spell cards share, their start values and dispatch: every card keeps her spell
// picture 2 up while it runs and declares itself once, at its own frame of sequence 0 and with the
// flash at its own point (the opponent's freeze, sound 23, effect 115, the card used with a banner
// of 60 frames, the card's weather, the forecast moving on). Here too the rock waves 600, the great
// quake 603, and the system-card actions 695 (the burst) and 696 (a step-in strike); the others are
// in morwick_spell_cards_rising.cpp and morwick_spell_cards_weather.cpp.
#include "battle/battle_state.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

constexpr int8_t kSpellPicture = 2;
constexpr int16_t kPictureFrames = 2;
constexpr int16_t kBurst = 695;
constexpr int16_t kStepIn = 696;

// Where each card declares itself: the frame of sequence 0 and the flash's point (ahead, up); 608
// takes the frame anchor instead.
struct Declaration {
    int16_t card;
    int16_t frame;
    float ahead;
    float up;
    bool atAnchor;
};
constexpr Declaration kDeclarations[] = {
    {600, 8, 0.0f, 190.0f, false},   {601, 3, 50.0f, 110.0f, false},  {602, 2, -25.0f, 160.0f, false},
    {603, 8, 0.0f, 190.0f, false},   {604, 3, 50.0f, 110.0f, false},  {605, 2, -25.0f, 160.0f, false},
    {606, 3, -72.0f, 178.0f, false}, {607, 8, -55.0f, 220.0f, false}, {608, 3, 0.0f, 0.0f, true},
    {609, 8, -55.0f, 220.0f, false}, {657, 8, -55.0f, 220.0f, false}, {659, 8, -55.0f, 220.0f, false},
};

const Declaration* DeclarationOf(int16_t card) {
    for (const Declaration& d : kDeclarations)
        if (d.card == card)
            return &d;
    return nullptr;
}

// 600 at frame 10: a rock wave (850) both ways from her feet.
void UpdateRockWaves(Morwick& f) {
    if (f.CheckGroundLost() || f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 10))
        return;
    f.SpawnObject(MorwickObject::kCardRockWave, f.x, f.y, f.direction, kLayerFront, 0.0f, 10.0f, 0.0f);
    f.SpawnObject(MorwickObject::kCardRockWave, f.x, f.y, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f, 10.0f,
                  0.0f);
    f.SkillFlash(f.x, f.y);
    f.ShakeCamera(10.0f);
}

// 603 at frame 11: the great quake's controller (853) and eight sparks round her.
void UpdateGreatQuake(Morwick& f) {
    if (f.CheckGroundLost() || f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 11))
        return;
    f.SpawnObject(MorwickObject::kGreatQuake, f.x, f.y, f.direction, kLayerFront, 0.0f, 10.0f, 0.0f);
    f.SkillFlash(f.x, f.y);
    f.ShakeCamera(3.0f);
    f.PlayCharacterSE(10);
    f.SparkRing(f.x, f.y, 8, 45, 20.0f, 1.0f);
}

// 696: a short step in with a strike.
void UpdateStepIn(Morwick& f) {
    if (f.CheckGroundLost())
        return;
    if (f.frameIndex >= 6)
        f.SlowBy(3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(5)) {
        f.vx = 15.0f;
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(7))
        f.vx = 0.0f;
}

}  // namespace

void Morwick::DeclareAtItsFrame() {
    const Declaration* d = DeclarationOf(action);
    if (d == nullptr || !FrameBegins(0, d->frame))
        return;
    if (d->atAnchor)
        DeclareSpellCardAt(AnchorX(), AnchorY());
    else
        DeclareSpellCardAt(AheadX(d->ahead), y + d->up);
}

bool Morwick::StartSpellCardValues() {
    if (FamilyOf(action) != HandlerFamily::kSpellCard)
        return false;
    if (action == kBurst || action == kStepIn) {
        OnCommonActionStart();
        return true;
    }
    ClearMotion();
    hitResult = 0;
    dashMomentum = 0;
    switch (action) {
        case 601:
        case 602:
            hitCounter = 1;
            break;
        case 604:
            hitCounter = 1;
            actionCounters[1] = BattleStateInstance.weather != kWeatherNone ? 1 : 0;
            break;
        case 605:
        case 608:
            actionCounters[0] = 0;
            hitCounter = 1;
            break;
        default:
            break;
    }
    return true;
}

void Morwick::UpdateSpellCard() {
    if (action == kBurst) {
        UpdateCardBurstAction(6);
        return;
    }
    if (action == kStepIn) {
        UpdateStepIn(*this);
        return;
    }
    SetSpellBackground(kSpellPicture, kPictureFrames);
    switch (action) {
        case 600:
            UpdateRockWaves(*this);
            break;
        case 601:
            UpdateCardGrab();
            break;
        case 602:
        case 605:
            UpdateRisingCard();
            break;
        case 603:
            UpdateGreatQuake(*this);
            break;
        case 604:
            UpdateWhirlwinds();
            break;
        case 606:
            UpdateStanceCard();
            break;
        case 607:
        case 657:
            UpdateWeatherDrain();
            break;
        case 608:
            UpdateChargeOfBlows();
            break;
        case 609:
        case 659:
            UpdateStoneStream();
            break;
        default:
            UpdateFallback();
            return;
    }
    // The declaration on the frame its step reached (an action the step left declares nothing).
    if (FamilyOf(action) == HandlerFamily::kSpellCard && action != kBurst && action != kStepIn)
        DeclareAtItsFrame();
}
