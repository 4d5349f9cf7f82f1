// The option table of `generate` and the parser of its argument vector.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graphwright/options.h"

namespace kestrel {

// The parsed command line: the engine's option groups plus the fields that exist
// only on the command line.
struct CliOptions {
    graphwright::FilterOptions filter;
    graphwright::OutputOptions output;
    graphwright::RunOptions run;

    std::string input_file;
    bool keep_dimacs = false;
    bool enable_tseitin = false;
    bool help = false;
    bool version = false;
    bool print_rules_md = false;
    bool print_options_md = false;
    bool print_api_md = false;
};

// One row of the option table. An option takes a value exactly when `metavar`
// is not empty; `values` empty means any value reaches the setter.
struct OptionSpec {
    std::string long_name;
    std::string short_name;
    std::string metavar;
    std::vector<std::string> values;
    std::string default_text;
    std::string section;
    std::string help;
    std::function<bool(CliOptions&, const std::string&)> setter;
    bool hidden = false;
    std::string api;
};

// The table, built once on first use and never modified afterwards.
const std::vector<OptionSpec>& generate_options();

// Fills `options` (which must arrive default-initialised). On failure returns false,
// sets `error` and leaves what was parsed so far in `options`.
bool parse_generate_args(const std::vector<std::string>& args, CliOptions& options,
                         std::string& error);

}  // namespace kestrel
