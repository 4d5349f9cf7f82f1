/*
 * Rewrites a DIMACS file with the help of its backbone. The steps depend on each other: the
 * problem line gives num_variables, compute_backbone sizes and fills `states` from it, and
 * simplify_clauses runs process_clause on each clause against those states. The results stay in
 * the public members, so simplify_clauses relies on states, backbone_size and num_variables left
 * by the earlier steps. The new file holds the problem line, the comments, one unit clause for
 * each fixed variable and then the surviving clauses.
 */
#include "treeflat/backbone_simplifier.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "entry/console.h"
#include "keelscan/keelscan.h"

bool BackboneSimplifier::simplify(const std::string& input_path, const std::string& output_path, bool verbose_) {
    verbose = verbose_;
    if (verbose) cv::out() << "Backbone simplification started..." << std::endl;
    std::ifstream in(input_path);
    if (!in) {
        cv::err() << "Error: Cannot open input DIMACS file: " << cv::printable(input_path) << std::endl;
        return false;
    }
    // Cleared so that a reused object cannot carry over the numbers of an earlier file. A missing
    // or unreadable problem line leaves the variable count at 0, which the check after the loop
    // refuses, as it does a header that declares no variables.
    num_variables = 0;
    num_clauses = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == 'p') {
            std::istringstream fields(line);
            std::string p, cnf;
            fields >> p >> cnf >> num_variables >> num_clauses;
            break;
        }
    }
    in.close();
    if (num_variables <= 0) {
        cv::err() << "Error: Invalid DIMACS file (no problem line found)" << std::endl;
        return false;
    }
    if (verbose) cv::out() << "Input formula: " << num_variables << " variables, " << num_clauses << " clauses" << std::endl;
    if (!compute_backbone(input_path, num_variables)) {
        cv::err() << "Error: Backbone computation failed" << std::endl;
        return false;
    }
    if (verbose) cv::out() << "Backbone size: " << backbone_size << std::endl;
    if (!simplify_clauses(input_path, output_path)) {
        cv::err() << "Error: Clause simplification failed" << std::endl;
        return false;
    }
    if (verbose) {
        cv::out() << "Simplification complete:" << std::endl;
        cv::out() << "  Removed clauses: " << removed_clauses << std::endl;
        cv::out() << "  Shortened clauses: " << shortened_clauses << std::endl;
        cv::out() << "  Output: " << num_variables << " variables, " << num_clauses << " clauses" << std::endl;
    }
    return true;
}

bool BackboneSimplifier::compute_backbone(const std::string& input_path, int32_t variables) {
    // Indexed directly by variable number, so slot 0 is unused. With 3 variables and the backbone
    // {2, -3}, states[2] becomes POSITIVE, states[3] NEGATIVE, states[1] stays UNKNOWN and
    // backbone_size is 2.
    states.assign(static_cast<size_t>(variables) + 1, BackboneState::UNKNOWN);
    backbone_size = 0;
    keelscan::KeelScanAPI api;
    if (!api.set_solver("glucose-3.0") || !api.read_dimacs(input_path) || !api.create_backbone_detector("rush"))
        return false;
    api.set_attention_weight(1.0);
    for (int32_t lit : api.compute_backbone()) {
        if (lit == 0) continue;
        int32_t v = lit > 0 ? lit : -lit;
        // A variable above the header's count has no slot in `states`. It is passed over before
        // the count goes up, because simplify_clauses adds backbone_size to the number of clauses
        // it announces.
        if (v > variables) continue;
        states[static_cast<size_t>(v)] = lit > 0 ? BackboneState::POSITIVE : BackboneState::NEGATIVE;
        ++backbone_size;
    }
    return true;
}

// Suppose variable 1 is POSITIVE and 3 is UNKNOWN. Then {1, 3, 0} is satisfied and dropped, while
// {-1, 3, 0} loses its false literal and becomes {3, 0}. A clause that is empty, lacks its closing
// 0 or holds nothing else is left unchanged.
bool BackboneSimplifier::process_clause(std::vector<int32_t>& clause) {
    if (clause.empty() || clause.back() != 0 || clause.size() == 1) return true;
    std::vector<int32_t> kept;
    kept.reserve(clause.size());
    bool removed = false;
    for (size_t i = 0; i + 1 < clause.size(); ++i) {
        int32_t lit = clause[i];
        // Widened before the sign is turned, since the negation of INT32_MIN does not fit in 32
        // bits and simplify_clauses lets that value through.
        size_t v = static_cast<size_t>(lit > 0 ? lit : -static_cast<int64_t>(lit));
        BackboneState state = v < states.size() ? states[v] : BackboneState::UNKNOWN;
        if ((lit > 0 && state == BackboneState::POSITIVE) || (lit < 0 && state == BackboneState::NEGATIVE))
            return false;
        if (state != BackboneState::UNKNOWN) {
            removed = true;
            continue;
        }
        kept.push_back(lit);
    }
    kept.push_back(0);
    // Counts clauses, not literals, and is reached only by clauses that stay, so a dropped clause
    // never counts as shortened too.
    if (removed) ++shortened_clauses;
    clause.swap(kept);
    return true;
}

bool BackboneSimplifier::simplify_clauses(const std::string& input_path, const std::string& output_path) {
    std::ifstream in(input_path);
    if (!in) {
        cv::err() << "Error: Cannot open input DIMACS file" << std::endl;
        return false;
    }
    // The body is completed in a file beside the output first. output_path is truncated only after
    // the input has been read to its end and the body written, so an earlier failure leaves an
    // existing output file untouched.
    const std::string tmp_path = output_path + ".tmp";
    std::ofstream tmp(tmp_path, std::ios::trunc);
    if (!tmp) {
        cv::err() << "Error: Cannot create temporary file" << std::endl;
        return false;
    }
    removed_clauses = 0;
    shortened_clauses = 0;
    // Starts at the number of unit clauses to be written. With a backbone of 2 and 3 surviving
    // clauses the header announces 5.
    int32_t count = backbone_size;
    std::vector<std::string> comments;
    std::vector<std::string> kept;
    bool in_clauses = false;
    // Clauses may span lines (and a line may hold several): literals are gathered until
    // their closing 0, whatever the line breaks.
    std::vector<int32_t> clause;
    auto finish_clause = [&]() {
        if (process_clause(clause)) {
            ++count;
            std::string text;
            for (int32_t lit : clause) text += std::to_string(lit) + " ";
            kept.push_back(std::move(text));
        } else {
            ++removed_clauses;
        }
        clause.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Comment lines are collected wherever they stand, even between the lines of one clause,
        // and do not disturb the literals gathered so far.
        if (line[0] == 'c') {
            comments.push_back(line);
            continue;
        }
        if (line[0] == 'p') {
            in_clauses = true;
            continue;
        }
        if (!in_clauses) continue;
        std::istringstream fields(line);
        long long value;
        bool bad = false;
        while (fields >> value) {
            if (value < INT32_MIN || value > INT32_MAX) {
                bad = true;
                break;
            }
            if (value == 0) {
                if (clause.empty()) continue;  // a lone 0 is no clause
                clause.push_back(0);
                finish_clause();
            } else {
                clause.push_back(static_cast<int32_t>(value));
            }
        }
        // Text that is not a literal spoils the clause it stands in.
        if (bad || !fields.eof()) clause.clear();
    }
    // Literals without a closing 0 at the end of the file form no clause.
    for (const auto& c : comments) tmp << c << "\n";
    for (size_t v = 1; v < states.size(); ++v) {
        if (states[v] == BackboneState::POSITIVE) tmp << v << " 0\n";
        else if (states[v] == BackboneState::NEGATIVE) tmp << "-" << v << " 0\n";
    }
    for (const auto& k : kept) tmp << k << "\n";
    tmp.close();
    // Tested after close, because buffered text may reach the disk only then and a full disk would
    // show up no earlier.
    if (!tmp) {
        cv::err() << "Error: Cannot create temporary file" << std::endl;
        std::remove(tmp_path.c_str());
        return false;
    }

    std::ofstream out(output_path, std::ios::trunc);
    if (!out) {
        cv::err() << "Error: Cannot create output file" << std::endl;
        return false;
    }
    // The variable count stays as it was: fixed variables keep their numbers and appear as unit
    // clauses, so no renumbering is needed.
    out << "p cnf " << num_variables << " " << count << "\n";
    std::ifstream back(tmp_path);
    while (std::getline(back, line)) out << line << "\n";
    back.close();
    out.close();
    std::remove(tmp_path.c_str());
    if (!out) {
        cv::err() << "Error: Cannot create output file" << std::endl;
        return false;
    }
    // Replaced only on success. From here on the member describes the output file, which is what
    // the closing summary of simplify prints.
    num_clauses = count;
    return true;
}
