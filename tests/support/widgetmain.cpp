#include "ui/tooltips.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need one QApplication, with the style the program sets; CTest runs them on the offscreen platform.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new TooltipDelayStyle);
    return RUN_ALL_TESTS();
}
