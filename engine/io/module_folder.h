#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's main window and module (opaque handles of the window layer), and the folder the
// executable lies in.
void SetMainWindow(void* instance, void* window);
void* MainWindow();
void* MainInstance();
// The executable's folder, ending in '/'.
std::string ModuleFolder();

// Splits a path at its last '/' or '\\': the folder (without a drive such as "C:", ending in its
// separator, "" when there is none) and, when fileName is given, the file name with its
// extension.
void SplitPath(std::string_view path, std::string* folder, std::string* fileName);

// The clipboard's text, cut to size - 1 bytes on a character boundary, with a terminator; an
// empty string when the clipboard holds no text; nothing when out is null or size is 0.
void GetClipboardText(char* out, size_t size);
