#pragma once

#include <string>
#include <vector>

namespace platform {

// The folder that holds the running executable, without a trailing '/'.
std::string ExecutableDir();

// Changes the working folder; false when that failed.
bool SetWorkingDir(const std::string& dir);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool MakeDirectory(const std::string& path);

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};
// The entries of a folder other than "." and "..", in the order the file system gives them; false
// (and no entries) when the folder cannot be read.
bool ListFolder(const std::string& path, std::vector<FolderEntry>& entries);

}  // namespace platform
