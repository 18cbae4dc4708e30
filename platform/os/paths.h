#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable, without a trailing '/'.
std::string ExecutableDir();

// Changes the working folder; false when that failed.
bool SetWorkingDir(const std::string& dir);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool MakeDirectory(const std::string& path);

}  // namespace platform
