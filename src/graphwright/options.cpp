/*
 * Maps the option enumerations to their texts, checks a filled-in option record and applies the
 * legacy preset. The tables are indexed by enumerator value, so their order has to follow the
 * enumerations in the header. The translator table serves both directions, which lets a printed
 * translator name be parsed back to the same value. Validation only reads the record and stops at
 * the first failed check, while the preset overwrites its settings in place.
 */
#include "graphwright/options.h"

#include <iterator>
#include <sstream>

namespace graphwright {

namespace {

// N is deduced from the array itself, so the bound follows the table when a text is added. With
// the eight translator texts, 7 gives "lvat" and 8 gives "?".
template <std::size_t N>
const char* text_of(std::int32_t v, const char* const (&texts)[N]) {
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    if (v < 0 || static_cast<std::size_t>(v) >= N) return "?";
    return texts[v];
}

// The position is the enumerator's value: index 5 is "uvl" and Translator::Uvl is 5. Inserting a
// text in the middle would shift both printing and parsing.
const char* const kTranslatorTexts[] = {"auto",    "kmax", "kconfigreader", "kconfigsampler",
                                        "travart", "uvl",  "generic",       "lvat"};

}  // namespace

const char* to_string(Translator v) {
    return text_of(static_cast<std::int32_t>(v), kTranslatorTexts);
}

const char* to_string(TristateMode v) {
    static const char* const t[] = {"merge", "builtin", "both"};
    return text_of(static_cast<std::int32_t>(v), t);
}

const char* to_string(NonBoolMode v) {
    static const char* const t[] = {"merge", "drop", "keep"};
    return text_of(static_cast<std::int32_t>(v), t);
}

const char* to_string(AbstractGroupMode v) {
    return static_cast<std::int32_t>(v) == 0 ? "merge" : "keep";
}

const char* to_string(AbstractMode v) {
    static const char* const t[] = {"keep", "drop", "merge"};
    return text_of(static_cast<std::int32_t>(v), t);
}

const char* to_string(UnknownNames v) {
    static const char* const t[] = {"profile-default", "keep", "drop", "error"};
    return text_of(static_cast<std::int32_t>(v), t);
}

const char* to_string(FilterAt v) {
    return static_cast<std::int32_t>(v) == 0 ? "input" : "output";
}

const char* to_string(Progress v) {
    static const char* const t[] = {"auto", "on", "off"};
    return text_of(static_cast<std::int32_t>(v), t);
}

// The index of the matching text is cast straight to the enumerator, so "travart" at index 4
// becomes Translator::TraVarT.
bool parse_translator(const std::string& text, Translator& out) {
    for (std::int32_t i = 0; i < std::int32_t(std::size(kTranslatorTexts)); ++i) {
        if (text == kTranslatorTexts[i]) {
            out = static_cast<Translator>(i);
            return true;
        }
    }
    return false;
}

std::string validate_options(const GenerateOptions& options) {
    const RunOptions& run = options.run;
    const FilterOptions& filter = options.filter;
    const OutputOptions& output = options.output;

    if (run.threads < 1) {
        return "the number of threads must be at least 1 (got " + std::to_string(run.threads) +
               "). Give a positive number of threads (run.threads, option --threads).";
    }
    // Written as !(x > 0) so that NaN is rejected too.
    if (!(run.max_matrix_memory_gb > 0)) {
        // A stream prints -0.5 as "-0.5", where std::to_string would give "-0.500000".
        std::ostringstream os;
        os << run.max_matrix_memory_gb;
        return "the memory limit of the dense algorithms must be a positive number of GB (got " +
               os.str() +
               "). Give a positive value (run.max_matrix_memory_gb, option --max-matrix-memory), "
               "for example 2.";
    }
    // The comparison is exact and case-sensitive. All five names pass, though the message offers
    // just two of them.
    static const char* const detectors[] = {"one", "rush", "simple", "flatland", "rushandpray"};
    bool known = false;
    for (const char* d : detectors) known = known || run.detector == d;
    if (!known) {
        return "unknown backbone detector '" + run.detector +
               "' (run.detector). Give \"one\" (the default) or \"rush\".";
    }
    // An unset optional means no file and passes; only a name that is present but empty is
    // refused.
    if (filter.decls_file && filter.decls_file->empty()) {
        return "the file of declared names is an empty name (filter.decls_file, option --decls). "
               "Give the path of the file, or leave it unset.";
    }
    if (filter.drop_names_file && filter.drop_names_file->empty()) {
        return "the file of names to drop is an empty name (filter.drop_names_file, option "
               "--drop-names). Give the path of the file, or leave it unset.";
    }
    // The measurement reads the at-least-one graph as well, hence the demand for or_graph. The
    // counter's name is tested only inside this branch, so an empty run.ganak is accepted when
    // nothing is measured.
    if (output.representativeness) {
        if (!output.or_graph) {
            return "the measure of what the graphs leave out needs the third graph "
                   "(output.representativeness needs output.or_graph = true; on the command "
                   "line, --representativeness turns on --or-graph).";
        }
        if (run.ganak.empty()) {
            return "the model counter is an empty name (run.ganak, option --ganak). Give the "
                   "path of GANAK, or \"ganak\" to find it on the PATH.";
        }
    }
    return std::string();
}

// Settings not assigned here keep their values, among them the name patterns, drop_names_file,
// threads and representativeness. Since or_graph becomes false, a record that still asks for
// representativeness is then refused by validate_options.
void apply_legacy(FilterOptions& filter, OutputOptions& output, RunOptions& run) {
    filter.translator = Translator::Generic;
    filter.tristate = TristateMode::Both;
    filter.nonbool = NonBoolMode::Keep;
    filter.drop_visibility = false;
    filter.abstract_groups = AbstractGroupMode::Keep;
    filter.drop_synthetic_root = false;
    filter.abstract_features = AbstractMode::Keep;
    filter.drop_fixed_nodes = false;
    filter.drop_unnamed = false;
    filter.unknown_names = UnknownNames::Keep;
    filter.decls_file.reset();
    filter.add_unconstrained = false;
    filter.keep_type_prefix = true;
    filter.strip_config_prefix = false;
    filter.filter_at = FilterAt::Output;

    output.or_graph = false;
    output.atomic = false;
    output.minimal = false;
    output.kernel = false;
    output.check = false;

    run.strict_uvl = false;
    run.legacy = true;
}

void apply_legacy(GenerateOptions& options) {
    apply_legacy(options.filter, options.output, options.run);
}

}  // namespace graphwright
