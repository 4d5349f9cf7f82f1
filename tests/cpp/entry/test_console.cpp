#include <gtest/gtest.h>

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
