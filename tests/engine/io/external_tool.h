#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

// The first of these programs that exists, or "" (a test then skips: a developer machine may
// lack ImageMagick or sox; CI installs both).
inline std::string FindTool(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return {};
}

// Runs a shell command; true when it exited with 0.
inline bool RunTool(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
