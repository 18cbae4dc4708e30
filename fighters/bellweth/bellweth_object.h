#pragma once

// Bellweth's objects: coins, spirit orbs, discs, ground waves, stones, columns, spirits and the
// sparks, smoke and rings around them, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Bellweth's own (start values and dispatch in
// bellweth_object.cpp, the per-frame handlers by family in bellweth_objects_*.cpp), every other id
// is a shared object of the framework, and so is every own id without a handler (808 and 824
// among them: they disarm, step once and end).
//
// Parameters: P0 an angle in degrees (0 along the facing, positive downward), P1 a speed, P2 the
// start sequence. Handlers change P0 and P1 while they fly; the cells always exist (zero-filled
// when the spawner gave fewer). C0.. and V0.. are objectCounters and objectValues; e is the running
// sequence's elapsed frames.
//
// The fighter signals her objects through objectSignal (see Bellweth): every object that listens
// (ReactToOwnerSignal) turns into a flash and a ring where it stands while the signal runs.

#include <cstdint>
#include <initializer_list>

#include "fighter/character_object.h"
#include "fighters/bellweth/bellweth.h"

class BellwethObject : public CharacterObjectEx<Bellweth, BellwethObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- bellweth_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Bellweth's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id goes to the
    // framework.
    void Update() override;

    // The signal check: the owner's down C 412 recalls a remnant (826) as a homing spirit; while
    // the owner's signal runs, the object turns into a flash and a ring (the harvester's own
    // flash and ring for 830). True when the object was replaced: the caller ends it.
    bool ReactToOwnerSignal();

    // P_i as a cell the handler may change.
    float& P(int i);
    // Speeds along P0 at P1.
    void Fly();
    // A new object of the pool at (atX, atY) in this object's facing, with three parameters.
    void Emit(int16_t newAction, float atX, float atY, int32_t layer, float p0, float p1, float p2);
    // Emit at the object's own place on layer 1.
    void EmitHere(int16_t newAction, float p0, float p1, float p2);
    // Eight pieces of the action in sequence s around the object: piece i at angle
    // rand(40) + 45 i and speed base + rand(spread) / 100 (the angle drawn first).
    void Burst(int16_t newAction, float base, uint32_t spread, float sequence);
    // The smoke of the ground waves (810 in sequence 2) near the object: the angle, the speed,
    // then the offsets are drawn; withHeight draws a height offset of +-25 before the x offset.
    void Smoke(bool withHeight);
    // The owner in a hurt action (mode 0) or knocked (mode 1): first the pieces of `burstAction`
    // (when it is one) in `burstSequence`, then the shards a and b, and the object ends. True then.
    bool Shatter(int32_t mode, int16_t a, int16_t b, int16_t burstAction = 0, float burstSequence = 2.0f);
    // Alpha down by k; the object ends once alpha is below k (strict: below k + 1). False when it
    // ended.
    bool Fade(int32_t k);
    bool FadeStrict(int32_t k);
    // Ends the object when it left the box; false then.
    bool InBounds(float left, float right, float bottom, float top);
    // The stage box of most objects, and the wide one.
    bool OnStage() { return InBounds(-100.0f, 1380.0f, -100.0f, 1060.0f); }
    bool OnWideStage() { return InBounds(-400.0f, 1680.0f, -400.0f, 1360.0f); }
    // The animation step that ends the object when the action ran out or it has just entered one
    // of the sequences of `ends` (the common end: 1 and 2).
    void StandardEnd(std::initializer_list<int16_t> ends = {1, 2});
    // The animation step that ends the object when the action ran out.
    void StepEnd();
    // The owner is in a hurt action.
    bool OwnerHurt() const;
    // The owner has just started the action (its sequence 0, frame 0).
    bool OwnerStarts(int16_t ownerAction) const;
    // The owner's signal runs.
    bool OwnerSignals() const;
    // The owner's learnt level of skill card index k.
    int32_t OwnerLevel(int k) const;
    // The rising spark of several objects: it fades, shrinks, slows its turn and floats upward
    // faster each frame.
    void RisingSparkStep();
    // The weaving orb's swing across its path: the anchor (V0, V1) moves along the path, the orb
    // swings about it by a swing (V2) that widens with time. The spirit orb 801 turns the swing's
    // angle with its facing; the orb 825 turns the swing's x instead.
    void Weave(bool swingTurnsWithFacing);
    // The start of an orb's flight (sequence 0: its ribbon trail from trailAction, its anchor when
    // it weaves, its speeds) or of its sparks (sequence 1: speeds, a random turn, scale 1.25);
    // false for the other sequences.
    bool StartFlyingOrb(int16_t trailAction, bool anchored);
    // The end of a moving object's frame: out of the box it ends, else it moves and steps (and
    // ends when its action ran through).
    void MoveWithin(float left, float right, float bottom, float top);
    void MoveWithinWideStage() { MoveWithin(-400.0f, 1680.0f, -400.0f, 1360.0f); }
    // The sparks of the waves: they slow by a tenth a frame and, after their own number of frames
    // (C0), shrink and fade.
    void SlowingSpark();
    // Each speed 0.2 closer to carrying the object toward the point 100 above the opponent, at most
    // 6 either way.
    void ChaseOpponent();
    // A spirit released at the opponent that heals its fighter: it drifts (P1 shrinking by `drift`
    // down to `slowest`, rising ever faster up to `riseLimit`), or is drawn in while she charges the
    // down C; reaching her it throws six sparkles and heals `heal` up to her full life; a hurt
    // fighter, or `lifetime` frames, stop it where it is and it fades. Spirits that listen make the
    // signal check.
    struct HealingSpirit {
        float drift;
        float slowest;
        float riseLimit;
        int16_t heal;
        int32_t lifetime;
        bool listens;
    };
    void RunHealingSpirit(const HealingSpirit& spirit);
    // The ring of a signal or a flash: it widens by a shrinking step (P1) and fades by 6.
    void Widen();
    // A flash that hits for `frames` frames (its guarded contacts re-armed), then shrinks and fades.
    void Flash(int32_t frames);

    // ---- bellweth_objects_normals.cpp: the objects of the normal attacks ----
    void StartCoin();  // 800
    void UpdateCoin();
    void StartSpiritOrb();  // 801
    void UpdateSpiritOrb();
    void StartParticles();  // 817
    void UpdateParticles();
    void StartCirclingSpirit();  // 822
    void UpdateCirclingSpirit();
    void StartRemnant();  // 826
    void UpdateRemnant();

    // ---- bellweth_objects_waves.cpp: the ground waves and the standing hit of skill slot 0 ----
    void StartGroundWave();  // 810
    void UpdateGroundWave();
    void StartStandingHit();  // 811
    void UpdateStandingHit();
    void StartDebrisWave();  // 812
    void UpdateDebrisWave();

    // ---- bellweth_objects_skills.cpp: the stones, auras, columns, orbs and spirits of the
    // other skills ----
    void StartStone();  // 815
    void UpdateStone();
    void StartAura();  // 820, 930
    void UpdateAura();
    void StartColumn();  // 821
    void UpdateColumn();
    void StartWeavingOrb();  // 825
    void UpdateWeavingOrb();
    void StartHomingOrb();  // 827
    void UpdateHomingOrb();
    void StartHarvester();  // 830
    void UpdateHarvester();

    // ---- bellweth_objects_spell_cards.cpp: the objects of the spell cards ----
    void StartRisingSpark();  // 850
    void UpdateRisingSpark();
    void StartGatheringLight();  // 851
    void UpdateGatheringLight();
    void StartSpellOrb();  // 852
    void UpdateSpellOrb();
    void StartWaveOrb();  // 853
    void UpdateWaveOrb();
    void StartSpirit();  // 854
    void UpdateSpirit();
    void StartSignalOrb();  // 855
    void UpdateSignalOrb();
    void StartDroppedStone();  // 856
    void UpdateDroppedStone();
    void StartPillar();  // 857
    void UpdatePillar();
    void StartHoldingColumn();  // 861
    void UpdateHoldingColumn();

    // ---- bellweth_objects_story.cpp: the objects of the story card attacks (930, the story
    // exchange's aura, is 820's handler) ----
    void StartCharge();  // 900
    void UpdateCharge();
    void StartColumnAndStone();  // 901
    void UpdateColumnAndStone();
    void StartStoryBullet();  // 902
    void UpdateStoryBullet();
    void StartCarrier();  // 999
    void UpdateCarrier();
};
