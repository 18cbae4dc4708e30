#pragma once

#include <stdexcept>

// Raised by the data kit's writers for data they cannot write (names too long, too many
// entries, tables the game would misread); the program reports it and fails the build.
class DataKitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
