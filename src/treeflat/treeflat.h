// The UVL converter's face: turns a UVL feature model into a DIMACS CNF file or string
// and reports what the output leaves out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cv {
class RunControl;
}

namespace treeflat {

enum class ConversionMode { STRAIGHTFORWARD = 0, TSEITIN = 1 };

struct ConversionResult {
    bool success = false;
    std::string error_message;
    int32_t features = 0;
    int32_t relations = 0;
    int32_t constraint_count = 0;
    int32_t variables = 0;
    int32_t clause_count = 0;
    int32_t skipped_count = 0;
};

// The result of a conversion with what the output leaves out.
struct ConversionReport : ConversionResult {
    std::vector<std::string> skipped_constraints;
    int32_t typed_features = 0;
    int32_t abstract_features = 0;
    std::vector<std::string> feature_cardinalities;
    // One message per feature name shared by several features (they share one variable).
    std::vector<std::string> duplicate_names;
};

// Where a clause of the encoding comes from, so that an explanation can point into the model.
struct ClauseSource {
    enum class Kind { ROOT, GROUP, CHILD, CONSTRAINT };
    Kind kind = Kind::CONSTRAINT;
    // 1-based line of the root feature, the group keyword, the child feature or the constraint.
    int32_t line = 0;
    // CONSTRAINT: the constraint as written; GROUP: "mandatory", "optional", "or",
    // "alternative" or the cardinality ("[1..2]"); ROOT and CHILD: the feature.
    std::string text;
    // GROUP and CHILD: the parent feature.
    std::string parent;
};

// A model converted in memory, with the source of every clause.
struct TracedCNF {
    int32_t variables = 0;
    std::vector<std::vector<int32_t>> clauses;
    std::vector<ClauseSource> sources;  // one per clause
    // Index v: the feature of variable v; for an auxiliary variable, the part of its
    // constraint that it stands for, written like a constraint ("(A & !B)").
    std::vector<std::string> names;
    std::vector<uint8_t> auxiliary;  // index v: 1 for an auxiliary variable
};

class TreeFlat {
public:
    explicit TreeFlat(bool verbose = false);

    void set_verbose(bool verbose) { verbose_ = verbose; }
    void set_mode(ConversionMode mode) { mode_ = mode; }
    ConversionMode get_mode() const { return mode_; }
    void set_backbone_simplification(bool on) { backbone_simplification_ = on; }
    // A stop request of this run ends a conversion between its steps, as a failed one.
    void set_run_control(cv::RunControl* control) { control_ = control; }
    bool get_backbone_simplification() const { return backbone_simplification_; }

    ConversionReport convert_report(const std::string& input_path, const std::string& output_path,
                                    ConversionMode mode);
    ConversionResult convert(const std::string& input_path, const std::string& output_path,
                             ConversionMode mode);
    ConversionResult convert(const std::string& input_path, const std::string& output_path);
    std::string convert_to_string(const std::string& input_path, ConversionMode mode,
                                  ConversionResult& result);
    std::string convert_to_string(const std::string& input_path, ConversionResult& result);
    // The same clauses and variables as a DIMACS conversion, kept in memory with their sources.
    ConversionResult convert_traced(const std::string& input_path, ConversionMode mode, TracedCNF& out);

private:
    bool verbose_;
    ConversionMode mode_ = ConversionMode::STRAIGHTFORWARD;
    bool backbone_simplification_ = false;
    cv::RunControl* control_ = nullptr;
};

}  // namespace treeflat
