#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/text_input.h"

// The program's one-line text editor (profile names). While it is enabled it takes the
// window's text events: the input method's composition, committed text and the editing keys.
// The text is UTF-8 with a byte caret that always stands on a character boundary; every cut to
// the maximum length keeps whole characters. Events arrive on the main thread while the widget
// runs on the game thread, so every member takes the editor's lock.
class CTextInput {
public:
    static constexpr int kMaxText = 1023;
    static constexpr int kMaxComposition = 255;

    // Starts taking the window's text events, with the input method off until Enable.
    void AttachWindow();
    void DetachWindow();

    // Nothing when unchanged; turning on starts an empty entry and the input method.
    void Enable(bool on);
    bool IsEnabled() const;
    // Whole characters up to the maximum length; caret 0.
    void SetText(std::string_view text);
    // Clears the text-changed flag.
    std::string GetText();
    // The composition, once after it changed; nothing otherwise.
    std::optional<std::string> TakeComposition();
    // True once after Enter committed the entry.
    bool TakeCommitted();
    // 0..1023 bytes; the text is cut to it.
    void SetMaxLength(int length);
    int GetMaxLength() const;

    // Returns true when the event was for the editor. Does nothing while it is disabled.
    bool HandleMessage(const platform::TextEvent& event);

    // What the widget draws: one attribute byte per composition byte (0 input, 1 target
    // converted, 2 converted, 3 target not converted).
    struct View {
        std::string text;
        std::string composition;
        std::vector<uint8_t> attributes;
        int caret = 0;
        bool enabled = false;
    };
    View GetView() const;

private:
    // The editing steps; the lock is held.
    void UpdateComposition(const std::string& composition, int cursor, int selectionLength);
    void InsertResult(std::string_view result);
    void CaretLeft();
    void CaretRight();
    void DeleteAtCaret();
    void Commit();
    void CutToMaxLength();
    // Sets the state; returns whether the input method must be switched.
    bool SetEnabled(bool on);

    mutable std::mutex mutex_;
    int listenerId_ = 0;
    std::string text_;
    std::string composition_;
    std::vector<uint8_t> compositionAttributes_;
    int maxLength_ = kMaxText;
    int caret_ = 0;
    bool committed_ = false;
    bool textChanged_ = false;
    bool compositionChanged_ = false;
    bool enabled_ = false;
};

extern CTextInput CTextInputInstance;
