/*
 * Stores models as rows of bits, one bit per stored variable, and finds which variables keep one
 * value across models where a given literal holds. Filling is lock-free: each writer claims its
 * own row from a shared counter, and per-kind counters let coverage() be read meanwhile. freeze()
 * then transposes the rows into one bit column per variable. agreeing() picks models from a column
 * and compares their rows, so it needs freeze() first.
 */
#include "graphwright/solve/coverage.h"

#include <new>

namespace graphwright {

CoveragePool::CoveragePool(const std::vector<int32_t>& variables, int32_t n, size_t capacity)
    : variables_(variables),
      index_(static_cast<size_t>(n < 0 ? 0 : n) + 1, -1),
      words_((variables.size() + 63) / 64),
      capacity_(capacity),
      rows_(static_cast<uint64_t*>(std::calloc(std::max<size_t>(capacity * words_, 1), sizeof(uint64_t)))),
      kind_(capacity, 0) {
    // The size is at least one word because calloc may return null for zero bytes; null here
    // therefore means out of memory.
    if (!rows_) throw std::bad_alloc();
    for (auto& t : true_in_) t.reset(new std::atomic<uint32_t>[variables.size()]);
    for (size_t i = 0; i < variables_.size(); ++i) {
        index_[variables_[i]] = static_cast<int32_t>(i);
        // Before C++20 a default-constructed atomic has no defined value, so the counters are set
        // explicitly.
        for (auto& t : true_in_) t[i].store(0, std::memory_order_relaxed);
    }
    for (auto& w : written_) w.store(0, std::memory_order_relaxed);
}

bool CoveragePool::add(const std::vector<uint8_t>& model, int kind) {
    // The claimed row belongs to this call alone, so its words need no atomics. Failed calls still
    // raise used_ past capacity_.
    const size_t row = used_.fetch_add(1, std::memory_order_relaxed);
    if (row >= capacity_) return false;
    uint64_t* out = &rows_[row * words_];
    for (size_t i = 0; i < variables_.size(); ++i) {
        const size_t v = static_cast<size_t>(variables_[i]);
        if (v < model.size() && model[v]) {
            out[i >> 6] |= uint64_t{1} << (i & 63);
            true_in_[kind][i].fetch_add(1, std::memory_order_relaxed);
        }
    }
    kind_[row] = static_cast<uint8_t>(kind);
    // Comes after the true_in_ increments: a reader that sees this model in written_ also sees its
    // true literals, so coverage() cannot overstate a false literal's count.
    written_[kind].fetch_add(1, std::memory_order_release);
    return true;
}

uint32_t CoveragePool::coverage(int32_t lit, int kind) const {
    const size_t i = static_cast<size_t>(index_[lit > 0 ? lit : -lit]);
    const size_t total = written_[kind].load(std::memory_order_acquire);
    const uint32_t t = true_in_[kind][i].load(std::memory_order_relaxed);
    if (lit > 0) return t;
    // A model being stored may count as true already but not yet as written.
    return t >= total ? 0 : static_cast<uint32_t>(total - t);
}

void CoveragePool::freeze() {
    models_ = std::min(used_.load(std::memory_order_acquire), capacity_);
    model_words_ = (models_ + 63) / 64;
    columns_.assign(variables_.size() * model_words_, 0);
    for (auto& k : of_kind_) k.assign(model_words_, 0);
    for (size_t r = 0; r < models_; ++r) {
        const uint64_t bit = uint64_t{1} << (r & 63);
        // Model 70, for example, is bit 6 of word 1.
        of_kind_[kind_[r]][r >> 6] |= bit;
        const uint64_t* row = &rows_[r * words_];
        for (size_t w = 0; w < words_; ++w)
            for (uint64_t x = row[w]; x; x &= x - 1)
                columns_[(64 * w + static_cast<size_t>(__builtin_ctzll(x))) * model_words_ + (r >> 6)] |= bit;
    }
}

int CoveragePool::agreeing(int32_t a, size_t limit, std::vector<uint64_t>& same,
                           std::vector<uint64_t>& value) const {
    same.assign(words_, ~uint64_t{0});
    value.assign(words_, 0);
    if (models_ == 0) return 0;
    const uint64_t* column = &columns_[static_cast<size_t>(index_[a > 0 ? a : -a]) * model_words_];
    const uint64_t flip = a > 0 ? 0 : ~uint64_t{0};
    int used = 0;
    // Up to `limit` models of each kind where a holds, every k-th one so that they come from
    // all parts of the pool. `same`: no model so far disagrees with the first one, in `value`.
    for (int kind : {0, 1}) {
        const uint32_t with_a = coverage(a, kind);
        if (with_a == 0) continue;
        // Rounded up to stay within the limit: 10 models with limit 4 give step 3, taking models
        // 0, 3, 6 and 9.
        const size_t step = (with_a + limit - 1) / limit;
        size_t seen = 0;
        for (size_t w = 0; w < model_words_; ++w) {
            // For a negative literal the flip also sets bits past the last model; the kind mask
            // clears them.
            for (uint64_t x = (column[w] ^ flip) & of_kind_[kind][w]; x; x &= x - 1) {
                if (seen++ % step != 0) continue;
                const size_t r = 64 * w + static_cast<size_t>(__builtin_ctzll(x));
                const uint64_t* row = &rows_[r * words_];
                if (used++ == 0) {
                    std::copy(row, row + words_, value.begin());
                    continue;
                }
                for (size_t k = 0; k < words_; ++k) same[k] &= ~(row[k] ^ value[k]);
            }
        }
    }
    return used;
}

}  // namespace graphwright
