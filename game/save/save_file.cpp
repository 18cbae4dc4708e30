/*
 * Carries out whole-file operations on saved files with POSIX calls and reports failures as
 * readable text. Both writers fill a ".tmp" file beside the target through WriteTemporary;
 * WriteFileReplacing then renames it over the target, while WriteNewFile places it with
 * LinkNoReplace, which MoveSavedFile also uses when it must not overwrite. Writes, moves and
 * removals end by flushing the parent folder. The one piece of shared state is saveFolder, and
 * only SavePath applies it, so callers must build their paths with SavePath first. The last
 * functions work on names and UTF-8 text without touching the disk.
 */
#include "game/save/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
std::string saveFolder;

std::string ErrorText(const char* what, const std::string& path, int code) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(code);
}

// A folder's name for a message to the player: relative names are taken from the current folder
// (the program's own), which the player may not know.
std::string FolderError(const std::string& folder, int code) {
    std::string shown = folder;
    if (shown.empty() || shown[0] != '/') {
        char current[4096];
        if (::getcwd(current, sizeof current) != nullptr)
            shown = std::string(current) + "/" + shown;
    }
    return ErrorText("cannot make the folder", shown, code);
}

// Owns one open descriptor and closes it on every way out of a function. Copying is forbidden
// because two owners would close the same number twice, and by then it could belong to another
// file.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the result (a delayed write error shows up here).
    bool Close() {
        // The member is cleared before the call, so the destructor does not close the number again
        // even when this close fails.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Works on the text alone: "a/b.dat" gives "a", "b.dat" gives "." and "/b.dat" gives "/".
std::string ParentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be opened is no error here.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

void SetSaveFolder(const std::string& folder) {
    saveFolder = folder;
    // "/home/x//" becomes "/home/x". Stopping at one character keeps the root "/" from shrinking
    // to "", which SavePath takes as the current folder.
    while (saveFolder.size() > 1 && saveFolder.back() == '/')
        saveFolder.pop_back();
}

const std::string& GetSaveFolder() {
    return saveFolder;
}

std::string SavePath(const std::string& relative) {
    if (saveFolder.empty())
        return relative;
    return saveFolder == "/" ? "/" + relative : saveFolder + "/" + relative;
}

ReadResult ReadSavedFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string* error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT)
            return ReadResult::kMissing;
        if (error)
            *error = ErrorText("cannot open", path, errno);
        return ReadResult::kFailed;
    }
    struct stat info {};
    // The open descriptor is examined, not the path, so the file checked is the file read below. A
    // folder can also be opened for reading, hence the test for a regular file.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error)
            *error = "\"" + path + "\" is not a readable file";
        return ReadResult::kFailed;
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        if (error)
            *error = "\"" + path + "\" is larger than " + std::to_string(maxBytes) + " bytes";
        return ReadResult::kTooLarge;
    }
    std::vector<uint8_t> bytes;
    // Read until the end rather than trusting the size: the file may change while it is read.
    uint8_t chunk[16384];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof(chunk));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = ErrorText("cannot read", path, errno);
            return ReadResult::kFailed;
        }
        if (got == 0)
            break;
        // Checked before the append, so the limit holds even when the file grows after fstat.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            if (error)
                *error = "\"" + path + "\" is larger than " + std::to_string(maxBytes) + " bytes";
            return ReadResult::kTooLarge;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // `out` changes only here; after any other result it still has its old content.
    out = std::move(bytes);
    return ReadResult::kOk;
}

namespace {

// Writes `bytes` into `temporary`, flushed and closed; on failure nothing is left behind.
bool WriteTemporary(const std::string& temporary, std::span<const uint8_t> bytes, std::string* error) {
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        if (error)
            *error = ErrorText("cannot create", temporary, errno);
        return false;
    }
    // Callers pass errno as an argument, so its value is taken before Close and unlink can
    // overwrite it.
    auto fail = [&](const char* what, int code) {
        if (error)
            *error = ErrorText(what, temporary, code);
        file.Close();
        ::unlink(temporary.c_str());
        return false;
    };
    size_t done = 0;
    // write may accept fewer bytes than asked, so the loop continues from `done`; an interrupted
    // call is simply repeated.
    while (done < bytes.size()) {
        ssize_t wrote = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot write", errno);
        }
        done += static_cast<size_t>(wrote);
    }
    // The data must be on disk before the caller gives the file its final name. Otherwise a crash
    // could leave that name on an incomplete file.
    if (::fsync(file.Get()) != 0)
        return fail("cannot flush", errno);
    if (!file.Close()) {
        int code = errno;
        ::unlink(temporary.c_str());
        if (error)
            *error = ErrorText("cannot close", temporary, code);
        return false;
    }
    return true;
}

// Gives `from` the second name `to` unless `to` exists. Folders whose file system has no hard
// links fall back to a check and a rename.
bool LinkNoReplace(const std::string& from, const std::string& to, std::string* error, bool* existed) {
    // link refuses an existing name in one step, leaving no gap between check and placing. On
    // success both names exist and the caller must remove `from`; after the fallback rename below,
    // `from` is already gone.
    if (::link(from.c_str(), to.c_str()) == 0)
        return true;
    const int code = errno;
    if (code == EEXIST || ((code == EPERM || code == EOPNOTSUPP) && SavedFileExists(to))) {
        if (existed)
            *existed = true;
        if (error)
            *error = ErrorText("will not replace", to, EEXIST);
        return false;
    }
    if (code == EPERM || code == EOPNOTSUPP) {
        if (::rename(from.c_str(), to.c_str()) == 0)
            return true;
    }
    if (error)
        *error = ErrorText("cannot make", to, code);
    return false;
}

}  // namespace

bool SavedFileExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    const std::string temporary = path + ".tmp";
    if (!WriteTemporary(temporary, bytes, error))
        return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(temporary.c_str());
        if (error)
            *error = ErrorText("cannot replace", path, code);
        return false;
    }
    SyncFolder(ParentFolder(path));
    return true;
}

bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error, bool* existed) {
    if (existed)
        *existed = false;
    // This early check spares writing a temporary file in vain. LinkNoReplace still decides,
    // because the name may appear in the meantime.
    if (SavedFileExists(path)) {
        if (existed)
            *existed = true;
        if (error)
            *error = ErrorText("will not replace", path, EEXIST);
        return false;
    }
    const std::string temporary = path + ".tmp";
    if (!WriteTemporary(temporary, bytes, error))
        return false;
    // The unlink that follows suits each outcome: it removes the spare name after a link, discards
    // the data after a failure, and finds nothing after a rename, so its result is ignored.
    const bool placed = LinkNoReplace(temporary, path, error, existed);
    ::unlink(temporary.c_str());
    if (placed)
        SyncFolder(ParentFolder(path));
    return placed;
}

bool MoveSavedFile(const std::string& from, const std::string& to, bool replace, std::string* error, bool* existed) {
    if (existed)
        *existed = false;
    if (!SavedFileExists(from)) {
        if (error)
            *error = ErrorText("cannot move", from, ENOENT);
        return false;
    }
    if (replace) {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            if (error)
                *error = ErrorText("cannot move to", to, errno);
            return false;
        }
    } else {
        if (!LinkNoReplace(from, to, error, existed))
            return false;
        // After the fallback rename `from` no longer exists, and unlinking it would report a good
        // move as failed. If a linked `from` cannot be removed, the new name is withdrawn so that
        // the file keeps its old one.
        if (SavedFileExists(from) && ::unlink(from.c_str()) != 0) {
            const int code = errno;
            ::unlink(to.c_str());
            if (error)
                *error = ErrorText("cannot move", from, code);
            return false;
        }
    }
    SyncFolder(ParentFolder(to));
    return true;
}

bool RemoveSavedFile(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) != 0) {
        if (error)
            *error = ErrorText("cannot delete", path, errno);
        return false;
    }
    SyncFolder(ParentFolder(path));
    return true;
}

bool MakeFolderPath(const std::string& folder, std::string* error) {
    if (folder.empty())
        return true;
    size_t position = 0;
    for (;;) {
        size_t slash = folder.find('/', position);
        std::string part = folder.substr(0, slash);
        // Each pass makes a longer prefix: "/a/b" gives "", "/a" and "/a/b", and the empty one is
        // skipped. Prefixes that already exist are accepted.
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            if (error)
                *error = FolderError(part, errno);
            return false;
        }
        if (slash == std::string::npos)
            break;
        position = slash + 1;
    }
    // A plain file of that name also yields EEXIST above, so the end result is checked. stat
    // follows links, so a link to a folder is accepted.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (error)
            *error = FolderError(folder, errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        if (error)
            *error = FolderError(folder, ENOTDIR);
        return false;
    }
    return true;
}

std::string KeepAsideAsBad(const std::string& path) {
    constexpr int kMaxCopies = 1000;
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        std::string aside = path + ".bad" + (copy == 1 ? "" : std::to_string(copy));
        struct stat info {};
        // lstat also sees a broken link, so such a name counts as taken. An error other than
        // ENOENT leaves it unknown whether the name is free, and the search gives up.
        if (::lstat(aside.c_str(), &info) == 0)
            continue;
        if (errno != ENOENT)
            return "";
        return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
    }
    return "";
}

std::string SanitiseFileName(const std::string& name) {
    std::string safe;
    safe.reserve(name.size());
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, which keeps UTF-8 text intact. One byte is replaced by one '_',
        // so "a/b" becomes "a_b" and the length stays the same.
        bool refused = byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
        safe.push_back(refused ? '_' : c);
    }
    if (!safe.empty() && safe.find_first_not_of('.') == std::string::npos)
        safe.assign(safe.size(), '_');
    return safe;
}

// A name passes when sanitising would change nothing, so both functions follow one set of rules.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && SanitiseFileName(name) == name;
}

size_t Utf8CharLength(uint8_t lead) {
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    return 1;
}

// With the text "aé" and a limit of 2, the two-byte é starts at 1, below the limit, and is kept,
// giving 3 bytes. FitToBytes returns "a" for the same input.
std::string CutAtCharacter(const std::string& text, size_t bytes) {
    size_t position = 0;
    while (position < text.size() && position < bytes)
        position += Utf8CharLength(static_cast<uint8_t>(text[position]));
    return text.substr(0, position);
}

std::string FitToBytes(const std::string& text, size_t bytes) {
    size_t position = 0;
    while (position < text.size()) {
        size_t next = position + Utf8CharLength(static_cast<uint8_t>(text[position]));
        if (next > bytes)
            break;
        position = next;
    }
    // A damaged last character can claim more bytes than remain and push the position past the
    // end, so it is limited to the text's size.
    return text.substr(0, std::min(position, text.size()));
}
