// Why a fact holds in terms of the model itself: the clauses of the run's input that force it,
// each shown by where it comes from (a UVL line, or a DIMACS line with the clause in names).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "graphwright/commands/commands.h"
#include "graphwright/dimacs.h"
#include "graphwright/readers.h"
#include "graphwright/solve/unsat_core.h"
#include "treeflat/treeflat.h"

namespace graphwright {

namespace {

// The kinds in the order of WhyKind.
const char* const kWhyKinds[] = {"requires", "conflict", "dead", "core"};

// The model of a run with the source of every clause.
struct SourcedFormula {
    // Selects which of the two source lists below is filled and how answer_clauses builds its
    // entries.
    bool uvl = false;
    std::string path;
    // Variables of the model itself. Merged nodes of the run carry numbers above this, which is
    // how option_literal recognises them.
    std::int32_t variables = 0;
    // Position c here matches position c in `lines` or `sources`, and the solver's core refers to
    // clauses by the same position. Reordering one list alone would assign wrong sources.
    std::vector<std::vector<std::int32_t>> clauses;
    std::vector<long long> lines;                    // DIMACS: the line of each clause
    std::vector<treeflat::ClauseSource> sources;     // UVL: the source of each clause
    std::vector<std::string> names;                  // index v; empty when unnamed
    // Clauses that define the merged nodes of the run: given, never part of an answer.
    std::vector<std::vector<std::int32_t>> definitions;
};

// Treats a missing key and a value that is not a string alike, as nullptr. The pointer leads into
// `object`, which must outlive it.
const std::string* text_at(const Json& object, const char* key) {
    const Json* value = object.find(key);
    return value && value->kind == Json::Kind::String ? &value->text : nullptr;
}

// Returns false so that the loaders can record a failure and return in one statement.
bool fail(AnalysisStatus& status, ExitCode code, const std::string& message) {
    status.code = code;
    status.message = message;
    return false;
}

// Follows the run's summary back to its model and reads that model again, since the output files
// hold the graphs but not the source of each clause. On false, `status` is set and `formula` may
// be partly filled.
bool load_formula(const std::string& prefix, SourcedFormula& formula, AnalysisStatus& status) {
    const std::string summary_path = prefix + "__summary.json";
    std::ifstream in(summary_path, std::ios::binary);
    if (!in) {
        return fail(status, ExitCode::Input,
                    "cannot open '" + summary_path +
                        "', which names the model of the run. A <prefix> is the path of the output files "
                        "without their suffix, e.g. out/model.");
    }
    std::string text, error;
    Json summary;
    if (!read_text(in, summary_path, text, error)) return fail(status, ExitCode::Input, error);
    if (!Json::parse(text, summary, error)) {
        return fail(status, ExitCode::Input,
                    "'" + summary_path + "' cannot be read (" + error + "): regenerate the output files.");
    }
    // The presence of "uvl" in the summary decides the format, and with it the key under "input"
    // that holds the path of the model.
    const Json* input = summary.find("input");
    const Json* uvl = summary.find("uvl");
    const std::string* path = input ? text_at(*input, uvl ? "path" : "dimacs") : nullptr;
    if (!path) {
        return fail(status, ExitCode::Input,
                    "'" + summary_path + "' does not name the input of the run: regenerate the output files.");
    }
    formula.path = *path;
    formula.uvl = uvl != nullptr;
    if (!path_exists(formula.path, error)) {
        // An empty `error` means the model is simply absent, and the user is told about the
        // working directory; otherwise the helper's own message is passed on.
        return fail(status, ExitCode::Input,
                    error.empty() ? "the model of " + prefix + ", '" + formula.path +
                                        "', cannot be found. Its path is as it was given to generate; run "
                                        "explain from the directory generate ran in."
                                  : error);
    }
    if (formula.uvl) {
        // The model has to be converted in the mode the run used, because another mode can give
        // other clauses and variables, and the numbers in "__variables.csv" would no longer fit. A
        // mode that is absent or not "tseitin" means the straightforward one.
        const std::string* mode = text_at(*uvl, "mode");
        treeflat::TracedCNF cnf;
        const treeflat::ConversionResult result = treeflat::TreeFlat(false).convert_traced(
            formula.path,
            mode && *mode == "tseitin" ? treeflat::ConversionMode::TSEITIN : treeflat::ConversionMode::STRAIGHTFORWARD,
            cnf);
        if (!result.success) {
            return fail(status, ExitCode::Input, "cannot convert '" + formula.path + "': " + result.error_message);
        }
        formula.variables = cnf.variables;
        formula.clauses = std::move(cnf.clauses);
        formula.sources = std::move(cnf.sources);
        formula.names = std::move(cnf.names);
    } else {
        DimacsFormula dimacs;
        // The last argument collects the line of each clause, which answer_clauses later sorts by
        // and prints.
        if (!read_dimacs(formula.path, dimacs, error, nullptr, &formula.lines)) return fail(status, ExitCode::Input, error);
        formula.variables = dimacs.num_variables;
        formula.clauses = std::move(dimacs.clauses);
        formula.names = std::move(dimacs.names);
    }
    // The answer is about the model the run saw; a model edited since would be misread.
    const Json* variables = input->find("variables");
    // A count that the summary does not hold is not compared.
    const Json* clauses = input->find("clauses");
    if ((variables && variables->as_int() != formula.variables) ||
        (clauses && clauses->as_int() != static_cast<long long>(formula.clauses.size()))) {
        return fail(status, ExitCode::Input,
                    "the model '" + formula.path + "' has changed since the run of " + prefix + " (" +
                        std::to_string(formula.variables) + " variables and " + std::to_string(formula.clauses.size()) +
                        " clauses now). Run generate again.");
    }
    return true;
}

// The literal that stands for an option of the run, from "__variables.csv": by its output name
// (a variable of the formula, or a node that the run merged from several variables, defined
// here as the run did), else by the name of a variable in the formula.
bool option_literal(const std::string& prefix, const std::vector<std::vector<std::string>>& rows,
                    const std::string& name, SourcedFormula& formula, std::int32_t& literal,
                    AnalysisStatus& status) {
    const std::vector<std::string>* row = nullptr;
    // All rows are searched by output name (column 2) before any is searched by variable name
    // (column 1), so an output name wins when the same text occurs in both columns.
    for (int column : {2, 1}) {
        for (const auto& r : rows) {
            // Rows with fewer than seven fields are skipped, since the code below reads up to
            // column 6.
            if (r.size() > 6 && r[static_cast<std::size_t>(column)] == name) {
                row = &r;
                break;
            }
        }
        if (row) break;
    }
    // atoll gives 0 for text that is not a number, so a match in a heading row ends as an unknown
    // name, just like no match at all.
    const long long v = row ? std::atoll((*row)[0].c_str()) : 0;
    if (v <= 0) {
        return fail(status, ExitCode::UnknownName,
                    "'" + name + "' is not an option of " + prefix + ". The options are listed in " + prefix +
                        "__variables.csv.");
    }
    literal = static_cast<std::int32_t>(v);
    // A number within the model's range is a variable the clauses already speak of, so it needs no
    // definition.
    if (v <= formula.variables) return true;
    // A merged node: a tristate option is set when X or X_MODULE is; a non-Boolean one when
    // its "not set" value is not.
    std::vector<std::pair<std::int32_t, std::string>> members;
    // Stays true only while every member found is a "VALUE" row, and tells the two kinds of merged
    // node apart. It is also true with no members at all; the search below then finds nothing and
    // the function ends in the failure at its end.
    bool values = true;
    for (const auto& r : rows) {
        // The members name their node in column 6 by its output name, which is column 2 of the row
        // found above.
        if (r.size() <= 6 || r[6] != "merged_into:" + (*row)[2]) continue;
        const long long m = std::atoll(r[0].c_str());
        // Only variables of the model can define the node; a member outside its range would leave
        // the definition without a link to the clauses.
        if (m <= 0 || m > formula.variables) continue;
        members.emplace_back(static_cast<std::int32_t>(m), r[1]);
        values = values && r[4] == "VALUE";
    }
    // Needs at least one character before the suffix: "X=n" and "X_n" match, a bare "=n" does not.
    auto not_set = [](const std::string& n) {
        return n.size() > 2 && (n.compare(n.size() - 2, 2, "_n") == 0 || n.compare(n.size() - 2, 2, "=n") == 0);
    };
    if (values) {
        for (const auto& member : members) {
            if (!not_set(member.second)) continue;
            // The two clauses make the node the opposite of its "not set" value. For node 12 and
            // member 5 they are {-12, -5} and {12, 5}: exactly one of the two is true. The other
            // values are not needed, so the first match ends the search.
            formula.definitions.push_back({-literal, -member.first});
            formula.definitions.push_back({literal, member.first});
            return true;
        }
    } else if (!members.empty()) {
        // Makes the node the OR of its members. For node 12 with members 3 and 4 the clauses are
        // {-3, 12}, {-4, 12} and {-12, 3, 4}: either member sets the node, and the node needs at
        // least one of them. Without the last clause the node could be true with no member
        // selected.
        std::vector<std::int32_t> some{-literal};
        for (const auto& member : members) {
            some.push_back(member.first);
            formula.definitions.push_back({-member.first, literal});
        }
        formula.definitions.push_back(some);
        return true;
    }
    // Reached when no member row was found or when none of the values is a "not set" one.
    return fail(status, ExitCode::Input,
                "'" + name + "' is a node that the run of " + prefix +
                    " merged from other variables, and " + prefix +
                    "__variables.csv does not say how. Name one of the variables instead.");
}

// Names are indexed by variable number. A variable without a name is shown by its number, so
// literal -7 becomes "!variable 7".
std::string literal_text(const SourcedFormula& formula, std::int32_t literal) {
    const std::size_t v = static_cast<std::size_t>(std::abs(literal));
    std::string name = v < formula.names.size() ? formula.names[v] : std::string();
    if (name.empty()) name = "variable " + std::to_string(v);
    return (literal < 0 ? "!" : "") + name;
}

Json clause_json(const SourcedFormula& formula, const std::vector<std::int32_t>& clause) {
    Json out = Json::array();
    for (std::int32_t l : clause) out.push(literal_text(formula, l));
    return out;
}

const char* source_kind(treeflat::ClauseSource::Kind kind) {
    switch (kind) {
        case treeflat::ClauseSource::Kind::ROOT: return "root";
        case treeflat::ClauseSource::Kind::GROUP: return "group";
        case treeflat::ClauseSource::Kind::CHILD: return "child";
        case treeflat::ClauseSource::Kind::CONSTRAINT: return "constraint";
    }
    // Reached only by a value outside the listed kinds.
    return "";
}

// The clauses of the answer: for DIMACS one entry per clause with its line; for UVL one entry
// per source in the model, ordered by line, with the clauses it gave.
Json answer_clauses(const SourcedFormula& formula, const std::vector<std::size_t>& core) {
    Json out = Json::array();
    if (!formula.uvl) {
        std::vector<std::size_t> order = core;
        // A stable sort keeps clauses that share a line in the order in which the core lists them.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return formula.lines[x] < formula.lines[y]; });
        for (std::size_t c : order) {
            Json entry = Json::object();
            entry["line"] = formula.lines[c];
            entry["clause"] = clause_json(formula, formula.clauses[c]);
            out.push(std::move(entry));
        }
        return out;
    }
    // A line alone does not identify a source, so the kind, the text and the parent must agree as
    // well.
    auto same = [&](std::size_t x, std::size_t y) {
        const treeflat::ClauseSource &p = formula.sources[x], &q = formula.sources[y];
        return p.kind == q.kind && p.line == q.line && p.text == q.text && p.parent == q.parent;
    };
    std::vector<std::size_t> order = core;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return formula.sources[x].line < formula.sources[y].line; });
    // Marks clauses that already sit in an entry. If the first and third of three clauses share a
    // source, the first opens an entry and takes the third with it, and the second then gets its
    // own. The inner scan runs to the end of the list because clauses of different sources on one
    // line can lie between two of the same source.
    std::vector<char> done(order.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (done[i]) continue;
        const treeflat::ClauseSource& source = formula.sources[order[i]];
        Json entry = Json::object();
        entry["line"] = source.line;
        entry["source"] = source_kind(source.kind);
        entry["text"] = source.text;
        // Left out when the source has no parent, so readers of the report must treat the key as
        // optional.
        if (!source.parent.empty()) entry["parent"] = source.parent;
        Json& clauses = entry["clauses"];
        clauses = Json::array();
        for (std::size_t j = i; j < order.size(); ++j) {
            if (done[j] || !same(order[i], order[j])) continue;
            done[j] = 1;
            clauses.push(clause_json(formula, formula.clauses[order[j]]));
        }
        out.push(std::move(entry));
    }
    return out;
}

}  // namespace

// The model has to be loaded before the options are looked up: option_literal compares their
// numbers with the model's variable count and adds definitions for merged nodes. The solver is
// then asked for a configuration that breaks the fact. If there is none, the clauses that rule it
// out are the explanation; if there is one, it is the counterexample.
Json explain_why(const std::string& prefix, WhyKind kind, const std::string& a, const std::string& b,
                 double seconds, AnalysisStatus& status) {
    const auto start = std::chrono::steady_clock::now();
    SourcedFormula formula;
    if (!load_formula(prefix, formula, status)) return Json();
    std::vector<std::vector<std::string>> rows;
    std::string error;
    if (!read_csv(prefix + "__variables.csv", rows, error)) {
        status.code = ExitCode::Input;
        status.message = error;
        return Json();
    }
    // Dead and core facts concern `a` alone; `b` is then neither looked up nor reported, and `lb`
    // stays 0.
    const bool pair = kind == WhyKind::Requires || kind == WhyKind::Conflict;
    std::int32_t la = 0, lb = 0;
    if (!option_literal(prefix, rows, a, formula, la, status)) return Json();
    if (pair && !option_literal(prefix, rows, b, formula, lb, status)) return Json();

    // The fact holds when the formula has no model with these literals.
    std::vector<std::int32_t> assumptions;
    // Each case assumes the opposite of the fact. "a requires b" fails only where a is selected
    // and b is not, hence {la, -lb}; a dead option cannot be selected, hence {la}; a core option
    // cannot be left out, hence {-la}.
    switch (kind) {
        case WhyKind::Requires: assumptions = {la, -lb}; break;
        case WhyKind::Conflict: assumptions = {la, lb}; break;
        case WhyKind::Dead: assumptions = {la}; break;
        case WhyKind::Core: assumptions = {-la}; break;
    }
    // Merged nodes lie above the model's own variables, and the solver must know their numbers
    // too: with 10 variables and a node 12, n is 12. An unused `lb` of 0 changes nothing.
    std::int32_t n = formula.variables;
    for (std::int32_t l : {la, lb}) n = std::max(n, std::abs(l));
    // The definitions are passed apart from the model's clauses because they come from the run,
    // not from the model, and have no source line to show.
    const UnsatCore core = minimal_unsat_core(n, formula.clauses, formula.definitions, assumptions, seconds);
    // An undecided solver is reported as a failure, not as a fact that does not hold.
    if (core.status == UnsatCore::Status::Unknown) {
        status.code = ExitCode::Solver;
        status.message = "the solver did not decide within the time limit of " + std::to_string(seconds) +
                         " seconds whether the fact holds. Give more time with --time-limit.";
        return Json();
    }

    Json result = Json::object();
    result["kind"] = kWhyKinds[static_cast<int>(kind)];
    result["a"] = a;
    if (pair) result["b"] = b;
    result["holds"] = core.status == UnsatCore::Status::Unsatisfiable;
    result["model"] = formula.path;
    result["format"] = formula.uvl ? "uvl" : "dimacs";
    if (core.status == UnsatCore::Status::Satisfiable) {
        // The named options in one configuration that contradicts the fact.
        Json& example = result["counterexample"];
        example = Json::object();
        // The model is indexed by variable number. option_literal yields positive literals only,
        // so `la` and `lb` can serve as positions directly.
        example[a] = core.model[static_cast<std::size_t>(la)] != 0;
        if (pair) example[b] = core.model[static_cast<std::size_t>(lb)] != 0;
    } else {
        result["minimal"] = core.minimal;
        result["clauses"] = answer_clauses(formula, core.clauses);
    }
    result["solver_calls"] = static_cast<long long>(core.solver_calls);
    // Measured from the start of the call, so it includes loading and converting the model,
    // whereas the limit `seconds` is handed to the solver step alone.
    result["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

Json explain_why(const std::string& prefix, const std::string& kind, const std::string& a,
                 const std::string& b, double seconds, int& exit_code, std::string& message) {
    return run_report_command(
        [&] { return "explain why '" + a + "' " + kind + (b.empty() ? "" : " '" + b + "'") + " in '" + prefix + "'"; },
        exit_code, message, [&](AnalysisStatus& status) {
            // The position of the text in kWhyKinds is cast to WhyKind below, so the array and the
            // enum must keep the same order; a new kind has to be added to both at the same place.
            const auto* known = std::find(std::begin(kWhyKinds), std::end(kWhyKinds), kind);
            if (known == std::end(kWhyKinds)) {
                status.code = ExitCode::Usage;
                status.message = "unknown kind '" + kind + "' for explain. Give \"requires\", \"conflict\", \"dead\" or \"core\".";
                return Json();
            }
            return explain_why(prefix, static_cast<WhyKind>(known - std::begin(kWhyKinds)), a, b, seconds, status);
        });
}

}  // namespace graphwright
