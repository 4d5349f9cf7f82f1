// Scratch directories, small files and a way to run the kestrel program in a child process
// under resource limits, with its output collected.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace faults {

// A fresh directory under the system's temporary folder, removed with its content at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void write_file(const std::string& path, const std::string& content);
std::string read_file(const std::string& path);
bool exists(const std::string& path);
// Names of the entries of a directory, sorted.
std::vector<std::string> list_dir(const std::string& path);

// What the child may not do.
struct Limits {
    long long file_size = -1;   // RLIMIT_FSIZE in bytes, -1 for none (SIGXFSZ is ignored)
    long long processes = -1;   // RLIMIT_NPROC, -1 for none
    int uid = -1;               // run as this user and group when >= 0 (root only)
    long long address_space = -1;  // RLIMIT_AS in bytes, -1 for none
};

struct RunResult {
    int status = -1;      // exit status, or 128 + signal number
    std::string out;
    std::string err;
};

// Called while the child runs: after output arrived and every 100 ms, with the child's process id
// and its standard output so far (to send it a signal, for instance).
using Watch = std::function<void(int pid, const std::string& out)>;

// Runs the kestrel program with these arguments and waits for it.
RunResult run_kestrel(const std::vector<std::string>& args, const Limits& limits = Limits(),
                      const Watch& watch = Watch());

// A small satisfiable formula with names: a requires b, a excludes c, and a free d.
extern const char* const kSmallFormula;

}  // namespace faults
