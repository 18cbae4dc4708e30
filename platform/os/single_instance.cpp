/*
 * Keeps a second instance from running by holding an flock on a file named after the program. The
 * descriptor in fd_ is both the lock and the sign of success, so a failed open or flock leaves it
 * at -1.
 */
#include "platform/os/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace platform {

std::string SingleInstanceLock::LockPath(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = (runtime && *runtime) ? runtime : "/tmp";
    std::string file;
    // Replacing other characters keeps the name a single path component: "a/b c" becomes
    // "a_b_c.lock".
    for (char c : name)
        file += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return dir + "/" + file + ".lock";
}

SingleInstanceLock::SingleInstanceLock(const std::string& name) {
    int fd = open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return;
    }
    fd_ = fd;
}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0) {
        flock(fd_, LOCK_UN);
        close(fd_);
    }
}

}  // namespace platform
