// The rule families of every profile and the common rules.
#include <gtest/gtest.h>

#include "helpers.h"

namespace {

using namespace filter_test;
using VC = VarClass;
using D = Decision;

// Each expected row gives a name, its class, the rule that must have decided it and the decision.
// Pinning the rule as well as the class catches a name that lands in the right class by the wrong
// route, such as an OPTION reached by K6 or by the fallback R-OPT-14.
TEST(Rules, KMax) {
    // Variable numbers follow the list from 1, and the empty string is an unnamed variable. The
    // neighbours matter: A__CONFIG_B is a helper because both A and B are listed, while
    // A__CONFIG_C has no C and __X__CONFIG_B has no __X, so both stay options. Removing A or B
    // from the list would change what is tested.
    DimacsFormula f = formula_of({"k!12", "__VISIBILITY__CONFIG_A", "__VISIBILITY__CONFIG_", "A", "B", "A__CONFIG_B",
                                  "A__CONFIG_C", "__X__CONFIG_B", "A__CONFIG_B x", "PREDICATE_1", "<unsupported>",
                                  "k!x", "two words", ""});
    Classification c = run(f, Translator::KMax);
    expect_all(f, c,
               {{"k!12", VC::TSEITIN, "K1", D::DROPPED},
                {"__VISIBILITY__CONFIG_A", VC::VISIBILITY, "K2", D::DROPPED},
                {"__VISIBILITY__CONFIG_", VC::OPTION, "K6", D::KEPT},
                {"A", VC::OPTION, "K6", D::KEPT},
                {"A__CONFIG_B", VC::SELECT_HELPER, "K3", D::DROPPED},
                {"A__CONFIG_C", VC::OPTION, "K6", D::KEPT},
                {"__X__CONFIG_B", VC::OPTION, "K6", D::KEPT},
                {"A__CONFIG_B x", VC::OPTION, "R-OPT-14", D::DROPPED},
                {"PREDICATE_1", VC::PLACEHOLDER, "K4", D::DROPPED},
                {"<unsupported>", VC::PLACEHOLDER, "K5", D::DROPPED},
                {"k!x", VC::OPTION, "R-OPT-14", D::DROPPED},
                {"two words", VC::OPTION, "R-OPT-14", D::DROPPED}});
    // The unnamed variable is checked by number, as entry 14 of the list. Its output name v14 is
    // built from that number.
    EXPECT_EQ(c.vars[14].var_class, VC::UNNAMED);
    EXPECT_EQ(c.vars[14].rule, "C1");
    EXPECT_EQ(c.vars[14].output_name, "v14");
    // Only digits after "k!" make the K1 form, so k!x falls through to R-OPT-14 and is flagged as
    // unmatched. Under this profile unmatched names are dropped by default, whereas the Generic
    // profile keeps them.
    EXPECT_TRUE(c.vars[var_of(f, "k!x")].unmatched);

    FilterOptions visible;
    // Variable 2 is __VISIBILITY__CONFIG_A, which the default options dropped above.
    visible.drop_visibility = false;
    EXPECT_EQ(run(f, Translator::KMax, visible).vars[2].decision, D::KEPT);
}

// A suffix _m marks a module only when the name before it is also a variable: FOO_m pairs with
// FOO, but BAR_m has no BAR and _m has nothing before the suffix. An underscore, X and digits make
// an auxiliary, with or without _m, so _X1_m is claimed by L2 before the module rule sees it. _X
// without digits and _X1a with a trailing letter remain options.
TEST(Rules, LvatModulesAndAuxiliaries) {
    DimacsFormula f = formula_of({"FOO", "FOO_m", "BAR_m", "_X1", "_X1_m", "_X", "_X1a", "Y", "Y_MODULE", "_m",
                                  "AUX", "AUX_m", "CONFIG_A", "CONFIG_A_m", ""});
    // The name AUX fits no auxiliary pattern, so this mark alone makes it TSEITIN under L1. AUX_m
    // is still classed as a module but is dropped along with its option.
    f.aux[var_of(f, "AUX")] = AuxKind::LVAT;
    Classification c = run(f, Translator::Lvat);
    expect_all(f, c,
               {{"FOO", VC::OPTION, "L4", D::KEPT},
                {"FOO_m", VC::MODULE, "L3", D::KEPT},
                {"BAR_m", VC::OPTION, "L4", D::KEPT},
                {"_X1", VC::TSEITIN, "L2", D::DROPPED},
                {"_X1_m", VC::TSEITIN, "L2", D::DROPPED},
                {"_X", VC::OPTION, "L4", D::KEPT},
                {"_X1a", VC::OPTION, "L4", D::KEPT},
                {"Y_MODULE", VC::OPTION, "L4", D::KEPT},
                {"_m", VC::OPTION, "L4", D::KEPT},
                {"AUX", VC::TSEITIN, "L1", D::DROPPED},
                {"AUX_m", VC::MODULE, "L3", D::DROPPED},  // its option is an auxiliary
                {"CONFIG_A_m", VC::MODULE, "L3", D::KEPT}});
    EXPECT_EQ(c.vars[15].var_class, VC::UNNAMED);
    // L4 takes any name left over in this profile, so none counts as unknown, and the unnamed
    // variable is not counted either.
    EXPECT_EQ(c.unknown_kept, 0);
    using Pair = std::pair<std::int32_t, std::int32_t>;
    // Pairs hold the option number first, then its module: FOO is 1 and FOO_m is 2, CONFIG_A is 13
    // and CONFIG_A_m is 14. AUX and AUX_m form no pair because AUX is dropped.
    EXPECT_EQ(c.tristate_pairs, (std::vector<Pair>{{1, 2}, {13, 14}}));

    // The module companion follows --tristate as X_MODULE does, also under declarations.
    struct Mode {
        TristateMode tristate;
        // When set, the declarations list FOO alone, which leaves CONFIG_A and its module
        // undeclared.
        bool declared_foo_only;
        D foo_m, config_a_m;
        std::string rule_of_config_a_m;
        std::size_t pairs;
    };
    // FOO_m is deliberately absent from the file: a module is judged by whether its option is
    // declared.
    const std::string decls = temp_file("lvat_decls.txt", "FOO\n");
    // Builtin drops both modules and Both keeps them as separate variables, so neither forms
    // pairs. Merge with only FOO declared keeps the pair of FOO, and CONFIG_A_m is dropped by C6
    // instead of its own rule L3, leaving one pair.
    for (const Mode& m : {Mode{TristateMode::Builtin, false, D::DROPPED, D::DROPPED, "L3", 0},
                          Mode{TristateMode::Both, false, D::KEPT, D::KEPT, "L3", 0},
                          Mode{TristateMode::Merge, true, D::KEPT, D::DROPPED, "C6", 1}}) {
        FilterOptions filter;
        filter.tristate = m.tristate;
        if (m.declared_foo_only) filter.decls_file = decls;
        Classification k = run(f, Translator::Lvat, filter);
        // A names file that cannot be read sets an error. Stopping here reports that cause rather
        // than a row of misleading mismatches.
        ASSERT_EQ(k.error, 0) << k.error_message;
        EXPECT_EQ(k.vars[2].decision, m.foo_m) << to_string(m.tristate);
        EXPECT_EQ(k.vars[14].decision, m.config_a_m) << to_string(m.tristate);
        EXPECT_EQ(k.vars[14].rule, m.rule_of_config_a_m) << to_string(m.tristate);
        EXPECT_EQ(k.tristate_pairs.size(), m.pairs) << to_string(m.tristate);
    }
}

// Values are recognised by group, not by a single name. P_n, Q_nonempty, S_ and W=n each mark a
// base whose other names then count as values, while Z=5 has no such companion and stays an
// option. Case matters after the underscore: P_y is a value but P_Y is an option. After the equals
// sign, upper case is accepted, as in W=ABC.
TEST(Rules, KConfigReaderModulesAndValues) {
    DimacsFormula f = formula_of({"FOO", "FOO_MODULE", "BAR_MODULE", "CHOICE_12", "k!3", "undef", "P_n", "P_1", "P_y", "P_Y", "Q_nonempty", "Q_abc", "S_", "S_x", "W=n",
                                  "W=5", "W=ABC", "Z=5"});
    Classification c = run(f, Translator::KConfigReader);
    expect_all(f, c,
               {{"FOO", VC::OPTION, "R6", D::KEPT},
                {"FOO_MODULE", VC::MODULE, "R3", D::KEPT},
                {"BAR_MODULE", VC::OPTION, "R6", D::KEPT},
                {"CHOICE_12", VC::CHOICE, "R2", D::DROPPED},
                {"k!3", VC::TSEITIN, "R1", D::DROPPED},
                {"undef", VC::PLACEHOLDER, "R5", D::DROPPED},
                {"P_n", VC::VALUE, "R4", D::DROPPED},
                {"P_1", VC::VALUE, "R4", D::DROPPED},
                {"P_y", VC::VALUE, "R4", D::DROPPED},
                {"P_Y", VC::OPTION, "R6", D::KEPT},
                {"Q_nonempty", VC::VALUE, "R4", D::DROPPED},
                {"Q_abc", VC::VALUE, "R4", D::DROPPED},
                {"S_", VC::VALUE, "R4", D::DROPPED},
                {"S_x", VC::VALUE, "R4", D::DROPPED},
                {"W=n", VC::VALUE, "R4", D::DROPPED},
                {"W=5", VC::VALUE, "R4", D::DROPPED},
                {"W=ABC", VC::VALUE, "R4", D::DROPPED},
                {"Z=5", VC::OPTION, "R6", D::KEPT}});
    using Pair = std::pair<std::int32_t, std::int32_t>;
    // BAR_MODULE has no BAR beside it, so it is an ordinary option and only FOO with FOO_MODULE
    // forms a pair.
    EXPECT_EQ(c.tristate_pairs, (std::vector<Pair>{{1, 2}}));
    // The size must hold before the two entries are indexed below.
    ASSERT_EQ(c.nonbool.size(), 2u);
    EXPECT_EQ(c.nonbool[0].name, "P");
    EXPECT_EQ(c.nonbool[0].not_set, var_of(f, "P_n"));
    // The list of values includes the not-set variable itself: P_n is 7, P_1 is 8 and P_y is 9.
    // P_Y, number 10, is left out because it was classed as an option.
    EXPECT_EQ(c.nonbool[0].values, (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_EQ(c.nonbool[1].name, "W");
    EXPECT_EQ(c.nonbool[1].not_set, var_of(f, "W=n"));
    // Q has only Q_nonempty and Q_abc, and S only S_ and S_x. With no variable standing for "not
    // set", they are reported here instead of being merged as P and W are.
    EXPECT_EQ(c.nonbool_without_not_set, (std::vector<std::string>{"Q", "S"}));
    ASSERT_FALSE(c.warnings.empty());
    // The count of 10 is three names of P, two of Q, two of S and three of W. Adding a value name
    // to the formula changes this text.
    EXPECT_EQ(c.warnings[0],
              "value detection for non-Boolean options is heuristic for KConfigReader formulas (R-FLT-10): 10 "
              "variables classified as VALUE. Give the declared option names with --decls to make it exact.");

    struct Mode {
        TristateMode tristate;
        NonBoolMode nonbool;
        D module, value;
        // Both flags are false in each row below: modules are paired only when tristates are
        // merged, and value groups are filled only when values are merged. The default options did
        // both above.
        bool pairs, merged_values;
    };
    // The two settings are crossed so that a mix-up between them shows: the first row drops
    // modules and keeps values, the second does the reverse.
    for (const Mode& m : {Mode{TristateMode::Builtin, NonBoolMode::Keep, D::DROPPED, D::KEPT, false, false},
                          Mode{TristateMode::Both, NonBoolMode::Drop, D::KEPT, D::DROPPED, false, false}}) {
        FilterOptions filter;
        filter.tristate = m.tristate;
        filter.nonbool = m.nonbool;
        Classification k = run(f, Translator::KConfigReader, filter);
        // Variable 2 is FOO_MODULE and variable 8 is P_1.
        EXPECT_EQ(k.vars[2].decision, m.module);
        EXPECT_EQ(k.vars[8].decision, m.value);
        EXPECT_EQ(!k.tristate_pairs.empty(), m.pairs);
        EXPECT_EQ(!k.nonbool.empty(), m.merged_values);
    }
}

TEST(Rules, KConfigReaderTristateNeedsAKeptOption) {
    // X_MODULE whose X is dropped by a pattern: the pair is not formed and the module goes too.
    DimacsFormula f = formula_of({"FOO", "FOO_MODULE"});
    FilterOptions filter;
    // The anchors are essential. Patterns are searched anywhere in a name, so a bare FOO would
    // also hit FOO_MODULE and drop it by pattern, and the link between module and option would go
    // untested.
    filter.drop_patterns = {"^FOO$"};
    Classification c = run(f, Translator::KConfigReader, filter);
    EXPECT_TRUE(c.tristate_pairs.empty());
    // The class shows how the module was dropped: a hit by the drop pattern would have made it
    // TSEITIN under C4.
    EXPECT_EQ(c.vars[2].var_class, VC::MODULE);
    EXPECT_EQ(c.vars[2].decision, D::DROPPED);
}

// Each prefix or infix needs something valid around it. The name is empty in boolean_ and in
// string__EQ_x, and the bit index in BIT_x_BITMAP_int_N is not a number, so these three match no
// rule and are dropped as unknown, like the plain name other.
TEST(Rules, KconfigSampler) {
    DimacsFormula f = formula_of({"ART_3", "boolean_FOO", "tristate_BAR", "string_NAME_EQ_abc", "int_N_EQ_3",
                                  "string__EQ_x", "BIT_3_BITMAP_int_N", "BITMAP_INT_MASTER_BITMAP_int_N",
                                  "SIGN_BITMAP_hex_H", "BIT_x_BITMAP_int_N", "ENV_string_HOME", "boolean_", "other"});
    Classification c = run(f, Translator::KconfigSampler);
    expect_all(f, c,
               {{"ART_3", VC::TSEITIN, "S1", D::DROPPED},
                {"boolean_FOO", VC::OPTION, "S2", D::KEPT},
                {"tristate_BAR", VC::OPTION, "S6", D::KEPT},
                {"string_NAME_EQ_abc", VC::VALUE, "S3", D::DROPPED},
                {"int_N_EQ_3", VC::VALUE, "S3", D::DROPPED},
                {"string__EQ_x", VC::OPTION, "R-OPT-14", D::DROPPED},
                {"BIT_3_BITMAP_int_N", VC::BITVECTOR, "S4", D::DROPPED},
                {"BITMAP_INT_MASTER_BITMAP_int_N", VC::BITVECTOR, "S4", D::DROPPED},
                {"SIGN_BITMAP_hex_H", VC::BITVECTOR, "S4", D::DROPPED},
                {"BIT_x_BITMAP_int_N", VC::OPTION, "R-OPT-14", D::DROPPED},
                {"ENV_string_HOME", VC::ENVIRONMENT, "S5", D::DROPPED},
                {"boolean_", VC::OPTION, "R-OPT-14", D::DROPPED},
                {"other", VC::OPTION, "R-OPT-14", D::DROPPED}});
    // The type prefix is removed for output, so boolean_FOO is written as FOO and tristate_BAR as
    // BAR.
    EXPECT_EQ(c.vars[2].output_name, "FOO");
    EXPECT_EQ(c.vars[3].output_name, "BAR");
    EXPECT_TRUE(c.nonbool.empty());  // value merging is KConfigReader's only
}

// A group suffix needs text before it, so _or is an ordinary option, and the root rule wants the
// exact name __Root__, not root. Groups come back as PENDING because classification alone does not
// settle whether they stay.
TEST(Rules, TraVarT) {
    DimacsFormula f = formula_of({"__Root__", "a_or", "b_xor", "c_alt", "_or", "root", "Feature"});
    Classification c = run(f, Translator::TraVarT);
    expect_all(f, c,
               {{"__Root__", VC::ROOT, "T1", D::DROPPED},
                {"a_or", VC::ABSTRACT_GROUP, "T2", D::PENDING},
                {"b_xor", VC::ABSTRACT_GROUP, "T2", D::PENDING},
                {"c_alt", VC::ABSTRACT_GROUP, "T2", D::PENDING},
                {"_or", VC::OPTION, "T3", D::KEPT},
                {"root", VC::OPTION, "T3", D::KEPT}});
    FilterOptions filter;
    filter.drop_synthetic_root = false;
    // With Keep, a_or turns from ABSTRACT_GROUP into OPTION and is decided at once, yet still
    // reports rule T2. The root keeps its class and only its decision changes.
    filter.abstract_groups = AbstractGroupMode::Keep;
    expect_all(f, run(f, Translator::TraVarT, filter),
               {{"__Root__", VC::ROOT, "T1", D::KEPT}, {"a_or", VC::OPTION, "T2", D::KEPT}});
}

// The same formula is classified twice to show what the header changes. Without it, name patterns
// such as aux_3 and k!4 mark auxiliaries. With it, those names count as real features and only the
// recorded marks decide.
TEST(Rules, UvlWithAndWithoutTheConverterHeader) {
    DimacsFormula f = formula_of({"aux_3", "aux_3_chain_1", "Root", "Abs", "k!4", "", "", "Plain"});
    // These arrays are indexed by variable number: 3 is Root, 4 is Abs, 6 is the first unnamed
    // variable and 8 is Plain. Plain has an ordinary name, so its TSEITIN result can come only
    // from the mark.
    f.is_root[3] = 1;
    f.is_abstract[4] = 1;
    f.aux[6] = AuxKind::CHAIN;
    f.aux[8] = AuxKind::TSEITIN;
    Classification legacy = run(f, Translator::Uvl);
    expect_all(f, legacy,
               {{"aux_3", VC::TSEITIN, "U1", D::DROPPED},
                {"aux_3_chain_1", VC::CHAIN, "U2", D::DROPPED},
                {"Root", VC::ROOT, "U3", D::KEPT},
                {"Abs", VC::ABSTRACT, "U4", D::DROPPED},
                {"k!4", VC::TSEITIN, "C2", D::DROPPED},
                {"Plain", VC::TSEITIN, "U1", D::DROPPED}});
    EXPECT_EQ(legacy.vars[6].var_class, VC::CHAIN);  // unnamed, but its aux comment decides
    EXPECT_EQ(legacy.vars[6].rule, "U2");
    // Variable 7 is unnamed like variable 6 but has no mark, so it falls back to UNNAMED.
    EXPECT_EQ(legacy.vars[7].var_class, VC::UNNAMED);

    // From here on the formula keeps this header, including in the loop at the end. Even the
    // common rule C2 no longer claims k!4, which becomes an option under U5.
    f.converter_header = true;
    // Root now carries both marks. U4 wins over U3, so it is dropped where it was kept before.
    f.is_abstract[3] = 1;  // an abstract root is ABSTRACT
    expect_all(f, run(f, Translator::Uvl),
               {{"aux_3", VC::OPTION, "U5", D::KEPT},
                {"aux_3_chain_1", VC::OPTION, "U5", D::KEPT},
                {"Root", VC::ABSTRACT, "U4", D::DROPPED},
                {"k!4", VC::OPTION, "U5", D::KEPT}});

    // Variable 4 is Abs, dropped by default above. Merge leaves it PENDING, since it is not yet
    // settled here whether it stays.
    for (auto mode : {std::make_pair(AbstractMode::Keep, D::KEPT), std::make_pair(AbstractMode::Merge, D::PENDING)}) {
        FilterOptions filter;
        filter.abstract_features = mode.first;
        EXPECT_EQ(run(f, Translator::Uvl, filter).vars[4].decision, mode.second);
    }
}

// The auxiliary form must end with its digits, so aux_3x and aux_ match no rule. This profile
// keeps such names by default, and the count, the examples and the warning below must all agree on
// those two.
TEST(Rules, GenericAndUnnamed) {
    DimacsFormula f = formula_of({"aux_3", "aux_3x", "aux_", "k!2", ""});
    Classification c = run(f, Translator::Generic);
    expect_all(f, c,
               {{"aux_3", VC::TSEITIN, "G1", D::DROPPED},
                {"aux_3x", VC::OPTION, "R-OPT-14", D::KEPT},
                {"aux_", VC::OPTION, "R-OPT-14", D::KEPT},
                {"k!2", VC::TSEITIN, "C2", D::DROPPED}});
    EXPECT_EQ(c.vars[5].var_class, VC::UNNAMED);
    EXPECT_EQ(c.vars[5].decision, D::DROPPED);
    EXPECT_EQ(c.unknown_kept, 2);
    EXPECT_EQ(c.unknown_examples, (std::vector<std::string>{"aux_3x", "aux_"}));
    EXPECT_EQ(c.warnings.back(),
              "2 variables matched no rule of profile 'generic' and were kept (--unknown-names keep), e.g. aux_3x, "
              "aux_");
    FilterOptions keep_unnamed;
    keep_unnamed.drop_unnamed = false;
    // Variable 5 is the unnamed one, dropped under the default options.
    EXPECT_EQ(run(f, Translator::Generic, keep_unnamed).vars[5].decision, D::KEPT);
}

// All 12 names are kept and counted, but only the first ten, n0 to n9, are stored as examples. The
// list has a bound so that the warning stays short on large formulas.
TEST(Rules, UnknownExamplesStopAtTen) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("n" + std::to_string(i));
    Classification c = run(formula_of(names), Translator::Generic);
    EXPECT_EQ(c.unknown_kept, 12);
    EXPECT_EQ(c.unknown_examples.size(), 10u);
    EXPECT_EQ(c.warnings.back().substr(0, 3), "12 ");
    // Searching for n9 and n10 is unambiguous at the cut-off. A search for n1 would also hit n10
    // or n11 and prove nothing.
    EXPECT_NE(c.warnings.back().find("n9"), std::string::npos);
    EXPECT_EQ(c.warnings.back().find("n10"), std::string::npos);
}

TEST(CommonRules, PatternsAndDropNames) {
    // The file exercises the line format: comment and blank lines are skipped, and surrounding
    // blanks and the carriage return are trimmed. A tab separates an optional class; a missing or
    // unrecognised one becomes TSEITIN, as for BAZ and BAR. QUX is listed twice and the later line
    // wins, giving ENVIRONMENT.
    const std::string drop_file = temp_file("drop.txt",
                                            "# names to drop\n"
                                            "  FOO\tVISIBILITY  \r\n"
                                            "\n"
                                            "BAR\tNOT_A_CLASS\n"
                                            "BAZ\n"
                                            "QUX\tCHOICE\n"
                                            "QUX\tENVIRONMENT\n");
    DimacsFormula f = formula_of({"k!3", "FOO", "BAR", "BAZ", "QUX", "tmp_1", "keep_tmp", "A"});
    for (Translator p : {Translator::KMax, Translator::KConfigReader, Translator::KconfigSampler,
                         Translator::TraVarT, Translator::Uvl, Translator::Generic}) {
        FilterOptions filter;
        // Keep patterns come first: k!3 is kept although it looks like an auxiliary, and keep_tmp
        // is kept although the drop pattern tmp also hits it.
        filter.keep_patterns = {"^k!", "keep_"};
        filter.drop_patterns = {"^tmp", "tmp"};
        filter.drop_names_file = drop_file;
        // FOO must still be dropped by C3 with this switch off, because a listed name is dropped
        // whatever class the list gives it.
        filter.drop_visibility = false;
        Classification c = run(f, p, filter);
        SCOPED_TRACE(to_string(p));
        expect_all(f, c,
                   {{"k!3", VC::OPTION, "C5", D::KEPT},
                    {"FOO", VC::VISIBILITY, "C3", D::DROPPED},
                    {"BAR", VC::TSEITIN, "C3", D::DROPPED},
                    {"BAZ", VC::TSEITIN, "C3", D::DROPPED},
                    {"QUX", VC::ENVIRONMENT, "C3", D::DROPPED},
                    {"tmp_1", VC::TSEITIN, "C4", D::DROPPED},
                    {"keep_tmp", VC::OPTION, "C5", D::KEPT}});
    }
}

// The list names a different class for each profile outcome. The visibility variable has already
// been claimed by K2, so the listed CHOICE is ignored; A would otherwise be a plain option, so
// there the list decides.
TEST(CommonRules, ProfileRulesOfOtherClassesComeBeforeDropLists) {
    DimacsFormula f = formula_of({"__VISIBILITY__CONFIG_A", "A"});
    FilterOptions filter;
    filter.drop_names_file = temp_file("drop_vis.txt", "__VISIBILITY__CONFIG_A\tCHOICE\nA\n");
    expect_all(f, run(f, Translator::KMax, filter),
               {{"__VISIBILITY__CONFIG_A", VC::VISIBILITY, "K2", D::DROPPED}, {"A", VC::TSEITIN, "C3", D::DROPPED}});
}

TEST(CommonRules, UnknownNamesModes) {
    DimacsFormula f = formula_of({"A", "odd name", "k!1"}, "dir/m.dimacs");
    FilterOptions filter;
    filter.unknown_names = UnknownNames::Keep;
    EXPECT_EQ(run(f, Translator::KMax, filter).vars[2].decision, D::KEPT);
    // Only the treatment of unknown names changes between the two runs. The message must give the
    // variable number, its name and the path of the formula, so that the user can find the entry.
    filter.unknown_names = UnknownNames::Error;
    Classification c = run(f, Translator::KMax, filter);
    EXPECT_EQ(c.error, 5);
    EXPECT_EQ(c.error_message,
              "variable 2 'odd name' of 'dir/m.dimacs' matches no rule of profile 'kmax' (--unknown-names error). "
              "Use --keep-pattern or --drop-pattern for this name, --unknown-names keep|drop, or another "
              "--translator.");
    // With declarations the unknown-names treatment never applies.
    filter.decls_file = temp_file("decls_error.txt", "A\n");
    // The filter still asks for an error on unknown names. Because "odd name" is undeclared it
    // becomes DECLARED_OUT, is not flagged as unmatched, and the run succeeds.
    Classification d = run(f, Translator::KMax, filter);
    EXPECT_EQ(d.error, 0);
    EXPECT_EQ(d.vars[2].var_class, VC::DECLARED_OUT);
    EXPECT_FALSE(d.vars[2].unmatched);
}

TEST(CommonRules, DeclarationsInKConfigReader) {
    DimacsFormula f = formula_of({"FOO", "FOO_MODULE", "BAR", "BAR_MODULE", "P_n", "P_1", "Q_n", "Q_2", "k!1",
                                  "CHOICE_1", "odd name", ""});
    FilterOptions filter;
    // A declaration overrides the look of a name: k!1 and CHOICE_1 become options under C6. P is
    // not a variable itself but covers P_n and P_1, and NOPE matches nothing in the formula.
    filter.decls_file = temp_file("decls.txt", "# declared\nFOO\nP\nk!1\nCHOICE_1\nodd name\nNOPE\n");
    // Unnamed variables would now be kept, so dropping number 12 is due to the declarations alone
    // and it enters the count below.
    filter.drop_unnamed = false;
    Classification c = run(f, Translator::KConfigReader, filter);
    expect_all(f, c,
               {{"FOO", VC::OPTION, "R6", D::KEPT},
                {"FOO_MODULE", VC::MODULE, "R3", D::KEPT},
                {"BAR", VC::DECLARED_OUT, "C6", D::DROPPED},
                {"BAR_MODULE", VC::MODULE, "C6", D::DROPPED},
                {"P_n", VC::VALUE, "R4", D::DROPPED},
                {"P_1", VC::VALUE, "R4", D::DROPPED},
                {"Q_n", VC::VALUE, "C6", D::DROPPED},
                {"Q_2", VC::VALUE, "C6", D::DROPPED},
                {"k!1", VC::OPTION, "C6", D::KEPT},
                {"CHOICE_1", VC::OPTION, "C6", D::KEPT},
                {"odd name", VC::OPTION, "R6", D::KEPT}});
    EXPECT_EQ(c.vars[12].var_class, VC::DECLARED_OUT);
    EXPECT_TRUE(c.decls_given);
    EXPECT_EQ(c.dropped_only_by_decls, 2);  // BAR and the unnamed variable
    EXPECT_EQ(c.tristate_pairs.size(), 1u);
    ASSERT_EQ(c.nonbool.size(), 1u);
    EXPECT_EQ(c.nonbool[0].name, "P");
    // Q appears only through its values Q_n and Q_2, so the undeclared base name is reported, not
    // each value.
    EXPECT_EQ(c.undeclared_nonbool_options, (std::vector<std::string>{"Q"}));
    // P counts as found because its values are present, which is why only NOPE is listed as not
    // found.
    EXPECT_EQ(c.declared_encoded_by_values, (std::vector<std::string>{"P"}));
    EXPECT_EQ(c.declared_not_found, (std::vector<std::string>{"NOPE"}));
    // Declared names make value detection exact, so the warning about guessing must be gone.
    for (const std::string& w : c.warnings) EXPECT_EQ(w.find("heuristic"), std::string::npos);

    filter.tristate = TristateMode::Builtin;
    filter.nonbool = NonBoolMode::Drop;
    Classification b = run(f, Translator::KConfigReader, filter);
    // Variable 4 is BAR_MODULE, dropped by the tristate mode anyway, so the declarations are not
    // given as the reason. The same holds for Q_n, variable 7, and the mode for non-Boolean
    // values.
    EXPECT_EQ(b.vars[4].rule, "R3");  // builtin: the module keeps its own rule
    EXPECT_EQ(b.vars[7].rule, "R4");  // drop: the value keeps its own rule
}

// Unlike k!1 in the previous test, a declared __Root__ or a_or does not turn into an option here;
// both keep their class and rule.
TEST(CommonRules, DeclarationsKeepSpecialClassesAndCountUnknownsByPolicy) {
    DimacsFormula f = formula_of({"__Root__", "a_or", "odd", "Kept", "Dropped"});
    FilterOptions filter;
    filter.decls_file = temp_file("decls_travart.txt", "__Root__\na_or\nKept\n");
    filter.drop_patterns = {"^Dropped$"};
    Classification c = run(f, Translator::TraVarT, filter);
    expect_all(f, c,
               {{"__Root__", VC::ROOT, "T1", D::DROPPED},
                {"a_or", VC::ABSTRACT_GROUP, "T2", D::PENDING},
                {"odd", VC::DECLARED_OUT, "C6", D::DROPPED},
                {"Kept", VC::OPTION, "T3", D::KEPT},
                {"Dropped", VC::TSEITIN, "C4", D::DROPPED}});
    // Only odd counts. It would have been kept by T3, while Dropped is also undeclared but was
    // already removed by its pattern.
    EXPECT_EQ(c.dropped_only_by_decls, 1);

    // An undeclared unmatched name counts only when unknown names would have been kept.
    DimacsFormula g = formula_of({"A", "odd name"});
    filter.decls_file = temp_file("decls_kmax.txt", "A\n");
    filter.drop_patterns.clear();
    // Under KMax an unknown name is dropped by default, so the declarations take nothing away from
    // "odd name". With Keep below, they are its only reason to go, and the count becomes 1.
    EXPECT_EQ(run(g, Translator::KMax, filter).dropped_only_by_decls, 0);
    filter.unknown_names = UnknownNames::Keep;
    EXPECT_EQ(run(g, Translator::KMax, filter).dropped_only_by_decls, 1);
}

TEST(CommonRules, NamesFileFailures) {
    DimacsFormula f = formula_of({"A"});
    const std::string missing = ::testing::TempDir() + "no/such/names.txt";
    // The first pass sets the drop list and the second the declarations; both must fail with the
    // same code and the same message.
    for (int which = 0; which < 2; ++which) {
        FilterOptions filter;
        (which ? filter.decls_file : filter.drop_names_file) = missing;
        Classification c = run(f, Translator::Generic, filter);
        EXPECT_EQ(c.error, 2);
        EXPECT_EQ(c.error_message, "cannot open '" + missing + "'. Check the path given to the option.");
    }
    FilterOptions filter;
    // A directory exists but cannot be read as a list of names, so it has to fail with the same
    // code as a missing file.
    filter.decls_file = ::testing::TempDir();
    EXPECT_EQ(run(f, Translator::Generic, filter).error, 2);
}

TEST(Patterns, InvalidOrOversizedPatternsAreUsageErrors) {
    DimacsFormula f = formula_of({"A"});
    const std::string prefix = "invalid regular expression in --keep-pattern/--drop-pattern: ";
    // The first three cases are syntax errors, one of them placed after a valid pattern to show
    // that each entry is checked. The others are well formed but too large: 10,001 characters, 300
    // nested groups, and a nested repeat that would expand to 1000 times 1000 copies of a.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"("}, {}},
        {{}, {"[z-a]"}},
        {{"ok", "a{2,1}"}, {}},
        {{std::string(10001, 'a')}, {}},
        {{std::string(300, '(') + "a" + std::string(300, ')')}, {}},
        {{"(a{1000}){1000}"}, {}},
    };
    for (const auto& k : cases) {
        FilterOptions filter;
        filter.keep_patterns = k.first;
        filter.drop_patterns = k.second;
        Classification c = run(f, Translator::Generic, filter);
        EXPECT_EQ(c.error, 1);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the prefix.
        EXPECT_EQ(c.error_message.rfind(prefix, 0), 0u) << c.error_message;
        EXPECT_NE(c.error_message.find("ECMAScript"), std::string::npos);
    }
}

TEST(Patterns, LongNamesAndHeavyPatternsDoNotOverflowOrHang) {
    // A name of 100,000 characters: the recursive matcher of std::regex would overflow the
    // stack on it, and (a*)*c backtracks exponentially.
    DimacsFormula f = formula_of({std::string(100000, 'a') + "b", "xyz", "aab"});
    struct Case {
        std::string pattern;
        bool first, second, third;
    };
    // The middle pattern must accept the 100,001-character name, so refusing long names outright
    // would not pass. The other two contain a c that none of the names has, which forces a full
    // failed search.
    const std::vector<Case> cases = {
        {".*c", false, false, false},
        {"^(a|b)*$", true, false, true},
        {"(a*)*c", false, false, false},
    };
    for (const Case& k : cases) {
        FilterOptions filter;
        filter.keep_patterns = {k.pattern};
        Classification c = run(f, Translator::TraVarT, filter);
        ASSERT_EQ(c.error, 0) << k.pattern << ": " << c.error_message;
        // A name that no keep pattern hits ends in T3 in this profile, so rule C5 tells exactly
        // whether the pattern matched.
        EXPECT_EQ(c.vars[1].rule == "C5", k.first) << k.pattern;
        EXPECT_EQ(c.vars[2].rule == "C5", k.second) << k.pattern;
        EXPECT_EQ(c.vars[3].rule == "C5", k.third) << k.pattern;
    }
}

TEST(Patterns, SearchSemanticsOfEcmaScript) {
    // Patterns are searched anywhere in the name; anchors, word boundaries and lookaheads
    // keep their meaning.
    DimacsFormula f = formula_of({"xyz", "aab", "a xyz b", "xyzz"});
    struct Case {
        std::string pattern;
        std::vector<bool> kept;
    };
    // Some rows are easy to misread. In (a?){5}b every a is optional, so any name with a b
    // matches. The pattern ^ab fails on aab, where ab starts at the second character. In z{2}|^x,
    // xyz matches by its first letter, while "a xyz b" has neither a double z nor a leading x.
    const std::vector<Case> cases = {
        {"b$", {false, true, true, false}},       {"^a", {false, true, true, false}},
        {"(a?){5}b", {false, true, true, false}}, {"\\bxyz\\b", {true, false, true, false}},
        {"y(?=z)", {true, false, true, true}},    {"^ab", {false, false, false, false}},
        {"z{2}|^x", {true, false, false, true}},
    };
    for (const Case& k : cases) {
        FilterOptions filter;
        filter.keep_patterns = {k.pattern};
        Classification c = run(f, Translator::TraVarT, filter);
        ASSERT_EQ(c.error, 0) << k.pattern << ": " << c.error_message;
        for (std::int32_t v = 1; v <= 4; ++v) EXPECT_EQ(c.vars[v].rule == "C5", k.kept[v - 1]) << k.pattern << " " << v;
    }
}

TEST(Patterns, BackReferencesWorkButRefuseVeryLongNames) {
    FilterOptions filter;
    // The back reference demands the same text twice in a row: xabab contains abab, but xab has ab
    // only once.
    filter.drop_patterns = {"(ab)\\1"};
    DimacsFormula f = formula_of({"xabab", "xab"});
    expect_all(f, run(f, Translator::Generic, filter),
               {{"xabab", VC::TSEITIN, "C4", D::DROPPED}, {"xab", VC::OPTION, "R-OPT-14", D::KEPT}});
    // This name contains no b and so could not match, yet the run must report an error instead of
    // treating it as a miss. The prefix differs from that of an invalid pattern, because the
    // pattern itself is accepted and worked on the short names above.
    DimacsFormula g = formula_of({std::string(100000, 'a')});
    Classification c = run(g, Translator::Generic, filter);
    EXPECT_EQ(c.error, 1);
    EXPECT_EQ(c.error_message.rfind("cannot match --keep-pattern/--drop-pattern: ", 0), 0u) << c.error_message;
}

}  // namespace
