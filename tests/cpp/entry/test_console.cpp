#include <gtest/gtest.h>
#include "entry/console.h"
TEST(Console, CaptureCollects) {
    cv::start_capture();
    cv::err() << "a";
    cv_eprintf("%d%%\n", 5);
    EXPECT_EQ(cv::stop_capture(), "a5%\n");
    EXPECT_EQ(cv::stop_capture(), "");
}
