/*
 * Wraps the system's file calls and reports failure through return values. The existence checks
 * follow symbolic links, so a link counts as what it points to; MakeDirectory and ListFolder rely
 * on that same check.
 */
#include "platform/os/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

std::string ExecutableDir() {
    std::vector<char> buffer(4096);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return ".";
    // readlink adds no terminator, so the string is built from the returned length.
    std::string path(buffer.data(), static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // An executable directly under the root would otherwise give an empty path: "/game" gives "/",
    // while "/opt/game" gives "/opt".
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool SetWorkingDir(const std::string& dir) {
    return chdir(dir.c_str()) == 0;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0)
        return true;
    // A plain file of that name also gives EEXIST, so the kind is checked. errno is read first,
    // because that check may change it.
    return errno == EEXIST && DirectoryExists(path);
}

bool ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    entries.clear();
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr)
        return false;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        // Some file systems do not report a type, and a link's own type says nothing of its
        // target, so these entries cost an extra look-up. A broken link counts as no folder.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            isFolder = DirectoryExists(path + "/" + name);
        entries.push_back({name, isFolder});
    }
    closedir(folder);
    return true;
}

}  // namespace platform
