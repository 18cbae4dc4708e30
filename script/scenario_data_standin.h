#pragma once

// Stand-in for the scenario interpreter until scripts and story are built; the scripts subsystem
// replaces it. It reads a scenario script in the command-script syntax (one command per line,
// "Keyword:arguments", every other line a text line) and keeps what its callers rely on: labels
// that GotoLabel finds, "Start" ending the part that runs when a stage is loaded, text pages,
// Character, Sleep and End, the stage and music of a story battle (Stage, Bgm, PlayBgm), and
// Action, which has the fighter of a declared character (battle slots 0 and 1) perform a scenario
// code and holds the script until the fighter answers done. It shows nothing and never waits for a key: a page whose line ends with "@" or
// "\" is shown for one frame and the script goes on, so a scene ends by itself (also during
// replay playback, where no key may be asked for). Other commands are read and passed over.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script/scenario_result.h"

class CInputManager;
class Character;

class CScenarioData {
public:
    // A portrait the script or its owner declared.
    struct Character {
        std::string folder;
        int32_t slot = 0;
        int32_t x = 0;
        int32_t y = 0;
        uint8_t red = 255, green = 255, blue = 255;
    };
    enum class CommandKind : uint8_t { Label, Text, Character, Stage, Bgm, Sleep, End, Action, Other };
    struct Command {
        CommandKind kind = CommandKind::Other;
        // The label's or character's name, the text line (marker removed), or another keyword.
        std::string text;
        // Sleep: frames; Text: how the line ends; Stage: the stage id (text: the music path);
        // Action: the scenario code (text: the character's name).
        int32_t value = 0;
        int32_t fadeFrames = 0;  // Stage
        Character character;
    };

    // The input whose buttons will advance the text; the result grades back to the top.
    void Init(CInputManager* input);
    // Forgets the characters, resets the display and reads the script (".cv0" when packaged).
    // False when it cannot be read; the scenario is then empty, so Update ends at once.
    bool Load(const std::string& path);
    // Replaces the script with the one in text (the reader behind Load).
    void Parse(std::string_view text);
    // Declares a portrait (the Character command's work); a name already declared is kept.
    void AddCharacter(const std::string& name, const std::string& folder, int32_t slot, int32_t x, int32_t y,
                      uint8_t red = 255, uint8_t green = 255, uint8_t blue = 255);
    // Moves to the command after the label named exactly so; false (the script at its end) when
    // there is none.
    bool GotoLabel(const std::string& label);
    // One frame: true while the scenario runs, false when the running part has ended (End or the
    // end of the script).
    bool Update();
    // Update until it stops at a blocking point (or the part ends).
    void RunUntilBlocked();
    // Nothing to draw in the stand-in.
    void Draw() {}
    // Forgets the script and the characters.
    void Clear();
    // The display state back to its defaults; the script and its position are kept.
    void Reset();

    const std::vector<Command>& Commands() const { return commands_; }
    const std::map<std::string, Character>& Characters() const { return characters_; }
    // The text of the page shown last (empty after Reset).
    const std::string& PageText() const { return pageText_; }

    CScenarioResult result;
    // 1 in the Update in which StaffRoll ran.
    uint32_t staffRollRequested = 0;
    // Set while a page or a timer holds the script; the owner may clear it.
    bool waiting = false;

private:
    void ParseLine(std::string_view line);
    // The fighter in the battle slot of a declared character; null for other names and slots.
    ::Character* FighterOf(const std::string& name) const;
    // Asks the fighter again; the script goes on once it answers done.
    void StepPendingAction();

    CInputManager* input_ = nullptr;
    std::vector<Command> commands_;
    size_t readPosition_ = 0;
    std::map<std::string, Character> characters_;
    std::string page_;      // the page being built
    std::string pageText_;  // the page shown last
    int32_t sleepFrames_ = 0;
    // The Action whose fighter is still busy.
    bool actionPending_ = false;
    std::string actionName_;
    int32_t actionCode_ = 0;
};
