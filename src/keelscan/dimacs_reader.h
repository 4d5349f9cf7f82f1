// Clause reader for DIMACS CNF, plain or gzip-compressed (zlib reads both the same way).
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

#include "keelscan/sat_solver.h"

namespace keelscan {

// One reading block of a compressed or plain file.
struct StreamBuffer {
    static constexpr int kBlockSize = 1 << 20;

    explicit StreamBuffer(gzFile file);
    // Current byte, or -1 at the end of input.
    int current() const { return pos_ < size_ ? (unsigned char)data_[pos_] : -1; }
    void advance();
    // True when zlib reported a read error (not merely the end).
    bool failed() const { return failed_; }

private:
    void fill();
    gzFile file_;
    std::unique_ptr<char[]> data_;
    int pos_ = 0;
    int size_ = 0;
    bool failed_ = false;
};

// A character source over a StreamBuffer or an input stream.
class Reader {
public:
    explicit Reader(gzFile file);           // owns a new block buffer
    explicit Reader(StreamBuffer& buffer);  // shares it
    explicit Reader(std::istream& stream);
    Reader(const Reader& other);            // shares, never owns
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    // Current character, or -1 at the end.
    int operator*() const;
    Reader& operator++();
    void skip_whitespace();
    bool failed() const { return buffer_ && buffer_->failed(); }

private:
    StreamBuffer* buffer_ = nullptr;
    std::istream* stream_ = nullptr;
    int current_ = -1;
    bool owns_ = false;
};

class DIMACSReaderException : public std::exception {
public:
    explicit DIMACSReaderException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class DIMACSReader {
public:
    explicit DIMACSReader(Reader& reader) : reader_(reader) {}

    // Reads every clause; throws DIMACSReaderException on a syntax error.
    void read();
    // Reads literal codes up to the closing 0 into `out`; returns -2.
    int read_cnf_clause(std::vector<int>& out);
    // Literal code, or -2 for the literal 0.
    static int parse_lit(Reader& reader);

    int32_t max_var() const { return max_var_; }
    std::vector<LitSet>& clauses() { return clauses_; }

private:
    Reader& reader_;
    int32_t max_var_ = 0;
    std::vector<LitSet> clauses_;
};

}  // namespace keelscan
