// Parsing of the generate command line and the engine option helpers it relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "graphwright/options.h"
#include "kestrel/cli_options.h"

namespace {

using graphwright::AbstractGroupMode;
using graphwright::AbstractMode;
using graphwright::FilterAt;
using graphwright::GenerateOptions;
using graphwright::NonBoolMode;
using graphwright::Progress;
using graphwright::Translator;
using graphwright::TristateMode;
using graphwright::UnknownNames;
using kestrel::CliOptions;
using Args = std::vector<std::string>;

// Parses arguments that must be accepted. EXPECT is used because ASSERT cannot return from a
// function with a result; after a failure the partly filled options are still returned and the
// caller's checks run on them.
CliOptions parse_ok(const Args& args) {
    CliOptions o;
    std::string error;
    EXPECT_TRUE(kestrel::parse_generate_args(args, o, error)) << error;
    return o;
}

// Parses arguments that must be refused and returns the message. When state is given, it receives
// a copy of the options as they stood when parsing stopped, so a test can see which arguments had
// already taken effect.
std::string parse_error(const Args& args, CliOptions* state = nullptr) {
    CliOptions o;
    std::string error;
    EXPECT_FALSE(kestrel::parse_generate_args(args, o, error));
    if (state) *state = o;
    return error;
}

// The brackets make empty arguments and argument borders visible in a failure report: {"", "-"}
// becomes [][-].
std::string joined(const Args& args) {
    std::string s;
    for (const auto& a : args) s += "[" + a + "]";
    return s;
}

TEST(ParseGenerateArgs, StoresEachOptionInItsField) {
    struct Case {
        Args args;
        std::function<void(const CliOptions&)> check;
    };
    // Each case is parsed into fresh options, so no case sees values from another. The thread
    // cases fix the number rules: a leading space and plus sign are accepted, 5000000 and a number
    // too long for any integer type both become 1000000, and of two occurrences the last one wins.
    const std::vector<Case> cases = {
        {{}, [](const CliOptions& o) {
             EXPECT_EQ(o.input_file, "");
             EXPECT_EQ(o.run.threads, 1);
             EXPECT_EQ(o.run.detector, "one");
             EXPECT_TRUE(o.output.fail_on_check);
         }},
        {{"-t", "4", "model.dimacs"}, [](const CliOptions& o) {
             EXPECT_EQ(o.run.threads, 4);
             EXPECT_EQ(o.input_file, "model.dimacs");
         }},
        {{"--threads= +7"}, [](const CliOptions& o) { EXPECT_EQ(o.run.threads, 7); }},
        {{"--threads", "5000000"}, [](const CliOptions& o) { EXPECT_EQ(o.run.threads, 1000000); }},
        {{"--threads", "99999999999999999999999"},
         [](const CliOptions& o) { EXPECT_EQ(o.run.threads, 1000000); }},
        {{"-t", "2", "--threads", "3"}, [](const CliOptions& o) { EXPECT_EQ(o.run.threads, 3); }},
        // A value is consumed whatever it looks like.
        {{"--output", "-v"}, [](const CliOptions& o) {
             EXPECT_EQ(o.run.output_dir, "-v");
             // The -v was used up as the directory name, so it must not switch on verbose as well.
             EXPECT_FALSE(o.run.verbose);
         }},
        {{"-o", "out/dir", "-q", "-v"}, [](const CliOptions& o) {
             // Quiet and verbose do not exclude each other in the parser; both flags are simply
             // stored.
             EXPECT_EQ(o.run.output_dir, "out/dir");
             EXPECT_TRUE(o.run.quiet);
             EXPECT_TRUE(o.run.verbose);
         }},
        {{"--mig=off", "--atomic", "off", "--minimal", "off", "--check", "off"},
         [](const CliOptions& o) {
             // The first option has its value after an equals sign and the others in the next
             // argument; both forms must reach the fields in the same way.
             EXPECT_FALSE(o.run.mig);
             EXPECT_FALSE(o.output.atomic);
             EXPECT_FALSE(o.output.minimal);
             EXPECT_FALSE(o.output.check);
         }},
        {{"--translator", "kconfigsampler", "--tristate", "builtin", "--nonbool", "keep",
          "--abstract-groups", "keep", "--abstract", "merge", "--unknown-names", "error",
          "--filter-at", "output", "--progress", "off"},
         [](const CliOptions& o) {
             EXPECT_EQ(o.filter.translator, Translator::KconfigSampler);
             EXPECT_EQ(o.filter.tristate, TristateMode::Builtin);
             EXPECT_EQ(o.filter.nonbool, NonBoolMode::Keep);
             EXPECT_EQ(o.filter.abstract_groups, AbstractGroupMode::Keep);
             EXPECT_EQ(o.filter.abstract_features, AbstractMode::Merge);
             EXPECT_EQ(o.filter.unknown_names, UnknownNames::Error);
             EXPECT_EQ(o.filter.filter_at, FilterAt::Output);
             EXPECT_EQ(o.run.progress, Progress::Off);
         }},
        {{"--visibility", "keep", "--synthetic-root=keep", "--fixed-nodes", "keep", "--unnamed",
          "keep", "--decls-unconstrained", "add"},
         [](const CliOptions& o) {
             // The fields say what is dropped while the options say what happens, so the word keep
             // is stored as false. The last option works the other way: add is stored as true.
             EXPECT_FALSE(o.filter.drop_visibility);
             EXPECT_FALSE(o.filter.drop_synthetic_root);
             EXPECT_FALSE(o.filter.drop_fixed_nodes);
             EXPECT_FALSE(o.filter.drop_unnamed);
             EXPECT_TRUE(o.filter.add_unconstrained);
         }},
        {{"--unnamed", "keep", "--unnamed", "drop"},
         [](const CliOptions& o) { EXPECT_TRUE(o.filter.drop_unnamed); }},
        {{"--decls", "names.txt", "--drop-names=drop.txt"}, [](const CliOptions& o) {
             // These fields are optionals, so that an option not given differs from one given with
             // an empty name. The parser refuses the empty name, as the rejection cases show.
             EXPECT_EQ(o.filter.decls_file, std::optional<std::string>("names.txt"));
             EXPECT_EQ(o.filter.drop_names_file, std::optional<std::string>("drop.txt"));
         }},
        // Pattern lists collect every occurrence, the empty pattern included.
        {{"--keep-pattern", "^A", "--keep-pattern=", "--drop-pattern", "-x", "--drop-pattern=b=c"},
         [](const CliOptions& o) {
             // An empty value after the equals sign is accepted here, unlike for --output or
             // --decls. Only the first equals sign separates name and value, so --drop-pattern=b=c
             // stores b=c.
             EXPECT_EQ(o.filter.keep_patterns, Args({"^A", ""}));
             EXPECT_EQ(o.filter.drop_patterns, Args({"-x", "b=c"}));
         }},
        {{"--keep-type-prefix", "--strip-config-prefix", "--classify-only", "--or-graph",
          "--kernel", "--no-fail-on-check", "--strict-uvl"},
         [](const CliOptions& o) {
             EXPECT_TRUE(o.filter.keep_type_prefix);
             EXPECT_TRUE(o.filter.strip_config_prefix);
             EXPECT_TRUE(o.run.classify_only);
             EXPECT_TRUE(o.output.or_graph);
             EXPECT_TRUE(o.output.kernel);
             // This option is a negative switch for a field that starts as true, so giving it
             // clears the field.
             EXPECT_FALSE(o.output.fail_on_check);
             EXPECT_TRUE(o.run.strict_uvl);
         }},
        {{"--representativeness", "--ganak", "/opt/ganak"}, [](const CliOptions& o) {
             EXPECT_TRUE(o.output.representativeness);
             // --or-graph was not given. The parser turns it on because validate_options refuses
             // representativeness without that graph.
             EXPECT_TRUE(o.output.or_graph);
             EXPECT_EQ(o.run.ganak, "/opt/ganak");
         }},
        {{"--max-matrix-memory", "0.5"},
         [](const CliOptions& o) { EXPECT_DOUBLE_EQ(o.run.max_matrix_memory_gb, 0.5); }},
        {{"--max-matrix-memory=1e1"},
         [](const CliOptions& o) { EXPECT_DOUBLE_EQ(o.run.max_matrix_memory_gb, 10.0); }},
        {{"-k", "-e", "--version", "--print-rules-md", "--print-options-md", "--print-api-md"},
         [](const CliOptions& o) {
             EXPECT_TRUE(o.keep_dimacs);
             EXPECT_TRUE(o.enable_tseitin);
             EXPECT_TRUE(o.version);
             EXPECT_TRUE(o.print_rules_md);
             EXPECT_TRUE(o.print_options_md);
             EXPECT_TRUE(o.print_api_md);
             // None of these switches implies help, not even those that ask for printed output.
             EXPECT_FALSE(o.help);
         }},
        // Empty arguments are skipped; "-" alone is a file name.
        {{"", "-", ""}, [](const CliOptions& o) { EXPECT_EQ(o.input_file, "-"); }},
        // Help does not end parsing and needs no input; what follows is still read.
        {{"-h", "model.uvl", "-t", "2"}, [](const CliOptions& o) {
             EXPECT_TRUE(o.help);
             EXPECT_EQ(o.input_file, "model.uvl");
             EXPECT_EQ(o.run.threads, 2);
         }},
    };
    for (const auto& c : cases) {
        // The trace adds the arguments to each failure, since all cases share the same few lines
        // of code.
        SCOPED_TRACE(joined(c.args));
        c.check(parse_ok(c.args));
    }
}

TEST(ParseGenerateArgs, RejectsWithExactMessages) {
    // This hint ends only the messages about unknown options. The messages about values name the
    // expected form or the accepted words instead.
    const std::string help_hint = ". Run 'kestrel --help' for the list of options.";
    struct Case {
        Args args;
        std::string message;
    };
    // Messages use the long name even when the short one was typed, so -t 0 is reported for
    // --threads. A huge negative number is refused, not limited as a huge positive one is. For
    // --foo=1 the name alone is quoted, but -t=4 is quoted whole, because the equals form belongs
    // to long names. The word profile-default is refused although the enumeration has a text for
    // it. A switch refuses even an empty value after the equals sign.
    const std::vector<Case> cases = {
        {{"-t", "0"}, "invalid value '0' for --threads (expected N)."},
        {{"--threads", "-2"}, "invalid value '-2' for --threads (expected N)."},
        {{"--threads=4x"}, "invalid value '4x' for --threads (expected N)."},
        {{"--threads="}, "invalid value '' for --threads (expected N)."},
        {{"--threads", "4 "}, "invalid value '4 ' for --threads (expected N)."},
        {{"--threads", "-99999999999999999999999"},
         "invalid value '-99999999999999999999999' for --threads (expected N)."},
        {{"--threads"}, "option --threads needs a value (N)."},
        {{"--output="}, "invalid value '' for --output (expected DIR)."},
        {{"--decls", ""}, "invalid value '' for --decls (expected FILE)."},
        {{"--drop-names="}, "invalid value '' for --drop-names (expected FILE)."},
        {{"--ganak="}, "invalid value '' for --ganak (expected PATH)."},
        {{"--mig=yes"}, "invalid value 'yes' for --mig; accepted values: on, off."},
        {{"--translator", "KMax"},
         "invalid value 'KMax' for --translator; accepted values: auto, kmax, kconfigreader, "
         "kconfigsampler, travart, uvl, generic, lvat."},
        {{"--unknown-names", "profile-default"},
         "invalid value 'profile-default' for --unknown-names; accepted values: keep, drop, "
         "error."},
        {{"--tristate"}, "option --tristate needs a value; accepted values: merge, builtin, both."},
        {{"--kernel=on"}, "option --kernel takes no value; write it without '=on'."},
        {{"--legacy="}, "option --legacy takes no value; write it without '='."},
        {{"-x"}, "unknown option '-x'" + help_hint},
        {{"--foo=1"}, "unknown option '--foo'" + help_hint},
        {{"-t=4"}, "unknown option '-t=4'" + help_hint},
        {{"--Threads", "2"}, "unknown option '--Threads'" + help_hint},
        {{"--"}, "unknown option '--'" + help_hint},
        {{"-h", "--nope"}, "unknown option '--nope'" + help_hint},
        {{"a.dimacs", "-q", "b.uvl"},
         "more than one input file given ('a.dimacs' and 'b.uvl'). Give exactly one input file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.args));
        EXPECT_EQ(parse_error(c.args), c.message);
    }
}

TEST(ParseGenerateArgs, RejectsMemoryLimitsThatAreNotPositiveDecimals) {
    // The limit must be a finite decimal above zero. Several of these would pass a plain call of
    // strtod: nan, inf and 0x10 are all numbers to it, and 1e999 overflows to infinity. Exponents
    // as such are fine, since 1e1 is accepted as 10.
    for (const std::string v : {"0", "-1", "", "2GB", "nan", "inf", "-inf", "0x10", "1e999",
                                "0.0"}) {
        SCOPED_TRACE(v);
        // The message quotes the value exactly as given, so the empty one appears as two quotes
        // with nothing between them.
        EXPECT_EQ(parse_error({"--max-matrix-memory", v}),
                  "invalid value '" + v + "' for --max-matrix-memory (expected GB).");
    }
}

TEST(ParseGenerateArgs, StopsAtFirstErrorKeepingEarlierValues) {
    CliOptions o;
    // The bad value stands in the middle: -q comes before it and must have taken effect, while -v
    // and the file name come after it and must not.
    EXPECT_EQ(parse_error({"-q", "--mig", "maybe", "-v", "in.dimacs"}, &o),
              "invalid value 'maybe' for --mig; accepted values: on, off.");
    EXPECT_TRUE(o.run.quiet);
    // The refused value leaves the field at its default, which is true.
    EXPECT_TRUE(o.run.mig);
    EXPECT_FALSE(o.run.verbose);
    EXPECT_EQ(o.input_file, "");
}

TEST(ParseGenerateArgs, LegacyPresetComesFirstWhereverItStands) {
    // Both orders must give the same options. Were the preset applied where it stands, the second
    // list would end with tristate Both and check off, because the preset would overwrite the two
    // values given before it.
    for (const Args& args : {Args{"--legacy", "--tristate", "merge", "--check", "on"},
                             Args{"--tristate", "merge", "--check", "on", "--legacy"}}) {
        SCOPED_TRACE(joined(args));
        CliOptions o = parse_ok(args);
        EXPECT_TRUE(o.run.legacy);
        EXPECT_EQ(o.filter.tristate, TristateMode::Merge);  // given explicitly
        EXPECT_TRUE(o.output.check);                        // given explicitly
        // From here on the fields were not given explicitly, so they show the values of the
        // preset.
        EXPECT_EQ(o.filter.translator, Translator::Generic);
        EXPECT_EQ(o.filter.nonbool, NonBoolMode::Keep);
        EXPECT_TRUE(o.filter.keep_type_prefix);
        EXPECT_FALSE(o.output.atomic);
        EXPECT_FALSE(o.output.minimal);
    }
    // Without --legacy as an option nothing of the preset appears, also when the
    // word is the value of another option.
    for (const Args& args : {Args{"--tristate", "merge"}, Args{"-o", "--legacy"},
                             Args{"--keep-pattern", "--legacy", "-t", "2"}}) {
        SCOPED_TRACE(joined(args));
        CliOptions plain = parse_ok(args);
        EXPECT_FALSE(plain.run.legacy);
        // Auto is the plain default, where the preset would have put Generic.
        EXPECT_EQ(plain.filter.translator, Translator::Auto);
        EXPECT_TRUE(plain.output.atomic);
    }
    // A value that merely looks like an option does not hide a later --legacy.
    CliOptions after_value = parse_ok({"-o", "-v", "--legacy"});
    // The search for --legacy has to step over option values just as the parser does. Here -o
    // takes -v as its value, so --legacy is the next option and counts.
    EXPECT_TRUE(after_value.run.legacy);
    EXPECT_EQ(after_value.run.output_dir, "-v");
}

TEST(OptionTable, RowsAreConsistentWithTheParser) {
    const auto& table = kestrel::generate_options();
    ASSERT_FALSE(table.empty());
    // Long and short names go into one set, so a clash between any two rows is found. The
    // insertion reports false in its second member when the name is already there.
    std::set<std::string> names;
    for (const auto& row : table) {
        SCOPED_TRACE(row.long_name);
        EXPECT_EQ(row.long_name.rfind("--", 0), 0u);
        EXPECT_TRUE(names.insert(row.long_name).second) << "duplicate name";
        if (!row.short_name.empty()) {
            EXPECT_TRUE(names.insert(row.short_name).second) << "duplicate short name";
        }
        EXPECT_FALSE(row.section.empty());
        EXPECT_FALSE(row.help.empty());
        // This has to be an ASSERT, because calling an empty std::function in the loop below would
        // throw.
        ASSERT_TRUE(static_cast<bool>(row.setter));
        // A row without a metavar is a switch. It can list no values, and its default must read
        // off.
        if (row.metavar.empty()) {
            EXPECT_TRUE(row.values.empty());
            EXPECT_EQ(row.default_text, "off");
        }
        // Every listed value must be one the setter takes.
        for (const auto& v : row.values) {
            // Fresh options for each value keep one setter call from influencing the next.
            CliOptions o;
            EXPECT_TRUE(row.setter(o, v)) << v;
        }
    }
    // Exactly the three reference printers are hidden.
    std::set<std::string> hidden;
    for (const auto& row : table) {
        if (row.hidden) hidden.insert(row.long_name);
    }
    // Comparing whole sets catches a row hidden by mistake as well as a printer that has become
    // visible. The order of the rows does not matter.
    EXPECT_EQ(hidden, (std::set<std::string>{"--print-rules-md", "--print-options-md",
                                             "--print-api-md"}));
    // Each call must return the same object, not a new table, so references into it stay usable
    // between calls.
    EXPECT_EQ(&table, &kestrel::generate_options());
}

TEST(EngineOptions, ValidateReportsTheFirstFailedCheck) {
    // A case starts from default options, changes some fields and names the expected message. An
    // empty message means that the options are valid.
    struct Case {
        const char* what;
        std::function<void(GenerateOptions&)> change;
        std::string message;
    };
    // The number in the message varies with the case, so the text is kept in two halves and joined
    // around it: "(got " + "-3" + ").".
    const std::string threads = "the number of threads must be at least 1 (got ";
    const std::string threads_end =
        "). Give a positive number of threads (run.threads, option --threads).";
    const std::string memory =
        "the memory limit of the dense algorithms must be a positive number of GB (got ";
    const std::string memory_end =
        "). Give a positive value (run.max_matrix_memory_gb, option --max-matrix-memory), for "
        "example 2.";
    const std::string representativeness =
        "the measure of what the graphs leave out needs the third graph "
        "(output.representativeness needs output.or_graph = true; on the command line, "
        "--representativeness turns on --or-graph).";
    const std::string ganak =
        "the model counter is an empty name (run.ganak, option --ganak). Give the path of GANAK, "
        "or \"ganak\" to find it on the PATH.";
    // Cases with two bad fields fix the order of the checks: threads and memory come before the
    // detector, the declared names before the names to drop, and the missing graph before the
    // empty counter name. The memory value is printed with six significant digits, so -1234567
    // reads -1.23457e+06.
    const std::vector<Case> cases = {
        {"defaults", [](GenerateOptions&) {}, ""},
        {"threads and detector", [](GenerateOptions& g) {
             g.run.threads = 0;
             g.run.detector = "two";
         }, threads + "0" + threads_end},
        {"negative threads", [](GenerateOptions& g) { g.run.threads = -3; },
         threads + "-3" + threads_end},
        {"zero memory", [](GenerateOptions& g) { g.run.max_matrix_memory_gb = 0; },
         memory + "0" + memory_end},
        {"negative memory, six digits",
         [](GenerateOptions& g) { g.run.max_matrix_memory_gb = -1234567.0; },
         memory + "-1.23457e+06" + memory_end},
        {"NaN memory",
         [](GenerateOptions& g) {
             // Each ordered comparison with NaN is false, so a check written as value <= 0 would
             // let it through. The check has to demand that the value is greater than zero.
             g.run.max_matrix_memory_gb = std::numeric_limits<double>::quiet_NaN();
         },
         memory + "nan" + memory_end},
        {"memory before detector", [](GenerateOptions& g) {
             g.run.max_matrix_memory_gb = -0.5;
             g.run.detector = "";
         }, memory + "-0.5" + memory_end},
        {"detector in capitals", [](GenerateOptions& g) { g.run.detector = "RUSH"; },
         "unknown backbone detector 'RUSH' (run.detector). Give \"one\" (the default) or "
         "\"rush\"."},
        {"detector rushandpray", [](GenerateOptions& g) { g.run.detector = "rushandpray"; }, ""},
        {"detector flatland", [](GenerateOptions& g) { g.run.detector = "flatland"; }, ""},
        {"detector simple", [](GenerateOptions& g) { g.run.detector = "simple"; }, ""},
        {"empty decls", [](GenerateOptions& g) {
             // An optional that holds an empty string counts as set, so it is an error, while an
             // unset one is valid.
             g.filter.decls_file = "";
             g.filter.drop_names_file = "";
         },
         "the file of declared names is an empty name (filter.decls_file, option --decls). Give "
         "the path of the file, or leave it unset."},
        {"empty drop names", [](GenerateOptions& g) { g.filter.drop_names_file = ""; },
         "the file of names to drop is an empty name (filter.drop_names_file, option "
         "--drop-names). Give the path of the file, or leave it unset."},
        {"representativeness without or graph", [](GenerateOptions& g) {
             g.output.representativeness = true;
             g.run.ganak = "";
         }, representativeness},
        {"representativeness without counter", [](GenerateOptions& g) {
             g.output.representativeness = true;
             g.output.or_graph = true;
             // With the graph turned on, the empty counter name is the next thing to be reported.
             // The case after this one shows that the name does not matter when representativeness
             // is off.
             g.run.ganak = "";
         }, ganak},
        {"empty counter unused", [](GenerateOptions& g) { g.run.ganak = ""; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GenerateOptions g;
        c.change(g);
        EXPECT_EQ(graphwright::validate_options(g), c.message);
    }
}

TEST(EngineOptions, LegacyPresetLeavesOtherFieldsAlone) {
    // Fields are given values that differ from the defaults or from the preset before the call.
    // Afterwards each one shows whether the preset wrote to it or left it alone.
    GenerateOptions g;
    g.filter.keep_patterns = {"^X"};
    g.filter.decls_file = "decls.txt";
    g.filter.drop_names_file = "drop.txt";
    g.output.fail_on_check = false;
    g.output.representativeness = true;
    g.output.kernel = true;
    g.run.threads = 3;
    g.run.strict_uvl = true;
    // The preset overwrites what was set before, which is why the command line applies it ahead of
    // the explicit options and API callers have to call it first.
    graphwright::apply_legacy(g);

    // This group holds the values the preset writes, including those it puts over the settings
    // made above: the declared names are cleared, and kernel and strict_uvl go from true to false.
    EXPECT_EQ(g.filter.translator, Translator::Generic);
    EXPECT_EQ(g.filter.tristate, TristateMode::Both);
    EXPECT_EQ(g.filter.nonbool, NonBoolMode::Keep);
    EXPECT_FALSE(g.filter.drop_visibility);
    EXPECT_EQ(g.filter.abstract_groups, AbstractGroupMode::Keep);
    EXPECT_FALSE(g.filter.drop_synthetic_root);
    EXPECT_EQ(g.filter.abstract_features, AbstractMode::Keep);
    EXPECT_FALSE(g.filter.drop_fixed_nodes);
    EXPECT_FALSE(g.filter.drop_unnamed);
    EXPECT_EQ(g.filter.unknown_names, UnknownNames::Keep);
    // The file of declared names is unset, not made empty, since an empty name would fail
    // validation. The file of names to drop is treated differently and survives, as checked below.
    EXPECT_FALSE(g.filter.decls_file.has_value());
    EXPECT_TRUE(g.filter.keep_type_prefix);
    EXPECT_EQ(g.filter.filter_at, FilterAt::Output);
    EXPECT_FALSE(g.output.or_graph);
    EXPECT_FALSE(g.output.atomic);
    EXPECT_FALSE(g.output.minimal);
    EXPECT_FALSE(g.output.kernel);
    EXPECT_FALSE(g.output.check);
    EXPECT_FALSE(g.run.strict_uvl);
    EXPECT_TRUE(g.run.legacy);

    // These fields are outside the preset. The first five keep what was set before the call, and
    // the detector keeps its default.
    EXPECT_EQ(g.filter.keep_patterns, Args({"^X"}));
    EXPECT_EQ(g.filter.drop_names_file, std::optional<std::string>("drop.txt"));
    EXPECT_FALSE(g.output.fail_on_check);
    EXPECT_TRUE(g.output.representativeness);
    EXPECT_EQ(g.run.threads, 3);
    EXPECT_EQ(g.run.detector, "one");
}

TEST(EngineOptions, TextFormsAndTranslatorParsing) {
    // The order matters: each position must equal the numeric value of its enumerator, so a new
    // translator has to take the same place in both.
    const char* const translators[] = {"auto",    "kmax", "kconfigreader", "kconfigsampler",
                                       "travart", "uvl",  "generic",       "lvat"};
    for (int i = 0; i < 8; ++i) {
        Translator t = Translator::Uvl;
        ASSERT_TRUE(graphwright::parse_translator(translators[i], t)) << translators[i];
        EXPECT_EQ(static_cast<int>(t), i);
        // Parsing and printing must be inverse to each other, so the printed text is compared with
        // the name just parsed. STREQ compares the characters, not the pointers.
        EXPECT_STREQ(graphwright::to_string(t), translators[i]);
    }
    Translator t = Translator::TraVarT;
    // Matching is exact: capitals, an empty text and a trailing space are all refused. A failed
    // parse must leave the output variable as it was, so a caller can keep a default in it.
    for (const char* bad : {"KMax", "", "kmax ", "Auto"}) {
        EXPECT_FALSE(graphwright::parse_translator(bad, t)) << bad;
        EXPECT_EQ(t, Translator::TraVarT);
    }

    using graphwright::to_string;
    // Eight translators use the values 0 to 7, so 8 and -1 lie just outside on both sides. Both
    // must give the question mark and not read past a table of names.
    EXPECT_STREQ(to_string(Translator(8)), "?");
    EXPECT_STREQ(to_string(Translator(-1)), "?");
    EXPECT_STREQ(to_string(TristateMode::Both), "both");
    EXPECT_STREQ(to_string(TristateMode(3)), "?");
    EXPECT_STREQ(to_string(NonBoolMode::Drop), "drop");
    EXPECT_STREQ(to_string(AbstractMode::Merge), "merge");
    EXPECT_STREQ(to_string(AbstractMode(9)), "?");
    // This value has a text for printing, although the command line does not accept it as input.
    EXPECT_STREQ(to_string(UnknownNames::ProfileDefault), "profile-default");
    EXPECT_STREQ(to_string(UnknownNames::Error), "error");
    EXPECT_STREQ(to_string(UnknownNames(4)), "?");
    EXPECT_STREQ(to_string(Progress::On), "on");
    EXPECT_STREQ(to_string(Progress(-5)), "?");
    // Two-valued enumerations print every non-zero value as the second text.
    EXPECT_STREQ(to_string(AbstractGroupMode::Merge), "merge");
    // Merge is the zero value here, so 5 counts as the other one. No question mark exists for
    // these two enumerations.
    EXPECT_STREQ(to_string(AbstractGroupMode(5)), "keep");
    EXPECT_STREQ(to_string(FilterAt::Input), "input");
    EXPECT_STREQ(to_string(FilterAt(-1)), "output");
}

}  // namespace
