#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "entry/console.h"
#include "entry/driver.h"

TEST(Console, CaptureCollectsErrorTextOnly) {
    cv::start_capture();
    cv::err() << "a" << 1;
    cv_eprintf("%d%%\n", 5);
    cv::out() << "";  // the output stream is never captured
    EXPECT_EQ(cv::stop_capture(), "a15%\n");
    EXPECT_EQ(cv::stop_capture(), "");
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
        good = cv::err().good();
    });
    worker.join();
    EXPECT_TRUE(good);
    EXPECT_EQ(cv::stop_capture(), "");
}

TEST(Console, ExitErrorCarriesStatus) {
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
    GenerateRecord r = cv_generate_cpp({"no-such-dir/m.dimacs", "--help"}, "");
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
        EXPECT_EQ(f.rfind(out + "/small__", 0), 0u) << f;
        EXPECT_TRUE(fs::exists(f)) << f;
    }
    EXPECT_EQ(names(full.files).back(), "small__summary.json");

    GenerateRecord lean =
        cv_generate_cpp({small, "--output=" + out, "--quiet", "--minimal", "off", "--atomic", "off"}, "");
    ASSERT_EQ(lean.exit_code, 0) << lean.error;
    const std::vector<std::string> expected = {"small__requires.net", "small__excludes.net", "small__core.txt",
                                               "small__dead.txt",     "small__variables.csv", "small__summary.json"};
    EXPECT_EQ(names(lean.files), expected);
    EXPECT_TRUE(fs::exists(dir / "small__atleastone.net"));  // stale, from the first run

    EXPECT_TRUE(cv_generate_cpp({out + "/none.dimacs", "-o", out}, "").files.empty());
    EXPECT_TRUE(cv_generate_cpp({small, "--threads", "0"}, "").files.empty());

    const std::string car = std::string(CORVANE_FIXTURES) + "/pipeline/car.uvl";
    GenerateRecord kept = cv_generate_cpp({car, "-o", out, "--quiet", "--keep-dimacs"}, "");
    ASSERT_EQ(kept.exit_code, 0) << kept.error;
    ASSERT_FALSE(kept.files.empty());
    EXPECT_EQ(kept.files.front(), out + "/car.dimacs");
    GenerateRecord dropped = cv_generate_cpp({car, "-o", out, "--quiet"}, "");
    EXPECT_EQ(std::count(dropped.files.begin(), dropped.files.end(), out + "/car.dimacs"), 0);
    fs::remove_all(dir);
}
