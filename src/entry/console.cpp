/*
 * Funnels formatted output and two C++ streams into R's console through route(), which picks
 * standard output, error output or the capture buffer. Entry points that print first check the
 * calling thread, and text from other threads is dropped. The width of an in-place progress line
 * is shared state: whatever prints next uses it to wipe that line. A second group of functions
 * turns outside text into printable UTF-8 before it is shown.
 */
#include "entry/console.h"

#define R_NO_REMAP
#include <R.h>
#include <R_ext/Print.h>

#include <cstdarg>
#include <cstdio>
#include <streambuf>
#include <thread>
#include <vector>

namespace {

// Set during static initialisation, so it holds the id of the thread that loads the library. R's
// API may be called from R's main thread only.
const std::thread::id main_thread = std::this_thread::get_id();
// No lock guards the capture state or progress_width: route() is entered only after
// on_main_thread() has passed, so capture must be started and stopped on that thread too.
bool capturing = false;
std::string capture_buffer;

bool on_main_thread() { return std::this_thread::get_id() == main_thread; }

// Width of the progress line now standing in place on the console, 0 when there is none.
std::size_t progress_width = 0;

// Other text first wipes an in-place progress line; the next update draws it again below.
void clear_progress() {
    if (progress_width == 0) return;
    Rprintf("\r%s\r", std::string(progress_width, ' ').c_str());
    progress_width = 0;
}

void route(bool is_error, const std::string& text) {
    // Captured text does not reach the console, so the progress line may stay where it is.
    if (!is_error || !capturing) clear_progress();
    if (!is_error)
        Rprintf("%s", text.c_str());
    else if (capturing)
        capture_buffer += text;
    else
        REprintf("%s", text.c_str());
}

// Unbuffered: every write is routed at once, so nothing waits in a buffer when R regains control.
class RBuf : public std::streambuf {
public:
    explicit RBuf(bool error) : is_error(error) {}
    ~RBuf() override = default;

protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return ch;
        // Text from another thread is dropped but still reported as written; a failure result
        // would set the stream's error state and silence later output.
        if (on_main_thread()) route(is_error, std::string(1, traits_type::to_char_type(ch)));
        return ch;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (on_main_thread()) route(is_error, std::string(s, static_cast<size_t>(n)));
        return n;
    }

private:
    bool is_error;
};

RBuf out_buf(false);
RBuf err_buf(true);
std::ostream out_stream(&out_buf);
std::ostream err_stream(&err_buf);

void console_vprintf(bool is_error, const char* fmt, va_list ap) {
    if (!on_main_thread()) return;
    va_list measure;
    // Measuring consumes a va_list, so it runs on a copy and leaves ap intact for the second pass.
    va_copy(measure, ap);
    int len = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (len < 0) return;
    // One byte more than the length, for the terminator vsnprintf writes: "%d" with 42 gives len
    // 2, a buffer of 3 and a routed text of 2.
    std::vector<char> buf(static_cast<size_t>(len) + 1, '\0');
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    route(is_error, std::string(buf.data(), static_cast<size_t>(len)));
}

}  // namespace

namespace cv {

namespace {

// Length of the UTF-8 sequence that starts at `b`, or 0 when the bytes there are not one:
// overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
std::size_t utf8_length(const unsigned char* b, const unsigned char* e) {
    // The first byte is read unchecked, so callers must pass b < e.
    const unsigned char c = *b;
    if (c < 0x80) return 1;
    std::size_t n;
    // These bounds apply to the second byte only, where some lead bytes narrow the range: E0 80 80
    // would be overlong, so E0 needs at least A0; ED A0 80 would be the surrogate U+D800, so ED
    // allows at most 9F.
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so b[1] is read only when all n bytes exist; a sequence cut off
    // by the end counts as invalid.
    if (static_cast<std::size_t>(e - b) < n || b[1] < low || b[1] > high) return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if ((b[i] & 0xC0) != 0x80) return 0;
    }
    return n;
}

// C0 controls but the tab, DEL, and the C1 controls U+0080 to U+009F.
bool is_control(const unsigned char* b, std::size_t n) {
    if (n == 1) return (b[0] < 0x20 && b[0] != '\t') || b[0] == 0x7f;
    return n == 2 && b[0] == 0xC2 && b[1] < 0xA0;
}

}  // namespace

std::string printable(const char* begin, const char* end, std::size_t limit) {
    static const char hex[] = "0123456789abcdef";
    const auto* b = reinterpret_cast<const unsigned char*>(begin);
    const auto* e = reinterpret_cast<const unsigned char*>(end);
    std::string out;
    std::size_t taken = 0;
    while (b < e) {
        // The limit counts input bytes and is tested between sequences, so a character is not
        // split and may run past it. With limit 3, "abcdef" gives "abc..." while "abc" stays
        // whole.
        if (taken >= limit) {
            out += "...";
            break;
        }
        std::size_t n = utf8_length(b, e);
        if (n > 0 && !is_control(b, n)) {
            out.append(reinterpret_cast<const char*>(b), n);
        } else {
            // An invalid byte is escaped alone, so decoding resumes at the very next byte. A valid
            // control keeps its length: U+0085 becomes \xc2\x85.
            if (n == 0) n = 1;
            for (std::size_t i = 0; i < n; ++i) {
                out += "\\x";
                out += hex[b[i] >> 4];
                out += hex[b[i] & 15];
            }
        }
        b += n;
        taken += n;
    }
    return out;
}

std::string printable(const std::string& text, std::size_t limit) {
    return printable(text.data(), text.data() + text.size(), limit);
}

std::string printable_lines(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        // The piece after the last line feed is handled even when empty, so "a\n" comes back as
        // "a\n" with no line feed added or lost.
        const std::size_t end = text.find('\n', start);
        out += printable(text.data() + start, text.data() + (end == std::string::npos ? text.size() : end),
                         std::string::npos);
        if (end == std::string::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

exit_error::exit_error(int status)
    : std::runtime_error("the engine stopped with status " + std::to_string(status)), status_(status) {}

void progress(const std::string& text, bool in_place) {
    if (!on_main_thread()) return;
    if (in_place) {
        // Blanks cover what is left of a longer earlier line.
        const std::size_t pad = progress_width > text.size() ? progress_width - text.size() : 0;
        Rprintf("\r%s%s", text.c_str(), std::string(pad, ' ').c_str());
        // Later wiping and padding rely on this width, counted in bytes: a line of 15 after one of
        // 20 gets 5 blanks.
        progress_width = text.size();
    } else {
        Rprintf("%s\n", text.c_str());
    }
    R_FlushConsole();
}

void end_progress(bool keep) {
    if (!on_main_thread() || progress_width == 0) return;
    if (keep) {
        Rprintf("\n");
        // The line feed has left the line behind, so a zero width keeps later output from trying
        // to wipe it.
        progress_width = 0;
    } else {
        clear_progress();
    }
    R_FlushConsole();
}

std::ostream& out() { return out_stream; }
std::ostream& err() { return err_stream; }

void start_capture() {
    capturing = true;
    capture_buffer.clear();
}

std::string stop_capture() {
    capturing = false;
    std::string text = std::move(capture_buffer);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    capture_buffer.clear();
    return text;
}

}  // namespace cv

void cv_printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    console_vprintf(false, fmt, ap);
    va_end(ap);
}

void cv_eprintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    console_vprintf(true, fmt, ap);
    va_end(ap);
}

void cv_puts(const char* s) {
    if (!on_main_thread()) return;
    clear_progress();
    Rprintf("%s\n", s);
}

// Throws instead of ending the process, which would take the R session with it; cv_generate_cpp()
// turns the exception into exit code 4.
void cv_exit(int status) { throw cv::exit_error(status); }
