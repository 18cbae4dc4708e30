#pragma once

// The command-script reader. A script is a text of one command per line: "keyword:arguments",
// with the keyword ending at the first space when that space comes before the colon. The reader
// knows no keyword of its own: its owner registers, for each keyword, a command id and a command
// class, and may register one default class that takes every other line whole. Lines end at
// every run of carriage returns and line feeds (so empty lines vanish), and a line that starts
// with "#" is a comment.
//
// Scripts come from the archives, so the reader trusts none of them: an over-long line, a line
// whose keyword nobody registered (when there is no default class) and a command whose arguments
// cannot be read are skipped, and each problem is logged with the script's name and line.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "script/script_commands.h"

class CScript {
public:
    class ICommandFactory {
    public:
        virtual ~ICommandFactory() = default;
        virtual std::unique_ptr<CCommandBase> Create() const = 0;
    };

    template <typename T>
    class CCommandFactory : public ICommandFactory {
    public:
        explicit CCommandFactory(int32_t id) : id_(id) {}
        std::unique_ptr<CCommandBase> Create() const override {
            auto command = std::make_unique<T>();
            command->id = id_;
            return command;
        }

    private:
        int32_t id_;
    };

    // Lines longer than this (in bytes) are refused.
    static constexpr size_t kMaxLineBytes = 2048;

    CScript() = default;
    ~CScript();
    CScript(const CScript&) = delete;
    CScript& operator=(const CScript&) = delete;

    // With an empty keyword: T becomes the default class (replacing an earlier one). Otherwise T
    // is registered under the keyword; a keyword registered before keeps its first class.
    template <typename T>
    void Register(int32_t id, const std::string& keyword) {
        RegisterFactory(keyword, std::make_unique<CCommandFactory<T>>(id));
    }

    // Reads the script through LoadTextResource (".cv0" when packaged). False, with the current
    // commands and read position kept, when it cannot be read; otherwise its commands replace the
    // current ones and reading starts at the first.
    bool Load(const std::string& path);
    // The same for a script already in memory; `name` names it in the log.
    void Parse(std::string_view text, std::string_view name);
    // The command at the read position, which moves on; null at the end. The script keeps it.
    CCommandBase* NextCommand();
    void Rewind() { readPosition_ = 0; }
    void ClearCommands();
    // ClearCommands, then forgets every registration.
    void ClearFactories();
    // Parses one line (without its line break) and appends its command, if any.
    void ParseLine(std::string_view line);

    size_t CommandCount() const { return commands_.size(); }
    size_t ReadPosition() const { return readPosition_; }

private:
    void RegisterFactory(const std::string& keyword, std::unique_ptr<ICommandFactory> factory);
    // Parses a command's arguments and keeps it, or logs why not.
    void Append(std::unique_ptr<CCommandBase> command, std::string_view arguments, std::string_view keyword);
    [[gnu::format(printf, 2, 3)]] void LogLine(const char* format, ...) const;

    std::map<std::string, std::unique_ptr<ICommandFactory>, std::less<>> factories_;
    std::unique_ptr<ICommandFactory> defaultFactory_;
    std::deque<std::unique_ptr<CCommandBase>> commands_;
    size_t readPosition_ = 0;
    // Where the line being parsed comes from, for the log.
    std::string sourceName_;
    size_t lineNumber_ = 0;
};
