#include "support/faultfs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

// First of all (before any thread exists): a mount namespace of the process's own, so the small disks the tests
// mount are private to it and vanish with it; each test process CTest starts has its own. Listing the cases
// (CTest's discovery at build time) needs neither the namespace nor an application.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const bool ownNamespace = enterPrivateMountNamespace();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!ownNamespace)
        std::printf("Note: no mount namespace of our own (needs root); the tmpfs rows are skipped.\n");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
