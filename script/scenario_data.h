#pragma once

// The scenario interpreter: runs a scenario script, the dialogue scenes of story mode (a stage's
// scenes and the ending) and the win quotes after the other matches. A scenario shows portraits
// that slide in and out, speaks text in the message window or in a speech balloon, shows
// background pictures, full-screen pictures and a black screen with fades, plays music and
// sounds, moves the fighters through their scenario actions, spawns short picture effects, shows
// the story result screen and tells the ending scene when to start the staff roll.
//
// The owner steps it once per frame; it runs commands until one of them blocks. The frames on
// which the player advanced the text (and on which a pending fighter action was stepped) go into
// the replay's input log while a story is recorded, and the played-back run advances on exactly
// those frames without input.
//
// Script lines (see the command table in scenario_data.cpp): every line without a keyword is a
// text line; its text stands before its first comma and may end with "@" (show the page, wait,
// the next line goes on in the same page) or "\" (show the page, wait, the next line starts a new
// page); without a marker the line is only added to the page.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/gfx/text_renderer.h"
#include "game/match_settings.h"
#include "script/owned_texture.h"
#include "script/scenario_result.h"
#include "script/script.h"
#include "script/speech_balloon.h"

class CInputManager;
class Character;
class SystemEffectObject;

enum ScenarioCommandId : int32_t {
    kScenarioLabel = 0,
    kScenarioText = 1,
    kScenarioCharacter = 2,
    kScenarioFace = 3,
    kScenarioBalloon = 4,
    kScenarioAction = 5,
    kScenarioObject = 6,
    kScenarioStage = 7,
    kScenarioBackground = 8,
    kScenarioCg = 9,
    kScenarioBgm = 10,
    kScenarioStopBgm = 12,
    kScenarioFadeBgm = 14,
    kScenarioPlaySe = 15,
    kScenarioCrossFadeBgm = 16,
    kScenarioSleep = 17,
    kScenarioNext = 18,
    kScenarioFont = 19,
    kScenarioColor = 20,
    kScenarioWindowColor = 21,
    kScenarioWindowPos = 22,
    kScenarioHide = 23,
    kScenarioResult = 24,
    kScenarioStaffRoll = 25,
    kScenarioEnd = 26,
};

// One portrait.
struct ScenarioCharacter {
    static constexpr int32_t kSlide = 400;
    static constexpr int32_t kHiddenFrames = 30;
    static constexpr int32_t kMostDim = 20;

    OwnedTexture texture;  // nothing: no portrait picture, not drawn
    CSprite sprite;
    std::string folder;
    uint8_t red = 255, green = 255, blue = 255;  // the text colour
    int32_t x = 0;                               // screen x of the portrait's bottom centre
    int32_t y = 0;
    int32_t slide = kSlide;  // pixels moved out while hidden
    int32_t yOffset = 0;
    int32_t dim = 0;                 // 0..20, grows while another character speaks
    int32_t hidden = kHiddenFrames;  // 0..30, 30 fully out
    int32_t actionCode = 0;
    int8_t slot = 0;    // the fighter's battle slot
    int8_t mirror = 1;  // +1 left side, -1 right side
    bool visible = false;
    bool speaking = false;
    bool actionPending = false;
    bool shown = false;  // from being made visible until slid out again
};

// A faded picture: a background, a full-screen picture or a page of text.
struct ScenarioPicture {
    OwnedTexture texture;  // nothing: an untextured black quad
    CSprite sprite;
    uint8_t alpha = 0;
    int8_t step = 0;  // alpha change per frame: > 0 fades in, < 0 fades out

    // One fade step; false when the picture has faded out and goes.
    bool StepFade();
};

// One fade step for every picture of a list, in order; the faded-out ones go.
void StepPictureFades(std::vector<std::unique_ptr<ScenarioPicture>>& pictures);

class CScenarioData {
public:
    static constexpr int32_t kWindowOpenHalfHeight = 40;
    static constexpr int32_t kTextFadeStep = 20;
    // Registers the scenario keywords, sets the font up and loads the balloon's pictures.
    CScenarioData();
    ~CScenarioData();
    CScenarioData(const CScenarioData&) = delete;
    CScenarioData& operator=(const CScenarioData&) = delete;

    // The input whose buttons advance the text; the window colour, the font's colours and the
    // result screen back to their starts.
    void Init(CInputManager* input);
    // Deletes every character and releases every effect.
    void Clear();
    // One frame: true while the scenario runs (it stopped at a blocking point), false when the
    // script has run out of commands or End has finished.
    bool Update();
    void Draw();

    // Deletes the characters, Reset, clears the result screen, then reads the script (".cv0" when
    // packaged). False when it cannot be read: the scenario is then empty (a missing stage or win
    // quote never runs the previous script).
    bool Load(const std::string& path);
    // The same for a script in memory.
    void Parse(std::string_view text, std::string_view name = "scenario");
    // The display state back to its defaults; the script, its position, the window colour and the
    // font are kept.
    void Reset();
    // Declares a portrait (the Character command's work) under a name that may differ from the
    // folder; a name already declared keeps its character. Either way the text colour becomes
    // the given colour.
    void AddCharacter(const std::string& name, const std::string& folder, int32_t slot, int32_t x, int32_t y,
                      uint8_t red = 255, uint8_t green = 255, uint8_t blue = 255);
    // Update once: the commands up to the first blocking point (or the end of the part).
    void RunUntilBlocked();
    // Rewinds, then moves to the command after the label named exactly so; false (the script at
    // its end) when there is none. Nothing else changes.
    bool GotoLabel(const std::string& name);

    // Message window and speech balloon.
    void ShowText(const std::string& text);
    void FadeOutPage();
    // The font's top colour white, its bottom colour the given one.
    void SetTextColor(uint8_t red, uint8_t green, uint8_t blue);

    const std::map<std::string, ScenarioCharacter>& Characters() const { return characters_; }
    const ScenarioCharacter* FindCharacter(const std::string& name) const;
    const std::vector<std::unique_ptr<ScenarioPicture>>& Backgrounds() const { return backgrounds_; }
    const std::vector<std::unique_ptr<ScenarioPicture>>& Pictures() const { return pictures_; }
    const std::vector<std::unique_ptr<ScenarioPicture>>& TextPages() const { return textPages_; }
    const SpeechBalloon& Balloon() const { return balloon_; }
    size_t EffectCount() const { return effects_.size(); }
    const FontDesc& Font() const { return font_; }
    // The page under construction (with its tags), and the text last shown.
    const std::string& PageText() const { return pageText_; }
    const std::string& ShownText() const { return shownText_; }

    CScenarioResult result;
    // 1 during the Update in which StaffRoll ran (read by the ending scene).
    uint32_t staffRollRequested = 0;
    // Set by a command that waits for the player or a timer; the ending scene clears it on the
    // staff roll's beats.
    bool waiting = false;
    bool windowVisible = false;
    bool ending = false;
    bool newPage = false;
    bool autoMode = false;  // keys no longer advance; only timers or the owner do
    int32_t sleepFrames = 0;
    int32_t advanceTimer = 0;
    int32_t textFadeStep = kTextFadeStep;
    float windowX = 8.0f;
    float windowY = 392.0f;
    int32_t windowWidth = 624;
    int32_t windowOpen = 0;
    uint32_t windowColour = 0x80000000u;
    int32_t balloonKind = 0;  // 0 the message window, 1 or 2 a balloon with that tail
    float balloonDx = 0.0f;
    float balloonDy = 0.0f;
    std::string speakerName;
    int32_t speakerSlot = 0;
    MatchPlayer extraCharacter;

private:
    struct Effect;

    void RegisterCommands();
    void DeleteCharacters();
    void ReleaseEffects();
    ScenarioCharacter* Find(const std::string& name);
    // The fighter in a battle slot, null without a battle or outside slots 0..3.
    static Character* FighterIn(int32_t slot);

    // The player's key (replay: the recorded frame) ends a wait or closes the result screen.
    bool AdvanceCondition();
    void StepAction(ScenarioCharacter& character);
    // Runs one command; true when Update returns at once.
    bool RunCommand(CCommandBase& command);
    void RunText(std::string text);
    void RunCharacter(const CComCharacter& command);
    void RunFace(const std::string& name, const std::string& picture);
    void RunBalloon(const std::string& name, int32_t kind, float dx, float dy);
    bool RunAction(const std::string& name, int32_t code);
    void RunObject(const std::string& picture, int32_t mode, float x, float y);
    void RunBackground(const std::string& picture);
    void RunCg(const std::string& picture, int32_t x, int32_t y, int32_t frames);
    void RunFont(const std::string& face, int32_t size, int32_t top, int32_t line);
    void RunColor(const std::string& value);

    void StepWindow();
    void DrawPortrait(const ScenarioCharacter& character) const;
    void DrawWindow();
    // A line about the scene's course in the state digest log, when one is open.
    void NoteStep(std::string_view what) const;

    std::vector<std::unique_ptr<Effect>> effects_;
    CInputManager* input_ = nullptr;
    CTextRenderer textRenderer_;
    FontDesc font_;
    std::vector<std::unique_ptr<ScenarioPicture>> textPages_;
    SpeechBalloon balloon_;
    std::string pageText_;
    std::string shownText_;
    std::string colourPrefix_;
    std::map<std::string, ScenarioCharacter> characters_;
    std::vector<std::unique_ptr<ScenarioPicture>> backgrounds_;
    std::vector<std::unique_ptr<ScenarioPicture>> pictures_;
    CScript script_;
    // Frames run since the script was read (the state digest log's scene lines).
    uint32_t sceneFrame_ = 0;
};
