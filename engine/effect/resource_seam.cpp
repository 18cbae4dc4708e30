/*
 * Reads a pattern file whole into the caller's buffer.
 */
#include "engine/effect/resource_seam.h"

#include "engine/effect/effect_log.h"
#include "engine/io/file_reader.h"

bool ReadPatternBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    CFileReaderHolder file;
    if (!file.Open(path))
        return false;
    // A file that cannot be opened fails silently above; one that opens but cannot be read is
    // logged here.
    if (!ReadWholeFile(*file, bytes)) {
        LogEffectProblem("pattern file %s could not be read whole", path.c_str());
        return false;
    }
    return true;
}

ManagedHandle CreatePatternTexture(const std::string&) { return 0; }
void ReleasePatternTexture(ManagedHandle) {}
