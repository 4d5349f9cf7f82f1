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

const std::thread::id main_thread = std::this_thread::get_id();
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
    va_copy(measure, ap);
    int len = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (len < 0) return;
    std::vector<char> buf(static_cast<size_t>(len) + 1, '\0');
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    route(is_error, std::string(buf.data(), static_cast<size_t>(len)));
}

}  // namespace

namespace cv {

std::string printable(const char* b, const char* e, std::size_t limit) {
    std::string out;
    for (std::size_t n = 0; b < e; ++b, ++n) {
        if (n == limit) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(*b);
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += *b;
        }
    }
    return out;
}

std::string printable(const std::string& text, std::size_t limit) {
    return printable(text.data(), text.data() + text.size(), limit);
}

exit_error::exit_error(int status)
    : std::runtime_error("the engine stopped with status " + std::to_string(status)), status_(status) {}

void progress(const std::string& text, bool in_place) {
    if (!on_main_thread()) return;
    if (in_place) {
        // Blanks cover what is left of a longer earlier line.
        const std::size_t pad = progress_width > text.size() ? progress_width - text.size() : 0;
        Rprintf("\r%s%s", text.c_str(), std::string(pad, ' ').c_str());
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

void cv_exit(int status) { throw cv::exit_error(status); }
