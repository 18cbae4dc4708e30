#include "script/scenario_data_standin.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/environment.h"
#include "engine/io/csv_reader.h"
#include "engine/io/resource_loaders.h"
#include "engine/io/text_file.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "frontend/system/music_front.h"

namespace {

// The keywords of the scenario scripts. A line whose keyword is not one of these is a text line.
constexpr std::array<std::string_view, 25> kKeywords = {
    "Label",   "Character", "Face",      "Balloon", "Action",      "Object",    "Stage",
    "Background", "CG",     "Bgm",       "PlayBgm", "StopBgm",     "FadeBgm",   "PlaySE",
    "CrossFadeBgm", "Sleep", "Next",     "Font",    "Color",       "WindowColor", "WindowPos",
    "Hide",    "Result",    "StaffRoll", "End"};

constexpr const char* kStartLabel = "Start";
constexpr const char* kLineBreak = "<br>";
// How a text line ends: it only adds to the page, it shows the page and the next line goes on in
// it, or it shows the page and the next line starts a new one.
constexpr int32_t kTextAdds = 0;
constexpr int32_t kTextShowsPage = 1;
constexpr int32_t kTextEndsPage = 2;

// The arguments of a command, cut at commas: a run of commas is one separator and commas at the
// start are skipped; blanks stay.
std::vector<std::string_view> Arguments(std::string_view text) {
    std::vector<std::string_view> arguments;
    for (size_t start = text.find_first_not_of(','); start != std::string_view::npos;) {
        const size_t end = std::min(text.find(',', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(',', end);
    }
    return arguments;
}

std::string_view FirstArgument(std::string_view text) {
    const std::vector<std::string_view> arguments = Arguments(text);
    return arguments.empty() ? std::string_view() : arguments.front();
}

int32_t IntArgument(const std::vector<std::string_view>& arguments, size_t index) {
    int32_t value = 0;
    if (index < arguments.size())
        CCsvReader::ParseInt(arguments[index], value);
    return value;
}

bool IsKeyword(std::string_view word) {
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

}  // namespace

void CScenarioData::Init(CInputManager* input) {
    input_ = input;
    result.Init();
}

bool CScenarioData::Load(const std::string& path) {
    characters_.clear();
    Reset();
    FileBuffer text;
    if (!LoadTextResource(text, path)) {
        // A script that cannot be read leaves an empty scenario, never the previous script, so a
        // missing stage or win quote cannot replay another one.
        commands_.clear();
        readPosition_ = 0;
        return false;
    }
    Parse(text.View());
    return true;
}

void CScenarioData::Parse(std::string_view text) {
    commands_.clear();
    readPosition_ = 0;
    // Lines end at every run of carriage returns and line feeds; a text ends at its first zero.
    text = text.substr(0, text.find('\0'));
    size_t position = 0;
    while (position < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", position), text.size());
        const std::string_view line = text.substr(position, end - position);
        if (!line.empty() && line.front() != '#')
            ParseLine(line);
        position = end + 1;
    }
}

void CScenarioData::ParseLine(std::string_view line) {
    Command command;
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        // The keyword ends at the first space when that comes before the colon.
        const size_t space = line.find(' ');
        const std::string_view keyword = line.substr(0, std::min(space, colon));
        if (IsKeyword(keyword)) {
            const std::string_view arguments = line.substr(colon + 1);
            if (keyword == "Label") {
                command.kind = CommandKind::Label;
                command.text = FirstArgument(arguments);
            } else if (keyword == "Sleep") {
                command.kind = CommandKind::Sleep;
                int32_t frames = 0;
                CCsvReader::ParseInt(FirstArgument(arguments), frames);
                command.value = std::max(frames, 0);
            } else if (keyword == "Stage") {
                const std::vector<std::string_view> args = Arguments(arguments);
                command.kind = CommandKind::Stage;
                command.value = IntArgument(args, 0);
                command.fadeFrames = IntArgument(args, 1);
            } else if (keyword == "Bgm" || keyword == "PlayBgm") {
                command.kind = CommandKind::Bgm;
                command.text = FirstArgument(arguments);
            } else if (keyword == "Action") {
                const std::vector<std::string_view> args = Arguments(arguments);
                command.kind = CommandKind::Action;
                command.text = args.empty() ? std::string() : std::string(args[0]);
                command.value = IntArgument(args, 1);
            } else if (keyword == "End") {
                command.kind = CommandKind::End;
            } else if (keyword == "Character") {
                // The colour only matters to the drawing, which the stand-in does not do.
                const std::vector<std::string_view> args = Arguments(arguments);
                command.kind = CommandKind::Character;
                command.text = args.empty() ? std::string() : std::string(args[0]);
                command.character = Character{command.text, static_cast<int8_t>(IntArgument(args, 3)),
                                              IntArgument(args, 1), IntArgument(args, 2)};
            } else {
                command.text = keyword;
            }
            commands_.push_back(std::move(command));
            return;
        }
    }
    // A text line: what stands before its first comma, with its end marker taken off.
    std::string_view text = FirstArgument(line);
    command.kind = CommandKind::Text;
    command.value = kTextAdds;
    if (!text.empty() && text.back() == '@') {
        command.value = kTextShowsPage;
        text.remove_suffix(1);
    } else if (!text.empty() && text.back() == '\\') {
        command.value = kTextEndsPage;
        text.remove_suffix(1);
    }
    command.text = text;
    commands_.push_back(std::move(command));
}

void CScenarioData::AddCharacter(const std::string& name, const std::string& folder, int32_t slot, int32_t x,
                                 int32_t y, uint8_t red, uint8_t green, uint8_t blue) {
    characters_.try_emplace(name, Character{folder, slot, x, y, red, green, blue});
}

bool CScenarioData::GotoLabel(const std::string& label) {
    for (readPosition_ = 0; readPosition_ < commands_.size();) {
        const Command& command = commands_[readPosition_++];
        if (command.kind == CommandKind::Label && command.text == label)
            return true;
    }
    return false;
}

::Character* CScenarioData::FighterOf(const std::string& name) const {
    const auto found = characters_.find(name);
    if (found == characters_.end() || CCharacterManagerInstance == nullptr)
        return nullptr;
    // The stand-in cannot bring in the extra fighter of slot 3: only the two battle slots act.
    const int32_t slot = found->second.slot;
    return slot == 0 || slot == 1 ? CCharacterManagerInstance->GetCharacter(slot) : nullptr;
}

void CScenarioData::StepPendingAction() {
    ::Character* fighter = FighterOf(actionName_);
    actionPending_ = fighter != nullptr && fighter->HandleScenarioCommand(actionCode_);
    if (!actionPending_)
        waiting = false;
}

bool CScenarioData::Update() {
    staffRollRequested = 0;
    if (actionPending_) {
        StepPendingAction();
        return true;
    }
    if (sleepFrames_ > 0) {
        --sleepFrames_;
        return true;
    }
    // A shown page has had its frame.
    waiting = false;
    // Every pass takes one command, so a part without a blocking point ends within this call.
    while (readPosition_ < commands_.size()) {
        const Command& command = commands_[readPosition_++];
        switch (command.kind) {
        case CommandKind::Label:
            if (command.text == kStartLabel)
                return true;
            break;
        case CommandKind::Text:
            page_ += command.text;
            if (command.value == kTextAdds) {
                page_ += kLineBreak;
                break;
            }
            pageText_ = page_;
            if (command.value == kTextEndsPage)
                page_.clear();
            else
                page_ += kLineBreak;
            waiting = true;
            return true;
        case CommandKind::Character:
            characters_.try_emplace(command.text, command.character);
            break;
        case CommandKind::Stage:
            Environment::ChangeStage(command.value, command.fadeFrames);
            break;
        case CommandKind::Bgm:
            PlayBgm(command.text.c_str());
            break;
        case CommandKind::Sleep:
            sleepFrames_ = command.value;
            return true;
        case CommandKind::End:
            Reset();
            return false;
        case CommandKind::Action:
            if (FighterOf(command.text) == nullptr)
                break;
            actionName_ = command.text;
            actionCode_ = command.value;
            waiting = true;
            StepPendingAction();
            if (actionPending_)
                return true;
            break;
        case CommandKind::Other:
            if (command.text == "StaffRoll") {
                staffRollRequested = 1;
                return true;
            }
            break;
        }
    }
    return false;
}

void CScenarioData::RunUntilBlocked() {
    // Update runs commands until one blocks; a part that ends without blocking has simply ended.
    Update();
}

void CScenarioData::Clear() {
    commands_.clear();
    readPosition_ = 0;
    characters_.clear();
}

void CScenarioData::Reset() {
    actionPending_ = false;
    page_.clear();
    pageText_.clear();
    sleepFrames_ = 0;
    waiting = false;
    staffRollRequested = 0;
}
