// Helpers shared by the converter tests: lexing and building from text, temporary files.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "treeflat/builder.h"

namespace uvltest {

inline std::vector<std::string> lex(const std::string& text) {
    antlr4::ANTLRInputStream input(text);
    UVLLexer lexer(&input);
    // Silences the console messages for unrecognised text, which some cases contain on purpose.
    lexer.removeErrorListeners();
    std::vector<std::string> names;
    for (auto& token : lexer.getAllTokens())
        names.push_back(std::string(lexer.getVocabulary().getSymbolicName(token->getType())));
    // getAllTokens stops before the end-of-input token.
    names.push_back("EOF");
    return names;
}

inline std::string join(const std::vector<std::string>& words) {
    std::string s;
    for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

// Owns the model and releases it on destruction, so a test must keep the Built alive while it uses
// the model. After a failed parse the model is still null when it is passed on.
struct Built {
    std::string error;
    std::shared_ptr<FeatureModel> model;
    ~Built() { release_model(model); }
};

// Parses and builds; `error` holds the parse step's message when there is no tree.
inline std::unique_ptr<Built> build(const std::string& text) {
    auto out = std::make_unique<Built>();
    UvlParse parse(text);
    auto* tree = parse_uvl(parse, out->error);
    if (!tree) return out;
    FeatureModelBuilder builder;
    walk_tree(builder, tree);
    out->model = builder.get_feature_model();
    return out;
}

// The process id keeps test processes running at the same time from sharing files.
inline std::string temp_path(const std::string& name) {
    return testing::TempDir() + "/treeflat_" + std::to_string(getpid()) + "_" + name;
}

inline std::string write_temp(const std::string& name, const std::string& text) {
    std::string path = temp_path(name);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Tests by opening for reading, so an unreadable file counts as absent.
inline bool exists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace uvltest
