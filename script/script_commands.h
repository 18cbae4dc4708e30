#pragma once

// The typed commands of the command scripts: each reads its comma-separated arguments in the
// order of its fields. The reader (script.h) makes them through the factories its owner
// registered and tells them apart by id.

#include <cstdint>
#include <string>
#include <string_view>

// The arguments of one line, cut at commas and read one by one. A run of commas is one
// separator and commas at the start are skipped, so an empty argument cannot be given.
// Numbers are decimal: white space before them is skipped, then a sign and digits (a float may
// have a fraction and an exponent). A token without digits reads as 0 (noted); a numeric argument
// that is missing, or a number out of the type's range, refuses the line; text after a number is
// noted and ignored.
// A missing string reads as empty (noted).
class ArgumentReader {
public:
    explicit ArgumentReader(std::string_view text) : rest_(text) {}

    void Read(int32_t& value);
    void Read(float& value);
    // The low 8 bits of an integer.
    void Read(uint8_t& value);
    // An integer; true when it is not 0.
    void Read(bool& value);
    // The token as it stands, blanks included.
    void Read(std::string& value);
    // Reads the arguments in order.
    template <typename... T>
    void ReadAll(T&... values) {
        (Read(values), ...);
    }
    // The next token; false (token empty) when none is left.
    bool NextToken(std::string_view& token);
    // The rest of the text is not arguments (a command that takes none).
    void IgnoreRest() { rest_ = {}; }

    // Tokens left after the last argument read.
    bool HasMore() const;
    // The first problem is kept. A refusal makes the line unusable; a note only says what was
    // read in place of what stood there.
    void Refuse(const std::string& reason);
    void Note(const std::string& reason);
    bool Refused() const { return refused_; }
    const std::string& Problem() const { return problem_; }

private:
    // The next token for argument `index_`, or false (with a refusal when `required`).
    bool Take(std::string_view& token, bool required);
    // A decimal number: an integer, or with `fraction` a float.
    template <typename T>
    void ReadNumber(T& value, bool fraction);

    std::string_view rest_;
    int index_ = 0;  // arguments taken so far
    bool refused_ = false;
    std::string problem_;
};

// The base of every command: the id of the registration that made it.
class CCommandBase {
public:
    struct ParseResult {
        bool accepted = true;  // false: the line is refused
        bool extraArguments = false;
        std::string problem;  // why it was refused, or what was read in place of what
    };

    virtual ~CCommandBase() = default;
    // Fills the typed arguments from the text after the keyword's colon (a default command gets
    // the whole line).
    ParseResult Parse(std::string_view text);

    int32_t id = 0;

protected:
    virtual void ReadArguments(ArgumentReader& arguments) = 0;
};

class CCommand0 : public CCommandBase {
protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.IgnoreRest(); }
};

template <typename T1>
class TCommand1 : public CCommandBase {
public:
    T1 arg1{};

protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.Read(arg1); }
};

template <typename T1, typename T2>
class TCommand2 : public CCommandBase {
public:
    T1 arg1{};
    T2 arg2{};

protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.ReadAll(arg1, arg2); }
};

template <typename T1, typename T2, typename T3>
class TCommand3 : public CCommandBase {
public:
    T1 arg1{};
    T2 arg2{};
    T3 arg3{};

protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.ReadAll(arg1, arg2, arg3); }
};

template <typename T1, typename T2, typename T3, typename T4>
class TCommand4 : public CCommandBase {
public:
    T1 arg1{};
    T2 arg2{};
    T3 arg3{};
    T4 arg4{};

protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.ReadAll(arg1, arg2, arg3, arg4); }
};

template <typename T1, typename T2, typename T3, typename T4, typename T5>
class TCommand5 : public CCommandBase {
public:
    T1 arg1{};
    T2 arg2{};
    T3 arg3{};
    T4 arg4{};
    T5 arg5{};

protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.ReadAll(arg1, arg2, arg3, arg4, arg5); }
};

template <typename T1, typename T2, typename T3, typename T4, typename T5, typename T6>
class TCommand6 : public CCommandBase {
public:
    T1 arg1{};
    T2 arg2{};
    T3 arg3{};
    T4 arg4{};
    T5 arg5{};
    T6 arg6{};

protected:
    void ReadArguments(ArgumentReader& arguments) override { arguments.ReadAll(arg1, arg2, arg3, arg4, arg5, arg6); }
};

// A story character: name, portrait x and y, battle slot (8 bits) and the text colour written as
// six hexadecimal digits RRGGBB (other characters count as 0; a shorter token leaves the missing
// digits 0).
class CComCharacter : public CCommandBase {
public:
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t slot = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

protected:
    void ReadArguments(ArgumentReader& arguments) override;
};
