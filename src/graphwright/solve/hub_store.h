// Literals that steered models keep having to make false, such as an option that much of a
// kernel configuration hangs on: no stored model has one false together with most job literals,
// and no repair turns it off in a few flips, so each job pays a solver call for it. Such a hub
// keeps, over all models seen where it is false, which variables were true and which false there:
// one lookup then refutes it for every job literal that held in one of them.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace graphwright {

// Shared by the workers. Bits are only ever added: a reader that misses a bit just keeps a
// candidate for the solver.
class HubStore {
public:
    struct Hub {
        explicit Hub(size_t words) : true_in(words), false_in(words) {}
        std::vector<std::atomic<uint64_t>> true_in, false_in;
    };

    // Over variables 1..n and literal codes below `codes`; a literal turns into a hub once
    // `after` candidates of it were refuted by steered models (0: never), up to 16 MB of hubs.
    HubStore(int32_t n, size_t codes, uint32_t after)
        : words_(static_cast<size_t>(std::max(n, 0)) / 64 + 1),
          after_(after),
          max_hubs_(std::max<size_t>(1, (size_t{16} << 20) / (16 * words_))),
          hub_of_(codes),
          count_(codes) {}

    // The hub of a literal code, or null.
    Hub* find(int32_t code) const { return hub_of_[code].load(std::memory_order_acquire); }

    // True when a model added to the hub has literal a true.
    static bool holds(const Hub& h, int32_t a) {
        const uint32_t v = static_cast<uint32_t>(a > 0 ? a : -a);
        const auto& bits = a > 0 ? h.true_in : h.false_in;
        return (bits[v >> 6].load(std::memory_order_relaxed) >> (v & 63)) & 1;
    }

    // Counts a candidate of the code that a steered model refuted. The one call that makes the
    // code a hub gets that hub, to fill; all others get null.
    Hub* count(int32_t code) {
        if (after_ == 0 || count_[code].fetch_add(1, std::memory_order_relaxed) + 1 != after_)
            return nullptr;
        std::lock_guard<std::mutex> lock(mutex_);
        if (hubs_.size() >= max_hubs_) return nullptr;
        hubs_.push_back(std::make_unique<Hub>(words_));
        hub_of_[code].store(hubs_.back().get(), std::memory_order_release);
        return hubs_.back().get();
    }

    // The bits of a model's true variables (a value per variable, index 0 unused), for add().
    void bits_of(const std::vector<uint8_t>& model, std::vector<uint64_t>& bits) const {
        bits.assign(words_, 0);
        for (size_t v = 1; v < model.size() && v < 64 * words_; ++v)
            if (model[v]) bits[v >> 6] |= uint64_t{1} << (v & 63);
    }

    // Adds a model, given by bits_of(), in which the hub's literal is false.
    static void add(Hub& h, const std::vector<uint64_t>& true_bits) {
        for (size_t i = 0; i < true_bits.size(); ++i) {
            or_in(h.true_in[i], true_bits[i]);
            or_in(h.false_in[i], ~true_bits[i]);
        }
    }

    size_t hubs() {
        std::lock_guard<std::mutex> lock(mutex_);
        return hubs_.size();
    }

private:
    // After a few models most words hold all their bits: a read spares the write.
    static void or_in(std::atomic<uint64_t>& word, uint64_t bits) {
        const uint64_t old = word.load(std::memory_order_relaxed);
        if ((old | bits) != old) word.fetch_or(bits, std::memory_order_relaxed);
    }

    const size_t words_;
    const uint32_t after_;
    const size_t max_hubs_;
    std::vector<std::atomic<Hub*>> hub_of_;
    std::vector<std::atomic<uint32_t>> count_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Hub>> hubs_;
};

}  // namespace graphwright
