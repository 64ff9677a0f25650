// The test program of the windows: a widget application on the offscreen
// platform.
#include "testenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tallimar::TestEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    environment.installServices();
    return RUN_ALL_TESTS();
}
