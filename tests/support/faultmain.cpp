#include "support/faultfs.h"

#include <QApplication>

#include <gtest/gtest.h>

// Before anything else (and before any thread exists): a mount namespace of the process's own, so the small
// disks the tests mount are private to it and vanish with it.
int main(int argc, char** argv) {
    const bool ownNamespace = enterPrivateMountNamespace();
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!ownNamespace)
        std::printf("Note: no mount namespace of our own (needs root); the tmpfs rows are skipped.\n");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
