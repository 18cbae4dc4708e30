#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The optional settings file beside the program, read only.
inline constexpr char kConfigExIniName[] = "configexzq.ini";

// Reads keys of the ini file that the last Locate found. Sections and keys match without case.
class CIniFile {
public:
    // Remembers current folder + "/" + name; true when that is an existing file.
    static bool Locate(const std::string& name);
    // The key's integer value; -1 when the file or the key is missing.
    static int32_t ReadInt(const std::string& section, const std::string& key);
    // The key's text, cut to size - 1 bytes on a character boundary; "" when missing.
    static void ReadString(const std::string& section, const std::string& key, char* out, size_t size);
    static std::string ReadString(const std::string& section, const std::string& key);
    // The path the last Locate built; empty before the first.
    static std::string Path();

    // The local UDP port of a network client: the "clientport" key of section "network". 0
    // (any free port) without the ini file, without the key, or for a value that is no port.
    static uint16_t ReadClientPort();
};
