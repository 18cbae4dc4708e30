// The skills of the second slot: the five-way spread 520-523 (object 815), the trap placed at the
// opponent 525-528 (object 816) and the ground object 530, 531 (object 817). Each has a button-B
// and a button-C form; the spread and the trap also an air form of each. Every fire pays 200
// spirit, feeds the card gauge and counts as connected, so the player may cancel from it.
#include "engine/util/math.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_effect_ids.h"

namespace {

enum class Skill { kSpread, kTrap, kGroundObject };

struct SpreadForm {
    int16_t action;
    Skill skill;
    bool air;
    bool buttonC;
};

constexpr SpreadForm kSpreadForms[] = {
    {520, Skill::kSpread, false, false},       {521, Skill::kSpread, false, true},
    {522, Skill::kSpread, true, false},        {523, Skill::kSpread, true, true},
    {525, Skill::kTrap, false, false},         {526, Skill::kTrap, false, true},
    {527, Skill::kTrap, true, false},          {528, Skill::kTrap, true, true},
    {530, Skill::kGroundObject, false, false}, {531, Skill::kGroundObject, false, true},
};

const SpreadForm* FindSpreadForm(int16_t action) {
    for (const SpreadForm& form : kSpreadForms)
        if (form.action == action)
            return &form;
    return nullptr;
}

// What every fire of the three skills pays and gains.
void PayForFire(Vantor& f) {
    f.ConsumeSpirit(200, 120);
    f.AddCardGaugeScaled(50);
    f.hitResult = 1;
}

// The air forms' fall in their recovery and their landing; true when the update ends.
bool FallAndLand(Vantor& f, int16_t fallSequence, int16_t landSequence) {
    if (f.sequenceIndex == fallSequence) {
        f.ay = 0.6f;
        f.vy -= 0.6f;
    }
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(landSequence);
    return true;
}

// ---- The spread 520-523 ----

constexpr int16_t kSpreadObject = 815;
constexpr int32_t kSpreadSound = 21;

enum SpreadSequence : int16_t {
    kSpreadWindUp = 0,
    kSpreadGather = 1,
    kSpreadFire = 3,
    kSpreadFall = 4,
    kSpreadLand = 5
};

// One piece of the spread: its angle comes from an aim point (dy, dx) and its speed from a fixed
// constant (the square root of it, over 15): the constants are not the aim points' distances.
struct SpreadPiece {
    float dy;
    float dx;
    float speedSquare;  // 0: the straight piece, whose speed is given below
    float mode;
};

constexpr float kPulse = 2.0f;
constexpr SpreadPiece kSpreadB[] = {
    {0, 0, 0, 0},
    {135, 135, 37825, kPulse},
    {-135, 135, 37825, kPulse},
    {-115, 225, 65025, kPulse},
    {115, 225, 65025, kPulse},
};
constexpr SpreadPiece kSpreadC[] = {
    {0, 0, 0, 0},
    {135, 330, 128500, kPulse},
    {-135, 330, 128500, kPulse},
    {-115, 420, 190800, kPulse},
    {115, 420, 190800, kPulse},
};
constexpr float kStraightSpeedB = 12.0f;
constexpr float kStraightSpeedC = 25.0f;

void FireSpread(Vantor& f, const SpreadForm& form) {
    PayForFire(f);
    const float muzzleX = f.AheadX(form.air ? 43.0f : 114.0f);
    const float muzzleY = f.y + (form.air ? 107.0f : 96.0f);
    for (const SpreadPiece& piece : form.buttonC ? kSpreadC : kSpreadB) {
        float angle = 0.0f;
        float speed = form.buttonC ? kStraightSpeedC : kStraightSpeedB;
        if (piece.speedSquare != 0.0f) {
            angle = Atan2Deg(piece.dy, piece.dx);
            speed = SqrtF(piece.speedSquare) / 15.0f;
        }
        f.SpawnObject(kSpreadObject, muzzleX, muzzleY, f.direction, kLayerFront, angle, speed, piece.mode);
    }
    f.PlayCharacterSE(kSpreadSound);
}

void UpdateSpread(Vantor& f, const SpreadForm& form) {
    // 1.
    if (!form.air || f.sequenceIndex == kSpreadLand)
        f.CheckGroundLost();
    else if (FallAndLand(f, kSpreadFall, kSpreadLand))
        return;
    // 2.
    f.skillIndex = 1;
    // 3. Tested before the step: the game frame after the fire sequence began.
    if (f.sequenceIndex == kSpreadFire && f.sequenceElapsed == 0)
        FireSpread(f, form);
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 5. Still airborne when the recovery ran out.
    if (form.air && f.SequenceBegins(kSpreadLand)) {
        f.SetAction(kActionFall);
        return;
    }
    // 6. The gathering pose lasts one game frame.
    if (f.sequenceIndex == kSpreadGather && f.sequenceElapsed > 0)
        f.NextSequence();
}

// ---- The trap 525-528 ----

constexpr int16_t kTrapObject = 816;
constexpr int32_t kTrapSound = 5;

enum TrapSequence : int16_t { kTrapCast = 0, kTrapHold = 1, kTrapGlow = 2, kTrapRecover = 3, kTrapLand = 4 };

constexpr int16_t kTrapFireFrame = 7;
constexpr float kTrapFallGravity = 0.5f;

// The blades close in on the opponent's position from both sides, or from above and below.
void SpawnHorizontalPair(Vantor& f, float ox, float oy) {
    const float dx = 50.0f * static_cast<float>(f.direction);
    f.SpawnObject(kTrapObject, ox - dx, oy + 125.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    f.SpawnObject(kTrapObject, ox + dx, oy + 125.0f, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f, 0.0f, 0.0f);
}

void SpawnVerticalPair(Vantor& f, float ox, float oy) {
    f.SpawnObject(kTrapObject, ox, oy + 50.0f, f.direction, kLayerFront, 90.0f, 30.0f, 4.0f);
    f.SpawnObject(kTrapObject, ox, oy + 150.0f, f.direction, kLayerFront, -90.0f, 30.0f, 4.0f);
}

void FireTrap(Vantor& f, const SpreadForm& form) {
    PayForFire(f);
    // Without an opponent the blades close in where the fighter stands.
    const Character* opponent = f.Opponent();
    const float ox = opponent != nullptr ? opponent->x : f.x;
    const float oy = opponent != nullptr ? opponent->y : f.y;
    const bool secondPair = f.skillLevels[5] >= 4;
    if (form.buttonC) {
        SpawnVerticalPair(f, ox, oy);
        if (secondPair)
            SpawnHorizontalPair(f, ox, oy);
    } else {
        SpawnHorizontalPair(f, ox, oy);
        if (secondPair)
            SpawnVerticalPair(f, ox, oy);
    }
    f.PlayCharacterSE(kTrapSound);
}

void UpdateTrap(Vantor& f, const SpreadForm& form) {
    // 1. The air forms hang at their own gravity (0 from the start) until the glow ends.
    if (!form.air || f.sequenceIndex == kTrapLand) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kTrapLand);
            return;
        }
    }
    // 2.
    f.skillIndex = 5;
    // 3.
    if (f.sequenceIndex == kTrapHold && f.sequenceElapsed > 10) {
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == kTrapGlow && f.sequenceElapsed > 50) {
        if (form.air)
            f.ay = kTrapFallGravity;
        f.NextSequence();
        return;
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (form.air && f.SequenceBegins(kTrapLand)) {
        f.SetAction(kActionFall);
        return;
    }
    if (form.action == 528 && f.SequenceBegins(kTrapRecover))
        f.ay = kTrapFallGravity;
    // 5.
    if (f.FrameBegins(kTrapCast, kTrapFireFrame))
        FireTrap(f, form);
}

// ---- The ground object 530, 531 ----

constexpr int16_t kGroundObject = 817;
constexpr int32_t kGroundObjectSound = 15;

enum GroundObjectSequence : int16_t { kPlaceWindUp = 0, kPlaceHold = 1 };

void UpdateGroundObject(Vantor& f, const SpreadForm& form) {
    // 1.
    f.CheckGroundLost();
    f.skillIndex = 9;
    // 2.
    if (f.sequenceIndex == kPlaceHold && f.sequenceElapsed >= 18) {
        f.NextSequence();
        return;
    }
    // 3. The C form ends low, as it placed the trap from a crouch.
    if (f.StepAnimation()) {
        f.SetAction(form.buttonC ? kActionCrouching : kActionStand);
        return;
    }
    // 4. The C form's trap first slides forward; both sit behind the fighter.
    if (f.SequenceBegins(kPlaceHold)) {
        PayForFire(f);
        if (form.buttonC)
            f.SpawnObject(kGroundObject, f.AheadX(50.0f), f.y - 10.0f, f.direction, kLayerBehind, 0.0f, 20.0f, 9.0f);
        else
            f.SpawnObject(kGroundObject, f.AheadX(10.0f), f.y - 10.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(kGroundObjectSound);
    }
}

}  // namespace

void Vantor::UpdateSpreadSkill() {
    if (const SpreadForm* form = FindSpreadForm(action)) {
        switch (form->skill) {
            case Skill::kSpread:
                UpdateSpread(*this, *form);
                return;
            case Skill::kTrap:
                UpdateTrap(*this, *form);
                return;
            case Skill::kGroundObject:
                UpdateGroundObject(*this, *form);
                return;
        }
    }
    UpdateFallback();
}

bool Vantor::CodesSpreadSkill(int16_t id) const {
    return FindSpreadForm(id) != nullptr;
}
