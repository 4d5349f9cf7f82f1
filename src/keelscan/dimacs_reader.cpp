/*
 * Parses CNF text into literal sets one character at a time. StreamBuffer refills a block through
 * zlib, Reader puts that buffer or an input stream behind one current character, and DIMACSReader
 * builds codes 2v and 2v + 1 from it while tracking the largest variable. A read error appears to
 * the parser as the end of input, so a caller must check failed() after read() returns.
 */
#include "keelscan/dimacs_reader.h"

#include <climits>

namespace keelscan {

StreamBuffer::StreamBuffer(gzFile file) : file_(file), data_(new char[kBlockSize]) { fill(); }

void StreamBuffer::fill() {
    pos_ = 0;
    size_ = 0;
    if (failed_ || !file_) return;
    int got = gzread(file_, data_.get(), (unsigned)kBlockSize);
    if (got < 0) {
        // A read error must not look like a clean end of file.
        failed_ = true;
        return;
    }
    size_ = got;
}

// Refilling as soon as the block is used up keeps current() valid; at the end the size is 0 and
// further calls change nothing.
void StreamBuffer::advance() {
    if (pos_ >= size_) return;
    if (++pos_ >= size_) fill();
}

Reader::Reader(gzFile file) : buffer_(new StreamBuffer(file)), owns_(true) {}

Reader::Reader(StreamBuffer& buffer) : buffer_(&buffer) {}

Reader::Reader(std::istream& stream) : stream_(&stream) {
    int c = stream_->get();
    current_ = stream_->good() ? (c & 0xff) : -1;
}

// The copy moves the same buffer forward and must not outlive its owner.
Reader::Reader(const Reader& other)
    : buffer_(other.buffer_), stream_(other.stream_), current_(other.current_), owns_(false) {}

Reader::~Reader() {
    if (owns_) delete buffer_;
}

int Reader::operator*() const { return buffer_ ? buffer_->current() : current_; }

Reader& Reader::operator++() {
    if (buffer_) {
        buffer_->advance();
    } else if (current_ != -1) {
        int c = stream_->get();
        current_ = stream_->good() ? (c & 0xff) : -1;
    }
    return *this;
}

void Reader::skip_whitespace() {
    for (;;) {
        int c = **this;
        if (c == ' ' || (c >= 9 && c <= 13)) {
            ++*this;
        } else {
            return;
        }
    }
}

int DIMACSReader::parse_lit(Reader& reader) {
    bool negative = false;
    int c = *reader;
    if (c == '-' || c == '+') {
        negative = c == '-';
        ++reader;
        c = *reader;
    }
    if (c < '0' || c > '9') {
        std::string msg = "unexpected char in place of a literal: ";
        msg += (char)(c == -1 ? 255 : c);
        throw DIMACSReaderException(msg);
    }
    // The code 2v + 1 must fit a signed 32-bit value.
    const long long limit = (INT_MAX - 1) / 2;
    long long value = 0;
    while (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        if (value > limit)
            throw DIMACSReaderException("literal out of range: variable numbers above " +
                                        std::to_string(limit) + " are not supported");
        ++reader;
        c = *reader;
    }
    if (value == 0) return -2;
    return (int)(2 * value + (negative ? 1 : 0));
}

// A clause may span lines, but input that ends before the closing 0 makes parse_lit() throw.
int DIMACSReader::read_cnf_clause(std::vector<int>& out) {
    out.clear();
    for (;;) {
        reader_.skip_whitespace();
        int code = parse_lit(reader_);
        if (code == -2) return -2;
        out.push_back(code);
        if ((code >> 1) > max_var_) max_var_ = code >> 1;
    }
}

void DIMACSReader::read() {
    std::vector<int> lits;
    for (;;) {
        reader_.skip_whitespace();
        int c = *reader_;
        if (c == -1) return;
        // Recognised only between clauses; the counts on the p line are not used.
        if (c == 'p' || c == 'c') {
            while (c != -1 && c != '\n') {
                ++reader_;
                c = *reader_;
            }
            if (c == '\n') ++reader_;
            continue;
        }
        read_cnf_clause(lits);
        clauses_.push_back(LitSet(lits));
    }
}

}  // namespace keelscan
