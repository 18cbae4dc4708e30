/*
 * Mounts package archives at start-up. The sibling pair stops at its first failed mount, whereas
 * the program's own archives are all tried and the failures returned by name.
 */
#include "engine/app/data_archives.h"

#include "engine/io/ini_file.h"
#include "engine/io/package_registry.h"

bool MountSiblingArchives() {
    if (!CIniFile::Locate(kConfigExIniName))
        return false;
    const std::string folder = CIniFile::ReadString("beltopath", "path");
    return MountPackage(folder + "/beltob.dat") && MountPackage(folder + "/beltoa.dat");
}

std::vector<std::string> MountOwnArchives() {
    std::vector<std::string> failed;
    for (const char* name : kOwnArchiveNames)
        if (!MountPackage(name))
            failed.emplace_back(name);
    return failed;
}
