/*
 * Applies training settings to the fighters and turns function keys into changes of those
 * settings, the weather, the cards and the dummy's recording. HandleKeys changes the state that
 * ApplyFrame then enforces on the fighters, with separate rules for practice and for other modes.
 * RecordDummyInput stores one input word per call, and PlayBackDummyInput feeds the words back
 * through the same input manager. Both need player two to be bound, which ApplyPracticeFrame
 * arranges when the stance setting asks for it.
 */
#include "battle/practice_controller.h"

#include <algorithm>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "engine/input/input_manager.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/net_session.h"
#include "game/save/profile.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"

CPracticeController* CPracticeControllerInstance = nullptr;

namespace {

namespace dik = platform::dik;

constexpr int32_t kLifePerStep = 1000;
constexpr int32_t kPracticeLifeSteps = 11;  // F1 cycles the dummy's life 0..10 steps down
constexpr int32_t kVersusLifeSteps = 2;     // F1 switches the versus refill off and on
constexpr int32_t kMaxSpiritOrbs = 5;       // spirit settings above this keep the spirit full
constexpr int16_t kFullWeatherGauge = 999;
constexpr int32_t kWeatherKinds = 19;
constexpr int32_t kWeatherSettings = 20;  // none, then weathers 0..18
constexpr int32_t kCardKeyRepeats = 5;
// Bits of a recorded word that carry the card keys; player input never sets them.
constexpr InputWord kRecordedF2 = 0x4000;
constexpr InputWord kRecordedF3 = 0x2000;

bool Pressed(uint8_t key) { return IsKeyPressed(key, false, false, false); }

void RefillSpirit(Character& fighter) {
    fighter.maxSpirit = Character::kSpiritFull;
    fighter.spirit = Character::kSpiritFull;
    fighter.spiritDelay = 0;
    fighter.orbRepair = 0;
}

// The supplied-word manager behind a fighter's binding, or null.
CInputManagerEx* BoundInput(const Character& fighter) {
    if (fighter.inputBinding == nullptr)
        return nullptr;
    // A binding whose manager is of another type also gives null, and recording and playback then
    // do nothing.
    return dynamic_cast<CInputManagerEx*>(fighter.inputBinding->manager);
}

Character* PlayerTwo() { return CBattleManagerBaseInstance != nullptr ? CBattleManagerBaseInstance->fighters[1] : nullptr; }

}  // namespace

void CPracticeController::Init() {
    // The cast replaces just the settings part of the object with its defaults; the recording
    // state is put back separately below.
    static_cast<PracticeSettings&>(*this) = PracticeSettings{};
    recordState = kRecordIdle;
    playPosition = 0;
    ReleaseSuppliedInput();
}

// The manager that was switched to supplied words is remembered, so it can be switched back even
// after player two's binding was dropped or changed.
void CPracticeController::ReleaseSuppliedInput() {
    if (suppliedInput_ != nullptr)
        suppliedInput_->useSupplied = 0;
    suppliedInput_ = nullptr;
}

// Hands out the setting itself for the menu to change. Rows other than 1 to 7 give null, which the
// caller must check for.
int32_t* CPracticeController::MenuSetting(int32_t row) {
    switch (row) {
    case 1:
        return &weatherSetting;
    case 2:
        return &spiritSetting;
    case 3:
        return &stanceSetting;
    case 4:
        return &positionSetting;
    case 5:
        return &guardSetting;
    case 6:
        return &counterSetting;
    case 7:
        return &recoverySetting;
    default:
        return nullptr;
    }
}

void CPracticeController::ApplyFrame() {
    if (CBattleManagerBaseInstance == nullptr)
        return;
    Character* const* fighters = CBattleManagerBaseInstance->fighters;
    // Every mode but practice takes the versus path, which accepts a missing fighter; the practice
    // path needs both.
    if (GetGameMode() != kModePractice) {
        ApplyVersusFrame(fighters);
        return;
    }
    if (fighters[0] != nullptr && fighters[1] != nullptr)
        ApplyPracticeFrame(*fighters[0], *fighters[1]);
}

void CPracticeController::ApplyPracticeFrame(Character& p1, Character& p2) {
    // 1.
    UpdateDummyGuarding(p1, p2);
    // 2.
    if (p1.IsInBasicAction()) {
        // Life and spirit come back only in a basic action, so the damage of a running combo stays
        // readable until it is over.
        p1.RestoreLife();
        RefillSpirit(p1);
    }
    // 3.
    if (p2.IsInBasicAction()) {
        // With a maxLife of 10000, step 3 gives 7000, and step 10 would give 0 but is held at 1.
        p2.life = static_cast<int16_t>(std::max<int32_t>(p2.maxLife - kLifePerStep * lifeStep, 1));
        if (spiritSetting <= kMaxSpiritOrbs) {
            // A setting below 0 (the menu only gives 0 to 6) holds no orbs rather than a negative
            // spirit.
            const int16_t orbs = static_cast<int16_t>(std::max(spiritSetting, 0) * Character::kSpiritPerOrb);
            // The setting caps the spirit but does not raise it: at 2, a dummy with one orb keeps
            // one and can refill up to two. Settings above 5 restore it fully.
            p2.spirit = std::min(p2.spirit, orbs);
            p2.maxSpirit = orbs;
            p2.orbRepair = 0;
        } else {
            RefillSpirit(p2);
        }
    }
    // 4. A setting beyond the menu's range means none: asking for weather 19 (drawn at random)
    // would draw a new one every frame.
    int32_t wanted = kWeatherNone;
    if (weatherSetting > 0 && weatherSetting < kWeatherSettings) {
        BattleStateInstance.weatherCounter = kFullWeatherGauge;
        // Setting 0 is none, so the weathers sit one higher: setting 1 gives weather 0 and setting
        // 19 gives weather 18.
        wanted = weatherSetting - 1;
    } else {
        BattleStateInstance.weatherCounter = 0;
    }
    // The gauge is rewritten each frame, but SetWeather is called only on a difference, so a
    // weather that lasts is not started anew.
    if (wanted != BattleStateInstance.weather)
        SetWeather(wanted, true);
    // 5.
    if (stanceSetting == kStancePlayerTwo)
        BindDummy(p2);
    else
        p2.inputBinding = nullptr;
}

// Settings 0, 2 and 3 are alike here. In the after-hit case the value is a latch: when none of its
// conditions holds, it keeps what the last frame left.
void CPracticeController::UpdateDummyGuarding(const Character& p1, const Character& p2) {
    switch (guardSetting) {
    case 0:
    case 2:
    case 3:
        dummyGuarding = 1;
        break;
    case 1:
        dummyGuarding = 0;
        break;
    case kGuardAfterHit:
        // Guards once hit, stops once it has guarded, and rests when both are back to basics.
        if (p2.IsInGuardAction())
            dummyGuarding = 0;
        else if (p2.IsInHurtAction())
            dummyGuarding = 1;
        else if (p1.IsInBasicAction() && p2.IsInBasicAction())
            dummyGuarding = 0;
        break;
    default:
        break;
    }
}

// Called each frame while player two controls the dummy, so an existing binding returns at once.
// Without an input device or a profile the dummy stays unbound and the next frame tries again.
void CPracticeController::BindDummy(Character& p2) {
    if (p2.inputBinding != nullptr)
        return;
    AssignPlayerInput(1, true);
    CProfile* profile = GetPlayerProfile(1);
    if (GetPlayerInput(1) == nullptr || profile == nullptr)
        return;
    profile->SetInputDevice(GetPlayerDevice(1));
    p2.inputBinding = &profile->inputBinding;
}

void CPracticeController::ApplyVersusFrame(Character* const fighters[2]) {
    // 1. The versus weather cycle ran before this and is overridden.
    if (weatherLock != 0)
        BattleStateInstance.weatherCounter = kFullWeatherGauge;
    // 2.
    if (lifeStep != 1)
        return;
    // Life returns as soon as a fighter is out of its hurt action, spirit only in a basic action,
    // so spirit spent on a move stays spent until that move ends.
    for (int i = 0; i < 2; ++i) {
        Character* fighter = fighters[i];
        if (fighter == nullptr)
            continue;
        if (!fighter->IsInHurtAction())
            fighter->RestoreLife();
        if (fighter->IsInBasicAction())
            RefillSpirit(*fighter);
    }
}

void CPracticeController::HandleKeys() {
    // 1.
    if (CurrentNetSession() != nullptr || CBattleManagerBaseInstance == nullptr)
        return;
    Character* p1 = CBattleManagerBaseInstance->fighters[0];
    Character* p2 = CBattleManagerBaseInstance->fighters[1];
    const int32_t mode = GetGameMode();
    const bool versus = mode == kModeVersusComputer || mode == kModeVersusPlayers;
    // 2.
    if (versus) {
        if (Pressed(dik::F7)) {
            weatherLock = 0;
            BattleStateInstance.weatherCounter = 0;
            SetWeather(kWeatherNone, true);
        }
        if (Pressed(dik::F6)) {
            weatherLock = 1;
            // Adding kWeatherKinds before subtracting keeps the remainder from going negative:
            // weather 0 steps back to (0 + 19 - 1) % 19 = 18.
            SetWeather((BattleStateInstance.weather + kWeatherKinds - 1) % kWeatherKinds, true);
        }
        if (Pressed(dik::F5)) {
            weatherLock = 1;
            SetWeather((BattleStateInstance.weather + 1) % kWeatherKinds, true);
        }
        if (Pressed(dik::F1))
            lifeStep = (lifeStep + 1) % kVersusLifeSteps;
    }
    // 3.
    if (mode == kModePractice) {
        if (Pressed(dik::F1))
            lifeStep = (lifeStep + 1) % kPracticeLifeSteps;
        if (p2 != nullptr && p2->inputBinding != nullptr)
            HandleRecordingKeys(*p2);
    }
    // 4.
    if ((versus || mode == kModePractice) && p1 != nullptr && p2 != nullptr && !p1->IsInHurtAction() &&
        !p2->IsInHurtAction())
        HandleCardKeys(*p1, *p2);
}

// The keys are handled in the order F7, F6, F5, so if several are pressed in one frame the last
// one handled decides the state.
void CPracticeController::HandleRecordingKeys(Character& p2) {
    CInputManagerEx* input = BoundInput(p2);
    if (Pressed(dik::F7)) {
        // The play position is left alone, so playback resumes where it last stopped; a new
        // recording or Init sets it to 0.
        recordState = kPlayingBack;
        if (input != nullptr) {
            input->useSupplied = 1;
            input->suppliedWord = 0;
            suppliedInput_ = input;
        }
    }
    if (Pressed(dik::F6)) {
        recordState = kRecordIdle;
        ReleaseSuppliedInput();
        // The manager bound now may differ from the remembered one, so it is switched back as
        // well.
        if (input != nullptr)
            input->useSupplied = 0;
    }
    if (Pressed(dik::F5)) {
        recordState = kRecording;
        recording.clear();
        // A new recording plays from its start, not from where the old one stopped.
        playPosition = 0;
        ReleaseSuppliedInput();
        if (input != nullptr)
            input->useSupplied = 0;
    }
}

// F3 is handled before F2: with both pressed, up to five cards are discarded, the piles are reset,
// and the new hands are drawn from the reset piles.
void CPracticeController::HandleCardKeys(Character& p1, Character& p2) {
    if (Pressed(dik::F3)) {
        for (int i = 0; i < kCardKeyRepeats; ++i) {
            p1.DiscardHeadCard();
            p2.DiscardHeadCard();
        }
        p1.deck.ResetDrawPile(true);
        p2.deck.ResetDrawPile(true);
    }
    if (Pressed(dik::F2)) {
        for (int i = 0; i < kCardKeyRepeats; ++i) {
            p1.DrawCard();
            p2.DrawCard();
        }
    }
}

void CPracticeController::PlayBackDummyInput() {
    if (GetGameMode() != kModePractice || stanceSetting != kStancePlayerTwo || recordState != kPlayingBack)
        return;
    Character* p2 = PlayerTwo();
    CInputManagerEx* input = p2 != nullptr ? BoundInput(*p2) : nullptr;
    if (input == nullptr || recording.empty())
        return;
    // Wrapping before the read makes the recording loop, so three words play as 0, 1, 2, 0, and
    // keeps the index in range.
    if (playPosition >= recording.size())
        playPosition = 0;
    const InputWord word = recording[playPosition];
    // The card-key bits are no stick or button of the dummy's.
    input->suppliedWord = static_cast<InputWord>(word & ~(kRecordedF2 | kRecordedF3));
    // The recorded card keys are written as key states, so HandleCardKeys can act on them like
    // real presses. A clear bit writes 0, which overrides a key held during playback.
    SetKeyState(dik::F2, (word & kRecordedF2) != 0 ? 1 : 0);
    SetKeyState(dik::F3, (word & kRecordedF3) != 0 ? 1 : 0);
    ++playPosition;
}

void CPracticeController::RecordDummyInput() {
    if (GetGameMode() != kModePractice || stanceSetting != kStancePlayerTwo || recordState != kRecording)
        return;
    Character* p2 = PlayerTwo();
    const CInputManagerEx* input = p2 != nullptr ? BoundInput(*p2) : nullptr;
    if (input == nullptr)
        return;
    // The card keys are not part of the produced word and are packed into its two spare bits:
    // 0x0001 with F3 pressed is stored as 0x2001, and playback splits it again.
    InputWord word = input->producedWord;
    if (Pressed(dik::F2))
        word |= kRecordedF2;
    if (Pressed(dik::F3))
        word |= kRecordedF3;
    recording.push_back(word);
}
