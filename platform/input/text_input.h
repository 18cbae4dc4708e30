#pragma once

#include <functional>
#include <string>

namespace platform {

// Text typed into the window, as the editor of a text field needs it: the input method's
// composition, committed text, and the editing keys.

enum class TextKey { Backspace, Delete, Return, Left, Right, Escape };

struct TextEvent {
    enum class Kind { Composition, Commit, Key };
    Kind kind = Kind::Commit;
    std::string text;  // UTF-8: the composition being typed, or the committed text
    // Composition only, in characters: the input method's cursor and the length of the part it
    // is converting (0 when nothing is selected).
    int cursor = 0;
    int selectionLength = 0;
    TextKey key = TextKey::Return;  // Key only; held keys repeat
};

// Listeners run on the thread that pumps the window's events. Returns an id for
// RemoveTextEventListener.
using TextEventListener = std::function<void(const TextEvent& event)>;
int AddTextEventListener(TextEventListener listener);
void RemoveTextEventListener(int id);

// Turns the input method on or off; while it is off, typing produces no text events (the
// editing keys still arrive).
void StartTextInput();
void StopTextInput();

// Where the text being typed is, in window pixels: the input method keeps its candidate list
// clear of this rectangle.
void SetTextInputArea(int x, int y, int width, int height);

}  // namespace platform
