#pragma once

#include <stdexcept>
#include <string>

// Raised by FatalError after its message has been shown. The game and present threads catch it
// in their loops and shut the program down in order; during start-up it ends the start-up.
class FatalErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the text in a message box with the caption, then ends the program in order.
[[noreturn]] void FatalError(const std::string& text, const std::string& caption);
