#include "engine/io/ini_file.h"

#include <filesystem>
#include <mutex>

#include "engine/io/utf8_text.h"
#include "platform/os/ini.h"

namespace {

// Every reader locates the file again (from its own thread), so the path is guarded.
std::mutex instanceLock;
std::string CIniFileInstance;

}  // namespace

bool CIniFile::Locate(const std::string& name) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    const std::string path = (error ? std::string(".") : folder.string()) + "/" + name;
    {
        std::lock_guard guard(instanceLock);
        CIniFileInstance = path;
    }
    return std::filesystem::is_regular_file(path, error);
}

int32_t CIniFile::ReadInt(const std::string& section, const std::string& key) {
    return platform::ReadIniInt(Path(), section, key, -1);
}

void CIniFile::ReadString(const std::string& section, const std::string& key, char* out, size_t size) {
    CopyTextCut(ReadString(section, key), out, size);
}

std::string CIniFile::ReadString(const std::string& section, const std::string& key) {
    return platform::ReadIniString(Path(), section, key, "");
}

std::string CIniFile::Path() {
    std::lock_guard guard(instanceLock);
    return CIniFileInstance;
}

uint16_t CIniFile::ReadClientPort() {
    if (!Locate(kConfigExIniName))
        return 0;
    // Mend: a missing key reads -1; taken as 16 bits that would be port 65535, which no player asked
    // for. Any value outside 0 to 65535 names no port either and gives any free port (0), rather
    // than its low 16 bits.
    const int32_t port = ReadInt("network", "clientport");
    return port >= 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0;
}
