// The argument-vector driver behind the R routine "_corvane_cv_generate_cpp" and the kestrel program.
// The record stays free of R types so that the driver can be tested and used outside R;
// src/r_glue.cpp turns it into the named R list.
#pragma once

#include <string>
#include <vector>

struct GenerateRecord {
    int exit_code = 0;
    std::string error;
    std::vector<std::string> warnings;
    std::string help;
    std::vector<std::string> files;  // written by this run, in writing order; empty when none
};

GenerateRecord make_result(int exit_code, std::string error, std::vector<std::string> warnings, std::string help);

namespace cv {
class RunControl;
}

// `control`: the caller's stop request and progress line for the run, or null. A run ended by
// its stop request returns exit code 130 and leaves no file of its own.
GenerateRecord cv_generate_cpp(const std::vector<std::string>& args, const std::string& command_line,
                               cv::RunControl* control = nullptr);

std::string cv_engine_version();
