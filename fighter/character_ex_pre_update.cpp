// The extended character's per-frame status work: marks, regeneration, the story battle rules,
// the per-frame defaults, the computer's difficulty, the weather modifiers and the system-card
// boosts, in the order the fighters rely on.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character_ex.h"
#include "fighter/hue_colour.h"
#include "game/match_settings.h"

namespace {

// A frame with this first-flag bit counts as airborne even on the floor.
constexpr uint32_t kFrameInAir = 0x4;

constexpr int16_t kMarkObject = 1260;
constexpr int16_t kSparkleObject = 980;
constexpr int16_t kDrainStealObject = 1110;
constexpr int32_t kRegenEffect = 151;
constexpr int32_t kRegenFloorEffect = 150;
constexpr int32_t kComboLimitEffects[] = {112, 137};
constexpr int32_t kSpiritRegenEffect = 155;
constexpr int32_t kSpiritRegenFloorEffect = 154;

constexpr int16_t kSpellCardGaugeBlock = 120;
constexpr float kArmourRecoilFall = 5.0f;
constexpr int16_t kRegenPerFrame = 4;
constexpr int16_t kWeatherDrainPerFrame = 3;
constexpr int16_t kStoryRecoveryFrames = 60;
constexpr int16_t kFullComboLimit = 100;
constexpr float kStoryFloorLimit = -600.0f;
constexpr int32_t kStoryDownFrames = 300;
constexpr int16_t kSwayCentre = 480;
constexpr int16_t kDrainStealStep = 3;
constexpr int16_t kDrainStealMax = 15;
constexpr int16_t kDrainStealLifeCap = 10000;
constexpr int16_t kSpiritRegenPerFrame = 10;
constexpr int16_t kFilterNone = 0;
constexpr int16_t kFilterGrey = 1;
constexpr int16_t kFilterRgbTint = 3;

// Damage factor of a story opponent by difficulty 0..3.
constexpr float kStoryDifficultyDamage[] = {0.95f, 1.0f, 1.2f, 1.5f};
// Defence factor by defence-up level 1, 2, 3 and 4 or more.
constexpr float kDefenceUpFactors[] = {0.97f, 0.93f, 0.88f, 0.8f};

// The weathers this layer reads.
enum Weather : int32_t {
    kWeatherSkillFactorA = 1,
    kWeatherDoubleCardGain = 2,
    kWeatherSkillChain = 3,
    kWeatherSkillFactorB = 4,
    kWeatherGrazeAll = 5,
    kWeatherDrain = 6,
    kWeatherCardSteal = 7,
    kWeatherGuardBreaker = 8,
    kWeatherAllSkills = 9,
    kWeatherQuickMoves = 10,
    kWeatherHandRedraw = 11,
    kWeatherSway = 12,
    kWeatherNoArmour = 13,
    kWeatherDrainSteal = 14,
    kWeatherCounterWindow = 16,
    kWeatherHeightBonus = 17,
    kWeatherHardLanding = 18,
};

// Both ends belong to the range, so InRange(action, 200, 299) accepts 200 and 299.
bool InRange(int32_t value, int32_t first, int32_t last) {
    return value >= first && value <= last;
}
// The range stops at 689, so action 691, which Invincibility tests by itself, does not count as a
// spell card here.
bool IsSpellCardAction(int32_t action) {
    return InRange(action, kActionFirstSpell, 689);
}

// The sum is formed in 32 bits and clamped before it is narrowed: 32760 + 10 gives 32767 instead
// of wrapping to a negative value.
int16_t SaturatedAdd(int16_t value, int32_t amount) {
    return static_cast<int16_t>(std::clamp<int32_t>(value + amount, INT16_MIN, INT16_MAX));
}

void CountDownToZero(int16_t& timer) {
    if (timer > 0)
        --timer;
    else if (timer < 0)
        ++timer;
}

// The steps as they run each frame; a step that ends the frame returns false.
class CharacterExFrame {
public:
    // The extended opponent is looked up once per frame and may be null, so the steps test
    // opponent_ before using it. f_.target is a separate pointer with null tests of its own.
    explicit CharacterExFrame(CharacterEx& fighter) : f_(fighter), opponent_(fighter.OpponentEx()) {}

    // The order carries meaning: FrameDefaults puts the factors back to neutral, and the later
    // steps then set or multiply them. A factor changed before FrameDefaults would be lost within
    // the same frame.
    void Run() {
        LetGoOfInterruptedHold();
        MarkStatus();
        SparkleSwitch();
        OpponentSpellCard();
        ClearOnKnockOut();
        PushBack();
        Regeneration();
        WeatherDrain();
        GroundedAirActions();
        // When the story rules have just forced a fall, nothing below runs: the factors keep the
        // values of the frame before, and countdowns such as timeStopTimer and cardGaugeBlock
        // stand still for this frame.
        if (!StoryRules())
            return;
        ComboLimitMarks();
        AmbientSparkle();
        FrameDefaults();
        ComputerDifficulty();
        CardGaugeBlock();
        // Under suppression the neutral values of FrameDefaults simply stay in force.
        if (f_.weatherSuppress == 0)
            WeatherModifiers();
        TimeStop();
        SpiritRegeneration();
        // Must come after FrameDefaults, which sets 1.0, and before Invincibility, which
        // multiplies: both together give 1.4 * 1.2 = 1.68, still under the 2.0 cap there.
        if (f_.weather == kWeatherQuickMoves && f_.weatherSuppress == 0)
            f_.moveSpeedFactor = 1.4f;
        BoostLevels();
        RedTint();
        SlideBack();
        Invincibility();
    }

private:
    // Heights grow upward, so a fighter exactly at floor height or below it is on the floor.
    bool OnFloor() const { return f_.GetFloorHeight() >= f_.y; }

    // A hold whose move was left other than by its release must not keep the opponent in a held
    // pose with no code of its own to leave it.
    void LetGoOfInterruptedHold() {
        if (f_.holdingOpponent == 0 || InRange(f_.action, kActionFirstAttack, 799))
            return;
        // The flag is cleared first and whether or not there is an opponent, so the opponent is
        // dropped once per hold and not again on the next frame.
        f_.holdingOpponent = 0;
        if (opponent_ != nullptr)
            opponent_->FallFromHold();
    }

    // 1.
    void MarkStatus() {
        // A timer of 45 spawns a mark, 44 does not, and 0 is kept out by the first test although
        // it divides by 15. The timer is only read here; this step does not count it down.
        if (f_.markTimer > 0 && f_.opponentFreeze == 0 && f_.hitStop == 0 && f_.markTimer % 15 == 0) {
            const float atX = f_.x + 100.0f - static_cast<float>(RandomSigned(200));
            const float atY = f_.y + 100.0f + static_cast<float>(RandomSigned(150));
            f_.SpawnObject(kMarkObject, atX, atY, 1, 1, 0.0f, 0.0f, 0.0f);
        }
    }

    // 2.
    void SparkleSwitch() {
        // Suppression switches the emitter on anew each frame. Without it the flag falls only once
        // ambientSparkleTimer has run out, so an emitter started with a time of its own plays to
        // its end.
        if (f_.weatherSuppress > 0 && f_.opponentFreeze == 0)
            f_.ambientSparkle = 1;
        else if (f_.ambientSparkleTimer < 1)
            f_.ambientSparkle = 0;
    }

    // 3.
    void OpponentSpellCard() {
        f_.opponentInSpellCard = f_.target != nullptr && IsSpellCardAction(f_.target->action) ? 1 : 0;
        // Refilled on each frame of the fighter's own spell card, so the countdown in
        // CardGaugeBlock really starts at the last one. That frame already takes 120 to 119, which
        // leaves 119 further frames without card gain.
        if (IsSpellCardAction(f_.action))
            f_.cardGaugeBlock = kSpellCardGaugeBlock;
    }

    // 4.
    void ClearOnKnockOut() {
        // Has to precede Regeneration: a timer still running there would lift a fighter with no
        // life left back above 0 in the same frame.
        if (f_.life < 1) {
            f_.markTimer = 0;
            f_.weatherSuppress = 0;
            f_.regenTimer = 0;
        }
        // The opponent's knock-out ends the marks and the suppression, but the winner's
        // regeneration runs on.
        if (f_.target != nullptr && f_.target->life < 1) {
            f_.markTimer = 0;
            f_.weatherSuppress = 0;
        }
        if (f_.life < 1 && f_.controlMode == kControlStoryComputer && f_.IsInHurtAction()) {
            f_.DeclareCard(0);
            f_.SetSpellBackground(0, 0);
        }
    }

    // 5.
    void PushBack() {
        // The push shrinks by 5 each frame and waits during hit stop. A recoil of 12 pushes 12, 7
        // and 2, 21 in all, and is then held at 0 so that it cannot turn into a pull.
        if (f_.hitStop == 0 && f_.armourRecoil > 0.0f && f_.hitByStrike) {
            f_.pushOpponentX -= f_.armourRecoil;
            f_.armourRecoil = std::max(0.0f, f_.armourRecoil - kArmourRecoilFall);
        }
    }

    // 6. A hurt fighter's regeneration stops, but still heals in this frame.
    void Regeneration() {
        if (f_.regenTimer <= 0)
            return;
        if (f_.IsInHurtAction())
            f_.regenTimer = 0;
        // The sum is capped in 32 bits before narrowing, so a fighter 2 short of maxLife gains
        // just 2.
        f_.life = static_cast<int16_t>(std::min<int32_t>(f_.life + kRegenPerFrame, f_.maxLife));
        // 0 divides by 15 and by 10, so the frame that cuts the regeneration passes both timer
        // tests and can still show its effects.
        if (f_.regenTimer % 15 == 0)
            f_.SpawnEffect(kRegenEffect, f_.x, f_.y, f_.direction, 1);
        if (f_.regenTimer % 10 == 0 && OnFloor())
            f_.SpawnEffect(kRegenFloorEffect, f_.x, f_.y, f_.direction, -1);
        // A cut regeneration is left at -1, below the 0 it was cut to: nothing counts it back, and
        // only a timer above 0 heals.
        --f_.regenTimer;
    }

    // 7.
    void WeatherDrain() {
        if (f_.weatherDrain != 1)
            return;
        // The counter belongs to the battle, not to the fighter, so draining it shortens the
        // weather for both sides.
        BattleState& state = BattleStateInstance;
        if (state.weather == kWeatherNone) {
            f_.weatherDrain = 0;
        } else if (state.weatherCounter >= kWeatherDrainPerFrame) {
            state.weatherCounter = static_cast<int16_t>(state.weatherCounter - kWeatherDrainPerFrame);
        } else {
            // A rest below 3 goes to 0 instead of negative, and the drain ends with it: 7, 4, 1,
            // 0. From exactly 3 the branch above reaches 0 and leaves the flag set for the next
            // frame to clear.
            state.weatherCounter = 0;
            f_.weatherDrain = 0;
        }
    }

    // 8.
    void GroundedAirActions() {
        // Being at floor height is not enough: a frame flagged as airborne keeps its count, so the
        // air actions are not given back in it.
        if (OnFloor() && f_.TestFrameFlags(kFrameInAir) == 0)
            f_.airActionCount = 0;
    }

    // 9. Only a player against a story opponent; false when the frame's work ends here.
    bool StoryRules() {
        if (f_.controlMode != 0 || f_.target == nullptr || f_.target->controlMode != kControlStoryComputer)
            return true;
        // a.
        const bool gettingUp =
            f_.IsInAction197To199() || (f_.action == 70 && f_.sequenceIndex == 0 && f_.sequenceElapsed >= 18) ||
            ((f_.action == kActionAirRecoveryForward || f_.action == kActionAirRecoveryBack) && f_.sequenceIndex == 0);
        // Each frame of getting up refills the 60, so the protection is measured from the last
        // such frame. The full combo limit set here also makes ComboLimitMarks show its effects
        // later in this frame.
        if (gettingUp) {
            f_.recoveryInvulnerable = kStoryRecoveryFrames;
            f_.comboLimit = kFullComboLimit;
        }
        // b.
        if (f_.recoveryInvulnerable > 0) {
            --f_.recoveryInvulnerable;
            // Renewed on each frame of the countdown, including the one that takes it from 1 to 0.
            f_.strikeInvulnerable = 2;
            f_.projectileInvulnerable = 2;
        }
        // c.
        if (f_.floorExempt != 0)
            return FloatingMode();
        return true;
    }

    // Both exits of FloatingMode that return false pass through here. Speed and rotation are
    // cleared so that nothing of the hurt motion carries over into the fall.
    void PutIntoFall() {
        f_.SetAction(kActionFall);
        f_.rotationZ = 0.0f;
        f_.vx = 0.0f;
        f_.vy = 0.0f;
        f_.airRecoveryDelay = kStoryRecoveryFrames;
        f_.comboLimit = kFullComboLimit;
    }

    // Moves a fighter that is exempt from the floor. A hurt one is only watched for the lower
    // limit; a free one is damped, drawn toward height 240 and steered by the stick. The result is
    // false only after PutIntoFall, which ends the frame's work.
    bool FloatingMode() {
        if (f_.action == kActionFall)
            f_.TurnTowardOpponent();
        // The fighter must not follow the floor, and clearing the count every frame keeps air
        // actions from running out.
        f_.snapToFloor = 0;
        f_.airActionCount = 0;
        if (f_.IsInHurtAction()) {
            if (f_.y < kStoryFloorLimit && f_.life > 0) {
                PutIntoFall();
                return false;
            }
            // A living fighter below the limit has already left above, so this only moves one
            // without life, which rests at -600 while its time down passes.
            f_.y = std::max(f_.y, kStoryFloorLimit);
            if (f_.life > 0)
                return true;
            // The time down is that of the current sequence. After 300 frames the fighter is put
            // into the fall and reported ready for the next round.
            if (f_.sequenceElapsed >= kStoryDownFrames) {
                PutIntoFall();
                f_.knockedOut = 0;
                f_.readyForNextRound = 1;
                return false;
            }
            return true;
        }
        f_.vy *= 0.98f;
        f_.ay *= 0.9f;
        // The damping above has already been applied; a freeze holds back only the pull toward 240
        // and the steering.
        const bool frozen = f_.hitStop != 0 || (f_.target != nullptr && f_.target->opponentFreeze != 0);
        if (frozen)
            return true;
        // Below -200 the acceleration is dropped and sinking is braked a second time: a vy of -10
        // becomes -9.8 above and -8.82 here. Rising is not braked further.
        if (f_.y < -200.0f) {
            f_.ay = 0.0f;
            if (f_.vy < 0.0f)
                f_.vy *= 0.9f;
        }
        // Moves 2.5 percent of the way to height 240, at most 12 a frame. From 40 that is 5; from
        // -600 it would be 21 and is cut to 12. The cap applies from 480 away.
        f_.y += std::clamp((240.0f - f_.y) * 0.025f, -12.0f, 12.0f);
        if (f_.action < 10 || InRange(f_.action, 200, 299)) {
            // The product is positive when the stick points the way the fighter faces, so vx is a
            // forward speed: stick -1 with direction -1 accelerates forward. From rest, 16 frames
            // reach the limit of 8.
            const int32_t along = f_.stickX * f_.direction;
            if (along > 0)
                f_.vx = std::min(f_.vx + 0.5f, 8.0f);
            else if (along < 0)
                f_.vx = std::max(f_.vx - 0.5f, -8.0f);
            else
                f_.vx = TowardZero(f_.vx);
            // A negative stickY means up, hence the rising vy.
            if (f_.stickY < 0)
                f_.vy = std::min(f_.vy + 0.5f, 12.0f);
            else if (f_.stickY > 0)
                f_.vy = std::max(f_.vy - 0.5f, -12.0f);
            else
                f_.vy = TowardZero(f_.vy);
        }
        return true;
    }

    // Takes 0.5 off the speed without crossing zero: 0.3 becomes 0 and -0.8 becomes -0.3. Without
    // the limits a released stick would leave the fighter trembling around 0.
    static float TowardZero(float speed) {
        if (speed > 0.0f)
            return std::max(0.0f, speed - 0.5f);
        if (speed < 0.0f)
            return std::min(0.0f, speed + 0.5f);
        return speed;
    }

    // 10.
    void ComboLimitMarks() {
        // recoveryMarkShown makes this happen once: the limit can stay full for many frames, and
        // each would otherwise spawn both effects again.
        if (f_.comboLimit >= kFullComboLimit && f_.recoveryMarkShown == 0) {
            for (int32_t effect : kComboLimitEffects)
                f_.SpawnEffect(effect, f_.x, f_.y + 100.0f, f_.direction, -1);
            f_.recoveryMarkShown = 1;
        }
        // The marks are armed again only when the fighter is out of its hurt action, the hold has
        // run out and the story protection is over.
        if (!f_.IsInHurtAction() && f_.comboLimitHold < 1 && f_.recoveryInvulnerable == 0)
            f_.recoveryMarkShown = 0;
    }

    // 11. The emitter's last frame still counts its delay and may spawn: clearing the flag does
    // not end the step. A fighter under weather suppression depends on it, since its emitter is
    // switched on by step 2 each frame with the timer already run out and sparkles only so.
    void AmbientSparkle() {
        if (f_.ambientSparkle == 0)
            return;
        if (f_.ambientSparkleTimer < 1)
            f_.ambientSparkle = 0;
        else
            --f_.ambientSparkleTimer;
        if (f_.ambientSparkleDelay >= 1) {
            --f_.ambientSparkleDelay;
            return;
        }
        // The delay for the next sparkle is drawn now, as this one spawns, with 60 as its base.
        f_.ambientSparkleDelay = 60 + RandomSigned(60);
        const float atX = f_.x + static_cast<float>(RandomSigned(100)) - 50.0f;
        // d is the height offset and also picks the layer: a roll of 10 gives 15 and layer -1, a
        // roll of 40 gives -15 and layer 1.
        const int32_t d = 25 - RandomSigned(50);
        const int32_t angle = RandomSigned(360);
        const int32_t speed = RandomSigned(60) + 90;
        f_.SpawnObject(kSparkleObject, atX, f_.y + static_cast<float>(d), f_.direction, d >= 0 ? -1 : 1, angle, speed,
                       0);
    }

    // 12.
    void FrameDefaults() {
        f_.skillIndex = -1;
        // Every slot marked used, every frame, outside weather 3: a skill follows a skill of
        // another slot (at the cheaper chained cost) only under that weather, as the frame's own
        // defaults have it; some fighters' descriptions of their moves let the chain run in any
        // weather.
        if (!(f_.weather == kWeatherSkillChain && f_.weatherSuppress == 0)) {
            std::fill(std::begin(f_.skillSlotUsed), std::end(f_.skillSlotUsed), uint8_t{1});
            f_.skillChainCount = 0;
        }
        // Only the weather itself is tested, so a suppression that comes and goes within weather
        // 11 does not arm a second redraw.
        if (f_.weather != kWeatherHandRedraw)
            f_.weather11Once = 0;
        // Phase 0 and distance 480 agree with each other, since Sway computes 480 from a sine of
        // 0; the swing therefore starts without a jump.
        if (f_.weather != kWeatherSway) {
            f_.swayPhase = 0.0f;
            f_.swayDistance = kSwayCentre;
        }
        if (f_.weather != kWeatherDrainSteal) {
            f_.weather14Active = 0;
            f_.weather14Amount = 0;
        }
        // The floor is not flattened here, under any weather: the objects that raise it (story
        // slabs, rising floors) set it again only in the objects' pass after the fighters' update,
        // so a flat floor at this point would drop a fighter standing on them, and snap one that
        // follows the floor, every frame. Those objects lower the floor themselves when they go.
        f_.cardGainFactor = 1.0f;
        // From here on each value is neutral: a later step that has nothing to say about a factor
        // leaves it without effect, and no weather has to undo what it set on an earlier frame.
        f_.damageFactor = 1.0f;
        f_.defenceFactor = 1.0f;
        f_.skillFactorA = 1.0f;
        f_.skillFactorB = 1.0f;
        f_.armourFactor = 1.0f;
        f_.comboLimitFactor = 1.0f;
        f_.moveSpeedFactor = 1.0f;
        f_.counterDamageFactor = 1.0f;
        f_.grazeAll = 0;
        f_.guardBreaker = 0;
        f_.allSkills = 0;
        f_.counterWindow = 0;
        f_.weather11Notice = 0;
        f_.weather13Guard = 0;
        f_.drainFactor = 0.0f;
        f_.cardStealFactor = 0.0f;
        f_.thornsFactor = 0.0f;
        f_.prorationRelief = 0.0f;
        f_.hardLanding = 0;
        // cardDashHeld outlives the frame only while this button reads 1 or 2; at any other value
        // it is dropped.
        const int32_t cardButton = f_.buttons[5];
        if (cardButton != 1 && cardButton != 2)
            f_.cardDashHeld = 0;
    }

    // 13.
    void ComputerDifficulty() {
        const int32_t difficulty = BattleStateInstance.difficulty;
        // The range test also guards the table index. A difficulty outside 0..3 leaves the neutral
        // 1.0 in place.
        if (f_.controlMode == kControlStoryComputer && difficulty >= 0 && difficulty <= 3)
            f_.damageFactor = kStoryDifficultyDamage[difficulty];
    }

    // 14. The block is only ever set to its frames or cleared; a negative one (none is made) counts
    // up to 0 instead of down through the counter's whole range, which would hold the card gain at
    // 0 for some 65 000 frames.
    void CardGaugeBlock() {
        if (f_.cardGaugeBlock != 0) {
            // The doubling weather multiplies this factor afterwards instead of assigning it, so a
            // blocked gain stays 0 under it.
            f_.cardGainFactor = 0.0f;
            CountDownToZero(f_.cardGaugeBlock);
        }
    }

    // 15.
    void WeatherModifiers() {
        switch (f_.weather) {
            case kWeatherSkillFactorA:
                f_.skillFactorA = 1.25f;
                break;
            case kWeatherDoubleCardGain:
                f_.cardGainFactor *= 2.0f;
                break;
            case kWeatherSkillChain:
                // The slots are freed only outside skill actions. During a skill the marks of used
                // slots and the chain count must survive, or the same slot could follow itself.
                if (!InRange(f_.action, kActionFirstSkill, 599)) {
                    std::fill(std::begin(f_.skillSlotUsed), std::end(f_.skillSlotUsed), uint8_t{0});
                    f_.skillChainCount = 0;
                }
                break;
            case kWeatherSkillFactorB:
                f_.skillFactorB = 1.25f;
                break;
            case kWeatherGrazeAll:
                f_.grazeAll = 1;
                break;
            case kWeatherDrain:
                f_.drainFactor = 0.5f;
                break;
            case kWeatherCardSteal:
                f_.cardStealFactor = 0.5f;
                break;
            case kWeatherGuardBreaker:
                f_.guardBreaker = 1;
                break;
            case kWeatherAllSkills:
                f_.allSkills = 1;
                break;
            case kWeatherHandRedraw:
                // The notice is raised every frame because FrameDefaults clears it every frame,
                // while the redraw is held to one by weather11Once.
                f_.weather11Notice = 1;
                if (f_.weather11Once == 0) {
                    f_.weather11Once = 1;
                    f_.RedrawHand();
                }
                break;
            case kWeatherSway:
                Sway();
                break;
            case kWeatherNoArmour:
                // RedTint multiplies this later, so the armour stays at 0 with both active.
                f_.armourFactor = 0.0f;
                f_.weather13Guard = 1;
                break;
            case kWeatherDrainSteal:
                DrainSteal();
                break;
            case kWeatherCounterWindow:
                f_.counterWindow = 1;
                break;
            case kWeatherHeightBonus:
                HeightBonus();
                break;
            case kWeatherHardLanding:
                f_.hardLanding = 1;
                break;
            // Other weathers, and the quick moves that Run handles itself, change nothing here.
            default:
                break;
        }
    }

    // Both fighters drift toward a distance that swings between 0 and 960.
    void Sway() {
        // Side 0 computes the distance and the other side copies it, so both aim for the same one.
        // A phase of 90 gives 960, 180 gives 480 and 270 gives 0.
        if (f_.side == 0)
            f_.swayDistance = static_cast<int16_t>(SinDeg(f_.swayPhase) * 480.0f + 480.0f);
        else if (f_.target != nullptr)
            f_.swayDistance = f_.target->swayDistance;
        // The phase advances only past this point, so side 0's swing pauses while side 0 is in an
        // excluded action.
        if (f_.target == nullptr || f_.action >= kActionFirstSkill || InRange(f_.action, 100, 111))
            return;
        f_.swayPhase += 1.0f;
        Character& opponent = *f_.target;
        // One percent of the error, at most 3 a frame: fighters 700 apart with a wanted distance
        // of 480 give 2.2, and the cap is reached at an error of 300.
        const float drift =
            std::clamp((std::abs(opponent.x - f_.x) - static_cast<float>(f_.swayDistance)) * 0.01f, -3.0f, 3.0f);
        const bool behind = (f_.direction > 0 && opponent.x < f_.x) || (f_.direction < 0 && opponent.x > f_.x);
        if (behind)
            opponent.pushOpponentX -= drift;
        else
            opponent.pushOpponentX = drift;
    }

    void DrainSteal() {
        // Being hit ends the healing but keeps the amount, so the next hit landed builds on it.
        if (f_.IsInHurtAction()) {
            f_.weather14Active = 0;
            return;
        }
        // weather14Active limits the gain to the first frame of a lead; it must be lost by being
        // hurt before another 3 can be added, up to 15.
        if (f_.weather14Active == 0 && f_.target != nullptr && f_.target->IsInHurtAction()) {
            f_.weather14Amount =
                static_cast<int16_t>(std::min<int32_t>(f_.weather14Amount + kDrainStealStep, kDrainStealMax));
            f_.weather14Active = 1;
            // Both fighters share the amount, so an exchange of leads raises it further for
            // whoever takes the next one.
            if (opponent_ != nullptr)
                opponent_->weather14Amount = f_.weather14Amount;
            // Each new lead costs the weather a tenth of its remaining time, with the fraction cut
            // off: 999 becomes 899.
            BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 0.9);
            f_.SpawnObject(kDrainStealObject, f_.x, 0.0f, f_.direction, -1, 0.0f, 0.0f, 0.0f);
        }
        // Every tenth frame heals the amount plus 5, from 8 after a first lead to 20 at the
        // maximum. A fighter without life is left alone so that it is not revived.
        if (f_.weather14Active != 0 && BattleStateInstance.frameCount % 10 == 0 && f_.life > 0)
            f_.life = static_cast<int16_t>(std::min<int32_t>(f_.life + f_.weather14Amount + 5, kDrainStealLifeCap));
    }

    // The higher the fighter, the more card gauge and damage, and the more life it pays.
    void HeightBonus() {
        // Counts from height 100 and is full at 700. Halfway, at h = 300, the gauge gains 2, the
        // loss is 5 and the damage factor is 1.175; fractions of gauge and life are cut off.
        const float h = std::min(f_.y - 100.0f, 600.0f);
        if (h <= 0.0f)
            return;
        f_.cardGauge = SaturatedAdd(f_.cardGauge, static_cast<int32_t>(h * 5.0f / 600.0f));
        int32_t loss = static_cast<int32_t>(h * 10.0f / 600.0f);
        if (f_.IsInHurtAction())
            loss /= 4;
        // The height alone cannot knock a fighter out: life stops at 1. The test is needed because
        // the same lower limit would raise a life of 0 to 1.
        if (f_.life > 0)
            f_.life = static_cast<int16_t>(std::max<int32_t>(f_.life - loss, 1));
        f_.damageFactor = h * 0.35f / 600.0f + 1.0f;
    }

    // 16.
    void TimeStop() {
        if (f_.timeStopTimer <= 0)
            return;
        --f_.timeStopTimer;
        f_.opponentFreeze = 2;
        // The timer has been counted already, so its last frame takes the grey off instead of
        // leaving it on the opponent.
        if (f_.target != nullptr)
            f_.target->filterMode = f_.timeStopTimer == 0 ? kFilterNone : kFilterGrey;
    }

    // 17.
    void SpiritRegeneration() {
        if (f_.spiritRegenTimer <= 0.0f)
            return;
        // The timer is a float; its whole part decides when the effects show.
        const int32_t frames = static_cast<int32_t>(f_.spiritRegenTimer);
        if (frames % 15 == 0)
            f_.SpawnEffect(kSpiritRegenEffect, f_.x, f_.y, f_.direction, 1);
        if (frames % 10 == 0)
            f_.SpawnEffect(kSpiritRegenFloorEffect, f_.x, f_.GetFloorHeight(), f_.direction, -1);
        f_.spirit = static_cast<int16_t>(std::min<int32_t>(f_.spirit + kSpiritRegenPerFrame, f_.maxSpirit));
        f_.spiritRegenTimer -= 1.0f;
    }

    // 19.
    void BoostLevels() {
        // Attack-up works both ways: level 2 gives 1.2 times the damage but also a defence factor
        // of 1.15, which the defence-up table below can lower again.
        f_.damageFactor *= 1.0f + 0.1f * f_.attackUpLevel;
        f_.defenceFactor *= 1.0f + 0.075f * f_.attackUpLevel;
        const float level = f_.defenceUpLevel;
        // Levels below 1 are skipped because they would index before the table. A level of 2.7 is
        // cut to 2 and takes 0.93; from 4 on the last entry, 0.8, holds.
        if (level >= 1.0f)
            f_.defenceFactor *= kDefenceUpFactors[level >= 4.0f ? 3 : static_cast<int>(level) - 1];
    }

    // 20.
    void RedTint() {
        if (f_.redTintTimer <= 0)
            return;
        f_.armourFactor *= 0.5f;
        // The tint takes the filter only when it is free, so the grey of a time stop is not
        // replaced here.
        if (f_.filterMode == kFilterNone)
            f_.filterMode = kFilterRgbTint;
        // Green and blue pulse together between 0 and just under 128. At 8 degrees per frame one
        // pulse takes 45 frames.
        const uint32_t greenBlue =
            static_cast<uint32_t>(64.0f - 64.0f * CosDeg(8.0f * static_cast<float>(f_.redTintTimer)));
        f_.filterColour = (f_.filterColour & 0xFF000000u) | (greenBlue << 8) | greenBlue;
        --f_.redTintTimer;
        if (f_.redTintTimer == 0)
            f_.filterMode = kFilterNone;
    }

    // 21.
    void SlideBack() {
        // The push falls by 1 a frame, so a slideBack of 5 moves 5 + 4 + 3 + 2 + 1 = 15 in all.
        // Unlike PushBack it does not wait for hit stop.
        f_.pushOpponentX -= f_.slideBack;
        f_.slideBack = std::max(0.0f, f_.slideBack - 1.0f);
    }

    // 22.
    void Invincibility() {
        if (f_.invincibleTimer <= 0)
            return;
        // Raised to at least 1, so a longer protection already set, such as the 2 of the story
        // rules, is not shortened.
        f_.strikeInvulnerable = std::max<int16_t>(f_.strikeInvulnerable, 1);
        f_.projectileInvulnerable = std::max<int16_t>(f_.projectileInvulnerable, 1);
        f_.moveSpeedFactor = std::min(f_.moveSpeedFactor * 1.2f, 2.0f);
        // Gives back what SpiritRegeneration takes each frame, so spirit keeps refilling for as
        // long as the invincibility lasts.
        f_.spiritRegenTimer += 1.0f;
        // Action 691 does not use up the time.
        if (f_.action != 691)
            --f_.invincibleTimer;
        if (f_.filterMode == kFilterNone)
            f_.filterMode = kFilterRgbTint;
        // Six degrees per battle frame run through all hues in 60 frames.
        const int32_t hue = static_cast<int32_t>(BattleStateInstance.frameCount * 6u % 360u);
        f_.filterColour = (f_.filterColour & 0xFF000000u) | SaturatedHueRgb(hue);
        if (f_.invincibleTimer == 0) {
            f_.filterMode = kFilterNone;
            f_.invincibleUses = 0;
        }
    }

    CharacterEx& f_;
    CharacterEx* opponent_;
};

}  // namespace

// The helper lives for this one call; everything that lasts between frames is kept in the fighter.
void CharacterEx::PreUpdate() {
    CharacterExFrame(*this).Run();
}
