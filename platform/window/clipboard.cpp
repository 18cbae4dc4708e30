#include "platform/window/clipboard.h"

#include <SDL.h>

namespace platform {

std::string GetClipboardText() {
    // Without an initialised video subsystem SDL answers with an empty text.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return {};
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

}  // namespace platform
