// The services the fighter classes are written against: motion and facing, the move starters,
// skill-card learning, the card and weather rules of a card use, and the camera.
#include <algorithm>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/battle_link.h"
#include "fighter/character_ex.h"
#include "game/match_settings.h"

namespace {

// Actions the starters start.
enum StarterAction : int16_t {
    kDash = 200,
    kBackDash = 201,
    kAirDashForward = 202,
    kAirDashBack = 203,
    kDashEnd = 204,
    kHighJumpUp = 208,
    kHighJumpForward = 209,
    kHighJumpBack = 210,
    kFlight = 214,
    kGuardEscapeDown = 220,
    kGuardEscapeDownBack = 222,
    kGuardEscapeForward = 223,
    kGuardEscapeBack = 224,
    kAirGuardEscapeBack = 225,
    kAirGuardEscapeForward = 226,
};

// Bits of the movement-command word (RecognizeCommands).
enum MovementCommand : uint32_t {
    kRightTwice = 0x1,
    kLeftTwice = 0x2,
    kDownUp = 0x4,
    kDownUpBack = 0x8,
    kDownUpForward = 0x10,
    kGuardTwice = 0x20,
};

constexpr int32_t kButtonD = 3;
constexpr int32_t kButtonCycle = 4;
constexpr int32_t kCycleButtonConsumed = 4;
constexpr int16_t kLastCycleAction = 599;
constexpr int16_t kSpiritOrb = 200;
constexpr int16_t kStickOnlyJumpLevel = 40;
constexpr float kRisingDashFloor = 100.0f;
constexpr float kFallGravity = 0.5f;
constexpr float kFallSpeedLimit = 10.0f;
constexpr float kSnapDistance = 5.0f;
constexpr int16_t kAirHurtFall = 71;
constexpr int16_t kStoryFall = 704;
constexpr uint8_t kSkillComboFlag = 0x08;
constexpr uint8_t kSpellComboFlag = 0x10;
// Tested with a strict greater-than, so 10 is the lowest level that marks the combo.
constexpr int16_t kSkillComboLevel = 9;

constexpr int32_t kLearnEffect = 71;
constexpr int32_t kLevelEffectBase = 130;
constexpr int8_t kMaxSkillLevel = 4;
constexpr int16_t kFirstSkillCard = 100;

constexpr int32_t kWeatherQuarterOff = 1;
constexpr int32_t kWeatherCheaperCards = 2;
constexpr int32_t kWeatherHandRedraw = 11;
constexpr int32_t kSkillWeathers[] = {3, 4, 9};
constexpr int32_t kLastForecastKind = 18;

// The counters in buttons hold 1 on the frame of the press, and a released button reads 0, so
// every nonzero value counts as held.
bool IsHeld(int32_t counter) {
    return counter != 0;
}

}  // namespace

// ---- Motion and facing ----

void CharacterEx::SetSpeedX(float speed) {
    // The speed factor scales the requested speed alone; the speed-up bonus is a flat amount added
    // afterwards in the direction of travel. With a factor of 1 and speedUpLevel 2, a speed of 10
    // becomes 11, -10 becomes -11, and 0 stays 0, so a stopped fighter doesn't drift.
    vx = speed * moveSpeedFactor;
    const float boost = 0.5f * static_cast<float>(speedUpLevel);
    if (speed > 0.0f)
        vx += boost;
    else if (speed < 0.0f)
        vx -= boost;
}

void CharacterEx::TurnTowardOpponent() {
    if (target == nullptr)
        return;
    // Equal x positions match neither branch, so fighters standing on the same spot keep their
    // facing.
    if (direction > 0 && target->x < x) {
        direction = -1;
        // vx changes sign together with direction, which leaves their product as it was before the
        // turn.
        vx = -vx;
    } else if (direction < 0 && target->x > x) {
        direction = 1;
        vx = -vx;
    }
}

void CharacterEx::AimAtOpponent(float maxAngle, float minAngle) {
    if (target == nullptr)
        return;
    // The horizontal gap is multiplied by the facing, so 0 means straight ahead on both sides. The
    // leading minus makes an opponent above give a negative angle: 100 ahead and 100 higher gives
    // -45 before the limits.
    aimAngle = -Atan2Deg(target->y - y, (target->x - x) * static_cast<float>(direction));
    if (aimAngle < minAngle)
        aimAngle = minAngle;
    // The upper limit is applied last, so it wins if the caller passes a minimum above the
    // maximum.
    if (aimAngle > maxAngle)
        aimAngle = maxAngle;
}

// Returns true when it has replaced the action with a fall, so the caller's old action no longer
// holds. Snapping down to the floor keeps the action and returns false.
bool CharacterEx::CheckGroundLost() {
    // 1.
    if (floorExempt != 0)
        return false;
    // 2.
    const float floor = GetFloorHeight();
    // A fighter at or below the floor is left where it is; HasLanded is the test for coming down
    // onto it.
    if (floor >= y)
        return false;
    // 3.
    if (y - floor <= kSnapDistance || action == 98 || action == 99) {
        // Gaps of up to 5 are followed down without a fall: y 103 over a floor of 100 becomes 100,
        // while 106 goes on to the fall cases. Actions 98 and 99 are put on the floor from
        // whatever height.
        y = floor;
        return false;
    }
    // 4.
    if (IsInHurtAction()) {
        rotationZ = 0.0f;
        knockbackY = 0.0f;
        // The hurt fall hands the horizontal speed to the knockback with its sign reversed. Unlike
        // the two falls below, it neither limits vx nor clears vy.
        knockbackX = -vx;
        scaleX = 1.0f;
        scaleY = 1.0f;
        SetAction(kAirHurtFall);
        rotationZ = 0.0f;
        ay = kFallGravity;
        return true;
    }
    if (action >= kActionFirstStory && action <= 799) {
        rotationZ = 0.0f;
        ay = kFallGravity;
        SetAction(kStoryFall);
        rotationZ = 0.0f;
        vy = 0.0f;
        ay = kFallGravity;
        // Ground speed carried over the edge is cut to 10 either way, so 14 becomes 10 and -14
        // becomes -10.
        vx = std::clamp(vx, -kFallSpeedLimit, kFallSpeedLimit);
        return true;
    }
    // The ordinary fall starts with no vertical speed and lets gravity build it up, so stepping
    // off an edge gives no hop or sudden drop.
    vy = 0.0f;
    ay = kFallGravity;
    rotationZ = 0.0f;
    vx = std::clamp(vx, -kFallSpeedLimit, kFallSpeedLimit);
    scaleX = 1.0f;
    scaleY = 1.0f;
    SetAction(kActionFall);
    return true;
}

bool CharacterEx::HasLanded() const {
    // Being at floor height is not enough: vy must be negative, so the first frames of a jump, or
    // a fighter resting with vy 0, don't count as a landing.
    return GetFloorHeight() >= y && vy < 0.0f && floorExempt == 0;
}

// ---- Move starters ----

int16_t CharacterEx::GetActionLevel(int16_t actionId) const {
    const CharacterSequence* first = FindAction(actions, actionId);
    // An unknown action gives -1. Callers that must tell a missing action from a low level use
    // HasAction, as MayStart does.
    return first != nullptr ? first->level : int16_t{-1};
}

bool CharacterEx::HasAction(int16_t actionId) const {
    return FindAction(actions, actionId) != nullptr;
}

bool CharacterEx::PassesCancelRule() const {
    // Actions below the first attack can be left freely. An attack can be left once hitResult is
    // something other than 0 and 3; Reset sets it to 0, so an attack with no result yet holds the
    // fighter in it.
    return action < kActionFirstAttack || (hitResult != 0 && hitResult != 3);
}

bool CharacterEx::MayStart(int16_t actionId, int16_t level, bool force) const {
    // force waives the level comparison and nothing else: the action must still exist and the
    // cancel rule must still pass. Without it, a caller's level of 10 can't start an action of
    // level 9, but can start one of level 10.
    return HasAction(actionId) && (force || level <= GetActionLevel(actionId)) && PassesCancelRule();
}

void CharacterEx::StartMove(int16_t actionId) {
    rotationZ = 0.0f;
    // Refills the history with the present input, so the motion that started this move can't be
    // matched again from old entries and start a second one.
    ResetCommandHistory();
    SetAction(actionId);
}

void CharacterEx::StartSkillAction(int16_t actionId, int16_t level) {
    // level is that of the move being cancelled, not of the skill being started. The mark is added
    // with OR, so marks set earlier in the combo remain.
    if (level > kSkillComboLevel)
        comboFlags |= kSkillComboFlag;
    SetAction(actionId);
    ResetCommandHistory();
    rotationZ = 0.0f;
}

void CharacterEx::StartSkillActionSequence(int16_t actionId, int16_t sequence, int16_t level) {
    if (level > kSkillComboLevel)
        comboFlags |= kSkillComboFlag;
    // Differs from StartSkillAction in entering the action at a chosen sequence; the combo mark
    // and the history reset follow the same rules.
    SetActionSequence(actionId, sequence);
    ResetCommandHistory();
    rotationZ = 0.0f;
}

// The skill starter with the spell card's combo mark in place of the skill's: a spell card that
// cancels a move of level 10 or more prorates the rest of the combo by 0.925 (not 0.85 as well).
void CharacterEx::StartSpellCardAction(int16_t actionId, int16_t level) {
    if (level > kSkillComboLevel)
        comboFlags |= kSpellComboFlag;
    SetAction(actionId);
    ResetCommandHistory();
    rotationZ = 0.0f;
}

bool CharacterEx::TryGroundDash(int16_t level, bool force) {
    const bool facingRight = direction > 0;
    // The double-tap bits are in screen directions, right and left, so they are sorted into
    // forward and back by the facing before use.
    const bool dashTapped = (movementCommands & (facingRight ? kRightTwice : kLeftTwice)) != 0;
    const bool backTapped = (movementCommands & (facingRight ? kLeftTwice : kRightTwice)) != 0;
    // The button form needs a level stick, so button D with the stick up or down is left for the
    // other starters, such as TryHighJump.
    const bool buttonDash = IsHeld(buttons[kButtonD]) && stickY == 0;
    // The forward dash takes no force ("`force` is not consulted"): only its own level lets it
    // cancel, for every fighter, though some fighters' lists of the services they call pass it on.
    if ((dashTapped || (buttonDash && StickForward())) && action != kDashEnd && MayStart(kDash, level, false)) {
        StartMove(kDash);
        return true;
    }
    // Reached also when a forward dash was asked for but refused. Unlike the forward dash, this
    // one passes force on to MayStart.
    if ((backTapped || (buttonDash && StickBack())) && MayStart(kBackDash, level, force)) {
        StartMove(kBackDash);
        return true;
    }
    return false;
}

bool CharacterEx::TryGroundDashTurn(int16_t level, bool force) {
    // After a success, action already names the move just started, which is how the next test
    // tells a back dash from a forward one.
    if (!TryGroundDash(level, force))
        return false;
    // A back dash with the wall right behind turns at once.
    if (action == kBackDash && GetWallSide() == direction)
        SetSequence(4);
    return true;
}

// The air dashes answer to the double tap alone ("no button-D form") and are refused while rising
// at 100 or lower: the toolkit's own rule, for every fighter, where some fighters' lists of the
// services they call add a form "by command or button D with the stick".
bool CharacterEx::TryAirDash(int16_t dashAction, uint32_t pattern, int16_t level, bool force, int8_t maxAirMoves,
                             int16_t minSequence) {
    // airActionCount is shared with TryFlight, so air dashes and flights draw on one allowance.
    if (airActionCount >= maxAirMoves)
        return false;
    // A dash can follow itself only once its animation has reached minSequence; coming from
    // another action, this limit doesn't apply.
    if (action == dashAction && sequenceIndex < minSequence)
        return false;
    if ((movementCommands & pattern) == 0 || !MayStart(dashAction, level, force))
        return false;
    // The height is measured from y 0, not from the floor below. At y 100 with vy above 0 the dash
    // is refused, while at the top of a jump or falling it is allowed at the same height.
    if (vy > 0.0f && y <= kRisingDashFloor)
        return false;
    StartMove(dashAction);
    // Counted only after every refusal has been passed, so a failed attempt costs nothing.
    ++airActionCount;
    return true;
}

bool CharacterEx::TryAirDashForward(int16_t level, bool force, int8_t maxAirMoves, int16_t minSequence) {
    // Forward means a double tap to the right when facing right and to the left when facing left;
    // TryAirDashBack swaps the two.
    return TryAirDash(kAirDashForward, direction > 0 ? kRightTwice : kLeftTwice, level, force, maxAirMoves,
                      minSequence);
}

bool CharacterEx::TryAirDashBack(int16_t level, bool force, int8_t maxAirMoves, int16_t minSequence) {
    return TryAirDash(kAirDashBack, direction > 0 ? kLeftTwice : kRightTwice, level, force, maxAirMoves, minSequence);
}

// "Button D held; any stick direction" is read as a direction held, any of the eight: the flight
// takes its angle from the stick, and with the stick at rest there is none to take.
bool CharacterEx::TryFlight(int16_t level, bool force, int8_t maxAirMoves) {
    if (airActionCount >= maxAirMoves || !IsHeld(buttons[kButtonD]) || (stickX == 0 && stickY == 0))
        return false;
    if ((vy > 0.0f && y <= kRisingDashFloor) || !MayStart(kFlight, level, force))
        return false;
    // The flight angle in the facing: the stick's direction, each neutral axis read as 0.
    const float along = StickForward() ? 1.0f : StickBack() ? -1.0f : 0.0f;
    // The angle is 0 straight ahead, 90 up and 180 behind: up and forward gives 45, down and back
    // -135. Its sign runs opposite to that of aimAngle, where an opponent above gives a negative
    // value.
    float angle = 0.0f;
    if (stickY < 0)
        angle = along > 0.0f ? 45.0f : along < 0.0f ? 135.0f : 90.0f;
    else if (stickY > 0)
        angle = along > 0.0f ? -45.0f : along < 0.0f ? -135.0f : -90.0f;
    else
        angle = along < 0.0f ? 180.0f : 0.0f;
    actionValues[1] = angle;
    StartMove(kFlight);
    ++airActionCount;
    return true;
}

bool CharacterEx::TryHighJump(int16_t level, bool force) {
    const bool up = stickY < 0;
    const bool buttonD = IsHeld(buttons[kButtonD]);
    // From level 40 on, the stick held up is enough by itself. Below that the jump needs its
    // down-up command or button D along with the stick.
    const bool stickOnly = level >= kStickOnlyJumpLevel;
    struct Jump {
        int16_t action;
        uint32_t command;
        bool stick;
    };
    // The first entry that is both asked for and allowed wins, so the order matters when several
    // commands are recognised at once. The command bits are used as they come, without the swap by
    // facing that the dash taps get.
    const Jump jumps[] = {
        {kHighJumpUp, kDownUp, up && stickX == 0},
        {kHighJumpForward, kDownUpForward, up && StickForward()},
        {kHighJumpBack, kDownUpBack, up && StickBack()},
    };
    for (const Jump& jump : jumps) {
        const bool asked = (movementCommands & jump.command) != 0 || (jump.stick && (buttonD || stickOnly));
        // A refused jump doesn't end the loop; a later entry may still start.
        if (asked && MayStart(jump.action, level, force)) {
            StartMove(jump.action);
            return true;
        }
    }
    return false;
}

bool CharacterEx::TryHighJumpCancel() {
    // Needs nothing but the stick held up: no level, cancel rule or check that the action exists.
    // Whether the cancel is allowed must be settled before calling.
    if (stickY >= 0)
        return false;
    StartMove(StickForward() ? kHighJumpForward : StickBack() ? kHighJumpBack : kHighJumpUp);
    return true;
}

bool CharacterEx::MayGuardEscape() const {
    // Weather 0 waives the spirit requirement, matching PayGuardEscape, which takes no orb in that
    // weather. Change both conditions together, or an escape could be started without the orb it
    // then spends.
    return (movementCommands & kGuardTwice) != 0 && opponentInSpellCard == 0 && (spirit >= kSpiritOrb || weather == 0);
}

void CharacterEx::PayGuardEscape() {
    if (weather != 0)
        UseSpiritOrbs(1);
}

// The guard escapes and the high-jump cancel are two starters, each with its own rule, as the
// toolkit has them; some fighters' lists of the services they call describe them as one.
bool CharacterEx::TryGuardEscape() {
    // Covers the ground guards up to 157; action 158 belongs to TryAirGuardEscape.
    if (!MayGuardEscape() || action < kActionFirstGuard || action > 157)
        return false;
    // With the stick down, only back picks the down-back escape. Otherwise only forward goes
    // forward, so a neutral stick escapes backwards.
    if (stickY > 0)
        StartMove(StickBack() ? kGuardEscapeDownBack : kGuardEscapeDown);
    else
        StartMove(StickForward() ? kGuardEscapeForward : kGuardEscapeBack);
    PayGuardEscape();
    return true;
}

bool CharacterEx::TryAirGuardEscape() {
    if (!MayGuardEscape() || action != 158)
        return false;
    StartMove(StickForward() ? kAirGuardEscapeForward : kAirGuardEscapeBack);
    PayGuardEscape();
    return true;
}

bool CharacterEx::CanUseSpiritMove() const {
    // Checks for one orb of 200 but spends nothing; the move itself must do that.
    return spirit >= kSpiritOrb && PassesCancelRule();
}

bool CharacterEx::HandleCardCycleButton() {
    if (buttons[kButtonCycle] != 1 || action > kLastCycleAction)
        return false;
    // Moves the counter off 1, so a later test for a fresh press in this frame doesn't see it,
    // while IsHeld still reports the button as down.
    buttons[kButtonCycle] = kCycleButtonConsumed;
    CycleHand();
    return true;
}

// ---- Cards and weather ----

void CharacterEx::LearnSkillCardOf(int32_t slots, int32_t variants) {
    if (hand.empty())
        return;
    // Card ids count from 100 and become an index where index % slots is the move slot and index /
    // slots the variant.
    const int32_t index = hand.front().id - kFirstSkillCard;
    if (index < 0 || index >= slots * variants)
        return;
    // One learned variant per move slot: learning one forgets the others.
    const int8_t level = learnedSkillLevels[index];
    // An unlearned or level 0 card goes to 1, level 2 goes to 3, and level 4 stays at 4.
    const int8_t learned = level < 1 ? int8_t{1} : std::min<int8_t>(static_cast<int8_t>(level + 1), kMaxSkillLevel);
    // With 4 slots and 4 variants, card 106 has index 6 and slot 2, so entries 2, 6, 10 and 14 are
    // cleared. That includes the card's own entry, so the new level was worked out beforehand and
    // is written after the loop.
    for (int32_t other = index % slots; other < slots * variants; other += slots)
        learnedSkillLevels[other] = -1;
    learnedSkillLevels[index] = learned;
    SpawnEffect(kLearnEffect, x, y + 100.0f, direction, 1);
    SpawnEffect(kLevelEffectBase + learned, x, y, 1, 1);
    UseCard(0, 0, 60);
    ApplySpellCardWeather();
    // Brings skillLevels up to date at once instead of waiting for the next UpdateFrameStatus.
    UpdateSkillLevels();
}

void CharacterEx::LearnSkillCard() {
    // Four slots with four variants accept ids 100 to 115; a front card outside that range does
    // nothing and stays in the hand.
    LearnSkillCardOf(4, 4);
}

void CharacterEx::LearnSkillCard3() {
    // Five slots with three variants accept ids 100 to 114, and the variants of a slot lie 5
    // entries apart.
    LearnSkillCardOf(5, 3);
}

void CharacterEx::ApplySkillCardWeather() const {
    // Tests the fighter's own weather, which is none while weatherSuppress runs, so a suppressed
    // fighter doesn't shorten the shared counter. The product is truncated: 995 becomes 895.
    if (std::find(std::begin(kSkillWeathers), std::end(kSkillWeathers), weather) != std::end(kSkillWeathers))
        BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 0.9);
}

void CharacterEx::ApplySpellCardWeather() const {
    // A reference into the shared battle state, which is why this const method can change the
    // counter for both fighters.
    int16_t& counter = BattleStateInstance.weatherCounter;
    if (weather == kWeatherHandRedraw || weather == kWeatherCheaperCards)
        counter = 1;
    else if (weather == kWeatherQuarterOff)
        counter = static_cast<int16_t>(counter * 0.75);
}

void CharacterEx::AdvanceWeatherForecast() {
    const BattleState& state = BattleStateInstance;
    // Looks at the battle's weather, not the fighter's, so suppression doesn't make the forecast
    // move during an active weather.
    if (state.weather != kWeatherNone)
        return;
    // Kinds 0 to 18 step on by one, so 18 leads to 19. A random forecast outside that range starts
    // again at 0, and other values stay as they are.
    if (state.forecastWeather >= 0 && state.forecastWeather <= kLastForecastKind)
        Environment::SetForecastWeather(state.forecastWeather + 1);
    else if (state.forecastWeather == kWeatherRandom)
        Environment::SetForecastWeather(0);
}

void CharacterEx::AddCardGaugeScaled(int32_t amount) {
    // The fraction is dropped toward zero: 15 at a factor of 1.5 adds 22. The sum is then limited
    // while still 32 bits wide, so the 16-bit gauge can't wrap.
    const auto gain = static_cast<int32_t>(static_cast<float>(amount) * cardGainFactor);
    cardGauge = static_cast<int16_t>(std::clamp<int32_t>(cardGauge + gain, INT16_MIN, INT16_MAX));
}

// ---- Opponent and camera ----

void CharacterEx::FreezeOpponent(int16_t frames) {
    // This is a request only. UpdateFrameStatus turns it into the running freeze, and a second
    // request before then replaces the first.
    opponentFreezeRequest = frames;
}

void CharacterEx::ForceCameraX(bool enable, float atX) {
    battle_link::PinCameraX(enable, atX);
}

void CharacterEx::ForceCameraY(bool enable, float atY) {
    battle_link::PinCameraY(enable, atY);
}

void CharacterEx::ForceCameraZoom(bool enable, float zoom) {
    battle_link::PinCameraZoom(enable, zoom);
}

// ---- Fallbacks ----

bool CharacterEx::AttackButtonHeld(int button) {
    // The flag works as a latch: one frame with the button up clears it, and pressing again
    // doesn't bring it back. The action must set it before the first call for the method to return
    // true.
    if (buttons[button] == 0)
        actionFlags[0] = 0;
    return actionFlags[0] != 0;
}

void CharacterEx::UpdatePairedRow() {
    constexpr int16_t kRowBomb = 807;
    constexpr int16_t kRowDisc = 801;
    WalkObjectRow(kRowBomb, kRowDisc);
}

void CharacterEx::WalkObjectRow(int16_t shot, int16_t bolt) {
    constexpr int16_t kLastPair = 11;
    constexpr int16_t kStopFrame = 7;
    int16_t& made = actionCounters[0];
    // One pair is made per call. The counter is 0 before the row is armed and 12 after the last
    // pair, and both values stop the row, as does reaching frame 7.
    if (made > 0 && made <= kLastPair && frameIndex < kStopFrame) {
        // Each random draw has a statement of its own. C++ doesn't fix the order in which
        // arguments are evaluated, so moving the draws into the SpawnObject call could change
        // which value goes where.
        actionCounters[2] = static_cast<int16_t>(RandomU32() % 35u);
        // The row walks away from the fighter: the first pair is placed for a distance of 40, the
        // second 60, the eleventh 240.
        const float ahead = AheadX(20.0f * static_cast<float>(made + 1));
        const auto speed = static_cast<float>(RandomU32() % 5u + 10u);
        SpawnObject(shot, ahead, y, direction, 1, -20.0f - static_cast<float>(actionCounters[2]), speed, 0.0f);
        const auto turn = static_cast<float>(RandomU32() % 360u);
        SpawnObject(bolt, ahead, y, direction, 1, turn, 0.0f, 1.0f);
        // The sound and the spirit cost belong to the whole row, so they come with the first pair
        // only.
        if (made == 1) {
            PlayCharacterSE(0);
            ConsumeSpirit(200, 120);
        }
        ++made;
    }
    if (StepAnimationInto(kActionStand))
        return;
    // Arms the row for the next call, as the spawning step above has already run in this one.
    if (FrameBegins(5))
        made = 1;
}

bool CharacterEx::StepAnimationInto(int16_t next) {
    // True means the action has just been replaced, so callers should return before touching
    // anything that belongs to the old one.
    if (!StepAnimation())
        return false;
    SetAction(next);
    return true;
}

void CharacterEx::FinishUncodedAction() {
    if (!StepAnimation())
        return;
    // A computer story fighter goes back to its idle action at whatever height it is; the others
    // fall if above the floor and stand if not.
    if (controlMode == kControlStoryComputer && action >= kActionFirstStory && action <= 799)
        SetAction(kActionStoryIdle);
    else if (GetFloorHeight() < y)
        SetAction(kActionFall);
    else
        SetAction(kActionStand);
}

void CharacterEx::ShowGuardEffectOnce(int16_t objectAction, const GuardFlashPoints& points) {
    // Limited to guard actions 150 to 158, and shown once until guardEffectShown is cleared again.
    if (action < 150 || action > 158 || guardEffectShown != 0)
        return;
    guardEffectShown = 1;
    const int row = points.Row(action);
    SpawnObject(objectAction, AheadX(points.ahead[row]), y + points.above[row], direction, 1, nullptr, 0);
}

namespace {

constexpr int16_t kDeclarationFreeze = 40;
constexpr int32_t kDeclarationSound = 23;
constexpr int32_t kDeclarationEffect = 115;
constexpr uint8_t kDeclarationLayer = 1;
constexpr int32_t kCardShowFrames = 60;

// The declaration; `effectAt` null declares without the effect.
void Declare(CharacterEx& f, const float* effectAt, bool cardFirst, int16_t freezeFrames, bool advanceForecast = true,
             int32_t ownSound = -1) {
    // Using the card, applying its weather rule and moving the forecast stay together in this
    // order, whether they run before or after the freeze, sounds and effect.
    const auto playCard = [&f, advanceForecast] {
        f.UseCard(0, 0, kCardShowFrames);
        f.ApplySpellCardWeather();
        if (advanceForecast)
            f.AdvanceWeatherForecast();
    };
    if (cardFirst)
        playCard();
    f.FreezeOpponent(freezeFrames);
    f.PlaySpellCardSystemSound(kDeclarationSound);
    if (ownSound >= 0)
        f.PlaySpellCardOwnSound(ownSound);
    if (effectAt != nullptr)
        f.SpawnEffect(kDeclarationEffect, effectAt[0], effectAt[1], f.direction, kDeclarationLayer);
    if (!cardFirst)
        playCard();
}

}  // namespace

void CharacterEx::DeclareSpellCard(float atX, float atY, bool cardFirst, int16_t freezeFrames) {
    const float at[] = {atX, atY};
    Declare(*this, at, cardFirst, freezeFrames);
}

void CharacterEx::DeclareSpellCardAt(float atX, float atY, bool advanceForecast) {
    const float at[] = {atX, atY};
    Declare(*this, at, false, kDeclarationFreeze, advanceForecast);
}

void CharacterEx::DeclareSpellCardWithSound(float atX, float atY, int32_t ownSound) {
    const float at[] = {atX, atY};
    Declare(*this, at, false, kDeclarationFreeze, true, ownSound);
}

void CharacterEx::DeclareSpellCardUnseen() {
    // Uses the card before the freeze and the sound, unlike the two declarations above.
    Declare(*this, nullptr, true, kDeclarationFreeze);
}

void CharacterEx::DeclareStoryCard(int phaseCounter, bool restoreLife, int8_t picture) {
    for (int i = 0; i < 5; ++i)
        fighterCounters[i] = 0;
    // Must follow the loop, which would otherwise clear it. phaseCounter is an unchecked index
    // into fighterCounters.
    fighterCounters[phaseCounter] = 1;
    DeclareStoryCardKeepingRoutine(restoreLife, picture);
}

void CharacterEx::DeclareStoryCardKeepingRoutine(bool restoreLife, int8_t picture) {
    // Read before the flag is set, so DeclareCard gets true for the first declaration after Reset
    // and false for later ones.
    const bool first = storyCardDeclared == 0;
    storyCardDeclared = 1;
    DeclareCard(-1, first);
    // A timer of -1 is not counted down by UpdateTimers, so it doesn't run out by itself.
    SetSpellBackground(picture, -1);
    if (restoreLife)
        RestoreLife();
    PlaySpellCardSystemSound(kDeclarationSound);
}

void CharacterEx::PlaySpellCardSystemSound(int32_t id) {
    PlaySE(id);
}

void CharacterEx::PlaySpellCardOwnSound(int32_t slot) {
    PlayCharacterSE(slot);
}

void CharacterEx::UpdateCardBurstAction(int16_t burstFrame) {
    CheckGroundLost();
    // An ended animation returns before the burst test, since the action is already the standing
    // one.
    if (StepAnimation()) {
        SetAction(kActionStand);
        return;
    }
    if (FrameBegins(0, burstFrame))
        ShowCardZeroBurst();
}

void CharacterEx::ShowCardZeroBurst() {
    constexpr int32_t kSound = 55;
    constexpr int32_t kSpark = 140, kRing = 141, kGlow = 142;
    constexpr int32_t kBehind = -1;
    PlaySpellCardSystemSound(kSound);
    for (int i = 0; i < 3; ++i)
        SpawnEffect(kSpark, x, y + 100.0f, direction, kDeclarationLayer);
    SpawnEffect(kRing, x, y + 100.0f, direction, kBehind);
    SpawnEffect(kGlow, x, y, direction, kBehind);
}

void CharacterEx::PulseOwnTint(bool running, float amplitude, bool clearsBlue) {
    constexpr int32_t kGreyscale = 1;
    constexpr int32_t kRgbTint = 3;
    constexpr float kPhaseStep = 8.0f;
    // The red tint, the invincibility timer and the greyscale filter take precedence: mode and
    // colour are both left alone while one of them is in effect.
    if (redTintTimer != 0 || invincibleTimer != 0 || filterMode == kGreyscale)
        return;
    if (!running) {
        filterMode = 0;
        // tintPhase is not reset here, so the next pulse goes on from where this one stopped.
        return;
    }
    if (filterMode == 0)
        filterMode = kRgbTint;
    // Eight degrees per call make a full pulse of 45 calls.
    tintPhase += kPhaseStep;
    // The level runs from 0 to twice the amplitude: an amplitude of 100 gives 0 at phase 0, 100 at
    // 90 degrees and 200 at 180. Amplitudes above 127.5 flatten out at 255.
    const auto level = static_cast<uint32_t>(std::clamp(TruncToInt(amplitude - amplitude * CosDeg(tintPhase)), 0, 255));
    const uint32_t blue = clearsBlue ? 0u : filterColour & 0xFFu;
    // The top byte is kept and red and green get the same level. With level 100, 0xFF0000FF
    // becomes 0xFF6464FF, or 0xFF646400 when blue is cleared.
    filterColour = (filterColour & 0xFF000000u) | level << 16 | level << 8 | blue;
}
