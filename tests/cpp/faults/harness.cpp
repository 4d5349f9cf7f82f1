/*
 * Runs the kestrel program in a child process with optional limits and collects what it prints,
 * next to small helpers for files and scratch directories. run_kestrel prepares arguments and
 * environment before the fork, so the child only has to redirect its output, apply the limits and
 * call execve. The parent drains both pipes until they close and only then waits for the exit
 * status. Statuses 125, 126 and 127 report a failed limit, user switch or execve in the child.
 */
#include "harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace faults {

// Clause "-1 2" means not a or b, and "-1 -3" means not a or not c; variable 4 is declared but
// stands in no clause.
const char* const kSmallFormula =
    "c 1 a\nc 2 b\nc 3 c\nc 4 d\np cnf 4 2\n-1 2 0\n-1 -3 0\n";

namespace {

void remove_tree(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a symbolic link is itself unlinked and its target stays
    // untouched.
    if (lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        for (const std::string& name : list_dir(path)) remove_tree(path + "/" + name);
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

}  // namespace

ScratchDir::ScratchDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-faults-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, zero-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
}

ScratchDir::~ScratchDir() { remove_tree(path_); }

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Buffered text may reach the system only here, so write errors show up at the flush; a failed
    // open is caught here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path) {
    // A file that cannot be opened yields an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> list_dir(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = opendir(path.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
    // readdir promises no order; sorting lets callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

void set_limit(int resource, long long value) {
    if (value < 0) return;
    rlimit r;
    // Lowering the hard limit too keeps an unprivileged child from raising it again.
    r.rlim_cur = r.rlim_max = static_cast<rlim_t>(value);
    if (setrlimit(resource, &r) != 0) _exit(125);
}

}  // namespace

RunResult run_kestrel(const std::vector<std::string>& args, const Limits& limits, const Watch& watch) {
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> argv_store;
    argv_store.push_back(CORVANE_KESTREL);
    argv_store.insert(argv_store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once argv_store is complete, because a later insertion could move
    // the strings.
    for (std::string& a : argv_store) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    // Under a process limit the leak checker cannot start its own thread at exit.
    std::vector<std::string> env_store;
    for (char** e = environ; *e; ++e)
        if (limits.processes < 0 || std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env_store.push_back(*e);
    if (limits.processes >= 0) env_store.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> envp;
    for (std::string& e : env_store) envp.push_back(&e[0]);
    envp.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[1]);
        // An ignored signal stays ignored across execve, so a write past the limit fails with an
        // error instead of killing the program.
        if (limits.file_size >= 0) signal(SIGXFSZ, SIG_IGN);
        set_limit(RLIMIT_FSIZE, limits.file_size);
        set_limit(RLIMIT_AS, limits.address_space);
        set_limit(RLIMIT_NPROC, limits.processes);
        if (limits.uid >= 0) {
            // Groups go first: after setuid the process no longer has the privilege to change
            // them.
            if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(limits.uid)) != 0) _exit(126);
            if (setuid(static_cast<uid_t>(limits.uid)) != 0) _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held a write end, its reads would never see end of file.
    close(out_pipe[1]);
    close(err_pipe[1]);
    RunResult result;
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open_count = 2;
    char buf[65536];
    while (open_count > 0) {
        // Waiting on both pipes together keeps the child from blocking on a full one while the
        // parent reads the other.
        if (poll(fds, 2, watch ? 100 : -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (watch) watch(static_cast<int>(pid), result.out);
        for (int i = 0; i < 2; ++i) {
            // A pipe closed with no data left may report only POLLHUP; the read then returns 0 and
            // retires the entry, and poll skips negative descriptors.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 9, for example, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace faults
