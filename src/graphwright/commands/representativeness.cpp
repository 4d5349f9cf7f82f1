/*
 * Measures what share of the vertex choices allowed by the graphs are configurations of the
 * formula. measure_representativeness checks the vertex numbers, writes one CNF file for the
 * graphs and one for the formula, and has run_model_counter count each; decimal_ratio then divides
 * the two decimal strings through their logarithms. run_model_counter leaves the process work to
 * spawn_and_read and turns the CounterRun it gets back into a digit string or one error message.
 * An empty string means failure between these steps, since a true zero count arrives as "0".
 */
#include "graphwright/commands/representativeness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

// POSIX leaves it to the program to declare this; it is handed to posix_spawnp so that the counter
// runs with the host's environment.
extern char** environ;

namespace graphwright {

// A const at namespace scope would be local to this file; the extern declaration in the header,
// included above, gives it external linkage.
const char* const kModelCounterReleasePage = "https://github.com/meelgroup/ganak/releases";

namespace {

constexpr std::size_t kShownOutput = 400;

// log10 of a decimal string; -infinity for zero.
double decimal_log10(const std::string& s) {
    std::size_t start = 0;
    while (start < s.size() && s[start] == '0') ++start;
    // Leading zeros are skipped so that `rest` is the true number of digits; "000" leaves none and
    // counts as zero.
    const std::size_t rest = s.size() - start;
    if (rest == 0) return -std::numeric_limits<double>::infinity();
    // Seventeen digits are as many as a double can make use of; each digit left out adds 1 to the
    // logarithm. For a 20-digit number, x holds the first 17 digits and 3 is added, so a count too
    // long for a double still gets a finite result.
    const std::size_t taken = rest < 17 ? rest : 17;
    const double x = std::strtod(s.substr(start, taken).c_str(), nullptr);
    return std::log10(x) + static_cast<double>(rest - taken);
}

bool all_digits(const std::string& s) {
    // An empty string has no wrong character, so without this test it would pass as a number.
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool starts_with(const std::string& s, const char* prefix) {
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The last `limit` bytes of `text`, moved forward to a character boundary.
std::string tail(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them keeps the cut from
    // starting inside one, so the result can be a few bytes shorter than `limit`.
    std::size_t from = text.size() - limit;
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
    return text.substr(from);
}

std::string not_found_message(const std::string& counter) {
    return "the model counter '" + counter + "' was not found. Install GANAK (release programs "
           "for Linux, macOS and Windows at " + std::string(kModelCounterReleasePage) +
           ") and put it on the PATH, or give it with --ganak PATH";
}

bool vertex_ok(std::int32_t v, std::size_t vertices) {
    // The test for v >= 1 must come first: a negative number cast to size_t would turn into a huge
    // one.
    return v >= 1 && static_cast<std::size_t>(v) <= vertices;
}

// More output than any count needs; a counter that prints beyond it is stopped.
constexpr std::size_t kMaxCounterOutput = std::size_t(16) << 20;
// Longer limits are no limit in practice, and the deadline stays far from overflowing.
constexpr double kLongestTimeout = 1e9;

// Starts `counter` on `cnf_path` with stdout and stderr on one pipe and collects what it
// prints, for at most `timeout_seconds` and `kMaxCounterOutput` bytes; past either it is
// killed. `started` is false when the process could not be created (`spawn_errno` says why).
struct CounterRun {
    bool started = false;
    // Holds an errno value from pipe2 or the return value of posix_spawnp; it has meaning only
    // while `started` is false.
    int spawn_errno = 0;
    int status = 0;  // 0 only for a normal exit with code 0
    bool timed_out = false;
    bool too_much_output = false;
    std::string output;
};

CounterRun spawn_and_read(const std::string& counter, const std::string& cnf_path,
                          double timeout_seconds) {
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps the deadline fixed when the system time is changed. Reading and
    // waiting for the exit share this one deadline.
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                           std::min(timeout_seconds, kLongestTimeout)));
    auto milliseconds_left = [&deadline]() -> int {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return 0;
        // Rounded up by 1 so that a wait does not end just short of the deadline, and cut to a
        // minute so that the value fits an int. Callers ask again in a loop, so a long limit is
        // waited out in slices; 0 means that the time is up.
        return left.count() > 60000 ? 60000 : static_cast<int>(left.count()) + 1;
    };

    CounterRun run;
    int fds[2];
    // With close-on-exec both pipe ends vanish in the counter; the copies that dup2 makes on 1 and
    // 2 do not carry the flag and stay open.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        run.spawn_errno = errno;
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The counter must not read the host's input (R's console, for one).
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // File actions run in the order in which they are added, so these copies must be made before
    // the descriptors from 3 up are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Nothing else the host has open (R's files and sockets, other pipes) reaches the counter.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#elif defined(__APPLE__)
    // Here the flag closes every descriptor in the child except those that the file actions set
    // up, which are 0, 1 and 2.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_CLOEXEC_DEFAULT);
#endif

    // An argument vector, no shell: no character of either path can change the command.
    std::string arg0 = counter;
    std::string arg1 = cnf_path;
    char* argv[] = {&arg0[0], &arg1[0], nullptr};
    pid_t pid = 0;
    // A name without a slash is looked up on the PATH. The call returns the error number itself
    // instead of setting errno.
    const int rc = ::posix_spawnp(&pid, counter.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        run.spawn_errno = rc;
        return run;
    }
    run.started = true;

    char buffer[4096];
    // Reads until end of output, a failure or a limit. The end shows only once every write end is
    // closed, which is why the parent has closed its own copy above.
    for (;;) {
        // Checked before every poll, so a counter that keeps printing little by little is still
        // held to the deadline.
        const int wait_ms = milliseconds_left();
        if (wait_ms == 0) {
            run.timed_out = true;
            break;
        }
        pollfd readable{fds[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, wait_ms);
        if (ready < 0 && errno != EINTR) break;
        // Either the slice ran out or a signal came in; the deadline test at the top of the loop
        // decides whether to go on.
        if (ready <= 0) continue;
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got > 0) {
            // Tested before appending, so `output` stays within the limit.
            if (run.output.size() + static_cast<std::size_t>(got) > kMaxCounterOutput) {
                run.too_much_output = true;
                break;
            }
            run.output.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // Zero is the end of the output. A read error also stops the reading, and what came
            // before it is kept.
            break;
        }
    }
    ::close(fds[0]);

    // A counter that closed its output may still run: it gets the rest of the time.
    int wstatus = 0;
    pid_t waited = 0;
    // waitpid has no time limit of its own, so it is asked without blocking about every 10 ms. It
    // returns 0 while the counter still runs.
    while (!run.timed_out && !run.too_much_output) {
        waited = ::waitpid(pid, &wstatus, WNOHANG);
        if (waited != 0 && !(waited < 0 && errno == EINTR)) break;
        if (milliseconds_left() == 0) {
            run.timed_out = true;
            break;
        }
        ::usleep(10000);
    }
    if (run.timed_out || run.too_much_output) {
        ::kill(pid, SIGKILL);
        // The killed process must still be collected, or it would stay behind as a zombie; this
        // wait may block because SIGKILL cannot be ignored.
        do {
            waited = ::waitpid(pid, &wstatus, 0);
        } while (waited < 0 && errno == EINTR);
    }
    if (waited < 0) {
        run.status = -1;
    } else if (WIFEXITED(wstatus)) {
        run.status = WEXITSTATUS(wstatus);
    } else {
        // Follows the shell convention for death by signal: SIGKILL, number 9, becomes 137.
        run.status = 128 + (WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0);
    }
    return run;
}

}  // namespace

// Subtracting logarithms avoids overflow: for 10^400 and 10^402 neither fits a double, yet 400 -
// 402 gives 0.01. Because `a` is tested first, 0 over 0 is 0.
double decimal_ratio(const std::string& a, const std::string& b) {
    const double la = decimal_log10(a);
    if (std::isinf(la)) return 0.0;
    const double lb = decimal_log10(b);
    if (std::isinf(lb)) return std::numeric_limits<double>::infinity();
    return std::pow(10.0, la - lb);
}

std::string run_model_counter(const std::string& counter, const std::string& cnf_path,
                              double timeout_seconds, std::string& error) {
    const CounterRun run = spawn_and_read(counter, cnf_path, timeout_seconds);
    // Both limits are tested before the output is looked at, so a count printed before the kill is
    // dropped.
    if (run.timed_out) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", timeout_seconds);
        error = "the model counter '" + counter + "' did not finish counting '" + cnf_path + "' within " +
                seconds + " seconds and was stopped; allow it more time with --ganak-timeout SECONDS";
        return "";
    }
    if (run.too_much_output) {
        error = "the model counter '" + counter + "' printed more than " +
                std::to_string(kMaxCounterOutput >> 20) + " MiB while counting '" + cnf_path +
                "' and was stopped; check that --ganak names GANAK";
        return "";
    }
    if (!run.started) {
        // Without a shell a missing program cannot print "not found": say it here, with the hint.
        if (run.spawn_errno == ENOENT) {
            error = not_found_message(counter);
        } else {
            error = "could not start the model counter '" + counter + "'";
        }
        return "";
    }

    std::string count;
    bool have_count = false;
    std::size_t begin = 0;
    // With <= the empty piece after a final newline is visited too; begin then becomes size + 1
    // and the loop ends, also for empty output.
    while (begin <= run.output.size()) {
        std::size_t end = run.output.find('\n', begin);
        if (end == std::string::npos) end = run.output.size();
        std::string line = run.output.substr(begin, end - begin);
        if (starts_with(line, "c s exact arb int ")) {
            // The prefix is 18 characters long, so this keeps what follows it. If several lines
            // match, the last one wins.
            count = line.substr(18);
            have_count = true;
        } else {
            while (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == "s UNSATISFIABLE") {
                // An unsatisfiable formula has no models, so this line stands for a count of zero.
                count = "0";
                have_count = true;
            }
        }
        begin = end + 1;
    }
    while (!count.empty() && (count.back() == '\r' || count.back() == ' ')) count.pop_back();
    // The digits decide, not the exit status; the status matters only when there is no usable
    // count.
    if (have_count && all_digits(count)) return count;

    // Covers a program that did start but reports a missing one itself, such as a wrapper script
    // whose shell prints "not found" and exits with 127.
    if (run.status != 0 && run.output.find("not found") != std::string::npos) {
        error = not_found_message(counter);
    } else {
        error = "the model counter '" + counter + "' gave no count for '" + cnf_path +
                "'. It printed: " + tail(run.output, kShownOutput);
    }
    return "";
}

bool measure_representativeness(const DimacsFormula& formula,
                                const std::vector<int32_t>& vertex_variables,
                                const std::vector<ListedNode>& core,
                                const std::vector<ListedNode>& dead,
                                const std::vector<Link>& requires_,
                                const std::vector<Link>& excludes,
                                const std::vector<Link>& atleastone, const std::string& prefix,
                                const std::string& counter, double timeout_seconds,
                                Representativeness& result,
                                std::string& error) {
    const std::size_t vertices = vertex_variables.size();

    // A vertex number outside the graphs would make the counter count another formula.
    for (const auto* list : {&core, &dead}) {
        for (const ListedNode& node : *list) {
            // Id 0 marks a listed node without a vertex; it is let through here and skipped in the
            // clauses below. Links have no such exception, as both ends must be vertices.
            if (node.id != 0 && !vertex_ok(node.id, vertices)) {
                error = "internal error: the fixed option '" + node.name + "' has vertex number " +
                        std::to_string(node.id) + ", outside 1.." + std::to_string(vertices) + ".";
                return false;
            }
        }
    }
    for (const auto* links : {&requires_, &excludes, &atleastone}) {
        for (const Link& l : *links) {
            if (!vertex_ok(l.first, vertices) || !vertex_ok(l.second, vertices)) {
                error = "internal error: the link " + std::to_string(l.first) + " " +
                        std::to_string(l.second) + " is outside the " +
                        std::to_string(vertices) + " vertices.";
                return false;
            }
        }
    }

    const std::string graphs_path = prefix + "__count_graphs.cnf";
    const std::string formula_path = prefix + "__count_formula.cnf";
    {
        // The problem line must state the exact number of clauses, so the same id test is used
        // here as in the loops below. Two requires links, one excludes link and core ids 3 and 0
        // give 4.
        std::size_t clauses = requires_.size() + excludes.size() + atleastone.size();
        for (const ListedNode& n : core) clauses += n.id != 0;
        for (const ListedNode& n : dead) clauses += n.id != 0;

        std::string text;
        text += "c the results of Kestrel as a formula: one variable per dot of the graphs, one "
                "clause per link\n";
        text += "p cnf " + std::to_string(vertices) + " " + std::to_string(clauses) + "\n";
        // Core nodes become unit clauses that force the vertex true, dead nodes ones that force it
        // false. A vertex that no clause mentions stays free and doubles the count.
        for (const ListedNode& n : core) {
            if (n.id != 0) text += std::to_string(n.id) + " 0\n";
        }
        for (const ListedNode& n : dead) {
            if (n.id != 0) text += "-" + std::to_string(n.id) + " 0\n";
        }
        for (const Link& l : requires_) {
            // "First requires second" is the clause "not first, or second": link 2 5 is written
            // "-2 5 0". The same pair as an excludes link gives "-2 -5 0", and as an atleastone
            // link "2 5 0".
            text += "-" + std::to_string(l.first) + " " + std::to_string(l.second) + " 0\n";
        }
        for (const Link& l : excludes) {
            text += "-" + std::to_string(l.first) + " -" + std::to_string(l.second) + " 0\n";
        }
        for (const Link& l : atleastone) {
            text += std::to_string(l.first) + " " + std::to_string(l.second) + " 0\n";
        }
        AtomicFile file(graphs_path);
        file.stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.commit(error)) return false;
        // Listed only after the commit succeeded, so the caller sees this file even when a later
        // step fails.
        result.files.push_back(file.path);
    }

    {
        AtomicFile file(formula_path);
        // The show line projects the count onto the vertex variables: models that differ only in
        // other variables count once.
        std::string text = "c p show";
        std::int64_t next = formula.num_variables;
        for (std::int32_t v : vertex_variables) {
            text += ' ';
            // A vertex without a formula variable gets a fresh one past the last, which no clause
            // restricts. With 10 variables and vertex variables 4, 0, 7, 0 the line reads "c p
            // show 4 11 7 12 0". The 64-bit counter cannot overflow here.
            text += std::to_string(v != 0 ? static_cast<std::int64_t>(v) : ++next);
        }
        text += " 0\n";
        // `next` is final only after the loop above, which is why the problem line follows the
        // show line.
        text += "p cnf " + std::to_string(next) + " " + std::to_string(formula.clauses.size()) +
                "\n";
        file.stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Clauses are written one at a time through a reused buffer, so the text of the whole
        // formula is not held in memory.
        for (const auto& clause : formula.clauses) {
            text.clear();
            for (std::int32_t lit : clause) {
                text += std::to_string(lit);
                text += ' ';
            }
            text += "0\n";
            file.stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        if (!file.commit(error)) return false;
        result.files.push_back(file.path);
    }

    // Each run has the full timeout to itself, so the two together can take about twice as long.
    result.configurations = run_model_counter(counter, formula_path, timeout_seconds, error);
    if (result.configurations.empty()) return false;
    result.graph_choices = run_model_counter(counter, graphs_path, timeout_seconds, error);
    if (result.graph_choices.empty()) return false;

    result.share = decimal_ratio(result.configurations, result.graph_choices);
    // Zero is a valid result: there are no configurations, or the ratio is too small for a double.
    if (result.share == 0.0) return true;
    // The small margin above 1 absorbs rounding in the logarithms when the counts are nearly
    // equal. Infinity, from zero graph choices with some configurations, fails here and ends in
    // the message below.
    if (result.share >= 0.0 && result.share <= 1.0000001) return true;
    error = "the model counter gave " + result.configurations + " configurations and " +
            result.graph_choices +
            " choices that the graphs let pass; there cannot be more configurations than such "
            "choices";
    return false;
}

}  // namespace graphwright
