/*
 * Holds the storage behind clauses and candidate sets. A clause is a sorted, duplicate-free array
 * whose first slot counts its owners, so copies share it and the last one frees it. A candidate
 * set is one byte per literal code plus a member count that insertion, removal and model filtering
 * keep in step. Both cursors use the same forward search; one stops at the end, the other wraps
 * around.
 */
#include <algorithm>
#include <cstring>
#include <new>

#include "keelscan/sat_solver.h"

namespace keelscan {

namespace {

void selection_sort(int* a, long n) {
    for (long i = 0; i + 1 < n; ++i) {
        long best = i;
        for (long j = i + 1; j < n; ++j)
            if (a[j] < a[best]) best = j;
        std::swap(a[i], a[best]);
    }
}

// Quicksort on the middle element; short ranges go to selection sort. Recursing into the
// smaller half keeps the stack depth logarithmic even for adversarial orders.
void sort_codes(int* a, long n) {
    while (n > 15) {
        int pivot = a[n / 2];
        // The scans need no bounds checks: in the first round the pivot element stops both of
        // them, and after a swap the exchanged elements do. Both also stop on values equal to the
        // pivot, which spreads equal codes over both parts.
        long i = -1, j = n;
        for (;;) {
            do ++i; while (a[i] < pivot);
            do --j; while (pivot < a[j]);
            if (i >= j) break;
            std::swap(a[i], a[j]);
        }
        // [0, j] <= pivot <= [j + 1, n), and 0 <= j < n - 1 for a middle pivot
        long left = j + 1;
        if (left < n - left) {
            sort_codes(a, left);
            a += left;
            n -= left;
        } else {
            sort_codes(a + left, n - left);
            n = left;
        }
    }
    selection_sort(a, n);
}

}  // namespace

LitSet::LitSet(const std::vector<int>& codes) {
    if (codes.empty()) return;
    // Slot 0 is the owner count and the codes follow it. An empty clause has returned already, so
    // its data_ stays null.
    data_ = new int[codes.size() + 1];
    data_[0] = 1;
    std::copy(codes.begin(), codes.end(), data_ + 1);
    int* a = data_ + 1;
    long n = (long)codes.size();
    sort_codes(a, n);
    // Sorting put equal codes side by side, so one pass compacts them: 4 4 7 becomes 4 7 with k =
    // 2. The array keeps its full length; size_ marks the used part.
    long k = 0;
    for (long i = 0; i < n; ++i)
        if (k == 0 || a[k - 1] != a[i]) a[k++] = a[i];
    size_ = (size_t)k;
}

LitSet::LitSet(const LitSet& other) : size_(other.size_), data_(other.data_) {
    if (data_) ++data_[0];
}

LitSet::LitSet(LitSet&& other) noexcept : size_(other.size_), data_(other.data_) {
    other.size_ = 0;
    other.data_ = nullptr;
}

LitSet& LitSet::operator=(const LitSet& other) {
    if (this != &other) {
        if (other.data_) ++other.data_[0];
        release();
        size_ = other.size_;
        data_ = other.data_;
    }
    return *this;
}

LitSet& LitSet::operator=(LitSet&& other) noexcept {
    if (this != &other) {
        // The source's reference is taken over, not added, so the count stays the same; clearing
        // the source keeps its destructor from giving that reference back.
        release();
        size_ = other.size_;
        data_ = other.data_;
        other.size_ = 0;
        other.data_ = nullptr;
    }
    return *this;
}

LitSet::~LitSet() { release(); }

void LitSet::release() {
    if (data_ && --data_[0] == 0) delete[] data_;
    data_ = nullptr;
    size_ = 0;
}

void LiteralSet::insert(int code) {
    if (code < 2) return;
    if ((size_t)code >= member_.size()) member_.resize((size_t)code + 1, 0);
    if (!member_[(size_t)code]) {
        member_[(size_t)code] = 1;
        ++count_;
    }
}

void LiteralSet::remove(int code) {
    if (contains(code)) {
        member_[(size_t)code] = 0;
        --count_;
    }
}

void LiteralSet::clear() {
    std::fill(member_.begin(), member_.end(), 0);
    count_ = 0;
}

size_t LiteralSet::next_member(size_t from) const {
    const size_t cap = member_.size();
    const uint8_t* b = member_.data();
    size_t p = from < 2 ? 2 : from;
    // Sparse sets are common (few candidates among many variables): skip empty words.
    while (p < cap && (p & 7) != 0) {
        if (b[p]) return p;
        ++p;
    }
    // Here p is a multiple of 8 or has reached cap. With cap 20 and 17 the sole member, a search
    // from 3 checks bytes 3 to 7 singly, skips the word 8 to 15, and leaves 16 to 19 to the final
    // loop.
    while (p + 8 <= cap) {
        uint64_t w;
        std::memcpy(&w, b + p, sizeof w);
        if (w) break;
        p += 8;
    }
    while (p < cap && !b[p]) ++p;
    return p < cap ? p : cap;
}

void LiteralSet::discard_from_model(const Minisat::vec<Minisat::lbool>& model, int n,
                                    Minisat::vec<Minisat::Lit>& removed) {
    removed.clear();
    if (count_ == 0) return;
    long last = std::min<long>(n, (long)model.size() - 1);
    const size_t cap = member_.size();
    uint64_t gone = 0;
    for (long group = 1; group <= last; group += 4) {
        long stop = std::min(last, group + 3);
        for (long j = group; j <= stop; ++j) {
            int v = Minisat::toInt(model[(int)j]);
            if (v == 2) continue;
            // true at j satisfies the positive literal 2j, false the negative one 2j + 1
            size_t code = (size_t)(2 * j + (v == 1 ? 1 : 0));
            // With variable 3 true the code is 6: if it is a member it goes, and its negation 7 is
            // reported.
            if (code < cap && member_[code]) {
                member_[code] = 0;
                ++gone;
                removed.push(Minisat::toLit((int)(code ^ 1)));
            }
        }
        // count_ still holds the size before the scan, so gone reaches it exactly when the set is
        // empty.
        if (gone >= count_) break;
    }
    count_ -= gone;
}

const_LiteralSetIterator::const_LiteralSetIterator(const LiteralSet& set, size_t position)
    : set_(&set), pos_(position < 2 ? 2 : position) {
    settle();
}

void const_LiteralSetIterator::settle() { pos_ = set_->next_member(pos_); }

const_LiteralSetIterator& const_LiteralSetIterator::operator++() {
    if (pos_ < set_->capacity()) ++pos_;
    settle();
    return *this;
}

const_infinite_LiteralSetIterator::const_infinite_LiteralSetIterator(const LiteralSet& set,
                                                                     size_t position)
    : set_(&set) {
    settle(position);
}

void const_infinite_LiteralSetIterator::settle(size_t from) {
    pos_ = -1;
    if (set_->empty()) return;
    const size_t cap = set_->capacity();
    if (from < 2 || from >= cap) from = 2;
    size_t p = set_->next_member(from);
    // Nothing was found up to the end, so the search starts over: with members 4 and 9 and
    // capacity 12, stepping on from 9 searches from 10, gets 12, then finds 4 from code 2.
    if (p >= cap) p = set_->next_member(2);
    if (p < cap) pos_ = (int)p;
}

const_infinite_LiteralSetIterator& const_infinite_LiteralSetIterator::operator++() {
    settle(pos_ < 0 ? 2 : (size_t)pos_ + 1);
    return *this;
}

void print(std::ostream& os, Minisat::Lit lit) {
    if (Minisat::sign(lit)) os << '-';
    os << Minisat::var(lit);
}

void print(std::ostream& os, const Minisat::vec<Minisat::Lit>& lits) {
    for (Minisat::Lit l : lits) {
        print(os, l);
        os << ' ';
    }
}

}  // namespace keelscan

namespace Minisat {
std::ostream& operator<<(std::ostream& os, Lit lit) {
    keelscan::print(os, lit);
    return os;
}
}  // namespace Minisat
