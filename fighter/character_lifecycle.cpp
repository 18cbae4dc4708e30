// What a fighter holds and how it comes and goes: construction, resources, the start-of-round
// reset, the two bookkeeping passes after movement, the sprite transform and the practice
// dummy's stick.
#include <algorithm>
#include <cstdio>

#include "battle/battle_state.h"
#include "engine/effect/animation_world.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/input_manager.h"
#include "engine/sound/sound_effect_manager.h"
#include "fighter/battle_link.h"
#include "fighter/character.h"
#include "fighter/character_object_manager.h"
#include "fighter/character_pattern_loader.h"
#include "fighter/fighter_log.h"
#include "fighter/side_picture.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/music_front.h"
#include "game/save/input_binding.h"

namespace {

constexpr float kSide0StartX = 480.0f;
constexpr float kSide1StartX = 800.0f;
constexpr int32_t kStartingLife = 10000;
// Skill cards 100..103 are the fighter's starting moves: known from the first round.
constexpr int kStartingSkillCards = 4;
constexpr int kAllSkillsLevel = 4;
constexpr int16_t kStoryCardIdLimit = 200;
constexpr int16_t kDrawCardSound = 36;
constexpr int16_t kGrabInvulnerableFrames = 10;
constexpr uint32_t kFrameGrabInvulnerable = 0x800;
constexpr int kDummyWalkDeadZone = 8;

void CountDownTowardZero(int16_t& timer) {
    // Timers may run from either side, and both signs end at 0 without crossing it.
    if (timer > 0)
        --timer;
    else if (timer < 0)
        ++timer;
}

// A story card's life value; bad data never gives a fighter without life.
int16_t StoryLife(int16_t cost) { return std::max<int16_t>(cost, 1); }

}  // namespace

Character::Character(const MatchPlayer& block) {
    owner = this;
    spawner = this;
    actions = CommonPattern.actions;
    textures = CommonPattern.textures;
    // Marks where the common textures end. The destructor releases only what was added after this
    // point, since the common ones belong to CommonPattern and serve other fighters too.
    commonTextureCount = textures.size();
    SetActionMap(&actions);
    textureList = &textures;
    characterId = block.characterId;
    side = block.side;
    palette = block.palette;
    deck.SetDeck(&block.deck);
    inputBinding = block.inputBinding;
    // A bound player gets mode 0 whatever the block asks for, so the computer modes apply only
    // without a binding.
    controlMode = block.inputBinding != nullptr ? 0 : block.control;
}

Character::~Character() {
    // The objects go first: they point into the fighter's action map and texture list.
    objects.reset();
    for (size_t i = commonTextureCount; i < textures.size(); ++i)
        if (textures[i] != 0)
            CTextureManagerInstance.Release(textures[i]);
    for (ManagedHandle handle : spellBackgrounds)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
    if (faceTexture != 0)
        CTextureManagerInstance.Release(faceTexture);
    for (ManagedHandle& sound : soundSlots) {
        if (sound != 0)
            CSoundEffectManagerInstance.FreeEffect(sound);
        sound = 0;
    }
}

std::string Character::FolderName() const { return GetCharacterName(characterId); }

// The result tells only whether the fighter's own pattern loaded. Sounds, deck cards and pictures
// are attempted even after that fails.
bool Character::LoadResources() {
    const std::string folder = FolderName();
    // 1.
    const bool patternLoaded =
        !folder.empty() &&
        LoadCharacterPattern(folder.c_str(), static_cast<int8_t>(palette), actions, ownSequences, textures);
    if (!patternLoaded)
        LogFighterProblem("fighter %d (\"%s\") has no pattern of its own; it keeps the common actions only",
                          static_cast<int>(characterId), folder.c_str());
    // 2.
    LoadSounds();
    // 3.
    deck.LoadFolderDeckCards(folder, controlMode == kControlStoryComputer);
    // 4.
    LoadSidePicture(folder.empty() ? std::string() : "data/character/" + folder + "/face/face000.bmp", side, 0,
                    faceTexture, faceSprite);
    // 5. The list ends at the first picture that cannot be made.
    for (ManagedHandle handle : spellBackgrounds)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
    // The old handles were released just above, so loading a second time doesn't keep the earlier
    // pictures alive.
    spellBackgrounds.clear();
    for (int i = 0; i < kMaxSpellBackgrounds && !folder.empty(); ++i) {
        char path[160];
        // Pictures are numbered from spell000.bmp without gaps; a missing number hides those after
        // it.
        std::snprintf(path, sizeof path, "data/character/%s/back/spell%03d.bmp", folder.c_str(), i);
        ManagedHandle handle = 0;
        if (!CTextureManagerInstance.CreateFromFile(handle, path, nullptr, nullptr) || handle == 0)
            break;
        spellBackgrounds.push_back(handle);
    }
    // 6.
    cutIn.LoadFolder(folder, side);
    return patternLoaded;
}

void Character::LoadSounds() {
    const std::string folder = FolderName();
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        ManagedHandle& sound = soundSlots[static_cast<size_t>(slot)];
        if (sound != 0)
            CSoundEffectManagerInstance.FreeEffect(sound);
        // Cleared before the empty-folder test, so a fighter without a folder ends up with silent
        // slots instead of handles that were already freed.
        sound = 0;
        if (folder.empty())
            continue;
        char path[160];
        std::snprintf(path, sizeof path, "data/se/%s/%03d.wav", folder.c_str(), slot);
        sound = CSoundEffectManagerInstance.LoadEffect(path);
    }
}

int32_t Character::PlayCharacterSE(int32_t slot) {
    // Bad slots and sounds that didn't load return 0 and play nothing, so callers needn't check
    // first.
    if (slot < 0 || slot >= kSoundSlotCount)
        return 0;
    const ManagedHandle sound = soundSlots[static_cast<size_t>(slot)];
    if (sound == 0)
        return 0;
    CSoundEffectManagerInstance.PlayEffect(sound);
    return 1;
}

void Character::SetOpponent(Character* opponent) {
    // The objects are switched over while target still holds the old opponent, because
    // ReplaceOpponent needs both pointers.
    if (target != nullptr && objects)
        objects->ReplaceOpponent(target, opponent);
    target = opponent;
}

void Character::SetSpellBackground(int8_t index, int16_t frames) {
    spellBackgroundIndex = index;
    // An index beyond the pictures loaded leaves the overlay as it is; the timer still runs.
    const bool known = index >= 0 && static_cast<size_t>(index) < spellBackgrounds.size();
    if (known) {
        const ManagedHandle picture = spellBackgrounds[static_cast<size_t>(index)];
        const bool opponentRunning = target != nullptr && target->spellBackgroundTimer > 0;
        // The last argument is true only if neither fighter has a picture running. It has to be
        // worked out before the timer is set below, or this fighter's new timer would count as
        // already running.
        battle_link::ShowSpellPicture(side, picture, !(spellBackgroundTimer > 0 || opponentRunning));
    }
    spellBackgroundTimer = frames;
}

void Character::StartAfterimages(int32_t frames, uint8_t interval, uint32_t colourMask) {
    // UpdateFrameStatus counts this down, and BuildTransform goes by it when it keeps or drops
    // stored images.
    afterimageCapture = frames;
    afterimages.interval = interval;
    afterimages.colourMask = colourMask;
}

void Character::Reset() {
    // 1.
    if (inputBinding != nullptr && inputBinding->manager != nullptr)
        inputBinding->manager->ResetCounters();
    if (objects)
        objects->ReleaseAll();

    // 2. Input.
    stickX = 0;
    stickY = 0;
    for (int i = 0; i < 6; ++i) {
        buttons[i] = 0;
        releasedButtons[i] = 0;
    }
    ClearButtonBuffer();
    // Must come after the stick and buttons are cleared, because the history is filled from them;
    // otherwise the new round would start with the last round's input in it.
    ResetCommandHistory();
    movementCommands = 0;
    specialCommands = 0;

    // 3. Position and motion.
    x = side == 0 ? kSide0StartX : kSide1StartX;
    direction = side == 0 ? 1 : -1;
    y = 0.0f;
    ClearMotion();
    pushX = 0.0f;
    pushOpponentX = 0.0f;
    knockbackX = 0.0f;
    knockbackY = 0.0f;
    damageable = 0;
    ResetRenderState();

    // 4. Hit and status state.
    hitStop = 0;
    hitResult = 0;
    hitCounter = 0;
    opponentFreezeRequest = 0;
    opponentFreeze = 0;
    strikeInvulnerable = 0;
    grabInvulnerable = 0;
    projectileInvulnerable = 0;
    grazeTimer = 0;
    markTimer = 0;
    weatherSuppress = 0;
    armourMeter = 0;
    comboLimit = 0;
    comboLimitHold = 0;
    airRecoveryDelay = 0;
    airActionCount = 0;
    airDashCount = 0;
    comboFlags = 0;
    matchedGuard = 0;
    guardDisableTimer = 0;
    hitByStrike = 0;
    comboHits = 0;
    comboDamage = 0;
    comboLimitShown = 0;
    recoveryInvulnerable = 0;
    floorExempt = 0;
    grabTaken = 0;
    movesFreely = 1;
    skillChainCount = 0;
    regenTimer = 0;
    weatherDrain = 0;
    dashMomentum = 0;
    // Taken over here so the fighter has the right weather before its first UpdateFrameStatus.
    weather = BattleStateInstance.weather;

    // 5. Factors.
    comboProration = 1.0f;
    damageFactor = 1.0f;
    defenceFactor = 1.0f;
    armourFactor = 1.0f;
    // The juggle and tally factors are factors like those above, not modifiers that start at 0: a
    // tally factor of 0 would keep a story card whose group sets none from ever breaking.
    comboLimitFactor = 1.0f;
    skillFactorA = 1.0f;
    skillFactorB = 1.0f;
    cardGainFactor = 1.0f;
    damageTallyFactor = 1.0f;
    speedFactorX = 1.0f;
    speedFactorY = 1.0f;
    prorationRelief = 0.0f;
    drainFactor = 0.0f;
    cardStealFactor = 0.0f;
    thornsFactor = 0.0f;

    // 6. Gauges.
    life = kStartingLife;
    // Life, maximum and combo start begin equal. The story branch at the end replaces the first
    // two with its card's value.
    maxLife = kStartingLife;
    comboStartLife = kStartingLife;
    spirit = kSpiritFull;
    maxSpirit = kSpiritFull;
    spiritDelay = 0;
    orbRepair = 0;
    spiritRegenLevel = 0;
    cardGauge = 0;
    spellBackgroundTimer = 0;
    for (int i = 0; i < 32; ++i) {
        // Level 0 means known and -1 unlearned, so the first four skills can be used while the
        // rest wait for their cards.
        learnedSkillLevels[i] = i < kStartingSkillCards ? int8_t{0} : int8_t{-1};
        skillLevels[i] = 0;
    }

    // 7.
    clampToStage = 1;
    snapToFloor = 1;
    shadow = 1;
    afterimageCapture = 0;

    // 8.
    SetAction(kActionStand);

    // 9.
    storySpellTimer = -1;
    storyTimeValue = -1;
    storyCardDeclared = 0;

    // 10. Cards.
    if (controlMode == kControlStoryComputer) {
        deck.ResetDrawPile(false);
        // The capacity is the story deck's size, held in a signed byte: a deck of more than 127
        // cards keeps 127, where the byte would wrap to a negative capacity and draw nothing.
        handCapacity = static_cast<int8_t>(std::min<size_t>(deck.drawPile.size(), 127));
        hand.clear();
        cardsInHand = 0;
        // The whole story deck is drawn into the hand at once, so the front card is the one the
        // fighter begins with.
        for (int i = 0; i < handCapacity; ++i)
            DrawCard();
        if (!hand.empty()) {
            const CardRecord* head = deck.FindCard(static_cast<uint16_t>(hand.front().id));
            if (head != nullptr) {
                // The front card's cost serves as the life total, raised to at least 1.
                life = StoryLife(head->cost);
                maxLife = life;
                // Cards with ids below 200 bring their own time value; from 200 on, -1 is stored.
                storyTimeValue = hand.front().id < kStoryCardIdLimit ? head->time : -1;
            }
        }
        spellBackgroundIndex = 0;
        // Replaces the standing action set above for every fighter.
        SetAction(kActionStoryIdle);
    } else {
        deck.ResetDrawPile(true);
        handCapacity = kHandCapacity;
        // The hand starts empty here; UpdateTimers draws a card each time the gauge fills.
        hand.clear();
        cardsInHand = 0;
        spellBackgroundIndex = 0;
        storySpellTimer = -1;
        storyTimeValue = -1;
    }
}

void Character::UpdateFrameStatus() {
    // 1. A freeze requested in this frame starts in this pass.
    if (opponentFreeze != 0)
        --opponentFreeze;
    // Taken after the countdown, so a request of 40 leaves this pass as 40, not 39. It also
    // replaces whatever was left of an earlier freeze.
    if (opponentFreezeRequest != 0) {
        opponentFreeze = opponentFreezeRequest;
        opponentFreezeRequest = 0;
    }
    // 2.
    pushOpponentX = 0.0f;
    // These factors hold for one frame; a slowdown that should last has to be set again after each
    // pass.
    speedFactorX = 1.0f;
    speedFactorY = 1.0f;
    // 3.
    life = std::clamp<int16_t>(life, 0, std::max<int16_t>(maxLife, 0));
    if (comboStartLife < 0)
        comboStartLife = 0;
    // Outside hurt actions this follows life, so during a combo it keeps the value from before the
    // first hit.
    if (!IsInHurtAction())
        comboStartLife = life;
    // 4.
    cutIn.Update();
    if (afterimageCapture > 0)
        --afterimageCapture;
    // 5.
    weather = weatherSuppress != 0 ? kWeatherNone : BattleStateInstance.weather;
    // 6.
    UpdateSkillLevels();
}

// A fighter's freeze is kept in its own opponentFreeze and holds its target, so each side looks at
// the other's field here. The freeze holds hit-stop as well, and hit-stop holds everything after
// it.
void Character::UpdateTimers() {
    // 1.
    if (target != nullptr && target->opponentFreeze != 0)
        return;
    // 2.
    if (hitStop != 0) {
        --hitStop;
        return;
    }
    // 3.
    if (spellBackgroundTimer > 0)
        --spellBackgroundTimer;
    if (armourMeter != 0)
        --armourMeter;
    // 4.
    if (IsInAction197To199()) {
        // Actions 197 to 199 end the combo limit at once, even with hold time left.
        comboLimit = 0;
        comboLimitHold = 0;
    } else if (comboLimitHold == 0 && !IsInHurtAction()) {
        comboLimit = 0;
        comboLimitHold = 0;
    }
    // The hold carries the combo limit over a short gap between hits. With a hold of 3 and no new
    // hit, the limit survives three calls and is cleared on the fourth; a hit within that time
    // drops the hold but keeps the limit.
    if (comboLimitHold != 0) {
        if (IsInHurtAction())
            comboLimitHold = 0;
        else
            --comboLimitHold;
    }
    // 5. The status timers count down here, held with the rest during a freeze and the fighter's
    // hit-stop, for every fighter; some fighters' lists of the services they call place the
    // countdown in the per-frame refresh before `Update` ("status timers counted down").
    for (int16_t* timer : {&strikeInvulnerable, &grabInvulnerable, &projectileInvulnerable, &grazeTimer, &markTimer,
                           &weatherSuppress, &guardDisableTimer})
        CountDownTowardZero(*timer);
    // Done after the countdown, so a frame with this flag leaves the full 10 frames, renewed for
    // as long as the flag is there.
    if (TestFrameFlags(kFrameGrabInvulnerable) != 0)
        grabInvulnerable = kGrabInvulnerableFrames;
    if (storySpellTimer > 0)
        --storySpellTimer;
    // 6.
    if (cardGauge >= kCardGaugeFull) {
        if (cardsInHand >= kHandCapacity) {
            // A full hand throws the gauge away, so no card can be saved up for later.
            cardGauge = 0;
        } else if (controlMode != kControlStoryComputer) {
            DrawCard();
            PlaySE(kDrawCardSound);
            // Gauge beyond the full mark is lost: one filling gives one card. A computer story
            // fighter with room in its hand gets no card and keeps its gauge.
            cardGauge = 0;
        }
    } else if (cardsInHand >= kHandCapacity) {
        cardGauge = 0;
    }
    // 7.
    RegenerateSpirit();
}

void Character::UpdateSkillLevels() {
    for (int i = 0; i < 32; ++i) {
        // Unlearned skills read 0 here, just like known skills at level 0, so learnedSkillLevels
        // is the place to tell them apart. allSkills raises known skills to 4 but teaches none.
        if (learnedSkillLevels[i] < 0)
            skillLevels[i] = 0;
        else
            skillLevels[i] = allSkills ? static_cast<int8_t>(kAllSkillsLevel) : learnedSkillLevels[i];
    }
}

void Character::BuildTransform() {
    if (currentFrame == nullptr)
        return;
    BuildFrameTransform();
    float shownX = x;
    // A fighter in hit-stop shakes by 2 to either side on alternate counts. Only the drawn
    // position moves; x stays put, so play is unaffected.
    if (hitStop > 0 && IsInHurtAction())
        shownX += hitStop % 2 == 0 ? 2.0f : -2.0f;
    // y grows upward in the fighter's coordinates, hence the change of sign for drawing.
    sprite.Translate(shownX, -y, 0.0f);
    const bool opponentFrozen = target != nullptr && target->opponentFreeze != 0;
    // The trail is neither fed nor shortened during hit-stop or a freeze, so it stands still
    // together with the fighter.
    if (hitStop == 0 && !opponentFrozen) {
        // Stored before the camera is applied, so the images hold positions in the stage rather
        // than on the screen.
        afterimages.Push(sprite, 2);
        if (afterimageCapture < 1) {
            afterimages.PopFront();
            afterimages.PopFront();
        }
    }
    animation_world::ApplyCamera(&sprite);
}

void Character::UpdatePracticeDummyInput() {
    const PracticeSettings& settings = CurrentPracticeSettings();
    // 1.
    switch (settings.stanceSetting) {
    case 0:
        stickY = 0;
        break;
    case 1:
        // Down is held only while the dummy stands still; the last step of this method puts the
        // stick level again whenever it has to walk.
        stickY = 1;
        break;
    case 2:
        stickY = -1;
        break;
    default:
        // An unknown stance leaves both stick axes as they were, and the position setting is not
        // looked at.
        return;
    }
    // 2.
    const int32_t position = settings.positionSetting;
    if (position == 0) {
        // Setting 0 walks left until the wall is reached, which GetWallSide reports as 1. Setting
        // 15 is the mirror case, with -1 for the right wall.
        stickX = GetWallSide() == 1 ? 0 : -1;
    } else if (position == 15) {
        stickX = GetWallSide() == -1 ? 0 : 1;
    } else if (position >= 1 && position <= 14) {
        // The inner settings lie 80 apart: 1 stands for x 120, 5 for 440 and 14 for 1160. For 440
        // the dummy walks right below 432 and left above 448; the gap between keeps it from
        // stepping back and forth around the goal.
        const float goal = static_cast<float>(position * 1200 / 15 + 40);
        if (x < goal - kDummyWalkDeadZone)
            stickX = 1;
        else if (x > goal + kDummyWalkDeadZone)
            stickX = -1;
        else
            stickX = 0;
    } else {
        // A setting outside 0 to 15 keeps the dummy where it is.
        stickX = 0;
    }
    // 3.
    if (stickX != 0 && stickY > 0)
        stickY = 0;
}
