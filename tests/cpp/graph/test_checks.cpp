#include <gtest/gtest.h>

#include "graphwright/graph/checks.h"

using namespace graphwright;

namespace {

const Json& result(const Json& report, const std::string& id) {
    for (const Json& r : report.find("results")->items())
        if (r.find("id")->text == id) return r;
    throw std::runtime_error("no result " + id);
}

long long violations(const Json& report, const std::string& id) { return result(report, id).find("violations")->as_int(); }

std::vector<std::string> examples(const Json& report, const std::string& id) {
    std::vector<std::string> out;
    for (const Json& e : result(report, id).find("examples")->items()) out.push_back(e.text);
    return out;
}

}  // namespace

TEST(Checks, EmptyGraphsPassWithBitMatrix) {
    CheckInput empty;
    Json r = run_checks(empty);
    EXPECT_TRUE(r.find("passed")->boolean);
    EXPECT_EQ(r.find("method")->text, "bit matrix");
    ASSERT_EQ(r.find("results")->size(), 7u);
    EXPECT_FALSE(result(r, "R-CHK-04").find("applicable")->boolean);
    EXPECT_EQ(result(r, "R-CHK-04").find("passed"), nullptr);
    EXPECT_FALSE(result(r, "R-CHK-05").find("applicable")->boolean);
}

// Every violation kind on a small graph, under both methods with the same result.
TEST(Checks, ViolationsAreFoundAndNamedByBothMethods) {
    CheckInput in;
    in.names = {"a", "b", "c", "", "a"};
    in.requires_ = {{1, 2}, {2, 3}, {1, 6}};  // a -> c missing; a link to vertex 6 is out of range
    in.excludes = {{3, 4}, {4, 3}, {4, 4}};    // b -> c and c # #4: b # #4 missing; #4 excludes itself
    in.fixed_dropped = true;
    in.core = {{2, "b"}, {0, "z"}};
    for (double budget : {2.0, 0.0}) {
        in.max_matrix_memory_gb = budget;
        Json r = run_checks(in);
        EXPECT_EQ(r.find("method")->text, budget > 0 ? "bit matrix" : "sparse");
        EXPECT_FALSE(r.find("passed")->boolean);
        EXPECT_EQ(examples(r, "R-CHK-01"), (std::vector<std::string>{"a -> c missing (via b)"}));
        EXPECT_EQ(examples(r, "R-CHK-02"),
                  (std::vector<std::string>{"b # #4 missing (b -> c)"}));
        EXPECT_EQ(examples(r, "R-CHK-03"), (std::vector<std::string>{"#4 excludes itself"}));
        EXPECT_EQ(examples(r, "R-CHK-04"), (std::vector<std::string>{"core option 'b' is vertex 2"}));
        EXPECT_EQ(examples(r, "R-CHK-07"),
                  (std::vector<std::string>{"requires link 1 6 outside 1..5", "duplicate name 'a'"}));
        EXPECT_EQ(violations(r, "R-CHK-06"), 0);
    }
}

// The checks may hold the lists as bit rows meanwhile: whatever their order, the caller gets
// them back as they were.
TEST(Checks, ListsComeBackAsTheyWere) {
    const Links ordered_requires = {{1, 2}, {1, 3}, {2, 3}, {4, 3}};
    const Links ordered_excludes = {{1, 4}, {2, 4}, {3, 4}};
    const Links unordered_requires = {{2, 3}, {1, 2}, {1, 3}, {1, 3}, {4, 3}};
    const Links reversed_excludes = {{4, 1}, {2, 4}, {3, 4}};
    const std::vector<std::pair<Links, Links>> cases = {{ordered_requires, ordered_excludes},
                                                        {unordered_requires, reversed_excludes}};
    for (const auto& [req, exc] : cases)
        for (double budget : {2.0, 0.0}) {
            CheckInput in;
            in.names = {"a", "b", "c", "d"};
            in.requires_ = req;
            in.excludes = exc;
            in.max_matrix_memory_gb = budget;
            run_checks(in);
            EXPECT_EQ(in.requires_, req);
            EXPECT_EQ(in.excludes, exc);
        }
}

// A graph large enough for the second thread, with faults in both halves of its rows: the
// report must equal that of one thread, examples in the same order.
TEST(Checks, TwoThreadsReportLikeOne) {
    const int32_t n = 1500;  // a chain's closure: 1.1 million arcs
    CheckInput in;
    for (int32_t v = 1; v <= n; ++v) {
        in.names.push_back("o" + std::to_string(v));
        for (int32_t w = v + 1; w <= n; ++w)
            if (!((v == 2 || v == 1400) && w == v + 5)) in.requires_.emplace_back(v, w);
    }
    in.excludes = {{3, 4}, {1450, 1460}};  // an option requires its own conflict, in each half
    const Links requires_ = in.requires_;
    std::string one, two;
    for (int32_t threads : {1, 2}) {
        in.threads = threads;
        const Json report = run_checks(in);
        EXPECT_EQ(violations(report, "R-CHK-01"), 2 * 4);  // a missing v -> v + 5, via each option between
        EXPECT_GT(violations(report, "R-CHK-02"), 0);
        EXPECT_GT(violations(report, "R-CHK-06"), 0);
        (threads == 1 ? one : two) = report.dump();
        EXPECT_EQ(in.requires_, requires_);
    }
    EXPECT_EQ(one, two);
}

TEST(Checks, RequiringTwoConflictingOptions) {
    CheckInput in;
    in.names = {"v", "a", "c", "d"};
    in.requires_ = {{1, 2}, {1, 3}, {4, 3}};
    in.excludes = {{2, 3}, {3, 4}};
    Json r = run_checks(in);
    EXPECT_EQ(examples(r, "R-CHK-06"), (std::vector<std::string>{"v requires a and c, which exclude each other",
                                                                  "d requires c, which excludes d"}));
}

TEST(Checks, ThreeGraphsAndCrossCheck) {
    CheckInput in;
    in.names = {"a", "b", "c"};
    in.excludes = {{1, 2}};
    in.has_atleastone = true;
    in.atleastone = {{2, 3}};  // a # b and b v c: a -> c must be there
    in.has_implied = true;
    in.implied = {{3, 1}};
    Json r = run_checks(in);
    std::vector<std::string> ex = examples(r, "R-CHK-05");
    EXPECT_EQ(ex, (std::vector<std::string>{
                      "a -> c missing (C\xC2\xB7" "A: a # b, b v c)",
                      "cross-check: c -> a is implied under v = false but not in requires"}));
}

TEST(Checks, CountsStayExactBeyondTenExamples) {
    CheckInput in;
    for (int i = 0; i < 30; ++i) in.names.push_back("n" + std::to_string(i));
    for (int i = 1; i <= 15; ++i) in.excludes.emplace_back(i, i);
    in.excludes_from_arcs = true;
    Json r = run_checks(in);
    EXPECT_EQ(violations(r, "R-CHK-03"), 16);
    EXPECT_EQ(examples(r, "R-CHK-03").size(), 10u);
    EXPECT_EQ(examples(r, "R-CHK-03")[0], "the excludes file has an *Arcs section instead of *Edges");
}
