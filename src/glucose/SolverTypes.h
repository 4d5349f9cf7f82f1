// Basic solver types: variables, literals (code 2v for v, 2v + 1 for -v),
// three-valued truth values, clauses in one region allocator, and watchers.
#pragma once

#include <cstdint>
#include <cstring>

#include "glucose/Vec.h"

namespace Minisat {

// Packs literals, truth values and clauses into plain integers, so that negating a literal flips
// one bit and a clause is named by a 32-bit offset. The allocator appends a header and the
// literals to its arena and returns the offset, which its index operator turns back into a clause.
// An allocation may move the arena, so offsets can be kept across it but clause references cannot.
// To compact, each offset still in use is passed through reloc into a second allocator, whose
// block moveTo then hands back.
typedef int Var;
constexpr Var var_Undef = -1;

// Has no constructor, so a local Lit holds an indeterminate code until x is set. Ordering by code
// puts the two literals of a variable next to each other.
struct Lit {
    int x;
    bool operator==(Lit p) const { return x == p.x; }
    bool operator!=(Lit p) const { return x != p.x; }
    bool operator<(Lit p) const { return x < p.x; }
};

// Variable 3 gives code 6, or 7 when negative; v must not be negative.
inline Lit mkLit(Var v, bool negative = false) {
    Lit p;
    p.x = v + v + static_cast<int>(negative);
    return p;
}
inline Lit operator~(Lit p) {
    Lit q;
    q.x = p.x ^ 1;
    return q;
}
inline Lit operator^(Lit p, bool b) {
    Lit q;
    q.x = p.x ^ static_cast<int>(b);
    return q;
}
inline bool sign(Lit p) { return (p.x & 1) != 0; }
inline Var var(Lit p) { return p.x >> 1; }
inline int toInt(Lit p) { return p.x; }
inline Lit toLit(int code) {
    Lit p;
    p.x = code;
    return p;
}

// Both lie below every real code. Negating lit_Undef gives lit_Error, since -2 ^ 1 is -1, so
// neither may be used as an index.
constexpr Lit lit_Undef = {-2};
constexpr Lit lit_Error = {-1};

// One byte: 0 true, 1 false, 2 (or more) undefined.
class lbool {
public:
    constexpr lbool() : value(2) {}
    explicit constexpr lbool(uint8_t v) : value(v) {}
    explicit constexpr lbool(bool b) : value(b ? 0 : 1) {}

    // All raw values from 2 up compare equal, so 2 matches 3, while 0 and 1 match only themselves.
    bool operator==(lbool b) const {
        return (value >= 2 && b.value >= 2) || (value < 2 && value == b.value);
    }
    bool operator!=(lbool b) const { return !(*this == b); }
    // Flips true and false when b is set; undefined stays undefined.
    lbool operator^(bool b) const { return value >= 2 ? lbool(uint8_t(2)) : lbool(uint8_t(value ^ uint8_t(b))); }
    int toInt() const { return value >= 2 ? 2 : value; }
    uint8_t raw() const { return value; }

private:
    uint8_t value;
};

inline int toInt(lbool l) { return l.toInt(); }
inline lbool toLbool(int v) { return lbool(static_cast<uint8_t>(v)); }

constexpr lbool l_True = lbool(uint8_t(0));
constexpr lbool l_False = lbool(uint8_t(1));
constexpr lbool l_Undef = lbool(uint8_t(2));

}  // namespace Minisat

namespace Glucose_3_0 {

using Minisat::lbool;
using Minisat::Lit;
using Minisat::lit_Error;
using Minisat::lit_Undef;
using Minisat::mkLit;
using Minisat::sign;
using Minisat::toInt;
using Minisat::toLbool;
using Minisat::toLit;
using Minisat::Var;
using Minisat::var;
using Minisat::var_Undef;
using Minisat::vec;
using Minisat::l_False;
using Minisat::l_True;
using Minisat::l_Undef;

// Offset of a clause in the arena, in 32-bit words. Offsets stay below bit 31: a reason with
// that bit set is a shared two-literal clause, the low bits holding its other literal.
typedef uint32_t CRef;
// This value also has the tag bit set, so a test for a shared reason must rule it out first.
constexpr CRef CRef_Undef = 0xffffffffu;
constexpr CRef CRef_BinaryTag = 0x80000000u;
constexpr uint64_t arena_word_limit = 0x7ffffff0ull;

// Layout in the arena: [size][flags | lbd][literals...][activity, learnt clauses only].
class Clause {
public:
    int size() const { return static_cast<int>(sz); }
    bool learnt() const { return learnt_ != 0; }
    unsigned mark() const { return mark_; }
    void mark(unsigned m) { mark_ = m & 3u; }
    bool reloced() const { return reloced_ != 0; }
    // The new offset overwrites the first literal, so it is meaningful only once reloced() is
    // true, and the literals must not be read from the old copy after that.
    CRef relocation() const { return words()[2]; }
    void relocate(CRef to) {
        reloced_ = 1;
        words()[2] = to;
    }
    bool canBeDel() const { return canBeDel_ != 0; }
    void setCanBeDel(bool b) { canBeDel_ = b ? 1u : 0u; }
    unsigned lbd() const { return lbd_; }
    // Clamps to the largest value that the 27-bit field can hold instead of letting high bits drop
    // off.
    void setLBD(unsigned l) { lbd_ = l > 0x7ffffffu ? 0x7ffffffu : l; }

    Lit& operator[](int i) { return lits()[i]; }
    Lit operator[](int i) const { return lits()[i]; }
    Lit* begin() { return lits(); }
    Lit* end() { return lits() + sz; }

    // Valid for learnt clauses only: in others this word lies past the clause, where the next
    // clause's size may be stored. The word has integer type, hence the byte copy.
    float activity() const {
        float f;
        std::memcpy(&f, &words()[2 + sz], sizeof f);
        return f;
    }
    void activity(float f) { std::memcpy(&words()[2 + sz], &f, sizeof f); }

    // Two header words plus the literals: three literals take 5 words, or 6 when learnt.
    static uint32_t wordsFor(int size, bool learnt) { return 2u + static_cast<uint32_t>(size) + (learnt ? 1u : 0u); }

private:
    friend class ClauseAllocator;
    uint32_t* words() { return reinterpret_cast<uint32_t*>(this); }
    const uint32_t* words() const { return reinterpret_cast<const uint32_t*>(this); }
    Lit* lits() { return reinterpret_cast<Lit*>(words() + 2); }
    const Lit* lits() const { return reinterpret_cast<const Lit*>(words() + 2); }

    // The size and the bit fields (2 + 1 + 1 + 1 + 27 bits) fill exactly the two words that lits()
    // skips.
    uint32_t sz;
    uint32_t mark_ : 2;
    uint32_t learnt_ : 1;
    uint32_t reloced_ : 1;
    uint32_t canBeDel_ : 1;
    uint32_t lbd_ : 27;
};

// All clauses of a solver live in one growing block of 32-bit words; freed
// clauses only count as wasted until the next garbage collection.
class ClauseAllocator {
public:
    ClauseAllocator() = default;
    explicit ClauseAllocator(uint32_t start_cap) { reserve(start_cap); }
    ~ClauseAllocator() { std::free(memory); }
    ClauseAllocator(const ClauseAllocator&) = delete;
    ClauseAllocator& operator=(const ClauseAllocator&) = delete;

    template <class Lits>
    CRef alloc(const Lits& ps, bool learnt) {
        int n = ps.size();
        uint32_t need = Clause::wordsFor(n, learnt);
        // Must come before the clause is addressed, because growing may move the block. For the
        // same reason ps must not be a clause of this arena.
        reserve(sz + need);
        CRef r = sz;
        sz += need;
        Clause& c = (*this)[r];
        c.sz = static_cast<uint32_t>(n);
        c.mark_ = 0;
        c.learnt_ = learnt ? 1u : 0u;
        c.reloced_ = 0;
        c.canBeDel_ = 1;
        c.lbd_ = 0;
        for (int i = 0; i < n; i++) c[i] = ps[i];
        if (learnt) c.activity(0.0f);
        return r;
    }

    Clause& operator[](CRef r) { return *reinterpret_cast<Clause*>(memory + r); }
    const Clause& operator[](CRef r) const { return *reinterpret_cast<const Clause*>(memory + r); }

    // Only adds to the wasted count; the words stay readable, and a second call for the same
    // clause would count it twice.
    void free(CRef r) {
        const Clause& c = (*this)[r];
        wasted_ += Clause::wordsFor(c.size(), c.learnt());
    }

    // Copies the clause behind r into `to` once and points r at the copy.
    void reloc(CRef& r, ClauseAllocator& to) {
        Clause& c = (*this)[r];
        if (c.reloced()) {
            r = c.relocation();
            return;
        }
        // Copying comes before marking, so the copy keeps its first literal and a clear reloced
        // flag. Later references to the same clause then take the branch above and share that
        // copy.
        CRef moved = to.allocCopy(c);
        c.relocate(moved);
        r = moved;
    }

    uint32_t size() const { return sz; }
    uint32_t wasted() const { return wasted_; }
    CRef ref(const Clause& c) const { return static_cast<CRef>(reinterpret_cast<const uint32_t*>(&c) - memory); }

    // The target's old block is released first, so it must be a different allocator. This one ends
    // up empty and can be destroyed or reused.
    void moveTo(ClauseAllocator& to) {
        std::free(to.memory);
        to.memory = memory;
        to.sz = sz;
        to.cap = cap;
        to.wasted_ = wasted_;
        memory = nullptr;
        sz = cap = wasted_ = 0;
    }

private:
    CRef allocCopy(const Clause& c) {
        uint32_t need = Clause::wordsFor(c.size(), c.learnt());
        reserve(sz + need);
        CRef r = sz;
        std::memcpy(memory + sz, &c, need * sizeof(uint32_t));
        sz += need;
        return r;
    }

    void reserve(uint64_t min_cap) {
        if (cap >= min_cap) return;
        // CRef_Undef and tagged reasons must stay out of reach.
        if (min_cap >= arena_word_limit) throw OutOfMemoryException();
        // Grows by about half each time: from 1024, a request for 2000 words passes 1544 and
        // settles at 2324.
        uint64_t want = cap < 1024 ? 1024 : cap;
        while (want < min_cap) want += (want >> 1) + 8;
        if (want >= arena_word_limit) want = arena_word_limit;
        void* fresh = std::realloc(memory, static_cast<size_t>(want) * sizeof(uint32_t));
        // A failed realloc leaves the old block intact, and memory is not yet overwritten, so
        // existing clauses survive the exception.
        if (fresh == nullptr) throw OutOfMemoryException();
        memory = static_cast<uint32_t*>(fresh);
        cap = static_cast<uint32_t>(want);
    }

    uint32_t* memory = nullptr;
    uint32_t sz = 0;
    uint32_t cap = 0;
    uint32_t wasted_ = 0;
};

// Holds an offset, so it has to be updated when clauses are relocated.
struct Watcher {
    CRef cref;
    Lit blocker;
};

}  // namespace Glucose_3_0
