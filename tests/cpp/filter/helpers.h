// Small formulas built in memory, and lookups by name, for the classifier's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <stdlib.h>
#include <fstream>
#include <string>
#include <vector>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"

namespace filter_test {

using namespace graphwright;

// A formula whose variable v is named names[v - 1] ("" leaves it unnamed).
inline DimacsFormula formula_of(const std::vector<std::string>& names, const std::string& path = "model.dimacs") {
    DimacsFormula f;
    f.path = path;
    f.resize(static_cast<std::int32_t>(names.size()));
    // Variables count from 1, so names shift up by one slot; resize has to come first to create
    // those slots.
    for (std::size_t i = 0; i < names.size(); ++i) f.names[i + 1] = names[i];
    return f;
}

// Returns the first match, so after a merge the original variable wins over a later node of the
// same name. 0 is no valid variable and means "not found"; the failure is recorded without ending
// the test.
inline std::int32_t var_of(const DimacsFormula& f, const std::string& name) {
    for (std::int32_t v = 1; v <= f.num_variables; ++v)
        if (f.names[v] == name) return v;
    ADD_FAILURE() << "no variable named '" << name << "'";
    return 0;
}

inline Classification run(const DimacsFormula& f, Translator profile, FilterOptions filter = {}) {
    // The profile argument overrides any translator set in the options; the options are a copy, so
    // the caller's stay unchanged.
    filter.translator = profile;
    return classify(f, filter, ClassifyContext{});
}

// A file in a fresh temporary directory that lives as long as the test program.
inline std::string temp_file(const std::string& name, const std::string& content) {
    // Runs once per program, so all files share one directory and a repeated name overwrites the
    // earlier file. mkdtemp edits its argument in place, hence the writable, null-terminated
    // buffer.
    static std::string dir = [] {
        std::string tmpl = ::testing::TempDir() + "filter_test_XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const char* made = mkdtemp(buf.data());
        return std::string(made ? made : ::testing::TempDir().c_str());
    }();
    std::string path = dir + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

struct Expect {
    std::string name;
    VarClass var_class;
    std::string rule;
    Decision decision;
};

inline void expect_all(const DimacsFormula& f, const Classification& c, const std::vector<Expect>& cases) {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(c.error, 0) << c.error_message;
    for (const Expect& e : cases) {
        std::int32_t v = var_of(f, e.name);
        if (v == 0) continue;
        const VarInfo& info = c.vars[v];
        EXPECT_EQ(to_string(info.var_class), std::string(to_string(e.var_class))) << "class of '" << e.name << "'";
        EXPECT_EQ(info.rule, e.rule) << "rule of '" << e.name << "'";
        EXPECT_EQ(static_cast<int>(info.decision), static_cast<int>(e.decision)) << "decision of '" << e.name << "'";
    }
}

}  // namespace filter_test
