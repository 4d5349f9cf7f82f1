// The progress line of a run: in place on a terminal once the run has lasted a second, wiped by
// other output and redrawn; whole lines every few seconds elsewhere; a final count on request.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "entry/console.h"
#include "entry/run_control.h"

namespace {

// Polls the control as a stage does for `duration`, advancing the counter as it goes.
void poll_for(cv::RunControl& control, std::atomic<std::uint64_t>& done, std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        done.fetch_add(1);
        control.stop_requested();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

TEST(Progress, InPlaceOnATerminal) {
    std::atomic<std::uint64_t> done{0};
    testing::internal::CaptureStdout();
    {
        cv::RunControl control(nullptr, true);
        control.show_progress(true, false);
        control.stage("main loop", 100000, &done, "variables");
        poll_for(control, done, std::chrono::milliseconds(700));
        EXPECT_TRUE(control.terminal());
        const std::string quiet_first_second = testing::internal::GetCapturedStdout();
        EXPECT_EQ(quiet_first_second, "");
        testing::internal::CaptureStdout();
        poll_for(control, done, std::chrono::milliseconds(600));
        cv::out() << "other text\n";  // wipes the line; the next update draws it again
        poll_for(control, done, std::chrono::milliseconds(300));
        control.finish_stage();
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.compare(0, 22, "\rProgress: main loop: "), 0) << printed;
    EXPECT_NE(printed.find(" of 100000 variables, "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" per second, about "), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\n'), printed.find("\rother text\n") + 11) << printed;  // wiped with blanks
    const std::string tail = printed.substr(printed.rfind('\r'));
    EXPECT_EQ(tail.compare(0, 22, "\rProgress: main loop: "), 0) << printed;
    EXPECT_NE(tail.find(" of 100000 variables in "), std::string::npos) << printed;
    EXPECT_EQ(tail.back(), '\n');
}

TEST(Progress, LinesInALogAndTheFinalCountOnRequest) {
    std::atomic<std::uint64_t> done{0};
    testing::internal::CaptureStdout();
    {
        cv::RunControl control(nullptr, false);
        control.show_progress(true, true);
        control.stage("main loop", 7, &done, "variables");
        poll_for(control, done, std::chrono::milliseconds(200));  // too short for a log line
        done.store(7);
        control.finish_stage();
        control.stage("global backbone");
        poll_for(control, done, std::chrono::milliseconds(3300));
        control.finish_stage();  // an uncounted stage has no final line
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Progress: main loop: 7 of 7 variables in 0 s\nProgress: global backbone: 3 s\n");
}
