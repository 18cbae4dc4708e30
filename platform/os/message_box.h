#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Shows a message to the player. Without a window layer (or without a display) the text goes
// to standard error; the call never blocks there.
void ShowMessageBox(const std::string& text, const std::string& caption);

// The window layer installs a sink that shows a real dialog; an empty function restores the
// standard-error sink. Returns the previous sink.
using MessageBoxSink = std::function<void(const std::string& text, const std::string& caption)>;
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

// A message no dialog could show: it goes to standard error and, while the game keeps such
// messages, waits for the game to show it in its own message window. Sinks call this when their
// dialog fails.
void ReportUnshownMessage(const std::string& text, const std::string& caption);
// The program turns the keeping on once it can show messages itself (tests leave it off). At most
// kMaxUnshownMessages wait; beyond that the oldest goes. Turning it off forgets what waits.
inline constexpr size_t kMaxUnshownMessages = 8;
void KeepUnshownMessages(bool keep);
// The texts waiting, oldest first; they are handed over once.
std::vector<std::string> TakeUnshownMessages();
bool HasUnshownMessages();

}  // namespace platform
