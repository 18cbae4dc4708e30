#include "engine/effect/resource_seam.h"

#include <fstream>
#include <iterator>

bool ReadPatternBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

ManagedHandle CreatePatternTexture(const std::string&) { return 0; }
void ReleasePatternTexture(ManagedHandle) {}
