#pragma once

#include <string>

// The folders of this checkout and of the build the tests run from. Only build_paths.cpp is
// compiled with their absolute paths, so every other test file compiles with the same command in
// any checkout and the compiler cache serves it to a clone in another folder.
namespace test_paths {

const std::string& SourceDir();
const std::string& BinaryDir();

}  // namespace test_paths
