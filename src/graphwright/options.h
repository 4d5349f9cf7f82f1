// Option records of the graph engine and the exit codes shared by every layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace graphwright {

enum class Translator : std::int32_t {
    Auto = 0,
    KMax = 1,
    KConfigReader = 2,
    KconfigSampler = 3,
    TraVarT = 4,
    Uvl = 5,
    Generic = 6,
    Lvat = 7
};

enum class TristateMode : std::int32_t { Merge = 0, Builtin = 1, Both = 2 };
enum class NonBoolMode : std::int32_t { Merge = 0, Drop = 1, Keep = 2 };
enum class AbstractGroupMode : std::int32_t { Merge = 0, Keep = 1 };
enum class AbstractMode : std::int32_t { Keep = 0, Drop = 1, Merge = 2 };
enum class UnknownNames : std::int32_t { ProfileDefault = 0, Keep = 1, Drop = 2, Error = 3 };
enum class FilterAt : std::int32_t { Input = 0, Output = 1 };
enum class Progress : std::int32_t { Auto = 0, On = 1, Off = 2 };

// Text forms used by the command line and the summary. Unknown values give "?",
// except for the two-valued enumerations, where anything non-zero is the second text.
const char* to_string(Translator v);
const char* to_string(TristateMode v);
const char* to_string(NonBoolMode v);
const char* to_string(AbstractGroupMode v);
const char* to_string(AbstractMode v);
const char* to_string(UnknownNames v);
const char* to_string(FilterAt v);
const char* to_string(Progress v);

struct FilterOptions {
    Translator translator = Translator::Auto;
    TristateMode tristate = TristateMode::Merge;
    NonBoolMode nonbool = NonBoolMode::Merge;
    bool drop_visibility = true;
    AbstractGroupMode abstract_groups = AbstractGroupMode::Merge;
    bool drop_synthetic_root = true;
    AbstractMode abstract_features = AbstractMode::Drop;
    bool drop_fixed_nodes = true;
    bool drop_unnamed = true;
    UnknownNames unknown_names = UnknownNames::ProfileDefault;
    std::optional<std::string> decls_file;
    bool add_unconstrained = false;
    bool keep_type_prefix = false;
    bool strip_config_prefix = false;
    std::vector<std::string> keep_patterns;
    std::vector<std::string> drop_patterns;
    std::optional<std::string> drop_names_file;
    FilterAt filter_at = FilterAt::Input;
};

struct OutputOptions {
    bool or_graph = false;
    bool atomic = true;
    bool minimal = true;
    bool kernel = false;
    bool check = true;
    bool fail_on_check = true;
    bool representativeness = false;
};

struct RunOptions {
    std::int32_t threads = 1;
    std::string output_dir;  // empty: the directory of the input
    std::string detector = "one";
    bool mig = true;
    Progress progress = Progress::Auto;
    bool quiet = false;
    bool verbose = false;
    double max_matrix_memory_gb = 2.0;
    bool strict_uvl = false;
    bool legacy = false;
    bool classify_only = false;
    std::string ganak = "ganak";
};

struct GenerateOptions {
    FilterOptions filter;
    OutputOptions output;
    RunOptions run;
};

enum class ExitCode : std::int32_t {
    Success = 0,
    Usage = 1,
    Input = 2,
    VoidModel = 3,
    Solver = 4,
    UnknownName = 5,
    SkippedConstraint = 6,
    CheckFailed = 7
};

// Exact, case-sensitive match against the translator texts; `out` is left
// untouched on failure.
bool parse_translator(const std::string& text, Translator& out);

// Empty when the options are usable, else the message of the first failed check.
std::string validate_options(const GenerateOptions& options);

// The legacy preset, applied in place; later settings override it.
void apply_legacy(FilterOptions& filter, OutputOptions& output, RunOptions& run);
void apply_legacy(GenerateOptions& options);

}  // namespace graphwright
