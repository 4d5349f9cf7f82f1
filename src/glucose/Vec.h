// Growable array used for every solver-internal list. Growth that cannot be
// satisfied raises Glucose_3_0::OutOfMemoryException, which callers turn into
// their failure code.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace Glucose_3_0 {

// Derives from std::bad_alloc so generic "out of memory" handlers see it too.
class OutOfMemoryException : public std::bad_alloc {
public:
    // Returns a string literal, so reporting the failure needs no allocation at a moment when
    // memory has run out.
    const char* what() const noexcept override { return "the SAT solver ran out of memory"; }
};

}  // namespace Glucose_3_0

namespace Minisat {

// Storage is raw memory from malloc or realloc, so elements are built with placement new and
// destroyed by explicit destructor calls.
template <class T>
class vec {
public:
    vec() = default;
    explicit vec(int n) { growTo(n); }
    vec(int n, const T& pad) { growTo(n, pad); }
    vec(const vec& other) { other.copyTo(*this); }
    // The source gives up its buffer and is left empty but usable; otherwise both destructors
    // would free the same block.
    vec(vec&& other) noexcept : data_(other.data_), sz(other.sz), cap(other.cap) {
        other.data_ = nullptr;
        other.sz = other.cap = 0;
    }
    vec& operator=(const vec& other) {
        // copyTo clears its destination first, so self-assignment would destroy the elements
        // before they were read.
        if (this != &other) other.copyTo(*this);
        return *this;
    }
    vec& operator=(vec&& other) noexcept {
        if (this != &other) {
            clear(true);
            data_ = other.data_;
            sz = other.sz;
            cap = other.cap;
            other.data_ = nullptr;
            other.sz = other.cap = 0;
        }
        return *this;
    }
    ~vec() { clear(true); }

    int size() const { return sz; }
    bool empty() const { return sz == 0; }
    int capacity() const { return cap; }
    // Can raise the capacity but not lower it; a smaller request returns at once.
    void capacity(int min_cap) { reserve(min_cap); }

    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + sz; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + sz; }

    // No bounds check: i must lie in 0..size()-1.
    T& operator[](int i) { return data_[i]; }
    const T& operator[](int i) const { return data_[i]; }
    T& last() { return data_[sz - 1]; }
    const T& last() const { return data_[sz - 1]; }

    void push() {
        if (sz == cap) reserve(sz + 1);
        // T() value-initialises, so a plain number starts at 0 rather than at whatever the memory
        // held.
        new (&data_[sz]) T();
        sz++;
    }
    void push(const T& x) {
        if (sz == cap) {
            T copy(x);  // x may live inside this vector
            reserve(sz + 1);
            new (&data_[sz]) T(std::move(copy));
        } else {
            new (&data_[sz]) T(x);
        }
        sz++;
    }
    // Caller guarantees the capacity.
    void push_(const T& x) { new (&data_[sz++]) T(x); }
    // Needs a non-empty vector. The buffer is kept for later pushes.
    void pop() { data_[--sz].~T(); }

    // n is how many elements to drop from the end, not the new size: with 5 elements, shrink(2)
    // leaves 3. It must not exceed size().
    void shrink(int n) {
        for (int i = 0; i < n; i++) data_[--sz].~T();
    }
    void shrink_(int n) { shrink(n); }

    // Lengthens only; a vector that already has n or more elements is left as it is.
    void growTo(int n) {
        if (sz >= n) return;
        reserve(n);
        for (int i = sz; i < n; i++) new (&data_[i]) T();
        sz = n;
    }
    void growTo(int n, const T& pad) {
        if (sz >= n) return;
        reserve(n);
        for (int i = sz; i < n; i++) new (&data_[i]) T(pad);
        sz = n;
    }

    void clear(bool dealloc = false) {
        // Without a buffer sz and cap are already 0, so there is nothing to destroy.
        if (data_ == nullptr) return;
        for (int i = 0; i < sz; i++) data_[i].~T();
        sz = 0;
        if (dealloc) {
            std::free(data_);
            data_ = nullptr;
            cap = 0;
        }
    }

    void copyTo(vec& copy) const {
        // Destroys the old elements but keeps the buffer, so a large enough destination is
        // refilled without a new allocation.
        copy.clear();
        copy.reserve(sz);
        for (int i = 0; i < sz; i++) new (&copy.data_[i]) T(data_[i]);
        copy.sz = sz;
    }
    void moveTo(vec& dest) {
        dest = std::move(*this);
    }

private:
    // Makes room for at least min_cap elements without changing sz. From empty, single pushes give
    // capacities 2, 5, 9, 15.
    void reserve(int min_cap) {
        if (cap >= min_cap) return;
        // Grow by about 1.5x so repeated pushes stay amortised constant.
        long long want = static_cast<long long>(cap) + (cap >> 1) + 2;
        if (want < min_cap) want = min_cap;
        if (want > 0x7fffffffLL || min_cap < 0) throw Glucose_3_0::OutOfMemoryException();
        void* fresh;
        if constexpr (std::is_trivially_copyable<T>::value) {
            // realloc may move the bytes, which is valid only for trivially copyable types. On
            // failure the old block survives and data_ still points to it, so the vector is
            // unchanged.
            fresh = std::realloc(static_cast<void*>(data_), static_cast<size_t>(want) * sizeof(T));
            if (fresh == nullptr) throw Glucose_3_0::OutOfMemoryException();
        } else {
            fresh = std::malloc(static_cast<size_t>(want) * sizeof(T));
            if (fresh == nullptr) throw Glucose_3_0::OutOfMemoryException();
            T* target = static_cast<T*>(fresh);
            // Other types are moved one by one, and each source is destroyed at once because its
            // block is freed as raw memory.
            for (int i = 0; i < sz; i++) {
                new (&target[i]) T(std::move(data_[i]));
                data_[i].~T();
            }
            std::free(data_);
        }
        data_ = static_cast<T*>(fresh);
        cap = static_cast<int>(want);
    }

    // Invariant: 0 <= sz <= cap. Slots below sz hold live objects; those from sz to cap are
    // unconstructed memory.
    T* data_ = nullptr;
    int sz = 0;
    int cap = 0;
};

}  // namespace Minisat
