// The kestrel commands over the files of earlier runs: check, expand, explain and diff.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// True for "check", "expand", "explain" and "diff".
bool is_command(const std::string& word);

// Runs one command; `args` start with the command word (the program name left out). Prints a
// readable report (or the JSON with --json) and returns the command's exit code; argument
// errors give 1.
int run_command(const std::vector<std::string>& args);
// The same with the report going to `out` and messages to `err`.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
