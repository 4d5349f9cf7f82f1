/*
 * Polls the host for a stop request and reports progress, both driven by the working code's own
 * calls to stop_requested() rather than by a timer thread. On the owner thread those calls reach
 * heartbeat(), which is throttled by due times. stage() resets the state that print_progress()
 * reads, and finish_stage() prints the final line and clears it.
 */
#include "entry/run_control.h"

#include <cstdio>

#include "entry/console.h"

namespace cv {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kPollInterval{100};
// An in-place line appears once the run has lasted this long, so short runs stay quiet.
constexpr milliseconds kInPlaceDelay{1000};
// A log gets one line per stage and interval.
constexpr milliseconds kLogInterval{3000};

std::string duration_text(double seconds) {
    // Rounding precedes the choice of units, so 59.6 gives "1 min 0 s" and not "60 s"; 3725 gives
    // "1 h 2 min".
    const long long s = static_cast<long long>(seconds + 0.5);
    char buf[64];
    if (s < 60)
        std::snprintf(buf, sizeof buf, "%lld s", s);
    else if (s < 3600)
        std::snprintf(buf, sizeof buf, "%lld min %lld s", s / 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%lld h %lld min", s / 3600, s % 3600 / 60);
    return buf;
}

}  // namespace

RunControl::RunControl(bool (*host_stop)(), bool terminal)
    : host_stop_(host_stop), terminal_(terminal), owner_(std::this_thread::get_id()) {
    started_ = next_poll_ = next_line_ = stage_started_ = Clock::now();
}

RunControl::~RunControl() {
    // Wipes a line left standing when a run ends early, for example by an exception.
    if (std::this_thread::get_id() == owner_) cv::end_progress(false);
}

bool RunControl::heartbeat() {
    const Clock::time_point now = Clock::now();
    // False is enough between polls, because stop_requested() has already tested the flag.
    if (now < next_poll_) return false;
    next_poll_ = now + kPollInterval;
    if (host_stop_ && host_stop_()) request_stop();
    if (show_progress_ && !stage_.empty()) {
        // The terminal delay counts from the start of the run, the log interval from the stage
        // start or the last printed line.
        if (terminal_ ? now - started_ >= kInPlaceDelay : now >= next_line_) print_progress(now, false);
    }
    return stopped();
}

void RunControl::stage(const std::string& name, std::uint64_t total, const std::atomic<std::uint64_t>* done,
                       const std::string& unit) {
    stage_ = name;
    total_ = total;
    done_ = done;
    unit_ = unit;
    printed_ = false;
    stage_started_ = Clock::now();
    next_line_ = stage_started_ + kLogInterval;
}

void RunControl::finish_stage() {
    if (show_progress_ && done_ && (printed_ || final_lines_)) {
        print_progress(Clock::now(), true);
        cv::end_progress(true);
    }
    stage_.clear();
    // The counter belongs to the caller and may go away after the stage, so the pointer is dropped
    // here.
    done_ = nullptr;
}

void RunControl::print_progress(Clock::time_point now, bool last) {
    const double elapsed = std::chrono::duration<double>(now - stage_started_).count();
    std::string text = "Progress: " + stage_;
    if (done_) {
        const std::uint64_t done = done_->load(std::memory_order_relaxed);
        text += ": " + std::to_string(done) + " of " + std::to_string(total_) + " " + unit_;
        if (last) {
            text += " in " + duration_text(elapsed);
        } else if (done > 0 && elapsed > 0) {
            // Both guards keep the rate above zero for the division below. With 200 of 1000 units
            // done in 50 s, the rate is 4.0 and the 800 left take "3 min 20 s".
            const double rate = static_cast<double>(done) / elapsed;
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", rate);
            text += ", " + std::string(buf) + " per second, about " +
                    duration_text(static_cast<double>(total_ - done) / rate) + " left";
        }
    } else {
        text += ": " + duration_text(elapsed);
    }
    cv::progress(text, terminal_);
    printed_ = true;
    next_line_ = now + kLogInterval;
}

}  // namespace cv
