#include "entry/driver.h"

#include <cctype>
#include <new>
#include <sstream>

#include "entry/console.h"
#include "kestrel/cli_options.h"
#include "kestrel/help.h"
#include "kestrel/kestrel_api.h"

namespace {

const char* const kMemoryMessage =
    "not enough memory: the input, or the graphs it gives, are too large for this machine";

bool has_uvl_extension(const std::string& path) {
    std::string::size_type slash = path.find_last_of("/\\");
    std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".uvl";
}

// Relays the captured error text: warnings reach the caller in the record, so only the other lines
// are shown on the error console.
void relay_captured(const std::string& text) {
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.compare(0, 9, "Warning: ") != 0) cv_eprintf("%s\n", cv::printable(line).c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

GenerateRecord run_driver(const std::vector<std::string>& args, const std::string& command_line,
                          cv::RunControl* control) {
    kestrel::CliOptions cli;
    std::string error;
    if (!kestrel::parse_generate_args(args, cli, error)) return make_result(1, error, {}, "");

    if (cli.help) {
        std::ostringstream help;
        kestrel::print_generate_help(help, "kestrel");
        return make_result(0, "", {}, help.str());
    }
    if (cli.input_file.empty()) return make_result(1, "no input file given", {}, "");

    kestrel::AnalysisOptions options;
    options.input_file = cli.input_file;
    options.input_type = has_uvl_extension(cli.input_file) ? kestrel::InputType::UVL : kestrel::InputType::DIMACS;
    options.conversion_mode =
        cli.enable_tseitin ? kestrel::ConversionMode::TSEITIN : kestrel::ConversionMode::STRAIGHTFORWARD;
    options.keep_dimacs = cli.keep_dimacs;
    options.filter = cli.filter;
    options.output = cli.output;
    options.run = cli.run;
    options.command_line = command_line;
    options.run.control = control;
    options.graphs_in_report = false;  // only the files are passed on

    kestrel::KestrelAPI api;
    cv::start_capture();
    kestrel::AnalysisReport report;
    try {
        report = api.analyze(options);
    } catch (...) {
        // Show what the run had printed before the failure; the handlers below build the record.
        std::string text = cv::stop_capture();
        cv_eprintf("%s", cv::printable_lines(text).c_str());
        throw;
    }
    relay_captured(cv::stop_capture());
    int code = static_cast<int>(report.exit_code);
    GenerateRecord record = make_result(code, code != 0 ? report.message : std::string(), report.warnings, "");
    // The engine lists what it wrote; the kept DIMACS conversion of a UVL model is written before it.
    if (!report.dimacs_file.empty()) record.files.push_back(report.dimacs_file);
    record.files.insert(record.files.end(), report.graphs.files.begin(), report.graphs.files.end());
    return record;
}

}  // namespace

GenerateRecord make_result(int exit_code, std::string error, std::vector<std::string> warnings, std::string help) {
    // The host shows these texts: names, paths and file text in them must not reach its terminal raw.
    GenerateRecord record;
    record.exit_code = exit_code;
    record.error = cv::printable(error);
    for (std::string& warning : warnings) warning = cv::printable(warning);
    record.warnings = std::move(warnings);
    record.help = std::move(help);
    return record;
}

GenerateRecord cv_generate_cpp(const std::vector<std::string>& args, const std::string& command_line,
                               cv::RunControl* control) {
    try {
        return run_driver(args, command_line, control);
    } catch (const cv::exit_error& e) {
        return make_result(4, std::string("internal error: ") + e.what(), {}, "");
    } catch (const std::bad_alloc&) {
        return make_result(2, kMemoryMessage, {}, "");
    } catch (const std::exception& e) {
        return make_result(4, std::string("internal error: ") + e.what(), {}, "");
    }
}

std::string cv_engine_version() { return "2.0.0"; }
