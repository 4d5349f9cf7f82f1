/*
 * Checks reading of DIMACS files into a DimacsFormula, the warnings drawn from the result, and the
 * path and text helpers declared beside the reader. Most tests write a small file into a scratch
 * directory, read it back and compare the record with a table row, using flat strings for clauses,
 * names and marks. The per-variable vectors are indexed by variable number, so slot 0 stands for
 * no variable and sizes are one above the variable count. Where a formula object is read into
 * twice, the later expectations also require that nothing of the earlier read remains.
 */
#include "graphwright/dimacs.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "files_util.h"

using namespace graphwright;
using files_test::ScratchDir;
using files_test::write_file;

namespace {

// Clauses as "1 -2 0 3 0" so that a table can state them compactly.
std::string clause_text(const DimacsFormula& f) {
    std::string s;
    for (const auto& c : f.clauses) {
        for (int l : c) s += std::to_string(l) + " ";
        // The closing zero is written for an empty clause too, which keeps it visible: an empty
        // clause followed by the clause 1 gives "0 1 0".
        s += "0 ";
    }
    // Drops the blank after the last zero. A formula without clauses leaves the string empty, and
    // pop_back on an empty string is undefined, hence the test.
    if (!s.empty()) s.pop_back();
    return s;
}

// Named variables as "v=name;..." and marks as "v:T/C/L/R/A;...".
std::string name_text(const DimacsFormula& f) {
    std::string s;
    for (std::size_t v = 1; v < f.names.size(); ++v)
        if (!f.names[v].empty()) s += std::to_string(v) + "=" + f.names[v] + ";";
    return s;
}

// Writes the auxiliary kind first, then R, then A, so a variable with several marks has one fixed
// spelling. The loop is bounded by names but indexes aux, is_root and is_abstract as well, so all
// four must have the same length.
std::string mark_text(const DimacsFormula& f) {
    std::string s;
    for (std::size_t v = 1; v < f.names.size(); ++v) {
        if (f.aux[v] == AuxKind::TSEITIN) s += std::to_string(v) + ":T;";
        if (f.aux[v] == AuxKind::CHAIN) s += std::to_string(v) + ":C;";
        if (f.aux[v] == AuxKind::LVAT) s += std::to_string(v) + ":L;";
        if (f.is_root[v]) s += std::to_string(v) + ":R;";
        if (f.is_abstract[v]) s += std::to_string(v) + ":A;";
    }
    return s;
}

// The variable count is the expected one, which may exceed the declared one; the last three
// members use the formats of clause_text, name_text and mark_text.
struct ReadCase {
    const char* what;
    const char* text;
    int variables;
    const char* clauses;
    const char* names;
    const char* marks;
};

}  // namespace

// The count of variables is the largest of the declared count, the literals, the named variables
// and the reserved comments: "p cnf 5 2" with literal 7 gives 7, and "c abstract 12" raises 1 to
// 12. A comment that fits no accepted form is skipped without an error, as "c 7x y" shows.
TEST(DimacsRead, AcceptedDialect) {
    // Near misses sit beside the accepted forms. "c 8$ _X1" gives the name _X1 and mark L, whereas
    // in "c 2 1387$ _X1" the dollar is part of the name. "aux_4 (auxiliary)" loses its suffix and
    // gets T, while "x (auxiliary)" stays whole and unmarked.
    const ReadCase cases[] = {
        {"empty formula", "p cnf 0 0\n", 0, "", "", ""},
        {"declared count is the floor", "p cnf 5 2\n1 2 0\n-3 0\n", 5, "1 2 0 -3 0", "", ""},
        {"literal above the declared count", "p cnf 5 2\n1 7 0\n", 7, "1 7 0", "", ""},
        {"name above the declared count", "p cnf 5 1\nc 7 x\n1 0\n", 7, "1 0", "7=x;", ""},
        {"clause across lines", "p cnf 3 1\n1 -2\n3 0\n", 3, "1 -2 3 0", "", ""},
        {"two clauses on a line", "p cnf 2 2\n1 0 2 0\n", 2, "1 0 2 0", "", ""},
        {"unterminated last clause kept", "p cnf 2 2\n1 0\n-2 1", 2, "1 0 -2 1 0", "", ""},
        {"lone zero is an empty clause", "p cnf 1 2\n0\n1 0\n", 1, "0 1 0", "", ""},
        {"percent ends the formula", "p cnf 2 1\n1 2 0\n%\n0\nnot a literal\n", 2, "1 2 0", "", ""},
        {"problem line after clauses", "1 -2 0\np cnf 2 1\n", 2, "1 -2 0", "", ""},
        {"sign and blanks", "p cnf 3 1\n \t+1   -3\t0   \n", 3, "1 -3 0", "", ""},
        {"leading zeros", "p cnf 3 1\n000000000000002 -0003 00\n", 3, "2 -3 0", "", ""},
        {"CRLF line ends", "c 1 a b\r\np cnf 2 1\r\n1 -2 0\r\n", 2, "1 -2 0", "1=a b;", ""},
        {"comment forms", "p cnf 9 0\nc5 x\ncfoo\nc 5 two words \nc 6\nc 0 z\nc 7x y\nc\nc 8$ _X1\n", 9, "",
         "5=two words;8=_X1;", "8:L;"},
        {"LVAT marks need digits, one dollar and a name", "p cnf 4 0\nc 1$\nc 2$$ a\nc $ b\nc 3$x c\nc 4 $ d\n", 4,
         "", "4=$ d;", ""},
        {"name bytes kept", "p cnf 3 0\nc 1 CONFIG_A=y \"q\"\nc 2 1387$ _X1\nc 3 bool:FOO\n", 3, "",
         "1=CONFIG_A=y \"q\";2=1387$ _X1;3=bool:FOO;", ""},
        {"same name twice for one variable", "p cnf 1 0\nc 1 a\nc 1 a\n", 1, "", "1=a;", ""},
        {"reserved comments", "p cnf 6 0\nc aux 3 chain\nc aux 4 tseitin\nc aux 5 anything\nc aux 0 chain\n"
         "c root 1\nc abstract 2\nc aux  6\n", 6, "", "", "1:R;2:A;3:C;4:T;5:T;6:T;"},
        {"reserved number counts", "p cnf 1 0\nc abstract 12\n", 12, "", "", "12:A;"},
        {"bad reserved number is not a name", "p cnf 2 0\nc aux 2x chain\nc root x\n", 2, "", "", ""},
        {"legacy auxiliary names", "p cnf 6 0\nc 4 aux_4 (auxiliary)\nc 5 aux_5_chain_1 (auxiliary)\n"
         "c 6 x (auxiliary)\n", 6, "", "4=aux_4;5=aux_5_chain_1;6=x (auxiliary);", "4:T;5:C;"},
        {"legacy name needs digits", "p cnf 2 0\nc 1 aux_ (auxiliary)\nc 2 aux_3x (auxiliary)\n", 2, "",
         "1=aux_ (auxiliary);2=aux_3x (auxiliary);", ""},
        {"reserved comment overrides the legacy suffix", "p cnf 4 0\nc aux 4 chain\nc 4 aux_4 (auxiliary)\n",
         4, "", "4=aux_4;", "4:C;"},
        {"problem line variants", "pcnf 3 2 extra\n", 3, "", "", ""},
    };
    ScratchDir dir;
    for (const ReadCase& c : cases) {
        std::string path = dir.file("f.dimacs");
        write_file(path, c.text);
        DimacsFormula f;
        std::string error;
        // Stops the test at the first rejected text, since the checks below would only describe a
        // half-filled record.
        ASSERT_TRUE(read_dimacs(path, f, error)) << c.what << ": " << error;
        EXPECT_EQ(f.path, path);
        EXPECT_EQ(f.num_variables, c.variables) << c.what;
        // One slot more than there are variables, because slot 0 is unused; the three mark vectors
        // must keep step with names.
        EXPECT_EQ(f.names.size(), static_cast<std::size_t>(c.variables) + 1) << c.what;
        EXPECT_EQ(f.aux.size(), f.names.size()) << c.what;
        EXPECT_EQ(f.is_root.size(), f.names.size()) << c.what;
        EXPECT_EQ(f.is_abstract.size(), f.names.size()) << c.what;
        EXPECT_EQ(clause_text(f), c.clauses) << c.what;
        EXPECT_EQ(name_text(f), c.names) << c.what;
        EXPECT_EQ(mark_text(f), c.marks) << c.what;
    }
}

// The word after the mode is ignored, and a "generated-by" line alone does not set the legacy
// flag.
TEST(DimacsRead, ConverterHeaders) {
    ScratchDir dir;
    std::string path = dir.file("h.dimacs");
    write_file(path, "c generated-by treeflat 2.0 mode=tseitin extra\np cnf 0 0\n");
    DimacsFormula f;
    std::string error;
    ASSERT_TRUE(read_dimacs(path, f, error)) << error;
    EXPECT_TRUE(f.converter_header);
    EXPECT_FALSE(f.legacy_header);
    EXPECT_EQ(f.converter_version, "2.0");
    EXPECT_EQ(f.converter_mode, "tseitin");

    // Reads into the same record as before. The new line has no mode, so the empty mode expected
    // below shows that "tseitin" from the first read was cleared. With both header forms present,
    // the version is that of the "generated-by" line, 2.1 and not 1.3.
    write_file(path, "c Generated by TreeFlat 1.3\nc generated-by treeflat 2.1\np cnf 0 0\n");
    ASSERT_TRUE(read_dimacs(path, f, error)) << error;
    EXPECT_TRUE(f.legacy_header);
    EXPECT_TRUE(f.converter_header);
    EXPECT_EQ(f.converter_version, "2.1");
    EXPECT_EQ(f.converter_mode, "");
}

// Each text must be refused with exactly the message given, including the line number, so a change
// of wording has to be made here too.
TEST(DimacsRead, Faults) {
    struct Fault {
        const char* text;
        const char* message;  // "@" stands for the path
    };
    // Blank lines count towards the line number, and a carriage return is not quoted. Quoted
    // unexpected text is the rest of the line cut to 20 characters: the 24 characters of the
    // repeated "xyz" come back as six repeats and "xy". Out-of-range literals are shown without
    // leading zeros, so -0002000000001 is reported as -2000000001.
    const Fault faults[] = {
        {"p cnf 1 1\np cnf 1 1\n", "@:2: second problem line. A DIMACS file must have exactly one 'p cnf' line."},
        {"p cnf 3\n", "@:1: malformed problem line 'p cnf 3'. Expected 'p cnf <variables> <clauses>'."},
        {"c x\n p cnf -1 2\n",
         "@:2: malformed problem line ' p cnf -1 2'. Expected 'p cnf <variables> <clauses>'."},
        {"p CNF 3 2\n", "@:1: malformed problem line 'p CNF 3 2'. Expected 'p cnf <variables> <clauses>'."},
        {"p cnf 3 x\r\n", "@:1: malformed problem line 'p cnf 3 x'. Expected 'p cnf <variables> <clauses>'."},
        {"p cnf 2000000001 1\n",
         "@:1: the problem line 'p cnf 2000000001 1' declares more than 2,000,000,000 variables or "
         "clauses, which is beyond what Kestrel can handle. Check the line: it must be 'p cnf "
         "<variables> <clauses>' with the real numbers of the formula."},
        {"p cnf 1 99999999999999999999999\n",
         "@:1: the problem line 'p cnf 1 99999999999999999999999' declares more than 2,000,000,000 "
         "variables or clauses, which is beyond what Kestrel can handle. Check the line: it must be "
         "'p cnf <variables> <clauses>' with the real numbers of the formula."},
        {"p cnf 2 1\n1 2x 0\n",
         "@:2: unexpected text '2x 0' where a literal was expected. Check that the file is in DIMACS CNF format."},
        {"p cnf 2 1\n1 - 2 0\n",
         "@:2: unexpected text '- 2 0' where a literal was expected. Check that the file is in DIMACS CNF format."},
        {"p cnf 2 1\n\nxyzxyzxyzxyzxyzxyzxyzxyz\n",
         "@:3: unexpected text 'xyzxyzxyzxyzxyzxyzxy' where a literal was expected. Check that the file "
         "is in DIMACS CNF format."},
        {"p cnf 2 1\n1 2000000001 0\n",
         "@:2: literal 2000000001 is out of range. Variable numbers must be below 2,000,000,000."},
        {"p cnf 2 1\n-0002000000001 0\n",
         "@:2: literal -2000000001 is out of range. Variable numbers must be below 2,000,000,000."},
        {"p cnf 2 1\n-99999999999999999999 0\n",
         "@:2: literal -99999999999999999999 is out of range. Variable numbers must be below 2,000,000,000."},
        {"1 0\nc 1 x\n", "@: no 'p cnf <variables> <clauses>' line found. Check that the file is in DIMACS CNF format."},
        {"p cnf 3 0\nc 1 a\nc 2 b\nc 3 a\n",
         "@:4: duplicate name 'a' for variables 1 (line 2) and 3. Names must be unique."},
        {"p cnf 3 0\nc 1 a\nc 1 b\n",
         "@:3: variable 1 has two names ('a' and 'b'). Each variable may be named once."},
        {"p cnf 3 0\nc 1 aux_1 (auxiliary)\nc 2 aux_1\n",
         "@:3: duplicate name 'aux_1' for variables 1 (line 2) and 2. Names must be unique."},
    };
    ScratchDir dir;
    std::string path = dir.file("bad.dimacs");
    for (const Fault& c : faults) {
        write_file(path, c.text);
        DimacsFormula f;
        std::string error;
        // Not fatal, so one wrong row does not hide the results of the rows after it.
        EXPECT_FALSE(read_dimacs(path, f, error)) << c.text;
        std::string expected = c.message;
        // Replaces the first character only, so every message in the table has to begin with "@".
        expected.replace(0, 1, path);
        EXPECT_EQ(error, expected) << c.text;
    }
}

TEST(DimacsRead, OpenFailuresAndHugeVariableNumbers) {
    ScratchDir dir;
    DimacsFormula f;
    std::string error;
    // A directory must be refused with the same message as a missing file, rather than be read as
    // an empty formula.
    for (const std::string& path : {dir.file("missing.dimacs"), dir.path()}) {
        EXPECT_FALSE(read_dimacs(path, f, error));
        EXPECT_EQ(error, "cannot open input file '" + path + "'. Check that the path is correct and readable.");
    }
    // The largest legal variable number must not be allocated blindly: it either fits or
    // fails with the memory message, never with a crash.
    std::string path = dir.file("huge.dimacs");
    // The declared count is 1, so the literal alone brings the record to 2,000,000,000 variables.
    write_file(path, "p cnf 1 1\n1 -2000000000 0\n");
    // Which branch runs depends on the memory of the machine; both outcomes pass.
    if (!read_dimacs(path, f, error)) {
        EXPECT_EQ(error, path + ": the formula uses variable number 2000000000, and there is not enough memory "
                               "for that many variables. Check the 'p cnf' line and the variable numbers "
                               "in the clauses and in the 'c <n> <name>' comments.");
    } else {
        EXPECT_EQ(f.num_variables, 2000000000);
    }
}

// Random formulas written in every layout the dialect allows read back to the same clauses.
TEST(DimacsRead, RandomLayoutsRoundTrip) {
    // The fixed seed makes every run produce the same forty files, so a failure can be repeated.
    std::mt19937 rng(7);
    ScratchDir dir;
    std::string path = dir.file("r.dimacs");
    for (int round = 0; round < 40; ++round) {
        int vars = 1 + static_cast<int>(rng() % 30);
        std::vector<std::vector<int>> clauses(rng() % 25);
        for (auto& c : clauses) {
            // Lengths run from 0 to 4, so empty clauses occur, and a literal may appear twice or
            // beside its negation. The exact comparison at the end therefore requires the reader
            // to keep order and duplicates.
            c.resize(rng() % 5);
            for (int& l : c) l = static_cast<int>(1 + rng() % vars) * (rng() % 2 ? 1 : -1);
        }
        const char* eol = round % 3 == 0 ? "\r\n" : "\n";
        std::ostringstream out;
        out << "c random round " << round << eol;
        // Rounds 1, 5, 9 and so on put the problem line after the clauses. The cycle of four runs
        // across the cycle of three for line ends, so round 9 has both a late header and CRLF.
        bool header_late = round % 4 == 1;
        if (!header_late) out << "p cnf " << vars << " " << clauses.size() << eol;
        for (std::size_t i = 0; i < clauses.size(); ++i) {
            // A line break may follow a literal in the middle of a clause; the next literal still
            // starts with a blank or tab, so continued lines begin with white space.
            for (int l : clauses[i]) out << (rng() % 5 == 0 ? "\t" : " ") << l << (rng() % 4 == 0 ? eol : "");
            // Ending with a blank instead of a line break puts the next clause on the same line.
            out << " 0" << (rng() % 2 ? eol : " ");
        }
        // The line break comes first because the last clause may have ended with only a blank, and
        // the problem line must start a line of its own.
        if (header_late) out << eol << "p cnf " << vars << " " << clauses.size() << eol;
        write_file(path, out.str());
        DimacsFormula f;
        std::string error;
        ASSERT_TRUE(read_dimacs(path, f, error)) << error << "\n" << out.str();
        // Holds because the literals are drawn from 1 to vars and so never raise the declared
        // count.
        EXPECT_EQ(f.num_variables, vars);
        ASSERT_EQ(f.clauses.size(), clauses.size()) << out.str();
        for (std::size_t i = 0; i < clauses.size(); ++i) EXPECT_EQ(f.clauses[i], clauses[i]);
    }
}

// The name takes 5,000,000 bytes and the clause line about 4.8 million, so a reader that works in
// blocks has to join pieces of both a comment and a clause.
TEST(DimacsRead, LinesLongerThanTheReadBuffer) {
    ScratchDir dir;
    std::string path = dir.file("long.dimacs");
    std::string name(5000000, 'n');
    std::string clause;
    for (int i = 1; i <= 700000; ++i) clause += std::to_string(i) + " ";
    write_file(path, "c 1 " + name + "\np cnf 700000 1\n" + clause + "0\n");
    DimacsFormula f;
    std::string error;
    ASSERT_TRUE(read_dimacs(path, f, error)) << error;
    EXPECT_EQ(f.names[1], name);
    ASSERT_EQ(f.clauses.size(), 1u);
    // A number split between two blocks would turn into two literals and change this count, so the
    // size and the last literal are enough without comparing the whole clause.
    EXPECT_EQ(f.clauses[0].size(), 700000u);
    EXPECT_EQ(f.clauses[0].back(), 700000);
}

// Tags are all or nothing for a file: they are taken off only when every naming comment has one.
// With "c 1 A bool" beside "c 2 two words" the first name therefore stays "A bool". A variable
// without a comment, such as 8 in the first row, does not prevent typing and gets empty texts.
TEST(DimacsRead, KmaxTypeTags) {
    struct Case {
        const char* what;
        const char* text;
        bool typed;
        const char* names;
        std::vector<std::string> types, defaults;  // per variable from 1, when typed
    };
    // Defaults keep their quotes and inner blanks, as in "-R -n". A type word with no name before
    // it is itself the name.
    const std::vector<Case> cases = {
        {"every tag and default form",
         "c 1 A bool\nc 2 B nonbool \"/var/run\"\nc 3 C hidden_tristate\nc 4 D choice_bool\n"
         "c 5 E nonbool \"-R -n\"\nc 6 F nonbool 0x10\nc 7 G\ttristate\r\np cnf 8 0\n",
         true, "1=A;2=B;3=C;4=D;5=E;6=F;7=G;",
         {"bool", "nonbool", "hidden_tristate", "choice_bool", "nonbool", "nonbool", "tristate", ""},
         {"", "\"/var/run\"", "", "", "\"-R -n\"", "0x10", "", ""}},
        {"one comment without a tag keeps every name whole", "c 1 A bool\nc 2 two words\np cnf 2 0\n", false,
         "1=A bool;2=two words;", {}, {}},
        {"an unknown type is no tag", "c 1 A bool\nc 2 B string\np cnf 2 0\n", false, "1=A bool;2=B string;", {},
         {}},
        {"a tag alone is a name", "c 1 bool\np cnf 1 0\n", false, "1=bool;", {}, {}},
        {"LVAT mark and type tag together", "c 1$ _X1 bool\np cnf 1 0\n", true, "1=_X1;", {"bool"}, {""}},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        std::string path = dir.file("t.dimacs");
        write_file(path, c.text);
        DimacsFormula f;
        std::string error;
        ASSERT_TRUE(read_dimacs(path, f, error)) << c.what << ": " << error;
        EXPECT_EQ(f.typed, c.typed) << c.what;
        EXPECT_EQ(name_text(f), c.names) << c.what;
        // An untyped formula must leave both vectors empty, without even slot 0, so the
        // comparisons below, which step over that slot, must not be reached.
        if (!c.typed) {
            EXPECT_TRUE(f.type_tags.empty() && f.default_texts.empty()) << c.what;
            continue;
        }
        // Skips the unused slot 0, because the lists in the table start at variable 1.
        EXPECT_EQ(std::vector<std::string>(f.type_tags.begin() + 1, f.type_tags.end()), c.types) << c.what;
        EXPECT_EQ(std::vector<std::string>(f.default_texts.begin() + 1, f.default_texts.end()), c.defaults) << c.what;
    }

    // A merge variable added to a typed formula gets empty type and default.
    DimacsFormula f;
    std::string error;
    std::string path = dir.file("m.dimacs");
    write_file(path, "c 1 A tristate\np cnf 1 0\n");
    ASSERT_TRUE(read_dimacs(path, f, error)) << error;
    // add_variable returns the new number, here 1 + 1 = 2, and must lengthen the type and default
    // vectors as well: slot 0 and two variables make 3.
    EXPECT_EQ(f.add_variable("Y"), 2);
    ASSERT_EQ(f.type_tags.size(), 3u);
    EXPECT_EQ(f.type_tags[2], "");
    EXPECT_EQ(f.default_texts.size(), 3u);
}

// Slots 0 to 3 exist after resize(3), so index 3 may be written. The added variable takes number
// 4, gets no auxiliary kind, and leaves earlier entries alone.
TEST(DimacsFormulaRecord, ResizeAndAddVariable) {
    DimacsFormula f;
    f.resize(3);
    f.aux[3] = AuxKind::CHAIN;
    f.names[2] = "b";
    EXPECT_EQ(f.add_variable("m"), 4);
    EXPECT_EQ(f.num_variables, 4);
    EXPECT_EQ(f.names[4], "m");
    EXPECT_EQ(f.aux[4], AuxKind::NONE);
    EXPECT_EQ(f.is_root.size(), 5u);
    EXPECT_EQ(f.names[2], "b");
    // Shrinking drops variables 3 and 4 from all vectors, leaving slots 0 to 2, and keeps what
    // variable 2 held.
    f.resize(2);
    EXPECT_EQ(f.aux.size(), 3u);
    EXPECT_EQ(f.is_abstract.size(), 3u);
    EXPECT_EQ(f.names[2], "b");
}

// Bytes c3 a9 are a complete UTF-8 sequence, so variable 2 is fine. A lone e9 opens a three-byte
// sequence that never follows, and c0 80 is an overlong form, so variables 3 and 4 are the two
// counted and 3 is named as the first.
TEST(DimacsWarnings, ShortFileAndInvalidUtf8Names) {
    ScratchDir dir;
    std::string path = dir.file("w.dimacs");
    write_file(path, "p cnf 4 3\nc 1 ok\nc 2 caf\xc3\xa9\nc 3 bad\xe9\nc 4 \xc0\x80\n1 0\n2 0\n");
    DimacsFormula f;
    std::string error;
    ASSERT_TRUE(read_dimacs(path, f, error)) << error;
    auto w = formula_warnings(f);
    // Fatal, because the lines below index the list; they also fix the order, with the short file
    // before the names.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], "'" + path + "' has 2 clauses, fewer than the 3 that its 'p cnf' line declares: the file may be "
                    "cut short, and then it is analysed without the missing clauses. Check that the file was "
                    "written or copied completely.");
    EXPECT_EQ(w[1], "names that are not valid UTF-8 in '" + path + "': 2 (the first one is the name of variable 3). "
                    "Names are written to the graphs and to __variables.csv byte for byte, so these files are "
                    "not valid UTF-8 either; in __summary.json the offending bytes appear as U+FFFD. Convert the "
                    "formula to UTF-8 (for example with iconv) to get standard files.");

    // More clauses than declared, or fewer variables, are fine.
    write_file(path, "p cnf 9 1\nc 1 x\n1 0\n2 0\n");
    // The same record is read into again, so the earlier bad names and the shortfall must not lead
    // to warnings now.
    ASSERT_TRUE(read_dimacs(path, f, error)) << error;
    EXPECT_TRUE(formula_warnings(f).empty());
}

// Only the last extension is cut, so "model.tar.gz" gives "model.tar", and a leading dot does not
// start one. Backslashes separate directories too, a dot inside a directory name is ignored, and a
// path with no separator has the directory ".".
TEST(PathHelpers, StemDirExists) {
    const struct {
        const char* path;
        const char* stem;
        const char* dir;
    } cases[] = {
        {"dir/model.dimacs", "model", "dir"},
        {"model.tar.gz", "model.tar", "."},
        {".hidden", ".hidden", "."},
        {"a\\b\\c.uvl", "c", "a\\b"},
        {"/top.uvl", "top", "/"},
        {"x/y.z/noext", "noext", "x/y.z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(path_stem(c.path), c.stem) << c.path;
        EXPECT_EQ(path_dir(c.path), c.dir) << c.path;
    }

    ScratchDir dir;
    // Starts with old text to show that path_exists clears the error when the query itself
    // succeeds, even if the answer is no.
    std::string error = "stale";
    EXPECT_TRUE(path_exists(dir.path(), error));
    EXPECT_FALSE(path_exists(dir.file("none"), error));
    EXPECT_EQ(error, "");
    write_file(dir.file("plain"), "x");
    // A path that runs through a plain file counts as not existing, with no error text, just like
    // a missing name.
    EXPECT_FALSE(path_exists(dir.file("plain/below"), error));
    EXPECT_EQ(error, "");
    // A symlink loop is a failure of the query, not a missing file.
    std::string loop = dir.file("loop");
    // The link points to itself, so following it can never reach a file and the system reports an
    // error.
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    EXPECT_FALSE(path_exists(loop, error));
    // rfind with position 0 matches only at the start. The reason between this head and the tail
    // checked next comes from the system and varies, so it is left out of the comparison.
    EXPECT_EQ(error.rfind("cannot access '" + loop + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(". Check the path, and that the directories on it exist and may be read."),
              std::string::npos);
}

TEST(PathHelpers, ReadTextAndReadError) {
    EXPECT_EQ(read_error("f", 0),
              "error while reading 'f': the file could not be read to its end (an error of the system, or "
              "not enough memory). Check the disk or the network share that holds it, and run again.");
    EXPECT_EQ(read_error("f", 12).rfind("error while reading 'f' after line 12: ", 0), 0u);

    // The text is longer than 64 KiB, with a NUL at offset 65536, the first byte after that size,
    // and a CRLF near the end. It must come back byte for byte, so neither C string handling nor
    // line-end conversion is allowed.
    std::string big(200000, 'a');
    big[65536] = '\0';
    big += "\r\nend";
    std::istringstream in(big);
    std::string text, error;
    ASSERT_TRUE(read_text(in, "mem", text, error));
    EXPECT_EQ(text, big);

    std::istringstream broken("abc");
    // The stream is broken before the first read, so read_text has to notice its state instead of
    // returning an empty or partial text as a success.
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(read_text(broken, "mem", text, error));
    EXPECT_EQ(error, read_error("mem", 0));
}
