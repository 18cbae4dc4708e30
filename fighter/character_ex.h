#pragma once

// CharacterEx: the class every fighter class derives from. Read this header first.
//
// What a fighter class fills in (the slots it must override):
//   Update()                       its per-frame action state machine, one branch per action id.
//                                  Actions below 50 call AlwaysFalse first. It steps its own
//                                  animation. Its default branch calls UpdateFallback: the
//                                  shared actions 50..226 and 690..799 go to UpdateCommonAction,
//                                  own actions without code to FinishUncodedAction.
//   OnActionStart()                start values of the action just set; shared ids go to
//                                  OnCommonActionStart.
//   Reset()                        clears the fighter's own fields, then calls CharacterEx::Reset
//                                  last (or ResetWithShadowOffset).
//   HandleInput()                  input to moves: cards (TryUseSystemCard, the skill-card
//                                  starters), specials from specialCommands, dashes and jumps
//                                  through the starters below.
//   UpdateComputerInput()          the stick and buttons of a computer fighter (its own, or one
//                                  of the two shared computer players).
//   UpdateStoryComputerInput()     the same for a story opponent (control mode 2).
//   HandleCharacterScenarioCommand(code)  the fighter's own scenario codes; true while busy, false
//                                  when done and for every code it does not know.
//   HashOwnState(hasher)           every field the class adds, one hasher.Add each: the battle's
//                                  state hash (replays and the determinism tests compare it frame
//                                  by frame) sees the class's own fields through it alone.
//
// What it calls: the toolkit below (motion, starters, cards and weather, camera), the common
// actions, SpawnObject for its objects, and Character's services (cards, spirit, input, sounds).
// A move that holds the opponent in a held pose brackets the hold with StartHold / ReleaseHold.
// The framework runs PreUpdate (status, weather modifiers, boosts) before the fighter's Update
// every battle frame, and RecognizeCommands after every input sample.
//
// Names fighter code uses for things the framework shares but does not read itself:
//   markTimer        the seal: while it runs the fighter's input handling skips its card and
//                    skill stages (normal attacks still start). Counted down with the status
//                    timers, cleared when either fighter's life reaches 0, shown by mark 1260.
//   grazeTimer       the high jumps' "counts as jumping" timer: projectiles are grazed.
//   timeStopTimer    the time stop of system card 2 (the "input lock" of some fighters).
//   redTintTimer, invincibleTimer   the two framework tints that win over a fighter's own.
//   fighterCounters  the story routine's and the computer players' memory (one storage).
//   gaugeMode 2 with gaugeValue / gaugeMax, gaugeState, counterDisplayValue   the story card
//                    displays (shared objects 1201, 1202, 1203).
//   cardDashHeld     the card button's press lock.
//   downOffset       the spin pivot of the hurt actions.
//   the fighter values block below: story and scenario work shared by several fighters.
// Frame parameters (CharacterFrameData::frameParams, frameShortParams) are read through
// FramePoint* and FrameValue with the indices of FramePointIndex and FrameValueIndex.

#include <cstdint>
#include <span>
#include <type_traits>

#include "fighter/character.h"

class CharacterObjectExBase;
class StateHasher;

// The six i32 frame parameters are three points (x forward, y downward in pattern pixels, placed
// at (x + direction * px, y - py)); the three i16 ones are per-frame marks.
enum FramePointIndex : int {
    kFrameAnchorPoint = 0,  // parameters 0, 1
    kFrameSecondPoint = 1,  // parameters 2, 3
    kFrameSpawnPoint = 2,   // parameters 4, 5: the effect point where most moves spawn objects
};
enum FrameValueIndex : int {
    kFrameMarker = 0,  // 1 on frames at which held objects and companions move on
    kFrameValueA = 1,  // general value of moves and objects (throw speeds, launch marks)
    kFrameValueB = 2,  // the story armour's weak frames: 0 normal, 1 weak, 2 very weak
    // The first two marks as the fighters whose objects take orders from the fighter's frames
    // read them: the order (0 none, 1..4) and the angle in degrees that goes with it.
    kFrameObjectCommand = kFrameMarker,
    kFrameObjectAngle = kFrameValueA,
};

// The square root the fighters' geometry uses (exact, so deterministic).
float SqrtF(float value);

// RandomInt(n) as a signed number, for expressions such as x + 100 - RandomSigned(200).
int32_t RandomSigned(uint32_t n);

class CharacterEx : public Character {
public:
    explicit CharacterEx(const MatchPlayer& block) : Character(block) {}
    // Slot 1, shared by every fighter but two.
    ~CharacterEx() override = default;
    CharacterEx* AsCharacterEx() override { return this; }

    // ---- Virtual operations in slot order (2: the stepping of AttackObject; 3 Update and 5
    // OnActionStart are the fighter's; 4: drawing; 8: Character::HandleBasicMovement) ----

    // 6. Once per battle frame for each active fighter, before the objects' PreUpdate and any
    // fighter's Update.
    void PreUpdate() override;
    // 7. Start of a battle, a new story opponent, a continue, the scenario "Character" command:
    // Character::Reset, then this class's state cleared.
    void Reset() override;
    // 9. The scenario's "Action" code, each frame until it answers false (done); the shared
    // codes here, the others through HandleCharacterScenarioCommand.
    bool HandleScenarioCommand(int32_t code) override;
    // 10. HandleInput: the fighter's.
    // True when the move has code to run it: the pattern holds it and the fighter's handler
    // family runs it. A card or skill whose move has no code starts nothing (a card stays in the
    // hand).
    virtual bool HasActionCode(int16_t id) const = 0;
    // 11. After each push of the command history: the two command words from the motion table.
    void RecognizeCommands() override;
    // 12, 13. UpdateComputerInput, UpdateStoryComputerInput: the fighter's. Most fighters fill
    // the first with one of the two shared computer players (fighter/ai/), which write only the
    // input fields and fighterCounters and draw from the shared generator in a fixed order.
    void UpdateComputerInputA();
    void UpdateComputerInputB();
    // 14.
    virtual bool HandleCharacterScenarioCommand(int32_t code) = 0;
    // The fighter class's own fields for the battle's state hash: one hasher.Add per field (an
    // array whole, a float by its bits), in declaration order. Every field the class adds goes
    // in, so that a run that differs in one shows it in the frame it differs; pointers never
    // (hash whether they are set, or what they point at). An object class that adds fields fills
    // CharacterObjectExBase::HashOwnState the same way.
    virtual void HashOwnState(StateHasher& hasher) const = 0;

    // The reset two fighter classes share: shadow height -6, then Reset.
    void ResetWithShadowOffset();

    // ---- Common actions (the shared hurt, guard, recovery, system-card and story actions) ----
    // A fighter hands them the ids it does not run itself.
    //
    // The start values of the current action when it is a shared one; other ids change nothing.
    // Called from the fighter's OnActionStart, so after every SetAction and SetActionSequence.
    void OnCommonActionStart();
    // One frame of the current action when it is a shared one, animation step included. A
    // shared id without behaviour of its own plays through and falls back to standing, and a
    // held pose whose holder let go falls; ids outside 50..226 and 690..799 change nothing.
    void UpdateCommonAction();
    // Uses the hand's head card when it may be used now: starts its action (or pushes with the
    // push-guard card, which stays in the hand) and returns true. level is the level of the
    // running move that the card's action has to reach. A card whose action nobody runs or the
    // fighter's pattern lacks, or a skill card no move slot learns, is not playable: nothing
    // starts and the card stays.
    bool TryUseSystemCard(int16_t level);
    // True for the actions of the shared ranges that the fighter's own Update runs: the
    // system-card actions 695 and 696 and the dash 200 that cards start have no shared
    // behaviour, so a card starts them only for a fighter that runs them.
    virtual bool RunsOwnAction(int16_t) const { return false; }
    // A held fighter whose holder let go other than by the hold's release falls (71, without
    // knock-back), back under the stage clamp and floor snap, visible, with the camera let go.
    void FallFromHold();
    // A fighter's own version of the shared launches and flights 71..78, 88, 89, 145 and 149: the
    // shared handler step for step, with the landings of 72..75, 89 and 145 on the floor height
    // instead of at 0 when landOnFloor is set, and the fighter's own steps run just before and
    // just after the handler's animation step (on frames it does not land). False for other ids.
    struct HurtVariant {
        bool landOnFloor = false;
        void (*beforeStep)(CharacterEx&) = nullptr;
        void (*afterStep)(CharacterEx&) = nullptr;
    };
    bool UpdateHurtActionAs(const HurtVariant& variant);
    // ---- end of the common actions ----

    // ---- Fighter toolkit ----

    // Motion and facing.
    // vx = speed x moveSpeedFactor, then +-0.5 per speed-up level in the sign of speed.
    void SetSpeedX(float speed);
    // Turns toward the opponent, negating vx with the facing.
    void TurnTowardOpponent();
    // aimAngle toward the opponent in the facing, then raised to minAngle, then lowered to
    // maxAngle.
    void AimAtOpponent(float maxAngle, float minAngle);
    // A fighter more than 5 above the floor falls (hurt actions into 71, story actions into 704,
    // others into 9) and true; within 5 it is put on the floor.
    bool CheckGroundLost();
    // At or below the floor, falling (vy < 0), not exempt from the floor.
    bool HasLanded() const;
    // The take-over hook the basic actions call first.
    bool AlwaysFalse() const { return false; }
    // The time points of the handlers, tested after the frame's StepAnimation: the first game
    // frame of a sequence, the first game frame of a frame of a sequence, and the first game
    // frame of frame n of whatever sequence runs.
    bool SequenceBegins(int16_t sequence) const;
    bool FrameBegins(int16_t sequence, int16_t frame) const;
    bool FrameBegins(int16_t frame) const;
    // At frame `frame` of sequence `sequence`, on any game frame of it: the cue an object takes
    // from its fighter, which a hold or hit-stop of the object can keep it from seeing on the
    // frame's first game frame.
    bool AtFrame(int16_t sequence, int16_t frame) const { return sequenceIndex == sequence && frameIndex == frame; }
    // x + dx in the facing direction.
    float AheadX(float dx) const;
    // x speed down by amount, not below 0.
    void SlowBy(float amount);
    // While a dash's momentum carries the fighter into a move, its x speed loses `brake` a frame;
    // below 0 it stops and the momentum ends (with `stopsAtZero`, at 0 as well: a fighter whose
    // slide ends as the speed comes to 0).
    void SlideOnMomentum(float brake, bool stopsAtZero = false);

    // Movement techniques (character_ex_movement.cpp).
    // Dash dust: effect `pattern` scattered around the feet (two draws, the height's first), in
    // the facing or, for backward moves, the opposite direction.
    void RaiseDashDust(int32_t pattern, bool back);
    // Dash burst: effects 125 and 126 at the two points, then system sound 31.
    void LaunchDashBurst(float frontX, float frontY, float backX, float backY, bool back);
    // The flight's target angle from the stick (0 forward, 90 up, 180 back); neutral keeps
    // previous.
    int16_t FlightStickAngle(int16_t previous) const;
    // The end of a flight: toward the opponent it glides down (5), away from it it turns first
    // (6 from the forward sequences 1, 2; 5 from the backward ones 3, 4).
    void EndFlight();
    // x speed `amount` closer to 0 per call, stopping at 0.
    void BrakeToward0(float amount);
    // What a fighter's steered flight does on a flying frame (sequences 1..4): the turn toward the
    // target angle (actionCounters[1]) per frame in calm weather (0) and otherwise, the top speed
    // it accelerates to by 0.3 a frame, the spirit it pays a frame, and the frames it flies at
    // least before letting go of D ends it.
    struct FlightTuning {
        float calmTurn;
        float turn;
        float topSpeed;
        int16_t calmCost;
        int16_t calmDelay;
        int16_t cost;
        int16_t delay;
        int16_t shortestFrames;
        float trailAbove = 100.0f;  // the trail effect's height above the fighter's feet, before the angle's offset
        bool landingStopsGravity = true;  // a flight that lands sets its gravity to 0 as well as its y speed
        // Sequence 6 entered by the animation ends the flight in the fall (false: the flight goes on
        // falling in it, without a new target that frame).
        bool fallsAsSequence6Begins = true;
        // The turn toward the target is kept in actionCounters[2].
        bool keepsTurn = false;
        // An x speed of exactly 0 counts as flying forward: the backward sequences 3 and 4 go back
        // to 1 and 2 at 0 or more (false: only a positive x speed takes them back, so a flight held
        // straight up keeps the pose it had).
        bool standstillFliesForward = true;
        // The frame the flight ends (D let go, or the spirit out) still takes the landing test, in
        // the end sequence it chose (false: the end ends the frame, and a flight that ends on the
        // floor lands on the next one).
        bool landsAsItEnds = false;
    };
    // One flying frame: the frame count (actionCounters[3]), the turn of the angle
    // (actionValues[1]) toward the target, the speeds along it at actionValues[0] (no rising above
    // y 680), the acceleration, the spirit, the rotation, the backward sequences 3 and 4 while the
    // x speed is negative (and at 0, as the tuning says), the trail effect 125 every 5 frames, and the end (EndFlight) once D is let
    // go after the shortest flight or the spirit is gone. False when the flight ended.
    bool FlyFrame(const FlightTuning& tuning);
    // The flight landing 215: on the floor, braking by 0.75 a frame, then standing.
    void UpdateFlightLanding();
    // One frame of a steered flight (214) as most fighters fly it: the step (the chain run out or
    // sequence 6 begun: a fall), the launch sound at the start of sequence 1, the target angle
    // from the stick, the glide down in sequences 5 and 6, the flying frame in 1..4, and on the
    // floor the flight landing 215 (from the flying sequences) or the landing 10. A homing flight
    // takes as its target, every frame, the angle toward the point 100 above the opponent.
    void UpdateSteeredFlight(const FlightTuning& tuning, bool homing = false);

    // The posed flight 214 of the fighters whose pattern poses it in twelve sequences: 0 the
    // take-off, 1 and 2 forward, 3 turning up, 4 and 5 up or down, 6 and 7 backward, 8 turning up
    // from backward, 9..11 the end poses. Each frame: the step (the chain run out: a fall), the
    // launch sound at the start of 1 and the pose of the launch angle, 9 going on in 5 and 10, 11
    // ending in a fall; the target angle from the stick; gravity in the end poses; in 1..8 the turn
    // toward the target at speed actionValues[0] (no rising above y 680), 4 or 8 spirit a frame,
    // the pose of the angle and, once D is let go after 10 frames or the spirit is gone, the end
    // pose (turned to the opponent first); on the floor the flight landing 215 or the landing 10.
    struct PosedFlightTuning {
        float calmTurn;     // degrees a frame in weather 0
        float turn;         // in any other weather
        bool keepsTurn;     // the turn still needed is kept in actionCounters[2]
        bool banks;         // turned along its course, the backward poses while it flies back, a trail
        bool turnsUpAt120;  // the backward poses turn up at 120 degrees as well as within
        // A change of pose by the angle ends the frame (false: the end of the flight and the
        // landing are still tested in that frame, in the new pose).
        bool poseChangeEndsFrame = true;
        // The fighter's own step on the frames the flight is not in its end poses (a protection it
        // keeps up while flying); null: none.
        void (*whileFlying)(CharacterEx&) = nullptr;
    };
    void UpdatePosedFlight(const PosedFlightTuning& tuning);

    // Landing on the feet out of a jump or an air dash: the motion stopped and put on the floor,
    // then the landing 10 (kStopFirst), or the landing set before the stop (kStandFirst), which
    // lets the motion the landing's start values give be cleared as well.
    enum class LandingOrder : uint8_t { kStopFirst, kStandFirst };
    void LandOnFeet(LandingOrder order);
    // Dash dust (RaiseDashDust) on every fifth frame of the running sequence.
    void RaiseDashDustEvery5(int32_t pattern, bool back);
    // The dash stop 204: on the floor, braking by `deceleration` a frame (the dash momentum ends
    // with the speed), standing when the animation ends.
    // stopsAtZero: the momentum ends as the speed reaches 0 (false: once it would pass 0).
    void UpdateDashStop(float deceleration, bool stopsAtZero = false);
    // The high jumps (208..212) and the guard-escape jumps (220..222): launched as sequence 1
    // begins with (vx, vy) and the gravity (ending the dash momentum unless the row keeps it),
    // falling no faster than 20 (unless the row says so), grazing while on the floor or rising,
    // sequence 1 going on to 2 once the rise slows below 4 (unless the row keeps it), dust every
    // fifth frame of sequence 1 where the row names one, landing on the feet.
    struct HighJump {
        int16_t action;
        float vx;
        float vy;
        float gravity;
        int32_t dust = -1;       // the dust effect, -1: none
        bool topsOut = true;     // sequence 1 goes on to 2 once the rise slows below 4
        bool limitsFall = true;  // the fall is held to 20 a frame
        // The fighter's own step on the frames the jumper grazes (on the floor or rising); null: none.
        void (*whileGrazing)(CharacterEx&) = nullptr;
        // The fighter's own step of the airborne frames (sequence 1 on), just before the fall step
        // (a float that holds the fall back); null: none.
        void (*beforeFall)(CharacterEx&) = nullptr;
        // The jumper grazes at the top of its rise too, while its y speed is exactly 0 (false:
        // only while rising).
        bool grazesAtTop = false;
        // The launch ends the dash momentum (false: a jump out of a dash keeps it into the air).
        bool clearsMomentum = true;
    };
    // Runs the row of the running action; false when no row names it.
    // With landingSteps the landing frame goes on with the rest of the jump's frame, on the landing
    // 10 (its graze test and its animation step).
    bool UpdateHighJumpAction(std::span<const HighJump> jumps, LandingOrder landing, bool landingSteps = false);
    // The air dashes (202, 203) and the air guard escapes (225, 226): falling from `gravityFrom`,
    // landing on the feet, dust in sequences dustFrom..dustTo, the launch at frame launchFrame of
    // launchSequence (0: as the sequence begins) with the row's speeds and the dash burst at
    // `burstHeight`, toward the opponent as turnSequence begins, and when the animation runs out
    // a fall (fallsAtEnd) or nothing more this frame.
    struct AirDash {
        int16_t action;
        bool back;
        float speed;
        float rise;
        float gravity;
        float burstHeight;
        int16_t launchSequence;
        int16_t launchFrame;
        int16_t gravityFrom;
        int16_t dustFrom;
        int16_t dustTo;
        int16_t turnSequence = 2;  // -1: never turns
        int16_t turnFrame = 0;     // 0: as turnSequence begins; otherwise at this frame of it
        bool fallsAtEnd = false;
        bool resetsDashCounter = false;  // actionCounters[0] = 0 at the launch
        bool launchFirst = false;        // the launch is tested before the fall and the step
        // Above 0: sequence 1 gives way to sequence 2 once it has run this many frames, turned
        // toward the opponent (nothing more that frame).
        int16_t sequence1Frames = 0;
        int16_t dustBeforeFrame = -1;    // dust only on frames below this index (-1: any frame)
        // The fighter's own step on every frame that does not land, before the dust; null: none.
        void (*whileDashing)(CharacterEx&) = nullptr;
        // The landing frame goes on with the rest of the dash's frame, on the landing 10 (its dust
        // test and its animation step); false: the landing ends the frame.
        bool landingSteps = false;
    };
    // Runs the row of the running action; false when no row names it.
    bool UpdateAirDashAction(std::span<const AirDash> dashes, int32_t dustPattern);
    // The guard escape back 224 as a hop: launched backward as sequence 1 begins (once per
    // action, actionCounters[0] marking it) at (vx, vy) with the gravity and the dash burst behind
    // at 80 up, dust every fifth frame while in the air, down into sequence 3, where the slide
    // back runs out by 2 a frame; standing, x speed and gravity 0, when the animation ends. With
    // landingSteps the landing frame goes on to the animation step; with keepsGravity the landing
    // and the end leave the gravity as it is.
    void UpdateEscapeHopBack(float vx, float vy, float gravity, int32_t dustPattern, bool landingSteps = false,
                             bool keepsGravity = false);

    // Move starters: each returns true when it started its action. level is the level of the
    // running move; an action starts only when level <= its own level (GetActionLevel) unless
    // force is given where taken.
    // The level of the action's first sequence; -1 for an action the fighter does not have (no
    // starter starts an action the fighter lacks).
    int16_t GetActionLevel(int16_t actionId) const;
    void StartSkillAction(int16_t actionId, int16_t level);
    void StartSkillActionSequence(int16_t actionId, int16_t sequence, int16_t level);
    void StartSpellCardAction(int16_t actionId, int16_t level);
    bool TryGroundDash(int16_t level, bool force);
    bool TryGroundDashTurn(int16_t level, bool force);
    bool TryAirDashForward(int16_t level, bool force, int8_t maxAirMoves, int16_t minSequence);
    bool TryAirDashBack(int16_t level, bool force, int8_t maxAirMoves, int16_t minSequence);
    bool TryFlight(int16_t level, bool force, int8_t maxAirMoves);
    bool TryHighJump(int16_t level, bool force);
    bool TryHighJumpCancel();
    bool TryGuardEscape();
    bool TryAirGuardEscape();
    // Spirit of at least one orb and the cancel rule.
    bool CanUseSpiritMove() const;
    // The cancel rule: not in an attack (below 300), or the running attack connected and was not
    // caught.
    bool PassesCancelRule() const;
    bool HasAction(int16_t actionId) const;
    // The stick toward / away from the facing.
    bool StickForward() const { return stickX * direction > 0; }
    bool StickBack() const { return stickX * direction < 0; }
    // A fresh press of button 5 outside spell cards cycles the hand.
    bool HandleCardCycleButton();

    // Cards and weather.
    // Learns the hand's head skill card (ids 100..115, four slots of four variants / 100..114,
    // five slots of three variants) and uses it.
    void LearnSkillCard();
    void LearnSkillCard3();
    // A skill card's move starts: weathers 3, 4, 9 take a tenth off the weather counter.
    void ApplySkillCardWeather() const;
    // Every card used: weathers 2 and 11 end at once, weather 1 loses a quarter.
    void ApplySpellCardWeather() const;
    // While no weather runs, the forecast moves to the next kind (18 to the random 19, 19 to 0).
    static void AdvanceWeatherForecast();
    // Card gauge + amount x cardGainFactor (truncated), saturating.
    void AddCardGaugeScaled(int32_t amount);

    // A spell card's declaration with its effect 115 at (atX, atY): the opponent's freeze (40
    // frames unless told), system sound 23, the effect, then the head card used (its banner for 60
    // frames), its weather and the forecast; with cardFirst the card, weather and forecast come
    // first.
    void DeclareSpellCard(float atX, float atY, bool cardFirst = false, int16_t freezeFrames = 40);
    // The same as most cards make it (the card after the effect, a 40-frame freeze); a card that
    // keeps the weather forecast passes advanceForecast false.
    void DeclareSpellCardAt(float atX, float atY, bool advanceForecast = true);
    // The same with the fighter's own sound ownSound right after system sound 23, before the
    // effect.
    void DeclareSpellCardWithSound(float atX, float atY, int32_t ownSound);
    // The same, card first, with no effect (a card declared while the fighter is out of sight).
    void DeclareSpellCardUnseen();
    // The spell picture most fighters show behind a declared story card.
    static constexpr int8_t kStoryCardPicture = 2;
    // A story opponent declares the story card at the head of its hand: the card's banner stays
    // up, its spell picture behind the fighter (picture 2 for most fighters; some show their own
    // spell picture 0), full life, the story routine's memory
    // (fighterCounters 0..4) cleared with its phase counter at 1, system sound 23. A hit makes the
    // opponent declare the card again; only its first declaration counts a challenge try. A final
    // card declared with restoreLife false keeps the life the fighter has.
    void DeclareStoryCard(int phaseCounter, bool restoreLife = true, int8_t picture = kStoryCardPicture);
    // The same declaration that leaves the story routine's memory as it is (an entrance that
    // declares on the routine's behalf, after the routine has moved on to its next phase).
    void DeclareStoryCardKeepingRoutine(bool restoreLife = true, int8_t picture = kStoryCardPicture);
    // The burst of light of system card 0 (action 695): system sound 55, three sparks and a ring
    // above the fighter, a glow at its feet, both of these behind it.
    void ShowCardZeroBurst();
    // The pose of system card 0 (action 695) as most fighters run it: the floor test, the
    // animation (its end stands the fighter), and the burst at frame burstFrame of sequence 0.
    void UpdateCardBurstAction(int16_t burstFrame);
    // A fighter's own pulsing yellow tint while one of its states runs (`running`): an RGB tint
    // whose red and green go from 0 to twice `amplitude` and back every 45 frames (tintPhase + 8
    // degrees a frame), blue kept or, with clearsBlue, 0. The framework's two tints and a greyscale
    // win over it; once the state is over the tint goes, unless one of those shows.
    void PulseOwnTint(bool running, float amplitude, bool clearsBlue = false);
    // The system sounds of the spell cards. Virtual so that tests can hear them (the harness has
    // no sound device).
    virtual void PlaySpellCardSystemSound(int32_t id);
    // A declaration's own sound from the fighter's slots (DeclareSpellCardWithSound); virtual for
    // the same reason.
    virtual void PlaySpellCardOwnSound(int32_t slot);

    // Opponent and camera.
    void FreezeOpponent(int16_t frames);
    // A move that catches the opponent into a held pose marks the hold, and ends it through
    // ReleaseHold when it lets go as scripted. A hold the move leaves any other way (the holder
    // hit, knocked out, back in a basic action) lets the opponent fall: action 71 without
    // knock-back, stage clamp, floor snap and shadow back on, camera pins released.
    void StartHold() { holdingOpponent = 1; }
    void ReleaseHold() { holdingOpponent = 0; }
    static void ForceCameraX(bool enable, float atX);
    static void ForceCameraY(bool enable, float atY);
    static void ForceCameraZoom(bool enable, float zoom);
    // The story camera: pinned over the middle of the stage (x 640) at the height offset, zoom 1;
    // with enable false it is let go.
    static void PinStoryCamera(bool enable, float offsetY);
    // The pan of the story scenes' scenario codes 1 and 2: StartCameraPan pins the camera 640 high
    // and snaps it there; each StepCameraPan pins it at the offset and lowers that by 5 until 0,
    // where it holds for 60 calls; true while the pan is busy (code 2 repeated after code 1 is
    // done on its 187th call). actionCounters[0] and [1] keep the offset and the calls held.
    void StartCameraPan();
    bool StepCameraPan();
    // The scenario codes a story scene sends that every fighter answering them answers alike: 3
    // and 4 let the story camera go and pin it, 11 pins it and snaps it there; 5 stands the
    // fighter at the stage's origin; 6 poses it for a scene (790 from its sequence 2, at 480, 800,
    // sinking); 8 lays it down (139) on the scenario's prop (object 999) and leaves the story
    // signal as it is; 103 shows the fighter's story weather with 180 frames of sparkles, 113 the
    // weather alone; 105 drops it in (795) 250 behind the opponent, facing it; 110 plays the scene
    // pose 796. The waits answer true (busy): 7 until it stands, 102, 106 and 111 until it idles in
    // its story pose, and for the fighters that answer them 51 as 7 and 121 as 102. For a fighter
    // whose prop rests after landing until the story signal is 1 (and none of whose own codes sets
    // it), 190 sets the signal: the story scripts send it once the prop should go on. For every
    // other fighter 190 is no code of theirs. Every other code is done (false).
    struct StorySceneCodes {
        int32_t weather;
        bool standWait51;
        bool idleWait121;
        bool propWaitsForSignal = false;
    };
    bool HandleStorySceneCode(int32_t code, const StorySceneCodes& rules);
    // The fall of the scenario's drop-in 795 in its sequence 0 (the fighter keeps the motion it
    // entered with, 0.3 a tick more downward): on landing system sound 30, sequence 1, on the floor,
    // the motion cleared, and true (the tick ends there).
    bool LandFromScenarioDrop();

    // The story card's profile, the first part of the frame of a story opponent (control mode 2)
    // whose hand holds story cards in groups of four: while a story card is the head card the
    // fighter guards nothing, takes a quarter of the damage and tallies it by the card group's
    // factor (the frame's mark 1 or 2 picks a marked factor and a weak stage); a tally that
    // reaches the card's limit breaks the card (a turn to the opponent, action 149, effect 53 and
    // a pause of 300 frames while the card was a story card); when the pause ends the next card
    // starts with the story routine's memory (fighterCounters 0..4) back at its first step and,
    // where the fighter announces it, the card gauge object 1201. breakTime and breakLength are the
    // fighter's own counters of the pause. A group may take another share of the damage, may break
    // without the pause, and may ignore the frame's marks (its gauge then never shows weak).
    struct StoryCardFactors {
        float base;
        float marked[2];
        float defence = 0.25f;
        bool pausesAtBreak = true;
        bool weakOnMarkedFrames = true;
    };
    enum class NextCardNotice : uint8_t { kGaugeObject, kNone };
    void RunStoryCardProfile(std::span<const StoryCardFactors> groups, int16_t& breakTime, int16_t& breakLength,
                             NextCardNotice notice = NextCardNotice::kGaugeObject);
    // The opening of a story computer player's frame (fighterCounters 0..4 its memory, the step in
    // 3): the timer (2) runs down, the commands, stick and buttons are cleared, a hurt action forgets
    // the whole memory and any action below 200 its value (4) and first counter (0). The head card
    // of the hand, or -1 when the frame is done: the hand empty, or a card 248..255, which plays the
    // fighter as an ordinary computer opponent (out of the story idle 700 into 0).
    int32_t BeginStoryComputerFrame();
    // What the story patterns of several story opponents share (fighterCounters as the story
    // computer players keep them: 2 the timer, 4 the signal's frames, 5 the frames to the next
    // switch). Idle: standing or in the story idle 700.
    bool InStoryIdle() const { return action == kActionStand || action == kActionStoryIdle; }
    bool OpponentAlive() const { return target != nullptr && target->life > 0; }
    // The patterns' coin: 2 when RandomInt(100) is above 50, else 1.
    static int16_t RollStoryStep();
    // The story jump 701 toward the middle of the stage (x 640), whichever way the fighter faces:
    // x speed h toward it, y speed v, gravity g.
    void StoryJumpTowardMiddle(float h, float v, float g);
    // The phase signal of story cards 12..15, one step a frame: when the frames to the next switch
    // run out the phase word (actionCounters[1]) goes 0 -> 1, 1 -> 2, 2 -> 1 and is signalled in
    // actionCounters[0] for 60 frames; the next switch comes 420, 380, 340 or 300 frames later by
    // the difficulty.
    void StepStoryPhaseSignal();
    // The story card's declaration by a story opponent whose card breaks under a tally (action 770
    // of Vantor and Dorrick): DeclareStoryCard with the step counter of RunStoryCardProfile, and the
    // tally toward the break cleared, the story routine switched on (fighterFlag; not by a fighter
    // whose declaration leaves it alone), the card running with its gauge bar 1201 and ornament 1202.
    void DeclareStoryCardWithGauge(int8_t picture = kStoryCardPicture, bool switchRoutineOn = true);
    // The story routine's switch goes off (scenario codes 203, 206 and 210, a story revival): the
    // flag, and the declaration mark that the routines which keep their switch there read
    // (storyEngaged), so that such a routine declares its card again as the others do.
    void ClearStorySwitch() {
        fighterFlag = 0;
        storyEngaged = 0;
    }

    // The row of paired objects that several fighters' action 599 runs forward: from the frame after
    // frame 5 of any sequence begins until frame 7, one pair a frame (at most 11), 40, 60, 80 ...
    // ahead on the floor line: a bomb 807 thrown up and back by a draw of 35 at a speed of 10 + a
    // draw of 5, and a disc 801 in its sequence 1 turned by a draw of 360 (drawn in that order); the
    // first pair plays sound 0 and pays 200 spirit (held 120 frames, no card gauge); the animation
    // ends it in standing. actionCounters[0] counts the pairs, [2] keeps the last throw's draw.
    void UpdatePairedRow();

    // A normal's held branch: true while the attack button has stayed down since the attack began
    // (actionFlags[0], set by its start); the flag drops for good the first frame it is let go.
    bool AttackButtonHeld(int button);

    // The default branch of a fighter's Update for an own action without code: the animation
    // steps, and at its end the fighter stands (falls when in the air, idles as a story opponent
    // in a story action).
    void FinishUncodedAction();
    // The end of every handler family of a fighter's Update for an id it has no code for: shared
    // ids play their common behaviour, own ids play through and fall back to the neutral action.
    void UpdateFallback();
    // The animation step; when the action ran through, SetAction(next) and true.
    bool StepAnimationInto(int16_t next);

    // Objects and spirit.
    // Where the guard flash stands beside its fighter, ahead and above the feet: for the standing
    // guards 150..153, the crouching ones 154..157 and the air guard 158.
    struct GuardFlashPoints {
        float ahead[3];
        float above[3];
        // The point of the guard action (150..158).
        int Row(int16_t guardAction) const { return guardAction <= 153 ? 0 : guardAction <= 157 ? 1 : 2; }
    };
    // Most fighters': 57 ahead; 94, 60 and 100 above.
    static constexpr GuardFlashPoints kGuardFlashPoints = {{57.0f, 57.0f, 57.0f}, {94.0f, 60.0f, 100.0f}};
    // The guard flash object beside the fighter, once per unbroken run of guard actions (150..158),
    // at the point of the guard. The object clears guardEffectShown when the guard ends.
    void ShowGuardEffectOnce(int16_t objectAction, const GuardFlashPoints& points = kGuardFlashPoints);
    // A new object of the fighter's pool with no parent and this fighter as spawner; null when
    // the fighter has no pool. The object reads parameters beyond count as 0.
    CharacterObjectExBase* SpawnObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer,
                                       const float* values, int32_t count);
    // The same with the parameters written out: SpawnObject(980, x, y, direction, 1, 30, 2.5f).
    template <typename... Values>
    requires(sizeof...(Values) > 0 && (std::is_arithmetic_v<Values> && ...)) CharacterObjectExBase* SpawnObject(
        int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer, Values... values) {
        const float params[] = {static_cast<float>(values)...};
        return SpawnObject(newAction, atX, atY, facing, layer, params, static_cast<int32_t>(sizeof...(Values)));
    }
    // Pays spirit, never below 0: in a skill action (500..599) a chain of L skill moves pays
    // amount >> (L - 1). The regeneration delay becomes at least delay.
    void ConsumeSpirit(int16_t amount, int16_t delay);

    // Frame parameters of the current frame (0 without a frame).
    int32_t FramePointX(FramePointIndex point) const;
    int32_t FramePointY(FramePointIndex point) const;
    int16_t FrameValue(FrameValueIndex index) const;
    // Where the current frame's box point stands: the first corner of its optional box, forward
    // and down from the fighter; at the fighter's feet when the frame has no such box.
    float BoxPointX() const;
    float BoxPointY() const;
    // The row of shots some fighters walk out (their action 599): from the update after frame 5
    // begins (where it sets actionCounters[0] to 1) one pair a frame, a shot (`shot`, its angle
    // -20 - 0..34 kept in actionCounters[2], speed 10..14) and a bolt (`bolt`, sequence 1, turned
    // 0..359), 40, 60, ... 240 ahead, until eleven pairs or frame 7; the first pair pays 200 spirit
    // and plays sound 0. Its draws are the shared generator's RandomU32, in the order they are read.
    // The animation steps in between; at its end the fighter stands.
    void WalkObjectRow(int16_t shot, int16_t bolt);

    // The opponent as an extended character; null without one.
    CharacterEx* OpponentEx() const;

    // ---- State (all 0 after Reset unless said) ----
    int16_t actionCounters[5] = {};  // per action; the common actions use the first two
    float actionValues[5] = {};
    float aimAngle = 0.0f;  // degrees, written by AimAtOpponent
    uint8_t actionFlags[3] = {};
    uint8_t recoveryMarkShown = 0;  // the two marks of a full combo limit were spawned
    int16_t cardGaugeBlock = 0;     // frames during which cardGainFactor is held at 0
    uint8_t skillSlotUsed[5] = {};  // skill-card move slots used in the running chain
    float swayPhase = 0.0f;         // degrees, weather 12
    uint8_t hardLanding = 0;        // weather 18: hurt landings become the hard landing 89
    uint8_t ambientSparkle = 0;     // the sparkle emitter runs
    uint8_t opponentInSpellCard = 0;
    int32_t ambientSparkleDelay = 0;
    int32_t ambientSparkleTimer = 0;
    int16_t fighterCounters[6] = {};  // the fighter's and its computer player's memory
    int16_t returnToStand = 0;        // scenario pose 789 ends in standing
    int16_t speedUpLevel = 0;         // 0..4
    uint8_t cardDashHeld = 0;         // the dash card started the running dash
    float slideBack = 0.0f;           // backward slide speed, falls by 1 per frame
    uint8_t pushGuardUsed = 0;        // the push-guard card acted in the running guard
    float defenceUpLevel = 0.0f;      // 0..4
    float attackUpLevel = 0.0f;       // 0..4
    float spiritRegenTimer = 0.0f;
    int16_t timeStopTimer = 0;
    int16_t redTintTimer = 0;
    int16_t invincibleUses = 0;  // 0..3
    int16_t invincibleTimer = 0;
    float storyWalkSpeeds[2] = {};  // x speeds of story walks 705, 706
    float storyJump[3] = {};        // x speed, y speed, gravity of story jump 702
    uint8_t fighterFlag = 0;        // also cleared by scenario codes 203, 206, 210 and a story revival
    int16_t gaugeState = 0;         // read by the shared gauge object 1202
    uint8_t stayDown = 0;           // the next down ends in the knock-out pose 99
    int16_t gaugeMode = 0;          // 2: gauge object 1201 shows gaugeValue / gaugeMax
    int16_t gaugeValue = 0;         // above 0: the bounce 97 starts as 96
    int16_t gaugeMax = 0;
    int16_t counterDisplayValue = 0;  // number of the two-digit object 1203
    int16_t downOffset[2] = {};       // sprite offset x / y of some hurt actions

    // Weather state kept across frames.
    int16_t weather11Once = 0;       // the hand was redrawn for the running weather 11
    int16_t weather13Guard = 0;      // weather 13 this frame
    int16_t weather14Active = 0;     // the drain steal of the running hurt chain is armed
    int16_t weather14Amount = 0;     // 0..15
    uint8_t holdingOpponent = 0;     // StartHold .. ReleaseHold

    // Fighter values: shared by several fighter classes, never read by the framework.
    float tintPhase = 0.0f;            // degrees of a fighter's own pulsing tint
    uint8_t guardEffectShown = 0;      // the guard flash object of the running guard exists
    int16_t objectSignal = 0;          // the fighter's word to its objects
    int16_t storySignal = 0;           // set by scenario code 190; story props move on at 1
    int16_t scenarioObjectLanded = 0;  // set by a story prop when it lands
    uint8_t scenarioAirFlag = 0;       // scenario poses that move through the air
    uint8_t storyEngaged = 0;          // the story card's opening declaration has run
    int16_t storyCardPhase = 0;        // 1 waiting for the break gauge, 2 declared or knocked out
    int16_t storyOpeningTimer = 0;     // frames left of a story card's opening period
    int16_t storyOpeningLength = 0;
    int16_t storyCountdownFrames = 0;  // frames of the running second of counterDisplayValue
    float storyMoveFrames = 0.0f;      // length of a story move's first phase
    int16_t cpuCycleCount = 0;         // attack choices of a story routine

private:
    bool MayStart(int16_t actionId, int16_t level, bool force) const;
    // A start: rotation 0, the command history reset, the action set.
    void StartMove(int16_t actionId);
    bool TryAirDash(int16_t dashAction, uint32_t pattern, int16_t level, bool force, int8_t maxAirMoves,
                    int16_t minSequence);
    bool MayGuardEscape() const;
    void PayGuardEscape();
    void LearnSkillCardOf(int32_t slots, int32_t variants);
};
