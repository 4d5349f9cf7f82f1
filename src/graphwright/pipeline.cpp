/*
 * Runs one generate request from a DIMACS formula to the graph files, the variable table and the
 * JSON summary. execute() drives the stages in a fixed order: read, classify and merge, global
 * backbone, pairwise solving, choice of vertices, files, sections and checks, summary. The stages
 * pass data through the members of one Run, so a later stage relies on what earlier ones left
 * there. Relations start as pairs of variable numbers in build_ and become pairs of vertex numbers
 * in result_ once choose_vertices has run. Large graphs may live as bit rows instead of lists
 * between hold_rows and release_rows. Every ending of execute() goes through stop(), and
 * run_generate turns exceptions into results.
 */
#include "graphwright/pipeline.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <system_error>

#include "entry/console.h"
#include "entry/run_control.h"
#include "graphwright/commands/representativeness.h"
#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"
#include "graphwright/graph/checks.h"
#include "graphwright/graph/kernel.h"
#include "graphwright/graph/minimal.h"
#include "graphwright/reports.h"
#include "graphwright/side_by_side.h"
#include "graphwright/solve/build_graphs.h"
#include "graphwright/solve/global_backbone.h"

namespace graphwright {

namespace {

// PENDING counts as kept, so a variable whose decision is still open is queried and can be a
// candidate; choose_vertices asks again after the late merge, and may then get another answer.
bool is_kept(Decision d) { return d == Decision::KEPT || d == Decision::PENDING; }

// Graphs of fewer links are set as rows and written on one thread: a second costs more.
constexpr size_t kSideBySideLinks = size_t{1} << 16;

// The separator depends on the text so far being non-empty: "a" and "b" give "a, b", and an empty
// list gives an empty string.
std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// Sorting has to come first, as std::unique drops equal neighbours only. check_variable_relations
// needs both effects: std::set_symmetric_difference expects sorted ranges and would count a pair
// held twice on one side and once on the other as a mismatch.
void sort_unique(std::vector<VarPair>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

// One generate run; each stage is a step of execute().
class Run {
public:
    // The request is held by reference, so it must outlive the run. With output_dir "out" and stem
    // "model" the prefix is "out/model", to which each file adds its suffix, as in
    // "out/model__requires.net".
    explicit Run(const GenerateRequest& request)
        : req_(request),
          opts_(request.options),
          prefix_(request.output_dir + "/" + request.stem),
          quiet_(request.options.run.quiet),
          verbose_(request.options.run.verbose),
          control_(request.options.run.control) {}

    // Good for one call: the members gather state as the stages go, and stop() moves the result
    // out at the end.
    GenerateResult execute();

private:
    // Lines hold names and paths: they reach the terminal through cv::printable.
    void print(const std::string& line) const {
        if (!quiet_) cv::out() << cv::printable(line) << "\n";
    }
    void detail(const std::string& line) const {
        if (verbose_ && !quiet_) cv::out() << "  " << cv::printable(line) << "\n";
    }
    // Warnings reach the error stream even in a quiet run. The result keeps the text as given; the
    // printable form is for the terminal.
    void warn(const std::string& text) {
        result_.warnings.push_back(text);
        cv::err() << "Warning: " << cv::printable(text) << "\n";
    }
    // To be called once the file is in place: the list ends up in the summary as well as in the
    // result.
    void note_file(const std::string& path) {
        result_.files.push_back(path);
        print("Saved " + path);
    }
    // Names the stage on the progress line; true when the run is to stop.
    bool stopping(const char* stage) {
        // Without a run control nothing can ask for a stop, so the answer is false. A caller may
        // ignore the answer and use the call just to name the stage.
        if (!control_) return false;
        control_->stage(stage);
        return control_->stop_requested();
    }
    // Moves result_ out, so it must be the last thing a run does: callers return its value at
    // once. The summary is copied into the result on both paths.
    GenerateResult stop(ExitCode code, const std::string& message) {
        // The lists have to be back in result_ before it is moved to the caller. After a regular
        // run this is a second call and does nothing.
        release_rows();
        // A stage that failed because the run was asked to stop reports the stop.
        if (code != ExitCode::Success && control_ && control_->stopped()) {
            // Success is left out of the test above, so a stop request that comes too late to
            // matter does not turn a finished run into an interrupted one.
            result_.exit_code = ExitCode::Interrupted;
            result_.message = kInterruptedMessage;
            result_.summary = summary_;
            return std::move(result_);
        }
        result_.exit_code = code;
        result_.message = message;
        result_.summary = summary_;
        return std::move(result_);
    }
    // Records the warnings, timings and files known at this moment; whatever should appear in the
    // summary has to be added before the call.
    bool write_summary_file(std::string& error) {
        return write_summary(prefix_, summary_, result_.warnings, timings_, result_.files, error);
    }

    void report_profile();
    void classification_detail() const;
    void choose_vertices();
    std::vector<VariableRow> variable_rows(bool classify_only) const;
    void hold_rows();
    void release_rows();
    bool write_outputs(std::string& error);
    bool write_requires_and_excludes(std::string& error, const std::function<void()>& after_requires,
                                     const std::function<void()>& after_excludes);
    void fill_sections();
    MergeCheck merge_check() const;
    void check_variable_relations();
    CheckInput check_input() const;
    void run_all_checks();
    void measure();

    const GenerateRequest& req_;
    const GenerateOptions& opts_;
    const std::string prefix_;
    const bool quiet_;
    const bool verbose_;
    // May be null; then there is no progress line and no way to interrupt the run.
    cv::RunControl* const control_;

    GenerateResult result_;
    Json summary_ = Json::object();
    Json timings_ = Json::object();
    DimacsFormula formula_;
    // The count as read from the file, taken before apply_merges can add defined variables to the
    // formula.
    int32_t formula_variables_ = 0;
    // Number of defined variables that apply_merges added; zero means that there is no merge to
    // check.
    int32_t fresh_ = 0;
    GlobalBackbone backbone_;
    std::vector<int32_t> queried_;
    CrossCheck cross_;
    MergeCheck merge_;
    GraphBuildResult build_;
    std::vector<int32_t> node_of_;  // per variable: its vertex number, 0 when none
    // These vertices are the last ones in node_names, have variable 0 and take part in no link.
    int32_t unconstrained_ = 0;
    // Members count vertices from 0 and index node_names directly, while links and node_of_ count
    // them from 1.
    AtomicSets sets_;
    std::vector<VariableRow> rows_;
    // Merged names count too: a set of 3 members with 2 names merged into them has size 5.
    int32_t largest_atomic_ = 0;
    // The two graphs as bit rows, when hold_rows took them over from the lists.
    BitMatrix requires_rows_, excludes_rows_;
    bool rows_held_ = false;
    // True while the requires list is emptied and the rows are its one copy, so that it has to be
    // rebuilt from them if anyone needs it.
    bool requires_lent_ = false;
    // Taken before hold_rows can empty the lists; the sizes of the lists say nothing about the
    // graphs after that.
    int64_t arcs_ = 0, edges_ = 0;
    Json checks_report_;
    bool checks_done_ = false;  // beside the files, from the rows
    MinimalForm minimal_;
    Kernel kernel_;
    // Filled by checks_section; decides on the final warning and on the exit code.
    std::vector<std::string> failed_checks_;
    bool representativeness_failed_ = false;
    std::string representativeness_error_;
};

void Run::report_profile() {
    const Classification& c = result_.classification;
    print(std::string("Translator profile: ") + to_string(c.profile) + " (" + c.how + ": " + c.evidence + ")");
    add_translator_section(summary_, to_string(c.profile), c.how, c.evidence, c.weak_evidence,
                           to_string(c.unknown_names));
    for (const std::string& w : c.warnings) warn(w);
    // Warnings that came with the request are recorded without being printed here.
    result_.warnings.insert(result_.warnings.end(), req_.warnings.begin(), req_.warnings.end());
}

// Counts by a key such as "CLASS by RULE" in a sorted map, so the lines come out in the same order
// from run to run.
void Run::classification_detail() const {
    if (!verbose_ || quiet_) return;
    const Classification& c = result_.classification;
    std::map<std::string, std::array<long long, 3>> counts;
    for (int32_t v = 1; v <= formula_.num_variables; ++v) {
        const VarInfo& info = c.vars[v];
        std::array<long long, 3>& n = counts[std::string(to_string(info.var_class)) + " by " + info.rule];
        // Slot 1 is dropped, slot 2 merged, and slot 0 takes everything else, pending variables
        // included.
        ++n[info.decision == Decision::DROPPED ? 1 : info.decision == Decision::MERGED ? 2 : 0];
    }
    detail("Classification (class by rule: kept / dropped / merged):");
    for (const auto& entry : counts)
        detail(entry.first + ": " + std::to_string(entry.second[0]) + " / " + std::to_string(entry.second[1]) +
               " / " + std::to_string(entry.second[2]));
    if (fresh_ > 0)
        detail("Merges: " + std::to_string(c.tristate_merged_pairs) + " tristate pairs, " +
               std::to_string(c.nonbool_merged_options) + " non-Boolean options (" + std::to_string(fresh_) +
               " defined variables added)");
}

// Equivalence classes of the candidates, the merges after solving, then the vertices, their
// links, the atomic sets and the core and dead lists.
void Run::choose_vertices() {
    Classification& c = result_.classification;
    const int32_t n = formula_.num_variables;
    // Per variable: 0 for a free one, positive for core, negative for dead.
    const std::vector<int8_t>& value = backbone_.value;
    // Components over lists of tens of millions of links are found where the links lie.
    auto components = [](int32_t size, const Links& links, const std::vector<int32_t>& vertex) {
        AtomicSets sets;
        if (!strongly_connected_components(size, links, vertex, sets))
            sets = strongly_connected_components(Csr::from_links(size, links, false, vertex));
        return sets;
    };
    // index maps a variable to its candidate number from 1, and candidates maps back from 0. If
    // variables 2 and 5 are the candidates, index[2] is 1, index[5] is 2, and candidates holds 2,
    // 5.
    std::vector<int32_t> index(static_cast<size_t>(n) + 1, 0), candidates;
    for (int32_t v = 1; v <= n; ++v)
        if (is_kept(c.vars[v].decision) && value[v] == 0) {
            candidates.push_back(v);
            index[v] = int32_t(candidates.size());
        }
    // Found in candidate numbers before the late merge, which needs to know the variables that
    // require each other. The result is kept, as it may serve as the atomic sets further down.
    AtomicSets classes = components(int32_t(candidates.size()), build_.requires, index);
    {
        std::vector<std::vector<int32_t>> class_vars(classes.sets.size());
        for (size_t s = 0; s < classes.sets.size(); ++s)
            for (int32_t i : classes.sets[s]) class_vars[s].push_back(candidates[i]);
        // Works on the classification itself, so the vertex loop below must come after it to see
        // the final decisions and output names.
        LateMergeResult late = merge_after_solving(formula_, c, value, class_vars);
        if (!late.warning.empty()) warn(late.warning);
    }

    node_of_.assign(static_cast<size_t>(n) + 1, 0);
    // The two result vectors and node_of_ grow in step. With variables 1, 3 and 4 kept, 2 dropped,
    // and 3 dead while fixed variables are dropped, variable 1 becomes vertex 1, variable 4
    // becomes vertex 2, and node_of_ is 0 for 2 and 3.
    for (int32_t v = 1; v <= n; ++v)
        if (is_kept(c.vars[v].decision) && (value[v] == 0 || !opts_.filter.drop_fixed_nodes)) {
            result_.node_names.push_back(c.vars[v].output_name);
            result_.vertex_variables.push_back(v);
            node_of_[v] = int32_t(result_.node_names.size());
        }
    // Added after the vertices of real variables so that their numbers stay untouched; variable 0
    // marks them as having no counterpart in the formula.
    if (opts_.filter.add_unconstrained)
        for (const std::string& name : c.declared_not_found) {
            result_.node_names.push_back(name);
            result_.vertex_variables.push_back(0);
            ++unconstrained_;
        }
    // This is the last point at which the lists hold variable numbers. The checks compare them
    // with facts about variables, merged ones included, which the renumbering below drops.
    check_variable_relations();
    // Vertices keep the order of their variables, so the lists stay sorted. They are renumbered
    // where they lie and handed on: graphs of tens of millions of links are never held twice.
    // When every variable is its own vertex, the lists need no pass.
    bool same_numbers = true;
    // One variable without a vertex is enough to end this: its node_of_ is 0 and its links have to
    // be removed.
    for (int32_t v = 1; v <= n && same_numbers; ++v) same_numbers = node_of_[v] == v;
    // Filters in place: the write position never passes the read position, so no unread pair is
    // overwritten. With variables 1 and 3 as vertices 1 and 2, and none for variable 2, the pair
    // (1,3) becomes (1,2), while (1,2) and (2,3) go. The source list is moved from and must not be
    // read afterwards.
    auto renumber = [&](std::vector<VarPair>& from, std::vector<Link>& to) {
        if (!same_numbers) {
            size_t kept = 0;
            for (const VarPair& p : from)
                if (node_of_[p.first] && node_of_[p.second]) from[kept++] = {node_of_[p.first], node_of_[p.second]};
            from.resize(kept);
        }
        to = std::move(from);
    };
    renumber(build_.requires, result_.requires);
    renumber(build_.excludes, result_.excludes);
    renumber(build_.atleastone, result_.atleastone);

    // The candidates as the vertices, in their numbering, have the classes as their sets.
    const int32_t vertices = int32_t(result_.node_names.size());
    // node_of_ equals index when the late merge took no candidate away and no fixed variable
    // became a vertex; the second search for components can then be saved.
    if (unconstrained_ == 0 && node_of_ == index) {
        sets_ = std::move(classes);
    } else {
        // The links already carry vertex numbers here, so the mapping is the identity, with slot 0
        // unused.
        std::vector<int32_t> itself(static_cast<size_t>(vertices) + 1);
        for (int32_t v = 0; v <= vertices; ++v) itself[v] = v;
        sets_ = components(vertices, result_.requires, itself);
    }
    // A copy, as the later stages go on reading sets_.
    result_.atomic_sets = sets_.sets;
    // Fixed variables are listed whether or not they are vertices; the node number is 0 when they
    // were dropped from the graphs.
    for (int32_t v = 1; v <= n; ++v)
        if (is_kept(c.vars[v].decision) && value[v] != 0)
            (value[v] > 0 ? result_.core : result_.dead).push_back(ListedNode{node_of_[v], c.vars[v].output_name});
    result_.backbone_values = value;
}

// One row per variable in variable order, defined variables included, then one per unconstrained
// vertex. A classify-only run has neither vertex numbers nor a backbone, so node_id and status
// keep their defaults there and node_of_ is not touched.
std::vector<VariableRow> Run::variable_rows(bool classify_only) const {
    const Classification& c = result_.classification;
    std::vector<VariableRow> rows;
    rows.reserve(static_cast<size_t>(formula_.num_variables) + static_cast<size_t>(unconstrained_));
    for (int32_t v = 1; v <= formula_.num_variables; ++v) {
        const VarInfo& info = c.vars[v];
        VariableRow row;
        row.dimacs_var = v;
        row.name = formula_.names[v];
        row.output_name = info.output_name;
        row.var_class = to_string(info.var_class);
        row.rule = info.rule;
        // Type tags and default texts are read only for a typed formula; other rows leave both
        // columns at their defaults.
        if (formula_.typed) {
            row.kconfig_type = formula_.type_tags[v];
            row.kconfig_default = formula_.default_texts[v];
        }
        if (info.decision == Decision::DROPPED) {
            row.decision = RowDecision::Dropped;
        } else if (info.decision == Decision::MERGED) {
            row.decision = RowDecision::Merged;
            // A merge without a target variable leaves the column empty rather than reading slot
            // 0.
            row.merged_into = info.merged_into > 0 ? c.vars[info.merged_into].output_name : std::string();
        }
        if (!classify_only) {
            row.node_id = node_of_[v];
            row.status = status_name(backbone_.value[v]);
        }
        rows.push_back(std::move(row));
    }
    for (int32_t i = 0; i < unconstrained_; ++i) {
        VariableRow row;
        // With 10 vertices of which 2 are unconstrained, i = 0 gives vertex 9 and i = 1 gives
        // vertex 10; the name lies one place lower, as the vector counts from 0.
        const int32_t vertex = int32_t(result_.node_names.size()) - unconstrained_ + i + 1;
        row.name = row.output_name = result_.node_names[vertex - 1];
        row.node_id = vertex;
        row.var_class = to_string(VarClass::OPTION);
        row.status = "unconstrained";
        row.rule = "R-FLT-18";
        rows.push_back(std::move(row));
    }
    return rows;
}

// Graphs of tens of millions of links: the minimal form and the checks would each build bit rows
// of both. Built once here, from lists in row order, the rows serve the files, the minimal form
// and the checks, and the lists are let go meanwhile (excludes once its file is begun);
// release_rows writes them again from the rows for the caller. Other lists, and runs that need
// the lists on the way, keep to them.
void Run::hold_rows() {
    // Each early return leaves the lists complete and rows_held_ false, and the later stages then
    // work from the lists. The rows are taken only if every consumer that is switched on can use
    // them.
    const int32_t n = int32_t(result_.node_names.size());
    const double budget = 1e9 * opts_.run.max_matrix_memory_gb;
    const bool minimal = opts_.output.minimal || opts_.output.kernel, check = opts_.output.check;
    // With neither a minimal form, a kernel nor checks wanted, the files would be the one reader
    // and the lists do for them.
    if (n == 0 || (!minimal && !check)) return;
    // Asked before anything is built: if the checks could not work on rows, they would need the
    // lists that this method is about to give up.
    if (check && !checks_fit_bit_rows(n, opts_.run.max_matrix_memory_gb)) return;
    // compute_minimal_of_rows takes rows of vertices for rows of sets, which holds when there are
    // as many sets as vertices, that is, when each set is a single vertex. The budget has to cover
    // two matrices, one per graph.
    if (minimal &&
        (sets_.sets.size() != size_t(n) || n > kDenseSetLimit || BitMatrix::bytes_for(n) * 2 > budget))
        return;
    // Two parts need more than one thread and at least 65536 links; a list of 65535 links is set
    // in one.
    auto parts = [&](const Links& links) { return opts_.run.threads > 1 && links.size() >= kSideBySideLinks ? 2 : 1; };
    // Rows reach only as far as the last vertex that takes part in a relation: models have many
    // options in none. The checks hold rows of all the vertices for the third graph, so with it
    // the rows are as wide as they are many.
    int32_t columns = n;
    // With 1000 vertices, 700 as the highest one in requires and 640 in excludes, the rows get 700
    // columns. Both matrices share this width, so the larger end counts.
    if (!opts_.output.or_graph) {
        auto last = [](const Links& links) {
            // Starts at 1 so that an empty list still gives a row width of at least one column.
            int32_t end = 1;
            for (const Link& l : links) end = std::max(end, std::max(l.first, l.second));
            return end;
        };
        int32_t requires_last = 1, excludes_last = 1;
        // Each side reads its own list and writes its own result, so the two need no lock.
        side_by_side(
            parts(result_.requires) > 1, [&] { excludes_last = last(result_.excludes); },
            [&] { requires_last = last(result_.requires); });
        columns = std::min(n, std::max(requires_last, excludes_last));
    }
    requires_rows_ = BitMatrix(n, columns);
    // Fails for a list that is not in row order. Nothing has been given up yet, so dropping the
    // rows is all the undoing there is.
    if (!requires_rows_.set_in_row_order(result_.requires, false, parts(result_.requires))) {
        requires_rows_ = BitMatrix();
        return;
    }
    // The kernel reads the requires list.
    requires_lent_ = !opts_.output.kernel;
    // Swapping with an empty list frees the memory, which clear() would keep; it is gone before
    // the second matrix is allocated.
    if (requires_lent_) Links().swap(result_.requires);
    excludes_rows_ = BitMatrix(n, columns);
    if (!excludes_rows_.set_in_row_order(result_.excludes, true, parts(result_.excludes))) {
        // The requires list may already be gone; it has to be rebuilt before its rows are dropped,
        // or the graph would be lost.
        if (requires_lent_) result_.requires = requires_rows_.links(false);
        requires_lent_ = false;
        requires_rows_ = excludes_rows_ = BitMatrix();
        return;
    }
    // Set last, once both matrices are complete: the other methods take it as the sign that rows
    // may be read.
    rows_held_ = true;
}

// Safe to repeat: the first call clears rows_held_, so the one in stop() after a regular run
// returns at once.
void Run::release_rows() {
    if (!rows_held_) return;
    // Measuring the representativeness reads the lists, so they come back for it even if the
    // caller does not want them. Otherwise they stay empty and the counts come from arcs_ and
    // edges_.
    const bool give_back = req_.lists_in_result || opts_.output.representativeness;
    // One list and both rows at most.
    if (give_back && requires_lent_) result_.requires = requires_rows_.links(false);
    // Freed before the excludes list is built, which keeps the peak at what the comment above
    // promises.
    requires_rows_ = BitMatrix();
    if (give_back) result_.excludes = excludes_rows_.links(true);
    excludes_rows_ = BitMatrix();
    rows_held_ = requires_lent_ = false;
}

// The two graphs are formatted side by side, as each only reads its list or rows: for tens of
// millions of links each takes seconds; what is to follow on each side then runs there. They are
// committed in order, requires first, as one after the other before. Small graphs are written in
// turn: a thread costs more than they take.
bool Run::write_requires_and_excludes(std::string& error, const std::function<void()>& after_requires,
                                      const std::function<void()>& after_excludes) {
    const std::vector<std::string>& names = result_.node_names;
    AtomicFile requires_file(prefix_ + "__requires.net"), excludes_file(prefix_ + "__excludes.net");
    // Both sides can fail at the same time, so each needs a message of its own; the excludes side
    // writes straight into `error`.
    std::string requires_error;
    bool requires_ok = false, excludes_ok = false;
    // Picks the source for both graphs: the bit rows when they are held, since the lists may be
    // empty then, and the lists otherwise.
    auto format = [&](AtomicFile& file, const Links& links, const BitMatrix& rows, bool directed,
                      std::string& message) {
        return rows_held_ ? format_pajek_bits(file, names, rows.bits.data(), rows.words, directed, message)
                          : format_pajek(file, names, links, directed, message);
    };
    // The smaller graph decides: 70000 arcs and 500 edges are written in turn, because the second
    // thread would have next to nothing to do.
    side_by_side(
        opts_.run.threads > 1 && size_t(std::min(arcs_, edges_)) >= kSideBySideLinks,
        [&] {
            requires_ok = format(requires_file, result_.requires, requires_rows_, true, requires_error);
            // Skipped after a failed write, as the run ends with that error anyway. It does not
            // wait for the excludes side, so it must not touch what that side changes.
            if (requires_ok && after_requires) after_requires();
        },
        [&] {
            // From here on the excludes graph exists as rows alone; the writer, the checks and the
            // minimal form read those.
            if (rows_held_) Links().swap(result_.excludes);
            excludes_ok = format(excludes_file, result_.excludes, excludes_rows_, false, error);
            if (excludes_ok && after_excludes) after_excludes();
        });
    // A failed requires file ends the run before the excludes file is committed, and its message
    // replaces whatever the other side left in `error`.
    if (!requires_ok || !requires_file.commit(requires_error)) {
        error = requires_error;
        return false;
    }
    note_file(requires_file.path);
    if (!excludes_ok || !excludes_file.commit(error)) return false;
    note_file(excludes_file.path);
    return true;
}

// Writes the files in a fixed order and stops at the first failure. On the way it also leaves
// minimal_, kernel_, largest_atomic_ and rows_ for fill_sections, which therefore has to run
// later.
bool Run::write_outputs(std::string& error) {
    const std::vector<std::string>& names = result_.node_names;
    auto pajek = [&](const char* suffix, const std::vector<std::string>& vertex_names, const Links& links,
                     bool directed) {
        const std::string path = prefix_ + suffix;
        if (!write_pajek(path, vertex_names, links, directed, error)) return false;
        note_file(path);
        return true;
    };
    auto node_list = [&](const char* suffix, const std::vector<ListedNode>& nodes) {
        const std::string path = prefix_ + suffix;
        if (!write_node_list(path, nodes, error)) return false;
        note_file(path);
        return true;
    };
    // Must precede hold_rows, which may empty the requires list.
    arcs_ = int64_t(result_.requires.size());
    edges_ = int64_t(result_.excludes.size());
    hold_rows();
    const bool minimal = opts_.output.minimal || opts_.output.kernel;
    // From the rows, the checks follow the requires file on its side and the minimal form the
    // excludes file on the other: neither needs a list, and each takes a fraction of a file's
    // time. The at-least-one list is the checks' meanwhile, read on both sides.
    CheckInput in;
    // hold_rows can decline, in which case the checks run later from the lists, in run_all_checks.
    const bool checks_beside = rows_held_ && opts_.output.check;
    if (checks_beside) {
        in = check_input();
        // Copied and not lent, since the file writers read result_.node_names while the checks
        // run.
        in.names = result_.node_names;
        in.atleastone = std::move(result_.atleastone);
        in.requires_rows = &requires_rows_;
        in.excludes_rows = &excludes_rows_;
    }
    // Chosen after the move above, so that it points to wherever the list now lies. Null tells the
    // minimal form that there is no third graph.
    const Links* atleastone =
        opts_.output.or_graph ? (checks_beside ? &in.atleastone : &result_.atleastone) : nullptr;
    std::function<void()> checks_of_rows, minimal_of_rows;
    if (checks_beside)
        checks_of_rows = [&] {
            checks_report_ = run_checks(in);
            checks_done_ = true;
        };
    if (minimal && rows_held_)
        minimal_of_rows = [&] { minimal_ = compute_minimal_of_rows(requires_rows_, excludes_rows_, sets_, atleastone); };
    const bool written = write_requires_and_excludes(error, checks_of_rows, minimal_of_rows);
    // Comes before the test of `written`, so that the list is back in the result on the failing
    // path too.
    if (checks_beside) result_.atleastone = std::move(in.atleastone);
    if (!written) return false;
    if (opts_.output.or_graph && !pajek("__atleastone.net", names, result_.atleastone, false)) return false;
    if (!node_list("__core.txt", result_.core) || !node_list("__dead.txt", result_.dead)) return false;

    // The kernel needs this as well, even when the minimal files are switched off: it is computed
    // from the primitive conflicts.
    if (minimal) {
        if (!rows_held_)
            minimal_ = compute_minimal(int32_t(names.size()), sets_, result_.requires, result_.excludes, atleastone,
                                       opts_.run.max_matrix_memory_gb);
        if (opts_.output.minimal) {
            // A set is named by its smallest member.
            std::vector<std::string> set_names;
            set_names.reserve(sets_.sets.size());
            // Skeleton links are pairs of set numbers, so the names have to stand in the order of
            // the sets.
            for (const auto& set : sets_.sets) set_names.push_back(names[set.front()]);
            if (!pajek("__requires_skeleton.net", set_names, minimal_.skeleton, true)) return false;
            if (!pajek("__excludes_primitive.net", set_names, minimal_.primitive_conflicts, false)) return false;
            if (opts_.output.or_graph &&
                !pajek("__atleastone_primitive.net", set_names, minimal_.primitive_atleastone, false))
                return false;
        }
    }
    if (opts_.output.kernel) {
        // Needs the requires list itself; hold_rows leaves it in place when the kernel is wanted.
        kernel_ = compute_kernel(sets_, result_.requires, minimal_.primitive_conflicts);
        // A class holds the vertices of its sets and is named by its lowest-numbered vertex.
        std::vector<std::vector<int32_t>> class_vertices;
        std::vector<std::string> class_names;
        // Sets count vertices from 0 and the class file from 1, hence the + 1 here and the - 1 for
        // the name. A class of the sets {0, 3} and {1} gives the vertices 1, 4, 2, sorted to 1, 2,
        // 4, and takes the name of vertex 1.
        for (const auto& cls : kernel_.classes) {
            std::vector<int32_t> vs;
            for (int32_t s : cls)
                for (int32_t v : sets_.sets[s]) vs.push_back(v + 1);
            std::sort(vs.begin(), vs.end());
            class_names.push_back(vs.empty() ? std::string() : names[vs.front() - 1]);
            class_vertices.push_back(std::move(vs));
        }
        const std::string path = prefix_ + "__kernel_classes.txt";
        if (!write_kernel_classes(path, class_vertices, names, error)) return false;
        note_file(path);
        if (!pajek("__kernel_requires.net", class_names, kernel_.requires_, true)) return false;
        if (!pajek("__kernel_excludes.net", class_names, kernel_.excludes, false)) return false;
        print(std::string("Kernel: ") + KERNEL_LIMIT);
    }

    // Atomic-set lines: the members in set order, then the names merged into them.
    const Classification& c = result_.classification;
    std::vector<AtomicSetLine> lines(sets_.sets.size());
    // -1 marks a variable that lies in no set, such as a merged, dropped or fixed one without a
    // vertex.
    std::vector<int32_t> set_of_var(static_cast<size_t>(formula_.num_variables) + 1, -1);
    for (size_t s = 0; s < sets_.sets.size(); ++s)
        for (int32_t v : sets_.sets[s]) {
            lines[s].members.push_back(names[v]);
            // Unconstrained vertices have variable 0 and therefore no entry; nothing can be merged
            // into them.
            if (int32_t var = result_.vertex_variables[v]; var > 0) set_of_var[var] = int32_t(s);
        }
    for (int32_t v = 1; v <= formula_.num_variables; ++v) {
        const VarInfo& info = c.vars[v];
        // A merged variable follows its target into that target's set. Targets without a vertex
        // have no line to add to, for instance one that is fixed while fixed variables are
        // dropped.
        if (info.decision != Decision::MERGED || info.merged_into <= 0 || set_of_var[info.merged_into] < 0) continue;
        // Other labels, such as "nonbool", are left out of the lines.
        if (info.merge_label != "tristate" && info.merge_label != "abstract" && info.merge_label != "abstract-group")
            continue;
        const std::string& name = info.output_name.empty() ? formula_.names[v] : info.output_name;
        // A variable that shares the output name of its target would merely repeat a member of the
        // line.
        if (name != c.vars[info.merged_into].output_name)
            lines[set_of_var[info.merged_into]].merged.emplace_back(name, info.merge_label);
    }
    // Also written for the minimal form, whose graphs name a set by a single member; this file
    // gives the other members.
    if (opts_.output.atomic || opts_.output.minimal) {
        const std::string path = prefix_ + "__atomic.txt";
        if (!write_atomic_sets(path, lines, largest_atomic_, error)) return false;
        note_file(path);
    } else {
        // No file, but the summary still reports the largest set, so it is worked out here over
        // the same lines that the file would hold.
        for (const AtomicSetLine& line : lines)
            if (atomic_line_written(line))
                largest_atomic_ = std::max(largest_atomic_, int32_t(line.members.size() + line.merged.size()));
    }

    // Kept in a member because counts_section reads the rows again.
    rows_ = variable_rows(false);
    const std::string path = prefix_ + "__variables.csv";
    if (!write_variables_csv(path, rows_, &result_.variable_rows, error)) return false;
    note_file(path);
    return true;
}

// Has to follow write_outputs, which fills most of what is counted here. Parts that were switched
// off left their members empty and so count as 0.
void Run::fill_sections() {
    const Classification& c = result_.classification;
    RunCounts n;
    n.formula_variables = formula_variables_;
    n.fresh_variables = fresh_;
    n.core = int64_t(result_.core.size());
    n.dead = int64_t(result_.dead.size());
    n.nodes = int64_t(result_.node_names.size());
    n.unconstrained = unconstrained_;
    n.variable_options = 0;
    // Counts vertices of free variables: of 10 vertices with 2 fixed and 1 unconstrained, 7
    // remain.
    for (int32_t var : result_.vertex_variables)
        if (var > 0 && backbone_.value[var] == 0) ++n.variable_options;
    // Not the sizes of the lists, which may be empty while the rows are held.
    n.arcs = arcs_;
    n.edges = edges_;
    n.or_graph = opts_.output.or_graph;
    n.atleastone_edges = int64_t(result_.atleastone.size());
    n.atomic_sets = int64_t(sets_.sets.size());
    n.kernel = opts_.output.kernel;
    n.kernel_nodes = int64_t(kernel_.classes.size());
    n.kernel_arcs = int64_t(kernel_.requires_.size());
    n.kernel_conflicts = int64_t(kernel_.excludes.size());
    n.minimal = opts_.output.minimal;
    n.skeleton_arcs = int64_t(minimal_.skeleton.size());
    n.primitive_conflicts = int64_t(minimal_.primitive_conflicts.size());
    n.primitive_atleastone = int64_t(minimal_.primitive_atleastone.size());
    n.largest_atomic_set = largest_atomic_;
    n.tristate_merged_pairs = c.tristate_merged_pairs;
    n.nonbool_merged_options = c.nonbool_merged_options;
    n.nonbool_without_not_set = c.nonbool_without_not_set;
    n.unknown_kept = c.unknown_kept;
    n.queried_variables = int64_t(queried_.size());
    n.solver_calls = int64_t(build_.solver_calls);
    n.solver_instances = int64_t(build_.solver_instances);
    n.threads_used = build_.threads_used;
    summary_["counts"] = counts_section(rows_, n, false);

    // A negative always_class means that there is no such class, and the section gets 0 for its
    // size.
    if (opts_.output.kernel)
        summary_["kernel"] = kernel_section(
            kernel_.always_class >= 0 ? int64_t(kernel_.classes[size_t(kernel_.always_class)].size()) : 0);
    if (build_.mig_used) summary_["mig"] = mig_section(build_);
    if (c.decls_given)
        summary_["decls"] = decls_section(DeclsFacts{c.declared_not_found, c.declared_encoded_by_values,
                                                     c.undeclared_nonbool_options, c.dropped_only_by_decls});
    if (req_.uvl)
        summary_["uvl"] = uvl_section(req_.uvl_mode, req_.uvl_features, req_.uvl_skipped_constraints,
                                      req_.uvl_typed_features, req_.uvl_abstract_features,
                                      req_.uvl_feature_cardinalities);
    if (c.profile == Translator::KMax) summary_["notes"] = kmax_notes();
}

// Gathers the merges that were really carried out and hands them, with the relations between
// variables, to merge_violations. It reads build_ in variable numbers, so it must run before
// choose_vertices renumbers the lists.
MergeCheck Run::merge_check() const {
    MergeCheck check;
    check.done = fresh_ > 0;
    check.merged_nodes = fresh_;
    // Without added variables the check is reported as not done, which differs from done with no
    // violations.
    if (!check.done) return check;
    const Classification& c = result_.classification;
    // Indexed by variable, with slot 0 unused; a variable without an output name goes by its name
    // in the formula.
    std::vector<std::string> names(static_cast<size_t>(formula_.num_variables) + 1);
    for (int32_t v = 1; v <= formula_.num_variables; ++v)
        names[v] = c.vars[v].output_name.empty() ? formula_.names[v] : c.vars[v].output_name;
    std::vector<TristateMergeFacts> tristates;
    // A detected pair need not have been merged, or may have been merged for another reason; the
    // label of its first variable tells.
    for (const auto& pair : c.tristate_pairs)
        if (c.vars[pair.first].decision == Decision::MERGED && c.vars[pair.first].merge_label == "tristate")
            tristates.push_back({pair.first, pair.second, c.vars[pair.first].merged_into});
    std::vector<NonBoolMergeFacts> nonbools;
    for (const Classification::NonBool& option : c.nonbool) {
        // Left out are options without values and those without a variable for the "not set"
        // state, which the facts below have to name.
        if (option.values.empty() || option.not_set <= 0) continue;
        // The first value stands for the whole option: its decision tells whether the option was
        // merged, and its target is the merged variable.
        const VarInfo& first = c.vars[option.values.front()];
        if (first.decision == Decision::MERGED && first.merge_label == "nonbool")
            nonbools.push_back({first.merged_into, option.not_set});
    }
    // Merged members are queried only when the filter applies at the output.
    check.violations = merge_violations(names, backbone_.value, tristates, nonbools, build_.requires, build_.excludes,
                                        opts_.filter.filter_at == FilterAt::Output);
    return check;
}

// The checks on the relations between variables, before the lists become the graphs' own.
void Run::check_variable_relations() {
    // Compares the requires pairs with the second list that the solving stage supplies for this
    // purpose. With (1,2), (1,3) on one side and (1,2), (2,3) on the other, the difference holds
    // two pairs, so there are 2 mismatches. Without the third graph cross_ stays as not done.
    if (opts_.output.or_graph) {
        cross_.done = true;
        std::vector<VarPair>& a = build_.requires;
        std::vector<VarPair>& b = build_.or_graph_crosscheck;
        sort_unique(a);
        sort_unique(b);
        std::vector<VarPair> diff;
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(diff));
        cross_.mismatches = int64_t(diff.size());
        cross_.passed = diff.empty();
    }
    merge_ = merge_check();
    // Nothing reads this list again; the swap frees its memory before the graphs are renumbered.
    std::vector<VarPair>().swap(build_.or_graph_crosscheck);
}

// Fills in the settings and the fixed variables. Names and graphs are left to the caller, as one
// caller copies the names and supplies rows while the other lends the lists.
CheckInput Run::check_input() const {
    CheckInput in;
    in.has_atleastone = opts_.output.or_graph;
    in.fixed_dropped = opts_.filter.drop_fixed_nodes;
    in.core = result_.core;
    in.dead = result_.dead;
    in.max_matrix_memory_gb = opts_.run.max_matrix_memory_gb;
    in.threads = opts_.run.threads;
    in.give_back = req_.lists_in_result || opts_.output.representativeness;
    return in;
}

// Uses the report made beside the files if there is one, and otherwise checks the lists now. The
// cross check and the merge check are reported even when the graph checks are off.
void Run::run_all_checks() {
    Json report;
    if (opts_.output.check && checks_done_) {
        report = std::move(checks_report_);
    } else if (opts_.output.check) {
        // The graphs are lent to the checks and taken back: they may be too large to copy.
        CheckInput in = check_input();
        in.names = std::move(result_.node_names);
        in.requires_ = std::move(result_.requires);
        in.excludes = std::move(result_.excludes);
        in.atleastone = std::move(result_.atleastone);
        // The destructor returns what was lent at the end of this block, also when run_checks
        // throws. It runs before checks_section and before any later stage that reads the graphs.
        struct GiveBack {
            CheckInput& in;
            GenerateResult& out;
            ~GiveBack() {
                out.node_names = std::move(in.names);
                out.requires = std::move(in.requires_);
                out.excludes = std::move(in.excludes);
                out.atleastone = std::move(in.atleastone);
            }
        } give_back{in, result_};
        report = run_checks(in);
    }
    // A null report stands for checks that were switched off; the names of those that failed come
    // back in failed_checks_.
    summary_["checks"] = checks_section(cross_, merge_, opts_.output.check ? &report : nullptr, failed_checks_);
}

// Needs the lists in result_, so release_rows must have run before. A failure does not end the run
// here: it is noted in two members, so that the summary is still written and execute() can choose
// the exit code afterwards.
void Run::measure() {
    Representativeness r;
    std::string error;
    const bool ok = measure_representativeness(formula_, result_.vertex_variables, result_.core, result_.dead,
                                               result_.requires, result_.excludes, result_.atleastone, prefix_,
                                               opts_.run.ganak, opts_.run.ganak_timeout, r, error);
    // Added on failure too, so that files made before the error are listed.
    result_.files.insert(result_.files.end(), r.files.begin(), r.files.end());
    summary_["representativeness"] =
        representativeness_section(opts_.run.ganak, ok, r.configurations, r.graph_choices, r.share, error);
    if (ok) {
        char share[64];
        // A share of 0.1234 is printed as 12.3 %.
        std::snprintf(share, sizeof share, "%.1f", r.share * 100.0);
        print("Representativeness: " + r.configurations + " products among the " + r.graph_choices +
              " choices that the graphs let pass (" + share + " %)");
    } else {
        representativeness_failed_ = true;
        representativeness_error_ = error;
    }
}

// Runs the stages in order; a failing stage returns through stop() with its exit code. The checks
// and the representativeness are the exceptions: their failures wait until the summary is written.
GenerateResult Run::execute() {
    // Options.
    std::string message = validate_options(opts_);
    if (!message.empty()) return stop(ExitCode::Usage, message);

    // Summary head; the run clock starts here.
    begin_summary(summary_, req_.command_line, opts_);
    StageTimer timer;
    if (control_) {
        const Progress p = opts_.run.progress;
        // Auto shows progress on a terminal unless the run is quiet; On shows it in either case,
        // and Off in none.
        control_->show_progress(p == Progress::On || (p == Progress::Auto && control_->terminal() && !quiet_),
                                p == Progress::On);
    }

    // Read.
    stopping("reading the formula");
    // An interrupted read fails like a bad file, and stop() then reports the interruption instead
    // of the input error.
    if (!read_dimacs(req_.dimacs_path, formula_, message, control_)) return stop(ExitCode::Input, message);
    timer.lap(timings_, "parse");
    for (const std::string& w : formula_warnings(formula_)) warn(w);
    // To be saved before apply_merges, after which num_variables includes the added variables.
    formula_variables_ = formula_.num_variables;
    print("Loaded formula: " + req_.dimacs_path + " (" + std::to_string(formula_.num_variables) + " variables, " +
          std::to_string(formula_.clauses.size()) + " clauses)");
    summary_["input"] = input_section(req_.input_path, req_.dimacs_path, formula_.num_variables,
                                      int64_t(formula_.clauses.size()));

    // Output directory.
    std::error_code ec;
    if (!std::filesystem::is_directory(req_.output_dir, ec)) {
        ec.clear();
        std::filesystem::create_directories(req_.output_dir, ec);
        // The second test looks at the path itself, so success is judged by a directory being
        // there and not by the error code alone.
        if (ec || !std::filesystem::is_directory(req_.output_dir, ec))
            return stop(ExitCode::Input, "could not create output directory '" + req_.output_dir + "': " +
                                             (ec ? ec.message() : std::string("it exists and is not a directory")) +
                                             ". Choose a writable directory with -o.");
    }

    // Classify, then merge tristate pairs and non-Boolean options.
    timer.skip();
    result_.classification = classify(formula_, opts_.filter, ClassifyContext{req_.from_uvl, req_.input_path});
    if (result_.classification.error != 0)
        return stop(static_cast<ExitCode>(result_.classification.error), result_.classification.error_message);
    // Changes both the formula and the classification; loops up to num_variables from here on
    // cover the added variables too.
    fresh_ = apply_merges(formula_, result_.classification, opts_.filter);
    timer.lap(timings_, "classify");
    report_profile();
    classification_detail();

    // Ends before any solving. The table and the counts therefore hold classification facts only,
    // with no vertices and no fixed variables.
    if (opts_.run.classify_only) {
        const std::string path = prefix_ + "__variables.csv";
        rows_ = variable_rows(true);
        if (!write_variables_csv(path, rows_, &result_.variable_rows, message)) return stop(ExitCode::Input, message);
        // Recorded without note_file, because one line further down announces both files together.
        result_.files.push_back(path);
        RunCounts n;
        n.formula_variables = formula_variables_;
        n.fresh_variables = fresh_;
        n.tristate_merged_pairs = result_.classification.tristate_merged_pairs;
        n.nonbool_merged_options = result_.classification.nonbool_merged_options;
        n.nonbool_without_not_set = result_.classification.nonbool_without_not_set;
        n.unknown_kept = result_.classification.unknown_kept;
        summary_["counts"] = counts_section(rows_, n, true);
        const Classification& c = result_.classification;
        if (c.decls_given)
            summary_["decls"] = decls_section(DeclsFacts{c.declared_not_found, c.declared_encoded_by_values,
                                                         c.undeclared_nonbool_options, c.dropped_only_by_decls});
        summary_["classify_only"] = true;
        if (!write_summary_file(message)) return stop(ExitCode::Input, message);
        print("Saved " + prefix_ + "__variables.csv and __summary.json (classification only)");
        return stop(ExitCode::Success, "");
    }

    // Global backbone.
    if (stopping("global backbone")) return stop(ExitCode::Interrupted, kInterruptedMessage);
    timer.skip();
    const int32_t status = compute_global_backbone(formula_, opts_.run.detector, backbone_, message, control_);
    timer.lap(timings_, "backbone");
    // 3 is the value of ExitCode::VoidModel. It is handled apart from the other failures because
    // it is a finding about the model that the summary should record.
    if (status == 3) {
        summary_["void"] = true;
        // A summary that cannot be written must not hide the void model, so this error is dropped.
        std::string ignored;
        write_summary_file(ignored);
        return stop(ExitCode::VoidModel,
                    "the formula '" + req_.dimacs_path +
                        "' is unsatisfiable (void model): no configuration exists, so no graphs were written. Look "
                        "for contradictory constraints in the model; the summary " +
                        prefix_ + "__summary.json records \"void\": true.");
    }
    // The solving stages return numbers from the ExitCode scale, which makes the cast valid; the
    // same goes for build_.status below.
    if (status != 0) return stop(static_cast<ExitCode>(status), message);

    // Queried variables.
    const bool filter_input = opts_.filter.filter_at == FilterAt::Input;
    // Fixed variables need no queries, as their value is known. With 100 free variables of which
    // 60 are kept, the input filter queries 60 and the output filter all 100, leaving
    // choose_vertices to drop the other 40 with their links.
    for (int32_t v = 1; v <= formula_.num_variables; ++v)
        if (backbone_.value[v] == 0 && (!filter_input || is_kept(result_.classification.vars[v].decision)))
            queried_.push_back(v);
    print("Querying " + std::to_string(queried_.size()) + " variables (" + to_string(opts_.filter.filter_at) +
          " filter)");

    // Main loop.
    GraphBuildOptions build_options;
    build_options.threads = opts_.run.threads;
    build_options.detector = opts_.run.detector;
    build_options.or_graph = opts_.output.or_graph;
    build_options.mig = opts_.run.mig;
    // A quiet run turns progress off here whatever the option says.
    build_options.progress = static_cast<int32_t>(quiet_ ? Progress::Off : opts_.run.progress);
    build_options.control = control_;
    timer.skip();
    build_ = build_graphs(formula_, backbone_, queried_, build_options);
    timer.lap(timings_, "main_loop");
    for (const std::string& w : build_.warnings) warn(w);
    if (build_.status != 0) return stop(static_cast<ExitCode>(build_.status), build_.message);

    // Vertices, merges after solving, atomic sets.
    choose_vertices();
    timer.lap(timings_, "atomic");

    // Files. Once the first file is written the run goes on to its summary, so that the files of
    // one run never mix with those of an earlier one.
    if (stopping("writing the files")) return stop(ExitCode::Interrupted, kInterruptedMessage);
    timer.lap(timings_, "post_processing");
    if (!write_outputs(message)) return stop(ExitCode::Input, message);
    timer.lap(timings_, "write");

    // Counts, sections and checks.
    fill_sections();
    run_all_checks();
    // After the checks, which may use the rows, and before measure(), which reads the lists.
    release_rows();
    timer.lap(timings_, "checks");

    // The lookup cannot give null: fill_sections has stored this member.
    print_run_report(*summary_.find("counts"), timings_, opts_.output, opts_.run, !failed_checks_.empty());
    // Warned before the summary is written, so that the warning is part of it.
    if (!failed_checks_.empty())
        warn("consistency check failed: " + join(failed_checks_) + " (details in " + prefix_ +
             "__summary.json, section \"checks\")");

    if (opts_.output.representativeness) {
        timer.skip();
        measure();
        timer.lap(timings_, "representativeness");
    }

    // Comes after the measuring so that its section, files and timing are included. The summary
    // does not list itself among the files.
    if (!write_summary_file(message)) return stop(ExitCode::Input, message);
    print("Saved " + prefix_ + "__summary.json");

    if (build_.mig_used && !quiet_) print_mig_time_table(build_, timings_, timer.total());

    // Tested before the failed checks, so when both apply the exit code is Solver; the failed
    // checks are still in the warnings and the summary.
    if (representativeness_failed_)
        return stop(ExitCode::Solver, "the graphs were written, but what they leave out could not be measured: " +
                                          representativeness_error_ + ".");
    // With fail_on_check off the run ends as a success, and the warning and the summary remain the
    // record of the failure.
    if (!failed_checks_.empty() && opts_.output.fail_on_check)
        return stop(ExitCode::CheckFailed,
                    "consistency check failed for '" + req_.dimacs_path + "': " + join(failed_checks_) +
                        ". The files were written; see the section \"checks\" of " + prefix_ +
                        "__summary.json. Use --no-fail-on-check to accept the output anyway.");
    return stop(ExitCode::Success, "");
}

}  // namespace

// Turns exceptions into an exit code and a message. The Run is already destroyed when a handler
// starts, so its memory is free again for building the message; the result is a fresh one without
// the warnings, files or summary gathered so far.
GenerateResult run_generate(const GenerateRequest& request) {
    try {
        return Run(request).execute();
    } catch (const std::bad_alloc&) {
        GenerateResult fresh;
        fresh.exit_code = ExitCode::Input;
        fresh.message = "not enough memory to analyse '" + request.dimacs_path +
                        "'. The formula, or the graphs it gives, are too large for this machine. Check the 'p cnf' "
                        "line and the variable numbers of the file (one wrong number makes the formula as large as "
                        "that number), or use a machine with more memory.";
        return fresh;
    } catch (const std::exception& e) {
        GenerateResult fresh;
        fresh.exit_code = ExitCode::Solver;
        fresh.message = "internal error while analysing '" + request.dimacs_path + "': " + e.what() +
                        ". Please report it with the input file.";
        return fresh;
    }
}

}  // namespace graphwright
