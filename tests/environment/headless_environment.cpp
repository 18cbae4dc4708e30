// Compiled into every test program: tests run without a display or a sound device unless the
// caller chose otherwise (SDL's offscreen video driver gives a real GL context without one), and
// each test process writes its temporary files into a folder of its own, so tests that CTest runs
// side by side (or two checkouts testing at once) never share a file.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        MakeOwnTempFolder();
    }

    ~HeadlessEnvironment() {
        if (ownTempFolder.empty() || getpid() != ownerProcess) return;
        std::error_code ignored;
        std::filesystem::remove_all(ownTempFolder, ignored);
    }

    void MakeOwnTempFolder() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/skyvault-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return;  // tests then share TMPDIR, as before
        ownTempFolder = pattern;
        ownerProcess = getpid();
        setenv("TEST_TMPDIR", (ownTempFolder + "/").c_str(), 1);
    }

    std::string ownTempFolder;
    pid_t ownerProcess = 0;
} headlessEnvironment;
}  // namespace
