#pragma once

#include <string>

namespace platform {

// The clipboard's text as UTF-8; empty when it holds none or no window system is running.
std::string GetClipboardText();

}  // namespace platform
