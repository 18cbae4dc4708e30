/*
 * Turns two compile-time path macros into strings, each built on its first call and returned by
 * reference.
 */
#include "support/build_paths.h"

namespace test_paths {

const std::string& SourceDir() {
    static const std::string dir = SKYVAULT_SOURCE_DIR;
    return dir;
}

const std::string& BinaryDir() {
    static const std::string dir = SKYVAULT_BINARY_DIR;
    return dir;
}

}  // namespace test_paths
