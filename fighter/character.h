#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <boost/container/small_vector.hpp>

#include "engine/gfx/sprite.h"
#include "fighter/afterimage_list.h"
#include "fighter/attack_object.h"
#include "fighter/card_table.h"
#include "fighter/character_pattern.h"
#include "fighter/command_history.h"
#include "fighter/cut_in.h"
#include "fighter/hand_card.h"

class ICharacterObjectManager;
struct InputBinding;
struct MatchPlayer;

class CharacterEx;

// A fighter: an attack object with input, life, gauges and the fighter's own pattern. The fighter
// classes derive from it through CharacterEx. Game thread only, except construction (a loader
// thread).
class Character : public AttackObject {
public:
    static constexpr int kSoundSlotCount = 256;
    static constexpr int kMaxSpellBackgrounds = 10;
    static constexpr int16_t kCardGaugeFull = 500;
    static constexpr int8_t kHandCapacity = 5;
    static constexpr int16_t kSpiritFull = 1000;
    static constexpr int16_t kSpiritPerOrb = 200;
    static constexpr int16_t kOrbRepairFull = 4800;

    // Owner and spawner are the fighter itself; the action map and texture list start as copies
    // of the common pattern's; id, side, palette, deck, binding and control come from the block.
    // Loads nothing and draws no random number (fighters are built on loader threads).
    explicit Character(const MatchPlayer& block);
    // Deletes the object pool, releases the fighter's own textures (those after the common
    // ones), its face and spell backgrounds, and frees its sounds.
    ~Character() override = 0;

    // The fighter's data folder name (the character's, unless a class says otherwise).
    virtual std::string FolderName() const;
    // The fighter as a CharacterEx, or null for one built on Character alone: a virtual call where
    // a dynamic_cast would run every frame.
    virtual CharacterEx* AsCharacterEx() { return nullptr; }
    // Pattern, sounds, deck cards, face, spell backgrounds and cut-in, once after construction.
    // False when the pattern is missing (the fighter keeps the common actions only).
    bool LoadResources();
    // Slot n plays "data/se/<folder>/%03d.wav"; a missing file leaves the slot empty.
    void LoadSounds();
    // Plays sound slot 0..255 from its start; 1 when a sound played.
    int32_t PlayCharacterSE(int32_t slot);
    // The fighter's objects retarget from the old opponent to the new one.
    void SetOpponent(Character* opponent);
    // Spell background picture index of this fighter for frames on the stage overlay.
    void SetSpellBackground(int8_t index, int16_t frames);
    // The capture counter, the trail's interval and its colour mask.
    void StartAfterimages(int32_t frames, uint8_t interval, uint32_t colourMask);

    // The start-of-round state.
    virtual void Reset();
    // Stand, crouch, walk and jump from the stick; called by ProcessInput in a basic action.
    virtual void HandleBasicMovement();
    // True while the fighter is still busy with the scenario command.
    virtual bool HandleScenarioCommand(int32_t code) = 0;
    // The fighter's own moves from its input.
    virtual void HandleInput() = 0;
    virtual void RecognizeCommands() = 0;
    virtual void UpdateComputerInput() = 0;
    virtual void UpdateStoryComputerInput() = 0;

    // On the floor (or below it) and not exempt from it.
    bool IsGrounded() const { return IsOnFloor() && floorExempt == 0; }
    // Speeds and both acceleration terms 0.
    void ClearMotion();
    void RestoreLife() { life = maxLife; }
    // Turns toward the opponent; unchanged when both stand at the same x.
    void FaceOpponent();
    bool IsInBasicAction() const { return action >= 0 && action <= 49; }
    bool IsInHurtAction() const { return action >= kActionFirstHurt && action <= kActionLastHurt; }
    bool IsInGuardAction() const { return action >= kActionFirstGuard && action <= kActionLastGuard; }
    bool IsInAction95To99() const { return action >= 95 && action <= 99; }
    // Airborne, past its recovery delay and in a hurt action.
    bool IsHurtInAir() const { return y > 0.0f && airRecoveryDelay == 0 && IsInHurtAction(); }
    // Air recovery from a hurt action in the air (forward 180, backward 181).
    void TryAirRecovery();
    // Once per frame after every fighter's Update: basic movement, air recovery, own input.
    void ProcessInput();
    // Once per frame after hit resolution: walls, floor steps, the stage clamp and the floor.
    void ApplyMovement();
    // The two bookkeeping passes after movement, each over all fighters before the next.
    void UpdateFrameStatus();
    void UpdateTimers();
    // skillLevels from the learned levels.
    void UpdateSkillLevels();
    // The sprite transform with the hit-stop shake; captures the afterimage.
    void BuildTransform() override;

    // Input (once per battle frame before the fighters' update): a bound fighter reads its
    // manager, keeps its history and recognises commands; a computer fighter runs its player.
    void SampleInput();
    // The bound manager's counters into stick, buttons (with the combination buttons 5 and 6)
    // and the released-button values.
    void ReadInput();
    // Zeroes the buffered input and its timer.
    void ClearButtonBuffer();
    // 90 copies of the word of the currently held stick and buttons A..D.
    void ResetCommandHistory();
    // 0 when the pattern is not in the newest window entries of the history; otherwise 1, or
    // 1..4 for the button A..D that completed a final "X".
    int8_t MatchCommand(const char* pattern, int8_t length, int8_t window) const;
    // The practice dummy's stick from the practice settings.
    void UpdatePracticeDummyInput();

    // Cards.
    void AddCardGauge(int16_t amount);
    // Returns the gauge left.
    int16_t SpendCardGauge(int16_t amount);
    void DrawCard();
    void DiscardHeadCard();
    // Moves the head card to the back; the number of cards.
    int8_t CycleHand();
    void RedrawHand();
    bool CanUseCard(int8_t slot) const;
    void UseCard(int8_t slot, int8_t count, int32_t showFrames);
    // Shows the head card's name (and, when showFrames is not 0, starts its timer and cut-in and
    // counts a challenge try, unless countTry is false: a story opponent that declares the same
    // card again after a hit counts it once).
    int32_t DeclareCard(int32_t showFrames, bool countTry = true);
    bool UseStoryCard();

    // Spirit.
    void UseSpiritOrbs(int8_t count);
    void ResetSpirit();
    void RegenerateSpirit();

    // The guard the hit resolution asks for when an attack with these flags meets the fighter:
    // 0 none, 1..4 standing / crouching (1 and 3 suited to the attack), 5 air, 6 guard point. May
    // set the stick of a computer fighter or the practice dummy.
    int32_t DecideGuard(uint32_t attackFlags);
    // Damage outside the box hits, through the battle manager.
    void DamageOpponent(int32_t damage, int32_t proration, int32_t hits, bool scaled);

    Character* Opponent() const { return target; }

    int32_t characterId = 0;
    uint8_t side = 0;  // 0 left / player 1, 1 right / player 2
    uint8_t palette = 0;
    ManagedHandle faceTexture = 0;
    CSprite faceSprite;  // mirrored for side 1
    CCutIn cutIn;
    int16_t comboStartLife = 0;  // life as shown before the running combo
    uint8_t dashMomentum = 0;
    uint8_t airActionCount = 0;
    uint8_t airDashCount = 0;
    uint8_t matchedGuard = 0;
    int16_t spirit = 0;
    int16_t maxSpirit = 0;
    int16_t spiritDelay = 0;
    int16_t orbRepair = 0;
    int16_t opponentFreezeRequest = 0;
    int16_t opponentFreeze = 0;
    int16_t guardDisableTimer = 0;
    uint8_t hitByStrike = 0;  // reached by a non-projectile attack
    uint8_t comboFlags = 0;
    float comboProration = 1.0f;
    int16_t comboHits = 0;
    int16_t comboDamage = 0;
    int16_t comboLimitShown = 0;
    int16_t airRecoveryDelay = 0;
    int16_t armourMeter = 0;
    int16_t comboLimit = 0;  // at 100 or more no air recovery
    int16_t comboLimitHold = 0;
    int16_t recoveryInvulnerable = 0;
    uint8_t floorExempt = 0;  // while not 0 the fighter counts as airborne on the floor
    // Grab bookkeeping kept by the fighters' own moves. grabTaken: a move clears it at its start
    // and pauses while it is set (nothing in the battle sets it today). movesFreely: 0 while a
    // command grab holds this fighter, from the catch to the throw; Reset sets 1. The movement
    // step and the push-apart do not read it: the holder places the held fighter every frame.
    uint8_t grabTaken = 0;
    uint8_t movesFreely = 1;
    int32_t skillChainCount = 0;
    float moveSpeedFactor = 0.0f;
    int16_t swayDistance = 0;
    // The status group: six timers counted down toward 0 each frame.
    int16_t strikeInvulnerable = 0;
    int16_t grabInvulnerable = 0;
    int16_t projectileInvulnerable = 0;
    int16_t grazeTimer = 0;
    int16_t grazeCount = 0;  // attacks this fighter has grazed
    int16_t markTimer = 0;
    int16_t weatherSuppress = 0;  // while not 0 the fighter's weather is 21
    int16_t regenTimer = 0;
    uint8_t weatherDrain = 0;
    int32_t weather = 0;  // the weather in effect for this fighter this frame
    float damageFactor = 1.0f;
    float defenceFactor = 1.0f;
    float armourFactor = 1.0f;
    float comboLimitFactor = 1.0f;
    float prorationRelief = 0.0f;
    float skillFactorA = 1.0f;  // moves whose frames carry second-flag bit 0x1000
    float skillFactorB = 1.0f;  // moves whose frames carry second-flag bit 0x800
    float cardGainFactor = 1.0f;
    float drainFactor = 0.0f;
    float cardStealFactor = 0.0f;
    float thornsFactor = 0.0f;
    float damageTallyFactor = 1.0f;
    int16_t spiritRegenLevel = 0;
    float speedFactorX = 1.0f;  // 1.0 again every frame
    float speedFactorY = 1.0f;
    uint8_t clampToStage = 0;  // walls and the x clamp apply
    uint8_t snapToFloor = 0;   // a fighter at or below the floor is put on it
    uint8_t autoGuard = 0;
    uint8_t grazeAll = 0;
    uint8_t guardBreaker = 0;
    uint8_t allSkills = 0;
    uint8_t counterWindow = 0;
    uint8_t weather11Notice = 0;
    uint8_t roundWins = 0;
    uint8_t knockedOut = 0;
    uint8_t knockedOutAtFrameStart = 0;
    uint8_t defeated = 0;
    uint8_t readyForNextRound = 0;
    CardDeck deck;
    int16_t cardGauge = 0;   // 0..500; reaching 500 draws a card
    int8_t cardsInHand = 0;  // the hand's length
    int8_t handCapacity = kHandCapacity;
    // The head is the selected card. Room for a full hand inside the fighter: drawing and using
    // cards allocates nothing (a story opponent's whole deck goes to the heap once).
    boost::container::small_vector<HandCard, kHandCapacity> hand;
    std::deque<int16_t> usedCards;
    int8_t skillLevels[32] = {};
    int8_t learnedSkillLevels[32] = {};  // -1: never used; card 100 + k is entry k
    int32_t storySpellTimer = -1;
    int32_t storyTimeValue = -1;
    uint8_t storyCardDeclared = 0;                     // set by the fighter when it declares the current story card
    std::unique_ptr<ICharacterObjectManager> objects;  // made by the fighter class's constructor
    // The fighter's pattern: the action map and texture list start as copies of the common
    // pattern's (shared sequences and handles); its own sequences live in its own store.
    CharacterActionMap actions;
    TextureList textures;
    CharacterSequenceStore ownSequences;
    size_t commonTextureCount = 0;  // the first textures of the list are the common pattern's
    int32_t afterimageCapture = 0;  // the capture runs while 1 or more
    CAfterimageList afterimages;
    std::deque<ManagedHandle> spellBackgrounds;
    int16_t spellBackgroundTimer = 0;
    int8_t spellBackgroundIndex = 0;
    std::array<ManagedHandle, kSoundSlotCount> soundSlots{};
    float pushX = 0.0f;                    // extra x speed in the fighter's facing
    float pushOpponentX = 0.0f;            // x speed imposed on the opponent this frame
    InputBinding* inputBinding = nullptr;  // null for a computer fighter
    int32_t stickX = 0;                    // hold counters: < 0 left / up, > 0 right / down
    int32_t stickY = 0;
    int32_t buttons[6] = {};  // A, B, C, D, 5, 6
    int32_t bufferedInput[8] = {};
    int32_t releasedButtons[6] = {};
    int8_t bufferedInputTimer = 0;
    CommandHistory commandHistory;  // oldest first
    uint32_t movementCommands = 0;
    uint32_t specialCommands = 0;
    uint8_t controlMode = 0;  // 0 bound; else 2 story computer, 3 practice dummy, other computer
};
