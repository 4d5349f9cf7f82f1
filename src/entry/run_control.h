// The control of one run: a stop request that every long stage and every worker polls, and the
// progress line. The caller of a run owns it (the R glue, the kestrel program, tests); the
// library below only polls it and names its stages, so it needs no host headers.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace cv {

class RunControl {
public:
    // `host_stop`, when given, is asked on the creating thread (and only there) at most every
    // 100 ms whether the host wants the run stopped: R's user interrupt. `terminal`: the output
    // is a terminal or an interactive session, so the progress line is rewritten in place and
    // shown by default; otherwise (a file or a pipe) it is one line every few seconds.
    explicit RunControl(bool (*host_stop)() = nullptr, bool terminal = false);
    ~RunControl();
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    // Any thread, also a signal handler: only stores a lock-free flag.
    void request_stop() noexcept { stop_.store(true, std::memory_order_relaxed); }
    // Whether a stop was requested, without asking the host.
    bool stopped() const noexcept { return stop_.load(std::memory_order_relaxed); }
    // Any thread. On the creating thread it also asks the host and refreshes the progress line
    // when they are due, so a stage that polls often enough is both stoppable and watched.
    bool stop_requested() {
        if (stop_.load(std::memory_order_relaxed)) return true;
        return (host_stop_ || show_progress_) && std::this_thread::get_id() == owner_ && heartbeat();
    }

    bool terminal() const { return terminal_; }
    // Set by the run from its options before the first stage. With `final_lines`, a counted stage
    // always ends with a line of its final state, even when it was too short to be shown before.
    void show_progress(bool on, bool final_lines) {
        show_progress_ = on;
        final_lines_ = final_lines;
    }
    // Names the stage shown from now on; `total` 0 means unknown, `done` (when given) counts the
    // finished units and may be advanced by any thread. Creating thread only.
    void stage(const std::string& name, std::uint64_t total = 0,
               const std::atomic<std::uint64_t>* done = nullptr, const std::string& unit = "");
    // Prints the line of the current stage now (its last state), then ends it. Creating thread only.
    void finish_stage();

private:
    using Clock = std::chrono::steady_clock;
    bool heartbeat();
    void print_progress(Clock::time_point now, bool last);

    std::atomic<bool> stop_{false};
    bool (*host_stop_)();
    const bool terminal_;
    bool show_progress_ = false;
    bool final_lines_ = false;
    const std::thread::id owner_;
    // Creating thread only.
    std::uint32_t calls_ = 0;
    Clock::time_point started_;
    Clock::time_point next_poll_;
    Clock::time_point next_line_;
    std::string stage_;
    std::string unit_;
    std::uint64_t total_ = 0;
    const std::atomic<std::uint64_t>* done_ = nullptr;
    Clock::time_point stage_started_;
    bool printed_ = false;  // the current stage has shown a line
};

}  // namespace cv
