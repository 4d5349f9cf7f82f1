// Variable classes and the detection of the translator profile of a formula.
#include <string_view>
#include <unordered_set>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"
#include "graphwright/filter/internal.h"

namespace graphwright {

using namespace filter_detail;

namespace {

// Translates variable classes to and from their text, supplies the table that documents them, and
// decides which translator produced a formula. Detection tries one kind of evidence after another
// and returns at the first hit: input type, converter header, file name, signatures in the
// variable names, the older header, and last a generic default. The order of these tests is
// therefore part of the result. Each outcome records the profile together with how it was found
// and a readable reason. The class names are indexed by the enum's integer value, so their order
// must follow the enum.
const char* const kClassNames[] = {"OPTION",   "TSEITIN",        "CHAIN", "VISIBILITY", "SELECT_HELPER", "PLACEHOLDER",
                                   "MODULE",   "CHOICE",         "VALUE", "BITVECTOR",  "ENVIRONMENT",   "ABSTRACT_GROUP",
                                   "ROOT",     "ABSTRACT",       "UNNAMED", "DECLARED_OUT"};
// Bounds both lookups below, so it must equal the number of names in the array; a larger value
// would read past its end.
constexpr int kClassCount = 16;

}  // namespace

// A value outside the table gives "?" instead of an out-of-range read. The returned pointer refers
// to static text and needs no release.
const char* to_string(VarClass c) {
    int i = static_cast<int>(c);
    return i >= 0 && i < kClassCount ? kClassNames[i] : "?";
}

// The comparison is exact, including case. On failure `out` keeps its earlier value, so the caller
// must look at the result first.
bool parse_var_class(const std::string& text, VarClass& out) {
    for (int i = 0; i < kClassCount; ++i)
        if (text == kClassNames[i]) {
            out = static_cast<VarClass>(i);
            return true;
        }
    return false;
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<ClassDoc>& class_tables() {
    static const std::vector<ClassDoc> rows = {
        {VarClass::OPTION, "A real configuration option or feature", "yes"},
        {VarClass::TSEITIN,
         "Introduced by a translator when the formula is converted to clauses (`k!<n>`, `ART_<n>`, `aux_<n>`, LVAT "
         "`_X<n>` and `c <n>$ <name>`)",
         "no"},
        {VarClass::CHAIN, "Introduced by `treeflat` to split long clauses (`aux_<n>_chain_<i>`)", "no"},
        {VarClass::VISIBILITY, "\"Option X is visible to the user\" (KMax `__VISIBILITY__CONFIG_X`)",
         "no (`--visibility`)"},
        {VarClass::SELECT_HELPER, "Encodes a reverse dependency (`A__CONFIG_B`: \"B selects A\")", "no"},
        {VarClass::PLACEHOLDER,
         "Stands for an expression the translator could not translate (`<unsupported>`, `PREDICATE_*`, `undef`)", "no"},
        {VarClass::MODULE,
         "Second variable of a tristate option: \"X is built as a module\" (KConfigReader `X_MODULE`, LVAT `X_m`)",
         "merged with `X` into one node (`--tristate`)"},
        {VarClass::CHOICE, "One per choice group (KConfigReader `CHOICE_<n>`)", "no"},
        {VarClass::VALUE,
         "\"Non-Boolean option P has value v\" or \"P is not set\" (`string_P_EQ_v`, `int_P_EQ_v`, KConfigReader "
         "`P_<v>`, `P_nonempty`, `P_n`, `P_`)",
         "no; with `--nonbool merge` (default) KConfigReader's `P_n` yields one node `P`"},
        {VarClass::BITVECTOR,
         "One bit of an integer option encoded in binary (`BIT_<k>_BITMAP_int_P`, `BITMAP_INT_MASTER_BITMAP_int_P`, "
         "`SIGN_BITMAP_int_P`)",
         "no"},
        {VarClass::ENVIRONMENT, "Value of an environment variable (`ENV_string_\xE2\x80\xA6`)", "no"},
        {VarClass::ABSTRACT_GROUP,
         "Abstract, mandatory feature of the original model that only holds a group and is therefore equivalent to "
         "its parent (TraVarT `X_xor`, `X_or`, `X_alt`)",
         "merged into its parent's atomic set (`--abstract-groups`)"},
        {VarClass::ROOT, "Synthetic root (`__Root__`) or the UVL root, if it is not abstract",
         "UVL root: yes (it is core); synthetic root: no (`--synthetic-root`)"},
        {VarClass::ABSTRACT, "UVL feature marked `{abstract}`, the root included",
         "no (`--abstract`; `keep` keeps it, `merge` merges it into an equivalent feature)"},
        {VarClass::UNNAMED, "A variable without a `c <n> <name>` comment", "no (`--unnamed`)"},
        {VarClass::DECLARED_OUT, "Not in the list of declared names given with `--decls`", "no"},
    };
    return rows;
}

ProfileDetection detect_profile(const DimacsFormula& formula, const ClassifyContext& context) {
    ProfileDetection d;
    if (context.from_uvl) {
        d.profile = Translator::Uvl;
        d.how = "extension";
        d.evidence = "input is a .uvl file";
        return d;
    }
    // Tested before the file name, so a converted file whose name still contains "__KMax" is
    // treated as Uvl.
    if (formula.converter_header) {
        d.profile = Translator::Uvl;
        d.how = "header";
        d.evidence = "comment 'c generated-by treeflat'";
        return d;
    }

    // The path from the context wins over the one stored in the formula. Both strings belong to
    // the caller, so the view taken below stays valid throughout.
    const std::string& path = context.input_path.empty() ? formula.path : context.input_path;
    // Only the last path component is searched, with either separator: a directory called
    // "runs__KMax" must not decide the profile of the files in it.
    std::size_t cut = path.find_last_of("/\\");
    std::string_view file = path;
    if (cut != std::string::npos) file.remove_prefix(cut + 1);
    static const struct {
        const char* marker;
        Translator profile;
    } markers[] = {{"__KMax", Translator::KMax},
                   {"__KConfigReader", Translator::KConfigReader},
                   {"__KconfigSampler", Translator::KconfigSampler},
                   {"__TraVarT", Translator::TraVarT}};
    // Markers are matched with exact case anywhere in the file name. If a name holds two of them,
    // the earlier table entry wins.
    for (const auto& m : markers)
        if (file.find(m.marker) != std::string_view::npos) {
            d.profile = m.profile;
            d.how = "file-name";
            d.evidence = std::string("file name contains '") + m.marker + "'";
            return d;
        }

    // Content signatures over the distinct non-empty names; all flags first, then tested in order.
    std::unordered_set<std::string_view> names;
    // Repeated names count once, so the thresholds below compare distinct names with distinct
    // names.
    names.reserve(formula.names.size());
    for (std::size_t v = 1; v < formula.names.size(); ++v)
        if (!formula.names[v].empty()) names.insert(formula.names[v]);
    bool visibility = false, unsupported = false, choice = false, art = false, boolean_prefix = false;
    bool group_suffix = false, root = false;
    long long modules = 0, lvat_modules = 0;
    for (std::string_view n : names) {
        if (starts_with(n, "__VISIBILITY__")) visibility = true;
        if (n == "<unsupported>") unsupported = true;
        if (prefix_digits(n, "CHOICE_")) choice = true;
        // "USB_MODULE" counts only if "USB" is a name too; the length test rules out a bare
        // "_MODULE". Ten such pairs are asked for later because an ordinary option may happen to
        // end this way.
        if (n.size() > 7 && ends_with(n, "_MODULE") && names.count(n.substr(0, n.size() - 7))) ++modules;
        if (n.size() > 2 && ends_with(n, "_m") && names.count(n.substr(0, n.size() - 2))) ++lvat_modules;
        if (prefix_digits(n, "ART_")) art = true;
        if (starts_with(n, "boolean_")) boolean_prefix = true;
        if (is_group_name(n)) group_suffix = true;
        if (n == "root" || n == "__Root__") root = true;
    }
    d.how = "content";
    // These signatures come before the CHOICE and MODULE tests, so a formula showing both kinds is
    // taken as KMax.
    if (visibility || unsupported || formula.typed) {
        d.profile = Translator::KMax;
        d.evidence = visibility    ? "names starting with '__VISIBILITY__'"
                     : unsupported ? "name '<unsupported>'"
                                   : "type tags in the name comments ('c <n> <name> bool')";
        return d;
    }
    // One CHOICE_<n> name is enough by itself, whereas module pairs count only from ten on.
    if (choice || modules >= 10) {
        d.profile = Translator::KConfigReader;
        d.evidence = choice ? "names 'CHOICE_<n>'" : std::to_string(modules) + " 'X_MODULE' names whose X exists";
        return d;
    }
    // LVAT writes a companion X_m for every symbol, so its pairs hold (nearly) all names; a few
    // names ending in "_m" in another model do not make it an LVAT formula.
    bool lvat_marks = false;
    for (AuxKind a : formula.aux) lvat_marks = lvat_marks || a == AuxKind::LVAT;
    // The pairs must also make up a quarter of the distinct names: 10 pairs among 40 names pass
    // (40 >= 40), 10 among 41 do not. A single LVAT comment mark makes both counts irrelevant.
    if (lvat_marks || (lvat_modules >= 10 && 4 * lvat_modules >= static_cast<long long>(names.size()))) {
        d.profile = Translator::Lvat;
        d.evidence = lvat_marks ? "comments 'c <n>$ <name>'"
                                : std::to_string(lvat_modules) + " 'X_m' names whose X exists";
        return d;
    }
    // Both signs are needed; either one alone falls through to the later tests.
    if (art && boolean_prefix) {
        d.profile = Translator::KconfigSampler;
        d.evidence = "names 'ART_<n>' and 'boolean_\xE2\x80\xA6'";
        return d;
    }
    // A feature called "root" or a name ending in "_or" can occur in many models, so this comes
    // after the more specific signatures and sets weak_evidence for the caller.
    if (group_suffix || root) {
        d.profile = Translator::TraVarT;
        d.weak_evidence = true;
        d.evidence = root ? "name 'root' or '__Root__'" : "names ending in _xor/_or/_alt";
        return d;
    }
    // Unlike the newer header, this one is consulted only after the names, so a content signature
    // overrides it. Moving it up would change the profile of such files.
    if (formula.legacy_header) {
        d.profile = Translator::Uvl;
        d.how = "header";
        d.evidence = "comment 'c Generated by TreeFlat' (1.x)";
        return d;
    }
    d.profile = Translator::Generic;
    d.how = "default";
    d.evidence = "no rule of R-FLT-02 matched";
    return d;
}

}  // namespace graphwright
