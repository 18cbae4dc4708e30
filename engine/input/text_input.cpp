#include "engine/input/text_input.h"

#include <algorithm>

#include "engine/util/utf8.h"

CTextInput CTextInputInstance;

namespace {

// The game's view is 640 x 480; the input method keeps its candidate list off all of it.
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

// Bytes of the character at text[i]; a stray byte counts as a character of its own.
size_t CharLength(std::string_view text, size_t i) {
    return DecodeUtf8(text.substr(i)).length;
}

// The start of the character that ends at i (0 at the start).
size_t PreviousCharStart(std::string_view text, size_t i) {
    size_t start = 0;
    for (size_t at = 0; at < i && at < text.size(); at += CharLength(text, at))
        start = at;
    return start;
}

// Control characters never enter a name.
std::string WithoutControls(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte >= 0x20 && byte != 0x7F)
            out.push_back(c);
    }
    return out;
}

}  // namespace

void CTextInput::AttachWindow() {
    std::lock_guard lock(mutex_);
    if (listenerId_ != 0)
        return;
    listenerId_ = platform::AddTextEventListener([this](const platform::TextEvent& event) { HandleMessage(event); });
    platform::SetTextInputArea(0, 0, kViewWidth, kViewHeight);
    if (!enabled_)
        platform::StopTextInput();
}

void CTextInput::DetachWindow() {
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        id = listenerId_;
        listenerId_ = 0;
    }
    if (id != 0)
        platform::RemoveTextEventListener(id);
}

bool CTextInput::SetEnabled(bool on) {
    if (on == enabled_)
        return false;
    enabled_ = on;
    if (on) {
        text_.clear();
        composition_.clear();
        compositionAttributes_.clear();
        caret_ = 0;
        // A commit left over from the last entry must not end the new one at once.
        committed_ = false;
        textChanged_ = true;
    }
    // The input method follows the entry, so that it never takes keys meant for the game.
    if (on)
        platform::StartTextInput();
    else
        platform::StopTextInput();
    return true;
}

void CTextInput::Enable(bool on) {
    std::lock_guard lock(mutex_);
    SetEnabled(on);
}

bool CTextInput::IsEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void CTextInput::SetText(std::string_view text) {
    std::lock_guard lock(mutex_);
    text_ = CutUtf8(text, maxLength_);
    caret_ = 0;
    textChanged_ = true;
}

std::string CTextInput::GetText() {
    std::lock_guard lock(mutex_);
    textChanged_ = false;
    return text_;
}

std::optional<std::string> CTextInput::TakeComposition() {
    std::lock_guard lock(mutex_);
    if (!compositionChanged_)
        return std::nullopt;
    compositionChanged_ = false;
    return composition_;
}

bool CTextInput::TakeCommitted() {
    std::lock_guard lock(mutex_);
    const bool committed = committed_;
    committed_ = false;
    return committed;
}

void CTextInput::SetMaxLength(int length) {
    std::lock_guard lock(mutex_);
    maxLength_ = std::clamp(length, 0, kMaxText);
    CutToMaxLength();
}

int CTextInput::GetMaxLength() const {
    std::lock_guard lock(mutex_);
    return maxLength_;
}

CTextInput::View CTextInput::GetView() const {
    std::lock_guard lock(mutex_);
    return View{text_, composition_, compositionAttributes_, caret_, enabled_};
}

bool CTextInput::HandleMessage(const platform::TextEvent& event) {
    using platform::TextKey;
    std::lock_guard lock(mutex_);
    if (!enabled_)
        return false;
    switch (event.kind) {
        case platform::TextEvent::Kind::Composition:
            UpdateComposition(event.text, event.cursor, event.selectionLength);
            return true;
        case platform::TextEvent::Kind::Commit:
            InsertResult(event.text);
            return true;
        case platform::TextEvent::Kind::Key:
            switch (event.key) {
                case TextKey::Backspace:
                    if (caret_ > 0) {
                        CaretLeft();
                        DeleteAtCaret();
                    }
                    return true;
                case TextKey::Delete:
                    DeleteAtCaret();
                    return true;
                case TextKey::Return:
                    Commit();
                    return true;
                case TextKey::Left:
                    CaretLeft();
                    return true;
                case TextKey::Right:
                    CaretRight();
                    return true;
                case TextKey::Escape:
                    SetEnabled(false);
                    return true;
            }
    }
    return false;
}

void CTextInput::UpdateComposition(const std::string& composition, int cursor, int selectionLength) {
    composition_ = CutUtf8(composition, kMaxComposition);
    // The part the input method is converting is the target; the rest is plain input.
    compositionAttributes_.assign(composition_.size(), 0);
    int character = 0;
    for (size_t at = 0; at < composition_.size(); ++character) {
        const size_t length = CharLength(composition_, at);
        if (selectionLength > 0 && character >= cursor && character - cursor < selectionLength)
            std::fill_n(compositionAttributes_.begin() + at, length, uint8_t{1});
        at += length;
    }
    compositionChanged_ = true;
}

void CTextInput::InsertResult(std::string_view result) {
    const std::string clean = WithoutControls(result);
    const std::string_view inserted = CutUtf8(clean, kMaxComposition);
    text_.insert(caret_, inserted);
    caret_ += static_cast<int>(inserted.size());
    // An insertion that would carry the caret past the maximum length leaves it where it was.
    if (caret_ > maxLength_)
        caret_ -= static_cast<int>(inserted.size());
    CutToMaxLength();
    if (!composition_.empty()) {
        composition_.clear();
        compositionAttributes_.clear();
        compositionChanged_ = true;
    }
    textChanged_ = true;
}

void CTextInput::CaretLeft() {
    const int moved = static_cast<int>(PreviousCharStart(text_, caret_));
    textChanged_ |= moved != caret_;
    caret_ = moved;
}

void CTextInput::CaretRight() {
    if (caret_ >= static_cast<int>(text_.size()))
        return;
    caret_ = std::min(caret_ + static_cast<int>(CharLength(text_, caret_)), maxLength_);
    textChanged_ = true;
}

void CTextInput::DeleteAtCaret() {
    if (caret_ >= static_cast<int>(text_.size()))
        return;
    text_.erase(caret_, CharLength(text_, caret_));
    textChanged_ = true;
}

// Only once the owner has taken every change: so the text committed is the text it has shown.
void CTextInput::Commit() {
    if (textChanged_ || compositionChanged_)
        return;
    composition_.clear();
    compositionAttributes_.clear();
    committed_ = true;
}

// An insertion that overflows pushes characters off the end; the caret stays within the text.
void CTextInput::CutToMaxLength() {
    text_.resize(CutUtf8(text_, maxLength_).size());
    caret_ = std::min(caret_, static_cast<int>(text_.size()));
}
