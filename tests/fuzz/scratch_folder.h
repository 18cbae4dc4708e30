#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>

// A fresh folder for the file a target writes every input to. In memory (/dev/shm) where the
// machine has it: written to a disk, that file costs more than the code under test.
inline std::string MakeScratchFolder(const std::string& name) {
    for (const char* parent : {"/dev/shm", "/tmp"}) {
        std::string pattern = std::string(parent) + "/" + name + ".XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            return pattern;
    }
    std::abort();
}
