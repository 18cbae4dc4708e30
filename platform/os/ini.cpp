/*
 * Answers each read by scanning the file from the top until the first matching key in a matching
 * section. FindValue returns the value's text, or nothing when the file, section or key is
 * missing, so a key with an empty value is not mistaken for a missing one. The two readers add
 * only the fallback and the conversion to a number. Nothing is cached between calls.
 */
#include "platform/os/ini.h"

#include <cctype>
#include <fstream>
#include <optional>

namespace platform {

namespace {

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // The cast matters: isspace is undefined for a negative char, which bytes of non-ASCII text
    // can be. Trimming also removes the '\r' of Windows line ends, which the binary read leaves in
    // place.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<std::string> FindValue(const std::string& path, const std::string& section, const std::string& key) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    bool inSection = false;
    std::string line;
    while (std::getline(file, line)) {
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';')
            continue;
        if (trimmed[0] == '[') {
            size_t close = trimmed.find(']');
            // Without a closing bracket the rest of the line is the name, so "[Video" and
            // "[Video]" both give "Video"; in the second, close is 6 and five characters are
            // taken.
            std::string name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            // Set anew at each header, so a section split into several parts of the file is
            // searched in all of them.
            inSection = EqualNoCase(name, section);
            continue;
        }
        if (!inSection)
            continue;
        // Only the first '=' divides the line: "a=b=c" is key "a" with value "b=c".
        size_t equals = trimmed.find('=');
        if (equals == std::string::npos)
            continue;
        if (!EqualNoCase(Trim(trimmed.substr(0, equals)), key))
            continue;
        std::string value = Trim(trimmed.substr(equals + 1));
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::string ReadIniString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& fallback) {
    return FindValue(path, section, key).value_or(fallback);
}

int32_t ReadIniInt(const std::string& path, const std::string& section, const std::string& key, int32_t fallback) {
    std::optional<std::string> value = FindValue(path, section, key);
    if (!value)
        return fallback;
    const std::string& text = *value;
    size_t i = 0;
    bool negative = false;
    // Steps over either sign but remembers only the minus.
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // Unsigned, so that too many digits wrap around instead of overflowing a signed integer:
    // "4294967295" ends as -1.
    uint32_t result = 0;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        // Stops at the first character that is no hex digit: "0x1Fz" gives 1 * 16 + 15 = 31.
        for (i += 2; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            result = result * 16u + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
    } else {
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            result = result * 10u + static_cast<uint32_t>(text[i] - '0');
    }
    // Applied after either base, so "-0x10" reads as -16.
    if (negative)
        result = 0u - result;
    return static_cast<int32_t>(result);
}

}  // namespace platform
