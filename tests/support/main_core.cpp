// The test program of the core library: a GUI application on the offscreen
// platform (pictures, fonts and painting need one), no widgets.
#include "testenvironment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tallimar::TestEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    environment.installServices();
    return RUN_ALL_TESTS();
}
