// The classifier: translator profiles, variable classes, the rules that give every
// variable of a formula its class and fate, name normalisation and the merges that
// turn tristate pairs, non-Boolean options and abstract features into single nodes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "graphwright/options.h"

namespace graphwright {

struct DimacsFormula;

enum class VarClass : std::int32_t {
    OPTION = 0,
    TSEITIN = 1,
    CHAIN = 2,
    VISIBILITY = 3,
    SELECT_HELPER = 4,
    PLACEHOLDER = 5,
    MODULE = 6,
    CHOICE = 7,
    VALUE = 8,
    BITVECTOR = 9,
    ENVIRONMENT = 10,
    ABSTRACT_GROUP = 11,
    ROOT = 12,
    ABSTRACT = 13,
    UNNAMED = 14,
    DECLARED_OUT = 15
};

// The class name ("OPTION", ...); "?" outside the range.
const char* to_string(VarClass c);
// Exact class name to class; false (and `out` untouched) for anything else.
bool parse_var_class(const std::string& text, VarClass& out);

enum class Decision : std::int32_t { KEPT = 0, DROPPED = 1, PENDING = 2, MERGED = 3 };

struct VarInfo {
    VarClass var_class = VarClass::OPTION;
    Decision decision = Decision::KEPT;
    std::string rule;
    std::string output_name;
    std::int32_t merged_into = 0;
    std::string merge_label;
    bool defined = false;
    bool unmatched = false;
};

struct ClassifyContext {
    bool from_uvl = false;
    std::string input_path;  // empty: the formula's own path
};

struct ProfileDetection {
    Translator profile = Translator::Generic;
    std::string how;
    std::string evidence;
    bool weak_evidence = false;
};

struct Classification {
    struct NonBool {
        std::string name;
        std::int32_t not_set = 0;
        std::vector<std::int32_t> values;
    };

    Translator profile = Translator::Generic;
    std::string how;
    std::string evidence;
    bool weak_evidence = false;
    UnknownNames unknown_names = UnknownNames::Keep;
    std::vector<VarInfo> vars;  // index = variable number; entry 0 unused
    std::vector<std::string> warnings;
    std::vector<std::pair<std::int32_t, std::int32_t>> tristate_pairs;
    std::vector<NonBool> nonbool;
    std::vector<std::string> nonbool_without_not_set;
    std::int32_t tristate_merged_pairs = 0;
    std::int32_t nonbool_merged_options = 0;
    bool decls_given = false;
    std::vector<std::string> declared_not_found;
    std::vector<std::string> declared_encoded_by_values;
    std::vector<std::string> undeclared_nonbool_options;
    std::int32_t dropped_only_by_decls = 0;
    std::int32_t unknown_kept = 0;
    std::vector<std::string> unknown_examples;
    std::int32_t error = 0;
    std::string error_message;
};

// One row of the class table of the rules reference.
struct ClassDoc {
    VarClass var_class;
    std::string meaning;
    std::string kept_by_default;
};

// One row of the rules reference.
struct RuleDoc {
    std::string profile;
    std::string id;
    std::string condition;
    std::string var_class;
    std::string action;
};

// What a rule predicate may look at: the formula and the lookup sets of one classification.
struct RuleScope;

struct ProfileRule {
    std::string id;
    std::string condition;
    VarClass var_class;
    std::string action;
    bool (*matches)(const RuleScope& scope, std::int32_t var, const std::string& name);
};

ProfileDetection detect_profile(const DimacsFormula& formula, const ClassifyContext& context);
const std::vector<ClassDoc>& class_tables();
std::vector<RuleDoc> rule_tables();

// Never throws for bad user input: a failure sets `error` and `error_message`.
Classification classify(const DimacsFormula& formula, const FilterOptions& filter,
                        const ClassifyContext& context);

// The Markdown reference of the classes and rules (kestrel --print-rules-md).
void write_rules_markdown(std::ostream& out);

std::string normalise_name(const std::string& name, const FilterOptions& filter, Translator profile);

// Merges tristate pairs and non-Boolean options before solving; returns the number of
// variables added to the formula.
std::int32_t apply_merges(DimacsFormula& formula, Classification& classification,
                          const FilterOptions& filter);

// What the merges after solving did.
struct LateMergeResult {
    std::int32_t merged = 0;
    std::vector<std::string> kept_group_names;  // abstract-group names that stay options
    std::string warning;                        // empty when no name was kept
};

// Merges the pending abstract-group and abstract variables after solving.
// `status[v]`: 1 core, -1 dead, 0 free (index = variable). `classes`: the equivalence
// classes of the candidate vertices as variable numbers, each in its listed order.
LateMergeResult merge_after_solving(const DimacsFormula& formula, Classification& classification,
                                    const std::vector<std::int8_t>& status,
                                    const std::vector<std::vector<std::int32_t>>& classes);

// The decision as written in the variable table: "kept", "dropped" or "merged_into:<name>".
std::string decision_text(const Classification& classification, std::int32_t var);

// One variable as the engine API's classify reports it.
struct ClassifiedVariable {
    std::int32_t dimacs_var = 0;
    std::string name;
    std::string output_name;
    std::string var_class;
    std::string decision;
    std::string rule;
};

struct ClassifyResult {
    ExitCode exit_code = ExitCode::Success;
    std::string message;
    Translator profile = Translator::Generic;
    std::string how;
    std::string evidence;
    std::vector<std::string> warnings;
    std::vector<ClassifiedVariable> variables;
};

// Classifies a DIMACS file (path, or path + ".dimacs" when only that exists) without
// writing files. Reports failures through exit_code and message; never throws.
ClassifyResult classify(const std::string& path, const FilterOptions& filter);
// The body of classify(path, filter) without the guard: may throw on exhausted memory.
ClassifyResult classify_file_unguarded(const std::string& path, const FilterOptions& filter);
// The same, with the exit code and message also given through out-parameters.
// (Both run under the engine's guard, run_guarded of api.h.)
ClassifyResult classify(const std::string& path, const FilterOptions& filter, ExitCode& code,
                        std::string& message);

}  // namespace graphwright
