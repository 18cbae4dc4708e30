// What Gorbul's spell cards 600-608 (651 and 657 from the air) share: their start values, the
// spell background, the declaration at a frame of each card's own, the sequences that last a fixed
// number of frames, the air forms' fall into a landing sequence; the dispatch to the files of the
// card groups; and his frames of the system cards 695 (the burst of light) and 696 (a lunge out of
// the guard with his flash). Spell cards cost cards only: none pays spirit or fills the card gauge,
// and none looks at the difficulty or the weather. The card leaves the hand at the declaration, so
// a card whose declaration is never reached (he is hit first) costs nothing.
//
// Fields: actionCounters[0] and [1] the cards' counts (waves or drops made, frames counted),
// actionValues[0] and [1] the air speeds kept across 651's declaration and the wave speed of 603.
#include "fighter/action_start_steps.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_start_rows.h"

using namespace gorbul_start_rows;

namespace {

// clang-format off
constexpr ActionStartRow kSpellCardStarts[] = {
    // ids                  xSpeed ySpeed gravity motion    hit hits slide counters   held
    {{600, 602, 605, 606},  k_,    k_,    k_,     M::kStop, 1,  K,   K,    0,         K},
    {{601, 603, 604, 608},  k_,    k_,    k_,     M::kStop, 1,  K,   K,    kC0 | kC1, K},
    {{607, 657},            k_,    k_,    k_,     M::kStop, 1,  K,   K,    kC0 | kC1, K},
    {{651},                 k_,    k_,    0.0f,   M::kScale, 1, K,   K,    kC0 | kC1, K},
    // Nothing of his starts 610 to 615; their start values stand ready all the same.
    {{610, 611},            k_,    k_,    k_,     M::kStop, 1,  K,   K,    kC0 | kC1, K},
    {{612, 615},            k_,    k_,    k_,     M::kStop, 1,  K,   K,    kC0 | kC1 | kC3 | kC4, 1},
    {{613},                 k_,    k_,    k_,     M::kKeep, 0,  K,   K,    0,         1},
};
// clang-format on

constexpr int8_t kSpellPicture = 2;
constexpr int16_t kSpellPictureFrames = 2;
constexpr int16_t kNone = -1;
// The air forms show the background only in their first three sequences.
constexpr int16_t kAirFormBackgroundLast = 2;

// How one card runs around its own work: where and when it declares, the sequence that lasts a
// fixed number of frames, and for the air forms the sequences of air motion, the landing sequence
// (which alone tests the ground) and the frame at which the fall's gravity is set.
struct SpellCardForm {
    int16_t action;
    int16_t declareSequence;  // kNone: at the frame in whatever sequence runs
    int16_t declareFrame;
    float declareAhead;
    float declareAbove;
    int16_t lastingSequence;  // kNone: none
    int32_t lastingFrames;
    // The air forms (0 for the ground cards).
    int16_t airFirst;
    int16_t landing;  // air motion from airFirst up to the sequence before this one
    int16_t fallSequence;
    int16_t fallFrame;
    float fallGravity;
};

// clang-format off
constexpr SpellCardForm kForms[] = {
    // action seq    frame  ahead   above   lasting   air: first landing fall at  gravity
    {600,    0,     2,      0.0f,   125.0f, 2, 48,    0, 0, 0, 0, 0.0f},
    {601,    0,     2,    -40.0f,   150.0f, 1, 48,    0, 0, 0, 0, 0.0f},
    {651,    0,     2,    -40.0f,   150.0f, 1, 48,    2, 4, 2, 1, 0.2f},
    {602,    kNone, 2,    -80.0f,   145.0f, kNone, 0, 0, 0, 0, 0, 0.0f},
    {603,    0,     2,      0.0f,   125.0f, kNone, 0, 0, 0, 0, 0, 0.0f},
    {604,    0,     1,     10.0f,   130.0f, 1, 24,    0, 0, 0, 0, 0.0f},
    {605,    kNone, 2,    -80.0f,   145.0f, kNone, 0, 0, 0, 0, 0, 0.0f},
    {606,    0,     2,      0.0f,   125.0f, 2, 48,    0, 0, 0, 0, 0.0f},
    {607,    0,     3,    -40.0f,   153.0f, 1, 60,    0, 0, 0, 0, 0.0f},
    {657,    0,     3,    -40.0f,   153.0f, 1, 60,    3, 5, 3, 2, 0.25f},
    {608,    0,     4,      0.0f,   150.0f, 2, 32,    0, 0, 0, 0, 0.0f},
};
// clang-format on

const SpellCardForm* FormOf(int16_t action) {
    for (const SpellCardForm& form : kForms)
        if (form.action == action)
            return &form;
    return nullptr;
}

bool IsAirForm(const SpellCardForm& form) {
    return form.landing != 0;
}

// The frame's beginning: the ground test first (the air forms only in their landing), so a card
// that loses the floor does not renew the background; the background; the air forms' fall and
// landing. A landing goes on with the frame: the landing sequence takes its first step in it. True
// when the frame ends there.
bool BeginCardFrame(Gorbul& f, const SpellCardForm& form) {
    const bool air = IsAirForm(form);
    if ((!air || f.sequenceIndex == form.landing) && f.CheckGroundLost())
        return true;
    if (!air || f.sequenceIndex <= kAirFormBackgroundLast)
        f.SetSpellBackground(kSpellPicture, kSpellPictureFrames);
    if (!air || f.sequenceIndex < form.airFirst || f.sequenceIndex >= form.landing)
        return false;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetSequence(form.landing);
    }
    return false;
}

// 696: a lunge out of the guard with the flash on his body. Its slowing from frame 6 is his
// forward A's brake from frame 6, in the same words: it reads the frame before the step, as that
// brake does, so the first tick of frame 6 still runs at full speed.
void UpdateGuardLunge(Gorbul& f) {
    f.CheckGroundLost();
    f.SlideOnMomentum(0.5f, true);  // his slide ends as the speed comes to 0
    if (f.frameIndex >= 6)
        f.SlowBy(1.2f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.SpawnFlash(4);
        f.vx = 10.0f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 5))
        f.PlayCharacterSE(0);
}

}  // namespace

bool Gorbul::StartSpellCardValues() {
    const ActionStartRow* row = FindStartRow(kSpellCardStarts, action);
    if (row == nullptr)
        return false;
    ApplyActionStartRow(*this, *row);
    if (action == 603)
        actionValues[1] = 0.0f;
    return true;
}

bool Gorbul::SpellCardDeclares() const {
    const SpellCardForm* form = FormOf(action);
    if (form == nullptr)
        return false;
    return form->declareSequence == kNone ? FrameBegins(form->declareFrame)
                                          : FrameBegins(form->declareSequence, form->declareFrame);
}

void Gorbul::UpdateSpellCard() {
    if (action == 695) {
        UpdateCardBurstAction(6);
        return;
    }
    if (action == 696) {
        UpdateGuardLunge(*this);
        return;
    }
    const SpellCardForm* form = FormOf(action);
    if (form == nullptr) {
        UpdateFallback();
        return;
    }
    if (BeginCardFrame(*this, *form))
        return;
    if (StepAnimationInto(kActionStand))
        return;
    if (sequenceIndex == form->lastingSequence && sequenceElapsed >= form->lastingFrames)
        NextSequence();
    if (IsAirForm(*form) && FrameBegins(form->fallSequence, form->fallFrame))
        ay = form->fallGravity;
    if (SpellCardDeclares()) {
        // 651 stops in the air for the declaration and takes its drift back two frames later.
        if (action == 651) {
            actionValues[0] = vx;
            actionValues[1] = vy;
            ClearMotion();
        }
        DeclareSpellCard(AheadX(form->declareAhead), y + form->declareAbove);
    }
    if (UpdateRingSpellCard() || UpdateShotSpellCard())
        return;
}
