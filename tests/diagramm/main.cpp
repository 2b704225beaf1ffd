// The chart tests read pictures back with Qt, and draw with it: a
// QGuiApplication on the offscreen platform, no display needed, not even
// to list the tests.

#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    return RUN_ALL_TESTS();
}
