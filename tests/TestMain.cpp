#include "core/Core.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    InitialiserCore();
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    FinaliserCore();
    return r;
}
