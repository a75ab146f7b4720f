#include "ui/tooltips.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need one QApplication, with the style the program sets, on the offscreen platform unless
// QT_QPA_PLATFORM names another. Listing the cases (CTest's discovery at build time) needs no application.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new TooltipDelayStyle);
    return RUN_ALL_TESTS();
}
