// Models of the formula made before the jobs, so that every job literal is true in several of
// them. A literal that has the same value in every stored model where the job's assumption holds
// is all a job has to look at: any other one is refuted by a real model.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace graphwright {

class CoveragePool {
public:
    // `variables`: the variables the pool stores, each once; a model holds only their values.
    // Room for at most `capacity` models.
    CoveragePool(const std::vector<int32_t>& variables, int32_t n, size_t capacity);

    // While filling, from any number of threads: add() stores a model (n + 1 bytes, 1 for a
    // true variable) of one of two kinds (0 or 1), false when the pool is full; coverage() counts
    // the stored models of a kind where a literal (of a stored variable) is true.
    bool add(const std::vector<uint8_t>& model, int kind);
    uint32_t coverage(int32_t lit, int kind) const;
    bool full() const { return used_.load(std::memory_order_relaxed) >= capacity_; }

    // Ends the filling, on one thread once all writers are done; the rest is read-only.
    void freeze();
    size_t size() const { return models_; }

    // The literals that agree with every stored model where a holds, using at most `limit` of
    // each kind, spread over the pool: bit i of `same` is set when stored variable i has one
    // value in all of them, and `value` holds that value. Returns the number of models used;
    // with 0, every literal counts as agreeing.
    int agreeing(int32_t a, size_t limit, std::vector<uint64_t>& same,
                 std::vector<uint64_t>& value) const;
    // After agreeing(): true when literal f (of a stored variable) agrees.
    bool agrees(int32_t f, const std::vector<uint64_t>& same,
                const std::vector<uint64_t>& value) const {
        const size_t i = static_cast<size_t>(index_[f > 0 ? f : -f]);
        const uint64_t bit = uint64_t{1} << (i & 63);
        return (same[i >> 6] & bit) && ((value[i >> 6] & bit) != 0) == (f > 0);
    }

    // After agreeing(): calls out(f) for every literal f that agrees.
    template <class Out>
    void each_agreeing(const std::vector<uint64_t>& same, const std::vector<uint64_t>& value,
                       Out out) const {
        for (size_t k = 0; k < same.size(); ++k)
            for (uint64_t b = same[k]; b; b &= b - 1) {
                const size_t i = 64 * k + static_cast<size_t>(__builtin_ctzll(b));
                if (i >= variables_.size()) return;
                const int32_t v = variables_[i];
                out(((value[k] >> (i & 63)) & 1) ? v : -v);
            }
    }

private:
    std::vector<int32_t> variables_;
    std::vector<int32_t> index_;  // per variable: its position in variables_, or -1
    size_t words_ = 0;            // per model
    size_t capacity_ = 0;
    // The models, words_ each. Zeroed by calloc, so that the pages of models never written are
    // never touched: a pool sized for the worst case costs nothing where few models are made.
    struct Free {
        void operator()(uint64_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint64_t[], Free> rows_;
    std::vector<uint8_t> kind_;   // per model
    // Per kind: models where each stored variable is true, and models written.
    std::unique_ptr<std::atomic<uint32_t>[]> true_in_[2];
    std::atomic<size_t> written_[2];
    std::atomic<size_t> used_{0};
    // After freeze(): per stored variable, the models where it is true, as bits; and per kind
    // the models of that kind.
    size_t models_ = 0;
    size_t model_words_ = 0;
    std::vector<uint64_t> columns_;
    std::vector<uint64_t> of_kind_[2];
};

}  // namespace graphwright
