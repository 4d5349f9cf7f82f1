// Name normalisation, collisions, and the merges before and after solving.
#include <gtest/gtest.h>

#include <functional>

#include "helpers.h"

namespace {

using namespace filter_test;
using Clause = std::vector<std::int32_t>;

TEST(Names, Normalisation) {
    struct Case {
        Translator profile;
        bool keep_type_prefix, strip_config;
        std::string name, expected;
    };
    // A prefix is removed once and only from the start, so boolean_tristate_X keeps tristate_X and
    // XCONFIG_A is untouched. A name that is nothing but the prefix stays, as it would become
    // empty. Type prefixes go only under KconfigSampler and before CONFIG_: boolean_CONFIG_A
    // becomes CONFIG_A, then A.
    const std::vector<Case> cases = {
        {Translator::KconfigSampler, false, false, "boolean_FOO", "FOO"},
        {Translator::KconfigSampler, false, false, "tristate_BAR", "BAR"},
        {Translator::KconfigSampler, false, false, "boolean_", "boolean_"},
        {Translator::KconfigSampler, false, false, "tristate_", "tristate_"},
        {Translator::KconfigSampler, false, false, "boolean_tristate_X", "tristate_X"},
        {Translator::KconfigSampler, true, false, "boolean_FOO", "boolean_FOO"},
        {Translator::KMax, false, false, "boolean_FOO", "boolean_FOO"},
        {Translator::Generic, false, true, "CONFIG_A", "A"},
        {Translator::Generic, false, true, "CONFIG_", "CONFIG_"},
        {Translator::Generic, false, false, "CONFIG_A", "CONFIG_A"},
        {Translator::KconfigSampler, false, true, "boolean_CONFIG_A", "A"},
        {Translator::KMax, false, true, "XCONFIG_A", "XCONFIG_A"},
    };
    for (const Case& k : cases) {
        FilterOptions filter;
        filter.keep_type_prefix = k.keep_type_prefix;
        filter.strip_config_prefix = k.strip_config;
        EXPECT_EQ(normalise_name(k.name, filter, k.profile), k.expected) << k.name << " in " << to_string(k.profile);
    }
}

TEST(Names, CollisionsFallBackToRawNames) {
    // "B" matches no rule and is dropped, so it leaves the name to "boolean_B".
    DimacsFormula f = formula_of({"boolean_A", "tristate_A", "boolean_B", "B", "boolean_C"});
    FilterOptions filter;
    Classification c = run(f, Translator::KconfigSampler, filter);
    // Variables 1 and 2 both want "A", so neither gets it and both return to their raw names. The
    // warning counts the contested name once, not the two variables.
    EXPECT_EQ(c.vars[1].output_name, "boolean_A");
    EXPECT_EQ(c.vars[2].output_name, "tristate_A");
    EXPECT_EQ(c.vars[3].output_name, "B");
    EXPECT_EQ(c.vars[5].output_name, "C");
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_EQ(c.warnings.back(),
              "1 names would collide after normalisation (R-FLT-19) and keep their original names: A");

    // An unnamed variable gives way with a trailing "_", again and again if needed; a dropped
    // one never collides.
    std::vector<std::string> names(12);
    // Entry i names variable i + 1, so v12 and v12_ belong to variables 1 and 2, and v4 to
    // variable 3. Variable 12 tries v12, then v12_, and settles on v12__; variable 4 ends at v4_.
    names[0] = "v12";
    names[1] = "v12_";
    names[2] = "v4";
    DimacsFormula g = formula_of(names);
    filter = FilterOptions{};
    // Unnamed variables compete for names only while they are kept, so the default has to be
    // turned off here.
    filter.drop_unnamed = false;
    Classification u = run(g, Translator::Generic, filter);
    EXPECT_EQ(u.vars[1].output_name, "v12");
    EXPECT_EQ(u.vars[2].output_name, "v12_");
    EXPECT_EQ(u.vars[12].output_name, "v12__");
    EXPECT_EQ(u.vars[3].output_name, "v4");
    EXPECT_EQ(u.vars[4].output_name, "v4_");
    EXPECT_EQ(u.vars[5].output_name, "v5");
    // The whole list is searched, so the test does not depend on where this warning stands among
    // others.
    bool found = false;
    for (const std::string& w : u.warnings)
        if (w == "3 names would collide after normalisation (R-FLT-19) and keep their original names: v12, v12_, v4")
            found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(run(g, Translator::Generic).vars[12].output_name, "v12");  // unnamed and dropped
}

// Every assignment of the original variables that satisfies the original clauses extends in
// exactly one way to the added variables, and that way is `expected`.
void expect_defined(const std::vector<Clause>& original, std::int32_t n, const DimacsFormula& merged,
                    const std::function<std::vector<bool>(const std::vector<bool>&)>& expected) {
    // The added variables are those numbered above n. The limit on the next line bounds the double
    // loop to at most 2^16 combinations.
    const std::int32_t added = merged.num_variables - n;
    ASSERT_LE(n + added, 16);
    // Slot 0 of value is unused because literals count from 1. A clause without literals is never
    // satisfied.
    auto satisfied = [](const std::vector<Clause>& clauses, const std::vector<bool>& value) {
        for (const Clause& clause : clauses) {
            bool sat = false;
            for (std::int32_t lit : clause) sat = sat || (lit > 0 ? value[lit] : !value[-lit]);
            if (!sat) return false;
        }
        return true;
    };
    for (std::uint32_t bits = 0; bits < (1u << n); ++bits) {
        std::vector<bool> value(static_cast<std::size_t>(merged.num_variables) + 1, false);
        // Bit v - 1 holds variable v: bits = 5 sets variables 1 and 3.
        for (std::int32_t v = 1; v <= n; ++v) value[v] = (bits >> (v - 1)) & 1u;
        const bool base = satisfied(original, value);
        int extensions = 0;
        // Must be computed before the inner loop overwrites the added slots. want[i] belongs to
        // variable n + 1 + i, so the callback lists its values in the order in which the nodes
        // were added.
        std::vector<bool> want = expected(value);
        for (std::uint32_t ext = 0; ext < (1u << added); ++ext) {
            for (std::int32_t i = 0; i < added; ++i) value[n + 1 + i] = (ext >> i) & 1u;
            if (!satisfied(merged.clauses, value)) continue;
            ++extensions;
            for (std::int32_t i = 0; i < added; ++i) EXPECT_EQ(value[n + 1 + i], want[i]) << "assignment " << bits;
        }
        // One extension per original solution means that merging leaves the number of solutions
        // unchanged; zero for the rest means that no original clause was lost or loosened.
        EXPECT_EQ(extensions, base ? 1 : 0) << "assignment " << bits;
    }
}

TEST(Merges, TristatePairBecomesOneDefinedNode) {
    // X is variable 3 and X_MODULE variable 9, far apart on purpose of the setup: pairs are found
    // by name, not by neighbouring numbers, and list the option first.
    DimacsFormula f = formula_of({"A", "B", "X", "C", "D", "E", "F", "G", "X_MODULE"});
    f.clauses = {{-3, -9}, {1, 3, 9}, {-2, 3}, {4, -5}};
    const std::vector<Clause> original = f.clauses;
    Classification c = run(f, Translator::KConfigReader);
    ASSERT_EQ(c.tristate_pairs, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 9}}));
    // The return value counts the nodes added. The new node takes the next free number, 10.
    EXPECT_EQ(apply_merges(f, c, FilterOptions{}), 1);
    ASSERT_EQ(f.num_variables, 10);
    EXPECT_EQ(f.names[10], "X");
    // The original clauses keep their places 0 to 3, and three more state that 10 is true exactly
    // when 3 or 9 is: the first forces a half when 10 holds, the other two force 10 from either
    // half.
    ASSERT_EQ(f.clauses.size(), original.size() + 3);
    EXPECT_EQ(f.clauses[4], (Clause{-10, 3, 9}));
    EXPECT_EQ(f.clauses[5], (Clause{-3, 10}));
    EXPECT_EQ(f.clauses[6], (Clause{-9, 10}));
    // Slot 0 is unused, so ten variables need eleven entries; the classification has to grow
    // together with the formula.
    ASSERT_EQ(c.vars.size(), 11u);
    const VarInfo& y = c.vars[10];
    EXPECT_EQ(y.var_class, VarClass::OPTION);
    EXPECT_EQ(y.decision, Decision::KEPT);
    EXPECT_EQ(y.rule, "R-FLT-11");
    EXPECT_EQ(y.merge_label, "tristate");
    EXPECT_EQ(y.output_name, "X");
    EXPECT_TRUE(y.defined);
    EXPECT_EQ(y.merged_into, 0);
    // Both halves stay in the formula, where the defining clauses need them, and only their
    // classification points to the new node.
    for (std::int32_t v : {3, 9}) {
        EXPECT_EQ(c.vars[v].decision, Decision::MERGED);
        EXPECT_EQ(c.vars[v].merged_into, 10);
        EXPECT_EQ(c.vars[v].merge_label, "tristate");
        EXPECT_EQ(decision_text(c, v), "merged_into:X");
    }
    // The option half takes over the merge rule, while the module half keeps the rule that
    // recognised it.
    EXPECT_EQ(c.vars[3].rule, "R-FLT-11");
    EXPECT_EQ(c.vars[9].rule, "R3");
    EXPECT_EQ(c.tristate_merged_pairs, 1);
    expect_defined(original, 9, f, [](const std::vector<bool>& v) { return std::vector<bool>{v[3] || v[9]}; });
}

TEST(Merges, NonBooleanOptionAfterTristatesAndWithNormalisedName) {
    // The first three clauses and {3, 4, 5} together make exactly one of P_n, P_1 and P_2 true, so
    // "P_n is false" says the same as "P_1 or P_2 is true".
    DimacsFormula f = formula_of({"CONFIG_FOO", "CONFIG_FOO_MODULE", "CONFIG_P_n", "CONFIG_P_1", "CONFIG_P_2"});
    f.clauses = {{3, 4, 5}, {-3, -4}, {-3, -5}, {-4, -5}, {-2, 1, 3}};
    const std::vector<Clause> original = f.clauses;
    FilterOptions filter;
    filter.strip_config_prefix = true;
    filter.translator = Translator::KConfigReader;
    Classification c = classify(f, filter, ClassifyContext{});
    ASSERT_EQ(c.error, 0);
    EXPECT_EQ(apply_merges(f, c, filter), 2);
    // Tristate pairs get their nodes before non-Boolean options, hence FOO at 6 and P at 7. Both
    // carry the normalised name without CONFIG_.
    EXPECT_EQ(f.names[6], "FOO");
    EXPECT_EQ(f.names[7], "P");
    EXPECT_EQ(c.vars[7].rule, "R-FLT-10");
    EXPECT_EQ(c.vars[7].merge_label, "nonbool");
    // The last two clauses define 7 as the opposite of variable 3 (P_n). The other values need no
    // defining clause of their own.
    EXPECT_EQ(f.clauses.back(), (Clause{7, 3}));
    EXPECT_EQ(f.clauses[f.clauses.size() - 2], (Clause{-7, -3}));
    for (std::int32_t v : {3, 4, 5}) {
        EXPECT_EQ(c.vars[v].decision, Decision::MERGED);
        EXPECT_EQ(c.vars[v].merged_into, 7);
        EXPECT_EQ(c.vars[v].merge_label, "nonbool");
    }
    EXPECT_EQ(c.nonbool_merged_options, 1);
    EXPECT_EQ(c.tristate_merged_pairs, 1);
    expect_defined(original, 5, f,
                   [](const std::vector<bool>& v) { return std::vector<bool>{v[1] || v[2], !v[3]}; });
}

TEST(Merges, LvatCompanionMergesIntoTheNormalisedOption) {
    DimacsFormula f = formula_of({"CONFIG_X", "_X1", "CONFIG_X_m", "CONFIG_Y", "CONFIG_Y_m"});
    f.clauses = {{-3, 1}, {-2, 1, 4}, {-5, 4}};
    const std::vector<Clause> original = f.clauses;
    FilterOptions filter;
    filter.translator = Translator::Lvat;
    filter.strip_config_prefix = true;
    Classification c = classify(f, filter, ClassifyContext{});
    ASSERT_EQ(c.error, 0);
    // Only the two option and companion pairs get nodes. _X1 gets none, although it stands in a
    // clause with both options.
    EXPECT_EQ(apply_merges(f, c, filter), 2);
    EXPECT_EQ(f.names[6], "X");
    EXPECT_EQ(f.names[7], "Y");
    EXPECT_EQ(decision_text(c, 3), "merged_into:X");
    EXPECT_EQ(decision_text(c, 5), "merged_into:Y");
    EXPECT_EQ(c.vars[3].rule, "L3");
    EXPECT_EQ(c.tristate_merged_pairs, 2);
    expect_defined(original, 5, f,
                   [](const std::vector<bool>& v) { return std::vector<bool>{v[1] || v[3], v[4] || v[5]}; });
}

TEST(Merges, ModesAndNameClashes) {
    const std::vector<std::string> names = {"X", "X_MODULE", "P", "P_n", "P_1"};
    // Neither mode asks for one joint node, and non-Boolean values are kept apart, so the call
    // must leave the formula as it was.
    for (TristateMode mode : {TristateMode::Both, TristateMode::Builtin}) {
        DimacsFormula f = formula_of(names);
        FilterOptions filter;
        filter.tristate = mode;
        filter.nonbool = NonBoolMode::Keep;
        Classification c = run(f, Translator::KConfigReader, filter);
        EXPECT_EQ(apply_merges(f, c, filter), 0);
        EXPECT_EQ(f.num_variables, 5);
        EXPECT_TRUE(f.clauses.empty());
    }
    DimacsFormula f = formula_of(names);
    Classification c = run(f, Translator::KConfigReader);
    // The name X is free for the new node because its owner, variable 1, is part of the same
    // merge. P belongs to variable 3, which is no value of the option, so P_n and P_1 are dropped
    // instead.
    EXPECT_EQ(apply_merges(f, c, FilterOptions{}), 1);  // the tristate pair only
    EXPECT_EQ(c.warnings.back(),
              "non-Boolean option 'P' cannot get a node: the name is already used by another variable; its value "
              "variables are dropped. Use --nonbool keep to see them.");
    EXPECT_EQ(c.vars[4].decision, Decision::DROPPED);
    EXPECT_EQ(c.vars[5].decision, Decision::DROPPED);
    EXPECT_EQ(c.nonbool_merged_options, 0);
}

TEST(Merges, AbstractGroupsAfterSolving) {
    DimacsFormula f = formula_of({"A", "A_xor", "B", "B_or", "C_alt", "D", "D_alt", "E_or"});
    Classification c = run(f, Translator::TraVarT);
    // Indexed by variable with slot 0 unused: 1 is core, -1 dead, 0 neither. B and B_or are dead,
    // D and D_alt core.
    std::vector<std::int8_t> status = {0, 0, 0, -1, -1, 0, 1, 1, 0};
    // The pairs list only equivalences among free variables. Dead and core ones need no pair,
    // because equal status already makes them equivalent, which is how B_or finds B and D_alt
    // finds D.
    LateMergeResult r = merge_after_solving(f, c, status, {{2, 1}, {5, 8}});
    EXPECT_EQ(r.merged, 3);
    struct Want {
        std::int32_t var;
        Decision decision;
        std::int32_t target;
    };
    // C_alt and E_or are equivalent, but both have a group suffix, so neither offers a target;
    // they stay with merged_into 0 and become options.
    for (const Want& w : {Want{2, Decision::MERGED, 1}, Want{4, Decision::MERGED, 3}, Want{7, Decision::MERGED, 6},
                          Want{5, Decision::KEPT, 0}, Want{8, Decision::KEPT, 0}}) {
        EXPECT_EQ(c.vars[w.var].decision, w.decision) << w.var;
        EXPECT_EQ(c.vars[w.var].merged_into, w.target) << w.var;
    }
    EXPECT_EQ(c.vars[2].merge_label, "abstract-group");
    EXPECT_EQ(c.vars[5].var_class, VarClass::OPTION);
    EXPECT_EQ(r.kept_group_names, (std::vector<std::string>{"C_alt", "E_or"}));
    EXPECT_EQ(r.warning,
              "2 name(s) ending in _xor/_or/_alt are not equivalent to any feature without such a suffix and are kept "
              "as options (T2): C_alt, E_or");
}

TEST(Merges, AbstractFeaturesAfterSolving) {
    DimacsFormula f = formula_of({"Abs1", "AbsBase", "Dead1", "Abs2", "F", "Abs3"});
    f.converter_header = true;
    for (std::int32_t v : {1, 2, 4, 6}) f.is_abstract[v] = 1;
    FilterOptions filter;
    filter.abstract_features = AbstractMode::Merge;
    // Keeping AbsBase by pattern leaves it in the result, yet it is still abstract and so must not
    // serve as a target.
    filter.keep_patterns = {"^AbsBase$"};
    Classification c = run(f, Translator::Uvl, filter);
    // The class alone cannot decide an abstract feature in this mode; the decision waits for the
    // status and the equivalences.
    ASSERT_EQ(c.vars[1].decision, Decision::PENDING);
    // Variables 1 to 3 are dead, 6 is core, 4 and 5 are free and paired below. Abs1 passes over
    // the dead AbsBase and goes to Dead1; Abs2 goes to its partner F.
    std::vector<std::int8_t> status = {0, -1, -1, -1, 0, 0, 1};
    LateMergeResult r = merge_after_solving(f, c, status, {{4, 5}});
    EXPECT_EQ(r.merged, 2);
    EXPECT_TRUE(r.warning.empty());
    EXPECT_EQ(c.vars[1].merged_into, 3);  // the dead abstract base is skipped
    EXPECT_EQ(c.vars[1].merge_label, "abstract");
    EXPECT_EQ(c.vars[4].merged_into, 5);
    EXPECT_EQ(c.vars[6].decision, Decision::KEPT);  // no core feature to merge into
    EXPECT_EQ(c.vars[6].var_class, VarClass::ABSTRACT);
}

}  // namespace
