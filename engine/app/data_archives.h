#pragma once

#include <string>
#include <vector>

// The package archives the program mounts at start-up, before any other thread opens a file.

// The program's own archives, beside the executable, in mounting order: an entry of a later
// archive replaces one of the same name.
inline constexpr const char* kOwnArchiveNames[] = {"varnoa.dat", "varnob.dat", "varnoc.dat"};

// The sibling program's data set: when "configexzq.ini" names its folder (section "beltopath",
// key "path"), mounts "beltob.dat" from it and, only if that worked, "beltoa.dat". False (the
// sibling data set is missing) for a missing ini file or a failed mount; an archive that did
// mount stays.
bool MountSiblingArchives();

// Mounts the program's own archives from the current folder, in order; returns the names of
// those that are missing or damaged.
std::vector<std::string> MountOwnArchives();
