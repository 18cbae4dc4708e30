#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Reads keys of an ini file the way the Windows private-profile functions do: the file is
// read on every call, section and key names match without regard to case, values are trimmed
// and one pair of surrounding quotes is removed. A missing file, section or key gives the
// caller's default.
std::string ReadIniString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& fallback);

// The value's leading decimal integer (an optional sign, then digits; "0x" hex as Windows
// accepts it); a value without digits reads 0, a missing key the default.
int32_t ReadIniInt(const std::string& path, const std::string& section, const std::string& key, int32_t fallback);

}  // namespace platform
