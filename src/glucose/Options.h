// Solver parameters as named option objects. They are created during static
// initialisation and only read afterwards (every Solver copies their values
// at construction), so any number of threads may construct solvers at once.
#pragma once

#include <cstdint>
#include <string>

namespace Glucose_3_0 {

struct IntRange {
    int32_t begin;
    int32_t end;
    IntRange(int32_t b, int32_t e) : begin(b), end(e) {}
};

struct DoubleRange {
    double begin;
    double end;
    bool begin_inclusive;
    bool end_inclusive;
    DoubleRange(double b, bool binc, double e, bool einc) : begin(b), end(e), begin_inclusive(binc), end_inclusive(einc) {}
};

class Option {
public:
    virtual ~Option();
    const char* name;
    const char* description;
    const char* category;
    const char* type_name;

    // Tries to read "-name=value" (or "-name" / "-no-name" for flags). Returns
    // false when the argument is not this option; fatal on a bad value.
    virtual bool parse(const char* arg) = 0;
    virtual void help(bool verbose) const = 0;

protected:
    Option(const char* name_, const char* desc_, const char* cate_, const char* type_);
};

class BoolOption : public Option {
public:
    BoolOption(const char* c, const char* n, const char* d, bool v);
    operator bool() const { return value; }
    bool get() const { return value; }
    bool parse(const char* arg) override;
    void help(bool verbose) const override;

private:
    bool value;
};

class IntOption : public Option {
public:
    IntOption(const char* c, const char* n, const char* d, int32_t def, IntRange r = IntRange(INT32_MIN, INT32_MAX));
    operator int32_t() const { return value; }
    int32_t get() const { return value; }
    const IntRange& range() const { return range_; }
    bool parse(const char* arg) override;
    void help(bool verbose) const override;

private:
    IntRange range_;
    int32_t value;
};

class DoubleOption : public Option {
public:
    DoubleOption(const char* c, const char* n, const char* d, double def,
                 DoubleRange r = DoubleRange(-1e300, true, 1e300, true));
    operator double() const { return value; }
    double get() const { return value; }
    const DoubleRange& range() const { return range_; }
    bool parse(const char* arg) override;
    void help(bool verbose) const override;

private:
    DoubleRange range_;
    double value;
};

class StringOption : public Option {
public:
    StringOption(const char* c, const char* n, const char* d, const char* def = nullptr);
    const char* get() const { return value_set ? value.c_str() : nullptr; }
    operator const char*() const { return get(); }
    bool parse(const char* arg) override;
    void help(bool verbose) const override;

private:
    std::string value;
    bool value_set;
};

// Command-line handling over all registered options. Never used by the
// backbone library; the fatal paths raise cv::exit_error.
void parseOptions(int& argc, char** argv, bool strict = false);
[[noreturn]] void printUsageAndExit(int argc, char** argv, bool verbose = false);
void setUsageHelp(const char* str);
void setHelpPrefixStr(const char* str);

// Looks up a registered option by name (nullptr when unknown).
const Option* findOption(const char* name);

}  // namespace Glucose_3_0
