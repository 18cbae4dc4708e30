// The optional settings file "configexzq.ini" as the game reads it: the archive folder, the replay
// name patterns, the sibling limit and the network client port, through both ini readers. The
// client port is a port or 0, and a replay name built from the patterns stays in the replay folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/io/ini_file.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/match_settings.h"
#include "platform/os/ini.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

std::string folder;
std::string startFolder;  // libFuzzer's own paths may be relative to it

bool LeavesTheReplayFolder(const std::string& name) {
    if (name.rfind("replay/", 0) != 0)
        return true;
    size_t start = 0;
    for (;;) {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return true;
        if (slash == std::string::npos)
            return false;
        start = slash + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char current[4096];
    if (::getcwd(current, sizeof current) == nullptr)
        std::abort();
    folder = MakeScratchFolder("skyvault-ini-fuzz");
    startFolder = current;
    SetSaveFolder(folder);
    std::atexit([] {
        std::remove((folder + "/" + kConfigExIniName).c_str());
        ::rmdir(folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = folder + "/" + kConfigExIniName;
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            std::abort();
    }
    // The game looks for the file in its current folder.
    if (::chdir(folder.c_str()) != 0)
        std::abort();
    if (!CIniFile::Locate(kConfigExIniName))
        __builtin_trap();
    const int32_t raw = CIniFile::ReadInt("network", "clientport");
    const uint16_t port = CIniFile::ReadClientPort();
    if (port != (raw >= 0 && raw <= 0xFFFF ? raw : 0))
        __builtin_trap();
    char archiveFolder[16];
    CIniFile::ReadString("beltopath", "path", archiveFolder, sizeof archiveFolder);
    if (std::memchr(archiveFolder, '\0', sizeof archiveFolder) == nullptr)
        __builtin_trap();
    platform::ReadIniInt(path, "etc", "limit", 0);

    CReplayStore store;
    std::tm now{};
    now.tm_year = 126;
    now.tm_mday = 12;
    for (int mode : {kModeStory, kModeVersusPlayers, kModeChallenge}) {
        store.header.gameMode = static_cast<uint8_t>(mode);
        if (LeavesTheReplayFolder(store.MakeFileName(now, "one/../../p1", "%p1%c2")))
            __builtin_trap();
    }
    if (::chdir(startFolder.c_str()) != 0)
        std::abort();
    return 0;
}
