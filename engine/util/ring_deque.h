#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

// A double-ended queue in one ring of storage: pushes and drops at either end move no elements
// and, once the ring has grown to the largest size the queue reaches, allocate nothing. For
// per-frame queues of small values (a trail's positions) that std::deque would allocate and free
// blocks for as they slide.
template <typename T>
class RingDeque {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return items_.size(); }

    // Makes room for n elements without changing the contents.
    void reserve(size_t n) {
        if (n > items_.size())
            Regrow(n);
    }

    // Checked access: throws std::out_of_range past the contents.
    const T& at(size_t i) const {
        if (i >= size_)
            throw std::out_of_range("RingDeque::at");
        return (*this)[i];
    }
    T& operator[](size_t i) { return items_[Slot(i)]; }
    const T& operator[](size_t i) const { return items_[Slot(i)]; }

    void push_front(const T& value) {
        if (size_ == items_.size())
            Regrow(std::max<size_t>(8, 2 * items_.size()));
        head_ = head_ == 0 ? items_.size() - 1 : head_ - 1;
        items_[head_] = value;
        ++size_;
    }

    void push_back(const T& value) {
        if (size_ == items_.size())
            Regrow(std::max<size_t>(8, 2 * items_.size()));
        items_[Slot(size_)] = value;
        ++size_;
    }

    // Drop up to n elements at an end (fewer when the queue holds fewer).
    void drop_front(size_t n) {
        n = std::min(n, size_);
        head_ = items_.empty() ? 0 : (head_ + n) % items_.size();
        size_ -= n;
    }
    void drop_back(size_t n) { size_ -= std::min(n, size_); }
    void pop_back() { drop_back(1); }

    void clear() {
        head_ = 0;
        size_ = 0;
    }

    void assign(size_t n, const T& value) {
        clear();
        reserve(n);
        for (size_t i = 0; i < n; ++i)
            items_[i] = value;
        size_ = n;
    }

private:
    size_t Slot(size_t i) const { return (head_ + i) % items_.size(); }

    void Regrow(size_t newCapacity) {
        std::vector<T> grown(newCapacity);
        for (size_t i = 0; i < size_; ++i)
            grown[i] = (*this)[i];
        items_.swap(grown);
        head_ = 0;
    }

    std::vector<T> items_;
    size_t head_ = 0;
    size_t size_ = 0;
};
