#pragma once

#include <functional>
#include <string>

namespace platform {

// Shows a message to the player. Without a window layer (or without a display) the text goes
// to standard error; the call never blocks there.
void ShowMessageBox(const std::string& text, const std::string& caption);

// The window layer installs a sink that shows a real dialog; an empty function restores the
// standard-error sink. Returns the previous sink.
using MessageBoxSink = std::function<void(const std::string& text, const std::string& caption)>;
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

}  // namespace platform
