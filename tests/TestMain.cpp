#include "core/Core.h"

#include <gtest/gtest.h>

// The start-up of the layers above the core that a test executable links: defined by that
// executable's own tests, absent from the core's.
[[gnu::weak]] void DemarrerCouchesTestees();

int main(int argc, char **argv) {
    InitialiserCore();
    if (DemarrerCouchesTestees) DemarrerCouchesTestees();
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    FinaliserCore();
    return r;
}
