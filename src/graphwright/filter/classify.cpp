// Classification of the variables of a formula: profile rules, the user's patterns and
// name files, declarations, unknown names and the bookkeeping for the merges.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"
#include "graphwright/filter/internal.h"

namespace graphwright {

using namespace filter_detail;

namespace filter_detail {

// Reads a names file: one entry per line, blanks and tabs trimmed, empty and "#" lines skipped.
bool read_names_file(const std::string& path, std::vector<std::string>& entries, std::string& error) {
    // With an error code given, is_directory does not throw. A path it cannot examine counts as no
    // directory and is left to fopen below.
    std::error_code ec;
    const std::string cannot_open = "cannot open '" + path + "'. Check the path given to the option.";
    // On POSIX systems fopen can open a directory for reading and only the later read fails, so
    // directories are turned away first with the clearer message.
    if (std::filesystem::is_directory(path, ec)) {
        error = cannot_open;
        return false;
    }
    // Binary mode leaves line ends as they are, which is why a trailing '\r' is cut off below. The
    // deleter closes the file on every return.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = cannot_open;
        return false;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        data.append(buffer, got);
        // A short read means end of file or a read error; ferror after the loop tells the two
        // apart.
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {
        error = read_error(path, static_cast<long long>(std::count(data.begin(), data.end(), '\n')));
        return false;
    }
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string_view line(data.data() + start, end - start);
        // The start moves on before any trimming, so the "continue" below cannot loop forever. A
        // last line without '\n' ends at data.size(), and this step then ends the loop.
        start = end + 1;
        // The '\r' goes before the blanks; otherwise "FOO \r" would keep its trailing blank.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        // Tested after trimming, so an indented "#" line is skipped too, and a name that starts
        // with '#' cannot be listed.
        if (line.empty() || line.front() == '#') continue;
        entries.emplace_back(line);
    }
    return true;
}

}  // namespace filter_detail

namespace {

// Where the class of a variable came from.
enum class Source { KeepPattern, ProfileRule, Common, OptionRule, Unmatched, Unnamed };

// An explicit choice wins over the profile; only ProfileDefault is resolved here, so the result is
// never ProfileDefault.
UnknownNames effective_unknown_names(UnknownNames option, Translator profile) {
    if (option != UnknownNames::ProfileDefault) return option;
    switch (profile) {
        case Translator::KMax:
        case Translator::KConfigReader:
        case Translator::KconfigSampler: return UnknownNames::Drop;
        default: return UnknownNames::Keep;
    }
}

// The decision that follows from the class.
Decision decision_for(VarInfo& info, const FilterOptions& filter, bool by_drop_names) {
    // A name from the drop-names file is dropped whatever class its line gives: "FOO<tab>OPTION"
    // is reported as OPTION but still dropped.
    if (by_drop_names) return Decision::DROPPED;
    switch (info.var_class) {
        case VarClass::OPTION: return Decision::KEPT;
        case VarClass::VISIBILITY: return filter.drop_visibility ? Decision::DROPPED : Decision::KEPT;
        // Kept is provisional in Merge mode: classify() later drops the variable if its option is
        // not itself a kept option.
        case VarClass::MODULE: return filter.tristate == TristateMode::Builtin ? Decision::DROPPED : Decision::KEPT;
        // Merge also yields DROPPED here. The variables to be merged are recorded separately in
        // Classification::nonbool.
        case VarClass::VALUE: return filter.nonbool == NonBoolMode::Keep ? Decision::KEPT : Decision::DROPPED;
        case VarClass::ABSTRACT_GROUP:
            if (filter.abstract_groups == AbstractGroupMode::Merge) return Decision::PENDING;
            // An abstract group that is not to be merged becomes an ordinary option. This change
            // of class is why `info` is passed as a mutable reference.
            info.var_class = VarClass::OPTION;
            return Decision::KEPT;
        case VarClass::ROOT:
            // Only a root found by rule T1 obeys drop_synthetic_root; a root from another rule is
            // kept.
            if (info.rule == "T1") return filter.drop_synthetic_root ? Decision::DROPPED : Decision::KEPT;
            return Decision::KEPT;
        case VarClass::ABSTRACT:
            switch (filter.abstract_features) {
                case AbstractMode::Keep: return Decision::KEPT;
                case AbstractMode::Merge: return Decision::PENDING;
                default: return Decision::DROPPED;
            }
        case VarClass::UNNAMED: return filter.drop_unnamed ? Decision::DROPPED : Decision::KEPT;
        // The classes without a case of their own, such as TSEITIN, CHAIN and BITVECTOR, are
        // dropped under all options.
        default: return Decision::DROPPED;
    }
}

// The option a VALUE or BITVECTOR variable encodes (raw name), empty if none.
std::string encoded_option(const RuleScope& scope, Translator profile, VarClass c, const std::string& name) {
    if (c == VarClass::VALUE) {
        if (profile == Translator::KConfigReader) return std::string(kconfigreader_value_option(scope, name));
        for (std::string_view prefix : {std::string_view("string_"), std::string_view("int_"), std::string_view("hex_")})
            if (starts_with(name, prefix)) {
                // The search runs from the end, so an option whose own name contains "_EQ_" stays
                // whole. For "int_FOO_EQ_5" the prefix has 4 characters and the last "_EQ_" is at
                // 7, which gives "FOO".
                std::size_t last = name.rfind("_EQ_");
                // Rejects names with nothing between prefix and "_EQ_". In "int_EQ_5" the match at
                // 3 overlaps the prefix, and the length computed below would wrap around.
                if (last == std::string::npos || last <= prefix.size()) return {};
                return name.substr(prefix.size(), last - prefix.size());
            }
        return {};
    }
    if (c == VarClass::BITVECTOR) {
        std::size_t a = name.find("BITMAP_int_"), b = name.find("BITMAP_hex_");
        // npos is the largest value, so the minimum picks the marker that is present, or the
        // earlier one if both are.
        std::size_t p = std::min(a, b);
        if (p == std::string::npos) return {};
        // Both markers are 11 characters long, so "BITMAP_int_FOO" gives "FOO".
        return name.substr(p + 11);
    }
    return {};
}

std::string join_names(const std::vector<std::string>& names, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < limit; ++i) {
        if (i) out += ", ";
        out += names[i];
    }
    return out;
}

}  // namespace

// Works in three stages: settle profile, patterns and name files; give each variable a class, rule
// and decision in ascending order; then finish what needs all decisions, namely tristate pairs,
// non-Boolean options, declared names and collisions. The order of the tests sets their
// precedence: keep patterns, profile rules other than OPTION, C1 to C4, OPTION rules, then the
// fallback. Declarations are applied on top of that result.
Classification classify(const DimacsFormula& formula, const FilterOptions& filter, const ClassifyContext& context) {
    Classification c;

    // The profile and the effective treatment of unknown names.
    if (filter.translator != Translator::Auto) {
        c.profile = filter.translator;
        c.how = "option";
        c.evidence = "--translator";
    } else {
        ProfileDetection d = detect_profile(formula, context);
        c.profile = d.profile;
        c.how = d.how;
        c.evidence = d.evidence;
        c.weak_evidence = d.weak_evidence;
        if (d.weak_evidence)
            c.warnings.push_back(std::string("translator profile '") + to_string(d.profile) +
                                 "' detected with weak evidence (" + d.evidence +
                                 "); use --translator to override.");
    }
    const Translator profile = c.profile;
    c.unknown_names = effective_unknown_names(filter.unknown_names, profile);

    // A negative count is treated as zero, so the size computed below cannot wrap.
    const std::int32_t n = std::max<std::int32_t>(0, formula.num_variables);
    c.vars.assign(static_cast<std::size_t>(n) + 1, VarInfo{});
    // A variable beyond the end of the name table counts as unnamed. The empty string is static
    // because the lambda returns a reference.
    auto name_of = [&](std::int32_t v) -> const std::string& {
        static const std::string none;
        return v < std::int32_t(formula.names.size()) ? formula.names[v] : none;
    };

    RuleScope scope;
    scope.formula = &formula;
    scope.name_map.reserve(static_cast<std::size_t>(n) * 2);
    // emplace keeps the first entry, so for a duplicated name the lowest variable number is the
    // one found later.
    for (std::int32_t v = 1; v <= n; ++v)
        if (!name_of(v).empty()) scope.name_map.emplace(name_of(v), v);
    // Collects the stems of names that look like values of a non-Boolean option, before any rule
    // runs, because a rule may ask about a stem whose evidence has a higher variable number.
    // "FOO=n", "FOO_nonempty", "FOO_n" and "FOO_" each yield "FOO".
    if (profile == Translator::KConfigReader) {
        for (std::int32_t v = 1; v <= n; ++v) {
            std::string_view s = name_of(v);
            if (std::size_t eq = s.find('='); eq != std::string_view::npos) {
                // Only a non-empty stem followed by exactly "=n" counts. A name with '=' never
                // reaches the suffix tests, so "FOO=x_n" adds nothing.
                if (eq > 0 && eq + 2 == s.size() && s.back() == 'n') scope.nb.insert(s.substr(0, eq));
            } else if (s.size() > 9 && ends_with(s, "_nonempty"))
                scope.nb.insert(s.substr(0, s.size() - 9));
            else if (s.size() > 2 && ends_with(s, "_n"))
                scope.nb.insert(s.substr(0, s.size() - 2));
            else if (s.size() >= 2 && ends_with(s, "_"))
                scope.nb.insert(s.substr(0, s.size() - 1));
        }
    }

    // Patterns, compiled once.
    std::vector<NamePattern> keep(filter.keep_patterns.size()), drop(filter.drop_patterns.size());
    // Returns a copy of the classification as filled so far, so the profile, its evidence and
    // earlier warnings reach the caller with the error.
    auto fail = [&](std::int32_t code, std::string message) {
        c.error = code;
        c.error_message = std::move(message);
        return c;
    };
    auto pattern_failure = [&](const std::string& description) {
        return fail(1, "invalid regular expression in --keep-pattern/--drop-pattern: " + description +
                           ". Patterns use the ECMAScript syntax of regular expressions (as in JavaScript).");
    };
    // An empty text from compile() means success. Compiling before the variable loop makes a bad
    // pattern fail even if no name would ever be tested against it.
    for (std::size_t i = 0; i < keep.size(); ++i) {
        std::string fault = keep[i].compile(filter.keep_patterns[i]);
        if (!fault.empty()) return pattern_failure(fault);
    }
    for (std::size_t i = 0; i < drop.size(); ++i) {
        std::string fault = drop[i].compile(filter.drop_patterns[i]);
        if (!fault.empty()) return pattern_failure(fault);
    }

    std::unordered_map<std::string, VarClass> drop_names;
    if (filter.drop_names_file) {
        std::vector<std::string> lines;
        std::string error;
        if (!read_names_file(*filter.drop_names_file, lines, error)) return fail(2, error);
        for (const std::string& line : lines) {
            std::size_t tab = line.find('\t');
            // The class for a line without a tab, and also for one whose class word is not
            // recognised: a misspelt class still drops the name.
            VarClass cls = VarClass::TSEITIN;
            std::string name = line;
            if (tab != std::string::npos) {
                // The file reader trims only the ends of the line, so blanks before the tab are
                // removed here. "FOO <tab>CHAIN" gives the name "FOO" and the class CHAIN.
                name = line.substr(0, tab);
                while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
                std::string word = line.substr(tab + 1);
                std::size_t b = word.find_first_not_of(" \t");
                word = b == std::string::npos ? std::string() : word.substr(b);
                if (!parse_var_class(word, cls)) cls = VarClass::TSEITIN;
            }
            // For a repeated name the last line wins. The keys are raw names and are compared with
            // the formula's names without normalisation.
            drop_names[name] = cls;
        }
    }

    std::unordered_set<std::string> declared;
    if (filter.decls_file) {
        std::vector<std::string> lines;
        std::string error;
        if (!read_names_file(*filter.decls_file, lines, error)) return fail(2, error);
        c.decls_given = true;
        declared.reserve(lines.size() * 2);
        // Declared names are normalised with the same options as the variables, so they compare
        // equal to output names and not necessarily to raw names.
        for (const std::string& line : lines) declared.insert(normalise_name(line, filter, profile));
    }
    auto is_declared = [&](const std::string& normalised) { return declared.count(normalised) != 0; };

    const std::vector<ProfileRule>& rules = rules_for(profile);
    // In UVL formulas that carry the converter's header, a name of the "k!" form is not taken for
    // an auxiliary variable by rule C2.
    const bool c2_applies = !(profile == Translator::Uvl && formula.converter_header);

    std::string match_error;
    auto match_failure = [&]() {
        return fail(1, "cannot match --keep-pattern/--drop-pattern: " + match_error + ".");
    };
    // False means either no match or a failed match, so each caller must look at match_error
    // before trusting a false result.
    auto any_found = [&](const std::vector<NamePattern>& patterns, const std::string& name) {
        for (const NamePattern& p : patterns) {
            if (p.found_in(name, match_error)) return true;
            if (!match_error.empty()) return false;
        }
        return false;
    };

    // Pairs are only collected during the loop, since the option may have a higher number than its
    // module variable and be undecided at that point.
    std::vector<std::pair<std::string, std::int32_t>> tristate_candidates;
    // Ordered containers: the lists built from them come out sorted by name and do not depend on
    // the order of the variables.
    std::map<std::string, Classification::NonBool> nonbool_options;
    std::set<std::string> undeclared_nonbool;
    std::unordered_set<std::string> encoded;

    for (std::int32_t v = 1; v <= n; ++v) {
        const std::string& name = name_of(v);
        const bool named = !name.empty();
        VarInfo& info = c.vars[v];
        info.output_name = named ? normalise_name(name, filter, profile) : "v" + std::to_string(v);

        if (named && !keep.empty()) {
            bool kept = any_found(keep, name);
            // A keep pattern is matched against the raw name and outranks all else, declarations
            // included. The "continue" also skips the bookkeeping, so such a variable is never
            // recorded for a merge.
            if (!match_error.empty()) return match_failure();
            if (kept) {
                info.var_class = VarClass::OPTION;
                info.rule = "C5";
                info.decision = Decision::KEPT;
                continue;
            }
        }

        Source source = Source::Unmatched;
        bool by_drop_names = false;
        // The first matching rule wins, so the order of the table matters. OPTION rules are left
        // for later, which lets C2, C3 and C4 drop a name that an OPTION rule would accept.
        // Unnamed variables are tested too, with an empty name.
        for (const ProfileRule& r : rules)
            if (r.var_class != VarClass::OPTION && r.matches(scope, v, name)) {
                info.var_class = r.var_class;
                info.rule = r.id;
                source = Source::ProfileRule;
                break;
            }
        if (source == Source::Unmatched) {
            if (!named) {
                info.var_class = VarClass::UNNAMED;
                info.rule = "C1";
                source = Source::Unnamed;
            } else if (c2_applies && prefix_digits(name, "k!")) {
                info.var_class = VarClass::TSEITIN;
                info.rule = "C2";
                source = Source::Common;
            } else if (auto it = drop_names.find(name); it != drop_names.end()) {
                info.var_class = it->second;
                info.rule = "C3";
                by_drop_names = true;
                source = Source::Common;
            } else if (any_found(drop, name)) {
                info.var_class = VarClass::TSEITIN;
                info.rule = "C4";
                source = Source::Common;
            } else {
                // A failed drop pattern makes any_found return false and control ends up here, so
                // the error must be checked before the name is taken for an option.
                if (!match_error.empty()) return match_failure();
                info.var_class = VarClass::OPTION;
                // The class is OPTION either way; these rules only supply the rule id and spare
                // the name from being treated as unknown.
                for (const ProfileRule& r : rules)
                    if (r.var_class == VarClass::OPTION && r.matches(scope, v, name)) {
                        info.rule = r.id;
                        source = Source::OptionRule;
                        break;
                    }
                if (source == Source::Unmatched) {
                    info.rule = "R-OPT-14";
                    // Marks the name for the unknown-names policy, or for the declarations when
                    // they are given.
                    info.unmatched = true;
                }
            }
        }

        // The option a MODULE, VALUE or BITVECTOR variable stands for (from profile rules only).
        std::string option;
        // Restricted to profile rules because a class from the drop-names file says nothing about
        // the form of the name, so there may be no suffix or prefix to strip.
        if (source == Source::ProfileRule) {
            if (info.var_class == VarClass::MODULE)
                option = name.substr(0, name.size() - module_suffix(profile).size());
            else
                option = encoded_option(scope, profile, info.var_class, name);
        }

        if (c.decls_given) {
            // The declarations decide first here. When they are given, the unknown-names policy
            // below is not consulted, not even its Error setting.
            const bool declared_self = named && is_declared(info.output_name);
            if (declared_self) {
                // A declared name overrides a profile rule, except for the three abstract and root
                // classes. It does not override C2, C3 or C4, whose variables stay dropped.
                if (source == Source::ProfileRule && info.var_class != VarClass::ABSTRACT_GROUP &&
                    info.var_class != VarClass::ROOT && info.var_class != VarClass::ABSTRACT) {
                    info.var_class = VarClass::OPTION;
                    info.rule = "C6";
                    // The variable is now an option in its own right, so it must not be recorded
                    // below as a module or value of another one.
                    option.clear();
                } else if (source == Source::Unmatched) {
                    info.var_class = VarClass::OPTION;
                    info.rule = "C6";
                    info.unmatched = false;
                }
                info.decision = decision_for(info, filter, by_drop_names);
            } else if (source == Source::ProfileRule && info.var_class == VarClass::MODULE) {
                // A module variable is judged by the option it belongs to, since the declarations
                // list options and not their module forms.
                if (is_declared(normalise_name(option, filter, profile))) {
                    info.decision = decision_for(info, filter, by_drop_names);
                } else {
                    info.decision = Decision::DROPPED;
                    // The rule names the declarations only where they caused the drop; in Builtin
                    // mode the variable would have been dropped anyway.
                    if (filter.tristate != TristateMode::Builtin) info.rule = "C6";
                }
            } else if (source == Source::ProfileRule && info.var_class == VarClass::VALUE) {
                if (!option.empty() && is_declared(normalise_name(option, filter, profile))) {
                    info.decision = decision_for(info, filter, by_drop_names);
                } else {
                    info.decision = Decision::DROPPED;
                    if (!option.empty()) undeclared_nonbool.insert(option);
                    // C6 is named only where the variable would otherwise have been kept or, for
                    // KConfigReader, merged. In the other cases the profile rule already explains
                    // the drop.
                    if (filter.nonbool == NonBoolMode::Keep ||
                        (filter.nonbool == NonBoolMode::Merge && profile == Translator::KConfigReader))
                        info.rule = "C6";
                }
            } else if (source == Source::ProfileRule && info.var_class == VarClass::BITVECTOR) {
                info.decision = Decision::DROPPED;
            } else if (source == Source::Unmatched) {
                info.var_class = VarClass::DECLARED_OUT;
                info.rule = "C6";
                info.decision = Decision::DROPPED;
                info.unmatched = false;
                // Counted only under Keep, since under the other policies the name would not have
                // stayed in the result without declarations.
                if (c.unknown_names == UnknownNames::Keep) ++c.dropped_only_by_decls;
            } else {
                // Asks what would happen without declarations. It works on a copy because
                // decision_for may turn ABSTRACT_GROUP into OPTION. A variable that would be kept
                // or left pending is dropped as DECLARED_OUT; one that would be dropped anyway
                // keeps its own class and rule.
                VarInfo would = info;
                Decision d = decision_for(would, filter, by_drop_names);
                if (d == Decision::KEPT || d == Decision::PENDING) {
                    info.var_class = VarClass::DECLARED_OUT;
                    info.rule = "C6";
                    info.decision = Decision::DROPPED;
                    ++c.dropped_only_by_decls;
                } else {
                    info = would;
                    info.decision = d;
                }
            }
        } else if (info.unmatched) {
            switch (c.unknown_names) {
                case UnknownNames::Error:
                    // Stops at the first unknown name, which is the one with the lowest variable
                    // number.
                    return fail(5, "variable " + std::to_string(v) + " '" + name + "' of '" + formula.path +
                                       "' matches no rule of profile '" + to_string(profile) +
                                       "' (--unknown-names error). Use --keep-pattern or --drop-pattern for this "
                                       "name, --unknown-names keep|drop, or another --translator.");
                case UnknownNames::Drop: info.decision = Decision::DROPPED; break;
                default:
                    info.decision = Decision::KEPT;
                    ++c.unknown_kept;
                    // At most ten examples are stored, while unknown_kept goes on counting.
                    if (c.unknown_examples.size() < 10) c.unknown_examples.push_back(name);
                    break;
            }
        } else {
            info.decision = decision_for(info, filter, by_drop_names);
        }

        // Bookkeeping for the merges.
        if (info.var_class == VarClass::MODULE && info.decision == Decision::KEPT &&
            filter.tristate == TristateMode::Merge && !option.empty())
            tristate_candidates.emplace_back(option, v);
        if ((info.var_class == VarClass::VALUE || info.var_class == VarClass::BITVECTOR) && !option.empty()) {
            // Runs for dropped values too: the merge needs their numbers, and step 4 needs to know
            // which options exist only through their values.
            std::string normalised = normalise_name(option, filter, profile);
            if (profile == Translator::KConfigReader && info.var_class == VarClass::VALUE &&
                filter.nonbool == NonBoolMode::Merge && (!c.decls_given || is_declared(normalised))) {
                Classification::NonBool& entry = nonbool_options[option];
                entry.name = option;
                // The "not set" variable is listed among the values as well as in not_set.
                entry.values.push_back(v);
                // The name must be the option plus two characters: "FOO=n" has 5, which is 3 + 2.
                // Without the length test a longer value that merely ends in "_n" would be taken
                // for "not set".
                if (name.size() == option.size() + 2 && (ends_with(name, "_n") || ends_with(name, "=n")))
                    entry.not_set = v;
            }
            encoded.insert(std::move(normalised));
        }
    }

    // 1. Tristate pairs whose X is a kept option.
    for (const auto& candidate : tristate_candidates) {
        auto it = scope.name_map.find(candidate.first);
        std::int32_t x = it == scope.name_map.end() ? 0 : it->second;
        // The test for 0 is essential: entry 0 holds the default VarInfo, which is a kept OPTION
        // and would pass the other two tests. A module without a kept option is dropped.
        if (x == 0 || c.vars[x].var_class != VarClass::OPTION || c.vars[x].decision != Decision::KEPT)
            c.vars[candidate.second].decision = Decision::DROPPED;
        else
            c.tristate_pairs.emplace_back(x, candidate.second);
    }
    // Orders the pairs by option number, then by module number.
    std::sort(c.tristate_pairs.begin(), c.tristate_pairs.end());

    // 2. Non-Boolean options, ascending by name.
    for (auto& entry : nonbool_options) {
        // An option without a "not set" variable is only reported by name and does not enter the
        // list of options to merge.
        if (entry.second.not_set != 0)
            c.nonbool.push_back(std::move(entry.second));
        else
            c.nonbool_without_not_set.push_back(entry.first);
    }
    c.undeclared_nonbool_options.assign(undeclared_nonbool.begin(), undeclared_nonbool.end());

    // 3. Value detection in KConfigReader formulas is a heuristic without declarations.
    if (profile == Translator::KConfigReader && !c.decls_given) {
        long long values = 0;
        // Counts by class whatever the decision, so dropped values are included.
        for (std::int32_t v = 1; v <= n; ++v)
            if (c.vars[v].var_class == VarClass::VALUE) ++values;
        c.warnings.push_back("value detection for non-Boolean options is heuristic for KConfigReader formulas "
                             "(R-FLT-10): " +
                             std::to_string(values) +
                             " variables classified as VALUE. Give the declared option names with --decls to make "
                             "it exact.");
    }

    // 4. Declared names that name no variable.
    if (c.decls_given) {
        // Holds views into c.vars, so no output name may change while it is in use. The collision
        // step, which receives the classification, comes afterwards.
        std::unordered_set<std::string_view> outputs;
        outputs.reserve(static_cast<std::size_t>(n) * 2);
        for (std::int32_t v = 1; v <= n; ++v)
            if (!name_of(v).empty()) outputs.insert(c.vars[v].output_name);
        // Copied into an ordered set because the hash set has no fixed order and the reported
        // lists should be repeatable.
        std::set<std::string> sorted(declared.begin(), declared.end());
        for (const std::string& d : sorted) {
            // A declared name that is also an output name is found, even if some value variable
            // encodes it.
            if (outputs.count(d)) continue;
            (encoded.count(d) ? c.declared_encoded_by_values : c.declared_not_found).push_back(d);
        }
    }

    // 5. Names that would collide.
    std::string collisions = resolve_collisions(formula, c);
    // An empty text means there is nothing to report.
    if (!collisions.empty()) c.warnings.push_back(collisions);

    // 6. Unknown names that were kept.
    if (c.unknown_kept > 0)
        c.warnings.push_back(std::to_string(c.unknown_kept) + " variables matched no rule of profile '" +
                             to_string(profile) + "' and were kept (--unknown-names keep), e.g. " +
                             join_names(c.unknown_examples, 10));
    return c;
}

}  // namespace graphwright
