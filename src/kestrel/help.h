// Printers over the option table: the usage help of `generate` and the two
// Markdown references (options, and option-to-API fields).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "kestrel/cli_options.h"

namespace kestrel {

// `program` is the command name shown at the start of every usage line.
void print_generate_help(std::ostream& out, const std::string& program);

// The option reference, one Markdown table per section.
void print_options_markdown(std::ostream& out);

// The table giving the API field of each option.
void print_api_markdown(std::ostream& out);

// The same printers over a given table instead of generate_options().
void print_generate_help(std::ostream& out, const std::string& program,
                         const std::vector<OptionSpec>& table);
void print_options_markdown(std::ostream& out, const std::vector<OptionSpec>& table);
void print_api_markdown(std::ostream& out, const std::vector<OptionSpec>& table);

}  // namespace kestrel
