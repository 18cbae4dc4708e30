/*
 * Plays scenario scripts a frame at a time: Load or Parse fills the script, GotoLabel moves to a
 * part of it, and Update animates the scene and then runs commands until one blocks. Blocking
 * rests on shared state, namely a pending action, the result screen, a sleep, the ending and a
 * waiting page, which Update checks in that order before it reads another command. Commands change
 * this state and Draw shows it. Recording logs the frame numbers on which a key or an action moved
 * the scene on, and playback waits for the same numbers. Reset clears the scene but keeps its
 * characters, while loading a script drops them too.
 */
#include "script/scenario_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "battle/state_digest.h"
#include "battle/weather/system_effect_object.h"
#include "engine/gfx/renderer.h"
#include "engine/input/input_manager.h"
#include "engine/util/math.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/music_front.h"
#include "game/save/replay_store.h"
#include "platform/os/clock.h"
#include "script/script_log.h"

// A picture effect of the Object command, with the picture it owns.
struct CScenarioData::Effect {
    // Declared before the object so that it is destroyed after it: the object's sprite uses this
    // texture's handle.
    OwnedTexture texture;
    SystemEffectObject object;
    std::string picture;
    // Set when the alpha first reaches 255, so that "picture in" is noted once.
    bool fullyIn = false;
};

namespace {

constexpr const char* kStartLabel = "Start";
constexpr const char* kBlackPicture = "BLACK";
constexpr const char* kLineBreak = "<br>";
constexpr char kSamePageMarker = '@';
constexpr char kNewPageMarker = '\\';
// The battle slot of a fighter that the scenario itself builds. AddCharacter creates it,
// StepAction activates it, and Reset and the End command release it.
constexpr int32_t kExtraSlot = 3;
constexpr int32_t kPlayerSlot = 0;
constexpr int32_t kBackgroundFade = 5;
constexpr int32_t kCgDefaultFade = 5;
constexpr int32_t kCgNewPictureStep = 5;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kStaffRollFadeMs = 5000;
constexpr int32_t kStaffRollFadeDelayMs = 1000;
constexpr uint32_t kActivatePollMs = 16;
constexpr size_t kMaxFaceNameBytes = 255;
// Button 1 decides (pressed this frame), button 3 held runs the text on.
constexpr int kDecideButton = 0;
constexpr int kSkipButton = 2;
constexpr int32_t kAlphaBlend = 1;

// Only the low 16 bits of the frame count go into the log, so frame 70000 is written as 4464.
// Recording and playback shorten it alike and still match.
uint16_t FrameWord() {
    return static_cast<uint16_t>(BattleStateInstance.frameCount & 0xFFFFu);
}

// Playback: the first word of the replay's input log is this frame's; it is then removed.
bool TakeRecordedFrame() {
    CReplayStore* store = GetReplayStore();
    if (store == nullptr)
        return false;
    // Held over both the look at the first word and its removal, so that the word removed is the
    // word compared.
    CScopedLock guard(store->lock);
    uint16_t word = 0;
    if (store->current != nullptr && !store->current->inputLog.empty())
        word = store->current->inputLog.front();
    // A word for another frame stays in the log, and the caller asks again on its next frame.
    if (word != FrameWord())
        return false;
    if (store->current != nullptr && !store->current->inputLog.empty())
        store->current->inputLog.pop_front();
    return true;
}

// A page's text as a reader sees it: the tags gone, a line break a " / ".
std::string PlainText(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            // A "<" with no ">" after it is ordinary text and is copied as it stands.
            const size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                if (text.substr(at, close + 1 - at) == kLineBreak)
                    plain += " / ";
                at = close + 1;
                continue;
            }
        }
        plain += text[at++];
    }
    return plain;
}

// The counterpart of TakeRecordedFrame. The two must be called at matching points of the scene, or
// playback would wait for a word that was never written.
void RecordFrame() {
    if (GetReplayState() == kReplayRecording && GetReplayStore() != nullptr)
        GetReplayStore()->PushInput(FrameWord());
}

}  // namespace

// ---- pictures and characters ----

bool ScenarioPicture::StepFade() {
    // Fading out: when the alpha left is smaller than the step, false tells the caller to drop the
    // picture. With step -5 an alpha of 7 becomes 2, and the next call returns false.
    if (step < 0) {
        if (alpha < -step)
            return false;
        alpha = static_cast<uint8_t>(alpha + step);
    } else if (step > 0) {
        // The sum is an int and cannot wrap: 250 + 5 gives 255 and ends the fade. With step 0 the
        // picture then stays until a later command gives it a negative step.
        if (alpha + step > 254) {
            alpha = 255;
            step = 0;
        } else {
            alpha = static_cast<uint8_t>(alpha + step);
        }
    }
    // A picture without a texture is coloured black, which is how the BLACK picture and an
    // unreadable CG become black quads.
    sprite.SetColor(static_cast<uint32_t>(alpha) << 24 | (texture.Get() != 0 ? 0xFFFFFFu : 0u));
    return true;
}

// Steps each picture exactly once and drops those that have faded out, which also releases their
// textures.
void StepPictureFades(std::vector<std::unique_ptr<ScenarioPicture>>& pictures) {
    std::erase_if(pictures, [](const std::unique_ptr<ScenarioPicture>& picture) { return !picture->StepFade(); });
}

// ---- construction, loading and reset ----

CScenarioData::CScenarioData() {
    // Commands must be known before any script is loaded.
    RegisterCommands();
    font_.SetFaceName("SimHei");
    font_.size = 24;
    font_.weight = 400;
    font_.italic = 0;
    font_.outline = 1;
    font_.wrap = 0;
    font_.limit = 100000;
    font_.leftMargin = 0;
    font_.topMargin = 8;
    font_.characterSpacing = 0;
    font_.lineSpacing = 8;
    font_.topRed = font_.topGreen = font_.topBlue = 255;
    font_.bottomRed = font_.bottomGreen = font_.bottomBlue = 0;
    // The renderer is handed the font again after its fields change; Init and RunFont do the same.
    textRenderer_.SetFont(font_);
}

CScenarioData::~CScenarioData() {
    DeleteCharacters();
    ReleaseEffects();
}

// Ties each script name to a command id and an argument layout. RunCommand casts by id alone, so
// the class given here must be the one it casts to, and a changed argument list must be changed in
// both places. Two names may share an id, as "Bgm" and "PlayBgm" do.
void CScenarioData::RegisterCommands() {
    script_.Register<TCommand1<std::string>>(kScenarioLabel, "Label");
    script_.Register<TCommand1<std::string>>(kScenarioText, "");
    script_.Register<CComCharacter>(kScenarioCharacter, "Character");
    script_.Register<TCommand2<std::string, std::string>>(kScenarioFace, "Face");
    script_.Register<TCommand4<std::string, int32_t, float, float>>(kScenarioBalloon, "Balloon");
    script_.Register<TCommand2<std::string, int32_t>>(kScenarioAction, "Action");
    script_.Register<TCommand4<std::string, int32_t, float, float>>(kScenarioObject, "Object");
    script_.Register<TCommand2<int32_t, int32_t>>(kScenarioStage, "Stage");
    script_.Register<TCommand1<std::string>>(kScenarioBackground, "Background");
    script_.Register<TCommand4<std::string, int32_t, int32_t, int32_t>>(kScenarioCg, "CG");
    script_.Register<TCommand1<std::string>>(kScenarioBgm, "Bgm");
    script_.Register<TCommand1<std::string>>(kScenarioBgm, "PlayBgm");
    script_.Register<CCommand0>(kScenarioStopBgm, "StopBgm");
    script_.Register<TCommand2<int32_t, int32_t>>(kScenarioFadeBgm, "FadeBgm");
    script_.Register<TCommand2<std::string, int32_t>>(kScenarioPlaySe, "PlaySE");
    script_.Register<TCommand3<std::string, int32_t, bool>>(kScenarioCrossFadeBgm, "CrossFadeBgm");
    script_.Register<TCommand1<int32_t>>(kScenarioSleep, "Sleep");
    script_.Register<TCommand1<int32_t>>(kScenarioNext, "Next");
    script_.Register<TCommand4<std::string, int32_t, int32_t, int32_t>>(kScenarioFont, "Font");
    script_.Register<TCommand1<std::string>>(kScenarioColor, "Color");
    script_.Register<TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>>(kScenarioWindowColor, "WindowColor");
    script_.Register<TCommand2<int32_t, int32_t>>(kScenarioWindowPos, "WindowPos");
    script_.Register<TCommand1<int32_t>>(kScenarioHide, "Hide");
    script_.Register<CCommand0>(kScenarioResult, "Result");
    script_.Register<CCommand0>(kScenarioStaffRoll, "StaffRoll");
    script_.Register<CCommand0>(kScenarioEnd, "End");
}

// Sets what Reset leaves alone. The window colour and the font last from scene to scene until a
// command changes them, so their starting values, a half-transparent black and text shading from
// white to light grey, are given here. Without an input manager no key can advance a live scene.
void CScenarioData::Init(CInputManager* input) {
    input_ = input;
    windowColour = 0x80000000u;
    font_.topRed = font_.topGreen = font_.topBlue = 255;
    font_.bottomRed = font_.bottomGreen = font_.bottomBlue = 200;
    textRenderer_.SetFont(font_);
    result.Init();
}

bool CScenarioData::Load(const std::string& path) {
    DeleteCharacters();
    Reset();
    // Reset does not touch the result, so the end of a scene or a continue keeps it; a new script
    // has to clear it separately.
    result.Clear();
    sceneFrame_ = 0;
    if (script_.Load(path)) {
        NoteStep("script " + path);
        return true;
    }
    // The previous script must not run again in place of a missing one.
    LogScriptProblem("%s: the scenario cannot be read; the scene is empty", path.c_str());
    script_.ClearCommands();
    return false;
}

// Does for a text in memory what Load does for a file. The name is handed to the script and
// appears in the step log.
void CScenarioData::Parse(std::string_view text, std::string_view name) {
    DeleteCharacters();
    Reset();
    result.Clear();
    sceneFrame_ = 0;
    script_.Parse(text, name);
    NoteStep("script " + std::string(name));
}

// Brings the scene to rest without forgetting its characters: folder, place, colour and portrait
// texture remain, so another label of the same script can use them without a new Character
// command. The script position, window colour and font are not touched either.
void CScenarioData::Reset() {
    for (auto& [name, character] : characters_) {
        // The full count means slid out, so a portrait shown next slides in from the side.
        character.hidden = ScenarioCharacter::kHiddenFrames;
        character.slide = ScenarioCharacter::kSlide;
        character.yOffset = 0;
        character.dim = 0;
        character.shown = character.visible = character.speaking = character.actionPending = false;
    }
    waiting = windowVisible = ending = newPage = autoMode = false;
    balloon_.Clear();
    balloonKind = 0;
    staffRollRequested = 0;
    pageText_.clear();
    shownText_.clear();
    colourPrefix_.clear();
    speakerName.clear();
    windowX = 8.0f;
    windowY = 392.0f;
    windowWidth = 624;
    windowOpen = 0;
    sleepFrames = 0;
    advanceTimer = 0;
    textFadeStep = kTextFadeStep;
    backgrounds_.clear();
    pictures_.clear();
    textPages_.clear();
    ReleaseEffects();
    if (CCharacterManagerInstance != nullptr)
        CCharacterManagerInstance->Release(kExtraSlot);
}

void CScenarioData::Clear() {
    DeleteCharacters();
    ReleaseEffects();
}

void CScenarioData::DeleteCharacters() {
    characters_.clear();
}

// The steps are noted first, while the effects still hold their picture names.
void CScenarioData::ReleaseEffects() {
    for (const std::unique_ptr<Effect>& effect : effects_)
        NoteStep("picture gone " + effect->picture);
    effects_.clear();
}

void CScenarioData::AddCharacter(const std::string& name, const std::string& folder, int32_t slot, int32_t x, int32_t y,
                                 uint8_t red, uint8_t green, uint8_t blue) {
    const auto [found, added] = characters_.try_emplace(name);
    if (!added) {
        // A name already present keeps its character (and a slot-3 fighter already building is
        // not built again); the command's colour still becomes the text colour.
        SetTextColor(red, green, blue);
        return;
    }
    ScenarioCharacter& character = found->second;
    character.folder = folder;
    character.slot = static_cast<int8_t>(slot);
    character.red = red;
    character.green = green;
    character.blue = blue;
    character.hidden = ScenarioCharacter::kHiddenFrames;
    // Slot 0 and below stand on the left, other slots mirrored on the right: an x of 100 becomes
    // 540 there, and the sprite is flipped.
    if (character.slot < 1) {
        character.x = x;
        character.mirror = 1;
    } else {
        character.x = kScreenWidth - x;
        character.mirror = -1;
        character.sprite.scaleX = -1.0f;
    }
    // The script gives y relative to the bottom edge, so -20 means 460. RunFace puts the sprite's
    // origin at its feet to match.
    character.y = y + kScreenHeight;
    SetTextColor(red, green, blue);
    if (character.slot >= kExtraSlot) {
        // A member rather than a local, because Create receives its address and the build may
        // still be running after this method returns; StepAction polls for its end.
        extraCharacter = MatchPlayer{};
        extraCharacter.characterId = FindCharacterId(folder);
        extraCharacter.side = static_cast<uint8_t>(character.slot);
        // No input binding: the scenario's own fighter acts as a story opponent does.
        extraCharacter.control = kControlStoryComputer;
        if (CCharacterManagerInstance != nullptr)
            CCharacterManagerInstance->Create(kExtraSlot, &extraCharacter, true);
    }
}

ScenarioCharacter* CScenarioData::Find(const std::string& name) {
    const auto found = characters_.find(name);
    return found != characters_.end() ? &found->second : nullptr;
}

const ScenarioCharacter* CScenarioData::FindCharacter(const std::string& name) const {
    const auto found = characters_.find(name);
    return found != characters_.end() ? &found->second : nullptr;
}

// Null when there is no manager or the slot is out of range. The slot itself may be empty as well,
// so callers test the result.
Character* CScenarioData::FighterIn(int32_t slot) {
    if (CCharacterManagerInstance == nullptr || slot < 0 || slot >= CCharacterManager::kSlotCount)
        return nullptr;
    return CCharacterManagerInstance->GetCharacter(slot);
}

void CScenarioData::RunUntilBlocked() {
    // Update stops at the first blocking point or at the end of the part; a part that ends
    // without blocking has simply ended.
    Update();
}

// Searches from the start and takes the first label of that name. The script is left just behind
// it, and the next Update begins with the command that follows. When the name is missing the
// script stands at its end, so no command runs. Waiting, sleep and the other blocking state are
// not cleared here.
bool CScenarioData::GotoLabel(const std::string& name) {
    script_.Rewind();
    while (CCommandBase* command = script_.NextCommand()) {
        if (command->id == kScenarioLabel && static_cast<TCommand1<std::string>*>(command)->arg1 == name) {
            NoteStep("label " + name);
            return true;
        }
    }
    NoteStep("no label " + name);
    return false;
}

void CScenarioData::NoteStep(std::string_view what) const {
    if (state_digest::LogOpen())
        state_digest::NoteScene(sceneFrame_, what);
}

// ---- the frame ----

bool CScenarioData::AdvanceCondition() {
    if (GetReplayState() == kReplayPlayback) {
        // Playback does not look at the keys: the scene moves on when the log's first word is this
        // frame's.
        if (!TakeRecordedFrame())
            return false;
        NoteStep("key (recorded)");
        return true;
    }
    if (input_ == nullptr || (input_->buttons[kDecideButton] != 1 && input_->buttons[kSkipButton] == 0))
        return false;
    // The log gets the frame number, not which button it was; playback needs no more.
    RecordFrame();
    NoteStep(input_->buttons[kDecideButton] == 1 ? "key decide" : "key skip held");
    return true;
}

// Carries a pending action on by one frame. Playback first waits for its recorded frame, then a
// slot not yet active is activated, then the frame is recorded and the action given to the fighter
// again. Recording comes after activation, so frames spent waiting for a build leave no word in
// the log.
void CScenarioData::StepAction(ScenarioCharacter& character) {
    const int32_t slot = character.slot;
    // Ends an action that has no fighter to carry it out; with waiting left set the scene would
    // stand still on it.
    const auto finish = [this, &character]() {
        character.actionPending = false;
        waiting = false;
    };
    if (CCharacterManagerInstance == nullptr || slot < 0 || slot >= CCharacterManager::kSlotCount) {
        LogScriptProblem("scenario action %d: battle slot %d holds no fighter; the action counts as done",
                         character.actionCode, slot);
        finish();
        return;
    }
    CCharacterManager& characters = *CCharacterManagerInstance;
    const bool playback = GetReplayState() == kReplayPlayback;
    // 1. and 2.
    if (playback && !TakeRecordedFrame())
        return;
    if (!characters.IsActive(slot)) {
        // Whether a build is under way is asked before the slot is: a build that ends between the
        // two asks would otherwise look like one that never began.
        bool building = characters.IsBuilding();
        // Activation fails while the fighter is still being built, and also when no build was ever
        // begun; the flag read before it tells the two apart.
        bool activated = characters.Activate(slot);
        // Playback waits on this thread for as long as the slot's build runs, however slow the
        // machine: the recorded match went on only once the fighter was there, and an action
        // given up on would play back another match. Live play asks again next frame while the
        // build runs (the replay notes the frame it went on in).
        while (playback && !activated && building) {
            platform::SleepMs(kActivatePollMs);
            building = characters.IsBuilding();
            activated = characters.Activate(slot);
        }
        if (!activated) {
            if (playback || !building) {
                LogScriptProblem(
                    "scenario action %d: the fighter of battle slot %d was never built; the action "
                    "counts as done",
                    character.actionCode, slot);
                finish();
            }
            return;
        }
        Character* fighter = characters.GetCharacter(slot);
        // Done once, on activation: the new fighter starts from its reset state and faces the
        // player's fighter in slot 0.
        fighter->Reset();
        fighter->SetOpponent(characters.GetCharacter(kPlayerSlot));
    }
    // 3.
    RecordFrame();
    // 4.
    Character* fighter = characters.GetCharacter(slot);
    // The same code is given every frame until the fighter reports it finished. Commands then go
    // on in the next Update, as this one returns after the step.
    character.actionPending = fighter != nullptr && fighter->HandleScenarioCommand(character.actionCode);
    if (!character.actionPending)
        waiting = false;
}

// Returns true while the scene goes on and false when its part has ended. Steps 2 to 5 keep
// pictures, portraits, balloon and window moving even when the scene is blocked. Steps 6 to 10 may
// each end the frame, and commands are read only when none of them does.
bool CScenarioData::Update() {
    ++sceneFrame_;
    // 1.
    staffRollRequested = 0;
    // 2.
    for (const std::unique_ptr<Effect>& effect : effects_) {
        effect->object.Update();
        // The top byte of the colour is the alpha, so this is the frame on which the picture is
        // opaque.
        if (!effect->fullyIn && effect->object.alive > 0 && effect->object.colour >> 24 == 255) {
            effect->fullyIn = true;
            NoteStep("picture in " + effect->picture);
        }
        if (effect->object.alive <= 0)
            NoteStep("picture gone " + effect->picture);
    }
    std::erase_if(effects_, [](const std::unique_ptr<Effect>& effect) { return effect->object.alive <= 0; });
    // 3.
    StepPictureFades(backgrounds_);
    StepPictureFades(pictures_);
    // 4.
    for (auto& [name, c] : characters_) {
        const int32_t wasHidden = c.hidden;
        // hidden counts down to 0 as a portrait slides in and up to kHiddenFrames as it slides
        // out. shown is dropped only at the end of the way out, so a portrait no longer visible is
        // still drawn while it leaves.
        if (c.visible) {
            c.hidden = std::max(c.hidden - 1, 0);
            c.shown = true;
        } else {
            c.hidden = std::min(c.hidden + 1, ScenarioCharacter::kHiddenFrames);
            if (c.hidden == ScenarioCharacter::kHiddenFrames)
                c.shown = false;
        }
        // Only a change that reaches either end is noted, not every frame spent there.
        if (c.hidden != wasHidden && (c.hidden == 0 || c.hidden == ScenarioCharacter::kHiddenFrames))
            NoteStep((c.hidden == 0 ? "portrait in " : "portrait out ") + name);
        // The speaker rises towards 0 by 2 a frame and the others sink to kMostDim; DrawPortrait
        // uses the value as an offset in pixels.
        c.dim = c.speaking ? std::max(c.dim - 2, 0) : std::min(c.dim + 2, ScenarioCharacter::kMostDim);
    }
    // 5.
    balloon_.Update();
    StepWindow();
    // 6.
    for (auto& [name, character] : characters_) {
        // One action is stepped per frame. While any is pending, sleeps, page timers and commands
        // stand still.
        if (character.actionPending) {
            StepAction(character);
            return true;
        }
    }
    // 7.
    if (result.Update()) {
        // A key is asked for only while the result is up, so at other times no press or recorded
        // word is used up here.
        if (AdvanceCondition())
            result.Advance();
        return true;
    }
    // 8.
    if (sleepFrames > 0) {
        // Sleep 3 ends its own frame and the three after it; commands go on in the fourth.
        --sleepFrames;
        return true;
    }
    // 9.
    if (ending) {
        // The scene ends only when the last portrait has slid out. The Reset then clears ending
        // too, so that a later label can be played.
        for (const auto& [name, character] : characters_)
            if (character.shown)
                return true;
        Reset();
        return false;
    }
    // 10.
    if (autoMode) {
        // The timer counts down whether or not a page is waiting, and frees a page only if one
        // waits on the frame it reaches 0. Keys are not asked for in this mode.
        if (advanceTimer > 0 && --advanceTimer == 0 && waiting) {
            waiting = false;
            NoteStep("timer");
        }
        if (waiting)
            return true;
    } else if (waiting) {
        if (advanceTimer > 0) {
            if (--advanceTimer == 0) {
                waiting = false;
                NoteStep("timer");
            }
            return true;
        }
        // Reached only when nothing earlier blocks the frame, so neither a press nor a recorded
        // word is spent on a scene that could not move on.
        if (!AdvanceCondition())
            return true;
        waiting = false;
    }
    // 11. The script is finite and only moves forward, so this loop ends.
    bool ranCommands = false;
    // Many commands can run in one frame. A text returns false even when it closes a page, so
    // waiting is tested as well as the return value.
    while (CCommandBase* command = script_.NextCommand()) {
        if (RunCommand(*command) || waiting)
            return true;
        ranCommands = true;
    }
    // Lines without a closing marker were never shown.
    if (ranCommands && pageText_ != shownText_ && pageText_ != shownText_ + kLineBreak)
        LogScriptProblem("scenario: the script ends inside a page; its last lines are not shown");
    return false;
}

// Carries out one command; true ends the frame. False lets Update read on, unless the command has
// set waiting.
bool CScenarioData::RunCommand(CCommandBase& command) {
    switch (command.id) {
        case kScenarioLabel:
            // Running into the label "Start" ends the frame, while other labels are passed over. A
            // jump by GotoLabel has already consumed its label and does not stop here.
            return static_cast<TCommand1<std::string>&>(command).arg1 == kStartLabel;
        case kScenarioText:
            RunText(static_cast<TCommand1<std::string>&>(command).arg1);
            return false;
        case kScenarioCharacter: {
            const auto& c = static_cast<CComCharacter&>(command);
            // The name in the script is also the character's data folder.
            AddCharacter(c.name, c.name, static_cast<int8_t>(c.slot), c.x, c.y, c.red, c.green, c.blue);
            return false;
        }
        case kScenarioFace: {
            const auto& c = static_cast<TCommand2<std::string, std::string>&>(command);
            RunFace(c.arg1, c.arg2);
            return false;
        }
        case kScenarioBalloon: {
            const auto& c = static_cast<TCommand4<std::string, int32_t, float, float>&>(command);
            RunBalloon(c.arg1, c.arg2, c.arg3, c.arg4);
            return false;
        }
        case kScenarioAction: {
            const auto& c = static_cast<TCommand2<std::string, int32_t>&>(command);
            return RunAction(c.arg1, c.arg2);
        }
        case kScenarioObject: {
            const auto& c = static_cast<TCommand4<std::string, int32_t, float, float>&>(command);
            RunObject(c.arg1, c.arg2, c.arg3, c.arg4);
            return false;
        }
        case kScenarioStage: {
            const auto& c = static_cast<TCommand2<int32_t, int32_t>&>(command);
            Environment::ChangeStage(c.arg1, c.arg2);
            return false;
        }
        case kScenarioBackground:
            RunBackground(static_cast<TCommand1<std::string>&>(command).arg1);
            return false;
        case kScenarioCg: {
            const auto& c = static_cast<TCommand4<std::string, int32_t, int32_t, int32_t>&>(command);
            RunCg(c.arg1, c.arg2, c.arg3, c.arg4);
            return false;
        }
        case kScenarioBgm:
            PlayBgm(static_cast<TCommand1<std::string>&>(command).arg1.c_str());
            return false;
        case kScenarioStopBgm:
            StopBgm();
            return false;
        case kScenarioFadeBgm: {
            const auto& c = static_cast<TCommand2<int32_t, int32_t>&>(command);
            FadeBgm(c.arg1, c.arg2);
            return false;
        }
        case kScenarioPlaySe: {
            const auto& c = static_cast<TCommand2<std::string, int32_t>&>(command);
            // A known character with a fighter plays one of that fighter's own sounds. An unknown
            // name plays a common sound, and a known character whose slot is empty plays nothing.
            const ScenarioCharacter* character = Find(c.arg1);
            Character* fighter = character != nullptr ? FighterIn(character->slot) : nullptr;
            if (fighter != nullptr)
                fighter->PlayCharacterSE(c.arg2);
            else if (character == nullptr)
                PlaySE(c.arg2);
            return false;
        }
        case kScenarioCrossFadeBgm: {
            const auto& c = static_cast<TCommand3<std::string, int32_t, bool>&>(command);
            CrossFadeBgm(c.arg1.c_str(), c.arg2, c.arg3);
            return false;
        }
        case kScenarioSleep:
            // Blocks even for 0, which costs just this frame.
            sleepFrames = static_cast<TCommand1<int32_t>&>(command).arg1;
            NoteStep("sleep " + std::to_string(sleepFrames));
            return true;
        case kScenarioNext:
            // Does not block. It starts the timer for the page to come and takes page turning away
            // from the keys until the next Reset.
            advanceTimer = static_cast<TCommand1<int32_t>&>(command).arg1;
            autoMode = true;
            return false;
        case kScenarioFont: {
            const auto& c = static_cast<TCommand4<std::string, int32_t, int32_t, int32_t>&>(command);
            RunFont(c.arg1, c.arg2, c.arg3, c.arg4);
            return false;
        }
        case kScenarioColor:
            RunColor(static_cast<TCommand1<std::string>&>(command).arg1);
            return false;
        case kScenarioWindowColor: {
            const auto& c = static_cast<TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>&>(command);
            // Packs alpha, red, green and blue: 128, 0, 0, 64 become 0x80000040. With alpha 0 the
            // whole value is 0, whatever the other three say.
            windowColour = c.arg1 != 0 ? static_cast<uint32_t>(c.arg1) << 24 | static_cast<uint32_t>(c.arg2) << 16 |
                                             static_cast<uint32_t>(c.arg3) << 8 | c.arg4
                                       : 0u;
            return false;
        }
        case kScenarioWindowPos: {
            const auto& c = static_cast<TCommand2<int32_t, int32_t>&>(command);
            windowX = static_cast<float>(c.arg1);
            windowY = static_cast<float>(c.arg2);
            return false;
        }
        case kScenarioHide: {
            // Hide 1 sends all portraits and the window away. Hide 0 brings back every character,
            // also one sent out by Face, but the window returns only with the next text.
            const bool hide = static_cast<TCommand1<int32_t>&>(command).arg1 != 0;
            for (auto& [name, character] : characters_)
                character.visible = !hide;
            if (hide)
                windowVisible = false;
            return false;
        }
        case kScenarioResult:
            // Ends the frame so that step 7 of the next Update takes the result over before any
            // further command.
            result.Show();
            NoteStep("result");
            return true;
        case kScenarioStaffRoll:
            NoteStep("staff roll");
            FadeOutBgm(kStaffRollFadeMs, kStaffRollFadeDelayMs);
            // Stands for one frame only, because the next Update clears it at its start; whoever
            // plays the staff roll has to read it in between.
            staffRollRequested = 1;
            autoMode = true;
            return true;
        case kScenarioEnd:
            NoteStep("end");
            // End only begins the ending: portraits start to slide out and step 9 of Update
            // finishes it. The scenario's own fighter is released at once.
            for (auto& [name, character] : characters_)
                character.visible = false;
            windowVisible = false;
            ending = true;
            if (CCharacterManagerInstance != nullptr)
                CCharacterManagerInstance->Release(kExtraSlot);
            return true;
        default:
            return false;
    }
}

// ---- the commands ----

void CScenarioData::RunText(std::string text) {
    // A page closed by the new-page marker stays on the screen until the next text arrives, so the
    // clearing is done here and not when the marker is read.
    if (newPage) {
        // A colour still open is opened again at the head of the new page.
        pageText_ = colourPrefix_;
        // Speakers are dimmed only on a new page, so several who talk on one page stay lit
        // together.
        for (auto& [name, character] : characters_)
            character.speaking = false;
        FadeOutPage();
        newPage = false;
    }
    // The speaker was named by the last Face or Balloon command.
    if (ScenarioCharacter* speaker = Find(speakerName))
        speaker->speaking = true;
    windowVisible = true;
    const char marker = text.empty() ? '\0' : text.back();
    if (marker == kSamePageMarker || marker == kNewPageMarker)
        text.pop_back();
    pageText_ += text;
    // A page shown while keys no longer advance (a timer or the staff roll's beat goes on) is a
    // timed one.
    if (marker == kSamePageMarker || marker == kNewPageMarker)
        NoteStep((autoMode ? "timed page " : "page ") + PlainText(pageText_));
    // "Hello@" shows "Hello" and keeps it with a line break; a following "World\" shows both
    // lines, and the text after that starts a new page.
    if (marker == kSamePageMarker) {
        ShowText(pageText_);
        pageText_ += kLineBreak;
        waiting = true;
    } else if (marker == kNewPageMarker) {
        ShowText(pageText_);
        newPage = true;
        waiting = true;
    } else {
        // A line without a marker is only collected. It appears with the next line that has one,
        // and the script does not wait here.
        pageText_ += kLineBreak;
    }
}

void CScenarioData::RunFace(const std::string& name, const std::string& picture) {
    ScenarioCharacter* character = Find(name);
    if (character == nullptr) {
        LogScriptProblem("scenario Face: no character is named \"%s\"", name.c_str());
        return;
    }
    // Without a picture name the portrait slides out, yet the character still becomes the speaker
    // and gives the text its colour.
    if (!picture.empty()) {
        const std::string path = "data/character/" + character->folder + "/stand/" + picture + ".bmp";
        uint32_t width = 0;
        uint32_t height = 0;
        // A failed load leaves no texture held, and DrawPortrait passes over such a character.
        if (!character->texture.Load(path, width, height))
            LogScriptProblem("scenario Face: the portrait %s cannot be loaded; it is not drawn", path.c_str());
        const auto w = static_cast<int32_t>(width);
        const auto h = static_cast<int32_t>(height);
        // The origin is the middle of the bottom edge, so the character's x and y mark where the
        // portrait stands, whatever its size or mirroring.
        character->sprite.Create(character->texture.Get(), 0, 0, w, h, w / 2, h);
        character->sprite.scaleX = static_cast<float>(character->mirror);
        character->sprite.scaleY = 1.0f;
        character->visible = true;
    } else {
        character->visible = false;
    }
    SetTextColor(character->red, character->green, character->blue);
    speakerName = name;
    speakerSlot = character->slot;
}

// Lets a character speak from a balloon. A name that is not known turns the balloon off and leaves
// the last speaker in place.
void CScenarioData::RunBalloon(const std::string& name, int32_t kind, float dx, float dy) {
    const ScenarioCharacter* character = Find(name);
    if (character == nullptr) {
        balloonKind = 0;
        balloon_.Clear();
        return;
    }
    speakerName = name;
    balloonKind = kind;
    balloonDx = dx;
    balloonDy = dy;
    SetTextColor(character->red, character->green, character->blue);
    speakerSlot = character->slot;
}

bool CScenarioData::RunAction(const std::string& name, int32_t code) {
    ScenarioCharacter* character = Find(name);
    if (character == nullptr) {
        LogScriptProblem("scenario Action %d: no character is named \"%s\"", code, name.c_str());
        return false;
    }
    // Only slots 0 and 1 are looked up here, since they hold the battle's own fighters; another
    // slot's fighter may still be in the making.
    Character* fighter = character->slot == 0 || character->slot == 1 ? FighterIn(character->slot) : nullptr;
    // Where the fighter stands when the action is given: what a scene's actions moved, as the
    // program computed it, however few of its frames a loaded machine drew.
    NoteStep("action " + name + " " + std::to_string(code) +
             (fighter != nullptr ? " x " + std::to_string(static_cast<int32_t>(std::lround(fighter->x))) : ""));
    character->actionPending = true;
    character->actionCode = code;
    waiting = true;
    // StepAction takes the action up on the next frame, where it can wait for the build and keep
    // replays in step.
    if (character->slot != 0 && character->slot != 1)
        return true;
    // For the two battle fighters the action starts at once. If the fighter reports nothing left
    // to do, the script goes on in the same frame.
    character->actionPending = fighter != nullptr && fighter->HandleScenarioCommand(code);
    if (character->actionPending)
        return true;
    waiting = false;
    return false;
}

// Adds a picture that its own mode animates; Update removes it when the object is no longer alive.
// An unreadable picture still makes an effect, of size 0 x 0.
void CScenarioData::RunObject(const std::string& picture, int32_t mode, float x, float y) {
    auto effect = std::make_unique<Effect>();
    uint32_t width = 0;
    uint32_t height = 0;
    if (!effect->texture.Load(picture, width, height))
        LogScriptProblem("scenario Object: the picture %s cannot be loaded", picture.c_str());
    effect->object.sprite.Create(effect->texture.Get(), 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height),
                                 0, 0);
    effect->object.mode = static_cast<int16_t>(mode);
    effect->object.x = x;
    effect->object.y = y;
    effect->object.Reset();
    effect->picture = picture;
    NoteStep("picture " + picture + " mode " + std::to_string(mode));
    // Held by pointer, so the effect keeps its address when the list grows.
    effects_.push_back(std::move(effect));
}

void CScenarioData::RunBackground(const std::string& picture) {
    NoteStep("background " + picture);
    // Older backgrounds fade out while the new one fades in, both by 5 a frame, so the new one is
    // opaque after 51 frames. An empty name only fades out what is there.
    for (const std::unique_ptr<ScenarioPicture>& background : backgrounds_)
        background->step = -kBackgroundFade;
    if (picture.empty())
        return;
    auto background = std::make_unique<ScenarioPicture>();
    uint32_t width = 0;
    uint32_t height = 0;
    if (!background->texture.Load(picture, width, height))
        LogScriptProblem("scenario Background: the picture %s cannot be loaded", picture.c_str());
    background->sprite.Create(background->texture.Get(), 0, 0, static_cast<int32_t>(width),
                              static_cast<int32_t>(height), 0, 0);
    background->sprite.SetColor(0x00FFFFFFu);
    background->alpha = 0;
    background->step = kBackgroundFade;
    backgrounds_.push_back(std::move(background));
}

void CScenarioData::RunCg(const std::string& picture, int32_t x, int32_t y, int32_t frames) {
    // The step is a signed byte: 255 / 1 would wrap to -1 and a one-frame CG would vanish at
    // once, so it is held at 127 (fully in after two frames).
    NoteStep("cg " + picture);
    // 30 frames give a step of 8, and the picture is fully in after 32, as the division drops the
    // remainder. 300 frames would give 0, a fade that never moves, and are raised to 1.
    const int32_t step = frames == 0 ? kCgDefaultFade : std::clamp(255 / frames, 1, 127);
    for (const std::unique_ptr<ScenarioPicture>& old : pictures_)
        old->step = static_cast<int8_t>(-step);
    auto cg = std::make_unique<ScenarioPicture>();
    cg->alpha = 0;
    // Kept only when no picture is named: the earlier pictures fade out and the entry added here
    // has no sprite set up.
    cg->step = kCgNewPictureStep;
    if (picture == kBlackPicture) {
        cg->sprite.Create(0, 0, 0, kScreenWidth, kScreenHeight, 0, 0);
        cg->sprite.SetColor(0);
        cg->step = static_cast<int8_t>(step);
        // Text fades at the pace of the black picture from now on, until Reset restores the usual
        // step.
        textFadeStep = step;
    } else if (!picture.empty()) {
        uint32_t width = 0;
        uint32_t height = 0;
        if (!cg->texture.Load(picture, width, height)) {
            // An unreadable picture is drawn as a black screen-sized quad.
            LogScriptProblem("scenario CG: the picture %s cannot be loaded", picture.c_str());
            width = kScreenWidth;
            height = kScreenHeight;
        }
        // Draw puts every picture at 0, 0, so the place is given through the origin: an x of 40
        // becomes an origin of -40 and shifts the picture 40 to the right.
        cg->sprite.Create(cg->texture.Get(), 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height), -x, -y);
        cg->sprite.SetColor(0x00FFFFFFu);
        cg->step = static_cast<int8_t>(step);
    }
    pictures_.push_back(std::move(cg));
}

void CScenarioData::RunFont(const std::string& face, int32_t size, int32_t top, int32_t line) {
    // The name is cut to 255 bytes before it is handed on. Weight, outline and colours keep their
    // values.
    font_.SetFaceName(face.substr(0, kMaxFaceNameBytes).c_str());
    font_.size = size;
    font_.leftMargin = 0;
    font_.topMargin = top;
    font_.characterSpacing = 0;
    font_.lineSpacing = line;
    textRenderer_.SetFont(font_);
}

// Closes the colour that is open before another begins, so tags never nest. "End" only closes. The
// prefix is remembered because a new page starts with it, and a page text with no open colour gets
// no closing tag.
void CScenarioData::RunColor(const std::string& value) {
    if (!colourPrefix_.empty())
        pageText_ += "</color>";
    if (value == "End") {
        colourPrefix_.clear();
        return;
    }
    colourPrefix_ = "<color " + value + ">";
    pageText_ += colourPrefix_;
}

// ---- drawing ----

void CScenarioData::DrawPortrait(const ScenarioCharacter& c) const {
    if (!c.shown || c.texture.Get() == 0)
        return;
    // Works on a copy, so the stored sprite keeps its colour and the method can stay const.
    CSprite sprite = c.sprite;
    sprite.SetColor(c.speaking ? 0xFFFFFFFFu : 0x80FFFFFFu);
    // The slide follows a cosine, three degrees to each hidden frame: 0 leaves the portrait in
    // place, 15 moves it by about 0.29 of its slide and 30 by all of it. The sign of mirror sends
    // left portraits out to the left and right ones to the right.
    const float out = (1.0f - CosDegI(3 * c.hidden)) * static_cast<float>(c.slide) + static_cast<float>(c.dim);
    sprite.Draw(static_cast<float>(c.x) - out * static_cast<float>(c.mirror),
                static_cast<float>(c.y + c.yOffset + c.dim));
}

// Draws from back to front: backgrounds, CG pictures, portraits, effects, balloon, text window and
// the result on top.
void CScenarioData::Draw() {
    CRendererInstance.SetBlendMode(kAlphaBlend);
    for (const std::unique_ptr<ScenarioPicture>& background : backgrounds_)
        background->sprite.Draw(0.0f, 0.0f);
    for (const std::unique_ptr<ScenarioPicture>& picture : pictures_)
        picture->sprite.Draw(0.0f, 0.0f);
    // Two passes, so that those speaking are drawn over those who are silent.
    for (const bool speaking : {false, true})
        for (const auto& [name, character] : characters_)
            if (character.speaking == speaking)
                DrawPortrait(character);
    for (const std::unique_ptr<Effect>& effect : effects_)
        effect->object.Draw();
    // Set again because an effect's Draw may have left another blend mode.
    CRendererInstance.SetBlendMode(kAlphaBlend);
    balloon_.Draw();
    DrawWindow();
    result.Draw();
}
