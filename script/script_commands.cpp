/*
 * Reads a command's comma-separated arguments into typed fields. CCommandBase::Parse hands a new
 * ArgumentReader to the command's ReadArguments, which takes the fields in the order of the text,
 * and then collects the outcome. A refusal rejects the command and makes later Reads leave their
 * fields alone, while a note only describes a value that was read leniently. Both share one
 * problem text, so a command reports at most one.
 */
#include "script/script_commands.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view SkipBlanks(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    return text.substr(start);
}

size_t CountDigits(std::string_view text, size_t from) {
    size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

// The length of the decimal number at the start of text (an optional sign, digits, a fraction
// when `fraction`, an exponent when `fraction`); 0 when it holds no digit.
size_t NumberLength(std::string_view text, bool fraction) {
    // "-12abc" gives 3; "1.5" gives 3 with a fraction and 1 without; "2e" gives 1, as an exponent
    // without digits is left out; "-." gives 0.
    size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    size_t digits = CountDigits(text, end);
    end += digits;
    if (fraction && end < text.size() && text[end] == '.') {
        const size_t fractionDigits = CountDigits(text, end + 1);
        digits += fractionDigits;
        end += 1 + fractionDigits;
    }
    if (digits == 0)
        return 0;
    if (fraction && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const size_t exponentDigits = CountDigits(text, exponent);
        if (exponentDigits > 0)
            end = exponent + exponentDigits;
    }
    return end;
}

std::string Quoted(std::string_view token) {
    return "\"" + std::string(token) + "\"";
}

// The value of a hexadecimal digit, -1 for another character.
int HexDigit(char c) {
    // The table holds two runs of 16, so the remainder joins both cases: "A" is found at 26 and
    // gives 10.
    const size_t at = std::string_view("0123456789abcdef0123456789ABCDEF").find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at % 16);
}

// The number of `text` (its sign and digits, NumberLength long); false when it does not fit.
bool ParseNumber(std::string_view text, int32_t& value) {
    // from_chars takes no '+'.
    const size_t sign = text[0] == '+' ? 1 : 0;
    // In 64 bits a number such as 3000000000 is read whole and then fails the range test. On
    // failure value is left untouched.
    int64_t wide = 0;
    const auto result = std::from_chars(text.data() + sign, text.data() + text.size(), wide);
    if (result.ec != std::errc() || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(wide);
    return true;
}

bool ParseNumber(std::string_view text, float& value) {
    // Needs a text that is not empty; ReadNumber handles a length of 0 before it calls this.
    const size_t sign = text[0] == '+' ? 1 : 0;
    float parsed = 0.0f;
    const auto result = std::from_chars(text.data() + sign, text.data() + text.size(), parsed);
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

}  // namespace

bool ArgumentReader::NextToken(std::string_view& token) {
    // A run of commas counts as one, so no token is empty: "a,,b," yields "a" and "b". The comma
    // left in rest_ after "b" does not count as more.
    const size_t start = rest_.find_first_not_of(',');
    if (start == std::string_view::npos) {
        rest_ = {};
        token = {};
        return false;
    }
    const size_t end = rest_.find(',', start);
    token = rest_.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end);
    return true;
}

bool ArgumentReader::HasMore() const {
    return rest_.find_first_not_of(',') != std::string_view::npos;
}

bool ArgumentReader::Take(std::string_view& token, bool required) {
    // Counted even when nothing is read, so the number in a message follows the Read calls.
    ++index_;
    if (refused_)
        return false;
    if (NextToken(token))
        return true;
    if (required)
        Refuse("argument " + std::to_string(index_) + " is missing");
    else
        Note("argument " + std::to_string(index_) + " is missing and reads as empty");
    return false;
}

void ArgumentReader::Refuse(const std::string& reason) {
    if (refused_)
        return;
    refused_ = true;
    // Replaces an earlier note, because the refusal is what rejects the command; later notes and
    // refusals do not replace it.
    problem_ = reason;
}

void ArgumentReader::Note(const std::string& reason) {
    if (problem_.empty())
        problem_ = reason;
}

template <typename T>
void ArgumentReader::ReadNumber(T& value, bool fraction) {
    std::string_view token;
    if (!Take(token, true))
        return;
    // Blanks before the number are skipped and text after it only causes a note: " 12 px" reads as
    // 12. A missing argument or a number that does not fit refuses the command.
    const std::string_view text = SkipBlanks(token);
    const size_t length = NumberLength(text, fraction);
    const std::string argument = "argument " + std::to_string(index_) + " " + Quoted(token);
    if (length == 0) {
        // A token without digits reads as 0 and the line is kept: a script author's slip in one
        // number must not drop a whole line of dialogue or timing.
        value = 0;
        Note(argument + " holds no number and reads as 0");
    } else if (!ParseNumber(text.substr(0, length), value)) {
        Refuse(argument + " is out of range");
    } else if (!SkipBlanks(text.substr(length)).empty()) {
        Note(argument + " has text after its number");
    }
}

void ArgumentReader::Read(int32_t& value) {
    ReadNumber(value, false);
}

void ArgumentReader::Read(float& value) {
    ReadNumber(value, true);
}

void ArgumentReader::Read(uint8_t& value) {
    int32_t wide = 0;
    Read(wide);
    // Keeps the low eight bits, so 300 reads as 44 and -1 as 255, without a note.
    if (!refused_)
        value = static_cast<uint8_t>(wide & 0xFF);
}

void ArgumentReader::Read(bool& value) {
    int32_t wide = 0;
    Read(wide);
    // A word without digits reads as 0, so "true" gives false.
    if (!refused_)
        value = wide != 0;
}

void ArgumentReader::Read(std::string& value) {
    std::string_view token;
    // The token is stored with its blanks. A missing string just empties the field, where a
    // missing number refuses the command.
    if (Take(token, false))
        value.assign(token);
    else if (!refused_)
        value.clear();
}

CCommandBase::ParseResult CCommandBase::Parse(std::string_view text) {
    ArgumentReader arguments(text);
    ReadArguments(arguments);
    ParseResult result;
    result.accepted = !arguments.Refused();
    result.extraArguments = result.accepted && arguments.HasMore();
    result.problem = arguments.Problem();
    return result;
}

void CComCharacter::ReadArguments(ArgumentReader& arguments) {
    arguments.Read(name);
    arguments.Read(x);
    arguments.Read(y);
    arguments.Read(slot);
    std::string_view colour;
    // Taken with NextToken directly, so the colour is not in the argument count and has its own
    // note when missing.
    if (!arguments.NextToken(colour) && !arguments.Refused())
        arguments.Note("the colour is missing and reads as black");
    uint8_t* const channels[3] = {&red, &green, &blue};
    bool bad = false;
    for (size_t i = 0; i < 3; ++i) {
        int digits[2] = {0, 0};
        for (size_t j = 0; j < 2; ++j) {
            // Digits 2i and 2i + 1 make channel i, and one that is absent or not hexadecimal
            // counts as 0: "ff8" gives red 255, green 8 * 16 = 128 and blue 0, with a note.
            const size_t at = 2 * i + j;
            const int digit = at < colour.size() ? HexDigit(colour[at]) : -1;
            bad |= digit < 0 && !colour.empty();
            digits[j] = digit < 0 ? 0 : digit;
        }
        *channels[i] = static_cast<uint8_t>(digits[0] * 16 + digits[1]);
    }
    if (bad)
        arguments.Note("the colour " + Quoted(colour) + " is not six hexadecimal digits");
}
