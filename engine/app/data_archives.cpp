#include "engine/app/data_archives.h"

#include "engine/io/ini_file.h"
#include "engine/io/package_registry.h"
#include "frontend/system/id_maps.h"

void MountSiblingArchives() {
    SetSiblingDataMissing(false);
    bool mounted = false;
    if (CIniFile::Locate(kConfigExIniName)) {
        mounted = MountPackage(CIniFile::ReadString("beltopath", "path") + "/beltob.dat") &&
                  MountPackage(CIniFile::ReadString("beltopath", "path") + "/beltoa.dat");
    }
    if (!mounted)
        SetSiblingDataMissing(true);
}

std::vector<std::string> MountOwnArchives() {
    std::vector<std::string> failed;
    for (const char* name : kOwnArchiveNames)
        if (!MountPackage(name))
            failed.emplace_back(name);
    return failed;
}
