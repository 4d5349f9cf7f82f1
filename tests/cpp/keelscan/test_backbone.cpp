// Differential checks of every computation of the backbone library against truth tables.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include "brute.h"
#include "keelscan/keelscan.h"

using namespace keelscan_test;
using keelscan::KeelScanAPI;

namespace {

// Compares the answers of KeelScanAPI with answers read off the complete list of models, which
// stays affordable because the formulas are small. Each round builds a formula, loads it into a
// handle, creates a detector and then asks for backbones. models_of supplies the reference models
// as bit masks, and backbone_of reduces them to the expected literals; codes 0 and 1 stand for
// satisfiable and unsatisfiable. Literal lists are compared as text, so their order counts and a
// mismatch prints readably.
std::string dimacs_text(const Formula& f) {
    std::ostringstream os;
    os << "p cnf " << f.n << " " << f.clauses.size() << "\n";
    for (const auto& c : f.clauses) {
        for (int32_t l : c) os << l << " ";
        os << "0\n";
    }
    return os.str();
}

std::string text(const std::vector<int32_t>& lits) {
    std::ostringstream os;
    for (int32_t l : lits) os << l << " ";
    return os.str();
}

// The mask is indexed by variable and ignores the sign: a set entry for variable 3 keeps both 3
// and -3. It needs n + 1 entries, index 0 being unused.
std::vector<int32_t> restrict_to(const std::vector<int32_t>& lits, const std::vector<uint8_t>& mask) {
    std::vector<int32_t> out;
    for (int32_t l : lits)
        if (mask[(size_t)std::abs(l)]) out.push_back(l);
    return out;
}

// Bit 1 of a mark admits the positive literal and bit 2 the negative one. Mark 2 on variable 3
// keeps -3 and drops 3; mark 3 keeps either sign and mark 0 neither.
std::vector<int32_t> restrict_to_marks(const std::vector<int32_t>& lits,
                                       const std::vector<uint8_t>& marks) {
    std::vector<int32_t> out;
    for (int32_t l : lits)
        if (marks[(size_t)std::abs(l)] & (l > 0 ? 1 : 2)) out.push_back(l);
    return out;
}

// Every model handed back is a real model of the formula under the assumptions.
void expect_models_valid(const Formula& f, const std::vector<int32_t>& assumptions,
                         const std::vector<std::vector<uint8_t>>& models) {
    for (const auto& m : models) {
        // A failed ASSERT leaves just this helper, not the calling test. Without the size check
        // the indexing below could run past the end.
        ASSERT_EQ(m.size(), (size_t)f.n + 1);
        EXPECT_EQ(m[0], 0);
        uint32_t a = 0;
        for (int32_t v = 1; v <= f.n; ++v) {
            ASSERT_LE(m[(size_t)v], 1);
            // Packs the model into the mask that satisfies and holds read, variable v at bit v -
            // 1: the model {0, 1, 0, 1} becomes binary 101, which is 5. The shift limits n to 32.
            if (m[(size_t)v]) a |= 1u << (v - 1);
        }
        EXPECT_TRUE(satisfies(f.clauses, a)) << "model is not a model of the formula";
        for (int32_t l : assumptions) EXPECT_TRUE(holds(a, l)) << "model violates assumption " << l;
    }
}

}  // namespace

TEST(BackboneDifferential, EveryComputationMatchesTheTruthTable) {
    // The fixed seed makes failures repeatable. Weights, assumptions, masks and marks draw from
    // this same generator, so adding or removing a draw changes the later formulas and the counts
    // checked at the end.
    std::mt19937 rng(20261215);
    const double weights[] = {0.0, 1.0, 4.0};
    int unsat_formulas = 0, unsat_queries = 0, nonempty = 0;
    for (int iter = 0; iter < 1500; ++iter) {
        Formula f = random_formula(rng);
        SCOPED_TRACE(dimacs_text(f));
        KeelScanAPI api;
        api.set_attention_weight(weights[rng() % 3]);
        ASSERT_TRUE(api.load_formula(f.n, f.clauses));
        ASSERT_TRUE(api.create_backbone_detector("rush"));

        const auto all_models = models_of(f, {});
        std::vector<int32_t> out;
        int code = api.compute_backbone(out);
        if (all_models.empty()) {
            ++unsat_formulas;
            EXPECT_EQ(code, 1);
            EXPECT_TRUE(out.empty());
            EXPECT_FALSE(api.is_satisfiable());
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(text(out), text(backbone_of(f.n, all_models)));
            EXPECT_TRUE(api.is_satisfiable());
            if (!out.empty()) ++nonempty;
        }

        // Several queries on one handle, so the session is reused between them.
        for (int q = 0; q < 4; ++q) {
            const auto assumptions = random_assumptions(rng, f.n);
            SCOPED_TRACE("assumptions " + text(assumptions));
            const auto models = models_of(f, assumptions);
            const int want = models.empty() ? 1 : 0;
            if (models.empty()) ++unsat_queries;
            const auto expected = backbone_of(f.n, models);

            std::vector<uint8_t> mask((size_t)f.n + 1, 0), marks((size_t)f.n + 1, 0);
            for (int32_t v = 1; v <= f.n; ++v) {
                // The first query selects each variable, so its masked calls must return the full
                // backbone; later queries leave out about half of them.
                mask[(size_t)v] = q == 0 ? 1 : (uint8_t)(rng() % 2);
                marks[(size_t)v] = (uint8_t)(rng() % 4);
            }

            EXPECT_EQ(api.compute_backbone_with_assumptions(assumptions, out), want);
            EXPECT_EQ(text(out), text(expected));

            // A mask narrows what is reported, not what is decided: the code stays want even if
            // the mask removes the whole backbone.
            EXPECT_EQ(api.compute_backbone_with_assumptions(assumptions, out, &mask), want);
            EXPECT_EQ(text(out), text(restrict_to(expected, mask)));

            EXPECT_EQ(api.compute_backbone_incremental(assumptions, out, &mask), want);
            EXPECT_EQ(text(out), text(restrict_to(expected, mask)));

            std::vector<std::vector<uint8_t>> found;
            EXPECT_EQ(api.compute_backbone_incremental_literals(assumptions, out, marks, &found),
                      want);
            EXPECT_EQ(text(out), text(restrict_to_marks(expected, marks)));
            // Models appear only when the solver met one: proving every candidate needs none.
            if (models.empty()) {
                EXPECT_TRUE(found.empty());
            }
            expect_models_valid(f, assumptions, found);

            // A steered model is still a model of the formula under the assumptions.
            std::vector<int32_t> against;
            for (int32_t v = 1; v <= f.n; ++v)
                if (rng() % 2) against.push_back(rng() % 2 ? v : -v);
            std::vector<uint8_t> sample;
            EXPECT_EQ(api.sample_model(assumptions, against, sample), want);
            if (want == 0) expect_models_valid(f, assumptions, {sample});

            // A completion sees the assumptions among the assigned literals. A model that extends
            // what it sees, supplied, is the answer; declined, or with no such model (the
            // solver's decisions may lead nowhere), the solver finishes on its own.
            for (bool supply : {false, true}) {
                bool asked = false;
                const KeelScanAPI::Completion complete = [&](const std::vector<int32_t>& assigned,
                                                             std::vector<uint8_t>& model) {
                    asked = true;
                    for (int32_t a : assumptions)
                        EXPECT_NE(std::find(assigned.begin(), assigned.end(), a), assigned.end());
                    for (uint32_t m : models) {
                        // The assigned literals can include decisions of the solver, so a model of
                        // the formula may contradict them. The first model that agrees with them
                        // all is taken.
                        if (!std::all_of(assigned.begin(), assigned.end(),
                                         [&](int32_t l) { return holds(m, l); }))
                            continue;
                        if (!supply) return false;
                        // A supplied model has the layout expect_models_valid checks: n + 1
                        // entries, index 0 zero, 1 for a true variable.
                        model.assign((size_t)f.n + 1, 0);
                        for (int32_t v = 1; v <= f.n; ++v) model[(size_t)v] = holds(m, v);
                        return true;
                    }
                    return false;
                };
                EXPECT_EQ(api.sample_model(assumptions, against, sample, &complete), want);
                if (want == 0) {
                    expect_models_valid(f, assumptions, {sample});
                    // In a satisfiable query the completion is asked exactly when there are
                    // literals to steer against; with an empty list the solver answers without it.
                    EXPECT_EQ(asked, !against.empty());
                }
            }
        }
        // Stops at the first failing formula to keep the log short. This also notices failures
        // raised inside helpers.
        if (HasFailure()) break;
    }
    // The generator must reach both answers and nontrivial backbones, or the test proves little.
    EXPECT_GT(unsat_formulas, 20);
    EXPECT_GT(unsat_queries, 200);
    EXPECT_GT(nonempty, 300);
}

TEST(BackboneDifferential, RushAndPrayFindsLargeBackbones) {
    // Chains of implications force many literals at once, which the pray phase must prove
    // together; a few free variables are left for the rush phase to refute.
    std::mt19937 rng(7);
    for (int iter = 0; iter < 200; ++iter) {
        Formula f;
        f.n = 14;
        int32_t forced = rng() % 2 ? 1 : -1;
        f.clauses.push_back({forced});
        for (int32_t v = 2; v <= 10; ++v) {
            int32_t next = rng() % 2 ? v : -v;
            // The clause says that the last forced literal implies next. With forced = 1 and next
            // = -2 it is (-1 or -2), so -2 is forced and becomes the premise of the following
            // link. After the loop variables 1 to 10 are fixed.
            f.clauses.push_back({-forced, next});
            forced = next;
        }
        for (int k = 0; k < 3; ++k) {
            // The offset keeps y different from x: for x = 14 the sum 4 + (0 to 2) modulo 4 gives
            // 0 to 2, so y is 11 to 13. Each such clause rules out 4 of the 16 assignments of
            // variables 11 to 14, so three of them cannot make the formula unsatisfiable.
            int32_t x = 11 + (int32_t)(rng() % 4), y = 11 + (int32_t)((x - 10 + rng() % 3) % 4);
            f.clauses.push_back({rng() % 2 ? x : -x, rng() % 2 ? y : -y});
        }
        SCOPED_TRACE(dimacs_text(f));
        KeelScanAPI api;
        ASSERT_TRUE(api.load_formula(f.n, f.clauses));
        ASSERT_TRUE(api.create_backbone_detector("rushandpray"));
        const auto models = models_of(f, {});
        // The chain gives ten literals, but the extra clauses may add more: (11 or 12) with (11 or
        // -12) forces 11.
        ASSERT_GE(backbone_of(f.n, models).size(), 10u);
        std::vector<int32_t> out;
        ASSERT_EQ(api.compute_backbone(out), 0);
        EXPECT_EQ(text(out), text(backbone_of(f.n, models)));
        EXPECT_EQ(api.compute_backbone_incremental({}, out, nullptr), 0);
        EXPECT_EQ(text(out), text(backbone_of(f.n, models)));
    }
}
