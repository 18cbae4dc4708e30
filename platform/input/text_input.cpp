/*
 * Wraps each text listener in a general window-event listener that translates SDL events and drops
 * those that mean nothing to a text field. The id handed out is the one from the general listener
 * list, so removal passes it straight back there. Turning the input method on or off and placing
 * its rectangle go directly to SDL, with no state held here.
 */
#include "platform/input/text_input.h"

#include <SDL.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/window/event_listeners.h"

namespace platform {

namespace {

struct EditingKey {
    SDL_Keycode keycode;
    TextKey key;
};

// Searched in order by Translate; the keypad's Enter shares TextKey::Return, so listeners need not
// tell the two apart.
constexpr EditingKey kEditingKeys[] = {
    {SDLK_BACKSPACE, TextKey::Backspace}, {SDLK_DELETE, TextKey::Delete}, {SDLK_RETURN, TextKey::Return},
    {SDLK_KP_ENTER, TextKey::Return},     {SDLK_LEFT, TextKey::Left},     {SDLK_RIGHT, TextKey::Right},
    {SDLK_ESCAPE, TextKey::Escape},
};

// The events' text fields are fixed arrays; a missing terminator must not run past them.
template <size_t N>
std::string FixedText(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}

std::optional<TextEvent> Translate(const SDL_Event& event) {
    TextEvent out;
    switch (event.type) {
        case SDL_TEXTEDITING:
            out.kind = TextEvent::Kind::Composition;
            out.text = FixedText(event.edit.text);
            out.cursor = event.edit.start;
            out.selectionLength = event.edit.length;
            return out;
        case SDL_TEXTINPUT:
            out.kind = TextEvent::Kind::Commit;
            out.text = FixedText(event.text.text);
            return out;
        // A key outside the table gives no event here: the characters it types arrive through
        // SDL_TEXTINPUT, and reporting both would enter them twice.
        case SDL_KEYDOWN:
            for (const EditingKey& entry : kEditingKeys) {
                if (entry.keycode == event.key.keysym.sym) {
                    out.kind = TextEvent::Kind::Key;
                    out.key = entry.key;
                    return out;
                }
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

int AddTextEventListener(TextEventListener listener) {
    // The closure owns the moved listener, so whatever that listener captures must stay valid
    // until it is removed.
    return AddEventListener([listener = std::move(listener)](const SDL_Event& event) {
        if (std::optional<TextEvent> text = Translate(event))
            listener(*text);
    });
}

void RemoveTextEventListener(int id) {
    RemoveEventListener(id);
}

void StartTextInput() {
    SDL_StartTextInput();
}

void StopTextInput() {
    SDL_StopTextInput();
}

void SetTextInputArea(int x, int y, int width, int height) {
    SDL_Rect rect{x, y, width, height};
    SDL_SetTextInputRect(&rect);
}

}  // namespace platform
