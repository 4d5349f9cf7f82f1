/*
 * Checks how constraints and feature groups are turned into clauses, both against exact clause
 * lists and by trying every assignment. Constraints come from the parser, from hand-built trees or
 * from a random generator, and are converted in one of two modes: straightforward, which
 * distributes, and Tseitin, which adds a variable per operator. Variable v is bit v - 1 of an
 * assignment throughout. The exact lists also fix the order of clauses and literals, so a change
 * that only reorders them fails here.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "treeflat/cnf_encoder.h"
#include "uvl_test_util.h"

namespace {

using Node = std::shared_ptr<ASTNode>;

// These helpers build nodes without the parser, so a test can also make trees with an unknown
// feature name or one that breaks a converter's precondition.
Node lit(const std::string& n) { return std::make_shared<ASTNode>(n); }
Node op(ASTOperation o, Node a) { return std::make_shared<ASTNode>(o, a); }
Node op(ASTOperation o, Node a, Node b) { return std::make_shared<ASTNode>(o, a, b); }

// Variables of the features "A", "B", "X", "D", "E" are 1..5; fresh ones follow.
struct Vars {
    // The numbers follow the order in which parse_constraint declares the features.
    std::map<std::string, int32_t> fixed{{"A", 1}, {"B", 2}, {"X", 3}, {"D", 4}, {"E", 5}};
    // Auxiliary variables start right after the five features; a fresh Vars per case makes the
    // first one 6 again.
    int32_t next = 6;
    // Both callbacks capture this, so a Vars must stay where it was created: a copy would still
    // use the map and counter of the original.
    GetVar get = [this](const std::string& n) {
        auto it = fixed.find(n);
        if (it == fixed.end()) throw std::runtime_error("Constraint references undefined feature: " + n);
        return it->second;
    };
    NewAux aux = [this]() { return next++; };
};

// Returns a shared pointer to the expression, which stays alive after the build result is gone.
// Failing to parse throws with the builder's message instead of returning null.
Node parse_constraint(const std::string& text) {
    auto b = uvltest::build("features\n    A\n        optional\n            B\n            X\n            D\n            E\n"
                            "constraints\n    " + text + "\n");
    if (!b->model || b->model->constraints.empty()) throw std::runtime_error("no constraint: " + b->error);
    return b->model->constraints[0]->expression;
}

// The reference for the brute-force test, independent of the clause code. Literals must be single
// letters from 'a' on, where 'a' is bit 0, and only the operators that random_tree makes are
// valid. The second child is read only in the binary cases, since NOT has none.
bool eval(const ASTNode& n, uint32_t assignment) {
    if (n.kind == ASTNodeKind::LITERAL) return assignment >> (n.value[0] - 'a') & 1;
    bool a = eval(*n.children[0], assignment);
    switch (n.operation) {
        case ASTOperation::NOT: return !a;
        case ASTOperation::AND: return a && eval(*n.children[1], assignment);
        case ASTOperation::OR: return a || eval(*n.children[1], assignment);
        case ASTOperation::IMPLIES: return !a || eval(*n.children[1], assignment);
        // Equivalence is the one operator left, so any other operation reaching this point would
        // be judged wrongly.
        default: return a == eval(*n.children[1], assignment);
    }
}

// Each clause needs one literal whose sign matches its bit: with assignment 2 (binary 10),
// variable 1 is false and 2 is true, so {-1} and {2} hold. An empty clause never holds, and an
// empty list always does.
bool satisfies(const ClauseList& clauses, uint64_t assignment) {
    for (const auto& c : clauses) {
        bool sat = false;
        for (int32_t l : c) sat = sat || (((assignment >> (std::abs(l) - 1)) & 1) == (l > 0 ? 1u : 0u));
        if (!sat) return false;
    }
    return true;
}

// A leaf comes at depth 0 or with a chance of one in four, which bounds the tree at depth levels
// of operators.
Node random_tree(std::mt19937& rng, int depth) {
    if (depth == 0 || rng() % 4 == 0) return lit(std::string(1, static_cast<char>('a' + rng() % 4)));
    // Relies on the first five values of the enum being the Boolean operators; arithmetic or
    // comparison operators among them would break eval.
    auto o = static_cast<ASTOperation>(rng() % 5);
    if (o == ASTOperation::NOT) return op(o, random_tree(rng, depth - 1));
    // The compiler may choose which subtree draws from the generator first, so the printed tree,
    // not the seed, identifies a failing case.
    return op(o, random_tree(rng, depth - 1), random_tree(rng, depth - 1));
}

}  // namespace

// Distribution pairs each clause of the left side with each of the right: (A & B) | (X & D) gives
// {1, 3}, {1, 4}, {2, 3} and {2, 4}. Equivalence is expanded as both true or both false, and the
// resulting tautologies such as {1, -1} are kept.
TEST(ConstraintClauses, StraightforwardCases) {
    const std::pair<const char*, ClauseList> cases[] = {
        {"A => B", {{-1, 2}}},
        {"!(A & B)", {{-1, -2}}},
        {"A | (B & X)", {{1, 2}, {1, 3}}},
        {"(A & B) | (X & D)", {{1, 3}, {1, 4}, {2, 3}, {2, 4}}},
        {"A <=> B", {{1, -1}, {1, -2}, {2, -1}, {2, -2}}},
        {"A => A", {{-1, 1}}},
        {"!!A", {{1}}},
        {"!(A => B)", {{1}, {-2}}},
        {"!(A <=> B)", {{1, -1}, {1, 2}, {-2, -1}, {-2, 2}}},
    };
    for (const auto& [text, expected] : cases) {
        Vars v;
        EXPECT_EQ(parse_constraint(text)->get_clauses(v.get, v.aux, CNFMode::STRAIGHTFORWARD), expected) << text;
        EXPECT_EQ(v.next, 6) << "no auxiliary variable in straightforward mode: " << text;
    }
}

// Operators are numbered from the inside out. In A & B & D, variable 6 stands for A & B and 7 for
// 6 & D; three clauses define each, and the final unit {7} demands that the whole holds. A bare
// literal needs no operator variable, so only its own unit remains.
TEST(ConstraintClauses, TseitinCases) {
    const std::pair<const char*, ClauseList> cases[] = {
        {"A", {{1}}},
        {"!A", {{6, 1}, {-6, -1}, {6}}},
        {"A => B", {{-6, -1, 2}, {6, 1}, {6, -2}, {6}}},
        {"A & B & D", {{-6, 1}, {-6, 2}, {6, -1, -2}, {-7, 6}, {-7, 4}, {7, -6, -4}, {7}}},
        {"A | B", {{-6, 1, 2}, {6, -1}, {6, -2}, {6}}},
        {"A <=> B", {{-6, 1, -2}, {-6, -1, 2}, {6, 1, 2}, {6, -1, -2}, {6}}},
        {"!!A", {{6, 1}, {-6, -1}, {7, 6}, {-7, -6}, {7}}},
    };
    for (const auto& [text, expected] : cases) {
        Vars v;
        EXPECT_EQ(parse_constraint(text)->get_clauses(v.get, v.aux, CNFMode::TSEITIN), expected) << text;
    }
}

TEST(ConstraintClauses, PrintingAndClassification) {
    // Whole numbers print without a decimal point, whether they come from the parser or from a
    // double.
    EXPECT_EQ(parse_constraint("A == 3")->to_string(), "(EQUALS A 3)");
    EXPECT_EQ(parse_constraint("X * 2.5 > 1")->to_string(), "(GREATER (MUL X 2.5) 1)");
    EXPECT_EQ(parse_constraint("A => !B")->to_string(), "(IMPLIES A (NOT B))");
    EXPECT_EQ(ASTNode(1.0).to_string(), "1");
    // A comparison makes the tree non-Boolean even when both sides are plain features.
    EXPECT_FALSE(parse_constraint("A == B")->is_pure_boolean_tree());
    EXPECT_TRUE(parse_constraint("!(A <=> B) | X")->is_pure_boolean_tree());
    // A copy is deep: changing it leaves the original alone.
    auto original = parse_constraint("A & B");
    ASTNode copy(*original);
    copy.children[0]->value = "Z";
    EXPECT_EQ(original->to_string(), "(AND A B)");
}

// The two modes word the same error differently, and both texts are fixed here.
TEST(ConstraintClauses, MalformedTreesGiveMessages) {
    Vars v;
    auto bad_not = std::make_shared<ASTNode>(ASTOperation::NOT, lit("A"), lit("B"));
    auto bad_and = std::make_shared<ASTNode>(ASTOperation::AND, lit("A"));
    // Catches only std::runtime_error; another exception type escapes and fails the test. A
    // conversion that succeeds gives "no error", which matches none of the expected messages.
    auto message = [&](const Node& n, CNFMode mode) {
        try {
            n->get_clauses(v.get, v.aux, mode);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(bad_not, CNFMode::STRAIGHTFORWARD), "NOT must have exactly 1 child");
    EXPECT_EQ(message(bad_not, CNFMode::TSEITIN), "NOT operation must have exactly 1 child");
    EXPECT_EQ(message(bad_and, CNFMode::STRAIGHTFORWARD), "AND must have exactly 2 children");
    EXPECT_EQ(message(bad_and, CNFMode::TSEITIN), "AND operation must have exactly 2 children");
    EXPECT_EQ(message(op(ASTOperation::AND, lit("A"), lit("Nope")), CNFMode::TSEITIN),
              "Constraint references undefined feature: Nope");
    // Calls the conversion step directly, without bringing the tree into negation normal form
    // first. Through get_clauses the same formula is accepted and gives {-1, -2}, as in
    // StraightforwardCases.
    auto nnf_with_not_over_and = op(ASTOperation::NOT, op(ASTOperation::AND, lit("A"), lit("B")));
    try {
        nnf_with_not_over_and->to_cnf_direct(v.get);
        ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "In NNF, NOT should only apply to literals");
    }
}

// Straightforward clauses must be equivalent to the formula; Tseitin clauses must be
// satisfiable exactly for the assignments that satisfy it (over the auxiliary variables).
TEST(ConstraintClauses, AgreeWithBruteForce) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        Node tree = random_tree(rng, 3);
        SCOPED_TRACE(tree->to_string());
        GetVar get = [](const std::string& n) { return n[0] - 'a' + 1; };
        // This mode needs no auxiliary variables, so the callback is only a placeholder.
        ClauseList direct = tree->get_clauses(get, [] { return 0; }, CNFMode::STRAIGHTFORWARD);
        // The letters a to d take variables 1 to 4, so the auxiliary ones begin at 5.
        int32_t next = 5;
        ClauseList gates = tree->get_clauses(get, [&] { return next++; }, CNFMode::TSEITIN);
        const int aux = next - 5;
        // Keeps the search below small, as it may try 2^aux extensions. A tree of depth 3 has at
        // most 1 + 2 + 4 = 7 operators, well within the bound.
        ASSERT_LE(aux, 16);
        for (uint32_t a = 0; a < 16; ++a) {
            bool expected = eval(*tree, a);
            ASSERT_EQ(satisfies(direct, a), expected) << tree->to_string() << " at " << a;
            bool some = false;
            // The shift by 4 puts the auxiliary values above the four feature bits: bit 0 of x
            // becomes bit 4, which is variable 5. One extension that satisfies all clauses is
            // enough.
            for (uint64_t x = 0; x < (1u << aux) && !some; ++x) some = satisfies(gates, a | (x << 4));
            ASSERT_EQ(some, expected) << tree->to_string() << " at " << a;
        }
    }
}

// Straightforward conversion must stop with an error instead of using up memory. The thirty terms
// of two literals would give 2^30 clauses.
TEST(ConstraintClauses, StraightforwardBlowUpIsRefused) {
    // (A1 & B1) | (A2 & B2) | ... distributes into 2^n clauses.
    std::string text;
    for (int i = 0; i < 30; ++i) text += std::string(i ? " | " : "") + "(A & B)";
    Vars v;
    // Every pair would combine to the same clause {1, 2}, yet the 4000 * 4000 = 16,000,000
    // combinations are still refused.
    ClauseList units_a(4000, Clause{1}), units_b(4000, Clause{2});
    EXPECT_THROW(ASTNode::distribute_or(units_a, units_b), treeflat::ExpansionLimitError);
    EXPECT_THROW(parse_constraint(text)->get_clauses(v.get, v.aux, CNFMode::STRAIGHTFORWARD),
                 treeflat::ExpansionLimitError);
    // Nested equivalences double the normal form at every level.
    std::string chain = "A";
    for (int i = 0; i < 40; ++i) chain = "(" + chain + " <=> B)";
    EXPECT_THROW(parse_constraint(chain)->get_clauses(v.get, v.aux, CNFMode::STRAIGHTFORWARD),
                 treeflat::ExpansionLimitError);
    // Tseitin grows only linearly: four clauses for each of the 40 equivalences and one unit for
    // the root, 161 in all.
    EXPECT_EQ(parse_constraint(chain)->get_clauses(v.get, v.aux, CNFMode::TSEITIN).size(), 40u * 4 + 1);
}

// P is variable 1 and the children follow from 2. Each group ends with the child => parent
// clauses, and the ones before them limit the count while P is selected. For [2..2] over three
// children they rule out the counts 0, 1 and 3: {-1, -2, 3, 4} excludes C0 alone, and {-1, -2, -3,
// -4} excludes all three.
TEST(RelationEncoding, FixedGroups) {
    auto clauses_of = [](const std::string& group, int children) {
        std::string text = "features\n    P\n        " + group + "\n";
        for (int i = 0; i < children; ++i) text += "            C" + std::to_string(i) + "\n";
        auto b = uvltest::build(text);
        FMToCNF encoder(b->model);
        ClauseList all = encoder.transform(CNFMode::STRAIGHTFORWARD).clauses;
        // The first clause forces the root and is the same for every group. Dropping it assumes
        // that it stays first.
        return ClauseList(all.begin() + 1, all.end());  // without the root unit
    };
    EXPECT_EQ(clauses_of("alternative", 3),
              (ClauseList{{-1, 2, 3, 4}, {-2, -3}, {-2, -4}, {-3, -4}, {-2, 1}, {-3, 1}, {-4, 1}}));
    EXPECT_EQ(clauses_of("or", 2), (ClauseList{{-1, 2, 3}, {-2, 1}, {-3, 1}}));
    EXPECT_EQ(clauses_of("[2..2]", 3), (ClauseList{{-1, 2, 3, 4}, {-1, -2, 3, 4}, {-1, 2, -3, 4}, {-1, 2, 3, -4},
                                                   {-1, -2, -3, -4}, {-2, 1}, {-3, 1}, {-4, 1}}));
    EXPECT_EQ(clauses_of("[1..*]", 2), (ClauseList{{-1, 2, 3}, {-2, 1}, {-3, 1}}));
    EXPECT_EQ(clauses_of("mandatory", 1), (ClauseList{{-1, 2}, {-2, 1}}));
    EXPECT_EQ(clauses_of("optional", 2), (ClauseList{{-2, 1}, {-3, 1}}));
}

TEST(RelationEncoding, CombinationsInLexicographicOrder) {
    using V = std::vector<std::vector<int32_t>>;
    EXPECT_EQ(RelationEncoder::generate_combinations(4, 2), (V{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    // There is one way to choose nothing, an empty combination, whereas choosing more than there
    // are, or a negative number, gives no combination at all.
    EXPECT_EQ(RelationEncoder::generate_combinations(3, 0), (V{{}}));
    EXPECT_EQ(RelationEncoder::generate_combinations(3, 3), (V{{0, 1, 2}}));
    EXPECT_TRUE(RelationEncoder::generate_combinations(2, 3).empty());
    EXPECT_TRUE(RelationEncoder::generate_combinations(2, -1).empty());
}

// Every cardinality group, against the rule "parent => count allowed, child => parent".
TEST(RelationEncoding, CardinalityAgreesWithBruteForce) {
    for (int n = 1; n <= 5; ++n) {
        for (int lower = 0; lower <= n + 1; ++lower) {
            // The bounds run past the number of children and include lower > upper. No count is
            // allowed then, so the parent can never be selected; -1 means no upper bound.
            for (int upper = -1; upper <= n + 1; ++upper) {
                CNFModel cnf;
                auto parent = std::make_shared<Feature>("P");
                // The parent is added first and the children in order, so the parent is bit 0 of
                // the assignment and child i is bit i + 1.
                cnf.add_feature("P");
                std::vector<std::shared_ptr<Feature>> children;
                for (int i = 0; i < n; ++i) {
                    children.push_back(std::make_shared<Feature>("C" + std::to_string(i)));
                    cnf.add_feature(children.back()->name);
                }
                Relation relation(parent, children, lower, upper);
                RelationEncoder(cnf, CNFMode::STRAIGHTFORWARD).encode_cardinality(relation);
                // Only the n + 1 feature bits vary, so the check also depends on the encoding
                // adding no auxiliary variables.
                for (uint64_t a = 0; a < (1u << (n + 1)); ++a) {
                    bool p = a & 1;
                    int count = __builtin_popcountll(a >> 1);
                    bool allowed = count >= lower && (upper == -1 || count <= upper);
                    // With the parent unselected only the assignment without children is valid,
                    // whatever the bounds say. For n = 2 and [1..1], a = 3 (parent and C0) is
                    // accepted, but a = 2 (C0 alone) is not.
                    bool expected = (!p || allowed) && (p || count == 0);
                    ASSERT_EQ(satisfies(cnf.clauses, a), expected)
                        << "n=" << n << " [" << lower << ".." << upper << "] assignment " << a;
                }
            }
        }
    }
}

// Features and auxiliary variables share one number sequence, but the number in an auxiliary name
// counts auxiliary variables only: variable 4 is the second, hence aux_2. The kind comes from the
// given suffix, is "tseitin" without one, and is empty for a feature.
TEST(RelationEncoding, CnfModelBookkeeping) {
    CNFModel cnf;
    cnf.add_feature("A");
    cnf.add_feature("B");
    cnf.add_feature("A");  // known names keep their variable
    EXPECT_EQ(cnf.get_variable("A"), 1);
    EXPECT_EQ(cnf.create_auxiliary_variable(""), 3);
    EXPECT_EQ(cnf.create_auxiliary_variable("chain_1"), 4);
    EXPECT_EQ(cnf.aux_names.at(4), "aux_2_chain_1");
    EXPECT_EQ(cnf.get_auxiliary_kind(3), "tseitin");
    EXPECT_EQ(cnf.get_auxiliary_kind(4), "chain");
    EXPECT_EQ(cnf.get_auxiliary_kind(1), "");
    // Lookup covers features only, and asking for an unknown name throws instead of creating a
    // variable.
    EXPECT_FALSE(cnf.has_variable("aux_1"));
    EXPECT_THROW(cnf.get_variable("aux_1"), std::runtime_error);
    // Adding clauses neither drops tautologies nor registers variables: the literals go up to 7,
    // but the total stays at 4. The summary shows the first five clauses and counts the other two.
    for (int i = 1; i <= 7; ++i) cnf.add_clause({i, -i});
    EXPECT_EQ(cnf.to_string(),
              "CNFModel:\n  Features: 2\n  Auxiliary variables: 2\n  Total variables: 4\n  Clauses: 7\n\n"
              "Sample clauses:\n  1 -1 0\n  2 -2 0\n  3 -3 0\n  4 -4 0\n  5 -5 0\n  ... (2 more)\n");
}
