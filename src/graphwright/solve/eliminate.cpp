#include "graphwright/solve/eliminate.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace graphwright {

namespace {

// Resolving a variable with more pairs than this costs more than it saves.
constexpr uint64_t kMaxPairs = 4096;
// Resolvents longer than this are not worth a variable.
constexpr size_t kMaxResolvent = 64;
constexpr int kPasses = 3;
// A variable is resolved away when that adds at most this many clauses: every solver call then
// assigns fewer variables, which pays for a few more clauses (measured on Linux).
constexpr size_t kGrowth = 16;

inline size_t code(int32_t lit) {
    return lit > 0 ? 2 * static_cast<size_t>(lit) : 2 * static_cast<size_t>(-lit) + 1;
}

// The clauses live in one array, each a range of it, so that resolving reads them in place
// instead of following a pointer per clause; resolvents are appended behind them.
class Eliminator {
public:
    Eliminator(int32_t n, const std::vector<int8_t>& values, size_t clauses, size_t literals)
        : n_(n), values_(values) {
        occ_.resize(2 * static_cast<size_t>(n) + 2);
        mark_.assign(2 * static_cast<size_t>(n) + 2, 0);
        changed_.assign(static_cast<size_t>(n) + 1, 1);
        lits_.reserve(literals);
        start_.reserve(clauses + 1);
        dead_.reserve(clauses);
        start_.push_back(0);
    }

    // Adds a clause simplified by the fixed values, without duplicates and tautologies.
    void add_input(const std::vector<int32_t>& clause) {
        ++stamp_;
        buf_.clear();
        for (int32_t e : clause) {
            const int32_t v = std::abs(e);
            if (v < 1 || v > n_) continue;
            const int8_t fixed = values_[v];
            if (fixed != 0) {
                if ((e > 0) == (fixed > 0)) return;  // satisfied
                continue;                             // false
            }
            if (mark_[code(-e)] == stamp_) return;  // tautology
            if (mark_[code(e)] == stamp_) continue;
            mark_[code(e)] = stamp_;
            buf_.push_back(e);
        }
        add(buf_.data(), buf_.size());
    }

    void run(const std::vector<uint8_t>& keep) {
        std::vector<int32_t> order;
        for (int32_t v = 1; v <= n_; ++v)
            if (!keep[v] && values_[v] == 0) order.push_back(v);
        std::vector<uint64_t> cost(static_cast<size_t>(n_) + 1, 0);
        for (int pass = 0; pass < kPasses && !order.empty(); ++pass) {
            for (int32_t v : order) cost[v] = static_cast<uint64_t>(occ_[code(v)].size()) * occ_[code(-v)].size();
            std::stable_sort(order.begin(), order.end(),
                             [&](int32_t a, int32_t b) { return cost[a] < cost[b]; });
            std::vector<int32_t> left;
            // A variable none of whose clauses changed since it failed would fail again.
            for (int32_t v : order)
                if (!changed_[v] || !try_eliminate(v)) left.push_back(v);
            if (left.size() == order.size()) break;
            order.swap(left);
        }
    }

    std::vector<std::vector<int32_t>> take_clauses() {
        std::vector<std::vector<int32_t>> out;
        size_t alive = 0;
        for (size_t i = 0; i < dead_.size(); ++i) alive += !dead_[i];
        out.reserve(alive);
        for (size_t i = 0; i < dead_.size(); ++i)
            if (!dead_[i])
                out.emplace_back(lits_.begin() + std::ptrdiff_t(start_[i]),
                                 lits_.begin() + std::ptrdiff_t(start_[i + 1]));
        return out;
    }

    int32_t eliminated = 0;

private:
    void add(const int32_t* lits, size_t size) {
        const int32_t index = static_cast<int32_t>(dead_.size());
        lits_.insert(lits_.end(), lits, lits + size);
        start_.push_back(lits_.size());
        dead_.push_back(0);
        for (size_t k = 0; k < size; ++k) occ_[code(lits[k])].push_back(index);
    }

    // Drops dead clauses from the occurrence list of literal code c.
    std::vector<int32_t>& live(size_t c) {
        auto& list = occ_[c];
        list.erase(std::remove_if(list.begin(), list.end(), [&](int32_t i) { return dead_[i] != 0; }),
                   list.end());
        return list;
    }

    // Marks the literals of clause p (holding v) but v, for resolving it with several clauses.
    void mark(int32_t v, int32_t p) {
        ++stamp_;
        head_.clear();
        for (size_t k = start_[p]; k < start_[p + 1]; ++k) {
            const int32_t e = lits_[k];
            if (e != v) {
                mark_[code(e)] = stamp_;
                head_.push_back(e);
            }
        }
    }

    // Resolvent of the marked clause and clause q (holding -v) into buf_; false if tautological.
    bool resolve(int32_t v, int32_t q) {
        buf_.assign(head_.begin(), head_.end());
        for (size_t k = start_[q]; k < start_[q + 1]; ++k) {
            const int32_t e = lits_[k];
            if (e == -v) continue;
            if (mark_[code(-e)] == stamp_) return false;
            if (mark_[code(e)] == stamp_) continue;
            buf_.push_back(e);
        }
        return true;
    }

    // The clause dies: its variables have one clause less.
    void remove(int32_t i) {
        dead_[i] = 1;
        for (size_t k = start_[i]; k < start_[i + 1]; ++k) changed_[std::abs(lits_[k])] = 1;
    }

    bool try_eliminate(int32_t v) {
        changed_[v] = 0;
        std::vector<int32_t>& pos = live(code(v));
        std::vector<int32_t>& neg = live(code(-v));
        if (pos.empty() || neg.empty()) {
            // Pure or absent: its clauses can always be satisfied by v alone.
            for (int32_t i : pos) remove(i);
            for (int32_t i : neg) remove(i);
            pos.clear();
            neg.clear();
            ++eliminated;
            return true;
        }
        if (static_cast<uint64_t>(pos.size()) * neg.size() > kMaxPairs) return false;
        const size_t limit = pos.size() + neg.size() + kGrowth;
        resolvent_lits_.clear();
        resolvent_end_.clear();
        for (int32_t i : pos) {
            mark(v, i);
            for (int32_t j : neg) {
                if (!resolve(v, j)) continue;
                if (buf_.size() > kMaxResolvent || resolvent_end_.size() >= limit) return false;
                resolvent_lits_.insert(resolvent_lits_.end(), buf_.begin(), buf_.end());
                resolvent_end_.push_back(resolvent_lits_.size());
            }
        }
        for (int32_t i : pos) remove(i);
        for (int32_t i : neg) remove(i);
        pos.clear();
        neg.clear();
        size_t from = 0;
        for (size_t end : resolvent_end_) {
            add(resolvent_lits_.data() + from, end - from);
            from = end;
        }
        ++eliminated;
        return true;
    }

    int32_t n_;
    const std::vector<int8_t>& values_;
    std::vector<int32_t> lits_;   // every clause's literals, one after the other
    std::vector<size_t> start_;   // clause i is lits_[start_[i], start_[i + 1])
    std::vector<uint8_t> dead_;
    std::vector<uint8_t> changed_;  // per variable: a clause of it came or went since its last try
    std::vector<std::vector<int32_t>> occ_;
    std::vector<uint64_t> mark_;
    uint64_t stamp_ = 0;
    std::vector<int32_t> buf_;
    std::vector<int32_t> head_;  // the marked clause's literals but the resolved variable
    std::vector<int32_t> resolvent_lits_;
    std::vector<size_t> resolvent_end_;
};

}  // namespace

EliminationResult eliminate_variables(int32_t n, const std::vector<std::vector<int32_t>>& clauses,
                                      const std::vector<int8_t>& values,
                                      const std::vector<uint8_t>& keep) {
    EliminationResult result;
    if (n < 0) n = 0;
    bool any = false;
    for (int32_t v = 1; v <= n && !any; ++v) any = !keep[v] && values[v] == 0;
    if (!any) {
        // Nothing to resolve away: skip the occurrence lists, which would double the memory.
        result.clauses.reserve(clauses.size() + static_cast<size_t>(n));
        result.clauses.insert(result.clauses.end(), clauses.begin(), clauses.end());
    } else {
        size_t literals = 0;
        for (const auto& c : clauses) literals += c.size();
        Eliminator e(n, values, clauses.size(), literals);
        for (const auto& c : clauses) e.add_input(c);
        e.run(keep);
        result.eliminated = e.eliminated;
        result.clauses = e.take_clauses();
    }
    for (int32_t v = 1; v <= n; ++v)
        if (values[v] != 0) result.clauses.push_back({values[v] > 0 ? v : -v});
    return result;
}

}  // namespace graphwright
