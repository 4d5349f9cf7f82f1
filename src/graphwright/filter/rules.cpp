// The rule tables of the translator profiles and their predicates.
#include <string_view>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"
#include "graphwright/filter/internal.h"

namespace graphwright {
namespace filter_detail {

namespace {

using Scope = RuleScope;

// Builds, for each translator, an ordered list of rules that pair a predicate with a variable
// class and the wording used in the documentation. The predicates look at the raw name, at the
// marks stored in the formula, and at the name and NB sets of the scope, so those must be filled
// before any predicate runs. rules_for puts the reserved-comment rules in front and caches the
// lists for classification, while rule_tables reads the same builders to produce the
// documentation. Order matters within a list, because catch-all rules at the end also match names
// meant for earlier ones.
bool kmax_select_helper(const Scope& scope, std::string_view n) {
    if (starts_with(n, "__") || !only_word_chars(n)) return false;
    constexpr std::string_view marker = "__CONFIG_";
    // Each occurrence of the marker is tried as the split point, since option names may contain it
    // themselves: "A__CONFIG_B__CONFIG_C" is tested as A with B__CONFIG_C, then as A__CONFIG_B
    // with C. Advancing by one character also finds a marker that starts on the last underscore of
    // the previous one.
    for (std::size_t p = n.find(marker); p != std::string_view::npos; p = n.find(marker, p + 1)) {
        std::string_view before = n.substr(0, p), after = n.substr(p + marker.size());
        // Both halves must be known variables; this is what separates a helper from an option that
        // merely contains the marker. has_name rejects an empty half.
        if (scope.has_name(before) && scope.has_name(after)) return true;
    }
    return false;
}

bool sampler_value(std::string_view n) {
    // The search starts one character past the type prefix, so the option name cannot be empty:
    // "int_A_EQ_5" matches, "int__EQ_5" does not. The value may be empty, as in "string_A_EQ_".
    for (std::string_view prefix : {std::string_view("string_"), std::string_view("int_"), std::string_view("hex_")})
        if (starts_with(n, prefix)) return n.find("_EQ_", prefix.size() + 1) != std::string_view::npos;
    return false;
}

bool sampler_bitvector(std::string_view n) {
    if (starts_with(n, "BITMAP_INT_MASTER_BITMAP_") || starts_with(n, "SIGN_BITMAP_int_") ||
        starts_with(n, "SIGN_BITMAP_hex_"))
        return true;
    if (!starts_with(n, "BIT_")) return false;
    // Skips the bit number after "BIT_": for "BIT_3_BITMAP_int_A" the scan stops at 5 and leaves
    // "_BITMAP_int_A". A name without any digit there is rejected.
    std::size_t i = 4;
    while (i < n.size() && is_digit(n[i])) ++i;
    if (i == 4) return false;
    std::string_view rest = n.substr(i);
    return starts_with(rest, "_BITMAP_int_") || starts_with(rest, "_BITMAP_hex_");
}

// The aux table may be shorter than the variable range; a variable beyond its end simply has no
// mark. Needs scope.formula to be set and v not negative.
bool aux_is(const Scope& scope, std::int32_t v, AuxKind kind) {
    return v < std::int32_t(scope.formula->aux.size()) && scope.formula->aux[v] == kind;
}

// X followed by the module suffix, for a variable X.
bool module_name(const Scope& scope, std::string_view n, std::string_view suffix) {
    return n.size() > suffix.size() && ends_with(n, suffix) && scope.has_name(n.substr(0, n.size() - suffix.size()));
}

// The predicate is a plain function pointer, so the lambdas passed here cannot capture anything.
// Whatever they need must come in through the scope, the variable number or the name.
ProfileRule rule(const char* id, const char* condition, VarClass c, const char* action,
                 bool (*pred)(const Scope&, std::int32_t, const std::string&)) {
    return ProfileRule{id, condition, c, action, pred};
}

// These rely on comment marks alone and ignore the name. The ids U1 and U2 are used again in
// uvl_rules, so an id identifies a rule only together with its list.
std::vector<ProfileRule> reserved_rules() {
    return {
        rule("U1", "`c aux <n> tseitin` comment (treeflat 2.0)", VarClass::TSEITIN, "drop",
             [](const Scope& s, std::int32_t v, const std::string&) { return aux_is(s, v, AuxKind::TSEITIN); }),
        rule("U2", "`c aux <n> chain` comment (treeflat 2.0)", VarClass::CHAIN, "drop",
             [](const Scope& s, std::int32_t v, const std::string&) { return aux_is(s, v, AuxKind::CHAIN); }),
    };
}

// K2 to K4 must stand before K6, because their names can consist of word characters only and K6
// would keep them as options. A name with other characters that K1 and K5 do not claim matches no
// rule of this list.
std::vector<ProfileRule> kmax_rules() {
    return {
        rule("K1", "`^k![0-9]+$`", VarClass::TSEITIN, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return prefix_digits(n, "k!"); }),
        rule("K2", "`^__VISIBILITY__CONFIG_(.+)$`", VarClass::VISIBILITY, "drop (`--visibility`)",
             [](const Scope&, std::int32_t, const std::string& n) {
                 // The prefix is 21 characters long, so the length test asks for at least one
                 // character of option name behind it.
                 return n.size() > 21 && starts_with(n, "__VISIBILITY__CONFIG_");
             }),
        rule("K3",
             "`^([A-Za-z0-9_]+)__CONFIG_([A-Za-z0-9_]+)$`, both captured names exist as variables, name does not "
             "start with `__`",
             VarClass::SELECT_HELPER, "drop",
             [](const Scope& s, std::int32_t, const std::string& n) { return kmax_select_helper(s, n); }),
        rule("K4", "`^PREDICATE_`", VarClass::PLACEHOLDER, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return starts_with(n, "PREDICATE_"); }),
        rule("K5", "`<unsupported>`", VarClass::PLACEHOLDER, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return n == "<unsupported>"; }),
        rule("K6", "everything else matching `^[A-Za-z0-9_]+$`", VarClass::OPTION, "keep",
             [](const Scope&, std::int32_t, const std::string& n) { return only_word_chars(n); }),
    };
}

// R6 accepts any non-empty name and must stay last; otherwise "undef" or "CHOICE_3" would become
// options. R4 can match only when the scope's nb set has been filled.
std::vector<ProfileRule> kconfigreader_rules() {
    return {
        rule("R1", "`^k![0-9]+$`", VarClass::TSEITIN, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return prefix_digits(n, "k!"); }),
        rule("R2", "`^CHOICE_[0-9]+$`", VarClass::CHOICE, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return prefix_digits(n, "CHOICE_"); }),
        rule("R3", "`^(.+)_MODULE$` and the prefix exists as a variable (R-FLT-12)", VarClass::MODULE,
             "merge (`--tristate`, R-FLT-11)",
             [](const Scope& s, std::int32_t, const std::string& n) { return module_name(s, n, "_MODULE"); }),
        rule("R4",
             "value variable of a non-Boolean option: `P_n`, `P_nonempty`, `P_`, or `P_<s>` with `s` empty or not "
             "starting with an upper-case letter, for `P` in NB (R-FLT-10); also `P=<v>` when `P=n` exists",
             VarClass::VALUE, "merged into one node per option (`--nonbool merge`)",
             [](const Scope& s, std::int32_t, const std::string& n) {
                 return !kconfigreader_value_option(s, n).empty();
             }),
        rule("R5", "`^undef$`", VarClass::PLACEHOLDER, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return n == "undef"; }),
        rule("R6", "everything else", VarClass::OPTION, "keep",
             [](const Scope&, std::int32_t, const std::string& n) { return !n.empty(); }),
    };
}

// There is no catch-all here, so a name such as "FOO" matches nothing and is left to the setting
// for unknown names. The length tests of S2 and S6 are those of normalise_name, so a name accepted
// by them still has text once its prefix is removed.
std::vector<ProfileRule> kconfigsampler_rules() {
    return {
        rule("S1", "`^ART_[0-9]+$`", VarClass::TSEITIN, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return prefix_digits(n, "ART_"); }),
        rule("S2", "`^boolean_(.+)$`", VarClass::OPTION, "keep, renamed to the captured name (R-FLT-19)",
             [](const Scope&, std::int32_t, const std::string& n) { return n.size() > 8 && starts_with(n, "boolean_"); }),
        rule("S3", "`^(string|int|hex)_(.+)_EQ_(.*)$` (prefix match, any characters)", VarClass::VALUE,
             "drop (`--nonbool merge` or `drop`)",
             [](const Scope&, std::int32_t, const std::string& n) { return sampler_value(n); }),
        rule("S4",
             "`^BIT_[0-9]+_BITMAP_(int|hex)_`, `^BITMAP_INT_MASTER_BITMAP_`, `^SIGN_BITMAP_(int|hex)_` (sign bit)",
             VarClass::BITVECTOR, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return sampler_bitvector(n); }),
        rule("S5", "`^ENV_`", VarClass::ENVIRONMENT, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return starts_with(n, "ENV_"); }),
        rule("S6", "`^tristate_(.+)$`", VarClass::OPTION, "keep, renamed (R-FLT-19)",
             [](const Scope&, std::int32_t, const std::string& n) { return n.size() > 9 && starts_with(n, "tristate_"); }),
    };
}

// T2 looks at the name only. The second half of its condition needs the solver's result and is
// settled in merge_after_solving, which turns an unmatched group name back into an option.
std::vector<ProfileRule> travart_rules() {
    return {
        rule("T1", "`^__Root__$`", VarClass::ROOT,
             "synthetic root: dropped from nodes and core list (`--synthetic-root`)",
             [](const Scope&, std::int32_t, const std::string& n) { return n == "__Root__"; }),
        rule("T2", "`^(.+)_(xor|or|alt)$` and, after solving, in an atomic set with a variable not matching T2",
             VarClass::ABSTRACT_GROUP, "merged into its parent's atomic set (`--abstract-groups`)",
             [](const Scope&, std::int32_t, const std::string& n) { return is_group_name(n); }),
        rule("T3", "everything else, including `root`", VarClass::OPTION, "keep",
             [](const Scope&, std::int32_t, const std::string& n) { return !n.empty(); }),
    };
}

// A variable outside the table counts as unmarked, so files without root or abstract comments need
// no special case.
bool mark(const std::vector<std::uint8_t>& marks, std::int32_t v) {
    return v >= 0 && v < std::int32_t(marks.size()) && marks[v] != 0;
}

// U1 and U2 split the auxiliary names between them: "aux_4" goes to U1, "aux_4_chain_2" to U2.
// With the converter header present neither applies and such a name can be a feature. U3 excludes
// abstract roots so that they reach U4 instead of being kept.
std::vector<ProfileRule> uvl_rules() {
    return {
        rule("U1", "1.x name `^aux_[0-9]+(_.*)?$` (not a chain variable) in a file without the 2.0 header",
             VarClass::TSEITIN, "drop",
             [](const Scope& s, std::int32_t, const std::string& n) {
                 return !s.formula->converter_header && is_aux_name(n) && n.find("_chain_") == std::string::npos;
             }),
        rule("U2", "1.x name `^aux_[0-9]+_chain_[0-9]+$` in a file without the 2.0 header", VarClass::CHAIN, "drop",
             [](const Scope& s, std::int32_t, const std::string& n) {
                 return !s.formula->converter_header && is_aux_name(n) && n.find("_chain_") != std::string::npos;
             }),
        rule("U3", "root feature (`c root <n>`) that is not abstract", VarClass::ROOT, "keep (it is core)",
             [](const Scope& s, std::int32_t v, const std::string&) {
                 return mark(s.formula->is_root, v) && !mark(s.formula->is_abstract, v);
             }),
        rule("U4", "feature with attribute `{abstract}` (`c abstract <n>`), the root included", VarClass::ABSTRACT,
             "drop (`--abstract`)",
             [](const Scope& s, std::int32_t v, const std::string&) { return mark(s.formula->is_abstract, v); }),
        rule("U5", "every other feature", VarClass::OPTION, "keep",
             [](const Scope&, std::int32_t, const std::string& n) { return !n.empty(); }),
    };
}

// Names that do not match G1 are deliberately left without a rule, and the setting for unknown
// names decides about them.
std::vector<ProfileRule> generic_rules() {
    return {
        rule("G1", "`^aux_[0-9]+(_.*)?$`", VarClass::TSEITIN, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return is_aux_name(n); }),
    };
}

// LVAT's auxiliary variables "_X<n>", with the companion "_X<n>_m" that it writes for every symbol.
bool lvat_auxiliary_name(std::string_view n) {
    // The companion suffix is removed at most once before the digits are checked: "_X12" and
    // "_X12_m" both match, while "_X_m" has no digits left and does not.
    if (ends_with(n, "_m")) n.remove_suffix(2);
    return prefix_digits(n, "_X");
}

// L2 has to precede L3: "_X12_m" with "_X12" present also fits L3 and would be taken for the
// module half of a tristate option.
std::vector<ProfileRule> lvat_rules() {
    return {
        rule("L1", "`c <n>$ <name>` comment (LVAT's mark of its own variables)", VarClass::TSEITIN, "drop",
             [](const Scope& s, std::int32_t v, const std::string&) { return aux_is(s, v, AuxKind::LVAT); }),
        rule("L2", "`^_X[0-9]+(_m)?$`", VarClass::TSEITIN, "drop",
             [](const Scope&, std::int32_t, const std::string& n) { return lvat_auxiliary_name(n); }),
        rule("L3", "`^(.+)_m$` and the prefix exists as a variable", VarClass::MODULE,
             "merge (`--tristate`, R-FLT-11)",
             [](const Scope& s, std::int32_t, const std::string& n) { return module_name(s, n, "_m"); }),
        rule("L4", "everything else", VarClass::OPTION, "keep",
             [](const Scope&, std::int32_t, const std::string& n) { return !n.empty(); }),
    };
}

// The reserved rules go first so that an explicit comment mark outranks whatever the profile would
// read from the name.
std::vector<ProfileRule> with_reserved(std::vector<ProfileRule> own) {
    std::vector<ProfileRule> all = reserved_rules();
    for (ProfileRule& r : own) all.push_back(std::move(r));
    return all;
}

}  // namespace

// All seven lists are built on the first call, whichever profile is asked for, and live until the
// program ends, so the returned reference stays valid. A profile without a case of its own gets
// the generic list.
const std::vector<ProfileRule>& rules_for(Translator profile) {
    static const std::vector<ProfileRule> kmax = with_reserved(kmax_rules());
    static const std::vector<ProfileRule> kconfigreader = with_reserved(kconfigreader_rules());
    static const std::vector<ProfileRule> kconfigsampler = with_reserved(kconfigsampler_rules());
    static const std::vector<ProfileRule> travart = with_reserved(travart_rules());
    static const std::vector<ProfileRule> uvl = with_reserved(uvl_rules());
    static const std::vector<ProfileRule> generic = with_reserved(generic_rules());
    static const std::vector<ProfileRule> lvat = with_reserved(lvat_rules());
    switch (profile) {
        case Translator::KMax: return kmax;
        case Translator::KConfigReader: return kconfigreader;
        case Translator::KconfigSampler: return kconfigsampler;
        case Translator::TraVarT: return travart;
        case Translator::Uvl: return uvl;
        case Translator::Lvat: return lvat;
        default: return generic;
    }
}

std::string_view module_suffix(Translator profile) { return profile == Translator::Lvat ? "_m" : "_MODULE"; }

// The result is a view into the text of `name`, not into the set, so it is valid only as long as
// the caller's string.
std::string_view kconfigreader_value_option(const RuleScope& scope, std::string_view name) {
    // KConfigReader's own output writes values as "P=v" ("P=n": not set); "=" never occurs in
    // a symbol, so the first one splits the name whatever the value looks like.
    if (std::size_t eq = name.find('='); eq != std::string_view::npos && eq > 0) {
        std::string_view option = name.substr(0, eq);
        // If the part before "=" is not in NB, the name still goes through the underscore search
        // below.
        if (scope.nb.count(option)) return option;
    }
    // Going from the right tries the longest option name first: with "A" and "A_B" in NB, "A_B_5"
    // belongs to "A_B". The test for p == 0 ends the loop, as p - 1 would wrap round and restart
    // the search from the end of the name.
    for (std::size_t p = name.rfind('_'); p != std::string_view::npos; p = p == 0 ? std::string_view::npos : name.rfind('_', p - 1)) {
        std::string_view option = name.substr(0, p), s = name.substr(p + 1);
        // With "A" in NB, "A_5", "A_n" and "A_" are values of A, but "A_B" is not, because an
        // upper-case letter after the underscore may continue the name of another option.
        if (!option.empty() && scope.nb.count(option) && (s.empty() || !(s[0] >= 'A' && s[0] <= 'Z'))) return option;
    }
    return {};
}

}  // namespace filter_detail

// Uses the builders directly rather than rules_for, whose lists would repeat the reserved rules
// under every profile.
std::vector<RuleDoc> rule_tables() {
    using namespace filter_detail;
    std::vector<RuleDoc> docs;
    auto add = [&](const char* profile, const std::vector<ProfileRule>& rules) {
        for (const ProfileRule& r : rules) docs.push_back({profile, r.id, r.condition, to_string(r.var_class), r.action});
    };
    add("all profiles (reserved comments)", reserved_rules());
    add("kmax", kmax_rules());
    add("kconfigreader", kconfigreader_rules());
    add("kconfigsampler", kconfigsampler_rules());
    // Written by hand because this default has no predicate in kconfigsampler_rules; the same
    // holds for G2 below. Its class column names the option that decides.
    docs.push_back({"kconfigsampler", "S7", "anything else", "`--unknown-names`", "drop (profile default)"});
    add("travart", travart_rules());
    add("uvl", uvl_rules());
    add("generic", generic_rules());
    docs.push_back({"generic", "G2", "anything else", "`--unknown-names`", "keep (profile default)"});
    add("lvat", lvat_rules());
    const char* common = "common";
    // The common rows are text only and stand in order of evaluation, hence C5 and C6 before C1.
    // Editing them changes the documentation, not the classification.
    docs.push_back({common, "C5", "name matches `--keep-pattern RE` (repeatable)", "OPTION",
                    "keep; evaluated first, overrides every other rule"});
    // The string is broken after the last escape because the "C4" that follows consists of
    // hexadecimal digits and would otherwise be read as part of the escape.
    docs.push_back({common, "C6",
                    "`--decls FILE` given and the normalised name is not declared (and the variable does not encode a "
                    "declared option)",
                    "DECLARED_OUT",
                    "drop; evaluated second. A declared name is an `OPTION` whatever the rules of the profile say "
                    "(C1\xE2\x80\x93" "C4 still apply to it)"});
    docs.push_back({common, "C1", "variable has no name comment", "UNNAMED", "drop (`--unnamed`)"});
    docs.push_back({common, "C2",
                    "`^k![0-9]+$` (not in a file with the treeflat 2.0 header, where every named variable is a "
                    "feature)",
                    "TSEITIN", "drop"});
    docs.push_back({common, "C3", "name listed in `--drop-names FILE`", "as given (default TSEITIN)", "drop"});
    docs.push_back({common, "C4", "name matches `--drop-pattern RE` (repeatable)", "TSEITIN", "drop"});
    return docs;
}

}  // namespace graphwright
