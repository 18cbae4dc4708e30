#pragma once

#include <string>

// Writes small valid inputs for every fuzz target of the file formats into folder/<target>/,
// made by the same writers as the data set, so the fuzzers start from well-formed files.
void WriteFuzzSeeds(const std::string& folder);
