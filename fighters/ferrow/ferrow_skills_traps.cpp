// Ferrow's skills of move slot 2: the traps 540, 541 (invisibility) and 545, 546 (clones), laid
// behind her (B) or at the opponent (C), and the aura 550, 551, which projectile-guards through its
// wind-up at level 4. The traps hold her countdowns at 3 while the opponent stands in them.
#include "fighter/action_family_table.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

// A trap: its object, whether it is laid at the opponent (else behind her), its sound, and its size
// and armed time at level 0 and per level.
struct TrapSkill {
    int16_t action;
    int button;
    int16_t object;
    bool atOpponent;
    int32_t sound;
    int8_t card;
    float size;
    float sizePerLevel;
    float time;
    float timePerLevel;
};
constexpr TrapSkill kTraps[] = {
    {540, kButtonB, kInvisibilityTrap, false, 8, kInvisibilityCard, 2.5f, 0.0f, 120.0f, 45.0f},
    {541, kButtonC, kInvisibilityTrap, true, 8, kInvisibilityCard, 1.5f, 0.0f, 60.0f, 20.0f},
    {545, kButtonB, kCloneTrap, false, 17, kCloneCard, 2.2f, 0.3f, 180.0f, 0.0f},
    {546, kButtonC, kCloneTrap, true, 8, kCloneCard, 1.5f, 0.25f, 90.0f, 0.0f},
};

void UpdateTrap(Ferrow& f, const TrapSkill& s) {
    if (f.GroundSkillFrame(s.button, 4))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(s.sound);
        f.FireSkill();
        const float level = static_cast<float>(f.skillLevels[s.card]);
        const float size = s.size + s.sizePerLevel * level;
        const float time = s.time + s.timePerLevel * level;
        if (s.atOpponent && f.target != nullptr)
            f.SpawnObject(s.object, f.target->x, f.target->y + 120.0f, f.direction, 1, size, time, 0.0f);
        else
            f.SpawnAt(s.object, -8.0f, 120.0f, size, time, 0.0f);
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 12)
        f.NextSequence();
}

void UpdateAura(Ferrow& f) {
    f.CheckGroundLost();
    f.ClearHeldUnless(kButtonB);
    if (f.actionCounters[3] != 0 && f.sequenceIndex == 0)
        f.grazeTimer = 2;
    if (f.sequenceIndex == 1 && f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0)
        f.hitResult = 1;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.action == 550 && f.FrameBegins(0, 3) && f.skillLevels[kAuraCard] >= 2) {
        f.NextFrame();
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(18);
        f.PaySkill();
        f.SpawnObject(kAura, f.x, f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= (f.action == 550 ? 18 : 25))
        f.NextSequence();
}

}  // namespace

void Ferrow::UpdateTrapSkill() {
    if (action == 550 || action == 551) {
        UpdateAura(*this);
        return;
    }
    if (const TrapSkill* trap = FindActionRow(kTraps, action)) {
        UpdateTrap(*this, *trap);
        return;
    }
    UpdateFallback();
}
