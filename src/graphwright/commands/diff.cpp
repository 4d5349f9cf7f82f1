/*
 * Compares two finished runs by name and reads the rename file that maps old option names to new
 * ones. Both runs are loaded from their output files, the old names are translated first, and from
 * then on everything is keyed by the new names. Options found in both runs are numbered in name
 * order, so the links of each graph become sorted number pairs whose set differences are the
 * gained and lost links. The results go to one CSV of states, one CSV per graph and a JSON
 * summary, which is written last and also returned. The first failure ends the comparison with a
 * status and a null result.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "graphwright/commands/commands.h"
#include "graphwright/dimacs.h"
#include "graphwright/readers.h"
#include "graphwright/writers.h"

namespace graphwright {

namespace {

// Starts with a space because refuse() appends it directly to a finished sentence.
const char* const kRenameHint =
    " Write one rename per line: the old name, a space, and the new name, as in 'BLEv40Old "
    "BLEv40' (a tab instead of the space if a name has spaces).";

// Strips plain spaces only and keeps those inside, so "  My Option " gives "My Option". A string
// of nothing but spaces gives "", which the caller refuses as an empty name.
std::string trim_spaces(const std::string& s) {
    const std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    const std::size_t end = s.find_last_not_of(' ');
    return s.substr(begin, end - begin + 1);
}

// Splits at runs of whitespace, so repeated, leading or trailing blanks yield no empty words. The
// cast to unsigned char is needed because std::isspace is undefined for negative values, which
// bytes of non-ASCII names can have.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // After trailing blanks the start is already the end of the line, and no word is added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The rename file's body; false with `message` set at the first bad line.
bool read_rename_lines(const std::string& path, Renames& renames, std::string& message) {
    std::ifstream in;
    std::error_code ec;
    // A directory opens like an empty file; it is no rename file.
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    // Covers both a directory, for which open() was skipped, and a file that could not be opened.
    // With `ec` passed, is_directory returns false for a missing path instead of throwing.
    if (!in.is_open()) {
        message = "cannot open '" + path +
                  "', the file given with --rename. Check that the file exists and is readable.";
        return false;
    }
    // The line on which each name was first given, so that a message about a repeated name can
    // point back to it.
    std::map<std::string, long long> old_line, new_line;
    std::string line;
    long long number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the numbers in messages match those of a text
        // editor.
        ++number;
        // The file is opened in binary mode, so a Windows line end leaves its '\r' here; without
        // this step it would become part of the new name in the tab form.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a '#' in the first column makes a comment: " #A B" is read as a rename of '#A' to
        // 'B'.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;

        const std::string where = path + ":" + std::to_string(number) + ": ";
        // Returns false so that a bad line can set the message and leave the function in one
        // statement.
        auto refuse = [&](const std::string& text) {
            message = where + text + kRenameHint;
            return false;
        };
        std::string old_name, new_name;
        // One tab anywhere selects the tab form, in which names may contain spaces: "My
        // Option<tab>New Option" gives two names of two words each. Without a tab, the line must
        // consist of exactly two words.
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            if (line.find('\t', tab + 1) != std::string::npos) {
                return refuse("expected 'old_name new_name', but the line has more than one tab.");
            }
            old_name = trim_spaces(line.substr(0, tab));
            new_name = trim_spaces(line.substr(tab + 1));
            if (old_name.empty() || new_name.empty()) {
                return refuse(
                    "expected 'old_name new_name', but a name on one side of the tab is empty.");
            }
        } else {
            const std::vector<std::string> words = split_words(line);
            if (words.empty()) {
                // Only vertical tabs, form feeds and the like: nothing to rename, and no
                // reason to guess what was meant.
                return refuse("expected 'old_name new_name', but the line holds only blank "
                              "characters.");
            }
            if (words.size() == 1) {
                message = where +
                          "expected 'old_name new_name'. Write one pair per line, the old name, a "
                          "space, and the new name (a tab instead of the space if a name has "
                          "spaces).";
                return false;
            }
            if (words.size() > 2) {
                return refuse("expected 'old_name new_name', but the line has " +
                              std::to_string(words.size()) + " words.");
            }
            old_name = words[0];
            new_name = words[1];
            // Catches lists written with separators: "A, B" splits into "A," and "B", and the
            // rename would silently look for an option called "A,". The tab form skips this check,
            // which leaves a way to write such names.
            const char last = old_name.back();
            if (last == ',' || last == ';') {
                return refuse("the old name '" + old_name + "' ends with '" + std::string(1, last) +
                              "': nothing goes between the two names but the space (if the name "
                              "really ends so, separate the names with a tab).");
            }
        }
        // A second rename of the same old name would overwrite the first in the map, so it is
        // refused.
        auto seen_old = old_line.find(old_name);
        if (seen_old != old_line.end()) {
            return refuse("'" + old_name + "' was already renamed on line " +
                          std::to_string(seen_old->second) + ".");
        }
        // Two old names with one new name would collapse into a single option in the comparison,
        // and their links could no longer be told apart.
        auto seen_new = new_line.find(new_name);
        if (seen_new != new_line.end()) {
            return refuse("two features cannot both become '" + new_name + "' (line " +
                          std::to_string(seen_new->second) + " gives it too).");
        }
        old_line.emplace(old_name, number);
        new_line.emplace(new_name, number);
        // Filled line by line, so after a refusal `renames` still holds the pairs read before the
        // bad line. Use it only when the function returned true.
        renames[old_name] = new_name;
    }
    // getline stops in the same way at the end of the file and at a read error; only bad() tells
    // them apart. Without this check a partly read file would pass as complete.
    if (in.bad()) {
        message = read_error(path, number);
        return false;
    }
    return true;
}

using StateMap = std::map<std::string, std::string>;
using NameSet = std::set<std::string>;

// Later loops overwrite earlier ones: a name listed as dead ends as "dead" even when it is also a
// vertex name or listed as core.
StateMap state_map(const OutputSet& run) {
    StateMap states;
    for (const std::string& name : run.names) states[name] = "variable";
    for (const ListedNode& node : run.core) states[node.name] = "core";
    for (const ListedNode& node : run.dead) states[node.name] = "dead";
    return states;
}

// Returns a reference either to the argument or into `renames`, so both must outlive its use; do
// not pass a temporary and keep the result.
const std::string& renamed(const Renames& renames, const std::string& name) {
    auto it = renames.find(name);
    return it == renames.end() ? name : it->second;
}

// Kept options are numbered in name order, so pairs of numbers sort as pairs of names.
using KeptIndex = std::unordered_map<std::string, std::int32_t>;
using PairList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Turns links between vertex ids into sorted, distinct pairs of kept numbers, the form that
// std::set_difference needs. With names {"C", "A"} and kept numbers A = 0 and C = 1, the link (1,
// 2) becomes (1, 0), or (0, 1) when the graph is undirected.
PairList link_set(const std::vector<std::string>& names,
                  const std::vector<std::pair<std::int32_t, std::int32_t>>& links, bool directed,
                  const KeptIndex& kept) {
    // Kept number of each vertex, looked up once per vertex instead of once per link; -1 marks a
    // vertex that the other run lacks.
    std::vector<std::int32_t> index(names.size(), -1);
    for (std::size_t v = 0; v < names.size(); ++v) {
        auto it = kept.find(names[v]);
        if (it != kept.end()) index[v] = it->second;
    }
    PairList pairs;
    pairs.reserve(links.size());
    for (const auto& link : links) {
        // Link ends count from 1, positions in `names` from 0.
        std::int32_t a = index[static_cast<std::size_t>(link.first - 1)];
        std::int32_t b = index[static_cast<std::size_t>(link.second - 1)];
        // A link to an added or removed option is left out on both sides; otherwise each such
        // option would show up again as a number of gained or lost links.
        if (a < 0 || b < 0) continue;
        // An undirected link may be stored either way round in the two runs; with the smaller
        // number first, both forms compare equal.
        if (!directed && b < a) std::swap(a, b);
        pairs.emplace_back(a, b);
    }
    // std::unique only drops neighbours that are equal, so the sort has to come first.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// Positions 1..n by ascending value, tied values sharing the mean of their positions.
std::vector<double> ranks(const std::vector<long long>& values) {
    // Works on an order of positions so that the ranks can be written back to where the values
    // stood. For {5, 3, 5} the order is {1, 0, 2}: the 3 gets rank 1 and both fives share (2 + 3)
    // / 2 = 2.5, giving {2.5, 1, 2.5}.
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return values[x] < values[y]; });
    std::vector<double> rank(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
        // The tied run covers order[i] to order[j - 1], which are the positions i + 1 to j when
        // counted from 1.
        const double mean = (static_cast<double>(i + 1) + static_cast<double>(j)) / 2.0;
        for (std::size_t k = i; k < j; ++k) rank[order[k]] = mean;
        i = j;
    }
    return rank;
}

// Pearson correlation of the two rank lists, which must be equally long. For ranks {1, 2, 3} and
// {3, 2, 1} both means are 2, sxy is -2 and sxx and syy are 2, so the result is -2 / sqrt(4) = -1.
// The result is null where no correlation is defined.
Json spearman(const std::vector<long long>& x, const std::vector<long long>& y) {
    if (x.size() < 2) return Json();
    const std::vector<double> rx = ranks(x), ry = ranks(y);
    const double n = static_cast<double>(rx.size());
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < rx.size(); ++i) {
        mx += rx[i];
        my += ry[i];
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < rx.size(); ++i) {
        sxy += (rx[i] - mx) * (ry[i] - my);
        sxx += (rx[i] - mx) * (rx[i] - mx);
        syy += (ry[i] - my) * (ry[i] - my);
    }
    // When all values of one side are tied, its ranks do not vary and the quotient would be 0 / 0.
    if (sxx == 0 || syy == 0) return Json();
    const double r = sxy / std::sqrt(sxx * syy);
    if (std::isnan(r)) return Json();
    return Json(r);
}

}  // namespace

// `ok` is the verdict of the parser and `returned` that of the guard around it; the file counts as
// read only when both are true. The exit code is dropped because callers get just a bool and the
// message.
bool read_renames(const std::string& path, Renames& renames, std::string& message) {
    message.clear();
    ExitCode code = ExitCode::Success;
    bool ok = false;
    const bool returned = run_guarded(
        [&] { return "read the renamed options of '" + path + "'"; }, code, message,
        [&] { ok = read_rename_lines(path, renames, message); });
    return returned && ok;
}

Json diff_outputs(const std::string& old_prefix, const std::string& new_prefix,
                  const Renames& renames, const std::string& output_dir, AnalysisStatus& status) {
    // Every failure inside this function, one while writing included, is reported with
    // ExitCode::Input and the text of the helper that failed.
    auto fail = [&](const std::string& error) {
        status.code = ExitCode::Input;
        status.message = error;
        return Json();
    };
    std::string error;
    OutputSet old_run, new_run;
    if (!read_output_set(old_prefix, old_run, error)) return fail(error);
    if (!read_output_set(new_prefix, new_run, error)) return fail(error);

    const StateMap old_states = state_map(old_run);
    const StateMap new_states = state_map(new_run);
    StateMap old_translated;
    // Only the old side is translated, so all later lookups between the two runs use the new
    // names.
    for (const auto& entry : old_states) old_translated[renamed(renames, entry.first)] = entry.second;

    // Order and length stay those of old_run.names, because the old links refer to vertices by
    // position.
    std::vector<std::string> old_names;  // the old run's vertex names under their new names
    old_names.reserve(old_run.names.size());
    for (const std::string& name : old_run.names) old_names.push_back(renamed(renames, name));
    // These sets hold vertex names only. An option that is a vertex in one run and merely listed
    // as core or dead in the other therefore counts as added or removed here, while the states
    // file shows it as a move.
    const NameSet old_set(old_names.begin(), old_names.end());
    const NameSet new_set(new_run.names.begin(), new_run.names.end());
    NameSet kept, added, removed;
    std::set_intersection(new_set.begin(), new_set.end(), old_set.begin(), old_set.end(),
                          std::inserter(kept, kept.end()));
    std::set_difference(new_set.begin(), new_set.end(), old_set.begin(), old_set.end(),
                        std::inserter(added, added.end()));
    std::set_difference(old_set.begin(), old_set.end(), new_set.begin(), new_set.end(),
                        std::inserter(removed, removed.end()));

    const std::string dir = output_dir.empty() ? "." : output_dir;
    // The directory must exist before the first output file is opened in it.
    if (!create_output_dir(dir, error)) return fail(error);
    const std::string base =
        dir + "/" + last_component(old_prefix) + "__to__" + last_component(new_prefix);

    Json summary = Json::object();
    summary["kestrel_version"] = version();
    summary["old"] = old_prefix;
    summary["new"] = new_prefix;
    summary["renames"] = renames.size();
    Json& unused = summary["renames_unused"];
    unused = Json::array();
    // Checked against the untranslated old states, core and dead options included. A rename that
    // matches nothing is reported in the summary and does not fail the comparison.
    for (const auto& entry : renames) {
        if (!old_states.count(entry.first)) unused.push(entry.first);
    }
    Json& options = summary["options"];
    options = Json::object();
    options["kept"] = kept.size();
    options["added"] = added.size();
    options["removed"] = removed.size();

    {
        // Counts the changes of state by kind. An option that went from variable to dead gives the
        // row "X,variable,dead" and adds one to "variable->dead". Added options have an empty old
        // state, removed ones an empty new state, and neither is counted as a move; unchanged
        // options get no row.
        std::map<std::string, long long> moves;
        std::string text = "name,old_state,new_state\n";
        for (const auto& entry : new_states) {
            auto old = old_translated.find(entry.first);
            if (old == old_translated.end()) {
                text += csv_field(entry.first) + ",," + entry.second + "\n";
            } else if (old->second != entry.second) {
                text += csv_field(entry.first) + "," + old->second + "," + entry.second + "\n";
                ++moves[old->second + "->" + entry.second];
            }
        }
        for (const auto& entry : old_translated) {
            if (!new_states.count(entry.first)) {
                text += csv_field(entry.first) + "," + entry.second + ",\n";
            }
        }
        AtomicFile file(base + "__diff_states.csv");
        file.stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.commit(error)) return fail(error);
        Json& state_moves = summary["state_moves"];
        state_moves = Json::object();
        for (const auto& move : moves) state_moves[move.first] = move.second;
    }

    Json& graphs = summary["graphs"];
    graphs = Json::object();
    // Points into old_run and new_run, which live until the function returns.
    struct Compared {
        const char* name;
        bool directed;
        const std::vector<std::pair<std::int32_t, std::int32_t>>* old_links;
        const std::vector<std::pair<std::int32_t, std::int32_t>>* new_links;
    };
    std::vector<Compared> compared = {
        {"requires", true, &old_run.requires, &new_run.requires},
        {"excludes", false, &old_run.excludes, &new_run.excludes},
    };
    // With the graph present in only one run, each of its links would appear gained or lost, so it
    // is compared only when both runs have it.
    if (old_run.has_atleastone && new_run.has_atleastone) {
        compared.push_back({"atleastone", false, &old_run.atleastone, &new_run.atleastone});
    }
    // Copied from a std::set, so position i is the rank of the name in sorted order. The rows can
    // therefore be written in name order without sorting strings again.
    const std::vector<std::string> kept_names(kept.begin(), kept.end());
    KeptIndex kept_index;
    kept_index.reserve(kept_names.size());
    for (std::size_t i = 0; i < kept_names.size(); ++i) {
        kept_index.emplace(kept_names[i], static_cast<std::int32_t>(i));
    }
    for (const Compared& graph : compared) {
        // Both calls use the same kept numbers, which makes the pairs of the two runs comparable.
        // The old links need `old_names`, the translated list, since the untranslated names would
        // miss renamed options.
        const PairList old_pairs = link_set(old_names, *graph.old_links, graph.directed, kept_index);
        const PairList new_pairs = link_set(new_run.names, *graph.new_links, graph.directed, kept_index);
        PairList gained, lost;
        std::set_difference(new_pairs.begin(), new_pairs.end(), old_pairs.begin(), old_pairs.end(),
                            std::back_inserter(gained));
        std::set_difference(old_pairs.begin(), old_pairs.end(), new_pairs.begin(), new_pairs.end(),
                            std::back_inserter(lost));
        // Every old pair is either lost or common. With 5 old pairs, 6 new ones and 2 lost, 3 are
        // common, 3 are gained, 5 + 6 - 3 = 8 occur in either run, and the Jaccard index is 3 / 8
        // = 0.375.
        const std::size_t common = old_pairs.size() - lost.size();

        AtomicFile file(base + "__diff_" + graph.name + ".csv");
        std::string text = graph.directed ? "source,target,change\n" : "a,b,change\n";
        auto rows = [&](const PairList& pairs, const char* change) {
            for (const auto& pair : pairs) {
                text += csv_field(kept_names[static_cast<std::size_t>(pair.first)]);
                text += ',';
                text += csv_field(kept_names[static_cast<std::size_t>(pair.second)]);
                text += ',';
                text += change;
                text += '\n';
                // Hands the text over whenever it exceeds 65536 bytes, so a graph with many
                // changed links does not have to fit in one string.
                if (text.size() > (1u << 16)) {
                    file.stream.write(text.data(), static_cast<std::streamsize>(text.size()));
                    text.clear();
                }
            }
        };
        rows(gained, "gained");
        rows(lost, "lost");
        // Writes what remains below the threshold; for a short or empty list this includes the
        // header line.
        file.stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.commit(error)) return fail(error);

        const std::size_t either = old_pairs.size() + new_pairs.size() - common;
        Json entry = Json::object();
        entry["old_links"] = old_pairs.size();
        entry["new_links"] = new_pairs.size();
        entry["gained"] = gained.size();
        entry["lost"] = lost.size();
        // Two graphs without links between kept options count as equal, which also avoids dividing
        // by zero.
        entry["jaccard"] = either == 0 ? 1.0
                                       : static_cast<double>(common) / static_cast<double>(either);
        graphs[graph.name] = std::move(entry);
    }

    // In-degrees in the requires graphs, counted over all links (under the new names).
    std::vector<long long> old_degrees(kept_names.size(), 0), new_degrees(kept_names.size(), 0);
    // Unlike link_set, this needs only the target to be kept: a link from an added or removed
    // option still counts towards the degree of the option it points to.
    auto count_in = [&](const std::vector<std::string>& names,
                        const std::vector<std::pair<std::int32_t, std::int32_t>>& links,
                        std::vector<long long>& degrees) {
        std::vector<std::int32_t> index(names.size(), -1);
        for (std::size_t v = 0; v < names.size(); ++v) {
            auto it = kept_index.find(names[v]);
            if (it != kept_index.end()) index[v] = it->second;
        }
        for (const auto& link : links) {
            const std::int32_t k = index[static_cast<std::size_t>(link.second - 1)];
            if (k >= 0) ++degrees[static_cast<std::size_t>(k)];
        }
    };
    count_in(old_names, old_run.requires, old_degrees);
    count_in(new_run.names, new_run.requires, new_degrees);
    // Null when fewer than two options are kept or when one run gives all of them the same
    // in-degree.
    summary["in_degree_spearman"] = spearman(old_degrees, new_degrees);

    const std::string report = base + "__diff_summary.json";
    {
        AtomicFile file(report);
        summary.dump(file.stream, 2);
        if (!file.commit(error)) return fail(error);
    }
    // Set after the dump, so the path is in the returned value but not in the file itself.
    summary["report"] = report;
    return summary;
}

Json diff(const std::string& old_prefix, const std::string& new_prefix, const Renames& renames,
          const std::string& output_dir, int& exit_code, std::string& message) {
    return run_report_command(
        [&] { return "compare '" + old_prefix + "' with '" + new_prefix + "'"; }, exit_code, message,
        [&](AnalysisStatus& status) {
            return diff_outputs(old_prefix, new_prefix, renames, output_dir, status);
        });
}

}  // namespace graphwright
