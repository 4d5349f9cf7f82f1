// Optional post-pass over a written DIMACS file: the backbone (literals true in every
// model) becomes unit clauses, satisfied clauses go, false literals are removed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class BackboneState { UNKNOWN = 0, POSITIVE = 1, NEGATIVE = 2 };

class BackboneSimplifier {
public:
    bool simplify(const std::string& input_path, const std::string& output_path, bool verbose);
    bool compute_backbone(const std::string& input_path, int32_t variables);
    bool simplify_clauses(const std::string& input_path, const std::string& output_path);
    // Simplifies one clause (with its closing 0) in place; false when it is to be dropped.
    bool process_clause(std::vector<int32_t>& clause);

    std::vector<BackboneState> states;
    int32_t backbone_size = 0;
    int32_t removed_clauses = 0;
    int32_t shortened_clauses = 0;
    int32_t num_variables = 0;
    int32_t num_clauses = 0;
    bool verbose = false;
};
