#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "fighter/motion_commands.h"

// A fighter's input history: the last kCommandHistoryLength words, oldest first, in one ring that
// never allocates. It also knows for how many words the newest one has been repeated, and keeps
// what the motion commands gave the last time they were matched on a window of one repeated word:
// as long as the words the matcher reads stay that word, the match is the same and need not be
// run again (an idle or walking fighter presses nothing new for most frames).
class CommandHistory {
public:
    // What the motion-command matcher found.
    struct Recognized {
        uint32_t movement = 0;
        uint32_t special = 0;
    };

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint16_t operator[](size_t i) const { return words_[Slot(i)]; }
    uint16_t back() const { return (*this)[size_ - 1]; }

    // Appends a word; when the history is full the oldest goes.
    void push_back(uint16_t word) {
        const bool repeated = size_ > 0 && back() == word;
        if (size_ < words_.size()) {
            words_[Slot(size_)] = word;
            ++size_;
        } else {
            words_[head_] = word;
            head_ = head_ + 1 == words_.size() ? 0 : head_ + 1;
        }
        steady_ = repeated ? std::min(steady_ + 1, size_) : 1;
    }

    // n copies of the word (at most the history's length).
    void assign(size_t n, uint16_t word) {
        head_ = 0;
        size_ = n < words_.size() ? n : words_.size();
        for (size_t i = 0; i < size_; ++i)
            words_[i] = word;
        steady_ = size_;
    }

    // The newest words are all one word, this many of them.
    size_t SteadyLength() const { return steady_; }

    // The remembered match, when the last `window` words are all the word it was made on and the
    // facing is the same; null otherwise.
    const Recognized* SteadyMatch(size_t window, bool facingLeft) const {
        const bool same =
            remembered_ && steady_ >= window && rememberedWord_ == back() && rememberedFacingLeft_ == facingLeft;
        return same ? &recognized_ : nullptr;
    }
    // Remembers a match made on the last `window` words when they are all one word; forgets any
    // otherwise.
    void RememberMatch(size_t window, bool facingLeft, Recognized recognized) {
        remembered_ = size_ > 0 && steady_ >= window;
        if (!remembered_)
            return;
        rememberedWord_ = back();
        rememberedFacingLeft_ = facingLeft;
        recognized_ = recognized;
    }

    class Iterator {
    public:
        Iterator(const CommandHistory& history, size_t i) : history_(&history), i_(i) {}
        uint16_t operator*() const { return (*history_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i_ != other.i_; }

    private:
        const CommandHistory* history_;
        size_t i_;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, size_); }

private:
    size_t Slot(size_t i) const {
        const size_t slot = head_ + i;
        return slot < words_.size() ? slot : slot - words_.size();
    }

    std::array<uint16_t, kCommandHistoryLength> words_{};
    size_t head_ = 0;
    size_t size_ = 0;
    size_t steady_ = 0;
    bool remembered_ = false;
    bool rememberedFacingLeft_ = false;
    uint16_t rememberedWord_ = 0;
    Recognized recognized_;
};
