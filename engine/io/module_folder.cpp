/*
 * Keeps the main instance and window handles in atomics that can be set and read from different
 * threads, and answers path and clipboard requests, partly through the platform layer.
 */
#include "engine/io/module_folder.h"

#include <atomic>

#include "engine/io/utf8_text.h"
#include "platform/os/paths.h"
#include "platform/window/clipboard.h"

namespace {

std::atomic<void*> mainInstance{nullptr};
std::atomic<void*> mainWindow{nullptr};

}  // namespace

void SetMainWindow(void* instance, void* window) {
    mainInstance = instance;
    mainWindow = window;
}

void* MainWindow() { return mainWindow; }

void* MainInstance() { return mainInstance; }

std::string ModuleFolder() { return platform::ExecutableDir() + "/"; }

void SplitPath(std::string_view path, std::string* folder, std::string* fileName) {
    if (path.size() >= 2 && path[1] == ':')
        path.remove_prefix(2);
    const size_t cut = path.find_last_of("/\\");
    // Without a separator the whole rest is the file name. "C:a/b.txt" has lost "C:" by here, so
    // cut is 1 and the parts are "a/" and "b.txt".
    const size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
    if (folder != nullptr)
        folder->assign(path.substr(0, nameStart));
    if (fileName != nullptr)
        fileName->assign(path.substr(nameStart));
}

void GetClipboardText(char* out, size_t size) { CopyTextCut(platform::GetClipboardText(), out, size); }
