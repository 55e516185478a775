// Numoral tests — main for the window tests: one QApplication for all of them.
#include <gtest/gtest.h>

#include <QApplication>

#include "window_layout.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    numoral::ApplyApplicationDefaults();
    return RUN_ALL_TESTS();
}
