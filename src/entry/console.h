// The console layer: the only way any component prints. Text reaches R's console through
// Rprintf/REprintf (a shim stands in for them outside R); only the thread that loaded the
// library may print, and the error stream can be captured while an analysis runs.
#pragma once

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>

namespace cv {

// Thrown where a component would otherwise end the process.
class exit_error : public std::runtime_error {
public:
    explicit exit_error(int status);
    int status() const { return status_; }

private:
    int status_;
};

// Outside text (names, file text, paths) shown on the console. Control characters would act on
// the user's terminal (a damaged or hostile file can hold escape sequences) and bytes that are
// not UTF-8 garble it, so both are shown as \xNN, byte by byte; past `limit` bytes the text is
// cut and ends in "...", so that one absurd line cannot make a huge message.
std::string printable(const char* begin, const char* end, std::size_t limit);
std::string printable(const std::string& text, std::size_t limit = std::string::npos);
// The same for text of several lines: the line feeds stay.
std::string printable_lines(const std::string& text);

// The progress line: rewritten in place (a terminal, an interactive session) or one line per
// call (a file, a pipe); flushed at once either way, so a log shows it as the run goes.
void progress(const std::string& text, bool in_place);
// Ends an in-place progress line: `keep` leaves it on the console, otherwise it is wiped.
void end_progress(bool keep);

std::ostream& out();
std::ostream& err();
void start_capture();
std::string stop_capture();

}  // namespace cv

#if defined(__GNUC__)
#define CV_PRINTF_LIKE(i, j) __attribute__((format(printf, i, j)))
#else
#define CV_PRINTF_LIKE(i, j)
#endif

void cv_printf(const char* fmt, ...) CV_PRINTF_LIKE(1, 2);
void cv_eprintf(const char* fmt, ...) CV_PRINTF_LIKE(1, 2);
void cv_puts(const char* s);
[[noreturn]] void cv_exit(int status);
