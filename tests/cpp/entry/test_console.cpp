/*
 * Checks the console functions and the command-line entry point from inside one process. The
 * console cases capture error text between a start and a stop call, and those calls act on state
 * that outlives them, so each case that starts a capture also ends it. The driver cases pass
 * argument lists to cv_generate_cpp and examine the returned record. The last of them runs several
 * generations into one directory, and its checks depend on the order of those runs.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "entry/console.h"
#include "entry/driver.h"

TEST(Console, CaptureCollectsErrorTextOnly) {
    testing::internal::CaptureStdout();
    cv::start_capture();
    cv::err() << "a" << 1;
    cv_eprintf("%d%%\n", 5);
    cv::out() << "to the output\n";  // the output stream is never captured
    cv_printf("%s\n", "printed too");
    // Stream and printf-style calls land in one buffer in call order: "a" and 1 from the stream,
    // then "5%" and the newline from the format.
    EXPECT_EQ(cv::stop_capture(), "a15%\n");
    // The first stop hands the text over and clears it, so a second stop has nothing left to
    // return.
    EXPECT_EQ(cv::stop_capture(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the output\nprinted too\n");
}

TEST(Console, PrintableShowsControlsAndBrokenUtf8AsHex) {
    const struct {
        // Holds a std::string because one row contains a zero byte, and its explicit length of 5
        // keeps the bytes after it.
        std::string text;
        // With limit 3, "ab\xc3\xa9z" would be cut inside its two-byte character; that character
        // is kept whole, so four bytes precede the dots. Text of exactly the limit gets no dots.
        std::size_t limit;
        std::string shown;
    } cases[] = {
        {"plain name_1 with\ttab", 100, "plain name_1 with\ttab"},
        {"\x1b[31mRED\x07", 100, "\\x1b[31mRED\\x07"},
        {std::string("a\0b\x7f\n", 5), 100, "a\\x00b\\x7f\\x0a"},
        // Valid UTF-8 stays: two, three and four bytes.
        {"caf\xc3\xa9 \xe2\x89\xa1 \xf0\x9f\x98\x80", 100, "caf\xc3\xa9 \xe2\x89\xa1 \xf0\x9f\x98\x80"},
        // A gzip header, a lone continuation byte, a sequence cut short, an overlong form, a
        // surrogate, a code point past U+10FFFF, and bytes that never occur.
        {"\x1f\x8b\x08", 100, "\\x1f\\x8b\\x08"},
        {"x\x80y", 100, "x\\x80y"},
        {"\xe2\x89", 100, "\\xe2\\x89"},
        {"\xc0\xaf", 100, "\\xc0\\xaf"},
        {"\xed\xa0\x80", 100, "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", 100, "\\xf4\\x90\\x80\\x80"},
        {"\xfe\xff", 100, "\\xfe\\xff"},
        // C1 controls (U+009B is a one-character escape sequence on some terminals).
        {"\xc2\x9b" "2J", 100, "\\xc2\\x9b" "2J"},
        // Cut after `limit` bytes, never inside a character.
        {"abcdef", 3, "abc..."},
        {"abc", 3, "abc"},
        {"ab\xc3\xa9z", 3, "ab\xc3\xa9..."},
    };
    for (const auto& c : cases) EXPECT_EQ(cv::printable(c.text, c.limit), c.shown) << c.text;
    EXPECT_EQ(cv::printable(std::string(1000, 'n')), std::string(1000, 'n'));
    // Unlike printable, which shows a newline as \x0a, this variant keeps newlines, including
    // empty lines, and still escapes other controls.
    EXPECT_EQ(cv::printable_lines("one \x1b\ntwo\n\n"), "one \\x1b\ntwo\n\n");
}

TEST(Console, RestartingCaptureDiscardsCollectedText) {
    cv::start_capture();
    cv::err() << "old";
    cv::start_capture();
    cv::err() << "new";
    EXPECT_EQ(cv::stop_capture(), "new");
}

TEST(Console, WorkerThreadsArePrintedNowhere) {
    cv::start_capture();
    bool good = false;
    std::thread worker([&] {
        cv::err() << "from a worker" << std::endl;
        cv_eprintf("%s", "also dropped");
        // Dropped text must not leave the stream in a failed state; the check runs on the worker
        // because that is where the writes were made.
        good = cv::err().good();
    });
    // The join orders the worker's write to the plain bool before the read below.
    worker.join();
    EXPECT_TRUE(good);
    EXPECT_EQ(cv::stop_capture(), "");
}

TEST(Console, ExitErrorCarriesStatus) {
    // Status 0 must throw as well, and -1 must arrive unchanged.
    for (int status : {3, -1, 0}) {
        try {
            cv_exit(status);
            FAIL() << "cv_exit returned";
        } catch (const cv::exit_error& e) {
            EXPECT_EQ(e.status(), status);
            EXPECT_EQ(std::string(e.what()), "the engine stopped with status " + std::to_string(status));
        }
    }
}

TEST(Driver, CommandLineFailures) {
    // An empty first argument counts as no input, just like an empty list. In the third row the
    // unknown option wins over -h, so no help is returned, and the message names '--foo' without
    // its "=1".
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string error;
    } cases[] = {
        {{}, 1, "no input file given"},
        {{"", "--threads", "2"}, 1, "no input file given"},
        {{"-h", "--foo=1"}, 1, "unknown option '--foo'. Run 'kestrel --help' for the list of options."},
        {{"--version"}, 1, "no input file given"},
    };
    for (const Case& c : cases) {
        GenerateRecord r = cv_generate_cpp(c.args, "");
        EXPECT_EQ(r.exit_code, c.code);
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(r.warnings.empty());
        EXPECT_EQ(r.help, "");
    }
}

TEST(Driver, HelpIsReturnedNotPrinted) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The input does not exist, yet the run succeeds, since a request for help takes precedence
    // over the input.
    GenerateRecord r = cv_generate_cpp({"no-such-dir/m.dimacs", "--help"}, "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.error, "");
    EXPECT_NE(r.help.find("kestrel"), std::string::npos);
}

TEST(Driver, EngineVersion) { EXPECT_EQ(cv_engine_version(), "2.0.0"); }

// The record lists exactly what the run wrote: not the stale files of an earlier run with other
// options, and nothing for a run that wrote nothing.
TEST(Driver, FilesAreThoseTheRunWrote) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("corvane-driver-" + std::to_string(::getpid()));
    // Leftovers under the same process id could satisfy the existence checks below.
    fs::remove_all(dir);
    const std::string out = dir.string();
    const std::string small = std::string(CORVANE_FIXTURES) + "/pipeline/small.dimacs";
    auto names = [](const std::vector<std::string>& files) {
        std::vector<std::string> n;
        for (const std::string& f : files) n.push_back(fs::path(f).filename().string());
        return n;
    };

    GenerateRecord full = cv_generate_cpp({small, "-o", out, "--quiet", "--or-graph"}, "");
    ASSERT_EQ(full.exit_code, 0) << full.error;
    for (const std::string& f : full.files) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(f.rfind(out + "/small__", 0), 0u) << f;
        EXPECT_TRUE(fs::exists(f)) << f;
    }
    EXPECT_EQ(names(full.files).back(), "small__summary.json");

    // Writes fewer kinds of file into the same directory, so outputs of the first run remain
    // beside the new ones.
    GenerateRecord lean =
        cv_generate_cpp({small, "--output=" + out, "--quiet", "--minimal", "off", "--atomic", "off"}, "");
    ASSERT_EQ(lean.exit_code, 0) << lean.error;
    const std::vector<std::string> expected = {"small__requires.net", "small__excludes.net", "small__core.txt",
                                               "small__dead.txt",     "small__variables.csv", "small__summary.json"};
    EXPECT_EQ(names(lean.files), expected);
    EXPECT_TRUE(fs::exists(dir / "small__atleastone.net"));  // stale, from the first run

    // The directory still holds files of both earlier runs, but a run that fails on a missing
    // input must list none of them.
    EXPECT_TRUE(cv_generate_cpp({out + "/none.dimacs", "-o", out}, "").files.empty());
    EXPECT_TRUE(cv_generate_cpp({small, "--threads", "0"}, "").files.empty());

    const std::string car = std::string(CORVANE_FIXTURES) + "/pipeline/car.uvl";
    GenerateRecord kept = cv_generate_cpp({car, "-o", out, "--quiet", "--keep-dimacs"}, "");
    ASSERT_EQ(kept.exit_code, 0) << kept.error;
    ASSERT_FALSE(kept.files.empty());
    // The converted formula is listed ahead of the outputs made from it.
    EXPECT_EQ(kept.files.front(), out + "/car.dimacs");
    GenerateRecord dropped = cv_generate_cpp({car, "-o", out, "--quiet"}, "");
    EXPECT_EQ(std::count(dropped.files.begin(), dropped.files.end(), out + "/car.dimacs"), 0);
    fs::remove_all(dir);
}
