// A stop request ends the global backbone and the main loop soon, also in the middle of a long
// solver call, whether it comes from another thread or from the host polled on the run's thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "brute_force.h"
#include "entry/run_control.h"
#include "graphwright/dimacs.h"
#include "graphwright/solve/build_graphs.h"
#include "graphwright/solve/global_backbone.h"

using solve_test::Clauses;

namespace {

using Clock = std::chrono::steady_clock;

// Thirteen pigeons in twelve holes, every clause weakened by variable 1: satisfiable, but proving
// that 1 is core (a global backbone) or forced by a pigeon's place (a main-loop job) means
// refuting the pigeonhole formula, which keeps the solver busy far longer than the test waits.
Clauses hard_formula(int& n) {
    const int pigeons = 13, holes = 12;
    auto x = [&](int p, int h) { return 2 + p * holes + h; };
    Clauses cs;
    for (int p = 0; p < pigeons; ++p) {
        std::vector<int32_t> c{1};
        for (int h = 0; h < holes; ++h) c.push_back(x(p, h));
        cs.push_back(c);
    }
    for (int h = 0; h < holes; ++h)
        for (int p = 0; p < pigeons; ++p)
            for (int q = p + 1; q < pigeons; ++q) cs.push_back({1, -x(p, h), -x(q, h)});
    n = 1 + pigeons * holes;
    return cs;
}

Clock::time_point host_deadline;
bool host_asks_to_stop() { return Clock::now() >= host_deadline; }

// Runs `body` under a control that is asked to stop 300 ms after the start, from another thread
// or by its host; returns how long the body went on after that.
template <typename Body>
Clock::duration stopped_after(bool by_host, Body body) {
    cv::RunControl control(by_host ? &host_asks_to_stop : nullptr);
    const Clock::time_point stop_at = Clock::now() + std::chrono::milliseconds(300);
    host_deadline = stop_at;
    std::thread stopper;
    if (!by_host)
        stopper = std::thread([&] {
            std::this_thread::sleep_until(stop_at);
            control.request_stop();
        });
    body(control);
    const Clock::time_point ended = Clock::now();
    if (stopper.joinable()) stopper.join();
    EXPECT_TRUE(control.stopped());
    return ended - stop_at;
}

}  // namespace

TEST(StopRequest, EndsTheGlobalBackbone) {
    int n = 0;
    const Clauses clauses = hard_formula(n);
    const graphwright::DimacsFormula hard = solve_test::formula_of(n, clauses, "hard.dimacs");
    for (bool by_host : {false, true}) {
        SCOPED_TRACE(by_host ? "host" : "other thread");
        graphwright::GlobalBackbone bb;
        std::string error;
        int32_t code = -1;
        const Clock::duration late = stopped_after(by_host, [&](cv::RunControl& control) {
            code = graphwright::compute_global_backbone(hard, "one", bb, error, &control);
        });
        EXPECT_EQ(code, 130) << error;
        EXPECT_FALSE(bb.satisfiable);
        // A bound for liveness, not a measurement.
        EXPECT_LT(late, std::chrono::seconds(5));
    }
}

TEST(StopRequest, EndsTheMainLoopAtOneAndTwoThreads) {
    int n = 0;
    const Clauses clauses = hard_formula(n);
    const graphwright::DimacsFormula hard = solve_test::formula_of(n, clauses, "hard.dimacs");
    graphwright::GlobalBackbone none;  // given, not computed: that alone would take too long
    none.satisfiable = true;
    none.value.assign(static_cast<size_t>(n) + 1, 0);
    std::vector<int32_t> queried;
    for (int v = 1; v <= n; ++v) queried.push_back(v);
    struct Case {
        int threads;
        bool mig, by_host;
    } cases[] = {{1, true, false}, {1, true, true}, {2, true, false}, {2, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, mig " + std::to_string(c.mig) + ", host " +
                     std::to_string(c.by_host));
        graphwright::GraphBuildResult r;
        const Clock::duration late = stopped_after(c.by_host, [&](cv::RunControl& control) {
            graphwright::GraphBuildOptions o;
            o.threads = c.threads;
            o.mig = c.mig;
            o.control = &control;
            r = graphwright::build_graphs(hard, none, queried, o);
        });
        EXPECT_EQ(r.status, 130) << r.message;
        EXPECT_TRUE(r.requires.empty() && r.excludes.empty());
        EXPECT_LT(late, std::chrono::seconds(5));
    }
}
