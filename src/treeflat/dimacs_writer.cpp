/*
 * Writes a CNFModel as DIMACS text: comment lines with the variable names and roles, the problem
 * line, then the clauses. The whole text is built in memory by to_dimacs_string, and the stream
 * and file writers pass it on.
 */
#include "treeflat/dimacs_writer.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

void DimacsWriter::write_to_stream(std::ostream& out) const {
    std::string text = to_dimacs_string();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string DimacsWriter::to_dimacs_string() const {
    std::string s;
    s += "c generated-by treeflat 2.0 mode=" + cnf_.mode_name + "\n";
    s += "c Original features: " + std::to_string(cnf_.name_by_var.size()) + "\n";
    s += "c Auxiliary variables: " + std::to_string(cnf_.aux_names.size()) + "\n";
    // next_var is the next free number and starts at 1, so the highest variable in use is one
    // less.
    s += "c Total variables: " + std::to_string(cnf_.next_var - 1) + "\n";
    s += "p cnf " + std::to_string(cnf_.next_var - 1) + " " + std::to_string(cnf_.clauses.size()) + "\n";
    for (const auto& [var, name] : cnf_.name_by_var) s += "c " + std::to_string(var) + " " + name + "\n";
    if (cnf_.root_var > 0) s += "c root " + std::to_string(cnf_.root_var) + "\n";
    for (int32_t var : cnf_.abstract_vars) s += "c abstract " + std::to_string(var) + "\n";
    for (const auto& entry : cnf_.aux_names)
        s += "c aux " + std::to_string(entry.first) + " " + cnf_.get_auxiliary_kind(entry.first) + "\n";
    // The longest int32_t, -2147483648, takes 11 characters. to_chars adds no terminator, hence
    // the append up to res.ptr.
    char buf[16];
    for (const auto& clause : cnf_.clauses) {
        for (int32_t lit : clause) {
            auto res = std::to_chars(buf, buf + sizeof buf, lit);
            s.append(buf, res.ptr);
            s += ' ';
        }
        // The 0 ends a clause, so an empty clause becomes a lone 0.
        s += "0\n";
    }
    return s;
}

void DimacsWriter::write_to_file(const std::string& path) const {
    // Binary mode keeps line ends as a bare newline on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Failed to open file for writing: " + path);
    write_to_stream(out);
    // A full disk must not pass for a complete formula.
    out.close();
    if (!out) throw std::runtime_error("Failed to write file: " + path + " (is the disk full?)");
}
