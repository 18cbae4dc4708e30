/*
 * Turns script text into a queue of command objects and hands them out one at a time. Parse cuts
 * the text into lines, ParseLine picks the factory for a line's keyword, and Append lets the new
 * command read its arguments and keeps it only if it accepts them. Factories have to be registered
 * before parsing, since a line is matched only once. NextCommand then walks the kept commands by a
 * read position.
 */
#include "script/script.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/io/resource_loaders.h"
#include "engine/io/text_file.h"
#include "script/script_log.h"

CScript::~CScript() {
    ClearFactories();
}

void CScript::RegisterFactory(const std::string& keyword, std::unique_ptr<ICommandFactory> factory) {
    if (keyword.empty()) {
        defaultFactory_ = std::move(factory);
        return;
    }
    factories_.try_emplace(keyword, std::move(factory));
}

bool CScript::Load(const std::string& path) {
    // The buffer is gone when Load returns, so a command has to copy what it keeps from its
    // arguments.
    FileBuffer text;
    if (!LoadTextResource(text, path)) {
        LogScriptProblem("\"%s\" cannot be read", path.c_str());
        return false;
    }
    Parse(text.View(), path);
    return true;
}

void CScript::Parse(std::string_view text, std::string_view name) {
    ClearCommands();
    sourceName_.assign(name);
    // A text ends at its first zero byte.
    const size_t zero = text.find('\0');
    if (zero != std::string_view::npos) {
        LogScriptProblem("\"%s\": the text ends at a zero byte at offset %zu", sourceName_.c_str(), zero);
        text = text.substr(0, zero);
    }
    lineNumber_ = 1;
    size_t position = 0;
    while (position <= text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", position), text.size());
        const std::string_view line = text.substr(position, end - position);
        // Comments are dropped here and not in ParseLine, so a line passed straight to ParseLine
        // is read even if it starts with "#". Empty lines still count in lineNumber_.
        if (!line.empty() && line.front() != '#')
            ParseLine(line);
        if (end == text.size())
            break;
        // CR LF is one line break; any other CR or LF is one of its own.
        position = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++lineNumber_;
    }
    // Zero tells LogLine that no text is being parsed, so a later direct call of ParseLine logs
    // without a name and line.
    lineNumber_ = 0;
    readPosition_ = 0;
}

void CScript::ParseLine(std::string_view line) {
    if (line.size() > kMaxLineBytes) {
        LogLine("the line is %zu bytes long (at most %zu); it is skipped", line.size(), kMaxLineBytes);
        return;
    }
    // "Sleep:30" gives the keyword "Sleep" and the arguments "30". In "Well then: go" the keyword
    // is "Well"; if that is not registered, the default class gets the whole line.
    const size_t colon = line.find(':');
    // Up to the first space when that comes before the colon; a line that starts with a blank
    // has none.
    const std::string_view keyword =
        colon == std::string_view::npos ? std::string_view() : line.substr(0, std::min(line.find(' '), colon));
    if (!keyword.empty()) {
        const auto found = factories_.find(keyword);
        if (found != factories_.end()) {
            Append(found->second->Create(), line.substr(colon + 1), keyword);
            return;
        }
    }
    if (defaultFactory_)
        Append(defaultFactory_->Create(), line, {});
    else if (keyword.empty())
        LogLine("the line has no keyword; it is skipped");
    else
        LogLine("unknown keyword \"%.*s\"; the line is skipped", static_cast<int>(keyword.size()), keyword.data());
}

void CScript::Append(std::unique_ptr<CCommandBase> command, std::string_view arguments, std::string_view keyword) {
    const CCommandBase::ParseResult result = command->Parse(arguments);
    // The keyword is a view into the line with no zero byte after it, so it is printed by length.
    const int keywordLength = static_cast<int>(keyword.size());
    if (!result.accepted) {
        if (keyword.empty())
            LogLine("%s; the line is skipped", result.problem.c_str());
        else
            LogLine("%.*s: %s; the line is skipped", keywordLength, keyword.data(), result.problem.c_str());
        return;
    }
    // A default command takes a whole line of text, which may well hold more than it reads.
    if (!keyword.empty()) {
        if (!result.problem.empty())
            LogLine("%.*s: %s", keywordLength, keyword.data(), result.problem.c_str());
        if (result.extraArguments)
            LogLine("%.*s: the arguments after the last one it takes are ignored", keywordLength, keyword.data());
    }
    commands_.push_back(std::move(command));
}

void CScript::LogLine(const char* format, ...) const {
    // Longer messages are cut to fit by vsnprintf.
    char text[512];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (lineNumber_ > 0)
        LogScriptProblem("\"%s\" line %zu: %s", sourceName_.c_str(), lineNumber_, text);
    else
        LogScriptProblem("%s", text);
}

CCommandBase* CScript::NextCommand() {
    if (readPosition_ >= commands_.size())
        return nullptr;
    // The pointer holds until the commands are cleared or another text is parsed. At the end the
    // position stays put, so a command appended later is the next one returned.
    return commands_[readPosition_++].get();
}

void CScript::ClearCommands() {
    // Popping one by one fixes the order of destruction, which clear() leaves open.
    while (!commands_.empty())
        commands_.pop_front();  // first to last
    readPosition_ = 0;
}

void CScript::ClearFactories() {
    ClearCommands();
    factories_.clear();
    defaultFactory_.reset();
}
