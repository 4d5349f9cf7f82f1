// Writes a CNFModel in the DIMACS dialect with the converter's header, name and
// reserved comments.
#pragma once

#include <ostream>
#include <string>

#include "treeflat/cnf_encoder.h"

class DimacsWriter {
public:
    explicit DimacsWriter(const CNFModel& cnf_model) : cnf_(cnf_model) {}

    void write_to_stream(std::ostream& out) const;
    std::string to_dimacs_string() const;
    // Throws "Failed to open file for writing: <path>" when the file cannot be opened.
    void write_to_file(const std::string& path) const;

private:
    const CNFModel& cnf_;
};
