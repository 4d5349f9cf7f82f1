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

private:
    bool verbose_;
    ConversionMode mode_ = ConversionMode::STRAIGHTFORWARD;
    bool backbone_simplification_ = false;
    cv::RunControl* control_ = nullptr;
};

}  // namespace treeflat
