#pragma once

#include <cstdint>
#include <vector>

#include "battle/environment.h"
#include "fighter/hit_result.h"
#include "fighter/world_boxes.h"

class AttackObject;
class Character;
class CharacterObjectExBase;
class CInputManagerCluster;
struct MatchSettings;

// The states of a battle. Intermission belongs to the story battles only.
enum BattleStateId : int32_t {
    kBattleIntro = 0,
    kBattleRoundCall = 1,
    kBattleFight = 2,
    kBattleRoundEnd = 3,
    kBattleIntermission = 4,
    kBattleMatchEnd = 5,
    kBattleResult = 6,
    kBattleFinished = 7,
};

// What a battle manager's Update asks of the battle scene.
enum BattleUpdateResult : int32_t {
    kBattleContinue = 0,
    kBattleToSelect = 1,  // the select screen of the mode (the title while a replay plays back)
    kBattleToTitle = 2,
    kBattleToEnding = 3,
};

// The battle engine every game mode's manager shares: the two fighters, the state machine, the
// order of one battle frame, the hit resolution, the push-apart, the draw order and the box
// geometry the hits rest on. The derived managers fill in the state handlers and the rules.
// Init and ReleaseScenario run on the loader thread; everything else on the game thread.
class CBattleManagerBase : public Environment {
public:
    // The frame of the round call in which the fight call raises the signal: the round call lives
    // 91 HUD updates and its fight call raises it in its own 31st.
    static constexpr uint32_t kFightCallFrame = 121;

    CBattleManagerBase();
    virtual ~CBattleManagerBase();
    CBattleManagerBase(const CBattleManagerBase&) = delete;
    CBattleManagerBase& operator=(const CBattleManagerBase&) = delete;

    // Loads the match into the manager and ends in StartBattle.
    virtual void Init(MatchSettings* settings) = 0;
    // Drops the scenario content (win quotes, story scripts) when the battle is torn down.
    virtual void ReleaseScenario() {}
    // One tick of the battle scene; a BattleUpdateResult.
    virtual int32_t Update() = 0;
    // The state handlers: 0 to go on, anything else ends Update with that value.
    virtual int32_t UpdateIntro() = 0;
    virtual int32_t UpdateRoundCall() = 0;
    virtual int32_t UpdateFight() = 0;
    virtual int32_t UpdateRoundEnd() = 0;
    virtual int32_t UpdateMatchEnd() = 0;
    virtual int32_t UpdateResult() = 0;
    virtual int32_t UpdateFinished() = 0;
    virtual void OnKnockOut(Character* knockedOutFighter) = 0;
    virtual void CheckRoundEnd() = 0;
    // Enters a state; every form zeroes stateFrame.
    virtual void SetState(int32_t newState) = 0;
    // Clear, the battle, the HUD, the frame-rate display.
    virtual void Draw();
    // Darkening, the practice controller, battle effects, backgrounds, the frame count.
    virtual void UpdateCommon();
    virtual void UpdateInput() = 0;

    // Start-of-battle reset; ends in SetState(Intro).
    void StartBattle();
    void UpdateFighters();
    void PostUpdateFighters();
    // UpdateCommon, then the HUD (which may raise fightSignal), then the camera.
    void UpdateViews();
    // Buttons A, B, C and 6 and the special commands of both fighters; the stick, D, 5 and the
    // movement commands stay.
    void ClearButtonInput();
    void ClearAllInput();
    // Back to front: backgrounds, shadows, objects, cut-ins, afterimages, effects, fighters.
    void DrawBattle();
    // The frame of the round call every manager runs: input with the buttons cleared, fighters,
    // push-apart, views, and the fight state once the signal is up (or at kFightCallFrame, so a
    // HUD whose round call is missing or ends early never holds the round).
    void RunRoundCallFrame();
    // The frame of the fight every manager runs: input, fighters, hits, push-apart, views, the
    // round-end check.
    void RunFightFrame();
    // The effects, hit bounds, wall holders, counters and floor heights a battle starts from
    // (also a story continue's fresh start).
    void ResetBattleCounters();
    // Frames a replay tick runs by the held replay keys: 0 while paused (button 1), 2, 4, 8 or
    // 16 while buttons 3 to 6 are held (a later one overriding an earlier), otherwise 1.
    static int32_t ReplaySpeedFrames(const CInputManagerCluster& keys);

    // Hit resolution, once per battle frame in the fight, round-end and match-end states.
    void ResolveHits();
    // Keeps the two fighters' bodies apart and holds them at the walls.
    void PushApart();
    // Damage outside the box hits (throws, scripted multi-hit moves).
    void ApplyDamage(AttackObject* attacker, Character* target, int32_t damage, int32_t prorationPermille,
                     int32_t hits, bool scaled);
    // The target's combo starts over against the attacker's owner.
    void StartCombo(Character* attackerOwner, Character* target);

    // Box geometry. hitBounds narrows to the overlap of every pair a test finds.
    void ResetHitBounds();
    void RecordBoxBounds(const WorldBox& a, const WorldBox& b);
    void RecordHitBounds(const FloatBox& a, const FloatBox& b);
    void RecordRotatedBounds(const WorldBox& a, const WorldBox& b);
    // The battle effect at the centre of hitBounds, back in world y, on layer 1.
    void SpawnHitSpark(int32_t effectId, int8_t direction);
    static FloatBox BodyBoxToWorld(const Character& fighter, const CharacterBox& box);
    bool TestWorldBoxes(const FloatBox& a, const FloatBox& b);
    // A rotated box (corner A = corners.left/top, opposite corner D = corners.right/bottom, edge
    // vectors u and v from A) against an upright one.
    bool TestRotatedBox(const RotatedBox& rotated, const WorldBox& upright);
    static bool IsInsideRotatedBox(const RotatedBox& rotated, int32_t px, int32_t py);
    static bool SegmentsCross(int32_t p1x, int32_t p1y, int32_t p2x, int32_t p2y, int32_t q1x, int32_t q1y,
                              int32_t q2x, int32_t q2y);
    bool TestRotatedBoxes(const RotatedBox& a, const RotatedBox& b);
    bool TestAttackVsGrabBox(const AttackObject& attacker, const AttackObject& target);
    bool TestAttackVsHurt(const AttackObject& attacker, const AttackObject& target);
    bool TestBodyVsBody(const AttackObject& first, const AttackObject& second);

    uint32_t stateFrame = 0;
    int32_t fightSignal = 0;
    Character* fighters[2] = {nullptr, nullptr};
    int32_t hitBounds[4] = {-10000, -10000, 10000, 10000};  // left, top, right, bottom
    std::vector<AttackObject*> attackers[2];
    std::vector<AttackObject*> hurtables[2];
    std::vector<AttackObject*> contacts[2];
    // The hit resolution's list of a fighter's objects, kept so that a frame allocates nothing.
    std::vector<CharacterObjectExBase*> objectScratch;
    int32_t lifeDelta[2] = {0, 0};
    int32_t cardDelta[2] = {0, 0};
    int32_t menuResult = 0;
    int32_t state = kBattleIntro;

protected:
    // The steps of the hit resolution, each returning whether it acted.
    void ResolveObjectClashes();
    void ResolveAttacksOnObjects();
    bool HitFighter(AttackObject* attacker, Character* target);
    bool ResolveAttack(AttackObject* attacker, Character* target);
    bool TryCatch(AttackObject* attacker, Character* target);
    bool TryGraze(AttackObject* attacker, Character* target);
    bool TryGuard(AttackObject* attacker, Character* target);
    // Each guard application returns whether the guard was crushed.
    bool GuardMatched(AttackObject* attacker, Character* target, int32_t guard);
    bool GuardUnmatched(AttackObject* attacker, Character* target, int32_t guard);
    void GuardCrush(AttackObject* attacker, Character* target);
    bool ApplyHit(AttackObject* attacker, Character* target);
    bool HitObject(AttackObject* attacker, AttackObject* target);
    bool HitObjectBoxes(AttackObject* attacker, AttackObject* target);
    bool TryReflect(AttackObject* reflector, AttackObject* projectile);
    bool TryReflectBoxes(AttackObject* reflector, AttackObject* projectile);
    bool ClashObjects(AttackObject* first, AttackObject* second);
};

// The fighter (0 player 1, 1 player 2) holding each stage wall, 255 none. They persist from frame
// to frame; every battle start and every continue sets both back to 255.
extern uint8_t wallHolderRight;
extern uint8_t wallHolderLeft;
// Both walls free again.
void ResetWallHolders();

// The match's battle manager; null outside a battle.
extern CBattleManagerBase* CBattleManagerBaseInstance;

// The fight call of the HUD tells the manager that the round may start.
void SetFightSignal(int32_t value);
