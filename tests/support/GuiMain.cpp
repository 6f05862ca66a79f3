// Entry point of the window tests: the program's own application object on Qt's offscreen
// platform (unless another is chosen), so that errors and fonts behave as in the program.
#include "shell/Aplikace.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KoldravaAplikace aplikace(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
