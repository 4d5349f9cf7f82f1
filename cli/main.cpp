// The kestrel program: generate (the default command) and, through cli/commands, the commands
// over the files of earlier runs. The process exit status is the run's exit code.
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "entry/driver.h"
#include "entry/run_control.h"
#include "graphwright/filter/classifier.h"
#include "kestrel/cli_options.h"
#include "kestrel/help.h"

namespace {

std::string quote_word(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\n'\"\\$`*?;&|<>()") == std::string::npos) return word;
    std::string out = "'";
    for (char c : word) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The run that SIGINT and SIGTERM stop, and the first of them that arrived.
cv::RunControl* signalled_run = nullptr;
volatile sig_atomic_t stop_signal = 0;

// Async-signal-safe: the first signal only asks the run to stop (it cleans up and exits);
// a second one, while it does so, ends the process at once.
extern "C" void on_stop_signal(int sig) {
    if (stop_signal != 0) {
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    stop_signal = sig;
    if (signalled_run) signalled_run->request_stop();
}

void catch_stop_signals(cv::RunControl& run) {
    signalled_run = &run;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: a signal must not make an ordinary read or write fail.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && is_command(args[0])) return run_command(args);
    if (!args.empty() && args[0] == "generate") args.erase(args.begin());

    // The driver accepts the reference flags but leaves acting on them to its caller.
    kestrel::CliOptions cli;
    std::string error;
    if (kestrel::parse_generate_args(args, cli, error) && !cli.help) {
        if (cli.version) {
            std::cout << cv_engine_version() << "\n";
            return 0;
        }
        if (cli.print_options_md) {
            kestrel::print_options_markdown(std::cout);
            return 0;
        }
        if (cli.print_api_md) {
            kestrel::print_api_markdown(std::cout);
            return 0;
        }
        if (cli.print_rules_md) {
            graphwright::write_rules_markdown(std::cout);
            return 0;
        }
    }

    std::string command_line = "kestrel";
    for (const std::string& a : args) command_line += " " + quote_word(a);
    cv::RunControl run(nullptr, isatty(STDOUT_FILENO) == 1);
    catch_stop_signals(run);
    GenerateRecord record = cv_generate_cpp(args, command_line, &run);
    if (stop_signal != 0 && record.exit_code == 130) {
        // Shells and batch schedulers read 128 + the signal number as "ended by that signal".
        std::cerr << "Interrupted by " << (stop_signal == SIGINT ? "SIGINT" : "SIGTERM")
                  << ": the run stopped, removed its unfinished files and left earlier outputs as they were."
                  << std::endl;
        return 128 + stop_signal;
    }
    std::cout << record.help << std::flush;
    // Warnings come back in the record; the driver keeps them off the error stream.
    for (const std::string& w : record.warnings) std::cerr << "Warning: " << w << "\n";
    if (record.exit_code != 0 && !record.error.empty()) std::cerr << "Error: " << record.error << "\n";
    return record.exit_code;
}
