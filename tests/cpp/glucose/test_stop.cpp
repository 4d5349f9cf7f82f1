// A long search ends soon after a stop request: from another thread (through the run's control
// or the solver's own interrupt) and on the run's own thread when its host asks to stop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "entry/run_control.h"
#include "formulas.h"
#include "glucose/Solver.h"

using namespace glucose_test;
using Glucose_3_0::Solver;

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point host_deadline;
bool host_asks_to_stop() { return Clock::now() >= host_deadline; }

}  // namespace

TEST(SolverStop, EndsALongSearchPromptly) {
    enum class How { Control, Interrupt, Host };
    // Twelve pigeons in eleven holes keep the search busy far longer than this test waits.
    const Clauses cs = pigeonhole(12, 11);
    for (How how : {How::Control, How::Interrupt, How::Host}) {
        SCOPED_TRACE(static_cast<int>(how));
        cv::RunControl control(how == How::Host ? &host_asks_to_stop : nullptr);
        Solver s;
        load(s, 12 * 11, cs);
        s.setRunControl(&control);
        const Clock::time_point stop_at = Clock::now() + std::chrono::milliseconds(300);
        host_deadline = stop_at;
        std::thread stopper;
        if (how != How::Host)
            stopper = std::thread([&] {
                std::this_thread::sleep_until(stop_at);
                if (how == How::Control)
                    control.request_stop();
                else
                    s.interrupt();
            });
        Minisat::vec<Lit> none;
        const Minisat::lbool status = s.solveLimited(none);
        const Clock::time_point ended = Clock::now();
        if (stopper.joinable()) stopper.join();
        EXPECT_TRUE(status == Minisat::l_Undef);  // cut short: neither answer
        EXPECT_GE(ended, stop_at);
        // A bound for liveness: the solver looks at the request at every 64th decision.
        EXPECT_LT(ended - stop_at, std::chrono::seconds(5));
    }
}
