// Name normalisation, name collisions, and the merges before and after solving.
#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"
#include "graphwright/filter/internal.h"

namespace graphwright {

using namespace filter_detail;

// Turns raw variable names into output names and then folds several variables into one node, once
// before solving and once after. Names are normalised first, and clashes are settled by going back
// to raw names. apply_merges then adds variables and defining clauses to the formula, so it must
// run before the solver sees the clauses. merge_after_solving needs the solver's status and
// equivalence classes, adds no clauses and settles variables still PENDING. The steps share
// Classification::vars, indexed by variable number from 1, where a merged entry keeps its place
// and points to its target.
std::string normalise_name(const std::string& name, const FilterOptions& filter, Translator profile) {
    std::string_view s = name;
    // The size tests leave a name that is only the prefix as it is, so "boolean_" stays while
    // "boolean_A" becomes "A". At most one type prefix is removed.
    if (profile == Translator::KconfigSampler && !filter.keep_type_prefix) {
        if (s.size() > 8 && starts_with(s, "boolean_"))
            s.remove_prefix(8);
        else if (s.size() > 9 && starts_with(s, "tristate_"))
            s.remove_prefix(9);
    }
    // Tested after the type prefix is gone, because the match is at the start of what is left:
    // with both steps active "boolean_CONFIG_A" becomes "A".
    if (filter.strip_config_prefix && s.size() > 7 && starts_with(s, "CONFIG_")) s.remove_prefix(7);
    return std::string(s);
}

namespace filter_detail {

// Works in passes, because a raw name put back can equal the output name of a third variable. With
// raw names "CONFIG_A" and "A", both output as "A", the first pass renames only the former, the
// second finds no clash, and "A" is reported once. A pass that renames nothing also ends the loop,
// so variables sharing one raw name still share it afterwards.
std::string resolve_collisions(const DimacsFormula& formula, Classification& c) {
    std::set<std::string> remembered;
    const std::int32_t n = std::int32_t(c.vars.size()) - 1;
    // name -> its first holder, or -1 once a second one turns up
    std::unordered_map<std::string_view, std::int32_t> holder;
    holder.reserve(static_cast<std::size_t>(n) + 1);
    for (bool changed = true; changed;) {
        changed = false;
        holder.clear();
        bool clash = false;
        for (std::int32_t v = 1; v <= n; ++v) {
            if (c.vars[v].decision == Decision::DROPPED) continue;
            auto [it, fresh] = holder.emplace(c.vars[v].output_name, v);
            // A third holder finds -1 already stored and changes nothing; every holder is
            // collected by the second scan, the first one included.
            if (!fresh && it->second != -1) {
                it->second = -1;
                clash = true;
            }
        }
        if (!clash) break;
        std::vector<std::int32_t> clashing;
        for (std::int32_t v = 1; v <= n; ++v) {
            if (c.vars[v].decision == Decision::DROPPED) continue;
            // The lookup cannot fail: the scan above entered the name of each variable that is not
            // dropped, and no name has changed since.
            auto it = holder.find(c.vars[v].output_name);
            if (it->second != -1) continue;
            // Stored as an owned string, since the key's text may be overwritten by the renaming
            // below. The ordered set also removes repeats and gives the warning a stable order.
            remembered.emplace(it->first);
            clashing.push_back(v);
        }
        // Renamed only after the scan: the map's keys view the names being changed.
        for (std::int32_t v : clashing) {
            const std::string& raw = v < std::int32_t(formula.names.size()) ? formula.names[v] : std::string();
            std::string renamed = raw.empty() ? c.vars[v].output_name + "_" : raw;
            if (renamed != c.vars[v].output_name) {
                c.vars[v].output_name = std::move(renamed);
                changed = true;
            }
        }
    }
    if (remembered.empty()) return {};
    std::string text = std::to_string(remembered.size()) +
                       " names would collide after normalisation and keep their original names: ";
    std::size_t i = 0;
    for (const std::string& name : remembered) {
        // The count at the front covers all names, but only the first ten in sorted order are
        // spelled out.
        if (i == 10) break;
        if (i++) text += ", ";
        text += name;
    }
    return text;
}

}  // namespace filter_detail

namespace {

// Keeps the classification in step with the formula: vars grows until it has an entry for the new
// number, which is then reset and filled as a kept option. Growing vars can move its entries, so
// callers holding references or views into it must reserve room first.
std::int32_t add_merge_variable(DimacsFormula& formula, Classification& c, const std::string& name,
                                const char* rule, const char* label) {
    std::int32_t y = formula.add_variable(name);
    if (std::int32_t(c.vars.size()) <= y) c.vars.resize(static_cast<std::size_t>(y) + 1);
    VarInfo& info = c.vars[y];
    info = VarInfo{};
    info.var_class = VarClass::OPTION;
    info.decision = Decision::KEPT;
    info.rule = rule;
    info.output_name = name;
    info.merge_label = label;
    info.defined = true;
    return y;
}

// Leaves info.rule alone, so a caller that wants another rule shown must set it itself.
void merge_into(VarInfo& info, std::int32_t target, const char* label) {
    info.decision = Decision::MERGED;
    info.merged_into = target;
    info.merge_label = label;
}

}  // namespace

// Gives each tristate pair, and each non-Boolean option whose name is free, a new variable defined
// by clauses over the old ones. The old variables stay in the formula, which keeps its solutions
// apart from the added, fully determined values. Returns how many variables were added, 0 when
// neither merge applies.
std::int32_t apply_merges(DimacsFormula& formula, Classification& c, const FilterOptions& filter) {
    const std::int32_t before = formula.num_variables;
    const bool tristates = filter.tristate == TristateMode::Merge;
    const bool nonbools = filter.nonbool == NonBoolMode::Merge;
    const std::size_t most = (tristates ? c.tristate_pairs.size() : 0) + (nonbools ? c.nonbool.size() : 0);
    if (most == 0) return 0;
    // Room for every added variable up front: the views in `used` point into c.vars.
    const std::size_t total = static_cast<std::size_t>(before) + 1 + most;
    // Without this, a reallocation would move the strings, and the characters of a short string
    // move with it, leaving the views in `used` dangling.
    c.vars.reserve(total);
    formula.names.reserve(total);
    formula.aux.reserve(total);
    formula.is_root.reserve(total);
    formula.is_abstract.reserve(total);
    formula.clauses.reserve(formula.clauses.size() + 3 * most);
    // A multiset, because two variables may share a name: when one gives it up, the other must
    // still block it. Dropped and merged variables do not block a name.
    std::unordered_multiset<std::string_view> used;
    used.reserve(c.vars.size());
    for (std::size_t v = 1; v < c.vars.size(); ++v)
        if (c.vars[v].decision == Decision::KEPT || c.vars[v].decision == Decision::PENDING)
            used.insert(c.vars[v].output_name);

    if (tristates) {
        for (const auto& pair : c.tristate_pairs) {
            const std::int32_t x = pair.first, m = pair.second;
            const std::string name = c.vars[x].output_name;
            // X hands its name over to the new node.
            auto it = used.find(name);
            // Erasing by iterator removes one entry; erasing by key would remove every holder of
            // the name.
            if (it != used.end()) used.erase(it);
            std::int32_t y = add_merge_variable(formula, c, name, "R-FLT-11", "tristate");
            // The view is taken from the stored entry, as the local `name` ends with this
            // iteration.
            used.insert(c.vars[y].output_name);
            // Together the three clauses say y = x or m. With x false and m true the third forces
            // y true; with both false the first forces y false.
            formula.clauses.push_back({-y, x, m});
            formula.clauses.push_back({-x, y});
            formula.clauses.push_back({-m, y});
            merge_into(c.vars[x], y, "tristate");
            c.vars[x].rule = "R-FLT-11";
            merge_into(c.vars[m], y, "tristate");
            ++c.tristate_merged_pairs;
        }
    }

    if (nonbools) {
        for (const Classification::NonBool& option : c.nonbool) {
            std::string name = normalise_name(option.name, filter, c.profile);
            if (used.count(name)) {
                c.warnings.push_back("non-Boolean option '" + option.name +
                                     "' cannot get a node: the name is already used by another variable; its value "
                                     "variables are dropped. Use --nonbool keep to see them.");
                // No variable is added and the decisions of the option's value variables stay as
                // they were.
                continue;
            }
            std::int32_t y = add_merge_variable(formula, c, name, "R-FLT-10", "nonbool");
            used.insert(c.vars[y].output_name);
            // The two clauses make y the exact opposite of not_set, so the node is true when the
            // option has a value.
            formula.clauses.push_back({-y, -option.not_set});
            formula.clauses.push_back({y, option.not_set});
            for (std::int32_t value : option.values) merge_into(c.vars[value], y, "nonbool");
            ++c.nonbool_merged_options;
        }
    }
    return formula.num_variables - before;
}

// Settles each PENDING variable by merging it into an equivalent base or keeping it. Bases are
// fixed before the loop, so a target is never itself merged here and the outcome for one pending
// variable does not depend on another.
LateMergeResult merge_after_solving(const DimacsFormula& formula, Classification& c,
                                    const std::vector<std::int8_t>& status,
                                    const std::vector<std::vector<std::int32_t>>& classes) {
    LateMergeResult result;
    const std::int32_t n = std::int32_t(c.vars.size()) - 1;
    auto status_of = [&](std::int32_t v) -> int { return v < std::int32_t(status.size()) ? status[v] : 0; };
    auto marked_abstract = [&](std::int32_t v) {
        return c.vars[v].var_class == VarClass::ABSTRACT ||
               (v < std::int32_t(formula.is_abstract.size()) && formula.is_abstract[v] != 0);
    };
    // Bases are the variables kept before any of these merges.
    std::vector<char> base(static_cast<std::size_t>(n) + 1, 0);
    // First base per status (index 0 core, 1 dead), any and non-abstract.
    std::int32_t first_fixed[2] = {0, 0}, first_fixed_concrete[2] = {0, 0};
    for (std::int32_t v = 1; v <= n; ++v) {
        if (c.vars[v].decision != Decision::KEPT) continue;
        base[v] = 1;
        int s = status_of(v);
        if (s == 0) continue;
        int k = s > 0 ? 0 : 1;
        if (!first_fixed[k]) first_fixed[k] = v;
        if (!first_fixed_concrete[k] && !marked_abstract(v)) first_fixed_concrete[k] = v;
    }
    std::vector<std::int32_t> class_of(static_cast<std::size_t>(n) + 1, -1);
    for (std::size_t k = 0; k < classes.size(); ++k)
        for (std::int32_t v : classes[k])
            if (v >= 1 && v <= n) class_of[v] = std::int32_t(k);

    for (std::int32_t v = 1; v <= n; ++v) {
        VarInfo& info = c.vars[v];
        if (info.decision != Decision::PENDING) continue;
        const bool abstract = info.var_class == VarClass::ABSTRACT;
        std::int32_t target = 0;
        // Variables with the same non-zero status have the same value in every solution, so the
        // lowest-numbered base of that status serves and the class is not consulted. If variable 1
        // is a kept core variable and 3 a pending core group, 3 merges into 1.
        if (int s = status_of(v); s != 0) {
            int k = s > 0 ? 0 : 1;
            target = abstract ? first_fixed_concrete[k] : first_fixed[k];
        } else if (class_of[v] >= 0) {
            // An abstract variable needs a base that is not abstract, while a group name accepts
            // either. The order within the class decides between several candidates.
            for (std::int32_t w : classes[class_of[v]])
                if (w != v && w >= 1 && w <= n && base[w] && !(abstract && marked_abstract(w))) {
                    target = w;
                    break;
                }
        }
        if (target) {
            merge_into(info, target, abstract ? "abstract" : "abstract-group");
            ++result.merged;
        } else if (abstract) {
            info.decision = Decision::KEPT;
        } else {
            info.var_class = VarClass::OPTION;
            info.decision = Decision::KEPT;
            result.kept_group_names.push_back(v < std::int32_t(formula.names.size()) ? formula.names[v] : info.output_name);
        }
    }
    if (!result.kept_group_names.empty()) {
        result.warning = std::to_string(result.kept_group_names.size()) +
                         " name(s) ending in _xor/_or/_alt are not equivalent to any feature without such a suffix "
                         "and are kept as options (T2): ";
        for (std::size_t i = 0; i < result.kept_group_names.size() && i < 10; ++i) {
            if (i) result.warning += ", ";
            result.warning += result.kept_group_names[i];
        }
    }
    return result;
}

// A variable still PENDING reads as "kept". An unknown variable gives an empty string, and a merge
// without a valid target gives "merged_into:" with nothing after it.
std::string decision_text(const Classification& c, std::int32_t var) {
    if (var < 1 || var >= std::int32_t(c.vars.size())) return {};
    const VarInfo& info = c.vars[var];
    switch (info.decision) {
        case Decision::DROPPED: return "dropped";
        case Decision::MERGED: {
            std::int32_t t = info.merged_into;
            return "merged_into:" + (t >= 1 && t < std::int32_t(c.vars.size()) ? c.vars[t].output_name : std::string());
        }
        default: return "kept";
    }
}

}  // namespace graphwright
